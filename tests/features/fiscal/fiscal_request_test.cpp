/*
 * Pins how a fiscal request is written to a row and read from one. Writing is checked as exact
 * text, so the chosen columns and their order both count. Reading has two sides: optional values
 * that are missing or odd fall back to defaults, while a bad key column or details of the wrong
 * type throw a CodecError.
 */
#include "features/fiscal/domain/fiscal_request.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace merivane;

TEST(FiscalRequest, ToRowWritesTheSixColumnsAndTillDetailsInOrder)
{
    FiscalRequest request;
    request.id = QStringLiteral("r1");
    request.companyId = QStringLiteral("c1");
    request.kind = QStringLiteral("pos");
    request.details = Row {{"name", "Arka 2"}, {"pos_id", 2}, {"where", "phone"}, {"email", "a@b.com"}, {"requested_by_email", ""}};
    request.note = QStringLiteral("shpejt");
    // The review note, company name and creation time are filled in to show that they stay out of
    // the row. The status is left unset and is written as its default, pending.
    request.reviewNote = QStringLiteral("never written");
    request.companyName = QStringLiteral("never written");
    request.createdAt = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
    EXPECT_EQ(request.toRow().dump(),
              R"({"id":"r1","company_id":"c1","kind":"pos","status":"pending","details":{"name":"Arka 2","pos_id":2,"where":"phone","email":"a@b.com","requested_by_email":""},"note":"shpejt"})");
}

TEST(FiscalRequest, FromRowReadsTableRowsAndStaffListElements)
{
    // A null status and absent details are tolerated: they become pending and an empty object,
    // from which posId() gives 1.
    const FiscalRequest minimal = FiscalRequest::fromRow(Row::parse(R"({"id":"r1","company_id":"c1","kind":"unit","status":null})"));
    EXPECT_EQ(minimal.status, "pending");
    EXPECT_EQ(minimal.details, Row::object());
    EXPECT_FALSE(minimal.createdAt);
    EXPECT_FALSE(minimal.hasDevice);
    EXPECT_EQ(minimal.posId(), 1);

    const FiscalRequest listed = FiscalRequest::fromRow(Row::parse(R"({"id":"r2","company_id":"c1","kind":"pos",
        "status":"approved","details":{"pos_id":3.7,"name":"Arka"},"note":"n","review_note":"ok","reviewed_by":"staff@x",
        "created_at":"2026-03-01T08:00:00Z","company_name":"Alfa","nui":"810000001","fiscalization_code":"FK-9",
        "requested_by_email":"o@alfa.com","has_device":true})"));
    EXPECT_TRUE(listed.isApproved());
    // The fraction is cut off, not rounded: 3.7 gives 3.
    EXPECT_EQ(listed.posId(), 3);
    // Numbers a till's id cannot be count as none, whatever form they came in.
    for (const char* details : {R"({"pos_id":1e19})", R"({"pos_id":18446744073709551615})", R"({"pos_id":"2.2e22"})",
                                R"({"pos_id":"-1e300"})"}) {
        SCOPED_TRACE(details);
        FiscalRequest odd = minimal;
        odd.details = Row::parse(details);
        EXPECT_EQ(odd.posId(), 1);
    }
    EXPECT_EQ(listed.detail("name"), "Arka");
    // The row's time is in UTC and is expected as the same moment in local time.
    EXPECT_EQ(listed.createdAt, QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc()).toLocalTime());
    EXPECT_EQ(listed.companyName, "Alfa");
    EXPECT_EQ(listed.nui, "810000001");
    EXPECT_EQ(listed.fiscalizationCode, "FK-9");
    EXPECT_EQ(listed.requestedByEmail, "o@alfa.com");
    EXPECT_EQ(listed.reviewedBy, "staff@x");
    EXPECT_TRUE(listed.hasDevice);

    EXPECT_FALSE(FiscalRequest::fromRow(Row::parse(R"({"id":"r3","company_id":"c1","kind":"unit","created_at":"soon"})")).createdAt)
        << "an unparsable creation time reads as none";
}

TEST(FiscalRequest, RowsWithoutTheirKeysOrWithOddDetailsCannotBeRead)
{
    // In order: id missing, id a number, company null, kind an array, then details as a text and
    // as an array. Unlike the status, a null key has no default.
    const char* rows[] = {
        R"({"company_id":"c1","kind":"unit"})",
        R"({"id":7,"company_id":"c1","kind":"unit"})",
        R"({"id":"r1","company_id":null,"kind":"unit"})",
        R"({"id":"r1","company_id":"c1","kind":["unit"]})",
        R"({"id":"r1","company_id":"c1","kind":"pos","details":"Arka 1"})",
        R"({"id":"r1","company_id":"c1","kind":"pos","details":[1]})",
    };
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        EXPECT_THROW(FiscalRequest::fromRow(Row::parse(row)), CodecError);
    }
}
