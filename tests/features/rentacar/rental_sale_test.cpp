/*
 * Checks that a rental costs the customer the same on each step from contract to invoice: its own
 * total, the cart made from it and the invoice made from that cart, with and without VAT. The
 * helpers build a car, a company and a rental with just the fields these steps need, and
 * grossOfCart runs the steps in order. The last test covers the other sale, that of the car
 * itself, where a gross price is turned into an invoice line and, if paid at once, a payment.
 */
#include "core/utils/formats.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/rentacar/domain/rental_sale.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// A fixed moment instead of the clock: the cart text holds the dates, so 4 March and the pickup
// three days earlier must not move.
const QDateTime returned(QDate(2026, 3, 4), QTime(10, 0));

// Has no VIN; the test on selling a car adds one where the line text should show it.
FixedAsset golf()
{
    FixedAsset car;
    car.id = QStringLiteral("car-1");
    car.companyId = QStringLiteral("c1");
    car.name = QStringLiteral("VW Golf");
    car.plate = QStringLiteral("01-234-KS");
    car.category = AssetCategory::vehicles;
    return car;
}

Company companyOf(bool vatRegistered)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.isVatRegistered = vatRegistered;
    return company;
}

// Picked up three days before the return, as a rental being closed.
VehicleRental closing(double rate, double discountPercent, QList<ExtraLine> booked = {}, double extras = 0, QString note = {})
{
    VehicleRental r;
    r.id = QStringLiteral("r1");
    r.companyId = QStringLiteral("c1");
    r.number = QStringLiteral("QV-2026-00007");
    r.assetId = QStringLiteral("car-1");
    r.pickedAt = returned.addDays(-3);
    r.dueAt = r.pickedAt.addDays(3);
    r.returnedAt = returned;
    r.dailyRate = rate;
    r.discountPercent = discountPercent;
    // Two kinds of extras: the list was agreed at booking and gives one cart line per item, while
    // `extras` is a single amount added on return, with the note as its text.
    r.extrasItems = std::move(booked);
    r.extras = extras;
    r.extrasNote = std::move(note);
    return r;
}

double grossOfCart(const VehicleRental& rental, bool vatRegistered)
{
    const Invoice invoice = pos_checkout::invoiceFor(returned, companyOf(vatRegistered), Partner(), rental_sale::cartOf(rental, golf()),
                                                     rental_sale::saleNote(rental.number), QStringLiteral("POS-2026-00001"));
    return invoice.gross();
}

} // namespace

TEST(RentalSale, CartCarriesTheDiscountedRentalTheBookedExtrasAndTheReturnExtras)
{
    const VehicleRental rental = closing(21.15, 10, {{"Karrige fëmije", 8.00}}, 5.50, QStringLiteral("Karburant"));
    // 3 × 21.15 = 63.45, and 10 % off leaves 57.105, which is charged as 57.10. With 8.00 and 5.50
    // that makes 70.60.
    ASSERT_DOUBLE_EQ(rental.total(), 70.60);
    const QList<PosLine> cart = rental_sale::cartOf(rental, golf());
    ASSERT_EQ(cart.size(), 3);
    EXPECT_EQ(cart[0].name, "Qira e veturës VW Golf · 01-234-KS · 01.03.2026 – 04.03.2026 · kontrata QV-2026-00007 · zbritje 10 %");
    EXPECT_EQ(cart[0].unit, "ditë");
    EXPECT_EQ(cart[0].quantity, 3);
    // No price in whole cents fits: 3 × 19.03 is 57.09 and 3 × 19.04 is 57.12. The unit price
    // therefore carries more decimals, and the line is rounded only after multiplying.
    EXPECT_NEAR(cents(cart[0].quantity * cart[0].unitGross), 57.10, 1e-9);
    EXPECT_EQ(cart[1].name, "Karrige fëmije");
    EXPECT_EQ(cart[2].name, "Karburant");
    for (const PosLine& line : cart.mid(1)) {
        EXPECT_EQ(line.unit, "copë");
        EXPECT_EQ(line.quantity, 1);
    }
    EXPECT_DOUBLE_EQ(cart[1].unitGross, 8.00);
    EXPECT_DOUBLE_EQ(cart[2].unitGross, 5.50);
    for (const bool vat : {false, true}) {
        SCOPED_TRACE(vat ? "VAT-registered" : "not VAT-registered");
        EXPECT_NEAR(grossOfCart(rental, vat), 70.60, 1e-9);
    }

    // Without a discount the line must not mention one, and an amount without a note gets a
    // general name.
    const QList<PosLine> plain = rental_sale::cartOf(closing(40, 0, {}, 12.50), golf());
    ASSERT_EQ(plain.size(), 2);
    EXPECT_FALSE(plain[0].name.contains(QStringLiteral("zbritje")));
    EXPECT_EQ(plain[1].name, "Shtesa") << "return extras without a text";
    EXPECT_EQ(rental_sale::cartOf(closing(40, 0), golf()).size(), 1) << "no extras: the rental line alone";
}

