/*
 * Turns one typed amount into a full wage breakdown, from gross or from net, and shows it line by
 * line. The constructor builds the controls and the result grid; after that an edit of the amount
 * or a switch of direction or employer kind runs refresh(), which reads the controls through
 * breakdown() and writes the labels. The inputs live only in the controls, so no second copy has
 * to be kept in step. The arithmetic is SalaryBreakdown's, given the date from construction.
 * showSalaryCalculator() puts the widget in a form sheet and waits for it to close.
 */
#include "features/payroll/presentation/salary_calculator.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/payroll/presentation/payroll_texts.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The values double as button ids in the mode group, so they must follow the order in which the
// constructor lists the two options: 0 from gross, 1 from net.
enum Mode { fromGross, fromNet };

// Builds a row of mutually exclusive buttons from pairs of object name and label. A button's id is
// its position in `options`, which is what checkedId() later returns. The list must not be empty,
// because the first button is checked without a test.
QButtonGroup* segments(const QList<std::pair<QString, QString>>& options, QVBoxLayout* column, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    for (int i = 0; i < options.size(); ++i) {
        auto* segment = new QPushButton(options[i].second, holder);
        segment->setObjectName(options[i].first);
        segment->setProperty("variant", QStringLiteral("segment"));
        segment->setCheckable(true);
        // Inside a dialog an auto-default button can be pressed by Enter; typing an amount and
        // confirming it must not switch a segment.
        segment->setAutoDefault(false);
        // The two halves share a narrow sheet's width instead of widening it.
        segment->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // With the Ignored policy the label no longer sets a lower limit, so this keeps a segment
        // from shrinking to nothing.
        segment->setMinimumWidth(80);
        group->addButton(segment, i);
        row->addWidget(segment, 1);
    }
    // Checked before the caller has connected anything, so this first choice triggers no refresh.
    group->button(0)->setChecked(true);
    column->addWidget(holder);
    return group;
}

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: palette(mid);"));
    return line;
}

} // namespace

