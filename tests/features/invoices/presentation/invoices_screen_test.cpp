// The invoice list page driven offscreen: the open total, the search, chips and column filters,
// the new-invoice button with the chosen type, a failed list, the journal switch, the rows and
// their status pills, and the summary invoice dialog over a live in-memory list.
#include "core/data/local_entity_repository.h"
#include "core/utils/formats.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/form_fields.h"
#include "core/widgets/item_views.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_form_field.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/presentation/column_filters_row.h"
#include "features/invoices/presentation/invoice_row.h"
#include "features/invoices/presentation/invoices_screen.h"
#include "features/invoices/actions/pending_slots.h"
#include "features/invoices/presentation/sales_journal_view.h"
#include "features/invoices/presentation/summary_invoice_dialog.h"
#include "features/partners/presentation/partner_picker.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/data/partner_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/failing_repository.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Every page here runs against this fixed clock, so the expected results hold on whatever day the
// tests run. An invoice due 31 March is overdue, while one dated 10 April with the default term is
// due 10 May and is not.
const QDateTime now(QDate(2026, 4, 15), QTime(10, 0));

// A short description of an invoice for invoiceOf. The tests fill it by position, as in {"late",
// kind, status, day, net, paid, type, partner, due}, so a new field belongs at the end; one put in
// between would shift the values of the existing calls. Trailing fields left out keep their
// defaults.
struct Doc {
    const char* id;
    InvoiceKind kind = InvoiceKind::sale;
    InvoiceStatus status = InvoiceStatus::issued;
    QDate day = QDate(2026, 4, 10);
    // The amount before tax; the expected figures add the 18 %, so 100 becomes 118.00. A negative
    // value makes a credit or a return.
    double net = 100; // at 18 %
    // The amount paid with tax included, independent of the status: a test may mark an invoice
    // paid while only part of its total is covered.
    double paid = 0;
    std::optional<DocType> type = std::nullopt;
    const char* partner = "Arbi";
    // An invalid date stands for "30 days after day", filled in by invoiceOf.
    QDate due = QDate();
};

// Builds a one-line invoice of company c1, the company every ListPage opens with. No tax rate is
// set on the line, so the totals the tests expect rest on the rate a new InvoiceLine starts with.
Invoice invoiceOf(const Doc& d)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(d.id);
    invoice.companyId = QStringLiteral("c1");
    invoice.kind = d.kind;
    invoice.number = QStringLiteral("F-") + invoice.id;
    // The partner id is made from the name, so a Partner built elsewhere in these tests with "p-"
    // and the same name belongs to this invoice.
    invoice.partnerId = QStringLiteral("p-") + QString::fromUtf8(d.partner);
    invoice.partnerName = QString::fromUtf8(d.partner);
    invoice.status = d.status;
    invoice.date = QDateTime(d.day, QTime(0, 0));
    invoice.dueDate = QDateTime(d.due.isValid() ? d.due : d.day.addDays(30), QTime(0, 0));
    invoice.docType = d.type;
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    // The sign goes on the quantity and the price stays positive: a net of -50 becomes -1 x 50.
    line.quantity = d.net < 0 ? -1 : 1;
    line.unitPrice = std::abs(d.net);
    invoice.lines = {line};
    // Zero or a negative amount leaves the invoice without payments, so a return made by tillSale
    // carries none.
    if (d.paid > 0) {
        Payment payment;
        payment.id = QStringLiteral("pay-") + invoice.id;
        payment.amount = d.paid;
        payment.date = invoice.date;
        payment.method = QStringLiteral("bank");
        invoice.payments = {payment};
    }
    return invoice;
}

