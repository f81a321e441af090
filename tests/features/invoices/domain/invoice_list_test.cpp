/*
 * Checks how the invoice list is sorted, filtered and totalled, against lists written out by hand
 * and by comparing two paths with each other. The plain path, InvoiceList, sorts a list with
 * ofKind and filters it with shown. The indexed path, InvoiceListIndex, hands out orders of
 * positions in the list it was given, each an InvoiceOrder that settles its rows as they are read.
 * Folding texts and adding up the open total can be done ahead in slices or on first use, and both
 * ways must give the same result. Due dates are measured against one fixed day.
 */
#include "features/invoices/domain/invoice_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace merivane;

namespace {

// Fixed so that due dates can be reckoned: with ten days to pay, an open invoice dated 10 March or
// earlier is overdue, one dated 15 March is not.
const QDate today(2026, 3, 20);

// Rows are filled by position, so reordering these fields changes what the tables below mean. Left
// alone, a row is issued on 1 March over 118.00 gross and was due on 11 March.
struct Doc {
    const char* id;
    InvoiceStatus status = InvoiceStatus::issued;
    double net = 100;
    QDate date = QDate(2026, 3, 1);
    std::optional<DocType> type = std::nullopt;
    double paid = 0;
};

Invoice invoiceOf(const Doc& d)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(d.id);
    invoice.kind = InvoiceKind::sale;
    invoice.number = QStringLiteral("F-") + invoice.id;
    invoice.partnerName = QStringLiteral("Blerësi ") + invoice.id;
    invoice.status = d.status;
    invoice.date = QDateTime(d.date, QTime(0, 0));
    invoice.dueDate = invoice.date.addDays(10);
    invoice.docType = d.type;
    InvoiceLine line;
    line.id = QStringLiteral("l");
    line.description = QStringLiteral("Mall");
    // The sign of the document type goes into the quantity, so a credit note of 50 comes to -59.00
    // gross while its unit price stays positive.
    line.quantity = d.type ? infoOf(*d.type).sign : 1;
    line.unitPrice = d.net;
    line.vatRate = VatRate::standard;
    invoice.lines = {line};
    if (d.paid != 0) {
        Payment payment;
        payment.id = QStringLiteral("p");
        payment.amount = d.paid;
        invoice.payments = {payment};
    }
    return invoice;
}

QStringList idsOf(const QList<Invoice>& invoices)
{
    QStringList ids;
    for (const Invoice& invoice : invoices)
        ids << invoice.id;
    return ids;
}

} // namespace

// The purchase is dropped. Of the two invoices dated 5 March, the one made at 15:00 comes before
// the one made at 9:00; createdAt decides between equal dates only.
TEST(InvoiceList, NewestFirstAndTheLaterMadeFirstOnOneDay)
{
    Invoice early = invoiceOf({"early", InvoiceStatus::issued, 1, QDate(2026, 3, 5)});
    early.createdAt = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    Invoice late = invoiceOf({"late", InvoiceStatus::issued, 1, QDate(2026, 3, 5)});
    late.createdAt = QDateTime(QDate(2026, 3, 5), QTime(15, 0));
    Invoice purchase = invoiceOf({"purchase"});
    purchase.kind = InvoiceKind::purchase;
    const QList<Invoice> sorted =
        InvoiceList::ofKind({invoiceOf({"old", InvoiceStatus::issued, 1, QDate(2026, 1, 2)}), early, purchase, late}, InvoiceKind::sale);
    EXPECT_EQ(idsOf(sorted), (QStringList {"late", "early", "old"}));
}

TEST(InvoiceList, TheOpenTotalIgnoresWhatIsSearchedOrFiltered)
{
    // 236.00 unpaid, 118.00 with 50.00 paid, and a paid, a draft and a cancelled one.
    const QList<Invoice> sorted {invoiceOf({"a", InvoiceStatus::issued, 200}),
                                 invoiceOf({"b", InvoiceStatus::partiallyPaid, 100, QDate(2026, 3, 1), std::nullopt, 50}),
                                 invoiceOf({"c", InvoiceStatus::paid, 100, QDate(2026, 3, 1), std::nullopt, 118}),
                                 invoiceOf({"d", InvoiceStatus::draft, 100}), invoiceOf({"e", InvoiceStatus::cancelled, 100})};
    // 200 net is 236.00 gross with nothing paid, and the partly paid one has 118.00 - 50.00 =
    // 68.00 left: 304.00 together. The draft and the cancelled invoice add nothing although no
    // payment covers them.
    EXPECT_DOUBLE_EQ(InvoiceList::openTotal(sorted), 304.00);
}

