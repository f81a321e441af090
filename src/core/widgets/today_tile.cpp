/*
 * Builds the Today card: a heading above a column of tiles, one for each TodayRow in list order. A
 * tile copies the row's action and runs it on two paths, from a left click on the tile itself and
 * from its button. The tile's look comes from style sheets put together from the row's colour,
 * with the first tile set apart from the rest. With no rows the card holds the heading alone.
 */
#include "core/widgets/today_tile.h"

#include "core/l10n/app_l10n.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/text_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace merivane {

TodayTile::TodayTile(const TodayRow& row, bool first, const QColor& muted, QWidget* parent)
    : QFrame(parent)
    , action_(row.action)
{
    // The name also serves as the selector of the style sheets below, so row.name has to keep to
    // letters, digits, underscores and hyphens.
    setObjectName(QStringLiteral("today_") + row.name);
    setCursor(row.action ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QString colour = QStringLiteral("color: %1;").arg(row.colour.name());
    auto* line = new QHBoxLayout(this);
    // The first tile's margin is smaller because its 3-pixel bar comes on top: 10 and 3 against
    // 12.
    line->setContentsMargins(first ? 10 : 12, 10, 4, 10);
    line->setSpacing(12);
    // Selecting by name keeps the borders off the labels and button inside, which a style sheet
    // without a selector would reach as well.
    if (first)
        setStyleSheet(QStringLiteral("#%1 { border-left: 3px solid %2; border-top: 1px solid %3; }")
                          .arg(objectName(), row.colour.name(), muted.lighter(160).name()));
    else
        setStyleSheet(QStringLiteral("#%1 { border-top: 1px solid %2; }").arg(objectName(), muted.lighter(160).name()));
    auto* icon = new QLabel(glyphOf(AppIcon(row.icon)), this);
    icon->setFont(iconFont(20));
    icon->setStyleSheet(colour);
    line->addWidget(icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* title = styledLabel(row.title, "bodyMedium", nullptr, this);
    title->setObjectName(QStringLiteral("title"));
    title->setWordWrap(true);
    title->setStyleSheet(first ? QStringLiteral("font-weight: 600;") : QStringLiteral("font-weight: 500;"));
    texts->addWidget(title);
    if (!row.subtitle.isEmpty()) {
        auto* subtitle = styledLabel(row.subtitle, "bodySmall", "muted", this);
        subtitle->setObjectName(QStringLiteral("subtitle"));
        texts->addWidget(subtitle);
    }
    line->addLayout(texts, 1);
    if (!row.trailing.isEmpty()) {
        auto* trailing = styledLabel(row.trailing, "labelMedium", nullptr, this);
        trailing->setObjectName(QStringLiteral("trailing"));
        trailing->setStyleSheet(colour);
        line->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    if (!row.actionLabel.isEmpty()) {
        auto* button = new QPushButton(row.actionLabel + QStringLiteral("  ") + glyphOf(AppIcon::arrowForward), this);
        button->setObjectName(QStringLiteral("action"));
        button->setProperty("variant", QStringLiteral("outlined"));
        button->setCursor(Qt::PointingHandCursor);
        // row is a reference that may be gone by the time of the click, so the button holds its
        // own copy.
        const auto action = row.action;
        connect(button, &QPushButton::clicked, this, [action] {
            if (action)
                action();
        });
        line->addWidget(button, 0, Qt::AlignVCenter);
    }
}

void TodayTile::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that ends outside the tile runs nothing, so the user can still back out by dragging
    // away. Calling an empty std::function would throw, hence the last test.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && action_)
        action_();
}

QWidget* todayCard(const AppL10n& l10n, QDate today, const QList<TodayRow>& rows, const QColor& muted)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    head->setContentsMargins(0, 0, 0, 10);
    auto* icon = new QLabel(glyphOf(AppIcon::calendar), content);
    icon->setFont(iconFont(20));
    // The same gold as the dashboards' amber accents.
    icon->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QColor(0xE6, 0xB4, 0x22).name()));
    head->addWidget(icon);
    head->addWidget(styledLabel(l10n.translate("TodayTile", "Today"), "titleMedium", nullptr, content));
    auto* note = new ElidedLabel(l10n.translate("TodayTile", "What needs doing today and this week")
                                 + QStringLiteral(" · ") + formatDate(today));
    setTextStyle(note, "bodySmall", "muted");
    // ElidedLabel may shrink below its text, so in a narrow card the note is cut while the icon
    // and "Today" keep their width.
    head->addWidget(note, 1);
    column->addLayout(head);
    for (qsizetype i = 0; i < rows.size(); ++i)
        column->addWidget(new TodayTile(rows[i], i == 0, muted));
    auto* card = new AppCard(content, AppCard::Options {16, {}, {}, 16});
    card->setObjectName(QStringLiteral("todayCard"));
    return card;
}

} // namespace merivane
