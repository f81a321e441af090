#pragma once
// What closing a rental and selling a fleet car write for the books: the till cart of a closed
// rental, whose lines add up to the rental's total to the cent, and the sales invoice of a car.
// Their texts are fixed Albanian texts whatever the interface language.
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/pos_records.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDate>
#include <QList>
#include <QString>

namespace merivane::rental_sale {

// The note of the till sale of a closed rental; a retried closing finds its earlier sale by it.
QString saleNote(const QString& rentalNumber);

// The cart of a rental being closed (its return time set): the rental line carrying the discounted
// rental amount over its days ("ditë"), one line per extra booked with it, and the return extras
// ("Shtesa" when no text was typed), each of these once in "copë". The lines' gross is exactly the
// rental's total.
QList<PosLine> cartOf(const VehicleRental& closing, const FixedAsset& vehicle);

// The car sale as the invoices controller stores it: one line of the net price (the gross taken
// back at 18 % for a VAT-registered company, its gross kept at the price; else exempt at the
// price) on the account of disposals, paid at once unless `method` is "later".
Invoice carSaleInvoice(const Company& company, const FixedAsset& vehicle, const QString& partnerId, const QString& buyerName,
                       QDate date, const QString& method, double price, const QString& number);

} // namespace merivane::rental_sale
