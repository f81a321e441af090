// Writes a PNG of the application's window, for looking at screens without a person at the desk.
//
//   merivane_screenshot --out shot.png [--location /ledger] [--size 1280x800] [--theme dark|light]
//                       [--lang sq|en|sr] [--turns 200]
//
// It starts the app library with a temporary preferences store (so the user's own choices are
// untouched), waits a number of event-loop turns for the screen to settle and grabs the window.
#include "app/startup.h"
#include "core/async/errors.h"
#include "core/preferences/preferences_service.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace merivane;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Merivane"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("PNG file to write"), QStringLiteral("file"),
                      QStringLiteral("screenshot.png")});
    parser.addOption({QStringLiteral("location"), QStringLiteral("Location to open"), QStringLiteral("path")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size WxH"), QStringLiteral("size"),
                      QStringLiteral("1280x800")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("dark, light or system"), QStringLiteral("mode"),
                      QStringLiteral("dark")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("sq, en or sr"), QStringLiteral("code"),
                      QStringLiteral("sq")});
    parser.addOption({QStringLiteral("turns"), QStringLiteral("Event-loop turns to wait before the grab"),
                      QStringLiteral("n"), QStringLiteral("300")});
    parser.process(app);

    QTemporaryDir dir;
    const QString prefsPath = dir.filePath(QStringLiteral("preferences.json"));
    {
        auto store = PreferencesStore::open(prefsPath);
        store->setText(PreferenceKeys::themeMode, parser.value(QStringLiteral("theme")));
        store->setText(PreferenceKeys::locale, parser.value(QStringLiteral("lang")));
        store->flush();
    }
    std::unique_ptr<AppSession> session;
    try {
        session = startMerivane({prefsPath, parser.value(QStringLiteral("location")), {}});
    } catch (...) {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(errorMessageOf(std::current_exception())));
        return 1;
    }
    const QStringList size = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    if (size.size() == 2)
        session->window->resize(size[0].toInt(), size[1].toInt());
    session->window->show();

    const int turns = parser.value(QStringLiteral("turns")).toInt();
    for (int i = 0; i < turns; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::sendPostedEvents();
    }
    const QString out = parser.value(QStringLiteral("out"));
    if (!session->window->grab().save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(out));
    session->window.reset();
    session->container.reset();
    return 0;
}
