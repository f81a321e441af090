/*
 * Drives the audit screen inside a host widget, with a scripted repository, a fixed clock and file
 * dialogs that save into a folder. Tests act through the screen's setters, typed keys and clicks,
 * then run events until the loaded rows, text or file appear. The number of list calls tells a new
 * load from a filter over entries already held. Failures are scripted by setting or clearing
 * fields of the repository between actions. The last test calls auditDestination without a screen.
 */
#include "features/audit/presentation/audit_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/ui/file_dialogs.h"
#include "features/audit/data/audit_repository.h"
#include "support/save_into_folder.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// A log with fixed entries that counts its reads; a read or a check can be made to fail.
class ScriptedAudit : public AuditRepository {
public:
    QList<AuditEntry> entries;
    // Goes up before a scripted failure is thrown, so failed reads count too.
    int lists = 0;
    std::optional<QDateTime> lastSince;
    std::optional<QString> lastTable;
    // While set, both list and count throw this text; clearing it lets the next load succeed.
    std::optional<QString> listFailure;
    // While empty, verify throws as it would for an answer without a row.
    std::optional<AuditVerification> answer;
    // `entries` are newest first, as the service orders them.
    QCoro::Task<QList<AuditEntry>> list(QString, std::optional<QDateTime> since, std::optional<QString> table, int limit,
                                        std::optional<qint64> olderThan) override
    {
        ++lists;
        lastSince = since;
        lastTable = table;
        if (listFailure)
            throw AppException(*listFailure);
        // Keeps to the paging rules: olderThan is excluded and a limit of 0 means no limit. With
        // ids 350 to 1 and a limit of 300 the first page ends at 51, and the next one holds 50 to
        // 1. The span and the table are recorded but do not filter, so changing them leaves the
        // same entries to show.
        QList<AuditEntry> page;
        for (const AuditEntry& e : std::as_const(entries))
            if ((!olderThan || e.id < *olderThan) && (limit == 0 || page.size() < limit))
                page.append(e);
        co_return page;
    }
    QCoro::Task<qint64> count(QString, std::optional<QDateTime>, std::optional<QString>) override
    {
        if (listFailure)
            throw AppException(*listFailure);
        // Counts the entries whatever the span and table, in line with list.
        co_return entries.size();
    }
    QCoro::Task<AuditVerification> verify(QString) override
    {
        if (!answer)
            throw CodecError(QStringLiteral("audit_verify"), {}, QStringLiteral("the answer holds no row"));
        AuditVerification result = *answer;
        co_return result;
    }
};

// The row id, the label and the time are derived from the id: 4 gives row-4, F-4 and 10:04. A null
// row leaves that side of the entry unset.
AuditEntry entry(qint64 id, QString table, QString action, QString actor, Row before = nullptr, Row after = nullptr)
{
    AuditEntry e;
    e.id = id;
    e.tableName = std::move(table);
    e.rowId = QStringLiteral("row-%1").arg(id);
    e.action = std::move(action);
    e.label = QStringLiteral("F-%1").arg(id);
    e.actorEmail = std::move(actor);
    // The id serves as the minute, so it must stay below 60 here. The test with 350 entries sets
    // its own times for that reason.
    e.at = QDateTime(QDate(2025, 11, 8), QTime(10, int(id)));
    if (!before.is_null())
        e.before = std::move(before);
    if (!after.is_null())
        e.after = std::move(after);
    return e;
}

