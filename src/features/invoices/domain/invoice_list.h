#pragma once
// InvoiceList: which of a company's invoices the invoice list shows, in which order, and the figures
// and words of its header and rows: the search, the type, the column filters and the status chips,
// the open total, the new-invoice label and the status an invoice is shown with.
#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <memory>
#include <optional>
#include <vector>

namespace merivane {

// The status chips, in their order.
enum class StatusFilter { all, open, overdue, paid, draft };

// The seven column filters; an empty value lets everything through.
struct ColumnFilters {
    QString number;
    std::optional<QString> partnerId;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<double> lowest;
    std::optional<double> highest;
    QString enteredBy;

    bool operator==(const ColumnFilters&) const = default;
};

// What the user narrowed the list by; kept as long as the list page lives.
struct InvoiceListView {
    StatusFilter status = StatusFilter::all;
    QString search; // as typed: a blank in it is searched for too
    ColumnFilters columns;
    std::optional<DocType> type;

    bool operator==(const InvoiceListView&) const = default;
};

// Positions of invoices in a list, newest date first (of one date, the later made first; then the
// list's order), put in order only as far as they are read: the first rows of a long list are
// ready after one pass over it, the rest when they are asked for, so showing the top of a
// million invoices needs no full sort. Reading it is not thread-safe (it orders as it is read).
class InvoiceOrder {
public:
    struct Entry {
        qint64 date;
        qint64 made;
        qsizetype at;
    };
    using Entries = std::shared_ptr<const std::vector<Entry>>;
    using Places = std::shared_ptr<const std::vector<quint32>>;

    InvoiceOrder() = default;
    explicit InvoiceOrder(std::vector<Entry> entries);
    // Those of `entries` at `places` (every one when no places are given), shared with whoever made
    // them: the first rows are chosen by reading them, and they are copied to be put in order only
    // once a row past the first screenfuls is read.
    explicit InvoiceOrder(Entries entries, Places places = nullptr);

    qsizetype size() const { return size_; }
    // The position of the row-th invoice in order (row < size()).
    qsizetype at(qsizetype row) const;
    // Every position, in order.
    QList<qsizetype> all() const;

private:
    const Entry& chosen(size_t i) const;
    void chooseFirstRows(size_t count) const;
    void copyChosen() const;

    qsizetype size_ = 0;
    mutable Entries shared_; // let go once copied
    mutable Places places_;
    mutable std::vector<Entry> entries_; // every entry once copied; before, the first ordered_ only
    mutable bool copied_ = true;
    mutable qsizetype ordered_ = 0; // entries_[0, ordered_) are in their final places
};

// The invoices of one kind of a company's list in the list's order (as InvoiceList::ofKind): the
// list page makes it when a new list arrives and filters on it at every keystroke. Making it reads
// only what orders the invoices; the rest is worked out once, a slice at a time while the page is
// idle after the list arrived, and what is left when it is first needed: the open total
// (addUpOpenAhead, then openTotal), and what the search and the number filter read of each
// invoice, folded into one text for the whole list (foldTextsAhead, then the first search or
// number filter). The grosses are worked out at the first amount filter. None is done again at a
// keystroke. It shares the list it was made from and names its invoices by their position in it.
class InvoiceListIndex {
public:
    InvoiceListIndex() = default;
    InvoiceListIndex(QList<Invoice> invoices, InvoiceKind kind);

