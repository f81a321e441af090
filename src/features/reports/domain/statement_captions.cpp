#include "features/reports/domain/statement_captions.h"

#include <QHash>

namespace merivane {

namespace {

struct Caption {
    const char* key;
    const char* sq;
    const char* en;
    const char* sr;
};

// In the order of the statements: income statement, balance sheet, cash flow, changes in equity.
const Caption captions[] = {
    {"isSales", "Të hyrat nga shitjet dhe shërbimet", "Revenue from sales and services", "Prihodi od prodaje i usluga"},
    {"isOtherIncome", "Të hyra të tjera", "Other income", "Ostali prihodi"},
    {"isRevenueTotal", "Totali i të hyrave", "Total revenue", "Ukupni prihodi"},
    {"isCostOfSales", "Kosto e shitjes", "Cost of sales", "Nabavna vrednost prodate robe"},
    {"isGrossProfit", "Fitimi bruto", "Gross profit", "Bruto dobit"},
    {"isStaff", "Shpenzimet e personelit (pagat dhe kontributet)", "Staff costs (salaries and contributions)", "Troškovi zaposlenih (plate i doprinosi)"},
    {"isMaterials", "Materiale dhe furnizime", "Materials and supplies", "Materijal i potrošni materijal"},
    {"isRent", "Qiraja", "Rent", "Zakupnina"},
    {"isUtilities", "Shërbimet komunale dhe komunikimi", "Utilities and communications", "Komunalije i komunikacije"},
    {"isTransport", "Transporti dhe karburanti", "Transport and fuel", "Transport i gorivo"},
    {"isProfessional", "Shërbimet profesionale", "Professional services", "Profesionalne usluge"},
    {"isDepreciation", "Zhvlerësimi dhe amortizimi", "Depreciation and amortisation", "Amortizacija"},
    {"isOtherExpenses", "Shpenzime të tjera operative", "Other operating expenses", "Ostali poslovni rashodi"},
    {"isOpexTotal", "Totali i shpenzimeve operative", "Total operating expenses", "Ukupni poslovni rashodi"},
    {"isOperatingProfit", "Fitimi operativ", "Operating profit", "Poslovna dobit"},
    {"isFinanceCosts", "Shpenzimet financiare", "Finance costs", "Finansijski rashodi"},
    {"isProfitBeforeTax", "Fitimi para tatimit", "Profit before tax", "Dobit pre oporezivanja"},
    {"isIncomeTax", "Shpenzimi i tatimit në fitim (10 %)", "Income tax expense (10 %)", "Porez na dobit (10 %)"},
    {"isProfitForPeriod", "Fitimi i periudhës", "Profit for the period", "Dobit perioda"},
    {"bsNonCurrentAssets", "Pasuritë afatgjata", "Non-current assets", "Stalna imovina"},
    {"bsPpe", "Prona, impiantet dhe pajisjet, me kosto", "Property, plant and equipment, at cost", "Nekretnine, postrojenja i oprema, po nabavnoj vrednosti"},
    {"bsAccumulatedDepreciation", "Zhvlerësimi i akumuluar", "Accumulated depreciation", "Ispravka vrednosti"},
    {"bsPpeNet", "Prona, impiantet dhe pajisjet, neto", "Property, plant and equipment, net", "Nekretnine, postrojenja i oprema, neto"},
    {"bsIntangibles", "Pasuritë e paprekshme", "Intangible assets", "Nematerijalna imovina"},
    {"bsNonCurrentTotal", "Totali i pasurive afatgjata", "Total non-current assets", "Ukupna stalna imovina"},
    {"bsCurrentAssets", "Pasuritë afatshkurtra", "Current assets", "Obrtna imovina"},
    {"bsInventory", "Stoqet", "Inventories", "Zalihe"},
    {"bsReceivables", "Llogaritë e arkëtueshme", "Trade receivables", "Potraživanja od kupaca"},
    {"bsPrepayments", "Parapagimet dhe TVSH e zbritshme", "Prepayments and VAT receivable", "Avansi i PDV potraživanja"},
    {"bsCash", "Paraja dhe ekuivalentët e saj", "Cash and cash equivalents", "Gotovina i ekvivalenti"},
    {"bsOtherCurrent", "Pasuri të tjera afatshkurtra", "Other current assets", "Ostala obrtna imovina"},
    {"bsCurrentTotal", "Totali i pasurive afatshkurtra", "Total current assets", "Ukupna obrtna imovina"},
    {"bsAssetsTotal", "Totali i pasurive", "Total assets", "Ukupna imovina"},
    {"bsEquity", "Ekuiteti", "Equity", "Kapital"},
    {"bsShareCapital", "Kapitali themeltar", "Share capital", "Osnovni kapital"},
    {"bsRetainedEarnings", "Fitimi i mbajtur", "Retained earnings", "Neraspoređena dobit"},
    {"bsResult", "Rezultati i periudhës", "Result for the period", "Rezultat perioda"},
    {"bsEquityTotal", "Totali i ekuitetit", "Total equity", "Ukupan kapital"},
    {"bsNonCurrentLiabilities", "Detyrimet afatgjata", "Non-current liabilities", "Dugoročne obaveze"},
    {"bsLoans", "Kreditë dhe huatë", "Loans and borrowings", "Krediti i pozajmice"},
    {"bsNonCurrentLiabTotal", "Totali i detyrimeve afatgjata", "Total non-current liabilities", "Ukupne dugoročne obaveze"},
    {"bsCurrentLiabilities", "Detyrimet afatshkurtra", "Current liabilities", "Kratkoročne obaveze"},
    {"bsPayables", "Llogaritë e pagueshme", "Trade payables", "Obaveze prema dobavljačima"},
    {"bsVatPayable", "TVSH e pagueshme", "VAT payable", "Obaveze za PDV"},
    {"bsStaffPayable", "Pagat, kontributet dhe tatimi në paga për pagesë", "Salaries, contributions and payroll tax payable", "Obaveze za plate, doprinose i porez"},
    {"bsTaxesPayable", "Tatimi në fitim dhe tatimi në burim për pagesë", "Income tax and withholding tax payable", "Obaveze za porez na dobit i porez po odbitku"},
    {"bsOtherLiabilities", "Detyrime të tjera", "Other liabilities", "Ostale obaveze"},
    {"bsCurrentLiabTotal", "Totali i detyrimeve afatshkurtra", "Total current liabilities", "Ukupne kratkoročne obaveze"},
    {"bsEquityLiabTotal", "Totali i ekuitetit dhe detyrimeve", "Total equity and liabilities", "Ukupno kapital i obaveze"},
    {"cfProfitBeforeTax", "Fitimi para tatimit", "Profit before tax", "Dobit pre oporezivanja"},
    {"cfDepreciation", "Zhvlerësimi (pa para)", "Depreciation (non-cash)", "Amortizacija (negotovinska)"},
    {"cfReceivables", "Ndryshimi në llogaritë e arkëtueshme", "Change in receivables", "Promena potraživanja"},
    {"cfInventory", "Ndryshimi në stoqe", "Change in inventories", "Promena zaliha"},
    {"cfPrepayments", "Ndryshimi në parapagime dhe TVSH të zbritshme", "Change in prepayments and VAT receivable", "Promena avansa i PDV potraživanja"},
    {"cfPayables", "Ndryshimi në llogaritë e pagueshme", "Change in trade payables", "Promena obaveza prema dobavljačima"},
    {"cfTaxesPayable", "Ndryshimi në tatime dhe paga për pagesë", "Change in taxes and salaries payable", "Promena obaveza za poreze i plate"},
    {"cfOperating", "Paraja neto nga aktivitetet operative", "Net cash from operating activities", "Neto gotovina iz poslovnih aktivnosti"},
    {"cfCapex", "Blerja e pasurive afatgjata", "Purchase of fixed assets", "Nabavka stalne imovine"},
    {"cfInvesting", "Paraja neto nga aktivitetet investuese", "Net cash from investing activities", "Neto gotovina iz investicionih aktivnosti"},
    {"cfLoans", "Kredi të marra (të kthyera)", "Loans received (repaid)", "Primljeni (vraćeni) krediti"},
    {"cfCapital", "Kapitali i kontribuuar", "Capital contributed", "Uplaćeni kapital"},
    {"cfFinancing", "Paraja neto nga aktivitetet financuese", "Net cash from financing activities", "Neto gotovina iz finansijskih aktivnosti"},
    {"cfNetChange", "Ndryshimi neto i parasë", "Net change in cash", "Neto promena gotovine"},
    {"cfOpeningCash", "Paraja në fillim të periudhës", "Cash at the start of the period", "Gotovina na početku perioda"},
    {"cfClosingCash", "Paraja në fund të periudhës", "Cash at the end of the period", "Gotovina na kraju perioda"},
    {"eqOpening", "Ekuiteti në fillim", "Equity at the start", "Kapital na početku"},
    {"eqContributions", "Kapitali i paguar", "Capital paid in", "Uplaćeni kapital"},
    {"eqResult", "Fitimi (humbja) i periudhës", "Profit (loss) of the period", "Dobit (gubitak) perioda"},
    {"eqDividends", "Dividenda e shpërndarë", "Dividends distributed", "Isplaćene dividende"},
    {"eqClosing", "Ekuiteti në fund", "Equity at the end", "Kapital na kraju"},
};

const QHash<QString, const Caption*>& captionIndex()
{
    static const QHash<QString, const Caption*> index = [] {
        QHash<QString, const Caption*> made;
        for (const Caption& caption : captions)
            made.insert(QString::fromLatin1(caption.key), &caption);
        return made;
    }();
    return index;
}

} // namespace

QString statementCaption(const AppL10n& l10n, const QString& key)
{
    const Caption* caption = captionIndex().value(key);
    return caption ? l10n.pick(caption->sq, caption->en, caption->sr) : key;
}

} // namespace merivane
