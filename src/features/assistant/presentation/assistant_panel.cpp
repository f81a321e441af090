/*
 * Builds the assistant's window and ties it to the exchange. Text from the input goes to the
 * exchange, which calls back through assistantChanged(); that redraws everything from the
 * exchange's state, so the panel keeps little of its own beyond the widgets, the language and the
 * stored chats. Nothing is drawn until build() has delivered a language. The dialog places the
 * panel over the application's window and hands it that window's width, which decides between side
 * panel and history sheet. Work that may outlast the panel checks a guarded pointer or runs
 * outside it.
 */
#include "features/assistant/presentation/assistant_panel.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/download_kind.h"
#include "core/utils/formats.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/panel_window.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/assistant/data/chats_repository.h"
#include "features/assistant/presentation/assistant_confirm.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_lists.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/documents/invoice_pdf.h"
#include "features/partners/data/partner_repositories.h"
#include "features/workspace/presentation/client_frame.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace merivane {

namespace {

QString accountantText(const AppL10n& t)
{
    return t.translate("AssistantPanel", "The Accountant");
}

// Gives an empty text when the answer is not a map, lacks the key or holds something other than
// text there (a number 12 gives an empty text too), so callers need only test for empty.
QString answerText(const Row& answer, const char* key)
{
    const auto it = answer.is_object() ? answer.find(key) : answer.end();
    if (!answer.is_object() || it == answer.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

// Black at 35 % over the whole window, until the dialog above it closes.
class Barrier : public QWidget {
public:
    Barrier(QWidget* window, QDialog* dialog)
        : QWidget(window)
    {
        // The barrier only darkens and lets mouse events through; the modal dialog is what keeps
        // the user from the window.
        setObjectName(QStringLiteral("assistantBarrier"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        // The barrier is a plain child outside any layout, so it watches its window to follow its
        // size.
        window->installEventFilter(this);
        connect(dialog, &QDialog::finished, this, [this] {
            hide();
            deleteLater();
        });
        // Covers a dialog destroyed without finishing; a second deleteLater() after finished()
        // does no harm.
        connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
        show();
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // Returning false lets the window handle its own events as usual.
        return false;
    }
    // Alpha runs from 0 to 255, and 35 % of 255 is 89.25, hence 89.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 89)); }
};

// What "Open" on a card leads to, done after the dialog has gone: the card's own widgets are gone by then.
QCoro::Task<> openCardTarget(ProviderContainer* container, std::shared_ptr<GoRouter> router, ToolResultPart result)
{
    // The tool's name decides the page; a result of another tool leads nowhere.
    if (result.name == u"create_invoice") {
        const QString companyId = answerText(result.result, "company_id");
        if (!companyId.isEmpty()) {
            // The invoice's company is selected, and the selection awaited, before the page opens,
            // so the page does not start under the previously selected company. Without a company
            // id the selection stays as it is.
            auto selecting = container->notifier(selectedCompanyIdProvider).select(companyId);
            co_await selecting;
        }
        router->goNamed(toName(AppRoute::saleDetail), {{QStringLiteral("invoiceId"), answerText(result.result, "invoice_id")}});
    } else if (result.name == u"produce_atk_book") {
        router->goNamed(toName(AppRoute::books));
    } else if (result.name == u"prepare_declaration") {
        router->goNamed(toName(AppRoute::declarations));
    }
}

} // namespace

// ---- input

MessageInput::MessageInput(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("assistantInput"));
    // Tab moves on to the next control instead of entering a tab character.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &MessageInput::fitLines);
    fitLines();
}

void MessageInput::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Both Enter keys send, also with Ctrl or Alt held; only Shift turns them into a line end.
    if (enter && !(event->modifiers() & Qt::ShiftModifier)) {
        Q_EMIT submitted();
        return;
    }
    if (enter) {
        // Inserted by hand because Qt's own handling of Shift+Enter puts in a line separator
        // within the same paragraph, while this starts a new one.
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MessageInput::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // Another width wraps the text differently, so the lines are counted again. This does not go
    // round for ever, as fitLines() sets the height only when it differs.
    fitLines();
}

// Grows the input with its text, counting lines as wrapped on screen: a one-line paragraph and one
// wrapped over three lines make four. The count is held between 1 and `maxLines`.
void MessageInput::fitLines()
{
    int lines = 0;
    // A paragraph that has not been laid out yet reports no lines and counts as one.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += block.layout() && block.layout()->lineCount() > 0 ? block.layout()->lineCount() : 1;
    lines = qBound(1, lines, maxLines);
    const int margins = int(document()->documentMargin() * 2) + contentsMargins().top() + contentsMargins().bottom();
    const int height = lines * fontMetrics().lineSpacing() + margins + 4;
    if (height != this->height())
        setFixedHeight(height);
    // Below the limit all lines fit, and a scroll bar would only take width from the text.
    setVerticalScrollBarPolicy(lines >= maxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// ---- the panel

AssistantPanel::AssistantPanel(std::shared_ptr<AssistantExchange> exchange, QWidget* parent)
    : ConsumerWidget(parent)
    , exchange_(std::move(exchange))
{
    setObjectName(QStringLiteral("assistantPanel"));
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The side panel is always built; setWindowWidth() shows or hides it, so resizing the window
    // creates nothing anew.
    sidePanel_ = makeSidePanel();
    root->addWidget(sidePanel_);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());

    body_ = new QStackedWidget(this);
    welcome_ = new Welcome([this](const QString& prompt) { usePrompt(prompt); });
    auto* welcomeScroll = new QScrollArea(this);
    welcomeScroll->setObjectName(QStringLiteral("welcomeScroll"));
    welcomeScroll->setWidgetResizable(true);
    welcomeScroll->setFrameShape(QFrame::NoFrame);
    welcomeScroll->setWidget(welcome_);
    welcomeScroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which switches the widget's background filling on; cleared here so
    // that the dialog's painted surface shows through.
    welcome_->setAutoFillBackground(false);
    // The welcome view is page 0 and the conversation, added further down, page 1.
    // assistantChanged() picks them by these numbers, so the order of the two calls matters.
    body_->addWidget(welcomeScroll);
    auto* conversation = new QWidget(this);
    auto* conversationColumn = new QVBoxLayout(conversation);
    conversationColumn->setContentsMargins(0, 0, 0, 0);
    conversationColumn->setSpacing(0);
    messages_ = new MessageList(conversation);
    connect(messages_->delegate(), &MessageView::cardAction, this,
            [this](const ToolResultPart& result, CardAction action) { onCardAction(result, action); });
    conversationColumn->addWidget(messages_, 1);
    busy_ = new QWidget(conversation);
    busy_->setObjectName(QStringLiteral("assistantBusy"));
    auto* busyRow = new QHBoxLayout(busy_);
    busyRow->setContentsMargins(24, 6, 24, 6);
    busyRow->setSpacing(12);
    busyRow->addWidget(new Spark(MessageView::markSide, busy_));
    spinner_ = new ButtonSpinner(busy_, 18, AppTheme::of(this).colors().primary);
    busyRow->addWidget(spinner_);
    busyRow->addStretch(1);
    busy_->hide();
    conversationColumn->addWidget(busy_);
    body_->addWidget(conversation);
    column->addWidget(body_, 1);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("assistantError"));
    error_->setWordWrap(true);
    // Shown literally, so characters that look like markup stay as they are, and the text can be
    // selected for copying.
    error_->setTextFormat(Qt::PlainText);
    error_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    error_->setContentsMargins(24, 4, 24, 4);
    error_->hide();
    column->addWidget(error_);
    column->addWidget(makeInputRow());
    footer_ = styledLabel({}, "bodySmall", "muted", this);
    footer_->setObjectName(QStringLiteral("assistantFooter"));
    footer_->setAlignment(Qt::AlignCenter);
    footer_->setWordWrap(true);
    footer_->setContentsMargins(16, 0, 16, 10);
    column->addWidget(footer_);
    root->addLayout(column, 1);

    // The panel is both the view and the guard: once it is destroyed, the exchange stops calling
    // it.
    exchange_->attach(this, this);
    restyle();
    // Comes last because it reaches into the side panel, the header, the message list, the busy
    // row and the error line, all of which must exist.
    setWindowWidth(windowWidth_);
}

QWidget* AssistantPanel::makeSidePanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("assistantSidePanel"));
    panel->setFixedWidth(sidePanelWidth);
    // Lets the style sheet paint this plain widget, whose right border restyle() sets.
    panel->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 12, 16);
    column->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(new Spark(30, panel));
    sideTitle_ = styledLabel({}, "titleMedium", nullptr, panel);
    titleRow->addWidget(sideTitle_, 1);
    column->addLayout(titleRow);
    sideNewChat_ = makeNewChatButton(panel);
    connect(sideNewChat_, &QPushButton::clicked, this, [this] { exchange_->newChat(); });
    column->addWidget(sideNewChat_);
    recent_ = styledLabel({}, "labelSmall", "muted", panel);
    recent_->setObjectName(QStringLiteral("recentHeading"));
    QFont spaced = recent_->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    recent_->setFont(spaced);
    column->addWidget(recent_);
    sideHistory_ = new ChatHistory(panel);
    connect(sideHistory_, &ChatHistory::openRequested, this, [this](const Chat& chat) { exchange_->openChat(chat); });
    // The exchange deletes without asking, so the request goes through the panel's deleteChat(),
    // which asks first.
    connect(sideHistory_, &ChatHistory::deleteRequested, this,
            [this](const QString& id, const QString& title) { QCoro::connect(deleteChat(id, title), this, [] {}); });
    auto* scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(sideHistory_);
    scroll->viewport()->setAutoFillBackground(false);
    // As with the welcome view, this has to come after setWidget().
    sideHistory_->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    return panel;
}

