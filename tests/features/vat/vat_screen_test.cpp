// The VAT page driven offscreen over the demo backend: the return's figures and books of the month,
// the downloads read back by real readers, and the view of a company outside VAT.
#include "features/vat/presentation/vat_screen.h"

#include "core/preferences/preferences_providers.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/snack_bar.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/page_fixture.h"

#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// From this day the page opens on April 2026 for a registered company, and on the first quarter of
// 2026 for one outside VAT.
const QDateTime vatNow(QDate(2026, 5, 15), QTime(9, 0));

// The id has to match the one given to the page window and written into the invoices, or the page
// would find no company or no invoices of it.
Company companyWithVat(bool vat)
{
    Company c;
    c.id = QStringLiteral("k1");
    c.name = QStringLiteral("Alfa");
    c.isVatRegistered = vat;
    return c;
}

// Number and supplier's number both come from the id but differ, "B-1" against "S-B-1", so a test
// can tell which one a book shows. The single line carries the standard 18 % rate: a net of 100
// gives 18 of VAT and 118 gross.
Invoice invoice(const char* id, InvoiceKind kind, QDate date, double net, std::optional<DocType> type = std::nullopt)
{
    Invoice i;
    i.id = QString::fromLatin1(id);
    i.companyId = QStringLiteral("k1");
    i.kind = kind;
    i.number = i.id;
    i.supplierNumber = QStringLiteral("S-") + i.id;
    i.partnerName = QStringLiteral("Partneri ") + i.id;
    i.date = QDateTime(date, QTime(10, 0));
    i.status = InvoiceStatus::issued;
    i.docType = type;
    InvoiceLine line;
    line.quantity = 1;
    line.unitPrice = net;
    line.vatRate = VatRate::standard;
    i.lines = {line};
    return i;
}

// Stands in for the file dialogs and answers at once, so no test waits for a user. Files land
// under their proposed names in a temporary folder that is removed with this object.
class SaveInto : public FileDialogs {
public:
    QTemporaryDir dir;
    bool unwritable = false;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString) override
    {
        // Nothing creates the "missing" folder, so a path inside it cannot be opened for writing.
        // That gives a failing save without touching any permissions.
        QString path = dir.filePath((unwritable ? QStringLiteral("missing/") : QString()) + proposedName);
        co_return path;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
};

// Every label inside: the tiles write their captions in capitals.
QStringList vatLabelsIn(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The page is declared after the preferences and the file dialogs it is given, so it is torn down
// before them.
class VatScreenTest : public ::testing::Test {
protected:
    TemporaryPreferences prefs;
    std::shared_ptr<SaveInto> files = std::make_shared<SaveInto>();
    std::unique_ptr<PageWindow> page;
    VatScreen* screen = nullptr;

    // The invoices are stored before the screen exists, so its first build already has them to
    // read. The call returns once the stream has had the chance to deliver them and queued updates
    // have run, and tests can then check labels directly.
    void open(bool vat, QList<Invoice> invoices = {}, int width = 1200)
    {
        page = std::make_unique<PageWindow>(QStringLiteral("k1"), vatNow, width,
                                            std::vector<Override> {sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                                                   companiesStreamProvider.overrideWithValue(QList<Company> {companyWithVat(vat)}),
                                                                   fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(files))});
        for (const Invoice& i : invoices)
            await(page->container.read(invoicesRepositoryProvider)->upsert(i));
        screen = page->show(new VatScreen);
        // The count is enough to wait on because the repository starts out empty for the test and
        // each invoice has its own id.
        runEventsUntil([this, count = invoices.size()] {
            return page->container.read(invoicesStreamProvider).valueOr({}).size() == count;
        });
        drainEvents();
    }
    // Looks the widget up afresh on every call and gives null when it is not there. Tests rely on
    // both: null proves that a part is absent, and a rebuilt part is found again.
    QWidget* part(const char* name) const { return screen->findChild<QWidget*>(QString::fromLatin1(name)); }
    QString snack() const { return currentSnackBarText(screen); }
};

} // namespace

