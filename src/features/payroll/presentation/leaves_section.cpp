/*
 * Turns the watched leave requests and employees into a widget tree that is built anew on each
 * rebuild and swapped for the previous one. The lists are reduced to four counters, then give one
 * card per request. Dialogs and printing start as coroutines tied to the section and return
 * nothing to it; a change shows once a watched stream delivers again. The helpers at the top map
 * kinds and statuses to icons and tones, cut long lines and lay out a counter.
 */
#include "features/payroll/presentation/leaves_section.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/text_style.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/payroll/domain/leave_summary.h"
#include "features/payroll/presentation/leave_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Annual leave breaks out of the switch and shares the final return, which also catches a value
// outside the listed kinds.
AppIcon iconOf(LeaveKind kind)
{
    switch (kind) {
    case LeaveKind::medical: return AppIcon::localHospital;
    case LeaveKind::bereavement: return AppIcon::favorite;
    case LeaveKind::parental: return AppIcon::childCare;
    case LeaveKind::unpaid: return AppIcon::pause;
    case LeaveKind::annual: break;
    }
    return AppIcon::beachAccess;
}

// A modified request is toned like an approved one; one without a decision yet leaves the switch
// and ends up neutral.
PillTone toneOf(LeaveStatus status)
{
    switch (status) {
    case LeaveStatus::approved:
    case LeaveStatus::modified: return PillTone::accent;
    case LeaveStatus::rejected: return PillTone::danger;
    case LeaveStatus::requested: break;
    }
    return PillTone::neutral;
}

// A line of text that wraps onto at most two lines; what does not fit ends the second with "…".
class TwoLineLabel : public QLabel {
public:
    TwoLineLabel(QString text, QWidget* parent) : QLabel(parent), full_(std::move(text))
    {
        setWordWrap(true);
        setText(full_);
    }
    QString fullText() const { return full_; }

protected:
    // Refits on each resize, because the cut depends on the width. The text is set only when it
    // differs, so a resize that leaves the cut unchanged does not trigger another layout pass.
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        const QString shown = fitted(contentsRect().width());
        if (shown != text())
            setText(shown);
    }

private:
    // Lays the full text out off screen at the given width and counts the lines. Up to two lines
    // return it untouched; from three on, everything after the start of line two is elided as one
    // single line. With line two starting at character 38, characters 0 to 37 stay as they are and
    // the rest is shortened to the width.
    QString fitted(int width) const
    {
        if (width <= 0)
            return full_;
        QTextLayout layout(full_, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int secondStart = -1;
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Remembers where line two begins; the loop still goes on, since only a third line
            // tells that a cut is needed.
            if (++lines == 2)
                secondStart = line.textStart();
        }
        layout.endLayout();
        if (lines <= 2)
            return full_;
        return full_.left(secondStart) + fontMetrics().elidedText(full_.mid(secondStart), Qt::ElideRight, width);
    }
    // The uncut text: each fitting starts from it, so a label that grows wider gets its words
    // back.
    QString full_;
};

// Stacks the caption above the figure and wraps both in a card. The object name goes on the
// figure's label, not on the card, so a lookup by it finds the number itself.
QWidget* counter(const QString& label, int value, const char* objectName, const char* colour, QWidget* parent)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* caption = styledLabel(label, "labelSmall", "muted", body);
    caption->setWordWrap(true);
    column->addWidget(caption);
    QLabel* figure = styledLabel(QString::number(value), "headlineSmall", colour, body);
    figure->setObjectName(QString::fromLatin1(objectName));
    column->addWidget(figure);
    AppCard::Options options;
    options.padding = 12;
    return new AppCard(body, options, parent);
}

} // namespace

