/*
 * Builds the list of stored conversations and the frameless bottom sheet that can hold it.
 * setChats discards the old rows and makes one ChatEntry per chat, and each row emits the signals
 * of its ChatHistory, so a click leaves as openRequested or deleteRequested and nothing is opened
 * or deleted here. HistorySheet wraps such a list with a new-chat button and hands out both, so
 * that its creator can connect to them. Rows take their colours and texts when they are built, so
 * a new theme or language reaches them only through another setChats.
 */
#include "features/assistant/presentation/chat_history.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/panel_window.h"
#include "core/widgets/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon chatIcon = AppIcon(0xe0cb);

QString newChatText(const AppL10n& t)
{
    return t.translate("ChatHistory", "New chat");
}

// One stored conversation in the list: symbol, title, day of the last change, delete.
class ChatEntry : public QWidget {
public:
    ChatEntry(const Chat& chat, bool isOpen, const AppL10n& t, ChatHistory* history)
        : QWidget(history)
        , chat_(chat)
        , history_(history)
    {
        setObjectName(QStringLiteral("chatEntry"));
        setProperty("chatId", chat.id);
        setProperty("open", isOpen);
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
        const AppTheme theme = AppTheme::of(history);
        const AppColors& c = theme.colors();
        QColor highlight = c.primary;
        highlight.setAlphaF(0.14);
        // The highlight goes in as #AARRGGBB, so its 14 % opacity survives the style sheet. The
        // open row gets the same colour for hover, so it does not change under the mouse.
        setStyleSheet(QStringLiteral("#chatEntry { border-radius: 10px; background: %1; } #chatEntry:hover { background: %2; }")
                          .arg(isOpen ? highlight.name(QColor::HexArgb) : QStringLiteral("transparent"),
                               isOpen ? highlight.name(QColor::HexArgb) : theme.hoverColor().name(QColor::HexArgb)));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 6, 4, 6);
        row->setSpacing(10);
        auto* icon = new QLabel(this);
        icon->setPixmap(iconOf(chatIcon, isOpen ? c.primary : c.onSurfaceVariant, 18).pixmap(18, 18));
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* title = new ElidedLabel(chat.title, this);
        title->setObjectName(QStringLiteral("chatTitle"));
        setTextStyle(title, "bodyMedium");
        texts->addWidget(title);
        // A chat without a valid date gets an empty label instead of a wrongly formatted day.
        auto* day = styledLabel(chat.updatedAt.isValid() ? formatDate(chat.updatedAt.toLocalTime()) : QString(), "bodySmall", "muted", this);
        day->setObjectName(QStringLiteral("chatDay"));
        texts->addWidget(day);
        row->addLayout(texts, 1);
        auto* remove = new QToolButton(this);
        remove->setObjectName(QStringLiteral("deleteChat"));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setToolTip(t.translate("ChatHistory", "Delete"));
        remove->setIcon(iconOf(AppIcon::delete_, c.onSurfaceVariant, 18));
        // The lambda holds copies of the id and title, so it needs nothing from the row, which a
        // handler may cause to be replaced.
        const QString id = chat.id;
        connect(remove, &QToolButton::clicked, history, [history, id, title = chat.title] { Q_EMIT history->deleteRequested(id, title); });
        row->addWidget(remove);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press dragged off the row and released outside opens nothing. The delete button takes
        // its own mouse events, so deleting a chat does not also open it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT history_->openRequested(chat_);
    }

private:
    Chat chat_;
    ChatHistory* history_;
};

} // namespace

QString recentText(const AppL10n& t)
{
    return t.translate("ChatHistory", "Recent");
}

QPushButton* makeNewChatButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("newChat"));
    button->setCursor(Qt::PointingHandCursor);
    // An outlined button; inside a dialog it would otherwise be drawn as the dialog's default one.
    button->setAutoDefault(false);
    return button;
}

void styleNewChat(QPushButton* button, const AppL10n& t, const AppColors& c)
{
    button->setText(newChatText(t));
    button->setIcon(iconOf(AppIcon::add, c.primary, 18));
}

ChatHistory::ChatHistory(QWidget* parent)
    : QWidget(parent)
    , entries_(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("chatHistory"));
    entries_->setContentsMargins(0, 0, 0, 0);
    entries_->setSpacing(2);
    // The stretch stays behind the rows and pushes them to the top when they do not fill the
    // height.
    entries_->addStretch(1);
}

void ChatHistory::setChats(const QList<Chat>& chats, const std::optional<QString>& openId, const AppL10n& l10n)
{
    // The pressed delete button may be among the old entries: they go once its signal is over.
    for (QWidget* old : findChildren<QWidget*>(QStringLiteral("chatEntry"), Qt::FindDirectChildrenOnly)) {
        // Hiding frees the row's space in the layout at once, although the widget lives until the
        // event loop deletes it. Without its name, a second setChats before then does not find it
        // again.
        old->hide();
        old->setObjectName(QString());
        old->deleteLater();
    }
    // Inserting at i keeps the order of `chats` and puts the new rows before the hidden old ones
    // and the stretch. An empty openId equals no id, so no row is highlighted.
    for (int i = 0; i < chats.size(); ++i)
        entries_->insertWidget(i, new ChatEntry(chats[i], openId == chats[i].id, l10n, this));
}

HistorySheet::HistorySheet(QWidget* over, QWidget* window, const AppL10n& t)
    : QDialog(over, Qt::Dialog | Qt::FramelessWindowHint)
    , history_(new ChatHistory(this))
    , newChat_(makeNewChatButton(this))
{
    setObjectName(QStringLiteral("historySheet"));
    preparePanelWindow(this);
    setModal(true);
    const AppTheme theme = AppTheme::of(over);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 28, 16, 16);
    column->setSpacing(12);
    styleNewChat(newChat_, t, theme.colors());
    column->addWidget(newChat_, 0, Qt::AlignLeft);
    auto* heading = styledLabel(recentText(t).toUpper(), "labelSmall", "muted", this);
    column->addWidget(heading);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the parent of history_. setWidget also turns on the widget's
    // background filling, so switching it off has to come afterwards, or the fill would hide the
    // panel painted by the sheet.
    scroll->setWidget(history_);
    scroll->viewport()->setAutoFillBackground(false);
    history_->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    // 80 % of the window's height, across its width, at its bottom.
    const int height = window->height() * 8 / 10;
    // The sheet is a window of its own and needs global coordinates. For a window 1000 high the
    // sheet is 800 high and starts 200 below the window's top.
    setGeometry(QRect(window->mapToGlobal(QPoint(0, window->height() - height)), QSize(window->width(), height)));
}

void HistorySheet::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.outline, 1));
    painter.setBrush(c.surfaceContainerLow);
    const int radius = panelRadius(this, 22);
    // The rectangle reaches 22 below the widget, so its lower rounded corners are clipped and only
    // the upper ones show. The inset of 0.5 centres the outline on whole pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, 22), radius, radius);
    QColor handle = c.onSurfaceVariant;
    handle.setAlphaF(0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(handle);
    // The handle is 32 wide and centred: at a width of 400 it runs from 184 to 216. It lies within
    // the top margin of 28 that the layout leaves free.
    painter.drawRoundedRect(QRectF(width() / 2.0 - 16, 8, 32, 4), 2, 2);
}

} // namespace merivane
