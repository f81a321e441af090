/*
 * Shows the invoices of one kind, sales or purchases, as a filterable list, with a journal as a
 * second page for sales. The constructor makes the lasting frame, and build() fills it from the
 * watched providers: it remakes the texts when the language changes, the index when the list
 * changes, then calls refreshPages(). The search field, chips and column filters write their
 * choice into view_ and call refreshList(), which asks index_ for the matching rows and hands them
 * to the model. A zero-interval timer works through long lists between events. A click on a card
 * or the new button leaves through the router.
 */
#include "features/invoices/presentation/invoices_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/item_views.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/snack_bar.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/presentation/column_filters_row.h"
#include "features/invoices/presentation/invoice_row.h"
#include "features/invoices/actions/pending_slots.h"
#include "features/invoices/presentation/sales_journal_view.h"
#include "features/invoices/presentation/summary_invoice_dialog.h"
#include "features/invoices/presentation/widgets/invoice_alerts.h"
#include "features/partners/data/partner_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Invoices whose search texts are folded, or whose open amounts are added up, in one turn of the
// event loop while the page is idle: a few milliseconds, so a key typed meanwhile waits no longer
// than that.
constexpr qsizetype foldedPerTurn = 5000;
// Taken together with a list of 25000, build() adds up the first 10000, two timer turns add the
// other 15000, and five slices of 5000 then cover the search texts.
constexpr qsizetype addedUpPerTurn = 10000;

// The one table for both directions, so nameOf() and statusNamed() cannot drift apart. The ids
// given to the status chips in buildSearchLine() have to match these names, since a chip reports
// its choice by name.
const QList<std::pair<StatusFilter, const char*>>& statusNames()
{
    static const QList<std::pair<StatusFilter, const char*>> names {
        {StatusFilter::all, "all"}, {StatusFilter::open, "open"}, {StatusFilter::overdue, "overdue"},
        {StatusFilter::paid, "paid"}, {StatusFilter::draft, "draft"}};
    return names;
}

QString nameOf(StatusFilter status)
{
    for (const auto& [value, name] : statusNames())
        if (value == status)
            return QString::fromLatin1(name);
    return QStringLiteral("all");
}

// A name that is not in the table falls back to all, so an unknown chip id shows the whole list
// rather than failing.
StatusFilter statusNamed(const QString& name)
{
    for (const auto& [value, text] : statusNames())
        if (name == QLatin1String(text))
            return value;
    return StatusFilter::all;
}

} // namespace

