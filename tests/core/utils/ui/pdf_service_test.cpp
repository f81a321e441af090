/*
 * Checks how PDF pages are fitted to printer paper, how the print preview behaves, and how a PDF
 * is saved through the file dialogs. Printed pages are judged by their size and rendered pixels,
 * the preview by finding its dialog among the application's windows. The task from print() ends
 * only after the preview is closed, so the preview tests start it, run the event loop until the
 * dialog shows, reject it and then await the result. Printers given here write PDF, so no device
 * is needed.
 */
#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/pdf/pdf_document.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/utils/ui/pdf_pages.h"
#include "core/utils/ui/pdf_service.h"
#include "support/pdf_probe.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStyleOptionFrame>
#include <QScreen>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::PdfProbe;

namespace {

// An A4 page with a filled square in each corner of the paper and a line of text.
QByteArray a4WithCorners()
{
    PdfPageSetup setup = PdfPageSetup::a4();
    // Keeps the squares 10 points from the paper's edges, near the corners without touching them.
    setup.margins = QMarginsF(10, 10, 10, 10);
    PdfDocument doc(setup);
    auto square = [](PdfAlign align) {
        QPainterPath path;
        path.addRect(QRectF(0, 0, 30, 30));
        return std::make_shared<PdfPath>(path, QSizeF(30, 30), QColor(200, 0, 0), align);
    };
    // Two cells of equal weight, one aligned left and one right, put a square at each side of the
    // page.
    doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{square(PdfAlign::left), 1}, {square(PdfAlign::right), 1}}));
    doc.add(pdfText(QStringLiteral("Përmbajtja e plotë"), PdfTextStyle{}));
    // Pushes the second row of squares to the foot of the page: 841.89 less 20 for the margins, 60
    // for both rows of squares and 13 for the text leaves 748.89. A larger gap could send that row
    // to a second page.
    doc.addGap(841.89 - 20 - 30 - 30 - 13);
    doc.add(std::make_shared<PdfRowBlock>(std::vector<PdfRowCell>{{square(PdfAlign::left), 1}, {square(PdfAlign::right), 1}}));
    return doc.render();
}

