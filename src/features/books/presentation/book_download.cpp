#include "features/books/presentation/book_download.h"

#include "core/async/errors.h"
#include "core/l10n/widget_l10n.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/snack_bar.h"
#include "features/books/domain/book_files.h"

#include <QPointer>
#include <QWidget>

namespace merivane {

QCoro::Task<> downloadBook(QWidget* context, AtkBook book)
{
    QPointer<QWidget> caller(context);
    const auto l10n = l10nFor(context);
    const QString name = BookFiles::baseNameOf(book);
    try {
        auto saving = downloadFile(context, buildXlsx({BookFiles::sheetOf(book)}), DownloadKind::xlsx, name);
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
