/*
 * Shows the employees as a painted table with a search field, filter chips and two buttons in each
 * row. refresh is the centre: it derives the rows from employees_, the search text, kind_ and
 * month_, gives them to the model and then lets fitToWidth size the columns and the view. The
 * delegate paints what the model returns through its display and custom roles, and the measuring
 * code must use the same fonts and paddings. Clicks are caught on the viewport and passed to the
 * callbacks in actions_; the table itself changes no employee.
 */
#include "features/payroll/presentation/employees_table.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/column_fit.h"
#include "core/widgets/controls.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/item_views.h"
#include "core/widgets/list_painting.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/wrapping_header.h"

#include <QAction>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The room a cell leaves on each side of its content, the avatar before a name, the padding of the
// status pill and the width of the two buttons.
constexpr int cellPadding = 12;
// The avatar's 32 pixels and a gap of 12. The delegate indents the name by the same 44, so the two
// must change together.
constexpr int avatarRoom = 44;
// Added to the measured status text in fitToWidth, because the pill is wider than its label.
constexpr int pillPadding = 20;
// Has to hold the 8 pixels before the edit button, both buttons and the 4 pixels between them, as
// laid out by editButtonIn and menuButtonIn.
constexpr int actionsWidth = 84;

// The font a column's cells are painted in.
QFont cellFont(const AppTheme& theme, int column)
{
    // fitToWidth and the tooltips measure with these fonts while the delegate picks its own in
    // paint. If the two differ, columns come out too narrow and tooltips misjudge which cells are
    // cut.
    switch (column) {
    case EmployeesTableModel::Number: return theme.text().bodySmall.font();
    case EmployeesTableModel::Name: return theme.text().bodyMedium.withWeight(600).font();
    case EmployeesTableModel::Status: return theme.text().labelSmall.withWeight(600).font();
    case EmployeesTableModel::Gross: return MonoTextStyle::monoStrong(theme.text()).font();
    case EmployeesTableModel::Net: return MonoTextStyle::mono(theme.text()).font();
    default: return theme.text().bodyMedium.font();
    }
}

// Names, positions and kinds of employment give way first; figures and dates are never cut.
bool cuts(int column)
{
    return column == EmployeesTableModel::Name || column == EmployeesTableModel::Position || column == EmployeesTableModel::Kind;
}

// Shared by the delegate and widestPersonalNumber, so the measured width fits the painted number.
QFont personalNumberFont(const AppTheme& theme) { return MonoTextStyle::mono(theme.text()).withSize(11.5).font(); }

// The width the name column needs for the widest personal number under a name, its avatar beside.
int widestPersonalNumber(const QAbstractItemModel* model, const AppTheme& theme)
{
    const QFontMetricsF metrics(personalNumberFont(theme));
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest = std::max(widest, wholePixelWidth(metrics, model->index(row, EmployeesTableModel::Name).data(EmployeesTableModel::PersonalNumberRole).toString()));
    // With the widest number at 80 pixels this gives 80 + 44 + 24 = 148. Without a personal number
    // in the rows it gives 0, which has no effect in the maxima of fitToWidth.
    return widest > 0 ? widest + avatarRoom + 2 * cellPadding : 0;
}

const QString dash = QStringLiteral("—");
// The table keeps its own scrolling beyond this many rows, so a long directory never stretches the page.
constexpr int rowsShownAtMost = 14;

// The chip value that stands for a filter; no filter is "all", the value of the first chip, which
// setKind turns back into an empty kind_.
QString kindValue(std::optional<EmploymentType> kind)
{
    return kind ? toName(*kind) : QStringLiteral("all");
}

QString dateOrDash(const std::optional<QDateTime>& date)
{
    return date ? formatDate(*date) : dash;
}

// The end date counts only for a fixed term: one stored with an indefinite contract is not shown,
// and a fixed term without one shows the dash.
QString contractEndOf(const Employee& employee)
{
    return employee.contractKind == ContractKind::fixed ? dateOrDash(employee.endDate) : dash;
}

} // namespace

// Full time leaves the switch and shares the final return, so a value without a case of its own
// would also be labelled full time.
QString employmentTypeLabel(const AppL10n& l10n, EmploymentType type)
{
    switch (type) {
    case EmploymentType::partTime:
        return l10n.translate("EmployeesTable", "Part time");
    case EmploymentType::intern:
        return l10n.translate("EmployeesTable", "Intern");
    case EmploymentType::fullTime:
        break;
    }
    return l10n.translate("EmployeesTable", "Full time (40 h)");
}

