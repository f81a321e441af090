/*
 * Keeps an invoice form as plain values and converts between them and the stored Invoice. A state
 * starts in initial, is filled once by load, changes through the setters and is read out by build.
 * The form holds positive quantities and supplier prices; loadStored undoes the sign and landed
 * cost of a stored document and storedLines applies them again, so the two must stay inverse. The
 * totals are computed from storedLines too, so they describe what build would save. The document
 * type drives most rules and has to be set before anything derived from it.
 */
#include "features/invoices/domain/invoice_editor_state.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/line_rules.h"

#include <cmath>

namespace merivane {

namespace {

bool isBlank(const InvoiceLine& line) { return line.description.trimmed().isEmpty(); }

// Both storedLines and the import data written by build use this filter, so the remembered
// supplier prices cover the same lines as the ones stored.
QList<InvoiceLine> describedLines(const QList<InvoiceLine>& lines)
{
    QList<InvoiceLine> out;
    out.reserve(lines.size());
    for (const InvoiceLine& line : lines)
        if (!isBlank(line))
            out.append(line);
    return out;
}

// Copies `keys` over `extra`, keeping the position of keys it already has.
void merge(nlohmann::ordered_json& extra, const nlohmann::ordered_json& keys)
{
    for (auto it = keys.begin(); it != keys.end(); ++it)
        extra[it.key()] = it.value();
}

} // namespace

// The state is not usable yet: `loaded` is still false, and the number and the first line come
// from load. The local type keeps docType matched to `kind` from the start.
InvoiceEditorState InvoiceEditorState::initial(InvoiceKind kind, bool proforma, const QDateTime& now)
{
    InvoiceEditorState state;
    state.kind = kind;
    state.proforma = proforma;
    state.intro = proforma ? QString::fromUtf8(proformaIntro) : QString();
    state.date = now;
    state.docType = localDocType(kind);
    return state;
}

EditorLoad InvoiceEditorState::load(const EditorOpening& opening, const NumberFor& numberFor, const std::function<QString()>& makeId)
{
    EditorLoad out;
    if (loaded)
        return out;
    // An opening with an id never falls through to the new-document path, even when the invoice is
    // not found; the pending draft and type are then left alone.
    if (opening.invoiceId) {
        for (const Invoice& invoice : opening.invoices) {
            if (invoice.id == *opening.invoiceId) {
                loadStored(invoice, opening.partners);
                loaded = true;
                break;
            }
        }
        return out;
    }
    // A draft read for another company stays in the slot: taken here it would be saved in the
    // selected company under a partner of the other one.
    if (const auto& held = opening.pendingDraft; held && held->kind == kind && opening.company && held->companyId == opening.company->id) {
        out.takeDraft = true;
        out.afterFirstFrame.append(AfterFirstFrame::applyDraft);
    }
    // A pending type of the other kind is ignored, but its slot is still cleared, so it does not
    // wait for a later editor.
    if (opening.pendingType) {
        if (infoOf(*opening.pendingType).kind == kind)
            docType = *opening.pendingType;
        out.afterFirstFrame.append(AfterFirstFrame::clearPendingType);
    }
    // Tested after the pending type is taken: an import chosen in advance skips the question,
    // while a pending plain purchase is still asked about.
    if (kind == InvoiceKind::purchase && docType == DocType::purchaseLocal)
        out.afterFirstFrame.append(AfterFirstFrame::askPurchaseKind);
    // The number, the reverse charge and the new line all depend on docType, so they follow its
    // final choice.
    number = numberFor(docType);
    reverseCharge = infoOf(docType).forcesReverseCharge;
    lines = {newLine(opening.company, makeId())};
    loaded = true;
    return out;
}

void InvoiceEditorState::loadStored(const Invoice& stored, const QList<Partner>& partners)
{
    existing = stored;
    number = stored.number;
    supplierNumber = stored.supplierNumber;
    note = stored.note;
    intro = stored.intro;
    date = stored.date;
    // The term is counted in calendar days, so a date near a clock change reads back whole.
    dueDays = static_cast<int>(stored.date.date().daysTo(stored.dueOn().date()));
    reverseCharge = stored.reverseCharge;
    vatDeductible = stored.vatDeductible();
    updateItemCosts = !stored.keepsItemCosts();
    docType = stored.type();
    costing = ImportCosting::fromExtra(stored.extra);
    shipment = ExportShipment::fromExtra(stored.extra);
    // Needs docType from above. A stored return of -3 is shown as 3, and storedLines turns it back
    // into -3.
    const bool negative = infoOf(docType).sign < 0;
    lines.clear();
    lines.reserve(stored.lines.size());
    for (InvoiceLine line : stored.lines) {
        if (negative)
            line.quantity = std::abs(line.quantity);
        if (docType == DocType::purchaseImport) {
            // The stored price of an import includes its landed costs. Putting the supplier's
            // price back keeps the next save from allocating costs on top of costs: with a
            // supplier price of 10 stored as 12, the form must show 10. A line without a
            // remembered price keeps the stored one.
            for (const SupplierPrice& price : costing.supplierPrices)
                if (price.lineId == line.id) {
                    line.unitPrice = price.price;
                    break;
                }
        }
        lines.append(std::move(line));
    }
    // A partner no longer in the list leaves the field empty, and missingFields then reports it.
    partner.reset();
    for (const Partner& candidate : partners)
        if (candidate.id == stored.partnerId) {
            partner = candidate;
            break;
        }
}

QString InvoiceEditorState::defaultAccount() const
{
    if (const auto& own = infoOf(docType).defaultAccount)
        return *own;
    return kind == InvoiceKind::sale ? QStringLiteral("7000") : QStringLiteral("5900");
}

bool InvoiceEditorState::chargesVat(const std::optional<Company>& company)
{
    return company && company->isVatRegistered && !company->vatNumber.trimmed().isEmpty();
}

VatRate InvoiceEditorState::startVat(const std::optional<Company>& company) const
{
    // The type's rate wins over the company's VAT status, in both directions.
    if (const auto& forced = infoOf(docType).fixedVat)
        return *forced;
    return chargesVat(company) ? VatRate::standard : VatRate::exempt;
}

bool InvoiceEditorState::costsApply() const
{
    const DocTypeInfo& info = infoOf(docType);
    // A negative sign marks returns, which are left out although they may move stock.
    return kind == InvoiceKind::purchase && info.movesStock && info.sign >= 0;
}

InvoiceLine InvoiceEditorState::newLine(const std::optional<Company>& company, const QString& id) const
{
    InvoiceLine line;
    line.id = id;
    line.quantity = 1;
    line.unit = QStringLiteral("copë");
    line.vatRate = startVat(company);
    line.account = defaultAccount();
    return line;
}

void InvoiceEditorState::setDocType(DocType type, const QString& newNumber)
{
    // Must be read before docType changes, as defaultAccount depends on it. A line still on 5900
    // follows the purchase type to its new account; a line the user put on another account is left
    // alone.
    const QString leftAccount = defaultAccount();
    docType = type;
    ++formGeneration;
    number = newNumber;
    const DocTypeInfo& info = infoOf(type);
    reverseCharge = info.forcesReverseCharge;
    const QString account = defaultAccount();
    for (InvoiceLine& line : lines) {
        if (line.account == leftAccount)
            line.account = account;
        if (info.fixedVat && line.vatRate != *info.fixedVat) {
            // netPriced has to see the line with its old rate, so it runs before the new rate is
            // assigned. Lines already at the forced rate are not touched, and moving on to a type
            // without a forced rate does not bring the earlier rates back.
            line = LineRules::netPriced(line);
            line.vatRate = *info.fixedVat;
        }
    }
}

void InvoiceEditorState::choosePartner(const Partner& chosen)
{
    partner = chosen;
    // Replaces a term already typed.
    dueDays = chosen.paymentTermDays;
}

void InvoiceEditorState::setTermText(const QString& text)
{
    bool whole = false;
    // " 14 " gives 14; an empty text or "14.5" gives 30.
    const int days = text.trimmed().toInt(&whole);
    dueDays = whole ? days : 30;
}

QList<InvoiceLine> InvoiceEditorState::storedLines() const
{
    const DocTypeInfo& info = infoOf(docType);
    QList<InvoiceLine> out = describedLines(lines);
    for (InvoiceLine& line : out) {
        // Taking the absolute value first makes the result negative whether 3 or -3 was typed.
        if (info.sign < 0)
            line.quantity = -std::abs(line.quantity);
        if (info.fixedVat)
            line.vatRate = *info.fixedVat;
    }
    // Runs last, on lines that already have their final quantities and rates. The costing
    // remembers the prices while they are still the supplier's, before allocate replaces them.
    if (docType == DocType::purchaseImport)
        out = costing.remembering(out).allocate(out);
    return out;
}

// Adds up the stored form of the lines, so a return gives a negative net. The sum is rounded once,
// at the end.
double InvoiceEditorState::net() const
{
    double sum = 0;
    for (const InvoiceLine& line : storedLines())
        sum += line.net();
    return cents(sum);
}

double InvoiceEditorState::vat() const
{
    double sum = 0;
    for (const InvoiceLine& line : storedLines())
        sum += line.vat();
    return cents(sum);
}

// Adds the two rounded figures so that the shown net and VAT always make up the total: sums of
// 10.004 and 1.004 show as 10.00 and 1.00, and the total is 11.00, not 11.01.
double InvoiceEditorState::total() const { return cents(net() + vat()); }

QDateTime InvoiceEditorState::dueDate() const { return date.addDays(dueDays); }

QList<EditorField> InvoiceEditorState::missingFields() const
{
    QList<EditorField> missing;
    // build trims the number, so one made of spaces would be saved empty and counts as missing
    // here.
    if (number.trimmed().isEmpty())
        missing.append(EditorField::number);
    if (!partner)
        missing.append(EditorField::partner);
    return missing;
}

InvoiceStatus InvoiceEditorState::statusFor(bool issue) const
{
    if (issue)
        return InvoiceStatus::issued;
    return existing ? existing->status : InvoiceStatus::draft;
}

// Does not check the required fields: without a partner its id and name are simply empty, so
// missingFields has to be asked first.
Invoice InvoiceEditorState::build(const QString& companyId, InvoiceStatus status, const QDateTime& now, const QString& userName,
                                  const std::function<QString()>& makeId) const
{
    Invoice invoice;
    if (existing) {
        // Fields the editor does not show stay as stored: a till sale keeps its shift and cashier
        // (the summary invoice finds it by them) and a return its sale.
        invoice.agentId = existing->agentId;
        invoice.agentName = existing->agentName;
        invoice.shiftId = existing->shiftId;
        invoice.cashier = existing->cashier;
        invoice.returnOf = existing->returnOf;
        invoice.payments = existing->payments;
    }
    invoice.id = existing ? existing->id : makeId();
    // The save is refused when the stored document moved on from the version the editor opened.
    invoice.version = existing ? existing->version : RowVersion {};
    invoice.companyId = companyId;
    invoice.kind = kind;
    invoice.number = number.trimmed();
    invoice.supplierNumber = supplierNumber.trimmed();
    invoice.partnerId = partner ? partner->id : QString();
    invoice.partnerName = partner ? partner->name : QString();
    invoice.date = date;
    invoice.dueDate = dueDate();
    invoice.status = status;
    invoice.lines = storedLines();
    invoice.note = note.trimmed();
    invoice.intro = intro.trimmed();
    invoice.currency = QStringLiteral("EUR");
    // A sale never carries the flag, and a type that forces it wins even when the form has it
    // switched off.
    invoice.reverseCharge = kind == InvoiceKind::purchase && (reverseCharge || infoOf(docType).forcesReverseCharge);
    invoice.createdAt = existing && existing->createdAt ? existing->createdAt : std::optional<QDateTime>(now);
    invoice.docType = docType;

    // Starting from the stored object keeps keys this editor knows nothing about. Anything other
    // than an object is replaced, because writing a key into a JSON text or number would throw.
    nlohmann::ordered_json extra = existing && existing->extra.is_object() ? existing->extra : nlohmann::ordered_json::object();
    extra["vat_deductible"] = kind == InvoiceKind::sale ? true : vatDeductible;
    // When costs do not apply the key is not written, and a value already stored stays as it was.
    if (costsApply())
        extra["keep_item_costs"] = !updateItemCosts;
    const QString storedCreator = existing ? existing->createdBy() : QString();
    extra["created_by"] = (!storedCreator.isEmpty() ? storedCreator : userName).toStdString();
    // Uses the lines as typed rather than storedLines, whose prices already include landed costs;
    // loadStored reads these supplier prices back.
    if (docType == DocType::purchaseImport)
        merge(extra, costing.remembering(describedLines(lines)).toExtra());
    if (docType == DocType::saleExport)
        merge(extra, shipment.toExtra());
    invoice.extra = std::move(extra);
    return invoice;
}

} // namespace merivane
