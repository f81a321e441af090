#include "core/widgets/report_grid.h"

#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {
constexpr int cellPaddingX = 6;
constexpr int cellPaddingY = 7;
// Roles beyond Qt's: whether a cell is a figure (right-aligned, monospaced).
constexpr int isFigureRole = Qt::UserRole + 1;

bool isFigureColumn(ColumnKind kind) { return kind == ColumnKind::number || kind == ColumnKind::money; }

// Draws each cell on one line with an ellipsis, its padding, and the rule above the row.
class ReportCellDelegate : public QStyledItemDelegate {
public:
    ReportCellDelegate(bool isTotal, QObject* parent)
        : QStyledItemDelegate(parent)
        , isTotal_(isTotal)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppTheme theme = AppTheme::of(qobject_cast<const QWidget*>(option.widget));
        const AppColors& c = theme.colors();
        painter->save();
        if (option.state & QStyle::State_MouseOver)
            painter->fillRect(option.rect, theme.hoverColor());
        const bool figure = index.data(isFigureRole).toBool();
        const TextStyle style = figure ? (isTotal_ ? MonoTextStyle::monoStrong(theme.text()) : MonoTextStyle::mono(theme.text()))
                                       : theme.text().bodySmall.withColor(c.onSurface).withWeight(isTotal_ ? 600 : 400);
        painter->setFont(style.font());
        painter->setPen(style.color);
        const QRect text = option.rect.adjusted(cellPaddingX, cellPaddingY, -cellPaddingX, -cellPaddingY);
        const QString shown = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width());
        painter->drawText(text, Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft), shown);
        // The rule above the row: 0.5 in the outline colour, 1 in the text colour above the total.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(isTotal_ ? QPen(c.onSurface, 1) : QPen(c.outline, 0.5));
        painter->drawLine(QPointF(option.rect.left(), option.rect.top() + 0.25), QPointF(option.rect.right() + 1, option.rect.top() + 0.25));
        painter->restore();
    }

private:
    bool isTotal_;
};

// The header row: each column's label in upper case, small label style, letter spacing 0.5.
class ReportHeaderView : public QHeaderView {
public:
    explicit ReportHeaderView(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        const AppTheme theme = AppTheme::of(this);
        TextStyle style = theme.text().labelSmall.withColor(theme.colors().onSurfaceVariant);
        style.letterSpacing = 0.5;
        painter->save();
        painter->setFont(style.font());
        painter->setPen(style.color);
        const QRect text = rect.adjusted(cellPaddingX, cellPaddingY, -cellPaddingX, -cellPaddingY);
        const bool figure = model()->headerData(section, Qt::Horizontal, isFigureRole).toBool();
        const QString label = model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString().toUpper();
        painter->drawText(text, Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft),
                          painter->fontMetrics().elidedText(label, Qt::ElideRight, text.width()));
        painter->restore();
    }
    QSize sectionSizeFromContents(int section) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(section);
        size.setHeight(QFontMetrics(AppTheme::of(this).text().labelSmall.font()).height() + 2 * cellPaddingY);
        return size;
    }
};

QTableView* makeView(ReportGridModel* model, bool isTotal, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setItemDelegate(new ReportCellDelegate(isTotal, view));
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    // Fixed row heights keep a long report cheap: the view never measures rows.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->setAttribute(Qt::WA_Hover, !isTotal);
    view->viewport()->setAttribute(Qt::WA_Hover, !isTotal);
    return view;
}
} // namespace

QString reportCellText(const ReportCell& cell, ColumnKind kind)
{
    return std::visit(
        [kind](const auto& value) -> QString {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<V, QString>)
                return value;
            else if constexpr (std::is_same_v<V, qint64>)
                return QString::number(value);
            else if constexpr (std::is_same_v<V, double>) {
                if (kind == ColumnKind::money)
                    return formatMoney(value);
                return formatNumber(value, std::floor(value) == value ? 0 : 2);
            } else
                return formatDate(value);
        },
        cell);
}

