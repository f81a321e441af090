/*
 * Checks the functions behind the partner list and the partner picker: filtering by kind,
 * searching, sorting, balances and the short lines of text under a name. The tests build partners
 * and invoices in memory, call the functions directly and mostly compare the resulting names in
 * order. Balances take a longer path: partnerBalances() sums invoices by partner id,
 * partnerListOf() joins the sums to the partners listed, and balanceTextOf() writes the amount.
 */
#include "features/invoices/domain/partner_balances.h"
#include "features/partners/domain/partner_list.h"
#include "features/partners/partner_invoices.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
using merivane::testing::u;

// The default kind is both, so a partner made without one passes either kind filter and tests
// about search or order need not mention it.
Partner partner(const char* id, const char* name, PartnerKind kind = PartnerKind::both, const char* nui = "")
{
    Partner p;
    p.id = id;
    p.companyId = "c1";
    p.name = u(name);
    p.kind = kind;
    p.nui = nui;
    return p;
}

// Keeps the order of the list, so comparing names checks the sorting along with the filtering.
QStringList namesOf(const QList<Partner>& partners)
{
    QStringList names;
    for (const Partner& p : partners)
        names << p.name;
    return names;
}

// An invoice whose id is made of its partner, amount and status.
Invoice invoice(InvoiceKind kind, InvoiceStatus status, const char* partnerId, double net, double paid = 0)
{
    // Partner, amount and status together keep the ids in one test apart: the two "cents" invoices
    // differ by 0.1 and 0.2, the three "mixed" sales by amount.
    const QString id = QString::fromLatin1(partnerId) + QString::number(net) + QString::number(int(status));
    return merivane::testing::partnerInvoice(id, kind, status, partnerId, net, paid);
}
} // namespace

TEST(PartnerList, KindFilterKeepsPartnersOfBothKindsUnderEither)
{
    const QList<Partner> partners {partner("1", "Alfa", PartnerKind::customer), partner("2", "Beta", PartnerKind::supplier),
                                   partner("3", "Gama", PartnerKind::both)};
    EXPECT_EQ(namesOf(listedPartners(partners, std::nullopt, "")), (QStringList {"Alfa", "Beta", "Gama"}));
    EXPECT_EQ(namesOf(listedPartners(partners, PartnerKind::customer, "")), (QStringList {"Alfa", "Gama"}));
    EXPECT_EQ(namesOf(listedPartners(partners, PartnerKind::supplier, "")), (QStringList {"Beta", "Gama"}));
}

