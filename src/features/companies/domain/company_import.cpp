/*
 * Builds companies from a client list whose headings and layout vary from office to office. parse
 * splits the table into blocks, readBlock finds the columns of a block through columnsOf and turns
 * each named row into a company, and mergedWith fills gaps in the first block from the second.
 * Numbers, legal form and sector are normalised on the way, so the merge compares and copies
 * cleaned values. The template sheet uses headings that columnsOf looks for.
 */
#include "features/companies/domain/company_import.h"

#include "core/utils/keyword_set.h"

#include <QHash>
#include <QRegularExpression>

namespace merivane {

namespace {

// The first header, left to right, that equals or contains one of the aliases (tried in order).
std::optional<int> containsColumn(const ImportedTable& table, const QList<QString>& aliases)
{
    // Headers form the outer loop, so the leftmost matching column wins, whichever alias it
    // matched.
    for (int i = 0; i < table.headers.size(); ++i) {
        const QString header = ImportedTable::fold(table.headers[i]);
        if (header.isEmpty())
            continue;
        for (const QString& alias : aliases) {
            if (header.contains(ImportedTable::fold(alias)))
                return i;
        }
    }
    return std::nullopt;
}

// Looks for a heading that begins with one of the spellings, so the letters "nui" in the middle of
// a longer heading do not count. Unlike containsColumn it does not fold the spellings, so a new
// one has to be written the way ImportedTable::fold leaves a header.
std::optional<int> nuiColumn(const ImportedTable& table)
{
    static const QList<QString> beginnings = aliasesOf(
        {"nui", "numriunik", "nrunik", "numriiregjistrimit", "nriregjistrimit", "nrregjistrimit", "nribiznesit"});
    for (int i = 0; i < table.headers.size(); ++i) {
        const QString header = ImportedTable::fold(table.headers[i]);
        for (const QString& beginning : beginnings) {
            if (header.startsWith(beginning))
                return i;
        }
    }
    return std::nullopt;
}

// Positions in the header row, which are also the cell positions in each data row. An unset one
// means the heading was not found, and its cells then read as empty text.
struct Columns {
    std::optional<int> name, nui, tradeName, fiscalNumber, vatNumber, legalForm, sector, address, city, email, phone,
        bank, iban, representative;
};

Columns columnsOf(const ImportedTable& table)
{
    Columns c;
    c.name = table.column(aliasesOf({"emri i biznesit", "emri biznesit", "biznesi", "kompania", "subjekti", "name"}));
    // The trade name, or a bare "emri", serves as the name only when no proper business-name
    // heading exists.
    if (!c.name)
        c.name = table.column(aliasesOf({"emri tregtar", "emri"}));
    // As a last resort the first column is taken for the name, so c.name is set from here on.
    if (!c.name)
        c.name = 0;
    c.nui = nuiColumn(table);
    c.tradeName = containsColumn(table, aliasesOf({"emri tregtar", "trade name"}));
    c.fiscalNumber = containsColumn(table, aliasesOf({"numri fiskal", "nr. fiskal", "nr fiskal", "fiskal"}));
    c.vatNumber = containsColumn(table, aliasesOf({"tvsh", "pdv", "vat"}));
    c.legalForm = table.column(aliasesOf({"forma ligjore", "forma", "legal", "statusi"}));
    c.sector = table.column(aliasesOf({"lloji i biznesit", "sektori", "veprimtaria", "sector"}));
    c.address = table.column(aliasesOf({"adresa", "address"}));
    c.city = table.column(aliasesOf({"qyteti", "komuna", "city", "grad"}));
    c.email = table.column(aliasesOf({"email", "e-mail"}));
    c.phone = table.column(aliasesOf({"telefoni", "telefon", "phone", "tel"}));
    c.bank = table.column(aliasesOf({"banka", "bank"}));
    c.iban = table.column(aliasesOf({"iban", "llogaria"}));
    c.representative = table.column(aliasesOf({"përfaqësuesi", "perfaqesuesi", "pronari", "drejtori"}));
    // One heading can answer both lookups. The legal form then keeps the column, so that a form
    // text is not also judged as a business kind.
    if (c.sector && c.sector == c.legalForm)
        c.sector.reset();
    // Happens when "Emri tregtar" is the only name heading: it has already become the name column
    // above, and reading it twice would give nothing new.
    if (c.tradeName && c.tradeName == c.name)
        c.tradeName.reset();
    return c;
}

// Only the digits; fewer than 8 of them is no number at all.
QString numberOf(const QString& cell)
{
    // Separators vanish, so "330 123 456" becomes "330123456", while "12-345" leaves five digits
    // and yields an empty text. Only ASCII digits count.
    QString digits;
    for (QChar ch : cell) {
        if (ch >= u'0' && ch <= u'9')
            digits.append(ch);
    }
    return digits.size() >= 8 ? digits : QString();
}

// What every imported company carries before its cells are read.
Company blankCompany()
{
    Company company;
    company.legalForm.clear();
    return company;
}

// Finds the columns once for the block, then builds one company per row that has a name. The ids
// are left for the caller to fill.
ImportedCompanies readBlock(const ImportedTable& table)
{
    const Columns columns = columnsOf(table);
    ImportedCompanies result;
    for (const QList<QString>& row : table.rows) {
        // A row may be shorter than the header row, so the index is checked against this row's own
        // size. An unknown column and a missing cell both give empty text.
        const auto cell = [&row](const std::optional<int>& column) {
            return column && *column < row.size() ? row[*column].trimmed() : QString();
        };
        const QString name = cell(columns.name);
        // The name is already trimmed, so a cell of blanks also counts as nameless. Such a row is
        // only counted, even if its other cells are filled.
        if (name.isEmpty()) {
            ++result.skipped;
            continue;
        }
        Company company = blankCompany();
        company.name = name;
        company.vatNumber = numberOf(cell(columns.vatNumber));
        company.nui = numberOf(cell(columns.nui));
        company.fiscalNumber = numberOf(cell(columns.fiscalNumber));
        // Follows the cleaned number, not the raw cell: a VAT cell holding "no" has no digits and
        // leaves the company unregistered.
        company.isVatRegistered = !company.vatNumber.isEmpty();
        // The name goes along because the form is often written only there, as in "Rinora Group
        // SH.P.K.".
        company.legalForm = CompanyImport::legalForm(cell(columns.legalForm), name);
        company.address = cell(columns.address);
        company.city = cell(columns.city);
        company.email = cell(columns.email);
        company.phone = cell(columns.phone);
        company.bankName = cell(columns.bank);
        company.representative = cell(columns.representative);
        // Grouping blanks are removed: "XK05 1212 0123 4567 8906" becomes "XK051212012345678906".
        company.iban = cell(columns.iban).remove(QRegularExpression(QStringLiteral("\\s"))).toUpper();
        company.sector = CompanyImport::sector(cell(columns.sector));
        const QString tradeName = cell(columns.tradeName);
        // A trade name that differs from the name only in ways fold levels out is dropped as a
        // repetition.
        company.tradeName = ImportedTable::fold(tradeName) == ImportedTable::fold(name) ? QString() : tradeName;
        result.companies.append(company);
    }
    return result;
}

QString ownOr(const QString& own, const QString& other)
{
    return own.isEmpty() ? other : own;
}

// The company's own values win and the partner fills only empty ones. The legal form is not
// merged, because readBlock has already given each company one and there is no gap to fill.
Company mergedWith(Company company, const Company& partner)
{
    company.nui = ownOr(company.nui, partner.nui);
    company.fiscalNumber = ownOr(company.fiscalNumber, partner.fiscalNumber);
    company.vatNumber = ownOr(company.vatNumber, partner.vatNumber);
    company.address = ownOr(company.address, partner.address);
    company.city = ownOr(company.city, partner.city);
    company.email = ownOr(company.email, partner.email);
    company.phone = ownOr(company.phone, partner.phone);
    company.bankName = ownOr(company.bankName, partner.bankName);
    company.iban = ownOr(company.iban, partner.iban);
    company.sector = ownOr(company.sector, partner.sector);
    company.representative = ownOr(company.representative, partner.representative);
    // Has to come after the VAT number is merged, since the number may have just arrived from the
    // partner.
    company.isVatRegistered = !company.vatNumber.isEmpty();
    // A partner matched by position can bear another name, which is then kept as the trade name.
    if (company.tradeName.isEmpty() && ImportedTable::fold(partner.name) != ImportedTable::fold(company.name))
        company.tradeName = partner.name;
    return company;
}

// The legal form a text names, judged on the text as a whole (a form cell).
std::optional<QString> classifyForm(const QString& t)
{
    // Expects text from reduced() without blanks, so "SH.P.K." arrives as "shpk" and "d.o.o." as
    // "doo". The tests run in order and the first hit decides.
    if (t.contains(u"shpk") || t.contains(u"llc") || t.contains(u"doo"))
        return QStringLiteral("SH.P.K.");
    if (t.contains(u"sha") && !t.contains(u"shaq"))
        return QStringLiteral("SH.A.");
    if (t.contains(u"ojq") || t.contains(u"ngo"))
        return QStringLiteral("OJQ");
    // "op" counts only in a text of at most three letters, since longer words such as
    // "kooperativa" contain it by chance.
    if ((t.contains(u"op") && t.size() <= 3) || t.contains(u"ortakeri"))
        return QStringLiteral("O.P.");
    if (t == u"bi" || t.contains(u"individual"))
        return QStringLiteral("B.I.");
    return std::nullopt;
}

// The legal form one word of a name stands for: only the whole abbreviation counts.
std::optional<QString> classifyNameWord(const QString& word)
{
    static const QHash<QString, QString> forms {
        {QStringLiteral("shpk"), QStringLiteral("SH.P.K.")}, {QStringLiteral("llc"), QStringLiteral("SH.P.K.")},
        {QStringLiteral("doo"), QStringLiteral("SH.P.K.")},  {QStringLiteral("sha"), QStringLiteral("SH.A.")},
        {QStringLiteral("ojq"), QStringLiteral("OJQ")},      {QStringLiteral("ngo"), QStringLiteral("OJQ")},
        {QStringLiteral("op"), QStringLiteral("O.P.")},      {QStringLiteral("ortakeri"), QStringLiteral("O.P.")},
        {QStringLiteral("bi"), QStringLiteral("B.I.")},
    };
    const auto it = forms.constFind(word);
    return it == forms.cend() ? std::nullopt : std::optional<QString>(*it);
}

// Lower case, keeping only a-z (and blanks when asked).
QString reduced(const QString& text, bool keepBlanks)
{
    QString out;
    // Other characters are dropped, not replaced: "SH.P.K." becomes "shpk" and "klinikë" becomes
    // "klinik". Keeping blanks is what lets a name be split into words afterwards.
    for (QChar ch : text.toLower()) {
        if ((ch >= u'a' && ch <= u'z') || (keepBlanks && ch == u' '))
            out.append(ch);
    }
    return out;
}

} // namespace

QString CompanyImport::legalForm(const QString& formText, const QString& name)
{
    // A form cell that is empty or names no known form does not end the search; the name is tried
    // next.
    const QString form = reduced(formText, false);
    if (!form.isEmpty()) {
        if (auto classified = classifyForm(form))
            return *classified;
    }
    const QStringList words = reduced(name, true).split(u' ', Qt::SkipEmptyParts);
    // Words are tried from the last to the first, so in "OJQ Konsult SH.P.K." the closing "shpk"
    // decides and "ojq" is not reached.
    for (auto word = words.crbegin(); word != words.crend(); ++word) {
        if (auto classified = classifyNameWord(*word))
            return *classified;
    }
    return QStringLiteral("SH.P.K.");
}

// Whole words in the forms listed, so that "Rentgen klinikë" is no car rental and "Armend Trade" no
// arms dealer.
QString CompanyImport::sector(const QString& text)
{
    // A stem followed by \\w* takes any ending, so "barnatore" matches barnat\\w*. The sets are
    // tested in the order pharmacy, rental, weapons, and a text that fits several gets the first.
    static const KeywordSet pharmacy {"barnat\\w*", "farmac\\w*", "pharm\\w*", "apotek\\w*"};
    static const KeywordSet rentACar {"rent(al|als|ing)?", "rentacar", "qira\\w*", "iznajm\\w*"};
    static const KeywordSet weapons {"arm(ë|ët|ëve|a|e|et|s)?", "weapons?", "oruž\\w*", "oruz\\w*"};
    if (pharmacy.foundIn(text))
        return QStringLiteral("pharmacy");
    if (rentACar.foundIn(text))
        return QStringLiteral("rentacar");
    if (weapons.foundIn(text))
        return QStringLiteral("weapons");
    return {};
}

ImportedCompanies CompanyImport::parse(const ImportedTable& table)
{
    QList<ImportedTable> blocks = table.blocks();
    // Blocks with a header but no rows are removed first, so that they cannot take the place of
    // the first or second table.
    blocks.removeIf([](const ImportedTable& block) { return block.rows.isEmpty(); });
    // With fewer than two filled blocks there is nothing to pair. If none is left, the table
    // itself is read.
    if (blocks.size() < 2)
        return readBlock(blocks.isEmpty() ? table : blocks.first());

    ImportedCompanies first = readBlock(blocks[0]);
    // Only the second block's companies are used, as partners. The skipped count in the result
    // comes from the first block alone, and any further blocks are not read.
    const QList<Company> second = readBlock(blocks[1]).companies;
    // Keyed by folded name. If the second block repeats a name, the later entry replaces the
    // earlier one.
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < second.size(); ++i)
        byName.insert(ImportedTable::fold(second[i].name), i);
    for (qsizetype i = 0; i < first.companies.size(); ++i) {
        Company& company = first.companies[i];
        // The name match goes first because the two tables may be sorted differently. Without one,
        // the company at index 2 takes the partner at index 2, provided the second list is that
        // long.
        const auto named = byName.constFind(ImportedTable::fold(company.name));
        if (named != byName.cend())
            company = mergedWith(company, second[*named]);
        else if (i < second.size())
            company = mergedWith(company, second[i]);
    }
    return first;
}

