#pragma once
// Saving a stored book as a workbook again, and producing new books, from any office screen.
#include "features/books/domain/atk_book.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace merivane {

// Saves the book's rows as the one-sheet workbook it was produced as, under its file name, then
// tells the user where it went or why it could not be saved.
QCoro::Task<> downloadBook(QWidget* context, AtkBook book);

// Opens the produce dialog (at most 1000 wide and 820 high) over the window of `context`; ends
// when it closes. A finished run closes it and reports the number of books in a snack bar.
QCoro::Task<> showProduceBookDialog(QWidget* context);

} // namespace merivane
