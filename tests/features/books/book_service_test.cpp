// Producing and storing books over the demo backend: which invoices take part, the period, the
// layout by VAT registration, and replacing a book produced again.
#include "features/books/data/book_service.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_lists.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::runEventsUntil;

namespace {

// The name is built from the id, so "c3" gives "Kompania c3", which the layout test expects back
// in the book. The firm id is the same "firm-1" that accountant() carries as its team id, and the
// two must stay equal for the signed-in user and these companies to belong together.
Company companyWith(const char* id, bool vat)
{
    Company company;
    company.id = QString::fromLatin1(id);
    company.firmId = QStringLiteral("firm-1");
    company.name = QStringLiteral("Kompania ") + company.id;
    company.isVatRegistered = vat;
    return company;
}

AppUserPtr accountant()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.teamId = QStringLiteral("firm-1");
    return std::make_shared<const AppUser>(user);
}

// With a quantity of 1 the net amount is the unit price itself, so expected totals can be worked
// out by hand: line(100) is 100 net and 18.00 VAT at the standard rate.
InvoiceLine line(double net, VatRate rate = VatRate::standard)
{
    InvoiceLine l;
    l.quantity = 1;
    l.unitPrice = net;
    l.vatRate = rate;
    return l;
}

// The number repeats the id, which lets numbersIn() return the ids a test stored. The document
// type keeps its default, so a test that needs a delivery note sets it afterwards, and the default
// status is one that takes part in a book.
Invoice invoiceOf(const char* id, const char* companyId, InvoiceKind kind, QDateTime date, QList<InvoiceLine> lines,
                  InvoiceStatus status = InvoiceStatus::issued)
{
    Invoice i;
    i.id = QString::fromLatin1(id);
    i.companyId = QString::fromLatin1(companyId);
    i.kind = kind;
    i.number = i.id;
    i.date = std::move(date);
    i.dueDate = i.date;
    i.status = status;
    i.lines = std::move(lines);
    return i;
}

QDateTime at(int year, int month, int day, int hour = 0) { return QDateTime(QDate(year, month, day), QTime(hour, 0)); }

// The date cells of a book's invoice rows: which invoices it holds.
QStringList numbersIn(const AtkBook& book)
{
    QStringList numbers;
    // Rows 0 to 2 of the VAT layout are its headings, so invoices start at index 3. The cell read
    // is the third one; a cell that holds no string, or an empty one, is passed over, so a row
    // without a number adds nothing to the list. A row needs at least three cells here.
    for (qsizetype r = 3; r < book.rows.size(); ++r)
        if (const auto* number = std::get_if<QString>(&book.rows.at(r).at(2)); number && !number->isEmpty())
            numbers << *number;
    return numbers;
}

// The member order matters: the container's initialiser reads the preferences and the time, so
// both must be declared before it, and on teardown the container goes first while the preferences
// store still exists.
class BookServiceTest : public ::testing::Test {
protected:
    merivane::testing::TemporaryPreferences prefs;
    QDateTime now = QDateTime(QDate(2025, 6, 3), QTime(9, 30));
    ProviderContainer container {{
        backendProvider.overrideWithValue(Backend::local),
        sharedPreferencesProvider.overrideWithValue(prefs.store()),
        currentUserProvider.overrideWithValue(accountant()),
        companiesRepositoryProvider.overrideWith([](Ref& ref) -> std::shared_ptr<CompaniesRepository> {
            // Both companies are registered here, yet produce() is handed a Company of its own. A
            // test can therefore pass "c3" as unregistered without touching this list, and the
            // layout follows the company passed in.
            auto repository = std::make_shared<LocalCompaniesRepository>(QList<Company> {companyWith("c3", true), companyWith("c4", true)});
            ref.onDispose([repository]() { repository->dispose(); });
            return repository;
        }),
        clockProvider.overrideWithValue(std::make_shared<FixedClock>(now)),
    }};

    // Blocks until the write has finished, but not until the office's invoice list has taken it
    // up. A test that produces again after a later store has to wait for that list separately.
    void store(const Invoice& invoice) { await(container.read(invoicesRepositoryProvider)->upsert(invoice)); }

    // The year is fixed at 2025, so test invoices must be dated in that year to be picked up. The
    // books come back in the order of the requested kinds.
    QList<AtkBook> produce(const Company& company, QList<BookKind> kinds, int month, bool quarterly = false)
    {
        return await(BookService::produce(Ref(container, {}), company, kinds, month, quarterly, 2025));
    }

    // Takes just the first value of the watched stream, which makes it a snapshot: call it again
    // after a further run to see the change.
    QList<AtkBook> storedBooks(const char* companyId)
    {
        return await(firstValueOf(container.read(booksRepositoryProvider)->watch(QString::fromLatin1(companyId))));
    }
};

} // namespace

