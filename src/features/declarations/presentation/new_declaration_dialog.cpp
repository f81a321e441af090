/*
 * Lets the user pick a declaration type, a period and a set of clients, then prepares one
 * declaration per chosen client and stores it. The choices live in choice_ and the picked clients
 * in selected_; setType, setSelected and selectAll change them and then redraw the panes from that
 * state. start() works on copies of both: it waits for the office-wide lists, asks before
 * submitted declarations are replaced, and stores client after client. showNewDeclarationDialog()
 * hosts the form in a modal dialog, which the two callbacks close. Since start() suspends, the
 * form can be destroyed before it resumes, so a QPointer is checked before members are used again.
 */
#include "features/declarations/presentation/new_declaration_dialog.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/loaded_value.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/clear_layout.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/declarations/data/declaration_repositories.h"
#include "features/invoices/data/firm_invoices.h"
#include "features/ledger/data/firm_journal.h"
#include "features/payroll/data/firm_payroll.h"
#include "features/rent/data/firm_rents.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace merivane {

namespace {

// Form width in pixels from which the two panes stand side by side, 720 itself included. At
// exactly 720 the left pane takes 380 and the spacing 20, which leaves 320 for the clients.
constexpr int sideBySideFrom = 720;

// The parent is passed explicitly because the column is not yet part of an installed layout when
// this runs, so adding to it would not give the widgets a parent. The caller fills the combo box
// it gets back.
QComboBox* menu(const char* name, const QString& label, QVBoxLayout* column, QWidget* parent)
{
    column->addWidget(styledLabel(label, "labelMedium", nullptr, parent));
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    column->addWidget(combo);
    return combo;
}

// Takes the first two characters of the whole name, not one letter per word: "Blue Door" gives
// "BL". A one-letter name gives one letter and an empty name an empty badge.
QString initialsOf(const QString& name)
{
    return name.left(2).toUpper();
}

// No type is both monthly and quarterly. rebuildLeft() relies on this to show one period menu at
// most; a type in neither group gets the year menu alone.
bool isMonthly(DeclarationType type)
{
    return type == DeclarationType::wm || type == DeclarationType::wr || type == DeclarationType::tv;
}

bool isQuarterly(DeclarationType type)
{
    return type == DeclarationType::il || type == DeclarationType::ql;
}

} // namespace

// The count is passed as the plural number, so the translation can choose the right form and %n is
// replaced by it.
QString preparedText(const AppL10n& t, int count)
{
    return t.translate("NewDeclarationDialog", "%n declarations prepared", nullptr, count);
}

