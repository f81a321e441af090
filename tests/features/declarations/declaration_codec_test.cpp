/*
 * Pins how a declaration becomes a stored row and comes back through the codec. One sample
 * declaration and a fixed clock feed the tests, which write it with toRow, read it with fromRow
 * and compare whole declarations, so a field lost on the way shows up. The same tests set the line
 * between loose rows, which are read with defaults, and broken ones, which raise a CodecError
 * naming the column. Ids, type codes and copyWith are checked first because the codec tests build
 * on them.
 */
#include "features/declarations/domain/declaration_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Fixed so that a created_at filled in by the codec can be compared as exact text.
const QDateTime codecNow(QDate(2025, 4, 10), QTime(8, 15, 30), Qt::UTC);

// A fresh codec for every call, so nothing remembered while writing can help the reading.
DeclarationCodec codec()
{
    return DeclarationCodec(std::make_shared<FixedClock>(codecNow));
}

Declaration vatReturn()
{
    Declaration d;
    d.companyId = QStringLiteral("co-1");
    d.companyName = QStringLiteral("Pika sh.p.k.");
    d.type = DeclarationType::tv;
    d.period = QStringLiteral("2025-03");
    // Built from the three fields above, so it has to come after them: here co-1:TV:2025-03.
    d.id = Declaration::idFor(d.companyId, d.type, d.period);
    // Labels out of alphabetical order: the form's order must survive the round trip.
    d.boxes = {{QStringLiteral("[30] TVSH e shitjeve"), 180.0}, {QStringLiteral("[10] Shitjet"), 1000.0},
               {QStringLiteral("[67] TVSH e zbritshme"), 42.5}};
    // 180.0 less 42.5. The total is a field of its own and is not recomputed from the boxes here.
    d.total = 137.5;
    d.note = QStringLiteral("pa vërejtje");
    d.createdAt = QDateTime(QDate(2025, 4, 2), QTime(14, 0), Qt::UTC).toLocalTime();
    return d;
}

} // namespace

TEST(Declaration, IdsCodesAndStatusChanges)
{
    EXPECT_EQ(Declaration::idFor("co-1", DeclarationType::tv, "2025-03"), "co-1:TV:2025-03");
    EXPECT_EQ(Declaration::idFor("co-1", DeclarationType::il, "2025-T2"), "co-1:IL:2025-T2");
    EXPECT_EQ(declarationTypeFromCode("TV"), DeclarationType::tv);
    // Codes match in their exact case, and a miss is an empty optional rather than a default type.
    EXPECT_EQ(declarationTypeFromCode("tv"), std::nullopt);
    EXPECT_EQ(declarationTypeFromCode(""), std::nullopt);
    QStringList codes;
    for (DeclarationType type : allDeclarationTypes())
        codes << codeOf(type);
    EXPECT_EQ(codes, (QStringList {"WM", "WR", "TV", "IL", "QL", "CD", "PD"}));

    const Declaration draft = vatReturn();
    const Declaration submitted = draft.copyWith(DeclarationStatus::submitted, false, codecNow);
    EXPECT_EQ(submitted.status, DeclarationStatus::submitted);
    EXPECT_EQ(submitted.submittedAt, codecNow);
    EXPECT_EQ(submitted.boxes, draft.boxes);
    // Both a time and the clear flag are passed. Equality with the first draft also shows that the
    // two copies changed nothing but status and submission time.
    const Declaration back = submitted.copyWith(DeclarationStatus::draft, true, codecNow);
    EXPECT_EQ(back, draft) << "clearSubmitted wins over a given time";
}

