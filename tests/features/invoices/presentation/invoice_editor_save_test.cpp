// Saving from the invoice editor over in-memory books: the status, the stock check with its
// question, the asset rule with its fixed assets, the messages and the move to the detail page.
#include "features/invoices/presentation/invoice_editor_save.h"

#include "core/data/local_entity_repository.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/auth/data/auth_providers.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/actions/invoice_editor_loading.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/invoices/presentation/issue_checks.h"
#include "features/invoices/actions/pending_slots.h"
#include "features/invoices/presentation/widgets/invoice_alerts.h"
#include "features/ledger/page_fixture.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/failing_repository.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Runs saveFromEditor to its end over repositories held in memory and then compares what was
// stored, shown and navigated to. Each save case builds a Books, which seeds the items, starts a
// router at /sales/new and hands its repositories, question and texts to one provider container.
// An editor state comes from opened() for a new document or editing() for a stored one, is changed
// by the case, and goes through save(). The results are read back past the providers, straight
// from the repositories, the router and the snack bars. The last case leaves saving aside and
// checks the alert card on its own.
const QString c1 = QStringLiteral("c1");
// Handed to the page window and to each new state as the current day, so the year in SH-2027-001
// and in the turnover messages comes from here.
const QDateTime march10(QDate(2027, 3, 10), QTime(9, 30));

// Answers the stock question as told and remembers what it was shown.
class AnsweringQuestion : public StockQuestion {
public:
    // Declines unless a case says otherwise, so a question nobody expected ends the save as
    // stopped instead of letting it through.
    bool answer = false;
    // One entry for each time the question was put, so an empty list proves that the save did not
    // ask at all.
    QList<QStringList> asked;
    // There is no co_await in here, so the answer is ready without a dialog or a turn of the event
    // loop.
    QCoro::Task<bool> ask(QPointer<QWidget>, QStringList lines) override
    {
        asked.append(lines);
        co_return answer;
    }
};

// The two flags choose the branches under test: an unregistered company gets the turnover line
// when it issues, and allowNegativeStock decides whether a shortage is refused or asked about.
Company shopCompany(bool vatRegistered, bool allowNegativeStock)
{
    Company company;
    company.id = c1;
    company.name = QStringLiteral("Dyqani");
    company.invoicePrefix = QStringLiteral("SH-");
    company.isVatRegistered = vatRegistered;
    company.vatNumber = vatRegistered ? QStringLiteral("330123456") : QString();
    company.allowNegativeStock = allowNegativeStock;
    return company;
}

// The name is read as UTF-8 because the messages quote it, while the id is plain Latin-1 and is
// what a line's itemId has to match.
Item itemOf(const char* id, const char* name, double stock, bool tracks = true)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.companyId = c1;
    item.name = QString::fromUtf8(name);
    item.stock = stock;
    item.tracksStock = tracks;
    return item;
}

// Builds a line whose amount is simply quantity times price, e.g. 7 at 2 is 14. Without an item
// the line has no stock behind it, which keeps the stock check out of cases about something else.
InvoiceLine lineOnAccount(const char* id, double quantity, double price, const char* account, const char* item = nullptr)
{
    InvoiceLine line;
    line.id = QString::fromLatin1(id);
    line.description = QStringLiteral("Rresht ") + line.id;
    line.quantity = quantity;
    line.unitPrice = price;
    line.account = QString::fromLatin1(account);
    // Exempt makes net and gross the same, so the sums expected below need no VAT worked into
    // them.
    line.vatRate = VatRate::exempt;
    if (item)
        line.itemId = QString::fromLatin1(item);
    return line;
}

// Carries the id p1 that storedSaleWith also writes, so choosing this partner on a stored sale
// keeps the buyer it had.
Partner partnerOf()
{
    Partner partner;
    partner.id = QStringLiteral("p1");
    partner.companyId = c1;
    partner.name = QStringLiteral("Blerësi");
    return partner;
}

// The name given here is what a saved invoice later returns from createdBy().
AppUserPtr userNamed(const char* name)
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.name = QString::fromUtf8(name);
    return std::make_shared<const AppUser>(user);
}