TEST(PartnerList, SearchMatchesLowerCaseNamesAndNuisAsTyped)
{
    // Its name contains "abc", so it would turn up for "ABC" and for the empty search if archived
    // partners were not left out.
    Partner archived = partner("9", "abc archived");
    archived.isArchived = true;
    const QList<Partner> partners {partner("1", "abc shpk"),          partner("2", "Abc"),
                                   partner("3", "Delta", PartnerKind::both, "811081000"),
                                   partner("4", "Ferma 810"),         partner("5", "Ëmbëlsira"),
                                   partner("6", "abc  two"),          archived};
    struct Case {
        const char* search;
        QStringList names;
    };
    // The search is lower-cased but not trimmed: "abc " misses "Abc", and "c  " with two spaces
    // finds just "abc  two". "810" is found inside the NUI 811081000 as well as in a name. Accents
    // count, so "emb" does not find "Ëmbëlsira". "abc  two" sorts before "abc shpk" because a
    // space comes before "s".
    const Case cases[] = {
        {"810", {"Delta", "Ferma 810"}},
        {"ABC", {"Abc", "abc  two", "abc shpk"}},
        {"abc ", {"abc  two", "abc shpk"}},
        {"c  ", {"abc  two"}},
        {"ëmb", {u("Ëmbëlsira")}},
        {"emb", {}},
        {"", {"Abc", "Delta", "Ferma 810", "abc  two", "abc shpk", u("Ëmbëlsira")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(namesOf(listedPartners(partners, std::nullopt, u(c.search))), c.names);
    }
}

TEST(PartnerList, SortsByCodeUnitsCapitalsBeforeSmallLettersAndMarkedLettersLast)
{
    QList<Partner> partners {partner("1", "beta"), partner("2", "Alfa"), partner("3", "Çelik"), partner("4", "Zenit")};
    // By code unit Z (U+005A) comes before b (U+0062), and Ç (U+00C7) after both. The picker must
    // sort the same way as the list.
    EXPECT_EQ(namesOf(listedPartners(partners, std::nullopt, "")), (QStringList {"Alfa", "Zenit", "beta", u("Çelik")}));
    EXPECT_EQ(namesOf(pickerMatches(partners, "")), (QStringList {"Alfa", "Zenit", "beta", u("Çelik")}));
}

TEST(PartnerList, BalanceIsOpenSalesLessOpenPurchasesInCents)
{
    // Drafts and cancelled invoices do not count, so the 500 and the 1000 drop out. "settled" is
    // 90 - 90 = 0, "mixed" is 250 - 40 - 60 = 150, and "supplier" is -75 because an open purchase
    // is money the company owes.
    const QList<Invoice> invoices {
        invoice(InvoiceKind::sale, InvoiceStatus::paid, "settled", 90, 90),
        invoice(InvoiceKind::sale, InvoiceStatus::draft, "settled", 500),
        invoice(InvoiceKind::sale, InvoiceStatus::partiallyPaid, "mixed", 250, 40),
        invoice(InvoiceKind::purchase, InvoiceStatus::issued, "mixed", 60),
        invoice(InvoiceKind::sale, InvoiceStatus::cancelled, "mixed", 1000),
        invoice(InvoiceKind::purchase, InvoiceStatus::issued, "supplier", 75),
        invoice(InvoiceKind::sale, InvoiceStatus::issued, "cents", 0.1),
        invoice(InvoiceKind::sale, InvoiceStatus::issued, "cents", 0.2),
    };
    const QHash<QString, double> balances = partnerBalances(invoices);
    // The default of 0 lets this hold whether a settled partner has an entry of 0 or no entry at
    // all.
    EXPECT_EQ(balances.value("settled", 0), 0);
    EXPECT_NEAR(balances.value("mixed"), 150.00, 0.005);
    EXPECT_NEAR(balances.value("supplier"), -75.00, 0.005);
    // In doubles 0.1 + 0.2 gives 0.30000000000000004, so this exact comparison passes only after
    // rounding.
    EXPECT_EQ(balances.value("cents"), 0.3) << "sums are rounded to cents";
    // A zero balance shows a dash instead of an amount. Other amounts take a decimal comma and a
    // no-break space before the euro sign.
    EXPECT_EQ(balanceTextOf(balances.value("settled", 0)), u("–"));
    EXPECT_EQ(balanceTextOf(balances.value("mixed")), u("150,00\u00a0€"));
    EXPECT_EQ(balanceTextOf(balances.value("supplier")), u("-75,00\u00a0€"));

    // This partner has a balance of -75 but is archived, so an open balance does not bring it back
    // into the list.
    Partner archived = partner("supplier", "Old supplier");
    archived.isArchived = true;
    const QList<ListedPartner> list = partnerListOf({partner("mixed", "Mixed"), partner("settled", "Settled"), archived}, balances,
                                                    std::nullopt, "");
    ASSERT_EQ(list.size(), 2);
    EXPECT_NEAR(list.at(0).balance, 150.00, 0.005);
    EXPECT_EQ(list.at(1).balance, 0);
}

TEST(PartnerList, PickerOffersOnlyPartnersOfThePickedRole)
{
    Partner archived = partner("4", "Archived", PartnerKind::both);
    archived.isArchived = true;
    const QList<Partner> partners {partner("1", "Buyer", PartnerKind::customer), partner("2", "Seller", PartnerKind::supplier),
                                   partner("3", "Trader", PartnerKind::both), archived};
    // The flag is true when a customer is picked and false for a supplier. Partners of kind both
    // are offered either way.
    EXPECT_EQ(namesOf(pickerMatches(pickerCandidates(partners, true), "")), (QStringList {"Buyer", "Trader"}));
    EXPECT_EQ(namesOf(pickerMatches(pickerCandidates(partners, false), "")), (QStringList {"Seller", "Trader"}));
    EXPECT_EQ(namesOf(pickerMatches(pickerCandidates(partners, false), "  TRA ")), (QStringList {"Trader"}))
        << "the search is trimmed and lower-cased";
}

TEST(PartnerList, LinesAndPaymentTerms)
{
    Partner p = partner("1", "Alfa", PartnerKind::both, "811234567");
    p.vatNumber = "330123456";
    p.city = u("Prishtinë");
    // The card line includes the VAT number and the picker line leaves it out. Empty parts vanish
    // together with their separator, down to an empty line.
    EXPECT_EQ(cardLineOf(p), u("NUI 811234567 · TVSH 330123456 · Prishtinë"));
    EXPECT_EQ(pickerLineOf(p), u("NUI 811234567 · Prishtinë"));
    p.nui.clear();
    p.vatNumber.clear();
    EXPECT_EQ(cardLineOf(p), u("Prishtinë"));
    p.city.clear();
    EXPECT_EQ(pickerLineOf(p), "");

    // The text must be a whole number once outer spaces are removed; otherwise the term is 30
    // days, as for "45 ditë" and "1.5". A sign is accepted, so "-5" stays -5 and is not replaced
    // by 30.
    const std::pair<const char*, int> terms[] = {{"45", 45}, {"", 30}, {"45 ditë", 30}, {"-5", -5}, {"+7", 7}, {" 60 ", 60}, {"1.5", 30}};
    for (const auto& [text, days] : terms) {
        SCOPED_TRACE(text);
        EXPECT_EQ(paymentTermOf(u(text)), days);
    }
}
