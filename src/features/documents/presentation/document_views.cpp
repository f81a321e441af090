/*
 * Draws the folder cards and the rows of the document list. DocumentListModel turns a document
 * into finished texts, one for each role; DocumentRowDelegate reads them in sizeHint to reserve
 * the height and again in paint to draw, so both must lay out the same parts with the same
 * distances. FolderGrid makes a FolderCard for each summary and places the cards itself, without a
 * layout.
 */
#include "features/documents/presentation/document_views.h"

#include "core/l10n/app_l10n.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/text_style.h"
#include "features/documents/presentation/document_actions.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr int rowPadding = 14;
constexpr int iconBox = 40;
constexpr int menuSize = 36;
constexpr int pillHeight = 24;

struct TypeLook {
    AppIcon icon;
    QColor colour;
};

// The comparison is case-sensitive and without a dot: "jpg" gets the image icon, "JPG" or ".jpg"
// the plain file icon. An extension not listed, or an empty one, ends there too.
TypeLook typeLookOf(const QString& extension, const AppColors& c)
{
    static const QStringList tables {QStringLiteral("xlsx"), QStringLiteral("xls"), QStringLiteral("csv")};
    static const QStringList texts {QStringLiteral("docx"), QStringLiteral("doc")};
    static const QStringList images {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                     QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("heic")};
    if (extension == QLatin1String("pdf"))
        return {AppIcon::pictureAsPdf, QColor(0xB3, 0x26, 0x1E)};
    if (tables.contains(extension))
        return {AppIcon::tableChart, QColor(0x2F, 0x8F, 0x5B)};
    if (texts.contains(extension))
        return {AppIcon::description, c.secondary};
    if (images.contains(extension))
        return {AppIcon::image, QColor(0x8C, 0x6D, 0x00)};
    if (extension == QLatin1String("zip"))
        return {AppIcon::archive, c.onSurfaceVariant};
    return {AppIcon::insertDriveFile, c.onSurfaceVariant};
}

// The pills of a row, left to right: the folder (neutral, with a folder icon), the invoice (accent).
struct RowPill {
    QString label;
    PillTone tone;
    bool hasIcon;
};

// Used by sizeHint and paint alike, so room is reserved exactly when there is a pill to draw. An
// empty text from the model means no pill.
QList<RowPill> pillsOf(const QModelIndex& index)
{
    QList<RowPill> pills;
    const QString folder = index.data(DocumentListModel::FolderPillRole).toString();
    if (!folder.isEmpty())
        pills.append({folder, PillTone::neutral, true});
    const QString invoice = index.data(DocumentListModel::InvoicePillRole).toString();
    if (!invoice.isEmpty())
        pills.append({invoice, PillTone::accent, false});
    return pills;
}

// A folder card: icon, title (two lines at most), the count and the last upload.
class FolderCard : public QWidget {
public:
    FolderCard(const FolderSummary& summary, const AppL10n& t, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("folder-") + summary.folder.key);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto* icon = new QLabel(glyphOf(AppIcon::folder), content);
        icon->setFont(iconFont(30));
        icon->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(parent).colors().primary.name()));
        layout->addWidget(icon);
        // Takes up the spare height, so the icon stays at the top and the texts at the bottom of
        // the card.
        layout->addStretch(1);
        auto* title = styledLabel(folderTitle(t, summary.folder), "titleSmall", nullptr, content);
        title->setObjectName(QStringLiteral("folderTitle"));
        title->setWordWrap(true);
        // A longer title is cut after two lines, so it cannot crowd out the labels below it; a
        // line spacing of 20 allows 42.
        title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
        layout->addWidget(title);
        const QString count = summary.count == 0 ? t.translate("DocumentViews", "No files yet")
                                                 : t.translate("DocumentViews", "%n files", nullptr, summary.count);
        auto* countLabel = styledLabel(count, "bodySmall", "muted", content);
        countLabel->setObjectName(QStringLiteral("folderCount"));
        layout->addWidget(countLabel);
        if (summary.lastUpload) {
            auto* last = styledLabel(t.translate("DocumentViews", "Last upload %1").arg(formatDate(*summary.lastUpload)),
                                     "bodySmall", "muted", content);
            last->setObjectName(QStringLiteral("folderLastUpload"));
            layout->addWidget(last);
        }
        AppCard::Options options;
        options.onTap = std::move(onTap);
        auto* card = new AppCard(content, options, this);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(card);
    }
};

} // namespace

