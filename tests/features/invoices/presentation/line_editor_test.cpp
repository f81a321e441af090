// One line of the invoice editor, typed into offscreen.
#include "features/invoices/presentation/widgets/line_editor.h"

#include "core/widgets/text_form_field.h"
#include "core/l10n/app_l10n.h"
#include "core/utils/formats.h"
#include "features/invoices/domain/invoice_sheet.h"
#include "features/ledger/page_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Handed to each PageWindow below as its time, so the rows do not take it from the day the tests
// run.
const QDateTime editorNow(QDate(2027, 3, 10), QTime(9, 30));

// Sale and purchase figures differ on purpose: 2.5 with account 7010 against 1.5 with 5010. A test
// can then tell from the line which side of the item was copied into it.
Item itemOf(const char* id, const char* name, double stock, bool tracks = true)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.name = QString::fromUtf8(name);
    item.stock = stock;
    item.tracksStock = tracks;
    item.salePrice = 2.5;
    item.purchasePrice = 1.5;
    item.revenueAccount = QStringLiteral("7010");
    item.expenseAccount = QStringLiteral("5010");
    return item;
}

// Account 7000 belongs to no item built here, so a line that ends with 7010 or 5000 must have
// taken it from the chosen item.
InvoiceLine blankLine()
{
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.quantity = 1;
    line.account = QStringLiteral("7000");
    return line;
}

// A row in a window, with the last line it handed up.
struct EditorRow {
    PageWindow page {QStringLiteral("c1"), editorNow};
    LineEditor* editor = nullptr;
    // Empty until the editor first calls `changed`, then overwritten by each later call. Tests
    // assert it before reading through it.
    std::optional<InvoiceLine> handed;
    QStringList created;

    // `inputs` comes by value because its `changed` callback is replaced here, before the editor
    // is built. The callback captures `this`, so a row has to stay where it was constructed: a
    // copy or move would leave the editor writing to the old address.
    explicit EditorRow(LineEditorInputs inputs, InvoiceLine line = blankLine())
    {
        inputs.changed = [this](InvoiceLine l) { handed = l; };
        editor = new LineEditor(line, inputs);
        // Adding the editor to the layout makes it a child of the window, which then owns it. That
        // is why the raw pointer is not deleted here.
        page.window.layout()->addWidget(editor);
        page.window.show();
        drainEvents();
    }
    // Sends real key events, because QLineEdit does not emit textEdited when its text is set from
    // code. The old text is selected and erased first, so the new text replaces it. The named
    // field must exist, since the result of findChild is used unchecked.
    void type(const char* name, const QString& text)
    {
        QLineEdit* input = editor->findChild<TextFormField*>(QString::fromLatin1(name))->input();
        input->setFocus();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClicks(input, text);
    }
    QString text(const char* name) const { return editor->findChild<TextFormField*>(QString::fromLatin1(name))->text(); }
    // Tells whether the widget exists, not whether it is visible: a field that was merely hidden
    // would still count.
    bool has(const char* name) const { return editor->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr; }
};

} // namespace

TEST(LineEditor, TypedNumbersAreReadLeniently)
{
    EditorRow row(LineEditorInputs {});
    struct Case {
        const char* typed;
        double quantity;
    };
    // A dot groups thousands, so "1.500" is 1500, while a comma marks decimals, so "1,5" is 1.5.
    // Text that is no number gives 0 rather than keeping the previous quantity. One row serves all
    // the cases, so each also replaces what the last one typed.
    for (const Case& c : {Case {"1.500", 1500}, Case {"1,5", 1.5}, Case {"abc", 0}}) {
        SCOPED_TRACE(c.typed);
        row.type("quantity", QString::fromLatin1(c.typed));
        ASSERT_TRUE(row.handed);
        EXPECT_DOUBLE_EQ(row.handed->quantity, c.quantity);
    }
    // The last case left the quantity at 0, so the total is zero. The space before the euro sign
    // is a non-breaking one and has to match exactly.
    EXPECT_EQ(row.editor->findChild<QLabel*>("lineTotal")->text(), QString::fromUtf8("0,00\u00a0€"));
    EXPECT_FALSE(row.editor->findChild<QPushButton*>("removeLine")->isEnabled()) << "a single line cannot go";
}

