/*
 * Builds the page with the bank statement and cash-book tabs, and turns its clicks into bank
 * actions. The constructor lays out the widgets without texts; build then takes the current lists
 * from the providers into members, makes the translated parts when the language changes, and
 * refreshes both tabs from those members. Actions run as coroutines through the bank controller,
 * and a failed one is explained with the error the controller's state holds. The coroutine helpers
 * hold the page through a QPointer and test it again after waiting, because the page can be closed
 * while a file is picked or a change is stored.
 */
#include "features/bank/presentation/bank_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/table_read_error.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/app_card.h"
#include "core/widgets/column_fit.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/item_views.h"
#include "core/widgets/list_or_empty.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/domain/bank_overview.h"
#include "features/bank/domain/bank_reconciliation.h"
#include "features/bank/domain/bank_statement.h"
#include "features/bank/actions/bank_controller.h"
#include "features/bank/presentation/bank_forms.h"
#include "features/bank/presentation/bank_models.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QCoro/QCoroFuture>
#include <QHBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <variant>

namespace merivane {

namespace {

// Ink of the icons on filled buttons, as on the other pages.
const QColor filledInk(0x24, 0x27, 0x2B);

// The context serves only to look up the theme; it does not become the parent. The button starts
// without a parent and is handed to a PageHeader by buildTexts.
QPushButton* actionButton(const char* name, AppIcon icon, const QString& label, bool filled, QWidget* context)
{
    const AppColors c = AppTheme::of(context).colors();
    auto* button = new QPushButton(iconOf(icon, filled ? filledInk : c.primary, 18), label);
    button->setObjectName(QString::fromLatin1(name));
    if (filled)
        button->setProperty("variant", QStringLiteral("filled"));
    return button;
}

// Leaves the target untouched when there is no value, so the refreshes can work from the member
// lists without knowing the state of any stream. A list that has never loaded is simply empty.
template <class T>
void takeValue(const AsyncValue<QList<T>>& value, QList<T>& into)
{
    // A list that is reloading or failed keeps showing its last rows.
    if (value.hasValue())
        into = *value.value();
}

} // namespace

// Lays out only what does not depend on the language. The two headers, the tab labels and the
// empty states come from buildTexts, which build must run before refreshBank or refreshCashBook
// touches them.
BankScreen::BankScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("bankScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);

    column_->addWidget(makeTabs(content));

    bodies_ = new QStackedWidget(content);
    column_->addWidget(bodies_, 1);

    // The order fixes the page numbers: the bank body is 0 and the cash book 1, and showTab
    // selects them by number.
    bodies_->addWidget(makeBankBody());
    bodies_->addWidget(makeCashBook());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A short window scrolls the page as one rather than squeezing the account card or the lines.
    auto* page = scrollingPageBody(content, 1180);
    page->setObjectName(QStringLiteral("bankPage"));
    layout->addWidget(page);
}

// The bank and cash-book tabs.
QWidget* BankScreen::makeTabs(QWidget* content)
{
    tabs_ = new QWidget(content);
    auto* tabRow = new QHBoxLayout(tabs_);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    bankTab_ = new QPushButton(tabs_);
    bankTab_->setObjectName(QStringLiteral("tab-bank"));
    cashTab_ = new QPushButton(tabs_);
    cashTab_->setObjectName(QStringLiteral("tab-cashBook"));
    for (QPushButton* tab : {bankTab_, cashTab_}) {
        tab->setProperty("variant", QStringLiteral("segment"));
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tabRow->addWidget(tab);
    }
    tabRow->addStretch(1);
    // Connected to clicked, which setChecked does not emit, so showTab can set both buttons
    // without calling itself. A click on the tab already open unchecks it for a moment, and
    // showTab checks it again.
    connect(bankTab_, &QPushButton::clicked, this, [this] { showTab(false); });
    connect(cashTab_, &QPushButton::clicked, this, [this] { showTab(true); });
    return tabs_;
}

// The bank tab: chips, the account's card, what separates its balance from the ledger's, the lines.
QWidget* BankScreen::makeBankBody()
{
    auto* bankBody = new QWidget;
    auto* bankColumn = new QVBoxLayout(bankBody);
    bankColumn->setContentsMargins(0, 0, 0, 0);
    bankColumn->setSpacing(16);
    chipsRow_ = new QWidget(bankBody);
    new FlowLayout(chipsRow_, 8, 8);
    unmatchedChip_ = new QPushButton(chipsRow_);
    unmatchedChip_->setObjectName(QStringLiteral("unmatchedOnly"));
    unmatchedChip_->setProperty("variant", QStringLiteral("chip"));
    unmatchedChip_->setCheckable(true);
    unmatchedChip_->setCursor(Qt::PointingHandCursor);
    // The filter's truth is unmatchedOnly_, not the button: the click flips the member and
    // refreshBank writes it back to the chip. Setting the check there emits no clicked signal, so
    // there is no loop.
    connect(unmatchedChip_, &QPushButton::clicked, this, [this] {
        unmatchedOnly_ = !unmatchedOnly_;
        refreshBank();
    });
    chipsRow_->layout()->addWidget(unmatchedChip_);
    bankColumn->addWidget(chipsRow_);

    bankColumn->addWidget(makeAccountCard(bankBody));

    bankColumn->addWidget(makeMeetingCard(bankBody));

    linesStack_ = new ListOrEmpty(bankBody);
    lineModel_ = new BankLineModel(this);
    // Only a card's button answers a click.
    lines_ = newCardList(QStringLiteral("bankLines"), lineModel_, linesStack_, false);
    // An item view receives its mouse events on the viewport, so eventFilter has to be installed
    // there and not on the list itself.
    lines_->viewport()->installEventFilter(this);
    linesStack_->addWidget(lines_);
    // The statement lines keep room for a few cards however tall the part above them grows.
    linesStack_->setMinimumHeight(260);
    bankColumn->addWidget(linesStack_, 1);
    return bankBody;
}

// The account's card: its icon, name and IBAN, and its balance.
QWidget* BankScreen::makeAccountCard(QWidget* bankBody)
{
    auto* cardContent = new QWidget;
    auto* cardRow = new QHBoxLayout(cardContent);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(14);
    accountIcon_ = new QLabel(cardContent);
    cardRow->addWidget(accountIcon_);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    accountName_ = styledLabel(QString(), "titleMedium", nullptr, cardContent);
    accountName_->setObjectName(QStringLiteral("accountName"));
    accountIban_ = styledLabel(QString(), "mono", "muted", cardContent);
    accountIban_->setObjectName(QStringLiteral("accountIban"));
    names->addWidget(accountName_);
    names->addWidget(accountIban_);
    cardRow->addLayout(names, 1);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(2);
    balanceLabel_ = styledLabel(QString(), "labelMedium", "muted", cardContent);
    balanceLabel_->setAlignment(Qt::AlignRight);
    balance_ = new QLabel(cardContent);
    balance_->setObjectName(QStringLiteral("balance"));
    balance_->setAlignment(Qt::AlignRight);
    balance_->setStyleSheet(QStringLiteral("font-family: '%1'; font-size: 26px; font-weight: 600;").arg(monoFamily()));
    figures->addWidget(balanceLabel_);
    figures->addWidget(balance_);
    cardRow->addLayout(figures);
    accountCard_ = new AppCard(cardContent, bankBody);
    accountCard_->setObjectName(QStringLiteral("accountCard"));
    // Fixed height keeps the card at its size hint; spare height goes to the statement lines,
    // which are added with a stretch of 1.
    accountCard_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return accountCard_;
}

QWidget* BankScreen::makeMeetingCard(QWidget* bankBody)
{
    // What separates the page's balance from the ledger's can be a long list: it scrolls inside a
    // band of its own, so the account card and the statement lines keep their room.
    auto* meetingView = new QScrollArea;
    meetingView->setObjectName(QStringLiteral("ledgerMeetingView"));
    meetingView->setFrameShape(QFrame::NoFrame);
    meetingView->setWidgetResizable(true);
    meetingView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meetingView->setMaximumHeight(140);
    // With an ignored height hint the band takes what the layout can spare, from the minimum of
    // one text line set below up to the maximum of 140.
    meetingView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    meeting_ = styledLabel(QString(), "bodySmall", nullptr, meetingView);
    meeting_->setObjectName(QStringLiteral("ledgerMeeting"));
    meeting_->setTextFormat(Qt::PlainText);
    meeting_->setWordWrap(true);
    meeting_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    meeting_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Squeezed, the band still shows its first line (an empty strip would say nothing) and
    // scrolls to the rest.
    meetingView->setMinimumHeight(meeting_->fontMetrics().lineSpacing());
    meetingView->setWidget(meeting_);
    // QScrollArea::setWidget turns on the background fill of the widget it is given, so both fills
    // are switched off after that call. Done earlier, the label's setting would be undone.
    meetingView->viewport()->setAutoFillBackground(false);
    meeting_->setAutoFillBackground(false);
    meetingCard_ = new AppCard(meetingView, bankBody);
    return meetingCard_;
}

// The cash book: the table in a card, or the empty state.
QWidget* BankScreen::makeCashBook()
{
    bookStack_ = new ListOrEmpty;
    bookModel_ = new CashBookModel(this);
    book_ = new QTableView;
    book_->setObjectName(QStringLiteral("cashBook"));
    book_->setModel(bookModel_);
    setUpRowTable(book_, 40, TableCells::text);
    // Dates, references and amounts whole; the subject and the cashier's name give way first.
    QList<ColumnRule> rules(CashBookModel::ColumnCount);
    // The list begins with a default rule for each column, and the Column enum serves as the
    // index, so a column added to the enum before ColumnCount gets a default rule without a change
    // here.
    rules[CashBookModel::Subject] = {true, 2, 0};
    rules[CashBookModel::Cashier] = {true, 1, 0};
    rules[CashBookModel::Delete] = {false, 0, 40};
    fitColumnsToContent(book_, rules);
    connect(book_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid() || index.row() >= bookModel_->rows().size())
            return;
        // A copy, so that the id passed on to deleteMovement stays valid even if the model's rows
        // are replaced meanwhile.
        const CashBookRow row = bookModel_->rows().at(index.row());
        // A row with a movement id is a till movement: its delete column starts the deletion, and
        // a click on another column ends here without effect. The remaining rows are looked up as
        // invoices, and there a click on any column opens the invoice.
        if (row.movementId) {
            if (index.column() == CashBookModel::Delete)
                deleteMovement(*row.movementId);
            return;
        }
        const auto invoice = std::find_if(invoices_.cbegin(), invoices_.cend(), [&](const Invoice& i) { return i.id == row.invoiceId; });
        // The invoice may be gone from the current list; the click then does nothing.
        if (invoice == invoices_.cend())
            return;
        const AppRoute route = invoice->kind == InvoiceKind::sale ? AppRoute::saleDetail : AppRoute::purchaseDetail;
        ref().read(goRouterProvider)->goNamed(toName(route), {{QStringLiteral("invoiceId"), invoice->id}});
    });
    AppCard::Options tight;
    tight.padding = 4;
    bookStack_->addWidget(new AppCard(book_, tight));
    bookStack_->setMinimumHeight(260);
    return bookStack_;
}

