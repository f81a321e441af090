#pragma once
// The modules of a QR code, for drawing it on a page or on screen.
#include <QString>

#include <vector>

namespace merivane {

enum class QrLevel { low, medium, quartile, high };

// The square matrix of `text` (UTF-8, byte mode) at the error-correction level asked for, true
// for a dark module, without the quiet zone. Throws an AppException for text a QR code cannot
// hold (empty or too long).
std::vector<std::vector<bool>> qrModules(const QString& text, QrLevel level);

} // namespace merivane
