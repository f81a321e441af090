#include "features/assistant/presentation/assistant_views.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_style.h"

#include <QEasingCurve>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <climits>

namespace merivane {

namespace {

constexpr char16_t sparkleGlyph = 0xe65f;
constexpr char16_t receiptGlyph = 0xe8b0;
constexpr char16_t bookGlyph = 0xe865;
constexpr char16_t quoteGlyph = 0xe244;
constexpr char16_t gavelGlyph = 0xe90e;
constexpr char16_t errorGlyph = 0xe000;
constexpr char16_t successGlyph = 0xe86c;

const QColor markColour(0x24, 0x27, 0x2B);
const QColor sparkColour(0xE6, 0xB4, 0x22);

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

QString nullText()
{
    return QStringLiteral("null");
}

const Row& memberOf(const Row& map, const char* key)
{
    static const Row null;
    if (!map.is_object())
        return null;
    const auto it = map.find(key);
    return it == map.end() ? null : *it;
}

// A value of an answer as text; a missing key reads "null", as the model would have written it.
QString textOf(const Row& value)
{
    if (value.is_null())
        return nullText();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QString valueOf(const Row& answer, const char* key)
{
    return textOf(memberOf(answer, key));
}

QString joined(const Row& answer, std::initializer_list<const char*> keys)
{
    QStringList parts;
    for (const char* key : keys)
        parts << valueOf(answer, key);
    return parts.join(QStringLiteral(" · "));
}

QString booksDetail(const Row& answer, const AppL10n& t)
{
    const Row& books = memberOf(answer, "books");
    if (!books.is_array())
        return nullText();
    QStringList parts;
    for (const Row& book : books) {
        const QString kind = memberOf(book, "kind") == "sales" ? t.pick("Libri i shitjes", "Sales book", "Knjiga prodaje")
                                                               : t.pick("Libri i blerjes", "Purchase book", "Knjiga nabavke");
        parts << QStringLiteral("%1 %2: %3 %4, %5")
                     .arg(kind, valueOf(book, "period"), valueOf(book, "rows"), t.pick("Rreshta", "Rows", "Redova"),
                          valueOf(book, "total"));
    }
    return parts.join(QStringLiteral(" · "));
}

QString matchesDetail(const Row& answer)
{
    const Row& matches = memberOf(answer, "matches");
    if (!matches.is_array())
        return nullText();
    QStringList names;
    for (const Row& match : matches)
        names << valueOf(match, "name");
    return names.join(QStringLiteral(", "));
}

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

const Fonts& fonts()
{
    static const Fonts shared = fontsOf(AppTheme::light().text());
    return shared;
}

// The height of `text` wrapped at `width`.
int wrappedHeight(const QFont& font, int width, const QString& text)
{
    if (text.isEmpty())
        return QFontMetrics(font).height();
    return QFontMetrics(font).boundingRect(QRect(0, 0, qMax(1, width), INT_MAX), Qt::TextWordWrap, text).height();
}

int wrappedWidth(const QFont& font, int width, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, qMax(1, width), INT_MAX), Qt::TextWordWrap, text).width();
}

int buttonWidth(const QString& label)
{
    return QFontMetrics(fonts().button).horizontalAdvance(label) + 28;
}

} // namespace

// ---- the mark

void paintSpark(QPainter& painter, const QRectF& square)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(markColour);
    const double side = square.width();
    painter.drawRoundedRect(square, side * 0.28, side * 0.28);
    painter.setFont(iconFont(side * 0.55));
    painter.setPen(sparkColour);
    painter.drawText(square, Qt::AlignCenter, QString(QChar(sparkleGlyph)));
    painter.restore();
}

Spark::Spark(int side, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(side, side);
}

void Spark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSpark(painter, QRectF(rect()));
}

// ---- the welcome view

