/*
 * Serves stored books and uploaded lists with functions that keep no state between calls. A stored
 * book passes through shown for the list, and through sheetOf and baseNameOf for its download. An
 * uploaded table goes through documentsOf, which makes one partner and one invoice per dated row,
 * and within then cuts the result to a period. Those invoices and partners have the types that the
 * AtkBooks builders take.
 */
#include "features/books/domain/book_files.h"

#include "core/utils/formats.h"

#include <QRegularExpression>

#include <algorithm>

namespace merivane {

QList<AtkBook> BookFiles::shown(const QList<AtkBook>& books, const QString& search, std::optional<BookKind> kind)
{
    // A search of blanks alone becomes empty and filters nothing, so just the kind still applies.
    const QString text = search.trimmed().toLower();
    QList<AtkBook> shown;
    for (const AtkBook& book : books) {
        if (kind && book.kind != *kind)
            continue;
        if (!text.isEmpty() && !book.companyName.contains(text, Qt::CaseInsensitive) && !book.period.contains(text, Qt::CaseInsensitive))
            continue;
        shown.append(book);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const AtkBook& a, const AtkBook& b) {
        // Settles missing times before the values are read, since reading an empty optional is
        // undefined. Two books without a time compare as equal, and the stable sort keeps them in
        // their incoming order.
        if (!a.createdAt || !b.createdAt)
            return a.createdAt.has_value() && !b.createdAt.has_value();
        return *a.createdAt > *b.createdAt;
    });
    return shown;
}

XlsxSheet BookFiles::sheetOf(const AtkBook& book)
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Sheet1");
    sheet.rows = book.rows;
    sheet.colWidths = {{1, 5.0}, {2, 11.0}, {3, 16.0}, {4, 30.0}, {5, 13.0}, {6, 12.0}};
    if (!book.vat) {
        sheet.headerRows = 1;
        return sheet;
    }
    sheet.headerRows = 3;
    // These ranges repeat the ones salesBook and purchaseBook set in AtkBooks, because the stored
    // rows carry cells but no merges. A change of layout has to be made in both places.
    sheet.merges = book.kind == BookKind::sales
                       ? QList<QString> {"A1:A2", "B1:C1", "D1:F1", "G1:L1", "M1:R1", "S1:W1", "X1:X2", "A3:F3"}
                       : QList<QString> {"A1:A2", "B1:C1", "D1:F1", "G1:J1", "K1:S1", "T1:AB1", "AC1:AC2", "A3:F3"};
    return sheet;
}

QString BookFiles::baseNameOf(const AtkBook& book)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_]+"));
    QString company = book.companyName;
    // Replaces a whole run at once, and letters outside ASCII count as part of a run: "Ëndrra &
    // Co" becomes "_ndrra_Co".
    company.replace(unsafe, QStringLiteral("_"));
    return (book.kind == BookKind::sales ? QStringLiteral("Libri-i-Shitjes") : QStringLiteral("Libri-i-Blerjes")) + u'-'
           + company + u'-' + book.period;
}

QList<int> BookFiles::periodMonths(const QList<int>& chosen, bool quarterly)
{
    QList<int> months;
    if (quarterly) {
        for (int month : chosen) {
            // Integer division drops the month's place within its quarter: for 8, 7 / 3 * 3 + 1
            // gives 7. Choosing 8, 2 and 9 therefore yields 7 and 1.
            const int first = (month - 1) / 3 * 3 + 1;
            if (!months.contains(first))
                months.append(first);
        }
        return months;
    }
    months = chosen;
    std::sort(months.begin(), months.end());
    // std::unique removes neighbouring duplicates only, so the sort has to come first: 3, 1, 3
    // becomes 1, 3.
    months.erase(std::unique(months.begin(), months.end()), months.end());
    return months;
}

namespace {

// A cell that does not read as a number counts as 0, and documentsOf then makes no line for it.
double columnAmount(const QList<QString>& row, std::optional<int> column)
{
    return parseImportedNumber(cellAt(row, column)).value_or(0);
}

} // namespace

