/*
 * Shows the client companies as painted list rows and turns clicks on them into navigation, a menu
 * or asynchronous actions. build() watches the providers and keeps their values in members;
 * refresh() combines those with the search text, the legal form and the window width into the
 * model's rows. The delegate paints straight from the model's rows, and the view asks the same
 * delegate for the button rectangles when a click lands, so drawing and hit testing share one
 * geometry. Selecting, deleting and importing are coroutines that look again, after each wait,
 * whether the screen still exists. refresh() does nothing until build() has supplied the texts.
 */
#include "features/companies/presentation/companies_screen.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/import_dialog.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/company_import_texts.h"
#include "features/companies/presentation/new_client_wizard.h"
#include "features/firm/data/firm_lists.h"
#include "features/firm/domain/company_directory.h"
#include "features/companies/presentation/client_trait_pills.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolTip>

namespace merivane {

namespace {

// Side of the square behind the business icon; paint() also starts the text column from the
// square's right edge.
constexpr int tile = 36;

// "SH.P.K. · Prishtinë", with the NUI last in the compact layout.
QString factsOf(const Company& company, bool compact)
{
    // Empty parts are left out before joining, so no separator dangles: with no legal form and the
    // city "Prishtinë" the result is just "Prishtinë".
    QStringList parts;
    for (const QString& part : {company.legalForm, company.city})
        if (!part.isEmpty())
            parts.append(part);
    if (compact && !company.nui.isEmpty())
        parts.append(company.nui);
    return parts.join(QStringLiteral(" · "));
}

} // namespace

// Replaces the whole list as a model reset, so model indexes and references into rows() taken
// earlier must not be used afterwards. This is why the view copies a row before calling a handler.
void CompanyDirectoryModel::setRows(QList<DirectoryRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QVariant CompanyDirectoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    // Just the name is offered through roles, for display and for screen readers; the delegate
    // takes the other values from rows() directly. A new painted value therefore needs a
    // DirectoryRow field, not a role.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return rows_.at(index.row()).company.name;
    return {};
}

CompanyRowDelegate::CompanyRowDelegate(std::shared_ptr<const AppL10n> l10n, bool compact, QObject* parent)
    : QStyledItemDelegate(parent)
    , l10n_(std::move(l10n))
    , compact_(compact)
{
}

// Announces nothing to the view: whoever calls this must also have the rows repainted, as
// refresh() does at its end.
void CompanyRowDelegate::setLook(std::shared_ptr<const AppL10n> l10n, bool compact)
{
    l10n_ = std::move(l10n);
    compact_ = compact;
}

// Splits the row, less 16 pixels on the left and 8 on the right, into adjoining columns. A row
// 1024 wide starting at 0 leaves 1000 from x = 16: the first column ends at 16 + 1000 * 5 / 17 =
// 310, the second at 16 + 1000 * 7 / 17 = 427, and the last at 1016.
QList<QRect> CompanyRowDelegate::columnsOf(const QRect& row)
{
    static const int weights[] {5, 2, 2, 3, 2, 2, 1};
    // Must equal the sum of the weights, or the last column would not end at the inner right edge.
    constexpr int total = 17;
    const QRect inner = row.adjusted(16, 0, -8, 0);
    QList<QRect> columns;
    int x = inner.left();
    int used = 0;
    for (const int weight : weights) {
        used += weight;
        // Each edge is computed from the running sum, not by adding rounded widths, so rounding
        // errors do not pile up towards the right.
        const int right = inner.left() + inner.width() * used / total;
        columns.append(QRect(x, row.top(), right - x, row.height()));
        x = right;
    }
    return columns;
}

namespace {

// The labels over the directory's columns. They are laid out by the header itself, whenever it or
// the rows it heads change size, over the rows' width and with the rows' own column shares, so
// they stand over their columns however late the list arrives.
class DirectoryColumnHeader : public QWidget {
public:
    DirectoryColumnHeader(QListView* rows, QWidget* parent)
        : QWidget(parent)
        , rows_(rows)
        , viewport_(rows->viewport())
    {
        // A scroll bar that appears narrows the viewport without resizing this header, so the
        // header has to listen to the viewport's own resize events.
        viewport_->installEventFilter(this);
    }