// Makes only what needs no language: the pages, the model, the list and the scroll area. The part
// above the list waits for buildTexts(), which the first build() calls once it has a language.
InvoicesScreen::InvoicesScreen(InvoiceKind kind, QWidget* parent)
    : ConsumerWidget(parent)
    , kind_(kind)
{
    setObjectName(kind == InvoiceKind::sale ? QStringLiteral("salesScreen") : QStringLiteral("purchasesScreen"));
    // After a long list arrives its first rows are shown at once; its open total is added up and
    // its search texts are folded a slice at a time while the page is idle, so the first search
    // finds them ready instead of folding them all at once.
    textFolding_ = new QTimer(this);
    textFolding_->setObjectName(QStringLiteral("searchTextFolding"));
    // An interval of 0 fires whenever the event loop has nothing else queued, so the timer has to
    // be stopped when the work is done or it would keep the processor busy.
    textFolding_->setInterval(0);
    connect(textFolding_, &QTimer::timeout, this, [this] {
        // The total goes first because it is visible in the header; folding starts only once it is
        // complete. The timer therefore stops in the folding branch alone, and a finished total
        // merely lets the next turn move on to the texts.
        if (!index_.hasOpenTotal()) {
            if (index_.addUpOpenAhead(addedUpPerTurn))
                showOpenTotal();
        } else if (index_.foldTextsAhead(foldedPerTurn)) {
            textFolding_->stop();
        }
    });
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(14);

    pages_ = new QStackedWidget(content);
    body_ = new QStackedWidget(pages_);
    model_ = new InvoiceListModel(this);
    list_ = newCardList(QStringLiteral("invoiceList"), model_, body_);
    list_->setItemDelegate(new InvoiceRowDelegate(list_));
    list_->viewport()->installEventFilter(this);
    body_->addWidget(list_);
    // Left without texts here; buildTexts() sets them for each language, as this widget outlives
    // top_.
    empty_ = new EmptyState(AppIcon::receipt, QString(), QString(), nullptr, body_);
    empty_->setObjectName(QStringLiteral("noInvoices"));
    body_->addWidget(empty_);
    pages_->addWidget(body_);
    // Purchases have no journal, so journal_ stays null for them and refreshPages() checks it
    // before switching.
    if (kind_ == InvoiceKind::sale) {
        journal_ = new SalesJournalView(pages_);
        pages_->addWidget(journal_);
    }
    column_->addWidget(pages_, 1);
    // The list keeps room for two cards however tall the part above it grows.
    list_->setMinimumHeight(2 * (InvoiceRowDelegate::cardHeight(true) + 8));

    // The whole page scrolls as one: a short window scrolls the header, the filters and the list
    // together rather than squeezing them; a tall one gives the list the rest of the height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = scrollingPageBody(content, 1180);
    scroll_->setObjectName(QStringLiteral("invoicesPage"));
    layout->addWidget(scroll_);
}

// Serves two watched objects: a resize of top_ rearranges the switch and is passed on, while a
// click on a card opens its invoice and is consumed.
bool InvoicesScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == top_)
        placeViewSwitch();
    // The row must still exist in the model before invoiceAt() is asked for it. The height check
    // leaves out the gap below a card: a click counts only when its distance from the top of the
    // item is less than the card height for the current layout.
    const std::optional<ItemClick> click = itemClickOf(list_, watched, event);
    if (click && click->index.row() < model_->rowCount()
        && click->at.y() - click->rect.top() < InvoiceRowDelegate::cardHeight(ResponsiveContext::isCompact(this))) {
        open(model_->invoiceAt(click->index.row()));
        return true;
    }
    return ConsumerWidget::eventFilter(watched, event);
}

// The order matters: the language comes first, then buildTexts(), because showOpenTotal() and the
// alert write into widgets it creates, then the index they read from. refreshPages() is last, as
// it needs all of them.
void InvoicesScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    company_ = ref.watch(selectedCompanyProvider);
    const auto invoices = ref.watch(invoicesStreamProvider);
    // The editor opened from here takes the chosen type from this slot; watching it keeps the
    // slot alive until the editor has taken it.
    ref.watch(pendingDocTypeProvider);
    // Kept in a member because refreshList() also runs between builds; a search or a chip then
    // works with the date of the latest build.
    now_ = ref.watch(clockProvider)->now();
    if (filtersShown_) {
        // partners_ keeps its last value while the row is hidden, so a reopened row has names to
        // offer before the next build brings fresh ones.
        const auto partners = ref.watch(partnersStreamProvider);
        partners_ = partners.valueOr({});
    }
    // Rebuilding only on a change of language keeps the search field, its cursor and its focus
    // through the builds that new data causes.
    if (l10n_->localeName() != shownLanguage_) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    // A failed stream is not an empty company: it shows the failure instead of "no invoices".
    failure_ = !invoices.hasValue() && invoices.hasError() ? invoices.errorPtr() : std::exception_ptr();
    // Sorted and indexed once per list the stream hands over, not at every build or keystroke.
    QList<Invoice> all = invoices.valueOr({});
    if (!index_.isOf(all, kind_)) {
        index_ = InvoiceListIndex(std::move(all), kind_);
        // The total of a list of a slice or less is in the first frame.
        index_.addUpOpenAhead(addedUpPerTurn);
        // The journal's sorted copy belongs to the old list; dropping it makes refreshPages() sort
        // the new one when the journal is next shown.
        journalSales_.reset();
        // Started even when the slice above finished the total, since the search texts of the new
        // list still have to be folded.
        textFolding_->start();
    }
    showOpenTotal();
    alert_->setAlert(company_, index_.invoices(), now_);
    if (filtersRow_)
        filtersRow_->setPartners(partners_);
    refreshPages();
}

