#pragma once
// The modules of a QR code, for drawing it on a page or on screen.
#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace merivane {

enum class QrLevel { low, medium, quartile, high };

// The square matrix of `text` (UTF-8, byte mode) at the error-correction level asked for, true
// for a dark module, without the quiet zone. Throws an AppException for text a QR code cannot
// hold (empty or too long).
std::vector<std::vector<bool>> qrModules(const QString& text, QrLevel level);

// Fills the dark modules in `color`, centred in `box`, whole pixels per module: as many as keep the
// code within `codeSide` pixels, at least one. Light modules are left as they are.
void paintQrModules(QPainter& painter, const std::vector<std::vector<bool>>& modules, const QRect& box, int codeSide,
                    const QColor& color);

} // namespace merivane
