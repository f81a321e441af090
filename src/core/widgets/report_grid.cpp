#include "core/widgets/report_grid.h"

#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/column_fit.h"
#include "core/widgets/wrapping_header.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {
// The room left and right of a cell's text; a table short of room takes the tighter one.
constexpr int cellPaddingX = 6;
constexpr int tightCellPaddingX = 4;
constexpr int cellPaddingY = 7;
// Roles beyond Qt's: whether a cell is a figure (right-aligned, monospaced).
constexpr int isFigureRole = Qt::UserRole + 1;

// A text column narrower than this many characters holds a code, a reference or a unit: it is
// never cut. Wider ones hold names and descriptions, cut with an ellipsis when room is short.
constexpr double widestUncutText = 16;

TextStyle cellStyle(const AppTheme& theme, bool figure, bool isTotal)
{
    return figure ? (isTotal ? MonoTextStyle::monoStrong(theme.text()) : MonoTextStyle::mono(theme.text()))
                  : theme.text().bodySmall.withColor(theme.colors().onSurface).withWeight(isTotal ? 600 : 400);
}

TextStyle headStyle(const AppTheme& theme)
{
    TextStyle style = theme.text().labelSmall.withColor(theme.colors().onSurfaceVariant);
    style.letterSpacing = 0.5;
    return style;
}

// Draws each cell on one line with an ellipsis, its padding, and the rule above the row.
class ReportCellDelegate : public QStyledItemDelegate {
public:
    ReportCellDelegate(bool isTotal, QObject* parent)
        : QStyledItemDelegate(parent)
        , isTotal_(isTotal)
    {
    }

    void setPadding(int padding) { padding_ = padding; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppTheme theme = AppTheme::of(qobject_cast<const QWidget*>(option.widget));
        const AppColors& c = theme.colors();
        painter->save();
        if (option.state & QStyle::State_MouseOver)
            painter->fillRect(option.rect, theme.hoverColor());
        const bool figure = index.data(isFigureRole).toBool();
        const TextStyle style = cellStyle(theme, figure, isTotal_);
        painter->setFont(style.font());
        painter->setPen(style.color);
        const QRect text = option.rect.adjusted(padding_, cellPaddingY, -padding_, -cellPaddingY);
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
    int padding_ = cellPaddingX;
};

// The narrowest width that shows `label` whole on the header's two lines at most: "BALANCE BEFORE"
// as "BALANCE" over "BEFORE".
int twoLineWidth(const QFontMetricsF& metrics, const QString& label) { return WrappingHeaderView::leastWidth(metrics, label, 2); }

// The narrowest a head is elided to: its first four letters and the ellipsis ("LLOG…"). A head of
// five letters or fewer stays whole.
int elidedHeadWidth(const QFontMetricsF& metrics, const QString& label)
{
    return wholePixelWidth(metrics, label.size() <= 5 ? label : label.left(4).trimmed() + QChar(0x2026));
}

// The header row: each column's label in upper case, small label style, letter spacing 0.5. A
// label wider than its column breaks onto a second line, when the grid gave the header two.
class ReportHeaderView : public QHeaderView {
public:
    explicit ReportHeaderView(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
    }

    void setPadding(int padding)
    {
        if (padding == padding_)
            return;
        padding_ = padding;
        viewport()->update();
    }

    // One line of labels, or two when a label is broken.
    void setLines(int lines)
    {
        if (lines == lines_)
            return;
        lines_ = lines;
        // The table takes the header's height from the larger of its least height and its size
        // hint (one line), which Qt keeps until told.
        const QFontMetrics metrics(headStyle(AppTheme::of(this)).font());
        setMinimumHeight(lines_ > 1 ? 2 * metrics.lineSpacing() + 2 * cellPaddingY : 0);
        Q_EMIT geometriesChanged();
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        const TextStyle style = headStyle(AppTheme::of(this));
        painter->save();
        painter->setFont(style.font());
        painter->setPen(style.color);
        const QRect text = rect.adjusted(padding_, cellPaddingY, -padding_, -cellPaddingY);
        const bool figure = model()->headerData(section, Qt::Horizontal, isFigureRole).toBool();
        const Qt::Alignment side = figure ? Qt::AlignRight : Qt::AlignLeft;
        const QString label = model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString().toUpper();
        const QFontMetricsF metrics(painter->font(), painter->device());
        switch (layoutOf(metrics, label, text.width())) {
        case Head::oneLine:
            painter->drawText(text, Qt::AlignVCenter | side, label);
            break;
        case Head::twoLines:
            painter->drawText(text, Qt::AlignVCenter | side | Qt::TextWordWrap, label);
            break;
        case Head::elided:
            painter->drawText(text, Qt::AlignVCenter | side, metrics.elidedText(label, Qt::ElideRight, text.width()));
            break;
        }
        painter->restore();
    }