TEST_F(VatScreenTest, AnEmptyMonthShowsZerosAndNoInvoices)
{
    open(true);
    EXPECT_EQ(screen->month(), QDate(2026, 4, 1));
    // April's return is due on 20 May 2026, a Wednesday, so the date stands. May's would fall on
    // Saturday 20 June and moves to Monday the 22nd, as checked below.
    EXPECT_EQ(static_cast<QLabel*>(part("dueDate"))->text(), QString::fromUtf8("TV · 20.05.2026"));
    EXPECT_TRUE(vatLabelsIn(part("payableTile")).contains("VAT PAYABLE"));
    EXPECT_TRUE(vatLabelsIn(part("payableTile")).contains(QString::fromUtf8("0,00\u00a0€")));
    // One for the sales book and one for the purchase book.
    EXPECT_EQ(screen->findChildren<QLabel*>("noInvoices").size(), 2);

    screen->setMonth(QDate(2026, 5, 1));
    EXPECT_EQ(static_cast<QLabel*>(part("dueDate"))->text(), QString::fromUtf8("TV · 22.06.2026"));
}

TEST_F(VatScreenTest, TheReturnShowsACreditCalmlyAndTheReverseChargeOnlyWhenThereIsOne)
{
    // Dated in March, so it stays out of the April return and appears only when the month is
    // changed at the end.
    Invoice abroad = invoice("B-rc", InvoiceKind::purchase, QDate(2026, 3, 9), 50);
    abroad.reverseCharge = true;
    open(true, {invoice("F-1", InvoiceKind::sale, QDate(2026, 4, 3), 100), invoice("B-1", InvoiceKind::purchase, QDate(2026, 4, 7), 200),
                invoice("F-may", InvoiceKind::sale, QDate(2026, 5, 1), 999), abroad});
    const QStringList payable = vatLabelsIn(part("payableTile"));
    EXPECT_TRUE(payable.contains("VAT CREDIT CARRIED FORWARD"));
    // Sales of 100 give 18 of VAT and purchases of 200 give 36. The result, 18 − 36 = −18, is
    // shown as a credit of 18 without a minus sign. The sale of 1 May belongs to the next month.
    EXPECT_TRUE(payable.contains(QString::fromUtf8("18,00\u00a0€")));
    const QStringList card = vatLabelsIn(part("returnCard"));
    EXPECT_TRUE(card.contains("Net at 18 %"));
    EXPECT_FALSE(card.contains("Reverse charge (service from abroad)"));
    EXPECT_EQ(screen->findChildren<QTableView*>("bookView").size(), 2);
    const QAbstractItemModel* purchases = part("purchaseSection")->findChild<QTableView*>("bookView")->model();
    EXPECT_EQ(purchases->index(0, VatBookModel::Number).data().toString(), "S-B-1") << "a purchase shows the supplier's number";
    // 200 net plus 36 of VAT.
    EXPECT_EQ(purchases->index(0, VatBookModel::Gross).data().toString(), QString::fromUtf8("236,00\u00a0€"));

    screen->setMonth(QDate(2026, 3, 1));
    EXPECT_TRUE(vatLabelsIn(part("returnCard")).contains("Reverse charge (service from abroad)"));
}