QList<int> reportColumnShares(const QList<ReportColumn>& columns)
{
    double sum = 0;
    for (const ReportColumn& column : columns)
        sum += column.effectiveWidth();
    QList<int> shares;
    for (const ReportColumn& column : columns)
        shares.append(sum > 0 ? int(std::lround(column.effectiveWidth() / sum * 1000)) : 0);
    return shares;
}

ReportGridModel::ReportGridModel(QList<ReportColumn> columns, bool isTotal, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns))
    , isTotal_(isTotal)
{
}

void ReportGridModel::setRows(QList<ReportRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ReportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int ReportGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant ReportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= columns_.size())
        return {};
    const ColumnKind kind = columns_[index.column()].kind;
    switch (role) {
    case Qt::DisplayRole: {
        const ReportRow& row = rows_[index.row()];
        return index.column() < row.size() ? reportCellText(row[index.column()], kind) : QString();
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (isFigureColumn(kind) ? Qt::AlignRight : Qt::AlignLeft));
    case isFigureRole:
        return isFigureColumn(kind);
    default:
        return {};
    }
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[section].label;
    if (role == isFigureRole)
        return isFigureColumn(columns_[section].kind);
    return {};
}

ReportGrid::ReportGrid(const ReportTable& table, std::function<void(int)> onRowTap, QWidget* parent)
    : QWidget(parent)
    , onRowTap_(std::move(onRowTap))
{
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    model_ = new ReportGridModel({}, false, this);
    totalModel_ = new ReportGridModel({}, true, this);
    rows_ = makeView(model_, false, inside);
    rows_->setObjectName(QStringLiteral("reportRows"));
    rows_->setHorizontalHeader(new ReportHeaderView(rows_));
    rows_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The columns share the width the rows' viewport has once it is laid out: a grid first shown
    // in a tab that was hidden meets its final width only there.
    rows_->viewport()->installEventFilter(this);
    total_ = makeView(totalModel_, true, inside);
    total_->setObjectName(QStringLiteral("reportTotal"));
    total_->horizontalHeader()->hide();
    total_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(rows_, 1);
    column->addWidget(total_);
    if (onRowTap_) {
        rows_->setCursor(Qt::PointingHandCursor);
        connect(rows_, &QTableView::clicked, this, [this](const QModelIndex& index) { onRowTap_(index.row()); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCard(inside, AppCard::Options {8, {}, {}, 16}, this));
    setTable(table);
}

void ReportGrid::setTable(const ReportTable& table)
{
    table_ = table;
    auto* oldModel = model_;
    auto* oldTotal = totalModel_;
    model_ = new ReportGridModel(table.columns, false, this);
    model_->setRows(table.rows);
    totalModel_ = new ReportGridModel(table.columns, true, this);
    totalModel_->setRows(table.total ? QList<ReportRow> {*table.total} : QList<ReportRow> {});
    rows_->setModel(model_);
    total_->setModel(totalModel_);
    delete oldModel;
    delete oldTotal;
    total_->setVisible(table.total.has_value());
    applyFonts();
    applyWidths();
}

void ReportGrid::applyFonts()
{
    const AppTheme theme = AppTheme::of(this);
    const int rowHeight = qMax(QFontMetrics(MonoTextStyle::mono(theme.text()).font()).height(),
                               QFontMetrics(theme.text().bodySmall.font()).height())
        + 2 * cellPaddingY;
    rows_->verticalHeader()->setDefaultSectionSize(rowHeight);
    total_->verticalHeader()->setDefaultSectionSize(rowHeight);
    total_->setFixedHeight(rowHeight);
}

void ReportGrid::applyWidths()
{
    const QList<int> shares = reportColumnShares(table_.columns);
    const int available = rows_->viewport()->width();
    int used = 0;
    for (int i = 0; i < shares.size(); ++i) {
        // The last column takes what rounding left, so the row is filled exactly.
        const int width = i + 1 == shares.size() ? available - used : available * shares[i] / 1000;
        rows_->setColumnWidth(i, width);
        total_->setColumnWidth(i, width);
        used += width;
    }
}

void ReportGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyWidths();
}

bool ReportGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rows_->viewport() && event->type() == QEvent::Resize)
        applyWidths();
    return QWidget::eventFilter(watched, event);
}

void ReportGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyFonts();
}

} // namespace merivane