QList<WelcomePrompt> welcomePrompts(const AppL10n& t)
{
    return {
        {receiptGlyph, t.pick("Krijo një faturë", "Create an invoice", "Napravi fakturu"),
         t.pick("prej teje ose një klienti", "from you or a client", "od tebe ili klijenta"),
         t.pick("Krijo një faturë nga [klienti] për [blerësi], [shërbimi], [shuma] € ",
                "Create an invoice from [client] for [customer], [service], [amount] € ",
                "Napravi fakturu od [klijent] za [kupac], [usluga], [iznos] € ")},
        {bookGlyph, t.pick("Libri i ATK-së", "ATK book", "PAK knjiga"), t.pick("blerje ose shitje", "purchases or sales", "nabavke ili prodaja"),
         t.pick("Prodho librat e shitjes dhe blerjes të ATK-së të [klienti] për muajin e kaluar",
                "Produce the ATK sales and purchase books of [client] for last month",
                "Napravi PAK knjige prodaje i nabavke za [klijent] za prošli mesec")},
        {quoteGlyph, t.pick("Pro-faturë", "Pro-forma", "Profaktura"), t.pick("ofertë për një blerës", "an offer for a customer", "ponuda za kupca"),
         t.pick("Bëj një pro-faturë nga [klienti] për [blerësi], [shërbimi], [shuma] € ",
                "Make a pro-forma from [client] for [customer], [service], [amount] € ",
                "Napravi profakturu od [klijent] za [kupac], [usluga], [iznos] € ")},
        {gavelGlyph, t.pick("Pyet për ligjin", "Ask about the law", "Pitaj o zakonu"),
         t.pick("afate, norma, nene", "deadlines, rates, articles", "rokovi, stope, članovi"),
         t.pick("Kur është afati i deklaratës së TVSH-së dhe çka ndodh kur data bie në fundjavë?",
                "When is the VAT return due and what happens if the date falls on a weekend?",
                "Kada je rok za PDV prijavu i šta ako datum padne na vikend?")},
    };
}

