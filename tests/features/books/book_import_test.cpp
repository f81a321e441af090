/*
 * Reads books back into invoices and partners, first from small hand-written tables and then from
 * sheets made by the book functions. The file name or the header row decides the kind of book;
 * parsing then takes the numbers and partners already on file and returns invoices, new partners
 * and a count of skipped rows. The later tests close the circle: invoices become a sheet, the
 * sheet becomes a workbook or CSV, and the result is parsed and compared with the start. Where a
 * layout has merged rates, the expected result is the merged amount and not the original lines.
 */
#include "features/books/domain/book_import.h"

#include "features/books/domain/atk_books.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// A fixed time handed to parse, so that the creation time of the imported invoices can be compared
// exactly.
const QDateTime now(QDate(2025, 6, 3), QTime(9, 0));

ImportedTable importTable(QList<QList<QString>> rows)
{
    ImportedTable table;
    // The first row becomes the headers, so at least one is required. In a real book this may be a
    // title row, with the column titles further down among the data.
    table.headers = rows.takeFirst();
    table.rows = std::move(rows);
    return table;
}

// Per invoice: its rates with their amounts, "standard 100.00 | exempt 5.00".
QString linesOf(const Invoice& invoice)
{
    // Parts keep the order of the invoice's lines, so the expected strings also fix the order of
    // the rates. The amount shown is the unit price without the quantity, which suits imported
    // lines that carry a net amount as their price.
    QStringList parts;
    for (const InvoiceLine& line : invoice.lines)
        parts << toName(line.vatRate) + u' ' + QString::number(line.unitPrice, 'f', 2);
    return parts.join(QStringLiteral(" | "));
}

QStringList allLines(const BookImportResult& result)
{
    QStringList all;
    for (const Invoice& invoice : result.invoices)
        all << linesOf(invoice);
    return all;
}

InvoiceLine importLine(double net, VatRate rate, std::optional<QString> itemId = std::nullopt)
{
    InvoiceLine l;
    l.quantity = 1;
    l.unitPrice = net;
    l.vatRate = rate;
    l.itemId = std::move(itemId);
    return l;
}

// No supplier number is set, so the purchase books show the invoice's own number, and that is what
// comes back as the supplier's number when such a book is parsed.
Invoice importInvoice(InvoiceKind kind, const char* number, const char* partnerId, QList<InvoiceLine> lines)
{
    Invoice i;
    i.kind = kind;
    i.number = QString::fromLatin1(number);
    i.partnerId = QString::fromLatin1(partnerId);
    i.partnerName = QStringLiteral("Partneri ") + i.partnerId;
    i.date = QDateTime(QDate(2025, 5, 7), QTime(0, 0));
    i.status = InvoiceStatus::issued;
    i.lines = std::move(lines);
    return i;
}

// A sheet as our own writer writes it and our reader reads it back.
ImportedTable throughXlsx(const XlsxSheet& sheet) { return readTable(buildXlsx({sheet}), QStringLiteral("libri.xlsx")); }

} // namespace