TEST(DeclarationCodec, WritesAndReadsBackTheSameDeclaration)
{
    Declaration submitted = vatReturn().copyWith(DeclarationStatus::submitted, false,
                                                 QDateTime(QDate(2025, 4, 15), QTime(9, 0), Qt::UTC).toLocalTime());
    const Row row = codec().toRow(submitted);
    EXPECT_EQ(row["type"], "TV");
    EXPECT_EQ(row["status"], "submitted");
    // Compared as text, since comparing parsed objects might hide a changed box order or 180.0
    // turned into 180.
    EXPECT_EQ(row["boxes"].dump(), R"({"[30] TVSH e shitjeve":180.0,"[10] Shitjet":1000.0,"[67] TVSH e zbritshme":42.5})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : row.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string> {"id", "company_id", "company_name", "type", "period", "boxes", "total",
                                               "status", "note", "created_at", "submitted_at"}));
    EXPECT_EQ(codec().fromRow(Row::parse(row.dump())), submitted) << "through the text the service stores";

    Declaration fresh = vatReturn();
    // Without a creation time the codec takes its clock's: 08:15:30 UTC, written with milliseconds
    // and a Z.
    fresh.createdAt.reset();
    const Row stamped = codec().toRow(fresh);
    EXPECT_EQ(stamped["created_at"], "2025-04-10T08:15:30.000Z");
    EXPECT_TRUE(stamped["submitted_at"].is_null());
}

TEST(DeclarationCodec, ReadsLooseRowsAndRefusesBrokenOnes)
{
    // Leaves out company_name, note and status, and has null for the total and one box. Text falls
    // back to empty, numbers to 0 and the status to draft.
    const Declaration loose = codec().fromRow(Row::parse(
        R"({"id":"co-1:XX:2025-03","company_id":"co-1","type":"XX","period":"2025-03","boxes":{"a":null,"b":7},"total":null})"));
    EXPECT_EQ(loose.type, DeclarationType::tv) << "an unknown code reads as a VAT return";
    EXPECT_EQ(loose.status, DeclarationStatus::draft);
    EXPECT_EQ(loose.companyName, "");
    EXPECT_EQ(loose.note, "");
    EXPECT_EQ(loose.total, 0.0);
    EXPECT_EQ(loose.boxes, (DeclarationBoxes {{"a", 0.0}, {"b", 7.0}}));
    EXPECT_TRUE(codec()
                    .fromRow(Row::parse(R"({"id":"x","company_id":"co-1","type":"WM","period":"2025-03","boxes":null})"))
                    .boxes.isEmpty());

    struct Case {
        const char* row;
        const char* column;
    };
    // Each row breaks one column. An unknown status is refused although an unknown type is not,
    // and a box holding the text "12" is not converted to a number.
    for (const Case& c :
         {Case {R"({"id":"x","company_id":"co-1","type":"TV","period":"2025-03","status":"sent"})", "status"},
          Case {R"({"id":"x","company_id":"co-1","type":"TV","period":"2025-03","boxes":{"a":"12"}})", "boxes"},
          Case {R"({"id":"x","company_id":"co-1","type":"TV","period":"2025-03","boxes":[1,2]})", "boxes"},
          Case {R"({"id":"x","company_id":"co-1","period":"2025-03"})", "type"},
          Case {R"({"id":"x","company_id":"co-1","type":"TV"})", "period"}}) {
        SCOPED_TRACE(c.row);
        try {
            codec().fromRow(Row::parse(c.row));
            ADD_FAILURE() << "read a broken row";
        } catch (const CodecError& e) {
            EXPECT_EQ(e.table(), "declarations");
            EXPECT_EQ(e.column(), QString::fromLatin1(c.column));
        }
    }
}

// A row of a form this program does not know must not be rewritten as a VAT return when it is
// stored back (marking it submitted writes the whole row).
TEST(DeclarationCodec, AnUnknownTypeKeepsItsCodeWhenWrittenBack)
{
    // The enum can't hold XX, so type falls back to tv while code() keeps the text that was read.
    const Declaration read = codec().fromRow(Row::parse(
        R"({"id":"co-9:XX:2025-03","company_id":"co-9","type":"XX","period":"2025-03","boxes":{},"status":"draft"})"));
    EXPECT_EQ(read.type, DeclarationType::tv);
    EXPECT_EQ(read.code(), QStringLiteral("XX"));
    EXPECT_EQ(read.id, QStringLiteral("co-9:XX:2025-03"));
    // copyWith has to carry the kept code along, or the row would go back as TV under an id that
    // still says XX.
    const Row back = codec().toRow(read.copyWith(DeclarationStatus::submitted, false, codecNow));
    EXPECT_EQ(back["type"], "XX");
    EXPECT_EQ(back["id"], "co-9:XX:2025-03");
    EXPECT_EQ(back["status"], "submitted");

    EXPECT_EQ(codec().fromRow(codec().toRow(vatReturn())).code(), QStringLiteral("TV"));
}