// Turns a click on the drawn button or pill of a statement card into an action. The cards are
// painted, not made of widgets, so the hit is worked out from the card's rectangle.
bool BankScreen::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<ItemClick> click = itemClickOf(lines_, watched, event);
    if (click && click->index.row() < lineModel_->rows().size()) {
        const bool matched = click->index.data(BankLineModel::IsMatchedRole).toBool();
        // This must be the same text that buildTexts gives the delegate: actionRect derives the
        // width from it, and with another text the clickable area would no longer fit the painted
        // button.
        const QString label = l10n_->translate("BankScreen", "Match to…");
        if (BankLineDelegate::actionRect(click->rect, label, lines_).contains(click->at)) {
            const BankTransaction line = lineModel_->rows().at(click->index.row());
            // One rectangle serves both states: on a matched line it is the pill, which opens the
            // unmatch menu, and on an open line it is the button, which opens the match sheet.
            if (matched)
                lineMenu(line, lines_->viewport()->mapToGlobal(click->at));
            else
                openMatchSheet(line);
            // Consumes the click on the button. Clicks elsewhere on the card go on to the base
            // class.
            return true;
        }
    }
    return ConsumerWidget::eventFilter(watched, event);
}

// The order matters: l10n_ is set first, then buildTexts creates the headers and buttons, and only
// then do the refreshes use them. Both tabs are refreshed whichever is shown, so showTab has only
// to switch what is visible.
void BankScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // The texts are rebuilt only when the locale name changes; a build caused by new data keeps
    // the headers and their buttons.
    if (l10n_->localeName() != shownLanguage_) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    // Kept while the page is open, so that a failed action's error can still be read.
    ref.listen(bankControllerProvider, [](const AsyncValue<Void>&) {});
    takeValue(ref.watch(bankAccountsStreamProvider), accounts_);
    takeValue(ref.watch(bankTransactionsStreamProvider), statementLines_);
    takeValue(ref.watch(invoicesStreamProvider), invoices_);
    takeValue(ref.watch(cashMovementsStreamProvider), movements_);
    takeValue(ref.watch(journalStreamProvider), journal_);
    refreshBank();
    refreshCashBook();
}

