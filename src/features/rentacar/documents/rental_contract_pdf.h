#pragma once
// The printed rental contract: the agreement between the rent-a-car company and its customer for
// one rental, an A4 document in Albanian whatever the user's language, with the return record once
// the rental is closed.
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/company.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QStringList>

namespace merivane {

class PdfDocument;

// The amounts and texts of a contract, worked out once before layout; money in cents after each
// step. The contracted value holds the booked extras but never the charges added at return.
struct RentalContractFigures {
    int plannedDays = 1;
    double plannedRent = 0;
    double plannedDiscount = 0;
    double contractedValue = 0;
    QString paymentText;
    QStringList companyLines; // address and city, NUI, fiscal and VAT numbers, phone and e-mail
    bool returned = false;

    static RentalContractFigures of(const Company& company, const VehicleRental& rental);
};

// "card" is paid by card, "bank" by bank transfer, anything else (also empty) in cash.
QString contractPaymentText(const QString& paymentMethod);

class RentalContractPdf {
public:
    // The document's bytes. Throws an AppException when a font cannot be loaded; a logo that is no
    // image gives the company's name in the letterhead instead.
    static QByteArray build(const Company& company, const VehicleRental& rental, const FixedAsset& car);
    // The same, laid out and painted on a worker thread.
    static QCoro::Task<QByteArray> buildInBackground(Company company, VehicleRental rental, FixedAsset car);

    // The document itself, for a caller that renders it on its own.
    static PdfDocument document(const Company& company, const VehicleRental& rental, const FixedAsset& car);
    // The name offered for saving or printing: "Kontrata-<number>.pdf", made safe for a file name.
    static QString fileName(const VehicleRental& rental);
};

} // namespace merivane
