#include "features/declarations/presentation/declaration_download.h"

#include "core/async/errors.h"
#include "core/l10n/widget_l10n.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/snack_bar.h"

#include <QPointer>
#include <QWidget>
#include <QRegularExpression>

namespace merivane {

XlsxSheet declarationSheet(const Declaration& declaration)
{
    XlsxSheet sheet;
    sheet.name = declaration.code();
    const QString title = QStringList {declaration.code(), declaration.companyName, declaration.period}.join(QStringLiteral(" · "));
    sheet.rows.append(XlsxRow {title, QString()});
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
    company.replace(unsafe, QStringLiteral("_"));
    return declaration.code() + u'-' + company + u'-' + declaration.period;
}

QCoro::Task<> downloadDeclaration(QWidget* context, Declaration declaration)
{
    QPointer<QWidget> caller(context);
    const auto l10n = l10nFor(context);
    const QString name = declarationFileName(declaration);
    try {
        auto saving = downloadFile(context, buildXlsx({declarationSheet(declaration)}), DownloadKind::xlsx, name);
        const QString path = co_await std::move(saving);
        if (caller && !path.isEmpty())
            showSnackBar(caller, l10n->pick("U shkarkua ", "Downloaded ", "Preuzeto ") + name + QStringLiteral(".xlsx"));
    } catch (...) {
        if (caller)
            showSnackBar(caller, l10n->pick("Skedari nuk u ruajt dot. ", "The file could not be saved. ", "Datoteka nije sačuvana. ")
                                     + errorMessageOf(std::current_exception()));
    }
}

} // namespace merivane
