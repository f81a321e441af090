// The items list, the item editor and the stock card, driven offscreen in a window with the demo
// store of items.
#include "core/data/local_entity_repository.h"
#include "core/utils/table_reader.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "features/law/domain/atk_units.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/page_fixture.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "features/items/presentation/item_editor.h"
#include "features/items/presentation/items_screen.h"
#include "features/stock/presentation/stock_card_sheet.h"
#include "support/save_into_folder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// A tracked good with the remaining fields at their defaults, which the tests rely on for the unit
// "copë", 18 % VAT and the account 7000.
Item good(const char* id, const char* name, double salePrice = 1, double stock = 0)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.companyId = QStringLiteral("c1");
    item.name = QString::fromUtf8(name);
    item.salePrice = salePrice;
    item.stock = stock;
    item.tracksStock = true;
    return item;
}

// An issued sale with one line at a unit price of 2. The number doubles as the id, so another
// document can refer to it by that number.
Invoice sale(const char* number, const char* itemId, double quantity, QDate day, std::optional<DocType> type = std::nullopt)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(number);
    invoice.companyId = QStringLiteral("c1");
    invoice.number = QString::fromLatin1(number);
    invoice.kind = InvoiceKind::sale;
    invoice.status = InvoiceStatus::issued;
    invoice.date = QDateTime(day, QTime(0, 0));
    invoice.docType = type;
    InvoiceLine line;
    line.itemId = QString::fromLatin1(itemId);
    line.quantity = quantity;
    line.unitPrice = 2;
    invoice.lines = {line};
    return invoice;
}

// A page window whose items come from a local repository and whose invoices are a fixed list. The
// repository is declared before the page because members are built in that order and the page's
// overrides take it; on the way out the page is destroyed first, while this struct still holds the
// repository.
struct ItemsWindow {
    std::shared_ptr<LocalEntityRepository<Item>> items = std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>());
    PageWindow page;

    explicit ItemsWindow(QList<Invoice> invoices = {})
        : page(QStringLiteral("c1"), QDateTime(QDate(2026, 4, 10), QTime(9, 0)), 1200,
               {itemsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Item>>(items)),
                invoicesStreamProvider.overrideWithValue(std::move(invoices))})
    {
    }
    // Waits for the write, so the table already has the item when the test goes on.
    void store(const Item& item) { await(items->upsert(item)); }
    // Reads the repository's table directly rather than the screen, to show what was really saved.
    // Tests that use the result unchecked have stored that id beforehand.
    std::optional<Item> stored(const QString& id) const
    {
        for (const Item& item : items->table().rows())
            if (item.id == id)
                return item;
        return std::nullopt;
    }
};

QLineEdit* input(QWidget* parent, const char* name)
{
    // The name must belong to an existing field, since the result of the search is used at once.
    return parent->findChild<TextFormField*>(QString::fromLatin1(name))->input();
}

// Types the text key by key, as a user would, after clearing what is there. Empty text therefore
// just clears the field.
void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Opens the editor of `item` (or a new one) from the page and gives it once it shows.
ItemEditor* openEditor(QWidget* page, std::optional<Item> item)
{
    // The task ends with the editor's result, so waiting for it here would wait for the dialog to
    // close. It is only started, with the page as its context, and the result is ignored.
    QCoro::connect(showItemEditor(page, std::move(item)), page, [](const std::optional<Item>&) {});
    ItemEditor* editor = nullptr;
    // The search runs again on each pass, because the dialog can appear before its editor does. If
    // none turns up, the pointer stays null and the callers' ASSERT_NE stops the test.
    runEventsUntil([&] { return openDialog() && (editor = openDialog()->findChild<ItemEditor*>()); });
    return editor;
}

} // namespace

TEST(ItemsScreen, ListsLiveItemsByNameInCodeUnitOrder)
{
    ItemsWindow window;
    Item archived = good("a", "Arkivuar");
    archived.isArchived = true;
    // Six items are stored out of order and one of them is archived, hence the five rows awaited
    // below.
    for (const Item& item : {good("z", "Zeta"), good("l", "alfa"), good("c", "Çokollatë"), good("e", "Ëmbëlsirë"), good("b", "Bukë"), archived})
        window.store(item);
    auto* screen = window.page.show(new ItemsScreen);
    ASSERT_TRUE(runEventsUntil([&] { return screen->model()->rowCount() == 5; }));
    QStringList names;
    for (const Item& item : screen->model()->rows())
        names.append(item.name);
    // The order compares code units, not an alphabet: Z (U+005A) comes before a (U+0061), and Ç
    // (U+00C7) and Ë (U+00CB) come after both.
    EXPECT_EQ(names, (QStringList {"Bukë", "Zeta", "alfa", "Çokollatë", "Ëmbëlsirë"}));
    EXPECT_TRUE(screen->findChild<QPushButton*>("stockList")->isEnabled());
    EXPECT_EQ(screen->model()->index(0).data(ItemListModel::LineRole).toString(), "copë · 18 % · Stock: 0");
}

