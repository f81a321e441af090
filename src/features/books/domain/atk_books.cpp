/*
 * Turns a period's invoices into sales and purchase worksheets, for the VAT layouts and the simple
 * ones, and prints a finished sheet as CSV. Each builder lays down three header rows with
 * sheetWith, then looks up every invoice's partner, sorts the line amounts into sums by origin,
 * rate, account or item kind, and writes those sums into a row started by bodyRow. Amounts reach
 * their cells by column letter, so the header lists, the letters in the builders and the merge
 * ranges have to agree. A sheet left without body rows gets one placeholder row. The functions
 * keep no state between calls beyond constant tables.
 */
#include "features/books/domain/atk_books.h"

#include "core/utils/formats.h"
#include "core/utils/report_table.h"
#include "features/law/domain/vat_rate.h"

#include <array>
#include <optional>

namespace merivane {

namespace {

using Cell = XlsxCell;

// A header column: its texts in the three header rows (empty where a merge covers it).
struct HeaderColumn {
    const char* row1;
    const char* row2;
    const char* row3;
};

// Builds the three header rows from one list entry per column, so each header row has as many
// cells as the list has entries. The merge ranges use sheet addresses, while the width keys count
// columns from 1, unlike the 0-based indexes that col gives.
XlsxSheet sheetWith(const QList<HeaderColumn>& columns, QList<QString> merges, QMap<int, double> widths)
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Sheet1");
    sheet.headerRows = 3;
    sheet.merges = std::move(merges);
    sheet.colWidths = std::move(widths);
    for (int r = 0; r < 3; ++r) {
        XlsxRow row;
        row.reserve(columns.size());
        for (const HeaderColumn& column : columns) {
            const char* text = r == 0 ? column.row1 : r == 1 ? column.row2 : column.row3;
            // A missing or empty text becomes an empty cell instead of being skipped, because
            // skipping it would shift the later titles of that row to the left.
            if (text && *text)
                row.append(QString::fromUtf8(text));
            else
                row.append(std::monostate {});
        }
        sheet.rows.append(std::move(row));
    }
    return sheet;
}

// An amount cell: rounded to cents, or empty when that is 0.
Cell amount(double value)
{
    // The test for 0 comes after rounding, so a sum of 0.004 leaves the cell empty instead of
    // showing 0.00. Negative amounts are kept.
    const double rounded = cents(value);
    if (rounded == 0)
        return std::monostate {};
    return rounded;
}

Cell text(const QString& value) { return value; }

// Returns a pointer into the caller's hash, or null when the invoice names an unknown partner. The
// pointer holds only while that hash is unchanged; the helpers below that take a partner all
// accept null.
const Partner* partnerOf(const PartnersById& partners, const Invoice& invoice)
{
    const auto it = partners.constFind(invoice.partnerId);
    return it == partners.constEnd() ? nullptr : &it.value();
}

// An unknown partner or a blank country counts as domestic. The country is compared whole after
// trimming and lower-casing, so " Kosova " is domestic, and a further spelling added to the list
// must be in lower case to match.
bool isForeign(const Partner* partner)
{
    if (!partner)
        return false;
    static const std::array<QString, 6> home {QString(), QStringLiteral("kosovë"), QStringLiteral("kosova"),
                                              QStringLiteral("kosovo"), QStringLiteral("xk"), QStringLiteral("rks")};
    const QString country = partner->country.trimmed().toLower();
    return std::find(home.begin(), home.end(), country) == home.end();
}

// The decision rests on the first character of the account alone, so an account such as "0210" is
// an investment, whatever item the line carries.
bool isInvestment(const InvoiceLine& line) { return line.account.startsWith(u'0'); }

bool isGoodsForResale(const InvoiceLine& line)
{
    return line.account == QLatin1String("1300") || line.account == QLatin1String("5000");
}

// A line without a known item is taken for a service: the books cannot tell goods that left no trace.
bool isService(const ItemsById& items, const InvoiceLine& line)
{
    if (!line.itemId)
        return true;
    const auto it = items.constFind(*line.itemId);
    return it == items.constEnd() || it->isService;
}

// Rounds each line on its own, so a total built from these values adds up whole cents and agrees
// with the lines printed one by one.
double grossOf(const InvoiceLine& line) { return cents(line.net() + line.vat()); }

// The buyer's or seller's number: the business number, else the fiscal number.
QString identifierOf(const Partner* partner)
{
    if (!partner)
        return {};
    return !partner->nui.isEmpty() ? partner->nui : partner->fiscalNumber;
}

// A purchase from a private person is identified by the personal number when the person has no
// business or fiscal number: the portal refuses such a row without it.
QString supplierIdentifierOf(const Partner* partner)
{
    QString id = identifierOf(partner);
    if (id.isEmpty() && partner && partner->isIndividual)
        id = partner->idNumber.trimmed();
    return id;
}

// Rounds before comparing: 0.004 does not count as a sum, nor does a negative one, so neither
// brings out a portal code in buyerIdentifierOf.
bool above0(double sum) { return cents(sum) > 0; }

// A sale's buyer number; without one, the code the portal takes in its place: 3 for a sale with
// exports, 2 for one with services abroad, else 1 for a private person.
QString buyerIdentifierOf(const Partner* partner, double exports, double serviceAbroad)
{
    const QString id = identifierOf(partner);
    if (!id.isEmpty())
        return id;
    // The order decides mixed sales: one with both exports and services abroad gets 3. The callers
    // must therefore finish summing the lines before asking for the identifier. When no case fits,
    // the text stays empty.
    return above0(exports)                   ? QStringLiteral("3")
           : above0(serviceAbroad)           ? QStringLiteral("2")
           : partner && partner->isIndividual ? QStringLiteral("1")
                                              : QString();
}

QString vatNumberOf(const Partner* partner) { return partner ? partner->vatNumber : QString(); }

// Prefers the number on the supplier's own document and falls back to the invoice's own number, so
// the column is filled whenever either is known.
QString purchaseNumberOf(const Invoice& invoice)
{
    return invoice.supplierNumber.isEmpty() ? invoice.number : invoice.supplierNumber;
}

// The cast picks the whole-number kind of cell, which toCsv prints as "1"; a double would come out
// as "1,00".
Cell rowNumber(qsizetype index) { return qint64(index); }

// The body of a period without invoices. The VAT layouts stop after six cells; the simple ones run
// to their last column, which holds the whole number 0.
XlsxRow placeholderRow(int columns, bool simple)
{
    XlsxRow row {qint64(1), std::monostate {}, std::monostate {}, std::monostate {}, QStringLiteral("0"),
                 std::monostate {}};
    // Fills with empty cells up to the one before last, then adds the 0. With 9 columns the six
    // starting cells grow to eight and the 0 lands in column I; with 12 columns it lands in column
    // L.
    if (simple) {
        while (row.size() < columns - 1)
            row.append(std::monostate {});
        row.append(qint64(0));
    }
    return row;
}

// Column indexes, 0-based, A = 0.
constexpr int col(char letter) { return letter - 'A'; }
// Covers two-letter columns: AB gives 1 * 26 + 1 = 27 and AC gives 28, so a row that uses AC needs
// at least 29 cells.
constexpr int col2(char first, char second) { return (first - 'A' + 1) * 26 + (second - 'A'); }

// The position in this list is the column's index: entry 0 is A and entry 23 is X. Inserting or
// moving an entry shifts the columns after it, so the letters in salesBook and its merge ranges
// must change along with it.
const QList<HeaderColumn>& salesColumns()
{
    static const QList<HeaderColumn> columns {
        {"Nr.", "", "Numri i kutisë në Deklaratën e TVSH-së"},
        {"Fatura", "Data", ""},
        {"", "Numri i faturës", ""},
        {"Blerësi", "Emri i blerësit", ""},
        {"", "Numri Fiskal i blerësit", ""},
        {"", "Numri i TVSH-së së blerësit", ""},
        {"Shitjet e liruara nga TVSH", "Shitjet e liruara pa të drejtë kreditimi", "[9]"},
        {"", "Shitjet e shërbimeve jashtë vendit", "[10a]"},
        {"", "Shitjet brenda vendit me ngarkesë të kundërt të TVSH-së", "[10b]"},
        {"", "Shitjet tjera të liruara me të drejtë kreditimi", "[10c]"},
        {"", "Totali i shitjeve të liruara me të drejtë kreditimi", "[10] = [10a]+[10b]+[10c]"},
        {"", "Eksportet", "[11]"},
        {"Shitjet e tatueshme me normën 18%", "Shitjet e tatueshme", "[12]"},
        {"", "Nota debitore e lëshuar, nota kreditore e pranuar", "[16]"},
        {"", "Fatura e borxhit të keq e pranuar", "[20]"},
        {"", "Rregullimet për të rritur TVSH-në", "[24]"},
        {"", "Blerjet që i nënshtrohen ngarkesës së kundërt", "[28]"},
        {"", "Totali i TVSH-së së llogaritur me normën 18%", "[K1]"},
        {"Shitjet e tatueshme me normën 8%", "Shitjet e tatueshme", "[14]"},
        {"", "Nota debitore e lëshuar, nota kreditore e pranuar", "[18]"},
        {"", "Fatura e borxhit të keq e pranuar", "[22]"},
        {"", "Rregullimet për të rritur TVSH-në / Ngarkesa e kundërt për Energjinë me normë 8%", "[26]"},
        {"", "Totali i TVSH-së së llogaritur me normën 8%", "[K2]"},
        {"Totali i TVSH-së së llogaritur me 18% dhe 8%", "", "[30]"},
    };
    return columns;
}

// Has 29 entries, A to AC, the same number as the sums array in purchaseBook. The bracketed marks
// show which letter belongs to which box: [31] is G, [65] is R, the first [K1] is S, [K2] is AB
// and [67] is AC.
const QList<HeaderColumn>& purchaseColumns()
{
    static const QList<HeaderColumn> columns {
        {"Nr.", "", "Numri i kutisë në Deklaratën e TVSH-së"},
        {"Fatura", "Data", ""},
        {"", "Numri i faturës", ""},
        {"Shitësi", "Emri i shitësit", ""},
        {"", "Numri Fiskal i shitësit", ""},
        {"", "Numri i TVSH-së së shitësit", ""},
        {"Blerjet dhe Importet e liruara dhe me TVSH jo të zbritshme", "Blerjet dhe importet pa TVSH", "[31]"},
        {"", "Blerjet dhe importet investive pa TVSH", "[32]"},
        {"", "Blerjet dhe importet me TVSH jo të zbritshme", "[33]"},
        {"", "Blerjet dhe importet investive me TVSH jo të zbritshme", "[34]"},
        // The portal's own spelling of the group titles: "tatushme", not "tatueshme".
        {"Blerjet dhe Importet e tatushme me 18%, si dhe rregullimet e zbritjeve", "Importet", "[35]"},
        {"", "Importet investive", "[39]"},
        {"", "Blerjet vendore", "[43]"},
        {"", "Blerjet investive vendore", "[47]"},
        {"", "Nota debitore e pranuar, nota kreditore e lëshuar", "[53]"},
        {"", "Fatura e borxhit të keq e lëshuar", "[57]"},
        {"", "Rregullimet për të ulur TVSH-në për pagesë", "[61]"},
        {"", "E drejta e kreditimit të TVSH-së në lidhje me Ngarkesën e Kundërt", "[65]"},
        {"", "Totali i TVSH-së së zbritshme me 18%", "[K1]"},
        {"Blerjet dhe Importet e tatushme me 8%, si dhe rregullimet e zbritjeve", "Importet", "[37]"},
        {"", "Importet investive", "[41]"},
        {"", "Blerjet vendore", "[45]"},
        {"", "Blerjet investive vendore", "[49]"},
        {"", "Blerjet nga fermerët (aplikimi i normës së sheshtë)", "[51]"},
        {"", "Nota debitore e pranuar, nota kreditore e lëshuar", "[55]"},
        {"", "Fatura e borxhit të keq e lëshuar", "[59]"},
        {"", "Rregullimet për të ulur TVSH-në / Ngarkesa e kundërt për Energjinë me normë 8%", "[63]"},
        {"", "Totali i TVSH-së së zbritshme me 8%", "[K2]"},
        {"Totali i TVSH-së së zbritshme me 18% dhe 8%", "", "[67]"},
    };
    return columns;
}

// Has 12 entries, A to L. The letters a to f in the third header row stand over F to K, and L
// holds their sum, which is the order purchaseBookSimple writes in.
const QList<HeaderColumn>& simplePurchaseColumns()
{
    static const QList<HeaderColumn> columns {
        {"Nr.", "", ""},
        {"Fatura", "Data", ""},
        {"", "Numri i faturës", ""},
        {"Shitësi", "Emri i shitësit", ""},
        {"", "Numri Unik Identifikues / Numri Fiskal / Numri Personal i shitësit", ""},
        {"Blerje vendore", "Blerje e mallrave / shërbimeve", "a"},
        {"", "Blerje për shpenzime", "b"},
        {"", "Blerje investive", "c"},
        {"Importe", "Importe të mallrave", "d"},
        {"", "Importe investive", "e"},
        {"", "Blerje të shërbimeve jashtë vendit", "f"},
        {"Blerjet totale", "", "g=a+b+c+d+e+f"},
    };
    return columns;
}

const QList<HeaderColumn>& simpleSalesColumns()
{
    static const QList<HeaderColumn> columns {
        {"Nr.", "", ""},
        {"Fatura", "Data", ""},
        {"", "Numri i faturës", ""},
        {"Blerësi", "Emri i blerësit", ""},
        {"", "Numri Unik Identifikues / Numri Fiskal i blerësit", ""},
        {"Shitje e mallrave / shërbimeve brenda vendit", "", "a"},
        {"Shitje e shërbimeve jashtë vendit", "", "b"},
        {"Eksporte", "", "c"},
        {"Shitjet totale", "", "d=a+b+c"},
    };
    return columns;
}

// The first cells of a body row: number, date, document number, partner name; the rest empty.
XlsxRow bodyRow(qsizetype columns, qsizetype number, const Invoice& invoice, const QString& documentNumber)
{
    // Creates the full width at once, so the builders can assign cells by index in any order and
    // the columns they leave alone stay empty. The name comes from the invoice, so it appears even
    // when the partner is unknown.
    XlsxRow row(columns, std::monostate {});
    row[col('A')] = rowNumber(number);
    row[col('B')] = text(AtkBooks::dateText(invoice.date));
    row[col('C')] = text(documentNumber);
    row[col('D')] = text(invoice.partnerName);
    return row;
}

} // namespace