// The editor's window over books of company c1 with its items, invoices and fixed assets.
struct Books {
    // The real store. Seeding and reading back go here directly, so a write failure set on the
    // wrapper below does not disturb either of them.
    std::shared_ptr<LocalEntityRepository<Invoice>> invoices =
        std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>());
    // The providers get this wrapper, so writes made by the save pass through it and can be made
    // to fail from a chosen one on.
    std::shared_ptr<FailingRepository<Invoice>> failingInvoices = std::make_shared<FailingRepository<Invoice>>(invoices);
    std::shared_ptr<LocalEntityRepository<Item>> items = std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>());
    std::shared_ptr<LocalEntityRepository<FixedAsset>> assets =
        std::make_shared<LocalEntityRepository<FixedAsset>>(std::make_shared<FixedAssetCodec>());
    // Shared with the provider, so a case can change the answer between two saves of the same
    // books.
    std::shared_ptr<AnsweringQuestion> question = std::make_shared<AnsweringQuestion>();
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<PageWindow> page;
    // Owned by the page's window once it is in the layout; the pointer is dead after page.reset().
    QWidget* screen = nullptr;
    ProviderSubscription keepList;
    ProviderSubscription keepItems;
    ProviderSubscription keepController;

    // Items are stored before the container exists, so the first list the items stream delivers
    // already holds them.
    explicit Books(Company company, QList<Item> stock = {}, const char* language = "sq")
    {
        for (const Item& item : stock)
            await(items->upsert(item));
        GoRouter::Config config;
        // Starting on the new sale's path lets a case tell a save that moved on from one that
        // stayed.
        config.initialLocation = QStringLiteral("/sales/new");
        // No view shows these pages here; the routes exist so that the router can take the detail
        // paths and report its location.
        const auto blank = [](const RouterState&) { return new QLabel; };
        config.routes = {RouteNode::page(QStringLiteral("/sales/new"), QStringLiteral("saleNew"), blank),
                         RouteNode::page(QStringLiteral("/sales/:invoiceId"), QStringLiteral("saleDetail"), blank),
                         RouteNode::page(QStringLiteral("/purchases/:invoiceId"), QStringLiteral("purchaseDetail"), blank)};
        router = std::make_shared<GoRouter>(config);
        page = std::make_unique<PageWindow>(
            c1, march10, 1200,
            std::vector<Override> {selectedCompanyProvider.overrideWithValue(std::optional<Company>(company)),
                                   invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(failingInvoices)),
                                   itemsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Item>>(items)),
                                   assetsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<FixedAsset>>(assets)),
                                   stockQuestionProvider.overrideWithValue(std::shared_ptr<StockQuestion>(question)),
                                   goRouterProvider.overrideWithValue(router), currentUserProvider.overrideWithValue(userNamed("Arta")),
                                   appL10nProvider.overrideWithValue(lookupAppL10n(QString::fromLatin1(language)))});
        // An empty widget is enough as the screen: the save receives it as its place in the
        // window, and the snack bars are looked up from it.
        screen = new QWidget;
        page->window.layout()->addWidget(screen);
        page->window.show();
        // The callbacks ignore the values. The subscriptions are kept as members so that both
        // streams and the controller stay listened to for as long as the books live.
        keepList = page->container.listen(invoicesStreamProvider, [](const AsyncValue<QList<Invoice>>&) {});
        keepItems = page->container.listen(itemsStreamProvider, [](const AsyncValue<QList<Item>>&) {});
        keepController = page->container.listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
        EXPECT_TRUE(runEventsUntil([&] { return page->container.read(itemsStreamProvider).hasValue(); }));
        // A new document takes its number from the company's invoices, so the list has to be
        // there, even if empty, before an editor opens.
        EXPECT_TRUE(runEventsUntil([&] { return page->container.read(invoicesStreamProvider).hasValue(); }));
    }
    // Taken down from the outside in: first the listeners, then the window with its container, and
    // last the repositories those were watching. Disposing a repository earlier would end streams
    // that are still listened to.
    ~Books()
    {
        keepList = {};
        keepItems = {};
        keepController = {};
        page.reset();
        invoices->dispose();
        items->dispose();
        assets->dispose();
    }

    // A new editor of `kind` opened as the screen would open it.
    InvoiceEditorState opened(InvoiceKind kind)
    {
        InvoiceEditorState state = InvoiceEditorState::initial(kind, false, march10);
        openEditor(page->container, state, std::nullopt);
        // A save without a partner comes back invalid, so a new editor gets one here and the case
        // about missing fields takes it away again.
        state.choosePartner(partnerOf());
        return state;
    }
    // Stores the invoice first and then opens it by its id, the way an existing document is
    // edited. An invoice with an id already in the books is written over, not added.
    InvoiceEditorState editing(const Invoice& stored)
    {
        await(invoices->upsert(stored));
        // The write has finished, but the provider gets the new list through the event loop.
        // Opening before the list holds the id would leave the editor nothing to load.
        EXPECT_TRUE(runEventsUntil([&] {
            // A stream still loading or failed counts as an empty list, so the wait simply goes
            // on.
            const auto list = page->container.read(invoicesStreamProvider).valueOr({});
            return std::any_of(list.begin(), list.end(), [&](const Invoice& i) { return i.id == stored.id; });
        }));
        InvoiceEditorState state = InvoiceEditorState::initial(stored.kind, false, march10);
        openEditor(page->container, state, stored.id);
        EXPECT_TRUE(state.loaded);
        state.choosePartner(partnerOf());
        return state;
    }
    // Blocks until the coroutine has ended, so the books can be checked on the very next line.
    EditorSaveResult save(const InvoiceEditorState& state, bool issue) { return await(saveFromEditor(screen, state, issue)); }
    QList<Invoice> stored() { return await(firstValueOf(invoices->watch(c1))); }
    QList<FixedAsset> storedAssets() { return await(firstValueOf(assets->watch(c1))); }
    // The bar now showing comes first, then the waiting ones in their order. With no bar up the
    // first entry is an empty text, so the list is never empty.
    QStringList messages() { return QStringList {currentSnackBarText(screen)} + queuedSnackBarTexts(screen); }
};

