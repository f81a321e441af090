// The add stamp/signature dialog, driven step by step over a capture store of the test's own.
#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/snack_bar.h"
#include "features/capture/data/capture_repository.h"
#include "features/capture/documents/ink_image.h"
#include "features/capture/presentation/add_ink_dialog.h"
#include "features/capture/presentation/camera_view.h"
#include "features/capture/presentation/signature_pad.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::runEventsUntil;

namespace {

const std::shared_ptr<const AppL10n> english = lookupAppL10n(QStringLiteral("en"));

// Records what the dialog does with captures; `link` and a failing start are chosen per test.
class FakeCaptures : public CaptureRepository {
public:
    // While empty, link() gives nothing and the phone step can only say where it is available. Set
    // it through the `prepare` argument of Dialog, before the panel exists.
    std::optional<QString> origin;
    bool failStart = false;
    // Tokens in the order the calls came. Comparing the two lists shows which captures are still
    // open.
    QStringList started, finished;
    // One controller serves all tokens, since watch() ignores its argument, so a photo added here
    // is not tied to one capture.
    StreamController<QByteArray> photos = StreamController<QByteArray>::broadcast();

    QCoro::Task<QString> start(QString) override
    {
        // Thrown inside a coroutine, so the exception is kept in the task and reaches the caller
        // where it awaits the task.
        if (failStart)
            throw AppException(QStringLiteral("service unavailable"));
        // The number is worked out before the append: an empty list gives 0 + 1, so the first
        // token is "t1" and the next "t2". Tests rely on these names.
        started.append(QStringLiteral("t%1").arg(started.size() + 1));
        co_return started.last();
    }
    std::optional<QString> link(const QString& token, const QString& kind) const override
    {
        return origin ? std::optional<QString>(*origin + "/#/capture/" + token + "?kind=" + kind) : std::nullopt;
    }
    Stream<QByteArray> watch(QString) override { return photos.stream(); }
    QCoro::Task<> finish(QString token) override
    {
        finished.append(token);
        co_return;
    }
};

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An off-white sheet with a blue ring, drawn the same way each time so that results can be
// compared byte for byte. The ring has radius 70 around (150, 100), so with its pen it stays
// inside the 300 by 200 picture.
QByteArray stampPhoto()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(240, 238, 232));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(30, 60, 170), 6));
    painter.drawEllipse(QPoint(150, 100), 70, 70);
    // The painter must be finished with the image before the image is encoded.
    painter.end();
    return pngOf(image);
}

// Holds an AddInkPanel with hooks that write into this struct. The hooks capture `this`, so a
// Dialog must stay where it was built. The panel is the last member and is destroyed first, while
// the fields its hooks write to still exist. The captures are shared, so a test can destroy the
// panel and still read what it finished.
struct Dialog {
    std::shared_ptr<FakeCaptures> captures = std::make_shared<FakeCaptures>();
    std::optional<InkResult> saved;
    bool closed = false;
    int filesAsked = 0;
    QByteArray file = stampPhoto();
    std::unique_ptr<AddInkPanel> panel;

    explicit Dialog(InkKind kind, std::function<void(FakeCaptures&)> prepare = {}, bool hasCamera = false,
                    std::shared_ptr<const AppL10n> l10n = english, int width = 640)
    {
        // Runs before the panel is built, so the panel never sees the fake half set up.
        if (prepare)
            prepare(*captures);
        AddInkPanel::Hooks hooks;
        hooks.onSave = [this](InkResult result) { saved = std::move(result); };
        hooks.onClose = [this] { closed = true; };
        // Answers in place of a file chooser. It reads `file` when asked, not at construction, so
        // a test may swap the bytes after building the Dialog.
        hooks.pickFile = [this](QPointer<QWidget>) -> QCoro::Task<std::optional<QByteArray>> {
            ++filesAsked;
            const QByteArray chosen = file; // a local: GCC 12 moves a co_returned member away
            co_return chosen;
        };
        hooks.hasCamera = hasCamera;
        panel = std::make_unique<AddInkPanel>(kind, captures, l10n, std::move(hooks));
        panel->resize(width, 600);
        panel->show();
    }
    QStringList sources() const
    {
        QStringList names;
        // The names come out in the order of this array, so a comparison tells which tiles exist,
        // not how they are laid out.
        for (const char* name : {"sourceUpload", "sourcePhone", "sourceCamera", "sourceDraw"})
            if (panel->findChild<QPushButton*>(name))
                names << name;
        return names;
    }
    // Runs events until the step is reached and gives false when the limit passes first. It
    // returns at once if the panel is already on that step, so waiting for a second preview works
    // only because process() moves to busy before it returns.
    bool waitFor(AddInkPanel::Step step) { return runEventsUntil([&] { return panel->step() == step; }, 5000); }
    // Gives null when there is no such child, which tests use to check that a widget is absent.
    template <class W>
    W* child(const char* name) const { return panel->findChild<W*>(QString::fromLatin1(name)); }
};

} // namespace

