/*
 * Checks the table of document types: how a stored name is read back, which types belong to sales
 * and purchases, and what each type's flags, prefix, title and account are. Reading takes a name
 * together with the invoice kind and falls back to that kind's local type. The flag checks walk
 * through all types in the order of docTypesForKind(), so the expected lists follow that order.
 */
#include "features/invoices/domain/doc_type.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
// Purchases come before sales, and the lists in the flags test depend on it: purchaseReturn is
// expected ahead of creditNote. Swapping the two operands would fail that test without any flag
// having changed.
QList<DocType> allDocTypes()
{
    return docTypesForKind(InvoiceKind::purchase) + docTypesForKind(InvoiceKind::sale);
}
} // namespace

TEST(DocTypes, ParseMatchesNameAndKindExactly)
{
    struct Case {
        const char* name;
        std::optional<QString> text;
        InvoiceKind kind;
        DocType type;
    };
    // Whatever does not match gives the local type of the kind asked for, never a type of the
    // other kind. So "saleCash" on a purchase becomes purchaseLocal, and "creditNote", which is a
    // sale type, does the same.
    for (const Case& c : {
             Case{"sale type for a sale", QStringLiteral("saleCash"), InvoiceKind::sale, DocType::saleCash},
             Case{"sale type for a purchase", QStringLiteral("saleCash"), InvoiceKind::purchase, DocType::purchaseLocal},
             Case{"case matters", QStringLiteral("SaleCash"), InvoiceKind::sale, DocType::saleLocal},
             Case{"empty text", QString(), InvoiceKind::sale, DocType::saleLocal},
             Case{"no text", std::nullopt, InvoiceKind::purchase, DocType::purchaseLocal},
             Case{"unknown name", QStringLiteral("invoice"), InvoiceKind::purchase, DocType::purchaseLocal},
             Case{"purchase type", QStringLiteral("purchaseRent"), InvoiceKind::purchase, DocType::purchaseRent},
             Case{"credit note of a purchase", QStringLiteral("creditNote"), InvoiceKind::purchase,
                  DocType::purchaseLocal},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseDocType(c.text, c.kind), c.type);
    }
}

TEST(DocTypes, ForKindListsTheEightTypesInOrder)
{
    // The lists are compared with their order, so moving a type fails here as much as leaving one
    // out.
    EXPECT_EQ(docTypesForKind(InvoiceKind::sale),
              (QList<DocType>{DocType::saleLocal, DocType::saleCash, DocType::saleExport, DocType::saleService,
                              DocType::creditNote, DocType::saleReturn, DocType::deliveryNote,
                              DocType::summaryInvoice}));
    EXPECT_EQ(docTypesForKind(InvoiceKind::purchase),
              (QList<DocType>{DocType::purchaseLocal, DocType::purchaseImport, DocType::purchaseExpense,
                              DocType::purchaseAsset, DocType::debitNote, DocType::purchaseReturn,
                              DocType::reverseCharge, DocType::purchaseRent}));
}

TEST(DocTypes, StoredNameIsEmptyForLocalTypesAndRoundTrips)
{
    // Both local types are stored as the same empty text, so the name alone cannot tell them
    // apart. Reading it back needs the invoice's kind.
    EXPECT_EQ(stored(DocType::saleLocal), QString());
    EXPECT_EQ(stored(DocType::purchaseLocal), QString());
    EXPECT_EQ(stored(DocType::creditNote), QStringLiteral("creditNote"));
    // Unlike the stored name, this text carries the type's prefix and would not be matched by
    // parseDocType().
    EXPECT_EQ(toText(DocType::summaryInvoice), QStringLiteral("DocType.summaryInvoice"));
    for (DocType type : allDocTypes()) {
        SCOPED_TRACE(toName(type).toStdString());
        // The kind is taken from the type itself: empty text with the kind sale gives saleLocal
        // again, with purchase purchaseLocal.
        EXPECT_EQ(parseDocType(stored(type), infoOf(type).kind), type);
    }
}

