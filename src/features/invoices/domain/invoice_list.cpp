#include "features/invoices/domain/invoice_list.h"

#include "core/utils/formats.h"
#include "core/utils/moment_keys.h"

#include <algorithm>
#include <limits>
#include <string_view>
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

// After each folded field in the index's text: no typed search holds it, so a hit never runs from
// one field into the next. A search that does hold it is matched field by field.
constexpr QChar separator = QChar(0x1f);

// Whether `text` holds `word`: the standard library's plain scan, which on the few dozen characters
// of one invoice's texts costs less than setting up QStringView's general search at each invoice.
bool holds(QStringView text, QStringView word)
{
    return std::u16string_view(text.utf16(), size_t(text.size())).find(std::u16string_view(word.utf16(), size_t(word.size())))
           != std::u16string_view::npos;
}

// The folded number, partner and supplier number of one invoice, as the search and the number
// filter read them.
struct Fields {
    QStringView number;
    QStringView partner;
    QStringView supplierNumber;
};

// One invoice's fields folded on their own, for the lists that are filtered without an index.
struct FoldedInvoice {
    QString number;
    QString partner;
    QString supplierNumber;

    explicit FoldedInvoice(const Invoice& invoice)
        : number(invoice.number.toLower())
        , partner(invoice.partnerName.toLower())
        , supplierNumber(invoice.supplierNumber.toLower())
    {
    }
    Fields fields() const { return {number, partner, supplierNumber}; }
};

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

bool matchesSearch(const Fields& fields, const FoldedView& folded)
{
    if (folded.search.isEmpty())
        return true;
    return fields.number.contains(folded.search) || fields.partner.contains(folded.search) || fields.supplierNumber.contains(folded.search);
}

// The column filters, the type and the status chip: all but the search. `gross` is asked only
// when an amount bound is set.
template <class Gross>
bool passesAllButSearch(const Invoice& invoice, const Fields& fields, Gross gross, const FoldedView& folded, const QDate& today)
{
    if (folded.view.type && invoice.type() != *folded.view.type)
        return false;
    const ColumnFilters& columns = folded.view.columns;
    if (!folded.number.isEmpty() && !fields.number.contains(folded.number) && !fields.supplierNumber.contains(folded.number))
        return false;
    if (columns.partnerId && invoice.partnerId != *columns.partnerId)
        return false;
    const QDate day = invoice.date.date();
    if (columns.from && day < *columns.from)
        return false;
    // The whole chosen day counts: an invoice made at 14:30 on it passes.
    if (columns.to && day > *columns.to)
        return false;
    if (columns.lowest || columns.highest) {
        const double amount = gross();
        if (columns.lowest && amount < *columns.lowest - 0.005)
            return false;
        if (columns.highest && amount > *columns.highest + 0.005)
            return false;
    }
    if (!folded.enteredBy.isEmpty() && !invoice.createdBy().contains(folded.enteredBy, Qt::CaseInsensitive))
        return false;
    return passesStatus(invoice, folded.view.status, today);
}

// Writes `field` folded into `text` from `at`, growing the text when it lacks room, and returns
// where it ends. Most fields are ASCII and are folded as they are copied; any other is folded by
// Qt, whose folding may change its length (a dotted capital I becomes two).
qsizetype foldInto(QString& text, qsizetype at, const QString& field)
{
    const auto makeRoom = [&text, at](qsizetype length) {
        if (text.size() < at + length)
            text.resize(std::max(2 * text.size(), at + length));
    };
    makeRoom(field.size());
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + at;
    const char16_t* in = reinterpret_cast<const char16_t*>(field.constData());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char16_t unit = in[i];
        if (unit >= 0x80) {
            const QString folded = field.toLower();
            makeRoom(folded.size());
            std::copy_n(folded.constData(), folded.size(), text.data() + at);
            return at + folded.size();
        }
        out[i] = unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    }
    return at + field.size();
}

