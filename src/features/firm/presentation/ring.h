#pragma once
// Ring: the month-end closing's progress as a circle: a faint track, an arc from the top clockwise
// for the share done (green once everything is done, amber before), and "<done>/<total>" with the
// percent in the middle. Drawn for the dark progress panel.
#include <QColor>
#include <QWidget>

namespace merivane {

class Ring : public QWidget {
    Q_OBJECT
public:
    static inline const QColor doneColour {0x6F, 0xCF, 0x97};
    static inline const QColor progressColour {0xF2, 0xC2, 0x30};

    Ring(int done, int total, int size, QWidget* parent = nullptr);
    void setCounts(int done, int total);
    void setDiameter(int size);
    // done / total within 0..1; 0 when there is nothing to do.
    double value() const;
    QColor arcColour() const;
    int diameter() const { return size_; }

    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int done_;
    int total_;
    int size_;
};

} // namespace merivane
