/*
 * Answers a layout's size questions from stored measures. Each size method first calls
 * forgetChangedMeasures(), which empties the store when the label's state differs from the one
 * last measured, and then asks QLabel only for what is absent.
 */
#include "core/widgets/wrapped_label.h"

namespace merivane {

namespace {
constexpr qsizetype keptHeights = 4;
}

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
}

void WrappedLabel::forgetChangedMeasures() const
{
    // Polishing may bring the style's font and margins: measured after it, as QLabel does.
    ensurePolished();
    MeasuredFor now {text(), font(), contentsMargins(), margin(), indent(), alignment(), textFormat(), wordWrap(),
                     minimumSize(), maximumWidth(), frameWidth(), layoutDirection()};
    if (now == measuredFor_)
        return;
    measuredFor_ = std::move(now);
    // An invalid QSize means "not measured yet"; the hint methods test for it.
    sizeHint_ = QSize();
    minimumSizeHint_ = QSize();
    heights_.clear();
}

int WrappedLabel::heightForWidth(int width) const
{
    forgetChangedMeasures();
    for (const QSize& known : heights_) {
        if (known.width() == width)
            return known.height();
    }
    const int height = QLabel::heightForWidth(width);
    // A hit does not reorder the list, so the oldest measure leaves first: after widths 100, 200,
    // 300 and 400, measuring 500 drops 100.
    heights_.prepend(QSize(width, height));
    if (heights_.size() > keptHeights)
        heights_.removeLast();
    return height;
}

QSize WrappedLabel::sizeHint() const
{
    forgetChangedMeasures();
    if (!sizeHint_.isValid())
        sizeHint_ = QLabel::sizeHint();
    return sizeHint_;
}

QSize WrappedLabel::minimumSizeHint() const
{
    forgetChangedMeasures();
    if (!minimumSizeHint_.isValid())
        minimumSizeHint_ = QLabel::minimumSizeHint();
    return minimumSizeHint_;
}

} // namespace merivane
