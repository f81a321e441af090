#pragma once
// Keyboard and assistive access for a widget that paints a grid of cards itself. While the grid has
// the focus one card is the current one: the arrow keys, Home and End move it, Enter opens it and
// Ctrl+Enter runs the card's second action where it has one; the current card carries a focus
// ring. Assistive technology sees the grid as a list and each card as an item with its own name,
// place and press action.
#include <QRect>
#include <QString>

class QKeyEvent;
class QPainter;
class QWidget;

namespace merivane {

class PaintedCards {
public:
    virtual ~PaintedCards() = default;
    virtual int cardCount() const = 0;
    virtual int cardColumns() const = 0;
    virtual QRect cardArea(int index) const = 0;
    // The card's name for assistive technology: what a sighted user reads on it first.
    virtual QString cardName(int index) const = 0;
    virtual void openCard(int index) = 0;
    // The card's second action (Ctrl+Enter); false when it has none.
    virtual bool openCardAlternate(int) { return false; }

    // The current card, or -1 before the grid first had the focus.
    int currentCard() const { return current_; }

protected:
    // Makes `grid` (the widget that is these cards) focusable and known to assistive technology.
    void enableCardAccess(QWidget* grid);
    // From the grid's keyPressEvent: true when the key was a card key and was used.
    bool cardKeyPressed(QWidget* grid, QKeyEvent* event);
    // From the grid's focusInEvent: the first card becomes current when none is.
    void cardsFocused(QWidget* grid);
    // After the cards changed: the current card stays within them.
    void cardsChanged(QWidget* grid);
    // Makes the card current (a click, a key), shows it and tells assistive technology.
    void setCurrentCard(QWidget* grid, int index);
    // At the end of the grid's paintEvent: the ring around the current card while the grid has the focus.
    void paintCardFocus(QWidget* grid, QPainter& painter, double radius) const;

private:
    int current_ = -1;
};

} // namespace merivane