TEST(LineEditor, ADiscountFromElsewhereShowsWholeButStaysExact)
{
    InvoiceLine read = blankLine();
    // A half percent separates the two values: the field shows it rounded to 13, while line() must
    // still return 12.5. Nothing is typed, so merely opening the line must not write the rounded
    // figure back.
    read.discountPercent = 12.5;
    EditorRow row(LineEditorInputs {}, read);
    EXPECT_EQ(row.text("discount"), "13");
    EXPECT_DOUBLE_EQ(row.editor->line().discountPercent, 12.5);
}

TEST(LineEditor, ChoosingASuggestionLinksTheLineAndTheStockHintFollows)
{
    LineEditorInputs inputs;
    inputs.items = {itemOf("kafe", "Kafe", 0), itemOf("caj", "Çaj", 5)};
    inputs.sale = true;
    EditorRow row(inputs);
    row.type("description", QStringLiteral("ka"));
    // The index counts suggestions for the typed text, and "ka" puts Kafe first. As this is a
    // sale, the line takes the sale price and the revenue account.
    row.editor->choose(0);
    ASSERT_TRUE(row.handed);
    EXPECT_EQ(row.handed->itemId, "kafe");
    EXPECT_EQ(row.handed->account, "7010");
    EXPECT_DOUBLE_EQ(row.handed->unitPrice, 2.5);
    EXPECT_EQ(row.text("description"), "Kafe");
    EXPECT_EQ(row.text("unitPrice"), "2,50");
    auto* hint = row.editor->findChild<QLabel*>("stockHint");
    EXPECT_EQ(hint->text(), "In stock: 0");
    EXPECT_TRUE(hint->property("warn").toBool());

    // Editing the description after a choice breaks the link, so the line does not go on pointing
    // to an item whose name it no longer carries.
    row.type("description", QStringLiteral("Kafe 2"));
    EXPECT_FALSE(row.handed->itemId.has_value());
}

TEST(LineEditor, AnExportKeepsTheForcedRate)
{
    LineEditorInputs inputs;
    inputs.items = {itemOf("kafe", "Kafe", 3)};
    inputs.fixedVat = VatRate::zero;
    EditorRow row(inputs);
    auto* vat = row.editor->findChild<QComboBox*>("vatRate");
    EXPECT_EQ(vat->currentText(), "0 %");
    EXPECT_FALSE(vat->isEnabled());
    // Lower-case text still finds "Kafe". Choosing an item fills in the line, but must leave the
    // forced rate alone.
    row.type("description", QStringLiteral("kafe"));
    row.editor->choose(0);
    EXPECT_EQ(row.handed->vatRate, VatRate::zero);
}

TEST(LineEditor, APurchaseCreatesTheItemAndLinksTheLineAsItIsThen)
{
    LineEditorInputs inputs;
    inputs.sale = false;
    // Declared before the row because the callback writes to it by reference; it is therefore
    // destroyed after the editor that holds the callback.
    std::optional<QString> asked;
    inputs.createItem = [&asked](QString name, InvoiceLine line) -> QCoro::Task<std::optional<Item>> {
        asked = name;
        Item made = itemOf("new-1", "Sapun", 0);
        // The price goes round in a circle: 1.20 is typed, reaches this callback in `line`,
        // becomes the item's purchase price and is expected on the linked line. The default of 1.5
        // from itemOf would show up if the typed price were lost.
        made.purchasePrice = line.unitPrice;
        made.expenseAccount = QStringLiteral("5000");
        co_return made;
    };
    EditorRow row(inputs);
    row.type("unitPrice", QStringLiteral("1,20"));
    row.type("description", QStringLiteral(" Sapun "));
    // No items were supplied, so the first entry is the offer to create one. The name reaches the
    // callback trimmed.
    row.editor->choose(0);
    // Typing has already filled `handed`, so waiting for it alone would end too early. The item id
    // appears once the creating task has finished, which needs the event loop to run.
    ASSERT_TRUE(runEventsUntil([&] { return row.handed && row.handed->itemId.has_value(); }));
    EXPECT_EQ(asked, "Sapun");
    EXPECT_EQ(row.handed->itemId, "new-1");
    EXPECT_EQ(row.handed->account, "5000");
    EXPECT_DOUBLE_EQ(row.handed->unitPrice, 1.20);
}