// A router whose pages are bare labels. The screen under test is not one of them; it is shown in
// its own window and reaches this router through goRouterProvider, so a test can read location()
// after a click and go on driving the same screen.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/sales");
    for (const AppRoute route : {AppRoute::sales, AppRoute::purchases})
        config.routes.push_back(RouteNode::page(pathOf(route), toName(route), [](const RouterState&) { return new QLabel; }));
    // The fixed paths stand before the patterns with :invoiceId, which the word "new" would fit as
    // well.
    const QList<std::pair<QString, AppRoute>> children {{"/sales/new", AppRoute::saleNew}, {"/sales/:invoiceId", AppRoute::saleDetail},
                                                        {"/purchases/new", AppRoute::purchaseNew},
                                                        {"/purchases/:invoiceId", AppRoute::purchaseDetail}};
    for (const auto& [path, route] : children)
        config.routes.push_back(RouteNode::page(path, toName(route), [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// One invoice page in its own window, with helpers that act as the user would and then drain the
// events, so the next line sees the settled page. The router is declared before the window and
// therefore outlives it when the fixture is destroyed.
struct ListPage {
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::unique_ptr<PageWindow> window;
    // Set from window->show at the end of construction; not deleted by this struct.
    InvoicesScreen* screen = nullptr;

    // For tests whose list does not change: the stream provider itself is replaced by a fixed
    // value, so no repository takes part. Tests that need a changing or failing list use the other
    // constructor and replace the repository.
    ListPage(InvoiceKind kind, QList<Invoice> invoices, QList<Partner> partners = {}, int width = 1200)
        : ListPage(kind, {invoicesStreamProvider.overrideWithValue(std::move(invoices))}, std::move(partners), width)
    {
    }
    // Takes the caller's overrides and adds the partners and the router, so a caller passes
    // neither among its own. The list must be complete before the window is made, since it is
    // moved into it.
    ListPage(InvoiceKind kind, std::vector<Override> overrides, QList<Partner> partners = {}, int width = 1200)
    {
        overrides.push_back(partnersStreamProvider.overrideWithValue(std::move(partners)));
        overrides.push_back(goRouterProvider.overrideWithValue(router));
        window = std::make_unique<PageWindow>(QStringLiteral("c1"), now, width, std::move(overrides));
        screen = window->show(new InvoicesScreen(kind));
    }

    // Reads the ids from the model in row order, so comparing the result with a list checks the
    // sorting as well as the filtering.
    QStringList shownIds() const
    {
        QStringList ids;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            ids << screen->model()->invoiceAt(row).id;
        return ids;
    }
    // Finds the header's total by the start of its text. Without such a label the result is empty,
    // which fails the comparison in the calling test.
    QString subtitle() const
    {
        for (QLabel* label : screen->findChild<PageHeader*>()->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Outstanding")))
                return label->text();
        return {};
    }
    // Clicks the chip of a group, named by the group's object name and the chip's value. The value
    // must have a chip in that group, because the result of chipFor is used unchecked.
    void chip(const char* chips, const QString& value)
    {
        screen->findChild<FilterChips*>(QString::fromLatin1(chips))->chipFor(value)->click();
        drainEvents();
    }
    // Replaces the search text through key events, as typing would. The old text is deleted first,
    // or the new one would be added to it; an empty text just clears the field.
    void search(const QString& text)
    {
        auto* field = screen->findChild<QLineEdit*>("invoiceSearch");
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
        drainEvents();
    }
    // Returns null when the page has no such button, which the purchases test relies on.
    QPushButton* button(const char* name) const { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Opens the filter row, or leaves it open if it already is: the button toggles, so a second
    // click would hide it. Hiding removes the widget, so after a hide and a reopen the pointer
    // returned here must replace the earlier one.
    ColumnFiltersRow* openFilters()
    {
        if (!screen->areColumnFiltersShown())
            button("columnFiltersButton")->click();
        drainEvents();
        return screen->findChild<ColumnFiltersRow*>();
    }
};

// The counterpart of ListPage::search for a text box in the filter row: clears it, then types, so
// the page filters as it would for a user. An empty text leaves the filter blank.
void retype(ColumnFiltersRow* row, const char* field, const QString& text)
{
    QLineEdit* input = row->findChild<TextFormField*>(QString::fromLatin1(field))->input();
    input->selectAll();
    input->del();
    QTest::keyClicks(input, text);
    drainEvents();
}

} // namespace

TEST(InvoicesScreen, TheOpenTotalCountsOpenSalesWhateverIsSearchedOrFiltered)
{
    // Two sales count: 200 net gives 236.00 open, and 100 net with 50 paid leaves 118 - 50 =
    // 68.00, together 304.00. The paid, draft and cancelled sales add nothing, and the purchase of
    // 900 must reach neither the total nor the rows although it is in the same list.
    ListPage page(InvoiceKind::sale, {invoiceOf({"issued", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 10), 200}),
                                      invoiceOf({"partly", InvoiceKind::sale, InvoiceStatus::partiallyPaid, QDate(2026, 4, 11), 100, 50}),
                                      invoiceOf({"paid", InvoiceKind::sale, InvoiceStatus::paid, QDate(2026, 4, 12), 100, 118}),
                                      invoiceOf({"draft", InvoiceKind::sale, InvoiceStatus::draft, QDate(2026, 4, 13), 100}),
                                      invoiceOf({"gone", InvoiceKind::sale, InvoiceStatus::cancelled, QDate(2026, 4, 14), 100}),
                                      invoiceOf({"bought", InvoiceKind::purchase, InvoiceStatus::issued, QDate(2026, 4, 14), 900})});
    const QString total = QStringLiteral("Outstanding: ") + formatMoney(304);
    EXPECT_EQ(page.subtitle(), total);
    EXPECT_EQ(page.shownIds(), (QStringList {"gone", "draft", "paid", "partly", "issued"})) << "sales only, newest first";
    page.search("nothing like it");
    EXPECT_TRUE(page.shownIds().isEmpty());
    EXPECT_EQ(page.screen->findChild<QStackedWidget*>()->findChild<EmptyState*>("noInvoices")->isVisible(), true);
    // The search that matches nothing is still in place here, so the total is checked with a
    // search and a status chip at once.
    page.chip("statusChips", "paid");
    EXPECT_EQ(page.subtitle(), total);
}

// A list longer than the page adds up before its first frame gets the rest of its open total
// added up while the page is idle, and the header shows it then.
TEST(InvoicesScreen, ALongListShowsItsOpenTotalOnceItIsAddedUp)
{
    QList<Invoice> invoices;
    // Every third invoice is a draft, which leaves 4,000 drafts and 8,000 issued ones. The dates
    // repeat over nine days, so many invoices share a day.
    for (int i = 0; i < 12'000; ++i) {
        invoices.append(invoiceOf({"x", InvoiceKind::sale, i % 3 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued,
                                   QDate(2026, 4, 1).addDays(i % 9), 10}));
        // Doc holds the id as a plain character pointer, so the running id is set on the finished
        // invoice. The number stays "F-x" for all of them.
        invoices.last().id = QString::number(i);
    }
    ListPage page(InvoiceKind::sale, invoices);
    // The timer that drives the work done while the page is idle, found by its object name; it is
    // inactive once nothing is left to do.
    const auto* idle = page.screen->findChild<QTimer*>(QStringLiteral("searchTextFolding"));
    // At most 100 turns, so a timer that never stops fails the check below instead of hanging the
    // test.
    for (int turn = 0; turn < 100 && idle->isActive(); ++turn)
        drainEvents(1);
    EXPECT_FALSE(idle->isActive());
    EXPECT_EQ(page.subtitle(), QStringLiteral("Outstanding: ") + formatMoney(8000 * 11.80)) << "the 8,000 issued ones at 11.80";
    EXPECT_EQ(page.screen->model()->rowCount(), 12'000);
}

TEST(InvoicesScreen, StatusChipsAndTheSearchNarrowTheList)
{
    // "late" and "gone" are both past their due date on 15 April, but "gone" is cancelled: it may
    // show under "all" and must stay out of "open" and "overdue". "fresh" gets the default term
    // and is due 14 May.
    ListPage page(InvoiceKind::sale, {invoiceOf({"late", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 3, 1), 100, 0, {}, "Arbi",
                                                 QDate(2026, 3, 31)}),
                                      invoiceOf({"fresh", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 14), 100, 0, {}, "Dea Shpk"}),
                                      invoiceOf({"gone", InvoiceKind::sale, InvoiceStatus::cancelled, QDate(2026, 3, 2), 100, 0, {}, "Arbi",
                                                 QDate(2026, 3, 3)})});
    struct Case {
        const char* chip;
        QStringList ids;
    };
    // The cases run on one page, each chip replacing the choice before it. The ids are in the
    // order of the dates, newest first: 14 April, 2 March, 1 March.
    for (const Case& c : {Case {"all", {"fresh", "gone", "late"}}, Case {"open", {"fresh", "late"}}, Case {"overdue", {"late"}},
                          Case {"paid", {}}, Case {"draft", {}}}) {
        SCOPED_TRACE(c.chip);
        page.chip("statusChips", QString::fromLatin1(c.chip));
        EXPECT_EQ(page.shownIds(), c.ids);
    }
    // The last case left the "draft" chip on, under which no row would show whatever was searched.
    page.chip("statusChips", "all");
    // A blank typed in the search is searched for; only "Dea Shpk" holds one.
    page.search("a ");
    EXPECT_EQ(page.shownIds(), (QStringList {"fresh"}));
}

TEST(InvoicesScreen, TheNewInvoiceButtonFollowsTheTypeChipAndHandsTheTypeToTheEditor)
{
    Invoice untyped = invoiceOf({"plain"});
    ListPage sales(InvoiceKind::sale, {untyped, invoiceOf({"export", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 9), 100, 0,
                                                           DocType::saleExport})});
    QPushButton* button = sales.button("newInvoice");
    EXPECT_EQ(button->text(), "New invoice");
    // The chip does two things, checked in turn: it renames the button after the type and narrows
    // the list to invoices of that type.
    sales.chip("typeChips", toName(DocType::saleExport));
    EXPECT_EQ(button->text(), infoOf(DocType::saleExport).label);
    EXPECT_EQ(sales.shownIds(), (QStringList {"export"}));
    button->click();
    drainEvents();
    EXPECT_EQ(sales.router->location(), "/sales/new");
    // The editor's path carries no type; the chosen one travels in this provider, filled by the
    // click.
    EXPECT_EQ(sales.window->container.read(pendingDocTypeProvider), std::optional<DocType>(DocType::saleExport));
    // The screen is still there after the navigation, because the router only records where it was
    // sent. The local sale is the ordinary case, so the button goes back to its general text.
    sales.chip("typeChips", toName(DocType::saleLocal));
    EXPECT_EQ(button->text(), "New invoice");
    EXPECT_EQ(sales.shownIds(), (QStringList {"plain"})) << "an invoice stored without a type is a local sale";
    sales.chip("typeChips", QString());
    button->click();
    drainEvents();
    // The first click put saleExport in this slot. A click without a chosen type must leave it
    // empty, or the editor would start with the type of an earlier invoice.
    EXPECT_EQ(sales.window->container.read(pendingDocTypeProvider), std::nullopt);

    // The list type is written out because a bare {} would fit both constructors of ListPage and
    // not compile.
    ListPage purchases(InvoiceKind::purchase, QList<Invoice> {});
    EXPECT_EQ(purchases.button("newInvoice")->text(), "New purchase");
    purchases.chip("typeChips", toName(DocType::purchaseImport));
    EXPECT_EQ(purchases.button("newInvoice")->text(), infoOf(DocType::purchaseImport).label);
    // The summary invoice and the journal belong to sales; on the purchases page the buttons are
    // absent, not merely hidden.
    EXPECT_EQ(purchases.button("summaryInvoice"), nullptr);
    EXPECT_EQ(purchases.button("showJournal"), nullptr);
    purchases.button("newInvoice")->click();
    drainEvents();
    EXPECT_EQ(purchases.router->location(), "/purchases/new");
}

TEST(InvoicesScreen, ARowOpensItsDetailPageOfTheKind)
{
    for (const InvoiceKind kind : {InvoiceKind::sale, InvoiceKind::purchase}) {
        ListPage page(kind, {invoiceOf({"one", kind})});
        auto* list = page.screen->findChild<QListView*>("invoiceList");
        ASSERT_TRUE(list->isVisible());
        // visualRect answers in the coordinates of the viewport, so the click is sent to the
        // viewport and not to the list around it.
        const QRect first = list->visualRect(page.screen->model()->index(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        drainEvents();
        // The id of the invoice becomes the last part of the path, and the kind of the page
        // chooses the part before it.
        EXPECT_EQ(page.router->location(), kind == InvoiceKind::sale ? "/sales/one" : "/purchases/one");
    }
}

// A failing stream must not read as a company without invoices.
TEST(InvoicesScreen, AFailedListShowsTheFailureNotTheEmptyState)
{
    // Wraps a working repository and replaces the watching hook, so the list's stream ends in an
    // error.
    auto failing = std::make_shared<FailingRepository<Invoice>>(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>()));
    failing->watching = [](const QString&) { return Stream<QList<Invoice>>::error(std::make_exception_ptr(AppException("network down"))); };
    // The override sits at the repository and not at the stream provider, so the error takes the
    // whole way from the stream to the page.
    ListPage page(InvoiceKind::sale, std::vector<Override> {invoicesRepositoryProvider.overrideWithValue(
                                         std::shared_ptr<EntityRepository<Invoice>>(failing))});
    // The error reaches the page through the event loop, so the view is waited for; the assertion
    // also guards the pointer used below.
    ASSERT_TRUE(runEventsUntil([&] { return page.screen->findChild<ErrorView*>("invoicesError") != nullptr; }));
    auto* error = page.screen->findChild<ErrorView*>("invoicesError");
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(error->state()->message().contains("network down"));
    // The empty state is a widget the page holds all the time, so its visibility is checked and
    // not its existence.
    EXPECT_FALSE(page.screen->findChild<EmptyState*>("noInvoices")->isVisible());
}

TEST(InvoicesScreen, ColumnFiltersNarrowTheListAndKeepTheirValuesWhileHidden)
{
    Invoice lirak = invoiceOf({"lirak", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 1), 2000, 0, {}, "Zeta"});
    // The "entered by" filter reads this extra field; the other two invoices have none and drop
    // out when it is used.
    lirak.extra["created_by"] = "Lirak Tivar";
    // With tax the three come to 2360.00, -59.00 and 11.80. The amounts lie apart so that each
    // limit typed below separates them.
    const QList<Invoice> invoices {lirak, invoiceOf({"credit", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 2), -50, 0,
                                                     DocType::creditNote, "alfa"}),
                                   invoiceOf({"small", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 3), 10, 0, {}, "Beta"})};
    // The partner filter offers partners from the partner list, and their ids match those
    // invoiceOf gives the invoices.
    QList<Partner> partners;
    for (const char* name : {"Zeta", "alfa", "Beta"}) {
        Partner partner;
        partner.id = QStringLiteral("p-") + QString::fromLatin1(name);
        partner.companyId = QStringLiteral("c1");
        partner.name = QString::fromLatin1(name);
        partners.append(partner);
    }
    ListPage page(InvoiceKind::sale, invoices, partners);
    ColumnFiltersRow* row = page.openFilters();
    ASSERT_NE(row, nullptr);
    auto* partner = row->findChild<QComboBox*>("filterPartner");
    QStringList offered;
    for (int i = 0; i < partner->count(); ++i)
        offered << partner->itemText(i);
    // "All" comes first, then the names in an order that puts capitals before small letters, hence
    // "alfa" after "Zeta".
    EXPECT_EQ(offered, (QStringList {"All", "Beta", "Zeta", "alfa"}));

    // The typed "lir" finds "Lirak Tivar" by a part of the name and without regard to case.
    retype(row, "filterEnteredBy", "lir");
    EXPECT_EQ(page.shownIds(), (QStringList {"lirak"}));
    retype(row, "filterEnteredBy", "");
    retype(row, "filterLowest", "abc");
    EXPECT_EQ(page.shownIds(), (QStringList {"small", "lirak"})) << "letters read 0 and hide the credit note";
    // The dot groups thousands and the comma marks the decimals. The limit of 2345.75 lies between
    // lirak's net of 2000 and its total of 2360.00, so the row stays only if the filter compares
    // the total with tax.
    retype(row, "filterLowest", QStringLiteral("2.345,75"));
    EXPECT_EQ(page.screen->view().columns.lowest, std::optional<double>(2345.75));
    EXPECT_EQ(page.shownIds(), (QStringList {"lirak"}));

    // This click hides the row and destroys its widgets; the values survive in the screen's view.
    // The row pointer must not be used again until openFilters gives a new one.
    page.button("columnFiltersButton")->click();
    drainEvents();
    EXPECT_EQ(page.screen->findChild<ColumnFiltersRow*>(), nullptr);
    EXPECT_EQ(page.shownIds(), (QStringList {"lirak"})) << "a hidden row still filters";
    row = page.openFilters();
    EXPECT_EQ(row->findChild<TextFormField*>("filterLowest")->text(), "2.345,75");

    // Clearing keeps the row open and empties both sides: the filters in the view and the text in
    // the boxes.
    row->findChild<QPushButton*>("filterClear")->click();
    drainEvents();
    EXPECT_EQ(page.screen->view().columns, ColumnFilters {});
    EXPECT_TRUE(row->findChild<TextFormField*>("filterLowest")->text().isEmpty());
    EXPECT_EQ(page.shownIds().size(), 3);
    // The combo box found earlier went away with the first row, so it is looked up again in the
    // new one.
    partner = row->findChild<QComboBox*>("filterPartner");
    partner->setCurrentIndex(2);
    // Qt emits activated when a user picks an entry, not on setCurrentIndex, so the test emits it
    // itself. Index 2 is "Zeta", after "All" and "Beta", and lirak is the one invoice of that
    // partner.
    Q_EMIT partner->activated(2);
    drainEvents();
    EXPECT_EQ(page.shownIds(), (QStringList {"lirak"}));
}

