/*
 * Checks the lists and counts that make up a client's paperwork: declaration history, books, and
 * the numbers of invoices, employees and leases. The tests build plain lists in memory, pass them
 * with the id c1 to the function under test, and compare short labels or a number. Rows of c2 are
 * mixed in where the client filter matters and must not show in the result. No page, provider or
 * storage takes part.
 */
#include "features/workspace/domain/client_paperwork.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The id is computed from company, type and period, so the three arguments settle which
// declaration a row stands for.
Declaration declared(const char* company, DeclarationType type, const char* period)
{
    Declaration d;
    d.companyId = QString::fromLatin1(company);
    d.type = type;
    d.period = QString::fromLatin1(period);
    d.id = Declaration::idFor(d.companyId, type, d.period);
    return d;
}

QStringList labelsOf(const QList<Declaration>& declarations)
{
    QStringList labels;
    for (const Declaration& d : declarations)
        labels << d.code() + u' ' + d.period;
    return labels;
}

} // namespace

TEST(DeclarationHistory, ListsTheClientsDeclarationsByPeriodTextDescendingAndSearchesPeriodThenCode)
{
    // Periods compare as text, not as dates: after "2025-" the letter T sorts above the digits, so
    // 2025-T2 comes before 2025-06 and 2025-05, and 2024-11 ends last by its year. The rows are
    // given in another order, so a function that merely kept the order would fail.
    const QList<Declaration> office {
        declared("c1", DeclarationType::wm, "2024-11"), declared("c1", DeclarationType::tv, "2025-06"),
        declared("c1", DeclarationType::wr, "2025-T2"), declared("c1", DeclarationType::wr, "2025-05"),
        declared("c2", DeclarationType::wr, "2025-T3"), // another client's
    };
    struct Case {
        const char* name;
        std::optional<DeclarationType> type;
        const char* search;
        QStringList shown;
    };
    const Case cases[] {
        {"every type, quarter before the months of its year", std::nullopt, "", {"WR 2025-T2", "TV 2025-06", "WR 2025-05", "WM 2024-11"}},
        {"a quarter by its period, any case, trimmed", std::nullopt, "  t2 ", {"WR 2025-T2"}},
        {"a form by its code whatever the period", std::nullopt, "wr", {"WR 2025-T2", "WR 2025-05"}},
        {"the search combines with the type", DeclarationType::tv, "2025", {"TV 2025-06"}},
        {"the type alone", DeclarationType::wm, "", {"WM 2024-11"}},
        {"nothing found", DeclarationType::pd, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(labelsOf(declarationHistory(office, "c1", c.type, QString::fromLatin1(c.search))), c.shown);
    }
}

// A row of a form this program does not know is read as a VAT return but keeps its own code: the
// TV filter must not list it, and its own code finds it.
TEST(DeclarationHistory, AnUnknownFormIsFoundByItsOwnCodeNotAsAVatReturn)
{
    // The type stays tv, so a filter that compared the type alone would list this row under TV.
    // The unknown code has to be looked at as well.
    Declaration unknown = declared("c1", DeclarationType::tv, "2025-01");
    unknown.unknownCode = QStringLiteral("XK");
    const QList<Declaration> office {unknown, declared("c1", DeclarationType::tv, "2025-02")};
    EXPECT_EQ(labelsOf(declarationHistory(office, "c1", DeclarationType::tv, {})), QStringList {"TV 2025-02"});
    EXPECT_EQ(labelsOf(declarationHistory(office, "c1", std::nullopt, "xk")), QStringList {"XK 2025-01"});
}

TEST(ClientPaperwork, BooksOfTheClientByPeriodDescending)
{
    QList<AtkBook> office;
    // The same text order as for declarations: 2025-T1 before 2025-03. Without the client filter,
    // c2's 2025-09 would stand between the two.
    for (const auto& [company, period] : {std::pair {"c1", "2025-03"}, {"c2", "2025-09"}, {"c1", "2025-T1"}, {"c1", "2024-12"}}) {
        AtkBook book;
        book.companyId = QString::fromLatin1(company);
        book.period = QString::fromLatin1(period);
        office.append(book);
    }
    QStringList periods;
    for (const AtkBook& book : booksOfClient(office, "c1"))
        periods << book.period;
    EXPECT_EQ(periods, (QStringList {"2025-T1", "2025-03", "2024-12"}));
}

TEST(ClientPaperwork, CountsOnlyTheClientsActiveRowsAndInvoicesThatAreNotDrafts)
{
    const auto invoice = [](const char* company, InvoiceKind kind, InvoiceStatus status) {
        Invoice i;
        i.companyId = QString::fromLatin1(company);
        i.kind = kind;
        i.status = status;
        return i;
    };
    const QList<Invoice> invoices {invoice("c1", InvoiceKind::sale, InvoiceStatus::draft), invoice("c1", InvoiceKind::sale, InvoiceStatus::issued),
                                   invoice("c1", InvoiceKind::purchase, InvoiceStatus::issued), invoice("c1", InvoiceKind::sale, InvoiceStatus::cancelled),
                                   invoice("c2", InvoiceKind::sale, InvoiceStatus::issued)};
    // Of c1's four invoices the draft falls out, which leaves the issued sale, the issued purchase
    // and the cancelled sale.
    EXPECT_EQ(issuedInvoicesOf(invoices, "c1"), 3) << "purchases and cancelled invoices count, drafts do not";

    const auto employee = [](const char* company, bool active) {
        Employee e;
        e.companyId = QString::fromLatin1(company);
        e.isActive = active;
        return e;
    };
    EXPECT_EQ(activeEmployeesOf({employee("c1", true), employee("c1", false), employee("c2", true), employee("c1", true)}, "c1"), 2);

    const auto lease = [](const char* company, bool active) {
        RentContract r;
        r.companyId = QString::fromLatin1(company);
        r.isActive = active;
        return r;
    };
    EXPECT_EQ(activeRentsOf({lease("c1", false), lease("c2", true), lease("c1", true)}, "c1"), 1);
}