class AuditScreenTest : public ::testing::Test {
protected:
    // Kept as its own type beside the pointer given to the container, so tests can change the
    // script and read the counters while the screen is using it.
    std::shared_ptr<ScriptedAudit> audit = std::make_shared<ScriptedAudit>();
    std::shared_ptr<SaveIntoFolder> files = std::make_shared<SaveIntoFolder>();
    // The clock stands at noon on 9 November 2025, which fixes both the start of the spans and the
    // date in the export names.
    ProviderContainer container {{
        auditRepositoryProvider.overrideWithValue(std::shared_ptr<AuditRepository>(audit)),
        selectedCompanyAt(QStringLiteral("k4")),
        clockProvider.overrideWithValue(std::make_shared<FixedClock>(QDateTime(QDate(2025, 11, 9), QTime(12, 0)))),
        appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))),
        fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(files)),
    }};
    // Declared after the container, so the host and the screen it owns are destroyed while the
    // container still exists.
    QWidget host;
    AuditScreen* screen = nullptr;

    void SetUp() override
    {
        Row many = Row::object();
        Row changed = Row::object();
        // Five columns change, one more than a summary lists by default. due_date comes last, so
        // finding it shows that the search and the export go past the first four.
        for (const char* column : {"a", "b", "c", "d", "due_date"}) {
            many[column] = 1;
            changed[column] = 2;
        }
        audit->entries = {
            entry(5, "invoices", "update", "Arta@Example.com", many, changed),
            entry(4, "items", "insert", "=cmd@x.co", nullptr, Row {{"name", "Kafe"}}),
            entry(3, "invoices", "delete", "", Row {{"kind", "purchase"}}, nullptr),
        };
        host.resize(1300, 800);
        // Set before the screen is created, so the container is in place when the screen builds.
        setProviderContainer(&host, &container);
        screen = new AuditScreen(&host);
        screen->resize(1300, 800);
        host.show();
        screen->buildNow();
        // The first load is finished before a test starts, so the tests begin with one list call
        // and three rows.
        ASSERT_TRUE(runEventsUntil([this] { return screen->model()->rowCount() == 3; }));
    }
    int shown() const { return screen->model()->rowCount(); }
};

} // namespace

TEST_F(AuditScreenTest, OnlyTheSpanTheTableAndTheCompanyLoadAgain)
{
    EXPECT_EQ(audit->lists, 1);
    // 30 days back from 9 November at noon is 10 October at noon; the time of day is kept.
    EXPECT_EQ(audit->lastSince, QDateTime(QDate(2025, 10, 10), QTime(12, 0))) << "the last 30 days at first";
    EXPECT_EQ(screen->title(), QString::fromUtf8("Audit log · 3 changes"));

    screen->setAction(QStringLiteral("insert"));
    QTest::keyClicks(screen->searchField(), QStringLiteral("x"));
    // Gives a load that should not happen the chance to run before the calls are counted.
    drainEvents();
    EXPECT_EQ(audit->lists, 1);

    screen->setSpan(AuditSpan::year);
    ASSERT_TRUE(runEventsUntil([this] { return audit->lists == 2; }));
    // The year starts at midnight on 1 January of the clock's year, not twelve months back.
    EXPECT_EQ(audit->lastSince, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    screen->setTable(QStringLiteral("payslips"));
    ASSERT_TRUE(runEventsUntil([this] { return audit->lists == 3; }));
    EXPECT_EQ(audit->lastTable, QStringLiteral("payslips"));
}

TEST_F(AuditScreenTest, SearchMatchesActorsAndEveryChangeCaseIgnored)
{
    struct Case { const char* search; int shown; };
    // In turn these match the actor of entry 5 with case ignored, its fifth change with the spaces
    // around the search dropped and the underscore read as a space, and the label of entry 3. An
    // empty search shows the three entries again.
    for (const Case& c : {Case {"ARTA@EXAMPLE", 1}, Case {"  due date ", 1}, Case {"f-3", 1}, Case {"nothing", 0}, Case {"", 3}}) {
        SCOPED_TRACE(c.search);
        // Keys are typed after the text already there, so the field is emptied first.
        screen->searchField()->clear();
        QTest::keyClicks(screen->searchField(), QString::fromUtf8(c.search));
        EXPECT_EQ(shown(), c.shown);
    }
    screen->searchField()->clear();
    QTest::keyClicks(screen->searchField(), QStringLiteral("nothing"));
    EXPECT_EQ(screen->title(), QString::fromUtf8("Audit log · 3 changes")) << "the header counts what was loaded";
    // There is no row left to export, but the check covers the company's log and not the rows
    // shown, so it stays available.
    EXPECT_FALSE(screen->csvButton()->isEnabled());
    EXPECT_FALSE(screen->excelButton()->isEnabled());
    EXPECT_TRUE(screen->verifyButton()->isEnabled());
}

TEST_F(AuditScreenTest, ExportsTheShownEntriesUnderTodaysName)
{
    screen->setAction(QStringLiteral("insert"));
    ASSERT_EQ(shown(), 1);
    screen->csvButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return !files->offered.isEmpty(); }));
    EXPECT_EQ(files->offered.first(), "auditimi-2025-11-09.csv");
    // The name is offered first and the file is written afterwards, so the two are waited for
    // separately.
    ASSERT_TRUE(runEventsUntil([this] { return QFile::exists(files->dir.filePath("auditimi-2025-11-09.csv")); }));
    QFile file(files->dir.filePath("auditimi-2025-11-09.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The last line also ends in a line break, and skipping empty parts keeps it from counting as
    // a third line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << "the labels and the one shown entry";
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Date;User;Action;Document;What happened")));
    // The apostrophe in front of the equals sign makes a spreadsheet take the actor as text. The
    // last column is empty because an insert lists no changes.
    EXPECT_EQ(lines[1], QStringLiteral("08.11.2025 10:04;'=cmd@x.co;Created;Items F-4;")) << "a formula stays text";
    // Built from the unfiltered entries, so row 0 is the update with five changes and row 2 the
    // delete without an actor.
    const ReportTable all = auditExportTable(*lookupAppL10n(QStringLiteral("en")), audit->entries);
    EXPECT_EQ(std::get<QString>(all.rows[0][4]), "a: 1 → 2; b: 1 → 2; c: 1 → 2; d: 1 → 2; due date: 1 → 2") << "every change";
    EXPECT_EQ(std::get<QString>(all.rows[2][1]), "System (background job)");
    screen->excelButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return files->offered.size() == 2; }));
    EXPECT_EQ(files->offered.last(), "auditimi-2025-11-09.xlsx");
}

