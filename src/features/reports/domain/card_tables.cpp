/*
 * Lays out computed statements, item moves, margins, detail lines and shortages as report tables,
 * and their main figures as label and value pairs. A table function sets title, subtitle and
 * columns, then appends rows whose cells must stand in column order, and last sets the total row
 * where the table has one. Table cells keep typed values, with std::monostate for a blank, while
 * the facts are already formatted text. Balances and closings are taken over as the statements
 * computed them; margin and detail totals are summed here, by helpers that table and facts share
 * so that both show the same figures. No call leaves state behind for another.
 */
#include "features/reports/domain/card_tables.h"

#include "core/utils/formats.h"

#include <cmath>

namespace merivane {

namespace {

// Written into the opening, movement and total rows of the financial card; the movements are not
// asked for a currency.
const QString euro = QStringLiteral("EUR");

// The test is exact: only a true zero becomes blank, while a tiny remainder or a negative amount
// stays a number. Use it for movement columns, not for balances, where 0 is a figure the reader
// needs.
ReportCell amountOrEmpty(double value)
{
    if (value == 0)
        return std::monostate {};
    return value;
}

// Gives missing text the same blank cell that emptyRow() sets, instead of a text cell with nothing
// in it.
ReportCell textOrEmpty(const QString& text)
{
    if (text.isEmpty())
        return std::monostate {};
    return text;
}

// In these tables the money columns are the ones made without a width; the number, date and text
// columns pass one.
ReportColumn column(const QString& label, ColumnKind kind, std::optional<double> width = std::nullopt)
{
    return {label, kind, width};
}

// Callers set cells by index afterwards, so whatever they leave out stays blank. The parentheses
// matter: they ask for a count and a fill value, where braces could be read as a list of two
// cells.
ReportRow emptyRow(qsizetype columns)
{
    return ReportRow(columns, std::monostate {});
}

// The codes are compared exactly, case included, and turned into the user's language.
QString paidVia(const AppL10n& l10n, const QString& method)
{
    if (method == QLatin1String("cash"))
        return l10n.cash();
    if (method == QLatin1String("card"))
        return l10n.cardPayment();
    if (method == QLatin1String("bank"))
        return l10n.bankTransfer();
    // Invoice movements from Cards::partner() carry no payment method and end here, as does a code
    // not listed above; the caller's textOrEmpty() then leaves the cell blank.
    return {};
}

// The move's batch, serial and expiry date, the non-empty ones joined.
QString traceOf(const ItemMove& move)
{
    QStringList parts;
    if (!move.batch.isEmpty())
        parts.append(move.batch);
    if (!move.serial.isEmpty())
        parts.append(move.serial);
    if (move.expiryDate)
        parts.append(formatDate(*move.expiryDate));
    // A move with batch "L7", no serial and an expiry date gives "L7 · <date>". With no parts the
    // join is an empty string, which the caller turns into a blank cell.
    return parts.join(QStringLiteral(" · "));
}

// Tests the same three fields as the check on moves in itemCardTable(). One such line is enough
// for detailTable() to add the batch column.
bool isTraced(const InvoiceLine& line)
{
    return !line.batch.isEmpty() || !line.serial.isEmpty() || line.expiryDate.has_value();
}

// Keeps separators from doubling: a period, an empty item code and the unit "pcs" give "<period> ·
// pcs".
QString joinNonEmpty(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    return kept.join(QStringLiteral(" · "));
}

// The two amounts cover posting documents only, but the count covers the whole list, so it equals
// the number of movement rows in detailTable().
struct DetailSums {
    double net = 0;
    double vat = 0;
    qsizetype lines = 0;
};

DetailSums detailSums(const QList<DetailLine>& lines)
{
    DetailSums sums;
    for (const DetailLine& detail : lines) {
        // A delivery note with net 100 listed beside its invoice with net 100 and VAT 18 gives net
        // 100 and VAT 18, not net 200, while the line count is 2.
        if (!detail.invoice.posts)
            continue;
        sums.net += detail.line.net();
        sums.vat += detail.line.vat();
    }
    // Rounded once, after the loop, which also removes the binary residue of adding many doubles.
    // Callers build the gross figure from these rounded sums.
    sums.net = cents(sums.net);
    sums.vat = cents(sums.vat);
    sums.lines = lines.size();
    return sums;
}

} // namespace

QString periodText(QDate from, QDate to)
{
    return formatDate(from) + QStringLiteral(" – ") + formatDate(to);
}

QString accountCardTitle(const AppL10n& l10n, const Account& account)
{
    return l10n.translate("CardTables", "Account card") + QLatin1Char(' ') + account.code
           + QStringLiteral(" · ") + account.name;
}

QString partnerCardTitle(const AppL10n& l10n, const Partner& partner)
{
    QString title;
    // There is no default branch: a new partner kind needs its own case, or the title stays empty
    // and the result begins with the separator.
    switch (partner.kind) {
    case PartnerKind::customer:
        title = l10n.translate("CardTables", "Customer financial card");
        break;
    case PartnerKind::supplier:
        title = l10n.translate("CardTables", "Supplier financial card");
        break;
    case PartnerKind::both:
        title = l10n.translate("CardTables", "Partner card");
        break;
    }
    return title + QStringLiteral(" · ") + partner.name;
}

QString partnerCardSubtitle(QDate from, QDate to, const Partner& partner)
{
    QString subtitle = periodText(from, to);
    if (!partner.nui.isEmpty())
        subtitle += QStringLiteral(" · NUI ") + partner.nui;
    return subtitle;
}

ReportTable accountCardTable(const AppL10n& l10n, const QString& title, const QString& subtitle, const CardStatement& card)
{
    ReportTable table;
    table.title = title;
    table.subtitle = subtitle;
    table.columns = {column(l10n.date(), ColumnKind::date, 11),       column(l10n.reference(), ColumnKind::text, 14),
                     column(l10n.description(), ColumnKind::text, 44), column(l10n.debit(), ColumnKind::money),
                     column(l10n.credit(), ColumnKind::money),         column(l10n.balance(), ColumnKind::money)};
    table.rows.reserve(card.lines.size() + 1);
    // The opening row has no date or document. Its balance is the figure from which the first
    // movement's balance was run.
    table.rows.append({std::monostate {}, std::monostate {}, l10n.openingBalance(), std::monostate {}, std::monostate {},
                       card.opening});
    // The cells are given by position and must follow the column list above. localDay() is also
    // what Cards uses to place a movement in the period, so the day shown is the day it was
    // selected by.
    for (const CardLine& line : card.lines)
        table.rows.append({localDay(line.date), line.document, line.description, amountOrEmpty(line.debit),
                           amountOrEmpty(line.credit), line.balance});
    // The balance cell holds the closing balance, not a sum of the column. On a debit-normal
    // account, opening 100 and one debit of 50 give debit 50, a blank credit and balance 150.
    table.total = ReportRow {std::monostate {}, std::monostate {}, l10n.total(), amountOrEmpty(card.totalDebit()),
                             amountOrEmpty(card.totalCredit()), card.closing};
    return table;
}

ReportTable financialCardTable(const AppL10n& l10n, const QString& title, const QString& subtitle, const CardStatement& card)
{
    // These are indexes into the row and must keep the order of the column list below. ColumnCount
    // stays last, since it is the length of every row; a new column needs a name here and an entry
    // there at the same position.
    enum { No, Date, Account, Transaction, Description, Document, SupplierInvoice, Before, Debit, Credit, Balance, Currency,
           PaidVia, ColumnCount };
    ReportTable table;
    table.title = title;
    table.subtitle = subtitle;
    table.columns = {column(l10n.translate("CardTables", "No"), ColumnKind::number, 5),
                     column(l10n.date(), ColumnKind::date, 11),
                     column(l10n.account(), ColumnKind::text, 8),
                     column(l10n.transaction(), ColumnKind::text, 16),
                     column(l10n.description(), ColumnKind::text, 30),
                     column(l10n.reference(), ColumnKind::text, 12),
                     column(l10n.supplierInvoiceShort(), ColumnKind::text, 14),
                     column(l10n.previousBalance(), ColumnKind::money),
                     column(l10n.debit(), ColumnKind::money),
                     column(l10n.credit(), ColumnKind::money),
                     column(l10n.balance(), ColumnKind::money),
                     column(l10n.currency(), ColumnKind::text, 7),
                     column(l10n.paymentMethod(), ColumnKind::text, 14)};

    ReportRow opening = emptyRow(ColumnCount);
    opening[Description] = l10n.openingBalance();
    opening[Balance] = card.opening;
    opening[Currency] = euro;
    table.rows.reserve(card.lines.size() + 1);
    table.rows.append(opening);

    // Carries the balance from one line to the next. With opening 200, an invoice of 118 shows 200
    // before and 318 after, and a payment of 118 that follows shows 318 before and 200 after.
    double before = card.opening;
    for (qsizetype i = 0; i < card.lines.size(); ++i) {
        const CardLine& line = card.lines[i];
        ReportRow row = emptyRow(ColumnCount);
        // Numbering starts at 1 with the first movement; the opening and total rows have no
        // number.
        row[No] = qint64(i + 1);
        row[Date] = localDay(line.date);
        row[Account] = textOrEmpty(line.account);
        row[Transaction] = textOrEmpty(line.document);
        row[Description] = line.description;
        // The invoice's number is already under Transaction. This column takes the movement's
        // reference, which Cards::partner() fills on payments only, so it is blank on invoice
        // rows.
        row[Document] = textOrEmpty(line.reference);
        row[SupplierInvoice] = textOrEmpty(line.supplierNumber);
        row[Before] = before;
        row[Debit] = amountOrEmpty(line.debit);
        row[Credit] = amountOrEmpty(line.credit);
        row[Balance] = line.balance;
        row[Currency] = euro;
        row[PaidVia] = textOrEmpty(paidVia(l10n, line.paymentMethod));
        table.rows.append(std::move(row));
        // Must come after the row has used the old value, or the line would show its own result as
        // the balance before it.
        before = line.balance;
    }

    // The previous-balance cell stays blank here, and the balance cell takes the closing figure,
    // since neither column can be meaningfully added up.
    ReportRow total = emptyRow(ColumnCount);
    total[Description] = l10n.total();
    total[Debit] = amountOrEmpty(card.totalDebit());
    total[Credit] = amountOrEmpty(card.totalCredit());
    total[Balance] = card.closing;
    total[Currency] = euro;
    table.total = total;
    return table;
}

QList<CardFact> cardFacts(const AppL10n& l10n, const CardStatement& card, bool partner)
{
    QString closingLabel = l10n.closingBalance();
    // Cards::partner() runs its statement with debit as positive, so a positive closing is the
    // partner's debt. A closing of -50 reads "We owe them" with 50, and exactly 0 falls under
    // "They owe us".
    if (partner)
        closingLabel = card.closing >= 0 ? l10n.theyOweUs() : l10n.weOweThem();
    // The opening keeps its sign. The closing loses it, because on a partner card the label chosen
    // above already tells the direction.
    return {{l10n.openingBalance(), formatMoney(card.opening)},
            {l10n.debit(), formatMoney(card.totalDebit())},
            {l10n.credit(), formatMoney(card.totalCredit())},
            {closingLabel, formatMoney(std::abs(card.closing)), true}};
}

ReportTable generalLedgerTable(const AppL10n& l10n, const QList<LedgerAccount>& ledger, QDate from, QDate to)
{
    ReportTable table;
    table.title = l10n.translate("CardTables", "General ledger");
    table.subtitle = periodText(from, to);
    table.columns = {column(l10n.account(), ColumnKind::text, 9),      column(l10n.date(), ColumnKind::date, 11),
                     column(l10n.reference(), ColumnKind::text, 10),    column(l10n.description(), ColumnKind::text, 40),
                     column(l10n.debit(), ColumnKind::money),           column(l10n.credit(), ColumnKind::money),
                     column(l10n.balance(), ColumnKind::money)};
    // Counts one opening row per account plus its movements, so the list is allocated once:
    // accounts with 3 and 5 lines need 4 + 6 = 10 rows.
    qsizetype rows = 0;
    for (const auto& [account, card] : ledger)
        rows += card.lines.size() + 1;
    table.rows.reserve(rows);
    // Accounts keep the order of the list handed in, which Cards::generalLedger() sorts by code.
    // Balances start afresh at each account's opening row and do not run on from the account
    // above.
    for (const auto& [account, card] : ledger) {
        table.rows.append({account.code, std::monostate {}, std::monostate {},
                           account.name + QStringLiteral(" · ") + l10n.openingBalance(), std::monostate {},
                           std::monostate {}, card.opening});
        for (const CardLine& line : card.lines)
            table.rows.append({account.code, localDay(line.date), line.document, line.description,
                               amountOrEmpty(line.debit), amountOrEmpty(line.credit), line.balance});
    }
    return table;
}

ReportTable itemCardTable(const AppL10n& l10n, const Item& item, const ItemCard& card, QDate from, QDate to)
{
    // Trace must stay last: its column is optional, and in any other place the indexes after it
    // would shift when it is left out.
    enum { Date, Document, PartnerName, In, Out, UnitPrice, Total, OnHand, Trace };
    // Decided over all moves before any row is built, since every row must have the same number of
    // cells as there are columns.
    const bool traced = std::any_of(card.moves.cbegin(), card.moves.cend(), [](const ItemMove& move) {
        return !move.batch.isEmpty() || !move.serial.isEmpty() || move.expiryDate.has_value();
    });
    ReportTable table;
    table.title = l10n.translate("CardTables", "Item card") + QStringLiteral(" · ") + item.name;
    table.subtitle = joinNonEmpty({periodText(from, to), item.code, item.unit});
    table.columns = {column(l10n.date(), ColumnKind::date, 11),
                     column(l10n.reference(), ColumnKind::text, 14),
                     column(l10n.translate("CardTables", "Partner"), ColumnKind::text, 28),
                     column(l10n.translate("CardTables", "In"), ColumnKind::number, 9),
                     column(l10n.translate("CardTables", "Out"), ColumnKind::number, 9),
                     column(l10n.translate("CardTables", "Unit price"), ColumnKind::money),
                     column(l10n.total(), ColumnKind::money),
                     column(l10n.translate("CardTables", "On hand"), ColumnKind::number, 9)};
    if (traced)
        table.columns.append(column(l10n.translate("CardTables", "Batch (lot)"), ColumnKind::text, 14));
    // Read only after the optional column is added, so rows get 9 cells with it and 8 without.
    const qsizetype columns = table.columns.size();

    ReportRow opening = emptyRow(columns);
    opening[PartnerName] = l10n.openingBalance();
    opening[OnHand] = card.opening;
    table.rows.reserve(card.moves.size() + 1);
    table.rows.append(opening);
    for (const ItemMove& move : card.moves) {
        ReportRow row = emptyRow(columns);
        row[Date] = move.date;
        row[Document] = move.number;
        row[PartnerName] = move.partnerName;
        row[In] = amountOrEmpty(move.qtyIn);
        row[Out] = amountOrEmpty(move.qtyOut);
        row[UnitPrice] = move.price;
        // The value of the quantity moved, without direction: 3 pieces out at 2.35 give 7.05, the
        // same as 3 pieces in. Only the product is rounded here; the unit price is passed on as it
        // came.
        row[Total] = cents(std::abs(move.qtyIn - move.qtyOut) * move.price);
        row[OnHand] = move.balance;
        // Without the batch column, index Trace lies one past the end of the row, so this check
        // also guards the access.
        if (traced)
            row[Trace] = textOrEmpty(traceOf(move));
        table.rows.append(std::move(row));
    }
    // Unit price and value stay blank in the total row; only the quantities in and out are
    // totalled, and the on-hand cell takes the closing stock.
    ReportRow total = emptyRow(columns);
    total[PartnerName] = l10n.total();
    total[In] = amountOrEmpty(card.totalIn());
    total[Out] = amountOrEmpty(card.totalOut());
    total[OnHand] = card.closing;
    table.total = total;
    return table;
}

// The stock figure is the card's closing quantity, the same as in the total row of
// itemCardTable(), and not the stock field of the item. It alone carries the unit.
QList<CardFact> itemCardFacts(const AppL10n& l10n, const Item& item, const ItemCard& card)
{
    return {{l10n.openingBalance(), formatNumber(card.opening, 0)},
            {l10n.translate("CardTables", "In"), formatNumber(card.totalIn(), 0)},
            {l10n.translate("CardTables", "Out"), formatNumber(card.totalOut(), 0)},
            {l10n.translate("CardTables", "Stock"), formatNumber(card.closing, 0) + QLatin1Char(' ') + item.unit, true}};
}

namespace {

struct MarginSums {
    double revenue = 0; // unrounded sums of the rows' rounded figures
    double cost = 0;

