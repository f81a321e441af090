#pragma once
// AtkBook: a produced sales or purchase book of the tax authority, stored as the sheet's rows so
// that it can be listed and downloaded again, and counted as done, without producing it anew.
#include "core/utils/xlsx_writer.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

enum class BookKind { sales, purchases };
QString toName(BookKind kind);
// "sales" or "purchases"; none for any other text.
std::optional<BookKind> bookKindFromName(const QString& name);

struct AtkBook {
    QString id; // idFor(companyId, kind, period): one book per company, kind and period
    QString companyId;
    QString companyName; // as it was when the book was produced
    BookKind kind = BookKind::sales;
    QString period; // a month "2025-03" or a quarter "2025-T1"
    QList<XlsxRow> rows; // every row of the sheet, headers included
    int rowsCount = 0; // invoice rows
    double total = 0; // the layout's total column over the invoice rows, in cents
    QString source = QStringLiteral("registered"); // or "upload"
    bool vat = true; // the VAT-registered layout
    std::optional<QDateTime> createdAt;

    // "c7:purchases:2025-03"
    static QString idFor(const QString& companyId, BookKind kind, const QString& period);

    bool operator==(const AtkBook&) const = default;
};

} // namespace merivane
