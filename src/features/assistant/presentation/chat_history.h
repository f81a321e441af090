#pragma once
// The stored conversations of the assistant: the list beside a conversation and the bottom sheet
// that holds it in narrower windows, with the new-chat button both show.
#include "core/l10n/app_l10n.h"
#include "features/assistant/domain/chat.h"

#include <QDialog>
#include <QWidget>

#include <optional>

class QPushButton;
class QVBoxLayout;

namespace merivane {

struct AppColors;

// The new-chat button: made once, its text and icon set again when the language or theme changes.
QPushButton* makeNewChatButton(QWidget* parent);
void styleNewChat(QPushButton* button, const AppL10n& l10n, const AppColors& colours);
// The heading over the stored conversations.
QString recentText(const AppL10n& l10n);

// The stored conversations, newest first: open one, delete one; the open one is highlighted.
class ChatHistory : public QWidget {
    Q_OBJECT
public:
    explicit ChatHistory(QWidget* parent = nullptr);
    void setChats(const QList<Chat>& chats, const std::optional<QString>& openId, const AppL10n& l10n);

Q_SIGNALS:
    void openRequested(Chat chat);
    void deleteRequested(QString id, QString title);

private:
    QVBoxLayout* entries_;
};

// The bottom sheet of the stored conversations for windows narrower than 900.
class HistorySheet : public QDialog {
    Q_OBJECT
public:
    // Stands over `over` (and goes with it), at the bottom of `window`.
    HistorySheet(QWidget* over, QWidget* window, const AppL10n& l10n);
    ChatHistory* history() const { return history_; }
    QPushButton* newChatButton() const { return newChat_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChatHistory* history_;
    QPushButton* newChat_;
};

} // namespace merivane