NewDeclarationForm::NewDeclarationForm(QDate today, std::function<void(int)> onDone, std::function<void()> onCancel, QWidget* parent)
    : ConsumerWidget(parent)
    , onDone_(std::move(onDone))
    , onCancel_(std::move(onCancel))
    , today_(today)
{
    setObjectName(QStringLiteral("newDeclarationForm"));
    // Last month's form: in January, December of the year before.
    const QDate last = startOfMonth(today).addMonths(-1);
    // Month and year come from the same date, so they stay consistent across the turn of the year.
    // A quarterly type uses this month as well: rebuildLeft() derives the quarter to show from it.
    choice_.month = last.month();
    choice_.year = last.year();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);
    title_ = styledLabel(QString(), "titleLarge", nullptr, this);
    title_->setObjectName(QStringLiteral("dialogTitle"));
    subtitle_ = styledLabel(QString(), "bodySmall", "muted", this);
    subtitle_->setWordWrap(true);
    outer->addWidget(title_);
    outer->addWidget(subtitle_);

    panes_ = new QWidget(this);
    auto* panes = new QBoxLayout(QBoxLayout::LeftToRight, panes_);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(20);
    left_ = new QWidget(panes_);
    left_->setObjectName(QStringLiteral("choicesPane"));
    leftColumn_ = new QVBoxLayout(left_);
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    leftColumn_->setSpacing(8);
    right_ = new QWidget(panes_);
    right_->setObjectName(QStringLiteral("clientsPane"));
    auto* rightColumn = new QVBoxLayout(right_);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(8);
    auto* searchRow = new QHBoxLayout;
    searchField_ = new QLineEdit(right_);
    searchField_->setObjectName(QStringLiteral("clientSearch"));
    searchField_->setClearButtonEnabled(true);
    selectAll_ = new QPushButton(right_);
    selectAll_->setObjectName(QStringLiteral("selectAll"));
    selectAll_->setProperty("variant", QStringLiteral("text"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return in the search
    // field would then press one. Turning it off here and on the two lower buttons keeps Return
    // from changing the selection, cancelling or starting a run.
    selectAll_->setAutoDefault(false);
    searchRow->addWidget(searchField_, 1);
    searchRow->addWidget(selectAll_);
    rightColumn->addLayout(searchRow);
    auto* scroll = new QScrollArea(right_);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    // The list follows the width of the viewport. With the horizontal bar switched off, a list
    // wider than the viewport could not be scrolled to its right end, where the switches are.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    clientColumn_ = new QVBoxLayout(list);
    clientColumn_->setContentsMargins(0, 0, 8, 0);
    clientColumn_->setSpacing(4);
    // The scroll area takes ownership of the list widget, which was created without a parent.
    scroll->setWidget(list);
    rightColumn->addWidget(scroll, 1);
    panes->addWidget(left_);
    panes->addWidget(right_, 1);
    outer->addWidget(panes_, 1);

    failure_ = styledLabel(QString(), "bodySmall", "error", this);
    failure_->setObjectName(QStringLiteral("runFailure"));
    failure_->setWordWrap(true);
    failure_->hide();
    outer->addWidget(failure_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setProperty("variant", QStringLiteral("text"));
    cancel_->setAutoDefault(false);
    start_ = new QPushButton(this);
    start_->setObjectName(QStringLiteral("start"));
    start_->setProperty("variant", QStringLiteral("filled"));
    start_->setAutoDefault(false);
    buttons->addWidget(cancel_);
    buttons->addWidget(start_);
    outer->addLayout(buttons);

    connect(searchField_, &QLineEdit::textChanged, this, &NewDeclarationForm::setSearch);
    connect(selectAll_, &QPushButton::clicked, this, &NewDeclarationForm::selectAll);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a form made without this callback just ignores
        // the button.
        if (onCancel_)
            onCancel_();
    });
    // start() runs on the click up to its first suspension and continues from the event loop. The
    // empty continuation is there because nothing has to follow: start() reports its own result
    // and failures.
    connect(start_, &QPushButton::clicked, this, [this] { QCoro::connect(start(), this, [] {}); });
}

// Takes the current lists and redraws what depends on them. The choices and the selection are kept
// in members, so a repeated build does not lose them.
void NewDeclarationForm::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    clients_ = ref.watch(firmCompaniesProvider);
    // These two lists are watched, not just listened to, because needs() judges clients by them.
    // Until they have a value they count as empty, so the order of the clients and their "not
    // needed" notes can change once the records arrive.
    const AsyncValue<QList<Employee>> employees = ref.watch(firmEmployeesProvider);
    const AsyncValue<QList<RentContract>> rents = ref.watch(firmRentsProvider);
    employees_ = employees.valueOr({});
    rents_ = rents.valueOr({});
    // Kept live while the dialog is open, so a run reads the office's records rather than lists
    // that nobody had started loading, and the question sees every submitted declaration.
    ref.listen(firmDeclarationsProvider, [](const AsyncValue<QList<Declaration>>&) {});
    ref.listen(firmInvoicesProvider, [](const AsyncValue<QList<Invoice>>&) {});
    ref.listen(firmPayslipsProvider, [](const AsyncValue<QList<Payslip>>&) {});
    ref.listen(firmJournalProvider, [](const AsyncValue<QList<JournalEntry>>&) {});
    // The fixed texts and the left pane are redone only when the language differs from the last
    // one drawn. A build caused by new records therefore leaves the menus and toggles on the left
    // untouched.
    if (l10n_->localeName() != language_) {
        language_ = l10n_->localeName();
        const AppL10n& t = *l10n_;
        title_->setText(t.translate("NewDeclarationDialog", "New declaration"));
        subtitle_->setText(t.translate("NewDeclarationDialog", "Pick the clients; each form is prepared from their data."));
        searchField_->setPlaceholderText(t.translate("NewDeclarationDialog", "Search clients…"));
        selectAll_->setText(t.translate("NewDeclarationDialog", "Select all"));
        cancel_->setText(t.translate("NewDeclarationDialog", "Cancel"));
        rebuildLeft();
    }
    rebuildClients();
    // Has to come after rebuildLeft(), which creates the count label anew with no text.
    refreshCount();
}

