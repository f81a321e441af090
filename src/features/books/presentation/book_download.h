#pragma once
// Saving a stored book as a workbook again, and producing new books, from any office screen.
#include "features/books/domain/atk_book.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace merivane {

// Saves the book's rows as the one-sheet workbook it was produced as, under its file name, then
// tells the user where it went or why it could not be saved.
QCoro::Task<> downloadBook(QWidget* context, AtkBook book);

// Opens the production of purchase and sales books for chosen clients and periods; no result.
// TODO(#63): the dialog itself comes with the ATK books page; until then this leads to that page.
QCoro::Task<> showProduceBookDialog(QWidget* context);

} // namespace merivane