TEST(ItemsScreen, EmptyListDisablesTheStockList)
{
    ItemsWindow window;
    auto* screen = window.page.show(new ItemsScreen);
    EXPECT_FALSE(screen->findChild<QPushButton*>("stockList")->isEnabled());
    // Page 1 of the stack is the one shown when there are no rows; the stock card below has the
    // same arrangement.
    EXPECT_EQ(screen->findChild<QStackedWidget*>()->currentIndex(), 1);
}

TEST(ItemEditor, ServiceHidesStockAndTakesServiceAccounts)
{
    ItemsWindow window;
    Item item = good("g", "Kafe", 1.2, 3);
    // An account that is neither the goods default nor the service one, to see what the editor
    // makes of it.
    item.revenueAccount = QStringLiteral("7050");
    window.store(item);
    auto* screen = window.page.show(new ItemsScreen);
    ItemEditor* editor = openEditor(screen, item);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->draft().revenueAccount, "7000"); // a good's own account is replaced
    auto* service = editor->findChild<AppToggleRow*>("service");
    service->toggle()->click();
    drainEvents();
    // isVisibleTo asks whether the field would show if the editor did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(editor->findChild<AppToggleRow*>("tracksStock")->isVisibleTo(editor));
    EXPECT_FALSE(editor->findChild<TextFormField*>("stock")->isVisibleTo(editor));
    editor->save();
    // Saving finishes later, through the event loop. The item was stored before, so there is
    // always a record to look at while waiting.
    ASSERT_TRUE(runEventsUntil([&] { return window.stored("g")->isService; }));
    const Item saved = *window.stored("g");
    // The item was tracked when opened; becoming a service clears that in the saved record as well
    // as hiding the row.
    EXPECT_FALSE(saved.tracksStock);
    EXPECT_EQ(saved.revenueAccount, "7100");
    EXPECT_EQ(saved.expenseAccount, "5700");
    closeDialogs();
}

TEST(ItemEditor, RequiredFieldsStopTheSave)
{
    ItemsWindow window;
    auto* screen = window.page.show(new ItemsScreen);
    ItemEditor* editor = openEditor(screen, std::nullopt);
    ASSERT_NE(editor, nullptr);
    // The name is blank in a new editor, but the price is emptied here so that both required
    // fields report at once.
    retype(input(editor, "salePrice"), "");
    editor->save();
    drainEvents();
    EXPECT_FALSE(editor->findChild<TextFormField*>("name")->errorText().isEmpty());
    EXPECT_FALSE(editor->findChild<TextFormField*>("salePrice")->errorText().isEmpty());
    EXPECT_TRUE(window.items->table().rows().isEmpty());
    retype(input(editor, "unit"), "kg");
    // The note follows the unit as it is typed, without a save. The expected code comes from
    // AtkUnits itself, so a change in that table does not break this test.
    EXPECT_EQ(editor->findChild<QLabel*>("atkNote")->text(), "On the coupon: " + AtkUnits::codeFor("kg"));
    closeDialogs();
}

// Showing a value and saving it back must not round it: a price of 1.0169 stays 1.0169 and a
// stock of 2.4 stays 2.4 when their fields are not touched.
TEST(ItemEditor, UntouchedFieldsKeepTheirValues)
{
    ItemsWindow window;
    Item item = good("k", "Kroasan", 1.0169, 2.4);
    item.purchasePrice = 0.5;
    // A quarter pack is the barcode most easily lost on its way through text, as its quantity must
    // keep both decimals.
    item.barcodes = {{QStringLiteral("999"), 0.25}};
    window.store(item);
    auto* screen = window.page.show(new ItemsScreen);
    ItemEditor* editor = openEditor(screen, item);
    ASSERT_NE(editor, nullptr);
    // Prices show at least two decimals and more where the value has them, so 0.5 reads "0,50" and
    // 1.0169 keeps all four. Stock is not padded and reads "2,4".
    EXPECT_EQ(input(editor, "salePrice")->text(), "1,0169");
    EXPECT_EQ(input(editor, "stock")->text(), "2,4");
    EXPECT_EQ(input(editor, "purchasePrice")->text(), "0,50");
    // Compares the whole item, so any field that the editor rounds, drops or resets fails here.
    // The accounts pass because this good already has the default ones.
    EXPECT_EQ(editor->draft(), item);
    closeDialogs();
}

// A sale saved while the editor was open has moved the stock: saving a new price keeps that move.
TEST(ItemEditor, SavingDoesNotUndoASaleMadeMeanwhile)
{
    ItemsWindow window;
    const Item item = good("s", "Sheqer", 1, 10);
    window.store(item);
    auto* screen = window.page.show(new ItemsScreen);
    ItemEditor* editor = openEditor(screen, item);
    ASSERT_NE(editor, nullptr);
    // Plays the sale by writing the item straight to the repository with 8 left of 10, while the
    // editor still holds the item as it was opened.
    Item sold = item;
    sold.stock = 8;
    window.store(sold);
    drainEvents();
    retype(input(editor, "salePrice"), "1,50");
    editor->save();
    // Waits on the price, the only value the save changes. The stock was 8 before the save
    // already, so waiting on it would end at once and prove nothing.
    ASSERT_TRUE(runEventsUntil([&] { return window.stored("s")->salePrice == 1.5; }));
    EXPECT_DOUBLE_EQ(window.stored("s")->stock, 8);
    closeDialogs();
}