    // While the list is hidden its viewport may still have an old width, so the header's own width
    // counts then. Otherwise the smaller of the two is taken, which keeps the labels over the rows
    // beside a scroll bar.
    void layOut()
    {
        // The rows are as wide as the list's viewport (they follow it): a vertical scroll bar narrows them.
        const int width = rows_->isVisible() ? qMin(this->width(), rows_->viewport()->width()) : this->width();
        const QList<QRect> columns = CompanyRowDelegate::columnsOf(QRect(0, 0, width, height()));
        // The labels are matched to columns by their order as children, so they must be created in
        // column order. There are six labels for seven columns; the loop stops at the shorter list
        // and the button column stays without a heading.
        const QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < labels.size() && i < columns.size(); ++i)
            labels[i]->setGeometry(columns.at(i).adjusted(0, 0, -10, 0));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        layOut();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        layOut();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared by the pointer kept at the start: the viewport still sends events while the list
        // that owns it is being destroyed, and the list is no longer a scroll area by then.
        if (watched == viewport_ && event->type() == QEvent::Resize)
            layOut();
        // The event is passed on, not consumed: the viewport still has to handle its own resize.
        return QWidget::eventFilter(watched, event);
    }

private:
    QListView* rows_;
    QWidget* viewport_;
};

} // namespace

// Places a 32 by 32 button, centred in the row's height. In the wide layout it leaves 36 pixels at
// the right for the menu button: with the last column's right() at 1235 it covers x 1168 to 1199
// and the menu button 1204 to 1235, four pixels apart.
QRect CompanyRowDelegate::openButtonRect(const QRect& row) const
{
    const QRect area = compact_ ? row.adjusted(0, 0, -12, 0) : columnsOf(row).last();
    const int right = compact_ ? area.right() : area.right() - 36;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 when going back by the
    // full width.
    return {right - 32 + 1, row.top() + (row.height() - 32) / 2, 32, 32};
}

QRect CompanyRowDelegate::menuButtonRect(const QRect& row) const
{
    // An empty rectangle contains no point, so the click handler needs no check of its own for the
    // compact layout.
    if (compact_)
        return {};
    const QRect area = columnsOf(row).last();
    return {area.right() - 32 + 1, row.top() + (row.height() - 32) / 2, 32, 32};
}

QSize CompanyRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // No width of its own: the list makes each row as wide as its viewport, which a scroll bar narrows.
    return {1, rowHeight};
}

void CompanyRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row data is not reachable through roles, so the view must hold a CompanyDirectoryModel
    // itself; with a proxy model in between the cast gives null and nothing is painted. The texts
    // may also be null, as they are between construction and the first setLook().
    const auto* model = qobject_cast<const CompanyDirectoryModel*>(index.model());
    if (!model || !l10n_ || index.row() >= model->rows().size())
        return;
    const DirectoryRow& row = model->rows().at(index.row());
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    const QRect rect = option.rect;
    // The painter is shared by all rows, so pen, brush, font and render hint are put back by
    // restore() at the end. An early return added between the two would have to restore as well.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(rect, theme.hoverColor());
    // The separator belongs to the top edge of each row, so the first row also draws the line
    // under the column headings.
    painter->setPen(QPen(c.outlineVariant, 1));
    painter->drawLine(rect.topLeft(), rect.topRight());

    // The compact layout keeps 56 pixels free at the right: 12 of margin, 32 for the open button
    // and 12 between the button and the text.
    const QRect business = compact_ ? rect.adjusted(16, 0, -56, 0) : columnsOf(rect).first().adjusted(0, 0, -12, 0);
    const QRect square(business.left(), rect.top() + 14, tile, tile);
    painter->setPen(Qt::NoPen);
    painter->setBrush(row.isSelected ? c.primaryContainer : c.surfaceContainerHigh);
    painter->drawRoundedRect(square, 9, 9);
    painter->setFont(iconFont(20));
    painter->setPen(row.isSelected ? c.onPrimaryContainer : c.onSurfaceVariant);
    painter->drawText(square, Qt::AlignCenter, glyphOf(AppIcon::business));

    const int left = square.right() + 12;
    // In a very narrow row the space left of the business column's edge can be negative; zero
    // keeps the text rectangles and the eliding valid.
    const int width = qMax(0, business.right() - left);
    const QFont nameFont = theme.text().titleSmall.font();
    const QFont smallFont = theme.text().bodySmall.font();
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics smallMetrics(smallFont);
    int y = rect.top() + 12;
    painter->setFont(nameFont);
    painter->setPen(c.onSurface);
    painter->drawText(QRect(left, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(row.company.name, Qt::ElideRight, width));
    // The lines are stacked by the measured font heights, so the facts and the pills move down
    // with a taller name font.
    y += nameMetrics.height() + 1;
    painter->setFont(smallFont);
    painter->setPen(c.onSurfaceVariant);
    painter->drawText(QRect(left, y, width, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      smallMetrics.elidedText(factsOf(row.company, compact_), Qt::ElideRight, width));
    y += smallMetrics.height() + 4;
    int x = left;
    // Stops at the first pill that does not fit, without trying shorter ones after it, so what is
    // shown is the beginning of the list in its given order. With the edge at 300 and x at 250, a
    // pill 60 wide would end at 310 and ends the loop.
    for (const TraitPill& pill : traitPillsOf(*l10n_, row.profile)) {
        const QSize size = AppPill::sizeFor(pill.label, pill.icon);
        if (x + size.width() > business.right())
            break;
        AppPill::paint(*painter, QRectF(QPointF(x, y), size), pill.label, pill.tone, pill.icon, theme);
        x += size.width() + ClientTraitPills::denseGap;
    }

    if (!compact_) {
        const QList<QRect> columns = columnsOf(rect);
        const QFont mono = MonoTextStyle::mono(theme.text()).withSize(12.5).font();
        const QFontMetrics monoMetrics(mono);
        // The ten pixels taken off the right match the inset of the header's labels and keep
        // neighbouring texts apart when one is elided.
        const auto cell = [&](int column, const QString& text, const QFont& font, const QColor& colour) {
            const QRect area = columns.at(column).adjusted(0, 0, -10, 0);
            painter->setFont(font);
            painter->setPen(colour);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width()));
        };
        cell(1, orDash(row.company.nui), mono, c.onSurface);
        cell(2, orDash(row.company.vatNumber), mono, c.onSurface);
        cell(3, orDash(row.company.bankName), theme.text().bodyMedium.font(), c.onSurface);
        // No open invoices show as a dash in the weaker colour; the number is passed separately so
        // that the translation can choose its plural form.
        cell(4, row.openInvoices > 0 ? l10n_->translate("CompaniesScreen", "%n open", nullptr, row.openInvoices) : QStringLiteral("—"),
             mono, row.openInvoices > 0 ? c.onSurface : c.onSurfaceVariant);
        const QString status = row.company.isArchived ? l10n_->translate("CompaniesScreen", "Archived") : l10n_->translate("CompaniesScreen", "Active");
        const QSize pill = AppPill::sizeFor(status, AppIcon::none);
        AppPill::paint(*painter, QRectF(QPointF(columns.at(5).left(), rect.top() + (rect.height() - pill.height()) / 2.0), pill), status,
                       row.company.isArchived ? PillTone::neutral : PillTone::success, AppIcon::none, theme);
        painter->setFont(iconFont(20));
        painter->setPen(c.onSurfaceVariant);
        // Drawn in the very rectangle the view tests clicks against; moving the glyph means
        // changing menuButtonRect(), not this call.
        painter->drawText(menuButtonRect(rect), Qt::AlignCenter, glyphOf(AppIcon::moreVert));
    }
    painter->setFont(iconFont(20));
    painter->setPen(c.primary);
    painter->drawText(openButtonRect(rect), Qt::AlignCenter, glyphOf(AppIcon::login));
    painter->restore();
}

