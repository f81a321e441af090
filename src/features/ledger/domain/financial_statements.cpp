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

// The windows one computation needs, each netted once: a movement over a period, or a balance at a
// day (every entry up to and including it).
class Windows {
public:
    explicit Windows(const Balances& balances)
        : balances_(balances)
    {
    }
    const Sums& movement(QDate from, QDate to) { return of(from, to); }
    const Sums& movement(const Period& period) { return of(period.from, period.to); }
    const Sums& balanceAt(QDate day) { return of(std::nullopt, day); }
    const Balances& balances() const { return balances_; }

private:
    const Sums& of(std::optional<QDate> from, QDate to)
    {
        const auto key = std::make_pair(from.value_or(QDate()), to);
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.emplace(key, Sums(balances_.net(from, to))).first;
        return it->second;
    }

    const Balances& balances_;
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

QList<double> incomeLines(const Sums& w)
{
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
    const double tax = beforeTax > 0 ? r(beforeTax * 0.1) : 0.0;
    return QList<double> {sales, other, revenue, costOfSales, gross} + opex
        + QList<double> {opexTotal, operating, finance, beforeTax, tax, r(beforeTax - tax)};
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

QList<double> balanceLines(const Sums& at)
{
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
    const double retained = at.c({"31"});
    // Whole classes 7 and 5 up to the day: the result of every year so far, booked profit tax
    // included, plus the other equity accounts (dividends on 35 lower it).
    const double result = r(r(at.c({"7"}) - at.d({"5"})) + at.c({"32", "33", "34", "35", "36", "37", "38", "39"}));
    const double equity = r(shareCapital + retained + result);
    const double loans = at.c({"24"});
    const double nonCurrentLiabilities = r(loans);
    const double payables = at.c({"20"});
    const double vat = at.c({"21"});
    const double staff = at.c({"22"});
    const double taxes = at.c({"23", "25"});
    const double otherLiabilities = at.c({"26", "27", "28", "29"});
    const double currentLiabilities = r(payables + vat + staff + taxes + otherLiabilities);
    return {0, ppe, depreciation, ppeNet, intangibles, nonCurrent, 0, inventory, receivables, prepayments, cash,
            otherCurrent, current, r(nonCurrent + current), 0, shareCapital, retained, result, equity, 0, loans,
            nonCurrentLiabilities, 0, payables, vat, staff, taxes, otherLiabilities, currentLiabilities,
            r(equity + nonCurrentLiabilities + currentLiabilities)};
}

const QList<LineSpec> cashFlowSpecs {
    {"cfProfitBeforeTax", 2}, {"cfDepreciation", 2}, {"cfReceivables", 2}, {"cfInventory", 2},
    {"cfPrepayments", 2},     {"cfPayables", 2},     {"cfTaxesPayable", 2}, {"cfOperating", 1},
    {"cfCapex", 2},           {"cfInvesting", 1},    {"cfLoans", 2},        {"cfCapital", 2},
    {"cfFinancing", 1},       {"cfNetChange", 0},    {"cfOpeningCash", 2},  {"cfClosingCash", 0},
};

QList<double> cashFlowLines(Windows& windows, const Period& period)
{
    const Sums& w = windows.movement(period);
    const double profit = profitOf(w);
    const double depreciation = w.d({"58"});
    const double receivables = negated(w.d({"12"}));
    const double inventory = negated(w.d({"13"}));
    const double prepayments = negated(w.d({"14", "15"}));
    const double payables = w.c({"20"});
    const double taxes = w.c({"21", "22", "23", "25"});
    const double operating = r(profit + depreciation + receivables + inventory + prepayments + payables + taxes);
    const double capex = negated(w.d({"01", "02", "03", "04", "05", "06", "07", "08"}));
    const double loans = w.c({"24"});
    const double capital = w.c({"30", "31"});
    const double opening = windows.balanceAt(period.dayBefore()).d({"10", "11"});
    const double closing = windows.balanceAt(period.to).d({"10", "11"});
    return {profit,  depreciation, receivables, inventory, prepayments, payables, taxes, operating, capex, capex, loans,
            capital, r(loans + capital), r(operating + capex + loans + capital), opening, closing};
}

const QList<LineSpec> equitySpecs {
    {"eqOpening", 1}, {"eqContributions", 2}, {"eqResult", 2}, {"eqDividends", 2}, {"eqClosing", 0},
};

// The equity accounts at the day before the period plus the profit before tax of every earlier
// date, with no tax deducted.
double openingOf(Windows& windows, const Period& period)
{
    const double equity = windows.balanceAt(period.dayBefore()).c({"30", "31", "32", "33", "34", "35", "36", "37", "38", "39"});
    const double earlier = profitOf(windows.movement(QDate(1900, 1, 1), period.dayBefore()));
    return r(equity + earlier);
}

QList<double> equityLines(Windows& windows, const Period& period)
{
    const Sums& w = windows.movement(period);
    const double opening = openingOf(windows, period);
    const double contributions = w.c({"30"});
    const double profit = profitOf(w);
    const double result = profit > 0 ? r(profit - 0.1 * profit) : r(profit);
    const double dividends = w.c({"35"});
    return {opening, contributions, result, dividends, r(opening + contributions + result + dividends)};
}

QList<StatementLine> incomeOf(Windows& windows, const Period& period)
{
    return zipped(incomeSpecs, incomeLines(windows.movement(period)), incomeLines(windows.movement(period.previous())));
}

QList<StatementLine> balanceOf(Windows& windows, const Period& period)
{
    return zipped(balanceSpecs, balanceLines(windows.balanceAt(period.to)),
                  balanceLines(windows.balanceAt(period.dayBefore())));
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
    return profitOf(Sums(balances.net(period.from, period.to)));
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