Welcome::Welcome(std::function<void(const QString&)> onPrompt, QWidget* parent)
    : QWidget(parent)
    , onPrompt_(std::move(onPrompt))
    , cards_(new QWidget(this))
{
    setObjectName(QStringLiteral("assistantWelcome"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 32, 16, 24);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(new Spark(72, this), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    heading_ = styledLabel({}, "headlineSmall", nullptr, this);
    heading_->setAlignment(Qt::AlignCenter);
    column->addWidget(heading_);
    column->addSpacing(6);
    line_ = styledLabel({}, "bodyMedium", "muted", this);
    line_->setAlignment(Qt::AlignCenter);
    line_->setWordWrap(true);
    column->addWidget(line_);
    column->addSpacing(24);
    auto* flow = new FlowLayout(cards_, 12, 12);
    flow->setCentred(true);
    column->addWidget(cards_);
    column->addStretch(1);
}

void Welcome::retranslate(const AppL10n& t)
{
    heading_->setText(t.pick("Si mund të ndihmoj?", "How can I help?", "Kako mogu da pomognem?"));
    line_->setText(t.pick("Fatura, libra, deklarata dhe ligji i Kosovës. Vetëm pyet.",
                          "Invoices, books, declarations and the law of Kosovo. Just ask.",
                          "Fakture, knjige, prijave i zakon Kosova. Samo pitaj."));
    for (QWidget* old : cards_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    const AppTheme theme = AppTheme::of(this);
    const QColor accent = theme.colors().primary;
    const QList<WelcomePrompt> prompts = welcomePrompts(t);
    for (int i = 0; i < prompts.size(); ++i) {
        const WelcomePrompt& prompt = prompts[i];
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        auto* icon = new QLabel(content);
        icon->setPixmap(iconOf(AppIcon(prompt.icon), accent, 22).pixmap(22, 22));
        column->addWidget(icon);
        column->addSpacing(4);
        column->addWidget(styledLabel(prompt.title, "titleSmall", nullptr, content));
        auto* subtitle = styledLabel(prompt.subtitle, "bodySmall", "muted", content);
        subtitle->setWordWrap(true);
        column->addWidget(subtitle);
        const QString text = prompt.prompt;
        auto* card = new AppCard(content, AppCard::Options {14, [this, text] { onPrompt_(text); }, QColor(), 16}, cards_);
        card->setObjectName(QStringLiteral("welcomePrompt%1").arg(i));
        card->setFixedWidth(200);
        cards_->layout()->addWidget(card);
    }
}

// ---- tool cards

ToolCardContent toolCardOf(const ToolResultPart& part, const AppL10n& t)
{
    ToolCardContent card;
    const Row& answer = part.result;
    if (part.isError) {
        card.isError = true;
        // The error is written for the model (which explains it in its reply); the card says in the
        // user's language only what the user did or saw himself.
        const QString error = valueOf(answer, "error");
        card.title = t.pick("Nuk u krye", "Not done", "Nije urađeno");
        if (error == u"the user declined")
            card.title += t.pick(": e refuzove ti", ": you declined it", ": vi ste odbili");
        else if (error == u"closed")
            card.title += t.pick(": asistenti u mbyll", ": the assistant was closed", ": asistent je zatvoren");
        return card;
    }
    const QString& tool = part.name;
    if (tool == u"create_invoice") {
        card.title = memberOf(answer, "proforma") == true ? t.pick("Pro-faturë e krijuar", "Pro-forma created", "Profaktura napravljena")
                                                          : t.pick("Faturë e krijuar", "Invoice created", "Faktura napravljena");
        card.detail = joined(answer, {"number", "customer", "gross"});
        card.hasPdf = true;
        card.hasOpen = true;
    } else if (tool == u"produce_atk_book") {
        card.title = t.pick("Librat u prodhuan", "Books produced", "Knjige napravljene");
        card.detail = booksDetail(answer, t);
        card.hasOpen = true;
    } else if (tool == u"prepare_declaration") {
        card.title = t.pick("Deklarata u përgatit", "Declaration prepared", "Prijava pripremljena");
        card.detail = joined(answer, {"type", "client", "period", "total_due"});
        card.hasOpen = true;
    } else if (tool == u"send_invoice_email") {
        card.title = t.pick("U dërgua me email", "Sent by email", "Poslato emailom");
        card.detail = valueOf(answer, "number") + QStringLiteral(" → ") + valueOf(answer, "sent_to");
    } else if (tool == u"whatsapp_invoice") {
        card.title = t.pick("WhatsApp u hap me mesazhin", "WhatsApp opened with the message", "WhatsApp otvoren sa porukom");
        card.detail = valueOf(answer, "opened_whatsapp_to");
    } else if (tool == u"find_client") {
        card.title = t.pick("Klientët e gjetur", "Clients found", "Pronađeni klijenti");
        card.detail = matchesDetail(answer);
    } else if (tool == u"open_page") {
        card.title = t.pick("Faqja u hap", "Page opened", "Stranica otvorena");
        card.detail = valueOf(answer, "opened");
    } else {
        card.title = tool;
    }
    return card;
}

// ---- rows

QList<MessageRow> messageRowsOf(const QList<ChatMessage>& messages)
{
    QList<MessageRow> rows;
    rows.reserve(messages.size());
    for (const ChatMessage& message : messages) {
        if (message.role == ChatRole::user) {
            QList<ToolResultPart> results = message.toolResults();
            if (!results.isEmpty()) {
                rows.append(MessageRow {MessageRow::Kind::cards, {}, std::move(results)});
                continue;
            }
        }
        const QString text = message.text();
        if (text.isEmpty())
            continue;
        rows.append(MessageRow {message.role == ChatRole::user ? MessageRow::Kind::user : MessageRow::Kind::assistant, text, {}});
    }
    return rows;
}

void MessageListModel::setMessages(const QList<ChatMessage>& messages)
{
    QList<MessageRow> next = messageRowsOf(messages);
    const bool continues = next.size() >= rows_.size() && std::equal(rows_.cbegin(), rows_.cend(), next.cbegin());
    if (!continues) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    if (next.size() == rows_.size())
        return;
    beginInsertRows({}, int(rows_.size()), int(next.size()) - 1);
    rows_ = std::move(next);
    endInsertRows();
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const MessageRow& row = rows_[index.row()];
        if (row.kind != MessageRow::Kind::cards)
            return row.text;
    }
    return {};
}

// ---- the delegate

struct MessageView::Card {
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
    l10n_ = std::move(l10n);
    heights_.clear();
}

void MessageView::setSideMargin(int margin)
{
    sideMargin_ = margin;
    heights_.clear();
}

QList<MessageView::Card> MessageView::cardsOf(const QRect& rowRect, const MessageRow& row) const
{
    QList<Card> cards;
    if (!l10n_)
        return cards;
    const Fonts& f = fonts();
    const int left = rowRect.left() + sideMargin_ + markIndent;
    const int width = qMin(cardMaxWidth, rowRect.right() - sideMargin_ - left);
    int top = rowRect.top() + rowPad;
    for (const ToolResultPart& result : row.results) {
        Card card;
        card.content = toolCardOf(result, *l10n_);
        if (card.content.isError) {
            const int textLeft = left + errorPad + errorIcon + 8;
            const int textWidth = left + width - errorPad - textLeft;
            const int textHeight = wrappedHeight(f.body, textWidth, card.content.title);
            const int height = qMax(errorIcon, textHeight) + 2 * errorPad;
            card.rect = QRect(left, top, width, height);
            card.icon = QRect(left + errorPad, top + errorPad, errorIcon, errorIcon);
            card.title = QRect(textLeft, top + errorPad, textWidth, textHeight);
        } else {
            int buttons = 0;
            if (card.content.hasPdf)
                buttons += buttonWidth(QStringLiteral("PDF")) + buttonGap;
            if (card.content.hasOpen)
                buttons += buttonWidth(l10n_->pick("Hape", "Open", "Otvori")) + buttonGap;
            const int textLeft = left + cardPad + cardIcon + cardIconGap;
            const int textWidth = left + width - cardPad - buttons - textLeft;
            const int titleHeight = wrappedHeight(f.title, textWidth, card.content.title);
            const int detailHeight = card.content.detail.isEmpty() ? 0 : wrappedHeight(f.mono, textWidth, card.content.detail);
            int inner = titleHeight + (detailHeight ? 4 + detailHeight : 0);
            if (buttons)
                inner = qMax(inner, buttonHeight);
            card.rect = QRect(left, top, width, inner + 2 * cardPad);
            card.icon = QRect(left + cardPad, top + cardPad, cardIcon, cardIcon);
            card.title = QRect(textLeft, top + cardPad, textWidth, titleHeight);
            if (detailHeight)
                card.detail = QRect(textLeft, card.title.bottom() + 1 + 4, textWidth, detailHeight);
        }
        top += card.rect.height() + cardGap;
        cards.append(card);
    }
    return cards;
}

QList<MessageView::ButtonPlace> MessageView::buttonsOf(const QRect& rowRect, const MessageRow& row) const
{
    QList<ButtonPlace> places;
    if (row.kind != MessageRow::Kind::cards || !l10n_)
        return places;
    const QList<Card> cards = cardsOf(rowRect, row);
    for (int i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        int right = card.rect.right() - cardPad + 1;
        const int top = card.rect.center().y() - buttonHeight / 2;
        // Right to left: "Open" at the end, "PDF" before it.
        if (card.content.hasOpen) {
            const QString label = l10n_->pick("Hape", "Open", "Otvori");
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

QRect MessageView::textRect(const QRect& rowRect, const MessageRow& row) const
{
    const QFont& body = fonts().body;
    const int avail = rowRect.width() - 2 * sideMargin_;
    if (row.kind == MessageRow::Kind::user) {
        const int maxText = qMin(bubbleMaxWidth, avail) - 2 * bubblePadX;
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
    const QRect rowRect(0, 0, width, 100000);
    switch (row.kind) {
    case MessageRow::Kind::user:
        return textRect(rowRect, row).height() + 2 * bubblePadY + 2 * rowPad;
    case MessageRow::Kind::assistant: {
        const QRect text = textRect(rowRect, row);
        return qMax(markSide, text.bottom() + 1 - rowPad) + 2 * rowPad;
    }
    case MessageRow::Kind::cards: {
        const QList<Card> cards = cardsOf(rowRect, row);
        if (cards.isEmpty())
            return 2 * rowPad;
        return cards.last().rect.bottom() + 1 + rowPad;
    }
    }
    return 0;
}

QSize MessageView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    if (width != measuredWidth_) {
        heights_.clear();
        measuredWidth_ = width;
    }
    if (!index.isValid() || index.row() >= model_->rows().size())
        return {width, 0};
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
            painter->drawText(card.icon, Qt::AlignCenter, QString(QChar(isError ? errorGlyph : successGlyph)));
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
        const ToolResultPart result = row.results.value(place.result);
        const CardAction action = place.action;
        Q_EMIT cardAction(result, action);
        return true;
    }
    return false;
}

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
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(false);
    setMouseTracking(true);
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

void MessageList::cover(const QModelIndex& index)
{
    if (covered_ == index)
        return;
    if (covered_.isValid())
        closePersistentEditor(covered_);
    covered_ = QPersistentModelIndex();
    delegate_->setCoveredRow(-1);
    if (index.isValid() && model_->rows().value(index.row()).kind != MessageRow::Kind::cards) {
        covered_ = index;
        delegate_->setCoveredRow(index.row());
        openPersistentEditor(index);
    }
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
        for (const MessageView::ButtonPlace& place : delegate_->buttonsOf(visualRect(index), model_->rows()[index.row()]))
            overButton = overButton || place.rect.contains(at);
    }
    viewport()->setCursor(overButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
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
    scrolling_->stop();
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MessageList::scrollToEnd()
{
    QPointer<MessageList> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->executeDelayedItemsLayout();
        QScrollBar* bar = self->verticalScrollBar();
        if (bar->value() == bar->maximum())
            return;
        self->scrolling_->stop();
        self->scrolling_->setStartValue(bar->value());
        self->scrolling_->setEndValue(bar->maximum());
        self->scrolling_->start();
    });
}

} // namespace merivane
