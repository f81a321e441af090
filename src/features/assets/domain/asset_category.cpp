#include "features/assets/domain/asset_category.h"

#include "core/utils/keyword_set.h"

#include <array>
#include <cmath>

namespace merivane {

namespace {

struct CategoryFacts {
    const char* name;
    double rate;
    const char* account;
};

// Indexed by AssetCategory::Value. Land sits on the land-and-buildings account of the chart.
constexpr std::array<CategoryFacts, 7> facts {{
    {"buildings", 0.05, "0200"},
    {"machinery", 0.1, "0300"},
    {"vehicles", 0.2, "0400"},
    {"equipment", 0.2, "0500"},
    {"furniture", 0.2, "0500"},
    {"land", 0.0, "0200"},
    {"other", 0.2, "0300"},
}};

struct KeywordList {
    AssetCategory::Value category;
    KeywordSet keywords;
};

// Tried in this order, the first list with a match wins. Machinery comes before equipment so that
// "pajisje te renda" (heavy equipment) is machinery; vehicles and equipment come before land so that
// "Land Rover" is a car; land comes before buildings so that a plot with a building on it is land.
// Words match whole, in the forms listed: short stems name their endings ("auto" is not
// "Automatic", "mobilje" is furniture but "mobile" is not, "hala" is a hall but "Halogen" is not);
// long stems that no other word begins with take any ending ("kamion" finds "Kamionetë").
const std::array<KeywordList, 6>& keywordLists()
{
    static const std::array<KeywordList, 6> lists {{
        {AssetCategory::machinery,
         {"makineri\\w*", "machine(s|ry)?", "mašin\\w*", "masin\\w*", "pajisje te renda", "pajisje të rënda",
          "linj(a|ë|e|at|et)", "line prod\\w*"}},
        {AssetCategory::vehicles,
         {"vetur\\w*", "autovetur\\w*", "automjet\\w*", "kamion\\w*", "furgon\\w*", "transit(i|in|it)?", "vehicles?",
          "vozil\\w*", "cars?", "auto(s|i|t|ja|ve)?", "autobus\\w*", "trucks?", "land rover", "land cruiser"}},
        {AssetCategory::equipment,
         {"laptop\\w*", "kompjuter\\w*", "computers?", "računar\\w*", "racunar\\w*", "printer\\w*", "server\\w*",
          "telefon\\w*", "phones?", "monitor\\w*", "pajisj\\w*", "equipment", "oprem\\w*"}},
        {AssetCategory::land, {"tok(a|ë|ën|ës|at|ave)", "truall\\w*", "land", "zemlj\\w*"}},
        {AssetCategory::buildings,
         {"ndert\\w*", "ndërt\\w*", "objekt(i|e|et|in|it|eve)?", "lokal(i|e|et|in|it|ë)?", "buildings?", "zgrad\\w*",
          "hal(a|ë|la|lë|l|ls|at|et|ave|e)"}},
        {AssetCategory::furniture,
         {"mobil(je|ja|jet|jeve|ie|iet|ier|ijar\\w*)", "tavolin\\w*", "karrige\\w*", "furniture", "namešt\\w*",
          "namest\\w*", "raft(e|et|i|in|it|a|at|ove|ovi)?"}},
    }};
    return lists;
}

} // namespace

double AssetCategory::rate() const
{
    return facts[value_].rate;
}

int AssetCategory::years() const
{
    const double r = rate();
    return r <= 0 ? 0 : static_cast<int>(std::round(1.0 / r));
}

QString AssetCategory::account() const
{
    return QString::fromLatin1(facts[value_].account);
}

QString AssetCategory::name() const
{
    return QString::fromLatin1(facts[value_].name);
}

AssetCategory AssetCategory::parse(const std::optional<QString>& name)
{
    if (name) {
        for (const AssetCategory category : all()) {
            if (category.name() == *name)
                return category;
        }
    }
    return other;
}

AssetCategory AssetCategory::guess(const QString& text)
{
    for (const KeywordList& list : keywordLists()) {
        if (list.keywords.foundIn(text))
            return list.category;
    }
    return other;
}

const QList<AssetCategory>& AssetCategory::all()
{
    static const QList<AssetCategory> categories {buildings, machinery, vehicles, equipment, furniture, land, other};
    return categories;
}

} // namespace merivane
