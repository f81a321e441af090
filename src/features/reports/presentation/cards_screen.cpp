/*
 * Builds the page of ledger cards and detailed reports, and exports the table that is on show.
 * build() copies the watched data into members, makes the fixed frame again when the language
 * changes, and ends in refresh(). User choices such as tab, period, picker entry or search text
 * are stored in a member first and then go through the same refresh(). That brings the controls in
 * line with the state and lets bodyForTab() compute the rows, which become both the grid on screen
 * and table_, the source for CSV, Excel and PDF. The general ledger alone is cached between
 * refreshes, so whatever changes its journal or its period has to reset that cache.
 */
#include "features/reports/presentation/cards_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/date_range_picker.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "core/widgets/report_grid.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/reports/documents/table_pdf.h"
#include "features/items/data/item_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"

#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace merivane {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a tab left
// without a title.
QString tabTitle(const AppL10n& t, CardTab tab)
{
    switch (tab) {
    case CardTab::generalLedger: return t.translate("CardsScreen", "General ledger");
    case CardTab::account: return t.translate("CardsScreen", "Account card");
    case CardTab::partner: return t.translate("CardsScreen", "Partner card");
    case CardTab::item: return t.translate("CardsScreen", "Item card");
    case CardTab::margin: return t.translate("CardsScreen", "Margin per item");
    case CardTab::salesDetail: return t.translate("CardsScreen", "Detailed sales");
    case CardTab::purchasesDetail: return t.translate("CardsScreen", "Detailed purchases");
    case CardTab::shortages: return t.translate("CardsScreen", "Stock shortages");
    }
    return {};
}

// These names are the ids of the period chips: syncControls() hands them out and presetFromName()
// turns a clicked one back, so each must stay unique.
QString presetName(PeriodPreset preset)
{
    switch (preset) {
    case PeriodPreset::thisMonth: return QStringLiteral("month");
    case PeriodPreset::thisQuarter: return QStringLiteral("quarter");
    case PeriodPreset::thisYear: return QStringLiteral("year");
    case PeriodPreset::lastYear: return QStringLiteral("lastYear");
    case PeriodPreset::custom: return QStringLiteral("custom");
    }
    return {};
}

// Searches through presetName() instead of keeping a second table, so the two directions cannot
// drift apart. "lastYear" gives PeriodPreset::lastYear; a name that matches none gives thisYear. A
// new preset has to be added to this list as well, or its chip would select this year.
PeriodPreset presetFromName(const QString& name)
{
    for (const PeriodPreset preset : {PeriodPreset::thisMonth, PeriodPreset::thisQuarter, PeriodPreset::thisYear,
                                      PeriodPreset::lastYear, PeriodPreset::custom}) {
        if (presetName(preset) == name)
            return preset;
    }
    return PeriodPreset::thisYear;
}

// One wording for the tabs that come up without rows, so that they read alike.
QString noMovement(const AppL10n& t)
{
    return t.translate("CardsScreen", "No movement in this period.");
}

// The same list again (a provider that has not changed hands over the same shared data).
template <class T>
bool sameList(const QList<T>& a, const QList<T>& b)
{
    // The sizes and then the data pointers are compared first, which settles the unchanged case
    // without walking the list; only lists of equal length in separate storage are compared
    // element by element.
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// Takes the list by value, so erasing and sorting never touch the data the provider still shares.
// Entries with equal names keep the order they came in, because the sort is stable. Archived ones
// drop out here, so an id that was chosen earlier may no longer be found in partners_ or items_.
template <class T>
QList<T> liveByName(QList<T> all)
{
    all.erase(std::remove_if(all.begin(), all.end(), [](const T& one) { return one.isArchived; }), all.end());
    std::stable_sort(all.begin(), all.end(), [](const T& a, const T& b) { return a.name < b.name; });
    return all;
}

} // namespace

