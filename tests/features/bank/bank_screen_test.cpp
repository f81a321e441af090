// The bank page driven as a user would: its two tabs, the match sheet and the forms, on the
// in-memory demo data of the trading company.
#include "core/data/local_entity_repository.h"
#include "core/utils/formats.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "features/auth/data/auth_providers.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/presentation/bank_forms.h"
#include "features/bank/presentation/bank_models.h"
#include "features/bank/presentation/bank_screen.h"
#include "features/demo/domain/demo_seed.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/page_fixture.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/deletion_question.h"
#include "support/demo_content.h"
#include "support/failing_repository.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QString trading = DemoSeed::tradingCompanyId();
// The one clock of these tests: the demo lines are made for its day, the page window is given it,
// and a line added by hand is expected to carry exactly this moment as its date.
const QDateTime now(QDate(2026, 6, 20), QTime(9, 30));

// An amount as the page writes it, with the no-break space before the euro sign.
QString euros(const char* amount)
{
    return QString::fromLatin1(amount) + QChar(0xA0) + QChar(0x20AC);
}

// The file the open dialog answers, and where a saved file goes.
class PickedPaths : public FileDialogs {
public:
    QString toOpen;
    QString toSave;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override
    {
        QString chosen = toSave;
        co_return chosen;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override
    {
        QString chosen = toOpen;
        co_return chosen;
    }
};

// The demo statement's seven lines "bt1" to "bt7", without the payments of the year the demo adds
// ("bt-..."): the cases below count and read those seven.
QList<BankTransaction> statementLines(QDate day)
{
    // Only ids with a dash after "bt" are dropped, so "bt1" stays. Tests may still add lines with
    // ids such as "bt-86" later, because the filter runs once, when the store is seeded.
    QList<BankTransaction> lines;
    for (const BankTransaction& line : DemoSeed::bankTransactions(day))
        if (!line.id.startsWith(QLatin1String("bt-")))
            lines.append(line);
    return lines;
}

// Each test calls open() before anything else: until then the window, the screen and the three
// repositories are null. The repositories are kept here as well as handed to the page, so a test
// can write behind the page's back, read what the page stored, count its writes or make them fail.
// Bank accounts and invoices are not held here; tests reach them through window->container.
class BankPage : public ::testing::Test {
protected:
    void open(std::optional<QString> company = trading, int width = 1200)
    {
        // The seed goes straight into the inner store, so it does not count as a write on the
        // failing wrapper around it. Tests can therefore expect writes to be 0 until the page
        // itself saves something.
        lines = std::make_shared<FailingRepository<BankTransaction>>(std::make_shared<LocalEntityRepository<BankTransaction>>(
            std::make_shared<BankTransactionCodec>(), statementLines(now.date())));
        // No movements are seeded, so a movement found in this store later is one that the test
        // recorded through the form.
        movements = std::make_shared<FailingRepository<CashMovement>>(
            std::make_shared<LocalEntityRepository<CashMovement>>(std::make_shared<CashMovementCodec>()));
        // The journal starts empty while the statement lines do not. The ledger side of the page
        // therefore shows just what a test books, and an entry found under a line's or movement's
        // id was made during the test.
        journal = std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>());
        auto user = std::make_shared<AppUser>();
        user->id = QStringLiteral("u1");
        user->name = QStringLiteral("Arta Krasniqi");
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/bank");
        // Plain labels are enough for the target pages, since the tests look at the router's
        // location and not at what is shown there. Both detail routes are present because a
        // payment row can belong to a sale or a purchase.
        config.routes = {RouteNode::page(QStringLiteral("/bank"), QStringLiteral("bank"), [](const RouterState&) { return new QLabel("bank"); }),
                         RouteNode::page(QStringLiteral("/sales/:invoiceId"), QStringLiteral("saleDetail"),
                                         [](const RouterState&) { return new QLabel("sale"); }),
                         RouteNode::page(QStringLiteral("/purchases/:invoiceId"), QStringLiteral("purchaseDetail"),
                                         [](const RouterState&) { return new QLabel("purchase"); })};
        router = std::make_shared<GoRouter>(config);
        // The repositories are cast to their interface type because the providers hold a
        // shared_ptr to EntityRepository, not to the failing or local class. The fixture's own
        // pointers and the page thus share the same objects.
        window = std::make_unique<PageWindow>(
            company, now, width,
            merivane::testing::withDemoContent(
                {bankTransactionsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<BankTransaction>>(lines)),
                 cashMovementsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<CashMovement>>(movements)),
                 journalRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<JournalEntry>>(journal)),
                 currentUserProvider.overrideWithValue(AppUserPtr(user)),
                 fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)), goRouterProvider.overrideWithValue(router)}));
        screen = window->show(new BankScreen);
    }
    // A test that stops at a failed ASSERT can leave a sheet open. The sheet is closed first, then
    // the pending events run while the window and its container still exist, and only then is the
    // window destroyed.
    void TearDown() override
    {
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
        window.reset();
    }

    bool until(const std::function<bool()>& done) { return runEventsUntil(done); }
    template <class W>
    W* find(const char* name) const
    {
        // Gives null when no child has that name and type. Some tests rely on this to show that a
        // widget was not made, while button() and balance() are for widgets that must exist.
        return screen->findChild<W*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QString balance() const { return find<QLabel>("balance")->text(); }
    // Reads the ids from the model in row order, so comparing the list checks the sorting, the
    // account and the unmatched filter at once.
    QStringList shownLines() const
    {
        QStringList ids;
        for (const BankTransaction& line : screen->lineModel()->rows())
            ids << line.id;
        return ids;
    }
    // Reads the store and not the model, so a test sees what was saved even before the page has
    // caught up. The id must exist in the trading company, as the result is unwrapped without a
    // check.
    BankTransaction storedLine(const QString& id) { return await(lines->getById(trading, id)).value(); }
    // The form open in a sheet now.
    template <class Form>
    Form* form()
    {
        // Sheets open asynchronously, so this runs events until the open dialog contains a Form.
        // The condition stores what it finds as it goes; when the wait runs out the result is
        // null, which is why callers assert on it.
        Form* found = nullptr;
        until([&] { return openDialog() && (found = openDialog()->findChild<Form*>()); });
        return found;
    }
    // Replaces the field's text by an edit, not by setText(), so that a validator on the field has
    // its say as it would for a user. A failed ASSERT here ends this helper only, and the test
    // goes on.
    static void type(QWidget* form, const char* field, const QString& text)
    {
        auto* input = form->findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_TRUE(input) << field;
        input->selectAll();
        input->del();
        input->insert(text);
    }
    static void press(QWidget* form, const char* name) { QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton); }

    std::shared_ptr<FailingRepository<BankTransaction>> lines;
    std::shared_ptr<FailingRepository<CashMovement>> movements;
    std::shared_ptr<LocalEntityRepository<JournalEntry>> journal;
    // Made with the fixture and not in open(), so a test can set the paths at any point before the
    // page asks for a file; the page holds the same object.
    std::shared_ptr<PickedPaths> dialogs = std::make_shared<PickedPaths>();
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<PageWindow> window;
    BankScreen* screen = nullptr;
};

} // namespace

