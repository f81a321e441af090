/*
 * Checks that a period closing survives the trip to a stored row and back, and that unreadable
 * rows are refused with an error naming the column. A fixed clock stands in for the current time,
 * which the codec uses when a closing has no save time of its own.
 */
#include "features/firm/domain/period_closing_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Given in UTC so that the expected text ending in Z is the same whatever the time zone of the
// machine.
const QDateTime savedAt(QDate(2025, 7, 3), QTime(9, 30), Qt::UTC);

PeriodClosingCodec codec()
{
    return PeriodClosingCodec(std::make_shared<FixedClock>(savedAt));
}

} // namespace

TEST(PeriodClosingCodec, WritesTheKeysInOrderAndReadsThemBack)
{
    PeriodClosing closing;
    closing.companyId = QStringLiteral("k9");
    closing.period = QStringLiteral("2025-06");
    closing.id = PeriodClosing::idFor(closing.companyId, closing.period);
    closing.stage = ClosingStage::review;
    // The done marks have three states: true and false are written as such, while the two left
    // unset here are written as null.
    closing.booksDone = true;
    closing.vatDone = false;
    closing.note = QStringLiteral("TVSH pret faturat e blerjes");

    const Row row = codec().toRow(closing);
    EXPECT_EQ(closing.id, "k9:2025-06");
    EXPECT_EQ(row.dump(),
              R"({"id":"k9:2025-06","company_id":"k9","period":"2025-06","stage":"review","books_done":true,)"
              R"("vat_done":false,"payroll_done":null,"submitted_done":null,"note":"TVSH pret faturat e blerjes",)"
              R"("updated_at":"2025-07-03T09:30:00.000Z"})")
        << "no save time: the clock's now";

    // The closing passed in stays without a save time; the row carries the clock's, so the
    // expected value needs it added, in local time.
    PeriodClosing expected = closing;
    expected.updatedAt = savedAt.toLocalTime();
    EXPECT_EQ(codec().fromRow(row), expected);

    closing.stage.reset();
    // A local midnight is written as the bare day, "2025-07-01", and reads back as the same
    // midnight.
    closing.updatedAt = QDateTime(QDate(2025, 7, 1), QTime(0, 0));
    const Row automatic = codec().toRow(closing);
    EXPECT_TRUE(automatic["stage"].is_null());
    EXPECT_EQ(automatic["updated_at"], "2025-07-01");
    EXPECT_EQ(codec().fromRow(automatic), closing);
}

TEST(PeriodClosingCodec, ReadsNullsAsNoneAndRefusesRowsItCannotPlace)
{
    // Some columns are null here and others, such as submitted_done and updated_at, are left out
    // altogether; both read as no value, and a null note becomes empty text.
    const PeriodClosing sparse = codec().fromRow(Row::parse(
        R"({"id":"k9:2025-06","company_id":"k9","period":"2025-06","stage":null,"books_done":null,"note":null})"));
    EXPECT_FALSE(sparse.stage);
    EXPECT_FALSE(sparse.booksDone);
    EXPECT_FALSE(sparse.submittedDone);
    EXPECT_EQ(sparse.note, "");
    EXPECT_FALSE(sparse.updatedAt);

    struct Case {
        const char* row;
        const char* column;
    };
    // Each row fails in one column only: an unknown stage name, a number for a stage, a missing id
    // or company, a null period, and text where a boolean belongs.
    for (const Case& c : {Case {R"({"id":"k9:2025-06","company_id":"k9","period":"2025-06","stage":"archived"})", "stage"},
                          Case {R"({"id":"k9:2025-06","company_id":"k9","period":"2025-06","stage":3})", "stage"},
                          Case {R"({"company_id":"k9","period":"2025-06"})", "id"},
                          Case {R"({"id":"k9:2025-06","period":"2025-06"})", "company_id"},
                          Case {R"({"id":"k9:2025-06","company_id":"k9","period":null})", "period"},
                          Case {R"({"id":"k9:2025-06","company_id":"k9","period":"2025-06","vat_done":"yes"})", "vat_done"}}) {
        SCOPED_TRACE(c.row);
        try {
            codec().fromRow(Row::parse(c.row));
            // Reached only when nothing was thrown; without it a row that is wrongly accepted
            // would pass the test.
            ADD_FAILURE() << "read a row it cannot place";
        } catch (const CodecError& e) {
            EXPECT_EQ(e.table(), "period_closings");
            EXPECT_EQ(e.column(), QString::fromLatin1(c.column));
        }
    }
}
