/*
 * Checks the text form of an item's barcodes, where a pack is written as quantity, sign and code.
 * Parsing is tried on separators, signs and incomplete entries, and formatting is then held to
 * what the parser reads back.
 */
#include "features/items/domain/item_barcodes.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(ItemBarcodes, ParsesPiecesAndPacks)
{
    struct Case {
        const char* name;
        const char* text;
        QList<ItemBarcode> barcodes;
    };
    // A comma has two roles: in "0,25×999" it is the decimal sign of a pack quantity, while
    // between two plain codes it separates them. An entry with no usable code after the pack sign
    // is kept whole as a code of quantity 1, so "4*" is not lost.
    for (const Case& c : {
             Case {"every separator and pack sign", "555; 4*777, 24x888\n0,25×999", {{"555", 1}, {"777", 4}, {"888", 24}, {"999", 0.25}}},
             Case {"codes listed with commas", "3800000000035,3800000000042", {{"3800000000035", 1}, {"3800000000042", 1}}},
             Case {"blanks and commas", " , ,, ", {}},
             Case {"a pack sign without a code", "4*", {{"4*", 1}}},
             Case {"a code with blanks after the pack sign", "4* two words", {{"4* two words", 1}}},
             Case {"a decimal point and blanks", "0.5 X 111;2 x 222", {{"111", 0.5}, {"222", 2}}},
             Case {"duplicates stay", "1,1", {{"1", 1}, {"1", 1}}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseBarcodes(QString::fromUtf8(c.text)), c.barcodes);
    }
}

TEST(ItemBarcodes, FormatsSoThatParsingGivesThemBack)
{
    // A quantity of 1 is left out, so "555" stands alone while a pack of four becomes "4*777".
    EXPECT_EQ(formatBarcodes({{"555", 1}, {"777", 4}}), "555, 4*777");
    // A fractional pack keeps its decimals, and a large one its digits, instead of reading back as
    // another quantity.
    for (const QList<ItemBarcode>& barcodes : {QList<ItemBarcode> {{"999", 0.25}}, QList<ItemBarcode> {{"777", 6.4}},
                                               QList<ItemBarcode> {{"1", 1}, {"2", 1000}, {"3", 12}}}) {
        const QString text = formatBarcodes(barcodes);
        EXPECT_EQ(parseBarcodes(text), barcodes) << text.toStdString();
    }
    EXPECT_EQ(formatBarcodes({{"999", 0.25}}), "0.25*999");
    EXPECT_EQ(formatBarcodes({{"777", 6.4}}), "6.4*777");
}