TEST_F(BankPage, ShowsTheAccountsBalanceAndItsLinesNewestFirst)
{
    open();
    // The lines reach the page through a stream, so the first check has to wait for them. Of the
    // seven seeded lines six belong to the account shown first; "bt7" is not among them.
    ASSERT_TRUE(until([&] { return shownLines().size() == 6; }));
    // 4,200 + 979.40 − 1,486.80 − 12.00 + 800.00 − 450.00 + 604.80
    EXPECT_EQ(balance(), euros("4.635,40"));
    EXPECT_EQ(shownLines(), (QStringList {"bt6", "bt5", "bt4", "bt3", "bt1", "bt2"}));
    // The count is of the three lines listed under the filter below: bt6, bt5 and bt3. It does not
    // depend on whether the filter is on.
    EXPECT_EQ(button("unmatchedOnly")->text(), "Unmatched (3)");
    EXPECT_EQ(find<QLabel>("accountName")->text(), QString::fromUtf8("Lumora · llogaria rrjedhëse"));
    EXPECT_TRUE(button("importStatement")->isEnabled());
    EXPECT_TRUE(button("addLine")->isEnabled());

    // The filter shows the unmatched lines; the balance still counts them all, and both the
    // filter and the account stay through a visit to the cash book.
    QTest::mouseClick(button("unmatchedOnly"), Qt::LeftButton);
    EXPECT_EQ(shownLines(), (QStringList {"bt6", "bt5", "bt3"}));
    QTest::mouseClick(button("tab-cashBook"), Qt::LeftButton);
    EXPECT_TRUE(screen->isCashBookShown());
    QTest::mouseClick(button("tab-bank"), Qt::LeftButton);
    EXPECT_EQ(shownLines(), (QStringList {"bt6", "bt5", "bt3"}));
    EXPECT_EQ(balance(), euros("4.635,40"));

    // The till's chip shows its own lines: none.
    QTest::mouseClick(find<FilterChips>("accountChips")->chipFor(QStringLiteral("ba-cash")), Qt::LeftButton);
    EXPECT_EQ(screen->selectedAccountId(), QStringLiteral("ba-cash"));
    EXPECT_TRUE(find<EmptyState>("noLines")->isVisible());
    EXPECT_EQ(balance(), euros("350,00"));
}

