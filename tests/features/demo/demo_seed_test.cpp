/*
 * Pins the content that DemoSeed generates for a given day: documents, payslips, journal, assets,
 * rentals and bank lines. Most figures are fixed for 14 December 2026, and the journal and asset
 * checks run again for 20 January 2027, when the months shown reach back into the year before. The
 * seed functions are called separately and their results compared with each other, so lists
 * generated for one day have to agree without sharing any state. Several checks rely on positions
 * in a list, which makes the order of the seed rows part of what is tested.
 */
#include "features/demo/domain/demo_seed.h"
#include "core/utils/formats.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

using namespace merivane;

namespace {
// Dates expected below as literals are derived from this day, so moving it means working them out
// again.
const QDate december(2026, 12, 14);

// Returns a reference into the given list, so the list must outlive it; passing a temporary and
// keeping the result would leave it dangling. An unknown id throws, which fails the test at once.
const Invoice& invoiceById(const QList<Invoice>& invoices, const QString& id)
{
    for (const Invoice& invoice : invoices)
        if (invoice.id == id)
            return invoice;
    throw std::runtime_error("no such demo invoice");
}
} // namespace

TEST(DemoSeed, InvoicesCarryTheirTotalsAndPayments)
{
    const QList<Invoice> invoices = DemoSeed::invoices(december);
    struct Case {
        const char* id;
        double gross;
        double paid;
        QDate date;
    };
    for (const Case& c : {Case {"s1", 979.40, 979.40, QDate(2026, 10, 4)}, Case {"s2", 604.80, 604.80, QDate(2026, 10, 18)},
                          Case {"s3", 1534.00, 800.00, QDate(2026, 11, 6)}, Case {"s4", 936.70, 0, QDate(2026, 11, 22)},
                          Case {"s5", 1150.50, 0, QDate(2026, 12, 3)}, Case {"b1", 1486.80, 1486.80, QDate(2026, 10, 2)},
                          Case {"b2", 199.04, 199.04, QDate(2026, 10, 10)}, Case {"b3", 69.62, 69.62, QDate(2026, 11, 5)},
                          Case {"b4", 1134.00, 0, QDate(2026, 11, 14)}, Case {"b5", 450.00, 0, QDate(2026, 12, 1)},
                          Case {"s6", 960.00, 960.00, QDate(2026, 11, 9)}, Case {"s7", 1500.00, 0, QDate(2026, 12, 5)}}) {
        SCOPED_TRACE(c.id);
        const Invoice& invoice = invoiceById(invoices, c.id);
        // Gross and paid are worked out from the invoice's lines and payments, so the table checks
        // the seeded amounts behind them too.
        EXPECT_NEAR(invoice.gross(), c.gross, 0.005);
        EXPECT_NEAR(invoice.paid(), c.paid, 0.005);
        EXPECT_EQ(invoice.date.date(), c.date);
        // The status follows the payments, as recording them would have left it.
        const InvoiceStatus status = c.paid == 0 ? InvoiceStatus::issued
                                     : c.paid == c.gross ? InvoiceStatus::paid
                                                         : InvoiceStatus::partiallyPaid;
        // The expected status compares the table's own literals, so == is exact here. For s3,
        // 800.00 of 1,534.00 is paid, which makes it partiallyPaid; s4 with nothing paid stays
        // issued.
        EXPECT_EQ(invoice.status, status);
    }
    EXPECT_EQ(invoiceById(invoices, "s5").dueDate.date(), QDate(2026, 12, 17)) << "a 14-day term";
    EXPECT_EQ(invoiceById(invoices, "b1").number, QStringLiteral("B-DV-7781"));
    EXPECT_EQ(invoiceById(invoices, "s1").number, QStringLiteral("F-2026-041"));
    EXPECT_EQ(invoiceById(invoices, "s3").payments.first().date.date(), QDate(2026, 11, 18));
}

TEST(DemoSeed, PayslipsFollowTheWageTaxInForce)
{
    const QList<Payslip> payslips = DemoSeed::payslips(december);
    // Asserted, not just expected, because the cases below index up to 7 and would read past the
    // end of a shorter list.
    ASSERT_EQ(payslips.size(), 8);
    struct Case {
        int index;
        const char* id;
        double pension;
        double tax;
        double net;
    };
    // The three amounts add up to the gross: 42.50 + 51.75 + 755.75 = 850.00. The pension is 5 %
    // of that, which leaves 807.50 to tax: 16.00 on the part up to 450.00 and 10 % of the other
    // 357.50, together 51.75.
    for (const Case& c : {Case {0, "ps-e1-2026-10", 42.50, 51.75, 755.75}, Case {1, "ps-e2-2026-10", 28.00, 24.20, 507.80},
                          Case {2, "ps-e3-2026-10", 26.00, 20.40, 473.60}, Case {7, "ps-e4-2026-11", 60.00, 85.00, 1055.00}}) {
        SCOPED_TRACE(c.id);
        const Payslip& p = payslips[c.index];
        EXPECT_EQ(p.id, QString::fromLatin1(c.id));
        EXPECT_NEAR(p.pensionEmployee, c.pension, 0.0001);
        EXPECT_NEAR(p.incomeTax, c.tax, 0.0001);
        EXPECT_NEAR(p.net, c.net, 0.0001);
        EXPECT_TRUE(p.isPosted);
    }
}