CompanyDirectoryView::CompanyDirectoryView(QWidget* parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("companyRows"));
    // Lets the list measure one row for all of them, which holds because sizeHint() gives the same
    // height whatever the data. Rows of differing height would need this switched off.
    setUniformItemSizes(true);
    setMouseTracking(true);
    // The row of the company being worked on is marked through DirectoryRow::isSelected, so the
    // view's own selection would be a second, competing state.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The rows follow the viewport's width, so a scroll bar that comes narrows them and their
    // last column is never under it.
    setResizeMode(QListView::Adjust);
    // Hover changes have to reach the rows without a pressed button, since paint() tints the row
    // by State_MouseOver.
    viewport()->setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

// Works out what was clicked from geometry alone, because the buttons are painted and not widgets.
// The position, indexAt() and visualRect() all use viewport coordinates, as the delegate's
// rectangles do.
void CompanyDirectoryView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    const auto* model = qobject_cast<const CompanyDirectoryModel*>(this->model());
    const auto* look = qobject_cast<const CompanyRowDelegate*>(itemDelegate());
    if (event->button() != Qt::LeftButton || !index.isValid() || !model || !look || index.row() >= model->rows().size())
        return;
    // Copied: the handlers may replace the rows.
    const DirectoryRow row = model->rows().at(index.row());
    const QRect rect = visualRect(index);
    // The buttons lie inside the row, so they are tested first and the row takes what is left. A
    // button whose handler is unset does nothing; the click does not fall through to onRow.
    if (look->openButtonRect(rect).contains(at)) {
        if (onOpen)
            onOpen(row);
    } else if (look->menuButtonRect(rect).contains(at)) {
        // A popup is placed in screen coordinates, so the button's lower left corner is converted.
        if (onMenu)
            onMenu(row, viewport()->mapToGlobal(look->menuButtonRect(rect).bottomLeft()));
    } else if (onRow) {
        onRow(row);
    }
}

// Supplies the tool tip for the painted open button, which has no widget of its own to carry one.
bool CompanyDirectoryView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const auto* look = qobject_cast<const CompanyRowDelegate*>(itemDelegate());
        const auto l10n = providerContainerOf(this) ? providerContainerOf(this)->read(appL10nProvider) : nullptr;
        if (index.isValid() && look && l10n && look->openButtonRect(visualRect(index)).contains(help->pos()))
            QToolTip::showText(help->globalPos(), l10n->translate("CompaniesScreen", "Open the client"), viewport());
        else
            QToolTip::hideText();
        // Tool tip events end here in either case, so the base class does not look for an item
        // tool tip of its own.
        return true;
    }
    return QListView::viewportEvent(event);
}

