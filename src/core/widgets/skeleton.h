#pragma once
// Loading placeholders: Skeleton bars with a shimmer, and the card, list and page layouts made of them.
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace merivane {

// A bar with a light band sweeping from left to right once every 1.4 seconds while it is shown.
class Skeleton : public QWidget {
    Q_OBJECT
public:
    // No width: as wide as the layout allows.
    Skeleton(std::optional<int> width, int height, double cornerRadius, QWidget* parent = nullptr);
    bool isShimmering() const;
    // The gradient's start x (in -1..1 units of the bar) at animation value v in [0, 1].
    static double bandStartAt(double v) { return 2 * (2 * v - 0.5) - 1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double radius_;
    QVariantAnimation* shimmer_;
};

// A card-shaped panel of the given height with three bars.
class SkeletonCard : public QWidget {
    Q_OBJECT
public:
    explicit SkeletonCard(int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// `rows` rows of three bars, each `rowHeight` high.
class SkeletonList : public QWidget {
    Q_OBJECT
public:
    SkeletonList(int rows, int rowHeight, QWidget* parent = nullptr);
};

// A whole page loading: title bars, an optional row of `cards` cards, and a list.
class SkeletonPage : public QWidget {
    Q_OBJECT
public:
    explicit SkeletonPage(int cards, QWidget* parent = nullptr);
};

} // namespace merivane
