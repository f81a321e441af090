/*
 * Turns a book kind into its stored name and back, and builds book ids from that name. Renaming a
 * kind would therefore change the ids, and books already stored would no longer be replaced.
 */
#include "features/books/domain/atk_book.h"

namespace merivane {

QString toName(BookKind kind)
{
    return kind == BookKind::purchases ? QStringLiteral("purchases") : QStringLiteral("sales");
}

std::optional<BookKind> bookKindFromName(const QString& name)
{
    if (name == QLatin1String("sales"))
        return BookKind::sales;
    if (name == QLatin1String("purchases"))
        return BookKind::purchases;
    return std::nullopt;
}

QString AtkBook::idFor(const QString& companyId, BookKind kind, const QString& period)
{
    return companyId + QLatin1Char(':') + toName(kind) + QLatin1Char(':') + period;
}

} // namespace merivane
