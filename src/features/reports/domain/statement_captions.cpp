/*
 * Finds the translated caption of a statement line from the line's key. The table pairs each key
 * with its English source text, and an index built on first use leads from the key to its table
 * entry. The text found there is then passed to the AppL10n given by the caller, so the index
 * holds no translated text and serves every language. A new statement line needs an entry in the
 * table, otherwise its bare key is shown to the reader.
 */
#include "features/reports/domain/statement_captions.h"

#include <QHash>

namespace merivane {

namespace {

// A caption's key and its English source text in the catalogues.
struct Caption {
    // Must match the key of a statement line exactly, upper and lower case included, since the
    // lookup makes no adjustment. Plain ASCII, as the index converts it from Latin-1.
    const char* key;
    // Serves as the lookup text for the translation, so changing the wording here without changing
    // the catalogues loses the existing translations. Two keys may share one text: "Profit before
    // tax" stands under both isProfitBeforeTax and cfProfitBeforeTax and, being in the same
    // context, has a single translation. QT_TRANSLATE_NOOP only marks the text for extraction and
    // leaves the literal as it is; the translation itself happens in statementCaption.
    const char* text;
};

// In the order of the statements: income statement, balance sheet, cash flow, changes in equity.
const Caption captions[] = {
    {"isSales", QT_TRANSLATE_NOOP("StatementCaptions", "Revenue from sales and services")},
    {"isOtherIncome", QT_TRANSLATE_NOOP("StatementCaptions", "Other income")},
    {"isRevenueTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total revenue")},
    {"isCostOfSales", QT_TRANSLATE_NOOP("StatementCaptions", "Cost of sales")},
    {"isGrossProfit", QT_TRANSLATE_NOOP("StatementCaptions", "Gross profit")},
    {"isStaff", QT_TRANSLATE_NOOP("StatementCaptions", "Staff costs (salaries and contributions)")},
    {"isMaterials", QT_TRANSLATE_NOOP("StatementCaptions", "Materials and supplies")},
    {"isRent", QT_TRANSLATE_NOOP("StatementCaptions", "Rent")},
    {"isUtilities", QT_TRANSLATE_NOOP("StatementCaptions", "Utilities and communications")},
    {"isTransport", QT_TRANSLATE_NOOP("StatementCaptions", "Transport and fuel")},
    {"isProfessional", QT_TRANSLATE_NOOP("StatementCaptions", "Professional services")},
    {"isDepreciation", QT_TRANSLATE_NOOP("StatementCaptions", "Depreciation and amortisation")},
    {"isOtherExpenses", QT_TRANSLATE_NOOP("StatementCaptions", "Other operating expenses")},
    {"isOpexTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total operating expenses")},
    {"isOperatingProfit", QT_TRANSLATE_NOOP("StatementCaptions", "Operating profit")},
    {"isFinanceCosts", QT_TRANSLATE_NOOP("StatementCaptions", "Finance costs")},
    {"isProfitBeforeTax", QT_TRANSLATE_NOOP("StatementCaptions", "Profit before tax")},
    {"isIncomeTax", QT_TRANSLATE_NOOP("StatementCaptions", "Income tax expense (10 %)")},
    {"isProfitForPeriod", QT_TRANSLATE_NOOP("StatementCaptions", "Profit for the period")},
    {"bsNonCurrentAssets", QT_TRANSLATE_NOOP("StatementCaptions", "Non-current assets")},
    {"bsPpe", QT_TRANSLATE_NOOP("StatementCaptions", "Property, plant and equipment, at cost")},
    {"bsAccumulatedDepreciation", QT_TRANSLATE_NOOP("StatementCaptions", "Accumulated depreciation")},
    {"bsPpeNet", QT_TRANSLATE_NOOP("StatementCaptions", "Property, plant and equipment, net")},
    {"bsIntangibles", QT_TRANSLATE_NOOP("StatementCaptions", "Intangible assets")},
    {"bsNonCurrentTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total non-current assets")},
    {"bsCurrentAssets", QT_TRANSLATE_NOOP("StatementCaptions", "Current assets")},
    {"bsInventory", QT_TRANSLATE_NOOP("StatementCaptions", "Inventories")},
    {"bsReceivables", QT_TRANSLATE_NOOP("StatementCaptions", "Trade receivables")},
    {"bsPrepayments", QT_TRANSLATE_NOOP("StatementCaptions", "Prepayments and VAT receivable")},
    {"bsCash", QT_TRANSLATE_NOOP("StatementCaptions", "Cash and cash equivalents")},
    {"bsOtherCurrent", QT_TRANSLATE_NOOP("StatementCaptions", "Other current assets")},
    {"bsCurrentTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total current assets")},
    {"bsAssetsTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total assets")},
    {"bsEquity", QT_TRANSLATE_NOOP("StatementCaptions", "Equity")},
    {"bsShareCapital", QT_TRANSLATE_NOOP("StatementCaptions", "Share capital")},
    {"bsRetainedEarnings", QT_TRANSLATE_NOOP("StatementCaptions", "Retained earnings")},
    {"bsResult", QT_TRANSLATE_NOOP("StatementCaptions", "Result for the period")},
    {"bsEquityTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total equity")},
    {"bsNonCurrentLiabilities", QT_TRANSLATE_NOOP("StatementCaptions", "Non-current liabilities")},
    {"bsLoans", QT_TRANSLATE_NOOP("StatementCaptions", "Loans and borrowings")},
    {"bsNonCurrentLiabTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total non-current liabilities")},
    {"bsCurrentLiabilities", QT_TRANSLATE_NOOP("StatementCaptions", "Current liabilities")},
    {"bsPayables", QT_TRANSLATE_NOOP("StatementCaptions", "Trade payables")},
    {"bsVatPayable", QT_TRANSLATE_NOOP("StatementCaptions", "VAT payable")},
    {"bsStaffPayable", QT_TRANSLATE_NOOP("StatementCaptions", "Salaries, contributions and payroll tax payable")},
    {"bsTaxesPayable", QT_TRANSLATE_NOOP("StatementCaptions", "Income tax and withholding tax payable")},
    {"bsOtherLiabilities", QT_TRANSLATE_NOOP("StatementCaptions", "Other liabilities")},
    {"bsCurrentLiabTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total current liabilities")},
    {"bsEquityLiabTotal", QT_TRANSLATE_NOOP("StatementCaptions", "Total equity and liabilities")},
    {"cfProfitBeforeTax", QT_TRANSLATE_NOOP("StatementCaptions", "Profit before tax")},
    {"cfDepreciation", QT_TRANSLATE_NOOP("StatementCaptions", "Depreciation (non-cash)")},
    {"cfReceivables", QT_TRANSLATE_NOOP("StatementCaptions", "Change in receivables")},
    {"cfInventory", QT_TRANSLATE_NOOP("StatementCaptions", "Change in inventories")},
    {"cfPrepayments", QT_TRANSLATE_NOOP("StatementCaptions", "Change in prepayments and VAT receivable")},
    {"cfPayables", QT_TRANSLATE_NOOP("StatementCaptions", "Change in trade payables")},
    {"cfTaxesPayable", QT_TRANSLATE_NOOP("StatementCaptions", "Change in taxes and salaries payable")},
    {"cfOperating", QT_TRANSLATE_NOOP("StatementCaptions", "Net cash from operating activities")},
    {"cfCapex", QT_TRANSLATE_NOOP("StatementCaptions", "Purchase of fixed assets")},
    {"cfInvesting", QT_TRANSLATE_NOOP("StatementCaptions", "Net cash from investing activities")},
    {"cfLoans", QT_TRANSLATE_NOOP("StatementCaptions", "Loans received (repaid)")},
    {"cfCapital", QT_TRANSLATE_NOOP("StatementCaptions", "Capital contributed")},
    {"cfFinancing", QT_TRANSLATE_NOOP("StatementCaptions", "Net cash from financing activities")},
    {"cfNetChange", QT_TRANSLATE_NOOP("StatementCaptions", "Net change in cash")},
    {"cfOpeningCash", QT_TRANSLATE_NOOP("StatementCaptions", "Cash at the start of the period")},
    {"cfClosingCash", QT_TRANSLATE_NOOP("StatementCaptions", "Cash at the end of the period")},
    {"eqOpening", QT_TRANSLATE_NOOP("StatementCaptions", "Equity at the start")},
    {"eqContributions", QT_TRANSLATE_NOOP("StatementCaptions", "Capital paid in")},
    {"eqResult", QT_TRANSLATE_NOOP("StatementCaptions", "Profit (loss) of the period")},
    {"eqDividends", QT_TRANSLATE_NOOP("StatementCaptions", "Dividends distributed")},
    {"eqClosing", QT_TRANSLATE_NOOP("StatementCaptions", "Equity at the end")},
};