// The id is fixed, so a case that needs a second sale in the same books must give it another id or
// it replaces the first.
Invoice storedSaleWith(InvoiceStatus status, QList<InvoiceLine> lines)
{
    Invoice invoice;
    invoice.id = QStringLiteral("sale-1");
    invoice.companyId = c1;
    invoice.kind = InvoiceKind::sale;
    invoice.number = QStringLiteral("SH-2027-001");
    invoice.partnerId = QStringLiteral("p1");
    invoice.date = march10;
    invoice.dueDate = march10.addDays(30);
    invoice.status = status;
    invoice.lines = std::move(lines);
    return invoice;
}

} // namespace

// With no invoices yet the number is the prefix, the year of march10 and the first count: SH- and
// 2027 and 001.
TEST(InvoiceEditorSave, ANewSaleIsNumberedAfterTheCompanysPrefixAndYear)
{
    Books books(shopCompany(true, false));
    const InvoiceEditorState state = books.opened(InvoiceKind::sale);
    EXPECT_EQ(state.number, "SH-2027-001");
    EXPECT_EQ(state.lines.first().vatRate, VatRate::standard);
}

TEST(InvoiceEditorSave, SaveStoresADraftWithoutChecksAndOpensItsPage)
{
    Books books(shopCompany(true, false), {itemOf("sugar", "Sheqer 1 kg", 0)});
    InvoiceEditorState state = books.opened(InvoiceKind::sale);
    // Seven are sold with none in stock. Issuing this would be stopped, so a draft that goes
    // through without a question shows that the check was left out.
    state.lines = {lineOnAccount("1", 7, 2, "7000", "sugar")};
    EXPECT_EQ(books.save(state, false), EditorSaveResult::saved);
    ASSERT_EQ(books.stored().size(), 1);
    const Invoice saved = books.stored().first();
    EXPECT_EQ(saved.status, InvoiceStatus::draft);
    EXPECT_EQ(saved.createdBy(), "Arta");
    EXPECT_TRUE(books.question->asked.isEmpty());
    EXPECT_EQ(books.messages(), QStringList {"Fatura u ruajt"});
    // The new document's id is made while saving, so the expected path is built from the stored
    // invoice.
    EXPECT_EQ(books.router->location(), "/sales/" + saved.id);
}