TEST(DocTypes, FlagsBelongToTheDocumentsTheyNameOnly)
{
    // Each list gathers the types that carry one flag. Comparing whole lists finds a flag set on
    // one type too many as well as a missing one, so a new type with a flag has to be added here.
    QList<DocType> negative, silent, withholding, reverse, paidOnIssue, withFixedVat, withoutStock;
    for (DocType type : allDocTypes()) {
        const DocTypeInfo& info = infoOf(type);
        if (info.sign == -1)
            negative << type;
        if (!info.posts)
            silent << type;
        if (info.withholding != 0)
            withholding << type;
        if (info.forcesReverseCharge)
            reverse << type;
        if (info.paidOnIssue)
            paidOnIssue << type;
        if (info.fixedVat)
            withFixedVat << type;
        // Gathered by the missing flag, like the types that do not post.
        if (!info.movesStock)
            withoutStock << type;
    }
    // debitNote is not among them: on the purchase side only the return counts negative, on the
    // sale side both the credit note and the return.
    EXPECT_EQ(negative, (QList<DocType>{DocType::purchaseReturn, DocType::creditNote, DocType::saleReturn}));
    EXPECT_EQ(silent, (QList<DocType>{DocType::deliveryNote, DocType::summaryInvoice}));
    EXPECT_EQ(withholding, QList<DocType>{DocType::purchaseRent});
    // A share of one, not a percentage: 0.09 is 9 %.
    EXPECT_DOUBLE_EQ(infoOf(DocType::purchaseRent).withholding, 0.09);
    EXPECT_EQ(reverse, QList<DocType>{DocType::reverseCharge});
    EXPECT_EQ(paidOnIssue, QList<DocType>{DocType::saleCash});
    // The list only shows that a rate is set. Which one matters too, as zero and exempt are
    // different rates, so both are checked on their own.
    EXPECT_EQ(withFixedVat, (QList<DocType>{DocType::saleExport, DocType::deliveryNote}));
    EXPECT_EQ(infoOf(DocType::saleExport).fixedVat, VatRate::zero);
    EXPECT_EQ(infoOf(DocType::deliveryNote).fixedVat, VatRate::exempt);
    // The two returns are absent, so they move stock, while the credit and debit notes do not. The
    // delivery note moves stock although it does not post.
    EXPECT_EQ(withoutStock,
              (QList<DocType>{DocType::purchaseExpense, DocType::purchaseAsset, DocType::debitNote,
                              DocType::reverseCharge, DocType::purchaseRent, DocType::saleService,
                              DocType::creditNote, DocType::summaryInvoice}));
}

TEST(DocTypes, PrefixTitleAndDefaultAccount)
{
    struct Case {
        DocType type;
        const char16_t* prefix;
        const char16_t* title;
        // Text rather than a number, so that "0300" keeps its leading zero; no value means that
        // the type has no default account.
        std::optional<QString> account;
    };
    // Titles are not unique: saleLocal and saleService share one and differ in their prefix, which
    // is empty for saleLocal.
    for (const Case& c : {
             Case{DocType::saleLocal, u"", u"FATURË", std::nullopt},
             Case{DocType::purchaseImport, u"BLI-", u"FATURË IMPORTI", std::nullopt},
             Case{DocType::purchaseAsset, u"BI-", u"FATURË BLERJEJE INVESTIVE", QStringLiteral("0300")},
             Case{DocType::reverseCharge, u"NK-", u"FATURË ME NGARKESË TË KUNDËRT", QStringLiteral("5700")},
             Case{DocType::purchaseRent, u"BQ-", u"FATURË QIRAJE", QStringLiteral("5300")},
             Case{DocType::saleService, u"SHS-", u"FATURË", QStringLiteral("7100")},
             Case{DocType::purchaseExpense, u"BSH-", u"FATURË SHPENZIMI", QStringLiteral("5900")},
             Case{DocType::deliveryNote, u"FD-", u"FLETËDËRGESË", std::nullopt},
         }) {
        SCOPED_TRACE(toName(c.type).toStdString());
        EXPECT_EQ(infoOf(c.type).prefix, QString::fromUtf16(c.prefix));
        EXPECT_EQ(infoOf(c.type).title, QString::fromUtf16(c.title));
        EXPECT_EQ(infoOf(c.type).defaultAccount, c.account);
    }
    EXPECT_EQ(infoOf(DocType::saleCash).label, QString::fromUtf16(u"Shitja me të gatshme"));
}
