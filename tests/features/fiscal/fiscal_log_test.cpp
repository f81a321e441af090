/*
 * Checks the log of fiscal coupons and till changes: what falls in a period, in what order, and
 * how it reads as table rows and CSV. Small builders give entries with fixed amounts and one
 * company, and a test changes only the fields it is about. Selecting by period and writing rows
 * are separate steps: the tables here are built straight from lists, so row tests do not depend on
 * the period filter.
 */
#include "features/fiscal/domain/fiscal_log.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

FiscalCoupon coupon(QString id, QDateTime issuedAt, QString type = QStringLiteral("sale"), QString deviceId = QStringLiteral("d1"))
{
    FiscalCoupon c;
    c.id = std::move(id);
    c.companyId = QStringLiteral("c1");
    c.deviceId = std::move(deviceId);
    c.issuedAt = std::move(issuedAt);
    c.type = std::move(type);
    // In cents: 4720 and 720 come out as 47.20 and 7.20 in the rows.
    c.total = 4720;
    c.totalTax = 720;
    c.status = QStringLiteral("fiscalized");
    return c;
}

// Its numbers give the identifier 2-123-5, branch first. The tests vary only the id, which coupons
// refer to, and the operator.
FiscalDevice till(QString id, QString operatorId)
{
    FiscalDevice d;
    d.id = std::move(id);
    d.companyId = QStringLiteral("c1");
    d.businessId = 123;
    d.branchId = 2;
    d.posId = 5;
    d.operatorId = std::move(operatorId);
    return d;
}

// An insert has no row before it and a deletion none after it; such a side is passed as nullopt,
// not as an empty row.
AuditEntry change(QDateTime at, QString action, std::optional<Row> before, std::optional<Row> after)
{
    AuditEntry e;
    e.tableName = QStringLiteral("fiscal_devices");
    e.rowId = QStringLiteral("d1");
    e.action = std::move(action);
    e.at = std::move(at);
    e.before = std::move(before);
    e.after = std::move(after);
    return e;
}

// Both dates are part of the period, so it reaches to the last second of 30 April.
const FiscalLogPeriod april = FiscalLogPeriod::ofDays(QDate(2026, 4, 1), QDate(2026, 4, 30));

} // namespace

TEST(FiscalLog, ThePeriodHoldsItsWholeFirstAndLastDays)
{
    // One entry lies on each side of both limits: 31 March 23:59:59 and 1 May 00:00 are out, 1
    // April 00:00 and 30 April 23:59:59 are in. They are given out of order, so the sorting shows
    // too.
    const QList<FiscalCoupon> all {
        coupon("late", QDateTime(QDate(2026, 4, 30), QTime(23, 59, 59))),
        coupon("next", QDateTime(QDate(2026, 5, 1), QTime(0, 0))),
        coupon("first", QDateTime(QDate(2026, 4, 1), QTime(0, 0))),
        coupon("before", QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59))),
    };
    // Its date is well inside April, so only its company can keep it out.
    FiscalCoupon other = coupon("other", QDateTime(QDate(2026, 4, 10), QTime(9, 0)));
    other.companyId = QStringLiteral("c2");
    QStringList kept;
    for (const FiscalCoupon& c : FiscalLog::couponsIn(all + QList<FiscalCoupon> {other}, QStringLiteral("c1"), april))
        kept << c.id;
    EXPECT_EQ(kept, (QStringList {"first", "late"})) << "oldest first, the company's own";

    const QList<AuditEntry> changes {
        change(QDateTime(QDate(2026, 5, 1), QTime(0, 0)), "update", Row::object(), Row::object()),
        change(QDateTime(QDate(2026, 4, 1), QTime(0, 0)), "insert", std::nullopt, Row {{"environment", "test"}}),
    };
    const QList<AuditEntry> in = FiscalLog::changesIn(changes, april);
    ASSERT_EQ(in.size(), 1);
    EXPECT_EQ(in.first().action, "insert");
    // The name carries the last day itself, not the first day after the period.
    EXPECT_EQ(FiscalLog::baseName(april), "sef-log-2026-04-01-2026-04-30");
}

