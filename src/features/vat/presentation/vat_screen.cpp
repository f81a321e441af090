/*
 * Shows VAT figures for one company and saves its invoice books as files. Each run of build()
 * stores the current company and lists in members, and rebuild() then makes the whole page anew
 * from them, as do setMonth() and setQuarter(). The company's registration picks one of two pages:
 * a monthly return with its books, or the year's turnover with quarterly books. The export buttons
 * carry functions that produce a sheet on demand, which startDownload() calls and download()
 * encodes and saves. Widgets are never updated in place, apart from the tile row, whose direction
 * follows the screen's width.
 */
#include "features/vat/presentation/vat_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/figures.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/domain/vat_return.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/items/data/item_repositories.h"
#include "features/vat/domain/vat_page.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <cmath>

namespace merivane {

namespace {

// Sets both the height of a table row and, multiplied by the rows shown, the height of the whole
// table, so the two stay in step.
constexpr int vatRowHeight = 40;
// A book keeps its own scrolling beyond this many rows, so a long month never stretches the page.
constexpr int rowsShownAtMost = 12;
// Measured against the width of the whole screen in arrangeTiles(), not against the width of the
// tile row.
constexpr int tilesSideBySideFrom = 600;

// Indexes a list by its id member, so that the book builders can look up partners and items
// directly. It runs inside the sheet functions, so the maps are made when a file is asked for and
// not while the page is drawn.
template <class T>
QHash<QString, T> byId(const QList<T>& values)
{
    QHash<QString, T> map;
    // When two values share an id the later one replaces the earlier, as QHash::insert does.
    for (const T& value : values)
        map.insert(value.id, value);
    return map;
}

// The sign is told by the label alone, and the callers print the absolute amount beside it. A
// result of -120 reads as a credit carried forward of 120, while exactly zero still counts as
// payable.
QString payableLabel(const AppL10n& t, double payable)
{
    return payable >= 0 ? t.translate("VatScreen", "VAT payable")
                        : t.translate("VatScreen", "VAT credit carried forward");
}

// Joins two separately translated parts, so the word order is the same in every language. For
// example, vat true with standard false gives "VAT at 8 %", and vat false with standard true gives
// "Net at 18 %".
QString rateLabel(const AppL10n& t, bool vat, bool standard)
{
    const QString word = vat ? t.translate("VatScreen", "VAT") : t.translate("VatScreen", "Net");
    const QString rate = standard ? t.translate("VatScreen", "at 18 %") : t.translate("VatScreen", "at 8 %");
    return word + QLatin1Char(' ') + rate;
}

QString exemptLabel(const AppL10n& t) { return t.translate("VatScreen", "Exempt / 0 %"); }

// An empty title leaves out the heading altogether, which the closing result block of the return
// relies on.
QWidget* blockOf(const QString& title, const QList<TotalLine>& lines, QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    if (!title.isEmpty())
        column->addWidget(styledLabel(title, "titleSmall", nullptr, block));
    column->addWidget(new TotalsBlock(lines, block));
    return block;
}

// The ink has to suit the variant, because the icon is painted in it here: callers pass the
// onPrimary colour for filled buttons and the primary colour for plain ones. The button has no
// parent yet and gets one from the layout it is added to.
QPushButton* exportButton(const QString& text, AppIcon icon, const QColor& ink, const char* name, bool filled)
{
    auto* button = new QPushButton(iconOf(icon, ink, 18), text);
    button->setObjectName(QString::fromLatin1(name));
    if (filled)
        button->setProperty("variant", QStringLiteral("filled"));
    // Keeps the Enter key from pressing an export button should the page ever stand inside a
    // dialog.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The list is fixed for the life of the model, which therefore never signals a change. New data
// arrives as a new model, made together with its table by bookSection().
VatBookModel::VatBookModel(QList<Invoice> invoices, bool sales, QObject* parent)
    : QAbstractTableModel(parent)
    , invoices_(std::move(invoices))
    , sales_(sales)
{
}

// A valid parent has no rows or columns, as a table model has no children below its cells.
int VatBookModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(invoices_.size()); }

// ColumnCount stands last in the enum and so equals the number of columns before it. A new column
// must be added ahead of it.
int VatBookModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// Answers three roles: the alignment, a bold font for the gross column, and the text. Any other
// role gets an empty value, which leaves the view to its defaults.
QVariant VatBookModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= invoices_.size())
        return {};
    const Invoice& invoice = invoices_.at(index.row());
    // Relies on the order of the enum: Net, Vat and Gross must stay after the text columns, or the
    // right alignment would fall on the wrong ones.
    const bool money = index.column() >= Net;
    if (role == Qt::TextAlignmentRole)
        return money ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::FontRole && index.column() == Gross) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Date: return formatDate(invoice.date);
    // A sale is listed under the invoice's own number, a purchase under the number the supplier
    // gave it.
    case Number: return sales_ ? invoice.number : invoice.supplierNumber;
    case Partner: return invoice.partnerName;
    case Net: return formatMoney(invoice.net());
    case Vat: return formatMoney(invoice.vat());
    case Gross: return formatMoney(invoice.gross());
    default: return {};
    }
}