QString AtkBooks::dateText(const QDateTime& date)
{
    const QDate day = date.date();
    // Pads day and month to two digits and leaves the year unpadded. An invalid date has 0 for all
    // three parts and gives "00.00.0".
    return QStringLiteral("%1.%2.%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year());
}

// Makes two passes that share one row counter, so the reverse-charge purchases continue the
// numbering of the sales. In the first pass VAT comes from the invoice lines, in the second it is
// worked out from the net.
XlsxSheet AtkBooks::salesBook(const ItemsById& items, const PartnersById& partners, const QList<Invoice>& purchases,
                              const QList<Invoice>& sales)
{
    const QList<HeaderColumn>& columns = salesColumns();
    XlsxSheet sheet = sheetWith(columns, {"A1:A2", "B1:C1", "D1:F1", "G1:L1", "M1:R1", "S1:W1", "X1:X2", "A3:F3"},
                                {{1, 5.3}, {2, 11.4}, {3, 14.0}, {4, 31.7}, {5, 11.3}, {6, 11.6}});
    qsizetype number = 0;
    for (const Invoice& sale : sales) {
        const Partner* partner = partnerOf(partners, sale);
        const bool foreign = isForeign(partner);
        double exempt = 0, serviceAbroad = 0, zeroHome = 0, exports = 0, s18 = 0, s8 = 0;
        double v18 = 0;
        double v8 = 0;
        for (const InvoiceLine& line : sale.lines) {
            const double net = line.net();
            // The rate is looked at first, and the buyer's country matters only for zero-rated
            // lines: a standard-rated line to a foreign buyer still goes to column M. There is no
            // default, so a line with a rate not named here would add to no column.
            switch (line.vatRate) {
            case VatRate::standard: s18 += net; v18 += line.vat(); break;
            case VatRate::reduced: s8 += net; v8 += line.vat(); break;
            case VatRate::zero:
                if (foreign && isService(items, line))
                    serviceAbroad += net;
                else if (foreign)
                    exports += net;
                else
                    zeroHome += net;
                break;
            case VatRate::exempt: exempt += net; break;
            }
        }
        // K1 and K2 are the VAT the invoice charged, line by line, as the return and the ledger
        // hold it: a price with VAT included carries what its gross holds beyond its net.
        const double k1 = cents(v18);
        const double k2 = cents(v8);
        const QString id = buyerIdentifierOf(partner, exports, serviceAbroad);
        XlsxRow row = bodyRow(columns.size(), ++number, sale, sale.number);
        row[col('E')] = id;
        row[col('F')] = vatNumberOf(partner);
        row[col('G')] = amount(exempt);
        row[col('H')] = amount(serviceAbroad);
        row[col('J')] = amount(zeroHome);
        // Column K is the header's [10a]+[10b]+[10c]. Nothing is entered under [10b], column I, so
        // services abroad and zero-rated home sales make up the whole total.
        row[col('K')] = amount(serviceAbroad + zeroHome);
        row[col('L')] = amount(exports);
        row[col('M')] = amount(s18);
        row[col('R')] = amount(k1);
        row[col('S')] = amount(s8);
        row[col('W')] = amount(k2);
        // Adds the two VAT totals after each was rounded, so X equals what R and W show: 18.00 and
        // 8.00 give 26.00.
        row[col('X')] = amount(k1 + k2);
        sheet.rows.append(std::move(row));
    }
    for (const Invoice& purchase : purchases) {
        if (!purchase.reverseCharge)
            continue;
        double net = 0;
        for (const InvoiceLine& line : purchase.lines)
            net += line.net();
        // Takes the net of all lines, whatever their own rate, and rounds it before applying the
        // standard rate, so the VAT follows from the base printed in Q. At 18%, a net of 200.00
        // puts 200.00 in Q and 36.00 in both R and X.
        net = cents(net);
        const double vat = cents(net * rateOf(VatRate::standard));
        XlsxRow row = bodyRow(columns.size(), ++number, purchase, purchaseNumberOf(purchase));
        // Reverse-charge rows carry this fixed code in place of an identifier, although column D
        // still names the supplier. No partner is looked up in this pass.
        row[col('E')] = QStringLiteral("6");
        row[col('F')] = QString();
        row[col('Q')] = amount(net);
        row[col('R')] = amount(vat);
        row[col('X')] = amount(vat);
        sheet.rows.append(std::move(row));
    }
    // Counts written rows, not invoices received: a period without sales whose purchases all lack
    // reverse charge still gets the placeholder.
    if (number == 0)
        sheet.rows.append(placeholderRow(int(columns.size()), false));
    return sheet;
}

// Puts each line into exactly one column sum, then derives the VAT from the summed bases, whereas
// salesBook takes it from the lines of its sales. Each purchase gives one row, even when all its
// amounts are empty.
XlsxSheet AtkBooks::purchaseBook(const PartnersById& partners, const QList<Invoice>& purchases)
{
    const QList<HeaderColumn>& columns = purchaseColumns();
    XlsxSheet sheet = sheetWith(columns, {"A1:A2", "B1:C1", "D1:F1", "G1:J1", "K1:S1", "T1:AB1", "AC1:AC2", "A3:F3"},
                                {{1, 4.3}, {2, 10.0}, {3, 17.7}, {4, 27.7}, {5, 13.6}, {6, 11.4}});
    qsizetype number = 0;
    for (const Invoice& purchase : purchases) {
        const Partner* partner = partnerOf(partners, purchase);
        const bool foreign = isForeign(partner);
        // Unrounded sums of rounded line amounts, by column index.
        std::array<double, 29> sums {};
        for (const InvoiceLine& line : purchase.lines) {
            const bool investment = isInvestment(line);
            const bool taxed = line.vatRate == VatRate::standard || line.vatRate == VatRate::reduced;
            // The order of these tests matters. Reverse charge comes first and overrides rate,
            // account and country. Next come taxed lines whose VAT is not deductible, entered with
            // VAT included: net 100.00 plus VAT 18.00 adds 118.00 to I, or to J for an investment
            // account. Untaxed lines follow at net, and what remains is deductible and split by
            // rate, origin and investment.
            if (purchase.reverseCharge)
                sums[col('R')] += line.net();
            else if (!purchase.vatDeductible() && taxed)
                sums[investment ? col('J') : col('I')] += grossOf(line);
            else if (!taxed)
                sums[investment ? col('H') : col('G')] += line.net();
            else if (line.vatRate == VatRate::reduced)
                sums[foreign ? (investment ? col('U') : col('T')) : (investment ? col('W') : col('V'))] += line.net();
            else
                sums[foreign ? (investment ? col('L') : col('K')) : (investment ? col('N') : col('M'))] += line.net();
        }
        const double k1 =
            cents((sums[col('K')] + sums[col('L')] + sums[col('M')] + sums[col('N')] + sums[col('R')]) * rateOf(VatRate::standard));
        const double k2 = cents((sums[col('T')] + sums[col('U')] + sums[col('V')] + sums[col('W')]) * rateOf(VatRate::reduced));
        QString id = supplierIdentifierOf(partner);
        // The codes are a last resort, used when the partner has no number at all. Reverse charge
        // is tested before origin, so a foreign supplier under reverse charge gets 11, not 8.
        if (id.isEmpty())
            id = purchase.reverseCharge ? QStringLiteral("11") : foreign ? QStringLiteral("8") : QString();
        XlsxRow row = bodyRow(columns.size(), ++number, purchase, purchaseNumberOf(purchase));
        row[col('E')] = id;
        row[col('F')] = vatNumberOf(partner);
        // Lists every column that the branches above can add to. A branch that fills another
        // column needs its letter here too, otherwise its sum would never reach the sheet.
        for (const char letter : {'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'R', 'T', 'U', 'V', 'W'})
            row[col(letter)] = amount(sums[col(letter)]);
        row[col('S')] = amount(k1);
        row[col2('A', 'B')] = amount(k2);
        row[col2('A', 'C')] = amount(k1 + k2);
        sheet.rows.append(std::move(row));
    }
    if (number == 0)
        sheet.rows.append(placeholderRow(int(columns.size()), false));
    return sheet;
}

// Works with amounts including VAT and does not look at the rate. All lines of a domestic sale go
// to one column; the item decides between service and export only when the buyer is foreign.
XlsxSheet AtkBooks::salesBookSimple(const ItemsById& items, const PartnersById& partners, const QList<Invoice>& sales)
{
    const QList<HeaderColumn>& columns = simpleSalesColumns();
    XlsxSheet sheet = sheetWith(columns,
                                {"A1:A3", "B1:C1", "D1:E1", "B2:B3", "C2:C3", "D2:D3", "E2:E3", "F1:F2", "G1:G2",
                                 "H1:H2", "I1:I2"},
                                {{1, 5.0}, {2, 11.0}, {3, 16.0}, {4, 30.0}, {5, 18.0}, {6, 18.0}, {7, 18.0},
                                 {8, 14.0}, {9, 14.0}});
    qsizetype number = 0;
    for (const Invoice& sale : sales) {
        const Partner* partner = partnerOf(partners, sale);
        const bool foreign = isForeign(partner);
        double home = 0, serviceAbroad = 0, exports = 0;
        for (const InvoiceLine& line : sale.lines) {
            const double gross = grossOf(line);
            if (!foreign)
                home += gross;
            else if (isService(items, line))
                serviceAbroad += gross;
            else
                exports += gross;
        }
        const QString id = buyerIdentifierOf(partner, exports, serviceAbroad);
        XlsxRow row = bodyRow(columns.size(), ++number, sale, sale.number);
        row[col('E')] = id;
        row[col('F')] = amount(home);
        row[col('G')] = amount(serviceAbroad);
        row[col('H')] = amount(exports);
        row[col('I')] = amount(home + serviceAbroad + exports);
        sheet.rows.append(std::move(row));
    }
    if (number == 0)
        sheet.rows.append(placeholderRow(int(columns.size()), true));
    return sheet;
}

// Each line goes to one of the columns F to K, and L adds them up. The header row of this layout
// has no VAT column, so VAT that was charged is part of the amounts.
XlsxSheet AtkBooks::purchaseBookSimple(const ItemsById& items, const PartnersById& partners,
                                       const QList<Invoice>& purchases)
{
    const QList<HeaderColumn>& columns = simplePurchaseColumns();
    XlsxSheet sheet = sheetWith(columns,
                                {"A1:A3", "B1:C1", "D1:E1", "B2:B3", "C2:C3", "D2:D3", "E2:E3", "F1:H1", "I1:K1",
                                 "L1:L2"},
                                {{1, 5.0}, {2, 11.0}, {3, 16.0}, {4, 30.0}, {5, 20.0}, {6, 16.0}, {7, 16.0},
                                 {8, 14.0}, {9, 14.0}, {10, 14.0}, {11, 18.0}, {12, 16.0}});
    qsizetype number = 0;
    for (const Invoice& purchase : purchases) {
        const Partner* partner = partnerOf(partners, purchase);
        const bool foreign = isForeign(partner);
        std::array<double, 12> sums {};
        for (const InvoiceLine& line : purchase.lines) {
            // A reverse-charge purchase is entered at its net: its VAT is self-assessed.
            const double value = purchase.reverseCharge ? line.net() : grossOf(line);
            const bool investment = isInvestment(line);
            // Reverse-charge lines and foreign services share column K, and this test precedes the
            // investment test, so a foreign service on an account starting with 0 still lands in
            // K. Foreign goods then split into J and I. Domestic lines go to H for investments, to
            // F for goods for resale and to G for the rest.
            if (purchase.reverseCharge || (foreign && isService(items, line)))
                sums[col('K')] += value;
            else if (foreign)
                sums[investment ? col('J') : col('I')] += value;
            else if (investment)
                sums[col('H')] += value;
            else
                sums[isGoodsForResale(line) ? col('F') : col('G')] += value;
        }
        QString id = supplierIdentifierOf(partner);
        if (id.isEmpty() && foreign)
            id = QStringLiteral("8");
        XlsxRow row = bodyRow(columns.size(), ++number, purchase, purchaseNumberOf(purchase));
        row[col('E')] = id;
        double total = 0;
        for (const char letter : {'F', 'G', 'H', 'I', 'J', 'K'}) {
            row[col(letter)] = amount(sums[col(letter)]);
            // Adds the unrounded sums and leaves rounding to amount, so the total is rounded once.
            // The letters must cover all the columns the loop above can fill, or L would fall
            // short.
            total += sums[col(letter)];
        }
        row[col('L')] = amount(total);
        sheet.rows.append(std::move(row));
    }
    if (number == 0)
        sheet.rows.append(placeholderRow(int(columns.size()), true));
    return sheet;
}

// Prints cells by their stored type and does not pad rows to a common width. Merges and column
// widths have no counterpart here, so a header cell covered by a merge is an empty field. The VAT
// placeholder row comes out as "1;;;;0;".
QString AtkBooks::toCsv(const XlsxSheet& sheet)
{
    QString out;
    for (const XlsxRow& row : sheet.rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out.append(u';');
            std::visit(
                [&out](const auto& value) {
                    using V = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<V, std::monostate>)
                        return;
                    else if constexpr (std::is_same_v<V, QString>)
                        out.append(csvCell(value, true));
                    else if constexpr (std::is_same_v<V, qint64>)
                        out.append(QString::number(value));
                    else if constexpr (std::is_same_v<V, double>)
                        out.append(QString::number(value, 'f', 2).replace(u'.', u','));
                    else if constexpr (std::is_same_v<V, bool>)
                        out.append(value ? QStringLiteral("true") : QStringLiteral("false"));
                    else if constexpr (std::is_same_v<V, QDate>)
                        out.append(value.toString(QStringLiteral("dd.MM.yyyy")));
                    else
                        out.append(AtkBooks::dateText(value));
                },
                row.at(i));
        }
        out.append(u'\n');
    }
    return out;
}

} // namespace merivane