// Under the account stands its ledger account's balance and what makes the two differ: here a bank
// receipt booked with no statement line, and the lines not booked (this journal holds no others).
TEST_F(BankPage, ShowsHowTheBalanceAndTheLedgersBankAccountMeet)
{
    // The entry debits 250 to 1100 and its id belongs to no statement line. Ledger less page is
    // 250 - 4,635.40 = -4,385.40, which is made up of -4,200 of opening that this journal lacks,
    // +250 booked without a line, and -435.40, the sum of the six lines that are not booked.
    open();
    JournalEntry receipt;
    receipt.id = QStringLiteral("je-pay-x");
    receipt.companyId = trading;
    receipt.date = QDateTime(QDate(2026, 6, 3), QTime(0, 0));
    receipt.description = QStringLiteral("Arkëtim pa ekstrakt");
    receipt.source = JournalSource::payment;
    receipt.lines = {JournalLine {QStringLiteral("1100"), 250, 0, {}, std::nullopt},
                     JournalLine {QStringLiteral("1200"), 0, 250, {}, std::nullopt}};
    await(journal->upsert(receipt));
    auto* meeting = find<QLabel>("ledgerMeeting");
    ASSERT_TRUE(meeting);
    // The label is rewritten when the journal's stream delivers the new entry, so the test waits
    // for the entry's description and reads the whole text only then.
    ASSERT_TRUE(until([&] { return meeting->text().contains(QStringLiteral("Arkëtim pa ekstrakt")); }));
    const QString text = meeting->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ledger account 1100: ") + euros("250,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Difference: "))) << text.toStdString();
    // Only the digits are looked for, so this check says nothing about the sign of the difference.
    EXPECT_TRUE(text.contains(QStringLiteral("4.385,40"))) << "250.00 against the page's 4,635.40: " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Booked in the ledger, with no statement line:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Statement lines not yet booked:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Provizion mirëmbajtje llogarie"))) << text.toStdString();

    QTest::mouseClick(find<FilterChips>("accountChips")->chipFor(QStringLiteral("ba-cash")), Qt::LeftButton);
    EXPECT_FALSE(meeting->isVisible()) << "the till has its cash book";
}

TEST_F(BankPage, ACompanyWithoutAccountsHasNothingToImportInto)
{
    open(QStringLiteral("co-empty"));
    // Nothing is going to appear for this company, so there is no condition to wait for; the
    // events are simply run out before the empty state is read.
    drainEvents();
    // With no accounts the chips are not merely hidden, they do not exist. Without an account a
    // new line would have nowhere to go, hence the two disabled buttons further down.
    EXPECT_EQ(find<FilterChips>("accountChips"), nullptr);
    EXPECT_EQ(button("unmatchedOnly")->text(), "Unmatched (0)");
    EXPECT_FALSE(find<QWidget>("accountCard")->isVisible());
    EXPECT_TRUE(find<EmptyState>("noLines")->isVisible());
    EXPECT_EQ(find<EmptyState>("noLines")->title(), "No statement lines yet");
    EXPECT_FALSE(button("importStatement")->isEnabled());
    EXPECT_FALSE(button("addLine")->isEnabled());
}

TEST_F(BankPage, WhenTheChosenAccountGoesTheFirstIsShown)
{
    open();
    ASSERT_TRUE(until([&] { return shownLines().size() == 6; }));
    auto accounts = window->container.read(bankAccountsRepositoryProvider);
    // The values after the cash flag are ledger account 1100 and an opening balance of 10. The
    // account has no lines, so the page must show 10,00 once it is chosen.
    await(accounts->upsert(BankAccount {QStringLiteral("ba-new"), trading, QStringLiteral("Kursimet"), {}, {}, false, QStringLiteral("1100"), 10}));
    ASSERT_TRUE(until([&] { return find<FilterChips>("accountChips")->chipFor(QStringLiteral("ba-new")); }));
    QTest::mouseClick(find<FilterChips>("accountChips")->chipFor(QStringLiteral("ba-new")), Qt::LeftButton);
    EXPECT_EQ(balance(), euros("10,00"));
    await(accounts->deleteIn(trading, QStringLiteral("ba-new")));
    // The chosen id no longer names an account after the deletion. The page has to notice this
    // from the accounts stream and fall back to the first account, taking the balance along with
    // it.
    ASSERT_TRUE(until([&] { return screen->selectedAccountId() == QStringLiteral("ba-main"); }));
    EXPECT_EQ(balance(), euros("4.635,40"));
}

