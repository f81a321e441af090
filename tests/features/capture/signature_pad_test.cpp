/*
 * Strokes drawn by mouse are gathered in a controller, which turns them into a transparent PNG. A
 * press starts a stroke, a move extends the last one, and each change is signalled so that views
 * can follow. The picture needs both a canvas size and at least one stroke; the pad supplies the
 * size whenever it is laid out, and tests without a pad set it by hand. The first three tests
 * drive the controller directly, and the last sends real mouse events through the widget.
 */
#include "features/capture/presentation/signature_pad.h"
#include "support/test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;

namespace {

// Without a PNG the result is a null image of size 0 × 0, so the size check of the caller fails
// and nothing crashes.
QImage imageOf(const SignatureController& controller)
{
    const std::optional<QByteArray> bytes = await(controller.toPng());
    QImage image;
    if (bytes)
        image.loadFromData(*bytes, "PNG");
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Does what the pad does on layout; without a size toPng() gives nothing.
SignatureController* laidOut(SignatureController* controller)
{
    controller->setCanvasSize(QSizeF(400, 220));
    return controller;
}

} // namespace

TEST(SignatureController, PngFramesTheStrokesAtTwiceTheirSize)
{
    struct Case {
        const char* name;
        QList<QPointF> points;
        QSize size;
    };
    // The picture is the box of the points plus 12 on each side, doubled, whatever the canvas
    // size. A single point gives 2 × 24 = 48, the line of length 100 gives 2 × 124 = 248, and the
    // 60 × 80 diagonal gives 168 × 208.
    const Case cases[] = {
        {"a click is a dot", {{40, 40}}, {48, 48}},
        {"a horizontal line", {{10, 50}, {110, 50}}, {248, 48}},
        {"a diagonal stroke", {{20, 30}, {50, 70}, {80, 110}}, {168, 208}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignatureController controller;
        laidOut(&controller);
        controller.start(c.points.first());
        for (const QPointF& point : c.points.mid(1))
            controller.extend(point);
        const QImage image = imageOf(controller);
        EXPECT_EQ(image.size(), c.size);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Only full opacity is compared, because smoothed edge pixels may have a slightly
                // rounded colour.
                if (qAlpha(pixel) == 255) {
                    ++opaque;
                    EXPECT_EQ(pixel, 0xFF181A1Eu);
                }
            }
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the background stays transparent";
    }
}

TEST(SignatureController, NotifiesEveryChangeButAnEmptyUndo)
{
    SignatureController controller;
    QSignalSpy changes(&controller, &SignatureController::changed);
    controller.undo();
    EXPECT_EQ(changes.count(), 0) << "undo with nothing drawn tells nobody";
    controller.clear();
    EXPECT_EQ(changes.count(), 1) << "clear tells even when empty";
    controller.extend({5, 5});
    EXPECT_EQ(controller.strokes().size(), 1) << "a move without a press starts a stroke";
    controller.extend({9, 9});
    controller.start({30, 30});
    // One signal each for clear, the two moves and the press.
    EXPECT_EQ(changes.count(), 4);
    const QList<SignatureStroke> before = controller.strokes();
    controller.undo();
    EXPECT_EQ(before.size(), 2) << "strokes() is a copy";
    ASSERT_EQ(controller.strokes().size(), 1);
    // Undo takes away the whole last stroke, not its last point, so the first stroke keeps both of
    // its points.
    EXPECT_EQ(*controller.strokes().first(), (QList<QPointF> {{5, 5}, {9, 9}}));
    controller.clear();
    EXPECT_TRUE(controller.isEmpty());
    EXPECT_EQ(changes.count(), 6);
}

// Each half lacks exactly one condition: first there is a stroke but no size, then a size but no
// stroke.
TEST(SignatureController, NoPngWithoutStrokesOrSize)
{
    SignatureController controller;
    controller.start({10, 10});
    EXPECT_EQ(await(controller.toPng()), std::nullopt) << "not laid out yet";
    controller.clear();
    laidOut(&controller);
    EXPECT_EQ(await(controller.toPng()), std::nullopt) << "nothing drawn";
}

TEST(SignaturePad, PointerFeedsTheControllerAndSizesTheCanvas)
{
    SignatureController controller;
    SignaturePad pad(&controller, 220, QStringLiteral("Sign here"));
    pad.resize(400, 220);
    pad.show();
    // Showing and resizing reach the widget as events, so the canvas size is known only after they
    // have been processed.
    QApplication::processEvents();
    EXPECT_EQ(controller.canvasSize(), QSizeF(400, 220));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 30), QPointF(20, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&pad, &press);
    // A move reports no button of its own; the held left button is in the second argument. That is
    // how dragging differs from hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 80), QPointF(60, 80), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&pad, &move);
    ASSERT_EQ(controller.strokes().size(), 1);
    EXPECT_EQ(*controller.strokes().first(), (QList<QPointF> {{20, 30}, {60, 80}}));
    // A later resize must reach the controller too, not just the first layout.
    pad.resize(300, 220);
    QApplication::processEvents();
    EXPECT_EQ(controller.canvasSize(), QSizeF(300, 220));
}
