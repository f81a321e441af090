/*
 * Turns a conversation into rows and draws them in one list, laying a real label over the text row
 * under the mouse so that its text can be selected. messageRowsOf flattens the messages,
 * MessageListModel stores the rows, and MessageView measures, paints and hit-tests them with
 * shared geometry functions, so the three agree. MessageList owns the model, the delegate and the
 * scroll animation, and tells the delegate the side margin, the hover point and the covered row.
 * The delegate reads rows from the model by number and caches their heights, which hold for one
 * width, margin and language.
 */
#include "features/assistant/presentation/message_list.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"

#include <QEasingCurve>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <climits>

namespace merivane {

namespace {

// Row geometry: each row has 6 above and below, so rows stand 12 apart.
constexpr int rowPad = 6;
constexpr int bubblePadX = 16;
constexpr int bubblePadY = 10;
constexpr int cardGap = 8;
constexpr int cardMaxWidth = 640;
constexpr int cardPad = 12;
constexpr int cardIcon = 20;
constexpr int cardIconGap = 10;
constexpr int errorPad = 10;
constexpr int errorIcon = 18;
constexpr int buttonHeight = 30;
constexpr int buttonGap = 8;

struct Fonts {
    QFont body;
    QFont title;
    QFont mono;
    QFont button;
};

Fonts fontsOf(const AppTextTheme& text)
{
    return Fonts {text.bodyMedium.font(), text.titleSmall.font(), MonoTextStyle::mono(text).font(), text.labelLarge.font()};
}

// Built on first use, because fonts need the running application. Measuring uses this one set,
// while paint takes its fonts from the widget's theme, so text fits its box as long as both have
// the same metrics.
const Fonts& fonts()
{
    static const Fonts shared = fontsOf(AppTheme::light().text());
    return shared;
}

// The height of `text` wrapped at `width`.
int wrappedHeight(const QFont& font, int width, const QString& text)
{
    // Empty text still counts as one line. For other text the width is kept at 1 or more, so a
    // very narrow window cannot pass a zero or negative width to the measurement.
    if (text.isEmpty())
        return QFontMetrics(font).height();
    return QFontMetrics(font).boundingRect(QRect(0, 0, qMax(1, width), INT_MAX), Qt::TextWordWrap, text).height();
}

int wrappedWidth(const QFont& font, int width, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, qMax(1, width), INT_MAX), Qt::TextWordWrap, text).width();
}

// Adds 14 on either side of the centred label. cardsOf reserves space with this width and
// buttonsOf places the button with it, so a change here reaches both.
int buttonWidth(const QString& label)
{
    return QFontMetrics(fonts().button).horizontalAdvance(label) + 28;
}

} // namespace

// ---- rows

QList<MessageRow> messageRowsOf(const QList<ChatMessage>& messages)
{
    QList<MessageRow> rows;
    rows.reserve(messages.size());
    for (const ChatMessage& message : messages) {
        if (message.role == ChatRole::user) {
            // A user message that carries tool results becomes one row of cards, and any text in
            // the same message is not shown.
            QList<ToolResultPart> results = message.toolResults();
            if (!results.isEmpty()) {
                rows.append(MessageRow {MessageRow::Kind::cards, {}, std::move(results)});
                continue;
            }
        }
        const QString text = message.text();
        // A message with neither cards nor text gets no row, so row numbers can differ from
        // message numbers.
        if (text.isEmpty())
            continue;
        rows.append(MessageRow {message.role == ChatRole::user ? MessageRow::Kind::user : MessageRow::Kind::assistant, text, {}});
    }
    return rows;
}

