#pragma once
// AtkBooks: the sales and purchase books of one period in the tax authority's upload layouts, as
// worksheets whose rows are plain cell values: the VAT layouts (amount columns keyed to the boxes
// of the monthly VAT return) and the simple layouts of companies outside VAT, and their CSV form.
//
// The builders neither filter nor sort: the caller hands over the invoices of the period, and the
// body rows follow the order of the lists. Header texts, merges, widths and codes are what the
// authority's portal expects; they are kept exactly as written here.
#include "core/utils/xlsx_writer.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"
#include "features/items/domain/item.h"

#include <QHash>
#include <QList>
#include <QString>

namespace merivane {

using ItemsById = QHash<QString, Item>;
using PartnersById = QHash<QString, Partner>;

class AtkBooks {
public:
    // VAT sales book, columns A to X: the sales, then one row per reverse-charge purchase (the
    // buyer's self-assessed output VAT); purchases without reverse charge are ignored.
    static XlsxSheet salesBook(const ItemsById& items, const PartnersById& partners, const QList<Invoice>& purchases,
                               const QList<Invoice>& sales);
    // VAT purchase book, columns A to AC.
    static XlsxSheet purchaseBook(const PartnersById& partners, const QList<Invoice>& purchases);
    // Sales book of a company outside VAT, columns A to I.
    static XlsxSheet salesBookSimple(const ItemsById& items, const PartnersById& partners, const QList<Invoice>& sales);
    // Purchase book of a company outside VAT, columns A to L.
    static XlsxSheet purchaseBookSimple(const ItemsById& items, const PartnersById& partners,
                                        const QList<Invoice>& purchases);

    // Every row, headers included, as ";"-separated lines each ended by "\n", without a byte-order
    // mark: whole numbers as digits, reals with two decimals and a decimal comma, texts quoted when
    // they hold ";", a quote or a line break, and a leading apostrophe on a text that a spreadsheet
    // program would run as a formula.
    static QString toCsv(const XlsxSheet& sheet);

    // "05.03.2025": day and month with two digits, the year as it is.
    static QString dateText(const QDateTime& date);
};

} // namespace merivane
