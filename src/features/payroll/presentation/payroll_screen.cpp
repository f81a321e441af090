/*
 * Holds the payroll page: a table model over the month's rows, and the screen that keeps it in
 * step with the providers. The constructor lays out a frame with blank texts once; build then
 * fills it after a change of data, language or month. Watched employees and payslips are reduced
 * to one month's picture in shown_, from which the month buttons, table, figures and directory are
 * drawn. The action handlers read that same picture later, so they act on what was on screen.
 * Column widths are worked out separately, after new rows and whenever the table is resized.
 */
#include "features/payroll/presentation/payroll_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/column_fit.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/figures.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_style.h"
#include "core/widgets/wrapping_header.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/payroll/presentation/employee_editor.h"
#include "features/payroll/presentation/employees_table.h"
#include "features/payroll/presentation/leave_dialogs.h"
#include "features/payroll/presentation/leaves_section.h"
#include "features/payroll/actions/payroll_controller.h"
#include "features/payroll/presentation/salary_calculator.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace merivane {

namespace {
inline constexpr int rowHeight = 40;
// The room measured on each side of a cell's text, a few pixels more than the standard delegate
// leaves, so neighbouring amounts do not run together.
inline constexpr int payslipCellPadding = 8;
// The employees' names give way to the figures down to this width, their whole text in a tooltip.
inline constexpr int leastNameWidth = 160;

// The context only supplies the theme; the button has no parent until a layout or the header takes
// it in. The icon's colour is fixed here, at creation.
QPushButton* actionButton(const char* name, AppIcon icon, const QString& label, bool filled, QWidget* context)
{
    const AppColors c = AppTheme::of(context).colors();
    auto* button = new QPushButton(iconOf(icon, filled ? c.onPrimary : c.primary, 18), label);
    button->setObjectName(QString::fromLatin1(name));
    if (filled)
        button->setProperty("variant", QStringLiteral("filled"));
    return button;
}

// A list that has not come, or came with an error, is not one to act on: running a month whose
// payslips could not be read would write them again.
template <class T>
bool isDelivered(const AsyncValue<T>& value)
{
    return value.hasValue() && !value.hasError() && !value.isLoading();
}

} // namespace

PayslipTableModel::PayslipTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Replaces rows, totals, texts and look within one model reset, so the view does not draw cells
// while they disagree. The number of rows may change freely between calls.
void PayslipTableModel::setRows(QList<PayrollRow> rows, PayrollTotals totals, bool markPreviews, std::shared_ptr<const AppL10n> l10n,
                                Look look)
{
    beginResetModel();
    rows_ = std::move(rows);
    totals_ = totals;
    markPreviews_ = markPreviews;
    l10n_ = std::move(l10n);
    look_ = std::move(look);
    endResetModel();
}

int PayslipTableModel::rowCount(const QModelIndex& parent) const
{
    // One extra row holds the totals: 12 payroll rows give 13. An empty month gives 0, not a lone
    // total. A valid parent would mean a child level, which a flat table does not have.
    return parent.isValid() || rows_.isEmpty() ? 0 : int(rows_.size()) + 1;
}

int PayslipTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// The index just past the last payroll row stands for the totals. The default branches answer for
// the employer cost, so the caller has to sort out the name column first.
double PayslipTableModel::figure(int row, int column) const
{
    if (row == rows_.size()) {
        switch (column) {
        case Gross: return totals_.gross;
        case PensionEmployee: return totals_.pensionEmployee;
        case IncomeTax: return totals_.incomeTax;
        case Net: return totals_.net;
        case PensionEmployer: return totals_.pensionEmployer;
        default: return totals_.employerCost;
        }
    }
    const PayrollRow& shown = rows_.at(row);
    switch (column) {
    case Gross: return shown.gross();
    case PensionEmployee: return shown.payslip.pensionEmployee;
    case IncomeTax: return shown.payslip.incomeTax;
    case Net: return shown.payslip.net;
    case PensionEmployer: return shown.payslip.pensionEmployer;
    default: return shown.employerCost();
    }
}

