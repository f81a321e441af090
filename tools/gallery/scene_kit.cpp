/*
 * Small steps that a gallery scene strings together: it checks its name, opens its preferences,
 * sets the theme and window size, and lets events run with settle(). The finished window then goes
 * to showOrWrite(), which either hands control to the application's event loop or takes a picture
 * and passes it to writeShot(). The int that comes back can serve as the exit code.
 */
#include "tools/gallery/scene_kit.h"

#include "core/preferences/preferences_service.h"
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace merivane {

bool isKnownScene(const QStringList& names, const QString& scene)
{
    if (names.contains(scene))
        return true;
    std::fprintf(stderr, "unknown scene %s\n", qPrintable(scene));
    return false;
}

std::shared_ptr<PreferencesStore> scenePreferences(const QTemporaryDir& dir, const QString& lang)
{
    auto store = PreferencesStore::open(dir.filePath("preferences.json"));
    store->setText(PreferenceKeys::locale, lang);
    return store;
}

void applySceneTheme(const QString& theme)
{
    applyAppTheme(theme == QLatin1String("light") ? Brightness::light : Brightness::dark);
}

void makeBackdrop(QWidget& window)
{
    window.setObjectName(QStringLiteral("galleryBackdrop"));
    window.setAutoFillBackground(true);
}

void resizeTo(QWidget& window, const QString& size)
{
    // A missing part reads as an empty string and then as 0, so "800" asks for 800 by 0.
    const QStringList dimensions = size.split(QLatin1Char('x'));
    window.resize(dimensions.value(0).toInt(), dimensions.value(1).toInt());
}

void settle(int ms)
{
    QEventLoop loop;
    // The quit arrives through the loop itself, so even settle(0) handles a turn of events.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QDialog* shownDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

QPixmap screenShotOf(const QWidget& window)
{
    // Window id 0 means the whole screen, cut here to the window's rectangle; window.grab() would
    // paint the window alone.
    return window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height());
}

int writeShot(const QPixmap& shot, const QString& out)
{
    if (!shot.save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}

int showOrWrite(QWidget& window, const QString& out, SceneShot shot)
{
    if (out.isEmpty())
        return QApplication::exec();
    return writeShot(shot == SceneShot::screen ? screenShotOf(window) : window.grab(), out);
}

} // namespace merivane
