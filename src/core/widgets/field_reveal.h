#pragma once
// Bringing a form's field into view when the form points at it.
class QWidget;

namespace merivane {

// Scrolls every scroll area `field` lies in so that it shows, as a form does with the first field
// whose check failed: a message above the visible part of a form is a message nobody reads.
void revealField(QWidget* field);

} // namespace merivane