TEST_F(BankPage, TheMatchSheetOffersInvoicesOfTheLinesDirectionAndMatchesTheChosenRow)
{
    open();
    ASSERT_TRUE(until([&] { return shownLines().size() == 6; }));
    // An outgoing line: purchases only; the demo's open purchase is offered.
    screen->openMatchSheet(storedLine(QStringLiteral("bt5")));
    auto* sheet = form<MatchSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->findChild<QLabel*>("heading")->text().startsWith(euros("-450,00")));
    // Rows carry their target in the object name, "invoice:" or "account:" followed by the id.
    // mid(8) cuts off the eight characters of "invoice:", and the first letter left tells the
    // demo's purchases (b) from its sales (s).
    for (QAbstractButton* row : sheet->findChildren<QAbstractButton*>())
        if (row->objectName().startsWith("invoice:")) {
            const QString id = row->objectName().mid(8);
            EXPECT_TRUE(id.startsWith('b')) << "a sale offered for money out: " << id.toStdString();
        }
    EXPECT_FALSE(sheet->findChild<QAbstractButton*>("account:1100")) << "asset accounts are not offered";
    QTest::mouseClick(sheet->findChild<QAbstractButton*>("account:5300"), Qt::LeftButton);
    // Choosing a row closes the sheet and saves the match; both are waited for, as the save is
    // asynchronous.
    ASSERT_TRUE(until([&] { return !openDialog() && storedLine(QStringLiteral("bt5")).matchedAccount == QStringLiteral("5300"); }));
    // Matching to an account also books the line. The entry's id is built from the line's id, so
    // the same line leads back to the same entry.
    EXPECT_TRUE(await(journal->getById(trading, QStringLiteral("je-bank-bt5"))).has_value());
    // The store is ahead of the model, so the pill needs its own wait. The row is looked up on
    // each try because the list may be rebuilt in between; a row of -1 gives an invalid index and
    // an empty text, which just means trying again.
    ASSERT_TRUE(until([&] {
        const int row = shownLines().indexOf(QStringLiteral("bt5"));
        return screen->lineModel()->index(row).data(BankLineModel::PillRole).toString() == "5300";
    }));
    // A line matched to an account shows the account's number; bt1, which is already matched in
    // the demo data, shows the word instead.
    EXPECT_EQ(screen->lineModel()->index(shownLines().indexOf("bt1")).data(BankLineModel::PillRole).toString(), "Matched");

    // A line of exactly 0 is money in, shown in the accent colour's role, and is offered sales.
    BankTransaction zero = storedLine(QStringLiteral("bt3"));
    // Copying bt3 gives an unmatched line of the right company and account. The new id makes the
    // upsert add a line instead of replacing bt3.
    zero.id = QStringLiteral("bt-zero");
    zero.amount = 0;
    await(lines->upsert(zero));
    ASSERT_TRUE(until([&] { return shownLines().contains("bt-zero"); }));
    EXPECT_FALSE(screen->lineModel()->index(shownLines().indexOf("bt-zero")).data(BankLineModel::IsOutRole).toBool());
    screen->openMatchSheet(zero);
    sheet = form<MatchSheet>();
    ASSERT_TRUE(sheet);
    // The rows are counted because the check inside the loop would also hold for a sheet that
    // offers no invoices.
    int invoices = 0;
    for (QAbstractButton* row : sheet->findChildren<QAbstractButton*>())
        if (row->objectName().startsWith("invoice:")) {
            ++invoices;
            EXPECT_TRUE(row->objectName().mid(8).startsWith('s')) << row->objectName().toStdString();
        }
    EXPECT_GT(invoices, 0);
    openDialog()->reject();
}

