/*
 * Pins down the fixed table behind asset categories and the two ways text becomes a category.
 * Parsing reads a stored name exactly and falls back to other, while guessing looks for keywords
 * in free text written by a user. The guess cases matter most when a keyword is added: they hold
 * pairs where one word hides inside another or where two categories compete.
 */
#include "features/assets/domain/asset_category.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(AssetCategory, RatesYearsAndAccountsAreTheStatutoryOnes)
{
    struct Case {
        AssetCategory category;
        double rate;
        int years;
        const char* account;
    };
    // Rate times years gives 1 for the depreciated categories, for example 0.05 x 20 for
    // buildings; land has zero for both. The rows must stay in the order of AssetCategory::all(),
    // because they are compared by index.
    const Case cases[] = {
        {AssetCategory::buildings, 0.05, 20, "0200"}, {AssetCategory::machinery, 0.1, 10, "0300"},
        {AssetCategory::vehicles, 0.2, 5, "0400"},    {AssetCategory::equipment, 0.2, 5, "0500"},
        {AssetCategory::furniture, 0.2, 5, "0500"},   {AssetCategory::land, 0.0, 0, "0200"},
        {AssetCategory::other, 0.2, 5, "0300"},
    };
    // The loop below runs over all() and indexes cases, so a category without a row here would
    // read past the array.
    ASSERT_EQ(AssetCategory::all().size(), std::size(cases));
    for (qsizetype i = 0; i < AssetCategory::all().size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.category.name().toStdString());
        EXPECT_EQ(AssetCategory::all()[i], c.category) << "declaration order";
        EXPECT_DOUBLE_EQ(c.category.rate(), c.rate);
        EXPECT_EQ(c.category.years(), c.years);
        EXPECT_EQ(c.category.account(), QString::fromLatin1(c.account));
        EXPECT_EQ(AssetCategory::parse(c.category.name()), c.category) << "stored by name";
    }
}

TEST(AssetCategory, AnUnknownOrMissingNameReadsAsOther)
{
    // Parsing is no guess: a capital letter or a missing last letter is enough to give other.
    EXPECT_EQ(AssetCategory::parse(QStringLiteral("Vehicles")), AssetCategory::other);
    EXPECT_EQ(AssetCategory::parse(QStringLiteral("vehicle")), AssetCategory::other);
    EXPECT_EQ(AssetCategory::parse(std::nullopt), AssetCategory::other);
}

TEST(AssetCategory, GuessesFromWordsOfTheNameInThreeLanguages)
{
    struct Case {
        const char* text;
        AssetCategory expected;
    };
    // "Business cards printer" is equipment through its printer, because "cards" does not count as
    // "car". In the same way "Finland" holds no land word, while "Parcel of land" does.
    const Case cases[] = {
        {"Lokali në Prishtinë", AssetCategory::buildings},
        {"Kompjuter Dell", AssetCategory::equipment},
        {"Tavolinë pune", AssetCategory::furniture},
        {"Toka me objekt", AssetCategory::land},
        {"Pajisje te renda per ndertim", AssetCategory::machinery},
        {"MAŠINA ZA PRANJE", AssetCategory::machinery},
        {"Automjete Kamionetë 2.0", AssetCategory::vehicles},
        {"Službeno vozilo", AssetCategory::vehicles},
        {"Nameštaj kancelarija", AssetCategory::furniture},
        {"Something else", AssetCategory::other},
        // Land words inside vehicle names, and short words inside longer ones.
        {"Land Rover Defender", AssetCategory::vehicles},
        {"Toyota Land Cruiser", AssetCategory::vehicles},
        {"Company car", AssetCategory::vehicles},
        {"Business cards printer", AssetCategory::equipment},
        {"Carpet", AssetCategory::other},
        {"Draft table", AssetCategory::other},
        {"Parcel of land", AssetCategory::land},
        {"Server in Finland", AssetCategory::equipment},
        // Whole words only: the beginning of another word is no keyword.
        {"Automatic door", AssetCategory::other},
        {"Mobile phone Samsung", AssetCategory::equipment},
        {"Mobilje zyre", AssetCategory::furniture},
        {"Halogen lamps", AssetCategory::other},
        {"Hala e prodhimit", AssetCategory::buildings},
        {"Lokalizimi i softuerit", AssetCategory::other},
        {"Transition costs", AssetCategory::other},
        {"Rafte magazine", AssetCategory::furniture},
        {"Autobus 50 vende", AssetCategory::vehicles},
        {"Linja e mbushjes", AssetCategory::machinery},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The texts hold letters such as ë and Š, which take two bytes in UTF-8; read as Latin-1
        // they would become other characters and miss their keywords.
        EXPECT_EQ(AssetCategory::guess(QString::fromUtf8(c.text)).name(), c.expected.name());
    }
}