// Makes only the scrolling frame. The page itself needs the translations and the company, so it
// first appears when build() runs.
VatScreen::VatScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("vatScreen"));
    scroll_ = new QScrollArea(this);
    // The page takes the width of the viewport, which goes with the horizontal scroll bar being
    // switched off below.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

void VatScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // An invalid date marks the first run. The day, month and quarter are set just then, so a
    // later run caused by new data keeps the period the user has moved to.
    if (!today_.isValid()) {
        today_ = ref.read(clockProvider)->today();
        month_ = VatPage::openingMonth(today_);
        quarter_ = VatPage::lastQuarter(today_);
    }
    company_ = ref.watch(selectedCompanyProvider);
    // The lists are held here: the page reads them again whenever a file is made.
    const AsyncValue<QList<Invoice>> invoices = ref.watch(invoicesStreamProvider);
    const AsyncValue<QList<Partner>> partners = ref.watch(partnersStreamProvider);
    const AsyncValue<QList<Item>> items = ref.watch(itemsStreamProvider);
    // A list without a value counts as empty here, so the page is drawn with zero totals instead
    // of waiting for all three lists.
    invoices_ = invoices.valueOr({});
    partners_ = partners.valueOr({});
    items_ = items.valueOr({});
    rebuild();
}

// Any day of the month will do: 17 March is stored as 1 March. The stored month is then the same
// whichever day came in.
void VatScreen::setMonth(QDate month)
{
    month_ = QDate(month.year(), month.month(), 1);
    rebuild();
}

// Only the day is normalised, not the month, so the caller must pass a date in the first month of
// a quarter. The arrow buttons keep to this by moving three months at a time from the current
// quarter, for example from 1 April to 1 January.
void VatScreen::setQuarter(QDate first)
{
    quarter_ = QDate(first.year(), first.month(), 1);
    rebuild();
}

// Throws the current page away and makes the one that fits the company and the chosen period.
// Before the first build() there are no translations and it does nothing.
void VatScreen::rebuild()
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    // Read before the old page is taken out, because the scroll bar loses its position with it.
    const int scrolled = scroll_->verticalScrollBar()->value();
    // The layout it points to belongs to the page about to be dropped. Only vatView() sets it
    // again, so on the other page it stays null and arrangeTiles() does nothing.
    tiles_ = nullptr;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // With no company selected the monthly return is shown. The local variable hides the method of
    // the same name, hence the explicit this-> in the call below.
    const bool vatView = !company_ || company_->isVatRegistered;
    column->addWidget(vatView ? this->vatView(t) : outsideVatView(t));
    column->addStretch(1);
    // The old content goes later: the button whose click rebuilt the page may still be in its handler.
    if (QWidget* old = scroll_->takeWidget())
        old->deleteLater();
    // QScrollArea::setWidget deletes a widget it still holds, so the old page has to be taken out
    // before this point for its deletion to be deferred.
    scroll_->setWidget(new PageBody(content, 1180));
    // The new tile row starts out horizontal and no resize event need follow, so its direction is
    // set here by hand.
    arrangeTiles();
    // Puts the reader back where they were, for example after stepping to another month. Qt clamps
    // a position that lies beyond the scroll bar's range.
    scroll_->verticalScrollBar()->setValue(scrolled);
}

