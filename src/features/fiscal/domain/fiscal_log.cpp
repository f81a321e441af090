/*
 * Selects the coupons and configuration changes of a period and lays each out as a report table
 * with Albanian texts. couponsIn and changesIn filter and sort; logTable and deviceChangesTable
 * turn the lists they are given into rows without filtering or sorting again, so the selection has
 * to come first. Nothing is kept between calls. The stored codes for type, status and action
 * become words through small functions that give a default word for a code they do not know.
 */
#include "features/fiscal/domain/fiscal_log.h"

#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {

// Pads to two digits: 7 gives "07" and 12 stays "12". Longer numbers are not cut.
QString two(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString couponType(const QString& type)
{
    if (type == QLatin1String("cancel"))
        return QStringLiteral("Anulim");
    if (type == QLatin1String("return"))
        return QStringLiteral("Kthim");
    // A sale, and also any type other than the two above, is printed as a sale.
    return QStringLiteral("Shitje");
}

QString couponStatus(const QString& status)
{
    if (status == QLatin1String("fiscalized"))
        return QStringLiteral("Raportuar");
    if (status == QLatin1String("failed"))
        return QStringLiteral("Refuzuar");
    // Covers "offline" and every status not named above.
    return QStringLiteral("Pa raportuar");
}

QString changeAction(const QString& action)
{
    if (action == QLatin1String("insert"))
        return QStringLiteral("Regjistrim");
    if (action == QLatin1String("delete"))
        return QStringLiteral("Fshirje");
    return QStringLiteral("Ndryshim");
}

double euros(qint64 amountCents)
{
    // For display only: 1250 cents become 12.5. Sums belong in whole cents, before this
    // conversion.
    return double(amountCents) / 100.0;
}

} // namespace

FiscalLogPeriod FiscalLogPeriod::ofDays(QDate first, QDate last)
{
    // The end is the last millisecond of the day, because contains includes both ends. A coupon
    // issued at 23:59:59.500 on the last day still counts, and one at the next midnight does not.
    return FiscalLogPeriod {localMidnight(first), QDateTime(last, QTime(23, 59, 59, 999))};
}

QString FiscalLog::date(const QDateTime& moment)
{
    // Day and time are taken as the moment itself holds them; no time zone conversion happens
    // here, so the caller decides which zone is printed.
    const QDate d = moment.date();
    return two(d.day()) + QLatin1Char('.') + two(d.month()) + QLatin1Char('.') + QString::number(d.year());
}

QString FiscalLog::dateTime(const QDateTime& moment)
{
    const QTime t = moment.time();
    return date(moment) + QLatin1Char(' ') + two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':')
        + two(t.second());
}

QString FiscalLog::baseName(const FiscalLogPeriod& period)
{
    return QStringLiteral("sef-log-") + isoDate(period.from.date()) + QLatin1Char('-') + isoDate(period.to.date());
}

QList<FiscalCoupon> FiscalLog::couponsIn(const QList<FiscalCoupon>& coupons, const QString& companyId,
                                         const FiscalLogPeriod& period)
{
    QList<FiscalCoupon> kept;
    for (const FiscalCoupon& coupon : coupons)
        if (coupon.companyId == companyId && period.contains(coupon.issuedAt))
            kept.append(coupon);
    // The sort is stable, so coupons issued at the same moment keep the order in which they were
    // passed.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const FiscalCoupon& a, const FiscalCoupon& b) { return a.issuedAt < b.issuedAt; });
    return kept;
}

QList<AuditEntry> FiscalLog::changesIn(const QList<AuditEntry>& entries, const FiscalLogPeriod& period)
{
    // Both ends of the period bound the entries, as for coupons. There is no company filter here,
    // so the entries must already belong to the right company.
    QList<AuditEntry> kept;
    for (const AuditEntry& entry : entries)
        if (period.contains(entry.at))
            kept.append(entry);
    std::stable_sort(kept.begin(), kept.end(), [](const AuditEntry& a, const AuditEntry& b) { return a.at < b.at; });
    return kept;
}