TEST_F(AuditScreenTest, VerificationShowsItsAnswerAndFailuresNeverReadAsIntact)
{
    audit->answer = AuditVerification {true, 40, std::nullopt};
    screen->verifyButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return !screen->verificationText().isEmpty(); }));
    EXPECT_EQ(screen->verificationText(), "40 entries checked: the chain is intact, nothing was altered.");
    audit->answer = AuditVerification {false, 40, 17};
    screen->verifyButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return screen->verificationText().contains("#17"); }));
    EXPECT_EQ(screen->verificationText(), "The chain is broken at entry #17: a row was altered outside the application.");
    // Puts the intact result back, so the failing check that follows has one it must replace.
    audit->answer = AuditVerification {true, 40, std::nullopt};
    screen->verifyButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return screen->verificationText().contains("intact"); }));
    audit->answer.reset();
    screen->verifyButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return screen->verificationText().contains("no row"); }));
    EXPECT_FALSE(screen->verificationText().contains("intact")) << "a failed check never leaves an earlier intact standing";
    EXPECT_TRUE(screen->verifyButton()->isEnabled());

    audit->listFailure = QStringLiteral("permission denied for table audit_log");
    screen->setSpan(AuditSpan::all);
    // The call is counted before its failure reaches the screen, so the count alone would end the
    // wait too early.
    ASSERT_TRUE(runEventsUntil([this] { return audit->lists == 2 && shown() == 0 && screen->emptyText().contains("permission"); }));
    // The number of changes is dropped from the title, because after a failed load it is not
    // known.
    EXPECT_EQ(screen->title(), "Audit log");
}