void NewDeclarationForm::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    arrange();
}

// Runs on every resize and sets all sizes for both layouts, so switching back and forth leaves no
// limit from the other one behind.
void NewDeclarationForm::arrange()
{
    const bool wide = width() >= sideBySideFrom;
    auto* panes = static_cast<QBoxLayout*>(panes_->layout());
    panes->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    left_->setFixedWidth(wide ? 380 : QWIDGETSIZE_MAX);
    // setFixedWidth() sets the minimum as well as the maximum. Without this reset the stacked pane
    // would demand the largest width Qt allows.
    if (!wide)
        left_->setMinimumWidth(0);
    auto* scroll = right_->findChild<QScrollArea*>(QStringLiteral("clientScroll"));
    // The stacked layout fixes both height limits at 360, so the wide one has to release both
    // before the list can fill the pane again.
    if (wide) {
        scroll->setMinimumHeight(0);
        scroll->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        scroll->setFixedHeight(360);
    }
    sideBySide_ = wide;
}

// Which clients need a form depends on its type, so the selection starts empty again. The other
// choices, such as the period and the zero toggles, carry over. The count is refreshed last
// because rebuildLeft() replaces its label.
void NewDeclarationForm::setType(DeclarationType type)
{
    choice_.type = type;
    selected_.clear();
    rebuildLeft();
    rebuildClients();
    refreshCount();
}

// Only the list is filtered. Clients that the search hides stay selected and still count for the
// run.
void NewDeclarationForm::setSearch(const QString& text)
{
    search_ = text;
    rebuildClients();
}

// Called by a row's own switch, and the redraw replaces that very row. This is why
// rebuildClients() defers deleting the old widgets.
void NewDeclarationForm::setSelected(const QString& companyId, bool on)
{
    if (on)
        selected_.insert(companyId);
    else
        selected_.remove(companyId);
    rebuildClients();
    refreshCount();
}

// Considers only clients that are listed under the current search and need the form; others can
// still be switched on by hand. If all of these are already selected, the press empties the
// selection instead. The check for an empty list matters because all_of is true for no elements.
void NewDeclarationForm::selectAll()
{
    QStringList needing;
    for (const Company& c : listedClients())
        if (needs(c))
            needing << c.id;
    const bool allIn = !needing.isEmpty() && std::all_of(needing.cbegin(), needing.cend(), [this](const QString& id) { return selected_.contains(id); });
    if (allIn)
        selected_.clear();
    else
        for (const QString& id : needing)
            selected_.insert(id);
    rebuildClients();
    refreshCount();
}

// Judged from the choice and from the records of the last build. The answer affects the order, the
// note and "Select all", but does not lock a row's switch.
bool NewDeclarationForm::needs(const Company& company) const
{
    return needsForm(choice_, company, employees_, rents_);
}

// Filters by name or by nui, then puts the clients that need the form first and sorts each group
// by name. A blank search lists everyone.
QList<Company> NewDeclarationForm::listedClients() const
{
    const QString needle = search_.trimmed().toLower();
    QList<std::pair<bool, Company>> shown;
    // The need is worked out once per client and stored beside it, so the sort does not call
    // needs() again for each comparison.
    for (const Company& c : clients_)
        if (needle.isEmpty() || c.name.contains(needle, Qt::CaseInsensitive) || c.nui.contains(needle))
            shown.append({needs(c), c});
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first;
        return a.second.name < b.second.name;
    });
    QList<Company> listed;
    for (const auto& [need, company] : shown)
        listed.append(company);
    return listed;
}