// The date boxes of the filter row: empty they show nothing and a calendar icon; a set date shows
// with its close button instead. The picker opens on today and offers 2015 to 2100, while a date
// box elsewhere keeps the picker's own range.
TEST(InvoicesScreen, TheFilterDateBoxesShowNothingWhenEmptyAndPickFrom2015To2100)
{
    ListPage page(InvoiceKind::sale, {invoiceOf({"a"})});
    ColumnFiltersRow* row = page.openFilters();
    ASSERT_NE(row, nullptr);
    for (const char* name : {"filterFrom", "filterTo"}) {
        SCOPED_TRACE(name);
        auto* box = row->findChild<DateOnlyField*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->field()->text(), QString());
        ASSERT_NE(box->calendarIcon(), nullptr);
        EXPECT_TRUE(box->calendarIcon()->isVisible());
        EXPECT_FALSE(box->clearButton()->isVisible());

        // The icon is the way into the picker here. openDialog then finds the dialog it opened,
        // once the events are drained.
        box->calendarIcon()->click();
        drainEvents();
        QDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        auto* calendar = dialog->findChild<QCalendarWidget*>("pickDate");
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->minimumDate(), QDate(2015, 1, 1));
        EXPECT_EQ(calendar->maximumDate(), QDate(2100, 1, 1));
        // On the second pass the from date is already 2 April, yet the picker of the empty to date
        // still opens on today.
        EXPECT_EQ(calendar->selectedDate(), now.date());
        // Selecting a day only marks it in the calendar; accepting the dialog hands it to the box.
        calendar->setSelectedDate(QDate(2026, 4, 2));
        dialog->accept();
        drainEvents();
        // Looked up again, so the checks read the box the row holds after the pick.
        box = row->findChild<DateOnlyField*>(QString::fromLatin1(name));
        EXPECT_EQ(box->field()->text(), formatDate(QDate(2026, 4, 2)));
        EXPECT_FALSE(box->calendarIcon()->isVisible());
        EXPECT_TRUE(box->clearButton()->isVisible());
    }
    EXPECT_EQ(page.screen->view().columns.from, QDate(2026, 4, 2));
    EXPECT_EQ(page.screen->view().columns.to, QDate(2026, 4, 2));
    // A box made without a range of its own has the default one. Comparing with DateRange {} ties
    // this to the type's defaults, and the next line pins the first day.
    EXPECT_EQ(DateOnlyField(QStringLiteral("Date"), {}, std::nullopt).range(), DateRange {}) << "other date boxes keep 2000 to 2100";
    EXPECT_EQ(DateRange {}.first, QDate(2000, 1, 1));
}

