/*
 * Paints the assistant's mark, builds the welcome view and words the cards shown for tool results.
 * toolCardOf picks the wording by tool name and fills the detail line from the JSON answer through
 * small readers, which turn an absent value into the text "null" instead of failing. Welcome's
 * constructor only lays out an empty frame around the mark. Its texts and prompt cards come from
 * retranslate, which therefore has to run once before the view is useful and again with each new
 * AppL10n. Clicking a card passes its prompt text to the callback given at construction.
 */
#include "features/assistant/presentation/assistant_views.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_style.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon quoteIcon = AppIcon(0xe244);   // format_quote

// Fixed rather than read from the theme, so the mark looks the same whichever theme is active.
const QColor markColour(0x24, 0x27, 0x2B);
const QColor sparkColour(0xE6, 0xB4, 0x22);


QString nullText()
{
    return QStringLiteral("null");
}

// Looks a key up without throwing: a map that is no object, or lacks the key, gives a null Row.
// The result refers into `map` or to the shared null, so `map` has to outlive it; don't pass a
// temporary and keep the reference.
const Row& memberOf(const Row& map, const char* key)
{
    // Static because a reference to it is returned.
    static const Row null;
    if (!map.is_object())
        return null;
    // find, because operator[] on a const JSON object has undefined behaviour when the key is
    // absent.
    const auto it = map.find(key);
    return it == map.end() ? null : *it;
}

