#pragma once
// What every gallery scene does alike: a company fixed for the scene, its preferences and theme, a
// window of the asked size, turns of the event loop to let it settle, and the shot at the end.
#include "core/preferences/preferences_store.h"
#include "features/companies/data/companies_repository.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QTemporaryDir;
class QWidget;

namespace merivane {

// The selected company of a scene: one id throughout.
class SceneCompany : public SelectedCompanyId {
public:
    explicit SceneCompany(QString id)
        : id_(std::move(id))
    {
    }
    std::optional<QString> build() override { return id_; }

private:
    QString id_;
};

// Whether `scene` is one of `names`; when it is not, says so on standard error.
bool isKnownScene(const QStringList& names, const QString& scene);

// The scene's preferences, kept in `dir`, in the language `lang`.
std::shared_ptr<PreferencesStore> scenePreferences(const QTemporaryDir& dir, const QString& lang);

// The light theme for "light", else the dark one.
void applySceneTheme(const QString& theme);

// Marks `window` as the gallery's backdrop, painted in the theme's background.
void makeBackdrop(QWidget& window);

// Resizes `window` to `size`, written "<width>x<height>".
void resizeTo(QWidget& window, const QString& size);

// Turns the event loop for `ms` milliseconds, so lists arrive and widgets lay themselves out.
void settle(int ms);

// The visible dialog on top of the windows, or null.
QDialog* shownDialog();

// What the screen shows over `window`, the dialogs above it included.
QPixmap screenShotOf(const QWidget& window);

// Writes `shot` to `out` as a PNG and says so; 0, or 1 when it cannot be written.
int writeShot(const QPixmap& shot, const QString& out);

enum class SceneShot { window, screen };

// Without `out` the scene stays open until it is closed (the application's exit code); with it the
// window's shot (or the screen's over it) is written there.
int showOrWrite(QWidget& window, const QString& out, SceneShot shot);

} // namespace merivane