TEST(InvoicesScreen, TheSalesPageSwitchesToTheJournalOfAllItsSales)
{
    // One paid sale of 200 net, settled in full with 236, and a draft of 999. If the draft slipped
    // into the journal, it would change that day's amounts.
    ListPage page(InvoiceKind::sale, {invoiceOf({"a", InvoiceKind::sale, InvoiceStatus::paid, QDate(2026, 4, 10), 200, 236}),
                                      invoiceOf({"draft", InvoiceKind::sale, InvoiceStatus::draft, QDate(2026, 4, 10), 999})});
    // The search empties the list before the switch, so a journal with a row in it shows that the
    // search has no say there.
    page.search("nothing like it");
    page.button("showJournal")->click();
    drainEvents();
    EXPECT_TRUE(page.screen->isJournalShown());
    auto* journal = page.screen->findChild<SalesJournalView*>();
    ASSERT_TRUE(journal->isVisible());
    ASSERT_EQ(journal->table().rows.size(), 1) << "the journal ignores the search and leaves drafts out";
    EXPECT_FALSE(page.screen->findChild<QLineEdit*>("invoiceSearch")->isVisible());
    // The journal's table and what the screen shows of it are two things: shownJournal makes the
    // second from the first, with plain amounts such as 200,00, the net of the sale.
    const ReportTable shown = shownJournal(journal->table());
    EXPECT_EQ(shown.rows[0][2], ReportCell(QStringLiteral("200,00"))) << "no euro sign on screen";
    EXPECT_EQ(shown.total->at(0), ReportCell(QStringLiteral("Total")));
    page.button("showList")->click();
    drainEvents();
    EXPECT_TRUE(page.screen->findChild<QLineEdit*>("invoiceSearch")->isVisible());
    // The search field is hidden while the journal shows, not rebuilt, or at least keeps its text:
    // the user returns to the same narrowed list.
    EXPECT_EQ(page.screen->findChild<QLineEdit*>("invoiceSearch")->text(), "nothing like it");
}

