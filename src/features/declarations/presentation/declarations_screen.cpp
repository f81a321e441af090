/*
 * Shows the office's declarations in a filtered table and lets the user download, submit, reopen
 * or delete each one. Data flows one way: build takes the declarations from the provider into
 * all_, refresh filters them into listed_ and hands the same list to the model, and the delegate
 * paints the status pill and the action icons. A click becomes a row and an icon slot, which act
 * turns into a download or a write to the repository. A write does not touch the lists itself;
 * they change when build runs again.
 */
#include "features/declarations/presentation/declarations_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/data/versioned_update.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/declarations/presentation/declaration_download.h"
#include "features/declarations/presentation/new_declaration_dialog.h"
#include "features/declarations/data/declaration_repositories.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>

namespace merivane {

namespace {

constexpr int rowHeight = 44;
// Relative widths of Client, Type, Period, Boxes, Total, Status and Created; the actions take
// what is left, at least their icons' width.
constexpr int columnShares[] = {4, 1, 2, 1, 2, 2, 2};
// Below this width of the table the box count and the creation day are hidden.
constexpr int narrowTable = 720;
// The zeros keep the places of the hidden columns, so both arrays can be indexed by the column
// number.
constexpr int narrowColumnShares[] = {3, 1, 2, 0, 2, 2, 0};

QString statusText(const AppL10n& t, DeclarationStatus status)
{
    return status == DeclarationStatus::submitted ? t.translate("DeclarationsScreen", "Submitted") : t.translate("DeclarationsScreen", "Draft");
}

// Nothing is multiplied here: a rate of 9 % has to be in its box as 9, not as 0.09, to read as "9
// %".
QString boxValue(const QString& label, double value)
{
    switch (boxFormatOf(label)) {
    case BoxFormat::percent: return formatNumber(value, 0) + QStringLiteral(" %");
    case BoxFormat::count: return formatNumber(value, 0);
    case BoxFormat::money: break;
    }
    return formatMoney(value);
}

// Names what a click will do, not the state the declaration is in.
QString toggleTip(const AppL10n& t, DeclarationStatus status)
{
    return status == DeclarationStatus::draft ? t.translate("DeclarationsScreen", "Mark as submitted")
                                              : t.translate("DeclarationsScreen", "Back to draft");
}

} // namespace

// ---- model

DeclarationsModel::DeclarationsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// The translations come with the rows because the status texts and the heads are translated when
// the view asks for them. The full reset makes the view ask for everything again.
void DeclarationsModel::setRows(QList<Declaration> rows, std::shared_ptr<const AppL10n> l10n)
{
    beginResetModel();
    rows_ = std::move(rows);
    l10n_ = std::move(l10n);
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int DeclarationsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int DeclarationsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant DeclarationsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || !l10n_)
        return {};
    const Declaration& d = rows_.at(index.row());
    // Answered for every column, since the delegate asks for it both in the status cell and in the
    // action cell, which has no text of its own.
    if (role == StatusRole)
        return int(d.status);
    if (role == Qt::TextAlignmentRole)
        return index.column() == Total || index.column() == Boxes ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                  : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Client)
        return d.companyName;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Client: return d.companyName;
    case Type: return d.code();
    case Period: return d.period;
    case Boxes: return QString::number(d.boxes.size());
    case Total: return formatMoney(d.total);
    case Status: return statusText(*l10n_, d.status);
    case Created: return d.createdAt ? formatDate(*d.createdAt) : QString();
    default: return {};
    }
}

QVariant DeclarationsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The heads of the figures stand over them, at the right.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return section == Total || section == Boxes ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !l10n_)
        return {};
    const AppL10n& t = *l10n_;
    switch (section) {
    case Client: return t.translate("DeclarationsScreen", "Client").toUpper();
    case Type: return t.translate("DeclarationsScreen", "Type").toUpper();
    case Period: return t.translate("DeclarationsScreen", "Period").toUpper();
    case Boxes: return t.translate("DeclarationsScreen", "Boxes").toUpper();
    case Total: return t.translate("DeclarationsScreen", "Total").toUpper();
    case Status: return t.translate("DeclarationsScreen", "Status").toUpper();
    case Created: return t.translate("DeclarationsScreen", "Created").toUpper();
    default: return QString();
    }
}

// ---- delegate

DeclarationsDelegate::DeclarationsDelegate(std::shared_ptr<const AppL10n> l10n, QObject* parent)
    : QStyledItemDelegate(parent)
    , l10n_(std::move(l10n))
{
}

