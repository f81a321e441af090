#pragma once
// The import's first step: the user picks a spreadsheet or text file and it is read into a table.
#include "core/utils/table_reader.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QWidget;

namespace merivane {

// Shows a short message to the user (the screen's snack bar).
using ShowMessage = std::function<void(const QString& message)>;

// Opens the file dialog for one .xlsx, .csv or .txt file and reads it away from the UI thread.
// Gives nothing when the user cancels. A file that cannot be read gives nothing too, after
// `showMessage` has told the user why (in the user's language), or a message box when no
// `showMessage` is given.
QCoro::Task<std::optional<ImportedTable>> pickTable(QWidget* parent, ShowMessage showMessage = {});

// The read-error text for a caught error: the prefix "The file could not be read. " and the reason.
QString readErrorText(const std::exception_ptr& error, const AppL10n& l10n);

} // namespace merivane