QWidget* AssistantPanel::makeHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("assistantHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 12, 8);
    row->setSpacing(10);
    historyButton_ = new QToolButton(header);
    historyButton_->setObjectName(QStringLiteral("assistantHistoryButton"));
    historyButton_->setAutoRaise(true);
    historyButton_->setCursor(Qt::PointingHandCursor);
    connect(historyButton_, &QToolButton::clicked, this, [this] { openHistorySheet(); });
    row->addWidget(historyButton_);
    headerSpark_ = new Spark(MessageView::markSide, header);
    row->addWidget(headerSpark_);
    title_ = styledLabel({}, "titleMedium", nullptr, header);
    title_->setObjectName(QStringLiteral("assistantTitle"));
    row->addWidget(title_);
    row->addStretch(1);
    usage_ = styledLabel({}, "bodySmall", "muted", header);
    usage_->setObjectName(QStringLiteral("assistantUsage"));
    // Stays hidden until the state holds both the used count and the limit.
    usage_->hide();
    row->addWidget(usage_);
    close_ = new QToolButton(header);
    close_->setObjectName(QStringLiteral("assistantClose"));
    close_->setAutoRaise(true);
    close_->setCursor(Qt::PointingHandCursor);
    connect(close_, &QToolButton::clicked, this, [this] { Q_EMIT closeRequested(); });
    row->addWidget(close_);
    return header;
}