// Maps a distance from the left edge of the action cell to the icon there. Painting, tooltips and
// clicks all count in steps of iconWidth, so they agree on where an icon ends.
DeclarationsDelegate::Action DeclarationsDelegate::actionAt(int x)
{
    // Tested before the division, which rounds toward zero: an x of -1 would otherwise land in
    // slot 0 and count as a download.
    if (x < 0)
        return none;
    const int slot = x / iconWidth;
    // The cast needs the Action values to follow the order of the painted icons, with remove as
    // the last. Space to the right of the third icon belongs to no action.
    return slot <= remove ? Action(slot) : none;
}

void DeclarationsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    // Only the pill and the icons are drawn by hand; plain text cells keep the style's own
    // painting.
    if (column != DeclarationsModel::Status && column != DeclarationsModel::Actions) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const AppTheme theme = AppTheme::of(qobject_cast<const QWidget*>(option.widget));
    const auto status = DeclarationStatus(index.data(DeclarationsModel::StatusRole).toInt());
    if (column == DeclarationsModel::Status) {
        const QString label = index.data().toString();
        const QSize size = AppPill::sizeFor(label, AppIcon::none);
        // The pill is as wide as its label and centred on the height of the row, 4 pixels in from
        // the left edge.
        const QRectF box(option.rect.left() + 4, option.rect.center().y() - size.height() / 2.0, size.width(), size.height());
        AppPill::paint(*painter, box, label, status == DeclarationStatus::submitted ? PillTone::success : PillTone::neutral,
                       AppIcon::none, theme);
        return;
    }
    // The painter is shared with the cells drawn afterwards, so the icon font and pen must not
    // outlive this cell.
    painter->save();
    painter->setFont(iconFont(20));
    painter->setPen(theme.colors().onSurfaceVariant);
    // Same order as the Action values: actionAt turns the slot number straight into an action, so
    // moving an icon here alone would make a click do something else. The middle icon shows the
    // change on offer, a check for a draft and an undo for a submitted one.
    const AppIcon icons[] = {AppIcon::download, status == DeclarationStatus::draft ? AppIcon::check : AppIcon::undo, AppIcon::delete_};
    for (int i = 0; i < 3; ++i) {
        const QRect slot(option.rect.left() + i * iconWidth, option.rect.top(), iconWidth, option.rect.height());
        painter->drawText(slot, Qt::AlignCenter, glyphOf(icons[i]));
    }
    painter->restore();
}

bool DeclarationsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (index.column() != DeclarationsModel::Actions || !l10n_)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const auto status = DeclarationStatus(index.data(DeclarationsModel::StatusRole).toInt());
    QString tip;
    // The event's position and the cell's rectangle are both in viewport coordinates, so their
    // difference is the x that actionAt expects.
    switch (actionAt(event->pos().x() - option.rect.left())) {
    case download: tip = QStringLiteral("Excel"); break;
    case toggleStatus: tip = toggleTip(*l10n_, status); break;
    case remove: tip = l10n_->translate("DeclarationsScreen", "Delete"); break;
    case none: break;
    }
    // Past the last icon there is no tip, and one still showing from a neighbouring icon is taken
    // down.
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

// ---- screen

