#include "features/invoices/domain/invoice_list.h"

#include "core/utils/formats.h"
#include "core/utils/moment_keys.h"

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

// The invoices of the kind in the list's order, with what orders them.
std::vector<InvoiceOrder::Entry> entriesOf(const QList<Invoice>& invoices, InvoiceKind kind)
{
    MomentKeys moments;
    std::vector<InvoiceOrder::Entry> entries;
    entries.reserve(size_t(invoices.size()));
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        const Invoice& invoice = invoices.at(i);
        if (invoice.kind == kind)
            entries.push_back({moments.of(invoice.date), invoice.createdAt ? moments.of(*invoice.createdAt) : MomentKeys::none, i});
    }
    return entries;
}

// Newest date first; of one date, the later made first; ties keep the list's order, as a stable
// sort would. Positions differ, so no two entries are equal and any way of ordering gives one order.
bool comesBefore(const InvoiceOrder::Entry& a, const InvoiceOrder::Entry& b)
{
    if (a.date != b.date)
        return a.date > b.date;
    if (a.made != b.made)
        return a.made > b.made;
    return a.at < b.at;
}

bool narrowsNothing(const InvoiceListView& view)
{
    return view.search.isEmpty() && view.status == StatusFilter::all && !view.type && view.columns == ColumnFilters {};
}

} // namespace

InvoiceOrder::InvoiceOrder(std::vector<Entry> entries)
    : entries_(std::move(entries))
{
}

qsizetype InvoiceOrder::at(qsizetype row) const
{
    if (row >= ordered_) {
        // The next stretch is chosen from the rest by one selection and sorted; each stretch is at
        // least as long as all before it, so reading every row costs about one full sort.
        const qsizetype size = this->size();
        const qsizetype end = std::min(size, std::max({row + 1, 2 * ordered_, qsizetype(256)}));
        const auto first = entries_.begin() + ordered_;
        const auto last = entries_.begin() + end;
        if (end < size)
            std::nth_element(first, last, entries_.end(), comesBefore);
        std::sort(first, last, comesBefore);
        ordered_ = end;
    }
    return entries_[size_t(row)].at;
}

QList<qsizetype> InvoiceOrder::all() const
{
    QList<qsizetype> positions;
    positions.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        positions.append(at(row));
    return positions;
}

InvoiceListIndex::InvoiceListIndex(QList<Invoice> invoices, InvoiceKind kind)
    : invoices_(std::move(invoices))
    , kind_(kind)
    , entries_(entriesOf(invoices_, kind))
    , sorted_(std::make_shared<const InvoiceOrder>(entries_))
{
    double open = 0;
    for (const InvoiceOrder::Entry& entry : entries_) {
        const Invoice& invoice = invoices_.at(entry.at);
        if (isOpen(invoice))
            open += invoice.outstanding();
    }
    openTotal_ = cents(open);
}

bool InvoiceListIndex::isOf(const QList<Invoice>& invoices, InvoiceKind kind) const
{
    return kind == kind_ && invoices.size() == invoices_.size() && (invoices.isEmpty() || invoices.constData() == invoices_.constData());
}

std::shared_ptr<const InvoiceOrder> InvoiceListIndex::shown(const InvoiceListView& view, const QDate& today) const
{
    if (narrowsNothing(view))
        return sorted_;
    if (keys_.size() != qsizetype(entries_.size())) {
        keys_.clear();
        keys_.reserve(qsizetype(entries_.size()));
        for (const InvoiceOrder::Entry& entry : entries_)
            keys_.append(keyOf(invoices_.at(entry.at)));
    }
    const FoldedView folded(view);
    std::vector<InvoiceOrder::Entry> passing;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (passes(invoices_.at(entries_[i].at), keys_.at(qsizetype(i)), folded, today))
            passing.push_back(entries_[i]);
    return std::make_shared<const InvoiceOrder>(std::move(passing));
}

QList<Invoice> InvoiceListIndex::sortedInvoices() const
{
    QList<Invoice> out;
    out.reserve(sorted_->size());
    for (qsizetype row = 0; row < sorted_->size(); ++row)
        out.append(invoices_.at(sorted_->at(row)));
    return out;
}

QList<Invoice> InvoiceList::ofKind(const QList<Invoice>& invoices, InvoiceKind kind)
{
    std::vector<InvoiceOrder::Entry> entries = entriesOf(invoices, kind);
    std::sort(entries.begin(), entries.end(), comesBefore);
    QList<Invoice> out;
    out.reserve(qsizetype(entries.size()));
    for (const InvoiceOrder::Entry& entry : entries)
        out.append(invoices.at(entry.at));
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