TEST(AddInkDialog, SourcesFollowTheKind)
{
    // Drawing is offered for a signature alone. The camera tile is there although `hasCamera` is
    // false by default: that hook changes what the tile does, not whether it shows.
    EXPECT_EQ(Dialog(InkKind::signature).sources(), (QStringList {"sourceUpload", "sourcePhone", "sourceCamera", "sourceDraw"}));
    EXPECT_EQ(Dialog(InkKind::stamp).sources(), (QStringList {"sourceUpload", "sourcePhone", "sourceCamera"}));
    EXPECT_EQ(Dialog(InkKind::both).sources(), (QStringList {"sourceUpload", "sourcePhone", "sourceCamera"}));
}

TEST(AddInkDialog, TheSwitchCleansOrOnlyResizesTheSamePicture)
{
    Dialog dialog(InkKind::stamp);
    dialog.panel->chooseUpload();
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    // The expected bytes come from the same InkImage function, so this checks which processing was
    // applied to which picture, not how well it cleans.
    EXPECT_EQ(dialog.panel->result()->stamp, InkImage::clean(dialog.file));
    EXPECT_EQ(dialog.panel->result()->signature, std::nullopt);
    ASSERT_NE(dialog.child<QWidget>("removePaper"), nullptr);

    dialog.panel->process(dialog.file, false);
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    EXPECT_EQ(dialog.panel->result()->stamp, InkImage::normalize(dialog.file)) << "switched off: only resized";
    EXPECT_FALSE(dialog.panel->cleans());
    dialog.panel->process(dialog.file, true);
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    EXPECT_EQ(dialog.panel->result()->stamp, InkImage::clean(dialog.file)) << "on again: cleaned from the same bytes";

    // The click reaches onSave directly, so `saved` can be read without running events.
    dialog.child<QPushButton>("save")->click();
    ASSERT_TRUE(dialog.saved.has_value());
    EXPECT_EQ(dialog.saved->stamp, InkImage::clean(dialog.file));
}

TEST(AddInkDialog, BothIsAlwaysSplitWithoutASwitch)
{
    Dialog dialog(InkKind::both);
    dialog.panel->chooseUpload();
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    // Only presence is checked: the picture holds just a ring, so nothing is claimed about how the
    // ink is shared between the two.
    EXPECT_TRUE(dialog.panel->result()->stamp.has_value());
    EXPECT_TRUE(dialog.panel->result()->signature.has_value());
    EXPECT_EQ(dialog.child<QWidget>("removePaper"), nullptr);
    EXPECT_NE(dialog.child<QLabel>("stampPreview"), nullptr);
    EXPECT_NE(dialog.child<QLabel>("signaturePreview"), nullptr);
}

