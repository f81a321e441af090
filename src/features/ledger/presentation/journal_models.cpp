/*
 * Turns journal entries, account balances and the chart of accounts into rows for Qt views, and
 * paints the journal. JournalLinesModel flattens the entries into one list in which a heading row
 * is followed by that entry's lines; JournalDelegate reads those rows back through the model's
 * roles and draws each group as a card. generalLedgerRows() picks the rows meant for
 * GeneralLedgerModel, while ChartModel reads the chart directly and keeps no rows. The two setters
 * swap their data inside a model reset, so attached views discard their old indexes.
 */
#include "features/ledger/presentation/journal_models.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace merivane {

namespace {
// Only an amount above zero gets text, so the unused side of a line stays blank instead of showing
// a zero.
QString moneyOrBlank(double amount) { return amount > 0 ? formatMoney(amount) : QString(); }

QString nameOfLine(const JournalLine& line)
{
    // A code the chart does not know falls back to the line's own description.
    const std::optional<Account> account = KosovoChart::byCode(line.account);
    return account ? account->name : line.description;
}
} // namespace

JournalLinesModel::JournalLinesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void JournalLinesModel::setEntries(QList<JournalEntry> entries)
{
    // Reversed first, so entries of one day also show the later one first.
    std::reverse(entries.begin(), entries.end());
    // The sort has to be stable to keep the reversed order among equal dates. Given A on 2 May,
    // then B and C on 1 May, reversing gives C, B, A and sorting gives A, C, B.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const JournalEntry& a, const JournalEntry& b) { return a.date > b.date; });
    QList<Row> rows;
    // One heading per entry plus its lines: two entries with 2 and 3 lines need 2 + 5 = 7 rows.
    qsizetype count = entries.size();
    for (const JournalEntry& entry : entries)
        count += entry.lines.size();
    rows.reserve(count);
    for (qint32 e = 0; e < entries.size(); ++e) {
        // A line index of -1 marks the heading; data() recognises it by testing for a negative
        // value.
        rows.append({e, -1});
        for (qint32 l = 0; l < entries.at(e).lines.size(); ++l)
            rows.append({e, l});
    }
    // Each row holds positions into entries_, so both lists have to change together within one
    // reset. A row list paired with other entries would point at the wrong lines or past the end.
    beginResetModel();
    entries_ = std::move(entries);
    rows_ = std::move(rows);
    endResetModel();
}

int JournalLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant JournalLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row row = rows_.at(index.row());
    const JournalEntry& entry = entries_.at(row.entry);
    const bool heading = row.line < 0;
    // Answered before the split because it applies to both kinds of row; the delegate asks it
    // first to decide which other roles to read.
    if (role == IsHeadingRole)
        return heading;
    if (heading) {
        switch (role) {
        case NumberRole: return QStringLiteral("#%1").arg(entry.number);
        case DateRole: return formatDate(entry.date);
        case DescriptionRole:
        case Qt::DisplayRole: return entry.description;
        case IsManualRole: return entry.source == JournalSource::manual;
        default: return {};
        }
    }
    // Reached only by line rows. A heading's index of -1 would be out of range here, which is why
    // the branch above returns in every case.
    const JournalLine& line = entry.lines.at(row.line);
    switch (role) {
    case CodeRole: return line.account;
    case NameRole:
    case Qt::DisplayRole: return nameOfLine(line);
    case DebitRole: return moneyOrBlank(line.debit);
    case CreditRole: return moneyOrBlank(line.credit);
    case IsLastLineRole: return row.line == entry.lines.size() - 1;
    default: return {};
    }
}

JournalDelegate::JournalDelegate(QString manualText, QString automaticText, QObject* parent)
    : QStyledItemDelegate(parent)
    , manualText_(std::move(manualText))
    , automaticText_(std::move(automaticText))
{
}

// Only stores the texts; they appear the next time a heading row is painted.
void JournalDelegate::setPillTexts(QString manualText, QString automaticText)
{
    manualText_ = std::move(manualText);
    automaticText_ = std::move(automaticText);
}

QSize JournalDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {1, rowHeight}; }