QWidget* AssistantPanel::makeInputRow()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(10);
    input_ = new MessageInput(box);
    connect(input_, &MessageInput::submitted, this, [this] { sendInput(); });
    row->addWidget(input_, 1, Qt::AlignBottom);
    send_ = new QToolButton(box);
    send_->setObjectName(QStringLiteral("assistantSend"));
    send_->setCursor(Qt::PointingHandCursor);
    // A side of 40 with the radius of 20 set in restyle() makes the button a circle; change the
    // two together.
    send_->setFixedSize(40, 40);
    send_->setIconSize(QSize(22, 22));
    connect(send_, &QToolButton::clicked, this, [this] { sendInput(); });
    // Aligned to the bottom, so the button stays beside the last line as the input grows.
    row->addWidget(send_, 0, Qt::AlignBottom);
    return box;
}

// `width` is that of the application's window, not of the dialog, so the thresholds compare with
// the window the user resizes.
void AssistantPanel::setWindowWidth(int width)
{
    windowWidth_ = width;
    const bool wide = width >= sidePanelFrom;
    const bool compact = ResponsiveContext::isCompactWidth(width);
    sidePanel_->setVisible(wide);
    historyButton_->setVisible(!wide);
    headerSpark_->setVisible(!wide);
    // The side panel carries the mark and the title on wide windows.
    title_->setVisible(!wide);
    const int side = compact ? 12 : 24;
    messages_->setSideMargin(side);
    busy_->layout()->setContentsMargins(side, 6, side, 6);
    error_->setContentsMargins(side, 4, side, 4);
    // Once the window is wide the side panel lists the same chats, so an open sheet is closed.
    if (wide && sheet_)
        sheet_->reject();
}

