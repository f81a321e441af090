/*
 * Shows an invoice as a card in two ways: InvoiceRow builds it from widgets, while
 * InvoiceRowDelegate paints it for a list view on InvoiceListModel. Both take their wording from
 * invoiceRowTexts and their status from statusLookOf, so a change of content belongs there and a
 * change of layout has to be made in both. Control in the list runs from setRows through
 * data(TextsRole) to paint. The current day is passed in, not read from the clock, so a row's
 * status depends on the day it was given. Painted tiles and pills are shared through the
 * application's pixmap cache.
 */
#include "features/invoices/presentation/invoice_row.h"

#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/text_style.h"
#include "features/invoices/domain/invoice_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// Icons of the font that the shared list does not name.
constexpr AppIcon noEntryIcon = AppIcon(0xe644);

// Height of the card alone. sizeHint adds rowGap, so a list row takes 68 + 8 = 76 pixels in the
// wide form and 84 + 8 = 92 in the compact one, and paint leaves the gap empty below the card.
constexpr int wideHeight = 68;
constexpr int compactHeight = 84;
constexpr int rowGap = 8;
constexpr int tileSize = 36;

// Who entered the invoice; a "created_by" that is not a text reads as nobody.
QString enteredBy(const Invoice& invoice)
{
    // Whatever is thrown is caught, so an unusable value costs the row one detail instead of the
    // whole card: invoiceRowTexts leaves out an empty name.
    try {
        return invoice.createdBy();
    } catch (...) {
        return {};
    }
}

QLabel* elided(const QString& text, const char* style, const char* tone, QWidget* parent)
{
    auto* label = new ElidedLabel(text, parent);
    setTextStyle(label, style, tone);
    return label;
}

// Three lines: number and gross, partner, dates and pill. The pill comes without a parent and
// passes to `content` through the layout, so the caller must not delete it.
QWidget* compactContent(const InvoiceRowTexts& texts, QWidget* pill)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* first = new QHBoxLayout;
    auto* number = elided(texts.number, "titleSmall", nullptr, content);
    number->setObjectName(QStringLiteral("invoiceTitle"));
    // The stretch of 1 gives spare width to the number, which is the text that may be shortened;
    // the amount beside it keeps its own width.
    first->addWidget(number, 1);
    first->addWidget(styledLabel(texts.gross, "monoStrong", nullptr, content));
    column->addLayout(first);
    column->addWidget(elided(texts.partner, "bodyMedium", nullptr, content));
    auto* third = new QHBoxLayout;
    third->addWidget(elided(texts.dates, "bodySmall", "muted", content), 1);
    third->addWidget(pill);
    column->addLayout(third);
    return content;
}

// One row: icon tile, title over details, amounts, pill. Only the middle column stretches, so the
// others keep their size as the card widens. As in the compact form, the pill passes to `content`
// through the layout.
QWidget* wideContent(const InvoiceRowTexts& texts, QWidget* pill)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* tile = styledLabel(glyphOf(texts.isSale ? AppIcon::callReceived : AppIcon::callMade), "titleMedium", nullptr, content);
    // Set after styledLabel so that it replaces the text font; the glyph is a character of the
    // icon font and would not show properly in another.
    tile->setFont(iconFont(18));
    tile->setFixedSize(tileSize, tileSize);
    tile->setAlignment(Qt::AlignCenter);
    row->addWidget(tile, 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* title = elided(texts.title, "titleSmall", nullptr, content);
    title->setObjectName(QStringLiteral("invoiceTitle"));
    lines->addWidget(title);
    auto* details = elided(texts.details, "bodySmall", "muted", content);
    details->setObjectName(QStringLiteral("invoiceDetails"));
    lines->addWidget(details);
    row->addLayout(lines, 1);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(2);
    auto* gross = styledLabel(texts.gross, "monoStrong", nullptr, content);
    gross->setAlignment(Qt::AlignRight);
    figures->addWidget(gross);
    // An empty text means nothing is open. The label is then not made at all, so the gross stands
    // alone instead of above a blank line.
    if (!texts.outstanding.isEmpty()) {
        auto* outstanding = styledLabel(texts.outstanding, "bodySmall", "muted", content);
        outstanding->setObjectName(QStringLiteral("invoiceOutstanding"));
        outstanding->setAlignment(Qt::AlignRight);
        figures->addWidget(outstanding);
    }
    row->addLayout(figures);
    row->addWidget(pill, 0, Qt::AlignVCenter);
    return content;
}

