#include "features/settings/presentation/qr_code_view.h"

#include "core/async/errors.h"
#include "core/pdf/qr_matrix.h"

#include <QPainter>
#include <QPainterPath>

namespace merivane {

QrCodeView::QrCodeView(const QString& text, QWidget* parent)
    : QWidget(parent)
    , text_(text)
{
    try {
        modules_ = qrModules(text, QrLevel::medium);
    } catch (const AppException&) {
        // Text no code can hold (empty or too long) leaves the box empty; nothing else depends on it.
    }
    setFixedSize(sizeHint());
}

void QrCodeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(box, Qt::white);
    if (modules_.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Whole pixels per module, so no module bleeds into its neighbour; the code is centred.
    const int count = int(modules_.size());
    const int module = std::max(1, codeSize / count);
    const int side = module * count;
    const int left = (width() - side) / 2, top = (height() - side) / 2;
    for (int y = 0; y < count; ++y)
        for (int x = 0; x < count; ++x)
            if (modules_[size_t(y)][size_t(x)])
                painter.fillRect(left + x * module, top + y * module, module, module, Qt::black);
}

} // namespace merivane