SalaryCalculator::SalaryCalculator(std::shared_ptr<const AppL10n> l10n, QDate today, QWidget* parent)
    : QWidget(parent)
    , l10n_(std::move(l10n))
    , today_(today)
{
    setObjectName(QStringLiteral("salaryCalculator"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(styledLabel(t.translate("SalaryCalculator", "Salary calculator"), "titleLarge", nullptr, this));
    QLabel* intro = styledLabel(t.translate("SalaryCalculator", "Type the gross to see the net, or the net you agreed to see the gross for the contract."),
                                "bodyMedium", "muted", this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    mode_ = segments({{QStringLiteral("fromGross"), t.translate("SalaryCalculator", "From gross")},
                      {QStringLiteral("fromNet"), t.translate("SalaryCalculator", "From net")}},
                     column, this);
    amount_ = new TextFormField(this);
    amount_->setObjectName(QStringLiteral("amount"));
    amount_->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    amount_->input()->setProperty("textStyle", QStringLiteral("mono"));
    QFont mono = amount_->input()->font();
    mono.setFamily(QStringLiteral("JetBrains Mono"));
    amount_->input()->setFont(mono);
    amount_->addTrailing(styledLabel(QStringLiteral("€"), "bodyLarge", "muted", this));
    column->addWidget(amount_);
    employer_ = segments({{QStringLiteral("primary"), primaryEmployerLabel(t)}, {QStringLiteral("secondary"), secondaryEmployerLabel(t)}},
                         column, this);
    // segments() returns only the group, so the row's layout is reached through a button's parent;
    // resizeEvent() needs it to turn the row into a column.
    employerRow_ = qobject_cast<QBoxLayout*>(employer_->button(0)->parentWidget()->layout());
    explanation_ = styledLabel(QString(), "bodySmall", "muted", this);
    explanation_->setObjectName(QStringLiteral("explanation"));
    explanation_->setWordWrap(true);
    column->addWidget(explanation_);

    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = 0;
    const QString minus = QStringLiteral(" \u2212");
    // Adds a caption and a value at the current grid row, moves `row` on and returns the value
    // label, which starts as a dash. `row` is captured by reference and shared with the dividers
    // below, so the order of these calls is the order on screen.
    const auto line = [&](const char* name, const QString& label, QLabel** caption = nullptr) {
        QLabel* text = styledLabel(label, "bodyMedium", nullptr, panel);
        QLabel* value = styledLabel(QStringLiteral("\u2014"), "mono", nullptr, panel);
        value->setObjectName(QString::fromLatin1(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(text, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
        if (caption)
            *caption = text;
        return value;
    };
    gross_ = line("gross", t.translate("SalaryCalculator", "Gross salary"), &grossLabel_);
    pension_ = line("pension", t.translate("SalaryCalculator", "Trusti 5 % (employee)") + minus + QStringLiteral("5 %"));
    taxable_ = line("taxable", t.translate("SalaryCalculator", "Taxable base"));
    tax_ = line("tax", t.translate("SalaryCalculator", "Income tax") + minus);
    // A divider takes a grid row of its own across both columns: the four lines above use rows 0
    // to 3, this one row 4, and the net lands on row 5.
    grid->addWidget(divider(panel), row++, 0, 1, 2);
    net_ = line("net", t.translate("SalaryCalculator", "Net"), &netLabel_);
    setTextStyle(net_, "mono", "primary");
    grid->addWidget(divider(panel), row++, 0, 1, 2);
    employerPension_ = line("employerPension",
                            t.translate("SalaryCalculator", "Trusti 5 % (employer)") + QStringLiteral(" +5 %"));
    employerCost_ = line("employerCost", t.translate("SalaryCalculator", "Employer cost"));
    setTextStyle(employerCost_, "monoStrong");
    grid->setColumnStretch(0, 1);
    AppCard::Options options;
    options.padding = 16;
    column->addWidget(new AppCard(panel, options, this));

    QLabel* note = styledLabel(salaryLawNote(t), "bodySmall", "muted", this);
    note->setObjectName(QStringLiteral("lawNote"));
    note->setWordWrap(true);
    column->addWidget(note);

    connect(amount_, &TextFormField::textEdited, this, [this] { refresh(); });
    // Switching an exclusive group emits idToggled twice, once for the button going off and once
    // for the one going on; reacting only to the latter gives one refresh for each switch.
    connect(mode_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            refresh();
    });
    connect(employer_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            refresh();
    });
    // Nothing has fired yet, so the field's label, the explanation and the emphasis are set here
    // for the first time. It has to come after all controls and labels exist, since refresh() uses
    // them unchecked.
    refresh();
    // Runs when control returns to the event loop, after the constructor is done. With the input
    // as context object, the call is dropped if the field is deleted first.
    QTimer::singleShot(0, amount_->input(), [input = amount_->input()] { input->setFocus(); });
}

void SalaryCalculator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The employer kinds are long: side by side only where both labels fit.
    int needed = 0;
    // Each button counts its text width plus 40 px for what surrounds the text. Labels of 150 and
    // 120 px need 190 + 160 = 350: at 350 px wide they stand side by side, at 349 they are
    // stacked.
    for (QAbstractButton* button : employer_->buttons())
        needed += button->fontMetrics().horizontalAdvance(button->text()) + 40;
    employerRow_->setDirection(width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Reads the controls afresh on each call and keeps no result.
std::optional<SalaryBreakdown> SalaryCalculator::breakdown() const
{
    const std::optional<double> amount = parseAmountOrNull(amount_->text());
    // Text that yields no amount, zero and negative amounts all end here, and refresh() then shows
    // dashes instead of figures.
    if (!amount || *amount <= 0)
        return std::nullopt;
    const bool primary = employer_->checkedId() == 0;
    // Employer id 0 is the primary one, by the order given to segments(). The same typed number is
    // taken as net or as gross depending on the mode; switching the mode does not convert it.
    return mode_->checkedId() == fromNet ? SalaryBreakdown::fromNet(*amount, primary, today_)
                                         : SalaryBreakdown::fromGross(*amount, primary, today_);
}

// Brings everything that depends on the controls up to date in one pass: the field's label, the
// explanation, the emphasis and the figures. It changes none of the controls' values, so it cannot
// set itself off again.
void SalaryCalculator::refresh()
{
    const AppL10n& t = *l10n_;
    const bool net = mode_->checkedId() == fromNet;
    amount_->setLabel(net ? t.translate("SalaryCalculator", "Net") : t.translate("SalaryCalculator", "Gross salary"));
    explanation_->setText(employerTaxNote(t, employer_->checkedId() == 0));
    // The answer is emphasised: the gross when the net was given, the net when the gross was.
    setTextStyle(gross_, net ? "monoStrong" : "mono");
    setTextStyle(net_, net ? "mono" : "monoStrong", "primary");
    const std::optional<SalaryBreakdown> b = breakdown();
    // Writes a dash when there is no breakdown, and calls `figure` only when there is one. The
    // lambdas passed below capture nothing, which is what lets them convert to a plain function
    // pointer.
    const auto show = [&b](QLabel* label, double (*figure)(const SalaryBreakdown&)) {
        label->setText(b ? formatMoney(figure(*b)) : QStringLiteral("\u2014"));
    };
    show(gross_, [](const SalaryBreakdown& s) { return s.gross; });
    show(pension_, [](const SalaryBreakdown& s) { return s.pensionEmployee; });
    show(taxable_, [](const SalaryBreakdown& s) { return s.taxable(); });
    show(tax_, [](const SalaryBreakdown& s) { return s.incomeTax; });
    show(net_, [](const SalaryBreakdown& s) { return s.net; });
    show(employerPension_, [](const SalaryBreakdown& s) { return s.pensionEmployer; });
    show(employerCost_, [](const SalaryBreakdown& s) { return s.employerCost(); });
    for (QLabel* label : {gross_, net_}) {
        // A changed style property takes effect once the label is polished again.
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

// Does nothing when there is no context or no provider container for it.
QCoro::Task<> showSalaryCalculator(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    // Language and date are read once, so a calculator left open over midnight goes on with the
    // day it was opened.
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->today();
    // The builder captures its values by copy and so does not depend on this function's locals
    // when the sheet runs it.
    FormBuilder builder = [l10n, today](FormSheet&) { return new SalaryCalculator(l10n, today); };
    QCoro::Task<std::optional<std::any>> closing = showFormSheetAny(context, 520, std::move(builder));
    co_await std::move(closing);
}

} // namespace merivane
