#pragma once
// Item: a good or service a company sells or buys, with prices, VAT treatment, ledger accounts,
// its place on the till, its barcodes and, for tracked goods, the stock on hand.
#include "features/law/domain/vat_rate.h"
#include "core/data/row_version.h"

#include <QList>
#include <QString>

namespace merivane {

// One barcode of an item and the quantity one scan of it stands for (6 for a pack of six).
struct ItemBarcode {
    QString code;
    double qty = 1;

    bool operator==(const ItemBarcode&) const = default;
};

struct Item {
    QString id;
    QString companyId;
    QString name;
    QString code; // the item's own article number
    QString unit = QStringLiteral("copë");
    double salePrice = 0;     // per unit, without VAT
    double purchasePrice = 0; // per unit, without VAT
    VatRate vatRate = VatRate::standard;
    bool isService = false;
    bool tracksStock = false; // never for a service
    double stock = 0;         // on hand, in `unit`; may fall below zero
    QString revenueAccount = QStringLiteral("7000");
    QString expenseAccount = QStringLiteral("5000");
    bool isArchived = false;
    QString category; // the till's button group
    QString station;  // "", "kitchen" or "bar"
    QList<ItemBarcode> barcodes;
    QString atkUnit;     // the authority's unit code; empty follows from `unit`
    QString atkCategory; // the authority's category code; empty stands for "TT"

    RowVersion version; // the stored version it was read at (not part of its value)

    bool operator==(const Item&) const = default;
};

} // namespace merivane
