// The editor's type chips and its customs and export cards, driven offscreen.
#include "features/invoices/presentation/widgets/doc_type_blocks.h"

#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "features/ledger/page_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime blocksNow(QDate(2027, 3, 10), QTime(9, 30));

// Replaces the field's text key by key, so the card's callback sees the steps in between and a
// test reads the last value handed on. An empty `text` just clears the field.
void typeInto(QWidget* parent, const char* name, const QString& text)
{
    auto* field = parent->findChild<TextFormField*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    field->input()->setFocus();
    field->input()->selectAll();
    QTest::keyClick(field->input(), Qt::Key_Backspace); // a cleared field hands on 0, as a user's
    QTest::keyClicks(field->input(), text);
}

// The field must exist: unlike typeInto(), this does not check for null.
QString textOf(QWidget* parent, const char* name) { return parent->findChild<TextFormField*>(QString::fromLatin1(name))->text(); }

// Reads the card's totals from top to bottom. No-break spaces become plain ones in the copy that
// text() returns, so expected values can be typed with an ordinary space and the labels stay as
// they are.
QStringList totalsOf(QWidget* card)
{
    QStringList values;
    for (QLabel* label : card->findChildren<QLabel*>(QStringLiteral("totalValue")))
        values << label->text().replace(QChar(0x00a0), u' ');
    return values;
}

// Adding the piece to the window's layout makes the window its parent, so the piece is deleted
// with the page and a test must not delete it.
template <class Piece>
Piece* shown(PageWindow& page, Piece* piece)
{
    page.window.layout()->addWidget(piece);
    page.window.show();
    drainEvents();
    return piece;
}

InvoiceLine lineOf(const char* id, double quantity, double price)
{
    InvoiceLine line;
    line.id = QString::fromLatin1(id);
    line.description = QStringLiteral("Mall");
    line.quantity = quantity;
    line.unitPrice = price;
    return line;
}

} // namespace

TEST(DocTypeSelector, OffersTheKindsTypesInOrderAndAnswersEveryTap)
{
    PageWindow page(QStringLiteral("c1"), blocksNow);
    QList<DocType> picked;
    auto* sales = shown(page, new DocTypeSelector(InvoiceKind::sale, DocType::saleLocal, [&](DocType type) { picked.append(type); }));
    QStringList labels;
    for (QPushButton* chip : sales->findChildren<QPushButton*>())
        labels << chip->text();
    EXPECT_EQ(labels, (QStringList {"Shitja vendore", "Shitja me të gatshme", "Shitje export", "Shitja e shërbimeve", "Notë krediti",
                                    "Kthimi i shitjeve", "Fletëdërgesë", "Faturë përmbledhëse"}))
        << "the Albanian labels in every language";
    // The third chip, then the first, which is the type the selector was built with.
    QTest::mouseClick(sales->findChildren<QPushButton*>().at(2), Qt::LeftButton);
    QTest::mouseClick(sales->findChildren<QPushButton*>().at(0), Qt::LeftButton);
    EXPECT_EQ(picked, (QList<DocType> {DocType::saleExport, DocType::saleLocal})) << "the selected chip applies its type again";

    auto* purchases = shown(page, new DocTypeSelector(InvoiceKind::purchase, DocType::purchaseLocal, [](DocType) {}));
    EXPECT_EQ(purchases->findChildren<QPushButton*>().first()->text(), "Blerja vendore");
    EXPECT_EQ(purchases->findChildren<QPushButton*>().last()->text(), "Blerja e qerasë");
}

