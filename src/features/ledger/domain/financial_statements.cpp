#include "features/ledger/domain/financial_statements.h"

#include "core/utils/formats.h"

#include <map>

namespace merivane {

namespace {

using Prefixes = std::initializer_list<const char*>;

// The nets of every account over one date window, and the prefix sums over them. An account takes
// part when its code begins, as text, with one of the prefixes: "5950" is in "595", "59" and "5".
class Sums {
public:
    explicit Sums(AccountAmounts nets)
        : nets_(std::move(nets))
    {
    }
    // Debit-normal: debit minus credit.
    double d(Prefixes prefixes) const { return sum(prefixes, 1.0); }
    // Credit-normal: credit minus debit.
    double c(Prefixes prefixes) const { return sum(prefixes, -1.0); }

private:
    double sum(Prefixes prefixes, double sign) const
    {
        double total = 0;
        for (const auto& [code, net] : nets_) {
            for (const char* prefix : prefixes) {
                if (code.startsWith(QLatin1String(prefix))) {
                    total += sign * net;
                    break;
                }
            }
        }
        return cents(total) + 0.0; // + 0.0 turns a negative zero into zero
    }

    AccountAmounts nets_;
};

// The day whose closing position an entry belongs to: its booking day, except that an opening entry
// states the balances brought in, which are the position at the end of the day before it (books
// opened on 1 January carry the balances of 31 December).
QDate statementDay(const JournalEntry& entry)
{
    const QDate day = bookingDay(entry);
    return entry.source == JournalSource::opening ? day.addDays(-1) : day;
}

// The windows one computation needs, each netted once: a movement over a period, or a balance at a
// day (every entry up to and including it). Entries are placed on their statement day, so an opening
// entry is the position a period starts from, never a movement within it: the nets by booking day,
// less the opening entries of the window's first day, plus those of the day after its last.
class Windows {
public:
    explicit Windows(const Balances& balances)
        : balances_(balances)
    {
        for (const JournalEntry& entry : balances.entries())
            if (entry.source == JournalSource::opening)
                openings_.append(&entry);
    }
    const Sums& movement(QDate from, QDate to) { return of(from, to); }
    const Sums& movement(const Period& period) { return of(period.from, period.to); }
    const Sums& balanceAt(QDate day) { return of(std::nullopt, day); }
    // The earliest statement day of the journal; none when it is empty.
    std::optional<QDate> firstDay()
    {
        if (!firstDay_) {
            std::optional<QDate> first;
            for (const JournalEntry& entry : balances_.entries()) {
                const QDate day = statementDay(entry);
                if (!first || day < *first)
                    first = day;
            }
            firstDay_ = first;
        }
        return *firstDay_;
    }

private:
    const Sums& of(std::optional<QDate> from, QDate to)
    {
        const auto key = std::make_pair(from.value_or(QDate()), to);
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.emplace(key, Sums(positionNet(from, to))).first;
        return it->second;
    }

    AccountAmounts positionNet(std::optional<QDate> from, QDate to) const
    {
        AccountAmounts nets = balances_.net(from, to);
        const QDate after = to.addDays(1);
        for (const JournalEntry* entry : openings_) {
            const QDate day = bookingDay(*entry);
            const double sign = from && day == *from ? -1.0 : day == after ? 1.0 : 0.0;
            if (sign == 0)
                continue;
            for (const JournalLine& line : entry->lines)
                nets.add(line.account, sign * line.debit, sign * line.credit);
        }
        return nets;
    }

