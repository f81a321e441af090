/*
 * Picks columns by their titles and turns the rows below into invoices. headerRow finds the title
 * row, keysOf folds each title with its group title, and those keys choose the columns for date,
 * number, name, identifiers and amounts. parse then sums each row's amounts by VAT rate, finds or
 * creates the partner and builds the invoice. Taken numbers and created partners carry over
 * between rows, so a repeated number gives one invoice and a repeated new name one partner. kindOf
 * runs apart from parse, which needs the kind as input.
 */
#include "features/books/domain/book_import.h"

#include "core/utils/formats.h"

#include <QHash>

namespace merivane {

namespace {

bool isHeaderCell(const QString& cell)
{
    const QString key = ImportedTable::fold(cell);
    return key.contains(u"numriifatur") || key.contains(u"nrifatur") || key == u"numrifatures";
}

bool containsAny(const QString& key, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* word : words)
        if (key.contains(QStringView(word)))
            return true;
    return false;
}

// The keys that recognise one column: its own title (or the group title above a blank one) and
// the group title joined with its own.
struct ColumnKeys {
    QString own;
    QString combined;
};

// A group title is carried to the right until the next filled cell of the group row. With
// "Shitjet" and a blank above "18%" and "8%", the second column gets its own key from "8%" and its
// combined key from "Shitjet 8%".
QList<ColumnKeys> keysOf(const QList<QString>& header, const QList<QString>* groupRow)
{
    QList<ColumnKeys> keys;
    QString title;
    // A row read from a file ends at its last filled cell: columns titled only in the group row
    // run past the header row's end.
    const qsizetype columns = std::max(header.size(), groupRow ? groupRow->size() : 0);
    for (qsizetype j = 0; j < columns; ++j) {
        // A merged group title stands in its first cell and covers the columns to its right.
        if (groupRow && j < groupRow->size() && !groupRow->at(j).trimmed().isEmpty())
            title = groupRow->at(j).trimmed();
        const QString cell = j < header.size() ? header.at(j).trimmed() : QString();
        keys.append({ImportedTable::fold(cell.isEmpty() ? title : cell), ImportedTable::fold(title + u' ' + cell)});
    }
    return keys;
}

// The leftmost match wins. Only the own key is tried, because a combined key would let one group
// title match its whole group.
std::optional<int> firstColumn(const QList<ColumnKeys>& keys, const std::function<bool(const QString&)>& matches)
{
    for (qsizetype j = 0; j < keys.size(); ++j)
        if (matches(keys.at(j).own))
            return int(j);
    return std::nullopt;
}

// The group title leads the combined key, hence the test on its beginning. A key with "tvshse"
// counts as tax only if it has neither "shitjet" nor "blerjet".
bool isVatColumn(const QString& combined)
{
    return combined.contains(u"totaliitvsh") || combined.startsWith(u"tvsh")
           || (combined.contains(u"tvshse") && !combined.contains(u"shitjet") && !combined.contains(u"blerjet"));
}

// A column of sums of other columns: the books' totals ("Totali i shitjeve të liruara ...",
// "Shitjet totale", "Blerjet totale"). Read beside the columns they sum, they would count twice.
bool isTotalColumn(const ColumnKeys& keys)
{
    return keys.own.contains(u"totali") || keys.own.contains(u"totale") || keys.own == u"gjithsej";
}

// 18 is ruled out first because "18%" itself contains "8%" and would be read as the reduced rate.
// The last test accepts a title ending in a bare 8.
bool hasEightPercent(const QString& combined)
{
    if (combined.contains(u"18"))
        return false;
    if (combined.contains(u"8%"))
        return true;
    return combined.endsWith(u'8');
}

// The amount columns of a book, by the rate their amounts are read at.
struct AmountColumns {
    QList<int> standard;
    QList<int> reduced;
    QList<int> exempt;
    QList<int> zero;