TEST_F(AuditScreenTest, ALongSpanIsPagedCountedAndExportedWholeAndAFailedLoadIsTriedAgain)
{
    QList<AuditEntry> many;
    for (int id = 350; id >= 1; --id) {
        AuditEntry e = entry(id, "invoices", id % 2 ? "insert" : "update", "arta@example.com");
        // Replaces the time made by entry(), which has no valid minute for ids above 59. Id 350
        // becomes 05:50, and a lower id stays older.
        e.at = QDateTime(QDate(2025, 11, 8), QTime(0, 0)).addSecs(id * 60);
        many.append(e);
    }
    audit->entries = many;
    // Changing the span makes the screen read again; putting new entries into the script does not
    // by itself.
    screen->setSpan(AuditSpan::all);
    ASSERT_TRUE(runEventsUntil([this] { return audit->lists == 2 && shown() == 300; }));
    // The total comes from the count and not from the 300 rows loaded so far.
    EXPECT_EQ(screen->title(), QString::fromUtf8("Audit log · 350 changes"));
    EXPECT_EQ(screen->countText(), "Showing 300 of 350 changes");
    ASSERT_TRUE(screen->olderButton()->isVisibleTo(screen));

    // The export holds every change of the span, also those not loaded yet.
    screen->csvButton()->click();
    const QString path = files->dir.filePath("auditimi-2025-11-09.csv");
    ASSERT_TRUE(runEventsUntil([&] { return QFile::exists(path); }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line of labels and 350 changes, although the screen still shows 300.
    EXPECT_EQ(lines.size(), 351) << "the labels and 350 changes";

    screen->olderButton()->click();
    ASSERT_TRUE(runEventsUntil([this] { return shown() == 350; }));
    EXPECT_EQ(screen->countText(), "Showing 350 of 350 changes");
    EXPECT_FALSE(screen->olderButton()->isVisibleTo(screen));
    // 350 rows could also hide one entry shown twice and another left out; a set of 350 ids rules
    // that out.
    QSet<qint64> ids;
    for (int row = 0; row < shown(); ++row)
        ids.insert(screen->model()->entryAt(row).id);
    EXPECT_EQ(ids.size(), 350) << "no change twice, none left out";

    // A failed load says so and offers another try, which loads.
    audit->listFailure = QStringLiteral("The service did not answer");
    screen->setSpan(AuditSpan::year);
    ASSERT_TRUE(runEventsUntil([this] { return screen->emptyText().contains("did not answer"); }));
    ASSERT_TRUE(screen->retryButton()->isVisibleTo(screen));
    EXPECT_FALSE(screen->olderButton()->isVisibleTo(screen));
    // Cleared before the click, or the new try would fail in the same way.
    audit->listFailure.reset();
    screen->retryButton()->click();
    // The new try starts from the first page again, so 300 of the 350 entries show and the button
    // for older ones returns.
    ASSERT_TRUE(runEventsUntil([this] { return shown() == 300; }));
    EXPECT_FALSE(screen->retryButton()->isVisibleTo(screen));
    EXPECT_TRUE(screen->olderButton()->isVisibleTo(screen));
}

TEST(AuditDestination, TappedEntriesOpenTheirPage)
{
    // A null row leaves that side unset, so the cases can stand for an insert, a delete or an
    // entry without rows.
    const auto of = [](const char* table, Row before, Row after) {
        AuditEntry e;
        e.tableName = QString::fromUtf8(table);
        e.rowId = QStringLiteral("r1");
        if (!before.is_null())
            e.before = std::move(before);
        if (!after.is_null())
            e.after = std::move(after);
        return auditDestination(e);
    };
    const QMap<QString, QString> invoice {{QStringLiteral("invoiceId"), QStringLiteral("r1")}};
    EXPECT_EQ(of("invoices", Row {{"kind", "purchase"}}, nullptr), (AuditDestination {"purchaseDetail", invoice}))
        << "a deleted purchase keeps its kind in the row before";
    // When both sides are present, the kind in the row after decides.
    EXPECT_EQ(of("invoices", Row {{"kind", "purchase"}}, Row {{"kind", "sale"}}), (AuditDestination {"saleDetail", invoice}));
    // A null kind is treated as a sale, so the entry still opens a page.
    EXPECT_EQ(of("invoices", nullptr, Row {{"kind", nullptr}}), (AuditDestination {"saleDetail", invoice}));
    EXPECT_EQ(of("payslips", nullptr, nullptr), (AuditDestination {"payroll", {}}));
    EXPECT_EQ(of("journal_entries", nullptr, nullptr), (AuditDestination {"ledger", {}}));
    // A table without a page of its own gives no destination instead of a default one.
    EXPECT_EQ(of("fixed_assets", nullptr, nullptr), std::nullopt);
}