// Both maps are stored before the base call, so that data() already finds them when the views read
// the new rows. An empty folderTitles switches the folder pill off for the whole list.
void DocumentListModel::setRows(QList<BusinessDocument> rows, QHash<QString, QString> folderTitles,
                                QHash<QString, QString> invoiceNumbers, std::shared_ptr<const AppL10n> l10n)
{
    // The pills' texts change with the rows: the same reset repaints both.
    folderTitles_ = std::move(folderTitles);
    invoiceNumbers_ = std::move(invoiceNumbers);
    RowsModel::setRows(std::move(rows), std::move(l10n));
}

// An index without a row gives an empty value. The translation is dereferenced for any row, so
// setRows needs a valid one whenever it gets rows.
QVariant DocumentListModel::data(const QModelIndex& index, int role) const
{
    const BusinessDocument* row = rowAt(index);
    if (!row)
        return {};
    const BusinessDocument& document = *row;
    const AppL10n& t = *l10n_;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return document.name;
    case InfoRole: {
        QStringList parts {formatFileSize(document.size), formatDateTime(document.createdAt)};
        if (!document.uploadedByName.isEmpty())
            parts.append(t.translate("DocumentViews", "by %1").arg(document.uploadedByName));
        return parts.join(QStringLiteral(" · "));
    }
    case NoteRole: return document.note;
    case FolderPillRole:
        if (folderTitles_.isEmpty())
            return QString();
        // A key without a title in the map is shown as it stands, so the pill still tells where
        // the document lies.
        return folderTitles_.value(document.folder, document.folder);
    case InvoicePillRole: {
        if (!document.linkedInvoiceId)
            return QString();
        // A link to an invoice whose number is not in the map gives no pill, rather than one
        // without a number.
        const auto number = invoiceNumbers_.constFind(*document.linkedInvoiceId);
        return number == invoiceNumbers_.constEnd() ? QString() : t.translate("DocumentViews", "Invoice %1").arg(*number);
    }
    case ExtensionRole: return document.extension();
    default: return {};
    }
}

// Measured from the row's right edge, where QRect::right() is left + width - 1: a row 600 wide
// starting at 0 puts the button at x = 555, 10 below the top and 36 square. paint ends the text
// column 8 before it.
QRect DocumentRowDelegate::menuRect(const QRect& row)
{
    return {row.right() - 8 - menuSize, row.top() + rowPadding - 4, menuSize, menuSize};
}

// Adds up the parts that paint draws: padding, title and info line, then 4 plus one or two lines
// for a note, and 32 for pills. A distance changed there has to change here too, or rows get cut
// off or gape. Only the height counts; paint takes its width from the row.
QSize DocumentRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const QFontMetrics title(theme.text().titleSmall.font());
    const QFontMetrics small(theme.text().bodySmall.font());
    int height = rowPadding * 2 + title.height() + 2 + small.height();
    const QString note = index.data(DocumentListModel::NoteRole).toString();
    if (!note.isEmpty()) {
        // Estimates paint's text column as 134 less than the widget: 600 gives 466. For a row of
        // that full width paint itself gets 479, so a note close to the limit is given room for
        // two lines rather than too little.
        const int width = option.widget ? option.widget->width() - (iconBox + 2 * rowPadding + 14 + menuSize + 16) : 600;
        const int lines = small.horizontalAdvance(note) > width || note.contains(u'\n') ? 2 : 1;
        height += 4 + lines * small.lineSpacing();
    }
    if (!pillsOf(index).isEmpty())
        height += 8 + pillHeight;
    return {1, height};
}

void DocumentRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    // The view hands the same painter to the next row, so the fonts, pens and brushes set below
    // must not leak out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(row, theme.hoverColor());
    if (index.row() > 0) {
        painter->setPen(QPen(c.outlineVariant, 1));
        painter->drawLine(row.left() + rowPadding, row.top(), row.right() - rowPadding, row.top());
    }

    const TypeLook look = typeLookOf(index.data(DocumentListModel::ExtensionRole).toString(), c);
    const QRectF icon(row.left() + rowPadding, row.top() + rowPadding, iconBox, iconBox);
    QColor wash = look.colour;
    wash.setAlphaF(0.12);
    painter->setPen(Qt::NoPen);
    painter->setBrush(wash);
    painter->drawRoundedRect(icon, 10, 10);
    painter->setPen(look.colour);
    painter->setFont(iconFont(22));
    painter->drawText(icon, Qt::AlignCenter, glyphOf(look.icon));

    const QRect menu = menuRect(row);
    painter->setPen(c.onSurfaceVariant);
    // Still uses the icon font set for the type icon, so it has to be drawn before the title font
    // is chosen.
    painter->drawText(menu, Qt::AlignCenter, glyphOf(AppIcon::moreVert));

    const int left = int(icon.right()) + 14;
    const int width = qMax(0, menu.left() - 8 - left);
    const QFont titleFont = theme.text().titleSmall.font();
    const QFont smallFont = theme.text().bodySmall.font();
    const QFontMetrics title(titleFont);
    const QFontMetrics small(smallFont);
    int y = row.top() + rowPadding;
    painter->setFont(titleFont);
    painter->setPen(c.onSurface);
    painter->drawText(QRect(left, y, width, title.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      title.elidedText(index.data(DocumentListModel::NameRole).toString(), Qt::ElideRight, width));
    y += title.height() + 2;
    painter->setFont(smallFont);
    painter->setPen(c.onSurfaceVariant);
    painter->drawText(QRect(left, y, width, small.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      small.elidedText(index.data(DocumentListModel::InfoRole).toString(), Qt::ElideRight, width));
    y += small.height();

    const QString note = index.data(DocumentListModel::NoteRole).toString();
    if (!note.isEmpty()) {
        y += 4;
        const int lines = small.horizontalAdvance(note) > width || note.contains(u'\n') ? 2 : 1;
        const QRect noteRect(left, y, width, lines * small.lineSpacing());
        painter->setPen(c.onSurface);
        // Two lines at most: the second ends with an ellipsis when the note goes on.
        const QString first = note.section(u'\n', 0, 0);
        QString shown = first;
        int fit = 0;
        // Finds the longest start of the first line that fits, letter by letter and so possibly
        // ending within a word. The whole prefix is measured each time, because kerning keeps
        // single widths from adding up.
        while (fit < first.size() && small.horizontalAdvance(first.left(fit + 1)) <= width)
            ++fit;
        if (lines == 2) {
            // The second line takes the rest of an overlong first line, or else the lines that
            // follow it. simplified() turns further line breaks into spaces, so a note with the
            // lines "a", "b" and "c" shows "a" above "b c".
            const QString rest = (fit < first.size() ? first.mid(fit) : note.section(u'\n', 1)).trimmed();
            shown = first.left(fit) + u'\n' + small.elidedText(rest.simplified(), Qt::ElideRight, width);
        }
        painter->drawText(noteRect, Qt::AlignLeft | Qt::AlignTop, shown);
        y += noteRect.height();
    }

    const QList<RowPill> pills = pillsOf(index);
    if (!pills.isEmpty()) {
        y += 8;
        int x = left;
        const QFont pillFont = theme.text().labelMedium.font();
        painter->setFont(pillFont);
        // Measured on the painter: its device may round glyphs unlike the screen.
        const QFontMetrics pillMetrics = painter->fontMetrics();
        for (const RowPill& pill : pills) {
            const int iconWidth = pill.hasIcon ? 18 : 0;
            // As wide as the label plus 24, and 18 more with an icon, but not beyond the text
            // column. In a column of 120, a folder label of 60 gives a pill of 102 and the next
            // one would start at 108; the 12 left are too few, so it is not drawn.
            const int pillWidth = qMin(width - (x - left), pillMetrics.horizontalAdvance(pill.label) + 24 + iconWidth);
            if (pillWidth <= 24)
                break;
            const QRectF shape(x, y, pillWidth, pillHeight);
            const auto [fill, ink] = AppPill::coloursOf(pill.tone, theme);
            painter->setPen(Qt::NoPen);
            painter->setBrush(fill);
            painter->drawRoundedRect(shape, pillHeight / 2.0, pillHeight / 2.0);
            painter->setPen(ink);
            QRect text = shape.toRect().adjusted(10, 0, -10, 0);
            if (pill.hasIcon) {
                painter->setFont(iconFont(14));
                painter->drawText(QRect(text.left(), text.top(), 16, text.height()), Qt::AlignCenter, glyphOf(AppIcon::folder));
                text.setLeft(text.left() + iconWidth);
            }
            painter->setFont(pillFont);
            painter->drawText(text, Qt::AlignCenter, pillMetrics.elidedText(pill.label, Qt::ElideRight, text.width()));
            x += pillWidth + 6;
        }
    }
    painter->restore();
}

FolderGrid::FolderGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("folderGrid"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The limits belong to the wider step: 759 still gives two columns, 760 gives three and 1000 gives
// four.
int FolderGrid::columnsFor(int width)
{
    if (width < 760)
        return 2;
    if (width < 1000)
        return 3;
    return 4;
}

// Replaces all cards. Deleting a child also removes it from its parent, and the list is cleared at
// once, so place() meets no stale pointer.
void FolderGrid::setFolders(const QList<FolderSummary>& summaries, const AppL10n& t, std::function<void(const QString&)> onOpen)
{
    qDeleteAll(cards_);
    cards_.clear();
    for (const FolderSummary& summary : summaries) {
        const QString key = summary.folder.key;
        auto* card = new FolderCard(summary, t, [onOpen, key] { onOpen(key); }, this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        card->show();
        cards_.append(card);
    }
    place();
    updateGeometry();
}

// Has to keep to the formula of place(), which compares this result with the real height. A card
// 240 wide is 208 high in two columns and 165 in three or four. Rows are rounded up: five cards in
// three columns give (5 + 2) / 3 = 2. Without cards the height is 0.
int FolderGrid::heightForWidth(int width) const
{
    const int columns = columnsFor(width);
    const double cardWidth = (width - gap * (columns - 1)) / double(columns);
    const int cardHeight = int(cardWidth / (columns == 2 ? 1.15 : 1.45));
    const int rows = int((cards_.size() + columns - 1) / columns);
    return rows == 0 ? 0 : rows * cardHeight + (rows - 1) * gap;
}

// The height follows the current width, so the hint goes stale on a resize and place() has to
// announce it. 900 stands in while there is no width yet.
QSize FolderGrid::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 900;
    return {width, heightForWidth(width)};
}

void FolderGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

// Fills the grid row by row: in three columns the card with index 4 goes to column 1 of row 1,
// both counted from 0.
void FolderGrid::place()
{
    const int width = this->width();
    columns_ = columnsFor(width);
    const double cardWidth = (width - gap * (columns_ - 1)) / double(columns_);
    const int cardHeight = int(cardWidth / (columns_ == 2 ? 1.15 : 1.45));
    for (int i = 0; i < cards_.size(); ++i) {
        const int column = i % columns_;
        const int row = i / columns_;
        // Rounded only here, from the exact card width, so lost fractions do not add up from
        // column to column.
        cards_.at(i)->setGeometry(int(column * (cardWidth + gap)), row * (cardHeight + gap), int(cardWidth), cardHeight);
    }
    // Asked only when the height does not fit, since resizeEvent comes through here and a request
    // each time would set off needless layout passes.
    if (height() != heightForWidth(width))
        updateGeometry();
}

} // namespace merivane