// A searchable drop-down of (value, label) entries with a caption: typing filters the entries.
class CardPicker : public QWidget {
public:
    CardPicker(const QString& objectName, std::function<void(std::optional<QString>)> onChosen, QWidget* parent = nullptr)
        : QWidget(parent)
        , onChosen_(std::move(onChosen))
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        caption_ = styledLabel({}, "labelMedium", "muted", this);
        row->addWidget(caption_);
        combo_ = new QComboBox(this);
        combo_->setObjectName(objectName);
        // Must come before the calls on completer() and lineEdit(): a combo box has neither until
        // it is editable.
        combo_->setEditable(true);
        // Text typed and confirmed with Enter must not become an entry, since it would have no id
        // behind it.
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setFixedWidth(340);
        // 360 / 30 = 12 entries are visible before the list scrolls.
        combo_->setMaxVisibleItems(360 / 30);
        // A match may sit in the middle of a label, so the hits are offered in a popup and not
        // completed in place behind the typed text.
        combo_->completer()->setCompletionMode(QCompleter::PopupCompletion);
        combo_->completer()->setFilterMode(Qt::MatchContains);
        combo_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        // activated comes only from the user's own choice, not from setCurrentIndex(), so filling
        // the picker from the screen's state does not report back. The "All" entry is added
        // without data; its invalid value becomes nullopt, which means no filter.
        connect(combo_, &QComboBox::activated, this, [this](int index) {
            const QVariant value = combo_->itemData(index);
            onChosen_(value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt);
        });
        row->addWidget(combo_);
        row->addStretch(1);
    }

    // Entries as (value, label); with `allLabel`, an entry without a value first.
    void setEntries(const QString& caption, const QList<std::pair<QString, QString>>& entries, const QString& allLabel,
                    const std::optional<QString>& selected)
    {
        // Without "All" the empty field shows the caption itself; with it the caption names the filter.
        caption_->setText(caption);
        caption_->setVisible(!allLabel.isEmpty());
        combo_->lineEdit()->setPlaceholderText(caption);
        // Clearing, filling and selecting would otherwise send the combo box's signals in the
        // middle of a refresh.
        const QSignalBlocker blocker(combo_);
        // A choice made in this very drop-down comes back here while it still reports it: the
        // entries are rebuilt only when they changed.
        if (entries != entries_ || allLabel != allLabel_) {
            entries_ = entries;
            allLabel_ = allLabel;
            combo_->clear();
            if (!allLabel.isEmpty())
                combo_->addItem(allLabel);
            for (const auto& [value, label] : entries)
                combo_->addItem(label, value);
        }
        // With nothing selected the index is 0, the "All" entry, or -1 where there is no such
        // entry. A selected id that is missing from the entries also gives -1, even when "All"
        // exists, so the field does not claim that no filter is set.
        const int index = selected ? combo_->findData(*selected) : (allLabel.isEmpty() ? -1 : 0);
        combo_->setCurrentIndex(index);
        // Empties the typed text so that the placeholder, which carries the caption, can show.
        if (index < 0)
            combo_->setEditText({});
    }

    QComboBox* combo() const { return combo_; }

private:
    QLabel* caption_;
    QComboBox* combo_;
    std::function<void(std::optional<QString>)> onChosen_;
    // What the combo box was last filled with; setEntries() compares against this and allLabel_ to
    // decide whether to fill it again.
    QList<std::pair<QString, QString>> entries_;
    QString allLabel_;
};

namespace {

// The chips on one line that scrolls sideways when the page is narrower than they are, never
// wrapping onto a second line; as tall as the chips and the scroll bar below them.
class SidewaysStrip : public QScrollArea {
public:
    // Takes over the chips: setWidget() makes the scroll area their owner. The vertical size is
    // fixed, so the page layout gives the strip the height from sizeHint() and stretches it only
    // sideways.
    explicit SidewaysStrip(FilterChips* chips)
    {
        setObjectName(QStringLiteral("cardTabStrip"));
        chips->keepOnOneLine();
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setWidget(chips);
        viewport()->setAutoFillBackground(false);
        // Has to follow setWidget(), which turns the widget's background filling on; set earlier,
        // it would be undone and the chips would sit on a filled band.
        chips->setAutoFillBackground(false);
    }
    // The scroll bar's height is counted even while the bar is hidden, so the strip does not
    // change height when the bar appears. Chips 32 high and a bar of 14 give 32 + 14 + 2 = 48.
    QSize sizeHint() const override
    {
        const QSize chips = widget() ? widget()->sizeHint() : QSize();
        return {chips.width(), chips.height() + horizontalScrollBar()->sizeHint().height() + 2};
    }
    // A width of 0 lets the window become narrower than the chips, which is when the strip starts
    // to scroll; the height may not shrink, or the bar would cover the chips.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
};

// One figure above the tab's body: a small upper-case label over the value.
QWidget* factWidget(const CardFact& fact)
{
    // Made without a parent; the layout of the facts row adopts it in showFacts(), which also
    // deletes it on the next refresh.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 24, 0);
    column->setSpacing(2);
    QLabel* label = styledLabel(fact.label.toUpper(), "labelSmall", "muted");
    QFont spaced = label->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    label->setFont(spaced);
    column->addWidget(label);
    QLabel* value = styledLabel(fact.value, fact.strong ? "monoStrong" : "mono");
    value->setStyleSheet(QStringLiteral("font-size: %1px;").arg(fact.strong ? 18 : 15));
    // Lets the user select and copy the figure.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(value);
    return box;
}

// A grid at the height of its rows, at most 14 of them; longer cards scroll inside.
int blockGridHeight(qsizetype lines)
{
    // A card of 5 lines gives (5 + 2) * 34 + 8 = 246 pixels; one of 40 lines stops at 14 * 34 + 8
    // = 484. The minimum is taken before the cast to int, so a very long card cannot overflow it.
    return int(std::min<qsizetype>(lines + 2, 14)) * 34 + 8;
}

// One account of the general ledger: a header that opens and closes the account's card.
class AccountBlock : public QFrame {
public:
    // Draws only the header: name, number of lines, both totals and the closing balance. The card
    // and the grid factory are kept as members because the table is made later, in toggle(), when
    // the caller's references may be gone.
    AccountBlock(const AppL10n& t, const Account& account, const CardStatement& card,
                 std::function<QWidget*(const CardStatement&)> makeGrid, QWidget* parent = nullptr)
        : QFrame(parent)
        , card_(card)
        , makeGrid_(std::move(makeGrid))
    {
        setObjectName(QStringLiteral("accountBlock-") + account.code);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        header_ = new QWidget(this);
        header_->setObjectName(QStringLiteral("accountBlockHeader"));
        header_->setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(header_);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        expand_ = new QLabel(header_);
        expand_->setFont(iconFont(20));
        row->addWidget(expand_);
        QLabel* code = styledLabel(account.code, "mono", nullptr, header_);
        code->setFixedWidth(56);
        row->addWidget(code);
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        names->addWidget(styledLabel(account.name, "titleSmall", nullptr, header_));
        names->addWidget(styledLabel(QString::number(card.lines.size()) + QStringLiteral(" · ") + t.debit() + QLatin1Char(' ')
                                         + formatMoney(card.totalDebit()) + QStringLiteral(" · ") + t.credit() + QLatin1Char(' ')
                                         + formatMoney(card.totalCredit()),
                                     "bodySmall", "muted", header_));
        row->addLayout(names, 1);
        QLabel* closing = styledLabel(formatMoney(card.closing), "monoStrong", nullptr, header_);
        closing->setFixedWidth(120);
        closing->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(closing);
        column->addWidget(header_);
        // A plain QWidget has no clicked signal, so eventFilter() watches the header for the
        // mouse.
        header_->installEventFilter(this);
        showExpand();
    }

