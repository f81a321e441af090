#pragma once
// showImportDialog: the import of a register from Excel or CSV. The user downloads the template or
// picks a file, the caller's parser turns the table into records, the user sees what was
// recognised and confirms; only then are the records handed back. Nothing is stored here: the
// caller saves what it gets.
#include "core/utils/parsed_import.h"
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace merivane {

// What the first dialog offers: its title and explanation, and the template sheet (one header row,
// a few example rows) saved as templateName + ".xlsx".
struct ImportDialogTexts {
    QString title;
    QString intro;
    XlsxSheet templateSheet;
    QString templateName;
};

namespace import_dialog {

// How many recognised records the preview lists before it ends with "…".
inline constexpr int previewLines = 8;

// Step one: gives the table the user picked, or nothing (cancelled, dialog closed, caller gone).
// A file that cannot be read is reported in a snack bar while the dialog stays open.
QCoro::Task<std::optional<ImportedTable>> chooseTable(QPointer<QWidget> caller, ImportDialogTexts texts);

// Runs `work` on a worker thread; what it raises is raised again on the caller's thread.
QCoro::Task<> runAway(std::function<void()> work);

// Tells the user that the parser failed on the table, or recognised nothing in it.
void reportParseFailure(QWidget* caller, std::exception_ptr error);
void reportNothingRecognised(QWidget* caller);

// Step two: the preview of `recognised` records (`lines` describe the first ones); true when the
// user confirms the import.
QCoro::Task<bool> confirmPreview(QPointer<QWidget> caller, int recognised, int skipped, QList<QString> lines);

} // namespace import_dialog

// The whole flow. `parse` runs on a worker thread (a large file must not freeze the window), so it
// must depend on the table alone; `describe` gives the preview line of one record. The result is
// every recognised record once the user confirms, and nothing in every other case.
template <class T>
QCoro::Task<std::optional<QList<T>>> showImportDialog(QWidget* context, ImportDialogTexts texts,
                                                      std::function<ParsedImport<T>(const ImportedTable&)> parse,
                                                      std::function<QString(const T&)> describe)
{
    QPointer<QWidget> caller(context);
    std::optional<ImportedTable> table = co_await import_dialog::chooseTable(caller, std::move(texts));
    if (!table || !caller)
        co_return std::nullopt;

    auto parsed = std::make_shared<ParsedImport<T>>();
    auto input = std::make_shared<const ImportedTable>(std::move(*table));
    std::function<void()> work = [parsed, input, parse]() { *parsed = parse(*input); };
    std::exception_ptr error;
    try {
        co_await import_dialog::runAway(std::move(work));
    } catch (...) {
        error = std::current_exception();
    }
    if (!caller)
        co_return std::nullopt;
    if (error) {
        import_dialog::reportParseFailure(caller, error);
        co_return std::nullopt;
    }
    if (parsed->records.isEmpty()) {
        import_dialog::reportNothingRecognised(caller);
        co_return std::nullopt;
    }

    QList<QString> lines;
    for (int i = 0; i < parsed->records.size() && i < import_dialog::previewLines; ++i)
        lines.append(describe(parsed->records.at(i)));
    const bool confirmed = co_await import_dialog::confirmPreview(caller, parsed->records.size(), parsed->skipped, lines);
    if (!confirmed || !caller)
        co_return std::nullopt;
    co_return std::move(parsed->records);
}

} // namespace merivane
