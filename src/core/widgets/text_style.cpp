/*
 * Builds labels and message boxes that show their text literally, and marks widgets with the
 * textStyle and textColor properties for the application's style sheet to match. The label helpers
 * all end in styledLabel, which goes through setTextStyle. ElidedLabel keeps the full text apart
 * from the shown one and cuts it again when the text, width, font or style changes.
 */
#include "core/widgets/text_style.h"

#include <QEvent>
#include <QStyle>

namespace merivane {

void setTextStyle(QWidget* widget, const char* style, const char* colour)
{
    widget->setProperty("textStyle", QString::fromLatin1(style));
    // An invalid QVariant removes the property, so a colour left from an earlier call no longer
    // matches.
    widget->setProperty("textColor", colour ? QVariant(QString::fromLatin1(colour)) : QVariant());
    // Properties are matched when the widget is polished: a widget not polished yet takes them then,
    // once it has its place; one already polished is polished again.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

QLabel* styledLabel(const QString& text, const char* style, const char* colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    setTextStyle(label, style, colour);
    return label;
}

QLabel* fieldLabel(const QString& text, QWidget* parent) { return styledLabel(text, "labelMedium", "muted", parent); }

QLabel* groupCaption(const QString& text, QWidget* parent) { return fieldLabel(text.toUpper(), parent); }

QLabel* wordWrappedLabel(const QString& text, const char* style, const char* colour, QWidget* parent)
{
    auto* label = styledLabel(text, style, colour, parent);
    label->setWordWrap(true);
    return label;
}

QMessageBox* plainMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    // The text is left out here because the box would take it before the plain format is set.
    auto* box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Ignored lets a layout make the label narrower than its sizeHint, which is what gives elide
    // something to cut.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text)
{
    fullText_ = text;
    setToolTip(QString());
    elide();
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    // A little slack: advances are rounded, and a text exactly as wide as its box would be cut.
    return {fontMetrics().horizontalAdvance(fullText_) + 6, QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide()
{
    // The 2 held back here fit inside the 6 that sizeHint adds: a text 100 wide asks for 106 and
    // may use 104, so it stays whole. qMax covers a width below 2.
    const QString shown = fontMetrics().elidedText(fullText_, Qt::ElideRight, qMax(0, width() - 2));
    if (shown != text())
        setText(shown);
}

} // namespace merivane