// Builds the widgets once, with blank texts, and wires their signals; build() fills in the texts
// and may run many times. Handlers that reach refresh() before the first build() return at its
// guard.
CompaniesScreen::CompaniesScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("companiesScreen"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    import_ = new QPushButton;
    import_->setObjectName(QStringLiteral("importClients"));
    import_->setProperty("variant", QStringLiteral("outlined"));
    import_->setCursor(Qt::PointingHandCursor);
    connect(import_, &QPushButton::clicked, this, [this] { QCoro::connect(importClients(), this, [] {}); });
    add_ = new QPushButton;
    add_->setObjectName(QStringLiteral("newClient"));
    add_->setProperty("variant", QStringLiteral("filled"));
    add_->setCursor(Qt::PointingHandCursor);
    connect(add_, &QPushButton::clicked, this, [this] { openWizard(); });
    header_ = new PageHeader(QString(), QString(), {}, {import_, add_});
    column->addWidget(header_);

    auto* toolbar = new QWidget;
    auto* flow = new FlowLayout(toolbar, 12, 10);
    search_ = new QLineEdit(toolbar);
    search_->setObjectName(QStringLiteral("search"));
    search_->setFixedWidth(320);
    search_->setClearButtonEnabled(true);
    setSearchIcon(search_, AppTheme::of(this).colors().onSurfaceVariant);
    connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
    flow->addWidget(search_);
    legalForms_ = new QComboBox(toolbar);
    legalForms_->setObjectName(QStringLiteral("legalForm"));
    legalForms_->setFixedWidth(150);
    // Item 0 stands for no filter and must stay first: the handler below treats it so, and build()
    // writes its label by that position. It is added before the signal is connected, as the first
    // item added moves the current index from -1 to 0.
    legalForms_->addItem(QString());
    for (const QString& form : directoryLegalForms())
        legalForms_->addItem(form, form);
    connect(legalForms_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The form is read from the item's data, not from its text, and index 0 or -1 clears the
        // filter.
        legalForm_ = index > 0 ? std::optional(legalForms_->itemData(index).toString()) : std::nullopt;
        refresh();
    });
    flow->addWidget(legalForms_);
    column->addWidget(toolbar);

    auto* table = new QWidget;
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    body_ = new QStackedWidget(table);
    model_ = new CompanyDirectoryModel(this);
    // Created without texts, so it paints nothing until refresh() hands them over.
    delegate_ = new CompanyRowDelegate(nullptr, false, this);
    // The list has to exist before the column header, whose constructor takes the list's viewport.
    view_ = new CompanyDirectoryView(body_);
    columnHeader_ = new DirectoryColumnHeader(view_, table);
    columnHeader_->setObjectName(QStringLiteral("columnHeader"));
    columnHeader_->setFixedHeight(34);
    // One label for each column except the last, which holds the buttons. The order must agree
    // with the headings in build() and with the cells in paint().
    for (int i = 0; i < 6; ++i) {
        auto* label = styledLabel(QString(), "labelSmall", "muted", columnHeader_);
        label->setObjectName(QStringLiteral("columnLabel%1").arg(i));
        // A head longer than its column in a narrow window takes a second line.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        columnLabels_.append(label);
    }
    tableColumn->addWidget(columnHeader_);
    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    // A click on the row shows the client's page and leaves the selected company as it is; the
    // open button goes through openClient(), which selects the company first.
    view_->onRow = [this](const DirectoryRow& row) {
        ref().read(goRouterProvider)->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), row.company.id}});
    };
    view_->onOpen = [this](const DirectoryRow& row) { QCoro::connect(openClient(row.company.id), this, [] {}); };
    view_->onMenu = [this](const DirectoryRow& row, QPoint at) { showMenu(row, at); };
    body_->addWidget(view_);
    emptyAdd_ = new QPushButton;
    emptyAdd_->setObjectName(QStringLiteral("emptyNewClient"));
    emptyAdd_->setProperty("variant", QStringLiteral("filled"));
    emptyAdd_->setCursor(Qt::PointingHandCursor);
    connect(emptyAdd_, &QPushButton::clicked, this, [this] { openWizard(); });
    empty_ = new EmptyState(AppIcon::business, QString(), QString(), emptyAdd_);
    empty_->setObjectName(QStringLiteral("noCompany"));
    body_->addWidget(empty_);
    tableColumn->addWidget(body_, 1);
    auto* card = new AppCard(table, AppCard::Options {0, {}, {}, 16});
    card->setObjectName(QStringLiteral("directoryCard"));
    column->addWidget(card, 1);

    count_ = styledLabel(QString(), "bodySmall", "muted");
    count_->setObjectName(QStringLiteral("count"));
    column->addWidget(count_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1400));
}