void InvoicesScreen::showOpenTotal()
{
    // A partial sum is never shown: until every open amount is counted the header has an ellipsis
    // in place of the figure.
    const QString total = index_.hasOpenTotal() ? formatMoney(index_.openTotal()) : QStringLiteral("…");
    header_->setSubtitle(l10n_->translate("InvoicesScreen", "Outstanding") + QStringLiteral(": ") + total);
}

// Remakes everything above the list in the language of t. The user's choices survive because the
// new widgets take their state from view_ and filtersShown_, not from the old widgets.
void InvoicesScreen::buildTexts(const AppL10n& t)
{
    delete top_;
    // The row was a descendant of top_ and went with it. Without this reset showColumnFilters(),
    // reached through buildControls() below, would delete it a second time.
    filtersRow_ = nullptr;
    top_ = new QWidget;
    auto* column = new QVBoxLayout(top_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    const AppColors& c = AppTheme::of(this).colors();

    QList<QWidget*> actions;
    if (kind_ == InvoiceKind::sale) {
        auto* summary = new QPushButton(iconOf(AppIcon::receipt, c.onSurface, 18), t.translate("InvoicesScreen", "Summary invoice"));
        summary->setObjectName(QStringLiteral("summaryInvoice"));
        summary->setProperty("variant", QStringLiteral("outlined"));
        connect(summary, &QPushButton::clicked, this, [this] { summaryInvoice(); });
        actions.append(summary);
    }
    newButton_ = newRecordButton(InvoiceList::newInvoiceLabel(t, kind_, view_.type), QStringLiteral("newInvoice"));
    connect(newButton_, &QPushButton::clicked, this, [this] { newInvoice(); });
    actions.append(newButton_);
    header_ = new PageHeader(kind_ == InvoiceKind::sale ? t.translate("InvoicesScreen", "Sales invoices")
                                                        : t.translate("InvoicesScreen", "Purchases"),
                             QString(), {}, actions);
    column->addWidget(header_);
    alert_ = new InvoiceAlertCard(top_);
    alert_->setObjectName(QStringLiteral("invoiceAlert"));
    column->addWidget(alert_);

    // The list or journal switch (sales) and the search with the status chips share a line where
    // the width allows, else the switch takes a line above them (see placeViewSwitch).
    viewRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    viewRow_->setSpacing(12);
    // These pointed into the deleted top_. For purchases they stay null, which is how
    // placeViewSwitch() and refreshPages() know there is no switch.
    segments_ = nullptr;
    listSegment_ = nullptr;
    journalSegment_ = nullptr;
    if (kind_ == InvoiceKind::sale) {
        segments_ = new QWidget(top_);
        auto* segments = new QHBoxLayout(segments_);
        segments->setContentsMargins(0, 0, 0, 0);
        segments->setSpacing(0);
        listSegment_ = new QPushButton(iconOf(AppIcon::listAlt, c.onSurface, 18), t.translate("InvoicesScreen", "List"), segments_);
        listSegment_->setObjectName(QStringLiteral("showList"));
        journalSegment_ = new QPushButton(iconOf(AppIcon::viewDay, c.onSurface, 18), t.translate("InvoicesScreen", "Sales journal"), segments_);
        journalSegment_->setObjectName(QStringLiteral("showJournal"));
        for (QPushButton* segment : {listSegment_, journalSegment_}) {
            segment->setProperty("variant", QStringLiteral("segment"));
            // A checkable button flips itself when clicked, so a click on the active segment would
            // uncheck it; refreshPages() sets both again after each click.
            segment->setCheckable(true);
            segments->addWidget(segment);
        }
        connect(listSegment_, &QPushButton::clicked, this, [this] { setJournalShown(false); });
        connect(journalSegment_, &QPushButton::clicked, this, [this] { setJournalShown(true); });
        segments->addStretch(1);
        viewRow_->addWidget(segments_);
    }
    searchLine_ = buildSearchLine(t);
    viewRow_->addWidget(searchLine_, 1);
    column->addLayout(viewRow_);
    controls_ = buildControls(t);
    column->addWidget(controls_);
    // The filter went with the old top_, so each new one needs it; without it the switch would not
    // follow the width.
    top_->installEventFilter(this);
    column_->insertWidget(0, top_);

    empty_->setTitle(t.translate("InvoicesScreen", "No invoices yet"));
    empty_->setMessage(t.translate("InvoicesScreen", "Create the first invoice for this company."));
    // An error page still has the texts of the former language. If the failure persists,
    // refreshList() at the end of the build makes a new page.
    delete error_;
    error_ = nullptr;
}

QWidget* InvoicesScreen::buildSearchLine(const AppL10n& t)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    search_ = new QLineEdit(line);
    search_->setObjectName(QStringLiteral("invoiceSearch"));
    search_->setPlaceholderText(t.translate("InvoicesScreen", "Search"));
    setSearchIcon(search_, AppTheme::of(this).colors().onSurfaceVariant);
    search_->setText(view_.search);
    search_->setMinimumWidth(searchWidth);
    // textEdited reports typing only, not setText(), so the text that setSearch() writes into the
    // field does not call setSearch() again.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { setSearch(text); });
    row->addWidget(search_, 1);
    statusChips_ = new FilterChips({{QStringLiteral("all"), t.translate("InvoicesScreen", "All")},
                                    {QStringLiteral("open"), t.translate("InvoicesScreen", "Open")},
                                    {QStringLiteral("overdue"), t.translate("InvoicesScreen", "Overdue")},
                                    {QStringLiteral("paid"), t.translate("InvoicesScreen", "Paid")},
                                    {QStringLiteral("draft"), t.translate("InvoicesScreen", "Drafts")}},
                                   nameOf(view_.status), [this](const QString& value) { setStatus(statusNamed(value)); }, line);
    statusChips_->setObjectName(QStringLiteral("statusChips"));
    statusChips_->foldInto(t.translate("InvoicesScreen", "More"));
    row->addWidget(statusChips_, 2);
    return line;
}