DeclarationsScreen::DeclarationsScreen(QWidget* parent)
    : ConsumerWidget(parent)
    , header_(new QWidget)
    , search_(new QLineEdit)
    , type_(new QComboBox)
    , status_(new QComboBox)
    , view_(new QTableView)
    , model_(new DeclarationsModel(this))
    , delegate_(new DeclarationsDelegate(nullptr, this))
    , emptyHolder_(new QWidget)
    , count_(new QLabel)
{
    setObjectName(QStringLiteral("declarationsScreen"));
    search_->setObjectName(QStringLiteral("search"));
    search_->setClearButtonEnabled(true);
    type_->setObjectName(QStringLiteral("typeFilter"));
    status_->setObjectName(QStringLiteral("statusFilter"));
    view_->setObjectName(QStringLiteral("declarationsView"));
    // The delegate starts without translations and the model without rows; retranslate and refresh
    // supply them once build has run.
    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->setTextElideMode(Qt::ElideRight);
    view_->setMouseTracking(true);
    // The table's own area changes without the page changing (a scroll bar comes or goes): the
    // columns follow it, so the actions never slide out of sight.
    view_->viewport()->installEventFilter(this);
    // The widths come from the shares below; the header's own minimum (which follows the font)
    // would widen a narrow column past the table's edge.
    view_->horizontalHeader()->setMinimumSectionSize(0);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(rowHeight);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // sizeColumns fits the columns to the viewport, so there is normally nothing to scroll to
    // sideways.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    count_->setObjectName(QStringLiteral("countLine"));
    setTextStyle(count_, "bodySmall", "muted");

    auto* filters = new QHBoxLayout;
    filters->setSpacing(12);
    filters->addWidget(search_, 2);
    filters->addWidget(type_, 1);
    filters->addWidget(status_, 1);
    auto* emptyLayout = new QVBoxLayout(emptyHolder_);
    emptyLayout->setContentsMargins(0, 0, 0, 0);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 24, 32, 16);
    column->setSpacing(12);
    auto* headerLayout = new QVBoxLayout(header_);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header_);
    column->addLayout(filters);
    // The table and the empty state have the same stretch and refresh shows exactly one of them,
    // so either fills the page.
    column->addWidget(view_, 1);
    column->addWidget(emptyHolder_, 1);
    column->addWidget(count_);

    // textChanged also fires when the text is set from code, which is why setFilter blocks the
    // field's signals.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_.search = text;
        refresh();
    });
    // activated fires only for a choice made by the user, so refilling the box or setting its
    // index from code does not come back here.
    connect(type_, &QComboBox::activated, this, [this](int index) {
        const QVariant value = type_->itemData(index);
        // The first item, "All", carries no data; its invalid value clears the filter.
        filter_.type = value.isValid() ? std::optional<DeclarationType>(DeclarationType(value.toInt())) : std::nullopt;
        refresh();
    });
    connect(status_, &QComboBox::activated, this, [this](int index) {
        const QVariant value = status_->itemData(index);
        filter_.status = value.isValid() ? std::optional<DeclarationStatus>(DeclarationStatus(value.toInt())) : std::nullopt;
        refresh();
    });
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        if (index.column() == DeclarationsModel::Actions) {
            // clicked tells the cell but not the spot within it, so the pointer's position is read
            // and measured from the cell's left edge.
            const int x = view_->viewport()->mapFromGlobal(QCursor::pos()).x() - view_->visualRect(index).left();
            act(index.row(), DeclarationsDelegate::actionAt(x));
            return;
        }
        // A click on any other column opens the boxes of that row.
        showBoxes(model_->declarationAt(index.row()));
    });
}

// Runs with the current translations and declarations and brings the page in line with them.
// Without a value from the provider the list is empty, so the page shows its empty state.
void DeclarationsScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AsyncValue<QList<Declaration>> declarations = ref.watch(firmDeclarationsProvider);
    all_ = declarations.valueOr({});
    // The header, the empty state and the filter entries are rebuilt only for another language; a
    // change in the declarations alone needs just the refresh below.
    if (l10n_->localeName() != language_) {
        language_ = l10n_->localeName();
        retranslate();
    }
    refresh();
}

// Rebuilds every part whose text is fixed when it is made. The chosen filters survive because they
// are kept in filter_ and the boxes are set from it again after being refilled.
void DeclarationsScreen::retranslate()
{
    const AppL10n& t = *l10n_;
    delegate_->setL10n(l10n_);
    const AppColors c = AppTheme::of(this).colors();
    QPointer<DeclarationsScreen> self(this);
    // The translations and colours are captured by reference, which holds because this helper is
    // called only within this function. The click handler outlives it and therefore captures only
    // the guarded pointer.
    const auto newButton = [self, &t, &c](const char* name) {
        auto* button = new QPushButton(iconOf(AppIcon::add, c.onPrimary, 18), t.translate("DeclarationsScreen", "New declaration"));
        button->setObjectName(QLatin1String(name));
        button->setProperty("variant", QStringLiteral("filled"));
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, [self] {
            if (self)
                QCoro::connect(showNewDeclarationDialog(self.data()), self.data(), [] {});
        });
        return button;
    };
    // takeAt hands over the layout item but does not delete its widget, so both have to be
    // disposed of here or the old header would stay on the page.
    while (QLayoutItem* item = header_->layout()->takeAt(0)) {
        if (QWidget* old = item->widget())
            old->deleteLater();
        delete item;
    }
    header_->layout()->addWidget(new PageHeader(t.translate("DeclarationsScreen", "Declarations"),
                                                t.translate("DeclarationsScreen", "Tax forms (ATK)"), {},
                                                {newButton("newDeclaration")}));
    if (empty_)
        empty_->deleteLater();
    empty_ = new EmptyState(AppIcon::description,
                            // The page lists the declarations of every client of the office.
                            t.translate("DeclarationsScreen", "No declarations for the office's clients yet."),
                            t.translate("DeclarationsScreen", "The tax forms you prepare are listed here, by client, type and period."),
                            newButton("emptyNewDeclaration"));
    empty_->setObjectName(QStringLiteral("noDeclarations"));
    emptyHolder_->layout()->addWidget(empty_);
    search_->setPlaceholderText(t.translate("DeclarationsScreen", "Search declarations…"));

    const QString all = t.translate("DeclarationsScreen", "All");
    type_->clear();
    type_->addItem(t.translate("DeclarationsScreen", "Type") + QStringLiteral(": ") + all);
    for (DeclarationType type : allDeclarationTypes())
        type_->addItem(codeOf(type), int(type));
    // clear() lost the selection. Index 0 is "All"; a set filter is found by the enum number
    // stored with its entry.
    type_->setCurrentIndex(filter_.type ? type_->findData(int(*filter_.type)) : 0);
    status_->clear();
    status_->addItem(t.translate("DeclarationsScreen", "Status") + QStringLiteral(": ") + all);
    status_->addItem(statusText(t, DeclarationStatus::draft), int(DeclarationStatus::draft));
    status_->addItem(statusText(t, DeclarationStatus::submitted), int(DeclarationStatus::submitted));
    status_->setCurrentIndex(filter_.status ? status_->findData(int(*filter_.status)) : 0);
}