// Stores everything it watches in members, so that typing, filtering or resizing can remake the
// rows through refresh() without going back to the providers. The members are set before refresh()
// is called at the end, which reads them all.
void CompaniesScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n_;
    // Kept alive while the page is shown, so an action's error can still be read when it ends.
    ref.watch(companiesControllerProvider);
    const AsyncValue<std::optional<QString>> office = ref.watch(officeCompanyIdProvider);
    const AsyncValue<QList<Company>> companies = ref.watch(companiesStreamProvider);
    // As long as a provider has no value, an empty list or no office id is used in its place.
    listed_ = listedCompanies(companies.valueOr({}), office.valueOr(std::nullopt));
    // The open invoices are counted in the same pass over the office's invoices as the profiles.
    activity_ = ref.watch(clientActivityProvider);
    // One watch of every profile, not one provider per listed client.
    profiles_ = *ref.watch(clientProfilesProvider);
    selectedId_ = ref.watch(selectedCompanyIdProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    // The firm is the user's team, or the user's own id without one: team "T1" and user "U7" give
    // "T1", and "U7" alone gives "U7". refresh() passes it to mayDeleteCompany() for each row.
    userFirm_ = user ? user->teamId.value_or(user->id) : QString();

    header_->setTitle(t.translate("CompaniesScreen", "Clients"));
    header_->setSubtitle(t.translate("CompaniesScreen", "Client directory and balances"));
    // The glyphs are icons: the buttons' text face has no icon glyphs.
    const QColor onFilled(0x24, 0x27, 0x2B);
    import_->setText(t.translate("CompaniesScreen", "Import clients"));
    import_->setIcon(iconOf(AppIcon::upload, AppTheme::of(this).colors().primary, 18));
    const QString newClient = t.translate("CompaniesScreen", "New client");
    add_->setText(newClient);
    add_->setIcon(iconOf(AppIcon::add, onFilled, 18));
    emptyAdd_->setText(newClient);
    emptyAdd_->setIcon(iconOf(AppIcon::add, onFilled, 18));
    search_->setPlaceholderText(t.translate("CompaniesScreen", "Search clients…"));
    legalForms_->setToolTip(t.translate("CompaniesScreen", "Legal form"));
    // Changes the label alone; the current index stays, so a new language does not disturb the
    // chosen filter.
    legalForms_->setItemText(0, t.translate("CompaniesScreen", "All"));
    empty_->setTitle(t.translate("CompaniesScreen", "No company yet"));
    empty_->setMessage(t.translate("CompaniesScreen", "Add the first company you keep the books for."));
    const QStringList headings {t.translate("CompaniesScreen", "Business"), t.translate("CompaniesScreen", "Unique number"),
                                t.translate("CompaniesScreen", "VAT number"), t.translate("CompaniesScreen", "Bank"),
                                t.translate("CompaniesScreen", "Open invoices"), t.translate("CompaniesScreen", "Status")};
    // The headings follow the label order; value() gives an empty text past the end, where at()
    // would fail.
    for (qsizetype i = 0; i < columnLabels_.size(); ++i)
        columnLabels_[i]->setText(headings.value(i).toUpper());
    refresh();
}

void CompaniesScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    // The rows are remade just when the width crosses the compact limit. refresh() stores the new
    // state in compact_, so further resizing on the same side costs one comparison.
    if (ResponsiveContext::isCompact(this) != compact_)
        refresh();
}