    // There is no separate flag: the block is open exactly while its grid exists, which is why
    // toggle() has to null the pointer after deleting it.
    bool isOpen() const { return grid_ != nullptr; }

    // Opens or closes the card; its table is made only when opened.
    void toggle()
    {
        if (grid_) {
            // Deleting at once is possible because the click that leads here belongs to the
            // header, which stays. The layout drops both widgets by itself when they are
            // destroyed.
            delete divider_;
            delete grid_;
            divider_ = nullptr;
            grid_ = nullptr;
        } else {
            divider_ = new QFrame(this);
            divider_->setFrameShape(QFrame::HLine);
            divider_->setStyleSheet(QStringLiteral("color: palette(midlight);"));
            layout()->addWidget(divider_);
            // The factory must return a widget and never null, since its height is set on the next
            // line. Adding it to the layout then makes this block its owner.
            grid_ = makeGrid_(card_);
            grid_->setFixedHeight(blockGridHeight(card_.lines.size()));
            layout()->addWidget(grid_);
        }
        showExpand();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the release of the left button toggles. The event counts as handled then;
        // everything else goes on to the base class.
        if (watched == header_ && event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            toggle();
            return true;
        }
        return QFrame::eventFilter(watched, event);
    }

private:
    // Reads isOpen(), so it has to run after grid_ has been set or cleared.
    void showExpand() { expand_->setText(glyphOf(isOpen() ? AppIcon::expandLess : AppIcon::expandMore)); }

    // A copy of its own, so an opened block does not depend on the screen's cached ledger, which
    // may be reset meanwhile.
    CardStatement card_;
    std::function<QWidget*(const CardStatement&)> makeGrid_;
    QWidget* header_;
    QLabel* expand_;
    QFrame* divider_ = nullptr;
    // Null while the block is closed, together with divider_.
    QWidget* grid_ = nullptr;
};

} // namespace

// A missing or unknown tab name falls back to the general ledger. The id is used only for the
// partner and item tabs: "item" with an id opens that item's card, while an id given with another
// tab is ignored. The frame is not made here, because its texts need the language that build()
// supplies.
CardsScreen::CardsScreen(std::optional<QString> tab, std::optional<QString> id, QWidget* parent)
    : ConsumerWidget(parent)
    , tab_(tab ? cardTabFromName(*tab).value_or(CardTab::generalLedger) : CardTab::generalLedger)
{
    setObjectName(QStringLiteral("cardsScreen"));
    if (tab_ == CardTab::partner)
        partnerId_ = id;
    if (tab_ == CardTab::item)
        itemId_ = id;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// Worked out anew on each call from preset_, today_ and custom_, so it is meaningful only once
// build() has set today_.
Period CardsScreen::period() const
{
    return periodFor(preset_, today_, custom_);
}

// A stream without a value counts as an empty list, so the page can be drawn before its data has
// arrived. The data is copied into members because later clicks call refresh() without a WidgetRef
// at hand.
void CardsScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    now_ = ref.watch(clockProvider)->now();
    const QDate today = now_.date();
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    const QList<JournalEntry> journal = ref.watch(journalStreamProvider).valueOr({});
    const QList<Invoice> invoices = ref.watch(invoicesStreamProvider).valueOr({});
    const QList<Partner> partners = liveByName(ref.watch(partnersStreamProvider).valueOr({}));
    const QList<Item> items = liveByName(ref.watch(itemsStreamProvider).valueOr({}));

    // Compares with the previous journal_ and today_, so it must stand before they are overwritten
    // below. The day matters because the period presets are counted from it: past midnight on 31
    // December "this year" is another year. Invoices do not matter, as the ledger is computed from
    // the journal alone.
    if (!sameList(journal, journal_) || today != today_)
        ledger_.reset();
    today_ = today;
    company_ = company;
    journal_ = journal;
    invoices_ = invoices;
    partners_ = partners;
    items_ = items;
    // Captions are translated when the widgets are made, so another language needs a new frame.
    // Tab, period, choices and search live in members and survive it.
    if (l10n_->localeName() != frameLanguage_)
        buildFrame(*l10n_);
    refresh();
}

