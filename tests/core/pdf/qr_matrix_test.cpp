/*
 * Paints one QR code into boxes of several sizes and compares every pixel of the image with the
 * module grid, given a hand-worked module size and top-left corner per case.
 */
#include "core/pdf/qr_matrix.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace merivane;

// The screens' QR codes: each dark module is a square of whole pixels, the code centred in its box.
TEST(QrMatrixTest, PaintsWholePixelModulesCentredInTheBox)
{
    const auto modules = qrModules(QStringLiteral("https://example.com/verify?x=1"), QrLevel::medium);
    const int count = int(modules.size());
    // The cases below are worked out for 29 modules: 96 / 29 gives 3 whole pixels, the code is 87
    // wide, and (108 - 87) / 2 rounds down to 10.
    ASSERT_EQ(count, 29);
    struct Case {
        const char* name;
        QRect box;
        int codeSide;
        int module; // pixels per module
        QPoint codeTopLeft;
    };
    for (const Case& c : {Case{"96 px in 108: 3 per module", QRect(0, 0, 108, 108), 96, 3, QPoint(10, 10)},
                          Case{"200 px in 224: 6 per module", QRect(0, 0, 224, 224), 200, 6, QPoint(25, 25)},
                          Case{"box away from the corner", QRect(7, 11, 60, 60), 60, 2, QPoint(8, 12)},
                          Case{"less room than modules: still one pixel each", QRect(0, 0, 30, 30), 10, 1, QPoint(0, 0)}}) {
        SCOPED_TRACE(c.name);
        QImage image(c.box.right() + 1, c.box.bottom() + 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintQrModules(painter, modules, c.box, c.codeSide, Qt::black);
        }
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int mx = (x - c.codeTopLeft.x()) / c.module, my = (y - c.codeTopLeft.y()) / c.module;
                // The lower bounds are needed because integer division truncates toward zero: at x
                // = 9 with the code at 10, -1 / 3 is 0, which would pass for the first column.
                const bool inCode = x >= c.codeTopLeft.x() && y >= c.codeTopLeft.y() && mx < count && my < count;
                const bool dark = inCode && modules[size_t(my)][size_t(mx)];
                if ((image.pixel(x, y) == qRgb(0, 0, 0)) != dark)
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}
