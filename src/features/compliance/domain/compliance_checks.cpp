/*
 * Runs one company's rows through a fixed sequence of rule functions and returns what they found,
 * sorted by severity. `run` first fills a Books: it drops the invoices that are not live, pairs
 * each remaining one with its partner and computes its net and VAT once. The rule functions then
 * take that Books by reference, read its documents and append to its `found` list; rules over
 * assets, rentals, agreements, payslips or the journal get those lists as further arguments. No
 * rule reads another's findings, so the order of the calls decides only the order within one
 * severity.
 */
#include "features/compliance/domain/compliance_checks.h"

#include "core/utils/formats.h"
#include "features/law/domain/kosovo_tax.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace merivane {

namespace {

// Stands between the parts of a finding's ref, such as an invoice number and a partner name.
const QString dot = QStringLiteral(" · ");

// One live document (neither draft nor cancelled) with the figures every rule reads, each
// computed once per run.
struct LiveDocument {
    // Points into the invoice list given to `run`, as `partner` points into its partner list.
    // Neither is owned, so both lists must stay unchanged while the rules run.
    const Invoice* invoice = nullptr;
    const Partner* partner = nullptr; // none when the partner id names no partner of the list
    double net = 0;
    double vat = 0;
    bool isSale() const { return invoice->kind == InvoiceKind::sale; }
};

// What every rule shares: the company, the moment, the live documents in list order and the
// partners by id.
struct Books {
    // Held by reference, so the Company given to `run` must outlive this object. `run` fills the
    // members by position: a member added or moved here has to be matched there.
    const Company& company;
    QDateTime now;
    QDate today;
    QDate previousMonth; // the 1st of the month before today's month
    std::vector<LiveDocument> documents;
    QList<ComplianceIssue> found;