// Replaces the headers, empty states and line delegate with ones in the new language. On the first
// run there are no headers yet, and deleting a null pointer does nothing. The caller must refresh
// both tabs afterwards, since the new buttons start enabled and the chip and header figures are
// written there.
void BankScreen::buildTexts(const AppL10n& t)
{
    delete bankHeader_;
    delete cashHeader_;
    // Kept in a local because it stays enabled at all times. Import and add line are members,
    // since refreshBank disables them while no account is shown.
    auto* newAccount = actionButton("newAccount", AppIcon::accountBalance, t.translate("BankScreen", "New bank account"), false, this);
    connect(newAccount, &QPushButton::clicked, this, [this] { openNewAccount(); });
    importButton_ = actionButton("importStatement", AppIcon::upload,
                                 t.translate("BankScreen", "Import statement (CSV)"), false, this);
    connect(importButton_, &QPushButton::clicked, this, [this] { importStatement(); });
    addLineButton_ = actionButton("addLine", AppIcon::add, t.translate("BankScreen", "Add line"), true, this);
    connect(addLineButton_, &QPushButton::clicked, this, [this] { openAddLine(); });
    bankHeader_ = new PageHeader(t.translate("BankScreen", "Bank & cash"),
                                 t.translate("BankScreen", "Statement lines, matched to invoices or accounts."),
                                 {}, {newAccount, importButton_, addLineButton_});
    bankHeader_->setObjectName(QStringLiteral("bankHeader"));

    exportButton_ = actionButton("exportCashBook", AppIcon::tableChart, t.translate("BankScreen", "Export to Excel"), false, this);
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportCashBook(); });
    auto* movement = actionButton("cashMovement", AppIcon::add, t.translate("BankScreen", "Cash movement"), true, this);
    connect(movement, &QPushButton::clicked, this, [this] { openCashMovement(); });
    // The subtitle is left empty here; refreshCashBook fills in the closing balance.
    cashHeader_ = new PageHeader(t.translate("BankScreen", "Cash book"), QString(), {}, {exportButton_, movement});
    cashHeader_->setObjectName(QStringLiteral("cashHeader"));
    // Both headers go above the tabs, at places 0 and 1. A deleted widget leaves its layout, so
    // the same places are right again after a change of language.
    column_->insertWidget(0, bankHeader_);
    column_->insertWidget(1, cashHeader_);

    const AppColors c = AppTheme::of(this).colors();
    bankTab_->setText(t.translate("BankScreen", "Bank"));
    bankTab_->setIcon(iconOf(AppIcon::accountBalance, c.onSurface, 18));
    cashTab_->setText(t.translate("BankScreen", "Cash book"));
    cashTab_->setIcon(iconOf(AppIcon::pointOfSale, c.onSurface, 18));
    balanceLabel_->setText(t.translate("BankScreen", "Balance"));

    // A view does not take ownership of its delegate. Without this delete, each change of language
    // would leave another old delegate alive as a child of the list until the list itself goes.
    delete lines_->itemDelegate();
    lineDelegate_ = new BankLineDelegate(t.translate("BankScreen", "Match to…"), lines_);
    lines_->setItemDelegate(lineDelegate_);
    auto* noLines = new EmptyState(AppIcon::accountBalance, t.translate("BankScreen", "No statement lines yet"), QString());
    noLines->setObjectName(QStringLiteral("noLines"));
    linesStack_->setEmptyState(noLines);
    auto* noBook = new EmptyState(AppIcon::pointOfSale, t.translate("BankScreen", "No statement lines yet"), QString());
    noBook->setObjectName(QStringLiteral("noCashRows"));
    bookStack_->setEmptyState(noBook);
    // Applies the current tab to the new headers; otherwise both would be visible at once.
    showTab(cashBookShown_);
}

