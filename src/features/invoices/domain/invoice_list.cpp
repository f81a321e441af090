#include "features/invoices/domain/invoice_list.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <limits>
#include <vector>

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

bool isOpen(const Invoice& invoice)
{
    return invoice.status == InvoiceStatus::issued || invoice.status == InvoiceStatus::partiallyPaid;
}

// Between the fields of a key: a search holding it is matched field by field instead.
constexpr QChar separator = QChar(0x1f);

InvoiceListIndex::Key keyOf(const Invoice& invoice)
{
    InvoiceListIndex::Key key;
    key.partnerAt = invoice.number.size() + 1;
    key.supplierAt = key.partnerAt + invoice.partnerName.size() + 1;
    key.text.reserve(key.supplierAt + invoice.supplierNumber.size());
    key.text.append(invoice.number).append(separator).append(invoice.partnerName).append(separator).append(invoice.supplierNumber);
    // Folded in place; the few letters that fold to two characters move the fields after them.
    key.text = std::move(key.text).toLower();
    if (key.text.size() != key.supplierAt + invoice.supplierNumber.size()) {
        const QString number = invoice.number.toLower();
        const QString partner = invoice.partnerName.toLower();
        key.partnerAt = number.size() + 1;
        key.supplierAt = key.partnerAt + partner.size() + 1;
        key.text = number + separator + partner + separator + invoice.supplierNumber.toLower();
    }
    key.gross = invoice.gross();
    return key;
}

QStringView numberOf(const InvoiceListIndex::Key& key) { return QStringView(key.text).first(key.partnerAt - 1); }
QStringView partnerOf(const InvoiceListIndex::Key& key) { return QStringView(key.text).sliced(key.partnerAt, key.supplierAt - 1 - key.partnerAt); }
QStringView supplierNumberOf(const InvoiceListIndex::Key& key) { return QStringView(key.text).sliced(key.supplierAt); }

// A view with its texts folded once for a whole list.
struct FoldedView {
    const InvoiceListView& view;
    QString search;
    bool searchHoldsSeparator;
    QString number;
    QString enteredBy;

    explicit FoldedView(const InvoiceListView& v)
        : view(v)
        , search(v.search.toLower())
        , searchHoldsSeparator(search.contains(separator))
        , number(v.columns.number.trimmed().toLower())
        , enteredBy(v.columns.enteredBy.trimmed().toLower())
    {
    }
};

bool matchesSearch(const InvoiceListIndex::Key& key, const FoldedView& folded)
{
    if (folded.search.isEmpty())
        return true;
    if (!folded.searchHoldsSeparator)
        return key.text.contains(folded.search);
    return numberOf(key).contains(folded.search) || partnerOf(key).contains(folded.search) || supplierNumberOf(key).contains(folded.search);
}

bool passesColumnFilters(const Invoice& invoice, const InvoiceListIndex::Key& key, const FoldedView& folded)
{
    const ColumnFilters& columns = folded.view.columns;
    if (!folded.number.isEmpty() && !numberOf(key).contains(folded.number) && !supplierNumberOf(key).contains(folded.number))
        return false;
    if (columns.partnerId && invoice.partnerId != *columns.partnerId)
        return false;
    const QDate day = invoice.date.date();
    if (columns.from && day < *columns.from)
        return false;
    // The whole chosen day counts: an invoice made at 14:30 on it passes.
    if (columns.to && day > *columns.to)
        return false;
    if (columns.lowest && key.gross < *columns.lowest - 0.005)
        return false;
    if (columns.highest && key.gross > *columns.highest + 0.005)
        return false;
    return folded.enteredBy.isEmpty() || invoice.createdBy().toLower().contains(folded.enteredBy);
}