QWidget* InvoicesScreen::buildControls(const AppL10n& t)
{
    auto* controls = new QWidget;
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const AppColors& c = AppTheme::of(this).colors();

    // The document types on one line, those that do not fit behind "more"; the column filters'
    // switch at its end.
    auto* typeLine = new QHBoxLayout;
    typeLine->setSpacing(12);
    // The empty id stands for no type: it becomes nullopt in view_.type, and an unset type selects
    // this chip.
    QList<ChipOption> types {{QString(), t.translate("InvoicesScreen", "All")}};
    for (DocType type : docTypesForKind(kind_))
        types.append({toName(type), infoOf(type).label});
    typeChips_ = new FilterChips(types, view_.type ? toName(*view_.type) : QString(), [this](const QString& value) {
        setType(value.isEmpty() ? std::nullopt : std::optional<DocType>(parseDocType(value, kind_)));
    }, controls);
    typeChips_->setObjectName(QStringLiteral("typeChips"));
    typeChips_->foldInto(t.translate("InvoicesScreen", "More"));
    typeLine->addWidget(typeChips_, 1);
    filtersButton_ = new QPushButton(t.translate("InvoicesScreen", "Column filters"), controls);
    filtersButton_->setObjectName(QStringLiteral("columnFiltersButton"));
    filtersButton_->setProperty("variant", QStringLiteral("text"));
    filtersButton_->setIcon(iconOf(filtersShown_ ? AppIcon::expandLess : AppIcon::tune, c.primary, 18));
    connect(filtersButton_, &QPushButton::clicked, this, [this] { setColumnFiltersShown(!filtersShown_); });
    typeLine->addWidget(filtersButton_, 0, Qt::AlignTop);
    column->addLayout(typeLine);
    filtersHolder_ = new QVBoxLayout;
    filtersHolder_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(filtersHolder_);
    // Has to come after filtersButton_ and filtersHolder_ are assigned, because it uses both and
    // the former ones were deleted with the old top_.
    showColumnFilters();
    return controls;
}