TEST(LineEditor, SectorFieldsShowOnlyWhereTheyBelong)
{
    LineEditorInputs pharmacy;
    pharmacy.sale = false;
    pharmacy.expiryFields = true;
    EditorRow bought(pharmacy);
    EXPECT_TRUE(bought.has("expiry"));
    EXPECT_TRUE(bought.has("batch"));
    EXPECT_FALSE(bought.has("serial"));
    bought.type("batch", QStringLiteral(" A12 "));
    EXPECT_EQ(bought.handed->batch, "A12");

    LineEditorInputs weapons;
    weapons.serialFields = true;
    EditorRow sold(weapons);
    EXPECT_TRUE(sold.has("serial"));
    EXPECT_TRUE(sold.has("category"));
    EXPECT_FALSE(sold.has("expiry"));
}

// A till line (sold at a gross price) opened in the editor: whatever of its figures is edited, the
// row adds up to the cent on screen, in the stored line and on the printed sheet.
TEST(LineEditor, EditingATillLinesFiguresPricesItNetAndTheRowAddsUp)
{
    struct Case {
        const char* name;
        const char* field; // nullptr: the VAT rate is changed
        const char* typed;
        double quantity;
        double price;
        double discount;
        VatRate rate;
    };
    const std::vector<Case> cases = {
        {"price", "unitPrice", "6", 2, 6.00, 0, VatRate::standard},
        {"quantity", "quantity", "3", 3, 4.24, 0, VatRate::standard},
        {"discount", "discount", "10", 2, 4.24, 10, VatRate::standard},
        {"VAT", nullptr, nullptr, 2, 4.24, 0, VatRate::reduced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvoiceLine till = blankLine();
        till.description = QStringLiteral("Kafe");
        till.quantity = 2;
        till.unitGross = 5.00;
        // This is 4.2373 unrounded, while screen and paper show 4.24. Three at the unrounded price
        // make 12.71, but three at 4.24 make 12.72, so an edited line must store the rounded price
        // for the row to add up.
        till.unitPrice = 5.00 / 1.18;
        EditorRow row(LineEditorInputs {}, till);
        if (c.field) {
            row.type(c.field, QString::fromLatin1(c.typed));
        } else {
            auto* vat = row.editor->findChild<QComboBox*>("vatRate");
            vat->setCurrentIndex(vat->findData(static_cast<int>(c.rate)));
            // Setting the index from code does not emit `activated`, which Qt keeps for a user's
            // choice, so the test emits it itself.
            Q_EMIT vat->activated(vat->currentIndex());
        }
        ASSERT_TRUE(row.handed.has_value());
        const InvoiceLine& line = *row.handed;
        EXPECT_FALSE(line.unitGross.has_value()) << "the charged gross no longer decides the line";
        EXPECT_DOUBLE_EQ(line.quantity, c.quantity);
        // The tolerance is tight enough to reject the unrounded 4.2373 where 4.24 is expected.
        EXPECT_NEAR(line.unitPrice, c.price, 1e-9);
        EXPECT_DOUBLE_EQ(line.discountPercent, c.discount);
        EXPECT_EQ(line.vatRate, c.rate);
        // With the 10 % discount, 2 × 4.24 × 0.9 is 7.632, which becomes 7.63.
        const double net = cents(c.quantity * c.price * (1 - c.discount / 100));
        EXPECT_NEAR(line.net(), net, 1e-9);
        EXPECT_EQ(row.editor->findChild<QLabel*>("lineTotal")->text(), formatMoney(cents(line.net() + line.vat())));

        Invoice invoice;
        invoice.lines = {line};
        const InvoiceSheet sheet(invoice, Company {}, std::nullopt, lookupAppL10n(QStringLiteral("sq")));
        // value(0) gives an empty list when the sheet has no rows, so the assertion below fails
        // cleanly instead of an index running out of range.
        const QStringList printed = sheet.rows().value(0);
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_TRUE(printed.contains(formatMoney(c.price, false))) << printed.join(u'|').toStdString();
        EXPECT_EQ(printed.last(), formatMoney(net, false));
    }
}

TEST(LineEditor, ALineWithoutAGrossPriceKeepsItsTypedPriceExact)
{
    EditorRow row(LineEditorInputs {});
    // Four decimals survive here because the line never had a gross price; rounding to cents
    // belongs to edits of a line that did.
    row.type("unitPrice", QStringLiteral("4,2375"));
    ASSERT_TRUE(row.handed.has_value());
    EXPECT_DOUBLE_EQ(row.handed->unitPrice, 4.2375);
}