    // Made from this very list (the same shared list, not an equal copy) for this kind.
    bool isOf(const QList<Invoice>& invoices, InvoiceKind kind) const;
    const QList<Invoice>& invoices() const { return invoices_; }
    // Positions in invoices() of those of the kind, newest first.
    const std::shared_ptr<const InvoiceOrder>& sorted() const { return sorted_; }
    // Positions in invoices() of those the view shows, in order (as InvoiceList::shown).
    std::shared_ptr<const InvoiceOrder> shown(const InvoiceListView& view, const QDate& today) const;
    // What is still to be paid on the open invoices of the kind (as InvoiceList::openTotal); what
    // is not added up yet is added up now.
    double openTotal() const;
    bool hasOpenTotal() const { return openCounted_ == entries().size(); }
    // Adds up what is still to be paid on up to `count` more invoices; true once every one is.
    bool addUpOpenAhead(qsizetype count);
    // The invoices of the kind themselves, newest first.
    QList<Invoice> sortedInvoices() const;
    // Folds the search texts of up to `count` more invoices; true once every one is folded.
    bool foldTextsAhead(qsizetype count);

private:
    // One of the last searches: a search typed on from it is looked for among its hits only, and
    // one taken back to it is neither looked for nor ordered again.
    struct Searched {
        QString search;
        std::shared_ptr<const std::vector<quint32>> hits; // places in entries_, in order
        std::shared_ptr<const InvoiceOrder> shown;        // when nothing but the search narrowed the list
    };

    const std::vector<InvoiceOrder::Entry>& entries() const { return *entries_; }
    void addUpOpen(size_t count) const;
    // Folds the texts of the next `count` of entries_ not folded yet.
    void foldTexts(size_t count) const;
    size_t foldedCount() const { return fieldStarts_.size() / 3; }
    void workOutGrosses() const;
    // Those of entries_ whose folded texts hold `search` (folded, without the separator), kept
    // among the last searches.
    Searched& searchHits(const QString& search) const;

    QList<Invoice> invoices_;
    InvoiceKind kind_ = InvoiceKind::sale;
    InvoiceOrder::Entries entries_ = std::make_shared<const std::vector<InvoiceOrder::Entry>>(); // those of the kind, in the list's order
    std::shared_ptr<const InvoiceOrder> sorted_ = std::make_shared<const InvoiceOrder>();
    // The number, partner and supplier number of every one of entries_, folded, one after another,
    // each followed by a separator; fieldStarts_[3 * i + f] is where field f of entry i begins and,
    // once every entry is folded, the last element is where the text ends.
    mutable QString texts_;
    mutable std::vector<qsizetype> fieldStarts_;
    mutable std::vector<double> grosses_; // by place in entries_, made at the first amount filter
    mutable std::vector<Searched> recent_; // the oldest first
    // The open amounts of the first openCounted_ of entries_, summed in the list's order.
    mutable size_t openCounted_ = 0;
    mutable double openSum_ = 0;
};

// How an invoice's state is shown, by the first that applies.
enum class ShownStatus { overdue, draft, issued, partlyPaid, paid, cancelled };

namespace InvoiceList {

// The invoices of the kind, newest date first; of one date, the later made first.
QList<Invoice> ofKind(const QList<Invoice>& invoices, InvoiceKind kind);
// Those of `sorted` that pass the search, the type, the column filters and the status chip, in order.
QList<Invoice> shown(const QList<Invoice>& sorted, const InvoiceListView& view, const QDate& today);
bool passesColumns(const Invoice& invoice, const ColumnFilters& columns);
// What is still to be paid on the open invoices, whatever is searched or filtered.
double openTotal(const QList<Invoice>& sorted);
// An amount bound as typed: nothing for an empty text, else the amount read (0 when unreadable).
std::optional<double> amountBound(const QString& text);
// The partners offered by the partner filter: every partner, by name in character-code order.
QList<Partner> partnerChoices(QList<Partner> partners);
// "Faturë e re", "Blerje e re", or the label of the chosen type other than the local ones.
QString newInvoiceLabel(const AppL10n& l10n, InvoiceKind kind, const std::optional<DocType>& type);
// The number a row shows: a purchase's supplier number when it has one, else the own number.
QString shownNumber(const Invoice& invoice);

ShownStatus shownStatus(const Invoice& invoice, const QDate& today);
QString statusText(const AppL10n& l10n, ShownStatus status);

} // namespace InvoiceList

} // namespace merivane