QVariant PayslipTableModel::data(const QModelIndex& index, int role) const
{
    // The row may equal the list's size, which is the total row, but not exceed it. Until setRows
    // has supplied texts, the model answers with nothing.
    if (!index.isValid() || index.row() > rows_.size() || !l10n_)
        return {};
    const bool isTotal = index.row() == rows_.size();
    // The total test has to come first: it keeps the row lookup from running one past the end.
    const bool isMarked = !isTotal && markPreviews_ && rows_.at(index.row()).isPreview;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column != Name)
            return formatMoney(figure(index.row(), column));
        if (isTotal)
            return l10n_->translate("PayrollScreen", "Total");
        if (isMarked)
            return QString(rows_.at(index.row()).payslip.employeeName + QStringLiteral(" · ")
                           + l10n_->translate("PayrollScreen", "not in this month's payroll"));
        return rows_.at(index.row()).payslip.employeeName;
    case Qt::TextAlignmentRole: return column == Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole: {
        QFont font = column == Name ? QFont() : look_.figures;
        // Amounts are bold in the total row and in the net column. An ordinary name returns no
        // font at all, so the view's own applies.
        if (isTotal || column == Net)
            font.setWeight(QFont::Bold);
        return column == Name && !isTotal ? QVariant() : QVariant(font);
    }
    case Qt::BackgroundRole:
        if (isTotal)
            return look_.totalSurface;
        return isMarked ? QVariant(look_.previewTint) : QVariant();
    // A name may be cut short in a narrow column, so its tooltip repeats the whole text, the
    // preview note included.
    case Qt::ToolTipRole: return column == Name && !isTotal ? data(index, Qt::DisplayRole) : QVariant();
    case IsTotalRole: return isTotal;
    case IsMarkedRole: return isMarked;
    default: return {};
    }
}

QVariant PayslipTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !l10n_)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const AppL10n& t = *l10n_;
    switch (section) {
    case Name: return t.translate("PayrollScreen", "Employees");
    case Gross: return t.translate("PayrollScreen", "Gross salary");
    case PensionEmployee: return t.translate("PayrollScreen", "Trusti 5\u00a0% (employee)");
    case IncomeTax: return t.translate("PayrollScreen", "Income tax");
    case Net: return t.translate("PayrollScreen", "Net");
    case PensionEmployer: return t.translate("PayrollScreen", "Trusti 5\u00a0% (employer)");
    case EmployerCost: return t.translate("PayrollScreen", "Employer cost");
    default: return {};
    }
}