// Paints a piece of a card in `box` through `piece(painter, box)`, or copies it from the
// application's pixmap cache, where it is kept under `key` once painted. A copy is the very pixels
// painting gives: the piece is painted on the opaque fill `under` of the card, at the box's place
// within a pixel, and copied whole pixels away. Under a translucent fill (the hovered card), a transformed painter or a
// fractional pixel ratio it is painted as usual.
template <class Piece>
void paintPiece(QPainter* painter, const QRectF& box, const QColor& under, const QString& key, Piece piece)
{
    const QTransform placed = painter->deviceTransform();
    const qreal ratio = painter->device()->devicePixelRatioF();
    // Copying is exact only if the card's pixels fall on whole device pixels, so scaling,
    // rotation, a shift such as 0.5 or a ratio such as 1.25 rule it out. The fill must be opaque
    // because the copy replaces what lies below it.
    const bool copied = under.alpha() == 255 && placed.type() <= QTransform::TxTranslate && placed.dx() == std::floor(placed.dx())
                        && placed.dy() == std::floor(placed.dy()) && ratio == std::floor(ratio);
    if (!copied) {
        piece(*painter, box);
        return;
    }
    // Splits the box into a whole-pixel origin and the remainder within a pixel. A box at (300,
    // 26.5) of 80 x 23 gives origin (300, 26) and a piece at (0, 0.5), which needs a pixmap of 80
    // x 24 as 23.5 is rounded up.
    const QPointF origin(std::floor(box.left()), std::floor(box.top()));
    const QRectF within(box.topLeft() - origin, box.size());
    // The key holds whatever changes the pixels: the caller's content, the fill, the offset within
    // a pixel, the size and the ratio. The place on the screen is left out, so equal pills in
    // different rows share one pixmap. A new influence on the look must be added here or in `key`,
    // or old pictures will be copied.
    const QString kept = QStringLiteral("invoiceRow|") + key
                         + QStringLiteral("|%1|%2,%3|%4x%5|%6")
                               .arg(under.rgba())
                               .arg(within.left())
                               .arg(within.top())
                               .arg(box.width())
                               .arg(box.height())
                               .arg(ratio);
    QPixmap made;
    // The cache may drop entries at any time to stay within its limit, so a miss is normal and
    // just paints the piece again.
    if (!QPixmapCache::find(kept, &made)) {
        const QSize size(int(std::ceil(within.right())), int(std::ceil(within.bottom())));
        made = QPixmap(size * ratio);
        made.setDevicePixelRatio(ratio);
        // A new pixmap has undefined content. Filling it with the card's colour also lets the
        // smoothed edges blend as they would on the card itself.
        made.fill(under);
        QPainter on(&made);
        // A new painter starts with its own hints; without the caller's antialiasing the copy
        // would differ from direct painting.
        on.setRenderHints(painter->renderHints());
        piece(on, within);
        // The painter has to be finished before the pixmap is shared with the cache and drawn
        // from.
        on.end();
        QPixmapCache::insert(kept, made);
    }
    painter->drawPixmap(origin, made);
}

} // namespace

// Gives the text, icon and tone of the status for a given day. The switch has no default, so a
// compiler that checks enums can point out a new status; a value outside the cases falls to a
// neutral look without an icon.
StatusLook statusLookOf(const AppL10n& l10n, const Invoice& invoice, const QDate& today)
{
    const ShownStatus status = InvoiceList::shownStatus(invoice, today);
    const QString text = InvoiceList::statusText(l10n, status);
    switch (status) {
    case ShownStatus::overdue:
        return {text, AppIcon::warning, PillTone::danger};
    case ShownStatus::draft:
        return {text, AppIcon::edit, PillTone::neutral};
    case ShownStatus::issued:
        return {text, AppIcon::send, PillTone::accent};
    case ShownStatus::partlyPaid:
        return {text, AppIcon::hourglassEmpty, PillTone::warning};
    case ShownStatus::paid:
        return {text, AppIcon::checkCircle, PillTone::success};
    case ShownStatus::cancelled:
        return {text, noEntryIcon, PillTone::neutral};
    }
    return {text, AppIcon::none, PillTone::neutral};
}

