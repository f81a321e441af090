#pragma once
// The messages of a conversation: rows of a model drawn by one delegate, so a conversation of
// hundreds of messages opens and scrolls as fast as a short one; only the row under the pointer
// gets a real widget, a selectable label over its text.
#include "core/l10n/app_l10n.h"
#include "features/assistant/domain/chat.h"
#include "features/assistant/presentation/assistant_views.h"

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>

class QVariantAnimation;

namespace merivane {

// One drawn row: a user's bubble, an assistant's text, or the cards of one message of tool results.
struct MessageRow {
    enum class Kind { user, assistant, cards };
    Kind kind = Kind::user;
    QString text;
    QList<ToolResultPart> results;
    bool operator==(const MessageRow&) const = default;
};
// The rows of the messages in order; tool calls and assistant messages without text draw nothing.
QList<MessageRow> messageRowsOf(const QList<ChatMessage>& messages);

class MessageListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // Replaces the rows; rows added at the end of the same conversation are inserted, not reset.
    void setMessages(const QList<ChatMessage>& messages);
    const QList<MessageRow>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<MessageRow> rows_;
};

// Draws and measures one message row, and answers presses on the cards' buttons.
class MessageView : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int markSide = 24;
    static constexpr int markIndent = 36; // the mark and its gap
    static constexpr int bubbleMaxWidth = 560;

    MessageView(const MessageListModel* model, QObject* parent = nullptr);
    void setL10n(std::shared_ptr<const AppL10n> l10n);
    void setSideMargin(int margin);
    // The row whose text a selectable label covers (its text is not painted then).
    void setCoveredRow(int row) { coveredRow_ = row; }
    void clearHeights() { heights_.clear(); }
    // Where the pointer is, for the hover look of the card buttons.
    void setHoverPoint(QPoint point) { hovered_ = point; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text's place inside a row's rectangle (empty for a cards row).
    QRect textRect(const QRect& rowRect, const MessageRow& row) const;
    // Where the card buttons of a row are, with the result and action each stands for.
    struct ButtonPlace {
        QRect rect;
        int result = 0;
        CardAction action = CardAction::open;
        QString label;
    };
    QList<ButtonPlace> buttonsOf(const QRect& rowRect, const MessageRow& row) const;

Q_SIGNALS:
    void cardAction(ToolResultPart result, CardAction action);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    struct Card;
    QList<Card> cardsOf(const QRect& rowRect, const MessageRow& row) const;
    int heightOf(int width, const MessageRow& row) const;
    QFont bodyFont() const;

    const MessageListModel* model_;
    std::shared_ptr<const AppL10n> l10n_;
    int sideMargin_ = 24;
    int coveredRow_ = -1;
    QPoint hovered_;
    mutable int measuredWidth_ = -1;
    mutable QHash<int, int> heights_;
};

// The list of a conversation's messages.
class MessageList : public QListView {
    Q_OBJECT
public:
    explicit MessageList(QWidget* parent = nullptr);
    MessageListModel* messages() const { return model_; }
    MessageView* delegate() const { return delegate_; }
    void setMessages(const QList<ChatMessage>& messages);
    void setSideMargin(int margin);
    // Moves to the end over 200 ms, once the rows of this turn are laid out.
    void scrollToEnd();
    // Jumps to the end at once (a conversation that was just opened).
    void jumpToEnd();
    // Measures every row again (the language changed).
    void relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void cover(const QModelIndex& index);

    MessageListModel* model_;
    MessageView* delegate_;
    QPersistentModelIndex covered_;
    QVariantAnimation* scrolling_;
    int laidOutWidth_ = -1;
};

} // namespace merivane
