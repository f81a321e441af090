#pragma once
// Labels in the theme's named text styles and colours. The application's style sheet resolves the
// names, so a theme change restyles every label at once.
#include <QLabel>
#include <QMessageBox>

namespace merivane {

// style: a text style of the theme ("titleMedium", "bodySmall", "mono"...); colour: a colour name of
// the sheet ("muted", "primary", "error"...) or nullptr for the style's own colour.
void setTextStyle(QWidget* widget, const char* style, const char* colour = nullptr);
// The label shows `text` as it is (Qt::PlainText): names and notes that came from outside never turn
// into markup. A caller that built its own markup sets Qt::RichText on the label itself.
QLabel* styledLabel(const QString& text, const char* style, const char* colour = nullptr, QWidget* parent = nullptr);
// styledLabel with its text wrapped at word boundaries.
QLabel* wordWrappedLabel(const QString& text, const char* style, const char* colour, QWidget* parent);
// The muted caption above a form's field.
QLabel* fieldLabel(const QString& text, QWidget* parent);
// The muted upper-case caption over a group of fields or a section.
QLabel* groupCaption(const QString& text, QWidget* parent = nullptr);

// A message box that shows `text` as it is (QMessageBox guesses rich text from a leading tag), deleted
// when closed. The caller opens it (open(), never exec()).
QMessageBox* plainMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);

// One line of plain text, cut with an ellipsis at the right when the width does not allow the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);
    void setFullText(const QString& text);
    QString fullText() const { return fullText_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    QString fullText_;
};

} // namespace merivane
