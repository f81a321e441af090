#pragma once
// Fakes of the platform services: an address opener that records, and downloads into a folder of
// the test.
#include "core/platform/downloads_saver.h"
#include "core/platform/url_launcher.h"

#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace merivane::testing {

// Records every address it is asked to open and answers `answer`.
class FakeUrlLauncher : public UrlLauncher {
public:
    QList<QUrl> opened;
    bool answer = true;
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return answer;
    }
};

// A downloads folder that lives as long as this object, and the saver that writes into it.
struct TemporaryDownloads {
    QTemporaryDir dir;
    std::shared_ptr<FolderDownloadsSaver> saver = std::make_shared<FolderDownloadsSaver>(dir.path());
    Override override() const { return downloadsSaverProvider.overrideWithValue(std::shared_ptr<DownloadsSaver>(saver)); }
    QString folder() const { return dir.path(); }
};

} // namespace merivane::testing