EmployeesTableModel::EmployeesTableModel(QObject* parent)
    : RowTableModel(ColumnCount, parent)
{
}

// Answers the view's roles and the delegate's custom ones. Each custom role is tied to one column;
// asked for elsewhere, it falls through to the display test and gives an empty value.
QVariant EmployeesTableModel::data(const QModelIndex& index, int role) const
{
    const EmployeeRow* shown = rowAt(index);
    if (!shown)
        return {};
    const EmployeeRow& row = *shown;
    const Employee& e = row.employee;
    const AppL10n& l10n = *l10n_;
    if (role == Qt::TextAlignmentRole)
        return index.column() == Gross || index.column() == Net ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == PersonalNumberRole && index.column() == Name)
        return e.personalNumber;
    // Trimmed first, so " ben" gives "B" rather than a blank avatar; a name of nothing but spaces
    // gives "?".
    if (role == InitialRole && index.column() == Name)
        return e.name.trimmed().isEmpty() ? QStringLiteral("?") : e.name.trimmed().left(1).toUpper();
    if (role == ActiveRole && index.column() == Status)
        return e.isActive;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Number:
        return QString::number(row.number);
    case Name:
        return e.name;
    case Position:
        return e.position.isEmpty() ? dash : e.position;
    case Kind:
        return employmentTypeLabel(l10n, e.employmentType);
    case Status:
        return e.isActive ? l10n.translate("EmployeesTable", "Active") : l10n.translate("EmployeesTable", "Inactive");
    case Gross:
        return formatMoney(e.grossSalary);
    case Net:
        return formatMoney(row.netPreview);
    case Start:
        return dateOrDash(e.startDate);
    case ContractEnds:
        return contractEndOf(e);
    // The actions column lands here: it has no text, as the delegate paints its two buttons
    // itself.
    default:
        return {};
    }
}

// fitToWidth measures these texts to find the least column widths, so a longer translation widens
// its column or breaks onto two lines.
QVariant EmployeesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == Gross || section == Net ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const AppL10n& l10n = *l10n_;
    switch (section) {
    case Number:
        return QStringLiteral("NR.");
    case Name:
        return l10n.translate("EmployeesTable", "Full name").toUpper();
    case Position:
        return l10n.translate("EmployeesTable", "Position").toUpper();
    case Kind:
        return l10n.translate("EmployeesTable", "Kind of employment").toUpper();
    case Status:
        return l10n.translate("EmployeesTable", "Status").toUpper();
    case Gross:
        return l10n.translate("EmployeesTable", "Gross salary").toUpper();
    case Net:
        return l10n.translate("EmployeesTable", "Net").toUpper();
    case Start:
        return l10n.translate("EmployeesTable", "Start of work").toUpper();
    case ContractEnds:
        return l10n.translate("EmployeesTable", "Contract ends").toUpper();
    default:
        return QString();
    }
}

// Buttons are only painted, so their place is computed from the cell: with the cell's left edge at
// 100 the edit button begins at 108.
QRect EmployeesTableDelegate::editButtonIn(const QRect& cell)
{
    return QRect(cell.left() + 8, cell.center().y() - buttonSize / 2, buttonSize, buttonSize);
}

// Used both to paint the menu button and to test a click against it, which keeps the picture and
// the clickable area the same.
QRect EmployeesTableDelegate::menuButtonIn(const QRect& cell)
{
    return editButtonIn(cell).translated(buttonSize + 4, 0);
}