    bool isEmpty() const { return standard.isEmpty() && reduced.isEmpty() && exempt.isEmpty() && zero.isEmpty(); }
};

// The combined key gives the rate, while the words that exclude a column from a rate are sought in
// its own key, since a group title is shared with its neighbours. A book with nothing but a total
// comes back empty, and parse then turns to singleTotalColumn.
AmountColumns amountColumnsOf(const QList<ColumnKeys>& keys)
{
    AmountColumns columns;
    for (qsizetype j = 0; j < keys.size(); ++j) {
        const ColumnKeys& k = keys.at(j);
        if (isTotalColumn(k))
            continue;
        const bool vat = isVatColumn(k.combined);
        const bool with18 = k.combined.contains(u"18");
        if (with18 && !vat && !containsAny(k.own, {u"rregullim", u"ngarkes", u"kutise"}))
            columns.standard.append(int(j));
        if (!vat && hasEightPercent(k.combined) && !containsAny(k.own, {u"rregullim", u"fermer", u"kutise"}))
            columns.reduced.append(int(j));
        // Sales exempt "with the right of credit" and domestic reverse-charge sales are zero-rated
        // sales: the boxes [10b] and [10c] beside the services abroad of [10a].
        const bool withCredit = k.own.contains(u"drejtekreditimi") && !k.own.contains(u"patedrejte");
        // withCredit needs its second test because "patedrejtekreditimi" contains
        // "drejtekreditimi". A column with 18 in its key is kept out here, so it is not also
        // summed at the standard rate.
        const bool zero = !with18
                          && (containsAny(k.own, {u"jashtevendit", u"eksport", u"0%"}) || withCredit
                              || (k.own.contains(u"brendavendit") && k.own.contains(u"ngarkesetekundert")));
        if (zero) {
            // The loop must move on here: a title with "liruar" that also grants the credit would
            // pass the exempt test below and be summed twice.
            columns.zero.append(int(j));
            continue;
        }
        // Columns that name a rate but were set aside above, such as those with "rregullim", must
        // not drop through to the exempt ones.
        if (with18 || k.combined.contains(u"8%") || vat)
            continue;
        // The domestic and import columns of the books of companies outside VAT hold gross amounts
        // without a rate: they are read as exempt, like the exempt columns proper.
        const bool exempt = containsAny(k.combined, {u"liruar", u"patvsh", u"jotezbritshme"})
                            || containsAny(k.own, {u"brendavendit", u"blerjevendore", u"blerjeemallrave",
                                                   u"blerjeper", u"blerjeinvestive", u"importe"});
        if (exempt)
            columns.exempt.append(int(j));
    }
    return columns;
}

std::optional<int> singleTotalColumn(const QList<ColumnKeys>& keys)
{
    return firstColumn(keys, [](const QString& own) {
        return (own.contains(u"totali") && !own.contains(u"tvsh")) || own == u"gjithsej"
               || containsAny(own, {u"shitjettotale", u"blerjettotale", u"dshitjet"});
    });
}

// A row that ends early and a cell that does not parse both count as 0, so the row's other amounts
// still add up.
double amountAt(const QList<QString>& row, int column)
{
    if (column >= row.size())
        return 0;
    return parseImportedNumber(row.at(column)).value_or(0);
}

// Lets an identifier match whatever its separators: "800 000-001" and "800000001" give the same
// digits.
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    return digits;
}

// The whole amount becomes the price of one piece, so quantity times price gives it back. For a
// taxed rate it must be passed without VAT.
InvoiceLine lineOf(double amount, VatRate rate, bool sales)
{
    InvoiceLine line;
    line.id = newId();
    line.description = sales ? QStringLiteral("Shitje sipas librit") : QStringLiteral("Blerje sipas librit");
    line.quantity = 1;
    line.unit = QStringLiteral("copë");
    line.unitPrice = cents(amount);
    line.vatRate = rate;
    line.account = sales ? QStringLiteral("7000") : QStringLiteral("5900");
    return line;
}

} // namespace

PartnerNumber partnerNumberOf(const QString& cell, BookKind kind)
{
    PartnerNumber number;
    const QString text = cell.trimmed();
    const QString digits = digitsOf(text);
    // Text without a digit leaves every field unset; parse then also looks at the VAT number
    // before it assumes a private person.
    if (digits.isEmpty())
        return number;
    if (digits.size() == 9) {
        // A business number begins with 8; any other nine digits are a fiscal number.
        (digits.startsWith(u'8') ? number.nui : number.fiscalNumber) = digits;
        return number;
    }
    if (digits.size() <= 2) {
        // The codes the books write in place of a number: 1 a private person, 2 services abroad,
        // 3 exports on a sale; 8 a foreign supplier, 11 a reverse charge on a purchase.
        number.individual = kind == BookKind::sales && digits == QLatin1String("1");
        return number;
    }
    // Reached with three to eight digits, or ten and more. Letters and separators stay; parse
    // strips them when it indexes partners by number.
    number.personalNumber = text;
    number.individual = true;
    return number;
}

QString BookImport::norm(const QString& text)
{
    QString out;
    for (QChar c : text.toLower()) {
        // Folded before the filter below, which would drop these letters: "Gëzimi" would become
        // "gzimi" and no longer match "Gezimi".
        if (c == u'ë')
            c = u'e';
        else if (c == u'ç')
            c = u'c';
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            out.append(c);
    }
    return out;
}