void MessageListModel::setMessages(const QList<ChatMessage>& messages)
{
    QList<MessageRow> next = messageRowsOf(messages);
    // True when the old rows are an unchanged beginning of the new ones. The size check comes
    // first because std::equal reads as many elements from `next` as rows_ holds. If even the last
    // old row has changed its text, the model is reset.
    const bool continues = next.size() >= rows_.size() && std::equal(rows_.cbegin(), rows_.cend(), next.cbegin());
    if (!continues) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    // Nothing changed, so no signal goes out and an open label keeps its selection. An insertion
    // would also have an invalid range here, with its last row before its first.
    if (next.size() == rows_.size())
        return;
    // Both ends are inclusive: growing from 3 rows to 5 announces rows 3 to 4.
    beginInsertRows({}, int(rows_.size()), int(next.size()) - 1);
    rows_ = std::move(next);
    endInsertRows();
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    // The selectable label gets its text from here through the display role. A cards row has no
    // single text and returns nothing.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const MessageRow& row = rows_[index.row()];
        if (row.kind != MessageRow::Kind::cards)
            return row.text;
    }
    return {};
}

// ---- the delegate

struct MessageView::Card {
    // All rectangles are in the coordinates of the row rectangle given to cardsOf. `detail` stays
    // a null rectangle when there is no detail line, and paint relies on that.
    QRect rect;
    ToolCardContent content;
    QRect icon;
    QRect title;
    QRect detail;
};

MessageView::MessageView(const MessageListModel* model, QObject* parent)
    : QStyledItemDelegate(parent)
    , model_(model)
{
}

void MessageView::setL10n(std::shared_ptr<const AppL10n> l10n)
{
    // Translated titles and button labels change how card text wraps, so the cached heights no
    // longer hold. This does not start a layout by itself; the view must be asked for one, as
    // MessageList::relayout does.
    l10n_ = std::move(l10n);
    heights_.clear();
}

void MessageView::setSideMargin(int margin)
{
    sideMargin_ = margin;
    heights_.clear();
}

// Stacks one card per tool result, in the same order, so a card's index is also the index of its
// result. Until setL10n has supplied the texts, there are no cards.
QList<MessageView::Card> MessageView::cardsOf(const QRect& rowRect, const MessageRow& row) const
{
    QList<Card> cards;
    if (!l10n_)
        return cards;
    const Fonts& f = fonts();
    const int left = rowRect.left() + sideMargin_ + markIndent;
    // Cards start at the same indent as assistant text and use the space up to the right margin,
    // but at most 640.
    const int width = qMin(cardMaxWidth, rowRect.right() - sideMargin_ - left);
    int top = rowRect.top() + rowPad;
    for (const ToolResultPart& result : row.results) {
        Card card;
        card.content = toolCardOf(result, *l10n_);
        if (card.content.isError) {
            const int textLeft = left + errorPad + errorIcon + 8;
            const int textWidth = left + width - errorPad - textLeft;
            const int textHeight = wrappedHeight(f.body, textWidth, card.content.title);
            // The icon sets the least height: text 17 high gives 18 + 20 = 38, and text 34 high
            // gives 34 + 20 = 54.
            const int height = qMax(errorIcon, textHeight) + 2 * errorPad;
            card.rect = QRect(left, top, width, height);
            card.icon = QRect(left + errorPad, top + errorPad, errorIcon, errorIcon);
            card.title = QRect(textLeft, top + errorPad, textWidth, textHeight);
        } else {
            // Each button brings its own gap, so with two buttons one gap separates them and the
            // other keeps the text away from the left one.
            int buttons = 0;
            if (card.content.hasPdf)
                buttons += buttonWidth(QStringLiteral("PDF")) + buttonGap;
            if (card.content.hasOpen)
                buttons += buttonWidth(l10n_->translate("MessageList", "Open")) + buttonGap;
            const int textLeft = left + cardPad + cardIcon + cardIconGap;
            const int textWidth = left + width - cardPad - buttons - textLeft;
            const int titleHeight = wrappedHeight(f.title, textWidth, card.content.title);
            const int detailHeight = card.content.detail.isEmpty() ? 0 : wrappedHeight(f.mono, textWidth, card.content.detail);
            // A title 18 high with a detail 16 high needs 18 + 4 + 16 = 38, so the card is 62
            // high. A title alone beside a button is raised to 30, which gives 54.
            int inner = titleHeight + (detailHeight ? 4 + detailHeight : 0);
            if (buttons)
                inner = qMax(inner, buttonHeight);
            card.rect = QRect(left, top, width, inner + 2 * cardPad);
            card.icon = QRect(left + cardPad, top + cardPad, cardIcon, cardIcon);
            card.title = QRect(textLeft, top + cardPad, textWidth, titleHeight);
            // QRect::bottom() is the last row of pixels inside the rectangle, hence the extra 1
            // before the gap of 4 that `inner` has already counted.
            if (detailHeight)
                card.detail = QRect(textLeft, card.title.bottom() + 1 + 4, textWidth, detailHeight);
        }
        top += card.rect.height() + cardGap;
        cards.append(card);
    }
    return cards;
}

