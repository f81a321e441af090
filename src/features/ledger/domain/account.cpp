/*
 * Builds the fixed chart of accounts and the rules for reading an account class: its text name and
 * its normal side. The chart is made once, on the first call of accounts(), and every later lookup
 * scans that same list. A code found through byCode() yields its class, and isDebitNormal() then
 * tells a caller whether to flip the sign of a debit-minus-credit amount.
 */
#include "features/ledger/domain/account.h"

namespace merivane {

QString toName(AccountClass accountClass)
{
    // There is no default label, so a compiler that checks enum switches can point out a class
    // added without a name. A value outside the enum falls through to the null string below.
    switch (accountClass) {
    case AccountClass::asset:
        return QStringLiteral("asset");
    case AccountClass::liability:
        return QStringLiteral("liability");
    case AccountClass::equity:
        return QStringLiteral("equity");
    case AccountClass::revenue:
        return QStringLiteral("revenue");
    case AccountClass::expense:
        return QStringLiteral("expense");
    }
    return {};
}

// Compares against toName() instead of holding a second set of texts, so the two directions cannot
// drift apart. The match is exact and case-sensitive: "asset" is found, "Asset" is not. A new
// class must also join the list here, or its name will not be read back.
std::optional<AccountClass> accountClassFromName(const QString& name)
{
    for (const auto c : {AccountClass::asset, AccountClass::liability, AccountClass::equity, AccountClass::revenue,
                         AccountClass::expense})
        if (toName(c) == name)
            return c;
    return std::nullopt;
}

bool isDebitNormal(AccountClass accountClass)
{
    // Normal side belongs to the class, not to the single account. A 50 debit on "7050", a revenue
    // account, therefore counts as -50 of revenue and lowers the class total.
    return accountClass == AccountClass::asset || accountClass == AccountClass::expense;
}

namespace {

// Decodes both texts as UTF-8 because the names hold letters such as "ë".
Account account(const char* code, const char* name, AccountClass accountClass, bool isHeader, bool isLocked)
{
    // Filled by position, so the order must follow the fields of Account. The last two are both
    // bool, and swapping them would still compile.
    return Account {QString::fromUtf8(code), QString::fromUtf8(name), accountClass, isHeader, isLocked};
}

QList<Account> buildChart()
{
    constexpr auto A = AccountClass::asset;
    constexpr auto L = AccountClass::liability;
    constexpr auto Q = AccountClass::equity;
    constexpr auto R = AccountClass::revenue;
    constexpr auto X = AccountClass::expense;
    // Named flags keep the two neighbouring bool columns readable; `no` serves for either column.
    constexpr bool header = true;
    constexpr bool locked = true;
    constexpr bool no = false;
    // "0900" is an asset account that normally carries a credit balance: it is still debit-normal,
    // so its balance turns negative once depreciation is booked.
    return {
        account("0", "Pasuritë afatgjata", A, header, no),
        account("0200", "Toka dhe ndërtesat", A, no, no),
        account("0300", "Makineri dhe pajisje", A, no, locked),
        account("0400", "Mjete transporti", A, no, no),
        account("0500", "Pajisje zyre dhe kompjuterë", A, no, no),
        account("0900", "Zhvlerësimi i akumuluar", A, no, locked),
        account("1", "Pasuritë afatshkurtra", A, header, no),
        account("1000", "Arka", A, no, locked),
        account("1100", "Banka", A, no, locked),
        account("1200", "Llogaritë e arkëtueshme (blerësit)", A, no, locked),
        account("1300", "Stoqet e mallit", A, no, locked),
        account("1400", "TVSH e zbritshme (blerje)", A, no, locked),
        account("1450", "TVSH në doganë (import)", A, no, locked),
        account("1500", "Parapagimet", A, no, no),
        account("2", "Detyrimet", L, header, no),
        account("2000", "Llogaritë e pagueshme (furnitorët)", L, no, locked),
        account("2050", "Avanset e marra nga blerësit", L, no, no),
        account("2100", "TVSH e pagueshme (shitje)", L, no, locked),
        account("2150", "TVSH për pagesë ATK", L, no, locked),
        account("2200", "Pagat e pagueshme", L, no, locked),
        account("2210", "Tatimi në paga i pagueshëm", L, no, locked),
        account("2220", "Kontributet pensionale të pagueshme", L, no, locked),
        account("2300", "Tatimi në fitim i pagueshëm", L, no, locked),
        account("2400", "Kredi bankare", L, no, no),
        account("2500", "Tatimi në burim i pagueshëm", L, no, locked),
        account("2600", "Dogana e pagueshme", L, no, locked),
        account("2610", "Akciza e pagueshme", L, no, locked),
        account("3", "Kapitali", Q, header, no),
        account("3000", "Kapitali themeltar", Q, no, locked),
        account("3100", "Fitimi i mbajtur", Q, no, locked),
        account("3200", "Fitimi/humbja e vitit", Q, no, locked),
        account("3500", "Dividenda e shpërndarë", Q, no, no),
        account("5", "Shpenzimet", X, header, no),
        account("5000", "Kosto e mallit të shitur", X, no, locked),
        account("5100", "Materiale dhe furnizime", X, no, no),
        account("5200", "Pagat bruto", X, no, locked),
        account("5210", "Kontributi pensional i punëdhënësit", X, no, locked),
        account("5300", "Qiraja", X, no, no),
        account("5400", "Shërbimet komunale (rrymë, ujë)", X, no, no),
        account("5500", "Telefon dhe internet", X, no, no),
        account("5600", "Transport dhe karburant", X, no, no),
        account("5700", "Shërbime profesionale", X, no, no),
        account("5750", "Reprezentacion (deri 1 % e të hyrave)", X, no, no),
        account("5800", "Zhvlerësimi", X, no, locked),
        account("5900", "Shpenzime të tjera", X, no, locked),
        account("5950", "Shpenzime bankare", X, no, no),
        account("5990", "Tatimi në fitim", X, no, locked),
        account("7", "Të hyrat", R, header, no),
        account("7000", "Të hyrat nga shitja e mallit", R, no, locked),
        account("7050", "Zbritjet e dhëna", R, no, no),
        account("7100", "Të hyrat nga shërbimet", R, no, locked),
        account("7900", "Të hyra të tjera", R, no, no),
    };
}

} // namespace

const QList<Account>& KosovoChart::accounts()
{
    // Initialised on the first call, even when threads race for it, and kept until the program
    // ends, so the returned reference stays valid for callers.
    static const QList<Account> chart = buildChart();
    return chart;
}

// Walks the chart from the top and returns a copy of the row. The whole code must match: "12" does
// not find "1200". The cost grows with the chart, so look a code up once per account rather than
// once per journal line.
std::optional<Account> KosovoChart::byCode(const QString& code)
{
    for (const Account& a : accounts())
        if (a.code == code)
            return a;
    return std::nullopt;
}

} // namespace merivane
