#pragma once
// The closing sheet: one client's month-end closing as the office edits it: steps marked done by
// hand, the client's column on the board fixed or left automatic, a note, and a way into the
// client's workspace.
#include "features/firm/domain/closing_board.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace merivane {

// Opens the sheet of the board entry (a dialog at most 620 wide, a bottom sheet in the compact
// layout); nothing opens when the user does not confirm working on the selected client. Ends when
// the sheet closes.
QCoro::Task<> showClosingSheet(QWidget* context, CompanyClosing entry);

} // namespace merivane