// Puts a filter in place from code and shows it in the three fields. Before the first build the
// boxes are still empty and refresh returns at once; retranslate then selects the entries from
// filter_.
void DeclarationsScreen::setFilter(DeclarationFilter filter)
{
    filter_ = std::move(filter);
    {
        // Without the blocker setText would run the search handler and filter the list once more,
        // before the two boxes show the new choice.
        const QSignalBlocker quiet(search_);
        search_->setText(filter_.search);
    }
    type_->setCurrentIndex(filter_.type ? type_->findData(int(*filter_.type)) : 0);
    status_->setCurrentIndex(filter_.status ? status_->findData(int(*filter_.status)) : 0);
    refresh();
}

// The one place where listed_ and the model's rows are set, always together: act looks up a
// clicked row in listed_, so the two must have the same order.
void DeclarationsScreen::refresh()
{
    // A filter can be set before the first build, when there are no translations yet; build calls
    // this again.
    if (!l10n_)
        return;
    listed_ = listedDeclarations(all_, filter_);
    model_->setRows(listed_, l10n_);
    const bool any = !listed_.isEmpty();
    view_->setVisible(any);
    emptyHolder_->setVisible(!any);
    count_->setText(l10n_->translate("DeclarationsScreen", "%n declarations", nullptr, listed_.size()));
    sizeColumns();
}

void DeclarationsScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    sizeColumns();
}

bool DeclarationsScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only watched, not consumed: the event goes on to the base class and the viewport handles it
    // as usual.
    if (watched == view_->viewport() && event->type() == QEvent::Resize)
        sizeColumns();
    return ConsumerWidget::eventFilter(watched, event);
}

void DeclarationsScreen::sizeColumns()
{
    // The actions keep room for their three icons and the other columns share the rest. In a narrow
    // window the box count and the creation day give way, so that the rest stays readable and
    // every action stays in reach.
    const int width = view_->viewport()->width();
    const int actions = 3 * DeclarationsDelegate::iconWidth;
    const bool narrow = width < narrowTable;
    // Hiding comes before the sums, which skip hidden columns. A width of exactly 720 still counts
    // as wide.
    view_->setColumnHidden(DeclarationsModel::Boxes, narrow);
    view_->setColumnHidden(DeclarationsModel::Created, narrow);
    const int* shares = narrow ? narrowColumnShares : columnShares;
    int total = 0;
    for (int column = 0; column < DeclarationsModel::Actions; ++column)
        if (!view_->isColumnHidden(column))
            total += shares[column];
    // In a table narrower than the three icons the other columns get 0 and the actions keep their
    // full width.
    const int rest = qMax(0, width - actions);
    int used = 0;
    for (int column = 0; column < DeclarationsModel::Actions; ++column) {
        if (view_->isColumnHidden(column))
            continue;
        // The wide shares add up to 14: with 705 pixels to share, Client gets 705 * 4 / 14 = 201,
        // the columns of share 2 get 100 and those of share 1 get 50, together 701.
        const int columnWidth = rest * shares[column] / total;
        view_->setColumnWidth(column, columnWidth);
        used += columnWidth;
    }
    // The pixels lost to rounding, 4 in that example, go to the actions, so the columns end at the
    // table's edge.
    view_->setColumnWidth(DeclarationsModel::Actions, qMax(actions, width - used));
}

