/*
 * Carries what was read from a document into the invoice editor. matchPartner looks for a known
 * partner and newPartner builds one when there is no match; fill then takes that partner, the
 * draft and the ready lines and overwrites the editor state. Nothing is stored here, so a partner
 * made by newPartner exists only as the returned value until the caller keeps it.
 */
#include "features/invoices/domain/draft_fill.h"

namespace merivane {

namespace {

// Used for comparing only: "AB 12 c" becomes "ab12c". Punctuation stays, so "12-3" and "123"
// remain different.
QString normal(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            out.append(c);
    return out.toLower();
}

// Serbian counts take one form after 1, 21, 31, ... (not 11), another after 2-4, 22-24, ... (not
// 12-14), and a third after everything else.
} // namespace

std::optional<Partner> DraftFill::matchPartner(const std::optional<DraftPartner>& read, const QList<Partner>& partners)
{
    if (!read)
        return std::nullopt;
    const QString vat = normal(read->vatNumber);
    const QString nui = normal(read->nui);
    // Numbers are tried over the whole list before any name, so a later partner with the right
    // number wins over an earlier one that merely shares the name.
    for (const Partner& partner : partners) {
        if (partner.isArchived)
            continue;
        // The empty checks matter: without them a document with no number would match the first
        // partner that has none either.
        if ((!vat.isEmpty() && normal(partner.vatNumber) == vat) || (!nui.isEmpty() && normal(partner.nui) == nui))
            return partner;
    }
    const QString name = normal(read->name);
    if (name.isEmpty())
        return std::nullopt;
    for (const Partner& partner : partners)
        if (!partner.isArchived && normal(partner.name) == name)
            return partner;
    return std::nullopt;
}

QString DraftFill::lineCount(const AppL10n& l10n, int count)
{
    return l10n.translate("DraftFill", "%n lines", nullptr, count);
}

Partner DraftFill::newPartner(const DraftPartner& read, const InvoiceDraft& draft, InvoiceKind kind, const QString& companyId,
                              const QString& id)
{
    Partner partner;
    partner.id = id;
    partner.companyId = companyId;
    partner.name = read.name;
    partner.kind = kind == InvoiceKind::sale ? PartnerKind::customer : PartnerKind::supplier;
    partner.nui = read.nui;
    partner.fiscalNumber = read.fiscalNumber;
    partner.vatNumber = read.vatNumber;
    partner.address = read.address;
    partner.city = read.city;
    partner.country = read.country.isEmpty() ? QStringLiteral("Kosovë") : read.country;
    partner.email = read.email;
    partner.phone = read.phone;
    partner.paymentTermDays = draft.termDays().value_or(30);
    return partner;
}

void DraftFill::fill(InvoiceEditorState& state, const InvoiceDraft& draft, const QList<InvoiceLine>& lines, const std::optional<Partner>& partner)
{
    // Raised on every fill, even when the draft turns out to hold nothing to copy.
    ++state.formGeneration;
    if (partner)
        state.partner = partner;
    if (state.kind == InvoiceKind::sale) {
        if (!draft.number.isEmpty())
            state.number = draft.number;
    } else {
        // Unlike a sale's number, this is replaced even by an empty one, so no number from an
        // earlier fill stays behind.
        state.supplierNumber = draft.number;
    }
    if (draft.date)
        state.date = *draft.date;
    // With neither a term in the document nor a partner, the form keeps the days it had.
    if (const std::optional<int> term = draft.termDays())
        state.dueDays = *term;
    else if (partner)
        state.dueDays = partner->paymentTermDays;
    // Assigned in both directions: a draft without reverse charge also switches off one set
    // earlier.
    state.reverseCharge = state.kind == InvoiceKind::purchase && draft.reverseCharge;
    if (!lines.isEmpty())
        state.lines = lines;
    if (!draft.note.isEmpty())
        state.note = draft.note;
}

QString DraftFill::sentFileName(const QString& pickedName)
{
    QString name = pickedName;
    // Replaced one for one, so the length stays the same: "a/b\c.pdf" becomes "a_b_c.pdf".
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return name;
}

} // namespace merivane