// Computes the buttons afresh for painting, hovering and clicking, so nothing stored can go stale.
// Each place remembers its card's index, which editorEvent uses to find the result.
QList<MessageView::ButtonPlace> MessageView::buttonsOf(const QRect& rowRect, const MessageRow& row) const
{
    QList<ButtonPlace> places;
    if (row.kind != MessageRow::Kind::cards || !l10n_)
        return places;
    const QList<Card> cards = cardsOf(rowRect, row);
    for (int i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        // This is the edge just past the button. A card from 0 with width 640 gives 639 - 12 + 1 =
        // 628, so an "Open" 60 wide starts at 568 and "PDF" ends at 560.
        int right = card.rect.right() - cardPad + 1;
        const int top = card.rect.center().y() - buttonHeight / 2;
        // Right to left: "Open" at the end, "PDF" before it.
        if (card.content.hasOpen) {
            const QString label = l10n_->translate("MessageList", "Open");
            const int w = buttonWidth(label);
            places.append({QRect(right - w, top, w, buttonHeight), i, CardAction::open, label});
            right -= w + buttonGap;
        }
        if (card.content.hasPdf) {
            const QString label = QStringLiteral("PDF");
            const int w = buttonWidth(label);
            places.append({QRect(right - w, top, w, buttonHeight), i, CardAction::pdf, label});
        }
    }
    return places;
}

// Returns the rectangle of the text alone, without the bubble's padding. paint draws into it and
// updateEditorGeometry places the label on it, so the two texts coincide.
QRect MessageView::textRect(const QRect& rowRect, const MessageRow& row) const
{
    const QFont& body = fonts().body;
    const int avail = rowRect.width() - 2 * sideMargin_;
    if (row.kind == MessageRow::Kind::user) {
        const int maxText = qMin(bubbleMaxWidth, avail) - 2 * bubblePadX;
        // The bubble shrinks to short text: text 120 wide gets 121, the extra pixel keeping it
        // from wrapping at its own measured width. Longer text wraps at maxText.
        const int textWidth = qMin(maxText, wrappedWidth(body, maxText, row.text) + 1);
        const int textHeight = wrappedHeight(body, textWidth, row.text);
        const int right = rowRect.right() - sideMargin_ - bubblePadX + 1;
        return QRect(right - textWidth, rowRect.top() + rowPad + bubblePadY, textWidth, textHeight);
    }
    if (row.kind == MessageRow::Kind::assistant) {
        const int left = rowRect.left() + sideMargin_ + markIndent;
        const int width = avail - markIndent;
        // The first line sits level with the middle of the mark.
        const int lead = qMax(0, (markSide - QFontMetrics(body).height()) / 2);
        return QRect(left, rowRect.top() + rowPad + lead, width, wrappedHeight(body, width, row.text));
    }
    return {};
}