TEST(InvoiceEditorSave, SaveKeepsAStoredStatusAndIssueReissuesACancelledOne)
{
    Books books(shopCompany(true, false), {itemOf("sugar", "Sheqer 1 kg", 0)});
    InvoiceEditorState issued = books.editing(storedSaleWith(InvoiceStatus::issued, {lineOnAccount("1", 1, 2, "7000")}));
    // Nine of an item with zero in stock, on an invoice already issued: saving must neither look
    // at the stock nor turn the status back to draft.
    issued.lines = {lineOnAccount("1", 9, 2, "7000", "sugar")};
    EXPECT_EQ(books.save(issued, false), EditorSaveResult::saved) << "only Issue checks stock";
    EXPECT_EQ(books.stored().first().status, InvoiceStatus::issued);

    Invoice cancelled = storedSaleWith(InvoiceStatus::cancelled, {lineOnAccount("1", 1, 2, "7000")});
    // Its own id keeps this sale beside the first one in the same books.
    cancelled.id = QStringLiteral("sale-2");
    const InvoiceEditorState again = books.editing(cancelled);
    EXPECT_EQ(books.save(again, true), EditorSaveResult::saved);
    const auto list = books.stored();
    // Looked up by id, since the order of the stored list is not part of what is checked.
    const auto found = std::find_if(list.begin(), list.end(), [](const Invoice& i) { return i.id == "sale-2"; });
    ASSERT_NE(found, list.end());
    EXPECT_EQ(found->status, InvoiceStatus::issued);
}

TEST(InvoiceEditorSave, MissingFieldsAndBlankLines)
{
    Books books(shopCompany(true, false));
    InvoiceEditorState state = books.opened(InvoiceKind::sale);
    // Takes away the partner opened() had chosen; the save must end as invalid before anything is
    // written.
    state.partner.reset();
    EXPECT_EQ(books.save(state, true), EditorSaveResult::invalid);
    EXPECT_TRUE(books.stored().isEmpty());

    state.choosePartner(partnerOf());
    state.lines = {lineOnAccount("1", 3, 10, "7000")};
    // Two spaces count as no description, so the line is dropped although it has a quantity and a
    // price: 3 at 10 would be 30, yet the stored gross is 0.
    state.lines[0].description = QStringLiteral("  ");
    EXPECT_EQ(books.save(state, false), EditorSaveResult::saved);
    ASSERT_EQ(books.stored().size(), 1);
    EXPECT_TRUE(books.stored().first().lines.isEmpty());
    EXPECT_EQ(books.stored().first().gross(), 0);
}

TEST(InvoiceEditorSave, TheStockCheckRefusesOrAsks)
{
    {
        SCOPED_TRACE("refused");
        // Four in stock, seven wanted, and the company does not allow negative stock: the save
        // stops with a message and does not ask.
        Books books(shopCompany(true, false), {itemOf("sugar", "Sheqer 1 kg", 4)});
        InvoiceEditorState state = books.opened(InvoiceKind::sale);
        state.lines = {lineOnAccount("1", 7, 1, "7000", "sugar")};
        EXPECT_EQ(books.save(state, true), EditorSaveResult::stopped);
        EXPECT_TRUE(books.stored().isEmpty());
        EXPECT_EQ(currentSnackBarText(books.screen),
                  "S'ka stok: Sheqer 1 kg ka 4, kërkohen 7. Administratori mund ta lejojë shitjen pa stok te cilësimet.");
        EXPECT_TRUE(books.question->asked.isEmpty());
    }
    {
        SCOPED_TRACE("asked and cancelled, then asked and confirmed");
        // The same shortage where negative stock is allowed. The first save meets the default
        // answer no and stops; the second is told yes and stores the sale. Both put the same
        // question, hence two equal entries.
        Books books(shopCompany(true, true), {itemOf("sugar", "Sheqer 1 kg", 4)});
        InvoiceEditorState state = books.opened(InvoiceKind::sale);
        state.lines = {lineOnAccount("1", 7, 1, "7000", "sugar")};
        EXPECT_EQ(books.save(state, true), EditorSaveResult::stopped);
        EXPECT_TRUE(books.stored().isEmpty());
        books.question->answer = true;
        EXPECT_EQ(books.save(state, true), EditorSaveResult::saved);
        EXPECT_EQ(books.question->asked, (QList<QStringList> {{"Sheqer 1 kg: kërkohen 7, në stok 4"}, {"Sheqer 1 kg: kërkohen 7, në stok 4"}}));
        EXPECT_EQ(books.stored().size(), 1);
    }
}