// Puts the switch beside the search line when top_ is wide enough for both, else above it. It runs
// on every resize of top_, so it touches the layout only when the direction really changes.
void InvoicesScreen::placeViewSwitch()
{
    if (!segments_ || !top_)
        return;
    // The narrowest width for one line: the switch, the gap after it, the search field at its
    // minimum, the 12 between field and chips, and the chips at their preferred width.
    const int oneLine = segments_->sizeHint().width() + viewRow_->spacing() + searchWidth + 12 + statusChips_->sizeHint().width();
    const auto direction = top_->width() >= oneLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (viewRow_->direction() != direction) {
        viewRow_->setDirection(direction);
        viewRow_->setSpacing(direction == QBoxLayout::LeftToRight ? 12 : 10);
    }
}

void InvoicesScreen::showColumnFilters()
{
    // Always starts from nothing, so the same call serves to show, hide or remake the row. The new
    // row gets its filters from view_.columns and becomes a child of the controls through
    // filtersHolder_.
    delete filtersRow_;
    filtersRow_ = nullptr;
    if (filtersButton_)
        filtersButton_->setIcon(iconOf(filtersShown_ ? AppIcon::expandLess : AppIcon::tune, AppTheme::of(this).colors().primary, 18));
    if (!filtersShown_ || !filtersHolder_ || !l10n_)
        return;
    filtersRow_ = new ColumnFiltersRow(l10n_, kind_ == InvoiceKind::sale, view_.columns, [this](const ColumnFilters& columns) {
        setColumns(columns);
    });
    filtersRow_->setPartners(partners_);
    filtersHolder_->addWidget(filtersRow_);
}

void InvoicesScreen::setSearch(const QString& text)
{
    view_.search = text;
    // Writing the same text back would move the cursor to the end while the user types in the
    // middle, so only a text set from elsewhere reaches the field.
    if (search_ && search_->text() != text)
        search_->setText(text);
    refreshList();
}

void InvoicesScreen::setStatus(StatusFilter status)
{
    view_.status = status;
    // Before the first build there are no chips yet; view_ alone then keeps the choice, and
    // buildSearchLine() reads it from there.
    if (statusChips_)
        statusChips_->setSelected(nameOf(status));
    refreshList();
}

void InvoicesScreen::setType(std::optional<DocType> type)
{
    view_.type = type;
    if (typeChips_)
        typeChips_->setSelected(type ? toName(*type) : QString());
    // The new button names the type it will create, so its label follows the type filter.
    if (newButton_ && l10n_)
        newButton_->setText(InvoiceList::newInvoiceLabel(*l10n_, kind_, type));
    refreshList();
}

void InvoicesScreen::setColumns(const ColumnFilters& columns)
{
    view_.columns = columns;
    refreshList();
}

void InvoicesScreen::setColumnFiltersShown(bool shown)
{
    if (shown == filtersShown_)
        return;
    // Hiding the row leaves view_.columns as it is, so filters set in it go on narrowing the list.
    filtersShown_ = shown;
    showColumnFilters();
    // The partners are watched only while the row shows.
    if (shown)
        markNeedsBuild();
}

