/*
 * Builds form controls whose dates and times are chosen in modal dialogs rather than typed, plus a
 * combo box field, a scroll area, rows and summary lines. A click or key on a read-only field
 * passes through its event filter to open(), which starts the picking() coroutine; that awaits a
 * picker, which in turn waits in accepted() for its dialog to end. The open_ flag keeps a field to
 * one dialog at a time. A field may be destroyed during the wait, so picking() checks a QPointer
 * before touching members again. Setting a value from code updates the display without calling the
 * change callback.
 */
#include "core/widgets/form_fields.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n.h"
#include "core/l10n/widget_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/date_field.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace merivane {

namespace {


// Tells which events on a read-only input open its picker: a mouse release, Space, Return or
// Enter. Other keys, Tab among them, keep their normal effect, so focus can still move on.
bool opensPicker(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return true;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return false;
}

// The input is read-only but can still take focus, which lets the keyboard open the picker too.
TextFormField* readOnlyField(const QString& label, QWidget* parent)
{
    auto* field = new TextFormField(parent);
    field->setLabel(label);
    field->input()->setReadOnly(true);
    field->input()->setCursor(Qt::PointingHandCursor);
    return field;
}

// Makes a modal dialog with OK and Cancel below an empty body, which the caller fills through the
// out parameter. The dialog is a child of the context's window and so is destroyed with it;
// without a context it has no parent.
QDialog* pickerDialog(QWidget* context, const char* name, QWidget** body)
{
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QLatin1String(name));
    dialog->setModal(true);
    auto* column = new QVBoxLayout(dialog);
    *body = new QWidget(dialog);
    column->addWidget(*body);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("pickerButtons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    return dialog;
}

// Opens the dialog and waits for it; true when it was accepted. The dialog is freed afterwards.
QCoro::Task<bool> accepted(QPointer<QDialog> dialog)
{
    dialog->open();
    DialogEnd ending(dialog.data());
    const std::optional<int> result = co_await ending;
    // The result is empty when the dialog was destroyed before finishing, and that counts as not
    // accepted.
    const bool ok = dialog && result == QDialog::Accepted;
    // deleteLater leaves the dialog alive until control is back in the event loop, so pickTime and
    // pickDate can still read their widgets right after this returns.
    if (dialog)
        dialog->deleteLater();
    co_return ok;
}

// Gives the chosen time in whole minutes, or none when the dialog is cancelled or goes away.
QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, QTime initial)
{
    QWidget* body = nullptr;
    QPointer<QDialog> dialog = pickerDialog(context, "pickTimeDialog", &body);
    auto* edit = new QTimeEdit(QTime(initial.hour(), initial.minute()), body);
    edit->setObjectName(QStringLiteral("pickTime"));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    auto waiting = accepted(dialog);
    const bool ok = co_await std::move(waiting);
    if (!ok)
        co_return std::nullopt;
    // Reached only after acceptance, when the dialog and its edit still exist; after any other
    // ending the pointer may dangle.
    const QTime picked = edit->time();
    co_return QTime(picked.hour(), picked.minute());
}

// A scroll area that asks for the height of its form. The hint of QScrollArea itself is capped at
// a multiple of the font height, which would make a long form scroll even where there is room.
class FormScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The fields' own height at the width they will likely get (wrapped lines included), and room
    // for the lines that appear while the user types (a warning, a line of the price).
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize inner = widget()->sizeHint();
        // Before the first layout the viewport's width says little, so up to 100 the body's own
        // hint is used instead.
        const int width = viewport()->width() > 100 ? viewport()->width() : inner.width();
        const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : inner.height();
        // A body hinting 400 by 500 that needs 560 at the viewport's width gives a height of 560 +
        // 96 = 656. The scroll bar's width is added so that the bar does not narrow the fields.
        return {inner.width() + verticalScrollBar()->sizeHint().width(), std::max(height, inner.height()) + 96};
    }
};

} // namespace

