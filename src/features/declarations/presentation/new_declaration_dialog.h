#pragma once
// Starting a new declaration from anywhere in the office's screens.
#include <QCoro/QCoroTask>

class QWidget;

namespace merivane {

// Opens the new-declaration dialog; its result is not read.
// TODO(#64): the dialog itself comes with the VAT and declarations pages; until then this leads to
// the declarations page, where declarations are prepared.
QCoro::Task<> showNewDeclarationDialog(QWidget* context);

} // namespace merivane