TEST(AddInkDialog, ADrawnSignatureIsTakenAsItIs)
{
    Dialog dialog(InkKind::signature);
    dialog.panel->chooseDraw();
    auto* save = dialog.child<QPushButton>("saveDrawing");
    EXPECT_FALSE(save->isEnabled()) << "nothing drawn yet";
    // The stroke covers 60 across and 80 down. The size expected below is twice that plus 48 each
    // way: 120 + 48 = 168 and 160 + 48 = 208.
    dialog.panel->signature()->start({20, 30});
    dialog.panel->signature()->extend({80, 110});
    EXPECT_TRUE(save->isEnabled());
    save->click();
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    ASSERT_TRUE(dialog.panel->result()->signature.has_value());
    QImage drawn;
    drawn.loadFromData(*dialog.panel->result()->signature, "PNG");
    EXPECT_EQ(drawn.size(), QSize(168, 208)) << "not cleaned: the rendered drawing itself";
    // No switch, because a drawing has no paper to remove.
    EXPECT_EQ(dialog.child<QWidget>("removePaper"), nullptr);
    EXPECT_EQ(dialog.child<QLabel>("stampPreview"), nullptr);
}

TEST(AddInkDialog, AFileItCannotTakeSendsBackToChooseSayingWhy)
{
    // A few kilobytes of JPEG whose frame header declares 20,000 × 20,000 pixels.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray huge;
    QBuffer buffer(&huge);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPEG");
    // FFC0 opens the frame header of a baseline JPEG. Two bytes of marker, two of length and one
    // of precision come before the height and the width, so these start at offset 5 and take two
    // bytes each. 4E20 is 20,000 in hexadecimal.
    const qsizetype frame = huge.indexOf(QByteArray::fromHex("FFC0"));
    // Without a match the index is -1, and the replacement would overwrite unrelated bytes near
    // the start.
    ASSERT_GE(frame, 0);
    huge.replace(frame + 5, 4, QByteArray::fromHex("4E204E20"));
    struct Case {
        const char* name;
        QByteArray file;
        const char* error;
    };
    for (const Case& c : {Case {"no picture", QByteArray("plain text, not a picture"), "That file is not an image."},
                          Case {"a picture too large", huge, "This picture is too large to process. Choose a smaller photo or scan."}}) {
        SCOPED_TRACE(c.name);
        Dialog dialog(InkKind::stamp);
        dialog.file = c.file;
        dialog.panel->chooseUpload();
        // Waits for the error rather than the step: the dialog also starts on choose, so that step
        // alone would not prove the file had been looked at.
        ASSERT_TRUE(runEventsUntil([&] { return !dialog.panel->error().isEmpty(); }, 5000));
        EXPECT_EQ(dialog.panel->error(), c.error);
        EXPECT_EQ(dialog.panel->step(), AddInkPanel::Step::choose);
    }
}

TEST(AddInkDialog, BackWhileProcessingStillEndsInThePreview)
{
    Dialog dialog(InkKind::stamp);
    dialog.panel->process(dialog.file, true);
    EXPECT_EQ(dialog.panel->step(), AddInkPanel::Step::busy);
    // Back changes the step but does not cancel the work, so the finished picture still brings the
    // preview up.
    dialog.panel->back();
    EXPECT_EQ(dialog.panel->step(), AddInkPanel::Step::choose);
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
}

TEST(AddInkDialog, ClosingWhileProcessingDropsTheResult)
{
    Dialog dialog(InkKind::stamp);
    dialog.panel->process(dialog.file, true);
    dialog.panel.reset(); // the dialog goes while the worker still runs
    // Runs events after the panel is gone, giving a late result the chance to arrive. It must not
    // reach the destroyed panel or fill `saved`.
    merivane::testing::drainEvents(20);
    EXPECT_FALSE(dialog.saved.has_value());
}

TEST(AddInkDialog, WithoutACameraAFileIsChosen)
{
    Dialog dialog(InkKind::stamp);
    // `hasCamera` is false here, so this goes straight to the file hook, and the chosen file is
    // processed as an upload would be.
    dialog.panel->chooseCamera();
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    EXPECT_EQ(dialog.filesAsked, 1);
}

