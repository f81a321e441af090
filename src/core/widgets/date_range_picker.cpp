/*
 * Shows a modal choice of a first and last day and returns it from a coroutine. Clicks in either
 * calendar go to choose, which fills start_ and end_ in turn and calls refresh to repaint the
 * days, the summary, the hint and the Confirm button. linkPages keeps two calendars a month apart
 * when one is paged. showDateRangePicker opens the dialog, waits for it to end and reads the
 * range, giving nullopt unless the user confirmed.
 */
#include "core/widgets/date_range_picker.h"

#include "core/l10n/app_l10n.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/date_field.h"
#include "core/widgets/dialog_end.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The picker's state: the start, then the end once the second day is chosen.
class RangeDialog : public QDialog {
public:
    RangeDialog(QWidget* parent, std::pair<QDate, QDate> initial, QDate first, QDate last)
        : QDialog(parent), first_(first), last_(last)
    {
        const auto l10n = l10nFor(parent);
        setObjectName(QStringLiteral("dateRangePicker"));
        setWindowTitle(l10n->translate("DateRangePicker", "Choose a period"));
        const QLocale locale = calendarLocale(l10n->localeName());
        const bool compact = parent && ResponsiveContext::isCompact(parent);

        // The initial days may come in either order: 20 May and 3 May give 3 to 20 May. Both are
        // then brought inside the allowed days, which needs `first` to be no later than `last`.
        start_ = std::clamp(std::min(initial.first, initial.second), first, last);
        end_ = std::clamp(std::max(initial.first, initial.second), first, last);

        auto* calendars = new QHBoxLayout;
        calendars->setSpacing(16);
        for (int i = 0; i < (compact ? 1 : 2); ++i) {
            auto* calendar = new QCalendarWidget(this);
            calendar->setObjectName(i == 0 ? QStringLiteral("rangeCalendarStart") : QStringLiteral("rangeCalendarEnd"));
            calendar->setLocale(locale);
            calendar->setFirstDayOfWeek(Qt::Monday);
            calendar->setDateRange(first, last);
            calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            calendar->setGridVisible(false);
            calendar->setMinimumWidth(compact ? 0 : 300);
            calendars->addWidget(calendar, 1);
            calendars_.push_back(calendar);
            connect(calendar, &QCalendarWidget::clicked, this, [this](QDate day) { choose(day); });
            // activated makes Enter on the highlighted day count as a choice, just like a click.
            connect(calendar, &QCalendarWidget::activated, this, [this](QDate day) { choose(day); });
            connect(calendar, &QCalendarWidget::currentPageChanged, this, [this, i](int year, int month) { linkPages(i, year, month); });
        }
        calendars_.front()->setCurrentPage(start_.year(), start_.month());
        calendars_.front()->setSelectedDate(start_);
        // Year times 12 plus month numbers the months without a break at the year's end: December
        // 2024 is 24300 and January 2025 is 24301, so the January end counts as later. Within one
        // month the numbers are equal and the month after the start is taken.
        if (calendars_.size() > 1) {
            // The second calendar shows the end's month, or the month after the start's.
            const QDate second = end_.year() * 12 + end_.month() > start_.year() * 12 + start_.month() ? end_ : start_.addMonths(1);
            calendars_[1]->setCurrentPage(second.year(), second.month());
            calendars_[1]->setSelectedDate(end_);
        }

        summary_ = new QLabel(this);
        summary_->setTextFormat(Qt::PlainText);
        summary_->setObjectName(QStringLiteral("rangeSummary"));
        summary_->setProperty("textStyle", QStringLiteral("titleSmall"));
        hint_ = new QLabel(this);
        hint_->setTextFormat(Qt::PlainText);
        hint_->setProperty("textColor", QStringLiteral("muted"));
        hintStart_ = l10n->translate("DateRangePicker", "Choose the first day");
        hintEnd_ = l10n->translate("DateRangePicker", "Choose the last day");

        auto* cancel = new QPushButton(l10n->cancel(), this);
        cancel->setObjectName(QStringLiteral("rangeCancel"));
        confirm_ = new QPushButton(l10n->translate("DateRangePicker", "Confirm"), this);
        confirm_->setObjectName(QStringLiteral("rangeConfirm"));
        confirm_->setProperty("variant", QStringLiteral("filled"));
        confirm_->setDefault(false);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        confirm_->setAutoDefault(false);
        cancel->setAutoDefault(false);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(hint_, 1);
        buttons->addWidget(cancel);
        buttons->addWidget(confirm_);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(20, 20, 20, 16);
        column->setSpacing(12);
        column->addWidget(summary_);
        column->addLayout(calendars);
        column->addLayout(buttons);
        // The month bar in the page's colours instead of the selection colour of the palette.
        const AppColors& colors = AppTheme::of(parent).colors();
        setStyleSheet(QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }"
                                     "QCalendarWidget QToolButton { color: %2; font-weight: 600; background: transparent; }"
                                     "QCalendarWidget QToolButton:hover { background: %3; }")
                          .arg(colors.surfaceContainerHigh.name(), colors.onSurface.name(), colors.surfaceContainerHighest.name()));
        // A compact window 360 wide asks for at least 328, and one 300 wide for 280, the lower
        // limit.
        if (compact && parent)
            setMinimumWidth(std::max(280, parent->window()->width() - 32));
        refresh();
    }

    std::pair<QDate, QDate> range() const { return {start_, end_}; }