// The page sorts and indexes each list once: a list that changes must still reach the rows under
// the search kept, the open total and the journal.
TEST(InvoicesScreen, AChangedListReachesTheRowsTheTotalAndTheJournal)
{
    // The repository behind the page is live here: an upsert goes through its stream to the page,
    // as a stored change would. "first" belongs to Arbi and "dea" to Dea, so the search below can
    // separate them.
    auto invoices = std::make_shared<LocalEntityRepository<Invoice>>(
        std::make_shared<InvoiceCodec>(), QList<Invoice> {invoiceOf({"first", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 1)}),
                                                          invoiceOf({"dea", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 2), 100,
                                                                     0, {}, "Dea"})});
    ListPage page(InvoiceKind::sale, std::vector<Override> {invoicesRepositoryProvider.overrideWithValue(
                                         std::shared_ptr<EntityRepository<Invoice>>(invoices))});
    // The list arrives through the event loop, so the test waits for both rows before it searches.
    ASSERT_TRUE(runEventsUntil([&] { return page.shownIds().size() == 2; }));
    page.search("arbi");
    ASSERT_EQ(page.shownIds(), (QStringList {"first"}));

    // The id is the same as before, so this replaces "first" instead of adding a second one. The
    // next upsert adds a sale of another day, also to Arbi.
    QCoro::waitFor(invoices->upsert(invoiceOf({"first", InvoiceKind::sale, InvoiceStatus::paid, QDate(2026, 4, 1), 100, 118})));
    QCoro::waitFor(invoices->upsert(invoiceOf({"second", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 3), 50})));
    // Under the search "arbi" one row showed before; a second shows when the new sale has arrived.
    ASSERT_TRUE(runEventsUntil([&] { return page.shownIds().size() == 2; }));
    EXPECT_EQ(page.shownIds(), (QStringList {"second", "first"}));
    // 50 net of "second" gives 59, and "dea" gives 118 although the search hides it. "first" added
    // 118 until it was paid.
    EXPECT_EQ(page.subtitle(), QStringLiteral("Outstanding: ") + formatMoney(59 + 118)) << "the paid one left the total";

    page.button("showJournal")->click();
    drainEvents();
    auto* journal = page.screen->findChild<SalesJournalView*>();
    // The sales lie on 1, 2 and 3 April, one journal row for each day. The paid sale still counts
    // here, unlike in the open total.
    EXPECT_EQ(journal->table().rows.size(), 3);
    // The journal is on screen during this change, so it must refresh itself without being opened
    // again.
    QCoro::waitFor(invoices->upsert(invoiceOf({"third", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 4)})));
    EXPECT_TRUE(runEventsUntil([&] { return journal->table().rows.size() == 4; })) << "one more day in the journal";
}