// Taking the percentage off the daily rate instead loses or adds a cent whenever the discount
// falls on a half cent; every combination must charge exactly the rental's total.
TEST(RentalSale, CartGrossEqualsTheTotalForEveryRateDaysAndDiscount)
{
    int mismatches = 0;
    for (int days = 1; days <= 7; ++days) {
        // Counts in whole cents, so that the rates do not gather rounding errors over the 901
        // steps.
        for (int rateCents = 1500; rateCents <= 6000; rateCents += 5) {
            for (const double percent : {0.0, 5.0, 10.0, 15.0, 20.0}) {
                VehicleRental rental = closing(rateCents / 100.0, percent);
                // Only the return moves; dueAt stays three days after the pickup, so the loop
                // covers early returns, one on time and late ones.
                rental.returnedAt = rental.pickedAt.addDays(days);
                for (const bool vat : {false, true}) {
                    // Half a cent of tolerance lets floating-point noise pass but not a wrong
                    // cent. The order of the conditions matters: the count goes up for each
                    // mismatch, while only the first five are written out.
                    if (std::abs(grossOfCart(rental, vat) - rental.total()) > 0.005 && ++mismatches <= 5)
                        ADD_FAILURE() << days << " days at " << rateCents << " cents, " << percent << " % off, vat " << vat;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(RentalSale, CarSaleInvoice)
{
    FixedAsset car = golf();
    car.vin = QStringLiteral("WVWZZZ1KZ8W000001");
    struct Case {
        const char* name;
        bool vatRegistered;
        const char* method;
        double unitPrice;
        VatRate vat;
        InvoiceStatus status;
        int payments;
    };
    // The agreed 11800 is gross. With VAT the line holds 10000 net, as 10000 × 1.18 = 11800;
    // without VAT it holds the full price as exempt. "later" leaves the invoice issued with no
    // payment, while bank and cash pay it in full.
    for (const Case& c : {Case {"VAT-registered, by bank", true, "bank", 10000.00, VatRate::standard, InvoiceStatus::paid, 1},
                          Case {"VAT-registered, paid later", true, "later", 10000.00, VatRate::standard, InvoiceStatus::issued, 0},
                          Case {"not VAT-registered, in cash", false, "cash", 11800.00, VatRate::exempt, InvoiceStatus::paid, 1}}) {
        SCOPED_TRACE(c.name);
        const Invoice invoice = rental_sale::carSaleInvoice(companyOf(c.vatRegistered), car, QStringLiteral("p1"), QStringLiteral("Ana"),
                                                            QDate(2026, 5, 20), QString::fromLatin1(c.method), 11800.00,
                                                            QStringLiteral("F-2026-005"));
        EXPECT_EQ(invoice.number, "F-2026-005");
        EXPECT_EQ(invoice.partnerId, "p1");
        EXPECT_EQ(invoice.date, QDateTime(QDate(2026, 5, 20), QTime(0, 0)));
        EXPECT_EQ(invoice.note, "Shitja e asetit · VW Golf · 01-234-KS");
        ASSERT_EQ(invoice.lines.size(), 1);
        const InvoiceLine& line = invoice.lines[0];
        EXPECT_EQ(line.description, "Shitja e veturës VW Golf · 01-234-KS · VIN WVWZZZ1KZ8W000001");
        EXPECT_EQ(line.account, "7900");
        EXPECT_EQ(line.unit, "copë");
        EXPECT_NEAR(line.unitPrice, c.unitPrice, 0.005);
        EXPECT_EQ(line.vatRate, c.vat);
        EXPECT_NEAR(invoice.gross(), 11800.00, 1e-9);
        EXPECT_EQ(invoice.status, c.status);
        ASSERT_EQ(invoice.payments.size(), c.payments);
        // An invoice to be paid later has an empty list, so the first payment may be read only
        // when one is expected.
        if (c.payments) {
            EXPECT_EQ(invoice.payments[0].method, c.method);
            EXPECT_NEAR(invoice.payments[0].amount, 11800.00, 1e-9);
            EXPECT_EQ(invoice.payments[0].reference, "Shitja e asetit");
        }
    }
    // An awkward price still comes out whole.
    const Invoice odd = rental_sale::carSaleInvoice(companyOf(true), golf(), {}, {}, QDate(2026, 5, 20), "later", 11799.99, {});
    EXPECT_NEAR(odd.gross(), 11799.99, 1e-9);
}
