/*
 * Gives a widget that paints its own cards a current card, key handling, a focus ring and an
 * accessible list. The widget has to derive from both QWidget and PaintedCards, call
 * enableCardAccess and pass its key, focus and paint events to the helpers. Key moves and focus go
 * through setCurrentCard, which stores the index, repaints, scrolls and reports the change. The
 * accessible classes ask the same card functions on each call, so they hold no copy of the cards
 * that could go stale.
 */
#include "core/widgets/card_grid_access.h"

#include "core/theme/app_theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

namespace merivane {

namespace {

// One card as assistive technology sees it: a list item with a name, a place and "press".
class CardItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CardItemAccessible(QWidget* grid, PaintedCards* cards, int index)
        : grid_(grid)
        , cards_(cards)
        , index_(index)
    {
    }

    // An item outlives its card when the list shrinks, and then reports itself invalid. The grid
    // is tested first because cards_ is a plain pointer into the same object and may be used just
    // while grid_ is set.
    bool isValid() const override { return grid_ && index_ < cards_->cardCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return cards_->cardName(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = cards_->cardArea(index_);
        // cardArea is in the grid's coordinates, while accessibility clients expect screen
        // coordinates.
        return QRect(grid_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        // The current card stays selected when the grid loses the focus; it counts as focused just
        // while the grid has it.
        if (isValid() && cards_->currentCard() == index_) {
            s.selected = true;
            s.focused = grid_->hasFocus();
        }
        if (!grid_ || !grid_->isVisible())
            s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the class has two bases, and the caller reads the returned void
        // pointer as the action interface, which lies at another address than the first base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            cards_->openCard(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> grid_;
    PaintedCards* cards_;
    int index_;
};

// The grid as a list of its cards. Each card's interface is made once and kept until the grid goes.
class CardGridAccessible : public QAccessibleWidget {
public:
    CardGridAccessible(QWidget* grid, PaintedCards* cards)
        : QAccessibleWidget(grid, QAccessible::List)
        , cards_(cards)
    {
    }
    ~CardGridAccessible() override
    {
        // The cards have no QObject whose destruction would clear them from Qt's accessibility
        // cache, so they are deleted here by id.
        for (const QAccessible::Id id : std::as_const(items_))
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return cards_->cardCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= cards_->cardCount())
            return nullptr;
        // Items are made on first request, hence the mutable hash. Registering hands the item to
        // Qt's cache, which owns it from then on; the hash keeps just the id. Entries beyond a
        // shrunken list stay and are used again when the list grows back.
        if (!items_.contains(index))
            items_.insert(index, QAccessible::registerAccessibleInterface(new CardItemAccessible(widget(), cards_, index)));
        return QAccessible::accessibleInterface(items_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares with the items already made and makes none, so an interface that did not come
        // from child() gives -1.
        for (auto it = items_.cbegin(); it != items_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < cards_->cardCount(); ++i)
            if (cards_->cardArea(i).contains(at))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return widget()->hasFocus() && cards_->currentCard() >= 0 ? child(cards_->currentCard()) : nullptr;
    }

private:
    PaintedCards* cards_;
    mutable QHash<int, QAccessible::Id> items_;
};

QAccessibleInterface* cardGridFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Qt asks an installed factory about objects of other kinds as well. Returning null for
    // anything that is not a card grid lets Qt go on to its other factories.
    if (auto* cards = dynamic_cast<PaintedCards*>(widget))
        return new CardGridAccessible(widget, cards);
    return nullptr;
}

} // namespace

void PaintedCards::enableCardAccess(QWidget* grid)
{
    // The static initialiser runs once per process, so many grids share one installed factory.
    static const bool installed = [] {
        QAccessible::installFactory(cardGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
    grid->setFocusPolicy(Qt::StrongFocus);
}

bool PaintedCards::cardKeyPressed(QWidget* grid, QKeyEvent* event)
{
    const int count = cardCount();
    if (count == 0)
        return false;
    const int columns = qMax(1, cardColumns());
    // Before the first focus current_ is -1 and counts as card 0 here, so a first Right moves to
    // card 1.
    const int current = qBound(0, current_, count - 1);
    int next = current;
    switch (event->key()) {
    // Left and Right run on across rows: with 4 columns, Left from card 4 goes to card 3. Down
    // from card 7 of 10 gives 11, which the range check below turns back into 7.
    case Qt::Key_Left: next = current - 1; break;
    case Qt::Key_Right: next = current + 1; break;
    case Qt::Key_Up: next = current - columns; break;
    case Qt::Key_Down: next = current + columns; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = count - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        setCurrentCard(grid, current);
        // Without a second action this returns false, so the caller can treat the key as unused,
        // although the card has become current.
        if (event->modifiers() & Qt::ControlModifier)
            return openCardAlternate(current);
        openCard(current);
        return true;
    default: return false;
    }
    // A move off the grid's edge stays on the edge's card.
    if (next < 0 || next >= count)
        next = current;
    setCurrentCard(grid, next);
    return true;
}

void PaintedCards::cardsFocused(QWidget* grid)
{
    if (cardCount() > 0)
        setCurrentCard(grid, current_ < 0 ? 0 : qMin(current_, cardCount() - 1));
}

void PaintedCards::cardsChanged(QWidget* grid)
{
    // The index is kept, not the card: after an insertion before it, another card is current. An
    // emptied grid gives -1, the same as before the first focus.
    if (current_ >= cardCount())
        current_ = cardCount() - 1;
    grid->update();
}

void PaintedCards::setCurrentCard(QWidget* grid, int index)
{
    if (index < 0 || index >= cardCount())
        return;
    current_ = index;
    grid->update();
    // The card comes into view in the page that scrolls the grid.
    const QRect area = cardArea(index);
    // Stops at the nearest scroll area whose content holds the grid; scroll areas further out are
    // not moved.
    for (QWidget* up = grid->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up); scroll && scroll->widget() && scroll->widget()->isAncestorOf(grid)) {
            const QPoint centre = grid->mapTo(scroll->widget(), area.center());
            // The margins are half the card plus 8 pixels around its centre. A card of 200 by 120
            // gets 108 and 68, so the whole card and a small border come into view where the
            // viewport has the room.
            scroll->ensureVisible(centre.x(), centre.y(), area.width() / 2 + 8, area.height() / 2 + 8);
            break;
        }
    // The event names the grid and a child index, which Qt resolves through the grid interface's
    // child(), so both must count the cards alike.
    if (grid->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

void PaintedCards::paintCardFocus(QWidget* grid, QPainter& painter, double radius) const
{
    // A paint can come after the cards shrank but before cardsChanged has run, so the upper bound
    // is tested here too.
    if (!grid->hasFocus() || current_ < 0 || current_ >= cardCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AppTheme::of(grid).colors().primary, 2));
    painter.drawRoundedRect(QRectF(cardArea(current_)).adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

} // namespace merivane
