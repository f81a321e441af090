#pragma once
// The conversation loop behind the assistant dialog: one exchange per message of the user (the
// message, up to four model turns with the tools the model asks for in between), storing the chat
// after every step. It outlives its dialog: the dialog holds it, and so does a running exchange,
// which goes on to its end and stores everything after the dialog has closed. The dialog is
// reached only through a guarded pointer, so a closed dialog is never called back.
#include "features/assistant/domain/chat.h"
#include "features/assistant/presentation/assistant_tools.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class QObject;

namespace merivane {

class ProviderContainer;

// What the dialog draws of the conversation.
struct AssistantState {
    std::optional<Chat> chat; // the open chat; none: the welcome view
    bool busy = false;        // an exchange is running
    QString error;            // the error line; empty: none
    // The month's usage of the latest reply that reported it.
    std::optional<qint64> used;
    std::optional<qint64> limit;
};

// What the exchange needs of an open dialog.
class AssistantView {
public:
    virtual ~AssistantView() = default;
    // The state changed: draw it again.
    virtual void assistantChanged() = 0;
    // A message was added: scroll to the end once it is drawn.
    virtual void scrollToEnd() = 0;
    // Asks the user to approve a tool's action; `closed` when the dialog goes meanwhile.
    virtual QCoro::Task<ConfirmAnswer> confirmAction(ToolAction action) = 0;
};

// The text the error line shows for a failed step: one sentence in the user's language saying what
// happened (the monthly limit, the service not set up or not reachable, an answer it could not read,
// the user signed out); the error's own text goes to the log.
QString assistantErrorText(const std::exception_ptr& error, const AppL10n& l10n);

class AssistantExchange : public ToolHost, public std::enable_shared_from_this<AssistantExchange> {
public:
    static constexpr int maxModelTurns = 4;

    // `onClientPage`: the dialog was opened over a page of a client's workspace.
    AssistantExchange(ProviderContainer& container, bool onClientPage);

    // The dialog; `guard` is the QObject whose end means the dialog is gone.
    void attach(QObject* guard, AssistantView* view);
    const AssistantState& state() const { return state_; }
    bool isOnClientPage() const { return onClientPage_; }

    // One exchange for the message; does nothing for blanks or while one is running.
    QCoro::Task<> send(QString text);
    // The welcome view: no open chat, no error.
    void newChat();
    // Shows a stored chat, without an error line.
    void openChat(Chat chat);
    // Deletes a stored chat without asking; the open one closes (an error line stays). A failed
    // delete shows on the error line.
    QCoro::Task<> deleteChat(QString id);
    // The client name sent with every model call of an exchange.
    QString selectedClientName() const;

    // ToolHost
    bool isOpen() const override;
    std::shared_ptr<const AppL10n> l10n() const override;
    void goNamed(AppRoute route) override;
    QCoro::Task<ConfirmAnswer> confirm(ToolAction action) override;

private:
    struct Run;
    static QCoro::Task<> exchange(std::shared_ptr<AssistantExchange> self, QString text);
    static QCoro::Task<> modelTurns(std::shared_ptr<AssistantExchange> self, std::shared_ptr<Run> run);
    // Stores the chat and shows it when it is the open one.
    static QCoro::Task<> store(std::shared_ptr<AssistantExchange> self, std::shared_ptr<Run> run, Chat chat);
    void show(const Chat& chat);
    void changed();
    void scrollToEnd();
    Ref ref() const;

    ProviderContainer* container_;
    bool onClientPage_;
    AssistantState state_;
    QPointer<QObject> guard_;
    AssistantView* view_ = nullptr;
};

} // namespace merivane
