#pragma once
// WindowOverlay: a modal dialog over the whole of the window it opens on, following that window
// as it moves and resizes: the theme's scrim all around and a panel on the surface colour, which
// the subclass places. A press on the scrim closes it as a cancel does.
#include <QDialog>
#include <QPointer>

namespace merivane {

class WindowOverlay : public QDialog {
public:
    WindowOverlay(QWidget* window, const QString& objectName, const QString& panelName);
    QWidget* panel() const { return panel_; }
    // Covers the window again and places the panel.
    void place();

protected:
    // Puts the panel where it belongs in the overlay's own rectangle.
    virtual void placePanel() = 0;
    QWidget* hostWindow() const { return window_; }
    // A panel over the whole overlay is drawn square and without an outline.
    void setPanelFills(bool fills);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void coverWindow();

    QPointer<QWidget> window_;
    QWidget* panel_;
    bool fills_ = false;
};

} // namespace merivane