// The index -1 also serves in arithmetic: parse starts at index + 1, which is then row 0.
std::optional<BookHeaderRow> BookImport::headerRow(const ImportedTable& table)
{
    if (std::any_of(table.headers.begin(), table.headers.end(), isHeaderCell))
        return BookHeaderRow {-1, table.headers};
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QList<QString> row = table.rows.at(i);
        if (std::any_of(row.begin(), row.end(), isHeaderCell))
            return BookHeaderRow {int(i), row};
    }
    return std::nullopt;
}

std::optional<BookKind> BookImport::kindOf(const QString& fileName, const ImportedTable* table)
{
    const QString name = fileName.toLower();
    if (name.startsWith(u"lsh") || containsAny(name, {u"libri i shitjes", u"libri-i-shitjes", u"libri_i_shitjes"}))
        return BookKind::sales;
    if (name.startsWith(u"lbl")
        || containsAny(name, {u"libri i blerjes", u"libri-i-blerjes", u"libri_i_blerjes", u"libri i blerjeve"}))
        return BookKind::purchases;
    if (!table)
        return std::nullopt;
    const std::optional<BookHeaderRow> header = headerRow(*table);
    if (!header)
        return std::nullopt;
    QStringList folded;
    for (const QString& cell : header->cells)
        folded << ImportedTable::fold(cell);
    // The space keeps the end of one title and the start of the next from forming a word found in
    // neither.
    const QString joined = folded.join(u' ');
    if (!joined.contains(u"numriifatur") && !joined.contains(u"nrifatur"))
        return std::nullopt;
    // A sales book names the buyer, a purchase book the seller. A header that names both reads as
    // sales.
    if (joined.contains(u"bleres"))
        return BookKind::sales;
    if (joined.contains(u"shites") || joined.contains(u"furnitor"))
        return BookKind::purchases;
    return std::nullopt;
}

