// The hosted project's tables (supabase/migrations) against what the application writes and asks
// for: every column a codec writes exists in its table, every column of the table that the
// application must fill comes from the codec, and the recorded requests of the service's client
// name only tables, columns and procedures that the migrations create. A column added on one side
// only fails here, not on a customer's project.
#include "core/config/clock.h"
#include "features/agreements/domain/tax_agreement_codec.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/books/domain/atk_book_codec.h"
#include "features/companies/domain/company_codec.h"
#include "features/applications/domain/company_application.h"
#include "features/declarations/domain/declaration_codec.h"
#include "features/documents/domain/documents_codec.h"
#include "features/firm/domain/period_closing_codec.h"
#include "features/fiscal/domain/fiscal_codecs.h"
#include "features/fiscal/domain/fiscal_request.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/partners/domain/partner_codec.h"
#include "features/payroll/domain/leave_codec.h"
#include "features/payroll/domain/payroll_codecs.h"
#include "features/pos/domain/pos_cashier.h"
#include "features/rent/domain/rent_contract_codec.h"
#include "features/rentacar/domain/vehicle_rental_codec.h"
#include "features/items/domain/item_codec.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>

namespace merivane {
namespace {

// Table name -> its columns, read from the CREATE TABLE statements of every migration.
using Schema = QMap<QString, QSet<QString>>;

// Joins the migrations in name order into one text, so that schemaOf, proceduresOf and bucketsOf
// can each search the whole history at once. The newline added after each file keeps the last line
// of one from running into the first line of the next. A file that does not open is left out, and
// a directory without SQL files gives an empty text, which the tests notice as an empty schema or
// as an unknown table.
QString migrationsText()
{
    QString all;
    const QDir dir(QStringLiteral(MERIVANE_MIGRATIONS_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return all;
}

// Works in two passes over the same text: the bodies of the CREATE TABLE statements first, then
// the columns added by ALTER TABLE. Both insert into the same set per table, so a table ends up
// with the union of what the migrations give it. Only these two kinds of statement are read.
Schema schemaOf(const QString& sql)
{
    Schema schema;
    // The body runs lazily to the first line that starts with ");", so parentheses inside it, as
    // in numeric(14,2) or a check, do not end it early. The closing bracket of a table therefore
    // has to stand at the very start of its line.
    static const QRegularExpression createTable(
        QStringLiteral(R"(create table (?:if not exists )?public\.([a-z_]+)\s*\((.*?)\n\);)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    // A column is a lower-case name followed by the first letter of its type: "id uuid not null,"
    // gives id. SQL comment lines and lines that start with a bracket do not match. Each column
    // definition has to stay on one line, because a continuation such as "on delete cascade" would
    // read as a column named on.
    static const QRegularExpression columnLine(QStringLiteral(R"(^\s*([a-z_][a-z0-9_]*)\s+[a-z])"));
    // Table constraints can look like columns: "primary key (a, b)" passes columnLine with the
    // name primary. The pattern is anchored at both ends, so a column whose name merely begins
    // with such a word, such as check_number, is still kept.
    static const QRegularExpression constraintWord(
        QStringLiteral(R"(^(constraint|primary|unique|foreign|check|exclude)$)"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = createTable.globalMatch(sql); it.hasNext();) {
        const auto match = it.next();
        // Looking the table up by index creates its entry, so it counts as existing even when no
        // line of its body reads as a column.
        QSet<QString>& columns = schema[match.captured(1)];
        for (const QString& line : match.captured(2).split(QLatin1Char('\n'))) {
            const auto column = columnLine.match(line);
            if (column.hasMatch() && !constraintWord.match(column.captured(1)).hasMatch())
                columns.insert(column.captured(1));
        }
    }
    // Takes the one column that directly follows the table name. A migration that adds several
    // columns is read in full only if it repeats "alter table" for each of them.
    static const QRegularExpression addColumn(
        QStringLiteral(R"(alter table public\.([a-z_]+)\s+add column (?:if not exists )?([a-z_][a-z0-9_]*))"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = addColumn.globalMatch(sql); it.hasNext();) {
        const auto match = it.next();
        schema[match.captured(1)].insert(match.captured(2));
    }
    return schema;
}

// Procedure name -> its parameter names.
QMap<QString, QSet<QString>> proceduresOf(const QString& sql)
{
    QMap<QString, QSet<QString>> procedures;
    // The parameter list ends at the first closing bracket, so a parameter type or default with
    // brackets of its own would cut the list short.
    static const QRegularExpression function(QStringLiteral(R"(create (?:or replace )?function public\.([a-z_]+)\s*\(([^)]*)\))"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Applied to each piece between commas: "p_id uuid" gives p_id. A procedure without parameters
    // has one blank piece that does not match, so it is listed with an empty set and still counts
    // as existing.
    static const QRegularExpression parameter(QStringLiteral(R"(^\s*([a-z_][a-z0-9_]*)\s+[a-z])"));
    for (auto it = function.globalMatch(sql); it.hasNext();) {
        const auto match = it.next();
        QSet<QString>& parameters = procedures[match.captured(1)];
        for (const QString& part : match.captured(2).split(QLatin1Char(','))) {
            const auto name = parameter.match(part);
            if (name.hasMatch())
                parameters.insert(name.captured(1));
        }
    }
    return procedures;
}

// Finds buckets by the shape of the inserted values rather than by the statement around them: two
// equal names and a boolean, as in ('logos', 'logos', true). The back reference requires the first
// two values to be the same, which keeps other value lists out.
QSet<QString> bucketsOf(const QString& sql)
{
    QSet<QString> buckets;
    static const QRegularExpression bucket(QStringLiteral(R"(\('([a-z_-]+)', '\1', (?:true|false)\))"));
    for (auto it = bucket.globalMatch(sql); it.hasNext();)
        buckets.insert(it.next().captured(1));
    return buckets;
}

// Collects only the top-level keys; what is nested inside a value counts as part of that one
// column. The row must be an object, or null, which gives an empty set.
QSet<QString> columnsOf(const Row& row)
{
    QSet<QString> columns;
    for (auto it = row.begin(); it != row.end(); ++it)
        columns.insert(QString::fromStdString(it.key()));
    return columns;
}

// One row the application writes into each table, made by the code that writes it.
struct WrittenRow {
    // Left empty by codecRow and filled in by writtenRows, which asks the codec for it.
    QString table;
    // Called only inside the test loop, after the trace with the table name is set, so a failure
    // while the row is being built is reported under its table.
    std::function<Row()> row;
};

// Writes a default-constructed item, so a codec has to emit every column even for an empty value;
// a key it leaves out for an empty field would be reported as never written. The arguments are
// captured by value because the function runs after writtenRows has returned.
template <class Codec, class... Args>
WrittenRow codecRow(Args... args)
{
    return {QString(), [args...]() {
                const Codec codec(args...);
                return codec.toRow(typename Codec::Item {});
            }};
}

// Builds a codec just to ask for its table name, so the name compared with the migrations is the
// one the codec itself uses and not a second copy kept here.
template <class Codec, class... Args>
QString tableOf(Args... args)
{
    return Codec(args...).table();
}

// The test walks this list and not the migrations, so a table is compared only if it has an entry
// here. A new codec needs a line of its own, with the clock passed along if its constructor takes
// one.
QList<WrittenRow> writtenRows()
{
    const auto clock = std::make_shared<Clock>();
    QList<WrittenRow> rows;
    // The codec type travels as an empty type_identity argument, since a lambda's template
    // parameters cannot be given in angle brackets at a plain call. The remaining arguments go to
    // the codec's constructor, once for the row and once for the table name.
    auto add = [&rows]<class Codec, class... Args>(std::type_identity<Codec>, Args... args) {
        WrittenRow written = codecRow<Codec>(args...);
        written.table = tableOf<Codec>(args...);
        rows.append(written);
    };
    add(std::type_identity<CompanyCodec>());
    add(std::type_identity<InvoiceCodec>());
    add(std::type_identity<PartnerCodec>());
    add(std::type_identity<ItemCodec>());
    add(std::type_identity<JournalEntryCodec>());
    add(std::type_identity<AccountMappingCodec>(), clock);
    add(std::type_identity<FixedAssetCodec>());
    add(std::type_identity<TaxAgreementCodec>());
    add(std::type_identity<PeriodClosingCodec>(), clock);
    add(std::type_identity<RentContractCodec>(), clock);
    add(std::type_identity<VehicleRentalCodec>());
    add(std::type_identity<FiscalDeviceCodec>());
    add(std::type_identity<FiscalCouponCodec>(), clock);
    add(std::type_identity<EmployeeCodec>());
    add(std::type_identity<PayslipCodec>());
    add(std::type_identity<LeaveCodec>());
    add(std::type_identity<BankAccountCodec>());
    add(std::type_identity<BankTransactionCodec>());
    add(std::type_identity<CashMovementCodec>());
    add(std::type_identity<DeclarationCodec>(), clock);
    add(std::type_identity<AtkBookCodec>(), clock);
    add(std::type_identity<PosCashierCodec>());
    add(std::type_identity<BusinessDocumentCodec>(), clock);
    add(std::type_identity<DocumentFolderCodec>());
    // These two types write their own row without a codec, so their table names are spelled out by
    // hand and must match the migrations.
    rows.append({QStringLiteral("company_applications"), [] { return CompanyApplication {}.toRow(); }});
    rows.append({QStringLiteral("fiscal_requests"), [] { return FiscalRequest {}.toRow(); }});
    return rows;
}

// Columns the service fills itself (keys, versions, times of its own, review results): a table
// may hold them although the application never writes them.
const QSet<QString> serviceColumns {
    QStringLiteral("version"),     QStringLiteral("created_at"),  QStringLiteral("updated_at"),
    QStringLiteral("review_note"), QStringLiteral("reviewed_by"), QStringLiteral("reviewed_at"),
    QStringLiteral("company_id"),  QStringLiteral("logo_path"),
};

// Compares the two column sets in both directions. A missing table stops the test, because there
// is nothing to compare with, while single columns are only expected, so one run lists every
// mismatch of the tables it reaches.
TEST(HostedSchema, EveryWrittenColumnExistsAndEveryTableColumnIsWritten)
{
    const Schema schema = schemaOf(migrationsText());
    // Tells a wrong directory, or SQL the patterns cannot read, apart from a table that is really
    // absent.
    ASSERT_FALSE(schema.isEmpty()) << "no CREATE TABLE read from " << MERIVANE_MIGRATIONS_DIR;
    for (const WrittenRow& written : writtenRows()) {
        SCOPED_TRACE(written.table.toStdString());
        ASSERT_TRUE(schema.contains(written.table)) << "no table " << written.table.toStdString() << " in the migrations";
        const QSet<QString> table = schema.value(written.table);
        const QSet<QString> row = columnsOf(written.row());
        for (const QString& column : row)
            EXPECT_TRUE(table.contains(column)) << "the application writes " << written.table.toStdString() << "."
                                                << column.toStdString() << ", which the migrations do not create";
        // The exceptions in serviceColumns apply only in this direction and to every table alike.
        // A service column that a codec does write must still exist in its table, as the loop
        // above checks.
        for (const QString& column : table)
            EXPECT_TRUE(row.contains(column) || serviceColumns.contains(column))
                << written.table.toStdString() << "." << column.toStdString()
                << " is in the migrations but the application never writes it";
    }
}

// An unreadable file or one without a "requests" key comes back empty instead of failing here; the
// caller's check for an empty list turns that into a test failure.
Row goldenRequests()
{
    QFile file(QStringLiteral(MERIVANE_TEST_FIXTURES_DIR "/supabase_golden_requests.json"));
    return file.open(QIODevice::ReadOnly) ? Row::parse(file.readAll().toStdString())["requests"] : Row::array();
}

// The columns a request names: its filters, its selected and ordered columns and its body's keys.
QSet<QString> columnsNamed(const Row& request)
{
    // Query keys that are options of the request and not filters. Every key not handled by name is
    // taken as a column, so a new option has to be added here or the test reports it as an unknown
    // column.
    static const QSet<QString> notColumns {QStringLiteral("limit"), QStringLiteral("offset"), QStringLiteral("on_conflict"),
                                           QStringLiteral("columns")};
    QSet<QString> columns;
    // The query is a list of key and value pairs, which can hold the same key twice, as a range
    // filter on one column needs.
    for (const Row& pair : request["query"]) {
        const QString key = QString::fromStdString(pair[0].get<std::string>());
        const QString value = QString::fromStdString(pair[1].get<std::string>());
        if (key == QLatin1String("select")) {
            for (const QString& column : value.split(QLatin1Char(',')))
                if (column != QLatin1String("*"))
                    columns.insert(column.trimmed());
        } else if (key == QLatin1String("order")) {
            // Keeps what stands before the first dot: "date.desc,number" gives date and number.
            for (const QString& term : value.split(QLatin1Char(',')))
                columns.insert(term.section(QLatin1Char('.'), 0, 0));
        } else if (!notColumns.contains(key)) {
            // A filter has its column as the key and the condition as the value, so id=eq.5 names
            // id and the value is not looked at.
            columns.insert(key);
        }
    }
    // A bulk write sends a list of objects and a single write sends one, so a single body is
    // wrapped into a list of one. A null body becomes a list holding null, which the object test
    // skips.
    const Row& body = request["body"];
    for (const Row& object : body.is_array() ? body : Row::array({body}))
        if (object.is_object())
            columns += columnsOf(object);
    return columns;
}

// Sorts each request by the first parts of its path into procedure call, table access or storage
// access, and checks the names it carries against the matching set. Paths of other services pass
// unchecked.
TEST(HostedSchema, RecordedRequestsNameOnlyWhatTheMigrationsCreate)
{
    const QString sql = migrationsText();
    const Schema schema = schemaOf(sql);
    const auto procedures = proceduresOf(sql);
    const QSet<QString> buckets = bucketsOf(sql);
    const Row requests = goldenRequests();
    ASSERT_FALSE(requests.empty());
    for (const Row& request : requests) {
        const QString name = QString::fromStdString(request["name"].get<std::string>());
        // Dropping empty parts removes the one before the leading slash, so "/rest/v1/invoices"
        // has rest at 0 and the table at 2. value() gives an empty string past the end, so a short
        // path fails a check below instead of reading out of range.
        const QStringList path = QString::fromStdString(request["path"].get<std::string>()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        SCOPED_TRACE(name.toStdString());
        // Has to come before the plain table case, which would otherwise take "rpc" for a table
        // name.
        if (path.value(0) == QLatin1String("rest") && path.value(2) == QLatin1String("rpc")) {
            const QString procedure = path.value(3);
            ASSERT_TRUE(procedures.contains(procedure)) << "no procedure " << procedure.toStdString();
            // Checks only that the sent names exist. A parameter the request leaves out is no
            // failure, since it may have a default.
            for (const QString& parameter : columnsOf(request["body"]))
                EXPECT_TRUE(procedures.value(procedure).contains(parameter))
                    << procedure.toStdString() << " has no parameter " << parameter.toStdString();
        } else if (path.value(0) == QLatin1String("rest")) {
            const QString table = path.value(2);
            ASSERT_TRUE(schema.contains(table)) << "no table " << table.toStdString();
            for (const QString& column : columnsNamed(request))
                EXPECT_TRUE(schema.value(table).contains(column)) << table.toStdString() << " has no column " << column.toStdString();
        } else if (path.value(0) == QLatin1String("storage")) {
            // /storage/v1/object/<bucket>/… and /storage/v1/object/sign/<bucket>/…
            const QString bucket = path.value(3) == QLatin1String("sign") ? path.value(4) : path.value(3);
            EXPECT_TRUE(buckets.contains(bucket)) << "no bucket " << bucket.toStdString();
        }
    }
}

} // namespace
} // namespace merivane