// In the page area of a 1280 x 800 window (the rail and the company bar take the rest) the list
// keeps most of the height: the switch, the search and the chips take two lines between them, so
// five rows show at least (the filters took six lines and left three).
TEST(InvoicesScreen, TheListKeepsTheRoomOfAWindow1280By800)
{
    static const char* const ids[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    for (const InvoiceKind kind : {InvoiceKind::sale, InvoiceKind::purchase}) {
        SCOPED_TRACE(toName(kind).toStdString());
        QList<Invoice> many;
        for (const char* id : ids)
            many << invoiceOf({id, kind});
        ListPage page(kind, many);
        // The room left of 1280 x 800 by 277 px of rail and 128 px of bars: 1280 - 277 = 1003 and
        // 800 - 128 = 672.
        page.window->window.resize(1003, 672);
        drainEvents();
        auto* list = page.screen->findChild<QListView*>("invoiceList");
        // Integer division, so a row that shows in part is not counted.
        const int rows = list->viewport()->height() / InvoiceRowDelegate::cardHeight(false);
        EXPECT_GE(rows, 5) << "the list is " << list->viewport()->height() << " px high";
    }
}

// A widget shows whole when it is as tall as it asks, at least as wide as it must be, and no
// ancestor up to `page` cuts it off.
::testing::AssertionResult isWhole(const QWidget* widget, const QWidget* page)
{
    if (!widget || !widget->isVisible())
        return ::testing::AssertionFailure() << (widget ? widget->objectName().toStdString() : "a widget") << " is not shown";
    const QString name = widget->objectName();
    // The two directions are measured differently: the height against the preferred size, the
    // width against the smallest one, since a field may be narrower than it would like and still
    // be readable.
    if (widget->height() < widget->sizeHint().height() || widget->width() < widget->minimumSizeHint().width())
        return ::testing::AssertionFailure() << name.toStdString() << " is squeezed to " << widget->width() << " x " << widget->height()
                                             << ", it asks for " << widget->sizeHint().width() << " x " << widget->sizeHint().height();
    // The walk stops before `page` itself. Given the content of a scroll area, it therefore
    // ignores what is merely scrolled out of view and reports what a container inside the content
    // cuts off.
    for (const QWidget* above = widget->parentWidget(); above && above != page; above = above->parentWidget()) {
        // Both rectangles must be in the same coordinates, so the widget's corner is mapped into
        // each ancestor before the comparison.
        const QRect inAbove(widget->mapTo(above, QPoint(0, 0)), widget->size());
        if (!above->rect().contains(inAbove))
            return ::testing::AssertionFailure() << name.toStdString() << " is cut by " << above->metaObject()->className() << " "
                                                 << above->objectName().toStdString();
    }
    return ::testing::AssertionSuccess();
}

// The page of a whole window of the named size: the rail takes 277 px at the left and the bars
// 128 px at the top, as in the application. With the column filters open, the header's buttons,
// every filter and "Pastro" show whole, and the list keeps room for a row; the page scrolls as one
// to reach what the window cannot hold.
TEST(InvoicesScreen, WithTheColumnFiltersOpenEveryControlIsWholeAtWindowSizes)
{
    for (const QSize window : {QSize(1000, 800), QSize(1280, 800)}) {
        for (const InvoiceKind kind : {InvoiceKind::sale, InvoiceKind::purchase}) {
            SCOPED_TRACE(QStringLiteral("%1 x %2, %3").arg(window.width()).arg(window.height()).arg(toName(kind)).toStdString());
            QList<Invoice> many;
            for (const char* id : {"a", "b", "c", "d", "e", "f"})
                many << invoiceOf({id, kind});
            ListPage page(kind, many);
            // Empty margins take the place of the rail and the bars, so the page gets its real
            // share of the window: 723 x 672 at the narrower size, 1003 x 672 at the wider one.
            page.window->window.layout()->setContentsMargins(277, 128, 0, 0);
            page.window->window.resize(window);
            drainEvents();
            ColumnFiltersRow* row = page.openFilters();
            ASSERT_NE(row, nullptr);
            drainEvents();
            auto* scroll = page.screen->findChild<QScrollArea*>("invoicesPage");
            ASSERT_NE(scroll, nullptr);
            // The widget inside the scroll area, taller than the window when not everything fits.
            // Wholeness is judged against it, so controls that need scrolling still pass.
            const QWidget* content = scroll->widget();
            QList<const char*> names {"newInvoice", "filterNumber", "filterFrom", "filterTo", "filterLowest", "filterHighest",
                                      "filterEnteredBy", "filterClear"};
            // Only the sales page has this button; looking for it on purchases would give null and
            // fail.
            if (kind == InvoiceKind::sale)
                names.prepend("summaryInvoice");
            for (const char* name : names)
                EXPECT_TRUE(isWhole(page.screen->findChild<QWidget*>(QString::fromLatin1(name)), content));
            // For the partner filter the widget around the combo box is checked, so whatever else
            // it holds has to fit as well.
            EXPECT_TRUE(isWhole(row->findChild<QComboBox*>("filterPartner")->parentWidget(), content));
            // The filters wrap into lines, so the height they need depends on the width they were
            // given; a fixed height would cut the last line on the narrower window.
            EXPECT_GE(row->height(), row->heightForWidth(row->width())) << "the filter row shows all its lines";

            auto* list = page.screen->findChild<QListView*>("invoiceList");
            EXPECT_TRUE(isWhole(list, content));
            EXPECT_GE(list->viewport()->height(), InvoiceRowDelegate::cardHeight(false)) << "room for a row at least";
            // Scrolled to its end, the page shows the list's first row.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            drainEvents();
            // The rectangle is in the coordinates of the list's viewport; the next line carries it
            // over to those of the page's viewport, where it can be compared with what is visible.
            const QRect firstRow = list->visualRect(page.screen->model()->index(0, 0));
            const QRect shown(list->viewport()->mapTo(scroll->viewport(), firstRow.topLeft()), QSize(firstRow.width(), InvoiceRowDelegate::cardHeight(false)));
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
        }
    }
}

TEST(InvoiceRow, ShowsTheStatusAndTheLinesOfItsForm)
{
    const QDate today(2026, 4, 15);
    const AppL10nSq sq;
    struct Case {
        const char* name;
        Invoice invoice;
        const char* status;
        PillTone tone;
        // Whether the row names an open amount. The test asks if that text is there, not how it
        // reads.
        bool outstanding;
    };
    // The due date decides before the payment state: a partly paid invoice past due is red, not
    // amber. The one due 15 April is overdue on that very day. A cancelled invoice stays neutral
    // although its date has passed, and one marked paid shows no open amount although 50 of its
    // 118 is covered: there the status counts, not the payments.
    const Case cases[] = {
        {"partly paid past due", invoiceOf({"a", InvoiceKind::sale, InvoiceStatus::partiallyPaid, QDate(2026, 3, 1), 100, 10, {}, "X",
                                            QDate(2026, 3, 31)}),
         "Vonuar", PillTone::danger, true},
        {"issued past due", invoiceOf({"b", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 3, 1), 100, 0, {}, "X", QDate(2026, 4, 15)}),
         "Vonuar", PillTone::danger, true},
        {"issued", invoiceOf({"c"}), "Lëshuar", PillTone::accent, true},
        {"partly paid", invoiceOf({"d", InvoiceKind::sale, InvoiceStatus::partiallyPaid, QDate(2026, 4, 10), 100, 10}), "Pjesërisht paguar",
         PillTone::warning, true},
        {"paid", invoiceOf({"e", InvoiceKind::sale, InvoiceStatus::paid, QDate(2026, 4, 10), 100, 50}), "Paguar", PillTone::success, false},
        {"cancelled", invoiceOf({"f", InvoiceKind::sale, InvoiceStatus::cancelled, QDate(2026, 3, 1), 100, 0, {}, "X", QDate(2026, 3, 2)}),
         "Anuluar", PillTone::neutral, false},
        {"draft", invoiceOf({"g", InvoiceKind::sale, InvoiceStatus::draft}), "Draft", PillTone::neutral, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InvoiceRowTexts texts = invoiceRowTexts(sq, c.invoice, today);
        EXPECT_EQ(texts.status.text, QString::fromUtf8(c.status));
        EXPECT_EQ(texts.status.tone, c.tone);
        EXPECT_EQ(!texts.outstanding.isEmpty(), c.outstanding) << texts.outstanding.toStdString();
    }
    // The wording comes from the language object passed in, so the same draft reads differently in
    // each.
    const Invoice draft = invoiceOf({"g", InvoiceKind::sale, InvoiceStatus::draft});
    EXPECT_EQ(statusLookOf(AppL10nEn(), draft, today).text, "Draft");
    EXPECT_EQ(statusLookOf(AppL10nSr(), draft, today).text, "Nacrt");
}

// The painted rows copy the pieces they repeat (the kind's tile, the status pill) from pixmaps
// made once: a row must never show the piece kept for another status, kind or pill width.
TEST(InvoiceRow, APaintedRowLooksTheSameWhateverRowsWerePaintedBefore)
{
    const QDate today(2026, 4, 15);
    const auto sq = std::make_shared<const AppL10nSq>();
    // Painted first, to fill whatever the delegate keeps: three sales in the states issued, paid
    // and draft.
    const QList<Invoice> before = {invoiceOf({"a", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 12)}),
        invoiceOf({"b", InvoiceKind::sale, InvoiceStatus::paid, QDate(2026, 4, 11), 100, 118}),
        invoiceOf({"c", InvoiceKind::sale, InvoiceStatus::draft, QDate(2026, 4, 10)})};
    // Each differs from its namesake above in the status or the kind. A piece kept under too weak
    // a key would appear here with the old look.
    const Invoice after[] = {invoiceOf({"a", InvoiceKind::sale, InvoiceStatus::draft, QDate(2026, 4, 12)}),
        invoiceOf({"b", InvoiceKind::sale, InvoiceStatus::partiallyPaid, QDate(2026, 4, 11), 100, 10}),
        invoiceOf({"c", InvoiceKind::purchase, InvoiceStatus::paid, QDate(2026, 4, 10), 100, 118})};
    // Declared before the window, so the model outlives the list that shows it.
    InvoiceListModel model;
    QWidget window;
    window.resize(900, 400);
    QListView* list = newCardList(QStringLiteral("invoiceList"), &model, &window);
    list->setGeometry(0, 0, 900, 400);
    window.show();
    // Shows the given invoices with the given delegate and returns the picture. Both images go
    // through the same list, size and day, so a difference between them can only come from the
    // delegate's past.
    const auto painted = [&](QAbstractItemDelegate* delegate, const QList<Invoice>& invoices) {
        std::vector<InvoiceOrder::Entry> entries;
        // Each entry pairs the date as the sort key with the position of the invoice in the list.
        for (qsizetype at = 0; at < invoices.size(); ++at)
            entries.push_back({invoices[at].date.toMSecsSinceEpoch(), 0, at});
        // The view does not take ownership of a delegate. The ones made below have the list as
        // their parent, so they live until the window goes and the used one can be set again.
        list->setItemDelegate(delegate);
        model.setRows(invoices, std::make_shared<const InvoiceOrder>(std::move(entries)), sq, today);
        // Lays the rows out at once; no events are processed between setting the rows and taking
        // the picture.
        list->doItemsLayout();
        return list->viewport()->grab().toImage();
    };
    auto* used = new InvoiceRowDelegate(list);
    painted(used, before);
    for (const Invoice& invoice : after) {
        SCOPED_TRACE(invoice.id.toStdString());
        // The delegate with a history paints first, then one that has painted nothing, and the two
        // pictures must be equal pixel for pixel.
        const QImage again = painted(used, {invoice});
        EXPECT_EQ(again, painted(new InvoiceRowDelegate(list), {invoice}));
    }
}