// Makes the parts that stay while the user works: header, tab chips, period row, pickers and
// search. The period chips, figures and body are filled in by refresh(), which has to follow.
void CardsScreen::buildFrame(const AppL10n& t)
{
    frameLanguage_ = t.localeName();
    delete content_;
    // Both were inside the deleted content, so these pointers now dangle. Null makes
    // syncControls() build new period chips and keeps refresh() from deleting the body a second
    // time.
    presets_ = nullptr;
    body_ = nullptr;
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    const AppColors& c = AppTheme::of(this).colors();
    csv_ = new QPushButton(iconOf(AppIcon::download, c.onSurface, 18), QStringLiteral("CSV"));
    csv_->setObjectName(QStringLiteral("exportCsv"));
    connect(csv_, &QPushButton::clicked, this, [this] { exportAs(DownloadKind::csv); });
    excel_ = new QPushButton(iconOf(AppIcon::gridOn, c.onSurface, 18), QStringLiteral("Excel"));
    excel_->setObjectName(QStringLiteral("exportExcel"));
    connect(excel_, &QPushButton::clicked, this, [this] { exportAs(DownloadKind::xlsx); });
    // Filled buttons carry dark ink in both themes.
    pdf_ = new QPushButton(iconOf(AppIcon::pictureAsPdf, QColor(0x24, 0x27, 0x2B), 18), QStringLiteral("PDF"));
    pdf_->setObjectName(QStringLiteral("exportPdf"));
    pdf_->setProperty("variant", QStringLiteral("filled"));
    connect(pdf_, &QPushButton::clicked, this, [this] { exportAs(DownloadKind::pdf); });
    header_ = new PageHeader(t.translate("CardsScreen", "Cards and detailed reports"),
                             t.translate("CardsScreen", "Every movement of an account, a partner or an item; margins and line-level sales and "
                                    "purchases. The same rows go to CSV, Excel and PDF."),
                             {}, {csv_, excel_, pdf_});
    column->addWidget(header_);

    QList<ChipOption> tabOptions;
    for (const CardTab tab : allCardTabs())
        tabOptions.append({toName(tab), tabTitle(t, tab)});
    // The chips speak in names: toName() gives each tab its id and cardTabFromName() reads it
    // back.
    tabs_ = new FilterChips(tabOptions, toName(tab_), [this](const QString& name) {
        selectTab(cardTabFromName(name).value_or(CardTab::generalLedger));
    });
    tabs_->setObjectName(QStringLiteral("cardTabs"));
    column->addWidget(new SidewaysStrip(tabs_));

    presetRow_ = new QWidget;
    auto* periodRow = new QHBoxLayout(presetRow_);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->setSpacing(12);
    auto* choose = new QPushButton(iconOf(AppIcon::dateRange, c.primary, 18), t.translate("CardsScreen", "Choose dates"));
    choose->setObjectName(QStringLiteral("chooseDates"));
    choose->setProperty("variant", QStringLiteral("text"));
    connect(choose, &QPushButton::clicked, this, [this] { pickRange(); });
    periodRow->addWidget(choose);
    periodText_ = styledLabel({}, "bodySmall", "muted");
    periodText_->setObjectName(QStringLiteral("periodText"));
    periodRow->addWidget(periodText_);
    periodRow->addStretch(1);
    column->addWidget(presetRow_);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(16);
    accountPicker_ = new CardPicker(QStringLiteral("accountPicker"), [this](std::optional<QString> v) { chooseAccount(v); });
    partnerPicker_ = new CardPicker(QStringLiteral("partnerPicker"), [this](std::optional<QString> v) { choosePartner(v); });
    itemPicker_ = new CardPicker(QStringLiteral("itemPicker"), [this](std::optional<QString> v) { chooseItem(v); });
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("search"));
    search_->setFixedWidth(260);
    search_->setClearButtonEnabled(true);
    search_->setPlaceholderText(t.translate("CardsScreen", "Search"));
    setSearchIcon(search_, c.onSurfaceVariant);
    // Puts the running search back into the new field after a change of language.
    search_->setText(query_);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only the trimmed text counts: going from "rent" to "rent " changes nothing and computes
        // nothing.
        const QString query = text.trimmed();
        if (query == query_)
            return;
        query_ = query;
        refresh();
    });
    controls->addWidget(accountPicker_);
    controls->addWidget(partnerPicker_);
    controls->addWidget(itemPicker_);
    controls->addWidget(search_);
    controls->addStretch(1);
    column->addLayout(controls);

    factsRow_ = new QWidget;
    factsRow_->setObjectName(QStringLiteral("facts"));
    // The layout installs itself on factsRow_ and is reached through layout() from then on;
    // showFacts() relies on it being a QHBoxLayout.
    new QHBoxLayout(factsRow_);
    factsRow_->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(factsRow_);

    // Holds exactly the current body, which refresh() exchanges; its stretch gives the body the
    // height left over on the page.
    bodySlot_ = new QVBoxLayout;
    bodySlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bodySlot_, 1);

    // A short window scrolls the page as one rather than squeezing the chips or the grid's rows.
    auto* page = scrollingPageBody(content_, 1400);
    page->setObjectName(QStringLiteral("cardsPage"));
    static_cast<QVBoxLayout*>(layout())->addWidget(page);
}