// Lays out the parts that survive a rebuild. Texts stay blank and the stepper has no month until
// build supplies them; the header, empty state, directory and leaves section come later, since
// they need texts or data.
PayrollScreen::PayrollScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("payrollScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);

    auto* monthRow = new QHBoxLayout;
    monthRow->setSpacing(12);
    stepper_ = new MonthStepper(QDate(), QString(), [this](QDate month) { setMonth(month); }, content);
    stepper_->setObjectName(QStringLiteral("monthStepper"));
    monthRow->addWidget(stepper_);
    monthRow->addStretch(1);
    run_ = actionButton("runPayroll", AppIcon::task, QString(), true, content);
    connect(run_, &QPushButton::clicked, this, [this] { runPayroll(); });
    add_ = actionButton("addToPayroll", AppIcon::personAdd, QString(), true, content);
    connect(add_, &QPushButton::clicked, this, [this] { addToPayroll(); });
    posted_ = new AppPill(QString(), PillTone::success, AppIcon::checkCircle, content);
    posted_->setObjectName(QStringLiteral("payrollPosted"));
    monthRow->addWidget(run_);
    monthRow->addWidget(add_);
    monthRow->addWidget(posted_);
    column_->addLayout(monthRow);

    streamError_ = styledLabel(QString(), "bodyMedium", "error", content);
    streamError_->setObjectName(QStringLiteral("streamError"));
    streamError_->setWordWrap(true);
    streamError_->hide();
    column_->addWidget(streamError_);

    auto* bankRow = new QHBoxLayout;
    bankRow->addStretch(1);
    bankList_ = actionButton("bankList", AppIcon::tableChart, QString(), false, content);
    connect(bankList_, &QPushButton::clicked, this, [this] { writeBankList(); });
    bankRow->addWidget(bankList_);
    column_->addLayout(bankRow);

    body_ = new QStackedWidget(content);
    employeesPart_ = new QWidget;
    employeesColumn_ = new QVBoxLayout(employeesPart_);
    employeesColumn_->setContentsMargins(0, 0, 0, 0);
    employeesColumn_->setSpacing(20);
    model_ = new PayslipTableModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("payslipTable"));
    table_->setHorizontalHeader(new WrappingHeaderView(table_));
    table_->setModel(model_);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setFrameShape(QFrame::NoFrame);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->horizontalHeader()->setHighlightSections(false);
    // Widths come from fitTable; fixed sections keep the user from dragging them to other sizes.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The table is made tall enough for its rows, so it moves with the page and needs no vertical
    // bar of its own.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->installEventFilter(this);
    AppCard::Options tight;
    tight.padding = 4;
    employeesColumn_->addWidget(new AppCard(table_, tight));
    body_->addWidget(employeesPart_);
    column_->addWidget(body_);
    column_->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("payrollScroll"));
    scroll->setWidget(new PageBody(content, 1180));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void PayrollScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n_;
    // The first build starts on the first day of the current month. The clock is read, not
    // watched, so the page stays on the chosen month when the date moves on.
    if (!month_.isValid()) {
        const QDate today = ref.read(clockProvider)->today();
        month_ = QDate(today.year(), today.month(), 1);
    }
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    const AsyncValue<QList<Employee>> employees = ref.watch(employeesStreamProvider);
    const AsyncValue<QList<Payslip>> payslips = ref.watch(payslipsStreamProvider);
    const bool busy = ref.watch(payrollControllerProvider).isLoading();
    allEmployees_ = employees.valueOr({});
    // Has to come before the calls below, which take their rows, totals and missing employees from
    // here. A list without a value goes in as empty.
    shown_ = payrollMonthOf(allEmployees_, payslips.valueOr({}), month_);

    buildHeader(t, companyId.has_value());
    stepper_->setMonth(month_, formatMonth(month_, t.localeName()));
    showMonthAction(t, companyId.has_value(), isDelivered(employees) && isDelivered(payslips), busy);

    QStringList errors;
    if (employees.hasError())
        errors << t.translate("PayrollScreen", "The employees could not be read: ")
                      + employees.errorMessage();
    if (payslips.hasError())
        errors << t.translate("PayrollScreen", "The payslips could not be read: ")
                      + payslips.errorMessage();
    streamError_->setText(errors.join(u'\n'));
    streamError_->setVisible(!errors.isEmpty());

    bankList_->setText(t.translate("PayrollScreen", "Bank list (net salaries, Excel)"));
    bankList_->setVisible(!shown_.rows.isEmpty());

    const bool hasEmployees = !shown_.activeEmployees.isEmpty();
    // The empty state gets its text at creation, so another language needs a new one.
    if (t.localeName() != shownLanguage_) {
        shownLanguage_ = t.localeName();
        delete empty_;
        empty_ = new EmptyState(AppIcon::badge, t.translate("PayrollScreen", "No employees yet"), QString());
        empty_->setObjectName(QStringLiteral("noEmployees"));
        body_->addWidget(empty_);
    }
    // Without active employees the rest is skipped: the table, figures and directory keep their
    // last content behind the empty state and are refreshed once someone is active again.
    if (!hasEmployees) {
        body_->setCurrentWidget(empty_);
        return;
    }
    body_->setCurrentWidget(employeesPart_);
    const AppTheme theme = AppTheme::of(this);
    QColor tint = theme.colors().errorContainer;
    tint.setAlphaF(0.25f);
    // Preview rows are marked only when the month already has payslips. Before that no row stands
    // out, as the payroll they would be missing from has not been run.
    model_->setRows(shown_.rows, shown_.totals, !shown_.monthPayslips.isEmpty(), l10n_,
                    {tint, theme.colors().surfaceContainerHigh, MonoTextStyle::mono(theme.text()).font()});
    fitTable();
    showFigures(t);

    // The directory and the leaves section are made once, on the first build with active
    // employees, and kept; later builds only hand the directory its new list and month, while the
    // leaves section watches its own providers. The callbacks hold a guarded pointer, so one that
    // runs after the page is gone does nothing.
    if (!directory_) {
        EmployeesTable::Actions actions;
        QPointer<PayrollScreen> page(this);
        actions.onEdit = [page](const Employee& employee) {
            if (page)
                QCoro::connect(editEmployee(page, employee), page.data(), [] {});
        };
        actions.onPrintContract = [page](const Employee& employee) {
            if (page)
                QCoro::connect(printContract(page, employee), page.data(), [] {});
        };
        actions.onLeaveRequest = [page](const Employee& employee) {
            if (page)
                QCoro::connect(showLeaveRequestDialog(page, employee), page.data(), [] {});
        };
        directory_ = new EmployeesTable(shown_.activeEmployees, month_, std::move(actions));
        employeesColumn_->addWidget(directory_);
        leaves_ = new LeavesSection;
        employeesColumn_->addWidget(leaves_);
    } else {
        directory_->setEmployees(shown_.activeEmployees);
        directory_->setMonth(month_);
    }
}