// Remembers the choice in cashBookShown_, so that buildTexts can restore it on new headers. The
// headers are tested for null because they do not exist until buildTexts has run.
void BankScreen::showTab(bool cashBook)
{
    cashBookShown_ = cashBook;
    bankTab_->setChecked(!cashBook);
    cashTab_->setChecked(cashBook);
    if (bankHeader_)
        bankHeader_->setVisible(!cashBook);
    if (cashHeader_)
        cashHeader_->setVisible(cashBook);
    bodies_->setCurrentIndex(cashBook ? 1 : 0);
}

// Makes the chips anew only when the accounts' ids, names or order differ from the last ones. A
// change of balance alone, for example, keeps the existing chips.
void BankScreen::rebuildAccountChips()
{
    QList<std::pair<QString, QString>> shown;
    for (const BankAccount& account : accounts_)
        shown.append({account.id, account.name});
    // With no accounts, having no chip widget is the right state, so the missing widget counts as
    // a change only when there is something to show. This return also matters when a chip is
    // clicked: its callback runs refreshBank with the same accounts, and without the return the
    // chips would be deleted inside their own callback.
    if (shown == chipAccounts_ && (accountChips_ || shown.isEmpty()))
        return;
    chipAccounts_ = shown;
    delete accountChips_;
    accountChips_ = nullptr;
    // The cast relies on makeBankBody having given chipsRow_ a FlowLayout.
    auto* flow = static_cast<FlowLayout*>(chipsRow_->layout());
    // Taken out and added again at the end, so that the unmatched chip stays behind the account
    // chips. Removing it from the layout does not delete it.
    flow->removeWidget(unmatchedChip_);
    if (!shown.isEmpty()) {
        QList<ChipOption> options;
        for (const auto& [id, name] : shown)
            options.append({id, name});
        accountChips_ = new FilterChips(options, selectedAccountId_.value_or(QString()), [this](const QString& id) {
            selectedAccountId_ = id;
            refreshBank();
        }, chipsRow_);
        accountChips_->setObjectName(QStringLiteral("accountChips"));
        flow->addWidget(accountChips_);
    }
    flow->addWidget(unmatchedChip_);
}