TEST_F(BankPage, TheSparkleMarksTheInvoiceWhoseOutstandingAmountIsTheLines)
{
    open();
    auto invoices = window->container.read(invoicesRepositoryProvider);
    // The goods carry a VAT rate of zero, so the gross equals the unit price and the outstanding
    // amount can be set to the cent: 86.40 meets the line of -86.40, and 86.42 misses it by two
    // cents.
    const auto purchase = [](const char* id, double gross) {
        Invoice invoice;
        invoice.id = QString::fromLatin1(id);
        invoice.companyId = trading;
        invoice.kind = InvoiceKind::purchase;
        invoice.status = InvoiceStatus::issued;
        invoice.number = QStringLiteral("B-") + invoice.id;
        InvoiceLine goods;
        goods.quantity = 1;
        goods.unitPrice = gross;
        goods.vatRate = VatRate::zero;
        invoice.lines = {goods};
        return invoice;
    };
    await(invoices->upsert(purchase("p-fits", 86.40)));
    await(invoices->upsert(purchase("p-off", 86.42)));
    BankTransaction line = storedLine(QStringLiteral("bt3"));
    line.id = QStringLiteral("bt-86");
    line.amount = -86.40;
    await(lines->upsert(line));
    ASSERT_TRUE(until([&] { return shownLines().contains("bt-86"); }));
    // "p-off" is stored after "p-fits", so once it shows up among the open invoices both can be
    // offered by the sheet that is opened next.
    ASSERT_TRUE(until([&] {
        const QList<Invoice> open = window->container.read(openInvoicesProvider);
        return std::any_of(open.begin(), open.end(), [](const Invoice& i) { return i.id == "p-off"; });
    }));
    screen->openMatchSheet(line);
    auto* sheet = form<MatchSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->findChild<QAbstractButton*>("invoice:p-fits")->findChild<QLabel*>("sparkle"));
    EXPECT_FALSE(sheet->findChild<QAbstractButton*>("invoice:p-off")->findChild<QLabel*>("sparkle"));

    QTest::mouseClick(sheet->findChild<QAbstractButton*>("invoice:p-fits"), Qt::LeftButton);
    // The match writes to two stores, the line and the invoice. Only the line is waited for, so
    // the payment has to be in place by the time the line reads as matched. Taking the match back
    // below is held to the same order.
    ASSERT_TRUE(until([&] { return storedLine(QStringLiteral("bt-86")).matchedInvoiceId == QStringLiteral("p-fits"); }));
    EXPECT_EQ(await(invoices->getById(trading, QStringLiteral("p-fits")))->payments.size(), 1);

    // Taking the match back takes the payment back.
    screen->unmatchLine(storedLine(QStringLiteral("bt-86")));
    ASSERT_TRUE(until([&] { return !storedLine(QStringLiteral("bt-86")).isMatched(); }));
    EXPECT_TRUE(await(invoices->getById(trading, QStringLiteral("p-fits")))->payments.isEmpty());
}

TEST_F(BankPage, TheAddLineFormStoresOnlyANonZeroAmountAndKeepsItsInputWhenTheStoreFails)
{
    open();
    ASSERT_TRUE(until([&] { return shownLines().size() == 6; }));
    QTest::mouseClick(button("addLine"), Qt::LeftButton);
    auto* add = form<AddLineForm>();
    ASSERT_TRUE(add);
    // One text that is no number, one that is zero and one that is empty. Each must leave the same
    // form open with a message.
    for (const char* amount : {"abc", "0", ""}) {
        SCOPED_TRACE(amount);
        type(add, "amount", QString::fromLatin1(amount));
        press(add, "save");
        // A refused save gives no signal to wait for, so the events are run to give a wrongly
        // started save or close the chance to show itself.
        drainEvents();
        EXPECT_EQ(openDialog()->findChild<AddLineForm*>(), add);
        EXPECT_FALSE(add->errorText().isEmpty());
    }
    // Checks that the three inputs were refused in the form itself and never got as far as the
    // store.
    EXPECT_EQ(lines->writes, 0);

    // A refused store keeps the form open with what was typed, and says why.
    lines->failing = true;
    type(add, "amount", QStringLiteral("-25,50"));
    type(add, "counterparty", QStringLiteral("KEK"));
    type(add, "description", QStringLiteral("Rryma"));
    press(add, "save");
    ASSERT_TRUE(until([&] { return add->errorText() == "service unavailable"; }));
    EXPECT_EQ(openDialog()->findChild<AddLineForm*>(), add);
    EXPECT_EQ(add->findChild<QLineEdit*>("amount")->text(), "-25,50");

    lines->failing = false;
    // Nothing is typed again before this second press, so the values compared below also prove
    // that the form kept all its input through the failure.
    press(add, "save");
    ASSERT_TRUE(until([&] { return !openDialog() && shownLines().size() == 7; }));
    // The new line is dated now, which puts it above the demo's lines in a list that runs newest
    // first. The comma is the decimal sign, so "-25,50" is stored as -25.50.
    const BankTransaction stored = screen->lineModel()->rows().first();
    EXPECT_NEAR(stored.amount, -25.50, 0.005);
    EXPECT_EQ(stored.counterparty, "KEK");
    EXPECT_EQ(stored.description, "Rryma");
    EXPECT_EQ(stored.bankAccountId, "ba-main");
    EXPECT_EQ(stored.date, now);
    EXPECT_FALSE(stored.isMatched());
}