TEST(DemoSeed, JournalIsNumberedByDateWithinEachCompanyAndEveryEntryBalances)
{
    for (const QDate today : {december, QDate(2027, 1, 20)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        const QList<JournalEntry> journal = DemoSeed::journal(today);
        QSet<QString> ids;
        // A company seen for the first time starts at 0, so its first entry is expected to carry
        // number 1.
        QHash<QString, int> lastNumber;
        QList<JournalEntry> documents; // everything but the depreciation months
        for (qsizetype i = 0; i < journal.size(); ++i) {
            SCOPED_TRACE(journal[i].id.toStdString());
            // One company's list counts 1, 2, 3 ... without the gaps of a sequence shared by both.
            EXPECT_EQ(journal[i].number, ++lastNumber[journal[i].companyId]);
            EXPECT_TRUE(journal[i].isBalanced());
            EXPECT_FALSE(journal[i].lines.isEmpty());
            // The dates must not fall across the whole list, both companies together, though
            // several entries may share one. The first entry has none before it to compare with.
            if (i > 0) {
                EXPECT_LE(journal[i - 1].date, journal[i].date);
            }
            ids.insert(journal[i].id);
            if (journal[i].source != JournalSource::depreciation)
                documents.append(journal[i]);
        }
        // The set drops duplicates, so equal sizes mean that no two entries share an id.
        EXPECT_EQ(ids.size(), journal.size());
        EXPECT_EQ(lastNumber.size(), 2);
        // The books open on 1 January of the year of the oldest month shown, in January too, so no
        // document comes before the balances it starts from: the three bank accounts and the
        // assets each company brought into that year.
        ASSERT_GE(documents.size(), 5);
        // Depreciation was left out of this list, so the five openings have to be its very first
        // entries.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(documents[i].source, JournalSource::opening) << documents[i].id.toStdString();
            EXPECT_EQ(documents[i].date.date(), QDate(2026, 1, 1));
        }
        if (today != december) {
            // The newest entry is this year's: the laptop bought on 15 January.
            EXPECT_EQ(journal.last().date.date(), QDate(2027, 1, 15));
        }
    }
    const QList<JournalEntry> journal = DemoSeed::journal(december);
    const auto opening = std::find_if(journal.cbegin(), journal.cend(), [](const JournalEntry& e) { return e.id == u"je-open-ba-main"; });
    // Stops the test before the iterator is used, as dereferencing the end would be undefined.
    ASSERT_NE(opening, journal.cend());
    // The opening debits one account and credits the other with the same 4,200, so it balances by
    // itself.
    EXPECT_EQ(opening->lines[0], (JournalLine {"1100", 4200, 0, {}, std::nullopt}));
    EXPECT_EQ(opening->lines[1], (JournalLine {"3000", 0, 4200, {}, std::nullopt}));
    EXPECT_EQ(opening->description, QStringLiteral("Gjendja fillestare Lumora · llogaria rrjedhëse"));
}

