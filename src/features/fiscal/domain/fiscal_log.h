#pragma once
// The SEF log that a business hands to the tax authority on request: every fiscal coupon of a
// period and every change of its tills' configuration, as report tables (the CSV files) from which
// the PDF is drawn too. The log's own texts are Albanian in every language.
#include "core/utils/report_table.h"
#include "features/audit/domain/audit_entry.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <QDateTime>

namespace merivane {

// The first moment and the last second of a period of days (local time), both ends included.
struct FiscalLogPeriod {
    QDateTime from;
    QDateTime to;
    static FiscalLogPeriod ofDays(QDate first, QDate last);
    bool contains(const QDateTime& moment) const { return moment >= from && moment <= to; }
};

struct FiscalLog {
    // "dd.MM.yyyy" and "dd.MM.yyyy HH:mm:ss".
    static QString date(const QDateTime& moment);
    static QString dateTime(const QDateTime& moment);
    // "sef-log-<first yyyy-MM-dd>-<last yyyy-MM-dd>".
    static QString baseName(const FiscalLogPeriod& period);
    // The company's coupons issued within the period, oldest first.
    static QList<FiscalCoupon> couponsIn(const QList<FiscalCoupon>& coupons, const QString& companyId,
                                         const FiscalLogPeriod& period);
    // The entries not after the period's end, oldest first.
    static QList<AuditEntry> changesIn(const QList<AuditEntry>& entries, const FiscalLogPeriod& period);
    // One row per coupon; each names the operator of its own till (`devices` by the coupon's device
    // id), or `device`'s when its till is not among them.
    static ReportTable logTable(const QList<FiscalCoupon>& coupons, const QString& companyName, const FiscalDevice& device,
                                const QList<FiscalDevice>& devices, const FiscalLogPeriod& period);
    static ReportTable deviceChangesTable(const QList<AuditEntry>& entries);
    // A till row as "environment: test; business_id: 5; …" over the keys the log describes.
    static QString describe(const Row& row);
};

} // namespace merivane
