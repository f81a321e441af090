#include "core/widgets/snack_bar.h"

#include "core/theme/app_theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {
constexpr int visibleMs = 4000;

// Floating, corner radius 12; #1E2124 with white text in the light theme, #2C3034 with #EDEDEA in the dark.
class SnackBar : public QWidget {
public:
    SnackBar(QWidget* window, const QString& message)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("snackBar"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        label_ = new QLabel(message, this);
        label_->setObjectName(QStringLiteral("snackBarText"));
        label_->setWordWrap(true);
        layout->addWidget(label_);
        restyle();
        window->installEventFilter(this);
        QTimer::singleShot(visibleMs, this, &QObject::deleteLater);
    }
    QString text() const { return label_->text(); }
    void place()
    {
        QWidget* window = parentWidget();
        const int width = qMin(560, window->width() - 32);
        const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
        setGeometry((window->width() - width) / 2, window->height() - height - 16, width, height);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::of(this).isDark() ? QColor(0x2C, 0x30, 0x34) : QColor(0x1E, 0x21, 0x24));
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
    }
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            restyle();
    }

private:
    void restyle()
    {
        const bool dark = AppTheme::of(this).isDark();
        label_->setStyleSheet(QStringLiteral("color: %1; font-family: \"%2\"; font-size: %3pt;")
                                  .arg(dark ? QStringLiteral("#EDEDEA") : QStringLiteral("white"), interFamily())
                                  .arg(pointsForPixels(14), 0, 'f', 2));
    }
    QLabel* label_;
};

SnackBar* snackBarOf(const QWidget* context)
{
    const QWidget* window = context ? context->window() : nullptr;
    return window ? window->findChild<SnackBar*>(QStringLiteral("snackBar"), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

void showSnackBar(QWidget* context, const QString& message)
{
    if (!context)
        return;
    QWidget* window = context->window();
    delete snackBarOf(context);
    auto* bar = new SnackBar(window, message);
    bar->place();
    bar->show();
}

QString currentSnackBarText(const QWidget* context)
{
    const SnackBar* bar = snackBarOf(context);
    return bar ? bar->text() : QString();
}

} // namespace merivane
