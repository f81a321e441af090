/*
 * Turns invoices and items into two outputs: a 19-column workbook sheet of goods and a report
 * table of one item's movements. For the sheet, a single pass over the invoices first builds a map
 * from item id to latest purchase, so each item row needs just a lookup; the row amounts are then
 * summed into a closing total row. For the stock card, `of` picks the period and leaves the
 * calculation to ItemCard, and `table` lays out the finished card without recomputing its
 * balances. No state is kept between calls.
 */
#include "features/stock/domain/stock_list.h"

#include "core/utils/formats.h"

#include <QHash>

namespace merivane {

namespace {

// `day` is shown in the sheet and also decides, while the map is built, which purchase is the
// later one.
struct LastPurchase {
    double price = 0;
    QString supplier;
    QDate day;
};

QHash<QString, LastPurchase> lastPurchases(const QList<Invoice>& invoices)
{
    QHash<QString, LastPurchase> last;
    for (const Invoice& invoice : invoices) {
        if (invoice.kind != InvoiceKind::purchase || invoice.status == InvoiceStatus::draft
            || invoice.status == InvoiceStatus::cancelled)
            continue;
        const QDate day = localDay(invoice.date);
        for (const InvoiceLine& line : invoice.lines) {
            // A line without an item id cannot be matched to an item row.
            if (!line.itemId)
                continue;
            const auto found = last.constFind(*line.itemId);
            // `>=` keeps the stored entry on equal days, so the first line also wins when one
            // document names an item twice. With documents of 3 May, 5 May and 5 May in that
            // order, the second replaces the first and the third is skipped.
            if (found != last.cend() && found->day >= day)
                continue;
            last.insert(*line.itemId, {line.unitPrice, invoice.partnerName, day});
        }
    }
    return last;
}

QString tariffOf(VatRate rate)
{
    switch (rate) {
    case VatRate::standard: return QStringLiteral("T18");
    case VatRate::reduced: return QStringLiteral("T8");
    case VatRate::zero:
    case VatRate::exempt: break;
    }
    return QStringLiteral("T0");
}

} // namespace

XlsxSheet StockList::sheet(const Company& company, const QList<Invoice>& invoices, const QList<Item>& items)
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Stoku");
    sheet.headerRows = 1;
    // The widths, the labels, the cells of an item row and the total row must all stay at 19 and
    // in the same order. A column inserted before a summed one also shifts the fixed indexes of
    // the totals.
    const double widths[] = {10, 16, 42, 10, 16, 7, 9, 12, 12, 12, 14, 11, 10, 12, 14, 14, 16, 26, 12};
    for (int column = 0; column < 19; ++column)
        sheet.colWidths.insert(column + 1, widths[column]);
    XlsxRow header;
    for (const char* label : {"Shifra", "Barkodi", "Emërtimi", "Njësia matëse", "Kategoria", "Tarifa", "Stoku",
                              "Kostoja mesatare", "Vlera (kosto)", "Çmimi shitës pa TVSH", "Vlera shitëse pa TVSH",
                              "Bruto fitimi", "Bruto fitimi %", "Çmimi shitës me TVSH", "Vlera shitëse me TVSH",
                              "Çmimi i fundit furnizues", "Çmimi i fundit furnizues me TVSH", "Furnitori i fundit",
                              "Data e blerjes së fundit"})
        header.append(QString::fromUtf8(label));
    sheet.rows.append(header);