void PayrollScreen::buildHeader(const AppL10n& t, bool hasCompany)
{
    // Locale and company flag together decide whether the header is still right: "en" with a
    // company gives "en1", without one "en0". An unchanged key returns early, so ordinary rebuilds
    // keep the header.
    const QString key = t.localeName() + QString::number(hasCompany);
    if (key == headerKey_)
        return;
    // The header measures its actions once, so other texts get a new header.
    headerKey_ = key;
    delete header_;
    auto* calculator = actionButton("salaryCalculator", AppIcon::calculate, t.translate("PayrollScreen", "Salary calculator"),
                                    false, this);
    connect(calculator, &QPushButton::clicked, this, [this] { QCoro::connect(showSalaryCalculator(this), this, [] {}); });
    auto* import = actionButton("importList", AppIcon::upload, t.translate("PayrollScreen", "Import list"), false, this);
    import->setEnabled(hasCompany);
    connect(import, &QPushButton::clicked, this, [this] { importList(); });
    auto* add = actionButton("newEmployee", AppIcon::personAdd, t.translate("PayrollScreen", "New employee"), true, this);
    connect(add, &QPushButton::clicked, this, [this] { QCoro::connect(editEmployee(this), this, [] {}); });
    header_ = new PageHeader(t.translate("PayrollScreen", "Payroll"),
                             t.translate("PayrollScreen", "Gross → Trusti 5\u00a0% → income tax → net. Employer adds 5\u00a0%."),
                             {}, {calculator, import, add});
    header_->setObjectName(QStringLiteral("payrollHeader"));
    column_->insertWidget(0, header_);
}

// At most one of the two buttons shows: running needs a month without payslips, adding one that
// has them, and both need a company. With payslips present and two employees missing, the add
// button names 2; once nobody is missing, the posted pill takes its place.
void PayrollScreen::showMonthAction(const AppL10n& t, bool hasCompany, bool ready, bool busy)
{
    const QString label = formatMonth(month_, t.localeName());
    const bool hasPayslips = !shown_.monthPayslips.isEmpty();
    const bool offerRun = !hasPayslips && !shown_.activeEmployees.isEmpty() && hasCompany;
    const bool offerAdd = hasPayslips && !shown_.missingEmployees.isEmpty() && hasCompany;
    run_->setText(t.translate("PayrollScreen", "Run payroll for %1").arg(label));
    add_->setText(t.translate("PayrollScreen", "Add %1 to the payroll of %2")
                      .arg(shown_.missingEmployees.size())
                      .arg(label));
    run_->setVisible(offerRun);
    add_->setVisible(offerAdd);
    // While a write runs both are disabled, and the click handlers test this same flag before they
    // start another.
    run_->setEnabled(ready && !busy);
    add_->setEnabled(ready && !busy);
    posted_->setLabel(t.translate("PayrollScreen", "Payroll posted to the ledger"));
    posted_->setVisible(hasPayslips && !offerAdd);
}