TEST(BookImport, KindComesFromTheNameElseFromTheHeaderRow)
{
    const ImportedTable salesHeader = importTable({{"Data", "Numri i faturës", "Emri i blerësit", "Gjithsej"}});
    // The column titles stand below a title row, so the header row must be searched for among the
    // rows and not assumed to be the first.
    const ImportedTable purchaseHeader = importTable({{"Titulli"}, {"Data", "Nr. i faturës", "Furnitori", "Gjithsej"}});
    // A buyer column alone is not enough: without a column for the invoice number the row is not
    // accepted as a header and no kind is found.
    const ImportedTable noNumber = importTable({{"Data", "Emri i blerësit"}});
    struct Case {
        const char* name;
        const ImportedTable* table;
        std::optional<BookKind> kind;
    };
    // Two cases set the name against the header, and the name wins: "lsh-mars.xlsx" is a sales
    // book in spite of its supplier column. With a name that says nothing the header decides, and
    // a null table is allowed and leaves the kind unknown.
    for (const Case& c : {Case {"lsh-mars.xlsx", &purchaseHeader, BookKind::sales}, Case {"LSH mars.csv", nullptr, BookKind::sales},
                          Case {"Libri-i-Shitjes-2025-03.xlsx", nullptr, BookKind::sales},
                          Case {"kopje e libri i blerjeve.xlsx", &salesHeader, BookKind::purchases}, Case {"lbl_03.csv", nullptr, BookKind::purchases},
                          Case {"mars.xlsx", &salesHeader, BookKind::sales}, Case {"mars.xlsx", &purchaseHeader, BookKind::purchases},
                          Case {"mars.xlsx", &noNumber, std::nullopt}, Case {"mars.xlsx", nullptr, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BookImport::kindOf(QString::fromUtf8(c.name), c.table), c.kind);
    }
}

TEST(BookImport, SingleTotalBookTakesTheTotalWithOrWithoutVat)
{
    const ImportedTable table = importTable({{"Data", "Numri i faturës", "Emri i blerësit", "NUI", "Gjithsej"},
                                         {"07.05.2025", "F-1", "Blerësi", "810111222", "236,00"}});
    // The flag before the time tells whether the company is registered for VAT. If it is, the
    // total is split and 236.00 / 1.18 = 200.00 becomes the standard base; if not, the same total
    // is kept as exempt.
    EXPECT_EQ(allLines(BookImport::parse(table, "c1", {}, {}, BookKind::sales, true, now)), QStringList {"standard 200.00"});
    EXPECT_EQ(allLines(BookImport::parse(table, "c1", {}, {}, BookKind::sales, false, now)), QStringList {"exempt 236.00"});
}

TEST(BookImport, RowsBecomeIssuedInvoicesWithKnownOrNewPartners)
{
    Partner onFile;
    onFile.id = QStringLiteral("p-1");
    onFile.name = QStringLiteral("Furnitori Një");
    onFile.nui = QStringLiteral("810000001");
    // Each row exercises one rule, named beside it. The second A-7 row has an amount and is still
    // skipped, because its number was already seen on the row before, even though that one
    // produced no invoice.
    const ImportedTable table = importTable({
        {"Data", "Nr. i faturës", "Emri i shitësit", "Numri fiskal", "Nr TVSH", "Blerjet 18%", "Blerjet 8%", "Pa TVSH"},
        {"01.05.2025", "A-1", "Emër tjetër", "810000001", "", "100", "", ""},          // on file by number
        {"02.05.2025", "A-2", "Çarshia e Re sh.p.k.", "811222333", "330111", "", "50", ""}, // new, NUI
        {"03.05.2025", "A-3", "carshia e re shpk", "", "", "", "", "7,5"},                // the same new partner
        {"04.05.2025", "A-4", "Fiskal", "600111222", "", "10", "", ""},                   // new, fiscal number
        {"05.05.2025", "A-5", "Kodi", "1", "", "10", "", ""},                             // a code: neither
        {"06.05.2025", "A-6", "Person privat", "", "", "10", "", ""},                     // a private person
        {"07.05.2025", "A-7", "Bosh", "", "", "0", "", ""},                               // no amount: skipped
        {"07.05.2025", "A-7", "Bosh", "", "", "10", "", ""},                              // its number again: skipped
        {"data e keqe", "A-8", "Dikush", "", "", "10", "", ""},                           // no date: skipped
        {"08.05.2025", "A-9", "", "", "", "10", "", ""},                                  // no name: skipped
        {"09.05.2025", "OLD-1", "Dikush", "", "", "10", "", ""},                          // on file: skipped
    });
    // The number on file is given as the supplier wrote it, without the "B-" that imported
    // purchases get in front of their own number.
    const BookImportResult result = BookImport::parse(table, "c1", {"OLD-1"}, {onFile}, BookKind::purchases, true, now);
    // The five are both A-7 rows, A-8, A-9 and OLD-1. The other six of the eleven rows become
    // invoices.
    EXPECT_EQ(result.skipped, 5);
    EXPECT_EQ(allLines(result), (QStringList {"standard 100.00", "reduced 50.00", "exempt 7.50", "standard 10.00", "standard 10.00", "standard 10.00"}));
    ASSERT_EQ(result.invoices.size(), 6);
    const Invoice& first = result.invoices.first();
    EXPECT_EQ(first.companyId, "c1");
    EXPECT_EQ(first.kind, InvoiceKind::purchase);
    EXPECT_EQ(first.number, "B-A-1");
    EXPECT_EQ(first.supplierNumber, "A-1");
    // The row has another name and gives the number in the fiscal column, yet it matches the NUI
    // on file. The invoice then takes the name on file, not the one in the row.
    EXPECT_EQ(first.partnerId, "p-1");
    EXPECT_EQ(first.partnerName, "Furnitori Një");
    EXPECT_EQ(first.date, QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    EXPECT_EQ(first.dueDate, first.date);
    EXPECT_EQ(first.status, InvoiceStatus::issued);
    EXPECT_EQ(first.note, "Importuar nga libri i blerjes");
    EXPECT_EQ(first.createdAt, now);
    EXPECT_EQ(first.lines.first().description, "Blerje sipas librit");
    EXPECT_EQ(first.lines.first().account, "5900");

    struct Expected {
        const char* name;
        const char* nui;
        const char* fiscal;
        const char* vat;
        bool individual;
    };
    // New partners only, in order of first appearance; the one on file must not be returned again.
    // A supplier with neither number is expected as a private person, but the code "1" in the
    // number column leaves the flag off and is not stored as a number.
    const Expected expected[] = {{"Çarshia e Re sh.p.k.", "811222333", "", "330111", false},
                                 {"Fiskal", "", "600111222", "", false},
                                 {"Kodi", "", "", "", false},
                                 {"Person privat", "", "", "", true}};
    ASSERT_EQ(result.partners.size(), 4) << "names differing in case, ë/e, ç/c and punctuation are one partner";
    for (qsizetype i = 0; i < result.partners.size(); ++i) {
        const Partner& p = result.partners.at(i);
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(p.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(p.nui, expected[i].nui);
        EXPECT_EQ(p.fiscalNumber, expected[i].fiscal);
        EXPECT_EQ(p.vatNumber, expected[i].vat);
        EXPECT_EQ(p.isIndividual, expected[i].individual);
        EXPECT_EQ(p.kind, PartnerKind::supplier);
        EXPECT_EQ(p.companyId, "c1");
    }
    // Invoice A-3 has no number in its row and a differently spelled name. It must share the
    // partner that A-2 created just before, so partners made during the run are searched as well.
    EXPECT_EQ(result.invoices.at(2).partnerId, result.partners.first().id);

    // The same book again: every number is on file now.
    QSet<QString> known {"OLD-1"};
    // For purchases the supplier's own number is the key for recognising duplicates, so this one
    // is collected and not the prefixed number.
    for (const Invoice& i : result.invoices)
        known.insert(i.supplierNumber);
    EXPECT_EQ(BookImport::parse(table, "c1", known, {onFile}, BookKind::purchases, true, now).invoices.size(), 0);
}

TEST(BookImport, FileWithoutHeaderRowImportsNothing)
{
    // No row here resembles a header, so nothing can be assigned to columns. Only the two data
    // rows count as skipped; the first row went into the headers.
    const ImportedTable table = importTable({{"a", "b"}, {"1", "2"}, {"3", "4"}});
    const BookImportResult result = BookImport::parse(table, "c1", {}, {}, BookKind::sales, true, now);
    EXPECT_TRUE(result.invoices.isEmpty());
    EXPECT_EQ(result.skipped, 2);
}

// The books we write read back into what they were made from: each rate once, no total column
// read beside the columns it sums, and the simple books' domestic columns read.
TEST(BookImport, OurFourLayoutsReadBackIntoTheirInvoices)
{
    Partner home;
    home.id = QStringLiteral("home");
    home.nui = QStringLiteral("810111222");
    Partner abroad;
    abroad.id = QStringLiteral("abroad");
    abroad.country = QStringLiteral("Shqipëri");
    const PartnersById partners {{"home", home}, {"abroad", abroad}};
    Item goods;
    goods.id = QStringLiteral("goods");
    const ItemsById items {{"goods", goods}};

    // The first sale has each rate once, at home; its gross is 118 + 54 + 20 + 5 = 197. The
    // second, abroad, splits its zero rate between a service of 30 and goods of 40, which must
    // return as one line of 70.
    const QList<Invoice> sales {
        importInvoice(InvoiceKind::sale, "F-1", "home", {importLine(100, VatRate::standard), importLine(50, VatRate::reduced), importLine(20, VatRate::zero), importLine(5, VatRate::exempt)}),
        importInvoice(InvoiceKind::sale, "F-2", "abroad", {importLine(30, VatRate::zero), importLine(40, VatRate::zero, QStringLiteral("goods")), importLine(10, VatRate::standard)}),
    };
    Invoice rc = importInvoice(InvoiceKind::purchase, "B-9", "abroad", {importLine(60, VatRate::standard)});
    rc.reverseCharge = true;
    // Not deductible, so the book holds 118 for the standard line and 3 for the zero-rated one,
    // without VAT columns. Reading it back can only give the sum, 121, as exempt.
    Invoice nonDeductible = importInvoice(InvoiceKind::purchase, "B-2", "home", {importLine(100, VatRate::standard), importLine(3, VatRate::zero)});
    nonDeductible.extra["vat_deductible"] = false;
    const QList<Invoice> purchases {
        importInvoice(InvoiceKind::purchase, "B-1", "home", {importLine(100, VatRate::standard), importLine(50, VatRate::reduced), importLine(20, VatRate::zero), importLine(5, VatRate::exempt)}),
        nonDeductible,
        rc,
    };
    struct Case {
        const char* name;
        XlsxSheet sheet;
        BookKind kind;
        QStringList lines;
        int skipped;
    };
    // The simple books keep gross amounts by origin, so the rates are lost: home totals return as
    // exempt and foreign ones as zero. The sale abroad gives 30 + 40 + 11.80 = 81.80. The reverse
    // charge purchase is skipped in the VAT books but returns from the simple one at its net of
    // 60.
    const Case cases[] = {
        // [10a] + [10c] + [11] at the zero rate, [10] never read; the reverse charge row and the
        // box-number row give nothing.
        {"VAT sales book", AtkBooks::salesBook(items, partners, purchases, sales), BookKind::sales,
         {"standard 100.00 | reduced 50.00 | exempt 5.00 | zero 20.00", "standard 10.00 | zero 70.00"}, 2},
        // Zero and exempt together as exempt; a non-deductible purchase as its gross.
        {"VAT purchase book", AtkBooks::purchaseBook(partners, purchases), BookKind::purchases,
         {"standard 100.00 | reduced 50.00 | exempt 25.00", "exempt 121.00"}, 2},
        {"simple sales book", AtkBooks::salesBookSimple(items, partners, sales), BookKind::sales, {"exempt 197.00", "zero 81.80"}, 1},
        {"simple purchase book", AtkBooks::purchaseBookSimple(items, partners, purchases), BookKind::purchases,
         {"exempt 197.00", "exempt 121.00", "zero 60.00"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedTable table = throughXlsx(c.sheet);
        // The file name gives no hint, so this also checks that each written header is recognised
        // for what it is.
        EXPECT_EQ(BookImport::kindOf(QStringLiteral("libri.xlsx"), &table), c.kind);
        // Both partners are passed as already on file, and no invoice numbers are, so no row is
        // skipped as a duplicate of an earlier import.
        const BookImportResult result = BookImport::parse(table, "c1", {}, {home, abroad}, c.kind, true, now);
        EXPECT_EQ(allLines(result).join(" / ").toStdString(), c.lines.join(" / ").toStdString());
        EXPECT_EQ(result.skipped, c.skipped);
    }
    // An empty book: the box-number row and the placeholder row are skipped.
    const BookImportResult empty = BookImport::parse(throughXlsx(AtkBooks::salesBook(items, partners, {}, {})), "c1", {}, {}, BookKind::sales, true, now);
    EXPECT_TRUE(empty.invoices.isEmpty());
    EXPECT_EQ(empty.skipped, 2);
}

TEST(BookImport, TheNumberColumnTellsBusinessesFromPrivatePersons)
{
    struct Case {
        const char* cell;
        BookKind kind;
        const char* nui;
        const char* fiscal;
        const char* personal;
        bool individual;
    };
    const BookKind buys = BookKind::purchases;
    const BookKind sells = BookKind::sales;
    // Spaces are ignored, even inside the number. Nine digits beginning with 81 make a NUI and
    // 600123456 a fiscal number, while 81234 is too short for a NUI and counts as personal. One
    // and two digit cells are the codes the books write in place of a number, and depend on the
    // kind: "1" means a private buyer in a sales book and nothing in a purchase book.
    for (const Case& c : {Case {"810111222", buys, "810111222", "", "", false}, Case {" 811 223 344 ", sells, "811223344", "", "", false},
                          Case {"600123456", buys, "", "600123456", "", false}, Case {"81234", buys, "", "", "81234", true},
                          Case {"1234567890", buys, "", "", "1234567890", true}, Case {"8", buys, "", "", "", false},
                          Case {"11", buys, "", "", "", false}, Case {"1", buys, "", "", "", false}, Case {"1", sells, "", "", "", true},
                          Case {"3", sells, "", "", "", false}, Case {"", buys, "", "", "", false}}) {
        SCOPED_TRACE(c.cell);
        const PartnerNumber number = partnerNumberOf(QString::fromUtf8(c.cell), c.kind);
        EXPECT_EQ(number.nui, QString::fromUtf8(c.nui));
        EXPECT_EQ(number.fiscalNumber, QString::fromUtf8(c.fiscal));
        EXPECT_EQ(number.personalNumber, QString::fromUtf8(c.personal));
        EXPECT_EQ(number.individual, c.individual);
    }
}

// A book our writer wrote, read back into a company that knows none of its partners, gives the
// same partners: the business by its NUI, the one by its fiscal number, the private supplier by
// the personal number and the private buyer as a private person. In every layout, as a workbook
// and as CSV.
TEST(BookImport, EveryLayoutReadsBackToTheSamePartners)
{
    const auto partnerOf = [](const char* id, const char* name) {
        Partner p;
        p.id = QString::fromLatin1(id);
        p.name = QString::fromUtf8(name);
        return p;
    };
    // One partner for each way of being identified. The buyer has no number at all, so the sales
    // books can only write the code for a private person, and reading must turn that back into the
    // flag.
    Partner business = partnerOf("alfa", "Alfa Sh.p.k.");
    business.nui = QStringLiteral("810111222");
    Partner fiscal = partnerOf("beta", "Beta Tregti");
    fiscal.fiscalNumber = QStringLiteral("600123456");
    Partner supplier = partnerOf("drita", "Drita Krasniqi");
    supplier.isIndividual = true;
    supplier.idNumber = QStringLiteral("1234567890");
    Partner buyer = partnerOf("blerim", "Blerim Hoxha");
    buyer.isIndividual = true;
    const PartnersById partners {{"alfa", business}, {"beta", fiscal}, {"drita", supplier}, {"blerim", buyer}};

    const auto documentOf = [&partners](InvoiceKind kind, const char* number, const char* partnerId) {
        Invoice i = importInvoice(kind, number, partnerId, {importLine(100, VatRate::standard)});
        // The helper's generated name is replaced by the partner's real one, since the name in the
        // book is what a newly created partner will carry and the comparison includes it.
        i.partnerName = partners.value(QString::fromLatin1(partnerId)).name;
        return i;
    };
    const QList<Invoice> sales {documentOf(InvoiceKind::sale, "F-1", "alfa"), documentOf(InvoiceKind::sale, "F-2", "beta"),
                                documentOf(InvoiceKind::sale, "F-3", "blerim")};
    const QList<Invoice> purchases {documentOf(InvoiceKind::purchase, "B-1", "alfa"), documentOf(InvoiceKind::purchase, "B-2", "beta"),
                                    documentOf(InvoiceKind::purchase, "B-3", "drita")};
    // Name, NUI, fiscal number, personal number and whether a private person, per partner.
    const auto summary = [](const Partner& p) {
        // Joining the fields into one string leaves out the id, which is newly given on import and
        // cannot equal the original.
        return QStringList {p.name, p.nui, p.fiscalNumber, p.idNumber, p.isIndividual ? "private" : "business"}.join(u'|');
    };
    struct Case {
        const char* name;
        XlsxSheet sheet;
        BookKind kind;
        QList<Partner> expected;
    };
    // The item maps are empty because no line refers to an item. The expected partners stand in
    // the order of the invoices, as the comparison depends on order.
    const Case cases[] = {
        {"VAT sales book", AtkBooks::salesBook({}, partners, {}, sales), BookKind::sales, {business, fiscal, buyer}},
        {"VAT purchase book", AtkBooks::purchaseBook(partners, purchases), BookKind::purchases, {business, fiscal, supplier}},
        {"simple sales book", AtkBooks::salesBookSimple({}, partners, sales), BookKind::sales, {business, fiscal, buyer}},
        {"simple purchase book", AtkBooks::purchaseBookSimple({}, partners, purchases), BookKind::purchases, {business, fiscal, supplier}},
    };
    for (const Case& c : cases) {
        QStringList expected;
        for (const Partner& p : c.expected)
            expected << summary(p);
        // Both forms start from the same sheet. In the CSV the numbers are plain text, so an
        // identifier must survive without cell types to support it.
        const QList<std::pair<const char*, ImportedTable>> files {
            {"workbook", throughXlsx(c.sheet)},
            {"csv", readTable(AtkBooks::toCsv(c.sheet).toUtf8(), QStringLiteral("libri.csv"))},
        };
        for (const auto& [form, table] : files) {
            SCOPED_TRACE(std::string(c.name) + " as " + form);
            // No numbers and no partners are on file, so each of the three rows has to create its
            // partner from the cells alone.
            const BookImportResult result = BookImport::parse(table, "c1", {}, {}, c.kind, true, now);
            QStringList read;
            for (const Partner& p : result.partners)
                read << summary(p);
            EXPECT_EQ(read.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
            // Stops here on a wrong count, because the loop below uses the positions of this list.
            ASSERT_EQ(result.invoices.size(), 3);
            // Read again into the company that now has them, the rows find the same partners.
            QSet<QString> none;
            // The set of known numbers is left empty on purpose: otherwise the rows would be
            // skipped as duplicates and no partner would be looked up. Only the partners from the
            // first run are passed on.
            const BookImportResult again = BookImport::parse(table, "c1", none, result.partners, c.kind, true, now);
            EXPECT_TRUE(again.partners.isEmpty());
            // Both runs read the same rows in the same order, so invoices can be compared by
            // position. Equal ids show that the partner was found, including the buyer, who has no
            // number and is known only by name.
            for (qsizetype i = 0; i < again.invoices.size(); ++i)
                EXPECT_EQ(again.invoices[i].partnerId, result.invoices[i].partnerId);
        }
    }
}