int MessageView::heightOf(int width, const MessageRow& row) const
{
    // Measures in a row that starts at 0, so the bottom edges found below are already heights. The
    // 100000 has no effect on the result, because the geometry uses only the row's top and width.
    const QRect rowRect(0, 0, width, 100000);
    switch (row.kind) {
    case MessageRow::Kind::user:
        // One line of text 17 high gives 17 + 20 for the bubble + 12 for the row = 49.
        return textRect(rowRect, row).height() + 2 * bubblePadY + 2 * rowPad;
    case MessageRow::Kind::assistant: {
        const QRect text = textRect(rowRect, row);
        // The text's share includes the lead above its first line. A short answer still gets the
        // full height of the mark.
        return qMax(markSide, text.bottom() + 1 - rowPad) + 2 * rowPad;
    }
    case MessageRow::Kind::cards: {
        const QList<Card> cards = cardsOf(rowRect, row);
        if (cards.isEmpty())
            return 2 * rowPad;
        // Taken from the last card itself, so the gap that cardsOf adds after each card does not
        // count at the end.
        return cards.last().rect.bottom() + 1 + rowPad;
    }
    }
    return 0;
}

QSize MessageView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The viewport's width is what the rows really get. The cache holds heights for one width
    // only, so another width empties it.
    const int width = view ? view->viewport()->width() : option.rect.width();
    if (width != measuredWidth_) {
        heights_.clear();
        measuredWidth_ = width;
    }
    if (!index.isValid() || index.row() >= model_->rows().size())
        return {width, 0};
    // The key is the row number. Rows added at the end leave the earlier entries usable, so a
    // growing conversation measures only its new rows.
    auto it = heights_.constFind(index.row());
    if (it == heights_.cend())
        it = heights_.insert(index.row(), heightOf(width, model_->rows()[index.row()]));
    return {width, *it};
}

void MessageView::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= model_->rows().size())
        return;
    const MessageRow& row = model_->rows()[index.row()];
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    const Fonts f = fontsOf(theme.text());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The covered row keeps its bubble or mark, but its text is left to the label above it.
    // Drawing both would show the letters twice.
    const bool covered = index.row() == coveredRow_;
    switch (row.kind) {
    case MessageRow::Kind::user: {
        const QRect text = textRect(option.rect, row);
        painter->setPen(Qt::NoPen);
        painter->setBrush(c.primary);
        painter->drawRoundedRect(text.adjusted(-bubblePadX, -bubblePadY, bubblePadX, bubblePadY), 16, 16);
        if (!covered) {
            painter->setFont(f.body);
            painter->setPen(c.onPrimary);
            painter->drawText(text, Qt::TextWordWrap, row.text);
        }
        break;
    }
    case MessageRow::Kind::assistant: {
        paintSpark(*painter, QRectF(option.rect.left() + sideMargin_, option.rect.top() + rowPad, markSide, markSide));
        if (!covered) {
            painter->setFont(f.body);
            painter->setPen(c.onSurface);
            painter->drawText(textRect(option.rect, row), Qt::TextWordWrap, row.text);
        }
        break;
    }
    case MessageRow::Kind::cards: {
        for (const Card& card : cardsOf(option.rect, row)) {
            const bool isError = card.content.isError;
            painter->setPen(QPen(isError ? c.error : c.outlineVariant, 1));
            QColor fill = isError ? c.errorContainer : c.surfaceContainerLow;
            if (isError)
                fill.setAlphaF(0.35);
            painter->setBrush(fill);
            painter->drawRoundedRect(QRectF(card.rect).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
            painter->setFont(iconFont(isError ? errorIcon : cardIcon));
            painter->setPen(isError ? c.error : c.primary);
            painter->drawText(card.icon, Qt::AlignCenter, glyphOf(isError ? AppIcon::error : AppIcon::checkCircle));
            painter->setFont(isError ? f.body : f.title);
            painter->setPen(isError ? c.error : c.onSurface);
            painter->drawText(card.title, Qt::TextWordWrap, card.content.title);
            if (!card.detail.isEmpty()) {
                painter->setFont(f.mono);
                painter->setPen(c.onSurfaceVariant);
                painter->drawText(card.detail, Qt::TextWordWrap, card.content.detail);
            }
        }
        for (const ButtonPlace& button : buttonsOf(option.rect, row)) {
            // The hover point and option.rect are both in viewport coordinates, so they can be
            // compared directly.
            const bool hovered = button.rect.contains(hovered_);
            painter->setPen(QPen(c.outline, 1));
            painter->setBrush(hovered ? theme.hoverColor() : Qt::transparent);
            painter->drawRoundedRect(QRectF(button.rect).adjusted(0.5, 0.5, -0.5, -0.5), buttonHeight / 2.0, buttonHeight / 2.0);
            painter->setFont(f.button);
            painter->setPen(c.primary);
            painter->drawText(button.rect, Qt::AlignCenter, button.label);
        }
        break;
    }
    }
    painter->restore();
}