// Recomputes the whole bank tab from the member lists, the selected account and the unmatched
// filter. It needs l10n_ and the buttons from buildTexts, and can be called as often as wished.
void BankScreen::refreshBank()
{
    const BankOverview overview = bankOverviewOf(accounts_, statementLines_, selectedAccountId_, unmatchedOnly_);
    // The account the overview settled on becomes the selection, not the one asked for. The chips,
    // the card and later imports then refer to the same account, and with no account the selection
    // is cleared.
    selectedAccountId_ = overview.account ? std::optional<QString>(overview.account->id) : std::nullopt;
    shownAccount_ = overview.account;
    rebuildAccountChips();
    if (accountChips_)
        accountChips_->setSelected(selectedAccountId_.value_or(QString()));
    unmatchedChip_->setText(l10n_->translate("BankScreen", "Unmatched") + QStringLiteral(" (%1)").arg(overview.unmatchedCount));
    unmatchedChip_->setChecked(unmatchedOnly_);
    importButton_->setEnabled(overview.account.has_value());
    addLineButton_->setEnabled(overview.account.has_value());
    accountCard_->setVisible(overview.account.has_value());
    if (overview.account) {
        const AppColors c = AppTheme::of(this).colors();
        accountIcon_->setPixmap(iconOf(overview.account->isCash ? AppIcon::pointOfSale : AppIcon::accountBalance, c.primary, 28).pixmap(28, 28));
        accountName_->setText(overview.account->name);
        accountIban_->setText(overview.account->iban);
        accountIban_->setVisible(!overview.account->iban.isEmpty());
        balance_->setText(formatMoney(overview.balance));
    }
    // Only a bank account is compared with the ledger; the card is hidden for a cash account and
    // when no account is shown.
    const bool meets = overview.account && !overview.account->isCash;
    meetingCard_->setVisible(meets);
    // The comparison gets all statement lines, not overview.lines, so switching the unmatched
    // filter does not alter its result.
    if (meets)
        meeting_->setText(meetingText(bankReconciliationOf(*overview.account, statementLines_, invoices_, journal_),
                                      overview.account->ledgerAccount));
    if (overview.lines != lineModel_->rows() || lineModel_->rowCount() == 0)
        lineModel_->setRows(overview.lines, l10n_);
    linesStack_->showEmpty(overview.lines.isEmpty());
}

// The ledger's balance of the account beside the page's, and the items that make the difference.
QString BankScreen::meetingText(const BankReconciliation& meeting, const QString& ledgerAccount) const
{
    const AppL10n& t = *l10n_;
    QStringList text;
    // Both values go into one arg call, which replaces the places in a single pass, so a percent
    // sign inside a value is not taken for another place. The entries below rely on this for their
    // free-text descriptions.
    text << t.translate("BankScreen", "Ledger account %1: %2").arg(ledgerAccount, formatMoney(meeting.ledgerBalance));
    // A difference of zero is not enough. An entry of 50 with no statement line and a line of 50
    // not yet booked cancel each other out, yet both still have to be listed.
    if (meeting.difference() == 0 && meeting.bookedWithoutLine.isEmpty() && meeting.linesNotBooked.isEmpty()) {
        text << t.translate("BankScreen", "It agrees with the bank balance.");
        return text.join(QLatin1Char('\n'));
    }
    text << t.translate("BankScreen", "Difference: %1").arg(formatMoney(meeting.difference()));
    if (meeting.openingDifference != 0)
        text << t.translate("BankScreen", "Opening balance in the ledger differs by %1")
                    .arg(formatMoney(meeting.openingDifference));
    if (!meeting.bookedWithoutLine.isEmpty()) {
        text << t.translate("BankScreen", "Booked in the ledger, with no statement line:");
        for (const BookedWithoutLine& entry : meeting.bookedWithoutLine)
            text << QStringLiteral("  %1  %2  %3").arg(formatDate(entry.date), entry.description, formatMoney(entry.amount));
    }
    if (!meeting.linesNotBooked.isEmpty()) {
        text << t.translate("BankScreen", "Statement lines not yet booked:");
        for (const BankTransaction& line : meeting.linesNotBooked)
            text << QStringLiteral("  %1  %2  %3").arg(formatDate(line.date), line.description, formatMoney(line.amount));
    }
    return text.join(QLatin1Char('\n'));
}