TEST(StockCardSheet, ShowsMovesOrTheEmptyMessage)
{
    const auto [note, invoiced] = [] {
        Invoice deliveryNote = sale("DN-1", "s", 3, {2026, 4, 2}, DocType::deliveryNote);
        Invoice fromNote = sale("F-1", "s", 3, {2026, 4, 2});
        // Marks the invoice as made from the delivery note. Both carry the same 3 pieces, which
        // left the shop once.
        fromNote.extra["deliveryNoteId"] = "DN-1";
        return std::pair {deliveryNote, fromNote};
    }();
    ItemsWindow window({note, invoiced});
    Item item = good("s", "Sheqer 1 kg", 1, 37);
    item.code = QStringLiteral("SH1");
    auto* card = window.page.show(new StockCardSheet(item, {}));
    // One row for two documents: the note stands and its invoice is not counted again. The sales
    // value is 3 × 2 = 6,00; counting both would give two rows.
    ASSERT_EQ(card->model()->rowCount(), 1);
    EXPECT_EQ(card->model()->index(0, StockCardModel::Reference).data().toString(), "DN-1");
    EXPECT_EQ(card->model()->index(0, StockCardModel::Sales).data().toString(), "6,00");
    // The stock in the heading is the item's own 37, which the single move of 3 could not produce.
    EXPECT_EQ(card->findChild<QLabel*>("stockHeading")->text(), "Sheqer 1 kg · SH1 · Stock: 37 copë");
    EXPECT_TRUE(card->findChild<QPushButton*>("exportCard")->isEnabled());

    auto* empty = window.page.show(new StockCardSheet(good("x", "Bosh", 1, 5), {}));
    EXPECT_FALSE(empty->findChild<QPushButton*>("exportCard")->isEnabled());
    EXPECT_EQ(empty->findChild<QStackedWidget*>()->currentIndex(), 1);
    EXPECT_EQ(empty->findChild<QLabel*>("noMoves")->text(), "No movement in this period.");
    // Without a code the heading leaves that part out, together with its separator.
    EXPECT_EQ(empty->findChild<QLabel*>("stockHeading")->text(), "Bosh · Stock: 5 copë");
}

// The stock list carries each item's last purchase although the items page does not watch the
// company's invoices: the export waits for them.
TEST(ItemsScreen, TheStockListCarriesTheLastPurchasesOfInvoicesNotYetLoaded)
{
    auto dialogs = std::make_shared<SaveIntoFolder>();
    // Reuses the sale helper and turns the result into a purchase by changing its kind, supplier
    // and price.
    Invoice bought = sale("B-1", "k", 5, QDate(2026, 4, 2));
    bought.kind = InvoiceKind::purchase;
    bought.partnerName = QStringLiteral("Furnitori Sh.p.k.");
    bought.lines[0].unitPrice = 3.75;
    auto invoices = std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>(), QList<Invoice> {bought});
    auto items = std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>(), QList<Item> {good("k", "Kafe", 5, 5)});
    Company company;
    company.id = QStringLiteral("c1");
    company.name = QStringLiteral("Dyqani");
    const std::optional<Company> shop = company;
    // Overrides the invoice repository rather than the invoice stream that ItemsWindow replaces
    // with a ready list, so here the invoices really have to be loaded.
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2026, 4, 10), QTime(9, 0)), 1200,
                    {selectedCompanyProvider.overrideWithValue(shop),
                     itemsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Item>>(items)),
                     invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(invoices)),
                     fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs))});
    auto* screen = page.show(new ItemsScreen);
    // The trailing underscore is needed because export is a keyword.
    auto* export_ = screen->findChild<QPushButton*>("stockList");
    // The button is disabled while the list is empty, so its being enabled shows that the items
    // have arrived.
    ASSERT_TRUE(runEventsUntil([&] { return export_->isEnabled(); }));
    QTest::mouseClick(export_, Qt::LeftButton);
    // A file name is offered before its content is written. The check for a name also has to come
    // first, because first() needs a list that is not empty.
    ASSERT_TRUE(runEventsUntil([&] { return !dialogs->offered.isEmpty() && !dialogs->saved(dialogs->offered.first()).isEmpty(); }));
    const QList<QList<QList<QString>>> sheets = readXlsxSheets(dialogs->saved(dialogs->offered.first()));
    ASSERT_FALSE(sheets.isEmpty());
    // Joins the cells of the first sheet into one text, so the check asks whether the supplier is
    // there and not in which column.
    const QString workbook = [&] {
        QStringList cells;
        for (const QList<QString>& row : sheets.first())
            cells << row;
        return cells.join(u'|');
    }();
    EXPECT_TRUE(workbook.contains(QStringLiteral("Furnitori Sh.p.k."))) << workbook.toStdString();
    // The window closes and pending events run before the repositories are disposed, so that the
    // page is done with them by then.
    page.window.close();
    drainEvents();
    invoices->dispose();
    items->dispose();
}
