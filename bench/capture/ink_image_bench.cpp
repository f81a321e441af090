// What the add stamp/signature dialog's work costs on a phone's photo: cleaning a 4000 × 3000 photo
// of a sheet to its ink, splitting a sheet that bears both into the two, and bringing a 6000 × 4000
// photo to a storable size. Each runs on a worker thread while the dialog shows its progress.
#include "features/capture/documents/ink_image.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// A JPEG of a slightly grey, unevenly lit sheet with a round blue stamp on the left and a dark
// signature on the right, as a phone photographs one.
QByteArray sheetPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient light(0, 0, width, height);
    light.setColorAt(0, QColor(236, 233, 226));
    light.setColorAt(1, QColor(214, 210, 202));
    painter.fillRect(image.rect(), light);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator noise(7);
    for (int i = 0; i < width * height / 400; ++i) {
        painter.setPen(QColor(200 + int(noise.bounded(40)), 198 + int(noise.bounded(40)), 192 + int(noise.bounded(40))));
        painter.drawPoint(int(noise.bounded(width)), int(noise.bounded(height)));
    }
    const int side = qMin(width, height);
    painter.setPen(QPen(QColor(40, 60, 170), side / 120.0));
    painter.setBrush(Qt::NoBrush);
    const QPointF stamp(width * 0.25, height * 0.5);
    painter.drawEllipse(stamp, side * 0.2, side * 0.2);
    painter.drawEllipse(stamp, side * 0.14, side * 0.14);
    painter.setFont(QFont(QStringLiteral("Inter"), side / 40));
    painter.drawText(QRectF(stamp.x() - side * 0.12, stamp.y() - side * 0.04, side * 0.24, side * 0.08), Qt::AlignCenter,
                     QStringLiteral("DARDANIA SH.P.K."));
    QPainterPath signature(QPointF(width * 0.6, height * 0.55));
    for (int i = 1; i <= 12; ++i)
        signature.cubicTo(QPointF(width * (0.6 + 0.025 * i), height * (0.35 + 0.03 * (i % 3))),
                          QPointF(width * (0.61 + 0.025 * i), height * (0.7 - 0.02 * (i % 4))),
                          QPointF(width * (0.62 + 0.025 * i), height * 0.55));
    painter.setPen(QPen(QColor(25, 25, 35), side / 200.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(signature);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

void BM_InkImageCleanOfA4000x3000Photo(benchmark::State& state)
{
    const QByteArray photo = sheetPhoto(4000, 3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(InkImage::clean(photo));
    state.counters["png"] = double(InkImage::clean(photo).size());
}
BENCHMARK(BM_InkImageCleanOfA4000x3000Photo)->Unit(benchmark::kMillisecond);

void BM_InkImageSplitSheetOfA4000x3000Photo(benchmark::State& state)
{
    const QByteArray photo = sheetPhoto(4000, 3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(InkImage::splitSheet(photo));
    const SheetSplit split = InkImage::splitSheet(photo);
    state.counters["stamp png"] = double(split.stamp.size());
    state.counters["signature png"] = double(split.signature.size());
}
BENCHMARK(BM_InkImageSplitSheetOfA4000x3000Photo)->Unit(benchmark::kMillisecond);

void BM_InkImageNormalizeOfA6000x4000Photo(benchmark::State& state)
{
    const QByteArray photo = sheetPhoto(6000, 4000);
    for (auto _ : state)
        benchmark::DoNotOptimize(InkImage::normalize(photo));
}
BENCHMARK(BM_InkImageNormalizeOfA6000x4000Photo)->Unit(benchmark::kMillisecond);

} // namespace