// Recomputes the cash book from the invoices, the movements and the till's opening balance. The
// rows and the opening balance are kept in members, which the export reads later.
void BankScreen::refreshCashBook()
{
    const auto till = std::find_if(accounts_.cbegin(), accounts_.cend(), [](const BankAccount& a) { return a.isCash; });
    // The first cash account counts as the till; without one the book opens at 0.
    openingBalance_ = till != accounts_.cend() ? till->openingBalance : 0;
    QList<CashBookRow> rows = CashBook::rows(invoices_, movements_, openingBalance_);
    // Each row carries the balance in its balance field, so the last one holds the closing figure.
    // With no rows nothing has moved, and the opening balance is also the closing one.
    const double closing = rows.isEmpty() ? openingBalance_ : rows.last().balance;
    cashHeader_->setSubtitle(l10n_->translate("BankScreen", "Balance") + QStringLiteral(": ") + formatMoney(closing));
    exportButton_->setEnabled(!rows.isEmpty());
    if (rows != bookRows_ || bookModel_->rowCount() != rows.size()) {
        // The copy has to be taken before the rows are moved into the model. From there on
        // bookRows_ is the list to read, as the empty-state check below does.
        bookRows_ = rows;
        const AppColors c = AppTheme::of(this).colors();
        bookModel_->setRows(std::move(rows), l10n_, c.primary, c.error);
    }
    bookStack_->showEmpty(bookRows_.isEmpty());
}

// Meant to be called right after an action has failed, while the controller's state still holds
// that error. If the error yields no text, a general message stands in.
QString BankScreen::failureText()
{
    const AsyncValue<Void> state = ref().read(bankControllerProvider);
    const QString text = bankErrorText(state.errorPtr(), *l10n_);
    return !text.isEmpty() ? text : l10n_->translate("BankScreen", "The change was not saved.");
}

// Runs an action that has no form of its own to report to: success is silent, failure shows a
// snack bar. With the page as context, the callback is not called once the page has been
// destroyed.
void BankScreen::runAction(QCoro::Task<bool> action)
{
    QCoro::connect(std::move(action), this, [this](bool done) {
        if (!done)
            showSnackBar(this, failureText());
    });
}

// Stores a form's value and answers in the form's terms: no value means stored, a text means it
// failed and why. If the page is gone the text is empty, since its translations and controller can
// no longer be reached. The arguments are taken by value because a coroutine may outlive its
// caller's variables.
template <class T>
QCoro::Task<std::optional<QString>> BankScreen::storeWith(QPointer<BankScreen> page, QCoro::Task<bool> (BankController::*action)(T),
                                                          T value)
{
    if (!page)
        co_return QString();
    BankController& controller = page->ref().notifier(bankControllerProvider);
    auto running = (controller.*action)(std::move(value));
    const bool done = co_await std::move(running);
    if (done)
        co_return std::nullopt;
    // The page may have been destroyed during the wait, so the pointer is tested again before the
    // failure is read from it.
    if (!page)
        co_return QString();
    co_return page->failureText();
}

// Binds a controller method into a function that a form can keep. The lambda is not itself a
// coroutine: it passes copies of its captures to storeWith, so a running store does not depend on
// the lambda still existing.
template <class T>
std::function<QCoro::Task<std::optional<QString>>(T)> BankScreen::storeThrough(QCoro::Task<bool> (BankController::*action)(T))
{
    QPointer<BankScreen> page(this);
    return [page, action](T value) { return storeWith<T>(page, action, std::move(value)); };
}