// The red squares of a page rendered at 72 dpi: how many corners of the image hold one.
int redCorners(const QImage& page)
{
    int found = 0;
    const int w = page.width(), h = page.height();
    // The image is cut into four quarters and each adds at most one, so the result runs from 0 to
    // 4. Two squares in the same quarter count once.
    for (const QRect& corner : {QRect(0, 0, w / 2, h / 2), QRect(w / 2, 0, w / 2, h / 2), QRect(0, h / 2, w / 2, h / 2),
             QRect(w / 2, h / 2, w / 2, h / 2)}) {
        bool red = false;
        // Every second pixel is enough: a square is 30 points wide, about 30 pixels at 72 dpi, and
        // still about 28 after the scaling to Letter. The scan stops at the first hit.
        for (int y = corner.top(); y <= corner.bottom() && !red; y += 2)
            for (int x = corner.left(); x <= corner.right() && !red; x += 2) {
                const QColor c = page.pixelColor(x, y);
                // The squares are drawn as (200, 0, 0), so the limits leave room for blended
                // edges; white paper fails on green and blue.
                red = c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        found += red ? 1 : 0;
    }
    return found;
}

// Returns the first visible preview, or null. Hidden ones are passed over, so a dialog that was
// closed but not yet deleted is not taken for an open one.
QPrintPreviewDialog* openPreview()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

TEST(PdfService, A4PagesOnLetterPaperAreScaledToFitWhole)
{
    MERIVANE_REQUIRE_PDF_TOOLS();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("letter.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // With no margins the page is fitted to the full 612 x 792 points.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QByteArray a4 = a4WithCorners();
    printPdfPages(printer, a4 + QByteArray()); // one page
    // Read back straight after the call, so printPdfPages must have finished the file by the time
    // it returns.
    QFile file(printer.outputFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const PdfProbe letter(file.readAll());
    EXPECT_EQ(letter.pageSize(), QStringLiteral("612 x 792 pts (letter)"));
    EXPECT_EQ(letter.pages(), 1);
    // All four corners of the A4 page are on the Letter page.
    EXPECT_EQ(redCorners(letter.page(1)), 4);
    // The unscaled page must give 4 too, which shows that the sample itself has all its corners.
    EXPECT_EQ(redCorners(PdfProbe(a4).page(1)), 4);

    EXPECT_THROW(printPdfPages(printer, QByteArray("not a pdf")), AppException);
}

TEST(PdfService, FittedPageRectKeepsTheRatioAndCentres)
{
    // The smaller of the two ratios sets the scale. A4 upright on Letter: 612 / 595.28 is 1.028
    // and 792 / 841.89 is 0.941, so height decides, the width becomes 560 and 26 is left on each
    // side. On its side, width decides and the spare height is halved. In the last case the scale
    // is 1 and left is 10 + (200 - 100) / 2 = 60, so the paper's own offset counts.
    const struct {
        QSizeF page;
        QRectF paper, fitted;
    } cases[] = {
        {{595.28, 841.89}, {0, 0, 612, 792}, {(612 - 595.28 * 792 / 841.89) / 2, 0, 595.28 * 792 / 841.89, 792}},
        {{841.89, 595.28}, {0, 0, 612, 792}, {0, (792 - 595.28 * 612 / 841.89) / 2, 612, 595.28 * 612 / 841.89}},
        {{100, 100}, {10, 20, 200, 100}, {60, 20, 100, 100}},
    };
    for (const auto& c : cases) {
        const QRectF r = fittedPageRect(c.page, c.paper);
        EXPECT_NEAR(r.left(), c.fitted.left(), 0.01);
        EXPECT_NEAR(r.top(), c.fitted.top(), 0.01);
        EXPECT_NEAR(r.width(), c.fitted.width(), 0.01);
        EXPECT_NEAR(r.height(), c.fitted.height(), 0.01);
    }
}

// The preview's zoom box showed its percentage clipped to a sliver: its text field took the frame
// and padding of every text field inside the box's own.
TEST(PdfService, ThePreviewsZoomBoxShowsItsFigureWhole)
{
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        // Applied before the preview is made, so that the dialog is styled by the theme under
        // test.
        applyAppTheme(brightness);
        auto service = platformPdfService([] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            return printer;
        });
        auto printing = service->print(nullptr, QStringLiteral("Kontrata-1"), fixedPdfLayout(a4WithCorners()));
        ASSERT_TRUE(merivane::testing::runEventsUntil([] { return openPreview() != nullptr; }));
        QPrintPreviewDialog* dialog = openPreview();
        // Lets pending layout and style events run, as sizes measured before them may not be
        // final.
        merivane::testing::drainEvents();
        auto* zoom = dialog->findChild<QComboBox*>();
        ASSERT_NE(zoom, nullptr);
        ASSERT_NE(zoom->lineEdit(), nullptr);
        const QLineEdit* field = zoom->lineEdit();
        // Where the field draws its text, inside whatever frame and padding its style gives it.
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        // initFrom() fills in just the general fields. The frame width has to be set by hand, or
        // the text area would be computed as if there were no frame.
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        EXPECT_GE(text.height(), field->fontMetrics().height()) << "the zoom's figure has " << text.height() << " px of height";
        EXPECT_GE(text.width(), field->fontMetrics().horizontalAdvance(field->text())) << field->text().toStdString();
        // Closing comes before awaiting, since the task waits for the dialog. Its false result
        // means that nothing was printed.
        dialog->reject();
        EXPECT_FALSE(merivane::testing::await(std::move(printing)));
    }
}

TEST(PdfService, CancellingThePrintDialogPrintsNothing)
{
    QTemporaryDir dir;
    // Lies in a fresh folder, so the file can exist later only if something was printed.
    const QString output = dir.filePath(QStringLiteral("printed.pdf"));
    auto service = platformPdfService([output] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        return printer;
    });
    std::vector<PdfPageSetup> formats;
    const QByteArray bytes = a4WithCorners();
    // The lambda is a coroutine and reads its captures through the closure, so the closure and the
    // formats vector must both outlive the running task.
    PdfLayout layout = [&formats, bytes](PdfPageSetup format) -> QCoro::Task<QByteArray> {
        formats.push_back(format);
        co_return bytes;
    };
    auto printing = service->print(nullptr, QStringLiteral("Fatura-1"), layout);
    ASSERT_TRUE(merivane::testing::runEventsUntil([] { return openPreview() != nullptr; }));
    QPrintPreviewDialog* dialog = openPreview();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Fatura-1"));
    // The preview fits on the screen and shows a whole page.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(dialog->width(), room.width());
    EXPECT_LE(dialog->height(), room.height());
    ASSERT_NE(dialog->findChild<QPrintPreviewWidget*>(), nullptr);
    EXPECT_EQ(dialog->findChild<QPrintPreviewWidget*>()->zoomMode(), QPrintPreviewWidget::FitInView);
    dialog->reject();
    EXPECT_FALSE(merivane::testing::await(std::move(printing)));
    EXPECT_FALSE(QFileInfo::exists(output));
    // The layout was asked for the printer's paper.
    ASSERT_FALSE(formats.empty());
    // Letter is 8.5 x 11 inches, at 72 points to the inch 612 x 792. The layout gets the printer's
    // paper, not the A4 of the finished bytes.
    EXPECT_NEAR(formats.front().size.width(), 612, 0.5);
    EXPECT_NEAR(formats.front().size.height(), 792, 0.5);
}

