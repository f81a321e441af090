#pragma once
// WrappedLabel: a label of wrapped text that lays its text out once for each width it is measured at.
#include <QLabel>

namespace merivane {

// QLabel lays its text out anew each time a layout asks for its height at a width or for its size
// hints, and while a page is built, styled and shown its layouts ask many times for the same widths.
// This label keeps what it measured until its text, font, margins, alignment, wrapping or size
// limits change.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    // Plain text (Qt::PlainText), wrapped at word boundaries.
    explicit WrappedLabel(const QString& text = {}, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // What QLabel's measures depend on.
    struct MeasuredFor {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = -1;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::PlainText;
        bool wordWrap = true;
        QSize minimum;
        int maximumWidth = 0;
        int frameWidth = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const MeasuredFor&) const = default;
    };
    // Drops the measures when what they depend on changed since.
    void forgetChangedMeasures() const;

    mutable MeasuredFor measuredFor_;
    mutable QSize sizeHint_;
    mutable QSize minimumSizeHint_;
    // Heights at widths, the latest first; layouts ask for a few widths at most.
    mutable QList<QSize> heights_;
};

} // namespace merivane
