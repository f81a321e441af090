/*
 * Holds the fixed properties of the document types in one table: name, kind, texts, default
 * account and the rules for stock, posting, sign and VAT. Lookups by type index the table with the
 * enumerator's value, so its rows must stand in the order of DocType. Names go the other way
 * through a search that also checks the kind, and whatever does not match falls back to the kind's
 * local type.
 */
#include "features/invoices/domain/doc_type.h"

#include <array>

namespace merivane {

namespace {

// Has to equal the number of table rows. A missing row would still compile and leave an entry with
// a null name at the end.
constexpr int docTypeCount = 16;

struct NamedInfo {
    const char16_t* name;
    DocTypeInfo info;
};

// Sets what nearly each type needs; flags, sign and VAT keep the defaults of DocTypeInfo until
// with() changes them.
DocTypeInfo purchase(const char16_t* label, const char16_t* prefix, const char16_t* title,
                     std::optional<QString> account = std::nullopt)
{
    DocTypeInfo info;
    info.kind = InvoiceKind::purchase;
    info.label = QString::fromUtf16(label);
    info.prefix = QString::fromUtf16(prefix);
    info.title = QString::fromUtf16(title);
    info.defaultAccount = std::move(account);
    return info;
}

// Built like a purchase, with the kind replaced afterwards.
DocTypeInfo sale(const char16_t* label, const char16_t* prefix, const char16_t* title,
                 std::optional<QString> account = std::nullopt)
{
    DocTypeInfo info = purchase(label, prefix, title, std::move(account));
    info.kind = InvoiceKind::sale;
    return info;
}

// Changes a copy and returns it, which lets a row with exceptions be written as one expression
// inside the table's initialiser.
template <class Change>
DocTypeInfo with(DocTypeInfo info, Change change)
{
    change(info);
    return info;
}

const std::array<NamedInfo, docTypeCount>& table()
{
    // Built once, on the first call, and kept until the program ends, so the references infoOf()
    // hands out stay valid.
    static const std::array<NamedInfo, docTypeCount> types{{
        {u"purchaseLocal", purchase(u"Blerja vendore", u"B-", u"FATURË BLERJEJE")},
        {u"purchaseImport", purchase(u"Blerja import", u"BLI-", u"FATURË IMPORTI")},
        {u"purchaseExpense",
         with(purchase(u"Blerja e shpenzimeve", u"BSH-", u"FATURË SHPENZIMI", QStringLiteral("5900")),
              [](DocTypeInfo& t) { t.movesStock = false; })},
        {u"purchaseAsset",
         with(purchase(u"Blerja investive", u"BI-", u"FATURË BLERJEJE INVESTIVE", QStringLiteral("0300")),
              [](DocTypeInfo& t) { t.movesStock = false; })},
        {u"debitNote", with(purchase(u"Notë debiti", u"ND-", u"NOTË DEBITI"),
                            [](DocTypeInfo& t) { t.movesStock = false; })},
        {u"purchaseReturn", with(purchase(u"Kthimi i blerjeve", u"KB-", u"KTHIM BLERJEJE"),
                                 [](DocTypeInfo& t) { t.sign = -1; })},
        {u"reverseCharge",
         with(purchase(u"Ngarkesa e kundërt", u"NK-", u"FATURË ME NGARKESË TË KUNDËRT", QStringLiteral("5700")),
              [](DocTypeInfo& t) {
                  t.movesStock = false;
                  t.forcesReverseCharge = true;
              })},
        {u"purchaseRent", with(purchase(u"Blerja e qerasë", u"BQ-", u"FATURË QIRAJE", QStringLiteral("5300")),
                               [](DocTypeInfo& t) {
                                   t.movesStock = false;
                                   t.withholding = 0.09;
                               })},
        {u"saleLocal", sale(u"Shitja vendore", u"", u"FATURË")},
        {u"saleCash", with(sale(u"Shitja me të gatshme", u"FG-", u"FATURË"),
                           [](DocTypeInfo& t) { t.paidOnIssue = true; })},
        {u"saleExport", with(sale(u"Shitje export", u"EXP-", u"FATURË EKSPORTI"),
                             [](DocTypeInfo& t) { t.fixedVat = VatRate::zero; })},
        {u"saleService", with(sale(u"Shitja e shërbimeve", u"SHS-", u"FATURË", QStringLiteral("7100")),
                              [](DocTypeInfo& t) { t.movesStock = false; })},
        {u"creditNote", with(sale(u"Notë krediti", u"NKR-", u"NOTË KREDITI"),
                             [](DocTypeInfo& t) {
                                 // Turns the sign like a sales return does, but leaves the stock
                                 // alone; saleReturn changes the sign and nothing else.
                                 t.sign = -1;
                                 t.movesStock = false;
                             })},
        {u"saleReturn", with(sale(u"Kthimi i shitjeve", u"KTH-", u"KTHIM SHITJEJE"),
                             [](DocTypeInfo& t) { t.sign = -1; })},
        // A delivery note moves the goods but posts nothing; the invoice made from it posts.
        {u"deliveryNote", with(sale(u"Fletëdërgesë", u"FD-", u"FLETËDËRGESË"),
                               [](DocTypeInfo& t) {
                                   t.posts = false;
                                   t.fixedVat = VatRate::exempt;
                               })},
        // The till sales a summary invoice gathers have already posted and moved stock.
        {u"summaryInvoice", with(sale(u"Faturë përmbledhëse", u"FP-", u"FATURË PËRMBLEDHËSE"),
                                 [](DocTypeInfo& t) {
                                     t.posts = false;
                                     t.movesStock = false;
                                     t.settledBySources = true;
                                 })},
    }};
    return types;
}

const NamedInfo& entryOf(DocType type)
{
    const int index = static_cast<int>(type);
    // The type must be a real enumerator. The assertion checks this in debug builds only, so a
    // number from storage should come through parseDocType() rather than a cast.
    Q_ASSERT(index >= 0 && index < docTypeCount);
    return table()[static_cast<size_t>(index)];
}

} // namespace

const DocTypeInfo& infoOf(DocType type)
{
    return entryOf(type).info;
}

QString toName(DocType type)
{
    return QString::fromUtf16(entryOf(type).name);
}

QString toText(DocType type)
{
    // The key of the type's text, such as "DocType.saleCash".
    return QStringLiteral("DocType.") + toName(type);
}

DocType localDocType(InvoiceKind kind)
{
    return kind == InvoiceKind::sale ? DocType::saleLocal : DocType::purchaseLocal;
}

DocType parseDocType(const QString& name, InvoiceKind kind)
{
    for (int i = 0; i < docTypeCount; ++i) {
        const auto type = static_cast<DocType>(i);
        // Name and kind must both match, with upper and lower case told apart: "saleCash" asked
        // for as a purchase gives purchaseLocal.
        if (infoOf(type).kind == kind && toName(type) == name)
            return type;
    }
    return localDocType(kind);
}

DocType parseDocType(const std::optional<QString>& name, InvoiceKind kind)
{
    // No name means the local type, the same result as for an unknown name.
    return name ? parseDocType(*name, kind) : localDocType(kind);
}

// The types come in the order of the table, so the local type is first for either kind.
QList<DocType> docTypesForKind(InvoiceKind kind)
{
    QList<DocType> types;
    for (int i = 0; i < docTypeCount; ++i) {
        const auto type = static_cast<DocType>(i);
        if (infoOf(type).kind == kind)
            types.append(type);
    }
    return types;
}

QString stored(DocType type)
{
    // The two local types are stored as an empty name. parseDocType() finds no such name and falls
    // back to the local type, so the round trip works as long as the kind is kept alongside.
    return type == DocType::saleLocal || type == DocType::purchaseLocal ? QString() : toName(type);
}

} // namespace merivane
