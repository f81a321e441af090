#include "features/rentacar/presentation/rental_contract_print.h"

#include "core/state/consumer_widget.h"
#include "core/utils/ui/pdf_service.h"
#include "features/companies/data/companies_repository.h"
#include "features/rentacar/documents/rental_contract_pdf.h"

#include <QPointer>

namespace merivane {

QCoro::Task<> printContract(QWidget* parent, VehicleRental rental, FixedAsset car)
{
    ProviderContainer* container = parent ? providerContainerOf(parent) : nullptr;
    if (!container)
        co_return;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    if (!company)
        co_return;
    const std::shared_ptr<PdfService> service = pdfServiceFor(parent);
    const QString name = RentalContractPdf::fileName(rental);
    // Not a coroutine itself: the task owns copies of what it builds from, whatever becomes of
    // the function object.
    PdfLayout layout = [company = *company, rental, car](PdfPageSetup) {
        return RentalContractPdf::buildInBackground(company, rental, car);
    };
    auto printing = service->print(parent, name, std::move(layout));
    co_await std::move(printing);
}

} // namespace merivane
