/*
 * Carries one user message through the model and its tools as a chain of coroutines: send() turns
 * away blanks and a second message, exchange() prepares the run and catches what fails,
 * modelTurns() alternates between model and tools, and store() shows and saves the chat after each
 * step. The chat being worked on lives in a Run shared by the chain, apart from the state the
 * dialog draws, so the user can switch chats midway. The dialog is called only after isOpen() has
 * found it alive.
 */
#include "features/assistant/presentation/assistant_exchange.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/supabase/supabase_errors.h"
#include "core/utils/formats.h"
#include "features/assistant/data/assistant_repository.h"
#include "features/assistant/data/chats_repository.h"
#include "features/companies/data/companies_repository.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QLoggingCategory>
#include <QObject>

namespace merivane {

Q_LOGGING_CATEGORY(lcAssistant, "merivane.assistant")

namespace {

QString notSetUpText(const AppL10n& l10n)
{
    return l10n.translate("AssistantExchange", "The assistant is not set up on this service yet.");
}

QString unreachableText(const AppL10n& l10n)
{
    return l10n.translate("AssistantExchange", "The assistant's service cannot be reached. Check the connection and try again.");
}

QString notAnsweredText(const AppL10n& l10n)
{
    return l10n.translate("AssistantExchange", "The assistant did not answer this time. Try again in a moment.");
}

// The service's refusal of a function it does not have, as the service words it or as a bare status.
bool isMissingFunction(const QString& error)
{
    // The service's wording may sit anywhere in the error and in either case, while the bare
    // status must be the whole text.
    return error.contains(QLatin1String("Requested function was not found"), Qt::CaseInsensitive) || error == u"HTTP 404";
}

} // namespace

QString assistantErrorText(const std::exception_ptr& error, const AppL10n& l10n)
{
    // The error's own text is for whoever looks after the service, in the log; the user reads what
    // happened, in his language.
    qCWarning(lcAssistant).noquote() << "an assistant step failed:" << errorMessageOf(error);
    // Rethrowing the stored exception lets the catch clauses sort it by type; the last one takes
    // whatever the others did not.
    try {
        std::rethrow_exception(error);
    } catch (const AssistantException& refused) {
        // The limit is looked at before the error's wording. A count the refusal does not carry
        // shows as 0: 50 used with no limit given reads "(50/0)".
        if (refused.isQuota()) {
            return l10n.translate("AssistantExchange", "The monthly message limit is reached (%1/%2).")
                .arg(refused.used().value_or(0))
                .arg(refused.limit().value_or(0));
        }
        if (refused.error().contains(QLatin1String("ANTHROPIC_API_KEY"))) {
            return l10n.translate("AssistantExchange", "The model key is not set yet (ANTHROPIC_API_KEY).");
        }
        if (isMissingFunction(refused.error()))
            return notSetUpText(l10n);
        return notAnsweredText(l10n);
    } catch (const ChatsSignedOutError& signedOut) {
        return signedOut.action() == ChatsSignedOutError::Action::save
            ? l10n.translate("AssistantExchange", "You are signed out: sign in again to keep this conversation.")
            : l10n.translate("AssistantExchange", "You are signed out: sign in again to delete this conversation.");
    } catch (const CodecError&) {
        return l10n.translate("AssistantExchange", "The assistant's answer could not be read. Try again.");
    } catch (const SupabaseHttpException& failed) {
        // Status 0 is treated as no answer from the service at all, hence the hint about the
        // connection.
        if (failed.httpStatus() == 0)
            return unreachableText(l10n);
        if (failed.httpStatus() == 404)
            return notSetUpText(l10n);
        return notAnsweredText(l10n);
    } catch (...) {
        return l10n.translate("AssistantExchange", "Something went wrong. Try again.");
    }
}

// What one exchange works with, fixed when it starts.
struct AssistantExchange::Run {
    std::shared_ptr<AssistantRepository> model;
    std::shared_ptr<ChatsRepository> chats;
    std::shared_ptr<const Clock> clock;
    // Optional because it is built from the container and the exchange, which happens only once
    // exchange() has begun.
    std::optional<AssistantTools> tools;
    QString clientName;
    // The newest version of the chat. store() replaces it before saving, so after a failed save it
    // is ahead of what is stored.
    Chat chat;
};

AssistantExchange::AssistantExchange(ProviderContainer& container, bool onClientPage)
    : container_(&container)
    , onClientPage_(onClientPage)
{
}

Ref AssistantExchange::ref() const
{
    return Ref(*container_, {});
}

void AssistantExchange::attach(QObject* guard, AssistantView* view)
{
    guard_ = guard;
    view_ = view;
}

bool AssistantExchange::isOpen() const
{
    // `view_` is a plain pointer that does not notice the dialog's end; `guard_` does, so each
    // call through `view_` is preceded by this check.
    return !guard_.isNull() && view_;
}

std::shared_ptr<const AppL10n> AssistantExchange::l10n() const
{
    Ref r = ref();
    return currentAppL10n(r);
}

void AssistantExchange::goNamed(AppRoute route)
{
    if (!isOpen())
        return;
    Ref r = ref();
    goRouter(r)->goNamed(toName(route));
}

QCoro::Task<ConfirmAnswer> AssistantExchange::confirm(ToolAction action)
{
    // With the dialog closed nobody can approve, so a tool still running gets `closed` without a
    // question.
    if (!isOpen())
        co_return ConfirmAnswer::closed;
    auto asking = view_->confirmAction(std::move(action));
    const ConfirmAnswer answer = co_await asking;
    co_return answer;
}

void AssistantExchange::changed()
{
    if (isOpen())
        view_->assistantChanged();
}

void AssistantExchange::scrollToEnd()
{
    if (isOpen())
        view_->scrollToEnd();
}

QString AssistantExchange::selectedClientName() const
{
    Ref r = ref();
    // Away from a client's page the selected company is named only when ownerCompanyIdProvider
    // yields a value; otherwise the name stays empty.
    if (!onClientPage_ && !r.read(ownerCompanyIdProvider))
        return {};
    const std::optional<Company> selected = r.read(selectedCompanyProvider);
    return selected ? selected->name : QString();
}

void AssistantExchange::newChat()
{
    // A running exchange is not stopped: it goes on with the chat in its Run, and show() keeps
    // that chat off the screen because its id no longer matches.
    state_.chat.reset();
    state_.error.clear();
    changed();
}

void AssistantExchange::openChat(Chat chat)
{
    state_.chat = std::move(chat);
    state_.error.clear();
    changed();
    scrollToEnd();
}

QCoro::Task<> AssistantExchange::deleteChat(QString id)
{
    // The local reference keeps the exchange alive until the deletion ends, even if the dialog
    // lets go of it meanwhile.
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        Ref r = self->ref();
        auto repository = r.read(chatsRepositoryProvider);
        auto deleting = repository->delete_(id);
        co_await deleting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        self->state_.error = assistantErrorText(failure, *self->l10n());
    } else if (self->state_.chat && self->state_.chat->id == id) {
        // The open chat is compared after the wait, since the user may have switched chats while
        // the deletion ran.
        self->state_.chat.reset();
    }
    self->changed();
}