void AssistantPanel::build(WidgetRef& ref)
{
    const std::shared_ptr<const AppL10n> l10n = ref.watch(appL10nProvider);
    // build() also runs when the stored chats change; the texts are set again only for another
    // language object.
    if (l10n != l10n_) {
        l10n_ = l10n;
        retranslate();
    }
    const AsyncValue<QList<Chat>> chats = ref.watch(chatsProvider);
    const QList<Chat>* list = chats.valueOrNull();
    // While the chats have no value the history is simply empty.
    chats_ = list ? *list : QList<Chat>();
    // Draws what could not be drawn before the language came, and passes the new list of chats to
    // the history.
    assistantChanged();
}

// Called only from build(), after `l10n_` has been set, which it relies on.
void AssistantPanel::retranslate()
{
    const AppL10n& t = *l10n_;
    const AppTheme theme = AppTheme::of(this);
    sideTitle_->setText(accountantText(t));
    styleNewChat(sideNewChat_, t, theme.colors());
    recent_->setText(recentText(t).toUpper());
    historyButton_->setToolTip(recentText(t));
    title_->setText(accountantText(t));
    close_->setToolTip(t.translate("AssistantPanel", "Close"));
    welcome_->retranslate(t);
    messages_->delegate()->setL10n(l10n_);
    // The messages are laid out again only after the delegate has the new language, since their
    // layout depends on its texts.
    messages_->relayout();
    input_->setPlaceholderText(t.translate("AssistantPanel", "Write a message…"));
    send_->setToolTip(t.translate("AssistantPanel", "Send"));
    // The Albanian line names accounting as "kontabilitet".
    footer_->setText(t.translate("AssistantPanel", "Answers only about accounting and tax in Kosovo and about Merivane."));
}

void AssistantPanel::restyle()
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    historyButton_->setIcon(iconOf(AppIcon::history, c.onSurfaceVariant, 22));
    close_->setIcon(iconOf(AppIcon::close, c.onSurfaceVariant, 22));
    send_->setIcon(iconOf(AppIcon::arrowUpward, c.onPrimary, 22));
    // The disabled colour is what the button shows while an exchange runs, when assistantChanged()
    // disables it.
    send_->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 20px; }"
                                        " QToolButton:disabled { background: %2; }")
                             .arg(c.primary.name(), c.outlineVariant.name()));
    error_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(c.error.name()));
    input_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 12px; padding: 4px 8px; }"
                                         " QPlainTextEdit:focus { border-color: %3; }")
                              .arg(c.surfaceContainerHigh.name(), c.outlineVariant.name(), c.primary.name()));
    sidePanel_->setStyleSheet(QStringLiteral("#assistantSidePanel { border-right: 1px solid %1; }").arg(c.outlineVariant.name()));
    // The constructor calls restyle() before there is a language; the button then gets its style
    // from retranslate() instead.
    if (l10n_)
        styleNewChat(sideNewChat_, *l10n_, c);
}

void AssistantPanel::changeEvent(QEvent* event)
{
    ConsumerWidget::changeEvent(event);
    // A palette change can arrive while the constructor is still running, before the widgets
    // restyle() touches exist; `input_` serves as the sign that they do.
    if (event->type() == QEvent::PaletteChange && input_)
        restyle();
}

