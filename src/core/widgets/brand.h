#pragma once
// The brand: BrandMark (the drawn logo) and BrandLockup (logo and product name).
#include <QWidget>

class QPainter;

namespace merivane {

namespace BrandColors {
inline constexpr QRgb gold = 0xFFE6B422;
inline constexpr QRgb lightGold = 0xFFF2C230;
inline constexpr QRgb dark = 0xFF1B1D20;
inline constexpr QRgb cardDark = 0xFF232629;
} // namespace BrandColors

// The logo on a square of `size`; in a rectangle that is not square it scales by the shorter side.
class BrandMark : public QWidget {
    Q_OBJECT
public:
    explicit BrandMark(double size, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Draws the mark into `area` from its top left, in units of the shorter side / 100.
    static void paint(QPainter& painter, const QRectF& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double size_;
};

// The mark and "MERIVANE" in a row, in the text colour of the dark theme on dark, else of the theme.
class BrandLockup : public QWidget {
    Q_OBJECT
public:
    BrandLockup(double size, bool onDark, QWidget* parent = nullptr);
    QString productName() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();
    bool onDark_;
    class ElidedLabel* name_;
};

} // namespace merivane
