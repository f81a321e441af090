#pragma once
// Tooltips show their text as written, everywhere in the program. Qt draws a tooltip whose text looks
// like markup as rich text; many tooltips carry text from outside (a partner's or an employee's name,
// an imported description, a note another user wrote), and "<b>Arta</b>" or an <img> tag in such a
// text must show as those characters, never as bold type or a picture.
class QCoreApplication;

namespace merivane {

// Installs, once for the application, the filter that shows every widget's tooltip and every item
// view cell's Qt::ToolTipRole as plain text.
void showToolTipsAsWritten(QCoreApplication* application);

} // namespace merivane