// Redraws the whole panel from the exchange's state rather than applying single changes, so it can
// be called at any time and any number of times.
void AssistantPanel::assistantChanged()
{
    // Before the first build() there is no language to draw with; build() calls this again once it
    // has one.
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    const AssistantState& state = exchange_->state();
    usage_->setVisible(state.used && state.limit);
    if (state.used && state.limit)
        usage_->setText(t.translate("AssistantPanel", "%1/%2 messages this month")
                            .arg(*state.used)
                            .arg(*state.limit));
    const bool hasMessages = state.chat && !state.chat->messages.isEmpty();
    if (hasMessages) {
        // Only a chat other than the one shown jumps to its end. A redraw of the same chat leaves
        // the reader's place alone, and new messages come with the exchange's own scrollToEnd().
        const bool another = state.chat->id != shownChatId_;
        messages_->setMessages(state.chat->messages);
        body_->setCurrentIndex(1);
        if (another)
            messages_->jumpToEnd();
        shownChatId_ = state.chat->id;
    } else {
        messages_->setMessages({});
        // Forgetting the id makes the same chat jump to its end again when it is reopened after
        // the welcome view.
        shownChatId_.clear();
        body_->setCurrentIndex(0);
    }
    busy_->setVisible(state.busy);
    error_->setText(state.error);
    error_->setVisible(!state.error.isEmpty());
    // Only the button is disabled: the user can go on writing, and sendInput() turns away Enter
    // while an exchange runs.
    send_->setEnabled(!state.busy);
    showHistory();
}

// Gives the side panel and an open sheet the same chats and the same open id. It uses `l10n_`
// unchecked, so callers must have made sure of a language.
void AssistantPanel::showHistory()
{
    const AssistantState& state = exchange_->state();
    const std::optional<QString> openId = state.chat ? std::optional<QString>(state.chat->id) : std::nullopt;
    sideHistory_->setChats(chats_, openId, *l10n_);
    if (sheet_)
        sheet_->history()->setChats(chats_, openId, *l10n_);
}

void AssistantPanel::scrollToEnd()
{
    messages_->scrollToEnd();
}

QCoro::Task<> AssistantPanel::deleteChat(QString id, QString title)
{
    QPointer<AssistantPanel> self(this);
    auto asking = confirmDeletion(QPointer<QWidget>(this), title);
    // The panel may go while the question is open, so `self` is tested before any member is used
    // again. The deletion itself holds the exchange and no longer needs the panel.
    if (!co_await std::move(asking) || !self)
        co_return;
    auto deleting = exchange_->deleteChat(id);
    co_await std::move(deleting);
}

QCoro::Task<ConfirmAnswer> AssistantPanel::confirmAction(ToolAction action)
{
    // Without a language of its own yet, the panel asks in Albanian ("sq").
    return askToApprove(this, std::move(action), l10n_ ? l10n_ : lookupAppL10n(QStringLiteral("sq")));
}

void AssistantPanel::openHistorySheet()
{
    // One sheet at a time, and none before there is a language for its texts.
    if ((sheet_ && sheet_->isVisible()) || !l10n_)
        return;
    // The sheet stands at the bottom of the application's window, not of the dialog.
    QWidget* appWindow = window()->parentWidget() ? window()->parentWidget()->window() : window();
    auto* sheet = new HistorySheet(this, appWindow, *l10n_);
    sheet_ = sheet;
    connect(sheet->newChatButton(), &QPushButton::clicked, this, [this, sheet] {
        // The sheet closes first, then the chat changes, so the user comes back to the panel as it
        // redraws.
        sheet->reject();
        exchange_->newChat();
    });
    connect(sheet->history(), &ChatHistory::openRequested, this, [this, sheet](const Chat& chat) {
        sheet->reject();
        exchange_->openChat(chat);
    });
    connect(sheet->history(), &ChatHistory::deleteRequested, this,
            [this](const QString& id, const QString& title) { QCoro::connect(deleteChat(id, title), this, [] {}); });
    // The sheet deletes itself however it ends: by a choice, by Escape or by setWindowWidth().
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    // Filled before it opens, so the sheet does not appear empty first.
    showHistory();
    sheet->open();
}

