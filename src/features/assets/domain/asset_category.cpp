#include "features/assets/domain/asset_category.h"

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

// A keyword matches where a word of the text begins with it, so stems find their inflected forms
// ("kamion" in "Kamionetë") but not the inside of other words ("raft" in "draft"). A keyword marked
// whole must also end the word: "car" is not "cargo" or "carpet", "land" is not "landscape".
struct Keyword {
    const char* text;
    bool whole = false;
};

struct KeywordList {
    AssetCategory::Value category;
    QList<Keyword> keywords;
};

// Tried in this order, the first list with a match wins. Machinery comes before equipment so that
// "pajisje te renda" (heavy equipment) is machinery; vehicles and equipment come before land so that
// "Land Rover" is a car; land comes before buildings so that a plot with a building on it is land.
const std::array<KeywordList, 6>& keywordLists()
{
    static const std::array<KeywordList, 6> lists {{
        {AssetCategory::machinery,
         {{"makineri"}, {"machine"}, {"mašin"}, {"masin"}, {"pajisje te renda"}, {"pajisje të rënda"}, {"linje"},
          {"line prod"}}},
        {AssetCategory::vehicles,
         {{"vetur"}, {"automjet"}, {"kamion"}, {"furgon"}, {"transit"}, {"vehicle"}, {"vozil"}, {"car", true},
          {"cars", true}, {"auto"}, {"truck"}, {"land rover"}, {"land cruiser"}}},
        {AssetCategory::equipment,
         {{"laptop"}, {"kompjuter"}, {"computer"}, {"računar"}, {"racunar"}, {"printer"}, {"server"}, {"telefon"},
          {"monitor"}, {"pajisje"}, {"equipment"}, {"oprema"}}},
        {AssetCategory::land, {{"toka"}, {"tokë"}, {"truall"}, {"land", true}, {"zemlj"}}},
        {AssetCategory::buildings,
         {{"ndert"}, {"ndërt"}, {"objekt"}, {"lokal"}, {"building"}, {"zgrad"}, {"hal"}}},
        {AssetCategory::furniture,
         {{"mobil"}, {"tavolin"}, {"karrige"}, {"furniture"}, {"namešt"}, {"namest"}, {"raft"}}},
    }};
    return lists;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

bool containsWord(const QString& text, const Keyword& keyword)
{
    const QString word = QString::fromUtf8(keyword.text);
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const bool startsWord = at == 0 || !isWordCharacter(text[at - 1]);
        const qsizetype end = at + word.size();
        const bool endsWord = end == text.size() || !isWordCharacter(text[end]);
        if (startsWord && (!keyword.whole || endsWord))
            return true;
    }
    return false;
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
    const QString lower = text.toLower();
    for (const KeywordList& list : keywordLists()) {
        for (const Keyword& keyword : list.keywords) {
            if (containsWord(lower, keyword))
                return list.category;
        }
    }
    return other;
}

const QList<AssetCategory>& AssetCategory::all()
{
    static const QList<AssetCategory> categories {buildings, machinery, vehicles, equipment, furniture, land, other};
    return categories;
}

} // namespace merivane
