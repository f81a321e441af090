#pragma once
// ButtonSpinner: a small turning progress circle, shown inside buttons while their action runs.
#include <QWidget>

class QVariantAnimation;

namespace merivane {

class ButtonSpinner : public QWidget {
    Q_OBJECT
public:
    // 16 x 16 with a stroke of 2 in the colour of text on the accent, unless told otherwise.
    explicit ButtonSpinner(QWidget* parent = nullptr, int size = 16, const QColor& colour = QColor());
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor colour_;
    QVariantAnimation* turn_;
};

} // namespace merivane