// Carries out the icon clicked in a row. Each task is started and left to run on its own, tied to
// this screen as its context.
void DeclarationsScreen::act(int row, DeclarationsDelegate::Action action)
{
    if (row < 0 || row >= listed_.size())
        return;
    // A copy, because listed_ may be replaced by a refresh while a download, a write or the
    // confirmation is still pending.
    const Declaration d = listed_.at(row);
    switch (action) {
    case DeclarationsDelegate::download:
        QCoro::connect(downloadDeclaration(this, d), this, [] {});
        return;
    case DeclarationsDelegate::toggleStatus: {
        ProviderContainer* container = providerContainerOf(this);
        // Checked first because the moment of submission comes from the container's clock.
        if (!container)
            return;
        const Declaration changed = d.status == DeclarationStatus::draft
            ? d.copyWith(DeclarationStatus::submitted, false, container->read(clockProvider)->now())
            : d.copyWith(DeclarationStatus::draft, true);
        // The declaration as listed goes along, so that the repository can tell the changed
        // columns and the version they are based on.
        QCoro::connect(write(changed, false, d), this, [] {});
        return;
    }
    case DeclarationsDelegate::remove: {
        const QString record = codeOf(d.type) + QStringLiteral(" · ") + d.companyName + QStringLiteral(" · ") + d.period;
        // Nothing is deleted until the user has confirmed, and the captured copy is the very
        // declaration named in the question.
        QCoro::connect(confirmDeletion(QPointer<QWidget>(this), record), this, [this, d](bool confirmed) {
            if (confirmed)
                QCoro::connect(write(d, true), this, [] {});
        });
        return;
    }
    case DeclarationsDelegate::none:
        return;
    }
}

// Deletes or saves one declaration and reports a failure to the user. The arguments are taken by
// value because the coroutine goes on after its caller has returned.
QCoro::Task<> DeclarationsScreen::write(Declaration declaration, bool deleting, std::optional<Declaration> listed)
{
    // The screen may be closed while the write is pending. The guarded pointer shows that
    // afterwards, and the translations are held in a local so that the message needs no member of
    // the screen.
    QPointer<DeclarationsScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    auto repository = container->read(declarationsRepositoryProvider);
    const auto l10n = l10n_;
    std::exception_ptr failure;
    try {
        if (deleting) {
            // The delete names the client, so it can only reach a row of that client.
            auto removing = repository->deleteIn(declaration.companyId, declaration.id);
            co_await std::move(removing);
        } else if (listed) {
            // Only the changed columns, on the version listed.
            auto updating = repository->update(*listed, declaration);
            co_await std::move(updating);
        } else {
            auto storing = repository->upsert(declaration);
            co_await std::move(storing);
        }
    } catch (...) {
        // Kept for after the block, so all three kinds of write share one message.
        failure = std::current_exception();
    }
    // Success shows no message, and a failure goes unreported once the screen is gone.
    if (failure && self)
        showSnackBar(self, l10n->translate("DeclarationsScreen", "The change was not saved: ") + userMessageOf(failure, *l10n));
}

// Lists the boxes of one declaration in a dialog and returns without waiting for it to close. The
// declaration is read only during this call, as the labels take the finished texts, so a later
// reset of the model does not affect an open dialog.
QDialog* DeclarationsScreen::showBoxes(const Declaration& declaration)
{
    const AppL10n& t = *l10n_;
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("boxesView"));
    // The dialog deletes itself once closed, so a caller must not keep the returned pointer beyond
    // that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QString title = QStringList {declaration.code(), declaration.companyName, declaration.period}.join(QStringLiteral(" · "));
    dialog->setWindowTitle(title);
    dialog->setFixedWidth(440);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    auto* heading = styledLabel(title, "titleMedium", nullptr, dialog);
    heading->setWordWrap(true);
    column->addWidget(heading);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    // The position in the list is the grid row, which keeps the form's order and puts each amount
    // beside its label.
    for (int i = 0; i < declaration.boxes.size(); ++i) {
        const auto& [label, value] = declaration.boxes.at(i);
        auto* name = styledLabel(label, "bodySmall", nullptr, dialog);
        name->setWordWrap(true);
        grid->addWidget(name, i, 0);
        auto* amount = styledLabel(boxValue(label, value), "mono", nullptr, dialog);
        amount->setObjectName(QStringLiteral("boxValue"));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(amount, i, 1);
    }
    column->addLayout(grid);
    auto* close = new QPushButton(t.translate("DeclarationsScreen", "Close"), dialog);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    // accept() ends the dialog, which with the attribute set above also deletes it.
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(close);
    column->addLayout(end);
    showScrimBehind(dialog);
    dialog->open();
    return dialog;
}

} // namespace merivane
