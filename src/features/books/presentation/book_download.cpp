/*
 * Rebuilds the sheet and its file name from the stored book and hands both to downloadSheet.
 */
#include "features/books/presentation/book_download.h"

#include "core/utils/ui/downloads.h"
#include "features/books/domain/book_files.h"

namespace merivane {

QCoro::Task<> downloadBook(QWidget* context, AtkBook book)
{
    return downloadSheet(context, BookFiles::sheetOf(book), BookFiles::baseNameOf(book));
}

} // namespace merivane