TEST(BookService, ChoosesTheLayoutByRegistrationAndCountsInvoiceRows)
{
    const Company vat = companyWith("c3", true);
    const Company simple = companyWith("c3", false);
    // A reverse-charge purchase belongs in both VAT books: its 9.00 of VAT (50 × 18 %) counts in
    // the sales book as well as in the purchases book.
    Invoice rc = invoiceOf("B-1", "c3", InvoiceKind::purchase, at(2025, 5, 2), {line(50)});
    rc.reverseCharge = true;
    const QList<Invoice> invoices {invoiceOf("F-1", "c3", InvoiceKind::sale, at(2025, 5, 2), {line(100), line(12.35, VatRate::reduced)}), rc,
                                   invoiceOf("F-2", "c3", InvoiceKind::sale, at(2025, 5, 3), {line(33.33)})};
    // The total means different things by layout. A VAT book sums the VAT, while a simple one sums
    // gross amounts: 100 gives 118, 12.35 at the reduced 8 % gives 13.34 and 33.33 gives 39.33.
    // The simple sales book has two rows because the reverse-charge purchase stays out of it, and
    // simple purchases count that invoice at its plain 50.
    struct Case {
        const char* name;
        Company company;
        BookKind kind;
        qsizetype columns;
        int rowsCount;
        double total;
    };
    // VAT sales: X = 18.00 + 0.99, 9.00 (reverse charge), 6.00 (33.33 × 18 %): 33.99.
    const Case cases[] = {{"VAT sales", vat, BookKind::sales, 24, 3, 33.99},
                          {"VAT purchases", vat, BookKind::purchases, 29, 1, 9.00},
                          {"simple sales", simple, BookKind::sales, 9, 2, 118 + 13.34 + 39.33},
                          {"simple purchases", simple, BookKind::purchases, 12, 1, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XlsxSheet sheet = BookService::sheetFor(c.company, invoices, {}, c.kind, {});
        EXPECT_EQ(sheet.rows.at(0).size(), c.columns);
        // The period key is passed in as text and ends up in the id together with company and
        // kind. That id is what makes a later run overwrite the same book. The creation time is
        // likewise taken from the argument, not from a clock.
        const AtkBook book = BookService::bookFrom(c.company, c.kind, QStringLiteral("2025-T2"), sheet, at(2025, 7, 1, 8));
        EXPECT_EQ(book.id, c.kind == BookKind::sales ? "c3:sales:2025-T2" : "c3:purchases:2025-T2");
        EXPECT_EQ(book.companyName, "Kompania c3");
        EXPECT_EQ(book.rows, sheet.rows);
        EXPECT_EQ(book.rowsCount, c.rowsCount);
        EXPECT_NEAR(book.total, c.total, 0.001);
        EXPECT_EQ(book.vat, c.company.isVatRegistered);
        EXPECT_EQ(book.source, "registered");
        EXPECT_EQ(book.createdAt, at(2025, 7, 1, 8));
    }
    // Without invoices the VAT sheet still has four rows, three of headings and one placeholder,
    // so the number of rows in the sheet can't stand in for the number of invoices.
    const AtkBook empty = BookService::bookFrom(vat, BookKind::sales, QStringLiteral("2025-01"), BookService::sheetFor(vat, {}, {}, BookKind::sales, {}), at(2025, 2, 1));
    EXPECT_EQ(empty.rows.size(), 4);
    EXPECT_EQ(empty.rowsCount, 0) << "the placeholder row is no invoice";
    EXPECT_EQ(empty.total, 0);
}

TEST(BookService, PeriodIsTheMonthOrTheQuarterThatHoldsIt)
{
    // The end is the first moment of the next period and is itself excluded, so an invoice late on
    // the last day still counts. May by quarter runs from 1 April to 1 July; December must roll
    // over into 1 January 2026 in both modes.
    struct Case {
        int month;
        bool quarterly;
        QDate first;
        QDate next;
        const char* key;
    };
    for (const Case& c : {Case {5, true, QDate(2025, 4, 1), QDate(2025, 7, 1), "2025-T2"}, Case {12, true, QDate(2025, 10, 1), QDate(2026, 1, 1), "2025-T4"},
                          Case {5, false, QDate(2025, 5, 1), QDate(2025, 6, 1), "2025-05"}, Case {12, false, QDate(2025, 12, 1), QDate(2026, 1, 1), "2025-12"}}) {
        SCOPED_TRACE(c.key);
        const BookPeriod period = BookService::periodOf(2025, c.month, c.quarterly);
        EXPECT_EQ(period.start, QDateTime(c.first, QTime(0, 0)));
        EXPECT_EQ(period.end, QDateTime(c.next, QTime(0, 0)));
        EXPECT_EQ(period.key, c.key);
    }
}

TEST_F(BookServiceTest, ProducesFromTheCompanysTaxInvoicesOfThePeriodOnceTheListHasArrived)
{
    // The note carries the same 70 as the invoice "F-from-note". Were delivery notes let in, the
    // same goods would be counted twice.
    Invoice note = invoiceOf("DN-1", "c3", InvoiceKind::sale, at(2025, 5, 10), {line(70)});
    note.docType = DocType::deliveryNote;
    for (const Invoice& invoice : {invoiceOf("F-last-day", "c3", InvoiceKind::sale, at(2025, 5, 31, 15), {line(100)}),
                                   invoiceOf("F-june", "c3", InvoiceKind::sale, at(2025, 6, 1), {line(100)}),
                                   invoiceOf("F-draft", "c3", InvoiceKind::sale, at(2025, 5, 5), {line(100)}, InvoiceStatus::draft),
                                   invoiceOf("F-cancelled", "c3", InvoiceKind::sale, at(2025, 5, 5), {line(100)}, InvoiceStatus::cancelled),
                                   invoiceOf("F-other", "c4", InvoiceKind::sale, at(2025, 5, 5), {line(100)}),
                                   invoiceOf("F-from-note", "c3", InvoiceKind::sale, at(2025, 5, 12), {line(70)}, InvoiceStatus::paid),
                                   note,
                                   invoiceOf("B-may", "c3", InvoiceKind::purchase, at(2025, 5, 1), {line(40)})})
        store(invoice);
    // The office's invoice list is still loading: producing waits for the company's rows instead
    // of writing empty books.
    ASSERT_TRUE(container.read(firmInvoicesProvider).isLoading());
    // Of the eight documents stored, three belong to May's books. The others drop out for one
    // reason apiece: dated in June, a draft, cancelled, another company's, or a delivery note. A
    // paid invoice counts just as an issued one does.
    const QList<AtkBook> books = produce(companyWith("c3", true), {BookKind::sales, BookKind::purchases}, 5);
    ASSERT_EQ(books.size(), 2);
    EXPECT_EQ(books.at(0).id, "c3:sales:2025-05");
    // The order expected is that of storing, not of dates: 31 May stands before 12 May. The
    // invoice of 31 May at 15:00 also proves that the last day is covered to its end.
    EXPECT_EQ(numbersIn(books.at(0)), (QStringList {"F-last-day", "F-from-note"}));
    EXPECT_EQ(books.at(0).createdAt, now);
    EXPECT_EQ(books.at(1).id, "c3:purchases:2025-05");
    EXPECT_EQ(numbersIn(books.at(1)), QStringList {"B-may"});
    EXPECT_EQ(storedBooks("c3").size(), 2);

    // Month 5 with the quarterly flag covers April to June, so the June invoice that the monthly
    // run left out now joins the other two.
    const QList<AtkBook> quarter = produce(companyWith("c3", true), {BookKind::sales}, 5, true);
    EXPECT_EQ(quarter.at(0).period, "2025-T2");
    EXPECT_EQ(numbersIn(quarter.at(0)), (QStringList {"F-last-day", "F-june", "F-from-note"}));
}

TEST_F(BookServiceTest, ProducingAgainReplacesTheBookAndLaterLayoutsFollowRegistration)
{
    store(invoiceOf("B-1", "c3", InvoiceKind::purchase, at(2025, 5, 2), {line(100)}));
    produce(companyWith("c3", true), {BookKind::purchases}, 5);
    store(invoiceOf("B-2", "c3", InvoiceKind::purchase, at(2025, 5, 20), {line(50)}));
    // The list updates some time after the write, and a list still loading counts as empty here.
    // Producing before it holds both invoices could write a book with only the first.
    ASSERT_TRUE(runEventsUntil([this]() { return container.read(firmInvoicesProvider).valueOr({}).size() == 2; }));
    produce(companyWith("c3", true), {BookKind::purchases}, 5);

    QList<AtkBook> stored = storedBooks("c3");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0).rowsCount, 2) << "the second run's rows";
    // A VAT purchases book totals the VAT: (100 + 50) × 18 % = 27.00.
    EXPECT_NEAR(stored.at(0).total, 27.00, 0.001);

    // The company left VAT: June's book is simple, May's keeps its layout.
    store(invoiceOf("B-3", "c3", InvoiceKind::purchase, at(2025, 6, 2), {line(10)}));
    ASSERT_TRUE(runEventsUntil([this]() { return container.read(firmInvoicesProvider).valueOr({}).size() == 3; }));
    const QList<AtkBook> june = produce(companyWith("c3", false), {BookKind::purchases}, 6);
    EXPECT_FALSE(june.at(0).vat);
    EXPECT_EQ(june.at(0).rows.at(0).size(), 12);
    // The simple layout totals gross, so 10 net becomes 11.80 rather than the 1.80 of VAT.
    EXPECT_NEAR(june.at(0).total, 11.80, 0.001);
    stored = storedBooks("c3");
    ASSERT_EQ(stored.size(), 2);
    // Only May was produced while the company was registered, so the flag must be true for
    // "2025-05" and false for "2025-06". A stored book keeps the flag it was made with.
    for (const AtkBook& book : stored)
        EXPECT_EQ(book.vat, book.period == "2025-05") << book.period.toStdString();
}