// Paints the cell's background through paintTableCell and its content inside the rectangle that
// returns. The painter is shared with other cells, so its state is saved here and restored at the
// end, and the branches leave through break rather than return.
void EmployeesTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    const QRect cell = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect inner = paintTableCell(painter, theme, option);
    const QString text = index.data().toString();
    switch (index.column()) {
    case EmployeesTableModel::Number:
        paintCellText(painter, inner, text, theme.text().bodySmall.font(), c.onSurfaceVariant);
        break;
    case EmployeesTableModel::Name: {
        // Starts 16 above the centre, half of its height of 32, which centres it in the row.
        const QRect avatar(inner.left(), cell.center().y() - 16, 32, 32);
        painter->setPen(Qt::NoPen);
        painter->setBrush(c.primaryContainer);
        painter->drawEllipse(avatar);
        painter->setFont(theme.text().labelLarge.withWeight(700).font());
        painter->setPen(c.onPrimaryContainer);
        painter->drawText(avatar, Qt::AlignCenter, index.data(EmployeesTableModel::InitialRole).toString());
        const QRect textRect = inner.adjusted(44, 0, 0, 0);
        const QString number = index.data(EmployeesTableModel::PersonalNumberRole).toString();
        const QFont nameFont = theme.text().bodyMedium.withWeight(600).font();
        if (number.isEmpty()) {
            paintElidedCellText(painter, textRect, text, nameFont, c.onSurface);
        } else {
            // Two lines around the cell's centre: with the centre at 100 the name's box starts at
            // 82 and is 20 high, and the number's starts at 101 and is 18 high.
            const QRect top(textRect.left(), cell.center().y() - 18, textRect.width(), 20);
            paintElidedCellText(painter, top, text, nameFont, c.onSurface);
            const QFont mono = personalNumberFont(theme);
            painter->setFont(mono);
            painter->setPen(c.onSurfaceVariant);
            // Drawn without eliding, which relies on widestPersonalNumber having reserved the room
            // for it.
            painter->drawText(QRect(textRect.left(), cell.center().y() + 1, textRect.width(), 18), Qt::AlignVCenter | Qt::AlignLeft, number);
        }
        break;
    }
    case EmployeesTableModel::Status: {
        // The tone comes from the flag, not from the label, which changes with the language.
        const bool active = index.data(EmployeesTableModel::ActiveRole).toBool();
        paintCellPill(painter, theme, text, active ? PillTone::success : PillTone::neutral, inner);
        break;
    }
    case EmployeesTableModel::Gross:
        paintCellText(painter, inner, text, MonoTextStyle::monoStrong(theme.text()).font(), c.onSurface, Qt::AlignRight);
        break;
    case EmployeesTableModel::Net:
        paintCellText(painter, inner, text, MonoTextStyle::mono(theme.text()).font(), c.primary, Qt::AlignRight);
        break;
    case EmployeesTableModel::Actions:
        painter->setFont(iconFont(20));
        painter->setPen(c.onSurfaceVariant);
        painter->drawText(editButtonIn(cell), Qt::AlignCenter, glyphOf(AppIcon::edit));
        painter->drawText(menuButtonIn(cell), Qt::AlignCenter, glyphOf(AppIcon::moreVert));
        break;
    default:
        paintElidedCellText(painter, inner, text, theme.text().bodyMedium.font(), c.onSurface);
        break;
    }
    painter->restore();
}

// The height is fixed for each row, because fitToWidth multiplies the same rowHeight to find the
// height of the view.
QSize EmployeesTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), rowHeight);
}

EmployeesTable::EmployeesTable(QList<Employee> employees, QDate month, Actions actions, QWidget* parent)
    : ConsumerWidget(parent)
    , employees_(std::move(employees))
    , month_(month)
    , actions_(std::move(actions))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    title_ = new SectionTitle(QString(), nullptr, this);
    layout->addWidget(title_);

    auto* controls = new QWidget(this);
    auto* flow = new FlowLayout(controls, 12, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(controls);
    search_->setObjectName(QStringLiteral("employeeSearch"));
    search_->setFixedWidth(260);
    search_->setClearButtonEnabled(true);
    setSearchIcon(search_, AppTheme::of(this).colors().onSurfaceVariant);
    connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
    flow->addWidget(search_);
    layout->addWidget(controls);

    model_ = new EmployeesTableModel(this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("employeesView"));
    // fitToWidth casts the view's header to this type without a check, so another kind of header
    // must not be put in its place.
    view_->setHorizontalHeader(new WrappingHeaderView(view_));
    view_->setModel(model_);
    view_->setItemDelegate(new EmployeesTableDelegate(view_));
    setUpRowTable(view_, EmployeesTableDelegate::rowHeight, TableCells::painted);
    // An item view receives mouse events on its viewport, so a filter on the view itself would not
    // see the clicks.
    view_->viewport()->installEventFilter(this);
    view_->viewport()->setCursor(Qt::PointingHandCursor);
    // Uses the fonts and padding of the width calculation to decide whether a cell's text is cut.
    showCutCellsInTooltips(view_, [this](const QModelIndex& index) { return cellFont(AppTheme::of(this), index.column()); }, cellPadding);
    layout->addWidget(new AppCard(view_, AppCard::Options {0, {}, {}, 16}, this));
    // Comes last, since it uses the title, the search field, the model and the view.
    refresh();
}