// Builds the page for a registered company: header, month stepper with the due date, three tiles,
// the return in blocks, and the two books.
QWidget* VatScreen::vatView(const AppL10n& t)
{
    const AppColors& c = AppTheme::of(this).colors();
    // The tiles, the blocks and both books all take their figures from this one result, so they
    // cannot disagree about which invoices belong to the month.
    const VatReturn r = VatReturn::forMonth(invoices_, month_);
    const double payable = r.payable();
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("vatReturnView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new PageHeader(t.translate("VatScreen", "VAT return"),
                                     t.translate("VatScreen", "Form TV, due by the 20th of the following month. Books for EDI.")));

    auto* navigator = new QHBoxLayout;
    navigator->setSpacing(12);
    // Stepping calls setMonth(), which replaces the page and the stepper with it while its
    // callback is still running. This too depends on rebuild() deferring the deletion.
    auto* stepper = new MonthStepper(month_, formatMonth(month_, t.localeName()), [this](QDate month) { setMonth(month); });
    stepper->setObjectName(QStringLiteral("monthStepper"));
    navigator->addWidget(stepper);
    auto* due = styledLabel(QStringLiteral("TV · ") + formatDate(VatPage::dueDate(month_)), "bodySmall", "muted", view);
    due->setObjectName(QStringLiteral("dueDate"));
    navigator->addWidget(due);
    navigator->addStretch(1);
    column->addLayout(navigator);

    auto* tiles = new QWidget(view);
    tiles_ = new QBoxLayout(QBoxLayout::LeftToRight, tiles);
    tiles_->setContentsMargins(0, 0, 0, 0);
    tiles_->setSpacing(12);
    auto* output = new StatTile(t.translate("VatScreen", "Output VAT (sales)"), formatMoney(r.outputVat),
                                AppIcon::trendingUp);
    output->setObjectName(QStringLiteral("outputTile"));
    auto* input = new StatTile(t.translate("VatScreen", "Input VAT (purchases)"), formatMoney(r.inputVat),
                               AppIcon::shoppingCart);
    input->setObjectName(QStringLiteral("inputTile"));
    // The warning colour is for a positive amount only. Zero keeps the "VAT payable" label but
    // gets the calm colour, like a credit.
    auto* result = new StatTile(payableLabel(t, payable), formatMoney(std::abs(payable)), AppIcon::accountBalance, payable > 0 ? c.error : c.tertiary);
    result->setObjectName(QStringLiteral("payableTile"));
    // The equal stretch gives the three tiles the same share of the row.
    for (QWidget* tile : {static_cast<QWidget*>(output), static_cast<QWidget*>(input), static_cast<QWidget*>(result)})
        tiles_->addWidget(tile, 1);
    column->addWidget(tiles);

    auto* blocks = new QWidget;
    auto* blockColumn = new QVBoxLayout(blocks);
    blockColumn->setContentsMargins(0, 0, 0, 0);
    blockColumn->setSpacing(18);
    // The return holds net totals per rate, so the two VAT lines are worked out from them and
    // passed through cents(): a standard net of 1,000.00 shows 180.00 and a reduced net of
    // 1,000.00 shows 80.00. The closing line prints the return's own output VAT and does not add
    // up the lines above.
    blockColumn->addWidget(blockOf(t.translate("VatScreen", "Sales book"),
                                   {{rateLabel(t, false, true), formatMoney(r.salesStandardNet)},
                                    {rateLabel(t, true, true), formatMoney(cents(r.salesStandardNet * 0.18))},
                                    {rateLabel(t, false, false), formatMoney(r.salesReducedNet)},
                                    {rateLabel(t, true, false), formatMoney(cents(r.salesReducedNet * 0.08))},
                                    {exemptLabel(t), formatMoney(r.salesExemptNet)},
                                    {t.translate("VatScreen", "Output VAT (sales)"), formatMoney(r.outputVat), true}},
                                   blocks));
    // Unlike sales, purchases list only the net amounts per rate, and their VAT appears as a
    // single total at the end.
    QList<TotalLine> purchaseLines {{rateLabel(t, false, true), formatMoney(r.purchasesStandardNet)},
                                    {rateLabel(t, false, false), formatMoney(r.purchasesReducedNet)},
                                    {exemptLabel(t), formatMoney(r.purchasesExemptNet)}};
    // The line is left out when there is no such VAT. It has to be appended before the total,
    // which closes the block.
    if (r.reverseChargeVat > 0)
        purchaseLines.append({t.translate("VatScreen", "Reverse charge (service from abroad)"),
                              formatMoney(r.reverseChargeVat)});
    purchaseLines.append({t.translate("VatScreen", "Input VAT (purchases)"), formatMoney(r.inputVat), true});
    blockColumn->addWidget(blockOf(t.translate("VatScreen", "Purchase book"), purchaseLines, blocks));
    blockColumn->addWidget(blockOf(QString(), {{payableLabel(t, payable), formatMoney(std::abs(payable)), true}}, blocks));
    auto* blockCard = new AppCard(blocks);
    blockCard->setObjectName(QStringLiteral("returnCard"));
    column->addWidget(blockCard);

    auto* hint = styledLabel(t.translate("VatScreen", "In the ATK layout: upload the file in EDI as it is. Check the NUI column where it is empty or shows a code."),
                             "bodySmall", "muted", view);
    hint->setWordWrap(true);
    column->addWidget(hint);

    // Local copies let the functions below capture the lists by value, so a file holds the data
    // this page was built from. QList shares its contents between copies, which keeps the captures
    // cheap.
    const QList<Invoice> sales = r.sales;
    const QList<Invoice> purchases = r.purchases;
    const QList<Item> items = items_;
    const QList<Partner> partners = partners_;
    // The sales sheet is given the month's purchases as well as its sales, while the purchase
    // sheet below needs only partners and purchases.
    column->addWidget(bookSection(t, true, sales,
                                  [items, partners, sales, purchases] { return AtkBooks::salesBook(byId(items), byId(partners), purchases, sales); },
                                  VatPage::monthBookName(BookKind::sales, month_)));
    column->addWidget(bookSection(t, false, purchases, [partners, purchases] { return AtkBooks::purchaseBook(byId(partners), purchases); },
                                  VatPage::monthBookName(BookKind::purchases, month_)));
    return view;
}