// Wraps a form body so that it scrolls vertically only: the body is resized to the viewport's
// width and has to fit into it. The scroll area takes ownership of the body.
QWidget* formScroll(QWidget* body, QWidget* parent)
{
    auto* scroll = new FormScroll(parent);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    // Replaces any object name the caller gave the body; the style sheet below selects by it.
    body->setObjectName(QStringLiteral("formScrollBody"));
    // setWidget() switches the body's autoFillBackground on again, so this sheet is what keeps the
    // background transparent.
    scroll->setStyleSheet(QStringLiteral("#formScroll, #formScrollBody { background: transparent; }"));
    scroll->setWidget(body);
    return scroll;
}

// Shares the width equally among the widgets. Top alignment keeps the fields level when one of
// them grows, for example by a message under it.
QHBoxLayout* rowOf(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    for (QWidget* widget : widgets)
        row->addWidget(widget, 1, Qt::AlignTop);
    return row;
}

// ---- choiceField

ChoiceField::ChoiceField(const QString& label, std::function<void(const QString&)> onChanged, const QStringList& options,
                         const QString& value, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    if (!label.isEmpty()) {
        auto* caption = styledLabel(label, "labelLarge", "muted", this);
        caption->setObjectName(QStringLiteral("fieldLabel"));
        column->addWidget(caption);
    }
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("choice"));
    combo_->addItems(options);
    // The width hint follows a minimum of 6 characters instead of the longest option, so one long
    // option cannot widen the whole form; the popup elides what does not fit.
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(6);
    combo_->view()->setTextElideMode(Qt::ElideRight);
    combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(combo_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setValue(value);
    // activated comes from the user's choice and not from setCurrentIndex(), so setValue() never
    // calls onChanged. Choosing the current option again does call it.
    connect(combo_, &QComboBox::activated, this, [this, onChanged = std::move(onChanged)](int index) {
        if (onChanged)
            onChanged(index < 0 ? QString() : combo_->itemText(index));
    });
}

// An empty value, or one that is not among the options, leaves nothing selected, since findText()
// gives -1 for no match; value() then returns an empty string.
void ChoiceField::setValue(const QString& value)
{
    combo_->setCurrentIndex(value.isEmpty() ? -1 : combo_->findText(value, Qt::MatchExactly));
}

QString ChoiceField::value() const { return combo_->currentIndex() < 0 ? QString() : combo_->currentText(); }

ChoiceField* choiceField(const QString& label, std::function<void(const QString&)> onChanged, const QStringList& options,
                         const QString& value, QWidget* parent)
{
    return new ChoiceField(label, std::move(onChanged), options, value, parent);
}

// ---- pickers

QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate initial, DateRange range)
{
    QWidget* body = nullptr;
    QPointer<QDialog> dialog = pickerDialog(context, "pickDateDialog", &body);
    auto* calendar = new QCalendarWidget(body);
    calendar->setObjectName(QStringLiteral("pickDate"));
    // Without a context there is no localisation to look up, and the calendar keeps its default
    // locale.
    if (context)
        calendar->setLocale(calendarLocale(l10nFor(context)->localeName()));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(range.first, range.last);
    // The start must lie in the range, which needs first to be no later than last. With a range of
    // 1 to 31 March, 5 April becomes 31 March, and an invalid date becomes 1 March.
    calendar->setSelectedDate(initial.isValid() ? std::clamp(initial, range.first, range.last) : range.first);
    calendar->setGridVisible(false);
    // A double click or Enter on a day accepts at once, without the OK button.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog.data(), &QDialog::accept);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar);
    auto waiting = accepted(dialog);
    const bool ok = co_await std::move(waiting);
    if (!ok)
        co_return std::nullopt;
    co_return calendar->selectedDate();
}