ReportTable FiscalLog::logTable(const QList<FiscalCoupon>& coupons, const QString& companyName, const FiscalDevice& device,
                                const QList<FiscalDevice>& devices, const FiscalLogPeriod& period)
{
    ReportTable table;
    table.title = QStringLiteral("Log-u i SEF: kuponët fiskalë");
    // The count is the size of the list as passed, so the subtitle matches the period only if the
    // coupons were selected with couponsIn for that same period.
    table.subtitle = companyName + QStringLiteral(" · SEF ") + device.sefIdentifier() + QStringLiteral(" · ") + date(period.from)
        + QStringLiteral(" – ") + date(period.to) + QStringLiteral(" · ") + QString::number(coupons.size())
        + QStringLiteral(" kuponë");
    // The twelve columns and the twelve cells of each row below match by position. A column added,
    // removed or moved here needs the same change in the rows.
    table.columns = {
        {QStringLiteral("ID"), ColumnKind::text, 38},
        {QStringLiteral("Nr. ditor"), ColumnKind::number, 9},
        {QStringLiteral("Nr. kuponit"), ColumnKind::number, 12},
        {QStringLiteral("Data dhe ora"), ColumnKind::text, 18},
        {QStringLiteral("Lloji"), ColumnKind::text, 8},
        {QStringLiteral("Referenca"), ColumnKind::number, 11},
        {QStringLiteral("Totali €"), ColumnKind::money, 11},
        {QStringLiteral("TVSH €"), ColumnKind::money, 10},
        {QStringLiteral("Statusi"), ColumnKind::text, 13},
        {QStringLiteral("Transaksioni ATK"), ColumnKind::text, 22},
        {QStringLiteral("NUIKF"), ColumnKind::text, 18},
        {QStringLiteral("Operatori"), ColumnKind::text, 16},
    };
    // Collected once, so that each coupon finds its till without walking the device list again. If
    // two devices share an id, the later one wins.
    QHash<QString, QString> operatorOf;
    for (const FiscalDevice& till : devices)
        operatorOf.insert(till.id, till.operatorId);
    table.rows.reserve(coupons.size());
    for (const FiscalCoupon& coupon : coupons) {
        // Reference 0 means the coupon refers to no other, as on a sale; the cell is then left
        // empty instead of showing 0.
        const ReportCell reference = coupon.referenceNo == 0 ? ReportCell() : ReportCell(coupon.referenceNo);
        table.rows.append(ReportRow {
            coupon.id,
            coupon.dailyNo,
            coupon.couponId,
            dateTime(coupon.issuedAt),
            couponType(coupon.type),
            reference,
            euros(coupon.total),
            euros(coupon.totalTax),
            couponStatus(coupon.status),
            coupon.transactionNo.value_or(QString()),
            coupon.verificationNo,
            operatorOf.value(coupon.deviceId, device.operatorId),
        });
    }
    return table;
}

ReportTable FiscalLog::deviceChangesTable(const QList<AuditEntry>& entries)
{
    ReportTable table;
    table.title = QStringLiteral("Log-u i SEF: ndryshimet e konfigurimit të arkës");
    table.columns = {
        {QStringLiteral("Data dhe ora"), ColumnKind::text, 18},
        {QStringLiteral("Veprimi"), ColumnKind::text, 12},
        {QStringLiteral("Kush"), ColumnKind::text, 28},
        {QStringLiteral("Arka"), ColumnKind::text, 38},
        {QStringLiteral("Ndryshimi"), ColumnKind::text, 70},
    };
    for (const AuditEntry& entry : entries) {
        // An update shows its summary, while other actions describe a whole row: the state after
        // the change if there is one, else the state before it, as for a deleted till. With
        // neither, the empty object gives an empty text.
        QString change;
        if (entry.action == QLatin1String("update"))
            change = entry.summary(8);
        else
            change = describe(entry.after ? *entry.after : entry.before ? *entry.before : Row::object());
        table.rows.append(ReportRow {
            dateTime(entry.at),
            changeAction(entry.action),
            entry.actorEmail.isEmpty() ? QStringLiteral("sistemi") : entry.actorEmail,
            entry.rowId,
            change,
        });
    }
    return table;
}

QString FiscalLog::describe(const Row& row)
{
    // This list fixes both which columns are shown and their order. Columns outside it, such as
    // certificate_pem and last_coupon_id, do not appear in the description.
    static const char* const keys[] = {"environment", "business_id", "branch_id", "pos_id", "application_id",
                                       "operator_id", "location",    "fiscalization_no", "status"};
    QStringList parts;
    for (const char* key : keys) {
        const auto it = row.find(key);
        if (it == row.end() || it->is_null())
            continue;
        // Strings are taken by value because dump would put them in quotes. Numbers go through
        // dump, so business_id 5 gives "business_id: 5", and a 0 is shown while an empty text is
        // skipped.
        const QString text = it->is_string() ? qstringOf(it->get<std::string>()) : qstringOf(it->dump());
        if (!text.isEmpty())
            parts << QString::fromLatin1(key) + QStringLiteral(": ") + text;
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace merivane
