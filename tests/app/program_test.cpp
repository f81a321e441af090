// Starts the built program as a user's desktop would, each run on a preferences file of its own so
// that it never meets a program the user has open.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Waits for `done` while the program works, up to a limit generous for a busy machine.
bool waitFor(QProcess& process, const std::function<bool()>& done)
{
    const QDeadlineTimer limit(std::chrono::seconds(90));
    while (!done()) {
        if (limit.hasExpired())
            return false;
        process.waitForFinished(50);
    }
    return true;
}

class Program {
public:
    explicit Program(const QString& preferencesPath)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("MERIVANE_PREFERENCES", preferencesPath);
        env.insert("MERIVANE_TEST_HOOKS_DIR", hooks_.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    void start(const QStringList& arguments = {}) { process.start(QStringLiteral(MERIVANE_EXECUTABLE), arguments); }
    // The router location the program last wrote; empty before its window shows.
    QString location() const
    {
        QFile file(QDir(hooks_.path()).filePath("location"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool waitUntilShown() { return waitFor(process, [this] { return !location().isEmpty(); }); }
    void closeWindow()
    {
        QFile close(QDir(hooks_.path()).filePath("close"));
        ASSERT_TRUE(close.open(QIODevice::WriteOnly));
    }
    // The libraries mapped at the first frame, one path a line, and again once the window closes;
    // empty before the first frame is drawn.
    QString libraries() const
    {
        QFile file(QDir(hooks_.path()).filePath("libraries"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool waitUntilEnded() { return waitFor(process, [this] { return process.state() == QProcess::NotRunning; }); }

    QProcess process;

private:
    QTemporaryDir hooks_;
};

} // namespace

TEST(Program, ClosingItsOnlyWindowEndsTheProgramWithCodeZero)
{
    QTemporaryDir home;
    Program program(QDir(home.path()).filePath("preferences.json"));
    program.start();
    ASSERT_TRUE(program.waitUntilShown());
    program.closeWindow();
    ASSERT_TRUE(program.waitUntilEnded());
    EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process.exitCode(), 0);
}

TEST(Program, ALinkOpenedAgainGoesToTheProgramRunningOnTheSamePreferences)
{
    QTemporaryDir home;
    const QString preferences = QDir(home.path()).filePath("preferences.json");
    Program first(preferences);
    first.start();
    ASSERT_TRUE(first.waitUntilShown());

    Program second(preferences);
    second.start({"merivane://capture/abc?kind=stamp"});
    ASSERT_TRUE(second.waitUntilEnded());
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_TRUE(second.location().isEmpty()) << "the second start showed a window";
    EXPECT_TRUE(waitFor(first.process, [&] { return first.location() == "/capture/abc?kind=stamp"; }))
        << first.location().toStdString();

    // Another preferences file is another user's program: it runs on beside the first.
    Program other(QDir(home.path()).filePath("other.json"));
    other.start({"merivane://capture/def"});
    ASSERT_TRUE(other.waitUntilShown());
    EXPECT_TRUE(waitFor(other.process, [&] { return other.location() == "/capture/def"; }));
    EXPECT_EQ(other.process.state(), QProcess::Running);
    other.closeWindow();
    first.closeWindow();
    ASSERT_TRUE(other.waitUntilEnded());
    ASSERT_TRUE(first.waitUntilEnded());
    EXPECT_EQ(first.process.exitCode(), 0);
#ifdef MERIVANE_BACKEND_LOCAL
    // Serving the hand-off took no network library: a demo run never maps one.
    EXPECT_FALSE(first.libraries().contains("libQt6Network")) << first.libraries().toStdString();
    EXPECT_TRUE(first.libraries().contains("libMerivaneApp"));
#endif
}

TEST(Program, ItsFirstFrameComesWithoutTheLibrariesItLoadsOnFirstUse)
{
    QTemporaryDir home;
    Program program(QDir(home.path()).filePath("preferences.json"));
    program.start();
    ASSERT_TRUE(waitFor(program.process, [&] { return !program.libraries().isEmpty(); }));
    const QString mapped = program.libraries();
    // The modules' own libraries: the network, the keychain, printing, QR codes, PDFs, ZIP, fonts
    // and the camera, and what they bring.
    for (const char* library : {"libQt6Network", "libQt6WebSockets", "libQCoro6Network", "libQCoro6WebSockets", "keychain",
             "libQt6PrintSupport", "libqrencode", "libgssapi", "libkrb5", "libproxy", "libpoppler", "libzip",
             "libharfbuzz-subset", "libQt6Multimedia", "libMerivaneNetwork", "libMerivaneKeychain", "libMerivanePrint",
             "libMerivaneQr", "libMerivanePdfRaster", "libMerivaneZip", "libMerivaneFontSubset", "libMerivaneCamera"})
        EXPECT_FALSE(mapped.contains(QLatin1String(library))) << library << " is mapped at the first frame";
    EXPECT_TRUE(mapped.contains("libMerivaneApp")) << mapped.toStdString();
    program.closeWindow();
    ASSERT_TRUE(program.waitUntilEnded());
}