TEST(AddInkDialog, APhotoFromTheCameraIsProcessedLikeAnyOtherPicture)
{
    Dialog dialog(InkKind::stamp, {}, true);
    dialog.panel->chooseCamera();
    EXPECT_EQ(dialog.panel->step(), AddInkPanel::Step::camera);
    auto* camera = dialog.child<CameraView>("cameraView");
    ASSERT_NE(camera, nullptr);
    auto* viewfinder = dialog.child<QWidget>("cameraViewfinder");
    ASSERT_NE(viewfinder, nullptr);
    // The camera comes from its module, loaded on this first use.
    EXPECT_TRUE(viewfinder->inherits("QVideoWidget")) << viewfinder->metaObject()->className();
    EXPECT_EQ(dialog.child<QPushButton>("takePicture")->text(), "Take the picture");
    QImage photo;
    photo.loadFromData(stampPhoto(), "PNG");
    // The signal is raised by hand, so no device has to take a photo. The picture passes through
    // photoBytes() first and is a lossy JPEG by then, which is why the result is checked for
    // presence and not compared with the cleaned PNG.
    Q_EMIT camera->photoTaken(CameraView::photoBytes(photo));
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    EXPECT_EQ(dialog.filesAsked, 0);
    ASSERT_TRUE(dialog.panel->result().has_value());
    EXPECT_TRUE(dialog.panel->result()->stamp.has_value());
    // Polled, because the view may be removed only once further events have run.
    EXPECT_TRUE(runEventsUntil([&] { return dialog.child<CameraView>("cameraView") == nullptr; })) << "the camera is let go";
}

TEST(AddInkDialog, ACameraPictureIsAJpegAtMost1800Wide)
{
    struct Case {
        QSize taken;
        QSize kept;
    };
    // A wide picture is scaled with its proportions kept: 3000 × 1800 / 4000 = 1350. One already
    // narrower than 1800 is not enlarged.
    for (const Case& c : {Case {{4000, 3000}, {1800, 1350}}, Case {{1280, 720}, {1280, 720}}}) {
        QImage picture(c.taken, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QByteArray bytes = CameraView::photoBytes(picture);
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        // The reader is given no format, so it works it out from the bytes themselves.
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), c.kept);
    }
}

// Where the machine has no camera, the camera step tells so and a file is chosen instead.
TEST(AddInkDialog, WithoutACameraOnTheMachineTheCameraTellsSoAndAFileIsChosen)
{
    // The outcome depends on the hardware, so the test runs only where no camera is found.
    if (CameraView::available())
        GTEST_SKIP() << "this machine has a camera";
    // The hook claims a camera, so the panel does try the camera step and finds out only there
    // that the machine has none.
    Dialog dialog(InkKind::stamp, {}, true);
    dialog.panel->chooseCamera();
    ASSERT_TRUE(dialog.waitFor(AddInkPanel::Step::preview));
    EXPECT_EQ(dialog.filesAsked, 1);
    EXPECT_EQ(currentSnackBarText(dialog.panel.get()), "No camera on this device; choose a file instead.");
}

// Each tile of the choose step shows its icon, its title and its description whole, in every
// language and down to a narrow dialog.
TEST(AddInkDialog, TheChooseStepShowsEveryTileWhole)
{
    for (const char* language : {"sq", "en", "sr"}) {
        for (const int width : {640, 360}) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(width));
            // A signature is the one kind that offers all four tiles.
            Dialog dialog(InkKind::signature, {}, false, lookupAppL10n(QString::fromLatin1(language)), width);
            // Lets the layout settle first; the sizes read below mean nothing before that.
            merivane::testing::drainEvents();
            const QList<QPushButton*> tiles = {dialog.child<QPushButton>("sourceUpload"), dialog.child<QPushButton>("sourcePhone"),
                                               dialog.child<QPushButton>("sourceCamera"), dialog.child<QPushButton>("sourceDraw")};
            for (QPushButton* tile : tiles) {
                ASSERT_NE(tile, nullptr);
                SCOPED_TRACE(tile->objectName().toStdString());
                auto* icon = tile->findChild<QLabel*>("tileIcon");
                auto* title = tile->findChild<QLabel*>("tileTitle");
                auto* subtitle = tile->findChild<QLabel*>("tileSubtitle");
                // geometry() is given in the parent's coordinates, so comparing it with the tile's
                // rect holds only while the labels are direct children of the tile.
                EXPECT_TRUE(tile->rect().contains(icon->geometry())) << "the icon is not cut";
                EXPECT_EQ(icon->size(), QSize(44, 44));
                // QRect::bottom() is the last row inside: a title at 10 and 20 high ends at 29, so
                // a subtitle starting at 30 passes.
                EXPECT_LE(title->geometry().bottom(), subtitle->geometry().top()) << "the title stands over the subtitle, not on it";
                for (QLabel* text : {title, subtitle}) {
                    EXPECT_TRUE(tile->rect().contains(text->geometry()));
                    // heightForWidth() tells how tall the text is once wrapped at the width it was
                    // given, so a label shorter than that loses a line. The narrow dialog is the
                    // likelier one to wrap.
                    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString() << " is cut";
                }
            }
        }
    }
}