// Makes one book: a heading with the number of invoices, two export buttons, and a table or a note
// that there are none. The same sheet function serves both buttons and is not called until one is
// clicked.
QWidget* VatScreen::bookSection(const AppL10n& t, bool sales, const QList<Invoice>& invoices, std::function<XlsxSheet()> sheet,
                                const QString& name)
{
    const AppColors& c = AppTheme::of(this).colors();
    auto* section = new QWidget;
    section->setObjectName(sales ? QStringLiteral("salesSection") : QStringLiteral("purchaseSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* excel = exportButton(t.translate("VatScreen", "Excel for EDI (ATK)"), AppIcon::download, c.onPrimary,
                               "excel", true);
    // The sheet function and the name are captured by value, since the parameters are gone by the
    // time of a click. The last argument chooses the format: false for Excel, true for CSV.
    connect(excel, &QPushButton::clicked, this, [this, sheet, name] { startDownload(sheet, name, false); });
    row->addWidget(excel);
    auto* csv = exportButton(t.translate("VatScreen", "Export CSV"), AppIcon::tableRows, c.primary, "csv", false);
    connect(csv, &QPushButton::clicked, this, [this, sheet, name] { startDownload(sheet, name, true); });
    row->addWidget(csv);
    const QString title = (sales ? t.translate("VatScreen", "Sales book") : t.translate("VatScreen", "Purchase book"))
                          + QStringLiteral(" · ") + QString::number(invoices.size());
    auto* heading = new SectionTitle(title, buttons);
    heading->setObjectName(QStringLiteral("bookTitle"));
    column->addWidget(heading);

    // Only the table is replaced by the note. The buttons above stay, so an empty book can be
    // exported too.
    if (invoices.isEmpty()) {
        auto* empty = styledLabel(t.translate("VatScreen", "No invoices yet"), "bodyMedium", "muted", section);
        empty->setObjectName(QStringLiteral("noInvoices"));
        column->addWidget(new AppCard(empty));
        return section;
    }
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("bookView"));
    // The table is the model's parent, so both go together when the page is replaced.
    auto* model = new VatBookModel(invoices, sales, view);
    view->setModel(model);
    view->setShowGrid(false);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setTextElideMode(Qt::ElideRight);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->verticalHeader()->hide();
    view->horizontalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(vatRowHeight);
    // The header is hidden but still governs the column widths. It is set up after the model,
    // because it has no sections to size until then.
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(40);
    header->resizeSection(VatBookModel::Date, 100);
    header->resizeSection(VatBookModel::Number, 130);
    // The partner column takes what is left. The others are fixed at 100, 130 and three times 120,
    // which is 590 pixels together.
    header->setSectionResizeMode(VatBookModel::Partner, QHeaderView::Stretch);
    for (int money : {VatBookModel::Net, VatBookModel::Vat, VatBookModel::Gross})
        header->resizeSection(money, 120);
    // Three invoices give 3 * 40 + 2 = 122 pixels. Fifty are cut to twelve rows, 482 pixels, and
    // the table scrolls the rest.
    view->setFixedHeight(int(std::min<qsizetype>(invoices.size(), rowsShownAtMost)) * vatRowHeight + 2);
    column->addWidget(new AppCard(view, AppCard::Options {4, {}, {}, 16}));
    return section;
}