TEST_F(BankPage, ANewAccountTakesTheChosenBanksNameWhenItHasNone)
{
    open();
    ASSERT_TRUE(until([&] { return shownLines().size() == 6; }));
    auto accounts = window->container.read(bankAccountsRepositoryProvider);
    // Takes the first list the store's stream delivers, so each call counts what is stored at that
    // moment and does not depend on the page having been refreshed.
    const auto count = [&] { return await(firstValueOf(accounts->watch(trading))).size(); };
    const qsizetype before = count();

    QTest::mouseClick(button("newAccount"), Qt::LeftButton);
    auto* created = form<NewAccountForm>();
    ASSERT_TRUE(created);
    press(created, "save");
    drainEvents();
    EXPECT_EQ(openDialog()->findChild<NewAccountForm*>(), created) << "neither a name nor a bank";
    EXPECT_EQ(count(), before);

    auto* bank = created->findChild<QComboBox*>("bank");
    // The items carry the bank's full name as data and a longer text with the short form in front,
    // so the search goes by data. A missing bank would give -1.
    const int procredit = bank->findData(QStringLiteral("ProCredit Bank"));
    ASSERT_GT(procredit, 0);
    EXPECT_EQ(bank->itemText(procredit), QString::fromUtf8("PCB · ProCredit Bank"));
    bank->setCurrentIndex(procredit);
    // Clears whatever the name field holds after a bank was picked, so the name found later can
    // only come from the fallback at saving.
    type(created, "name", QString());
    // The dot groups thousands and the comma marks the decimals, so this is 1,250.50.
    type(created, "openingBalance", QStringLiteral("1.250,50"));
    press(created, "save");
    ASSERT_TRUE(until([&] { return !openDialog() && count() == before + 1; }));
    const QList<BankAccount> stored = await(firstValueOf(accounts->watch(trading)));
    // The form gives the account its id, which the test does not know, so the new account is found
    // by the name it should have taken.
    const auto added = std::find_if(stored.begin(), stored.end(), [](const BankAccount& a) { return a.name == "ProCredit Bank"; });
    ASSERT_NE(added, stored.end());
    EXPECT_EQ(added->bankName, "ProCredit Bank");
    EXPECT_FALSE(added->isCash);
    EXPECT_EQ(added->ledgerAccount, "1100");
    EXPECT_NEAR(added->openingBalance, 1250.50, 0.005);
}