LeavesSection::LeavesSection(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("leavesSection"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

void LeavesSection::build(WidgetRef& ref)
{
    // A list still loading, or failed, counts as empty.
    const QList<LeaveRequest> requests = ref.watch(leavesStreamProvider).valueOr({});
    const QList<Employee> employees = ref.watch(employeesStreamProvider).valueOr({});
    const QDateTime now = ref.watch(clockProvider)->now();
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    const AppTheme theme = AppTheme::of(this);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* add = new QPushButton(t.translate("LeavesSection", "Leave request"), body);
    add->setObjectName(QStringLiteral("addLeave"));
    add->setProperty("variant", QStringLiteral("text"));
    add->setIcon(merivane::iconOf(AppIcon::add, theme.colors().primary, 18));
    // Without employees there is nobody to request leave for. A list still loading disables the
    // button too, until the stream delivers and causes a rebuild.
    add->setEnabled(!employees.isEmpty());
    connect(add, &QPushButton::clicked, this, [this] { QCoro::connect(showLeaveRequestDialog(this), this, [] {}); });
    column->addWidget(new SectionTitle(t.translate("LeavesSection", "Leave"), add, body));

    if (!employees.isEmpty()) {
        const LeaveCounters counters = leaveCountersOf(requests, employees, now);
        auto* grid = new QGridLayout;
        grid->setSpacing(12);
        // A width of 0 counts as wide. At 500 a row holds two, so the cells land at (0,0), (0,1),
        // (1,0) and (1,1); at 560 or more all four share row 0.
        const int perRow = width() > 0 && width() < 560 ? 2 : 4;
        QWidget* cells[] = {
            counter(t.translate("LeavesSection", "Annual days used ") + QString::number(counters.year),
                    counters.usedDays, "usedDays", nullptr, body),
            counter(t.translate("LeavesSection", "Annual days left"), counters.leftDays, "leftDays", "primary", body),
            counter(t.translate("LeavesSection", "On leave today"), counters.onLeaveToday, "onLeaveToday", nullptr, body),
            counter(t.translate("LeavesSection", "Sick today"), counters.sickToday, "sickToday",
                    counters.sickToday > 0 ? "error" : nullptr, body)};
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(cells[i], i / perRow, i % perRow);
            grid->setColumnStretch(i % perRow, 1);
        }
        column->addLayout(grid);
        QLabel* law = styledLabel(
            t.translate("LeavesSection", "Art. 32: at least 4 weeks, +1 day per 5 years of service; art. 37.6: at least 10 consecutive working days, the rest by "
                   "30 June of the next year; art. 59: sick leave up to 20 working days a year at 100 %."),
            "bodySmall", "muted", body);
        law->setObjectName(QStringLiteral("leaveLaw"));
        law->setWordWrap(true);
        column->addWidget(law);
    }

    if (requests.isEmpty()) {
        QLabel* empty = styledLabel(t.translate("LeavesSection", "No leave requests yet. The employee's request goes on page one, the decision on page two."),
                                    "bodyMedium", "muted", nullptr);
        empty->setObjectName(QStringLiteral("noLeaves"));
        empty->setWordWrap(true);
        column->addWidget(new AppCard(empty, body));
    }
    for (const LeaveRequest& request : requests) {
        // Stays empty when no employee matches, for instance while the employees are still
        // loading. The card is drawn all the same from the name in the request, and the print call
        // gets the empty value.
        std::optional<Employee> employee;
        for (const Employee& candidate : employees)
            if (candidate.id == request.employeeId)
                employee = candidate;
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("leave:") + request.id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        // The icon tile takes its colours from the same tone as the status pill, so both change
        // together.
        const auto [background, foreground] = AppPill::coloursOf(toneOf(request.status), theme);
        auto* icon = new QLabel(glyphOf(iconOf(request.kind)), row);
        icon->setFont(iconFont(22));
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px;").arg(background.name(QColor::HexArgb), foreground.name()));
        line->addWidget(icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(styledLabel(request.employeeName, "titleSmall", nullptr, row));
        auto* detail = new TwoLineLabel(leaveKindLabel(t, request.kind) + QStringLiteral(" · ") + formatDate(request.from)
                                            + QStringLiteral(" – ") + formatDate(request.to) + QStringLiteral(" · ")
                                            + workingDaysText(t, request.days),
                                        row);
        setTextStyle(detail, "bodySmall", "muted");
        detail->setObjectName(QStringLiteral("leaveLine"));
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        auto* pill = new AppPill(leaveStatusLabel(t, request.status), toneOf(request.status), AppIcon::none, row);
        pill->setObjectName(QStringLiteral("leaveStatus"));
        line->addWidget(pill, 0, Qt::AlignVCenter);
        auto* print = new QToolButton(row);
        print->setObjectName(QStringLiteral("printLeave"));
        print->setAutoRaise(true);
        print->setIcon(merivane::iconOf(AppIcon::print, theme.colors().onSurfaceVariant, 20));
        print->setToolTip(t.translate("LeavesSection", "Print request and decision"));
        // Request and employee are captured by value, since the list and the loop variables are
        // gone when the button is clicked.
        connect(print, &QToolButton::clicked, this,
                [this, request, employee] { QCoro::connect(printLeave(this, request, employee), this, [] {}); });
        line->addWidget(print, 0, Qt::AlignVCenter);
        AppCard::Options options;
        options.padding = 12;
        options.onTap = [this, request] { QCoro::connect(showLeaveDecisionDialog(this, request), this, [] {}); };
        column->addWidget(new AppCard(row, options, body));
    }

    column->addStretch(1);
    // The old tree is only scheduled for deletion, as a rebuild may come while one of its own
    // widgets is still handling an event. Leaving the layout at once keeps the two trees from
    // sharing its room.
    if (body_) {
        column_->removeWidget(body_);
        body_->deleteLater();
    }
    column_->addWidget(body);
    body_ = body;
}

} // namespace merivane
