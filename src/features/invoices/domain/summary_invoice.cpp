/*
 * Gathers a customer's till sales of a period into one summary invoice, and works out the next
 * number in a document series. Sales are chosen as positions in the caller's list, and those
 * positions then serve to merge the lines and fill the new invoice, so the list must not change in
 * between. The overloads that take just the sources number all of them and follow the same path.
 * Nothing is stored here: the summary is returned and the sources are left unmarked. The numbering
 * is separate and scans the invoices for the highest value of the year.
 */
#include "features/invoices/domain/summary_invoice.h"

#include "core/utils/formats.h"
#include "core/utils/moment_keys.h"
#include "features/invoices/domain/pos_checkout_rules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace merivane {

namespace {

// One of these signs is enough, and the number's prefix is matched in exact case.
bool madeAtATill(const Invoice& invoice)
{
    return invoice.shiftId.has_value() || !invoice.cashier.isEmpty() || invoice.number.startsWith(QLatin1String("POS-"))
        || invoice.type() == DocType::saleCash;
}

// What makes two lines one merged line: the item (or, without one, the description in any case and
// spacing), the unit price to four decimals, the discount to two, the VAT rate and, for a line sold
// at a price with VAT included, that price to four decimals. Prices are compared as whole numbers of
// their last decimal, so no text is made per line of a month of till sales.
struct MergeKey {
    QString itemOrDescription;
    // Keeps an item id apart from a description that happens to read the same.
    bool byItem = false;
    // In ten-thousandths: 1.2345 becomes 12345.
    qint64 unitPrice = 0;
    // In hundredths of a percent: 12.5 becomes 1250.
    qint64 discount = 0;
    VatRate vatRate = VatRate::standard;
    // Stays empty for a line without a VAT-included price, so such a line does not merge with one
    // that has it, even at equal unit prices.
    std::optional<qint64> unitGross;

    explicit MergeKey(const InvoiceLine& line)
        : itemOrDescription(line.itemId ? *line.itemId : line.description.trimmed().toLower())
        , byItem(line.itemId.has_value())
        , unitPrice(std::llround(line.unitPrice * 10000))
        , discount(std::llround(line.discountPercent * 100))
        , vatRate(line.vatRate)
    {
        if (line.unitGross)
            unitGross = std::llround(*line.unitGross * 10000);
    }
    bool operator==(const MergeKey&) const = default;
};

// An absent unitGross hashes as -1. A price of -0.0001 would share that hash, but the equality
// above still tells the two apart; a collision costs time, not correctness.
size_t qHash(const MergeKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.itemOrDescription, key.byItem, key.unitPrice, key.discount, int(key.vatRate),
                      key.unitGross.value_or(-1));
}

// Whether a document counts towards the editor's numbers: the till numbers its sales and their
// returns in series of its own ("POS-", "KTH-"), and a return is numbered by the till; every other
// number counts whatever its prefix, so a renamed company prefix continues the count. A series
// whose own prefix is the till's (a company that chose "POS-") still counts its numbers.
bool countsTowards(const Invoice& invoice, const QString& prefix)
{
    if (invoice.returnOf)
        return false;
    return !pos_checkout::isTillNumber(invoice.number) || invoice.number.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

QList<qsizetype> SummaryInvoice::candidatePositions(const QList<Invoice>& invoices, QDate from, const QString& partnerId, QDate to)
{
    // Moments are compared as milliseconds, each read once (MomentKeys): comparing the date-times
    // themselves converts both from local time at every comparison of the sort.
    MomentKeys moments;
    const qint64 start = moments.of(localMidnight(from));
    const qint64 end = moments.of(QDateTime(to, QTime(23, 59, 59)));
    struct Chosen {
        qint64 moment;
        qsizetype at;
    };
    std::vector<Chosen> chosen;
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        const Invoice& invoice = invoices[i];
        if (invoice.kind != InvoiceKind::sale || invoice.partnerId != partnerId)
            continue;
        if (invoice.status == InvoiceStatus::draft || invoice.status == InvoiceStatus::cancelled || invoice.returnOf)
            continue;
        const qint64 moment = moments.of(invoice.date);
        // `none` is tested on its own because it marks a missing moment and is not a point in time
        // to be ranged.
        if (moment == MomentKeys::none || moment < start || moment > end)
            continue;
        const DocType type = invoice.type();
        // The mere presence of "summaryInvoiceId" excludes a sale, whatever its value. build()
        // does not set it, so it has to be put on the sources when a summary is saved, or they
        // would be offered again.
        if (type == DocType::summaryInvoice || type == DocType::deliveryNote || invoice.extra.contains("summaryInvoiceId"))
            continue;
        if (madeAtATill(invoice))
            chosen.push_back({moment, i});
    }
    // std::sort does not keep the order of equal elements, so the position decides between sales
    // of the same moment.
    std::sort(chosen.begin(), chosen.end(), [](const Chosen& a, const Chosen& b) { return a.moment != b.moment ? a.moment < b.moment : a.at < b.at; });
    QList<qsizetype> positions;
    positions.reserve(qsizetype(chosen.size()));
    for (const Chosen& c : chosen)
        positions.append(c.at);
    return positions;
}

