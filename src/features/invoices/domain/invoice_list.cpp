#include "features/invoices/domain/invoice_list.h"

#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {

bool passesStatus(const Invoice& invoice, StatusFilter filter, const QDate& today)
{
    switch (filter) {
    case StatusFilter::all:
        return true;
    case StatusFilter::open:
        return invoice.status == InvoiceStatus::issued || invoice.status == InvoiceStatus::partiallyPaid;
    case StatusFilter::overdue:
        return invoice.isOverdue(today);
    case StatusFilter::paid:
        return invoice.status == InvoiceStatus::paid;
    case StatusFilter::draft:
        return invoice.status == InvoiceStatus::draft;
    }
    return true;
}

} // namespace

QList<Invoice> InvoiceList::ofKind(const QList<Invoice>& invoices, InvoiceKind kind)
{
    QList<Invoice> out;
    for (const Invoice& invoice : invoices)
        if (invoice.kind == kind)
            out.append(invoice);
    std::stable_sort(out.begin(), out.end(), [](const Invoice& a, const Invoice& b) {
        if (a.date != b.date)
            return a.date > b.date;
        return a.createdAt.value_or(QDateTime()) > b.createdAt.value_or(QDateTime());
    });
    return out;
}

bool InvoiceList::passesColumns(const Invoice& invoice, const ColumnFilters& columns)
{
    const QString number = columns.number.trimmed().toLower();
    if (!number.isEmpty() && !invoice.number.toLower().contains(number) && !invoice.supplierNumber.toLower().contains(number))
        return false;
    if (columns.partnerId && invoice.partnerId != *columns.partnerId)
        return false;
    const QDate day = invoice.date.date();
    if (columns.from && day < *columns.from)
        return false;
    // The whole chosen day counts: an invoice made at 14:30 on it passes.
    if (columns.to && day > *columns.to)
        return false;
    if (columns.lowest && invoice.gross() < *columns.lowest - 0.005)
        return false;
    if (columns.highest && invoice.gross() > *columns.highest + 0.005)
        return false;
    const QString enteredBy = columns.enteredBy.trimmed().toLower();
    return enteredBy.isEmpty() || invoice.createdBy().toLower().contains(enteredBy);
}

QList<Invoice> InvoiceList::shown(const QList<Invoice>& sorted, const InvoiceListView& view, const QDate& today)
{
    const QString search = view.search.toLower();
    QList<Invoice> out;
    for (const Invoice& invoice : sorted) {
        if (!search.isEmpty() && !invoice.number.toLower().contains(search) && !invoice.partnerName.toLower().contains(search)
            && !invoice.supplierNumber.toLower().contains(search))
            continue;
        if (view.type && invoice.type() != *view.type)
            continue;
        if (!passesColumns(invoice, view.columns))
            continue;
        if (!passesStatus(invoice, view.status, today))
            continue;
        out.append(invoice);
    }
    return out;
}

double InvoiceList::openTotal(const QList<Invoice>& sorted)
{
    double sum = 0;
    for (const Invoice& invoice : sorted)
        if (invoice.status == InvoiceStatus::issued || invoice.status == InvoiceStatus::partiallyPaid)
            sum += invoice.outstanding();
    return cents(sum);
}

std::optional<double> InvoiceList::amountBound(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return parseAmount(trimmed);
}

QList<Partner> InvoiceList::partnerChoices(QList<Partner> partners)
{
    std::stable_sort(partners.begin(), partners.end(), [](const Partner& a, const Partner& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    return partners;
}

QString InvoiceList::newInvoiceLabel(const AppL10n& l10n, InvoiceKind kind, const std::optional<DocType>& type)
{
    if (type && *type != localDocType(kind))
        return infoOf(*type).label;
    return kind == InvoiceKind::sale ? l10n.pick("Faturë e re", "New invoice", "Nova faktura") : l10n.pick("Blerje e re", "New purchase", "Nova nabavka");
}

QString InvoiceList::shownNumber(const Invoice& invoice)
{
    if (invoice.kind == InvoiceKind::purchase && !invoice.supplierNumber.isEmpty())
        return invoice.supplierNumber;
    return invoice.number;
}

ShownStatus InvoiceList::shownStatus(const Invoice& invoice, const QDate& today)
{
    if (invoice.isOverdue(today))
        return ShownStatus::overdue;
    switch (invoice.status) {
    case InvoiceStatus::draft:
        return ShownStatus::draft;
    case InvoiceStatus::issued:
        return ShownStatus::issued;
    case InvoiceStatus::partiallyPaid:
        return ShownStatus::partlyPaid;
    case InvoiceStatus::paid:
        return ShownStatus::paid;
    case InvoiceStatus::cancelled:
        return ShownStatus::cancelled;
    }
    return ShownStatus::draft;
}

QString InvoiceList::statusText(const AppL10n& l10n, ShownStatus status)
{
    switch (status) {
    case ShownStatus::overdue:
        return l10n.pick("Vonuar", "Overdue", "Kašnjenje");
    case ShownStatus::draft:
        return l10n.pick("Draft", "Draft", "Nacrt");
    case ShownStatus::issued:
        return l10n.pick("Lëshuar", "Issued", "Izdata");
    case ShownStatus::partlyPaid:
        return l10n.pick("Pjesërisht paguar", "Partly paid", "Delimično plaćena");
    case ShownStatus::paid:
        return l10n.pick("Paguar", "Paid", "Plaćena");
    case ShownStatus::cancelled:
        return l10n.pick("Anuluar", "Cancelled", "Stornirana");
    }
    return {};
}

} // namespace merivane