TEST(InvoiceEditorSave, TheStockDialogGoesOnOnlyOnIssueAnyway)
{
    // The null entry is the dialog closed without a button, which must count as a no just like
    // Cancel.
    for (const char* button : std::initializer_list<const char*> {"stockCancel", "stockIssueAnyway", nullptr}) {
        SCOPED_TRACE(button ? button : "dismissed");
        QWidget window;
        window.resize(800, 600);
        window.show();
        StockDialogQuestion question;
        ProviderContainer container(pageOverrides(c1, march10));
        setProviderContainer(&window, &container);
        // Empty until the dialog has closed, which keeps a missing answer apart from an answer of
        // no.
        std::optional<bool> answer;
        // Connected instead of awaited: the task ends when the dialog closes, and the click that
        // closes it comes further down in this same function.
        QCoro::connect(question.ask(&window, {QStringLiteral("Sheqer 1 kg: 7 asked, 4 in stock")}), &window, [&](bool yes) { answer = yes; });
        ASSERT_TRUE(runEventsUntil([] { return openDialog() != nullptr; }));
        QDialog* dialog = openDialog();
        EXPECT_EQ(dialog->findChild<QLabel*>("stockShortages")->text(), "Sheqer 1 kg: 7 asked, 4 in stock");
        if (button)
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        else
            dialog->reject();
        ASSERT_TRUE(runEventsUntil([&] { return answer.has_value(); }));
        // The null test comes first, so the text comparison is not reached for the dismissed
        // dialog.
        EXPECT_EQ(*answer, button && QByteArray(button) == "stockIssueAnyway");
    }
}

TEST(InvoiceEditorSave, AnAssetPurchaseMakesOneFixedAssetPerAssetLineOnce)
{
    Books books(shopCompany(true, false));
    InvoiceEditorState state = books.opened(InvoiceKind::purchase);
    state.setDocType(DocType::purchaseAsset, QStringLiteral("BMT-2027-001"));
    state.supplierNumber = QStringLiteral("INV-88");
    // Both lines are entered on 0300, but only 2400.00 reaches the limit of 1,000. The line of
    // 640.00 is moved to account 5900, and the document stays an asset purchase because one asset
    // is left.
    state.lines = {lineOnAccount("1", 1, 640.00, "0300"), lineOnAccount("2", 1, 2400.00, "0300")};
    EXPECT_EQ(books.save(state, true), EditorSaveResult::saved);

    const Invoice saved = books.stored().first();
    EXPECT_EQ(saved.type(), DocType::purchaseAsset);
    EXPECT_EQ(saved.lines[0].account, "5900");
    const QList<FixedAsset> assets = books.storedAssets();
    ASSERT_EQ(assets.size(), 1);
    EXPECT_EQ(assets.first().category, AssetCategory::machinery);
    EXPECT_EQ(assets.first().usefulLifeYears, 10);
    EXPECT_DOUBLE_EQ(assets.first().cost, 2400.00);
    // The supplier's number, when given, closes the note, which ties the asset to the paper it
    // came from.
    EXPECT_EQ(assets.first().note, QString::fromUtf8("FATURË BLERJEJE INV-88"));
    EXPECT_EQ(books.messages().size(), 1) << "no expense message";
    EXPECT_EQ(books.router->location(), "/purchases/" + saved.id);

    // Issued again (after a partial payment, say), the purchase finds its asset and adds none.
    InvoiceEditorState again = books.editing(saved);
    EXPECT_EQ(books.save(again, true), EditorSaveResult::saved);
    EXPECT_EQ(books.storedAssets().size(), 1);
}