TEST(AddInkDialog, PhoneStepShowsTheCodeOrWhereItIsAvailable)
{
    Dialog offline(InkKind::stamp);
    offline.panel->choosePhone();
    // The label appears only after the start of the capture has been awaited, so events must run
    // first.
    ASSERT_TRUE(runEventsUntil([&] { return offline.child<QLabel>("onlineOnly") != nullptr; }));
    EXPECT_EQ(offline.child<QLabel>("onlineOnly")->text(), "Available in the online version.");

    Dialog online(InkKind::signature, [](FakeCaptures& c) { c.origin = QStringLiteral("https://app.example"); });
    online.panel->choosePhone();
    ASSERT_TRUE(runEventsUntil([&] { return online.child<QLabel>("captureLink") != nullptr; }));
    // The token is "t1" again, since each Dialog has a fake of its own that counts from one.
    EXPECT_EQ(online.child<QLabel>("captureLink")->text(), "https://app.example/#/capture/t1?kind=signature");
    // The phone's photo ends the capture and is processed like any other picture.
    online.captures->photos.add(stampPhoto());
    ASSERT_TRUE(online.waitFor(AddInkPanel::Step::preview));
    EXPECT_EQ(online.captures->finished, (QStringList {"t1"}));
    EXPECT_TRUE(online.panel->result()->signature.has_value());
}

// Every capture the dialog opened is ended: one left by Back, one replaced by a second visit, and
// the last when the dialog goes. Leaving any open would keep a photo on the server.
TEST(AddInkDialog, NoCaptureIsLeftOpen)
{
    Dialog dialog(InkKind::stamp, [](FakeCaptures& c) { c.origin = QStringLiteral("https://app.example"); });
    dialog.panel->choosePhone();
    ASSERT_TRUE(runEventsUntil([&] { return dialog.captures->started.size() == 1; }));
    dialog.panel->back();
    // Checked without running events, so Back must end the capture before it returns.
    EXPECT_EQ(dialog.captures->finished, (QStringList {"t1"}));
    dialog.panel->choosePhone();
    ASSERT_TRUE(runEventsUntil([&] { return dialog.captures->started.size() == 2; }));
    // Asks for the phone again while "t2" is still open, without Back in between; the new capture
    // must end the old one.
    dialog.panel->choosePhone();
    ASSERT_TRUE(runEventsUntil([&] { return dialog.captures->started.size() == 3; }));
    EXPECT_EQ(dialog.captures->finished, (QStringList {"t1", "t2"}));
    dialog.panel.reset();
    // Closing may finish the last capture through the event loop, so events run before the final
    // check.
    merivane::testing::drainEvents();
    EXPECT_EQ(dialog.captures->finished, (QStringList {"t1", "t2", "t3"}));
}

TEST(AddInkDialog, AFailedStartIsToldAndReturnsToChoose)
{
    Dialog dialog(InkKind::stamp, [](FakeCaptures& c) { c.failStart = true; });
    dialog.panel->choosePhone();
    ASSERT_TRUE(runEventsUntil([&] { return dialog.panel->step() == AddInkPanel::Step::choose; }));
    // The message of the exception is shown as it is, not replaced by a general text.
    EXPECT_EQ(dialog.panel->error(), "service unavailable");
}