// The card takes its values at creation, so it is replaced on each call. Index 1 puts it between
// the table's card and the directory.
void PayrollScreen::showFigures(const AppL10n& t)
{
    const PayrollKeyFigures& figures = shown_.keyFigures;
    delete figures_;
    figures_ = new FactsCard(t.translate("PayrollScreen", "WM/CM form totals"),
                             {{t.translate("PayrollScreen", "Gross salary"), formatMoney(figures.gross)},
                              {t.translate("PayrollScreen", "Income tax"), formatMoney(figures.incomeTax)},
                              {QStringLiteral("Trusti 5\u00a0% + 5\u00a0%"), formatMoney(figures.pensions)},
                              {t.translate("PayrollScreen", "Net"), formatMoney(figures.net)}});
    figures_->setObjectName(QStringLiteral("wageFigures"));
    employeesColumn_->insertWidget(1, figures_);
}

void PayrollScreen::fitTable()
{
    // The page scrolls, not the table: it is as tall as its rows. Each figure column is as wide as
    // its widest amount and its head, which breaks onto two lines where room is short; the names
    // give way next, and only a table narrower than all that scrolls sideways.
    auto* header = static_cast<WrappingHeaderView*>(table_->horizontalHeader());
    // A larger minimum would widen narrow columns past the widths set below.
    header->setMinimumSectionSize(0);
    QFont figures = model_->rowCount() > 0 ? model_->index(0, PayslipTableModel::Gross).data(Qt::FontRole).value<QFont>() : font();
    figures.setWeight(QFont::Bold); // the total row and the net column
    QFont names = table_->font();
    names.setWeight(QFont::Bold);
    QList<ColumnNeed> needs;
    for (int column = 0; column < PayslipTableModel::ColumnCount; ++column) {
        const QString text = model_->headerData(column, Qt::Horizontal).toString();
        const int headWidth = header->oneLineWidth(text);
        const int brokenHeadWidth = header->brokenWidth(text);
        const bool isName = column == PayslipTableModel::Name;
        const int cells = widestCellText(model_, column, isName ? names : figures, payslipCellPadding);
        const int content = std::max(headWidth, cells);
        // Here content is the width a column wants and least the one it accepts. A figure column
        // with a one-line head of 130, a broken head of 70 and cells of 90 wants 130 and accepts
        // 90. A name column wanting 240 accepts 160, but one wanting 120 accepts no less than 120.
        const int least = isName ? std::min(content, std::max(brokenHeadWidth, leastNameWidth)) : std::max(brokenHeadWidth, cells);
        needs.append({content, least, isName ? 1 : 0});
    }
    const int available = table_->width() - 2;
    const QList<int> widths = fittedColumnWidths(needs, available);
    for (int column = 0; column < widths.size(); ++column)
        header->resizeSection(column, widths[column]);
    // The sideways scroll bar lies inside the table's fixed height, so its own height is added
    // when it is due to appear; otherwise it would cover part of the last row.
    const bool scrollsSideways = available < leastTableWidth(needs);
    const int scrollBar = scrollsSideways ? table_->horizontalScrollBar()->sizeHint().height() : 0;
    // The row count includes the totals: 12 payroll rows make 13 rows of 40, so 520, to which the
    // header, a scroll bar if needed and 2 are added.
    table_->setFixedHeight(header->wantedHeight() + model_->rowCount() * rowHeight + scrollBar + 2);
}

bool PayrollScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Setting the height can resize the table once more, but its width is then unchanged, so the
    // second pass reaches the same height and the chain ends. The event itself still goes on to
    // the base class.
    if (watched == table_ && event->type() == QEvent::Resize)
        fitTable();
    return ConsumerWidget::eventFilter(watched, event);
}

// Stores the month and asks for a rebuild, which works out the page's content from it. An invalid
// date would be replaced by the current month in that build.
void PayrollScreen::setMonth(QDate month)
{
    month_ = month;
    markNeedsBuild();
}

} // namespace merivane