BookImportResult BookImport::parse(const ImportedTable& table, const QString& companyId, QSet<QString> knownNumbers,
                                   const QList<Partner>& partners, BookKind kind, bool vat, const QDateTime& now)
{
    BookImportResult result;
    const std::optional<BookHeaderRow> header = headerRow(table);
    if (!header) {
        result.skipped = int(table.rows.size());
        return result;
    }
    const bool sales = kind == BookKind::sales;
    const QList<QString> rowAbove = header->index > 0 ? table.rows.at(header->index - 1) : QList<QString>();
    // Group titles stand directly above the header row: in the table's own headers when that row
    // is 0, in row 2 when it is 3, nowhere when it is -1. groupRow may point into rowAbove, which
    // must therefore outlive it.
    const QList<QString>* groupRow = header->index == -1 ? nullptr : header->index == 0 ? &table.headers : &rowAbove;
    const QList<ColumnKeys> keys = keysOf(header->cells, groupRow);
    const std::optional<int> dateColumn = firstColumn(keys, [](const QString& own) {
        return own.startsWith(u"data") || own == u"datum" || own == u"date";
    });
    const std::optional<int> numberColumn = firstColumn(keys, [](const QString& own) {
        return own.contains(u"numriifatur") || own.contains(u"nrifatur") || own == u"numrifatures";
    });
    const std::optional<int> nameColumn = firstColumn(keys, [](const QString& own) { return own.startsWith(u"emri"); });
    const std::optional<int> idColumn = firstColumn(keys, [](const QString& own) {
        return containsAny(own, {u"nui", u"numrifiskal", u"nrfiskal"}) || own == u"nf";
    });
    const std::optional<int> vatNumberColumn = firstColumn(keys, [](const QString& own) {
        return containsAny(own, {u"numriitvsh", u"nrtvsh", u"numritvsh"});
    });
    const AmountColumns amounts = amountColumnsOf(keys);
    // A total is looked for only when no rate column was found; read beside them it would count
    // the same money twice.
    const std::optional<int> totalColumn = amounts.isEmpty() ? singleTotalColumn(keys) : std::nullopt;

    // Partners on file by number (a fiscal number that is another partner's NUI wins) and by name.
    QHash<QString, Partner> byNumber;
    QHash<QString, Partner> byName;
    // A later insert replaces an earlier one under the same key, so the order of these three loops
    // sets the precedence: personal number, then fiscal number, then NUI.
    for (const Partner& partner : partners)
        if (!partner.nui.isEmpty())
            byNumber.insert(partner.nui, partner);
    for (const Partner& partner : partners)
        if (!partner.fiscalNumber.isEmpty())
            byNumber.insert(partner.fiscalNumber, partner);
    for (const Partner& partner : partners)
        if (partner.isIndividual && !digitsOf(partner.idNumber).isEmpty())
            byNumber.insert(digitsOf(partner.idNumber), partner);
    for (const Partner& partner : partners)
        byName.insert(norm(partner.name), partner);
    // An index stays valid when an append moves the list's elements; a pointer would not.
    QHash<QString, qsizetype> created; // index into result.partners by name

    for (qsizetype r = header->index + 1; r < table.rows.size(); ++r) {
        const QList<QString>& row = table.rows.at(r);
        const std::optional<QDate> date = parseImportedDate(cellAt(row, dateColumn));
        const QString number = cellAt(row, numberColumn);
        const QString name = cellAt(row, nameColumn);
        if (!date || number.isEmpty() || name.isEmpty() || knownNumbers.contains(number)) {
            ++result.skipped;
            continue;
        }
        // Taken before the amounts are read: the first row with a number claims it even if it then
        // gives no line.
        knownNumbers.insert(number);

        QList<InvoiceLine> lines;
        const auto add = [&lines, sales](double amount, VatRate rate) {
            if (cents(amount) != 0)
                lines.append(lineOf(amount, rate, sales));
        };
        if (totalColumn) {
            const double total = amountAt(row, *totalColumn);
            // With VAT, a total of 118 becomes 118 / 1.18 = 100 at the standard rate; otherwise it
            // stands whole, as exempt.
            add(vat ? cents(total / 1.18) : total, vat ? VatRate::standard : VatRate::exempt);
        } else {
            // Columns of one rate merge into one line: 100 and 50 in two standard columns give a
            // single line of 150.
            const auto sum = [&row](const QList<int>& columns) {
                double s = 0;
                for (int column : columns)
                    s += amountAt(row, column);
                return s;
            };
            add(sum(amounts.standard), VatRate::standard);
            add(sum(amounts.reduced), VatRate::reduced);
            add(sum(amounts.exempt), VatRate::exempt);
            add(sum(amounts.zero), VatRate::zero);
        }
        // Checked before the partner lookup, so a row without amounts creates no partner. Amounts
        // of one rate that cancel out, such as 50 and -50, end here too.
        if (lines.isEmpty()) {
            ++result.skipped;
            continue;
        }

        const QString idDigits = digitsOf(cellAt(row, idColumn));
        const QString vatDigits = digitsOf(cellAt(row, vatNumberColumn));
        const QString nameKey = norm(name);
        Partner partner;
        // The number goes before the name, whose spelling may vary. A number not on file falls
        // through to the name, so a known name keeps its partner even beside a new number.
        if (!idDigits.isEmpty() && byNumber.contains(idDigits)) {
            partner = byNumber.value(idDigits);
        } else if (byName.contains(nameKey)) {
            partner = byName.value(nameKey);
        } else if (created.contains(nameKey)) {
            partner = result.partners.at(created.value(nameKey));
        } else {
            partner.id = newId();
            partner.companyId = companyId;
            partner.name = name;
            partner.kind = sales ? PartnerKind::customer : PartnerKind::supplier;
            const PartnerNumber id = partnerNumberOf(cellAt(row, idColumn), kind);
            partner.nui = id.nui;
            partner.fiscalNumber = id.fiscalNumber;
            partner.idNumber = id.personalNumber;
            partner.vatNumber = vatDigits;
            // No digits in either number means a private person. A code such as 2 is a digit, so
            // this test does not apply to it.
            partner.isIndividual = id.individual || (idDigits.isEmpty() && vatDigits.isEmpty());
            // The size before the append is the index the partner gets, so these two statements
            // cannot be swapped.
            created.insert(nameKey, result.partners.size());
            result.partners.append(partner);
        }

        Invoice invoice;
        invoice.id = newId();
        invoice.companyId = companyId;
        invoice.kind = sales ? InvoiceKind::sale : InvoiceKind::purchase;
        // Purchase 17 is stored as B-17, with the plain 17 kept as the supplier's number, the form
        // knownNumbers is compared in.
        invoice.number = sales ? number : QStringLiteral("B-") + number;
        invoice.supplierNumber = sales ? QString() : number;
        invoice.partnerId = partner.id;
        invoice.partnerName = partner.name;
        invoice.date = localMidnight(*date);
        invoice.dueDate = invoice.date;
        invoice.status = InvoiceStatus::issued;
        invoice.lines = std::move(lines);
        invoice.note = QStringLiteral("Importuar nga libri i ") + (sales ? u"shitjes" : u"blerjes");
        invoice.createdAt = now;
        result.invoices.append(std::move(invoice));
    }
    return result;
}

} // namespace merivane