void AssistantExchange::show(const Chat& chat)
{
    // The user may have opened another chat or a new one meanwhile: that one stays on screen.
    if (!state_.chat || state_.chat->id != chat.id)
        return;
    state_.chat = chat;
    changed();
    scrollToEnd();
}

QCoro::Task<> AssistantExchange::send(QString text)
{
    const QString message = text.trimmed();
    if (message.isEmpty() || state_.busy)
        co_return;
    // A QCoro task starts running when it is called, so `busy` is set before send() first suspends
    // and a second message right behind this one is turned away.
    auto running = exchange(shared_from_this(), message);
    co_await running;
}

QCoro::Task<> AssistantExchange::store(std::shared_ptr<AssistantExchange> self, std::shared_ptr<Run> run, Chat chat)
{
    // Shown before it is saved: when the save fails the messages stay on screen, and the next
    // message builds on them.
    run->chat = std::move(chat);
    self->show(run->chat);
    auto saving = run->chats->save(run->chat);
    co_await saving;
}

// Static with `self` by value, so the coroutine's frame owns a reference and the exchange can
// outlive its dialog.
QCoro::Task<> AssistantExchange::exchange(std::shared_ptr<AssistantExchange> self, QString text)
{
    self->state_.busy = true;
    self->state_.error.clear();
    auto run = std::make_shared<Run>();
    std::exception_ptr failure;
    try {
        Ref r = self->ref();
        run->model = r.read(assistantRepositoryProvider);
        run->chats = r.read(chatsRepositoryProvider);
        run->clock = r.read(clockProvider);
        run->tools.emplace(r, self);
        run->clientName = self->selectedClientName();
        if (self->state_.chat) {
            run->chat = *self->state_.chat;
        } else {
            run->chat.id = newId();
            run->chat.title = chatTitleOf(text);
        }
        QList<ChatMessage> messages = run->chat.messages;
        // When the chat ends with an unanswered call, its "not run" answer must stand before the
        // new text: call, answer, text.
        if (const std::optional<ChatMessage> answered = notRunResults(messages))
            messages.append(*answered);
        messages.append(ChatMessage {ChatRole::user, {TextPart {text}}, std::nullopt});
        // The new chat becomes the open one before it is stored, so the user's message shows at once.
        self->state_.chat = run->chat;
        // show() inside store() draws only the chat whose id is open, so `state_.chat` has to be
        // set before this call.
        auto storing = store(self, run, run->chat.copyWith(messages, run->clock->now()));
        co_await storing;
        auto turns = modelTurns(self, run);
        co_await turns;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        self->state_.error = assistantErrorText(failure, *self->l10n());
    // Reached after success and failure alike; otherwise one failed step would block all later
    // messages.
    self->state_.busy = false;
    self->changed();
}

QCoro::Task<> AssistantExchange::modelTurns(std::shared_ptr<AssistantExchange> self, std::shared_ptr<Run> run)
{
    // Each turn sends the whole conversation so far. A first question answered with two tool calls
    // makes three messages (question, answer, both results), and the second turn sends those
    // three.
    for (int turn = 0; turn < maxModelTurns; ++turn) {
        auto asking = run->model->send(run->chat.messages, run->clientName);
        const AssistantReply reply = co_await asking;
        // A reply without a count leaves the last known one in place.
        if (reply.used)
            self->state_.used = reply.used;
        if (reply.limit)
            self->state_.limit = reply.limit;
        QList<ChatMessage> messages = run->chat.messages;
        messages.append(ChatMessage {ChatRole::assistant, reply.parts, reply.raw});
        auto storingAnswer = store(self, run, run->chat.copyWith(messages, run->clock->now()));
        co_await storingAnswer;

        const QList<ToolCallPart> calls = messages.last().toolCalls();
        // Both conditions are needed to go on: a reply that stopped for tools and at least one
        // call to answer.
        if (reply.stopReason != u"tool_use" || calls.isEmpty())
            co_return;
        // A new message has the role `user`, the one tool results are sent under. All results go
        // into this one message in the order of the calls, run one after another. If a tool
        // throws, none are added, and the next message's notRunResults() answers the calls.
        ChatMessage results;
        for (const ToolCallPart& call : calls) {
            auto running = run->tools->run(call);
            const ToolResultPart result = co_await running;
            results.parts.append(result);
        }
        messages.append(results);
        auto storingResults = store(self, run, run->chat.copyWith(messages, run->clock->now()));
        co_await storingResults;
    }
}

} // namespace merivane