// Asks for the day and then for the time in a second dialog. The context must not be null: the
// check between the two dialogs treats a null one as gone and gives none.
QCoro::Task<std::optional<QDateTime>> pickDateTime(QWidget* context, QDateTime initial)
{
    QPointer<QWidget> guard(context);
    auto dating = pickDate(context, initial.date());
    const std::optional<QDate> day = co_await std::move(dating);
    // The window may have closed or hidden the context while the first dialog was open; the time
    // is then not asked for.
    if (!day || !guard || !guard->isVisible())
        co_return std::nullopt;
    auto timing = pickTime(context, initial.time());
    const std::optional<QTime> time = co_await std::move(timing);
    // Cancelling the time dialog does not cancel the whole choice: the new day is kept with the
    // initial time cut to the minute, so 14:37:25 becomes 14:37.
    const QTime kept(initial.time().hour(), initial.time().minute());
    co_return QDateTime(*day, time.value_or(kept));
}

// ---- dateTimeField

DateTimeField::DateTimeField(const QString& label, std::function<void(const QDateTime&)> onChanged, const QDateTime& value,
                             QWidget* parent)
    : QWidget(parent)
    , onChanged_(std::move(onChanged))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    field_ = readOnlyField(label, this);
    // Clicks and keys arrive at the inner line edit, not at this widget, so the filter has to sit
    // there.
    field_->input()->installEventFilter(this);
    column->addWidget(field_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusProxy(field_);
    setValue(value);
}

// Shows the value, or a dash when it is invalid, without calling onChanged_.
void DateTimeField::setValue(const QDateTime& value)
{
    value_ = value;
    field_->setText(value.isValid() ? formatDateTime(value) : QStringLiteral("—"));
}

void DateTimeField::open()
{
    if (open_)
        return;
    // A QCoro task runs at once up to its first wait, so open_ is already set when this returns
    // and a second click finds it.
    QCoro::connect(picking(), this, [] {});
}

QCoro::Task<> DateTimeField::picking()
{
    // The coroutine can outlive the field, for example when the window closes under the dialog;
    // after the wait no member may be used until self is checked.
    QPointer<DateTimeField> self(this);
    open_ = true;
    auto asking = pickDateTime(this, value_);
    const std::optional<QDateTime> picked = co_await std::move(asking);
    if (!self)
        co_return;
    open_ = false;
    // The field does not take over the picked value itself: the callback's owner has to pass it
    // back through setValue() for it to show.
    if (picked && onChanged_)
        onChanged_(*picked);
}

