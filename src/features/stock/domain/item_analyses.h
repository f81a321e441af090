#pragma once
// The item analyses of a period: an item's stock card, the margin per item sold, the tracked
// items short of stock, and the invoice lines of the detailed sales and purchases. Pure
// computations over the company's item and invoice lists; periods are calendar days, both ends
// included.
#include "features/invoices/domain/invoice.h"
#include "features/items/domain/item.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// One invoice line of the item on its stock card.
struct ItemMove {
    QDate date;
    QString number;
    QString partnerName;
    double qtyIn = 0;  // the signed quantity when above 0
    double qtyOut = 0; // minus the signed quantity when below 0
    double price = 0;  // the line's unit price before discount
    double balance = 0; // quantity on hand after this move
    QString invoiceId;
    InvoiceKind kind = InvoiceKind::sale;
    QString batch;
    QString serial;
    std::optional<QDate> expiryDate;

    bool operator==(const ItemMove&) const = default;
};

// The stock card of one item over a period. It takes exactly the documents that move stock when
// saved, so its closing plus the moves after the period is the item's stored stock.
struct ItemCard {
    double opening = 0; // on hand at the start of `from`
    QList<ItemMove> moves;
    double closing = 0; // after the period's last move; the opening when there is none

    double totalIn() const;
    double totalOut() const;

    static ItemCard of(const Item& item, const QList<Invoice>& invoices, QDate from, QDate to);

    bool operator==(const ItemCard&) const = default;
};

// What one item sold in a period earned over its cost.
struct ItemMargin {
    Item item;
    double quantity = 0; // sold, returns taken off
    double revenue = 0;  // the sold lines' nets, rounded to cents
    double cost = 0;     // quantity × unit cost, rounded to cents

    double margin() const;        // revenue − cost, rounded to cents
    double marginPercent() const; // of the revenue; 0 without revenue

    // One row per item with a sale line in the period, by revenue, highest first. The unit cost is
    // the period's purchase value over the quantity bought, else the item's purchase price. Only
    // documents that post count, so a delivery note and the invoice made from it, or a summary
    // invoice and the till sales it gathers, count their goods once.
    static QList<ItemMargin> compute(const QList<Item>& items, const QList<Invoice>& invoices, QDate from, QDate to);

    bool operator==(const ItemMargin&) const = default;
};

// A tracked item below zero, or at zero after sales of the period.
struct StockShortage {
    Item item; // with its current stock
    double sold = 0;   // quantity on the period's sale lines of posting documents
    double bought = 0; // quantity on the period's purchase lines of posting documents

    double missing() const { return item.stock < 0 ? -item.stock : 0; }

    // Items below zero first (most missing first), then those at zero; archived and untracked
    // items never.
    static QList<StockShortage> of(const QList<Item>& items, const QList<Invoice>& invoices, QDate from, QDate to);

    bool operator==(const StockShortage&) const = default;
};

// The document of a detail line, as its row shows it and opens it.
struct DetailInvoice {
    QString id;
    InvoiceKind kind = InvoiceKind::sale;
    QDate date;
    QString number;
    QString partnerName;
    bool posts = true; // of a type that posts: only these add to the report's totals

    bool operator==(const DetailInvoice&) const = default;
};

// One invoice line of the detailed sales or purchases.
struct DetailLine {
    DetailInvoice invoice;
    InvoiceLine line;

    // Every line of the live documents of `kind` in the period, by date and number; only the
    // lines of `itemId` and only the documents of `partnerId` when given.
    static QList<DetailLine> of(const QList<Invoice>& invoices, QDate from, QDate to, InvoiceKind kind,
                                const std::optional<QString>& itemId = std::nullopt,
                                const std::optional<QString>& partnerId = std::nullopt);

    bool operator==(const DetailLine&) const = default;
};

} // namespace merivane
