/*
 * Exercises the SEF log export from two sides: a dialog that saves one company's coupons for a
 * period, and the PDF that the same log tables are rendered into. The dialog tests share a fixture
 * whose in-memory repositories, fixed clock and fake file dialogs reach the dialog through a
 * provider container attached to its parent widget. A test adjusts the fakes, opens the dialog,
 * clicks a button and lets the event loop run until the dialog closes or shows an error. The PDF
 * test skips the dialog: it builds the tables directly and inspects the finished bytes with a
 * probe.
 */
#include "features/fiscal/presentation/sef_log_dialog.h"

#include "core/config/clock.h"
#include "core/state/consumer_widget.h"
#include "core/data/local_entity_repository.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/ui/file_dialogs.h"
#include "features/audit/data/audit_repository.h"
#include "features/fiscal/domain/fiscal_codecs.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/documents/fiscal_log_pdf.h"
#include "features/fiscal/domain/fiscal_log.h"
#include "support/pdf_probe.h"
#include "support/save_into_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// An audit log with fixed entries, or one whose read fails.
class FixedAudit : public AuditRepository {
public:
    // Returned as they stand: list() ignores its filter arguments, so a test must put in only rows
    // that belong in the answer.
    QList<AuditEntry> entries;
    // Looked at when list() runs, so a test can still set it after the container has been built
    // around this object.
    bool fails = false;
    QCoro::Task<QList<AuditEntry>> list(QString, std::optional<QDateTime>, std::optional<QString>, int,
                                        std::optional<qint64>) override
    {
        // Thrown inside a coroutine, so the error is held in the task and comes out where the
        // caller awaits it, as a failed database read would.
        if (fails)
            throw AppException(QStringLiteral("permission denied for table audit_log"));
        QList<AuditEntry> all = entries;
        co_return all;
    }
    QCoro::Task<qint64> count(QString, std::optional<QDateTime>, std::optional<QString>) override
    {
        co_return entries.size();
    }
    QCoro::Task<AuditVerification> verify(QString) override { co_return AuditVerification {true, 0, std::nullopt}; }
};

// Amounts are whole cents: 4720 is a total of 47.20 with 720, or 7.20, of tax in it. The CSV and
// PDF checks below look for these figures.
FiscalCoupon loggedCoupon(QString id, QString companyId, QString deviceId, QDateTime issuedAt)
{
    FiscalCoupon c;
    c.id = std::move(id);
    c.companyId = std::move(companyId);
    c.deviceId = std::move(deviceId);
    c.issuedAt = std::move(issuedAt);
    c.total = 4720;
    c.totalTax = 720;
    c.status = QStringLiteral("fiscalized");
    return c;
}

// Sets only the ids. The operator id is what the log prints beside a coupon, found through the
// coupon's device id.
FiscalDevice operatorTill(QString id, QString companyId, QString operatorId)
{
    FiscalDevice d;
    d.id = std::move(id);
    d.companyId = std::move(companyId);
    d.operatorId = std::move(operatorId);
    return d;
}

