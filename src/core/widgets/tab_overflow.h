#pragma once
// TabOverflowRow: a tab bar that keeps its tabs whole in a narrow window. The tabs that do not fit
// leave the bar for a menu behind a "more" button at its end; the current tab always stays on the
// bar, so choosing a tab from the menu brings it onto the bar in place of the last one that fits.
#include <QWidget>

class QPushButton;
class QTabBar;

namespace merivane {

class TabOverflowRow : public QWidget {
    Q_OBJECT
public:
    explicit TabOverflowRow(QWidget* parent = nullptr);
    // The bar the owner fills and listens to as to any tab bar.
    QTabBar* tabBar() const;
    void setMoreLabel(const QString& label);
    // Shown only while some tabs are folded away.
    QPushButton* moreButton() const { return more_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fold();
    void openMore();
    class Bar;
    Bar* bar_;
    QPushButton* more_;
};

} // namespace merivane