// Leaves the cached ledger alone, because the period is the same on all tabs; going back to the
// general ledger does not compute it again.
void CardsScreen::selectTab(CardTab tab)
{
    tab_ = tab;
    refresh();
}

// The cached ledger holds the figures of the old period and must go before refresh() draws the new
// one.
void CardsScreen::selectPreset(PeriodPreset preset)
{
    preset_ = preset;
    ledger_.reset();
    refresh();
}

// The range has to be stored first: selectPreset() refreshes at once, and both period() and the
// custom chip read custom_.
void CardsScreen::setCustomPeriod(const Period& period)
{
    custom_ = period;
    selectPreset(PeriodPreset::custom);
}

// Null means that no account is chosen, and the account tab then shows its prompt in place of a
// card.
void CardsScreen::chooseAccount(const std::optional<QString>& code)
{
    account_ = code;
    refresh();
}

// One choice serves three tabs: the partner card and the filter of both detail lists. A partner
// picked for the card is therefore still set as the filter on detailed sales, and "All" chosen
// there leaves the partner card without a partner.
void CardsScreen::choosePartner(const std::optional<QString>& partnerId)
{
    partnerId_ = partnerId;
    refresh();
}

// Shared in the same way between the item card and the two detail lists.
void CardsScreen::chooseItem(const std::optional<QString>& itemId)
{
    itemId_ = itemId;
    refresh();
}

// Computed on first use and kept until the journal, the day or the period changes. The reference
// points into the cache and is valid only until the next reset, so callers copy what they keep.
const QList<LedgerAccount>& CardsScreen::ledger()
{
    if (!ledger_) {
        const Period shown = period();
        ledger_ = Cards::generalLedger(journal_, shown.from, shown.to);
    }
    return *ledger_;
}

// Shows the controls the current tab uses and fills them from the members. It changes no choice
// itself, so it can run on each refresh.
void CardsScreen::syncControls()
{
    const AppL10n& t = *l10n_;
    tabs_->setSelected(toName(tab_));

    // The custom chip appears once a range has been picked.
    if (!presets_ || presetsHaveCustom_ != custom_.has_value()) {
        // This happens only for a new frame or when the first custom range arrives. A click on one
        // of these chips changes preset_ but not custom_, so the chips are not deleted while they
        // are still reporting a click.
        delete presets_;
        QList<ChipOption> options {{presetName(PeriodPreset::thisMonth), t.translate("CardsScreen", "This month")},
                                   {presetName(PeriodPreset::thisQuarter), t.translate("CardsScreen", "This quarter")},
                                   {presetName(PeriodPreset::thisYear), t.translate("CardsScreen", "This year")},
                                   {presetName(PeriodPreset::lastYear), t.translate("CardsScreen", "Last year")}};
        if (custom_)
            options.append({presetName(PeriodPreset::custom), t.translate("CardsScreen", "Choose dates")});
        presets_ = new FilterChips(options, presetName(preset_),
                                   [this](const QString& name) { selectPreset(presetFromName(name)); });
        presets_->setObjectName(QStringLiteral("presets"));
        // Position 0 keeps the chips in front of the "Choose dates" button, also when they are
        // made again later.
        static_cast<QHBoxLayout*>(presetRow_->layout())->insertWidget(0, presets_);
        presetsHaveCustom_ = custom_.has_value();
    }
    // Needed when the preset did not come from a chip, as after a range was picked in the dialog.
    presets_->setSelected(presetName(preset_));
    const Period shown = period();
    periodText_->setText(t.translate("CardsScreen", "Period") + QStringLiteral(": ") + periodText(shown.from, shown.to));

    const bool detail = tab_ == CardTab::salesDetail || tab_ == CardTab::purchasesDetail;
    const QString all = t.translate("CardsScreen", "All");
    accountPicker_->setVisible(tab_ == CardTab::account);
    if (tab_ == CardTab::account) {
        QList<std::pair<QString, QString>> entries;
        // The choices come from the journal, so accounts are offered by what it holds and not from
        // the whole chart.
        for (const Account& account : activeAccounts(journal_))
            entries.append({account.code, account.code + QStringLiteral(" · ") + account.name});
        // The empty third argument means no "All" entry: an account card needs exactly one
        // account.
        accountPicker_->setEntries(t.translate("CardsScreen", "Choose an account"), entries, {}, account_);
    }
    partnerPicker_->setVisible(tab_ == CardTab::partner || detail);
    // isVisibleTo() asks whether the picker would show if the page did. isVisible() would be false
    // while the page itself is still hidden, and the picker would stay without entries.
    if (partnerPicker_->isVisibleTo(this)) {
        QList<std::pair<QString, QString>> entries;
        for (const Partner& partner : partners_)
            entries.append({partner.id, partner.name});
        const QString caption = tab_ == CardTab::partner ? t.translate("CardsScreen", "Choose a customer or supplier")
                                : tab_ == CardTab::salesDetail ? t.translate("CardsScreen", "Customer")
                                                               : t.translate("CardsScreen", "Supplier");
        // Only the detail lists offer "All", because there no partner means no filter; the partner
        // card cannot do without one.
        partnerPicker_->setEntries(caption, entries, detail ? all : QString(), partnerId_);
    }
    itemPicker_->setVisible(tab_ == CardTab::item || detail);
    if (itemPicker_->isVisibleTo(this)) {
        QList<std::pair<QString, QString>> entries;
        // An item with code "A1" and name "Bolt" reads "A1 · Bolt"; one without a code shows its
        // name alone.
        for (const Item& item : items_)
            entries.append({item.id, item.code.isEmpty() ? item.name : item.code + QStringLiteral(" · ") + item.name});
        const QString caption = detail ? t.translate("CardsScreen", "Items") : t.translate("CardsScreen", "Choose an item");
        itemPicker_->setEntries(caption, entries, detail ? all : QString(), itemId_);
    }
    // These are the three tabs whose rows bodyForTab() filters by the search. The text stays in
    // query_ while the field is hidden and applies again on return.
    search_->setVisible(tab_ == CardTab::generalLedger || tab_ == CardTab::margin || tab_ == CardTab::shortages);
}

