/*
 * Supplies the text, colours and drawing for two lists: statement lines painted as cards, and the
 * cash book shown as a table. BankLineModel turns a transaction into ready strings and flags by
 * role, and BankLineDelegate paints a card from those roles alone, working from the right edge
 * inwards so that the title gets whatever width is left. CashBookModel answers by column and role
 * instead, with its colours handed over together with its rows. Both models return an empty value
 * when an index has no row.
 */
#include "features/bank/presentation/bank_models.h"

#include "core/l10n/app_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/list_painting.h"

#include <QFontMetrics>
#include <QPainter>

namespace merivane {

namespace {

// The gap is added to the row's height beneath the card, so positions inside the card are reckoned
// from cardHeight alone.
constexpr int cardGap = 8;
constexpr int dateWidth = 96;
// The pill's link icon (link).
constexpr AppIcon linkIcon = AppIcon(0xe157);

// Used both to measure the match label and to paint it, so the button's width agrees with its
// text.
QFont labelFont(const QWidget* widget)
{
    return AppTheme::of(widget).text().labelLarge.font();
}

} // namespace

QVariant BankLineModel::data(const QModelIndex& index, int role) const
{
    const BankTransaction* row = rowAt(index);
    if (!row)
        return {};
    const BankTransaction& line = *row;
    // Without a counterparty the description moves up to the title and the subtitle stays empty,
    // so the same text is not shown twice.
    const bool titledByParty = !line.counterparty.isEmpty();
    switch (role) {
    case DateRole: return formatDate(line.date);
    case Qt::DisplayRole:
    case TitleRole: return titledByParty ? line.counterparty : line.description;
    case SubtitleRole: return titledByParty ? line.description : QString();
    case AmountRole: return formatMoney(line.amount);
    case IsOutRole: return line.amount < 0;
    case IsMatchedRole: return line.isMatched();
    case PillRole:
        // A matched account shows its own code and takes precedence over an invoice, which shows
        // only a general word. An open line gets an empty text.
        if (line.matchedAccount)
            return *line.matchedAccount;
        return line.matchedInvoiceId ? l10n_->translate("BankModels", "Matched") : QString();
    default: return {};
    }
}

BankLineDelegate::BankLineDelegate(QString matchLabel, QObject* parent)
    : QStyledItemDelegate(parent)
    , matchLabel_(std::move(matchLabel))
{
}

QSize BankLineDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {1, cardHeight + cardGap}; }

QRect BankLineDelegate::actionRect(const QRect& row, const QString& matchLabel, const QWidget* widget)
{
    // One width for the button and the pill, so that the amounts stand in one column.
    const int width = QFontMetrics(labelFont(widget)).horizontalAdvance(matchLabel) + 48;
    const int height = 34;
    // A label 60 pixels wide gives a width of 108. In a row starting at 0 and 600 wide, right() is
    // 599, so the rectangle starts at 599 - 14 - 108 = 477. Vertically it is centred on the card,
    // leaving out the gap below.
    return {row.right() - 14 - width, row.top() + (cardHeight - height) / 2, width, height};
}

void BankLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    // The painter is shared with the view's other items, so the pen, brush, fonts and hints set
    // here must be undone by the restore at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = paintCardFrame(painter, theme, option, cardHeight, 14, false);

    // At the right: the match button of an open line, or the pill of a matched one.
    const bool matched = index.data(BankLineModel::IsMatchedRole).toBool();
    const QString actionLabel = matched ? index.data(BankLineModel::PillRole).toString() : matchLabel_;
    // Measured with matchLabel_ even when a pill is drawn, so the pill's own text has no influence
    // on the layout.
    const QRect action = actionRect(option.rect, matchLabel_, option.widget);
    painter->setFont(labelFont(option.widget));
    if (matched) {
        const auto [fill, ink] = AppPill::coloursOf(PillTone::success, theme);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        // A radius of half the height makes the ends fully round.
        painter->drawRoundedRect(QRectF(action), action.height() / 2.0, action.height() / 2.0);
        painter->setPen(ink);
        // The glyph needs the icon font, and the label font has to be set again before the text is
        // drawn. The glyph's box covers 10 to 28 pixels from the left edge, and the text's box
        // starts at 30.
        painter->setFont(iconFont(16));
        painter->drawText(QRect(action.left() + 10, action.top(), 18, action.height()), Qt::AlignCenter, glyphOf(linkIcon));
        painter->setFont(labelFont(option.widget));
        painter->drawText(action.adjusted(30, 0, -10, 0), Qt::AlignCenter, actionLabel);
    } else {
        painter->setPen(QPen(c.outline, 1));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen is centred on its path, so moving the outline in by half a pixel keeps
        // it sharp and inside the rectangle.
        painter->drawRoundedRect(QRectF(action).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter->setPen(c.primary);
        painter->drawText(action, Qt::AlignCenter, actionLabel);
    }

    const QRect inner = card.toAlignedRect().adjusted(16, 0, 0, 0);
    const QFont mono = MonoTextStyle::mono(theme.text()).font();
    painter->setFont(mono);
    painter->setPen(c.onSurfaceVariant);
    painter->drawText(QRect(inner.left(), inner.top(), dateWidth, cardHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(BankLineModel::DateRole).toString());

    // The amount ends 16 pixels before the button or pill. paintCardFigure returns the width it
    // used, which then limits the texts to its left.
    const int amountRight = action.left() - 16;
    const QColor amountColour = index.data(BankLineModel::IsOutRole).toBool() ? c.error : c.primary;
    const int amountWidth = paintCardFigure(painter, theme, index.data(BankLineModel::AmountRole).toString(), amountColour, amountRight,
                                            inner.top(), cardHeight);

    const int textLeft = inner.left() + dateWidth + 8;
    // With the amount's right edge at 461, an amount 90 wide and texts starting at 120, 461 - 90 -
    // 16 - 120 leaves 235 pixels. In a very narrow row the result would go negative, so it is held
    // at zero.
    paintCardTexts(painter, theme, textLeft, qMax(0, amountRight - amountWidth - 16 - textLeft), inner.top(), cardHeight,
                   index.data(BankLineModel::TitleRole).toString(), index.data(BankLineModel::SubtitleRole).toString());
    painter->restore();
}

void CashBookModel::setRows(QList<CashBookRow> rows, std::shared_ptr<const AppL10n> l10n, QColor inColour, QColor outColour)
{
    // The colours change with the rows: the same reset repaints both.
    inColour_ = std::move(inColour);
    outColour_ = std::move(outColour);
    // Comes last because views ask for data again once the rows are reset, and must find the new
    // colours in place.
    RowsModel::setRows(std::move(rows), std::move(l10n));
}

// A table's cells have no children, so a valid parent has no columns.
int CashBookModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CashBookModel::data(const QModelIndex& index, int role) const
{
    const CashBookRow* shown = rowAt(index);
    if (!shown)
        return {};
    const CashBookRow& row = *shown;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Date: return formatDate(row.date);
        case Transaction: return CashBook::entryLabel(row.entry, *l10n_);
        case Subject: return row.subject;
        case Reference: return row.reference;
        case PaidVia: return l10n_->translate("BankModels", "Cash");
        case Cashier: return row.cashier;
        // A side without money stays blank instead of showing a zero, while the balance is printed
        // on every row.
        case In: return row.cashIn > 0 ? formatMoney(row.cashIn, false) : QString();
        case Out: return row.cashOut > 0 ? formatMoney(row.cashOut, false) : QString();
        case Balance: return formatMoney(row.balance, false);
        default: return {};
        }
    case Qt::DecorationRole:
        // Only rows carrying a movementId get the delete icon and its tooltip; in other rows the
        // cell stays empty.
        if (column == Delete && row.movementId)
            return iconOf(AppIcon::close, outColour_, 16);
        return {};
    case Qt::ToolTipRole:
        if (column == Delete && row.movementId)
            return l10n_->translate("BankModels", "Delete");
        // Repeats the subject in full, for when the column is too narrow to show it.
        return column == Subject ? QVariant(row.subject) : QVariant();
    case Qt::TextAlignmentRole:
        if (column == In || column == Out || column == Balance)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return column == Delete ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (column == In)
            return inColour_;
        if (column == Out)
            return outColour_;
        return {};
    case Qt::FontRole:
        // Fixed-width digits keep these columns aligned from row to row, and the balance is set
        // apart by its heavier weight.
        if (column == Date || column == Reference || column == Balance) {
            QFont mono(monoFamily());
            mono.setPixelSize(13);
            mono.setWeight(column == Balance ? QFont::DemiBold : QFont::Normal);
            return mono;
        }
        return {};
    default: return {};
    }
}

QVariant CashBookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A view can ask for headings before any rows are set, when l10n_ may still be null. data
    // needs no such test, since it stops at the missing row.
    if (orientation != Qt::Horizontal || !l10n_)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == In || section == Out || section == Balance ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const AppL10n& t = *l10n_;
    switch (section) {
    case Date: return t.translate("BankModels", "Date").toUpper();
    case Transaction: return t.translate("BankModels", "Transaction").toUpper();
    case Subject: return t.translate("BankModels", "Subject").toUpper();
    case Reference: return t.translate("BankModels", "Reference").toUpper();
    case PaidVia: return t.translate("BankModels", "Paid via").toUpper();
    case Cashier: return t.translate("BankModels", "Cashier").toUpper();
    case In: return t.translate("BankModels", "In").toUpper();
    case Out: return t.translate("BankModels", "Out").toUpper();
    case Balance: return t.translate("BankModels", "Balance").toUpper();
    // The Delete column has no case above and so gets an empty heading.
    default: return QString();
    }
}

} // namespace merivane
