/*
 * Checks how an AuditEntry compares its rows before and after and puts the differences into one
 * summary line, and how fromRow reads a stored row or refuses it. The summaries are checked from a
 * table of row pairs, where an empty text means that the pair counts as equal. Refused rows must
 * throw a CodecError that names the table and the column at fault.
 */
#include "features/audit/domain/audit_entry.h"

#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Both sides are set, even when one is an empty object. That differs from an entry with no row
// before at all, which the insert at the end of the next test but one covers.
AuditEntry update(Row before, Row after)
{
    AuditEntry entry;
    entry.action = QStringLiteral("update");
    entry.before = std::move(before);
    entry.after = std::move(after);
    return entry;
}

// The lines are alike except for their price, so lists of the same length can differ in nothing
// else.
Row lines(std::initializer_list<double> prices)
{
    Row list = Row::array();
    for (double price : prices)
        list.push_back(Row {{"description", "Kafe"}, {"quantity", 2}, {"price", price}});
    return list;
}

} // namespace

TEST(AuditEntry, ChangesAndSummaryShowWhatDiffers)
{
    // One character over the longest text shown whole, while the other string is exactly at that
    // length. The longer one is cut to 57 characters and an ellipsis.
    const std::string sixtyOne(61, 'a');
    const std::string sixty(60, 'b');
    struct Case { const char* name; Row before; Row after; QString summary; };
    // Numbers are compared by value with a small tolerance: 10 equals 10.0 and 10.000000001, but
    // not 10.01. Whole numbers show without decimals and others with two, so 25.5 reads as 25.50.
    // Null, empty text and a missing column are shown as the same dash, yet null against empty
    // text still counts as a change.
    const QList<Case> cases {
        {"only the stamps differ", Row {{"created_at", "2026-01-01"}, {"updated_at", "2026-01-01"}, {"total", 10}},
         Row {{"created_at", "2026-02-01"}, {"updated_at", "2026-02-02"}, {"total", 10}}, ""},
        {"10 and 10.0", Row {{"total", 10}}, Row {{"total", 10.0}}, ""},
        {"10 and 10.000000001", Row {{"total", 10}}, Row {{"total", 10.000000001}}, ""},
        {"10 and 10.01", Row {{"total", 10}}, Row {{"total", 10.01}}, "total: 10 → 10.01"},
        {"25 and 25.5", Row {{"total", 25}}, Row {{"total", 25.5}}, "total: 25 → 25.50"},
        {"two fields, sorted", Row {{"note", ""}, {"discount", 0}}, Row {{"note", "Urgjent"}, {"discount", 2.5}},
         "discount: 0 → 2.50; note: – → Urgjent"},
        {"underscores read as spaces", Row {{"due_date", "2026-04-01"}}, Row {{"due_date", "2026-04-15"}},
         "due date: 2026-04-01 → 2026-04-15"},
        {"a list that grows", Row {{"lines", lines({1, 2})}}, Row {{"lines", lines({1, 2, 3})}},
         "lines: 2 rreshta → 3 rreshta"},
        // A changed price inside the invoice lines is a change, though the count stays.
        {"a price inside the lines", Row {{"lines", lines({4.5, 2})}}, Row {{"lines", lines({4.75, 2})}},
         "lines: 2 rreshta → 2 rreshta"},
        {"objects in another key order", Row {{"design", Row {{"a", 1}, {"b", "x"}}}},
         Row {{"design", Row {{"b", "x"}, {"a", 1.0}}}}, ""},
        {"an object that changed deep down", Row {{"design", Row {{"a", Row {{"c", true}}}}}},
         Row {{"design", Row {{"a", Row {{"c", false}}}}}}, "design: a: c: po → a: c: jo"},
        {"null and empty text", Row {{"note", nullptr}}, Row {{"note", ""}}, "note: – → –"},
        {"a column only after", Row::object(), Row {{"paid", false}}, "paid: – → jo"},
        {"whole reals show without decimals", Row {{"qty", 5.0}}, Row {{"qty", 7.0}}, "qty: 5 → 7"},
        {"61 characters are cut", Row {{"note", sixtyOne}}, Row {{"note", sixty}},
         "note: " + QString(57, 'a') + "… → " + QString(60, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(update(c.before, c.after).summary(), c.summary);
    }
}

TEST(AuditEntry, SummaryListsAtMostTheMaximumThenTheRest)
{
    Row before = Row::object();
    Row after = Row::object();
    for (const char* column : {"a", "b", "c", "d", "e", "f", "g"}) {
        before[column] = 1;
        after[column] = 2;
    }
    const AuditEntry entry = update(before, after);
    // Seven columns differ and four are listed by default, which leaves 7 - 4 = 3 for the count in
    // brackets.
    EXPECT_EQ(entry.summary(), "a: 1 → 2; b: 1 → 2; c: 1 → 2; d: 1 → 2 (+3)");
    // A maximum above the number of changes lists the seven of them and adds no count.
    EXPECT_EQ(entry.summary(99).count(QStringLiteral("→")), 7);
    EXPECT_FALSE(entry.summary(99).contains(QStringLiteral("(+")));

    AuditEntry insert = entry;
    insert.action = QStringLiteral("insert");
    // The row after still holds seven columns, but without a row before there is nothing to
    // compare, so no changes are listed.
    insert.before.reset();
    EXPECT_TRUE(insert.changes().isEmpty());
    EXPECT_TRUE(insert.isInsert());
}

TEST(AuditEntry, ReadsTheBackendsRowsAndRefusesBadOnes)
{
    // Fixes local time at UTC+1 for the November date below, so 08:15 UTC must read as 09:15 on
    // any machine.
    const merivane::testing::LocalZone zone("Europe/Belgrade");
    // The microseconds are cut to milliseconds, .123456 to 123. A null actor becomes empty text,
    // while a null row after becomes an absent value.
    const AuditEntry entry = AuditEntry::fromRow(Row::parse(R"({"id": 17, "company_id": "k4", "table_name": "invoices",
        "row_id": "s1", "action": "update", "label": "F-001", "actor_email": null,
        "at": "2025-11-09T08:15:30.123456+00:00", "before": {"total": 10}, "after": null})"));
    EXPECT_EQ(entry.id, 17);
    EXPECT_EQ(entry.actorEmail, "");
    EXPECT_EQ(entry.at, QDateTime(QDate(2025, 11, 9), QTime(9, 15, 30, 123)));
    EXPECT_EQ(entry.at.toUTC(), QDateTime(QDate(2025, 11, 9), QTime(8, 15, 30, 123), Qt::UTC));
    ASSERT_TRUE(entry.before.has_value());
    EXPECT_FALSE(entry.after.has_value());

    struct Bad { const char* row; const char* column; };
    // A row with a bad id has a readable time and the other way round, so the column named can
    // come from one fault only. 18446744073709551615 is 2^64 - 1, above the qint64 maximum of
    // 9223372036854775807, and must be refused instead of wrapping to -1.
    for (const Bad& bad : {Bad {R"({"id": "x", "at": "2025-11-09T08:15:30Z"})", "id"},
                           Bad {R"({"at": "2025-11-09T08:15:30Z"})", "id"},
                           // beyond what a qint64 holds, or not whole
                           Bad {R"({"id": 2.2e22, "at": "2025-11-09T08:15:30Z"})", "id"},
                           Bad {R"({"id": 18446744073709551615, "at": "2025-11-09T08:15:30Z"})", "id"},
                           Bad {R"({"id": 1.5, "at": "2025-11-09T08:15:30Z"})", "id"},
                           Bad {R"({"id": 1})", "at"},
                           Bad {R"({"id": 1, "at": "yesterday"})", "at"}}) {
        SCOPED_TRACE(bad.row);
        try {
            AuditEntry::fromRow(Row::parse(bad.row));
            // Reached only when fromRow returns, so a bad row that is accepted fails the test.
            ADD_FAILURE() << "read";
        } catch (const CodecError& e) {
            EXPECT_EQ(e.table(), "audit_log");
            EXPECT_EQ(e.column(), bad.column);
        }
    }
}