bool DateTimeField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_->input() && opensPicker(event)) {
        open();
        // The event is consumed, so the line edit does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

DateTimeField* dateTimeField(const QString& label, std::function<void(const QDateTime&)> onChanged, const QDateTime& value,
                             QWidget* parent)
{
    return new DateTimeField(label, std::move(onChanged), value, parent);
}

// ---- dateField

DateOnlyField::DateOnlyField(const QString& label, std::function<void(std::optional<QDate>)> onChanged, std::optional<QDate> value,
                             bool clearable, QWidget* parent)
    : QWidget(parent)
    , onChanged_(std::move(onChanged))
    , clearable_(clearable)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    field_ = readOnlyField(label, this);
    field_->input()->installEventFilter(this);
    // Created before setValue() runs at the end of the constructor, because refresh() uses it.
    clear_ = new QToolButton(field_);
    clear_->setObjectName(QStringLiteral("clearDate"));
    clear_->setAutoRaise(true);
    clear_->setIcon(iconOf(AppIcon::close, AppTheme::of(this).colors().onSurfaceVariant, 16));
    clear_->setCursor(Qt::PointingHandCursor);
    field_->addTrailing(clear_);
    // The value is emptied first, so the callback and the listeners of cleared() already find the
    // field without one.
    connect(clear_, &QToolButton::clicked, this, [this] {
        setValue(std::nullopt);
        if (onChanged_)
            onChanged_(std::nullopt);
        Q_EMIT cleared();
    });
    column->addWidget(field_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusProxy(field_);
    setValue(value);
}

void DateOnlyField::setValue(std::optional<QDate> value)
{
    value_ = value;
    refresh();
}

// Sets a date to show while the field has no value of its own. It is not reported to the callback
// and offers no clear button.
void DateOnlyField::setStandIn(std::optional<QDate> date)
{
    standIn_ = date;
    refresh();
}

// Unlike DateTimeField, this field takes the date itself before it tells the callback and then the
// listeners of picked().
void DateOnlyField::choose(QDate date)
{
    setValue(date);
    if (onChanged_)
        onChanged_(date);
    Q_EMIT picked(date);
}

void DateOnlyField::refresh()
{
    const std::optional<QDate> shown = value_ ? value_ : standIn_;
    field_->setText(shown ? formatDate(*shown) : calendar_ ? QString() : QStringLiteral("—"));
    clear_->setVisible(clearable_ && value_);
    if (calendar_)
        calendar_->setVisible(!shown);
}

// Calling this again has no effect, since the icon is made once.
void DateOnlyField::showCalendarWhenEmpty()
{
    if (calendar_)
        return;
    calendar_ = new QToolButton(field_);
    calendar_->setObjectName(QStringLiteral("calendarIcon"));
    calendar_->setAutoRaise(true);
    // Keeps the icon out of the Tab order; the input already opens the picker from the keyboard.
    calendar_->setFocusPolicy(Qt::NoFocus);
    calendar_->setIcon(iconOf(AppIcon::calendar, AppTheme::of(this).colors().onSurfaceVariant, 16));
    calendar_->setCursor(Qt::PointingHandCursor);
    // A click on the icon opens the picker as a click on the field does.
    connect(calendar_, &QToolButton::clicked, this, [this] { open(); });
    field_->addTrailing(calendar_);
    refresh();
}

void DateOnlyField::open()
{
    if (open_)
        return;
    QCoro::connect(picking(), this, [] {});
}

QCoro::Task<> DateOnlyField::picking()
{
    QPointer<DateOnlyField> self(this);
    open_ = true;
    QDate initial = value_.value_or(standIn_.value_or(calendarStart_.value_or(QDate())));
    if (!initial.isValid()) {
        // Today comes from the app's clock where a provider container is found, which lets a
        // replaced clock decide the day, and otherwise from the system.
        ProviderContainer* container = providerContainerOf(this);
        initial = container ? container->read(clockProvider)->today() : QDate::currentDate();
    }
    // pickDate() moves the start into range_ if it lies outside.
    auto asking = pickDate(this, initial, range_);
    const std::optional<QDate> picked = co_await std::move(asking);
    if (!self)
        co_return;
    open_ = false;
    if (picked)
        choose(*picked);
}

bool DateOnlyField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_->input() && opensPicker(event)) {
        open();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

DateOnlyField* dateField(const QString& label, std::function<void(std::optional<QDate>)> onChanged, std::optional<QDate> value,
                         QWidget* parent, bool clearable)
{
    return new DateOnlyField(label, std::move(onChanged), value, clearable, parent);
}

// Makes an empty field limited to the range. It is given no callback, so its owner learns of
// choices from the picked() and cleared() signals.
DateOnlyField* dateField(const QString& label, DateRange range, QWidget* parent, bool clearable)
{
    auto* field = new DateOnlyField(label, {}, std::nullopt, clearable, parent);
    field->setRange(range);
    return field;
}

// ---- summaries

QWidget* sumLine(const QString& label, const QString& value, QWidget* parent, bool strong)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("sumLine"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* caption = styledLabel(label, "bodySmall", nullptr, line);
    caption->setObjectName(QStringLiteral("sumLabel"));
    caption->setWordWrap(true);
    auto* amount = styledLabel(value, strong ? "monoStrong" : "mono", nullptr, line);
    amount->setObjectName(QStringLiteral("sumValue"));
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption takes the spare width and wraps, while the amount keeps its own width at the
    // right edge.
    row->addWidget(caption, 1);
    row->addWidget(amount, 0);
    return line;
}

} // namespace merivane
