/*
 * Lays a declaration out as a two-column sheet, derives a file name from its code, company and
 * period, and passes both to the shared sheet download.
 */
#include "features/declarations/presentation/declaration_download.h"

#include "core/utils/ui/downloads.h"

#include <QRegularExpression>

namespace merivane {

XlsxSheet declarationSheet(const Declaration& declaration)
{
    XlsxSheet sheet;
    sheet.name = declaration.code();
    const QString title = QStringList {declaration.code(), declaration.companyName, declaration.period}.join(QStringLiteral(" · "));
    sheet.rows.append(XlsxRow {title, QString()});
    // Amounts go in as numbers, not as formatted text.
    for (const auto& [label, amount] : declaration.boxes)
        sheet.rows.append(XlsxRow {label, amount});
    sheet.rows.append(XlsxRow {QStringLiteral("Totali për pagesë"), declaration.total});
    sheet.headerRows = 1;
    sheet.colWidths = {{1, 44}, {2, 16}};
    return sheet;
}

QString declarationFileName(const Declaration& declaration)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_]+"));
    QString company = declaration.companyName;
    // Letters outside ASCII are replaced too: "Çelësi" becomes "_el_si", and the final dot of
    // "Alfa Sh.p.k." leaves a trailing "_".
    company.replace(unsafe, QStringLiteral("_"));
    return declaration.code() + u'-' + company + u'-' + declaration.period;
}

QCoro::Task<> downloadDeclaration(QWidget* context, Declaration declaration)
{
    // The sheet and the name are built at the call; the returned task is that of downloadSheet.
    return downloadSheet(context, declarationSheet(declaration), declarationFileName(declaration));
}

} // namespace merivane