XlsxSheet CompanyImport::templateSheet()
{
    XlsxSheet sheet;
    sheet.name = QStringLiteral("Klientet");
    sheet.headerRows = 1;
    // These headings must stay among those columnsOf recognises, or a filled-in template would
    // lose a column on import.
    const QList<std::pair<const char*, double>> columns {
        {"Emri i biznesit", 32}, {"NUI", 12},   {"Nr. fiskal", 12}, {"Nr. TVSH", 12}, {"Forma ligjore", 13},
        {"Adresa", 22},          {"Qyteti", 14}, {"Email", 22},     {"Telefoni", 14}, {"Banka", 16},
        {"IBAN", 24},            {"Lloji i biznesit", 16}};
    XlsxRow header;
    for (int i = 0; i < columns.size(); ++i) {
        header.append(QString::fromUtf8(columns[i].first));
        // Widths are keyed from 1, while the list is indexed from 0.
        sheet.colWidths.insert(i + 1, columns[i].second);
    }
    const auto row = [](std::initializer_list<const char*> cells) {
        XlsxRow r;
        for (const char* cell : cells)
            r.append(QString::fromUtf8(cell));
        return r;
    };
    // Cells are matched to headings by position, so each row lists all twelve and an empty text
    // holds the place of a missing value.
    sheet.rows = {header,
                  row({"Rinora Group SH.P.K.", "811234567", "600123456", "330123456", "SH.P.K.", "Rr. Agim Ramadani 15",
                       "Prishtinë", "info@rinora-group.example", "044 111 222", "Orvana Bank",
                       "XK05 1212 0123 4567 8906", ""}),
                  row({"Barnatorja Ylberi B.I.", "812345678", "600234567", "", "B.I.", "", "Vushtrri", "",
                       "049 555 666", "", "", "barnatore"})};
    return sheet;
}

} // namespace merivane