void BankScreen::openAddLine()
{
    if (!shownAccount_)
        return;
    // A copy, because refreshBank replaces shownAccount_ when data arrives or another chip is
    // chosen. The form keeps the account that was shown when it opened.
    const BankAccount account = *shownAccount_;
    const QDateTime now = ref().read(clockProvider)->now();
    const auto l10n = l10n_;
    const StoreAction<BankTransaction> store = storeThrough(&BankController::addTransaction);
    auto closed = showFormSheet<bool>(this, 380, [account, now, l10n, store](FormSheet& sheet) {
        return new AddLineForm(account, now, l10n, store, [&sheet] { sheet.close(true); }, [&sheet] { sheet.dismiss(); });
    });
    // The sheet's result is not needed: saving goes through the store function handed to the form.
    QCoro::connect(std::move(closed), this, [](const std::optional<bool>&) {});
}

// An account belongs to a company, so nothing opens while no company is selected. The id is read
// once, and the form keeps it even if the selection changes meanwhile.
void BankScreen::openNewAccount()
{
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    if (!companyId)
        return;
    const auto l10n = l10n_;
    const StoreAction<BankAccount> store = storeThrough(&BankController::saveAccount);
    auto closed = showFormSheet<bool>(this, 420, [company = *companyId, l10n, store](FormSheet& sheet) {
        return new NewAccountForm(company, l10n, store, [&sheet] { sheet.close(true); }, [&sheet] { sheet.dismiss(); });
    });
    QCoro::connect(std::move(closed), this, [](const std::optional<bool>&) {});
}

void BankScreen::openCashMovement()
{
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    if (!companyId)
        return;
    const QDateTime now = ref().read(clockProvider)->now();
    const AppUserPtr user = ref().read(currentUserProvider);
    // With no signed-in user the form starts with an empty cashier name.
    const QString cashier = user ? user->name : QString();
    const auto l10n = l10n_;
    const StoreAction<CashMovement> store = storeThrough(&BankController::addCashMovement);
    auto closed = showFormSheet<bool>(this, 380, [company = *companyId, now, cashier, l10n, store](FormSheet& sheet) {
        return new CashMovementForm(company, now, cashier, l10n, store, [&sheet] { sheet.close(true); }, [&sheet] { sheet.dismiss(); });
    });
    QCoro::connect(std::move(closed), this, [](const std::optional<bool>&) {});
}

void BankScreen::openMatchSheet(const BankTransaction& line)
{
    // The candidates are read once, as the sheet opens.
    const QList<MatchCandidate> candidates = matchCandidatesOf(ref().read(openInvoicesProvider), line);
    const QList<Account> accounts = matchableAccounts();
    const auto l10n = l10n_;
    auto chosen = showFormSheet<MatchChoice>(this, 560, [line, candidates, accounts, l10n](FormSheet& sheet) {
        return new MatchSheet(line, candidates, accounts, *l10n, [&sheet](MatchChoice choice) { sheet.close(std::move(choice)); });
    });
    // The line is captured by value, since the caller's reference is long gone when the sheet
    // closes. No choice means the sheet was left without matching, and nothing is changed.
    QCoro::connect(std::move(chosen), this, [this, line](const std::optional<MatchChoice>& choice) {
        if (!choice)
            return;
        BankController& controller = ref().notifier(bankControllerProvider);
        // The choice holds either an invoice or an account as a string; if it is not an invoice,
        // the string alternative must be present.
        if (const Invoice* invoice = std::get_if<Invoice>(&*choice))
            runAction(controller.matchInvoice(line, *invoice));
        else
            runAction(controller.matchAccount(line, std::get<QString>(*choice)));
    });
}

void BankScreen::lineMenu(const BankTransaction& line, const QPoint& at)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("lineMenu"));
    // popup returns at once, so the menu has to outlive this function; it deletes itself when
    // closed. For the same reason the action captures its own copy of the line.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* unmatch = menu->addAction(l10n_->translate("BankScreen", "Unmatch"));
    connect(unmatch, &QAction::triggered, this, [this, line] { unmatchLine(line); });
    menu->popup(at);
}

void BankScreen::unmatchLine(const BankTransaction& line)
{
    runAction(ref().notifier(bankControllerProvider).unmatch(line));
}