TEST(DemoSeed, FleetRentalsAndTheOtherRecordsHaveTheirShape)
{
    EXPECT_EQ(DemoSeed::items().size(), 14 + 5 + 52);
    // The price keeps four decimals; rounding it to cents would make it 0.51.
    EXPECT_EQ(DemoSeed::items()[0].salePrice, 0.5085);

    const QList<FixedAsset> assets = DemoSeed::assets(december);
    // Two assets of the trading company and eight of the consulting one. The positions used below
    // depend on this count and order.
    ASSERT_EQ(assets.size(), 10);
    EXPECT_EQ(assets[0].id, QStringLiteral("veh-1"));
    EXPECT_EQ(assets[0].vin, DemoSeed::fleet(december)[0].vin) << "the same id gives the same VIN";
    EXPECT_TRUE(assets[0].vin.startsWith(QStringLiteral("WF0XXXGCD")));
    // The cost is spread over 60 months: 24,000 / 60 = 400.00 a month, and 18 months charged make
    // 7,200.00.
    EXPECT_DOUBLE_EQ(assets[0].accumulated, 24000.0 / 60 * 18);
    EXPECT_TRUE(assets[5].inService(december.addDays(3)));
    EXPECT_TRUE(assets[6].isDisposed);
    EXPECT_EQ(assets[9].id, QStringLiteral("a3"));

    const QList<VehicleRental> rentals = DemoSeed::rentals(december);
    ASSERT_EQ(rentals.size(), 6);
    // Noon falls before the second rental's return time of 18:00 on the same day, so that one is
    // due today but not yet overdue, while the first is already late.
    const QDateTime noon(december, QTime(12, 0));
    EXPECT_TRUE(rentals[0].isOverdue(noon));
    EXPECT_FALSE(rentals[1].isOverdue(noon));
    EXPECT_EQ(rentals[1].dueAt, QDateTime(december, QTime(18, 0)));
    EXPECT_TRUE(rentals[2].overKmLimit()) << "340 km against a 300 km limit";
    EXPECT_EQ(rentals[3].status, RentalStatus::reserved);
    // Two rentals of the same car, so a rental cannot be identified by its asset.
    EXPECT_EQ(rentals[4].assetId, rentals[5].assetId);
    EXPECT_EQ(rentals[0].number, QStringLiteral("QV-2026-00001"));
    EXPECT_EQ(rentals[1].paymentMethod, QStringLiteral("card"));

    const TaxAgreement agreement = DemoSeed::taxAgreements(december).first();
    EXPECT_EQ(agreement.instalments.size(), 13);
    EXPECT_DOUBLE_EQ(agreement.paid(), 2000);
    EXPECT_EQ(agreement.status, AgreementStatus::active);
    EXPECT_EQ(agreement.instalments[1].due.date(), QDate(2026, 10, 15));

    EXPECT_TRUE(DemoSeed::rents(december).first().isDue(QDateTime(QDate(2026, 11, 1), QTime(0, 0)), {}));
    EXPECT_EQ(DemoSeed::companies(december)[1].rentalSettings.rules.size(), 3);
    // The second leave starts 20 days after the demo day, which carries it into the next year.
    EXPECT_EQ(DemoSeed::leaves(QDateTime(december, QTime(9, 0)))[1].from.date(), QDate(2027, 1, 3));
    // The statement's seven lines, then the rent, wages and taxes paid without an invoice, each
    // matched to its account, and the bank payments of the added documents, each matched to its
    // invoice; none after today.
    const QList<BankTransaction> statement = DemoSeed::bankTransactions(december);
    // Makes sure that index 6 exists and that the loop below has at least one line to check.
    ASSERT_GT(statement.size(), 7);
    EXPECT_EQ(statement[6].id, QStringLiteral("bt7"));
    for (qsizetype i = 7; i < statement.size(); ++i) {
        // Comparing the two flags for inequality demands exactly one match: a line matched to both
        // an account and an invoice fails, and so does one matched to neither.
        EXPECT_NE(statement[i].matchedAccount.has_value(), statement[i].matchedInvoiceId.has_value()) << statement[i].id.toStdString();
        EXPECT_LE(statement[i].date.date(), december) << statement[i].id.toStdString();
    }
    EXPECT_EQ(DemoSeed::partners().size(), 8 + 3) << "the car's buyer and each company's walk-in customer";
}

// The register once said more than the schedule (cost / 60 x months, unrounded) and the journal
// held no depreciation at all, so the first display rewrote most assets and posted months back.
TEST(DemoSeed, AssetsAgreeWithTheirSchedulesAndWithTheJournal)
{
    for (const QDate today : {december, QDate(2027, 1, 20)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        // The months since the books opened (1 January 2026 on both days) are posted one by one;
        // what was charged before is in the opening balance.
        const QDate opened(2026, 1, 1);
        // Sums the depreciation entries by the asset they name. The debit total is enough, since
        // the entries balance.
        QHash<QString, double> posted;
        for (const JournalEntry& entry : DemoSeed::journal(today))
            if (entry.id.startsWith(QLatin1String("je-dep-")))
                posted[entry.sourceId.value_or(QString())] += entry.totalDebit();
        // The current month is not charged yet: 14 December gives 1 November, and 20 January 2027
        // gives 1 December 2026.
        const QDate lastMonth = QDate(today.year(), today.month(), 1).addMonths(-1);
        for (const FixedAsset& asset : DemoSeed::assets(today)) {
            SCOPED_TRACE(asset.id.toStdString());
            EXPECT_FALSE(asset.hasDrifted());
            // Nothing may be left to charge through last month, or opening the demo would post
            // further entries.
            EXPECT_TRUE(asset.monthsDue(lastMonth).isEmpty());
            EXPECT_EQ(asset.accumulated, cents(asset.accumulated)) << "whole cents";
            // The part charged through December 2025, which the opening balance already holds. An
            // asset bought after the books opened has no such part.
            const double before = asset.purchaseDate < opened ? asset.accumulatedThrough(opened.addMonths(-1)) : 0.0;
            // For veh-1 in December, 7,200.00 less the 2,800.00 of seven months in 2025 leaves
            // 4,400.00, the eleven months posted in 2026. An asset without entries counts as 0.
            EXPECT_NEAR(posted.value(asset.id), cents(asset.accumulated - before), 0.005);
        }
    }
    const QList<FixedAsset> assets = DemoSeed::assets(december);
    EXPECT_DOUBLE_EQ(assets[2].accumulated, 2520.00) << "18900 / 60 = 315.00 for 8 months";
    // Rounding happens month by month: 11 x 241.67 = 2,658.37, whereas rounding just the final sum
    // would give 2,658.33.
    EXPECT_DOUBLE_EQ(assets[4].accumulated, 2658.37) << "14500 / 60 = 241.666... charged as 241.67 for 11 months";
}