TEST_F(BankPage, AStatementFileIsImportedIntoTheShownAccountUnlessItIsTooLarge)
{
    open();
    ASSERT_TRUE(until([&] { return shownLines().size() == 6; }));
    QTemporaryDir dir;
    // The same path serves both imports below: the second file is opened for writing and so
    // overwrites the first. The directory and the file go when dir leaves scope.
    dialogs->toOpen = dir.filePath("ekstrakti.csv");
    QFile small(dialogs->toOpen);
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    // "Pagesë" written in Latin-1 by an old program: the broken byte is replaced, the line kept.
    small.write("Data;Pershkrimi;Shuma\r\n14.06.2026;Pages\xEB qiraje;-300,00\r\n15.06.2026;Depozit\xC3\xAB;120\r\n");
    // Closing writes out the buffered bytes, without which the import could read an empty or
    // partial file.
    small.close();
    screen->importStatement();
    // Six lines plus the file's two rows make eight; the heading row must not become a line.
    ASSERT_TRUE(until([&] { return shownLines().size() == 8; }));
    const QList<BankTransaction>& shown = screen->lineModel()->rows();
    // bt5 at -450 lies below -299 as well. The search takes the first hit, so it depends on the
    // list running newest first, with the rent of 14.06.2026 above the older payments.
    const auto rent = std::find_if(shown.begin(), shown.end(), [](const BankTransaction& l) { return l.amount < -299; });
    ASSERT_NE(rent, shown.end());
    // The byte 0xEB followed by a space is not valid UTF-8, so it becomes U+FFFD. The other row
    // has its letter as the valid pair C3 AB.
    EXPECT_EQ(rent->description, QString::fromUtf8("Pages\uFFFD qiraje"));
    EXPECT_EQ(rent->bankAccountId, "ba-main");

    QFile large(dialogs->toOpen);
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Each row is 21 bytes long, so 6 * 1024 * 1024 / 21 = 299,593 rows and the heading come to
    // 6,291,475 bytes, clearly above 5 MB. The rows are well formed, which leaves the size as the
    // reason for refusal.
    large.write(QByteArray("Data;Pershkrimi;Shuma\n") + QByteArray("2026-06-16;Pagese;10\n").repeated(6 * 1024 * 1024 / 21));
    large.close();
    // The first import has already raised the counter, so the second is measured against this
    // value and not against 0.
    const int writes = lines->writes;
    screen->importStatement();
    ASSERT_TRUE(until([&] { return currentSnackBarText(screen).contains("5 MB"); }));
    // Events run on after the notice has appeared, so a write that started in spite of it would
    // still be counted.
    drainEvents(20);
    EXPECT_EQ(lines->writes, writes);
    EXPECT_EQ(shownLines().size(), 8);
}

TEST_F(BankPage, TheCashBookRunsTheTillAndRecordsAndDeletesMovements)
{
    open();
    ASSERT_TRUE(until([&] { return shownLines().size() == 6; }));
    QTest::mouseClick(button("tab-cashBook"), Qt::LeftButton);
    auto* header = find<PageHeader>("cashHeader");
    ASSERT_TRUE(header->isVisible());
    // The book already has rows although no movement is stored, so later row counts are taken
    // relative to this number.
    const int seeded = screen->bookModel()->rowCount();

    QTest::mouseClick(button("cashMovement"), Qt::LeftButton);
    auto* movement = form<CashMovementForm>();
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->findChild<QLineEdit*>("cashier")->text(), "Arta Krasniqi");
    for (const char* amount : {"0", "abc"}) {
        type(movement, "amount", QString::fromLatin1(amount));
        press(movement, "save");
        drainEvents();
        EXPECT_EQ(openDialog()->findChild<CashMovementForm*>(), movement);
    }
    EXPECT_EQ(movements->writes, 0);
    // The minus sign is dropped: direction comes from the kind, which stays at the form's initial
    // "in", and the amount is kept as a positive number of cents, 12,80 becoming 1280.
    type(movement, "amount", QStringLiteral("-12,80"));
    type(movement, "description", QString::fromUtf8("Depozitë në arkë"));
    press(movement, "save");
    ASSERT_TRUE(until([&] { return !openDialog() && screen->bookModel()->rowCount() == seeded + 1; }));
    const QList<CashMovement> stored = await(firstValueOf(movements->watch(trading)));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().kind, "in");
    EXPECT_EQ(stored.first().amountCents, 1280);
    EXPECT_TRUE(await(journal->getById(trading, QStringLiteral("je-cash-") + stored.first().id)).has_value());
    EXPECT_TRUE(button("exportCashBook")->isEnabled());

    // The delete button of the movement's row removes it, its entry, and its part of the balance.
    const QList<CashBookRow> rows = screen->bookModel()->rows();
    // Only rows made from a stored movement have a movementId; rows that come from an invoice's
    // payment have none. As one movement is stored, the first hit is the one just recorded.
    const auto row = std::find_if(rows.begin(), rows.end(), [](const CashBookRow& r) { return r.movementId.has_value(); });
    ASSERT_NE(row, rows.end());
    auto* table = find<QTableView>("cashBook");
    const QModelIndex del = screen->bookModel()->index(int(row - rows.begin()), CashBookModel::Delete);
    // The cell has to be inside the visible part of the table, or the click at the centre of its
    // rectangle would miss it. Clicks go to the viewport because cells are not widgets of their
    // own.
    table->scrollTo(del);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(del).center());
    // It asks first, naming the movement; "Cancel" keeps it.
    const std::optional<QString> asked = answerDeletion(false);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->contains(formatMoney(double(stored.first().amountCents) / 100))) << asked->toStdString();
    EXPECT_EQ(screen->bookModel()->rowCount(), seeded + 1);
    // The index can be used again because cancelling left the model's rows as they were.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(del).center());
    ASSERT_TRUE(answerDeletion(true));
    ASSERT_TRUE(until([&] { return screen->bookModel()->rowCount() == seeded; }));
    // Deleting a movement has to take its journal entry along, or the ledger would keep cash that
    // the book no longer shows. The entry is expected to be gone by the time the row is.
    EXPECT_FALSE(await(journal->getById(trading, QStringLiteral("je-cash-") + stored.first().id)).has_value());
}

