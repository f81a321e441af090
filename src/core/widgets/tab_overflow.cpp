#include "core/widgets/tab_overflow.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/row_folding.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

namespace merivane {

// A tab bar that tells what each of its tabs needs, shown or not.
class TabOverflowRow::Bar : public QTabBar {
public:
    using QTabBar::QTabBar;
    int widthOf(int index) const { return tabSizeHint(index).width(); }
};

namespace {
constexpr int spacing = 8;
} // namespace

TabOverflowRow::TabOverflowRow(QWidget* parent)
    : QWidget(parent)
    , bar_(new Bar(this))
    , more_(new QPushButton(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(bar_);
    more_->setObjectName(QStringLiteral("moreTabs"));
    more_->setProperty("variant", QStringLiteral("text"));
    more_->setAutoDefault(false);
    more_->setCursor(Qt::PointingHandCursor);
    // The label, then a chevron down.
    more_->setLayoutDirection(Qt::RightToLeft);
    more_->hide();
    connect(more_, &QPushButton::clicked, this, &TabOverflowRow::openMore);
    row->addWidget(more_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    connect(bar_, &QTabBar::currentChanged, this, [this] { fold(); });
}

QTabBar* TabOverflowRow::tabBar() const { return bar_; }

void TabOverflowRow::setMoreLabel(const QString& label)
{
    more_->setText(label);
    more_->setIcon(iconOf(AppIcon::expandMore, AppTheme::of(this).colors().primary, 18));
    fold();
}

QSize TabOverflowRow::sizeHint() const
{
    // Every tab on the bar.
    int width = 0;
    for (int i = 0; i < bar_->count(); ++i)
        width += bar_->widthOf(i);
    return {width, qMax(bar_->sizeHint().height(), more_->sizeHint().height())};
}

QSize TabOverflowRow::minimumSizeHint() const
{
    // The current tab and the menu of the others.
    const int current = bar_->currentIndex() >= 0 ? bar_->widthOf(bar_->currentIndex()) : 0;
    return {current + spacing + more_->sizeHint().width(), sizeHint().height()};
}

bool TabOverflowRow::event(QEvent* event)
{
    // A tab added, taken away or renamed asks its parent for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        fold();
    return QWidget::event(event);
}

void TabOverflowRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fold();
}

void TabOverflowRow::fold()
{
    const int count = bar_->count();
    // The current tab first, then the others in their order while they fit before the button.
    QList<int> widths;
    for (int i = 0; i < count; ++i)
        widths.push_back(bar_->widthOf(i));
    const QList<bool> shown = shownInRow(widths, 0, width(), more_->sizeHint().width() + spacing, bar_->currentIndex());
    bool folded = false;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        folded = folded || !shown[i];
        if (bar_->isTabVisible(i) != shown[i]) {
            bar_->setTabVisible(i, shown[i]);
            changed = true;
        }
    }
    // The bar's own size follows the tabs it shows; its layout has to hear of it.
    if (changed)
        bar_->updateGeometry();
    if (more_->isHidden() == folded)
        more_->setVisible(folded);
}

void TabOverflowRow::openMore()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("foldedTabs"));
    for (int i = 0; i < bar_->count(); ++i) {
        if (bar_->isTabVisible(i))
            continue;
        QAction* action = menu->addAction(bar_->tabText(i));
        connect(action, &QAction::triggered, this, [this, i] { bar_->setCurrentIndex(i); });
    }
    menu->popup(more_->mapToGlobal(QPoint(0, more_->height())));
}

} // namespace merivane