    // A finding without a figure leaves both defaults. A rule that reports a count instead of
    // euros passes std::nullopt for the amount.
    void add(IssueKind kind, IssueSeverity severity, QString ref, std::optional<double> amount = std::nullopt, qint64 count = 0)
    {
        found.append(ComplianceIssue {kind, severity, std::move(ref), amount, count});
    }
};

// One line booked on exactly this account is enough, whatever its amount.
bool hasLineOn(const Invoice& invoice, QLatin1String account)
{
    return std::any_of(invoice.lines.cbegin(), invoice.lines.cend(), [account](const InvoiceLine& line) { return line.account == account; });
}

// The supplier's own number when there is one, else ours.
QString documentRef(const Invoice& purchase)
{
    return purchase.supplierNumber.isEmpty() ? purchase.number : purchase.supplierNumber;
}

// Takes the partner by reference, so a caller first checks that the document has one.
QString withPartner(const Invoice& invoice, const Partner& partner) { return documentRef(invoice) + dot + partner.name; }

// Cents of the nets of the live sales dated on or after the local midnight of `from`.
double salesSince(const Books& books, QDate from)
{
    // Invoice dates carry a time of day. Comparing them with the first moment of `from` keeps the
    // whole of that day in the sum. There is no upper bound, so sales dated after today count too.
    const QDateTime start = from.startOfDay();
    double sum = 0;
    for (const LiveDocument& document : books.documents)
        if (document.isSale() && document.invoice->date >= start)
            sum += document.net;
    // Rounded once over the total, so the tiny binary errors of many additions cannot tip a
    // comparison with a threshold.
    return cents(sum);
}

// The same calendar day a year earlier; for 29 February, 1 March of the year before (a common
// year has no 29 February, and QDate would refuse it).
QDate sameDayLastYear(QDate today)
{
    if (today.month() == 2 && today.day() == 29)
        return QDate(today.year() - 1, 3, 1);
    return QDate(today.year() - 1, today.month(), today.day());
}

// Gives at most one finding, however many ids are empty. The VAT number is asked only of a
// registered company.
void checkCompanyIds(Books& books)
{
    const Company& company = books.company;
    if (company.nui.isEmpty() || company.fiscalNumber.isEmpty() || (company.isVatRegistered && company.vatNumber.isEmpty()))
        books.add(IssueKind::companyMissingIds, IssueSeverity::warning, QString());
}

// Two independent rules for a company without VAT registration: a finding for each sale that
// charges VAT, and at most one for the turnover.
void checkUnregisteredVat(Books& books)
{
    if (books.company.isVatRegistered)
        return;
    for (const LiveDocument& document : books.documents)
        if (document.isSale() && document.vat > 0)
            books.add(IssueKind::vatOnUnregistered, IssueSeverity::error, document.invoice->number, document.vat);
    // The window slides with today instead of following the calendar year: on 10 May 2025 it sums
    // the sales from 10 May 2024 on.
    const double turnover = salesSince(books, sameDayLastYear(books.today));
    // Exactly 30000.00 raises nothing; 30000.01 does.
    if (turnover > 30000.00)
        books.add(IssueKind::vatThreshold, IssueSeverity::error, QString(), turnover);
}

void checkSales(Books& books)
{
    // Leaves a day of tolerance: a sale dated up to exactly 24 hours after `now` is not reported
    // as lying in the future.
    const QDateTime future = books.now.addSecs(24 * 60 * 60);
    for (const LiveDocument& document : books.documents) {
        if (!document.isSale())
            continue;
        const Invoice& sale = *document.invoice;
        const Partner* partner = document.partner;
        // One of the two numbers is enough. A sale whose partner is unknown is passed over, since
        // there is no record whose ids could be read.
        if (partner && !partner->isIndividual && partner->nui.isEmpty() && partner->fiscalNumber.isEmpty())
            books.add(IssueKind::invoiceMissingBuyerId, IssueSeverity::warning, sale.number + dot + partner->name);
        if (sale.date > future)
            books.add(IssueKind::invoiceInFuture, IssueSeverity::warning, sale.number);
    }
}

// Three independent rules over the same purchase, so one purchase can give several findings. Each
// needs the partner's own fields, which is why purchases without a known partner are skipped.
void checkPurchases(Books& books, const QList<RentContract>& rents)
{
    // The partners with a rent contract, gathered once so that each purchase needs only a lookup.
    // Any contract in the list counts, whatever its dates.
    QSet<QString> landlords;
    for (const RentContract& rent : rents)
        landlords.insert(rent.partnerId);
    for (const LiveDocument& document : books.documents) {
        if (document.isSale() || !document.partner)
            continue;
        const Invoice& purchase = *document.invoice;
        const Partner& partner = *document.partner;
        if (document.vat > 0 && !purchase.reverseCharge && partner.vatNumber.isEmpty())
            books.add(IssueKind::inputVatNoVatNumber, IssueSeverity::warning, withPartner(purchase, partner), document.vat);
        // Looks at the rates of the lines and not at the VAT total, so one line at the standard or
        // reduced rate is enough.
        const bool chargesVat = std::any_of(purchase.lines.cbegin(), purchase.lines.cend(), [](const InvoiceLine& line) {
            return line.vatRate == VatRate::standard || line.vatRate == VatRate::reduced;
        });
        if (isForeignCountry(partner.country) && !purchase.reverseCharge && chargesVat)
            books.add(IssueKind::reverseChargeMissing, IssueSeverity::warning, withPartner(purchase, partner));
        // Raised once per purchase, with the partner's name as the whole ref, so two invoices from
        // one person give two findings that read alike. The amount is the withholding rate applied
        // to the net of the purchase.
        if (partner.isIndividual && hasLineOn(purchase, QLatin1String("5300")) && !landlords.contains(partner.id))
            books.add(IssueKind::rentWithholdingMissing, IssueSeverity::error, partner.name, cents(document.net * rentWithholdingRate));
    }
}

// Payments between businesses above 300.00 € must not be made in cash; a private person's
// invoices are exempt, and an invoice whose partner is unknown is checked.
void checkCashPayments(Books& books)
{
    for (const LiveDocument& document : books.documents) {
        if (document.partner && document.partner->isIndividual)
            continue;
        const Invoice& invoice = *document.invoice;
        // A sale goes by our number, a purchase by the supplier's where there is one. The name
        // comes from the invoice itself because the partner can be null here.
        const QString ref = (document.isSale() ? invoice.number : documentRef(invoice)) + dot + invoice.partnerName;
        // Each payment is judged alone: 300.00 in cash passes, 300.01 is reported, and an invoice
        // with two such payments gives two findings.
        for (const Payment& payment : invoice.payments)
            if (payment.isCash() && payment.amount > 300.00)
                books.add(IssueKind::cashOver500, IssueSeverity::warning, ref, payment.amount);
    }
}

void checkWeaponSales(Books& books)
{
    if (!books.company.isWeapons())
        return;
    constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;
    for (const LiveDocument& document : books.documents) {
        const Invoice& sale = *document.invoice;
        if (!document.isSale())
            continue;
        const bool hasSerial = std::any_of(sale.lines.cbegin(), sale.lines.cend(), [](const InvoiceLine& line) { return !line.serial.isEmpty(); });
        // A sale made 5 days and 23 hours ago still counts as 5 and is reported; after 6 full days
        // it drops out. Truncation also makes a sale dated 23 hours ahead count as 0, while one
        // dated 25 hours ahead gives -1 and is left out.
        const qint64 ageDays = sale.date.msecsTo(books.now) / dayMs; // whole days, truncated toward zero
        // The ref ends with the date five days after the sale: a sale of 03.03.2025 shows
        // 08.03.2025.
        if (hasSerial && ageDays >= 0 && ageDays <= 5)
            books.add(IssueKind::weaponSaleReport, IssueSeverity::warning,
                      sale.number + dot + sale.partnerName + dot + sale.date.addMSecs(5 * dayMs).toString(QStringLiteral("dd.MM.yyyy")));
    }
}

void checkExpiredBatches(Books& books)
{
    if (!books.company.isPharmacy())
        return;
    // The lines are summed into one finding that carries their number as its count. A batch that
    // expires today is not yet expired, as the comparison is strict.
    qint64 expired = 0;
    for (const LiveDocument& document : books.documents)
        if (!document.isSale())
            for (const InvoiceLine& line : document.invoice->lines)
                if (line.expiryDate && *line.expiryDate < books.today)
                    ++expired;
    if (expired > 0)
        books.add(IssueKind::expiredBatch, IssueSeverity::warning, QString(), std::nullopt, expired);
}

void checkFleet(Books& books, const QList<FixedAsset>& assets, const QList<VehicleRental>& rentals)
{
    if (!books.company.isRentACar())
        return;
    // Points into `assets`, which is not changed while the map is in use.
    QHash<QString, const FixedAsset*> cars;
    for (const FixedAsset& asset : assets)
        cars.insert(asset.id, &asset);
    for (const VehicleRental& rental : rentals) {
        if (rental.status != RentalStatus::open || !(rental.dueAt < books.now))
            continue;
        QString ref = rental.number + dot + rental.partnerName;
        // An id that matches no asset gives a null pointer, and the ref then ends with the
        // partner's name. A car without a plate goes by its name.
        if (const FixedAsset* car = cars.value(rental.assetId))
            ref += dot + (car->plate.isEmpty() ? car->name : car->plate);
        books.add(IssueKind::rentalOverdue, IssueSeverity::warning, ref);
    }
    for (const FixedAsset& asset : assets) {
        // An asset without a reading counts as 0 km, so it can never pass the mileage limit.
        const int odometer = asset.odometer.value_or(0);
        if (asset.category.value() != AssetCategory::vehicles || asset.isDisposed || odometer <= 200000)
            continue;
        // The kilometres travel in the count, as the amount is reserved for euros. Exactly 200000
        // km is not reported.
        books.add(IssueKind::vehicleMileage, IssueSeverity::warning, asset.plate.isEmpty() ? asset.name : asset.name + dot + asset.plate,
                  std::nullopt, odometer);
    }
}

void checkTaxAgreements(Books& books, const QList<TaxAgreement>& agreements)
{
    // An agreement already marked broken is passed over whole. For the others, each instalment the
    // agreement itself lists as overdue at `now` becomes its own finding.
    for (const TaxAgreement& agreement : agreements) {
        if (agreement.status == AgreementStatus::broken)
            continue;
        for (const Instalment& instalment : agreement.overdue(books.now))
            books.add(IssueKind::taxInstalmentOverdue, IssueSeverity::error, instalment.title(agreement), instalment.amount);
    }
}

void checkNonResidentServices(Books& books)
{
    // Uses the same idea of a foreign partner as the reverse charge rule, but asks for a line on
    // account 5700. The amount is 5 % of the net: a purchase of 1200.00 gives 60.00.
    for (const LiveDocument& document : books.documents)
        if (!document.isSale() && document.partner && isForeignCountry(document.partner->country) && hasLineOn(*document.invoice, QLatin1String("5700")))
            books.add(IssueKind::nonResidentWithholding, IssueSeverity::info, withPartner(*document.invoice, *document.partner),
                      cents(document.net * 0.05));
}

// Rules over the calendar year so far, unlike the sliding twelve months of checkUnregisteredVat.
// The sales total is taken once and shared by all of them.
void checkYearToDate(Books& books)
{
    const QDate yearStart(books.today.year(), 1, 1);
    const QDateTime start = yearStart.startOfDay();
    const double yearSales = salesSince(books, yearStart);
    double representation = 0;
    for (const LiveDocument& document : books.documents)
        if (!document.isSale() && document.invoice->date >= start)
            for (const InvoiceLine& line : document.invoice->lines)
                if (line.account == QLatin1String("5750"))
                    representation += line.net();
    representation = cents(representation);
    const QString year = QString::number(books.today.year());
    // The cap is a share of the sales, so without sales this year the rule stays silent.
    if (yearSales > 0) {
        // The cap stays unrounded for the excess but is rounded for the comparison. Sales of
        // 12345.67 give a cap of 123.4567; spending of 123.46 equals the rounded cap and passes,
        // where the raw cap would give a finding over 0.00. Spending of 150.00 is reported with
        // 26.54.
        const double cap = yearSales * 0.01;
        if (representation > cents(cap))
            books.add(IssueKind::representationOverCap, IssueSeverity::warning, year, cents(representation - cap));
    }
    // The two rules below concern only a company outside the real regime.
    if (books.company.regime() == TaxRegime::real)
        return;
    // Registration for VAT is enough by itself, even without sales. Otherwise the year's sales
    // must exceed 30000.00.
    if (books.company.legalForm != QLatin1String("B.I.") && (books.company.isVatRegistered || yearSales > 30000.00))
        books.add(IssueKind::presumptiveCorporation, IssueSeverity::error, books.company.legalForm, yearSales);
    // Independent of the rule above: sales of 60000.00 can raise both.
    if (yearSales > 50000.00)
        books.add(IssueKind::presumptiveOverThreshold, IssueSeverity::warning, year, yearSales);
}

void checkDuplicateSupplierInvoices(Books& books)
{
    QHash<QString, QString> holders; // key -> id of the first purchase with it
    for (const LiveDocument& document : books.documents) {
        const Invoice& purchase = *document.invoice;
        if (document.isSale() || purchase.supplierNumber.isEmpty())
            continue;
        // The partner id is part of the key because two suppliers may well use the same number.
        // Trimming and lower case make " INV-7" and "inv-7" of one supplier meet.
        const QString key = purchase.partnerId + QLatin1Char('|') + purchase.supplierNumber.trimmed().toLower();
        const auto holder = holders.constFind(key);
        // The first purchase stays the holder, so three purchases with one key give two findings,
        // for the second and the third. The same id met again is the same purchase and no
        // duplicate.
        if (holder == holders.constEnd())
            holders.insert(key, purchase.id);
        else if (*holder != purchase.id)
            books.add(IssueKind::duplicateSupplierInvoice, IssueSeverity::error, purchase.supplierNumber + dot + purchase.partnerName);
    }
}

// The final run of ASCII digits of a number and what comes before it; none when the number ends
// in something else or its digits exceed a signed 64-bit integer (such a number is left out of
// the numbering rather than failing the run).
std::optional<std::pair<QString, qint64>> splitNumber(const QString& number)
{
    // Walks back over the digits at the end: "2025-0042" gives the prefix "2025-" and 42, while
    // "INV12A" gives none. Leading zeros vanish in the value, so "INV-7" and "INV-007" count as
    // one number.
    qsizetype start = number.size();
    while (start > 0 && number.at(start - 1) >= QLatin1Char('0') && number.at(start - 1) <= QLatin1Char('9'))
        --start;
    if (start == number.size())
        return std::nullopt;
    qint64 value = 0;
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    for (qsizetype i = start; i < number.size(); ++i) {
        const int digit = number.at(i).unicode() - '0';
        // Checked before the multiplication, because signed overflow is undefined behaviour. With
        // 922337203685477580 read so far, a 7 still fits and gives the limit itself; an 8 does
        // not.
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return std::pair {number.left(start), value};
}

// The missing numbers of one prefix from its sorted distinct values, without walking the gaps:
// 10, 11, 14, 20 miss (20 - 10 + 1) - 4 = 7 numbers, of which 12, 13, 15, 16 and 17 are written.
void addGap(Books& books, const QString& prefix, std::vector<qint64> values)
{
    // Works on its own copy, so sorting leaves the caller's list alone. The list must not be
    // empty, as both ends are read below; checkNumberGaps creates an entry only together with its
    // first value.
    std::sort(values.begin(), values.end());
    // Repeated values would hide gaps: 10, 10, 12 would give a span of 3 less 3 values, and 11
    // would not be missed. std::unique needs the sorted order to find them.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    // Both ends are at least 0, so the span fits an unsigned 64-bit integer and the count, being
    // at most the span less the two ends, fits a signed one.
    const quint64 span = quint64(values.back()) - quint64(values.front()) + 1;
    const qint64 missing = qint64(span - values.size());
    if (missing <= 0)
        return;
    QStringList firstMissing;
    // Both loops stop at five, so even a gap of billions costs only five steps. The count passed
    // below still covers every missing number.
    for (size_t i = 1; i < values.size() && firstMissing.size() < 5; ++i)
        for (qint64 value = values[i - 1] + 1; value < values[i] && firstMissing.size() < 5; ++value)
            firstMissing.append(zeroPadded(value, 3));
    books.add(IssueKind::invoiceNumberGap, IssueSeverity::warning, prefix + firstMissing.join(QStringLiteral(", ")), std::nullopt, missing);
}

void checkNumberGaps(Books& books)
{
    // Kept beside the hash because QHash iterates in no fixed order, which could change the order
    // of the findings from run to run.
    QStringList prefixes; // in the order of first appearance
    QHash<QString, std::vector<qint64>> valuesOf;
    for (const LiveDocument& document : books.documents) {
        if (!document.isSale())
            continue;
        const auto parts = splitNumber(document.invoice->number);
        if (!parts)
            continue;
        // Each prefix is a numbering of its own, so "2024-" and "2025-" are never compared with
        // each other.
        auto values = valuesOf.find(parts->first);
        if (values == valuesOf.end()) {
            prefixes.append(parts->first);
            values = valuesOf.insert(parts->first, {});
        }
        values->push_back(parts->second);
    }
    for (const QString& prefix : prefixes)
        addGap(books, prefix, valuesOf.value(prefix));
}

void checkPayroll(Books& books, const QList<Employee>& employees, const QList<Payslip>& payslips)
{
    const double minimumWage = KosovoTax::minimumWageOn(books.today);
    bool anyActive = false;
    for (const Employee& employee : employees) {
        if (!employee.isActive)
            continue;
        anyActive = true;
        // A gross salary of 0 is skipped and not reported as too low.
        if (employee.grossSalary > 0 && employee.grossSalary < minimumWage)
            books.add(IssueKind::belowMinimumWage, IssueSeverity::error, employee.name, employee.grossSalary);
    }
    const int year = books.previousMonth.year();
    const int month = books.previousMonth.month();
    // One payslip of any employee for the previous month counts as posted.
    const bool posted = std::any_of(payslips.cbegin(), payslips.cend(), [year, month](const Payslip& payslip) {
        return payslip.year == year && payslip.month == month;
    });
    // The month before is due by the 15th: April's payroll is a warning on 15 May and an error
    // from the 16th. The ref reads "04/2025".
    if (anyActive && !posted)
        books.add(IssueKind::payrollNotPosted, books.today.day() <= 15 ? IssueSeverity::warning : IssueSeverity::error,
                  QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year));
}

void checkDepreciation(Books& books, const QList<FixedAsset>& assets)
{
    const QDate month = books.previousMonth;
    // `month` is the 1st of the previous month, so in May an asset counts if it was bought by 1
    // April and its depreciation has not reached 1 April. One bought on 2 April is first counted
    // in June.
    const qint64 pending = std::count_if(assets.cbegin(), assets.cend(), [month](const FixedAsset& asset) {
        return !asset.isDisposed && !asset.isFullyDepreciated() && !(asset.purchaseDate > month)
            && (!asset.depreciatedThrough || *asset.depreciatedThrough < month);
    });
    if (pending > 0)
        books.add(IssueKind::depreciationPending, IssueSeverity::info, QString(), std::nullopt, pending);
}

void checkJournal(Books& books, const QList<JournalEntry>& journal)
{
    // The entry itself decides whether it balances. The amount is debit less credit, so its sign
    // tells the side: 120.00 against 100.00 gives 20.00, the reverse -20.00.
    for (const JournalEntry& entry : journal)
        if (!entry.isBalanced())
            books.add(IssueKind::unbalancedEntry, IssueSeverity::error, entry.description,
                      cents(cents(entry.totalDebit()) - cents(entry.totalCredit())));
}

} // namespace

