/*
 * Builds small invoices in memory and checks which of their lots Expiry::alerts reports for a
 * given day, and with how many days left. Helpers make lots and wrap them in invoices that are
 * issued purchases unless told otherwise. One test moves the dates with a single lot; the other
 * fixes the day, mixes statuses and kinds, and compares the whole ordered result.
 */
#include "features/stock/domain/expiry.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

InvoiceLine lot(const char* id, std::optional<QDate> expiry)
{
    InvoiceLine line;
    line.id = id;
    line.description = QStringLiteral("Paracetamol 500 mg");
    line.quantity = 10;
    line.expiryDate = expiry;
    return line;
}

Invoice purchase(const char* id, QList<InvoiceLine> lines, InvoiceStatus status = InvoiceStatus::issued,
                 InvoiceKind kind = InvoiceKind::purchase)
{
    Invoice invoice;
    invoice.id = id;
    invoice.companyId = "c1";
    invoice.kind = kind;
    invoice.status = status;
    invoice.lines = std::move(lines);
    return invoice;
}

// Flattens each batch to its key and day count, such as "f1:c=-45", so that one list comparison
// checks selection, order and days together.
QStringList keysOf(const QList<ExpiringBatch>& batches)
{
    QStringList keys;
    for (const ExpiringBatch& batch : batches)
        keys << batch.key() + QLatin1Char('=') + QString::number(batch.daysLeft);
    return keys;
}

} // namespace

// Days are counted on the calendar. Counted in spans of 24 hours between local midnights, a span
// across the spring clock change (29 March 2026 in Central Europe) was an hour short: 3 May counted
// 90 days from 1 February and entered the list, 1 April counted 11 days from 20 March.
TEST(Expiry, CountsCalendarDaysUpToNinetyAhead)
{
    struct Case {
        const char* name;
        QDate today;
        QDate expiry;
        std::optional<int> daysLeft; // none: not listed
    };
    // Expired lots have no lower limit here, since one 200 days past is still listed. Ahead, 90 is
    // the last day included: from 1 February, 2 May is 27 + 31 + 30 + 2 = 90 days.
    const Case cases[] = {
        {"90 days across the clock change", QDate(2026, 2, 1), QDate(2026, 5, 2), 90},
        {"91 days across the clock change", QDate(2026, 2, 1), QDate(2026, 5, 3), std::nullopt},
        {"12 days across the clock change", QDate(2026, 3, 20), QDate(2026, 4, 1), 12},
        {"today", QDate(2026, 6, 1), QDate(2026, 6, 1), 0},
        {"expired 45 days ago", QDate(2026, 6, 1), QDate(2026, 4, 17), -45},
        {"expired 200 days ago", QDate(2026, 6, 1), QDate(2025, 11, 13), -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ExpiringBatch> alerts = Expiry::alerts({purchase("f1", {lot("l1", c.expiry)})}, c.today);
        if (!c.daysLeft) {
            EXPECT_TRUE(alerts.isEmpty());
            continue;
        }
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts.first().daysLeft, *c.daysLeft);
        // The key joins the invoice id and the line id, because line ids such as "a" can repeat
        // from one invoice to another.
        EXPECT_EQ(alerts.first().key(), "f1:l1");
        EXPECT_EQ(alerts.first().line.id, "l1");
        EXPECT_EQ(alerts.first().invoice.id, "f1");
    }
}

TEST(Expiry, ListsLotsOfIssuedPurchasesOnlyLongestExpiredFirst)
{
    const QDate today(2026, 6, 1);
    // Paid and partly paid purchases count like issued ones. Lot b drops out for want of a date,
    // and the last three invoices for being a draft, cancelled or a sale.
    const QList<Invoice> invoices {
        purchase("f1", {lot("a", today.addDays(30)), lot("b", std::nullopt), lot("c", today.addDays(-45))}),
        purchase("f2", {lot("a", today.addDays(2))}, InvoiceStatus::paid),
        purchase("f3", {lot("a", today)}, InvoiceStatus::partiallyPaid),
        purchase("draft", {lot("a", today)}, InvoiceStatus::draft),
        purchase("cancelled", {lot("a", today)}, InvoiceStatus::cancelled),
        purchase("sale", {lot("a", today)}, InvoiceStatus::issued, InvoiceKind::sale),
    };
    EXPECT_EQ(keysOf(Expiry::alerts(invoices, today)), (QStringList {"f1:c=-45", "f3:a=0", "f2:a=2", "f1:a=30"}));
}