TEST(InvoiceRow, TheSecondLineNamesNumberTypeDatesAuthorAndDeduction)
{
    const QDate today(2026, 4, 15);
    const AppL10nSq sq;
    // A purchase with every optional piece of the second line except a type: author, no deduction,
    // and a supplier's number that moves the own number out of the title.
    Invoice purchase = invoiceOf({"b1", InvoiceKind::purchase, InvoiceStatus::issued, QDate(2026, 4, 2)});
    purchase.supplierNumber = QStringLiteral("SUP-77");
    purchase.extra["vat_deductible"] = false;
    purchase.extra["created_by"] = "Lirak Tivar";
    InvoiceRowTexts texts = invoiceRowTexts(sq, purchase, today);
    EXPECT_EQ(texts.title, QStringLiteral("SUP-77 · Arbi"));
    // The own number leads because the title shows the supplier's. The due date is 2 April plus 30
    // days, 2 May.
    EXPECT_EQ(texts.details, QString::fromUtf8("F-b1 · 02.04.2026 · afati i pagesës 02.05.2026 · Krijuar nga Lirak Tivar · Pa të drejtë kreditimi"));
    EXPECT_FALSE(texts.isSale);

    // Without a supplier's number the title falls back on the own one.
    purchase.supplierNumber.clear();
    EXPECT_EQ(invoiceRowTexts(sq, purchase, today).title, QStringLiteral("F-b1 · Arbi"));

    Invoice sale = invoiceOf({"s1"});
    // The deduction concerns purchases: on a sale the same field must leave no trace in the line.
    sale.extra["vat_deductible"] = false;
    EXPECT_EQ(invoiceRowTexts(sq, sale, today).details, QString::fromUtf8("10.04.2026 · afati i pagesës 10.05.2026"));
    // The label of the type comes first, but only where a type is stored; the sale above starts
    // with its date.
    const Invoice note = invoiceOf({"n1", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 4, 10), 100, 0, DocType::deliveryNote});
    EXPECT_TRUE(invoiceRowTexts(sq, note, today).details.startsWith(infoOf(DocType::deliveryNote).label + QStringLiteral(" · ")));
}

namespace {

// A sale paid in full to the partner "Tregu": 4 net is paid with 4.72. A negative net gives a
// negative payment, which invoiceOf leaves out.
Invoice tillSale(const char* id, QDateTime at, double net)
{
    Invoice sale = invoiceOf({id, InvoiceKind::sale, InvoiceStatus::paid, at.date(), net, cents(net * 1.18), {}, "Tregu"});
    // invoiceOf keeps the day alone and sets midnight, so the time is put back here; the sale late
    // on the last day depends on it.
    sale.date = at;
    sale.number = QStringLiteral("POS-2026-0000") + QString::fromLatin1(id);
    return sale;
}

// An optional, as a page may have no company selected. Its id is the one invoiceOf gives the
// invoices.
std::optional<Company> company()
{
    Company shop;
    shop.id = QStringLiteral("c1");
    shop.name = QStringLiteral("Dyqani");
    return shop;
}

// A sales page over a live repository, so that what the dialog stores comes back to the list. The
// repository is kept here as well, for the tests to read what was written.
struct SummaryShop {
    std::shared_ptr<LocalEntityRepository<Invoice>> invoices;
    std::unique_ptr<ListPage> page;