    const Balances& balances_;
    QList<const JournalEntry*> openings_;
    std::optional<std::optional<QDate>> firstDay_;
    std::map<std::pair<QDate, QDate>, Sums> cache_;
};

double negated(double amount)
{
    return -amount + 0.0;
}

double r(double amount)
{
    return cents(amount) + 0.0;
}

// Revenue minus the expenses that the tax counts (booked profit tax on 599 excluded).
double profitOf(const Sums& w)
{
    const double expenses = w.d({"50", "51", "52", "53", "54", "55", "56", "57", "58", "590", "591", "592", "593",
                                 "594", "595", "596", "597", "598"});
    return r(w.c({"7"}) - expenses);
}

// The notional profit tax accrued by the end of `day`: 10 % of each calendar year's profit before
// tax, the year of `day` counted up to that day, a year with a loss adding nothing. It depends on the
// day alone, so the tax of a period is what accrued by its last day less what had accrued the day
// before it, and every statement that carries tax carries the same amount: a year's tax is the
// corporate-tax summary's, a quarter's is the year to date's less the year to the quarter's start.
double taxAccruedAt(Windows& windows, QDate day)
{
    const std::optional<QDate> first = windows.firstDay();
    if (!first || *first > day)
        return 0;
    double total = 0;
    for (int year = first->year(); year <= day.year(); ++year) {
        const double profit = profitOf(windows.movement(QDate(year, 1, 1), std::min(QDate(year, 12, 31), day)));
        if (profit > 0)
            total += r(profit * 0.1);
    }
    return r(total);
}

// The notional tax of the period: what accrued over it.
double taxOf(Windows& windows, const Period& period)
{
    return r(taxAccruedAt(windows, period.to) - taxAccruedAt(windows, period.dayBefore()));
}

struct LineSpec {
    const char* key;
    int level;
};

QList<StatementLine> zipped(const QList<LineSpec>& specs, const QList<double>& current, const QList<double>& previous)
{
    Q_ASSERT(specs.size() == current.size() && specs.size() == previous.size());
    QList<StatementLine> lines;
    lines.reserve(specs.size());
    for (qsizetype i = 0; i < specs.size(); ++i)
        lines.append({QString::fromLatin1(specs[i].key), current[i], previous[i], specs[i].level});
    return lines;
}

const QList<LineSpec> incomeSpecs {
    {"isSales", 2},        {"isOtherIncome", 2},   {"isRevenueTotal", 1},    {"isCostOfSales", 2},
    {"isGrossProfit", 1},  {"isStaff", 2},         {"isMaterials", 2},       {"isRent", 2},
    {"isUtilities", 2},    {"isTransport", 2},     {"isProfessional", 2},    {"isDepreciation", 2},
    {"isOtherExpenses", 2}, {"isOpexTotal", 1},    {"isOperatingProfit", 1}, {"isFinanceCosts", 2},
    {"isProfitBeforeTax", 0}, {"isIncomeTax", 2},  {"isProfitForPeriod", 0},
};

QList<double> incomeLines(Windows& windows, const Period& period)
{
    const Sums& w = windows.movement(period);
    const double sales = w.c({"70", "71"});
    const double other = w.c({"72", "73", "74", "75", "76", "77", "78", "79"});
    const double revenue = r(sales + other);
    const double costOfSales = w.d({"50"});
    const double gross = r(revenue - costOfSales);
    const QList<double> opex {w.d({"52"}), w.d({"51"}), w.d({"53"}), w.d({"54", "55"}), w.d({"56"}), w.d({"57"}),
                              w.d({"58"}), w.d({"590", "591", "592", "593", "594", "596", "597", "598"})};
    double opexSum = 0;
    for (double line : opex)
        opexSum += line;
    const double opexTotal = r(opexSum);
    const double operating = r(gross - opexTotal);
    const double finance = w.d({"595"});
    const double beforeTax = r(operating - finance);
    // The notional 10 %, whatever profit tax was booked.
    const double tax = taxOf(windows, period);
    return QList<double> {sales, other, revenue, costOfSales, gross} + opex
        + QList<double> {opexTotal, operating, finance, beforeTax, tax, r(beforeTax - tax)};
}

// The period's profit after the notional tax: the income statement's last line.
double resultOf(Windows& windows, const Period& period)
{
    return incomeLines(windows, period).constLast();
}

const QList<LineSpec> balanceSpecs {
    {"bsNonCurrentAssets", 1},   {"bsPpe", 2},           {"bsAccumulatedDepreciation", 2}, {"bsPpeNet", 2},
    {"bsIntangibles", 2},        {"bsNonCurrentTotal", 1}, {"bsCurrentAssets", 1},         {"bsInventory", 2},
    {"bsReceivables", 2},        {"bsPrepayments", 2},   {"bsCash", 2},                    {"bsOtherCurrent", 2},
    {"bsCurrentTotal", 1},       {"bsAssetsTotal", 0},   {"bsEquity", 1},                  {"bsShareCapital", 2},
    {"bsRetainedEarnings", 2},   {"bsResult", 2},        {"bsEquityTotal", 1},             {"bsNonCurrentLiabilities", 1},
    {"bsLoans", 2},              {"bsNonCurrentLiabTotal", 1}, {"bsCurrentLiabilities", 1}, {"bsPayables", 2},
    {"bsVatPayable", 2},         {"bsStaffPayable", 2},  {"bsTaxesPayable", 2},            {"bsOtherLiabilities", 2},
    {"bsCurrentLiabTotal", 1},   {"bsEquityLiabTotal", 0},
};

// The balance sheet at the period's last day. Equity holds the period's result after the notional
// tax, and retained earnings every earlier result after its tax, the other equity accounts (reserves,
// dividends on 35) with them; the tax not yet booked is payable, in place of the profit tax booked on
// 599. So the sheet balances whenever the journal does, its result is the income statement's and its
// equity the closing figure of the statement of changes in equity.
QList<double> balanceLines(Windows& windows, const Period& period)
{
    const Sums& at = windows.balanceAt(period.to);
    const Sums& before = windows.balanceAt(period.dayBefore());
    const double ppe = at.d({"02", "03", "04", "05", "06", "07", "08"});
    const double depreciation = at.d({"09"});
    const double ppeNet = r(ppe + depreciation);
    const double intangibles = at.d({"01"});
    const double nonCurrent = r(ppeNet + intangibles);
    const double inventory = at.d({"13"});
    const double receivables = at.d({"12"});
    const double prepayments = at.d({"15", "14"});
    const double cash = at.d({"10", "11"});
    const double otherCurrent = at.d({"16", "17", "18", "19"});
    const double current = r(inventory + receivables + prepayments + cash + otherCurrent);
    const double shareCapital = at.c({"30"});
    const double retained = r(at.c({"31", "32", "33", "34", "35", "36", "37", "38", "39"}) + profitOf(before)
                              - taxAccruedAt(windows, period.dayBefore()));
    const double result = resultOf(windows, period);
    const double equity = r(shareCapital + retained + result);
    const double loans = at.c({"24"});
    const double nonCurrentLiabilities = r(loans);
    const double payables = at.c({"20"});
    const double vat = at.c({"21"});
    const double staff = at.c({"22"});
    const double taxes = r(at.c({"23", "25"}) + taxAccruedAt(windows, period.to) - at.d({"599"}));
    const double otherLiabilities = at.c({"26", "27", "28", "29"});
    const double currentLiabilities = r(payables + vat + staff + taxes + otherLiabilities);
    return {0, ppe, depreciation, ppeNet, intangibles, nonCurrent, 0, inventory, receivables, prepayments, cash,
            otherCurrent, current, r(nonCurrent + current), 0, shareCapital, retained, result, equity, 0, loans,
            nonCurrentLiabilities, 0, payables, vat, staff, taxes, otherLiabilities, currentLiabilities,
            r(equity + nonCurrentLiabilities + currentLiabilities)};
}

constexpr qsizetype equityTotalLine = 18;

const QList<LineSpec> cashFlowSpecs {
    {"cfProfitBeforeTax", 2}, {"cfDepreciation", 2}, {"cfReceivables", 2}, {"cfInventory", 2},
    {"cfPrepayments", 2},     {"cfPayables", 2},     {"cfTaxesPayable", 2}, {"cfOperating", 1},
    {"cfCapex", 2},           {"cfInvesting", 1},    {"cfLoans", 2},        {"cfCapital", 2},
    {"cfFinancing", 1},       {"cfNetChange", 0},    {"cfOpeningCash", 2},  {"cfClosingCash", 0},
};

// The indirect method over every account that is not cash, so the net change is the closing cash
// less the opening: depreciation is added back and taken out of the fixed assets' movement with
// their accumulated depreciation, other current assets go with prepayments, other liabilities and
// the profit tax (booked on 599) with taxes, and every equity account's movement is financing.
QList<double> cashFlowLines(Windows& windows, const Period& period)
{
    const Sums& w = windows.movement(period);
    const double profit = profitOf(w);
    const double depreciation = w.d({"58"});
    const double receivables = negated(w.d({"12"}));
    const double inventory = negated(w.d({"13"}));
    const double prepayments = negated(w.d({"14", "15", "16", "17", "18", "19"}));
    const double payables = w.c({"20"});
    const double taxes = r(w.c({"21", "22", "23", "25", "26", "27", "28", "29"}) - w.d({"599"}));
    const double operating = r(profit + depreciation + receivables + inventory + prepayments + payables + taxes);
    const double capex = negated(r(w.d({"01", "02", "03", "04", "05", "06", "07", "08", "09"}) + depreciation));
    const double loans = w.c({"24"});
    const double capital = w.c({"3"});
    const double opening = windows.balanceAt(period.dayBefore()).d({"10", "11"});
    const double closing = windows.balanceAt(period.to).d({"10", "11"});
    return {profit,  depreciation, receivables, inventory, prepayments, payables, taxes, operating, capex, capex, loans,
            capital, r(loans + capital), r(operating + capex + loans + capital), opening, closing};
}

const QList<LineSpec> equitySpecs {
    {"eqOpening", 1}, {"eqContributions", 2}, {"eqResult", 2}, {"eqDividends", 2}, {"eqClosing", 0},
};

// Opens on the balance sheet's equity at the day before the period and closes on its equity at the
// period's last day: capital paid in holds every equity account's movement but the dividends on 35.
QList<double> equityLines(Windows& windows, const Period& period)
{
    const Sums& w = windows.movement(period);
    const double opening = balanceLines(windows, period.previous()).at(equityTotalLine);
    const double contributions = w.c({"30", "31", "32", "33", "34", "36", "37", "38", "39"});
    const double result = resultOf(windows, period);
    const double dividends = w.c({"35"});
    return {opening, contributions, result, dividends, r(opening + contributions + result + dividends)};
}

QList<StatementLine> incomeOf(Windows& windows, const Period& period)
{
    return zipped(incomeSpecs, incomeLines(windows, period), incomeLines(windows, period.previous()));
}

QList<StatementLine> balanceOf(Windows& windows, const Period& period)
{
    // The comparative column is the balance sheet of the previous period, which ends the day before.
    return zipped(balanceSpecs, balanceLines(windows, period), balanceLines(windows, period.previous()));
}

QList<StatementLine> cashFlowOf(Windows& windows, const Period& period)
{
    return zipped(cashFlowSpecs, cashFlowLines(windows, period), cashFlowLines(windows, period.previous()));
}

QList<StatementLine> equityOf(Windows& windows, const Period& period)
{
    return zipped(equitySpecs, equityLines(windows, period), equityLines(windows, period.previous()));
}

} // namespace

double CorporateTaxSummary::balanceDue() const
{
    return r(tax - advancesPaid);
}

QList<StatementLine> FinancialStatements::incomeStatement(const Balances& balances, const Period& period)
{
    Windows windows(balances);
    return incomeOf(windows, period);
}

QList<StatementLine> FinancialStatements::balanceSheet(const Balances& balances, const Period& period)
{
    Windows windows(balances);
    return balanceOf(windows, period);
}

QList<StatementLine> FinancialStatements::cashFlow(const Balances& balances, const Period& period)
{
    Windows windows(balances);
    return cashFlowOf(windows, period);
}

QList<StatementLine> FinancialStatements::equityStatement(const Balances& balances, const Period& period)
{
    Windows windows(balances);
    return equityOf(windows, period);
}

double FinancialStatements::profitBeforeTax(const Balances& balances, const Period& period)
{
    Windows windows(balances);
    return profitOf(windows.movement(period));
}

CorporateTaxSummary FinancialStatements::corporateTax(const Balances& balances, int year)
{
    const Sums w(balances.net(QDate(year, 1, 1), QDate(year, 12, 31)));
    CorporateTaxSummary summary;
    summary.year = year;
    summary.grossIncome = w.c({"7"});
    summary.deductibleExpenses = w.d({"50", "51", "52", "53", "54", "55", "56", "57", "58", "590", "591", "592", "593",
                                      "594", "595", "596", "597", "598"});
    summary.taxableProfit = r(summary.grossIncome - summary.deductibleExpenses);
    summary.tax = summary.taxableProfit > 0 ? r(summary.taxableProfit * 0.1) : 0.0;
    // Only debits on exactly 2300 are advances; a credit there does not undo one.
    double advances = 0;
    for (const JournalEntry& entry : balances.entries()) {
        if (bookingDay(entry).year() != year)
            continue;
        for (const JournalLine& line : entry.lines)
            if (line.account == QLatin1String("2300"))
                advances += line.debit;
    }
    summary.advancesPaid = r(advances);
    summary.quarterlyAdvance = r(summary.tax / 4);
    return summary;
}

QHash<QString, std::pair<double, double>> statementAmounts(const Balances& balances, const Period& period)
{
    Windows windows(balances);
    QHash<QString, std::pair<double, double>> amounts;
    for (const auto& statement : {incomeOf(windows, period), balanceOf(windows, period), cashFlowOf(windows, period),
                                  equityOf(windows, period)})
        for (const StatementLine& line : statement)
            amounts.insert(line.key, {line.current, line.previous});
    return amounts;
}

} // namespace merivane