bool MessageView::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease || !index.isValid() || index.row() >= model_->rows().size())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const MessageRow& row = model_->rows()[index.row()];
    if (mouse->button() != Qt::LeftButton || row.kind != MessageRow::Kind::cards)
        return false;
    for (const ButtonPlace& place : buttonsOf(option.rect, row)) {
        if (!place.rect.contains(mouse->position().toPoint()))
            continue;
        // Copied before the signal, because a handler that calls setMessages can replace the rows
        // `row` refers to. Returning at once keeps the stale reference from being used afterwards.
        const ToolResultPart result = row.results.value(place.result);
        const CardAction action = place.action;
        Q_EMIT cardAction(result, action);
        return true;
    }
    return false;
}

// The label must look just like the painted text it replaces: same font, top left alignment and no
// margins. Plain text format keeps markup in a message from being interpreted, as drawText does
// not interpret it either.
QWidget* MessageView::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("selectableMessage"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setContentsMargins(0, 0, 0, 0);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setCursor(Qt::IBeamCursor);
    const AppTheme theme = AppTheme::of(parent);
    label->setFont(theme.text().bodyMedium.font());
    const bool isUser = index.row() < model_->rows().size() && model_->rows()[index.row()].kind == MessageRow::Kind::user;
    // User text stands on the primary-coloured bubble and assistant text on the plain background,
    // so text and selection need different colours.
    const QColor colour = isUser ? theme.colors().onPrimary : theme.colors().onSurface;
    label->setStyleSheet(QStringLiteral("QLabel { background: transparent; padding: 0; margin: 0; color: %1; selection-background-color: %2; }")
                             .arg(colour.name(), isUser ? theme.colors().inversePrimary.name() : theme.colors().primaryContainer.name()));
    return label;
}

void MessageView::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* label = qobject_cast<QLabel*>(editor))
        label->setText(index.data().toString());
}

void MessageView::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.row() >= model_->rows().size())
        return;
    // A little wider than the painted text, so the label never wraps a line the painting kept whole.
    editor->setGeometry(textRect(option.rect, model_->rows()[index.row()]).adjusted(0, 0, 2, 0));
}

// ---- the list

MessageList::MessageList(QWidget* parent)
    : QListView(parent)
    , model_(new MessageListModel(this))
    , delegate_(new MessageView(model_, this))
    , scrolling_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("assistantMessages"));
    setModel(model_);
    setItemDelegate(delegate_);
    // Makes the scroll bar count in pixels, which the scroll animation needs to glide instead of
    // jumping from row to row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Labels open only through cover(), never by a click or a key.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // Each row has its own height. With uniform sizes the view would apply one row's height to all
    // of them.
    setUniformItemSizes(false);
    setMouseTracking(true);
    // Without tracking, `entered` and the hover effect would work only while a mouse button is
    // held down.
    viewport()->setMouseTracking(true);
    setResizeMode(QListView::Adjust);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    verticalScrollBar()->setSingleStep(24);
    scrolling_->setDuration(200);
    scrolling_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scrolling_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { verticalScrollBar()->setValue(value.toInt()); });
    connect(this, &QAbstractItemView::entered, this, [this](const QModelIndex& index) { cover(index); });
    // The label has to close while its index is still valid, as a reset invalidates it. Appended
    // rows do not reset the model, so the label survives them.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { cover({}); });
}