TEST(InvoiceEditorSave, SmallAssetLinesBecomeAnExpenseWithItsMessageFirst)
{
    Books books(shopCompany(false, false), {}, "en");
    InvoiceEditorState state = books.opened(InvoiceKind::purchase);
    state.setDocType(DocType::purchaseAsset, QStringLiteral("BMT-2027-001"));
    // Two at 400.00 come to 800.00, below the limit of 1,000. With no asset line left, the whole
    // document turns into an expense purchase.
    state.lines = {lineOnAccount("1", 2, 400.00, "0300")};
    EXPECT_EQ(books.save(state, true), EditorSaveResult::saved);
    EXPECT_EQ(books.stored().first().type(), DocType::purchaseExpense);
    EXPECT_TRUE(books.storedAssets().isEmpty());
    const QStringList messages = books.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QString::fromUtf8("Under 1,000 €: recorded as an expense, not as a fixed asset (no depreciation)."));
    // The company is not registered for VAT, so the turnover line is there, at 0,00 because a
    // purchase is not turnover. The amount and its sign are joined by a no-break space, which an
    // ordinary one would not match.
    EXPECT_EQ(messages[1], QString::fromUtf8("Invoice issued and posted\nTurnover 2027: 0,00\u00a0€ of the 30.000,00\u00a0€ VAT threshold"));
}

TEST(InvoiceEditorSave, IssuingASaleTellsTheTurnoverOfTheYearWithIt)
{
    Books books(shopCompany(false, false));
    InvoiceEditorState state = books.opened(InvoiceKind::sale);
    // The sale being issued is already counted in the turnover it reports: one at 12480.50,
    // exempt, gives 12.480,50.
    state.lines = {lineOnAccount("1", 1, 12480.50, "7000")};
    EXPECT_EQ(books.save(state, true), EditorSaveResult::saved);
    EXPECT_EQ(books.messages(),
              QStringList {QString::fromUtf8("Fatura u lëshua dhe u regjistrua\nQarkullimi 2027: 12.480,50\u00a0€ nga pragu 30.000,00\u00a0€ i TVSH-së")});
}

TEST(InvoiceEditorSave, AFailedSaveStoresNoAssetShowsNothingAndStays)
{
    Books books(shopCompany(true, false));
    // The very first write through the wrapper fails, and that is the invoice's own. An asset
    // stored ahead of its invoice would be left behind and show up in the check below.
    books.failingInvoices->failFromWrite = 1;
    InvoiceEditorState state = books.opened(InvoiceKind::purchase);
    state.setDocType(DocType::purchaseAsset, QStringLiteral("BMT-2027-001"));
    state.lines = {lineOnAccount("1", 1, 2400.00, "0300")};
    EXPECT_EQ(books.save(state, true), EditorSaveResult::failed);
    EXPECT_TRUE(books.storedAssets().isEmpty());
    EXPECT_EQ(currentSnackBarText(books.screen), "");
    EXPECT_EQ(books.router->location(), "/sales/new");
}

TEST(InvoiceAlertCard, ShowsTheLineInPlainOrWarningColoursAndNothingWithoutOne)
{
    PageWindow page(c1, march10);
    auto* card = new InvoiceAlertCard;
    page.window.layout()->addWidget(card);
    page.window.show();
    // 31250.00 lies above the threshold of 30.000, enough to warn a company that is not
    // registered.
    Invoice sale = storedSaleWith(InvoiceStatus::issued, {lineOnAccount("1", 1, 31250.00, "7000")});

    card->setAlert(shopCompany(false, false), {sale}, march10);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->isWarning());
    EXPECT_TRUE(card->text().startsWith("Turnover 2027 is 31.250,00"));

    card->setAlert(shopCompany(true, false), {sale}, march10);
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(card->isWarning()) << "a registered company is never warned";

    // The card has to hide again after having been shown: first for a company without invoices,
    // then for no company at all.
    card->setAlert(shopCompany(true, false), {}, march10);
    EXPECT_FALSE(card->isVisible());
    card->setAlert(std::nullopt, {sale}, march10);
    EXPECT_FALSE(card->isVisible());
}