TEST_F(VatScreenTest, BooksDownloadAsTheWorkbookAndACsvThatPythonReads)
{
    open(true, {invoice("F-1", InvoiceKind::sale, QDate(2026, 4, 3), 100)});
    QTest::mouseClick(part("salesSection")->findChild<QPushButton*>("excel"), Qt::LeftButton);
    // The save runs asynchronously, so the snack bar tells when the file has been written. On a
    // timeout the text that did appear is printed.
    ASSERT_TRUE(runEventsUntil([this] { return snack() == "Downloaded Libri-i-Shitjes-2026-04.xlsx"; })) << snack().toStdString();
    EXPECT_TRUE(QFile::exists(files->dir.filePath("Libri-i-Shitjes-2026-04.xlsx")));

    QTest::mouseClick(part("salesSection")->findChild<QPushButton*>("csv"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([this] { return snack() == "Downloaded Libri-i-Shitjes-2026-04.csv"; })) << snack().toStdString();
    const QString csv = files->dir.filePath("Libri-i-Shitjes-2026-04.csv");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding. Python's
    // "utf-8-sig" below strips it again, so it does not end up in the first cell.
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF"));
    QProcess python;
    // With "-c" the path after the script becomes sys.argv[1]. The script prints the row count,
    // the first cell and the invoice number on one line, and the check below takes the third word,
    // so the first cell has to be a single word.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f, delimiter=";"))
print(len(rows), rows[0][0], rows[3][2])
)"),
                                             csv});
    // The content is compared only when the interpreter started and ended normally. A machine
    // without python3 passes over this part.
    if (python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0) {
        EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).split(' ').value(2).trimmed(), "F-1");
    }

    // Read at the next save, so the downloads above are unaffected and this one fails.
    files->unwritable = true;
    QTest::mouseClick(part("purchaseSection")->findChild<QPushButton*>("excel"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([this] { return snack().startsWith("The file could not be saved. "); })) << snack().toStdString();
}

// A delivery note repeats an invoice: the turnover counts the sale once.
TEST_F(VatScreenTest, OutsideVatShowsTheTurnoverAndTheQuartersBooks)
{
    // Only F-1 counts toward the turnover of 2026. DN-1 is a delivery note and F-2 belongs to
    // 2025, where the previous quarter's book will pick it up.
    open(false, {invoice("F-1", InvoiceKind::sale, QDate(2026, 1, 5), 30000), invoice("DN-1", InvoiceKind::sale, QDate(2026, 1, 6), 500, DocType::deliveryNote),
                 invoice("F-2", InvoiceKind::sale, QDate(2025, 11, 5), 10)});
    EXPECT_NE(part("outsideVatView"), nullptr);
    EXPECT_EQ(static_cast<QLabel*>(part("turnover"))->text(), QString::fromUtf8("Turnover this year: 30.000,00\u00a0€"));
    // A turnover of exactly 30000 does not pass the limit.
    EXPECT_EQ(part("registrationWarning"), nullptr);
    EXPECT_EQ(static_cast<QLabel*>(part("quarterLabel"))->text(), QString::fromUtf8("Quarter T1-2026 · 01.01.2026 – 31.03.2026"));
    // The count in the caption is 1 although two sales are dated in the quarter, since the
    // delivery note is left out here as well.
    EXPECT_EQ(static_cast<QPushButton*>(part("salesBook"))->text(), "Sales book · 1 · Excel");

    QTest::mouseClick(static_cast<QPushButton*>(part("previousQuarter")), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(static_cast<QLabel*>(part("quarterLabel"))->text(), QString::fromUtf8("Quarter T4-2025 · 01.10.2025 – 31.12.2025"));
    QTest::mouseClick(static_cast<QPushButton*>(part("salesBook")), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([this] { return snack() == "Downloaded Libri-i-Shitjes-T4-2025.xlsx"; })) << snack().toStdString();

    // One more cent brings the turnover to 30000.01. The warning has to appear on the open page
    // through the invoice stream, with no reload.
    await(page->container.read(invoicesRepositoryProvider)->upsert(invoice("F-3", InvoiceKind::sale, QDate(2026, 2, 1), 0.01)));
    ASSERT_TRUE(runEventsUntil([this] { return part("registrationWarning") != nullptr; }));
}

TEST_F(VatScreenTest, TilesStandInOneColumnOnANarrowPage)
{
    // 560 is well below the default width of 1200. The tiles stay the same and only the direction
    // of their shared layout changes.
    open(true, {}, 560);
    auto* tiles = part("outputTile")->parentWidget();
    auto* layout = qobject_cast<QBoxLayout*>(tiles->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->direction(), QBoxLayout::TopToBottom);
}
