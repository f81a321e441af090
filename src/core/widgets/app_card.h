#pragma once
// The page surfaces: AppCard (a rounded, outlined surface), PageBody (the page's content column)
// and SectionTitle (a title with an optional trailing view).
#include <QColor>
#include <QWidget>

#include <functional>

class QScrollArea;

class QLabel;

namespace merivane {

class AppCard : public QWidget {
    Q_OBJECT
public:
    struct Options {
        int padding = 16;
        std::function<void()> onTap; // given: the whole card is clickable
        QColor borderColor;          // invalid: the theme's outline colour
        double cornerRadius = 16;
    };
    explicit AppCard(QWidget* child, Options options, QWidget* parent = nullptr);
    explicit AppCard(QWidget* child, QWidget* parent = nullptr);
    QWidget* child() const { return child_; }
    bool isTappable() const { return bool(options_.onTap); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* child_;
    Options options_;
    bool hovered_ = false;
    bool pressed_ = false;
};

// The page content: at the top centre, at most `maxWidth` wide, padded 24 on top and 16 at each
// side in the compact layout or 32 otherwise, and as much as its top below.
class PageBody : public QWidget {
    Q_OBJECT
public:
    PageBody(QWidget* child, int maxWidth, QWidget* parent = nullptr);
    QWidget* child() const { return child_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QWidget* child_;
    int maxWidth_;
};

// A page's content in a PageBody of `maxWidth` that scrolls up and down, framelessly; sideways only
// when the window is narrower than the content can shrink to.
QScrollArea* scrollingPageBody(QWidget* content, int maxWidth, QWidget* parent = nullptr);

// The title in the medium title style filling the row, the trailing view at its right end, 12 below.
class SectionTitle : public QWidget {
    Q_OBJECT
public:
    explicit SectionTitle(const QString& title, QWidget* trailing = nullptr, QWidget* parent = nullptr);
    void setTitle(const QString& title);

private:
    QLabel* title_;
};

} // namespace merivane