// Returns a reference to one shared index, so callers pay for a hash lookup instead of a walk
// through the table for each line of a statement. It is constant after it is built and can be read
// repeatedly without copying.
const QHash<QString, const Caption*>& captionIndex()
{
    // A function-local static is built on the first call, and the language guarantees that this
    // happens once even if several threads arrive together. The lambda lets the finished hash be
    // const.
    static const QHash<QString, const Caption*> index = [] {
        QHash<QString, const Caption*> made;
        // The loop variable has to be a reference: the address stored is that of the entry in the
        // static table, which lives as long as the program. With a copy, every pointer would refer
        // to a loop variable that no longer exists. QHash::insert replaces an existing value, so
        // if a key were entered twice the later caption would win.
        for (const Caption& caption : captions)
            made.insert(QString::fromLatin1(caption.key), &caption);
        return made;
    }();
    return index;
}

} // namespace

// The result depends on the language of the l10n passed in, so a caption kept by a caller has to
// be fetched again after a change of language.
QString statementCaption(const AppL10n& l10n, const QString& key)
{
    // QHash::value gives a null pointer for a key that is not in the index and adds nothing to it.
    const Caption* caption = captionIndex().value(key);
    // The context must be the same "StatementCaptions" that the table entries are marked with, or
    // the catalogue lookup would not find them. An unknown key comes back unchanged: "isSales"
    // leads to the translation of "Revenue from sales and services", while a key without an entry
    // is shown as it stands, so the line keeps a label.
    return caption ? l10n.translate("StatementCaptions", caption->text) : key;
}

} // namespace merivane
