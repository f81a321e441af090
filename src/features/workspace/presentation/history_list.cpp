/*
 * Draws a list of rows entirely by painting, with no widget per row, and turns clicks on the
 * painted icons into signals. HistoryList passes its rows to the model, the view has the delegate
 * paint them and handle mouse and tooltip events, and the delegate finds the row again through the
 * model. Painting, clicks and tooltips take the icon places from the same buttonsOf, so what is
 * seen and what reacts stay together. A click leaves as a row number and an action through the
 * list's own signal; the rows stay as they are until setRows is called again.
 */
#include "features/workspace/presentation/history_list.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr int sidePad = 16;
constexpr int codeWidth = 44;
// The button is the clickable area; paint insets it by 8 pixels on each side, which leaves 20 for
// the icon.
constexpr int buttonSize = 36;

AppIcon iconFor(HistoryAction action)
{
    switch (action) {
    case HistoryAction::excel:
        return AppIcon::download;
    case HistoryAction::markSubmitted:
        return AppIcon::check;
    case HistoryAction::backToDraft:
        return AppIcon::undo;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new action has no icon.
    return AppIcon::none;
}

QFont weighted(const TextStyle& style, int weight)
{
    QFont font = style.font();
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Gives null for a model of another class (a proxy in between, for example), for an invalid index
// and for a row past the end. The pointer leads into the model's own list, so it must not be kept
// past the next setRows.
const HistoryRow* rowAt(const QAbstractItemModel* model, const QModelIndex& index)
{
    const auto* history = qobject_cast<const HistoryModel*>(model);
    if (!history || !index.isValid() || index.row() >= history->rows().size())
        return nullptr;
    return &history->rows()[index.row()];
}

} // namespace

void HistoryModel::setRows(QList<HistoryRow> rows)
{
    // The rows must change between these two calls: the view drops what it knew of the old rows
    // and asks for the new count only at the end.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// A valid parent is a row itself, and rows of a flat list have no children.
int HistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const HistoryRow& row = rows_[index.row()];
    if (role == Qt::DisplayRole)
        return row.title;
    // The painted texts are no widgets a screen reader could find, so the whole row is offered as
    // one sentence here. An empty field still leaves its comma.
    if (role == Qt::AccessibleTextRole)
        return QStringList {row.code, row.title, row.subtitle, row.pill}.join(QStringLiteral(", "));
    return {};
}

HistoryDelegate::HistoryDelegate(std::function<QString(HistoryAction)> tooltipOf, QObject* parent)
    : QStyledItemDelegate(parent)
    , tooltipOf_(std::move(tooltipOf))
{
}

QSize HistoryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The fixed height must match what HistoryList multiplies by the row count, and lets the view
    // treat its items as uniform.
    return {option.rect.width(), rowHeight};
}

QList<std::pair<HistoryAction, QRect>> HistoryDelegate::buttonsOf(const HistoryRow& row, const QRect& rect) const
{
    QList<std::pair<HistoryAction, QRect>> buttons;
    // QRect::right() is the last pixel inside, hence the + 1. In a row from 0 that is 400 wide,
    // two buttons start at 399 - 16 + 1 - 72 = 312 and end at pixel 383, which leaves the 16 of
    // padding free.
    int x = rect.right() - sidePad + 1 - int(row.actions.size()) * buttonSize;
    const int y = rect.top() + (rect.height() - buttonSize) / 2;
    for (HistoryAction action : row.actions) {
        buttons.append({action, QRect(x, y, buttonSize, buttonSize)});
        x += buttonSize;
    }
    return buttons;
}

void HistoryDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const HistoryRow* row = rowAt(index.model(), index);
    if (!row)
        return;
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& colors = theme.colors();
    const AppTextTheme& text = theme.text();
    const QRect r = option.rect;
    // The view uses one painter for its rows, so the pen, font and hints set here must not leak
    // into the next one.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_MouseOver)
        p->fillRect(r, theme.hoverColor());
    // The line belongs to the top of a row, so the first row has none and the list doesn't end in
    // one.
    if (index.row() > 0) {
        p->setPen(QPen(colors.outlineVariant, 1));
        p->drawLine(r.left(), r.top(), r.right(), r.top());
    }

    const QList<std::pair<HistoryAction, QRect>> buttons = buttonsOf(*row, r);
    // From here the row is laid out from the right: `right` is the edge still free for what comes
    // next. With the first button at 312 it becomes 304; with no buttons the pill moves out to the
    // side padding.
    int right = buttons.isEmpty() ? r.right() - sidePad : buttons.first().second.left() - 8;

    // The pill, right-aligned before the buttons.
    const QFont pillFont = weighted(text.labelSmall, 600);
    const int pillWidth = QFontMetrics(pillFont).horizontalAdvance(row->pill) + 16;
    const QRect pillRect(right - pillWidth, r.top() + (r.height() - 20) / 2, pillWidth, 20);
    const auto [pillBack, pillInk] = AppPill::coloursOf(row->tone, theme);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(pillRect), 10, 10);
    p->fillPath(pill, pillBack);
    p->setFont(pillFont);
    p->setPen(pillInk);
    p->drawText(pillRect, Qt::AlignCenter, row->pill);
    right = pillRect.left() - 12;

    const int left = r.left() + sidePad;
    p->setFont(MonoTextStyle::monoStrong(text).font());
    p->setPen(colors.onSurface);
    p->drawText(QRect(left, r.top(), codeWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter, row->code);

    const int textLeft = left + codeWidth + 12;
    // The title and subtitle get what the pill and the code leave over. With a pill starting at
    // 244, `right` is 232 and textLeft is 16 + 44 + 12 = 72, so 160 remain. A narrow row could
    // make this negative, so it stops at 0.
    const int textWidth = std::max(0, right - textLeft);
    p->setFont(weighted(text.bodyMedium, 600));
    p->drawText(QRect(textLeft, r.top() + 10, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(row->title, Qt::ElideRight, textWidth));
    p->setFont(text.bodySmall.font());
    p->setPen(colors.onSurfaceVariant);
    p->drawText(QRect(textLeft, r.top() + 31, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(row->subtitle, Qt::ElideRight, textWidth));

    for (const auto& [action, rect] : buttons)
        iconOf(iconFor(action), colors.onSurfaceVariant, 20).paint(p, rect.adjusted(8, 8, -8, -8));
    p->restore();
}

bool HistoryDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The type is tested before the cast below, which is valid only for a mouse event.
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const HistoryRow* row = rowAt(model, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (!row || mouse->button() != Qt::LeftButton)
        return false;
    // The event's position and option.rect are both in the view's viewport coordinates, so they
    // compare directly. A release beside the buttons returns false and emits nothing.
    for (const auto& [action, rect] : buttonsOf(*row, option.rect))
        if (rect.contains(mouse->position().toPoint())) {
            Q_EMIT actionTriggered(index.row(), action);
            return true;
        }
    return false;
}

bool HistoryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (const HistoryRow* row = rowAt(index.model(), index))
        for (const auto& [action, rect] : buttonsOf(*row, option.rect))
            if (rect.contains(event->pos())) {
                // The text is asked for at the moment of hovering, so the function given to the
                // constructor must stay callable as long as the delegate lives.
                QToolTip::showText(event->globalPos(), tooltipOf_(action), view);
                return true;
            }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

HistoryList::HistoryList(std::function<QString(HistoryAction)> tooltipOf, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new HistoryModel(this);
    delegate_ = new HistoryDelegate(std::move(tooltipOf), this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("historyView"));
    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setUniformItemSizes(true);
    view_->setMouseTracking(true);
    // The view is made as tall as its rows, so scrolling is left to the page around it.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    layout->addWidget(view_);
    connect(delegate_, &HistoryDelegate::actionTriggered, this, &HistoryList::actionTriggered);
}

void HistoryList::setRows(QList<HistoryRow> rows)
{
    // An equal list ends here, which spares the view a reset and a repaint when the same data
    // arrives again.
    if (rows == model_->rows())
        return;
    model_->setRows(std::move(rows));
    // The height must follow each change of the rows, since the view has no scroll bar to reach
    // the others: three rows make 180 pixels.
    view_->setFixedHeight(model_->rowCount() * HistoryDelegate::rowHeight);
}

} // namespace merivane