// The invoices of the kind in the list's order, with what orders them.
std::vector<InvoiceOrder::Entry> entriesOf(const QList<Invoice>& invoices, InvoiceKind kind)
{
    MomentKeys moments;
    std::vector<InvoiceOrder::Entry> entries;
    entries.reserve(size_t(invoices.size()));
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        const Invoice& invoice = invoices.at(i);
        if (invoice.kind != kind)
            continue;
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

// The rows a page shows first, several screenfuls: chosen from a long list by reading it, without
// copying it.
constexpr size_t firstRows = 256;

} // namespace

InvoiceOrder::InvoiceOrder(std::vector<Entry> entries)
    : size_(qsizetype(entries.size()))
    , entries_(std::move(entries))
{
}

InvoiceOrder::InvoiceOrder(Entries entries, Places places)
    : size_(qsizetype(places ? places->size() : entries->size()))
    , shared_(std::move(entries))
    , places_(std::move(places))
    , copied_(false)
{
}

const InvoiceOrder::Entry& InvoiceOrder::chosen(size_t i) const
{
    return (*shared_)[places_ ? (*places_)[i] : i];
}

// The first `count` in order, by one read of the chosen entries: candidates are gathered until
// there are twice as many, then cut back to the best `count`; from then on an entry that does not
// come before the last of those is passed over with one comparison. A list that comes oldest
// first, where every entry is a candidate, still costs only a few comparisons an entry.
void InvoiceOrder::chooseFirstRows(size_t count) const
{
    std::vector<Entry> first;
    first.reserve(2 * count);
    const auto cutBack = [&first, count] {
        std::nth_element(first.begin(), first.begin() + qsizetype(count) - 1, first.end(), comesBefore);
        first.resize(count);
    };
    std::optional<Entry> bound; // the last of the best found so far, once there are `count` of them
    const size_t size = size_t(this->size());
    for (size_t i = 0; i < size; ++i) {
        const Entry& entry = chosen(i);
        if (bound && !comesBefore(entry, *bound))
            continue;
        first.push_back(entry);
        if (first.size() == 2 * count) {
            cutBack();
            bound = first.back();
        }
    }
    if (first.size() > count)
        cutBack();
    std::sort(first.begin(), first.end(), comesBefore);
    entries_ = std::move(first);
    ordered_ = qsizetype(entries_.size());
}

// Every chosen entry copied, those already in order first: they are the ones that do not come
// after the last of them.
void InvoiceOrder::copyChosen() const
{
    std::vector<Entry> all;
    all.reserve(size_t(size()));
    for (size_t i = 0; i < size_t(size()); ++i)
        all.push_back(chosen(i));
    if (ordered_ > 0) {
        const Entry last = entries_.back();
        std::partition(all.begin(), all.end(), [&last](const Entry& entry) { return !comesBefore(last, entry); });
        std::copy(entries_.begin(), entries_.end(), all.begin());
    }
    entries_ = std::move(all);
    copied_ = true;
    shared_.reset();
    places_.reset();
}

