/*
 * Turns a fixed table of café and kitchen articles into items for one company. The rows hold till
 * prices with VAT, while an item stores its price without it, so each price passes through the net
 * calculation on the way. Rows whose names are in the left-out list are passed over, but the rest
 * keep the numbering of the full table. Ids come from the caller's function, so the same table and
 * the same function give the same ids each time.
 */
#include "features/items/domain/starter_menu.h"

#include <QSet>

#include <cmath>

namespace merivane {

namespace {

// One table row. The strings are UTF-8 literals and have to go through QString::fromUtf8, because
// the names hold letters such as ë and ç.
struct MenuRow {
    const char* category;
    const char* name;
    double gross; // VAT included at 18 %
    // Holds "bar" or "kitchen", the same values that the item editor's station drop-down stores as
    // data. Another word would show there as "Nowhere".
    const char* station;
};

// clang-format off
const MenuRow menu[] = {
    {"Kafe", "Espresso", 0.8, "bar"}, {"Kafe", "Makiato e vogël", 1.0, "bar"}, {"Kafe", "Makiato e madhe", 1.3, "bar"},
    {"Kafe", "Kapuçino", 1.5, "bar"}, {"Kafe", "Latte", 1.8, "bar"}, {"Kafe", "Kafe turke", 1.0, "bar"},
    {"Kafe", "Kafe e tretshme", 1.5, "bar"}, {"Kafe", "Çokollatë e ngrohtë", 1.8, "bar"}, {"Kafe", "Çaj", 1.0, "bar"},
    {"Kafe", "Çaj mali", 1.2, "bar"},
    {"Pije freskuese", "Ujë 0,5 L", 0.8, "bar"}, {"Pije freskuese", "Ujë mineral", 1.0, "bar"},
    {"Pije freskuese", "Pije kola", 1.5, "bar"}, {"Pije freskuese", "Pije portokalli e gazuar", 1.5, "bar"},
    {"Pije freskuese", "Pije limoni e gazuar", 1.5, "bar"}, {"Pije freskuese", "Tonik", 1.5, "bar"},
    {"Pije freskuese", "Ice Tea", 1.5, "bar"}, {"Pije freskuese", "Pije energjike", 2.5, "bar"},
    {"Pije freskuese", "Limonadë", 2.0, "bar"},
    {"Lëngje", "Lëng portokalli", 1.5, "bar"}, {"Lëngje", "Lëng molle", 1.5, "bar"},
    {"Lëngje", "Portokall i shtrydhur", 2.5, "bar"}, {"Lëngje", "Smoothie", 3.0, "bar"},
    {"Alkool", "Birra e vendit 0,5 L", 2.0, "bar"}, {"Alkool", "Birra e vendit 0,33 L", 1.5, "bar"},
    {"Alkool", "Birra e importuar", 2.5, "bar"}, {"Alkool", "Verë e kuqe (gotë)", 2.5, "bar"},
    {"Alkool", "Verë e bardhë (gotë)", 2.5, "bar"}, {"Alkool", "Raki", 1.5, "bar"}, {"Alkool", "Whisky", 3.5, "bar"},
    {"Alkool", "Spritz aperitiv", 5.0, "bar"},
    {"Mëngjes", "Mëngjes tradicional", 4.0, "kitchen"}, {"Mëngjes", "Omëletë", 3.0, "kitchen"},
    {"Mëngjes", "Vezë me sallam", 3.0, "kitchen"}, {"Mëngjes", "Kroasan", 1.2, "kitchen"},
    {"Mëngjes", "Pite me spinaq", 1.5, "kitchen"}, {"Mëngjes", "Flija (porcion)", 4.0, "kitchen"},
    {"Pica", "Pica Margarita", 4.5, "kitchen"}, {"Pica", "Pica Capricciosa", 5.5, "kitchen"},
    {"Pica", "Pica Proshuto", 5.5, "kitchen"}, {"Pica", "Pica Kuatro Stagioni", 6.0, "kitchen"},
    {"Pica", "Pica Vegjetariane", 5.0, "kitchen"},
    {"Burger & sanduiç", "Hamburger", 3.5, "kitchen"}, {"Burger & sanduiç", "Cheeseburger", 4.0, "kitchen"},
    {"Burger & sanduiç", "Sanduiç pule", 3.0, "kitchen"}, {"Burger & sanduiç", "Tost", 2.0, "kitchen"},
    {"Burger & sanduiç", "Patate të skuqura", 1.5, "kitchen"},
    {"Grill", "Qebapa (10 copë)", 4.0, "kitchen"}, {"Grill", "Pleskavicë", 4.5, "kitchen"},
    {"Grill", "Bërxollë viçi", 9.0, "kitchen"}, {"Grill", "Fileto pule", 6.0, "kitchen"},
    {"Grill", "Pjatë e përzier", 12.0, "kitchen"}, {"Grill", "Tavë kosi", 6.0, "kitchen"},
    {"Grill", "Pastë Bolonjeze", 5.5, "kitchen"}, {"Grill", "Risoto me kërpudha", 6.0, "kitchen"},
    {"Sallata", "Sallatë shope", 2.5, "kitchen"}, {"Sallata", "Sallatë greke", 3.0, "kitchen"},
    {"Sallata", "Sallatë cezar", 4.5, "kitchen"}, {"Sallata", "Sallatë me ton", 4.5, "kitchen"},
    {"Ëmbëlsira", "Trileçe", 2.0, "kitchen"}, {"Ëmbëlsira", "Tiramisu", 2.5, "kitchen"},
    {"Ëmbëlsira", "Bakllava", 2.0, "kitchen"}, {"Ëmbëlsira", "Palaçinka me krem lajthie", 2.5, "kitchen"},
    {"Ëmbëlsira", "Akullore (3 topa)", 2.0, "kitchen"}, {"Ëmbëlsira", "Cheesecake", 3.0, "kitchen"},
};
// clang-format on

// The demo seed's own items already carry these names.
const char* const leftOut[] = {"Espresso", "Makiato", "Kapuçino", "Çaj", "Ujë 0,5 L", "Pije kola", "Lëng portokalli",
                               "Pica Margarita", "Pica Capricciosa", "Sanduiç pule", "Sallatë cezar", "Tiramisu",
                               "Makiato e vogël", "Birra e vendit 0,5 L"};

} // namespace

double StarterMenu::netPrice(double gross)
{
    // Scaling by 10000 around std::round keeps four decimals: 1.5 / 1.18 = 1.27118… becomes 12712
    // and then 1.2712. Adding the 18 % again gives 1.500016, which is 1.50 at the till. The rate
    // is fixed here and does not follow an item's VAT rate.
    return std::round(gross / 1.18 * 10000) / 10000;
}

QList<Item> StarterMenu::items(const QString& companyId, const std::function<QString(int index)>& idOf)
{
    // Both sides of the comparison are lower-cased, so case does not matter, but the whole name
    // must match: "Çaj" drops that row and leaves "Çaj mali" in the menu.
    QSet<QString> skipped;
    for (const char* name : leftOut)
        skipped.insert(QString::fromUtf8(name).trimmed().toLower());

    QList<Item> items;
    const int rows = static_cast<int>(std::size(menu));
    // The index counts table rows, not kept items. A row inserted in the middle therefore shifts
    // the id index and the code of the rows after it, while a change to the left-out names shifts
    // none.
    for (int i = 0; i < rows; ++i) {
        const MenuRow& row = menu[i];
        const QString name = QString::fromUtf8(row.name);
        if (skipped.contains(name.toLower()))
            continue;
        Item item;
        // Asked for kept rows only, so the indexes the caller sees have gaps.
        item.id = idOf(i);
        item.companyId = companyId;
        item.name = name;
        // Padded to three digits: index 2 gives "M003". Index 0 is a left-out name, so "M001" does
        // not occur in the result.
        item.code = QStringLiteral("M%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        // Fields not set in this loop, the VAT rate among them, keep the defaults of Item.
        item.salePrice = netPrice(row.gross);
        item.category = QString::fromUtf8(row.category);
        item.station = QString::fromUtf8(row.station);
        items.append(item);
    }
    return items;
}

} // namespace merivane