// Puts the suggested prompt into the input without sending it, with the cursor behind it, so the
// user can complete or change it.
void AssistantPanel::usePrompt(const QString& prompt)
{
    input_->setPlainText(prompt);
    QTextCursor cursor = input_->textCursor();
    cursor.movePosition(QTextCursor::End);
    input_->setTextCursor(cursor);
    input_->setFocus();
}

void AssistantPanel::sendInput()
{
    const QString text = input_->toPlainText();
    // Tested before the input is cleared: a text entered with Enter during a running exchange
    // stays there instead of being lost.
    if (text.trimmed().isEmpty() || exchange_->state().busy)
        return;
    input_->clear();
    // The panel is only the context of the empty callback. The exchange's coroutine holds its own
    // reference and runs to its end after the panel has gone.
    QCoro::connect(exchange_->send(text), this, [] {});
}

void AssistantPanel::onCardAction(const ToolResultPart& result, CardAction action)
{
    if (action == CardAction::pdf) {
        // The PDF is the one action that leaves the dialog open; the others close it and go to a
        // page.
        QCoro::connect(downloadPdf(result), this, [] {});
        return;
    }
    // Container and router are fetched before the close request, while the panel is certain to be
    // there. The navigation is then tied to the application object, because the panel goes with
    // its dialog.
    ProviderContainer* container = &ref().container();
    const std::shared_ptr<GoRouter> router = container->read(goRouterProvider);
    Q_EMIT closeRequested();
    QCoro::connect(openCardTarget(container, router, result), qApp, [] {});
}

