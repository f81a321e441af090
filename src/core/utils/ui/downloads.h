#pragma once
// Saving generated files through the platform's save dialog: any bytes (downloadFile) and report
// tables as XLSX, CSV or, through the caller's renderer, PDF (downloadTable).
#include "core/utils/download_kind.h"
#include "core/utils/report_table.h"
#include "core/utils/xlsx_writer.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace merivane {

class AppL10n;

// Produces the PDF of a report table (the reports' table renderer, given by the caller).
using PdfRenderer = std::function<QCoro::Task<QByteArray>()>;

// Offers baseName + "." + extension in the save dialog and writes the bytes where the user chooses.
// Gives the path written, or the empty text when the user cancelled (nothing is written then).
// A failure to write reaches the caller as an AppException; nothing is shown here.
QCoro::Task<QString> downloadFile(QWidget* parent, QByteArray bytes, DownloadKind kind, QString baseName);

// Builds the table's bytes away from the UI thread, with a progress dialog while it takes long
// (cancelling it ends the download), then saves them with downloadFile and tells the user in a
// snack bar that the file was saved, and which texts a workbook had to cut. A pdf download needs
// `pdf`; without one it fails before any dialog opens.
QCoro::Task<QString> downloadTable(
    QWidget* parent, ReportTable table, QString baseName, DownloadKind kind, PdfRenderer pdf = {});

// Runs `save` (a downloadFile), then tells the user in a snack bar over `context` that `fileName`
// was saved (with the texts the workbook cut, when `cuts` holds any, read once the save is done) or
// why it could not be; a cancelled save says nothing. Nothing is thrown on.
QCoro::Task<> saveWithNotice(QWidget* context, std::function<QCoro::Task<QString>()> save, QString fileName,
                             std::shared_ptr<const XlsxCuts> cuts = {});

// What the user is told of texts a workbook cut to the most a cell holds; empty when none was cut.
QString xlsxCutsNotice(const AppL10n& t, const XlsxCuts& cuts);

// Saves a one-sheet workbook as baseName + ".xlsx" through saveWithNotice.
QCoro::Task<> downloadSheet(QWidget* context, XlsxSheet sheet, QString baseName);

} // namespace merivane