// Lays the pane out anew from choice_, so each control must show its stored value here. Before the
// first build there are no translations yet; a type set that early stays in choice_ and is drawn
// by build().
void NewDeclarationForm::rebuildLeft()
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    clearLayout(leftColumn_);
    // The label belongs to the band just cleared. refreshCount() skips a null pointer but would
    // write to a stale one.
    count_ = nullptr;
    QPointer<NewDeclarationForm> self(this);
    leftColumn_->addWidget(groupCaption(t.translate("NewDeclarationDialog", "Type"), left_));
    QList<ChipOption> types;
    for (DeclarationType type : allDeclarationTypes())
        types.append({codeOf(type), codeOf(type)});
    // The code serves as both the chip's value and its label. The handler turns it back into a
    // type and ignores a code that matches none.
    auto* chips = new FilterChips(types, codeOf(choice_.type), [self](const QString& code) {
        if (self)
            if (const auto type = declarationTypeFromCode(code))
                self->setType(*type);
    }, left_);
    chips->setObjectName(QStringLiteral("typeChips"));
    leftColumn_->addWidget(chips);

    auto* periodRow = new QHBoxLayout;
    periodRow->setSpacing(12);
    if (isMonthly(choice_.type) || isQuarterly(choice_.type)) {
        auto* column = new QVBoxLayout;
        QComboBox* period = nullptr;
        if (isMonthly(choice_.type)) {
            period = menu("monthMenu", t.translate("NewDeclarationDialog", "Month"), column, left_);
            for (int m = 1; m <= 12; ++m)
                period->addItem(formatMonth(QDate(2000, m, 1), t.localeName()).section(QLatin1Char(' '), 0, 0), m);
            // The entries were added from 1 to 12, so month m sits at index m - 1.
            period->setCurrentIndex(choice_.month - 1);
        } else {
            period = menu("quarterMenu", t.translate("NewDeclarationDialog", "Quarter"), column, left_);
            for (int q = 1; q <= 4; ++q)
                period->addItem(QStringLiteral("T") + QString::number(q), 3 * (q - 1) + 1);
            // Integer division maps the months to quarters: month 5 gives (5 - 1) / 3 = 1, the
            // entry T2. Each entry carries the first month of its quarter, so picking T2 stores 4;
            // until something is picked, choice_.month stays 5.
            period->setCurrentIndex((choice_.month - 1) / 3);
        }
        // activated reports only choices made by the user, not setCurrentIndex(), so drawing the
        // pane does not alter the stored month.
        connect(period, &QComboBox::activated, this, [self, period](int index) {
            if (self)
                self->choice_.month = period->itemData(index).toInt();
        });
        periodRow->addLayout(column, 1);
    }
    auto* yearColumn = new QVBoxLayout;
    QComboBox* year = menu("yearMenu", t.translate("NewDeclarationDialog", "Year"), yearColumn, left_);
    // Seven years, newest first: in 2024 the menu runs from 2025 to 2019. The starting year is
    // this year or the one before, so findData() below finds it.
    for (int y = today_.year() + 1; y >= today_.year() - 5; --y)
        year->addItem(QString::number(y), y);
    year->setCurrentIndex(year->findData(choice_.year));
    connect(year, &QComboBox::activated, this, [self, year](int index) {
        if (self)
            self->choice_.year = year->itemData(index).toInt();
    });
    periodRow->addLayout(yearColumn, 1);
    leftColumn_->addLayout(periodRow);

    leftColumn_->addWidget(groupCaption(t.translate("NewDeclarationDialog", "Boxes (defaults)"), left_));
    AppToggleRow* zero = nullptr;
    zero = new AppToggleRow(t.translate("NewDeclarationDialog", "Declare with zero"), QString(), choice_.zero, [self](bool on) {
        if (!self)
            return;
        // The handler stores the value and then sets it on the row. It finds the row by object
        // name and so holds no pointer to a row that a later rebuild has replaced.
        self->choice_.zero = on;
        if (auto* row = self->left_->findChild<AppToggleRow*>(QStringLiteral("zero")))
            row->setValue(on);
    }, true, left_);
    zero->setObjectName(QStringLiteral("zero"));
    leftColumn_->addWidget(zero);
    // Offered for this type alone, but choice_ keeps the setting when the type changes, so it
    // shows again on returning.
    if (choice_.type == DeclarationType::wm) {
        auto* wages = new AppToggleRow(t.translate("NewDeclarationDialog", "Declare wages with zero"), QString(),
                                       choice_.zeroWages, [self](bool on) {
                                           if (!self)
                                               return;
                                           self->choice_.zeroWages = on;
                                           if (auto* row = self->left_->findChild<AppToggleRow*>(QStringLiteral("zeroWages")))
                                               row->setValue(on);
                                       }, true, left_);
        wages->setObjectName(QStringLiteral("zeroWages"));
        leftColumn_->addWidget(wages);
    }
    if (choice_.type == DeclarationType::il) {
        const QString services = QStringLiteral("0.09");
        const QString trade = QStringLiteral("0.03");
        auto* rate = new FilterChips({{services, t.translate("NewDeclarationDialog", "Services 9 %")},
                                      {trade, t.translate("NewDeclarationDialog", "Trade 3 %")}},
                                     choice_.ilRate < 0.05 ? trade : services, [self, trade](const QString& value) {
                                         if (!self)
                                             return;
                                         self->choice_.ilRate = value == trade ? 0.03 : 0.09;
                                         if (auto* chips = self->left_->findChild<FilterChips*>(QStringLiteral("ilRate")))
                                             chips->setSelected(value);
                                     }, left_);
        rate->setObjectName(QStringLiteral("ilRate"));
        leftColumn_->addWidget(rate);
    }
    auto* note = styledLabel(t.translate("NewDeclarationDialog", "Applies to everyone selected; change a single one in the list afterwards."),
                             "bodySmall", "muted", left_);
    note->setWordWrap(true);
    leftColumn_->addWidget(note);
    auto* band = new QWidget(left_);
    band->setObjectName(QStringLiteral("selectedBand"));
    const AppColors c = AppTheme::of(this).colors();
    // The selector names the band itself, so the background and the rounding do not spread to the
    // labels inside it.
    band->setStyleSheet(QStringLiteral("#selectedBand { background: %1; border-radius: 10px; }").arg(c.secondaryContainer.name()));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(12, 8, 12, 8);
    bandRow->addWidget(styledLabel(t.translate("NewDeclarationDialog", "Selected"), "labelLarge", nullptr, band), 1);
    count_ = styledLabel(QString(), "titleSmall", nullptr, band);
    count_->setObjectName(QStringLiteral("selectedCount"));
    bandRow->addWidget(count_);
    leftColumn_->addWidget(band);
    leftColumn_->addStretch(1);
}