TEST(FiscalLog, CouponRowsNameTheirTypeReferenceAmountsAndOwnTillsOperator)
{
    FiscalCoupon sale = coupon("s", QDateTime(QDate(2026, 4, 3), QTime(8, 5, 9)));
    sale.dailyNo = 7;
    sale.couponId = 1207;
    sale.transactionNo = QStringLiteral("TX-9");
    sale.verificationNo = QStringLiteral("NUIKF-1");
    // The sale belongs to d1, the cancellation to d2, and the refund to a till that is not in the
    // list.
    FiscalCoupon cancel = coupon("x", QDateTime(QDate(2026, 4, 3), QTime(9, 0)), "cancel", "d2");
    cancel.referenceNo = 1207;
    cancel.status = QStringLiteral("failed");
    FiscalCoupon refund = coupon("r", QDateTime(QDate(2026, 4, 4), QTime(9, 0)), "return", "gone");
    refund.status = QStringLiteral("offline");
    // The single till gives the identifier in the subtitle and the operator to fall back on. The
    // list is searched by each coupon's device id.
    const ReportTable table = FiscalLog::logTable({sale, cancel, refund}, QStringLiteral("Dardania"), till("d1", "op-1"),
                                                  {till("d1", "op-1"), till("d2", "op-2")}, april);
    EXPECT_EQ(table.title, QString::fromUtf8("Log-u i SEF: kuponët fiskalë"));
    EXPECT_EQ(table.subtitle, QString::fromUtf8("Dardania · SEF 2-123-5 · 01.04.2026 – 30.04.2026 · 3 kuponë"));
    ASSERT_EQ(table.rows.size(), 3);
    // Compares typed cells: counts stay whole numbers, amounts become decimals, and a sale without
    // a reference has an empty cell instead of a zero.
    EXPECT_EQ(table.rows[0], (ReportRow {QStringLiteral("s"), qint64(7), qint64(1207), QStringLiteral("03.04.2026 08:05:09"),
                                         QStringLiteral("Shitje"), ReportCell(), 47.20, 7.20, QStringLiteral("Raportuar"),
                                         QStringLiteral("TX-9"), QStringLiteral("NUIKF-1"), QStringLiteral("op-1")}));
    // Columns count from zero: 4 is the type, 5 the reference, 8 the status and 11 the operator.
    EXPECT_EQ(table.rows[1][4], ReportCell(QStringLiteral("Anulim")));
    EXPECT_EQ(table.rows[1][5], ReportCell(qint64(1207)));
    EXPECT_EQ(table.rows[1][8], ReportCell(QStringLiteral("Refuzuar")));
    EXPECT_EQ(table.rows[1][11], ReportCell(QStringLiteral("op-2"))) << "each row names its own till's operator";
    EXPECT_EQ(table.rows[2][4], ReportCell(QStringLiteral("Kthim")));
    EXPECT_EQ(table.rows[2][8], ReportCell(QStringLiteral("Pa raportuar")));
    EXPECT_EQ(table.rows[2][11], ReportCell(QStringLiteral("op-1"))) << "an unknown till falls back to the dialog's";
    // Amounts with a decimal comma in the CSV, the labels first.
    const QString csv = QString::fromUtf8(table.toCsv());
    // Semicolons part the fields, so the decimal commas need no quoting.
    EXPECT_TRUE(csv.contains(QStringLiteral(";47,20;7,20;"))) << csv.toStdString();

    const ReportTable empty = FiscalLog::logTable({}, QStringLiteral("Dardania"), till("d1", "op-1"), {}, april);
    EXPECT_TRUE(empty.subtitle.endsWith(QString::fromUtf8("· 0 kuponë")));
    const QString emptyCsv = QString::fromUtf8(empty.toCsv());
    // With no rows the text ends at the last label, without a closing line break.
    EXPECT_TRUE(emptyCsv.endsWith(QStringLiteral(";NUIKF;Operatori")));
    EXPECT_FALSE(emptyCsv.contains(QStringLiteral("\r\n"))) << "the label line only";
}

TEST(FiscalLog, ChangeRowsDescribeTheTill)
{
    const QDateTime at(QDate(2026, 4, 2), QTime(10, 0));
    // Mixes fields that are described with ones that must not be: the id, the empty operator, the
    // null location and the certificate. The exact comparison of the row's last cell below shows
    // that all four are left out.
    Row registered {{"id", "d1"}, {"environment", "test"}, {"business_id", 123}, {"pos_id", 5}, {"operator_id", ""},
                    {"location", nullptr}, {"certificate_pem", "secret"}, {"status", "active"}};
    AuditEntry byJob = change(at, "delete", registered, std::nullopt);
    AuditEntry edited = change(at, "update", Row {{"environment", "test"}}, Row {{"environment", "prod"}});
    // Only this entry has an actor; the insert names "sistemi" in its place.
    edited.actorEmail = QStringLiteral("staff@merivane.app");
    const ReportTable table =
        FiscalLog::deviceChangesTable({change(at, "insert", std::nullopt, registered), edited, byJob});
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(table.rows[0], (ReportRow {QStringLiteral("02.04.2026 10:00:00"), QStringLiteral("Regjistrim"), QStringLiteral("sistemi"),
                                         QStringLiteral("d1"),
                                         QStringLiteral("environment: test; business_id: 123; pos_id: 5; status: active")}));
    EXPECT_EQ(table.rows[1][1], ReportCell(QStringLiteral("Ndryshim")));
    EXPECT_EQ(table.rows[1][2], ReportCell(QStringLiteral("staff@merivane.app")));
    // An update shows the old and the new value side by side, where an insert lists plain values.
    EXPECT_EQ(table.rows[1][4], ReportCell(QString::fromUtf8("environment: test → prod")));
    EXPECT_EQ(table.rows[2][1], ReportCell(QStringLiteral("Fshirje")));
    EXPECT_EQ(table.rows[2][4], table.rows[0][4]) << "a deletion describes the row before it";
}