// A value of an answer as text; a missing key reads "null", as the model would have written it.
QString textOf(const Row& value)
{
    if (value.is_null())
        return nullText();
    // Strings are taken out directly, since dump() would add quotes and escapes: Acme would read
    // "Acme" with the quotes.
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

// In English, a sales book for 2026-03 with 12 rows and total 340.5 reads "Sales book 2026-03: 12
// Rows, 340.5". An empty array gives an empty text, a missing one "null".
QString booksDetail(const Row& answer, const AppL10n& t)
{
    const Row& books = memberOf(answer, "books");
    if (!books.is_array())
        return nullText();
    QStringList parts;
    for (const Row& book : books) {
        const QString kind = memberOf(book, "kind") == "sales" ? t.translate("AssistantViews", "Sales book")
                                                               : t.translate("AssistantViews", "Purchase book");
        // One arg() call with all values fills the places in a single pass, so a "%1" inside a
        // value is not taken for a placeholder.
        parts << QStringLiteral("%1 %2: %3 %4, %5")
                     .arg(kind, valueOf(book, "period"), valueOf(book, "rows"), t.translate("AssistantViews", "Rows"),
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

} // namespace

// ---- the mark

void paintSpark(QPainter& painter, const QRectF& square)
{
    // The painter belongs to the caller, so its pen, brush, font and hints are put back at the
    // end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(markColour);
    // Radius and glyph scale with the width alone, so the rectangle should be square: a side of 72
    // gives a radius of 20.16 and a glyph size of 39.6.
    const double side = square.width();
    painter.drawRoundedRect(square, side * 0.28, side * 0.28);
    painter.setFont(iconFont(side * 0.55));
    // Text is drawn with the pen, which was switched off for the outline-free background; without
    // this line the glyph would not appear.
    painter.setPen(sparkColour);
    painter.drawText(square, Qt::AlignCenter, glyphOf(AppIcon::autoAwesome));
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
    // The position in this list becomes the number in each card's object name, from welcomePrompt0
    // to welcomePrompt3, so reordering renames the cards.
    return {
        {AppIcon::receipt, t.translate("AssistantViews", "Create an invoice"),
         t.translate("AssistantViews", "from you or a client"),
         t.translate("AssistantViews", "Create an invoice from [client] for [customer], [service], [amount] € ")},
        {AppIcon::book, t.translate("AssistantViews", "ATK book"), t.translate("AssistantViews", "purchases or sales"),
         t.translate("AssistantViews", "Produce the ATK sales and purchase books of [client] for last month")},
        {quoteIcon, t.translate("AssistantViews", "Pro-forma"), t.translate("AssistantViews", "an offer for a customer"),
         t.translate("AssistantViews", "Make a pro-forma from [client] for [customer], [service], [amount] € ")},
        {AppIcon::gavel, t.translate("AssistantViews", "Ask about the law"),
         t.translate("AssistantViews", "deadlines, rates, articles"),
         t.translate("AssistantViews", "When is the VAT return due and what happens if the date falls on a weekend?")},
    };
}

// `onPrompt` must be callable: a click invokes it unchecked, and an empty std::function throws.
Welcome::Welcome(std::function<void(const QString&)> onPrompt, QWidget* parent)
    : QWidget(parent)
    , onPrompt_(std::move(onPrompt))
    , cards_(new QWidget(this))
{
    setObjectName(QStringLiteral("assistantWelcome"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 32, 16, 24);
    column->setSpacing(0);
    // Together with the stretch at the end, this keeps the content vertically centred.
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
    heading_->setText(t.translate("AssistantViews", "How can I help?"));
    line_->setText(t.translate("AssistantViews", "Invoices, books, declarations and the law of Kosovo. Just ask."));
    // Direct children only: deleting a card also deletes its labels, so a recursive list would
    // hold dangling pointers. The delete is immediate, which takes the old cards out of the layout
    // before new ones are added; don't call this from a card's own click handler.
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
        icon->setPixmap(iconOf(prompt.icon, accent, 22).pixmap(22, 22));
        column->addWidget(icon);
        column->addSpacing(4);
        column->addWidget(styledLabel(prompt.title, "titleSmall", nullptr, content));
        auto* subtitle = styledLabel(prompt.subtitle, "bodySmall", "muted", content);
        subtitle->setWordWrap(true);
        column->addWidget(subtitle);
        // Copied for the click handler, because `prompt` refers into a local list that is gone by
        // the time of a click.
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
    // Checked before the tool name, so a failed call of whichever tool gets the same card, without
    // detail or the PDF and open flags.
    if (part.isError) {
        card.isError = true;
        // The error is written for the model (which explains it in its reply); the card says in the
        // user's language only what the user did or saw himself.
        const QString error = valueOf(answer, "error");
        card.title = t.translate("AssistantViews", "Not done");
        // Compared with the exact English error texts, so rewording them in the tools loses these
        // endings; other errors show just the title.
        if (error == u"the user declined")
            card.title += t.translate("AssistantViews", ": you declined it");
        else if (error == u"closed")
            card.title += t.translate("AssistantViews", ": the assistant was closed");
        return card;
    }
    const QString& tool = part.name;
    if (tool == u"create_invoice") {
        // Compared with the JSON value true, so a missing or non-boolean "proforma" counts as an
        // invoice.
        card.title = memberOf(answer, "proforma") == true ? t.translate("AssistantViews", "Pro-forma created")
                                                          : t.translate("AssistantViews", "Invoice created");
        card.detail = joined(answer, {"number", "customer", "gross"});
        card.hasPdf = true;
        card.hasOpen = true;
    } else if (tool == u"produce_atk_book") {
        card.title = t.translate("AssistantViews", "Books produced");
        card.detail = booksDetail(answer, t);
        card.hasOpen = true;
    } else if (tool == u"prepare_declaration") {
        card.title = t.translate("AssistantViews", "Declaration prepared");
        card.detail = joined(answer, {"type", "client", "period", "total_due"});
        card.hasOpen = true;
    } else if (tool == u"send_invoice_email") {
        card.title = t.translate("AssistantViews", "Sent by email");
        card.detail = valueOf(answer, "number") + QStringLiteral(" → ") + valueOf(answer, "sent_to");
    } else if (tool == u"whatsapp_invoice") {
        card.title = t.translate("AssistantViews", "WhatsApp opened with the message");
        card.detail = valueOf(answer, "opened_whatsapp_to");
    } else if (tool == u"find_client") {
        card.title = t.translate("AssistantViews", "Clients found");
        card.detail = matchesDetail(answer);
    } else if (tool == u"open_page") {
        card.title = t.translate("AssistantViews", "Page opened");
        card.detail = valueOf(answer, "opened");
    } else {
        // A tool without a branch here still gets a card, titled with its raw, untranslated name.
        card.title = tool;
    }
    return card;
}

} // namespace merivane