// Replaces all rows with ones drawn from the search, the choice and the selection. No state lives
// in the rows, so they can be thrown away at any time.
void NewDeclarationForm::rebuildClients()
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    while (QLayoutItem* item = clientColumn_->takeAt(0)) {
        // Later: the switch whose tap rebuilt the list may still be in its handler.
        if (QWidget* widget = item->widget()) {
            // Hidden at once because the deletion waits for the event loop; until then the old row
            // would still be painted beside the new ones.
            widget->hide();
            widget->deleteLater();
        }
        // Deletes only the layout item, which does not own its widget. The stretch at the end has
        // no widget and is gone with this.
        delete item;
    }
    const AppColors c = AppTheme::of(this).colors();
    const QList<Company> listed = listedClients();
    QPointer<NewDeclarationForm> self(this);
    for (const Company& company : listed) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("clientRow"));
        row->setProperty("companyId", company.id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 4, 4, 4);
        line->setSpacing(10);
        auto* badge = styledLabel(initialsOf(company.name), "labelLarge", "onPrimaryContainer", row);
        badge->setObjectName(QStringLiteral("clientBadge"));
        badge->setFixedSize(36, 36);
        badge->setAlignment(Qt::AlignCenter);
        // The radius is half of the fixed 36 pixels, which makes the badge a circle.
        badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 18px; }").arg(c.primaryContainer.name()));
        line->addWidget(badge);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(styledLabel(company.name, "bodyMedium", nullptr, row));
        const QString sub = needs(company) ? company.nui
                                           : company.nui + QStringLiteral(" · ") + codeOf(choice_.type) + QStringLiteral(": ")
                                                 + t.translate("NewDeclarationDialog", "not needed");
        auto* subLine = styledLabel(sub, "bodySmall", "muted", row);
        subLine->setObjectName(QStringLiteral("clientNote"));
        texts->addWidget(subLine);
        line->addLayout(texts, 1);
        // The switch's handler outlives this loop and the local list, so it captures its own copy
        // of the id.
        const QString id = company.id;
        auto* toggle = new AppSwitch(selected_.contains(id), [self, id](bool on) {
            if (self)
                self->setSelected(id, on);
        }, row);
        toggle->setObjectName(QStringLiteral("clientSwitch"));
        line->addWidget(toggle);
        clientColumn_->addWidget(row);
    }
    if (listed.isEmpty()) {
        auto* none = styledLabel(t.translate("NewDeclarationDialog", "No client needs this form."),
                                 "bodyMedium", "muted");
        none->setObjectName(QStringLiteral("noClients"));
        clientColumn_->addWidget(none);
    }
    clientColumn_->addStretch(1);
}

