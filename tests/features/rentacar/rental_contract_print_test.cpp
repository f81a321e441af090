/*
 * Runs the print action against a fake PDF service and looks at what reaches it. Printing sets up
 * a window whose provider container supplies that service and the selected company. Its print()
 * builds a small rental and waits for the action to finish, so the service's printed list can be
 * read right afterwards.
 */
#include "features/companies/data/companies_repository.h"
#include "features/rentacar/presentation/rental_contract_print.h"
#include "core/state/consumer_widget.h"
#include "support/fake_pdf_service.h"
#include "support/pdf_probe.h"
#include "support/test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::test::FakePdfService;

namespace {

// The order of the members matters: the window is destroyed first, then the container it was given
// as a plain pointer, then this owner of the service.
struct Printing {
    std::shared_ptr<FakePdfService> service = std::make_shared<FakePdfService>();
    std::unique_ptr<ProviderContainer> container;
    QWidget window;

    explicit Printing(std::optional<Company> company)
    {
        // The container shares the service object with the test, so a setting changed after
        // construction, such as printFormat, still applies when printing starts.
        container = std::make_unique<ProviderContainer>(std::vector<Override>{
            pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(service)),
            selectedCompanyProvider.overrideWithValue(company)});
        setProviderContainer(&window, container.get());
    }

    void print(const QString& number)
    {
        VehicleRental rental;
        rental.number = number;
        rental.partnerName = QStringLiteral("Arben Gashi");
        rental.pickedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        rental.dueAt = rental.pickedAt.addDays(2);
        rental.dailyRate = 30;
        FixedAsset car;
        car.name = QStringLiteral("Škoda Octavia");
        car.plate = QStringLiteral("01-234-AB");
        merivane::testing::await(printContract(&window, rental, car));
    }
};

Company company()
{
    Company c;
    c.id = QStringLiteral("co-1");
    c.name = QStringLiteral("Ornelis Rent SH.P.K.");
    return c;
}

} // namespace

TEST(PrintContract, HandsTheServiceTheA4ContractWhateverThePaper)
{
    Printing printing(company());
    // The service is set to Letter paper, and the contract must keep its own A4 size all the same.
    printing.service->printFormat = PdfPageSetup::letter(true);
    printing.print(QStringLiteral("QV-2026-00003"));
    // Stops the test before an empty list is indexed.
    ASSERT_EQ(printing.service->printed.size(), 1);
    EXPECT_EQ(printing.service->printed[0].name, QStringLiteral("Kontrata-QV-2026-00003.pdf"));
    const QByteArray bytes = printing.service->printed[0].bytes;
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // The name and the PDF header are checked on every machine, the page size and title just where
    // the tools to read them exist.
    if (merivane::test::PdfProbe::available()) {
        const merivane::test::PdfProbe probe(bytes);
        EXPECT_EQ(probe.pageSize(), QStringLiteral("595.28 x 841.89 pts (A4)"));
        EXPECT_TRUE(probe.info().contains(QStringLiteral("Kontrata QV-2026-00003")));
    }
}

TEST(PrintContract, AStoredNumberCannotMakeThePathOrControlCharacters)
{
    Printing printing(company());
    printing.print(QStringLiteral("../QV/7\\\x07"));
    ASSERT_EQ(printing.service->printed.size(), 1);
    const QString name = printing.service->printed[0].name;
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    EXPECT_FALSE(name.contains(QLatin1Char('\\')));
    EXPECT_FALSE(name.contains(QChar(7)));
    EXPECT_TRUE(name.startsWith(QStringLiteral("Kontrata-")));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf")));
}

TEST(PrintContract, WithoutASelectedCompanyNothingOpens)
{
    Printing printing(std::nullopt);
    printing.print(QStringLiteral("QV-2026-00003"));
    EXPECT_TRUE(printing.service->printed.isEmpty());
}