TEST(ImportCostingCard, TypedFiguresChangeTheCostingAndItsTotals)
{
    PageWindow page(QStringLiteral("c1"), blocksNow);
    std::optional<ImportCosting> handed;
    // Goods worth 4 × 25 + 2 × 50 = 200.
    QList<InvoiceLine> lines {lineOf("a", 4, 25.00), lineOf("b", 2, 50.00)};
    auto* card = shown(page, new ImportCostingCard(ImportCosting {}, lines, [&](ImportCosting c) { handed = c; }));
    EXPECT_EQ(textOf(card, "rate"), "1,0000");
    EXPECT_EQ(textOf(card, "transport"), "") << "a zero amount shows nothing";

    typeInto(card, "transport", QStringLiteral("30"));
    typeInto(card, "dutyPercent", QStringLiteral("5"));
    typeInto(card, "afterCosts", QStringLiteral("20"));
    ASSERT_TRUE(handed);
    EXPECT_DOUBLE_EQ(handed->transport, 30);
    // 200 of goods and 30 of transport make 230; 5 % duty on that is 11.50; with the 20 of later
    // costs the base is 230 + 11.50 + 20 = 261.50. VAT at 18 % is 47.07, and the two together are
    // 308.57. The fourth figure stays at zero because nothing was typed for it.
    EXPECT_EQ(totalsOf(card), (QStringList {"200,00 €", "230,00 €", "11,50 €", "0,00 €", "261,50 €", "47,07 €", "308,57 €"}));

    // A typed amount takes the place of the one worked out from the percent: 40 instead of 5 % of
    // 230.
    typeInto(card, "dutyAmount", QStringLiteral("40"));
    EXPECT_EQ(totalsOf(card).at(2), "40,00 €");
    typeInto(card, "dutyAmount", QString());
    EXPECT_EQ(totalsOf(card).at(2), "11,50 €") << "clearing the amount brings the percent back";

    // Zero, a negative number and letters all fall back to a rate of 1, so the goods are never
    // multiplied by nothing or by less.
    for (const char* rate : {"0", "-2", "abc"}) {
        typeInto(card, "rate", QString::fromLatin1(rate));
        EXPECT_DOUBLE_EQ(handed->rate, 1) << rate;
    }
    typeInto(card, "rate", QStringLiteral("1,2345"));
    EXPECT_DOUBLE_EQ(handed->rate, 1.2345);
    EXPECT_EQ(textOf(card, "rate"), "1,2345") << "the typed text stays";
    EXPECT_DOUBLE_EQ(handed->importVatRate, 0.18) << "what the card does not show passes through";
}

TEST(ImportCostingCard, FollowsThePricesTypedOnAStoredImport)
{
    PageWindow page(QStringLiteral("c1"), blocksNow);
    QList<InvoiceLine> lines {lineOf("a", 4, 25.00), lineOf("b", 2, 50.00)};
    ImportCosting stored;
    // remembering() gives back a new costing, so its result has to be assigned. It is taken while
    // the first line still costs 25.
    stored = stored.remembering(lines);
    auto* card = shown(page, new ImportCostingCard(stored, lines, [](ImportCosting) {}));
    lines[0].unitPrice = 30.00;
    // 4 × 30 + 2 × 50 = 220: the price in the lines passed now counts, not the 25 that was
    // remembered.
    card->refresh(stored, lines);
    EXPECT_EQ(totalsOf(card).first(), "220,00 €");
}

TEST(ExportShipmentCard, NumbersArePackagesAreWholeAndTextsAreTrimmed)
{
    PageWindow page(QStringLiteral("c1"), blocksNow);
    ExportShipment start;
    start.packages = 3;
    std::optional<ExportShipment> handed;
    auto* card = shown(page, new ExportShipmentCard(start, [&](ExportShipment s) { handed = s; }));
    EXPECT_EQ(textOf(card, "packages"), "3,00");
    EXPECT_EQ(textOf(card, "netWeight"), "");
    // A half rounds up, so 4,5 gives 5; 2,4 gives 2; text that is no number gives 0, not the 3 the
    // card started with.
    for (const auto& [typed, packages] : {std::pair {"4,5", 5}, std::pair {"2,4", 2}, std::pair {"abc", 0}}) {
        typeInto(card, "packages", QString::fromLatin1(typed));
        EXPECT_EQ(handed->packages, packages) << typed;
    }
    typeInto(card, "plate", QStringLiteral(" 01-234-AB "));
    // The point groups thousands and the comma marks decimals, so this reads as 1250.5.
    typeInto(card, "grossWeight", QStringLiteral("1.250,5"));
    EXPECT_EQ(handed->plate, "01-234-AB");
    EXPECT_DOUBLE_EQ(handed->grossWeight, 1250.5);
    // The 0 is what "abc" left behind above; typing the plate and the weight has not brought back
    // the starting 3.
    EXPECT_EQ(handed->packages, 0) << "each change keeps the others";
}