// The search text and the chosen kind stay in force for the new list.
void EmployeesTable::setEmployees(QList<Employee> employees)
{
    employees_ = std::move(employees);
    refresh();
}

// refresh passes on only the month and year of this date; its day has no influence.
void EmployeesTable::setMonth(QDate month)
{
    month_ = month;
    refresh();
}

// Watching the provider makes this run again when the language changes. The constructor sets no
// translated texts; they arrive here.
void EmployeesTable::build(WidgetRef& ref)
{
    auto l10n = ref.watch(appL10nProvider);
    // Without a new language the chips are kept rather than made again.
    if (l10n == l10n_)
        return;
    l10n_ = l10n;
    model_->setL10n(l10n);
    search_->setPlaceholderText(l10n->translate("EmployeesTable", "Search employees…"));
    // The chips carry their labels from construction: a new language makes new chips.
    QList<ChipOption> options {{QStringLiteral("all"), l10n->translate("EmployeesTable", "All kinds")}};
    for (EmploymentType type : {EmploymentType::fullTime, EmploymentType::partTime, EmploymentType::intern})
        options.append({toName(type), employmentTypeLabel(*l10n, type)});
    // Starts from kind_, so the chosen filter survives a change of language.
    auto* chips = new FilterChips(options, kindValue(kind_), [this](const QString& value) { setKind(value); }, search_->parentWidget());
    chips->setObjectName(QStringLiteral("kindChips"));
    // The chips are the row's last item, so the new ones take the old ones' place.
    if (chips_) {
        // Taken out of the layout at once but deleted later, so the row has no slot for the old
        // chips while they wait for the event loop.
        search_->parentWidget()->layout()->removeWidget(chips_);
        chips_->deleteLater();
    }
    search_->parentWidget()->layout()->addWidget(chips);
    chips_ = chips;
    refresh();
}

void EmployeesTable::setKind(const QString& value)
{
    // A second tap on the selected kind keeps it: only "All kinds" clears the filter.
    kind_ = value == QLatin1String("all") ? std::nullopt : std::optional<EmploymentType>(employmentTypeFromName(value));
    // Sets the chips back to what kind_ holds, also when a second tap has left the filter as it
    // was.
    chips_->setSelected(kindValue(kind_));
    refresh();
}

void EmployeesTable::refresh()
{
    // Rows are derived anew from employees_, so widening the search brings back employees it had
    // hidden.
    model_->setRows(directoryRows(employees_, search_->text(), kind_, month_.month(), month_.year()));
    // The count is that of the whole directory, not of the rows that pass the filter. Until build
    // has run there is no language to write it in.
    if (l10n_)
        title_->setTitle(l10n_->translate("EmployeesTable", "Employee directory") + QStringLiteral(" · ")
                         + l10n_->translate("EmployeesTable", "%n employees", nullptr, employees_.size()));
    // Has to follow setRows, because widths and height are measured from the rows in the model.
    fitToWidth();
}