StatusPill::StatusPill(const AppL10n& l10n, const Invoice& invoice, const QDate& today, QWidget* parent)
    : StatusPill(statusLookOf(l10n, invoice, today), parent)
{
}

StatusPill::StatusPill(const StatusLook& look, QWidget* parent)
    : AppPill(look.text, look.tone, look.icon, parent)
{
    // The other constructor delegates to this one, so a pill has this object name whichever way it
    // was made.
    setObjectName(QStringLiteral("statusPill"));
}

namespace {

// The compact form when the window the card goes into is narrow (a card made before it has a
// window takes the wide form).
QWidget* contentOf(const AppL10n& l10n, const Invoice& invoice, const QDate& today, QWidget* parent)
{
    // Texts and pill are worked out from the same invoice and day, so the status in both agrees.
    const InvoiceRowTexts texts = invoiceRowTexts(l10n, invoice, today);
    auto* pill = new StatusPill(l10n, invoice, today);
    return ResponsiveContext::isCompact(parent) ? compactContent(texts, pill) : wideContent(texts, pill);
}

} // namespace

// The single source of wording for the widget card and the painted one. Optional parts are left
// empty or out of the list, and the drawing code tests for that instead of looking at the invoice
// again.
InvoiceRowTexts invoiceRowTexts(const AppL10n& l10n, const Invoice& invoice, const QDate& today)
{
    InvoiceRowTexts texts;
    texts.isSale = invoice.kind == InvoiceKind::sale;
    texts.number = InvoiceList::shownNumber(invoice);
    texts.partner = invoice.partnerName;
    texts.title = texts.number + QStringLiteral(" · ") + invoice.partnerName;
    QStringList details;
    // Only a purchase with a supplier number lists invoice.number among the details.
    if (!texts.isSale && !invoice.supplierNumber.isEmpty())
        details.append(invoice.number);
    const DocType type = invoice.type();
    // The type is named only if it differs from the plain type of its kind, so an ordinary invoice
    // carries no label that says nothing new. A purchase of a fixed asset, for instance, does show
    // it.
    if (type != localDocType(invoice.kind))
        details.append(infoOf(type).label);
    details.append(formatDate(invoice.date));
    details.append(l10n.translate("InvoiceRow", "Due date").toLower() + QLatin1Char(' ') + formatDate(invoice.dueOn()));
    if (const QString by = enteredBy(invoice); !by.isEmpty())
        details.append(l10n.translate("InvoiceRow", "Entered by") + QLatin1Char(' ') + by);
    if (!texts.isSale && !invoice.vatDeductible())
        details.append(l10n.translate("InvoiceRow", "VAT not deductible"));
    // Joined at the end so that separators stand only between parts that are present. A plain sale
    // without an author has just its date and due date, with one separator.
    texts.details = details.join(QStringLiteral(" · "));
    texts.dates = formatDate(invoice.date) + QStringLiteral(" · ") + formatDate(invoice.dueOn());
    texts.gross = formatMoney(invoice.gross());
    const bool open = invoice.status == InvoiceStatus::issued || invoice.status == InvoiceStatus::partiallyPaid;
    // Amounts are doubles, so a settled invoice may keep a tiny remainder. Half a cent is the
    // limit: 0.004 gives no text, 0.01 does. Drafts, paid and cancelled invoices have none
    // whatever the amount.
    if (open && invoice.outstanding() >= 0.005)
        texts.outstanding = l10n.translate("InvoiceRow", "Outstanding").toLower() + QLatin1Char(' ') + formatMoney(invoice.outstanding());
    texts.status = statusLookOf(l10n, invoice, today);
    return texts;
}

// The content is built before the card itself exists, so the width is judged by `parent`. Wide or
// compact is settled here once; a card for another width has to be made anew.
InvoiceRow::InvoiceRow(const AppL10n& l10n, const Invoice& invoice, const QDate& today, std::function<void()> onTap, QWidget* parent)
    : AppCard(contentOf(l10n, invoice, today, parent), AppCard::Options {12, std::move(onTap), {}, 12}, parent)
{
    setObjectName(QStringLiteral("invoiceRow"));
}