// Member order matters here. The container takes the fakes while it is being initialised, so they
// must be declared above it; the host widget comes after it, so the host and any dialog still
// parented to it are destroyed while the container is alive.
class SefLogDialogTest : public ::testing::Test {
protected:
    std::shared_ptr<SaveIntoFolder> dialogs = std::make_shared<SaveIntoFolder>();
    std::shared_ptr<FixedAudit> audit = std::make_shared<FixedAudit>();
    // Rows sit on the edges of the period: b-1 falls in the last second of 30 April and must be
    // kept, b-late is at midnight on 1 May and must be left out. b-1 is listed before the older
    // b-2, so the log has to sort, and a-1 belongs to the other company.
    std::shared_ptr<EntityRepository<FiscalCoupon>> coupons = std::make_shared<LocalEntityRepository<FiscalCoupon>>(
        std::make_shared<FiscalCouponCodec>(std::make_shared<FixedClock>(QDateTime(QDate(2026, 4, 30), QTime(12, 0)))),
        QList<FiscalCoupon> {
            loggedCoupon("b-1", "B", "b-till-2", QDateTime(QDate(2026, 4, 30), QTime(23, 59, 59))),
            loggedCoupon("b-2", "B", "b-till-1", QDateTime(QDate(2026, 4, 2), QTime(8, 0))),
            loggedCoupon("a-1", "A", "a-till", QDateTime(QDate(2026, 4, 3), QTime(8, 0))),
            loggedCoupon("b-late", "B", "b-till-1", QDateTime(QDate(2026, 5, 1), QTime(0, 0))),
        });
    // Company B has two tills with different operators, which shows whether the operator is looked
    // up per coupon or taken from the till the dialog was opened for.
    std::shared_ptr<EntityRepository<FiscalDevice>> devices = std::make_shared<LocalEntityRepository<FiscalDevice>>(
        std::make_shared<FiscalDeviceCodec>(),
        QList<FiscalDevice> {operatorTill("b-till-1", "B", "op-one"), operatorTill("b-till-2", "B", "op-two"), operatorTill("a-till", "A", "op-a")});
    // The clock stands at 30 April 2026, from which the dialog derives its opening period of 1 to
    // 30 April. English is fixed because a test compares the button's text.
    ProviderContainer container {{
        fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
        auditRepositoryProvider.overrideWithValue(std::shared_ptr<AuditRepository>(audit)),
        fiscalCouponsRepositoryProvider.overrideWithValue(coupons),
        fiscalDevicesRepositoryProvider.overrideWithValue(devices),
        clockProvider.overrideWithValue(std::make_shared<FixedClock>(QDateTime(QDate(2026, 4, 30), QTime(12, 0)))),
        appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))),
    }};
    QWidget host;

    // Must come before open(), since the dialog is created as a child of this host.
    void SetUp() override { setProviderContainer(&host, &container); }

    // The dialog for company B (company A may well be the selected one), over April 2026.
    SefLogExportDialog* open()
    {
        auto* dialog = new SefLogExportDialog(QStringLiteral("B"), QStringLiteral("Bardhi Shpk"), operatorTill("b-till-1", "B", "op-one"), &host);
        // Closing destroys the dialog, so tests keep the returned pointer in a QPointer, which
        // turns null instead of dangling.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return dialog;
    }
};

} // namespace

TEST_F(SefLogDialogTest, StartsAtTheFirstOfTheMonthAndSavesTheCompanysCsvFiles)
{
    // One device change, stamped at the first instant of the period. It has to appear in the
    // second file, as "Regjistrim".
    audit->entries = {[] {
        AuditEntry e;
        e.tableName = QStringLiteral("fiscal_devices");
        e.rowId = QStringLiteral("b-till-1");
        e.action = QStringLiteral("insert");
        e.at = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
        e.after = Row {{"environment", "test"}};
        return e;
    }()};
    QPointer<SefLogExportDialog> dialog = open();
    EXPECT_EQ(dialog->first(), QDate(2026, 4, 1));
    EXPECT_EQ(dialog->last(), QDate(2026, 4, 30));
    EXPECT_EQ(dialog->periodButton()->text(), QString::fromUtf8("Period: 01.04.2026 – 30.04.2026"));
    dialog->csvButton()->click();
    // The click starts asynchronous work, so the saved files can be checked only after events have
    // run. The null test comes first because the dialog may already have deleted itself.
    ASSERT_TRUE(runEventsUntil([&dialog] { return dialog.isNull() || !dialog->isVisible(); }));
    EXPECT_EQ(dialogs->offered, (QStringList {"sef-log-2026-04-01-2026-04-30.csv", "sef-log-2026-04-01-2026-04-30-arka.csv"}));
    const QString csv = QString::fromUtf8(dialogs->saved("sef-log-2026-04-01-2026-04-30.csv"));
    // Skipping empty parts drops the piece that a line break at the end of the file would leave,
    // so the count below covers real lines only.
    const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One heading line plus b-2 and b-1. This is an assertion that stops the test, because the
    // checks below index into the list.
    ASSERT_EQ(lines.size(), 3) << csv.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("b-2;"))) << "oldest first";
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(";op-one")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("b-1;")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(";op-two"))) << "each coupon names its own till's operator";
    // 4720 and 720 cents, written with a decimal comma between semicolons.
    EXPECT_TRUE(lines[2].contains(QStringLiteral(";47,20;7,20;")));
    EXPECT_FALSE(csv.contains(QStringLiteral("a-1"))) << "the selected company's coupons stay out";
    EXPECT_TRUE(QString::fromUtf8(dialogs->saved("sef-log-2026-04-01-2026-04-30-arka.csv")).contains(QStringLiteral("Regjistrim")));
}

