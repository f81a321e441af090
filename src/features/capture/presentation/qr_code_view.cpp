#include "features/capture/presentation/qr_code_view.h"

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
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintQrModules(painter, modules_, rect(), codeSize, Qt::black);
}

} // namespace merivane