// The one place where the rows are made: it filters the stored companies, joins each with its
// activity, profile and rights, and then brings the model, the delegate, the header and the count
// into line with the result.
void CompaniesScreen::refresh()
{
    // Signals and resize events can come before the first build(), when there are no texts to
    // show.
    if (!l10n_)
        return;
    compact_ = ResponsiveContext::isCompact(this);
    const QList<Company> shown = directoryRows(listed_, legalForm_, search_->text());
    // Made in place: a growing list would copy every company made so far at each growth.
    QList<DirectoryRow> rows;
    rows.reserve(shown.size());
    for (const Company& company : shown) {
        DirectoryRow& row = rows.emplace_back();
        row.company = company;
        // A client missing from the activity or the profiles gets a default-constructed entry,
        // since QHash::value() does not fail on an unknown id.
        row.openInvoices = activity_ ? activity_->value(company.id).openInvoices : 0;
        row.profile = profiles_.value(company.id);
        row.isSelected = selectedId_ && *selectedId_ == company.id;
        // Decided once for each row here; showMenu() relies on it when offering deletion.
        row.mayDelete = mayDeleteCompany(company, userFirm_);
    }
    delegate_->setLook(l10n_, compact_);
    // Taken before the rows are moved into the model, because the local list must not be relied on
    // after that.
    const bool any = !rows.isEmpty();
    model_->setRows(std::move(rows));
    body_->setCurrentWidget(any ? static_cast<QWidget*>(view_) : empty_);
    columnHeader_->setVisible(any && !compact_);
    // Switching between the list and the empty page can change which width counts without any
    // resize event, so the labels are laid out by hand. The cast is valid because the constructor
    // creates this member as a DirectoryColumnHeader; it is declared as QWidget since that class
    // is local to the .cpp.
    static_cast<DirectoryColumnHeader*>(columnHeader_)->layOut();
    // Counted from the model after the change, so the number is that of the filtered rows, not of
    // all listed clients.
    count_->setText(businessCount(*l10n_, model_->rowCount()));
    // A change of texts or layout in the delegate is not signalled to the view, so the repaint is
    // requested here.
    view_->viewport()->update();
}

void CompaniesScreen::showMenu(const DirectoryRow& row, QPoint at)
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("clientMenu"));
    // The menu deletes itself on closing, and menu_, being a QPointer, then turns null without
    // further care.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The actions fire after this method has returned, when the row behind the reference may be
    // gone, so the handlers capture their own copy.
    const Company company = row.company;
    QAction* archive = menu->addAction(company.isArchived ? t.translate("CompaniesScreen", "Restore to active")
                                                          : t.translate("CompaniesScreen", "Archive client"));
    archive->setObjectName(QStringLiteral("archive"));
    connect(archive, &QAction::triggered, this, [this, company] {
        // The new state is the opposite of the one the menu was opened with, in keeping with the
        // label the user saw.
        QCoro::connect(ref().notifier(companiesControllerProvider).setArchived(company, !company.isArchived), this, [](bool) {});
    });
    // Deleting removes the company with everything filed under it: only the user's own firm's.
    if (row.mayDelete) {
        QAction* remove = menu->addAction(t.translate("CompaniesScreen", "Delete client"));
        remove->setObjectName(QStringLiteral("delete"));
        connect(remove, &QAction::triggered, this, [this, company] { QCoro::connect(confirmDelete(company), this, [] {}); });
    }
    menu_ = menu;
    // popup() returns at once, unlike exec(); the choice arrives later through the actions'
    // signals.
    menu->popup(at);
}

// Selects the company, waits for that to finish and then goes to its page, so the page opens with
// the selection made. The id is taken by value because the coroutine outlives the caller's row.
QCoro::Task<> CompaniesScreen::openClient(QString companyId)
{
    QPointer<CompaniesScreen> self(this);
    QCoro::Task<> selecting = ref().notifier(selectedCompanyIdProvider).select(companyId);
    co_await selecting;
    // If the user has moved to another page during the wait, navigating now would pull them back,
    // so a hidden screen ends it as a destroyed one does.
    if (!self || !self->isVisible())
        co_return;
    self->ref().read(goRouterProvider)->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), companyId}});
}