// Each entry is drawn as one card spread over its rows: the heading row opens it 8 below the
// previous card, the last line closes it. Rows keep one height so the view never measures them.
void JournalDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    const bool heading = index.data(JournalLinesModel::IsHeadingRole).toBool();
    const bool last = !heading && index.data(JournalLinesModel::IsLastLineRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The half-pixel insets centre the 1 wide pen on whole pixels, which keeps antialiased edges
    // sharp. The heading's 8.5 is the gap of 8 plus that half. Inner edges get no inset, so the
    // fills of neighbouring rows meet without a seam.
    QRectF card = QRectF(option.rect).adjusted(0.5, heading ? 8.5 : 0, -0.5, last ? -0.5 : 0);
    // The rounded rectangle below reaches 2 * 12 = 24 past the row, so the two corners that must
    // not show fall wholly outside the clip.
    const double radius = 12;
    QPainterPath path;
    if (heading || last) {
        // A rounded rectangle taller than the row, clipped to it, rounds only the outer corners.
        const QRectF rounded = heading ? card.adjusted(0, 0, 0, radius * 2) : card.adjusted(0, -radius * 2, 0, 0);
        path.addRoundedRect(rounded, radius, radius);
        QPainterPath clip;
        clip.addRect(QRectF(option.rect));
        path = path.intersected(clip);
    } else {
        path.addRect(card);
    }
    painter->fillPath(path, heading ? c.surfaceContainerLow : c.surfaceContainerLowest);
    painter->setPen(QPen(c.outlineVariant, 1));
    // Only the card's sides (and its top or bottom edge) are outlined, so stacked rows read as one card.
    painter->drawLine(card.topLeft() + QPointF(0, heading ? radius : 0), card.bottomLeft() - QPointF(0, last ? radius : 0));
    painter->drawLine(card.topRight() + QPointF(0, heading ? radius : 0), card.bottomRight() - QPointF(0, last ? radius : 0));
    if (heading) {
        QPainterPath top;
        top.moveTo(card.left(), card.top() + radius);
        // Qt measures angles counter-clockwise from three o'clock, so starting at 180 and sweeping
        // -90 runs from the left side up to the top edge. The second arc continues from 90 to the
        // right side.
        top.arcTo(QRectF(card.left(), card.top(), 2 * radius, 2 * radius), 180, -90);
        top.lineTo(card.right() - radius, card.top());
        top.arcTo(QRectF(card.right() - 2 * radius, card.top(), 2 * radius, 2 * radius), 90, -90);
        painter->drawPath(top);
    }
    if (last) {
        QPainterPath bottom;
        bottom.moveTo(card.left(), card.bottom() - radius);
        // The mirror of the top edge: from 180 a sweep of +90 runs from the left side down to the
        // bottom, and the next arc climbs from 270 to the right side.
        bottom.arcTo(QRectF(card.left(), card.bottom() - 2 * radius, 2 * radius, 2 * radius), 180, 90);
        bottom.lineTo(card.right() - radius, card.bottom());
        bottom.arcTo(QRectF(card.right() - 2 * radius, card.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, 90);
        painter->drawPath(bottom);
    }

    const QFont mono = MonoTextStyle::mono(theme.text()).font();
    const QRect inner = card.toAlignedRect().adjusted(16, 0, -16, 0);
    if (heading) {
        // x is the left edge of the next text: after number and date it moves on by the measured
        // width plus a gap of 12.
        int x = inner.left();
        QFont numberFont = MonoTextStyle::monoStrong(theme.text()).font();
        painter->setFont(numberFont);
        painter->setPen(c.onSurface);
        const QString number = index.data(JournalLinesModel::NumberRole).toString();
        const int numberWidth = QFontMetrics(numberFont).horizontalAdvance(number);
        painter->drawText(QRect(x, inner.top(), numberWidth, inner.height()), Qt::AlignVCenter, number);
        x += numberWidth + 12;
        const QFont small = theme.text().bodySmall.font();
        painter->setFont(small);
        painter->setPen(c.onSurfaceVariant);
        const QString date = index.data(JournalLinesModel::DateRole).toString();
        const int dateWidth = QFontMetrics(small).horizontalAdvance(date);
        painter->drawText(QRect(x, inner.top(), dateWidth, inner.height()), Qt::AlignVCenter, date);
        x += dateWidth + 12;

        const bool manual = index.data(JournalLinesModel::IsManualRole).toBool();
        const QString pill = manual ? manualText_ : automaticText_;
        const auto [pillBack, pillText] = AppPill::coloursOf(manual ? PillTone::neutral : PillTone::accent, theme);
        QFont pillFont = theme.text().labelSmall.font();
        // The extra 20 leaves 10 on each side of the text, so a text 50 wide gets a pill of 70.
        // With a height of 20, the corner radius of 10 makes the ends half circles.
        const int pillWidth = QFontMetrics(pillFont).horizontalAdvance(pill) + 20;
        const QRectF pillRect(inner.right() - pillWidth, inner.center().y() - 10, pillWidth, 20);
        QPainterPath pillPath;
        pillPath.addRoundedRect(pillRect, 10, 10);
        painter->fillPath(pillPath, pillBack);
        painter->setFont(pillFont);
        painter->setPen(pillText);
        painter->drawText(pillRect, Qt::AlignCenter, pill);

        const QFont body = theme.text().bodyMedium.font();
        painter->setFont(body);
        painter->setPen(c.onSurface);
        // The description gets what is left between the date and the pill. x already includes the
        // gap after the date, so only the 12 before the pill is subtracted. In a narrow row the
        // width can fall below zero, hence the qMax below.
        const QRect descriptionRect(x, inner.top(), int(pillRect.left()) - 12 - x, inner.height());
        painter->drawText(descriptionRect, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(body).elidedText(index.data(JournalLinesModel::DescriptionRole).toString(),
                                                        Qt::ElideRight, qMax(0, descriptionRect.width())));
    } else {
        // Code 60 wide, the name taking what is left, debit and credit 110 wide each (narrower on a
        // phone-sized window, so the name keeps some room).
        const bool narrow = inner.width() < 420;
        const int amountWidth = narrow ? 88 : 110;
        // QRect::right() is the last pixel inside, hence the + 1. With inner running from 0 to
        // 499, credit starts at 499 - 110 + 1 = 390 and debit at 280.
        const QRect credit(inner.right() - amountWidth + 1, inner.top(), amountWidth, inner.height());
        const QRect debit(credit.left() - amountWidth, inner.top(), amountWidth, inner.height());
        const QRect code(inner.left(), inner.top(), narrow ? 46 : 60, inner.height());
        // The 9 is a gap of 8 plus one for the inclusive right(). In the same example code ends at
        // 59, so name starts at 60 and is 280 - 59 - 9 = 212 wide, ending at 271.
        const QRect name(code.right() + 1, inner.top(), debit.left() - code.right() - 9, inner.height());
        painter->setFont(mono);
        painter->setPen(c.onSurfaceVariant);
        painter->drawText(code, Qt::AlignVCenter | Qt::AlignLeft, index.data(JournalLinesModel::CodeRole).toString());
        painter->setPen(c.onSurface);
        painter->drawText(debit, Qt::AlignVCenter | Qt::AlignRight, index.data(JournalLinesModel::DebitRole).toString());
        painter->drawText(credit, Qt::AlignVCenter | Qt::AlignRight, index.data(JournalLinesModel::CreditRole).toString());
        const QFont body = theme.text().bodyMedium.font();
        painter->setFont(body);
        painter->drawText(name, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(body).elidedText(index.data(JournalLinesModel::NameRole).toString(), Qt::ElideRight,
                                                        qMax(0, name.width())));
    }
    // Matches the save() above, so the pen, font and render hint set here do not carry over to
    // whatever is painted next.
    painter->restore();
}

QList<LedgerBalanceRow> generalLedgerRows(const Balances& balances)
{
    const AccountAmounts net = balances.net();
    QList<LedgerBalanceRow> rows;
    for (const Account& account : KosovoChart::accounts()) {
        // Rows follow the order of the chart. The net amount decides whether an account appears,
        // but the figure shown comes from balance().
        if (account.isHeader || net.value(account.code) == 0)
            continue;
        rows.append({account, balances.balance(account.code)});
    }
    return rows;
}

GeneralLedgerModel::GeneralLedgerModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void GeneralLedgerModel::setRows(QList<LedgerBalanceRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int GeneralLedgerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int GeneralLedgerModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant GeneralLedgerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const LedgerBalanceRow& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Code: return row.account.code;
        case Name: return row.account.name;
        case Balance: return formatMoney(row.balance);
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == Balance ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole: {
        // A model has no widget whose theme it could ask for, so the light theme serves as the
        // source. Only fonts are taken from it, no colours.
        const AppTextTheme text = AppTheme::light().text();
        if (index.column() == Code)
            return MonoTextStyle::mono(text).font();
        if (index.column() == Balance)
            return MonoTextStyle::monoStrong(text).font();
        // An empty value leaves the name column in the view's own font.
        return {};
    }
    default: return {};
    }
}

ChartModel::ChartModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int ChartModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(KosovoChart::accounts().size()); }
int ChartModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ChartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= KosovoChart::accounts().size())
        return {};
    const Account& account = KosovoChart::accounts().at(index.row());
    const AppTextTheme text = AppTheme::light().text();
    if (account.isHeader) {
        // A section header puts its code and name together into the first column and leaves the
        // others empty.
        if (index.column() != Code)
            return {};
        if (role == Qt::DisplayRole)
            return QString(account.code + QStringLiteral(" · ") + account.name);
        if (role == Qt::FontRole)
            return text.titleSmall.font();
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == Code)
            return account.code;
        if (index.column() == Name)
            return account.name;
        // The lock is a character of the icon font, so this text depends on the FontRole branch
        // below returning iconFont() for the same column. Accounts that are not locked show
        // nothing there.
        if (index.column() == Lock && account.isLocked)
            return glyphOf(AppIcon::lock);
        return {};
    case Qt::FontRole:
        if (index.column() == Code)
            return MonoTextStyle::mono(text).font();
        if (index.column() == Lock)
            return iconFont(14);
        return {};
    case Qt::ToolTipRole:
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == Lock ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

} // namespace merivane