// Finds the movement by id in the current list, asks for confirmation, then deletes. An id that is
// no longer in the list ends quietly without a question.
void BankScreen::deleteMovement(const QString& movementId)
{
    const auto movement = std::find_if(movements_.cbegin(), movements_.cend(), [&](const CashMovement& m) { return m.id == movementId; });
    if (movement == movements_.cend())
        return;
    // The amount is stored in whole cents, so 1250 is formatted as 12.5 units of currency. The
    // question shows the description before it, or the amount alone if the description is blank.
    const QString amount = formatMoney(double(movement->amountCents) / 100);
    const QString record = movement->description.trimmed().isEmpty() ? amount : movement->description.trimmed() + QStringLiteral(" · ") + amount;
    // The movement is copied into the callback: movements_ can be replaced while the dialog is
    // open, which would leave the iterator dangling.
    QCoro::connect(confirmDeletion(QPointer<QWidget>(this), record), this, [this, removed = *movement](bool confirmed) {
        if (confirmed)
            runAction(ref().notifier(bankControllerProvider).deleteCashMovement(removed));
    });
}

// Picks, reads and stores a statement in turn. The account and company ids are fixed by the
// caller, so choosing another chip meanwhile does not redirect the import. After each wait the
// page is tested, and the work stops there if it has closed.
QCoro::Task<> BankScreen::importInto(QPointer<BankScreen> page, QString accountId, QString companyId)
{
    // The size is checked before the file is read: a statement over the limit is never loaded.
    auto picking = FilePicker::pick(page, {QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("xlsx")}, false,
                                    BankStatement::maxBytes);
    const QList<PickedFile> files = co_await std::move(picking);
    // An empty list means no file was picked, which needs no message.
    if (!page || files.isEmpty())
        co_return;
    const PickedFile& file = files.first();
    if (!file.isRead()) {
        showSnackBar(page, file.message);
        co_return;
    }
    if (file.bytes.isEmpty())
        co_return;
    // Holding a share of the translations keeps them valid across the waits below, whatever the
    // page does with its own pointer.
    const std::shared_ptr<const AppL10n> l10n = page->l10n_;
    // Read away from the UI thread. The lines get their ids here, from what they hold: picking the
    // same file again after a failed import stores only what is missing.
    auto staging = QtConcurrent::run([bytes = file.bytes, name = file.name, companyId, accountId]() -> std::variant<StagedStatement, QString> {
        // The worker uses only its own copies and never touches the page. A table that cannot be
        // read comes back as its failure code written as a number, so code 2 travels as the text
        // 2, and the UI thread turns it into a message.
        try {
            return StatementStaging::stage(bytes, name, companyId, accountId);
        } catch (const TableReadError& error) {
            return QString::number(int(error.failure()));
        }
    });
    const std::variant<StagedStatement, QString> staged = co_await std::move(staging);
    if (!page)
        co_return;
    if (const QString* failure = std::get_if<QString>(&staged)) {
        showSnackBar(page, tableReadMessage(TableReadFailure(failure->toInt()), *l10n));
        co_return;
    }
    // An import already handed to the controller is not cancelled here if the page closes; only
    // its report is dropped.
    auto importing = page->ref().notifier(bankControllerProvider).importStatement(std::get<StagedStatement>(staged));
    const std::optional<StatementImportReport> report = co_await std::move(importing);
    if (!page)
        co_return;
    showSnackBar(page, report ? statementReportText(*report, *l10n) : page->failureText());
}

void BankScreen::importStatement()
{
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    // Both an account and a company are needed, and they are copied as they stand at the click.
    if (!shownAccount_ || !companyId)
        return;
    QCoro::connect(importInto(QPointer<BankScreen>(this), shownAccount_->id, *companyId), this, [] {});
}

// The table and translations are parameters by value, so they live in the coroutine until the
// download has finished, even if the page refreshes or closes first.
QCoro::Task<> BankScreen::saveCashBook(QPointer<BankScreen> page, ReportTable table, std::shared_ptr<const AppL10n> l10n)
{
    const QString baseName = QStringLiteral("libri-i-arkes");
    try {
        auto saving = downloadTable(page, table, baseName, DownloadKind::xlsx);
        // The download tells the user it saved the file, and what a workbook had to cut.
        co_await std::move(saving);
    } catch (...) {
        // Any failure of the download ends here and is shown if the page is still open; otherwise
        // there is nowhere left to show it.
        if (page)
            showSnackBar(page, l10n->translate("BankScreen", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

// Exports the rows as last refreshed, with the opening balance they were computed from, so the
// file agrees with the table on the page. Both are turned into a table before the download starts,
// so later changes do not reach the file.
void BankScreen::exportCashBook()
{
    if (bookRows_.isEmpty())
        return;
    QCoro::connect(saveCashBook(QPointer<BankScreen>(this), CashBook::table(bookRows_, openingBalance_, *l10n_), l10n_), this, [] {});
}

} // namespace merivane