    // A head drawn elided shows whole in a tooltip.
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !model())
            return QHeaderView::viewportEvent(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int section = logicalIndexAt(help->pos());
        const QString label = section < 0 ? QString() : model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        const QFontMetricsF metrics(headStyle(AppTheme::of(this)).font(), viewport());
        if (label.isEmpty() || layoutOf(metrics, label.toUpper(), sectionSize(section) - 2 * padding_) != Head::elided) {
            QToolTip::hideText();
            return true;
        }
        const QRect rect(sectionViewportPosition(section), 0, sectionSize(section), viewport()->height());
        showPlainTextTip(help->globalPos(), label, viewport(), rect);
        return true;
    }
    QSize sectionSizeFromContents(int section) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(section);
        size.setHeight(QFontMetrics(headStyle(AppTheme::of(this)).font()).height() + 2 * cellPaddingY);
        return size;
    }

private:
    enum class Head { oneLine, twoLines, elided };

    // How `label` is drawn in `width`: on one line, broken at its spaces onto the header's two
    // lines, or elided when neither shows it whole.
    Head layoutOf(const QFontMetricsF& metrics, const QString& label, int width) const
    {
        if (metrics.horizontalAdvance(label) <= width)
            return Head::oneLine;
        if (lines_ > 1 && label.contains(u' ') && twoLineWidth(metrics, label) <= width)
            return Head::twoLines;
        return Head::elided;
    }

    int lines_ = 1;
    int padding_ = cellPaddingX;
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

QString reportCellText(const ReportCell& cell, ColumnKind kind, bool currencySign)
{
    return std::visit(
        [kind, currencySign](const auto& value) -> QString {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<V, QString>)
                return value;
            else if constexpr (std::is_same_v<V, qint64>)
                return QString::number(value);
            else if constexpr (std::is_same_v<V, double>) {
                if (kind == ColumnKind::money)
                    return formatMoney(value, currencySign);
                return formatNumber(value, std::floor(value) == value ? 0 : 2);
            } else
                return formatDate(value);
        },
        cell);
}

ReportGridModel::ReportGridModel(QList<ReportColumn> columns, bool isTotal, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns))
    , isTotal_(isTotal)
{
}

