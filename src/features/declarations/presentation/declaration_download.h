#pragma once
// Saving a declaration as a one-sheet workbook: its title, one row per box and the amount to pay.
#include "core/utils/xlsx_writer.h"
#include "features/declarations/domain/declaration.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace merivane {

// "<code> · <company> · <period>", then label and amount of each box in order, then
// "Totali për pagesë" with the total. The sheet is named after the form's code.
XlsxSheet declarationSheet(const Declaration& declaration);
// "TV-Alfa_Sh_p_k-2025-03": the company name with each run of characters other than ASCII
// letters, digits and "_" as one "_".
QString declarationFileName(const Declaration& declaration);

// Saves the declaration's workbook, then tells the user where it went or why it could not be saved.
QCoro::Task<> downloadDeclaration(QWidget* context, Declaration declaration);

} // namespace merivane
