/*
 * Shows a date in a read-only line edit and lets the user change it through a calendar dialog. A
 * click or key press caught by eventFilter starts the coroutine pick(), which waits for the dialog
 * and hands a chosen day to choose(). Setters and choices alike end in refresh(), the one place
 * that derives the text and the clear button's visibility from date_ and standIn_.
 */
#include "features/payroll/presentation/hr_date_field.h"

#include "core/l10n/app_l10n.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/utils/formats.h"
#include "core/widgets/date_field.h"
#include "core/widgets/dialog_end.h"

#include <QCalendarWidget>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

HrDateField::HrDateField(const QString& label, QDate first, QDate last, bool clearable, QWidget* parent)
    : TextFormField(parent), first_(first), last_(last)
{
    setLabel(label);
    input()->setReadOnly(true);
    input()->setCursor(Qt::PointingHandCursor);
    input()->installEventFilter(this);
    if (clearable) {
        clear_ = new QToolButton(this);
        clear_->setObjectName(QStringLiteral("clearDate"));
        clear_->setAutoRaise(true);
        clear_->setText(glyphOf(AppIcon::close));
        clear_->setFont(iconFont(16));
        clear_->setCursor(Qt::ArrowCursor);
        clear_->setToolTip(l10nFor(parent)->pick("Pastro", "Clear", "Obriši"));
        // The date is emptied before cleared is emitted, so a listener that asks date() already
        // finds nothing.
        connect(clear_, &QToolButton::clicked, this, [this] {
            setDate(std::nullopt);
            Q_EMIT cleared();
        });
        addTrailing(clear_);
    }
    refresh();
}

// Neither emits a signal nor checks the span, so a form can load a stored date without setting off
// its picked handlers.
void HrDateField::setDate(std::optional<QDate> date)
{
    date_ = date;
    refresh();
}

void HrDateField::setStandIn(std::optional<QDate> date)
{
    standIn_ = date;
    refresh();
}

void HrDateField::choose(QDate date)
{
    setDate(date);
    Q_EMIT picked(date);
}

void HrDateField::refresh()
{
    const std::optional<QDate> shown = date_ ? date_ : standIn_;
    setText(shown ? formatDate(*shown) : QStringLiteral("—"));
    if (clear_)
        clear_->setVisible(date_.has_value());
}

QCoro::Task<> HrDateField::pick()
{
    if (picking_)
        co_return;
    picking_ = true;
    // The field can be destroyed while the coroutine is suspended, so no member may be touched
    // after the wait until this pointer is checked.
    QPointer<HrDateField> self(this);
    const auto l10n = l10nFor(this);
    // The dialog belongs to the field: it goes when the form does, and the wait below ends then.
    QPointer<QDialog> dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("datePicker"));
    dialog->setWindowTitle(label());
    auto* calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setLocale(calendarLocale(l10n->localeName()));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(first_, last_);
    // A stored date outside the span opens the calendar at the span's nearest end.
    const QDate initial = date_.value_or(standIn_.value_or(calendarStart_.value_or(QDate())));
    // For a span of 01.01.2024 to 31.12.2024, a stored 15.03.2023 selects 01.01.2024; date_ itself
    // changes only on a choice. std::clamp needs first_ <= last_.
    calendar->setSelectedDate(initial.isValid() ? std::clamp(initial, first_, last_) : first_);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(calendar);
    // Shared by the handler and the coroutine; still empty after the wait means the calendar was
    // cancelled.
    auto chosen = std::make_shared<std::optional<QDate>>();
    const auto take = [dialog, chosen](QDate day) {
        *chosen = day;
        dialog->accept();
    };
    connect(calendar, &QCalendarWidget::clicked, dialog, take);
    connect(calendar, &QCalendarWidget::activated, dialog, take);
    dialog->open();
    DialogEnd ending(dialog.data());
    co_await ending;
    if (dialog)
        dialog->deleteLater();
    if (!self)
        co_return;
    // Reset before choose(), so that a picked handler can open the calendar again.
    picking_ = false;
    if (*chosen)
        choose(**chosen);
}

bool HrDateField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == input() && isEnabled()) {
        const bool click = event->type() == QEvent::MouseButtonRelease;
        const bool key = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if (click || key) {
            QCoro::connect(pick(), this, [] {});
            return true;
        }
    }
    return TextFormField::eventFilter(watched, event);
}

} // namespace merivane