void MessageList::setMessages(const QList<ChatMessage>& messages)
{
    const int before = model_->rowCount();
    model_->setMessages(messages);
    if (model_->rowCount() < before || before == 0)
        delegate_->clearHeights();
}

void MessageList::setSideMargin(int margin)
{
    delegate_->setSideMargin(margin);
    scheduleDelayedItemsLayout();
}

// Moves the one selectable label to the row at `index`; an invalid index just removes it. Staying
// on the same row returns early, so moving the mouse there does not destroy a selection.
void MessageList::cover(const QModelIndex& index)
{
    if (covered_ == index)
        return;
    if (covered_.isValid())
        closePersistentEditor(covered_);
    covered_ = QPersistentModelIndex();
    delegate_->setCoveredRow(-1);
    // Cards get no label, since it would lie over their buttons and take the clicks.
    if (index.isValid() && model_->rows().value(index.row()).kind != MessageRow::Kind::cards) {
        covered_ = index;
        delegate_->setCoveredRow(index.row());
        openPersistentEditor(index);
    }
    // The row that lost its label must paint its own text again, and the new one must stop
    // painting it.
    viewport()->update();
}

void MessageList::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    delegate_->setHoverPoint(at);
    const QModelIndex index = indexAt(at);
    bool overButton = false;
    if (index.isValid() && index.row() < model_->rows().size()) {
        // buttonsOf returns nothing for text rows, so only cards can turn the cursor into a hand.
        for (const MessageView::ButtonPlace& place : delegate_->buttonsOf(visualRect(index), model_->rows()[index.row()]))
            overButton = overButton || place.rect.contains(at);
    }
    viewport()->setCursor(overButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Repaints everything, because the button the mouse has just left may be in another row.
    viewport()->update();
}

void MessageList::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    // The label stays while text is selected in it, so the selection can be copied.
    if (auto* label = covered_.isValid() ? qobject_cast<QLabel*>(indexWidget(covered_)) : nullptr; label && label->hasSelectedText())
        return;
    cover({});
}

void MessageList::resizeEvent(QResizeEvent* event)
{
    // Only a new width changes how text wraps, so a change of height keeps the cache. It is
    // emptied before the base class handles the resize, so a layout started there measures afresh.
    if (viewport()->width() != laidOutWidth_) {
        laidOutWidth_ = viewport()->width();
        delegate_->clearHeights();
    }
    QListView::resizeEvent(event);
}

void MessageList::relayout()
{
    delegate_->clearHeights();
    scheduleDelayedItemsLayout();
}

void MessageList::jumpToEnd()
{
    // A running animation would otherwise move the bar away again with its next step.
    scrolling_->stop();
    // Brings the layout up to date first, so that the maximum read below includes rows added just
    // before.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MessageList::scrollToEnd()
{
    QPointer<MessageList> self(this);
    // Waits for the next turn of the event loop, so changes made by the caller after this call are
    // in the layout too.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->executeDelayedItemsLayout();
        QScrollBar* bar = self->verticalScrollBar();
        if (bar->value() == bar->maximum())
            return;
        self->scrolling_->stop();
        // Starts from the present position, so a call during a running animation carries on from
        // there towards the new end without jumping back.
        self->scrolling_->setStartValue(bar->value());
        self->scrolling_->setEndValue(bar->maximum());
        self->scrolling_->start();
    });
}

} // namespace merivane