UploadedDocuments BookUpload::documentsOf(const ImportedTable& table, const Company& company, BookKind kind)
{
    // Each column is looked for among the titles no earlier column took: a title "Numri" begins
    // the NUI's alias "numri fiskal" too, and would otherwise give the document number as the NUI
    // and the VAT number.
    ImportedTable titles {table.headers, {}};
    // Blanks each title it finds in the local copy, so the order of the calls below sets the
    // priority between columns. Moving one can change which column another receives.
    const auto column = [&titles](const QList<QString>& aliases, std::optional<int> fallback) {
        const std::optional<int> found = titles.column(aliases);
        if (found)
            titles.headers[*found].clear();
        return found ? found : fallback;
    };
    const std::optional<int> date = column({"data", "date", "datum"}, 0);
    const std::optional<int> number = column({"numri", "nr", "fatura", "number", "broj"}, 1);
    const std::optional<int> name = column({"emri", "partneri", "blerësi", "bleresi", "shitësi", "shitesi", "name", "naziv"}, 2);
    const std::optional<int> nui = column({"nui", "numri fiskal", "nf", "fiskal"}, 3);
    const std::optional<int> vatNumber = column({"tvsh nr", "numri i tvsh", "nr tvsh", "vat number", "pdv"}, std::nullopt);
    const std::optional<int> base18 = column({"baza 18", "18", "shitjet 18", "blerjet 18", "standard"}, std::nullopt);
    const std::optional<int> base8 = column({"baza 8", "8", "shitjet 8", "blerjet 8", "reduced"}, std::nullopt);
    const std::optional<int> exempt = column({"liruara", "pa tvsh", "exempt", "oslobodjeno"}, std::nullopt);
    const std::optional<int> total = column({"gjithsej", "total", "ukupno", "shuma"}, std::nullopt);
    const bool sales = kind == BookKind::sales;

    UploadedDocuments documents;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QList<QString>& row = table.rows.at(i);
        const std::optional<QDate> day = parseImportedDate(cellAt(row, date));
        if (!day)
            continue;
        // Uses the row's index, so rows skipped for their date leave gaps and ids are unique
        // within one table only. The partner shares the id, so a supplier on two rows becomes two
        // partners.
        const QString id = QStringLiteral("u%1").arg(i);
        Partner partner;
        partner.id = id;
        partner.companyId = company.id;
        partner.name = cellAt(row, name);
        partner.kind = PartnerKind::both;
        partner.nui = cellAt(row, nui);
        partner.vatNumber = cellAt(row, vatNumber);
        documents.partners.insert(id, partner);

        double at18 = columnAmount(row, base18);
        double at8 = columnAmount(row, base8);
        double free = columnAmount(row, exempt);
        // The total is used only when none of the three base columns exists; a base column with
        // blank cells is enough to rule it out. For a total of 118.00, a VAT-registered company
        // gets a base of 100.00 at the standard rate, any other company 118.00 as exempt.
        if (!base18 && !base8 && !exempt) {
            const double sum = columnAmount(row, total);
            if (company.isVatRegistered)
                at18 = cents(sum / 1.18);
            else
                free = sum;
        }
        Invoice invoice;
        invoice.id = id;
        invoice.companyId = company.id;
        invoice.kind = sales ? InvoiceKind::sale : InvoiceKind::purchase;
        invoice.number = cellAt(row, number);
        invoice.supplierNumber = invoice.number;
        invoice.partnerId = id;
        invoice.partnerName = partner.name;
        invoice.date = localMidnight(*day);
        invoice.dueDate = invoice.date;
        invoice.status = InvoiceStatus::issued;
        for (const auto& [amount, rate] : {std::pair {at18, VatRate::standard}, std::pair {at8, VatRate::reduced},
                                           std::pair {free, VatRate::exempt}}) {
            // Skips zero amounts but keeps negative ones. A row whose amounts are all 0 still
            // becomes an invoice, without lines.
            if (amount == 0)
                continue;
            InvoiceLine line;
            line.id = id + u'_' + toName(rate);
            line.quantity = 1;
            line.unitPrice = amount;
            line.vatRate = rate;
            // The purchase account neither starts with 0 nor is one of the resale accounts, so the
            // book builders treat uploaded purchases as neither investments nor goods for resale.
            line.account = sales ? QStringLiteral("7000") : QStringLiteral("5900");
            invoice.lines.append(line);
        }
        documents.invoices.append(invoice);
    }
    return documents;
}

UploadedDocuments BookUpload::within(const UploadedDocuments& documents, const QDateTime& start, const QDateTime& end)
{
    UploadedDocuments inPeriod;
    // Keeps all partners, including those whose invoices fall outside the period; lookups go by
    // id, so the extra ones are never reached.
    inPeriod.partners = documents.partners;
    // The end is exclusive, so an invoice dated at midnight of the end day belongs to the next
    // period and adjoining periods never share one.
    for (const Invoice& invoice : documents.invoices)
        if (invoice.date >= start && invoice.date < end)
            inPeriod.invoices.append(invoice);
    return inPeriod;
}

} // namespace merivane
