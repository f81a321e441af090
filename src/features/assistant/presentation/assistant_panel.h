#pragma once
// The assistant dialog: opened by the shell's assistant button over any page, it shows the open
// conversation (or the welcome view), the stored conversations (a side panel on wide windows, a
// history sheet on narrower ones), the input and the error line. The conversation loop itself is
// AssistantExchange, which the dialog only shows.
#include "core/state/consumer_widget.h"
#include "features/assistant/presentation/assistant_exchange.h"
#include "features/assistant/presentation/chat_history.h"
#include "features/assistant/presentation/message_list.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace merivane {

class ButtonSpinner;

// Opens the assistant modally over the window of `context` and ends when it closes. The dialog
// knows whether it was opened over a page of a client's workspace.
QCoro::Task<> showAssistant(QWidget* context);

// The text field: Enter sends, Shift+Enter breaks the line; from one to four lines high.
class MessageInput : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int maxLines = 4;
    explicit MessageInput(QWidget* parent = nullptr);

Q_SIGNALS:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitLines();
};

// What the dialog holds: everything but the frame.
class AssistantPanel : public ConsumerWidget, public AssistantView {
    Q_OBJECT
public:
    static constexpr int sidePanelFrom = 900;
    static constexpr int sidePanelWidth = 260;

    AssistantPanel(std::shared_ptr<AssistantExchange> exchange, QWidget* parent = nullptr);
    const std::shared_ptr<AssistantExchange>& exchange() const { return exchange_; }
    // Lays the panel out for the width of the window the dialog stands over.
    void setWindowWidth(int width);
    MessageList* messageList() const { return messages_; }
    MessageInput* input() const { return input_; }
    HistorySheet* historySheet() const { return sheet_; }
    void openHistorySheet();
    // Sends the input's text.
    void sendInput();

    // AssistantView
    void assistantChanged() override;
    void scrollToEnd() override;
    QCoro::Task<ConfirmAnswer> confirmAction(ToolAction action) override;

Q_SIGNALS:
    void closeRequested();

protected:
    void build(WidgetRef& ref) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeSidePanel();
    QWidget* makeHeader();
    QWidget* makeInputRow();
    void retranslate();
    void restyle();
    void showHistory();
    void usePrompt(const QString& prompt);
    void onCardAction(const ToolResultPart& result, CardAction action);
    QCoro::Task<> downloadPdf(ToolResultPart result);
    // Deletes a chat of the history once the user confirmed it by its title.
    QCoro::Task<> deleteChat(QString id, QString title);

    std::shared_ptr<AssistantExchange> exchange_;
    std::shared_ptr<const AppL10n> l10n_;
    QList<Chat> chats_;
    QString shownChatId_;
    int windowWidth_ = 1280;

    QWidget* sidePanel_ = nullptr;
    QLabel* sideTitle_ = nullptr;
    QPushButton* sideNewChat_ = nullptr;
    QLabel* recent_ = nullptr;
    ChatHistory* sideHistory_ = nullptr;
    QToolButton* historyButton_ = nullptr;
    QWidget* headerSpark_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* usage_ = nullptr;
    QToolButton* close_ = nullptr;
    QStackedWidget* body_ = nullptr;
    Welcome* welcome_ = nullptr;
    MessageList* messages_ = nullptr;
    QWidget* busy_ = nullptr;
    ButtonSpinner* spinner_ = nullptr;
    QLabel* error_ = nullptr;
    MessageInput* input_ = nullptr;
    QToolButton* send_ = nullptr;
    QLabel* footer_ = nullptr;
    QPointer<HistorySheet> sheet_;
};

// The frame: the whole window in compact windows, else a rounded surface with margins of 16, at
// most 1120 x 760, following the window's size.
class AssistantDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1120;
    static constexpr int maxHeight = 760;

    AssistantDialog(QWidget* window, std::shared_ptr<AssistantExchange> exchange);
    AssistantPanel* panel() const { return panel_; }
    // Follows the window's size and place.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> window_;
    AssistantPanel* panel_;
    bool compact_ = false;
};

} // namespace merivane