private:
    // After a first day is chosen end_ is null, and it stays so exactly as long as choosingEnd_ is
    // true.
    QDate first_, last_, start_, end_;
    bool choosingEnd_ = false;
    std::vector<QCalendarWidget*> calendars_;
    QLabel* summary_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QString hintStart_, hintEnd_;
    // Set while one calendar pages the other, to ignore the signal that this causes.
    bool linking_ = false;

    // The first choice starts a new range and drops the old end; the second completes it, in
    // either order. Choosing 20 May and then 5 May gives 5 to 20 May, and choosing the same day
    // twice gives a range of one day. A third choice starts over.
    void choose(QDate day)
    {
        if (!day.isValid() || day < first_ || day > last_)
            return; // a disabled day: the calendars never offer one, a stray signal changes nothing
        if (!choosingEnd_) {
            start_ = day;
            end_ = QDate();
            choosingEnd_ = true;
        } else {
            end_ = day;
            if (end_ < start_)
                std::swap(start_, end_);
            choosingEnd_ = false;
        }
        refresh();
    }

    // The two calendars show consecutive months: paging one pages the other.
    void linkPages(int index, int year, int month)
    {
        // setCurrentPage emits currentPageChanged before it returns, which leads back here with
        // the other index; the flag stops that echo. With a single calendar there is nothing to
        // link.
        if (calendars_.size() < 2 || linking_)
            return;
        linking_ = true;
        const QDate shown(year, month, 1);
        const QDate other = index == 0 ? shown.addMonths(1) : shown.addMonths(-1);
        calendars_[index == 0 ? 1 : 0]->setCurrentPage(other.year(), other.month());
        linking_ = false;
    }

    // Brings everything on show in line with start_, end_ and choosingEnd_, so it has to run after
    // each change of them.
    void refresh()
    {
        const AppColors& colors = AppTheme::of(this).colors();
        QTextCharFormat inRange;
        inRange.setBackground(colors.primaryContainer);
        inRange.setForeground(colors.onPrimaryContainer);
        QTextCharFormat ends = inRange;
        ends.setBackground(colors.primary);
        ends.setForeground(colors.onPrimary);
        ends.setFontWeight(QFont::Bold);
        for (QCalendarWidget* calendar : calendars_) {
            // A null date clears the formats of all days, which removes the previous range before
            // the new one is painted.
            calendar->setDateTextFormat(QDate(), QTextCharFormat());
            if (start_.isValid() && end_.isValid()) {
                // Only the days of the months on show are painted, so a range of decades stays quick.
                const QDate from = std::max(start_, QDate(calendar->yearShown(), calendar->monthShown(), 1).addMonths(-1));
                // With May on show the window runs from 1 April to 1 July, at most 92 days, which
                // also covers the days of neighbouring months that fill up the grid.
                const QDate to = std::min(end_, QDate(calendar->yearShown(), calendar->monthShown(), 1).addMonths(2));
                for (QDate d = from; d <= to; d = d.addDays(1))
                    calendar->setDateTextFormat(d, inRange);
            }
            // The end days come after the range because a later format replaces an earlier one for
            // the same day. While the last day is still open, only the start is marked.
            if (start_.isValid())
                calendar->setDateTextFormat(start_, ends);
            if (end_.isValid())
                calendar->setDateTextFormat(end_, ends);
        }
        summary_->setText(formatDate(start_) + QStringLiteral(" – ") + (end_.isValid() ? formatDate(end_) : QStringLiteral("…")));
        hint_->setText(choosingEnd_ ? hintEnd_ : hintStart_);
        // Confirm is disabled between the first and the second choice, so it cannot accept a
        // half-chosen range.
        confirm_->setEnabled(start_.isValid() && end_.isValid());
    }
};

} // namespace

// Cancelling, closing or losing the dialog all give nullopt, so a caller need not tell them apart.
QCoro::Task<std::optional<std::pair<QDate, QDate>>> showDateRangePicker(
    QWidget* parent, std::pair<QDate, QDate> initial, QDate first, QDate last)
{
    auto* dialog = new RangeDialog(parent, initial, first, last);
    QPointer<RangeDialog> guard(dialog);
    dialog->open();
    DialogEnd ending(dialog);
    const std::optional<int> result = co_await ending;
    // The dialog is destroyed with its parent if that goes away during the wait, and its range can
    // no longer be read.
    if (!guard)
        co_return std::nullopt;
    // The range is copied out, so the returned value does not depend on the dialog, which is
    // deleted whatever the answer was.
    const std::pair<QDate, QDate> range = guard->range();
    guard->deleteLater();
    // An empty result also differs from Accepted and therefore counts as not confirmed.
    if (result != QDialog::Accepted)
        co_return std::nullopt;
    co_return range;
}

} // namespace merivane