// Redraws everything below the frame from the members. Does nothing until build() has supplied a
// language and a frame.
void CardsScreen::refresh()
{
    if (!l10n_ || !content_)
        return;
    syncControls();
    // bodyForTab() may return a prompt without setting either of these, for example when no
    // account is chosen. Left in place, the previous tab's rows could be exported and its figures
    // would stay above the prompt.
    table_.reset();
    facts_.clear();
    QWidget* body = bodyForTab();
    delete body_;
    body_ = body;
    // The table keeps room for a few of its rows in a short window, where the page scrolls.
    body_->setMinimumHeight(std::max(body_->minimumSizeHint().height(), 300));
    bodySlot_->addWidget(body_);
    showFacts();
    // The same conditions that exportAs() checks: a company, a table, and at least one row in it.
    const bool canExport = company_.has_value() && table_ && !table_->rows.isEmpty();
    for (QPushButton* button : {csv_, excel_, pdf_})
        button->setEnabled(canExport);
}

void CardsScreen::showFacts()
{
    QLayout* row = factsRow_->layout();
    // takeAt() hands over the layout item but leaves its widget alive, so both are deleted. The
    // stretch at the end has no widget, and deleting null does nothing.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const CardFact& fact : facts_)
        row->addWidget(factWidget(fact));
    // The loop above removed the old stretch as well; without a new one the figures would spread
    // over the full width.
    static_cast<QHBoxLayout*>(row)->addStretch(1);
    factsRow_->setVisible(!facts_.isEmpty());
}

// Like the other bodies it has no parent yet; refresh() puts it into the page.
QWidget* CardsScreen::emptyBody(const QString& title) const
{
    auto* empty = new EmptyState(AppIcon::tableRows, title, {});
    empty->setObjectName(QStringLiteral("cardsEmpty"));
    return new AppCard(empty);
}

// A card without lines still gets a grid when it has an opening balance: an opening of 250 and no
// movement is worth showing, 0 and no movement is not. The click handler holds its own copy of the
// card because it outlives this call.
QWidget* CardsScreen::cardGrid(const CardStatement& card, const ReportTable& table)
{
    if (card.lines.isEmpty() && card.opening == 0)
        return emptyBody(noMovement(*l10n_));
    // Row 0 is the opening row; the others are the card's lines in order.
    QPointer<CardsScreen> page(this);
    auto* grid = new ReportGrid(table, [page, card](int row) {
        if (!page || row < 1 || row > card.lines.size())
            return;
        // With 3 lines, rows 1 to 3 map to lines[0] to lines[2]; row 0 and anything past row 3
        // were turned away above.
        const CardLine& line = card.lines[row - 1];
        // Asked before the optional invoice id and kind are dereferenced, since a line need not
        // come from an invoice.
        if (line.opensInvoice())
            page->openInvoice(*line.invoiceId, *line.invoiceKind);
    });
    grid->setObjectName(QStringLiteral("cardGrid"));
    return grid;
}

