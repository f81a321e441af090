/*
 * Turns the free text users type as a unit into one of the authority's codes, and looks up item
 * categories by code. Both tables are built once, on first use, and handed out by reference, so
 * callers share one unchanging list. codeFor passes over the unit table up to three times, from
 * the strictest reading of the text to the loosest, and ends at CP when none fits. categoryByCode
 * makes a single pass and reports a miss as an empty optional. The cancellation rule at the end
 * uses neither table.
 */
#include "features/law/domain/atk_units.h"

#include <QRegularExpression>

namespace merivane {

namespace {

// codeFor lower-cases the typed text before comparing, so an alias holding a capital letter would
// never match. Nothing strips accents either, which is why a spelling without them, such as
// "njesi" beside "njësi", needs its own alias.
QList<AtkUnit> makeUnits()
{
    // The aliases are literal: "ml" is the linear metre, not a millilitre; "d" a day, "t" a ton.
    return {
        {"EA", "Një (njësi)", {"ea", "njësi", "njesi", "each"}},
        {"CP", "Copë", {"copë", "cope", "cop", "c", "pcs", "pc", "kom", "komad", "piece"}},
        {"LTR", "Litër", {"l", "litër", "liter", "litra", "ltr", "lit"}},
        {"SEC", "Sekondë", {"s", "sek", "sekondë", "sekonde"}},
        {"MIN", "Minutë", {"min", "minutë", "minute", "minuta"}},
        {"HUR", "Orë", {"h", "orë", "ore", "hour", "ora", "sat"}},
        {"DAY", "Ditë", {"ditë", "dite", "day", "dan", "d"}},
        {"MON", "Muaj", {"muaj", "month", "mesec"}},
        {"ANN", "Vit", {"vit", "vite", "year", "godina"}},
        {"KGB", "Kilogram bruto", {"kg bruto", "kgb"}},
        {"KGN", "Kilogram neto", {"kg", "kilogram", "kgn", "kilogramë", "kilo"}},
        {"TN", "Ton", {"t", "ton", "tonë"}},
        {"GRM", "Gram", {"g", "gr", "gram", "gramë"}},
        {"M4", "Vlerë monetare", {"€", "eur", "euro", "vlerë"}},
        {"UDH", "Udhëtim", {"udhëtim", "udhetim", "rrugë", "rruge", "trip"}},
        {"KMT", "Kilometër", {"km", "kilometër", "kilometer"}},
        {"LM", "Metër linear", {"m", "metër", "meter", "metra", "ml", "lm"}},
        {"MTS", "Metër katror", {"m2", "m²", "metër katror", "mts"}},
        {"MTV", "Metër kub", {"m3", "m³", "metër kub", "mtv"}},
        {"MSK", "m/s²", {"m/s2"}},
        {"KWH", "kWh", {"kwh", "kw"}},
        {"NFJ", "Numri i fjalëve", {"fjalë", "fjale", "word"}},
        {"NFQ", "Numri i faqeve", {"faqe", "page"}},
        {"PRQ", "Përqindje", {"%", "përqind", "perqind", "pct"}},
        {"DP", "Ditë pune", {"ditë pune", "dite pune"}},
        {"OP", "Orë pune", {"orë pune", "ore pune"}},
        {"PRD", "Përdorim", {"përdorim", "perdorim", "use"}},
        {"PAL", "Palë", {"palë", "pale", "pair", "par"}},
        {"XBX", "Kuti", {"kuti", "box", "kutia", "arkë"}},
        {"PK", "Pako", {"pako", "pak", "paketë", "pakete", "pack", "thes"}},
        {"SET", "Set", {"set", "komplet"}},
    };
}

// Codes must be in capitals, since categoryByCode upper-cases its input before comparing. A code
// is unique only within its own table: PAL is alcoholic drinks here but a pair among the units.
QList<AtkCategory> makeCategories()
{
    return {
        {"TT", "Të tjera"},
        {"UR", "Ushqim restoranti"},
        {"AU", "Artikuj ushqimorë"},
        {"VM", "Veshmbathje"},
        {"KO", "Kozmetikë"},
        {"AP", "Auto pjesë"},
        {"BM", "Barna mjekësore"},
        {"PM", "Pajisje medicinale"},
        {"PP", "Pemë dhe perime"},
        {"PE", "Pajisje elektronike"},
        {"PS", "Pajisje shtëpiake"},
        {"PB", "Pajisje bujqësore"},
        {"BB", "Barna bujqësore"},
        {"KB", "Karburante"},
        {"EE", "Energji elektrike"},
        {"PSE", "Pajisje speciale elektrike"},
        {"SM", "Shërbime medicinale"},
        {"SJ", "Shërbime juridike"},
        {"ST", "Shërbime tjera"},
        {"SK", "Shërbime brassovelindi"},
        {"SMK", "Shërbime mekanike"},
        {"STR", "Shërbime transporti"},
        {"PI", "Pajisje industriale"},
        {"PT", "Mjete transporti"},
        {"SEA", "Shërbime edukative-arsimore"},
        {"KS", "Klube sportive"},
        {"MN", "Material ndërtimor"},
        {"SHN", "Shërbime ndërtimore"},
        {"SDG", "Shtypi dhe dizajni grafik"},
        {"HT", "Hoteleri dhe turizëm"},
        {"SHB", "Shërbime bankare"},
        {"STI", "Shërbime të TI-së"},
        {"SHT", "Shërbime të telekomunikimit"},
        {"PBS", "Prodhim bimor dhe shtazor (lule, fara, kafshë)"},
        {"MPM", "Mishi dhe produktet e mishit"},
        {"PMI", "Mielli dhe produktet e miellit (bukë, byrek)"},
        {"PPD", "Prodhime druri"},
        {"PPH", "Prodhime hekuri"},
        {"PPP", "Prodhime plastike"},
        {"PPA", "Prodhime alumini"},
        {"PHN", "Pajisje hidraulike dhe ngrohjeje"},
        {"SHH", "Shërbime hidraulike"},
        {"SUA", "Shërbime udhëtimi dhe akomodimi"},
        {"SHZ", "Shërbime zbukurimi (floktari, bukuri)"},
        {"PJA", "Pije joalkoolike"},
        {"PAL", "Pije alkoolike"},
        {"DUH", "Duhan"},
        {"SHM", "Shërbime marketingu"},
        {"PRO", "Prodhimtari"},
        {"SFV", "Shpërndarje filmash, videosh, programesh TV"},
        {"BSH", "Blegtori dhe shpezëtari"},
        {"RPK", "Riparim i pajisjeve të komunikimit"},
        {"PTI", "Pajisje të teknologjisë informative"},
    };
}

} // namespace

QString AtkCategory::toString() const
{
    return code + QStringLiteral(" · ") + label;
}

const QList<AtkUnit>& AtkUnits::units()
{
    // A function-local static is built on the first call, safely even when threads race for it,
    // and the returned reference stays valid afterwards.
    static const QList<AtkUnit> table = makeUnits();
    return table;
}

const QList<AtkCategory>& AtkUnits::categories()
{
    static const QList<AtkCategory> table = makeCategories();
    return table;
}

// The whole text is tried first (by code, then by alias or label); a text with separators then
// falls back to its first word, so "kg." and "box/pcs" still find their unit while "25 kg" does not.
QString AtkUnits::codeFor(const QString& unit)
{
    const QString t = unit.trimmed().toLower();
    // Blank input counts as a piece, the same answer as text that fits no unit.
    if (t.isEmpty())
        return QStringLiteral("CP");
    const QString upper = t.toUpper();
    for (const AtkUnit& u : units())
        if (u.code == upper)
            return u.code;
    // Matching the whole text before splitting it keeps two-word units apart: "kg bruto" gives KGB
    // here, while its first word alone would give KGN.
    for (const AtkUnit& u : units())
        if (u.aliases.contains(t) || u.label.toLower() == t)
            return u.code;
    static const QRegularExpression separators(QStringLiteral("[\\s/.,()]+"));
    // Empty parts are kept, so the result has a first element for every input. "kg." yields "kg";
    // text that begins with a separator yields an empty word, which matches no unit and ends as
    // CP.
    const QString first = t.split(separators).first();
    // Without a separator the first word is the whole text, which the two passes above have
    // already tried.
    if (first == t)
        return QStringLiteral("CP");
    const QString firstUpper = first.toUpper();
    // "box/pcs" arrives here as "box" and gives XBX; what follows the first separator is ignored.
    for (const AtkUnit& u : units())
        if (u.aliases.contains(first) || u.code == firstUpper)
            return u.code;
    return QStringLiteral("CP");
}

std::optional<AtkCategory> AtkUnits::categoryByCode(const QString& code)
{
    // " tt " becomes "TT" and is found; a blank code equals no table entry and gives nullopt.
    const QString wanted = code.trimmed().toUpper();
    for (const AtkCategory& category : categories())
        if (category.code == wanted)
            return category;
    return std::nullopt;
}

bool FiscalRules::canCancelOn(const QDateTime& invoiceDate, const QDateTime& now)
{
    // Compares calendar days, not elapsed hours: an invoice of 23:50 can be cancelled at 23:55 but
    // not at 00:10. Each date is read in its value's own time zone, so both arguments should use
    // the same one.
    return invoiceDate.date() == now.date();
}

} // namespace merivane