void InvoicesScreen::setJournalShown(bool shown)
{
    // For purchases a true here would hide the search and the controls with no journal to take
    // their place.
    if (kind_ != InvoiceKind::sale)
        return;
    journalShown_ = shown;
    refreshPages();
}

// Brings the switch, the controls and the visible page in line with journalShown_. The journal
// branch returns before refreshList(), so going back to the list through here refreshes its rows.
void InvoicesScreen::refreshPages()
{
    if (listSegment_) {
        listSegment_->setChecked(!journalShown_);
        journalSegment_->setChecked(journalShown_);
    }
    // The journal is not searched nor filtered: only the switch stays.
    if (controls_)
        controls_->setVisible(!journalShown_);
    if (searchLine_)
        searchLine_->setVisible(!journalShown_);
    if (journalShown_ && journal_) {
        // Sorted on first showing and kept until build() gets another list, so switching back and
        // forth does not sort again.
        if (!journalSales_)
            journalSales_ = index_.sortedInvoices();
        journal_->setInvoices(l10n_, *journalSales_);
        pages_->setCurrentWidget(journal_);
        return;
    }
    pages_->setCurrentWidget(body_);
    refreshList();
}

// Passes view_ through the index to the model and picks the page: the failure, the empty state or
// the list. Without a language there is nothing to show yet, and the first build() calls it again.
void InvoicesScreen::refreshList()
{
    if (!l10n_)
        return;
    if (failure_) {
        // Clears the rows, so no card of an earlier list stays in the model behind the error page.
        model_->setRows({}, nullptr, l10n_, now_.date());
        if (!error_) {
            error_ = new ErrorView(failure_, body_);
            error_->setObjectName(QStringLiteral("invoicesError"));
            body_->addWidget(error_);
        }
        body_->setCurrentWidget(error_);
        return;
    }
    if (error_) {
        // removeWidget() takes the page out at once, while deleteLater() waits for the event loop;
        // the null lets a later failure create a new page.
        body_->removeWidget(error_);
        error_->deleteLater();
        error_ = nullptr;
    }
    model_->setRows(index_.invoices(), index_.shown(view_, now_.date()), l10n_, now_.date());
    body_->setCurrentWidget(model_->rowCount() == 0 ? static_cast<QWidget*>(empty_) : list_);
}

void InvoicesScreen::newInvoice()
{
    // The slot is set before the route changes, as the editor takes the type from it. With no type
    // chosen it is emptied, so a type left from an earlier press does not reach the new invoice.
    if (view_.type)
        ref().notifier(pendingDocTypeProvider).put(*view_.type);
    else
        ref().notifier(pendingDocTypeProvider).take();
    ref().read(goRouterProvider)->goNamed(toName(kind_ == InvoiceKind::sale ? AppRoute::saleNew : AppRoute::purchaseNew));
}

void InvoicesScreen::open(const Invoice& invoice)
{
    ref().read(goRouterProvider)->goNamed(toName(kind_ == InvoiceKind::sale ? AppRoute::saleDetail : AppRoute::purchaseDetail),
                                          {{QStringLiteral("invoiceId"), invoice.id}});
}

void InvoicesScreen::summaryInvoice()
{
    if (kind_ != InvoiceKind::sale || !ref().read(selectedCompanyProvider))
        return;
    // The dialog's answer comes later, when the screen may already be gone; the weak pointer then
    // reads as null and nothing is done. An empty result means no invoice was made.
    QPointer<InvoicesScreen> self(this);
    QCoro::Task<std::optional<Invoice>> asking = showSummaryInvoiceDialog(this);
    QCoro::connect(std::move(asking), this, [self](const std::optional<Invoice>& made) {
        if (!self || !made || !self->l10n_)
            return;
        // The message comes before open(), which navigates away from this screen.
        showSnackBar(self, self->l10n_->translate("InvoicesScreen", "Summary invoice ") + made->number
                               + self->l10n_->translate("InvoicesScreen", " created"));
        self->open(*made);
    });
}

} // namespace merivane