// One closed block per account. The line tables are made only when a block is opened, so a long
// ledger costs little more than its headers.
QWidget* CardsScreen::ledgerBody(const QList<LedgerAccount>& ledger)
{
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(8);
    const AppL10n& t = *l10n_;
    for (const auto& [account, card] : ledger) {
        QPointer<CardsScreen> page(this);
        // Runs when the block is opened, perhaps long after this method. The page is checked
        // first, and an empty widget takes the grid's place if it is gone, because toggle() uses
        // the result at once.
        auto* block = new AccountBlock(t, account, card, [page](const CardStatement& shown) -> QWidget* {
            if (!page)
                return new QWidget;
            // Title and subtitle stay empty: the block's header already names the account.
            return page->cardGrid(shown, accountCardTable(*page->l10n_, {}, {}, shown));
        });
        column->addWidget(new AppCard(block, AppCard::Options {0, {}, {}, 12}));
    }
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ledgerBlocks"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

// Besides returning the new body, sets table_ and, on tabs that have figures, facts_. The search
// is applied before the table is made, so an export holds the same rows as the screen. Click
// handlers get copies of what they need and a guarded pointer to the page.
QWidget* CardsScreen::bodyForTab()
{
    const AppL10n& t = *l10n_;
    const Period shown = period();
    const QString query = query_.toLower();
    QPointer<CardsScreen> page(this);
    switch (tab_) {
    case CardTab::generalLedger: {
        QList<LedgerAccount> kept;
        // An account matches when its code begins with the search or its name contains it: "40"
        // finds code 4010 but not 1400, unless that account's name has "40" in it.
        for (const LedgerAccount& entry : ledger()) {
            if (query.isEmpty() || entry.first.code.startsWith(query) || entry.first.name.contains(query, Qt::CaseInsensitive))
                kept.append(entry);
        }
        table_ = generalLedgerTable(t, kept, shown.from, shown.to);
        if (kept.isEmpty())
            return emptyBody(noMovement(t));
        return ledgerBody(kept);
    }
    case CardTab::account: {
        if (!account_)
            return emptyBody(t.translate("CardsScreen", "Choose an account"));
        // A code that the chart does not know still gets its card, with the code serving as the
        // name too.
        const Account account = KosovoChart::byCode(*account_).value_or(Account {*account_, *account_});
        const CardStatement card = Cards::account(journal_, *account_, shown.from, shown.to);
        table_ = accountCardTable(t, accountCardTitle(t, account), periodText(shown.from, shown.to), card);
        facts_ = cardFacts(t, card);
        return cardGrid(card, *table_);
    }
    case CardTab::partner: {
        // Finds nothing when no partner is chosen, and also when the chosen one has left
        // partners_, for example by being archived; both lead to the prompt.
        const auto found = std::find_if(partners_.cbegin(), partners_.cend(),
                                        [this](const Partner& p) { return partnerId_ && p.id == *partnerId_; });
        if (found == partners_.cend())
            return emptyBody(t.translate("CardsScreen", "Choose a customer or supplier"));
        // Built from the invoices, unlike the account card, which reads the journal.
        const CardStatement card = Cards::partner(invoices_, found->id, shown.from, shown.to);
        table_ = financialCardTable(t, partnerCardTitle(t, *found), partnerCardSubtitle(shown.from, shown.to, *found), card);
        facts_ = cardFacts(t, card, true);
        // May be the empty card and not a grid, hence the cast before the currency setting.
        QWidget* body = cardGrid(card, *table_);
        // The card says the currency in a column of its own: its amounts go without the sign.
        if (auto* grid = qobject_cast<ReportGrid*>(body))
            grid->setCurrencySigns(false);
        return body;
    }
    case CardTab::item: {
        const auto found = std::find_if(items_.cbegin(), items_.cend(), [this](const Item& i) { return itemId_ && i.id == *itemId_; });
        if (found == items_.cend())
            return emptyBody(t.translate("CardsScreen", "Choose an item"));
        const ItemCard card = ItemCard::of(*found, invoices_, shown.from, shown.to);
        table_ = itemCardTable(t, *found, card, shown.from, shown.to);
        facts_ = itemCardFacts(t, *found, card);
        // Row 0 is not a movement: row 1 opens moves[0], and rows past the last movement do
        // nothing.
        auto* grid = new ReportGrid(*table_, [page, card](int row) {
            if (page && row >= 1 && row <= card.moves.size())
                page->openInvoice(card.moves[row - 1].invoiceId, card.moves[row - 1].kind);
        });
        grid->setObjectName(QStringLiteral("cardGrid"));
        return grid;
    }
    case CardTab::margin: {
        QList<ItemMargin> margins = ItemMargin::compute(items_, invoices_, shown.from, shown.to);
        // An empty search keeps every item; otherwise name or code has to contain it, in either
        // case of letters. Filtering before marginTable() and marginFacts() makes the figures
        // above cover just the items listed.
        margins.erase(std::remove_if(margins.begin(), margins.end(), [&query](const ItemMargin& m) {
                          return !query.isEmpty() && !m.item.name.contains(query, Qt::CaseInsensitive) && !m.item.code.contains(query, Qt::CaseInsensitive);
                      }),
                      margins.end());
        table_ = marginTable(t, margins, shown.from, shown.to);
        facts_ = marginFacts(t, margins);
        if (margins.isEmpty())
            return emptyBody(noMovement(t));
        auto* grid = new ReportGrid(*table_);
        grid->setObjectName(QStringLiteral("cardGrid"));
        return grid;
    }
    case CardTab::salesDetail:
    case CardTab::purchasesDetail: {
        const InvoiceKind kind = tab_ == CardTab::salesDetail ? InvoiceKind::sale : InvoiceKind::purchase;
        // A null item or partner is what "All" stores, so it leaves that side unfiltered.
        const QList<DetailLine> lines = DetailLine::of(invoices_, shown.from, shown.to, kind, itemId_, partnerId_);
        table_ = detailTable(t, kind, lines, shown.from, shown.to);
        facts_ = detailFacts(t, lines);
        if (lines.isEmpty())
            return emptyBody(noMovement(t));
        // The click handler needs only the id and kind per row, so it keeps these and not the full
        // lines. There is no opening row here: row 0 is the first line, without the shift by one
        // that the cards use.
        QList<std::pair<QString, InvoiceKind>> opened;
        opened.reserve(lines.size());
        for (const DetailLine& line : lines)
            opened.append({line.invoice.id, line.invoice.kind});
        auto* grid = new ReportGrid(*table_, [page, opened](int row) {
            if (page && row >= 0 && row < opened.size())
                page->openInvoice(opened[row].first, opened[row].second);
        });
        grid->setObjectName(QStringLiteral("cardGrid"));
        return grid;
    }
    case CardTab::shortages: {
        QList<StockShortage> shortages = StockShortage::of(items_, invoices_, shown.from, shown.to);
        shortages.erase(std::remove_if(shortages.begin(), shortages.end(), [&query](const StockShortage& s) {
                            return !query.isEmpty() && !s.item.name.contains(query, Qt::CaseInsensitive)
                                   && !s.item.code.contains(query, Qt::CaseInsensitive);
                        }),
                        shortages.end());
        table_ = shortageTable(t, shortages, shown.from, shown.to);
        if (shortages.isEmpty())
            return emptyBody(t.translate("CardsScreen", "Every tracked item is covered: nothing sold beyond what the shelf held."));
        // Row number to item id, in the order of the table's rows, so that a click opens the card
        // of the item that ran short.
        QStringList ids;
        for (const StockShortage& shortage : shortages)
            ids.append(shortage.item.id);
        auto* grid = new ReportGrid(*table_, [page, ids](int row) {
            if (page && row >= 0 && row < ids.size())
                page->openItemCard(ids[row]);
        });
        grid->setObjectName(QStringLiteral("cardGrid"));
        return grid;
    }
    }
    // Reached only by a value outside the cases above; a widget has to come back in any event,
    // because refresh() uses it at once.
    return emptyBody(noMovement(t));
}

// The dialog starts at the period on show and accepts dates from 2015 to the first day of 2100.
// The answer comes later: closing it without a range changes nothing, and the page may have gone
// by then, so both are checked.
void CardsScreen::pickRange()
{
    const Period shown = period();
    QPointer<CardsScreen> page(this);
    auto picking = showDateRangePicker(this, {shown.from, shown.to}, QDate(2015, 1, 1), QDate(2100, 1, 1));
    QCoro::connect(std::move(picking), this, [page](const std::optional<std::pair<QDate, QDate>>& range) {
        if (page && range)
            page->setCustomPeriod({range->first, range->second});
    });
}

// Sales go to the sale page and any other kind to the purchase page. Without a provider container
// there is no router to ask, and the click does nothing.
void CardsScreen::openInvoice(const QString& invoiceId, InvoiceKind kind)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    const AppRoute route = kind == InvoiceKind::sale ? AppRoute::saleDetail : AppRoute::purchaseDetail;
    container->read(goRouterProvider)->goNamed(toName(route), {{QStringLiteral("invoiceId"), invoiceId}});
}

