/*
 * Turns a text into the square grid of a QR code and paints such a grid. qrModules encodes through
 * the function table of a module and copies the result into plain vectors, so paintQrModules needs
 * neither the encoder nor its memory. The caller carries the grid from one to the other, indexed
 * by row first and then by column.
 */
#include "core/pdf/qr_matrix.h"

#include "core/async/errors.h"
#include "core/pdf/qr_api.h"
#include "core/platform/program_modules.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace merivane {

namespace {

// The encoder's module, loaded the first time a code is drawn.
const QrApi& qrApi()
{
    return requiredModule<QrApi>(QStringLiteral("MerivaneQr"), MERIVANE_QR_ENTRY);
}

} // namespace

std::vector<std::vector<bool>> qrModules(const QString& text, QrLevel level)
{
    if (text.isEmpty())
        fail(QStringLiteral("A QR code needs a text"));
    QRecLevel qrLevel = QR_ECLEVEL_M;
    switch (level) {
    case QrLevel::low:
        qrLevel = QR_ECLEVEL_L;
        break;
    case QrLevel::medium:
        qrLevel = QR_ECLEVEL_M;
        break;
    case QrLevel::quartile:
        qrLevel = QR_ECLEVEL_Q;
        break;
    case QrLevel::high:
        qrLevel = QR_ECLEVEL_H;
        break;
    }
    const QrApi& qr = qrApi();
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the encoder pick the smallest symbol that holds the bytes. The deleter is the
    // module's own free function, so the library that allocated the code also releases it, even
    // when building the vectors throws.
    const std::unique_ptr<QRcode, decltype(qr.free)> code(
        qr.encodeData(int(utf8.size()), reinterpret_cast<const unsigned char*>(utf8.constData()), 0, qrLevel), qr.free);
    if (!code)
        fail(QStringLiteral("The text is too long for a QR code (%1 bytes)").arg(utf8.size()));
    const int n = code->width;
    std::vector<std::vector<bool>> modules(size_t(n), std::vector<bool>(size_t(n), false));
    // The encoder keeps one byte per module, row after row. Only the lowest bit is the colour; the
    // others describe the module's role and are masked off.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            modules[size_t(y)][size_t(x)] = (code->data[y * n + x] & 1) != 0;
    return modules;
}

void paintQrModules(QPainter& painter, const std::vector<std::vector<bool>>& modules, const QRect& box, int codeSide,
                    const QColor& color)
{
    if (modules.empty())
        return;
    // Whole pixels per module, so no module bleeds into its neighbour and a phone reads the code
    // off the screen.
    const int count = int(modules.size());
    // The division rounds down: 29 modules with a codeSide of 200 get 6 pixels each, a side of
    // 174. With codeSide below the count, one pixel each is kept and the code grows past codeSide.
    const int module = std::max(1, codeSide / count);
    const int side = module * count;
    const int left = box.left() + (box.width() - side) / 2, top = box.top() + (box.height() - side) / 2;
    for (int y = 0; y < count; ++y)
        for (int x = 0; x < count; ++x)
            if (modules[size_t(y)][size_t(x)])
                painter.fillRect(left + x * module, top + y * module, module, module, color);
}

} // namespace merivane