TEST_F(BankPage, AnEmptyCashBookShowsTheOpeningBalanceAndOffersNoExport)
{
    open(QStringLiteral("co-empty"));
    screen->showTab(true);
    drainEvents();
    EXPECT_TRUE(find<EmptyState>("noCashRows")->isVisible());
    EXPECT_FALSE(button("exportCashBook")->isEnabled());
    EXPECT_TRUE(find<PageHeader>("cashHeader")->findChild<QLabel*>() != nullptr);
    const QList<QLabel*> labels = find<PageHeader>("cashHeader")->findChildren<QLabel*>();
    // The balance is found by its full text among the header's labels. With no movements and no
    // till the book still states a balance, of 0.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == QStringLiteral("Balance: ") + euros("0,00"); }));
}

// The cash book's columns were of fixed widths: a till's reference showed as "POS-2026-00…". Dates,
// references and amounts take the width they need; the subject gives way.
TEST_F(BankPage, TheCashBookShowsItsDatesReferencesAndAmountsWhole)
{
    open(trading, 1280);
    auto invoices = window->container.read(invoicesRepositoryProvider);
    Invoice sale;
    sale.id = QStringLiteral("till-sale");
    sale.companyId = trading;
    sale.kind = InvoiceKind::sale;
    sale.status = InvoiceStatus::paid;
    sale.number = QStringLiteral("POS-2026-000123");
    Payment cash;
    cash.id = QStringLiteral("p-till");
    cash.date = now;
    // A large amount and a long number make the widest texts that the columns have to hold. The
    // sale has no lines, since the cash book takes its row from the payment.
    cash.amount = 123456.78;
    cash.method = QStringLiteral("cash");
    sale.payments = {cash};
    await(invoices->upsert(sale));
    screen->showTab(true);
    ASSERT_TRUE(until([&] {
        const QList<CashBookRow>& rows = screen->bookModel()->rows();
        return std::any_of(rows.begin(), rows.end(), [](const CashBookRow& r) { return r.invoiceId == QStringLiteral("till-sale"); });
    }));
    // Lets the table finish laying out after the row has arrived, so the widths measured below
    // belong to the new content.
    drainEvents(5);
    auto* table = find<QTableView>("cashBook");
    for (int row = 0; row < screen->bookModel()->rowCount(); ++row)
        for (int column : {CashBookModel::Date, CashBookModel::Reference, CashBookModel::In, CashBookModel::Out, CashBookModel::Balance}) {
            const QString text = screen->bookModel()->index(row, column).data().toString();
            EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(text) + 8) << text.toStdString();
        }
}

TEST_F(BankPage, TappingAPaymentRowOpensItsInvoice)
{
    open();
    auto invoices = window->container.read(invoicesRepositoryProvider);
    Invoice sale;
    sale.id = QStringLiteral("cash-sale");
    sale.companyId = trading;
    sale.kind = InvoiceKind::sale;
    sale.status = InvoiceStatus::paid;
    sale.number = QStringLiteral("F-2026-900");
    Payment cash;
    cash.id = QStringLiteral("p-cash");
    cash.date = now;
    cash.amount = 12;
    cash.method = QStringLiteral("cash");
    sale.payments = {cash};
    await(invoices->upsert(sale));
    screen->showTab(true);
    // Gives -1 until the sale's payment has reached the book. It is called again for the click, so
    // the row used is the current one and not one remembered from the wait.
    const auto rowOfSale = [&] {
        const QList<CashBookRow>& rows = screen->bookModel()->rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].invoiceId == QStringLiteral("cash-sale"))
                return i;
        return -1;
    };
    ASSERT_TRUE(until([&] { return rowOfSale() >= 0; }));
    auto* table = find<QTableView>("cashBook");
    const QModelIndex cell = screen->bookModel()->index(rowOfSale(), CashBookModel::Subject);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    // The sale's kind decides on the /sales route, and its id fills the :invoiceId part of the
    // path.
    ASSERT_TRUE(until([&] { return router->location() == "/sales/cash-sale"; }));
}