// Builds the page for a company outside VAT: turnover, a warning where registration is due, and
// the books of one quarter. It leaves tiles_ null, as it has no tile row.
QWidget* VatScreen::outsideVatView(const AppL10n& t)
{
    const AppColors& c = AppTheme::of(this).colors();
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("outsideVatView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new PageHeader(t.translate("VatScreen", "VAT return")));

    // Follows the current calendar year, whichever quarter is chosen below.
    const double turnover = VatPage::turnover(invoices_, today_.year());
    auto* facts = new QWidget;
    auto* factColumn = new QVBoxLayout(facts);
    factColumn->setContentsMargins(0, 0, 0, 0);
    factColumn->setSpacing(6);
    factColumn->addWidget(styledLabel(t.translate("VatScreen", "This company is not registered for VAT."),
                                      "titleSmall", nullptr, facts));
    auto* sum = styledLabel(t.translate("VatScreen", "Turnover this year") + QStringLiteral(": ") + formatMoney(turnover),
                            "bodyMedium", nullptr, facts);
    sum->setObjectName(QStringLiteral("turnover"));
    factColumn->addWidget(sum);
    // VatPage decides, while the amount in the sentence is plain text, so a change of the
    // threshold has to be made in both places and in the translations.
    if (VatPage::mustRegister(turnover)) {
        auto* warning = styledLabel(t.translate("VatScreen", "Above €30,000: VAT registration is mandatory."),
                                    "bodyMedium", nullptr, facts);
        warning->setObjectName(QStringLiteral("registrationWarning"));
        warning->setStyleSheet(QStringLiteral("color: %1;").arg(c.error.name()));
        factColumn->addWidget(warning);
    }
    column->addWidget(new AppCard(facts));

    column->addWidget(new SectionTitle(t.translate("VatScreen", "Quarterly books for ATK")));
    auto* quarterBox = new QWidget;
    auto* quarterColumn = new QVBoxLayout(quarterBox);
    quarterColumn->setContentsMargins(0, 0, 0, 0);
    quarterColumn->setSpacing(12);
    auto* explanation = styledLabel(
        t.translate("VatScreen", "Companies outside VAT file the purchase book and the sales book every quarter, by the 15th of the following month. The files "
               "below are in the ATK layout, ready for EDI."),
        "bodyMedium", "muted", quarterBox);
    explanation->setWordWrap(true);
    quarterColumn->addWidget(explanation);
    auto* navigator = new QHBoxLayout;
    navigator->setSpacing(8);
    auto* back = new QPushButton(iconOf(AppIcon::chevronLeft, c.onSurface, 20), QString());
    back->setObjectName(QStringLiteral("previousQuarter"));
    back->setProperty("variant", QStringLiteral("text"));
    // Reads quarter_ at the moment of the click, so the step starts from the quarter then on show.
    connect(back, &QPushButton::clicked, this, [this] { setQuarter(quarter_.addMonths(-3)); });
    auto* label = styledLabel(t.translate("VatScreen", "Quarter") + QLatin1Char(' ') + VatPage::quarterText(quarter_) + QStringLiteral(" · ")
                                  + formatDate(quarter_) + QStringLiteral(" – ") + formatDate(VatPage::quarterEnd(quarter_)),
                              "titleSmall", nullptr, quarterBox);
    label->setObjectName(QStringLiteral("quarterLabel"));
    auto* next = new QPushButton(iconOf(AppIcon::chevronRight, c.onSurface, 20), QString());
    next->setObjectName(QStringLiteral("nextQuarter"));
    next->setProperty("variant", QStringLiteral("text"));
    connect(next, &QPushButton::clicked, this, [this] { setQuarter(quarter_.addMonths(3)); });
    navigator->addWidget(back);
    navigator->addWidget(label);
    navigator->addWidget(next);
    navigator->addStretch(1);
    quarterColumn->addLayout(navigator);

    // Both lists are cut from the same invoices, by the quarter and the kind. Their sizes appear
    // on the buttons below, and the same lists go into the files, so count and content agree.
    const QList<Invoice> sales = VatPage::inQuarter(invoices_, quarter_, InvoiceKind::sale);
    const QList<Invoice> purchases = VatPage::inQuarter(invoices_, quarter_, InvoiceKind::purchase);
    const QList<Item> items = items_;
    const QList<Partner> partners = partners_;
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The count is filled into the literal before the texts are joined, so a percent sign in a
    // translation would not be touched.
    auto* salesButton = exportButton(t.translate("VatScreen", "Sales book") + QStringLiteral(" · %1 · Excel").arg(sales.size()),
                                     AppIcon::download, c.onPrimary, "salesBook", true);
    const QString salesName = VatPage::quarterBookName(BookKind::sales, quarter_);
    // Here the simple layouts are used, and both need items as well as partners. The quarterly
    // books are offered in Excel form only.
    connect(salesButton, &QPushButton::clicked, this, [this, items, partners, sales, salesName] {
        startDownload([items, partners, sales] { return AtkBooks::salesBookSimple(byId(items), byId(partners), sales); }, salesName, false);
    });
    auto* purchaseButton = exportButton(t.translate("VatScreen", "Purchase book") + QStringLiteral(" · %1 · Excel").arg(purchases.size()),
                                        AppIcon::download, c.primary, "purchaseBook", false);
    const QString purchaseName = VatPage::quarterBookName(BookKind::purchases, quarter_);
    connect(purchaseButton, &QPushButton::clicked, this, [this, items, partners, purchases, purchaseName] {
        startDownload([items, partners, purchases] { return AtkBooks::purchaseBookSimple(byId(items), byId(partners), purchases); },
                      purchaseName, false);
    });
    buttons->addWidget(salesButton);
    buttons->addWidget(purchaseButton);
    buttons->addStretch(1);
    quarterColumn->addLayout(buttons);
    column->addWidget(new AppCard(quarterBox));
    return view;
}

// At 599 pixels the tiles stand below one another, from 600 on side by side. It runs after every
// rebuild and on every resize.
void VatScreen::arrangeTiles()
{
    if (!tiles_)
        return;
    tiles_->setDirection(width() < tilesSideBySideFrom ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void VatScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    arrangeTiles();
}

// The sheet is made here, during the click, and handed over finished. The empty callback is enough
// because download() reports its own outcome.
void VatScreen::startDownload(std::function<XlsxSheet()> sheet, QString name, bool csv)
{
    QCoro::Task<> downloading = download(sheet(), std::move(name), csv);
    QCoro::connect(std::move(downloading), this, [] {});
}

// The sheet and the name are taken by value, so the coroutine owns them while it waits and the
// caller may return at once.
QCoro::Task<> VatScreen::download(XlsxSheet sheet, QString name, bool csv)
{
    // The screen may be closed while the file is being saved. After the wait, self tells whether
    // there is still a place to show a message.
    const QPointer<VatScreen> self(this);
    // A copy of the pointer keeps the same translations alive to the end, even if build() replaces
    // the member meanwhile.
    const auto l10n = l10n_;
    const QString extension = csv ? QStringLiteral("csv") : QStringLiteral("xlsx");
    try {
        // Excel opens a CSV file as UTF-8 only when it begins with the byte-order mark.
        const QByteArray bytes = csv ? QByteArrayLiteral("\xEF\xBB\xBF") + AtkBooks::toCsv(sheet).toUtf8() : buildXlsx({sheet});
        QCoro::Task<QString> saving = downloadFile(this, bytes, csv ? DownloadKind::csv : DownloadKind::xlsx, name);
        // An empty path ends the download without any message. Otherwise the extension is added
        // for the text only, so "book" saved as CSV is reported as "book.csv".
        const QString path = co_await std::move(saving);
        if (self && !path.isEmpty())
            showSnackBar(self, l10n->translate("VatScreen", "Downloaded ") + name + QLatin1Char('.') + extension);
    } catch (...) {
        // Reached by a failure in encoding as well as in saving, as both happen inside the try
        // block.
        if (self)
            showSnackBar(self, l10n->translate("VatScreen", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

} // namespace merivane