QCoro::Task<> CompaniesScreen::confirmDelete(Company company)
{
    QPointer<CompaniesScreen> self(this);
    // Holds the texts for the whole coroutine: build() may replace l10n_, or the screen may go,
    // while the dialog is open, and t must stay valid for the messages afterwards.
    const auto l10n = l10n_;
    const AppL10n& t = *l10n;
    const QString deleteLabel = t.translate("CompaniesScreen", "Delete");
    const Question question =
        questionDialog(this, t, t.translate("CompaniesScreen", "Delete %1?").arg(company.name),
                       t.translate("CompaniesScreen", "Everything filed under this client goes with it: invoices, journal, bank, employees, fiscal coupons. This "
                              "cannot be undone. To keep the books but hide the client, archive it instead."),
                       deleteLabel);
    question.dialog->setObjectName(QStringLiteral("confirmDelete"));
    question.buttons.proceed->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; }")
            .arg(AppTheme::of(this).colors().error.name(), AppTheme::of(this).colors().onError.name()));
    QCoro::Task<bool> asking = askToConfirm(this, question.dialog);
    const bool confirmed = co_await asking;
    // The screen is looked at before the answer is used, since it can be destroyed while the
    // dialog waits; from here on members are reached through self.
    if (!self || !confirmed)
        co_return;
    QCoro::Task<bool> deleting = self->ref().notifier(companiesControllerProvider).deleteCompany(company.id);
    const bool deleted = co_await deleting;
    if (!self)
        co_return;
    if (deleted) {
        // The name comes from the coroutine's own copy of the company, which remains after the
        // record is deleted.
        showSnackBar(self, t.translate("CompaniesScreen", "%1 deleted.").arg(company.name));
        co_return;
    }
    // The false result carries no reason, so the error is read from the controller's state, which
    // build() keeps alive by watching it.
    const AsyncValue<Void> state = self->ref().read(companiesControllerProvider);
    showSnackBar(self, deleteLabel + QStringLiteral(": ") + (state.hasError() ? errorMessageOf(state.errorPtr()) : QString()));
}

// Runs in two waits, first for the list chosen in the dialog and then for the storing of it, and
// reports through the snack bar. The texts are held locally for the same reason as in
// confirmDelete().
QCoro::Task<> CompaniesScreen::importClients()
{
    QPointer<CompaniesScreen> self(this);
    const auto l10n = l10n_;
    if (!l10n)
        co_return;
    QCoro::Task<std::optional<QList<Company>>> choosing =
        showImportDialog<Company>(this, companyImportDialogTexts(*l10n), parseClientList, importedCompanyLine);
    const std::optional<QList<Company>> rows = co_await choosing;
    // No value means the dialog ended without a list to import, which is no error and gives no
    // message.
    if (!self || !rows)
        co_return;
    QCoro::Task<std::optional<CompanyImportResult>> importing = self->ref().notifier(companiesControllerProvider).importCompanies(*rows);
    const std::optional<CompanyImportResult> result = co_await importing;
    if (!self)
        co_return;
    if (result) {
        showSnackBar(self, companyImportSummary(*l10n, *result));
        co_return;
    }
    // Rows before a failure may be stored: say so, and a second run matches them.
    const AsyncValue<Void> state = self->ref().read(companiesControllerProvider);
    // Without a result and without an error there is nothing to report, and the import ends
    // silently.
    if (state.hasError())
        showSnackBar(self, l10n->translate("CompaniesScreen", "Import clients") + QStringLiteral(": ")
                               + errorMessageOf(state.errorPtr()));
}

// Null before the first menu and again once a closed menu has been deleted.
QMenu* CompaniesScreen::menu() const { return menu_; }

// Shared by the header's button and the one on the empty page. No result is handled here; the list
// changes when the watched providers do.
void CompaniesScreen::openWizard() { QCoro::connect(showNewClientWizard(this), this, [] {}); }

} // namespace merivane