TEST(InvoiceList, SearchTypeColumnsAndStatusNarrowTheList)
{
    Invoice lirak = invoiceOf({"lirak", InvoiceStatus::issued, 2000, QDate(2026, 3, 5)});
    lirak.extra["created_by"] = "Lirak Tivar";
    // The due date was worked out before this line and stays at 15 March, so this invoice still
    // counts as overdue; only the time of day of its date changes.
    lirak.date = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
    // The blank in the id also reaches number and partner. A search for "x " must find this one
    // alone; trimmed to "x" it would take in "export" as well.
    Invoice blank = invoiceOf({"x y"});
    // These are not in date order, and the expected lists keep the order given here: shown only
    // filters, sorting is the work of ofKind.
    const QList<Invoice> sorted {invoiceOf({"overdue", InvoiceStatus::issued, 100, QDate(2026, 2, 1)}),
                                 invoiceOf({"recent", InvoiceStatus::issued, 100, QDate(2026, 3, 15)}),
                                 invoiceOf({"cancelled", InvoiceStatus::cancelled, 100, QDate(2026, 2, 1)}),
                                 invoiceOf({"credit", InvoiceStatus::issued, 50, QDate(2026, 3, 2), DocType::creditNote}),
                                 invoiceOf({"export", InvoiceStatus::paid, 10, QDate(2026, 3, 3), DocType::saleExport, 10}),
                                 lirak,
                                 blank};
    struct Case {
        const char* name;
        InvoiceListView view;
        QStringList expected;
    };
    const auto view = [](StatusFilter status, const char* search = "", std::optional<DocType> type = std::nullopt,
                         ColumnFilters columns = {}) { return InvoiceListView {status, QString::fromUtf8(search), columns, type}; };
    ColumnFilters lowestLetters;
    // Letters give a bound, not the absence of one: it lets the export of 11.80 through and keeps
    // the credit note of -59.00 out. Blank text gives no bound at all.
    lowestLetters.lowest = InvoiceList::amountBound(QStringLiteral("abc"));
    ColumnFilters toMarch5;
    toMarch5.to = QDate(2026, 3, 5);
    toMarch5.from = QDate(2026, 3, 5);
    ColumnFilters crossed;
    crossed.from = QDate(2026, 3, 10);
    crossed.to = QDate(2026, 3, 1);
    ColumnFilters enteredBy;
    enteredBy.enteredBy = QStringLiteral(" lir ");
    ColumnFilters number;
    // Finds F-recent once the blanks are cut off and case is ignored; the general search, by
    // contrast, keeps its blanks.
    number.number = QStringLiteral("  f-REC ");
    const std::vector<Case> cases = {
        {"open", view(StatusFilter::open), {"overdue", "recent", "credit", "lirak", "x y"}},
        {"overdue is open too", view(StatusFilter::overdue), {"overdue", "lirak", "x y"}},
        {"cancelled only under all", view(StatusFilter::all, "cancel"), {"cancelled"}},
        {"a trailing blank is searched for", view(StatusFilter::all, "x "), {"x y"}},
        {"an unstored type is the local one", view(StatusFilter::all, "", DocType::saleLocal),
         {"overdue", "recent", "cancelled", "lirak", "x y"}},
        {"a type chip", view(StatusFilter::all, "", DocType::saleExport), {"export"}},
        {"a lowest amount of letters hides negative documents", view(StatusFilter::all, "", std::nullopt, lowestLetters),
         {"overdue", "recent", "cancelled", "export", "lirak", "x y"}},
        // An invoice made at 14:30 on the last chosen day is of that day.
        {"the to date takes the whole day", view(StatusFilter::all, "", std::nullopt, toMarch5), {"lirak"}},
        {"from after to empties the list", view(StatusFilter::all, "", std::nullopt, crossed), {}},
        {"entered by, trimmed and in any case", view(StatusFilter::all, "", std::nullopt, enteredBy), {"lirak"}},
        {"the number filter is trimmed", view(StatusFilter::all, "", std::nullopt, number), {"recent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(InvoiceList::shown(sorted, c.view, today)), c.expected);
    }
}

// The page's index: sorted once, filtered by position, its keys folded field by field.
TEST(InvoiceList, TheIndexSortsFiltersAndTotalsTheListItWasMadeFrom)
{
    Invoice early = invoiceOf({"early", InvoiceStatus::issued, 100, QDate(2026, 3, 5)});
    early.createdAt = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    Invoice late = invoiceOf({"late", InvoiceStatus::issued, 100, QDate(2026, 3, 5)});
    late.createdAt = QDateTime(QDate(2026, 3, 5), QTime(15, 0));
    // The key holds the partner between the number and the supplier number: the number filter
    // must read the two around it and never the partner. A dotted capital I folds to two
    // characters, which moves the fields after it.
    Invoice istanbul = invoiceOf({"ist", InvoiceStatus::issued, 200, QDate(2026, 2, 10)});
    istanbul.number = QString::fromUtf8("İST-7");
    istanbul.partnerName = QString::fromUtf8("İSTANBUL");
    istanbul.supplierNumber = QStringLiteral("ST-1");
    Invoice bought = invoiceOf({"bought", InvoiceStatus::issued, 500, QDate(2026, 3, 6)});
    bought.kind = InvoiceKind::purchase;
    // The purchase sits at position 4 and is counted in the positions the index hands out, so late
    // is at 5. They belong to this list, not to a list of the sales alone.
    const QList<Invoice> all {invoiceOf({"old", InvoiceStatus::paid, 100, QDate(2026, 1, 2), std::nullopt, 118}), early,
                              invoiceOf({"unmade", InvoiceStatus::issued, 100, QDate(2026, 3, 5)}), istanbul, bought, late};
    const InvoiceListIndex index(all, InvoiceKind::sale);

    EXPECT_EQ(idsOf(index.sortedInvoices()), (QStringList {"late", "early", "unmade", "ist", "old"}))
        << "of one date the later made first, one never stamped last";
    EXPECT_EQ(idsOf(index.sortedInvoices()), idsOf(InvoiceList::ofKind(all, InvoiceKind::sale)));
    // late, early and unmade are open with 118.00 each and ist with 236.00, together 590.00; old
    // is paid and bought is a purchase.
    EXPECT_DOUBLE_EQ(index.openTotal(), 3 * 118.0 + 236.0);

    struct Case {
        const char* name;
        InvoiceListView view;
        QStringList expected;
    };
    const auto searched = [](const QString& text) { return InvoiceListView {StatusFilter::all, text, {}, std::nullopt}; };
    const auto numbered = [](const char* number) {
        InvoiceListView view;
        view.columns.number = QString::fromLatin1(number);
        return view;
    };
    InvoiceListView open;
    open.status = StatusFilter::open;
    open.columns.lowest = 150;
    // The number İST-7 folds to one character more than it has. If its end were taken from the
    // unfolded length, the 7 would be cut off and "t-7" would not be found. The character 0x1f
    // stands between the fields of a key: "old", separator, "blerësi" would match across number
    // and partner if the key were searched as one text, so that search must come back empty.
    const std::vector<Case> cases = {
        {"everything", InvoiceListView {}, {"late", "early", "unmade", "ist", "old"}},
        {"the partner, in any case", searched(QStringLiteral("BUL")), {"ist"}},
        {"the supplier number", searched(QStringLiteral("st-1")), {"ist"}},
        {"the number filter reads the supplier number", numbered("st-1"), {"ist"}},
        {"the number filter never reads the partner", numbered("bul"), {}},
        {"the whole number after a letter folded to two", numbered("t-7"), {"ist"}},
        {"no match across two fields", searched(QString::fromUtf8("old blerësi")), {}},
        {"a search holding the separator matches one field at a time",
         searched(QStringLiteral("old") + QChar(0x1f) + QString::fromUtf8("blerësi")), {}},
        {"status and the lowest gross", open, {"ist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        for (qsizetype at : index.shown(c.view, today)->all())
            shown << all.at(at).id;
        EXPECT_EQ(shown, c.expected);
    }
    // The page folds the texts a slice at a time while it is idle and the first search folds the
    // rest: a slice that ends or begins beside the folded İ (two characters for one), or a fold
    // left halfway, must place every field where a fold at once does.
    struct Ahead {
        const char* name;
        qsizetype slice;
        int slices;
        bool allFolded;
    };
    // There are five sales to fold. One at a time takes five calls; two at a time is through after
    // the third (2 + 2 + 1), and the fourth must still answer true. Two or three folded out of
    // five answer false, as do three slices of zero.
    for (const Ahead& ahead : {Ahead {"one invoice, twice", 1, 2, false}, Ahead {"three, once", 3, 1, false},
             Ahead {"one at a time to the end", 1, 5, true}, Ahead {"two at a time, asked once more", 2, 4, true},
             Ahead {"none", 0, 3, false}}) {
        SCOPED_TRACE(ahead.name);
        // Folding is remembered in the index, so each row needs a new one; a fold finished by an
        // earlier row would leave nothing to slice.
        InvoiceListIndex folded(all, InvoiceKind::sale);
        bool done = false;
        for (int slice = 0; slice < ahead.slices; ++slice)
            done = folded.foldTextsAhead(ahead.slice);
        EXPECT_EQ(done, ahead.allFolded);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QStringList shown;
            for (qsizetype at : folded.shown(c.view, today)->all())
                shown << all.at(at).id;
            EXPECT_EQ(shown, c.expected);
        }
        EXPECT_TRUE(folded.foldTextsAhead(0)) << "the searches folded the rest";
    }
    EXPECT_TRUE(InvoiceListIndex().foldTextsAhead(0)) << "an empty list has nothing to fold";

    QList<Invoice> equal = all;
    // A copied QList shares its storage, so without detach the index would see the same list. isOf
    // goes by that storage and by the kind, not by comparing invoices.
    equal.detach();
    EXPECT_TRUE(index.isOf(all, InvoiceKind::sale));
    EXPECT_FALSE(index.isOf(equal, InvoiceKind::sale)) << "an equal list made anew is indexed anew";
    EXPECT_FALSE(index.isOf(all, InvoiceKind::purchase));
    EXPECT_TRUE(InvoiceListIndex().isOf({}, InvoiceKind::sale));
}

TEST(InvoiceList, AnOrderReadInAnyWayIsTheFullSortsOrder)
{
    // Few dates and made-moments among many entries, so ties run across the stretches the order
    // settles one at a time; an entry without a moment sorts last.
    const auto entriesOf = [](qsizetype count) {
        std::vector<InvoiceOrder::Entry> entries;
        // The first value is one of 13, or the lowest qint64 at every 97th entry, and the second
        // is one of 3. That makes at most 42 pairs for up to 3000 entries, so ties are frequent;
        // at tells tied entries apart.
        for (qsizetype at = 0; at < count; ++at)
            entries.push_back({at % 97 == 0 ? std::numeric_limits<qint64>::min() : (at * 7919) % 13, (at * 31) % 3, at});
        return entries;
    };
    // The yardstick is a stable sort by date and then by moment, both newest first. Full ties stay
    // in the order they came in, and InvoiceOrder has to settle them the same way. The entries are
    // taken by value, so the caller's stay unsorted.
    const auto sortedOf = [](std::vector<InvoiceOrder::Entry> entries) {
        std::stable_sort(entries.begin(), entries.end(), [](const InvoiceOrder::Entry& a, const InvoiceOrder::Entry& b) {
            return a.date != b.date ? a.date > b.date : a.made > b.made;
        });
        QList<qsizetype> positions;
        for (const InvoiceOrder::Entry& entry : entries)
            positions.append(entry.at);
        return positions;
    };
    // An order made of its own entries, of entries it shares, or of some of those: the shared
    // ones choose their first rows without copying and are copied when a row past them is read,
    // which must neither lose nor repeat a row, ties included.
    enum class Made { own, shared, atPlaces };
    struct Way {
        const char* name;
        Made made;
        qsizetype count;
    };
    struct Reads {
        const char* name;
        QList<qsizetype> firstRead; // rows read before the whole order
    };
    // The sizes go round the 256 rows that are chosen first: below, exactly at, and one past. With
    // places it takes 3 × 257 = 771 entries to choose 257, every third from 1 to 769.
    for (const Way& way : {Way {"its own entries", Made::own, 3000}, Way {"shared entries", Made::shared, 3000},
             Way {"every third of shared entries", Made::atPlaces, 3000}, Way {"fewer than the first rows", Made::shared, 40},
             Way {"exactly the first rows", Made::shared, 256}, Way {"one more than the first rows", Made::shared, 257},
             Way {"one more at places", Made::atPlaces, 3 * 257}}) {
        SCOPED_TRACE(way.name);
        const std::vector<InvoiceOrder::Entry> entries = entriesOf(way.count);
        const auto shared = std::make_shared<const std::vector<InvoiceOrder::Entry>>(entries);
        auto places = std::make_shared<std::vector<quint32>>();
        std::vector<InvoiceOrder::Entry> atPlaces;
        // A chosen entry keeps its own at, so the expected result names positions in the full list
        // and not in places. The first one chosen is place 1; place 0 is left out.
        for (quint32 place = 1; place < entries.size(); place += 3) {
            places->push_back(place);
            atPlaces.push_back(entries[place]);
        }
        const QList<qsizetype> expected = sortedOf(way.made == Made::atPlaces ? atPlaces : entries);
        // Reading settles rows, so each reading pattern gets an order that has not been read yet.
        const auto orderOf = [&] {
            switch (way.made) {
            case Made::own:
                return InvoiceOrder(entries);
            case Made::shared:
                return InvoiceOrder(shared);
            case Made::atPlaces:
                break;
            }
            return InvoiceOrder(shared, places);
        };
        const qsizetype last = expected.size() - 1;
        // The patterns differ in what is settled before all() is called: nothing, a few rows, the
        // far end, or rows on both sides of 256 and 512. Whatever was read before, all() must give
        // the full sort.
        for (const Reads& reads : std::vector<Reads> {{"from the top", {}},
                 {"the first rows, then one far down", {0, 1, 2, last / 2}},
                 {"the last row first", {last}},
                 {"rows just past a settled stretch", {0, 255, 256, 511, 512, 1023}}}) {
            SCOPED_TRACE(reads.name);
            const InvoiceOrder order = orderOf();
            ASSERT_EQ(order.size(), expected.size());
            for (const qsizetype row : reads.firstRead) {
                if (row >= expected.size())
                    continue;
                EXPECT_EQ(order.at(row), expected.at(row)) << row;
            }
            EXPECT_EQ(order.all(), expected);
        }
    }
    EXPECT_TRUE(InvoiceOrder().all().isEmpty());
    EXPECT_TRUE(InvoiceOrder(std::make_shared<const std::vector<InvoiceOrder::Entry>>()).all().isEmpty());
    // An empty list of places chooses no entry. Taking it for "no choice made" would give all ten.
    EXPECT_TRUE(InvoiceOrder(std::make_shared<const std::vector<InvoiceOrder::Entry>>(entriesOf(10)), std::make_shared<const std::vector<quint32>>())
                    .all()
                    .isEmpty())
        << "no places chosen";
}

// The page shows the first rows of the list it holds while a new list, with one invoice changed,
// is indexed: the order handed out before must go on reading the list it was made from, however
// far it was read.
TEST(InvoiceList, AnOrderReadHalfwayKeepsItsListWhenANewListIsIndexed)
{
    QList<Invoice> before;
    for (int i = 0; i < 600; ++i) {
        Invoice invoice = invoiceOf({"x", InvoiceStatus::issued, 100, QDate(2026, 3, 1).addDays(i % 5)});
        invoice.id = QString::number(i);
        before.append(invoice);
    }
    // The copy shares its storage with before until the next line writes to it. That write
    // detaches after, so invoice 599 keeps its 5 March in before and moves to 1 April in after
    // alone.
    QList<Invoice> after = before;
    after[599].date = QDateTime(QDate(2026, 4, 1), QTime(0, 0)); // the newest now, so the first row
    const InvoiceListIndex old(before, InvoiceKind::sale);
    const std::shared_ptr<const InvoiceOrder> shown = old.sorted();
    const QStringList expected = idsOf(InvoiceList::ofKind(before, InvoiceKind::sale));
    // Only the first row of 600 is read before the second index is made, so rows far down are
    // still to be settled from the old list.
    EXPECT_EQ(before.at(shown->at(0)).id, expected.at(0));
    const InvoiceListIndex changed(after, InvoiceKind::sale);
    EXPECT_EQ(after.at(changed.sorted()->at(0)).id, QStringLiteral("599"));
    QStringList read;
    for (const qsizetype at : shown->all())
        read << before.at(at).id;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(idsOf(changed.sortedInvoices()), idsOf(InvoiceList::ofKind(after, InvoiceKind::sale)));
}

// The page adds the open total up a slice at a time while it is idle: any way of slicing it, or
// asking for it before it is done, gives the total of the plain path, summed in the same order.
TEST(InvoiceList, TheOpenTotalAddedUpInSlicesIsTheWholeOnes)
{
    QList<Invoice> all;
    for (int i = 0; i < 50; ++i) {
        const InvoiceStatus status = i % 4 == 0 ? InvoiceStatus::paid : i % 4 == 1 ? InvoiceStatus::partiallyPaid : InvoiceStatus::issued;
        // Binary fractions cannot hold most of these cents exactly, so the order of adding can
        // change the last digits of the sum.
        Invoice invoice = invoiceOf({"x", status, 10.01 + i * 3.37, QDate(2026, 3, 1).addDays(i % 3), std::nullopt, i % 4 == 1 ? 5.55 : 0});
        invoice.id = QString::number(i);
        // Positions 0, 7, 14 and so on up to 49 become purchases, eight of the fifty, which leaves
        // 42 sales.
        if (i % 7 == 0)
            invoice.kind = InvoiceKind::purchase;
        all.append(invoice);
    }
    const double expected = InvoiceList::openTotal(InvoiceList::ofKind(all, InvoiceKind::sale));
    ASSERT_GT(expected, 0);
    struct Case {
        const char* name;
        qsizetype slice;
        int slices;
        bool allAdded;
    };
    // A slice counts sales, not all invoices: seven times seven is 49, enough for the 42 sales but
    // not for the fifty invoices. Ten slices of one leave the total unfinished, and slices of zero
    // add nothing.
    for (const Case& c : {Case {"nothing ahead", 0, 2, false}, Case {"one at a time, part of the way", 1, 10, false},
             Case {"seven at a time to the end", 7, 7, true}, Case {"all at once", 1000, 1, true}}) {
        SCOPED_TRACE(c.name);
        InvoiceListIndex index(all, InvoiceKind::sale);
        bool done = false;
        for (int slice = 0; slice < c.slices; ++slice)
            done = index.addUpOpenAhead(c.slice);
        EXPECT_EQ(done, c.allAdded);
        EXPECT_EQ(index.hasOpenTotal(), c.allAdded);
        EXPECT_DOUBLE_EQ(index.openTotal(), expected);
        EXPECT_TRUE(index.hasOpenTotal()) << "asking for the total adds up the rest";
    }
    EXPECT_TRUE(InvoiceListIndex().hasOpenTotal()) << "an empty list has nothing to add up";
    EXPECT_DOUBLE_EQ(InvoiceListIndex().openTotal(), 0);
}

// The page holds one order while the user narrows the list: each order it is handed, read a few
// rows at a time and in any order, must be the plain path's (sorted whole, then filtered), whether
// its search was looked for anew, among an earlier search's hits or not again; and an order read
// halfway keeps its rows when another view is made in between.
TEST(InvoiceList, TheIndexAgreesWithTheWholeSortWhileTheViewChanges)
{
    // Seven dates, two made-moments and invoices never stamped: long runs of ties. The partners of
    // the later half have longer names than the first invoices, from which the room for the
    // folded text is guessed: the text grows while it is folded.
    QList<Invoice> all;
    // Every fifth of the 1200 is a purchase. The 960 sales left are far more than the 256 rows
    // chosen first, so the reads below also reach rows that are settled later.
    for (int i = 0; i < 1200; ++i) {
        Invoice invoice = invoiceOf({"x", i % 4 == 0 ? InvoiceStatus::paid : InvoiceStatus::issued, 40.0 + i % 50, QDate(2026, 3, 1).addDays(i % 7)});
        invoice.id = QString::number(i);
        invoice.number = QStringLiteral("F-%1").arg(i);
        invoice.partnerName = QStringLiteral("Blerësi %1").arg(i % 11) + (i >= 600 ? QStringLiteral(" dhe ortakët e tij në Prishtinë") : QString());
        if (i % 3 != 0)
            invoice.createdAt = QDateTime(invoice.date.date(), QTime(9 + i % 2, 0));
        if (i % 5 == 0)
            invoice.kind = InvoiceKind::purchase;
        all.append(invoice);
    }
    const QList<Invoice> plain = InvoiceList::ofKind(all, InvoiceKind::sale);
    const auto expectedOf = [&](const InvoiceListView& view) { return idsOf(InvoiceList::shown(plain, view, today)); };
    const auto idsAt = [&](const QList<qsizetype>& positions) {
        QStringList ids;
        for (const qsizetype at : positions)
            ids << all.at(at).id;
        return ids;
    };

    // These views build on one another. "13" extends "1", so its hits lie among those of the
    // shorter search; the third view keeps the text and changes only the status. Whatever the
    // index reuses between them must not change the result.
    InvoiceListView searched;
    searched.search = QStringLiteral("1");
    InvoiceListView typedOn;
    typedOn.search = QStringLiteral("13");
    InvoiceListView typedOnOpen = typedOn;
    typedOnOpen.status = StatusFilter::open;
    InvoiceListView openAbove50;
    openAbove50.status = StatusFilter::open;
    // The bound is on the gross: net amounts of 40, 41 and 42 come to 47.20, 48.38 and 49.56 and
    // are hidden, while 43 comes to 50.74 and is shown.
    openAbove50.columns.lowest = 50;
    openAbove50.search = QStringLiteral("blerësi 3");
    struct Step {
        const char* name;
        InvoiceListView view;
        QList<qsizetype> rowsRead; // the rows the page reads of this view before the next one
    };
    // The sequence matters: on one index a search is made, narrowed, replaced, dropped and then
    // taken back. Row 400 lies past the first 256 and row 3 is read after it, so going back up
    // must work too.
    const std::vector<Step> steps = {
        {"everything, its first rows", InvoiceListView {}, {0, 1, 2}},
        {"a search, its first rows and one far down", searched, {0, 1, 400, 3}},
        {"the search typed on", typedOn, {0, 2}},
        {"the longer search and a status chip", typedOnOpen, {1}},
        {"status, amount and partner", openAbove50, {5, 0}},
        {"everything again, read through", InvoiceListView {}, {}},
        {"the search taken back, its last row first", searched, {}},
        {"the longer search again", typedOn, {20}},
    };
    const InvoiceListIndex index(all, InvoiceKind::sale);
    std::vector<std::shared_ptr<const InvoiceOrder>> held;
    std::vector<QStringList> expectedByStep;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QStringList expected = expectedOf(step.view);
        expectedByStep.push_back(expected);
        ASSERT_GT(expected.size(), 10);
        const std::shared_ptr<const InvoiceOrder> order = index.shown(step.view, today);
        ASSERT_EQ(order->size(), expected.size());
        QList<qsizetype> rows = step.rowsRead;
        if (rows.isEmpty())
            rows = {order->size() - 1};
        for (const qsizetype row : rows)
            EXPECT_EQ(all.at(order->at(row)).id, expected.at(row)) << row;
        // Holding each order lets it be read in full below, after later views have used the same
        // index. If an order lost its rows to a later one, it would show there.
        held.push_back(order);
    }
    // Every order handed out, read whole after the others were made and read.
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(idsAt(held[i]->all()), expectedByStep[i]);
    }
    EXPECT_EQ(idsOf(index.sortedInvoices()), idsOf(plain));
}

TEST(InvoiceList, AmountsPartnersAndLabels)
{
    // The separator that comes last is the decimal one, so both spellings give 2345.75, and the
    // currency sign is passed over. value_or(-1) turns a missing value into a failed comparison.
    for (const char* typed : {"2.345,75", "2,345.75", "€ 2.345,75"})
        EXPECT_DOUBLE_EQ(InvoiceList::amountBound(QString::fromUtf8(typed)).value_or(-1), 2345.75) << typed;
    EXPECT_FALSE(InvoiceList::amountBound(QStringLiteral("  ")).has_value());

    QList<Partner> partners;
    // Names are expected in the order of their character codes: capitals come before small
    // letters, so alfa lands after Zeta.
    for (const char* name : {"Zeta", "alfa", "Beta"}) {
        Partner p;
        p.name = QString::fromLatin1(name);
        partners.append(p);
    }
    QStringList names;
    for (const Partner& p : InvoiceList::partnerChoices(partners))
        names << p.name;
    EXPECT_EQ(names, (QStringList {"Beta", "Zeta", "alfa"}));

    const auto sq = lookupAppL10n(QStringLiteral("sq"));
    // Export and import give a label of their own; the local sale type and no type at all both
    // give the general label.
    EXPECT_EQ(InvoiceList::newInvoiceLabel(*sq, InvoiceKind::sale, DocType::saleExport), "Shitje export");
    EXPECT_EQ(InvoiceList::newInvoiceLabel(*sq, InvoiceKind::sale, DocType::saleLocal), QString::fromUtf8("Faturë e re"));
    EXPECT_EQ(InvoiceList::newInvoiceLabel(*sq, InvoiceKind::sale, std::nullopt), QString::fromUtf8("Faturë e re"));
    EXPECT_EQ(InvoiceList::newInvoiceLabel(*sq, InvoiceKind::purchase, DocType::purchaseImport), "Blerja import");
    EXPECT_EQ(InvoiceList::newInvoiceLabel(*sq, InvoiceKind::purchase, std::nullopt), "Blerje e re");
}

TEST(InvoiceList, TheStatusShownIsTheFirstThatApplies)
{
    struct Case {
        const char* name;
        Invoice invoice;
        ShownStatus status;
        const char* sq;
        const char* en;
    };
    // Overdue comes before issued and partly paid, so a payment of 10 does not hide that the rest
    // is late. Draft, paid and cancelled keep their own status although dated 1 February and due
    // on the 11th. An invoice dated ten days before today falls due today and is overdue already;
    // one of 15 March has until the 25th.
    const std::vector<Case> cases = {
        {"partly paid past due", invoiceOf({"a", InvoiceStatus::partiallyPaid, 100, QDate(2026, 2, 1), std::nullopt, 10}), ShownStatus::overdue,
         "Vonuar", "Overdue"},
        {"issued past due", invoiceOf({"b", InvoiceStatus::issued, 100, QDate(2026, 2, 1)}), ShownStatus::overdue, "Vonuar", "Overdue"},
        {"due today", invoiceOf({"c", InvoiceStatus::issued, 100, today.addDays(-10)}), ShownStatus::overdue, "Vonuar", "Overdue"},
        {"issued", invoiceOf({"d", InvoiceStatus::issued, 100, QDate(2026, 3, 15)}), ShownStatus::issued, "Lëshuar", "Issued"},
        {"partly paid", invoiceOf({"e", InvoiceStatus::partiallyPaid, 100, QDate(2026, 3, 15), std::nullopt, 10}), ShownStatus::partlyPaid,
         "Pjesërisht paguar", "Partly paid"},
        {"draft", invoiceOf({"f", InvoiceStatus::draft, 100, QDate(2026, 2, 1)}), ShownStatus::draft, "Draft", "Draft"},
        {"paid", invoiceOf({"g", InvoiceStatus::paid, 100, QDate(2026, 2, 1), std::nullopt, 118}), ShownStatus::paid, "Paguar", "Paid"},
        {"cancelled", invoiceOf({"h", InvoiceStatus::cancelled, 100, QDate(2026, 2, 1)}), ShownStatus::cancelled, "Anuluar", "Cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownStatus status = InvoiceList::shownStatus(c.invoice, today);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(InvoiceList::statusText(*lookupAppL10n(QStringLiteral("sq")), status), QString::fromUtf8(c.sq));
        EXPECT_EQ(InvoiceList::statusText(*lookupAppL10n(QStringLiteral("en")), status), QString::fromUtf8(c.en));
    }
}
