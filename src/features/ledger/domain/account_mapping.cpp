/*
 * Resolves each posting purpose to an account code: the company's own choice when one is stored,
 * otherwise the default from one fixed table. That table also supplies the names, groups and
 * labels, so the free functions are lookups or scans over it. An AccountMapping holds only choices
 * and is changed by copying: set() returns a new mapping. toJson() writes the choices that differ
 * from the defaults, and fromJson() reads them back through the same names.
 */
#include "features/ledger/domain/account_mapping.h"

#include <algorithm>

namespace merivane {

namespace {

// One row of fixed data per purpose. The texts are plain literals, converted to QString only when
// asked for.
struct PurposeInfo {
    AccountPurpose purpose;
    // Doubles as the JSON key of a stored choice. After a rename, fromJson() no longer finds
    // choices saved under the old key, and those purposes fall back to their defaults.
    const char* name;
    AccountGroup group;
    const char* label;
    const char* defaultCode;
};

// In enum order. Purposes that no posting rule reads yet are kept and stored like the others.
const PurposeInfo purposeTable[] = {
    {AccountPurpose::receivables, "receivables", AccountGroup::partners, "Blerësit (të arkëtueshme)", "1200"},
    {AccountPurpose::payables, "payables", AccountGroup::partners, "Furnitorët (të pagueshme)", "2000"},
    {AccountPurpose::advancesIn, "advancesIn", AccountGroup::partners, "Avanset e marra nga blerësit", "2050"},
    {AccountPurpose::advancesOut, "advancesOut", AccountGroup::partners, "Avanset e dhëna furnitorëve", "1500"},
    {AccountPurpose::stock, "stock", AccountGroup::purchases, "Stoku i mallit", "1300"},
    {AccountPurpose::purchaseVat, "purchaseVat", AccountGroup::purchases, "TVSH e zbritshme (blerje)", "1400"},
    {AccountPurpose::customsVat, "customsVat", AccountGroup::purchases, "TVSH në doganë", "1450"},
    {AccountPurpose::purchases, "purchases", AccountGroup::purchases, "Blerjet / shpenzimet (default)", "5900"},
    {AccountPurpose::customs, "customs", AccountGroup::purchases, "Dogana e pagueshme", "2600"},
    {AccountPurpose::excise, "excise", AccountGroup::purchases, "Akciza e pagueshme", "2610"},
    {AccountPurpose::withholding, "withholding", AccountGroup::purchases, "Tatimi në burim (qiraja 9 %)", "2500"},
    {AccountPurpose::salesVat, "salesVat", AccountGroup::sales, "TVSH e pagueshme (shitje)", "2100"},
    {AccountPurpose::revenueGoods, "revenueGoods", AccountGroup::sales, "Të hyrat nga malli", "7000"},
    {AccountPurpose::revenueServices, "revenueServices", AccountGroup::sales, "Të hyrat nga shërbimet", "7100"},
    {AccountPurpose::cogs, "cogs", AccountGroup::sales, "Kosto e mallit të shitur", "5000"},
    {AccountPurpose::discounts, "discounts", AccountGroup::sales, "Zbritjet e dhëna", "7050"},
    {AccountPurpose::payrollLiability, "payrollLiability", AccountGroup::payroll, "Pagat neto të pagueshme", "2200"},
    {AccountPurpose::payrollTax, "payrollTax", AccountGroup::payroll, "Tatimi në paga", "2210"},
    {AccountPurpose::contributions, "contributions", AccountGroup::payroll, "Kontributet pensionale (5 % + 5 %)", "2220"},
    {AccountPurpose::salaryExpense, "salaryExpense", AccountGroup::payroll, "Shpenzimi i pagave bruto", "5200"},
    {AccountPurpose::contributionExpense, "contributionExpense", AccountGroup::payroll, "Kontributi i punëdhënësit", "5210"},
    {AccountPurpose::cash, "cash", AccountGroup::accounting, "Arka", "1000"},
    {AccountPurpose::bank, "bank", AccountGroup::accounting, "Banka", "1100"},
    {AccountPurpose::capital, "capital", AccountGroup::accounting, "Kapitali themeltar", "3000"},
    {AccountPurpose::profitTax, "profitTax", AccountGroup::accounting, "Tatimi në fitim", "2300"},
};

// Uses the enum value as the row index, so the table must have one row per purpose in exactly the
// enum's order. `stock` is the fifth enumerator, value 4, and its row sits at index 4. A purpose
// inserted in the enum alone would make the later ones read their neighbour's row.
const PurposeInfo& infoOf(AccountPurpose purpose)
{
    return purposeTable[static_cast<int>(purpose)];
}

} // namespace

QString toName(AccountGroup group)
{
    switch (group) {
    case AccountGroup::partners:
        return QStringLiteral("partners");
    case AccountGroup::purchases:
        return QStringLiteral("purchases");
    case AccountGroup::sales:
        return QStringLiteral("sales");
    case AccountGroup::payroll:
        return QStringLiteral("payroll");
    case AccountGroup::accounting:
        return QStringLiteral("accounting");
    }
    return {};
}

QString labelOf(AccountGroup group)
{
    switch (group) {
    case AccountGroup::partners:
        return QStringLiteral("Subjektet");
    case AccountGroup::purchases:
        return QStringLiteral("Blerjet");
    case AccountGroup::sales:
        return QStringLiteral("Shitjet");
    case AccountGroup::payroll:
        return QStringLiteral("Pagat");
    case AccountGroup::accounting:
        return QStringLiteral("Brassovelindi");
    }
    return {};
}

const QList<AccountGroup>& allAccountGroups()
{
    // Written out by hand in enum order; a new group has to be added here as well as in both
    // switches above.
    static const QList<AccountGroup> all {AccountGroup::partners, AccountGroup::purchases, AccountGroup::sales,
                                          AccountGroup::payroll, AccountGroup::accounting};
    return all;
}

QString toName(AccountPurpose purpose)
{
    return QString::fromLatin1(infoOf(purpose).name);
}

// Goes by the name column rather than the index. The match is exact, and an unknown or empty name
// gives none.
std::optional<AccountPurpose> accountPurposeFromName(const QString& name)
{
    for (const PurposeInfo& info : purposeTable)
        if (name == QLatin1String(info.name))
            return info.purpose;
    return std::nullopt;
}

const QList<AccountPurpose>& allAccountPurposes()
{
    // Collected from the table on the first call, so a purpose added there appears here without
    // further work.
    static const QList<AccountPurpose> all = [] {
        QList<AccountPurpose> list;
        for (const PurposeInfo& info : purposeTable)
            list.append(info.purpose);
        return list;
    }();
    return all;
}

AccountGroup groupOf(AccountPurpose purpose)
{
    return infoOf(purpose).group;
}

QString labelOf(AccountPurpose purpose)
{
    // Labels contain letters such as "ë" and need UTF-8, while names and default codes are plain
    // ASCII and can be read as Latin-1.
    return QString::fromUtf8(infoOf(purpose).label);
}

QString defaultCodeOf(AccountPurpose purpose)
{
    return QString::fromLatin1(infoOf(purpose).defaultCode);
}

// Builds a new list on each call; the order is that of the table rows.
QList<AccountPurpose> purposesInGroup(AccountGroup group)
{
    QList<AccountPurpose> inGroup;
    for (const PurposeInfo& info : purposeTable)
        if (info.group == group)
            inGroup.append(info.purpose);
    return inGroup;
}

// Takes the pairs as they are, without merging duplicates or blanking codes that equal a default.
AccountMapping::AccountMapping(Codes codes)
    : codes_(std::move(codes))
{
}

const AccountMapping& AccountMapping::empty()
{
    static const AccountMapping none;
    return none;
}

QString AccountMapping::of(AccountPurpose purpose) const
{
    // The first entry for the purpose decides, even when its code is empty; a later duplicate is
    // not looked at.
    for (const auto& [stored, code] : codes_)
        if (stored == purpose)
            return code.isEmpty() ? defaultCodeOf(purpose) : code;
    return defaultCodeOf(purpose);
}

AccountMapping AccountMapping::set(AccountPurpose purpose, const QString& code) const
{
    // Choosing the default stores an empty text instead of the code. For receivables, "1210" is
    // kept as "1210", but "1200" is kept as "", so the purpose goes on following the table if its
    // default changes.
    const QString kept = code == defaultCodeOf(purpose) ? QString() : code;
    Codes copy = codes_;
    // An existing entry is overwritten in place and keeps its position; only a purpose not yet
    // stored goes to the end. Position matters because operator== compares the entries in order.
    const auto it = std::find_if(copy.begin(), copy.end(), [purpose](const auto& entry) { return entry.first == purpose; });
    if (it == copy.end())
        copy.emplace_back(purpose, kept);
    else
        it->second = kept;
    return AccountMapping(std::move(copy));
}

bool AccountMapping::isDefault() const
{
    // Looks only for empty texts. A mapping whose choices were all set back has entries and so
    // differs from empty() under operator==, yet counts as default here. A code loaded by
    // fromJson() counts as a choice even if it equals the default.
    return std::all_of(codes_.begin(), codes_.end(), [](const auto& entry) { return entry.second.isEmpty(); });
}

nlohmann::ordered_json AccountMapping::toJson() const
{
    // Starts as an object, so a mapping without choices is written as {} and not as null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [purpose, code] : codes_)
        if (!code.isEmpty() && code != defaultCodeOf(purpose))
            object[toName(purpose).toStdString()] = code.toStdString();
    return object;
}

AccountMapping AccountMapping::fromJson(const nlohmann::ordered_json& object)
{
    Codes codes;
    // Null, an array or any other non-object reads as a mapping without choices.
    if (!object.is_object())
        return AccountMapping(std::move(codes));
    // Walking the table instead of the object skips unknown keys and fixes the order. A mapping
    // set as bank, then cash, comes back as cash, then bank.
    for (const PurposeInfo& info : purposeTable) {
        const auto it = object.find(info.name);
        // The type is tested before get(), which throws when the value is not a string.
        if (it != object.end() && it->is_string() && !it->get<std::string>().empty())
            codes.emplace_back(info.purpose, QString::fromStdString(it->get<std::string>()));
    }
    return AccountMapping(std::move(codes));
}

} // namespace merivane