TEST(PdfService, FailingLayoutReachesTheCallerWithNoDialogOpen)
{
    auto service = platformPdfService();
    PdfLayout layout = [](PdfPageSetup) -> QCoro::Task<QByteArray> {
        throw AppException(QStringLiteral("Font assets/fonts/Inter-400.ttf could not be loaded"));
        // Never reached, but it makes the lambda a coroutine: the exception is then kept in the
        // task and thrown when it is awaited. Without this line it would be thrown by the call
        // itself.
        co_return QByteArray();
    };
    try {
        merivane::testing::await(service->print(nullptr, QStringLiteral("Kontrata"), layout));
        ADD_FAILURE() << "printed without a layout";
    } catch (const AppException& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Inter-400")));
    }
    // Gives a preview that was merely queued the chance to appear before the check that none is
    // open.
    merivane::testing::drainEvents();
    EXPECT_EQ(openPreview(), nullptr);
}

namespace {

// Agrees to the proposed name inside folder, or cancels when told to. The name is joined on
// unchanged, so a slash left in it would lead to another folder.
class AcceptingFileDialogs : public FileDialogs {
public:
    QString folder;
    // Filled before cancel is looked at, so cancelled dialogs are recorded too.
    QList<QString> proposedNames;
    bool cancel = false;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString proposedName, QString) override
    {
        proposedNames.append(proposedName);
        co_return cancel ? QString() : folder + u'/' + proposedName;
    }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return QString(); }
};

} // namespace

TEST(PdfService, ShareSavesUnderTheCleanedNameInsideTheChosenFolder)
{
    QTemporaryDir dir;
    auto dialogs = std::make_shared<AcceptingFileDialogs>();
    dialogs->folder = dir.path();
    ProviderContainer container{{fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
        appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    QWidget widget;
    setProviderContainer(&widget, &container);
    const auto service = pdfServiceFor(&widget);

    const QString path = merivane::testing::await(service->share(&widget, QStringLiteral("a/b:c"), QByteArray("%PDF-1.4 x")));
    // Equal folders show that the slash in "a/b:c" did not turn "a" into a subfolder.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().endsWith(QStringLiteral(".pdf")));
    EXPECT_FALSE(QFileInfo(path).fileName().contains(u'/'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-1.4 x"));

    dialogs->cancel = true;
    // Cancelling is an ordinary outcome: an empty path comes back and nothing is thrown.
    EXPECT_EQ(merivane::testing::await(service->share(&widget, QStringLiteral("Fatura-7"), QByteArray("x"))), QString());
    EXPECT_EQ(dialogs->proposedNames.last(), QStringLiteral("Fatura-7.pdf"));

    // A folder that cannot be written to fails the share.
    dialogs->cancel = false;
    // Neither level of this path exists, and share() must throw rather than return a path with no
    // file behind it. The cancel flag had to be reset first, or the save would not be tried.
    dialogs->folder = dir.filePath(QStringLiteral("missing/deeper"));
    EXPECT_THROW(merivane::testing::await(service->share(&widget, QStringLiteral("Fatura-8"), QByteArray("x"))), AppException);
}
