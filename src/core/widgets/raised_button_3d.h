#pragma once
// RaisedButton3D: the large button of the onboarding pages, primary (gold) or secondary (dark).
#include "core/theme/app_icons.h"

#include <QAbstractButton>

#include <functional>

namespace merivane {

class ButtonSpinner;

class RaisedButton3D : public QAbstractButton {
    Q_OBJECT
public:
    struct Options {
        AppIcon icon = AppIcon::none;
        bool busy = false;
        bool primary = true;
        int height = 54;
    };
    RaisedButton3D(const QString& label, std::function<void()> onPressed, Options options, QWidget* parent = nullptr);
    RaisedButton3D(const QString& label, std::function<void()> onPressed, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // No action: the button is dimmed and ignores clicks.
    void setOnPressed(std::function<void()> onPressed);
    // While busy: dimmed, ignores clicks and shows the spinner in place of the icon.
    void setBusy(bool busy);
    bool isBusy() const { return options_.busy; }
    // Whether a click runs the action: an action is given and the button is not busy.
    bool isActive() const { return onPressed_ && !options_.busy; }
    // 1 when active, 0.55 otherwise.
    double fillOpacity() const { return isActive() ? 1.0 : 0.55; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    QColor textColour() const;
    std::function<void()> onPressed_;
    Options options_;
    ButtonSpinner* spinner_ = nullptr;
};

} // namespace merivane