bool passes(const Invoice& invoice, const InvoiceListIndex::Key& key, const FoldedView& folded, const QDate& today)
{
    if (!matchesSearch(key, folded))
        return false;
    if (folded.view.type && invoice.type() != *folded.view.type)
        return false;
    if (!passesColumnFilters(invoice, key, folded))
        return false;
    return passesStatus(invoice, folded.view.status, today);
}

// A moment as a number that orders like the moment itself; no moment comes before every moment.
qint64 momentKey(const QDateTime& moment)
{
    return moment.isValid() ? moment.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

// Positions of the invoices of the kind, newest date first; of one date, the later made first.
QList<qsizetype> sortedPositions(const QList<Invoice>& invoices, InvoiceKind kind)
{
    struct Entry {
        qint64 date;
        qint64 made;
        qsizetype at;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(invoices.size()));
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        const Invoice& invoice = invoices.at(i);
        if (invoice.kind == kind)
            entries.push_back({momentKey(invoice.date), momentKey(invoice.createdAt.value_or(QDateTime())), i});
    }
    // Ties keep the list's order, as a stable sort would.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.date != b.date)
            return a.date > b.date;
        if (a.made != b.made)
            return a.made > b.made;
        return a.at < b.at;
    });
    QList<qsizetype> positions;
    positions.reserve(qsizetype(entries.size()));
    for (const Entry& entry : entries)
        positions.append(entry.at);
    return positions;
}

} // namespace

InvoiceListIndex::InvoiceListIndex(QList<Invoice> invoices, InvoiceKind kind)
    : invoices_(std::move(invoices))
    , kind_(kind)
    , sorted_(sortedPositions(invoices_, kind))
{
    keys_.reserve(sorted_.size());
    double open = 0;
    for (qsizetype at : sorted_) {
        const Invoice& invoice = invoices_.at(at);
        keys_.append(keyOf(invoice));
        // What Invoice::outstanding() gives, from the gross already in the key.
        if (isOpen(invoice))
            open += cents(keys_.constLast().gross - invoice.paid());
    }
    openTotal_ = cents(open);
}

bool InvoiceListIndex::isOf(const QList<Invoice>& invoices, InvoiceKind kind) const
{
    return kind == kind_ && invoices.size() == invoices_.size() && (invoices.isEmpty() || invoices.constData() == invoices_.constData());
}

QList<qsizetype> InvoiceListIndex::shown(const InvoiceListView& view, const QDate& today) const
{
    const FoldedView folded(view);
    QList<qsizetype> out;
    for (qsizetype i = 0; i < sorted_.size(); ++i) {
        const Invoice& invoice = invoices_.at(sorted_.at(i));
        if (passes(invoice, keys_.at(i), folded, today))
            out.append(sorted_.at(i));
    }
    return out;
}

QList<Invoice> InvoiceListIndex::sortedInvoices() const
{
    QList<Invoice> out;
    out.reserve(sorted_.size());
    for (qsizetype at : sorted_)
        out.append(invoices_.at(at));
    return out;
}

QList<Invoice> InvoiceList::ofKind(const QList<Invoice>& invoices, InvoiceKind kind)
{
    QList<Invoice> out;
    for (qsizetype at : sortedPositions(invoices, kind))
        out.append(invoices.at(at));
    return out;
}

bool InvoiceList::passesColumns(const Invoice& invoice, const ColumnFilters& columns)
{
    InvoiceListView view;
    view.columns = columns;
    return passesColumnFilters(invoice, keyOf(invoice), FoldedView(view));
}

QList<Invoice> InvoiceList::shown(const QList<Invoice>& sorted, const InvoiceListView& view, const QDate& today)
{
    const FoldedView folded(view);
    QList<Invoice> out;
    for (const Invoice& invoice : sorted)
        if (passes(invoice, keyOf(invoice), folded, today))
            out.append(invoice);
    return out;
}

double InvoiceList::openTotal(const QList<Invoice>& sorted)
{
    double sum = 0;
    for (const Invoice& invoice : sorted)
        if (isOpen(invoice))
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
