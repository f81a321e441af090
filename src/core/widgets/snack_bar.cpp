/*
 * Shows one message at a time in a rounded bar over the bottom of a window, with further messages
 * waiting behind it. The free functions find the bar by object name among the window's direct
 * children, so the widget tree is the only record of it. A single-shot timer drives the bar: on
 * timeout it shows the next message in its queue, or takes itself down when none is left.
 * showSnackBarFor throws away bar and queue together, while queueSnackBar adds to the bar that is
 * there or opens one.
 */
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"

#include "core/theme/app_theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Floating, corner radius 12; #1E2124 with white text in the light theme, #2C3034 with #EDEDEA in the dark.
class SnackBar : public QWidget {
public:
    SnackBar(QWidget* window, const QString& message, int durationMs)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("snackBar"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        label_ = new QLabel(this);
        label_->setTextFormat(Qt::PlainText);
        label_->setText(message);
        label_->setObjectName(QStringLiteral("snackBarText"));
        label_->setWordWrap(true);
        layout->addWidget(label_);
        restyle();
        // The window's resize events come through eventFilter, which keeps the bar in place; no
        // layout of the window holds it.
        window->installEventFilter(this);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &SnackBar::next);
        timer_.start(durationMs);
    }
    QString text() const { return label_->text(); }
    void enqueue(const QString& message, int durationMs) { queue_.append({message, durationMs}); }
    QStringList queued() const
    {
        QStringList texts;
        for (const auto& [message, durationMs] : queue_)
            texts << message;
        return texts;
    }
    void place()
    {
        QWidget* window = parentWidget();
        // At most 560 wide with 16 left free on each side: a window 400 wide gives 368 at x 16,
        // one 1000 wide gives 560 at x 220.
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
    void next()
    {
        if (queue_.isEmpty()) {
            setObjectName(QString()); // a message queued from now on opens a new bar
            hide();
            // next runs inside a signal of timer_, a member of this bar, so the deletion has to
            // wait for the event loop.
            deleteLater();
            return;
        }
        const auto [message, durationMs] = queue_.takeFirst();
        label_->setText(message);
        place();
        timer_.start(durationMs);
    }
    void restyle()
    {
        const bool dark = AppTheme::of(this).isDark();
        label_->setStyleSheet(QStringLiteral("color: %1; font-family: \"%2\"; font-size: %3pt;")
                                  .arg(dark ? QStringLiteral("#EDEDEA") : QStringLiteral("white"), interFamily())
                                  .arg(pointsForPixels(14), 0, 'f', 2));
    }
    QLabel* label_;
    QTimer timer_;
    QList<std::pair<QString, int>> queue_;
};

SnackBar* snackBarOf(const QWidget* context)
{
    // SnackBar declares no Q_OBJECT, so findChild tests only for a QWidget; the object name
    // singles the bar out, and no other direct child of the window may carry it.
    const QWidget* window = context ? context->window() : nullptr;
    return window ? window->findChild<SnackBar*>(QStringLiteral("snackBar"), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

void showSnackBar(QWidget* context, const QString& message) { showSnackBarFor(context, message, 4000); }

void showSnackBarFor(QWidget* context, const QString& message, int durationMs)
{
    if (!context)
        return;
    QWidget* window = context->window();
    // Deleted at once, not later: the old bar's queue and timer go with it, and the name then
    // leads to the new bar. Without a bar this deletes null, which does nothing.
    delete snackBarOf(context);
    auto* bar = new SnackBar(window, message, durationMs);
    bar->place();
    bar->show();
}

void queueSnackBar(QWidget* context, const QString& message, int durationMs)
{
    if (SnackBar* bar = snackBarOf(context)) {
        bar->enqueue(message, durationMs);
        return;
    }
    showSnackBarFor(context, message, durationMs);
}

QStringList queuedSnackBarTexts(const QWidget* context)
{
    const SnackBar* bar = snackBarOf(context);
    return bar ? bar->queued() : QStringList();
}

QString currentSnackBarText(const QWidget* context)
{
    const SnackBar* bar = snackBarOf(context);
    return bar ? bar->text() : QString();
}

} // namespace merivane