const QList<IssueKind>& allIssueKinds()
{
    static const QList<IssueKind> kinds = [] {
        QList<IssueKind> all;
        // Relies on presumptiveCorporation being the last enumerator and on values without gaps. A
        // kind declared after it is left out until this bound is moved.
        for (int i = 0; i <= int(IssueKind::presumptiveCorporation); ++i)
            all.append(IssueKind(i));
        return all;
    }();
    return kinds;
}

bool isForeignCountry(const QString& country)
{
    // Compared with trimmed, lower-case input, so an entry added here must be in lower case
    // without outer spaces or it never matches.
    static const QStringList domestic {QString(), QStringLiteral("kosovë"), QStringLiteral("kosova"), QStringLiteral("kosovo"),
                                       QStringLiteral("xk"), QStringLiteral("rks")};
    return !domestic.contains(country.trimmed().toLower());
}

QList<ComplianceIssue> ComplianceChecks::run(const QList<FixedAsset>& assets, const Company& company, const QList<Employee>& employees,
                                             const QList<Invoice>& invoices, const QList<JournalEntry>& journal,
                                             const QList<Partner>& partners, const QList<Payslip>& payslips,
                                             const QList<VehicleRental>& rentals, const QList<RentContract>& rents, const QDateTime& now,
                                             const QList<TaxAgreement>& agreements)
{
    Books books {company, now, now.date(), QDate(), {}, {}};
    // Goes to the 1st before stepping back, so the length of the months plays no part: 31 March
    // gives 1 February, and 10 January 2025 gives 1 December 2024.
    books.previousMonth = QDate(books.today.year(), books.today.month(), 1).addMonths(-1);

    QHash<QString, const Partner*> partnerById; // the last of several partners with one id wins
    partnerById.reserve(partners.size());
    for (const Partner& partner : partners)
        partnerById.insert(partner.id, &partner);
    books.documents.reserve(size_t(invoices.size()));
    // The one place where drafts and cancelled invoices are dropped; the rules rely on it and do
    // not test again. An unknown partner id stores a null partner.
    for (const Invoice& invoice : invoices)
        if (isLive(invoice))
            books.documents.push_back({&invoice, partnerById.value(invoice.partnerId), invoice.net(), invoice.vat()});

    checkCompanyIds(books);
    checkUnregisteredVat(books);
    checkSales(books);
    checkPurchases(books, rents);
    checkCashPayments(books);
    checkWeaponSales(books);
    checkExpiredBatches(books);
    checkFleet(books, assets, rentals);
    checkTaxAgreements(books, agreements);
    checkNonResidentServices(books);
    checkYearToDate(books);
    checkDuplicateSupplierInvoices(books);
    checkNumberGaps(books);
    checkPayroll(books, employees, payslips);
    checkDepreciation(books, assets);
    checkJournal(books, journal);

    // The enum's declaration order puts errors first. The sort must be stable, or findings of one
    // severity would lose the order in which the rules added them.
    std::stable_sort(books.found.begin(), books.found.end(),
                     [](const ComplianceIssue& a, const ComplianceIssue& b) { return a.severity < b.severity; });
    return books.found;
}

} // namespace merivane