void EmployeesTable::fitToWidth()
{
    const AppTheme theme = AppTheme::of(this);
    // A column is never narrower than its head in the language of the moment, broken onto two
    // lines where room is short.
    auto* header = static_cast<WrappingHeaderView*>(view_->horizontalHeader());
    // The style's least section would widen the narrow columns past the width they were given.
    header->setMinimumSectionSize(0);
    QList<ColumnNeed> needs;
    for (int column = 0; column < EmployeesTableModel::ColumnCount; ++column) {
        if (column == EmployeesTableModel::Actions) {
            // Wanted and least width are equal, so this column has no room to give way.
            needs.append({actionsWidth, actionsWidth, 0});
            continue;
        }
        const QString head = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int headWidth = header->oneLineWidth(head);
        const int brokenHeadWidth = header->brokenWidth(head);
        int cells = widestCellText(model_, column, cellFont(theme, column), cellPadding);
        // The measured text does not include the avatar or the pill, so their room is added, but
        // only when there is text: in an empty table the heads alone decide.
        if (column == EmployeesTableModel::Name && cells > 0)
            cells += avatarRoom;
        if (column == EmployeesTableModel::Status && cells > 0)
            cells += pillPadding;
        // The personal number under a name is a reference: the name gives way, the number never.
        const int numbers = column == EmployeesTableModel::Name ? widestPersonalNumber(model_, theme) : 0;
        // The width at which neither the head on one line nor a cell is cut.
        const int content = std::max({headWidth, cells, numbers});
        // A name keeps a few words beside its avatar; a position or a kind of employment its first word.
        const int fewWords = column == EmployeesTableModel::Name ? 120 : 96;
        // A column that may be cut shrinks to its head or a few words: a position with content 260
        // and a broken head of 80 gets max(0, min(260, 96)) = 96, and one with content 70 keeps
        // 70. A name does not go below its personal numbers: with 148 for them it stays at 148
        // rather than 120. Columns that are not cut keep their widest cell.
        const int least = cuts(column) ? std::max(numbers, std::min(content, std::max(brokenHeadWidth, fewWords))) : std::max(brokenHeadWidth, cells);
        needs.append({content, least, column == EmployeesTableModel::Name ? 1 : 0});
    }
    // The view's frame and, past the rows it shows, its vertical scroll bar.
    QScrollBar* bar = view_->verticalScrollBar();
    // Applies the style before the bar is measured, since it may not have been shown yet.
    bar->ensurePolished();
    // The 2 is for the frame. Fourteen rows fit without a bar; from the fifteenth on its width is
    // taken off the room for the columns.
    const int beside = 2 + (model_->rowCount() > rowsShownAtMost ? std::max(bar->sizeHint().width(), bar->width()) : 0);
    const int available = view_->width() - beside;
    const QList<int> widths = fittedColumnWidths(needs, available);
    for (int column = 0; column < widths.size(); ++column)
        header->resizeSection(column, widths[column]);
    // An empty table keeps the height of one row: 0 rows count as 1, 5 as 5 and 40 as 14.
    const int shown = std::min<int>(std::max<int>(model_->rowCount(), 1), rowsShownAtMost);
    const bool scrollsSideways = available < leastTableWidth(needs);
    // When even the least widths do not fit, a horizontal bar appears; its height is added so that
    // it does not cover the last row.
    const int scrollBar = scrollsSideways ? view_->horizontalScrollBar()->sizeHint().height() : 0;
    view_->setFixedHeight(header->wantedHeight() + shown * EmployeesTableDelegate::rowHeight + scrollBar + 2);
}

// The column widths depend on the width of the view. The height fitToWidth sets does not depend on
// the present height, so a resize that it causes itself arrives at the same value.
void EmployeesTable::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    fitToWidth();
}

// Turns a click on a row into an action: on the menu button it opens the menu, and elsewhere in
// the row, the edit button included, it asks to edit. Events that are no item click go on to the
// base class.
bool EmployeesTable::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<ItemClick> click = itemClickOf(view_, watched, event);
    if (!click)
        return ConsumerWidget::eventFilter(watched, event);
    // The view shows the model without a proxy, so its row is an index into rows(). The employee
    // is copied because a callback may lead to setEmployees, which replaces the rows.
    const Employee employee = model_->rows().at(click->index.row()).employee;
    const QRect menu = EmployeesTableDelegate::menuButtonIn(click->rect);
    if (click->index.column() == EmployeesTableModel::Actions && menu.contains(click->at)) {
        // The button's rectangle is in viewport coordinates, while a popup is placed on the
        // screen.
        openMenu(employee, view_->viewport()->mapToGlobal(menu.bottomLeft()));
        return true;
    }
    if (actions_.onEdit)
        actions_.onEdit(employee);
    // The click counts as handled even when no edit callback is set.
    return true;
}

void EmployeesTable::openMenu(const Employee& employee, const QPoint& at)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("employeeMenu"));
    // A new menu is made for each opening, so each one has to delete itself on closing or they
    // would pile up as children of the table.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* contract = menu->addAction(l10n_->translate("EmployeesTable", "Employment contract"));
    contract->setObjectName(QStringLiteral("contract"));
    QAction* leave = menu->addAction(l10n_->translate("EmployeesTable", "Leave request"));
    leave->setObjectName(QStringLiteral("leave"));
    // Captures the employee by value: popup returns at once, and the caller's copy is gone by the
    // time an entry is chosen.
    connect(contract, &QAction::triggered, this, [this, employee] {
        if (actions_.onPrintContract)
            actions_.onPrintContract(employee);
    });
    connect(leave, &QAction::triggered, this, [this, employee] {
        if (actions_.onLeaveRequest)
            actions_.onLeaveRequest(employee);
    });
    // Not exec(): the menu opens without a nested event loop and its actions call back.
    menu->popup(at);
}

} // namespace merivane