    explicit SummaryShop(QList<Invoice> stored)
        : invoices(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>(), std::move(stored)))
    {
        page = std::make_unique<ListPage>(InvoiceKind::sale,
                                          std::vector<Override> {invoicesRepositoryProvider.overrideWithValue(
                                                                     std::shared_ptr<EntityRepository<Invoice>>(invoices)),
                                                                 selectedCompanyProvider.overrideWithValue(company())});
    }
    // The order matters: an open dialog is closed while the page it belongs to still exists, the
    // events are drained, the page is destroyed, and then the repository it listens to is
    // disposed. This also tidies up after a test that stopped at a failed assertion.
    ~SummaryShop()
    {
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
        page.reset();
        invoices->dispose();
    }
    // Clicks the button and waits until a dialog with the form is there. The pointer is set inside
    // the waiting condition, so null means that no form appeared in time.
    SummaryInvoiceForm* open()
    {
        page->button("summaryInvoice")->click();
        SummaryInvoiceForm* form = nullptr;
        runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<SummaryInvoiceForm*>()); });
        return form;
    }
};

// The same id that invoiceOf makes from "Tregu", so the sales of tillSale are this customer's.
Partner customer()
{
    Partner partner;
    partner.id = QStringLiteral("p-Tregu");
    partner.companyId = QStringLiteral("c1");
    partner.name = QStringLiteral("Tregu");
    return partner;
}

} // namespace

TEST(SummaryInvoiceDialog, GathersTheCustomersTillSalesAndOpensTheNewInvoice)
{
    const QDate today = now.date();
    QList<Invoice> stored;
    // Sales on 2, 3 and 4 April. The text made from the number lives until the end of the
    // statement, long enough for tillSale to copy it.
    for (int i = 1; i <= 3; ++i)
        stored.append(tillSale(QByteArray::number(i).constData(), QDateTime(QDate(2026, 4, i + 1), QTime(9, 0)), 4));
    // Late in the evening of the last day of the period.
    stored.append(tillSale("4", QDateTime(today, QTime(23, 30)), 4));
    // A return of the first sale. It must not be offered: the dialog counts four coupons, and sale
    // 1 stays among them.
    Invoice returned = tillSale("5", QDateTime(QDate(2026, 4, 6), QTime(9, 0)), -4);
    returned.returnOf = QStringLiteral("1");
    stored.append(returned);
    // Two summary invoices of February, numbered FP-2026-001 and FP-2026-002, so the new one must
    // become FP-2026-003. Their ids are set afterwards to keep them apart.
    for (int i = 1; i <= 2; ++i) {
        Invoice earlier = invoiceOf({"fp", InvoiceKind::sale, InvoiceStatus::issued, QDate(2026, 2, i), 10, 0, DocType::summaryInvoice});
        earlier.id = QStringLiteral("fp-%1").arg(i);
        earlier.number = QStringLiteral("FP-2026-00%1").arg(i);
        stored.append(earlier);
    }
    SummaryShop shop(stored);
    SummaryInvoiceForm* form = shop.open();
    ASSERT_NE(form, nullptr);
    auto* create = form->findChild<QPushButton*>("createSummary");
    auto* line = form->findChild<QLabel*>("summaryCandidates");
    EXPECT_FALSE(create->isEnabled()) << "no customer yet";
    form->setCustomer(customer());
    drainEvents();
    // Four sales at 4.72 make 18.88, the one at 23:30 today included. With the return in it, the
    // sum would be 14.16.
    EXPECT_EQ(line->text(), QStringLiteral("4 coupons · ") + formatMoney(18.88));
    EXPECT_TRUE(create->isEnabled());
    // The dates are passed the wrong way round on purpose: the form must offer nothing, rather
    // than swap them.
    form->setPeriod(today, QDate(2026, 4, 1));
    drainEvents();
    EXPECT_TRUE(form->candidates().isEmpty());
    EXPECT_FALSE(create->isEnabled()) << "a from date after the to date gives nothing";
    form->setPeriod(QDate(2026, 4, 1), today);
    drainEvents();
    create->click();
    // Storing runs through the event loop, so the new location is the sign that the invoice is
    // made.
    ASSERT_TRUE(runEventsUntil([&] { return shop.page->router->location() != QLatin1String("/sales"); }));
    EXPECT_EQ(openDialog(), nullptr);
    std::optional<Invoice> made;
    // The id is given while the invoice is made, so it is found by its type and number and then
    // compared with the path that was opened.
    for (const Invoice& invoice : shop.invoices->table().rows())
        if (invoice.type() == DocType::summaryInvoice && invoice.number == QLatin1String("FP-2026-003"))
            made = invoice;
    ASSERT_TRUE(made);
    EXPECT_EQ(shop.page->router->location(), QStringLiteral("/sales/") + made->id);

    // The gathered sales are not offered again once the list has them marked.
    form = shop.open();
    ASSERT_NE(form, nullptr);
    form->setCustomer(customer());
    // The marks on the gathered sales reach the page through the stream, so the form may need a
    // moment before it has none to offer.
    ASSERT_TRUE(runEventsUntil([&] { return form->candidates().isEmpty(); }));
    EXPECT_EQ(form->findChild<QLabel*>("summaryCandidates")->text(),
              "No fiscal coupons without an invoice for this customer in the period.");
    form->findChild<QPushButton*>("cancel")->click();
    drainEvents();
    EXPECT_EQ(openDialog(), nullptr);
}

// The partner picker opened from the summary invoice's dialog took its room from that small dialog
// and showed one row of partners: it takes the application window's room, as it does elsewhere.
TEST(SummaryInvoiceDialog, ThePartnerPickerHasTheRoomOfTheWindow)
{
    SummaryShop shop({});
    SummaryInvoiceForm* form = shop.open();
    ASSERT_NE(form, nullptr);
    // Taken before the picker opens, while the summary dialog is the only one, for the comparison
    // of heights below.
    QDialog* sheet = openDialog();
    form->findChild<PartnerPickerField*>("summaryCustomer")->open();
    QDialog* picker = nullptr;
    // Two dialogs are open now, so the picker is looked for by its object name among the top-level
    // windows.
    ASSERT_TRUE(runEventsUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("partnerDialog") && w->isVisible())
                picker = qobject_cast<QDialog*>(w);
        return picker != nullptr;
    }));
    drainEvents();
    EXPECT_GT(picker->height(), sheet->height() - 32) << "not bounded by the summary dialog";
    auto* matches = picker->findChild<QListView*>("matches");
    ASSERT_NE(matches, nullptr);
    // At least 138 px. The height is measured and not the rows, as this shop has no partners to
    // list.
    EXPECT_GE(matches->height(), 3 * 46) << "several rows of partners show";
    // Closes the picker alone; the summary dialog below it is left to the destructor of
    // SummaryShop.
    picker->reject();
    drainEvents();
}
