/*
 * Lays out labelled figures from strings that are already formatted; nothing is calculated here.
 * The two card classes have their inner widget built by a file-local function and pass it to the
 * AppCard constructor, while TotalsBlock fills its own grid. There are no setters for the contents
 * here: each widget is filled once, in its constructor.
 */
#include "core/widgets/figures.h"

#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace merivane {

namespace {
QWidget* statContent(const QString& label, const QString& value, AppIcon icon, const QColor& valueColor)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* glyph = styledLabel(glyphOf(icon), "labelSmall", "muted", content);
    glyph->setFont(iconFont(14));
    top->addWidget(glyph);
    // The caption gets the row's stretch and elides, so a long label is shortened instead of
    // widening the tile.
    auto* caption = new ElidedLabel(label.toUpper(), content);
    caption->setObjectName(QStringLiteral("statLabel"));
    setTextStyle(caption, "labelSmall", "muted");
    top->addWidget(caption, 1);
    column->addLayout(top);
    auto* figure = new QLabel(content);
    // Plain text keeps a value containing characters such as < or & from being read as markup.
    figure->setTextFormat(Qt::PlainText);
    figure->setText(value);
    figure->setObjectName(QStringLiteral("statValue"));
    // An invalid valueColor adds no colour rule, so the sheet's colour stays; pure red adds "
    // color: #ff0000;" after the size.
    setTextStyle(figure, "monoStrong");
    // The figure style at 20: the sheet sets the family and colour, the size and a chosen colour follow here.
    figure->setStyleSheet(QStringLiteral("font-size: %1pt;%2")
                              .arg(pointsForPixels(20), 0, 'f', 2)
                              .arg(valueColor.isValid() ? QStringLiteral(" color: %1;").arg(valueColor.name()) : QString()));
    column->addWidget(figure);
    return content;
}

// Builds one grid row per fact, with the title and its gap left out when the title is empty.
QWidget* factsContent(const QString& title, const QList<Fact>& facts)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!title.isEmpty()) {
        column->addWidget(styledLabel(title, "titleSmall", nullptr, content));
        column->addSpacing(12);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < facts.size(); ++i) {
        auto* label = styledLabel(facts[i].label, "bodySmall", "muted", content);
        // The fixed width equals the minimum of column 0, so values start at the same x in every
        // row and a long label wraps instead of pushing its value aside.
        label->setFixedWidth(150);
        label->setWordWrap(true);
        // Top alignment keeps the label level with the first line of a value that wraps.
        grid->addWidget(label, i, 0, Qt::AlignTop);
        auto* value = styledLabel(FactsCard::shownValue(facts[i].value), "bodyMedium", nullptr, content);
        value->setObjectName(QStringLiteral("factValue"));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, i, 1, Qt::AlignTop);
    }
    column->addLayout(grid);
    return content;
}
} // namespace

StatTile::StatTile(const QString& label, const QString& value, AppIcon icon, const QColor& valueColor, QWidget* parent)
    : AppCard(statContent(label, value, icon, valueColor), parent)
{
}

FactsCard::FactsCard(const QString& title, const QList<Fact>& facts, QWidget* parent)
    : AppCard(factsContent(title, facts), parent)
{
}

// Only an empty string becomes the dash; a value made of spaces is shown as it is.
QString FactsCard::shownValue(const QString& value) { return value.isEmpty() ? QStringLiteral("–") : value; }

TotalsBlock::TotalsBlock(const QList<TotalLine>& lines, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(3);
    // Column 0 takes the spare width and its labels are right-aligned, so each label ends 16
    // pixels before the value column however wide the block is.
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 120);
    for (int i = 0; i < lines.size(); ++i) {
        const TotalLine& line = lines[i];
        auto* label = new ElidedLabel(line.label, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextStyle(label, line.strong ? "titleSmall" : "bodySmall");
        grid->addWidget(label, i, 0);
        auto* value = styledLabel(line.value, line.strong ? "monoStrong" : "mono", nullptr, this);
        value->setObjectName(QStringLiteral("totalValue"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(120);
        // A strong line is set larger on top of its monoStrong style; the other lines keep the
        // size of their style.
        if (line.strong)
            value->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(pointsForPixels(16), 0, 'f', 2));
        grid->addWidget(value, i, 1);
    }
}

} // namespace merivane