InvoiceListModel::InvoiceListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void InvoiceListModel::setRows(QList<Invoice> invoices, std::shared_ptr<const InvoiceOrder> shown, std::shared_ptr<const AppL10n> l10n,
    QDate today)
{
    // Invoices, order, language and day change inside one reset, so a view cannot read the new
    // order against the old list. Indexes a view held before are invalid afterwards.
    beginResetModel();
    invoices_ = std::move(invoices);
    // A null order becomes an empty one, which shows no rows. This lets rowCount and data use
    // shown_ without testing it for null.
    shown_ = shown ? std::move(shown) : std::make_shared<const InvoiceOrder>();
    l10n_ = std::move(l10n);
    today_ = today;
    endResetModel();
}

// Counts the shown rows, not the invoices held: 100 invoices of which 12 are shown give 12. A
// valid parent has no children, as the model is a flat list.
int InvoiceListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(shown_->size()); }

QVariant InvoiceListModel::data(const QModelIndex& index, int role) const
{
    // Besides rows out of range this covers a model without a language: rows are then counted but
    // yield no data.
    if (!index.isValid() || index.row() >= shown_->size() || !l10n_)
        return {};
    const Invoice& invoice = invoiceAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return InvoiceList::shownNumber(invoice);
    case TextsRole:
        // Built on each request and not kept, so there is nothing to refresh when the language or
        // the day changes through setRows.
        return QVariant::fromValue(invoiceRowTexts(*l10n_, invoice, today_));
    default:
        return {};
    }
}

int InvoiceRowDelegate::cardHeight(bool compact) { return compact ? compactHeight : wideHeight; }

// Only the height is meant; the width of 1 makes no demand, as paint takes the card's width from
// option.rect. The height must come from cardHeight, which paint uses too, or cards would overlap
// or drift apart.
QSize InvoiceRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {1, cardHeight(ResponsiveContext::isCompact(option.widget)) + rowGap};
}

void InvoiceRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const InvoiceRowTexts texts = index.data(InvoiceListModel::TextsRole).value<InvoiceRowTexts>();
    const bool compact = ResponsiveContext::isCompact(option.widget);
    const int height = cardHeight(compact);
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    // The fill is also handed to paintPiece as the ground under tile and pill, so it must be the
    // colour the card is really painted with.
    const QColor fill = (option.state & QStyle::State_MouseOver) ? theme.hoverColor() : c.surfaceContainerLowest;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the centre of the 1-pixel outline on pixel centres, which keeps the
    // straight edges sharp. A row at (0, 0), 400 wide and 68 high, gives a card from (0.5, 0.5) to
    // (399.5, 67.5).
    const QRectF card = QRectF(option.rect.left(), option.rect.top(), option.rect.width(), height).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(c.outlineVariant, 1));
    painter->setBrush(fill);
    painter->drawRoundedRect(card, 12, 12);

    // toAlignedRect rounds outwards to whole pixels again. For that 400 x 68 card the inner box
    // starts at (12, 10) and measures 376 x 48, so inner.right() is 387.
    const QRect inner = card.toAlignedRect().adjusted(12, 10, -12, -10);
    const QFont title = theme.text().titleSmall.font();
    const QFont small = theme.text().bodySmall.font();
    const QFont body = theme.text().bodyMedium.font();
    const QFont figures = MonoTextStyle::monoStrong(theme.text()).font();
    const QSize pill = AppPill::sizeFor(texts.status.text, texts.status.icon);
    // Shortens the text to its box before drawing, measured with the same font, so a long name
    // ends in an ellipsis and does not run into the figures.
    const auto drawText = [&](const QFont& font, const QColor& colour, const QRect& box, const QString& text, int align) {
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(box, align | Qt::AlignVCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
    };
    // A figure's box is as wide as the widest figure measured, so it is never cut.
    const auto drawFigure = [&](const QFont& font, const QColor& colour, const QRect& box, const QString& text) {
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    };

    if (compact) {
        // Whole-number division: a compact card of 84 has 64 inside, which gives three lines of 21
        // and leaves one pixel over at the bottom.
        const int lineHeight = inner.height() / 3;
        const int grossWidth = QFontMetrics(figures).horizontalAdvance(texts.gross);
        // QRect::right() is the last column inside the rectangle, hence the + 1: the box starts
        // grossWidth before inner.right() and still ends exactly on it.
        drawFigure(figures, c.onSurface, QRect(inner.right() - grossWidth, inner.top(), grossWidth + 1, lineHeight), texts.gross);
        drawText(title, c.onSurface, QRect(inner.left(), inner.top(), inner.width() - grossWidth - 12, lineHeight), texts.number, Qt::AlignLeft);
        drawText(body, c.onSurface, QRect(inner.left(), inner.top() + lineHeight, inner.width(), lineHeight), texts.partner, Qt::AlignLeft);
        const int third = inner.top() + 2 * lineHeight;
        // Painted, not copied: the pill may reach into the line above, whose text a copy would cover.
        AppPill::paint(*painter, QRectF(inner.right() - pill.width(), third + (lineHeight - pill.height()) / 2.0, pill.width(), pill.height()),
                       texts.status.text, texts.status.tone, texts.status.icon, theme);
        drawText(small, c.onSurfaceVariant, QRect(inner.left(), third, inner.width() - pill.width() - 12, lineHeight), texts.dates,
                 Qt::AlignLeft);
        // The compact form returns early and so needs its own restore to balance the save above;
        // without it the pen, font and brush would carry over to the next row.
        painter->restore();
        return;
    }

    const QRectF tile(inner.left(), inner.top() + (inner.height() - tileSize) / 2.0, tileSize, tileSize);
    // The key names the direction and the brightness because the glyph and the colours depend on
    // them; paintPiece adds the fill and the size itself.
    paintPiece(painter, tile, fill, QStringLiteral("tile|%1|%2").arg(texts.isSale).arg(int(theme.brightness())),
        [&](QPainter& on, const QRectF& at) {
            on.setPen(Qt::NoPen);
            on.setBrush(c.secondaryContainer);
            on.drawRoundedRect(at, 10, 10);
            on.setPen(c.onSecondaryContainer);
            on.setFont(iconFont(18));
            on.drawText(at, Qt::AlignCenter, glyphOf(texts.isSale ? AppIcon::callReceived : AppIcon::callMade));
        });

    // `right` is the edge still free and moves left as parts are placed. With a right edge of 387,
    // a pill of 80 and figures of 70 it goes to 293 and then to 207. The title starts at 48 + 12 =
    // 60, which leaves it 147.
    int right = inner.right();
    const StatusLook& look = texts.status;
    paintPiece(painter, QRectF(right - pill.width(), inner.top() + (inner.height() - pill.height()) / 2.0, pill.width(), pill.height()),
        fill, QStringLiteral("pill|%1|%2|%3|%4").arg(look.text).arg(int(look.icon)).arg(int(look.tone)).arg(int(theme.brightness())),
        [&](QPainter& on, const QRectF& at) { AppPill::paint(on, at, look.text, look.tone, look.icon, theme); });
    right -= pill.width() + 14;
    // The wider of the two figures sets the column, so gross and outstanding end on the same edge
    // and neither is cut. An empty outstanding text measures 0 and has no effect.
    const int grossWidth = qMax(QFontMetrics(figures).horizontalAdvance(texts.gross), QFontMetrics(small).horizontalAdvance(texts.outstanding));
    const int half = inner.height() / 2;
    // Without an outstanding amount the gross is centred over the full height; otherwise the two
    // take half each, 24 pixels of 48.
    if (texts.outstanding.isEmpty()) {
        drawFigure(figures, c.onSurface, QRect(right - grossWidth, inner.top(), grossWidth + 1, inner.height()), texts.gross);
    } else {
        drawFigure(figures, c.onSurface, QRect(right - grossWidth, inner.top(), grossWidth + 1, half), texts.gross);
        drawFigure(small, c.onSurfaceVariant, QRect(right - grossWidth, inner.top() + half, grossWidth + 1, half), texts.outstanding);
    }
    right -= grossWidth + 16;
    const int left = int(tile.right()) + 12;
    // On a very narrow row the figures may reach past the tile. The width is then held at 0, since
    // a negative one would give an invalid box.
    const int width = qMax(0, right - left);
    drawText(title, c.onSurface, QRect(left, inner.top(), width, half), texts.title, Qt::AlignLeft);
    drawText(small, c.onSurfaceVariant, QRect(left, inner.top() + half, width, half), texts.details, Qt::AlignLeft);
    painter->restore();
}

} // namespace merivane