// Finds the invoice behind a card, builds its PDF and offers it for saving. Several waits lie in
// between, so what is needed later is copied into locals first and the panel is used only after
// `self` has been tested.
QCoro::Task<> AssistantPanel::downloadPdf(ToolResultPart result)
{
    QPointer<AssistantPanel> self(this);
    const std::shared_ptr<const AppL10n> l10n = l10n_;
    ProviderContainer* container = &ref().container();
    const QString invoiceId = answerText(result.result, "invoice_id");
    const QString companyId = answerText(result.result, "company_id");
    bool missing = false;
    std::exception_ptr failure;
    try {
        const auto idIs = [invoiceId](const Invoice& invoice) { return invoice.id == invoiceId; };
        const AsyncValue<QList<Invoice>> firmInvoices = container->read(firmInvoicesProvider);
        QList<Invoice> candidates = firmInvoices.valueOr({});
        auto found = std::find_if(candidates.cbegin(), candidates.cend(), idIs);
        // The invoice is copied out of the list, because `candidates` is replaced below and
        // `found` would then point into the old one.
        std::optional<Invoice> invoice = found == candidates.cend() ? std::nullopt : std::optional<Invoice>(*found);
        if (!invoice && !companyId.isEmpty()) {
            // The office-wide list may not hold it yet: the company's own invoices do.
            auto reading = firstValueOf(container->read(invoicesRepositoryProvider)->watch(companyId));
            candidates = co_await reading;
            // The earlier iterator belonged to the replaced list, so the search starts afresh.
            found = std::find_if(candidates.cbegin(), candidates.cend(), idIs);
            if (found != candidates.cend())
                invoice = *found;
        }
        const QList<Company> companies = container->read(firmCompaniesProvider);
        const auto company = std::find_if(companies.cbegin(), companies.cend(), [companyId](const Company& c) { return c.id == companyId; });
        // The document needs both the invoice and its company, so lacking either ends in "Not
        // done" rather than in an error.
        if (!invoice || company == companies.cend()) {
            missing = true;
        } else {
            auto readingPartners = firstValueOf(container->read(partnersRepositoryProvider)->watch(companyId));
            const QList<Partner> partners = co_await readingPartners;
            // Stays empty when no partner has the invoice's partner id; the document is then built
            // without one.
            std::optional<Partner> customer;
            for (const Partner& partner : partners)
                if (partner.id == invoice->partnerId)
                    customer = partner;
            auto building = InvoicePdf::build(*company, *invoice, l10n, customer);
            const QByteArray bytes = co_await building;
            // Building may take long enough for the dialog to be closed; without a panel to ask
            // from, nothing is saved.
            if (!self)
                co_return;
            // A name, never a path: a stored number such as "../F/12" must not lead the file elsewhere.
            const QString name = safeFileName(QStringLiteral("Fatura-") + invoice->number);
            auto sharing = pdfServiceFor(self)->share(self, name, bytes);
            co_await sharing;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // A missing record and a failure are told apart: the first has no error to log, while the
    // second logs its text and shows the user a plain sentence.
    if (missing)
        showSnackBar(self, l10n->translate("AssistantPanel", "Not done"));
    else if (failure) {
        qWarning("an invoice from the assistant was not saved: %s", qPrintable(errorMessageOf(failure)));
        showSnackBar(self, l10n->translate("AssistantPanel", "The file could not be saved."));
    }
}

// ---- the frame

AssistantDialog::AssistantDialog(QWidget* window, std::shared_ptr<AssistantExchange> exchange)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    , window_(window)
    , panel_(new AssistantPanel(std::move(exchange), this))
{
    setObjectName(QStringLiteral("assistantDialog"));
    preparePanelWindow(this);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // One pixel is left free on each side for the outline drawn in paintEvent(), which the panel
    // would otherwise cover.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(panel_);
    connect(panel_, &AssistantPanel::closeRequested, this, &QDialog::reject);
    // The dialog is a window of its own and does not move with the application's window, so it
    // watches that window and follows.
    if (window)
        window->installEventFilter(this);
    panel_->buildNow();
    place();
}

// Fits the dialog to the application's window: a compact one is covered completely, in a larger
// one the dialog is centred.
void AssistantDialog::place()
{
    if (!window_)
        return;
    const QRect area = window_->rect();
    compact_ = ResponsiveContext::isCompactWidth(area.width());
    QRect frame = area;
    if (!compact_) {
        // Leaves 16 pixels free on either side when space is short: in a window 900 wide the
        // dialog is at most 868 wide, or `maxWidth` if that is less.
        const int width = qMin(maxWidth, area.width() - 32);
        const int height = qMin(maxHeight, area.height() - 32);
        frame = QRect(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    }
    layout()->setContentsMargins(compact_ ? QMargins() : QMargins(1, 1, 1, 1));
    // `frame` is in the window's own coordinates, but a top-level dialog is placed on the screen,
    // so its corner is converted.
    setGeometry(QRect(window_->mapToGlobal(frame.topLeft()), frame.size()));
    // The window's width is passed on, not the frame's, as setWindowWidth() expects.
    panel_->setWindowWidth(area.width());
    update();
}

bool AssistantDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    return QDialog::eventFilter(watched, event);
}

void AssistantDialog::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (compact_) {
        // Covering the whole window, the dialog needs neither outline nor round corners.
        painter.fillRect(rect(), c.surface);
        return;
    }
    painter.setPen(QPen(c.outlineVariant, 1));
    painter.setBrush(c.surface);
    const int radius = panelRadius(this, 20);
    // A pen one pixel wide straddles its path, so the half-pixel inset puts it on whole pixels: at
    // a width of 600 the path runs from 0.5 to 599.5 and fills the first and last columns.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Opens the assistant over the window of `context` and finishes when the dialog has ended; without
// a context or a container it does nothing.
QCoro::Task<> showAssistant(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    QWidget* window = context->window();
    // Only the path is compared, so a query such as "?tab=1" does not affect which kind of page
    // this is.
    const QString location = QUrl(container->read(goRouterProvider)->location()).path();
    // The kind of page is settled here for the life of the exchange, which uses it to decide on
    // the client's name.
    auto exchange = std::make_shared<AssistantExchange>(*container, ClientFrame::isClientLocation(location));
    auto* dialog = new AssistantDialog(window, exchange);
    new Barrier(window, dialog);
    dialog->open();
    // The dialog is a child of the window and may be destroyed with it during the wait;
    // deleteLater() is called only if it is still there.
    QPointer<QDialog> open(dialog);
    DialogEnd ending(dialog);
    co_await ending;
    if (open)
        open->deleteLater();
}

} // namespace merivane