void ReportGridModel::setFonts(const QFont& text, const QFont& figure)
{
    textFont_ = text;
    figureFont_ = figure;
    if (!rows_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

void ReportGridModel::setCurrencySigns(bool shown)
{
    if (shown == currencySigns_)
        return;
    beginResetModel();
    currencySigns_ = shown;
    endResetModel();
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
        return index.column() < row.size() ? reportCellText(row[index.column()], kind, currencySigns_) : QString();
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (isFigureColumn(kind) ? Qt::AlignRight : Qt::AlignLeft));
    case isFigureRole:
        return isFigureColumn(kind);
    case Qt::FontRole:
        return isFigureColumn(kind) ? figureFont_ : textFont_;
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
    // The style's least section would widen the narrow columns past the width they were given.
    rows_->horizontalHeader()->setMinimumSectionSize(0);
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
    // Too narrow for its figures, the grid scrolls sideways with its total row rather than cut them.
    inside_ = inside;
    sideways_ = new QScrollArea;
    sideways_->setObjectName(QStringLiteral("reportSideways"));
    sideways_->setFrameShape(QFrame::NoFrame);
    sideways_->setWidgetResizable(true);
    sideways_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideways_->setStyleSheet(QStringLiteral("QScrollArea#reportSideways, QScrollArea#reportSideways > QWidget > QWidget { background: transparent; }"));
    sideways_->setWidget(inside);
    auto fontOf = [](const QModelIndex& index) { return index.data(Qt::FontRole).value<QFont>(); };
    const auto padding = [this] { return padding_; };
    showCutCellsInTooltips(rows_, fontOf, padding);
    showCutCellsInTooltips(total_, fontOf, padding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppCard(sideways_, AppCard::Options {8, {}, {}, 16}, this));
    setTable(table);
}

void ReportGrid::setTable(const ReportTable& table)
{
    table_ = table;
    auto* oldModel = model_;
    auto* oldTotal = totalModel_;
    model_ = new ReportGridModel(table.columns, false, this);
    model_->setCurrencySigns(currencySigns_);
    model_->setRows(table.rows);
    totalModel_ = new ReportGridModel(table.columns, true, this);
    totalModel_->setCurrencySigns(currencySigns_);
    totalModel_->setRows(table.total ? QList<ReportRow> {*table.total} : QList<ReportRow> {});
    rows_->setModel(model_);
    total_->setModel(totalModel_);
    delete oldModel;
    delete oldTotal;
    total_->setVisible(table.total.has_value());
    applyFonts();
}

void ReportGrid::setCurrencySigns(bool shown)
{
    currencySigns_ = shown;
    model_->setCurrencySigns(shown);
    totalModel_->setCurrencySigns(shown);
    measureColumns();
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
    model_->setFonts(cellStyle(theme, false, false).font(), cellStyle(theme, true, false).font());
    totalModel_->setFonts(cellStyle(theme, false, true).font(), cellStyle(theme, true, true).font());
    measureColumns();
}

void ReportGrid::measureColumns()
{
    const AppTheme theme = AppTheme::of(this);
    const QFontMetricsF head(headStyle(theme).font());
    for (Fit& fit : fits_)
        fit = {};
    for (int i = 0; i < table_.columns.size(); ++i) {
        const ReportColumn& column = table_.columns[i];
        const bool figure = isFigureColumn(column.kind);
        const QString label = column.label.toUpper();
        const bool cuts = column.kind == ColumnKind::text && column.effectiveWidth() > widestUncutText;
        const int stretch = cuts ? int(column.effectiveWidth()) : 0;
        // The cells' texts are measured once; each way of fitting adds its own padding.
        const int texts = std::max(widestCellText(model_, i, cellStyle(theme, figure, false).font(), 0),
                                   widestCellText(totalModel_, i, cellStyle(theme, figure, true).font(), 0));
        for (int step = 0; step < int(fits_.size()); ++step) {
            const int padding = step == tightPadding ? tightCellPaddingX : cellPaddingX;
            // A pixel over the measure: the head is drawn on the header's own device.
            const int headWidth = wholePixelWidth(head, label) + 2 * padding + 1;
            const int brokenHeadWidth = twoLineWidth(head, label) + 2 * padding + 1;
            const int elidedWidth = std::min(brokenHeadWidth, elidedHeadWidth(head, label) + 2 * padding + 1);
            const int cells = texts == 0 ? 0 : texts + 2 * padding;
            const int content = std::max(headWidth, cells);
            // The narrowest a head goes: broken onto two lines at first; a column with nothing in
            // it then elides its head, and after that every head longer than its cells does.
            const bool elides = step >= longHeadsElided || (step >= emptyColumnsNarrow && cells == 0);
            const int headLeast = elides ? elidedWidth : brokenHeadWidth;
            // A cut text keeps its head and a few words; any other text and every figure is
            // never narrower than its widest cell.
            const int least = cuts ? std::min(content, std::max(headLeast, 96)) : std::max(headLeast, cells);
            fits_[step].needs.append({content, least, stretch});
            fits_[step].headWidths.append(headWidth);
        }
    }
    applyWidths();
}

void ReportGrid::applyWidths()
{
    // The room of the rows' vertical scroll bar is kept free, shown or not yet: a bar that appears
    // after the widths were set must not push the last column out of view.
    QScrollBar* bar = rows_->verticalScrollBar();
    bar->ensurePolished();
    const int beside = 2 * rows_->frameWidth() + std::max(bar->sizeHint().width(), bar->isVisible() ? bar->width() : 0);
    // The first way of fitting whose least widths fit the room the grid has; the last when none
    // does, and the grid scrolls sideways.
    const int room = sideways_->viewport()->width() - beside;
    std::size_t step = 0;
    while (step + 1 < fits_.size() && leastTableWidth(fits_[step].needs) > room)
        ++step;
    const Fit& fit = fits_[step];
    const int padding = int(step) == tightPadding ? tightCellPaddingX : cellPaddingX;
    if (padding != padding_) {
        padding_ = padding;
        static_cast<ReportCellDelegate*>(rows_->itemDelegate())->setPadding(padding);
        static_cast<ReportCellDelegate*>(total_->itemDelegate())->setPadding(padding);
        static_cast<ReportHeaderView*>(rows_->horizontalHeader())->setPadding(padding);
        rows_->viewport()->update();
        total_->viewport()->update();
    }
    const int least = leastTableWidth(fit.needs) + beside;
    if (inside_->minimumWidth() != least)
        inside_->setMinimumWidth(least);
    const QList<int> widths = fittedColumnWidths(fit.needs, std::max(0, std::max(rows_->width(), least) - beside));
    bool broken = false;
    for (int i = 0; i < widths.size(); ++i) {
        broken = broken || widths[i] < fit.headWidths.value(i);
        if (rows_->columnWidth(i) != widths[i])
            rows_->setColumnWidth(i, widths[i]);
        if (total_->columnWidth(i) != widths[i])
            total_->setColumnWidth(i, widths[i]);
    }
    static_cast<ReportHeaderView*>(rows_->horizontalHeader())->setLines(broken ? 2 : 1);
}

void ReportGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyWidths();
    // The rows take their new width only once the layouts below have run: fit again then.
    QTimer::singleShot(0, this, [this] { applyWidths(); });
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