// The log goes to the tax authority: a change table that could not be read must never print as
// "no changes recorded".
TEST_F(SefLogDialogTest, AFailedChangeReadSavesNothingAndShowsTheError)
{
    audit->fails = true;
    QPointer<SefLogExportDialog> dialog = open();
    dialog->pdfButton()->click();
    ASSERT_TRUE(runEventsUntil([&dialog] { return dialog->errorBar()->isVisible(); }));
    EXPECT_EQ(dialog->errorBar()->text(), "permission denied for table audit_log");
    // No file name was offered, so the read has to finish before the user is asked where to save.
    EXPECT_TRUE(dialogs->offered.isEmpty());
    // After a failure the dialog stays open and usable, so the export can be tried again.
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_TRUE(dialog->pdfButton()->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
}

TEST(FiscalLogPdf, IsALandscapeLogReadByOutsideTools)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    const FiscalLogPeriod april = FiscalLogPeriod::ofDays(QDate(2026, 4, 1), QDate(2026, 4, 30));
    const FiscalDevice device = operatorTill("d1", "c1", "op-1");
    QList<FiscalCoupon> few;
    // Three coupons, on 2, 3 and 4 April.
    for (int i = 0; i < 3; ++i)
        few << loggedCoupon(QStringLiteral("k%1").arg(i), "c1", "d1", QDateTime(QDate(2026, 4, 2 + i), QTime(9, 0)));
    // The middle coupon becomes a cancellation that refers to number 1207; both facts are looked
    // for in the text, and it still counts among the "3 kuponë".
    few[1].type = QStringLiteral("cancel");
    few[1].referenceNo = 1207;
    const ReportTable noChanges = FiscalLog::deviceChangesTable({});
    const QByteArray small = FiscalLogPdf::log(FiscalLog::logTable(few, QStringLiteral("Dardania"), device, {device}, april), noChanges);
    const test::PdfProbe probe(small);
    // A4 on its side in points: 297 mm / 25.4 * 72 = 841.89 and 210 mm gives 595.28.
    EXPECT_TRUE(probe.pageSize().startsWith(QStringLiteral("841.89 x 595.28"))) << probe.pageSize().toStdString();
    EXPECT_EQ(probe.pages(), 1);
    EXPECT_TRUE(probe.fonts().contains(QStringLiteral("Inter"))) << probe.fonts().toStdString();
    EXPECT_TRUE(probe.check().endsWith(QStringLiteral("0"))) << probe.check().toStdString();
    const QString text = probe.text();
    for (const char* expected : {"Log-u i SEF: kuponët fiskalë", "Dardania · SEF", "3 kuponë", "Kërkesat teknike për SEF, neni 25",
                                 "47.20", "Anulim", "1207", "Log-u i SEF: ndryshimet e konfigurimit të arkës",
                                 "Nuk ka ndryshime të regjistruara."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    QList<FiscalCoupon> many;
    // The remainder keeps the day between 1 and 28: i = 27 gives 28 April and i = 28 starts again
    // at 1 April, so all 400 rows stay inside the period.
    for (int i = 0; i < 400; ++i)
        many << loggedCoupon(QStringLiteral("m%1").arg(i), "c1", "d1", QDateTime(QDate(2026, 4, 1 + i % 28), QTime(9, 0)));
    const test::PdfProbe longer(FiscalLogPdf::log(FiscalLog::logTable(many, QStringLiteral("Dardania"), device, {device}, april), noChanges));
    EXPECT_GT(longer.pages(), 5);

    // A period without coupons still yields a readable document, with a sentence in place of rows
    // and a count of zero, even when no devices are passed.
    const test::PdfProbe empty(FiscalLogPdf::log(FiscalLog::logTable({}, QStringLiteral("Dardania"), device, {}, april), noChanges));
    EXPECT_TRUE(empty.text().contains(QString::fromUtf8("Nuk ka kuponë në këtë periudhë.")));
    EXPECT_TRUE(empty.text().contains(QString::fromUtf8("0 kuponë")));
}
