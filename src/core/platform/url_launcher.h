#pragma once
// Opening addresses with the system (the browser, the mail program, the viewer of a file). The
// addresses come from stored rows, server answers and the assistant's model, so only web and mail
// addresses and the app's own temporary files are ever handed on.
#include "core/platform/temporary_folder.h"
#include "core/state/providers.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace merivane {

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether the system was asked to open the address. A refused address answers false.
    virtual bool open(const QUrl& url) = 0;
    // Opens a file the user has just saved through the save dialog, wherever they chose to put
    // it: the one file outside the temporary folder the program opens. False for no such file.
    virtual bool openSavedFile(const QString& path) { return open(QUrl::fromLocalFile(path)); }
};

// Whether an address may be handed to the system: http and https with a host, mailto with a
// recipient, or a file address of an existing file inside `temporaryFolder` (after following "..",
// and links, so that nothing outside the folder can be reached through it).
bool isOpenableUrl(const QUrl& url, const QString& temporaryFolder);

// The launcher of the desktop: checks each address with isOpenableUrl and asks `systemOpen`
// (QDesktopServices::openUrl unless given) to open it. A refusal is logged with the scheme only:
// an address may carry tokens in its query.
class DesktopUrlLauncher : public UrlLauncher {
public:
    using SystemOpen = std::function<bool(const QUrl&)>;
    explicit DesktopUrlLauncher(QString temporaryFolder, SystemOpen systemOpen = {});
    bool open(const QUrl& url) override;
    bool openSavedFile(const QString& path) override;

private:
    QString temporaryFolder_;
    SystemOpen systemOpen_;
};

extern const Provider<std::shared_ptr<UrlLauncher>> urlLauncherProvider;

} // namespace merivane