QList<Invoice> SummaryInvoice::candidates(const QList<Invoice>& invoices, QDate from, const QString& partnerId, QDate to)
{
    const QList<qsizetype> positions = candidatePositions(invoices, from, partnerId, to);
    QList<Invoice> out;
    out.reserve(positions.size());
    for (const qsizetype at : positions)
        out.append(invoices[at]);
    return out;
}

namespace {

// A count of 3 gives 0, 1, 2; a count of 0 gives an empty list.
QList<qsizetype> everyPosition(qsizetype count)
{
    QList<qsizetype> positions(count);
    std::iota(positions.begin(), positions.end(), qsizetype(0));
    return positions;
}

} // namespace

QList<InvoiceLine> SummaryInvoice::aggregate(const QList<Invoice>& invoices, const QList<qsizetype>& positions)
{
    QList<InvoiceLine> merged;
    QHash<MergeKey, qsizetype> places;
    // Each position must lie inside `invoices`; there is no range check.
    for (const qsizetype at : positions) {
        for (const InvoiceLine& line : invoices[at].lines) {
            MergeKey key(line);
            if (const auto found = places.constFind(key); found != places.cend()) {
                // Lines of 2 and 3 with the same key become one line of 5. Price and discount
                // agree to the key's precision, so only the quantity grows.
                merged[*found].quantity += line.quantity;
                continue;
            }
            // Copied field by field, so that only what is named here carries over. Unit and
            // account are not part of the key: they come from the first line met, as does the
            // description of an item.
            InvoiceLine first;
            first.id = newId();
            first.itemId = line.itemId;
            first.description = line.description;
            first.quantity = line.quantity;
            first.unit = line.unit;
            first.unitPrice = line.unitPrice;
            first.discountPercent = line.discountPercent;
            first.vatRate = line.vatRate;
            first.unitGross = line.unitGross;
            first.account = line.account;
            // The index is the size before the append, which keeps `places` in step with `merged`.
            places.insert(std::move(key), merged.size());
            merged.append(first);
        }
    }
    return merged;
}

QList<InvoiceLine> SummaryInvoice::aggregate(const QList<Invoice>& sources)
{
    return aggregate(sources, everyPosition(sources.size()));
}

Invoice SummaryInvoice::build(const QList<Invoice>& sources, QDate from, const QString& id, const QString& number,
                              const QString& partnerId, const QString& partnerName, QDate to, const QDateTime& now)
{
    return build(sources, everyPosition(sources.size()), from, id, number, partnerId, partnerName, to, now);
}