// The button depends on both selected_ and running_, so this must follow every change of either.
// With three clients picked it reads "Start (3)"; it is disabled with none picked or during a run.
void NewDeclarationForm::refreshCount()
{
    if (!l10n_)
        return;
    if (count_)
        count_->setText(QString::number(selected_.size()));
    start_->setText(l10n_->translate("NewDeclarationDialog", "Start") + QStringLiteral(" (") + QString::number(selected_.size()) + QLatin1Char(')'));
    start_->setEnabled(!selected_.isEmpty() && !running_);
}

// Prepares and stores the declarations of the selected clients. Ends without a message when
// nothing is selected, a run is under way or the form has no translations or container yet.
QCoro::Task<> NewDeclarationForm::start()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container || selected_.isEmpty() || running_ || !l10n_)
        co_return;
    QPointer<NewDeclarationForm> self(this);
    const auto l10n = l10n_;
    // The run works on copies of the choice and the clients, because the form stays usable while
    // it waits. A change made meanwhile applies to the next run.
    const RunChoice choice = choice_;
    QList<Company> chosen;
    for (const Company& c : clients_)
        if (selected_.contains(c.id))
            chosen.append(c);

    // Every office-wide list as loaded: a list still loading would prepare declarations of nothing.
    running_ = true;
    refreshCount();
    QList<Declaration> declarations;
    QList<Invoice> invoices;
    QList<Payslip> payslips;
    QList<Employee> employees;
    QList<RentContract> rents;
    QList<JournalEntry> journal;
    try {
        auto loadingDeclarations = loadedValueOf(*container, firmDeclarationsProvider);
        declarations = co_await std::move(loadingDeclarations);
        auto loadingInvoices = loadedValueOf(*container, firmInvoicesProvider);
        invoices = co_await std::move(loadingInvoices);
        auto loadingPayslips = loadedValueOf(*container, firmPayslipsProvider);
        payslips = co_await std::move(loadingPayslips);
        auto loadingEmployees = loadedValueOf(*container, firmEmployeesProvider);
        employees = co_await std::move(loadingEmployees);
        auto loadingRents = loadedValueOf(*container, firmRentsProvider);
        rents = co_await std::move(loadingRents);
        auto loadingJournal = loadedValueOf(*container, firmJournalProvider);
        journal = co_await std::move(loadingJournal);
    } catch (...) {
        // Destroying the form while a list loads ends the run here. Otherwise the failure is shown
        // and the button is enabled again, with nothing stored so far.
        if (!self)
            co_return;
        running_ = false;
        failure_->setText(l10n->translate("NewDeclarationDialog", "The clients' records could not be read: ")
                          + errorMessageOf(std::current_exception()));
        failure_->show();
        refreshCount();
        co_return;
    }
    if (!self)
        co_return;
    running_ = false;
    refreshCount();
    // Looked up again after the waits instead of reusing the earlier pointer. If there is none,
    // the run ends with the button already enabled again.
    container = providerContainerOf(this);
    if (!container)
        co_return;

    // A submitted declaration is what was filed with the authority: it is replaced only when the
    // user agrees, after reading which ones.
    const QList<Declaration> replaced = submittedToReplace(chosen, declarations, choice);
    // With nothing submitted to replace, the run goes on without asking.
    if (!replaced.isEmpty()) {
        QStringList names;
        for (const Declaration& d : replaced)
            names << d.companyName + QStringLiteral(" · ") + d.code() + QStringLiteral(" · ") + d.period;
        const AppL10n& t = *l10n;
        const Question question = questionDialog(
            this, t, t.translate("NewDeclarationDialog", "Replace submitted declarations?"),
            t.translate("NewDeclarationDialog", "These are submitted already and would be replaced by new drafts:")
                + QLatin1Char('\n') + names.join(QLatin1Char('\n')),
            t.translate("NewDeclarationDialog", "Replace"), 480);
        question.dialog->setObjectName(QStringLiteral("replaceSubmittedQuestion"));
        auto asking = askToConfirm(QPointer<QWidget>(self.data()), question.dialog);
        const bool yes = co_await std::move(asking);
        // A refusal ends the run before anything is stored. running_ is already false here, so the
        // user can change the selection and start again.
        if (!yes || !self)
            co_return;
    }

    running_ = true;
    // A message left by an earlier attempt disappears once this one starts to store.
    failure_->hide();
    refreshCount();
    // Each office-wide list is split by client once for the whole run.
    const ClientRecords records(invoices, payslips, employees, rents, journal);
    auto repository = container->read(declarationsRepositoryProvider);
    // Read once, so all declarations of a run are prepared with the same time.
    const QDateTime now = container->read(clockProvider)->now();
    int prepared = 0;
    // Clients are stored strictly one after another, so prepared is exact when one fails. Apart
    // from the failure branch the loop uses only local values, so it does not need the form to be
    // alive.
    for (const Company& client : chosen) {
        const Declaration declaration = prepareFor(client, records, choice, now);
        std::exception_ptr failure;
        try {
            auto storing = repository->upsert(declaration);
            co_await std::move(storing);
        } catch (...) {
            failure = std::current_exception();
        }
        // Stops at the first failure: if the third client fails, the message says 2, and those two
        // stay stored. The selection is kept, so another start takes all selected clients again,
        // including those already done.
        if (failure) {
            if (!self)
                co_return;
            running_ = false;
            // The three values go into one arg() call, which fills the places in a single pass.
            // With chained calls, a "%2" inside a client's name would be taken for a place to
            // fill.
            failure_->setText(l10n->translate("NewDeclarationDialog", "Preparing stopped at %1: %2. Declarations prepared before it: %3.")
                                  .arg(client.name, errorMessageOf(failure), QString::number(prepared)));
            failure_->show();
            refreshCount();
            co_return;
        }
        ++prepared;
    }
    if (!self)
        co_return;
    running_ = false;
    refreshCount();
    // Comes last because the callback closes the dialog that holds this form.
    if (onDone_)
        onDone_(prepared);
}