    // Revenue 200 and cost 150 give 25. Without revenue the result is 0 whatever the cost, which
    // avoids dividing by zero.
    double percent() const { return revenue == 0 ? 0 : (revenue - cost) / revenue * 100; }
};

// Leaves rounding to the callers, because percent() works on the unrounded sums while the amounts
// are shown in cents. An empty list gives zeros.
MarginSums marginSums(const QList<ItemMargin>& margins)
{
    MarginSums sums;
    for (const ItemMargin& margin : margins) {
        sums.revenue += margin.revenue;
        sums.cost += margin.cost;
    }
    return sums;
}

} // namespace

ReportTable marginTable(const AppL10n& l10n, const QList<ItemMargin>& margins, QDate from, QDate to)
{
    ReportTable table;
    table.title = l10n.translate("CardTables", "Margin per item");
    table.subtitle = periodText(from, to) + QStringLiteral(" · ")
                     + l10n.translate("CardTables", "Cost is the period's weighted purchase price, else the item's last purchase price; "
                                 "returns are taken off.");
    table.columns = {column(l10n.translate("CardTables", "Code"), ColumnKind::text, 10),
                     column(l10n.translate("CardTables", "Name"), ColumnKind::text, 32),
                     column(l10n.translate("CardTables", "Sold"), ColumnKind::number, 9),
                     column(l10n.translate("CardTables", "Avg. price"), ColumnKind::money),
                     column(l10n.translate("CardTables", "Revenue"), ColumnKind::money),
                     column(l10n.translate("CardTables", "Unit cost"), ColumnKind::money),
                     column(l10n.translate("CardTables", "Cost"), ColumnKind::money),
                     column(l10n.translate("CardTables", "Margin"), ColumnKind::money),
                     column(l10n.translate("CardTables", "Margin %"), ColumnKind::number, 9)};
    table.rows.reserve(margins.size());
    for (const ItemMargin& margin : margins) {
        const double quantity = margin.quantity;
        // Average price and unit cost are derived from the row's totals: 4 sold with revenue 10
        // and cost 6 give 2.5 and 1.5. A quantity of 0, possible when returns equal sales, shows 0
        // for both instead of dividing by zero.
        table.rows.append({margin.item.code, margin.item.name, quantity, quantity == 0 ? 0 : margin.revenue / quantity,
                           margin.revenue, quantity == 0 ? 0 : margin.cost / quantity, margin.cost, margin.margin(),
                           margin.marginPercent()});
    }
    const MarginSums sums = marginSums(margins);
    // The margin is taken from the rounded revenue and cost, so the three amounts agree on paper:
    // 100.10 less 60.05 is 40.05. The outer cents() removes the binary residue of the subtraction.
    // Quantity, average price and unit cost have no total.
    table.total = ReportRow {std::monostate {}, l10n.total(), std::monostate {}, std::monostate {}, cents(sums.revenue),
                             std::monostate {}, cents(sums.cost), cents(cents(sums.revenue) - cents(sums.cost)),
                             sums.percent()};
    return table;
}

QList<CardFact> marginFacts(const AppL10n& l10n, const QList<ItemMargin>& margins)
{
    // Rounded and subtracted exactly as in the total row of marginTable(); change the two together
    // or the facts will disagree with the table below them.
    const MarginSums sums = marginSums(margins);
    return {{l10n.translate("CardTables", "Revenue"), formatMoney(cents(sums.revenue))},
            {l10n.translate("CardTables", "Cost"), formatMoney(cents(sums.cost))},
            {l10n.translate("CardTables", "Margin"), formatMoney(cents(cents(sums.revenue) - cents(sums.cost))), true},
            {l10n.translate("CardTables", "Margin %"), formatNumber(sums.percent(), 1) + QStringLiteral(" %"), true}};
}

ReportTable detailTable(const AppL10n& l10n, InvoiceKind kind, const QList<DetailLine>& lines, QDate from, QDate to)
{
    // As in the item card, Trace is last because its column may be absent; the other names follow
    // the column list in order.
    enum { Date, Number, PartnerName, Description, Qty, Unit, UnitPrice, Net, Vat, Total, Trace };
    // The kind picks only the title and the heading of the partner column. The lines are not
    // filtered by it, so the caller must pass lines of that kind.
    const bool isSale = kind == InvoiceKind::sale;
    const bool traced = std::any_of(lines.cbegin(), lines.cend(), [](const DetailLine& d) { return isTraced(d.line); });
    ReportTable table;
    table.title = isSale ? l10n.translate("CardTables", "Detailed sales")
                         : l10n.translate("CardTables", "Detailed purchases");
    table.subtitle = periodText(from, to);
    table.columns = {column(l10n.date(), ColumnKind::date, 11),
                     column(l10n.translate("CardTables", "Number"), ColumnKind::text, 14),
                     column(isSale ? l10n.translate("CardTables", "Customer") : l10n.translate("CardTables", "Supplier"),
                            ColumnKind::text, 24),
                     column(l10n.description(), ColumnKind::text, 30),
                     column(l10n.translate("CardTables", "Qty"), ColumnKind::number, 8),
                     column(l10n.translate("CardTables", "Unit"), ColumnKind::text, 7),
                     column(l10n.translate("CardTables", "Unit price"), ColumnKind::money),
                     column(l10n.translate("CardTables", "Net"), ColumnKind::money),
                     column(l10n.translate("CardTables", "VAT"), ColumnKind::money),
                     column(l10n.total(), ColumnKind::money)};
    if (traced)
        table.columns.append(column(l10n.translate("CardTables", "Batch (lot)"), ColumnKind::text, 16));
    // Must follow the optional append above, as it sets the length of the movement rows and of the
    // total row.
    const qsizetype columns = table.columns.size();
    table.rows.reserve(lines.size());
    for (const DetailLine& detail : lines) {
        const InvoiceLine& line = detail.line;
        ReportRow row = emptyRow(columns);
        row[Date] = detail.invoice.date;
        row[Number] = detail.invoice.number;
        row[PartnerName] = detail.invoice.partnerName;
        row[Description] = line.description;
        row[Qty] = line.quantity;
        row[Unit] = line.unit;
        row[UnitPrice] = line.unitPrice;
        const double net = line.net();
        const double vat = line.vat();
        row[Net] = net;
        row[Vat] = vat;
        // Rounded again after adding: net 10.05 and VAT 1.81 give 11.86 without binary residue.
        row[Total] = cents(net + vat);
        if (traced)
            row[Trace] = textOrEmpty(line.traceLines().join(QStringLiteral(" · ")));
        table.rows.append(std::move(row));
    }
    // Rows of documents that do not post are listed above but left out here, so the total can
    // differ from what adding up the visible column gives.
    const DetailSums sums = detailSums(lines);
    ReportRow total = emptyRow(columns);
    total[Description] = l10n.total();
    total[Net] = sums.net;
    total[Vat] = sums.vat;
    // Built from the two rounded sums rather than from the rows' totals, so net, VAT and total
    // agree within this row. These cells are always filled, with 0 for an empty list.
    total[Total] = cents(sums.net + sums.vat);
    table.total = total;
    return table;
}

QList<CardFact> detailFacts(const AppL10n& l10n, const QList<DetailLine>& lines)
{
    // The same sums as the total row of detailTable() when given the same list. The line count
    // also includes lines whose amounts were not added.
    const DetailSums sums = detailSums(lines);
    return {{l10n.translate("CardTables", "Lines"), QString::number(sums.lines)},
            {l10n.translate("CardTables", "Net"), formatMoney(sums.net)},
            {l10n.translate("CardTables", "VAT"), formatMoney(sums.vat)},
            {l10n.total(), formatMoney(cents(sums.net + sums.vat)), true}};
}

ReportTable shortageTable(const AppL10n& l10n, const QList<StockShortage>& shortages, QDate from, QDate to)
{
    ReportTable table;
    table.title = l10n.translate("CardTables", "Stock shortages");
    table.subtitle = periodText(from, to) + QStringLiteral(" · ")
                     + l10n.translate("CardTables", "Items that track stock and sit at or below zero after the period's sales.");
    table.columns = {column(l10n.translate("CardTables", "Code"), ColumnKind::text, 10),
                     column(l10n.translate("CardTables", "Name"), ColumnKind::text, 32),
                     column(l10n.translate("CardTables", "Unit"), ColumnKind::text, 7),
                     column(l10n.translate("CardTables", "Bought"), ColumnKind::number, 9),
                     column(l10n.translate("CardTables", "Sold"), ColumnKind::number, 9),
                     column(l10n.translate("CardTables", "Stock"), ColumnKind::number, 9),
                     column(l10n.translate("CardTables", "Missing"), ColumnKind::number, 9)};
    table.rows.reserve(shortages.size());
    // The list is neither filtered nor sorted here, so what the subtitle says of the items must
    // already hold for it. The stock cell is the item's own stock field, not bought less sold, and
    // the last cell is worked out by missing().
    for (const StockShortage& shortage : shortages)
        table.rows.append({shortage.item.code, shortage.item.name, shortage.item.unit, shortage.bought, shortage.sold,
                           shortage.item.stock, shortage.missing()});
    return table;
}

} // namespace merivane