Invoice SummaryInvoice::build(const QList<Invoice>& invoices, const QList<qsizetype>& positions, QDate from, const QString& id,
                              const QString& number, const QString& partnerId, const QString& partnerName, QDate to, const QDateTime& now)
{
    Invoice summary;
    summary.id = id;
    summary.number = number;
    // The company is taken from the first source, so the sources should belong to one company;
    // without sources it stays empty.
    summary.companyId = positions.isEmpty() ? QString() : invoices[positions.first()].companyId;
    summary.kind = InvoiceKind::sale;
    summary.partnerId = partnerId;
    summary.partnerName = partnerName;
    summary.date = localMidnight(to);
    summary.dueDate = summary.date;
    summary.status = InvoiceStatus::issued;
    summary.lines = aggregate(invoices, positions);
    summary.createdAt = now;
    summary.docType = DocType::summaryInvoice;
    const QString dayFormat = QStringLiteral("dd.MM.yyyy");
    summary.intro = QStringLiteral("Faturë përmbledhëse për kuponët fiskalë ") + from.toString(dayFormat) + QStringLiteral(" – ")
        + to.toString(dayFormat);
    QStringList numbers;
    nlohmann::ordered_json sourceIds = nlohmann::ordered_json::array();
    nlohmann::ordered_json couponIds = nlohmann::ordered_json::array();
    for (const qsizetype at : positions) {
        const Invoice& source = invoices[at];
        numbers << source.number;
        sourceIds.push_back(source.id.toStdString());
        // Only text ids are collected, so "couponIds" can be shorter than "sourceInvoiceIds" and
        // the two cannot be paired by index.
        const auto coupon = source.extra.find("couponId");
        if (coupon != source.extra.end() && coupon->is_string())
            couponIds.push_back(*coupon);
    }
    summary.note = numbers.join(QStringLiteral(", "));
    summary.extra = nlohmann::ordered_json::object();
    summary.extra["from"] = from.toString(Qt::ISODate).toStdString();
    summary.extra["to"] = to.toString(Qt::ISODate).toStdString();
    summary.extra["sourceInvoiceIds"] = sourceIds;
    summary.extra["couponIds"] = couponIds;
    // Derived last, once lines, dates, type and extra fields are set; it replaces the issued
    // status given above.
    summary.status = summary.derivedStatus();
    return summary;
}

QString nextDocumentNumber(const QList<Invoice>& invoices, InvoiceKind kind, const QString& companyPrefix, std::optional<DocType> type,
                           int year)
{
    // Without a type, the kind's local document type decides both the prefix and which invoices
    // are counted.
    const DocType wanted = type.value_or(localDocType(kind));
    QString prefix = infoOf(wanted).prefix;
    if (wanted == DocType::saleLocal)
        prefix = companyPrefix.isEmpty() ? QStringLiteral("F-") : companyPrefix;
    // Static, so the pattern is built once and reused by later calls.
    static const QRegularExpression digitGroups(QStringLiteral("\\d+"));
    const QString yearText = QString::number(year);
    qint64 maximum = 0;
    for (const Invoice& invoice : invoices) {
        if (invoice.kind != kind || invoice.type() != wanted || invoice.number.isEmpty() || !invoice.number.back().isDigit())
            continue;
        if (!countsTowards(invoice, prefix))
            continue;
        QStringList groups;
        for (auto it = digitGroups.globalMatch(invoice.number); it.hasNext();)
            groups << it.next().captured();
        // "F-2027-005" splits into 2027 and 005. The year is looked for before the last group, so
        // "F-2026-2027" does not count for 2027: there 2027 is the running number.
        const bool ofTheYear = groups.size() == 1 ? groups.first() == yearText : groups.mid(0, groups.size() - 1).contains(yearText);
        if (!ofTheYear)
            continue;
        bool ok = false;
        // "005" reads as 5. A group too long for 64 bits clears `ok` and is passed over, leaving
        // the maximum as it was.
        const qint64 value = groups.last().toLongLong(&ok);
        if (ok)
            maximum = std::max(maximum, value);
    }
    // With no match the maximum is still 0 and the number ends in 001. Padding does not shorten,
    // so 999 is followed by 1000.
    return prefix + yearText + u'-' + QString::number(maximum + 1).rightJustified(3, u'0');
}

} // namespace merivane