// Opens the form in a modal dialog and finishes when that dialog has ended. Does nothing without a
// context widget or a provider container.
QCoro::Task<> showNewDeclarationDialog(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    // The calling widget may be destroyed while the dialog is open, so it is checked again before
    // the message is shown on it.
    QPointer<QWidget> caller(context);
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->today();
    QPointer<QDialog> dialog = new QDialog(context->window());
    dialog->setObjectName(QStringLiteral("newDeclarationDialog"));
    dialog->setWindowTitle(l10n->translate("NewDeclarationDialog", "New declaration"));
    dialog->setModal(true);
    const QSize room = context->window()->size();
    // Leaves 48 pixels of the window free in each direction, within limits: a window of 1000 by
    // 700 gives 952 by 652. The side margins of 24 then leave the form 904, enough for two panes.
    // The lower limits win over a small window, so one 300 wide still gets a dialog of 360.
    dialog->resize(qMin(1180, qMax(360, room.width() - 48)), qMin(760, qMax(480, room.height() - 48)));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    // Stays -1 unless a run finishes, which tells a cancelled or closed dialog from a finished
    // run. It is shared because both the form's callback and this suspended coroutine use it.
    auto prepared = std::make_shared<int>(-1);
    auto* form = new NewDeclarationForm(today, [dialog, prepared](int count) {
        *prepared = count;
        if (dialog)
            dialog->accept();
    }, [dialog] {
        if (dialog)
            dialog->reject();
    }, dialog);
    layout->addWidget(form);
    showScrimBehind(dialog);
    // open() returns at once, so the coroutine waits on DialogEnd for the dialog to finish instead
    // of blocking in a nested event loop.
    dialog->open();
    DialogEnd ending(dialog.data());
    co_await ending;
    // The dialog is a child of the window and may have been destroyed with it, so the pointer is
    // checked first.
    if (dialog)
        dialog->deleteLater();
    if (*prepared >= 0 && caller)
        showSnackBar(caller, preparedText(*l10n, *prepared));
}

} // namespace merivane