// Goes through the router and does not switch the tab in place; the query carries the same pair of
// tab and id that the constructor takes.
void CardsScreen::openItemCard(const QString& itemId)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    container->read(goRouterProvider)
        ->goNamed(toName(AppRoute::cards), {}, {{QStringLiteral("tab"), toName(CardTab::item)}, {QStringLiteral("id"), itemId}});
}

// Repeats the conditions of the buttons, because the members are dereferenced below and this
// method must not depend on how it was called.
void CardsScreen::exportAs(DownloadKind kind)
{
    if (!company_ || !table_ || table_->rows.isEmpty() || !l10n_)
        return;
    const AppL10n& t = *l10n_;
    const QString footer = t.translate("CardsScreen", "Merivane · generated ")
                           + now_.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString baseName = cardsExportName(company_->name, tab_, period());
    // The table, company and texts are passed as copies, so switching tabs during the download
    // does not change what is being saved.
    QCoro::connect(save(QPointer<CardsScreen>(this), *table_, baseName, kind, *company_, footer, l10n_), this, [] {});
}

// The parameters are values on purpose: a coroutine keeps them in its own frame, whereas
// references could dangle after the first suspension. The page is a guarded pointer, as the user
// may leave before the file is written.
QCoro::Task<> CardsScreen::save(QPointer<CardsScreen> page, ReportTable table, QString baseName, DownloadKind kind,
                                Company company, QString footer, std::shared_ptr<const AppL10n> l10n)
{
    try {
        // Stays empty for CSV and Excel. For a PDF the layout work is wrapped in a function that
        // owns its copies, so it can run whenever the download calls for it.
        PdfRenderer pdf;
        if (kind == DownloadKind::pdf)
            pdf = [table, company, footer]() { return TablePdf::build(table, company, footer); };
        auto saving = downloadTable(page, table, baseName, kind, pdf);
        // The download tells the user it saved the file, and what a workbook had to cut.
        co_await std::move(saving);
    } catch (...) {
        // Checked only now, since the page may have been closed while the file was being saved;
        // the message is then dropped. Catching everything keeps a failed download from leaving
        // the task as an exception.
        if (page)
            showSnackBar(page, l10n->translate("CardsScreen", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

} // namespace merivane