qsizetype InvoiceOrder::at(qsizetype row) const
{
    if (row < ordered_)
        return entries_[size_t(row)].at;
    if (!copied_) {
        if (size_t(row) < firstRows && size_t(size()) > firstRows) {
            chooseFirstRows(firstRows);
            return entries_[size_t(row)].at;
        }
        copyChosen();
    }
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
    , entries_(std::make_shared<const std::vector<InvoiceOrder::Entry>>(entriesOf(invoices_, kind)))
    , sorted_(std::make_shared<const InvoiceOrder>(entries_))
{
}

bool InvoiceListIndex::isOf(const QList<Invoice>& invoices, InvoiceKind kind) const
{
    return kind == kind_ && invoices.size() == invoices_.size() && (invoices.isEmpty() || invoices.constData() == invoices_.constData());
}

void InvoiceListIndex::addUpOpen(size_t count) const
{
    const size_t end = std::min(entries().size(), openCounted_ + count);
    for (; openCounted_ < end; ++openCounted_) {
        const Invoice& invoice = invoices_.at(entries()[openCounted_].at);
        if (isOpen(invoice))
            openSum_ += invoice.outstanding();
    }
}

bool InvoiceListIndex::addUpOpenAhead(qsizetype count)
{
    addUpOpen(size_t(std::max<qsizetype>(count, 0)));
    return hasOpenTotal();
}

double InvoiceListIndex::openTotal() const
{
    addUpOpen(entries().size());
    return cents(openSum_);
}

void InvoiceListIndex::foldTexts(size_t count) const
{
    if (fieldStarts_.size() == 3 * entries().size() + 1)
        return;
    const size_t first = foldedCount();
    const size_t end = std::min(entries().size(), first + count);
    // While the text is folded in slices, its size is its room and the last of fieldStarts_ is
    // where the folded part ends; the room is cut to the text at the last slice.
    qsizetype at = 0;
    if (fieldStarts_.empty()) {
        // Room for the whole text at the length of the first few invoices' fields, with a
        // quarter to spare, so that it is seldom copied as it grows.
        const size_t sampled = std::min(entries().size(), size_t(256));
        qsizetype length = 0;
        for (size_t place = 0; place < sampled; ++place) {
            const Invoice& invoice = invoices_.at(entries()[place].at);
            length += invoice.number.size() + invoice.partnerName.size() + invoice.supplierNumber.size() + 3;
        }
        texts_.resize(sampled > 0 ? length * qsizetype(entries().size()) / qsizetype(sampled) * 5 / 4 : 0);
        fieldStarts_.reserve(3 * entries().size() + 1);
    } else {
        at = fieldStarts_.back();
        fieldStarts_.pop_back();
    }
    for (size_t place = first; place < end; ++place) {
        const Invoice& invoice = invoices_.at(entries()[place].at);
        for (const QString* field : {&invoice.number, &invoice.partnerName, &invoice.supplierNumber}) {
            fieldStarts_.push_back(at);
            at = foldInto(texts_, at, *field);
            if (at == texts_.size())
                texts_.resize(2 * at + 1);
            texts_[at++] = separator;
        }
    }
    fieldStarts_.push_back(at);
    if (end == entries().size())
        texts_.truncate(at);
}

bool InvoiceListIndex::foldTextsAhead(qsizetype count)
{
    foldTexts(size_t(std::max<qsizetype>(count, 0)));
    return fieldStarts_.size() == 3 * entries().size() + 1;
}

void InvoiceListIndex::workOutGrosses() const
{
    if (grosses_.size() == entries().size())
        return;
    grosses_.clear();
    grosses_.reserve(entries().size());
    for (const InvoiceOrder::Entry& entry : entries())
        grosses_.push_back(invoices_.at(entry.at).gross());
}

InvoiceListIndex::Searched& InvoiceListIndex::searchHits(const QString& search) const
{
    std::shared_ptr<const std::vector<quint32>> narrower;
    qsizetype narrowerLength = -1;
    for (Searched& searched : recent_) {
        if (searched.search == search)
            return searched;
        // Whatever holds the longer search holds every part of it.
        if (searched.search.size() > narrowerLength && search.contains(searched.search)) {
            narrower = searched.hits;
            narrowerLength = searched.search.size();
        }
    }
    const QStringView text(texts_);
    auto found = std::make_shared<std::vector<quint32>>();
    if (narrower) {
        for (const quint32 place : *narrower) {
            const qsizetype start = fieldStarts_[3 * place];
            if (holds(text.sliced(start, fieldStarts_[3 * place + 3] - start), search))
                found->push_back(place);
        }
    } else {
        // One scan of the whole text: from each hit, on to the next invoice's fields.
        size_t place = 0;
        for (qsizetype at = text.indexOf(search); at >= 0;) {
            while (fieldStarts_[3 * (place + 1)] <= at)
                ++place;
            found->push_back(quint32(place));
            if (place + 1 == entries().size())
                break;
            at = text.indexOf(search, fieldStarts_[3 * (place + 1)]);
        }
    }
    // The oldest go while those kept name more than twice the invoices of the kind.
    size_t named = found->size();
    for (const Searched& searched : recent_)
        named += searched.hits->size() + (searched.shown ? size_t(searched.shown->size()) : 0);
    while (!recent_.empty() && (named > 2 * entries().size() || recent_.size() >= 8)) {
        named -= recent_.front().hits->size() + (recent_.front().shown ? size_t(recent_.front().shown->size()) : 0);
        recent_.erase(recent_.begin());
    }
    recent_.push_back({search, std::move(found), nullptr});
    return recent_.back();
}

std::shared_ptr<const InvoiceOrder> InvoiceListIndex::shown(const InvoiceListView& view, const QDate& today) const
{
    if (narrowsNothing(view))
        return sorted_;
    const FoldedView folded(view);
    // A search without the separator is matched on the folded text of the whole list at once; the
    // fields one by one are read only by a search holding it and by the number filter.
    const bool scanned = !folded.search.isEmpty() && !folded.searchHoldsSeparator;
    const bool readsFields = (!folded.search.isEmpty() && !scanned) || !folded.number.isEmpty();
    if (scanned || readsFields)
        foldTexts(entries().size());
    if (view.columns.lowest || view.columns.highest)
        workOutGrosses();
    const QStringView text(texts_);
    std::vector<InvoiceOrder::Entry> passing;
    const auto consider = [&](size_t place) {
        Fields fields;
        if (readsFields) {
            const qsizetype* starts = fieldStarts_.data() + 3 * place;
            fields = {text.sliced(starts[0], starts[1] - 1 - starts[0]), text.sliced(starts[1], starts[2] - 1 - starts[1]),
                text.sliced(starts[2], starts[3] - 1 - starts[2])};
            if (!scanned && !matchesSearch(fields, folded))
                return;
        }
        if (passesAllButSearch(invoices_.at(entries()[place].at), fields, [&] { return grosses_[place]; }, folded, today))
            passing.push_back(entries()[place]);
    };
    if (scanned) {
        Searched& searched = searchHits(folded.search);
        const bool searchOnly = narrowsNothing(InvoiceListView {view.status, QString(), view.columns, view.type});
        if (searchOnly && searched.shown)
            return searched.shown;
        if (searchOnly) {
            // Every hit is shown: neither the invoices nor their entries are read again, a short
            // search hitting most of a long list costs no more than its scan.
            searched.shown = std::make_shared<const InvoiceOrder>(entries_, searched.hits);
            return searched.shown;
        }
        passing.reserve(searched.hits->size());
        for (const quint32 place : *searched.hits)
            consider(place);
    } else {
        for (size_t place = 0; place < entries().size(); ++place)
            consider(place);
    }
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
    const FoldedInvoice folded(invoice);
    return passesAllButSearch(invoice, folded.fields(), [&] { return invoice.gross(); }, FoldedView(view), QDate());
}

QList<Invoice> InvoiceList::shown(const QList<Invoice>& sorted, const InvoiceListView& view, const QDate& today)
{
    const FoldedView folded(view);
    QList<Invoice> out;
    for (const Invoice& invoice : sorted) {
        const FoldedInvoice texts(invoice);
        if (matchesSearch(texts.fields(), folded) && passesAllButSearch(invoice, texts.fields(), [&] { return invoice.gross(); }, folded, today))
            out.append(invoice);
    }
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
    return kind == InvoiceKind::sale ? l10n.translate("InvoiceList", "New invoice") : l10n.translate("InvoiceList", "New purchase");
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
        return l10n.translate("InvoiceList", "Overdue");
    case ShownStatus::draft:
        return l10n.translate("InvoiceList", "Draft");
    case ShownStatus::issued:
        return l10n.translate("InvoiceList", "Issued");
    case ShownStatus::partlyPaid:
        return l10n.translate("InvoiceList", "Partly paid");
    case ShownStatus::paid:
        return l10n.translate("InvoiceList", "Paid");
    case ShownStatus::cancelled:
        return l10n.translate("InvoiceList", "Cancelled");
    }
    return {};
}

} // namespace merivane