    const QHash<QString, LastPurchase> last = lastPurchases(invoices);
    double costTotal = 0;
    double saleTotal = 0;
    double grossTotal = 0;
    for (const Item& item : items) {
        if (item.isService)
            continue;
        // Without VAT, because of the company or the rate, the with-VAT columns repeat the net
        // prices. The tariff column follows the item's rate alone.
        const bool withVat = company.isVatRegistered && (item.vatRate == VatRate::standard || item.vatRate == VatRate::reduced);
        const double stock = item.tracksStock ? item.stock : 0;
        const double cost = item.purchasePrice;
        const double sale = item.salePrice;
        const double costValue = cents(stock * cost);
        const double saleValue = cents(stock * sale);
        const double margin = cents(sale - cost);
        // The margin is a share of the sale price, not of the cost: cost 6 and sale 8 give a
        // margin of 2 and 25 percent. A sale price of 0 gives 0 instead of dividing by zero.
        const double marginPercent = sale == 0 ? 0 : cents(margin / sale * 100);
        const double saleGross = withVat ? cents(sale * (1 + rateOf(item.vatRate))) : sale;
        // Multiplies the with-VAT unit price already passed through cents(), so the value follows
        // from the price shown in the column before it.
        const double grossValue = cents(stock * saleGross);
        // Only the first barcode is listed, and first() needs a non-empty list, hence the test.
        XlsxRow row {item.code,
                     item.barcodes.isEmpty() ? XlsxCell(std::monostate {}) : XlsxCell(item.barcodes.first().code),
                     item.name,
                     item.unit,
                     item.category,
                     tariffOf(item.vatRate),
                     stock,
                     cost,
                     costValue,
                     sale,
                     saleValue,
                     margin,
                     marginPercent,
                     saleGross,
                     grossValue};
        const auto purchase = last.constFind(item.id);
        if (purchase == last.cend()) {
            // Four fillers, two empty cells and two empty strings, keep the row as long as the
            // header.
            row << std::monostate {} << std::monostate {} << QString() << QString();
        } else {
            const double grossPrice = withVat ? cents(purchase->price * (1 + rateOf(item.vatRate))) : purchase->price;
            row << purchase->price << grossPrice << purchase->supplier << formatDate(purchase->day);
        }
        sheet.rows.append(row);
        // Adds the amounts as they stand in the rows, so each total is the sum of its visible
        // column.
        costTotal += costValue;
        saleTotal += saleValue;
        grossTotal += grossValue;
    }
    XlsxRow total(19, std::monostate {});
    // Indexes count from 0: 8 is the cost value, 10 the sale value and 14 the sale value with VAT.
    total[0] = QStringLiteral("Gjithsej");
    total[8] = cents(costTotal);
    total[10] = cents(saleTotal);
    total[14] = cents(grossTotal);
    sheet.rows.append(total);
    return sheet;
}

ReportTable StockCard::table(const AppL10n& l10n, const Item& item, const ItemCard& card)
{
    ReportTable table;
    table.title = l10n.translate("StockList", "Stock card") + QStringLiteral(" · ") + item.name;
    table.subtitle = item.code.isEmpty() ? item.unit : item.code + QStringLiteral(" · ") + item.unit;
    table.columns = {{l10n.translate("StockList", "Date"), ColumnKind::date, 12},
                     {l10n.translate("StockList", "Reference"), ColumnKind::text, 14},
                     {l10n.translate("StockList", "Subject"), ColumnKind::text, 28},
                     {l10n.translate("StockList", "Purchases"), ColumnKind::money, std::nullopt},
                     {l10n.translate("StockList", "Sales"), ColumnKind::money, std::nullopt},
                     {l10n.translate("StockList", "In"), ColumnKind::number, std::nullopt},
                     {l10n.translate("StockList", "Out"), ColumnKind::number, std::nullopt},
                     {l10n.translate("StockList", "Balance"), ColumnKind::number, std::nullopt}};
    // Leaves a zero quantity blank; the balance bypasses this and shows its zeros.
    const auto orEmpty = [](double value) -> ReportCell {
        if (value == 0)
            return std::monostate {};
        return value;
    };
    table.rows.reserve(card.moves.size());
    for (const ItemMove& move : card.moves) {
        const bool isPurchase = move.kind == InvoiceKind::purchase;
        // Each move fills one of the two money columns, signed by its direction. A purchase moving
        // 2 out at 5 gives (0 - 2) * 5 = -10 under Purchases, while a sale moving 2 out gives +10
        // under Sales.
        table.rows.append({move.date, move.number, move.partnerName,
                           isPurchase ? ReportCell(cents((move.qtyIn - move.qtyOut) * move.price)) : ReportCell(std::monostate {}),
                           isPurchase ? ReportCell(std::monostate {}) : ReportCell(cents((move.qtyOut - move.qtyIn) * move.price)),
                           orEmpty(move.qtyIn), orEmpty(move.qtyOut), move.balance});
    }
    table.total = ReportRow {l10n.translate("StockList", "Total"), std::monostate {}, std::monostate {}, std::monostate {},
                             std::monostate {}, card.totalIn(), card.totalOut(), card.closing};
    return table;
}

ItemCard StockCard::of(const Item& item, const QList<Invoice>& invoices, const QDateTime& now)
{
    // The day is added before the time is dropped, so 14 March 09:00 gives 15 March as the end
    // date.
    return ItemCard::of(item, invoices, QDate(2000, 1, 1), now.addSecs(24 * 3600).date());
}

} // namespace merivane
