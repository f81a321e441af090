#pragma once
// The stock list workbook of a company's goods (stock, cost and sale values with and without VAT,
// margin, last purchase) and the report table of one item's stock card.
#include "core/l10n/app_l10n.h"
#include "core/utils/report_table.h"
#include "core/utils/xlsx_writer.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/stock/domain/item_analyses.h"
#include "features/items/domain/item.h"

#include <QList>

namespace merivane {

class StockList {
public:
    // The sheet "Stoku": one bold header row in Albanian, a row per good of `items` in the given
    // order (services never; goods that do not track stock with stock 0), and the total row of the
    // cost, sale and sale-with-VAT values. The last purchase of an item is that of the latest
    // live purchase document naming it; on one day the document met first.
    static XlsxSheet sheet(const Company& company, const QList<Invoice>& invoices, const QList<Item>& items);
};

class StockCard {
public:
    // The movements of an item's stock card as a report table: purchase and sale values, in and
    // out quantities and the balance, with the total row of the quantities and the closing stock.
    static ReportTable table(const AppL10n& l10n, const Item& item, const ItemCard& card);
    // The period of the items screen's stock card: the item's whole history, from 1 January 2000
    // to a day after `now`.
    static ItemCard of(const Item& item, const QList<Invoice>& invoices, const QDateTime& now);
};

} // namespace merivane
