/*
 * Turns a finding into what a screen shows: a message, a legal reference and the page to open. One
 * table holds all three for each kind and is indexed by the kind's numeric value, so its rows must
 * stand in the order of the enum. issueText translates the row's English template first and fills
 * in the finding's values afterwards. Two kinds bypass the template: one needs plural forms, the
 * other puts its ref in quotes. The legal texts do not go through the translator.
 */
#include "features/compliance/presentation/compliance_texts.h"

#include "core/utils/formats.h"

namespace merivane {

namespace {

// One row of the table. The pointers refer to string literals, so nothing here is owned or freed.
struct KindTexts {
    // Repeats the row's place in the enum, so that textsOf can check that the table and the enum
    // agree.
    IssueKind kind;
    // The English source text in the catalogues.
    const char* text;
    // UTF-8 bytes. Unlike the text it carries no QT_TRANSLATE_NOOP mark, so it is not collected
    // for translation.
    const char* legal;
    // Several kinds share a page, so a route does not identify a kind.
    AppRoute route;
};

// {ref}, {amount} and {count} stand for the finding's values; the depreciation and journal texts are
// put together in issueText.
const KindTexts kindTexts[] {
    {IssueKind::vatOnUnregistered,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Invoice {ref} charges {amount} VAT, but the company is not VAT-registered."),
     "Ligji 05/L-037 për TVSH-në, neni 6: pa regjistrim nuk ngarkohet TVSH",
     AppRoute::sales},
    {IssueKind::vatThreshold,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Turnover over the last 12 months is {amount}: above the €30,000 threshold, VAT registration is due within 15 days."),
     "Ligji 05/L-037 për TVSH-në, neni 6: regjistrimi brenda 15 ditësh pas 30.000 €",
     AppRoute::vat},
    {IssueKind::invoiceMissingBuyerId,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Invoice {ref}: the buyer is a business without NUI or fiscal number on file."),
     "Ligji 05/L-037, neni 44; UA 03/2015: fatura mban NUI/NF të blerësit",
     AppRoute::sales},
    {IssueKind::companyMissingIds,
     QT_TRANSLATE_NOOP("ComplianceTexts", "The company's NUI, fiscal number or VAT number is missing; invoices must carry them."),
     "Ligji 05/L-037, neni 44: NUI, numri fiskal dhe i TVSH-së në çdo faturë",
     AppRoute::companies},
    {IssueKind::inputVatNoVatNumber,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Purchase {ref} claims {amount} input VAT from a supplier with no VAT number on file."),
     "Ligji 05/L-037, nenet 36–40: TVSH zbritet vetëm me faturë nga person i regjistruar",
     AppRoute::purchases},
    {IssueKind::reverseChargeMissing,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Purchase {ref} is from abroad with VAT lines; it should be booked with reverse charge."),
     "Ligji 05/L-037, neni 52: shërbimet nga jashtë me ngarkesë të kundërt",
     AppRoute::purchases},
    {IssueKind::belowMinimumWage,
     QT_TRANSLATE_NOOP("ComplianceTexts", "{ref} is paid {amount} gross, below the legal minimum wage."),
     "Vendimi i Qeverisë 10/273: paga minimale 425 € nga 1.1.2026, 500 € nga 1.7.2026",
     AppRoute::payroll},
    {IssueKind::payrollNotPosted,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Payroll for {ref} has not been run; WM is due on the 15th."),
     "Ligji 08/L-257 për Administrimin e Procedurave Tatimore: deklarata WM/CM deri më 15 të muajit pasues",
     AppRoute::payroll},
    {IssueKind::rentWithholdingMissing,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Rent to {ref} (a private person) is booked as a plain purchase: {amount} should be withheld for ATK. Use the Rent module."),
     "Ligji 05/L-028 për TAP: 9 % mbahen në burim mbi qiranë ndaj personave fizikë",
     AppRoute::rent},
    {IssueKind::depreciationPending,
     nullptr,
     "Ligji 06/L-105 për TAK, neni 15: zhvlerësimi njihet për çdo periudhë",
     AppRoute::assets},
    {IssueKind::duplicateSupplierInvoice,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Supplier invoice {ref} is booked twice."),
     "Ligji 05/L-037, neni 38: një faturë zbritet vetëm një herë",
     AppRoute::purchases},
    {IssueKind::invoiceNumberGap,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Gap in sales numbering: {ref} missing."),
     "UA 03/2015, neni 3: numërim rendor pa ndërprerje brenda vitit",
     AppRoute::sales},
    {IssueKind::unbalancedEntry,
     nullptr,
     "Ligji 06/L-032 për brassovelind: çdo regjistrim balancohet",
     AppRoute::ledger},
    {IssueKind::invoiceInFuture,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Invoice {ref} is dated in the future."),
     "Ligji 05/L-037, neni 44: data e faturës është data e lëshimit",
     AppRoute::sales},
    {IssueKind::cashOver500,
     QT_TRANSLATE_NOOP("ComplianceTexts", "{ref}: {amount} paid in cash. Payments between businesses above 300 € go through a bank or electronically (Law 08/L-257, art. 6.9); otherwise the expense is not recognised."),
     "Ligji 08/L-257 për Administrimin e Procedurave Tatimore, neni 6.9: transaksionet mbi 300 € mes bizneseve kryhen përmes bankës ose pagesës elektronike",
     AppRoute::purchases},
    {IssueKind::representationOverCap,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Representation expenses in {ref} exceed 1 % of gross income by {amount}; the excess is not deductible."),
     "Ligji 06/L-105 për TAK, neni 12: reprezentacioni zbritet deri në 1 % të të hyrave bruto",
     AppRoute::ledger},
    {IssueKind::weaponSaleReport,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Firearm sold, {ref}: report the buyer and the weapon to the Police by that date."),
     "Ligji 05/L-022 për Armë, neni 13: shitja e armës i raportohet organit kompetent brenda 5 ditësh, me të dhënat e blerësit dhe të armës; neni 45: shitet vetëm me leje blerjeje",
     AppRoute::sales},
    {IssueKind::expiredBatch,
     QT_TRANSLATE_NOOP("ComplianceTexts", "{count} batches are past their expiry date: withdraw them from the shelf and record their destruction."),
     "Ligji 04/L-190 për Produkte Medicinale, neni 15: produktet me afat të skaduar tërhiqen dhe asgjësohen",
     AppRoute::client},
    {IssueKind::presumptiveOverThreshold,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Gross receipts in {ref} are {amount}: above €50,000 the business keeps full books and files PD, not presumptive IL."),
     "Ligji 05/L-028 për TAP: mbi 50.000 € të hyra bruto mbahen libra dhe deklarohet PD",
     AppRoute::reports},
    {IssueKind::nonResidentWithholding,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Services from abroad, {ref}: withhold {amount} (5 %) at source if the work was done in Kosovo, due by the 15th."),
     "Ligji 06/L-105 për TAK, neni 31: 5 % në burim për shërbimet nga jorezidentët, deri më 15 të muajit pasues",
     AppRoute::purchases},
    {IssueKind::rentalOverdue,
     QT_TRANSLATE_NOOP("ComplianceTexts", "Contract {ref} is past its agreed return and the car is still out (UA MIPT 11/2023, art. 4)."),
     "UA MIPT 11/2023, neni 4.1.12: libri i kontratave mban kohën e dorëzimit dhe të kthimit; Ligji 04/L-077, neni 602: sendi kthehet në kohën e caktuar",
     AppRoute::rentACar},
    {IssueKind::vehicleMileage,
     QT_TRANSLATE_NOOP("ComplianceTexts", "{ref} is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental."),
     "UA MIPT 11/2023, neni 4.1.4: veturat me qira nuk mund të kenë mbi 200 000 km",
     AppRoute::rentACar},
    {IssueKind::taxInstalmentOverdue,
     QT_TRANSLATE_NOOP("ComplianceTexts", "{ref}: an ATK instalment is past due and unpaid. Interest comes back and ATK may block the accounts (art. 24.6)."),
     "Ligji 08/L-257, neni 24.5–24.6: sa respektohet marrëveshja me këste interesi nuk rrjedh; po u prish, interesi rivendoset dhe marrëveshje e dytë për të njëjtin borxh nuk e ka këtë lehtësim; neni 110.4: gjobat zbriten 50 % vetëm kur çdo këst paguhet në kohë",
     AppRoute::deadlines},
    {IssueKind::presumptiveCorporation,
     QT_TRANSLATE_NOOP("ComplianceTexts", "A {ref} in VAT or past 30 000 € files on real income (QL/CD), not presumptive. Change the tax regime in the client's details."),
     "Ligji 06/L-105 për TAK: korporata në TVSH ose mbi 30.000 € deklaron të ardhurat reale (QL/CD); vetëm biznesi individual mund të mbetet me 3 %/9 %",
     AppRoute::client},
};


// Finds the row by its position, without a search. The kind must have a row: a kind inserted in
// the middle of the enum without one moves the later kinds onto a neighbour's texts, law and page.
const KindTexts& textsOf(IssueKind kind)
{
    const KindTexts& texts = kindTexts[int(kind)];
    // Checked in debug builds only; with assertions off, the row at that position is returned
    // whatever its kind.
    Q_ASSERT(texts.kind == kind);
    return texts;
}

// The template with {ref}, {amount} and {count} replaced in one pass, so that a ref holding such a
// word (or a "%1") is shown as it stands.
QString fill(const QString& pattern, const ComplianceIssue& issue)
{
    // Formatted once, before the scan. A finding without an amount gets a formatted zero, which is
    // seen only if the template holds {amount}.
    const QString amount = formatMoney(issue.amount.value_or(0.0));
    QString text;
    // The 16 leaves some room for an amount or a count; a longer result simply makes the string
    // grow.
    text.reserve(pattern.size() + issue.ref.size() + 16);
    qsizetype at = 0;
    while (at < pattern.size()) {
        // For "Purchase {ref} claims {amount}" the first brace is at 9: the nine characters before
        // it are copied, the ref is appended and the scan goes on at 14.
        const qsizetype open = pattern.indexOf(QLatin1Char('{'), at);
        if (open < 0)
            break;
        text += QStringView(pattern).mid(at, open - at);
        const QStringView rest = QStringView(pattern).mid(open);
        // Each branch steps over the whole placeholder: 5 characters for {ref}, 8 for {amount}, 7
        // for {count}. The inserted value goes into text alone, and the search runs on pattern
        // alone, so a value is not scanned again.
        if (rest.startsWith(QLatin1String("{ref}"))) {
            text += issue.ref;
            at = open + 5;
        } else if (rest.startsWith(QLatin1String("{amount}"))) {
            text += amount;
            at = open + 8;
        } else if (rest.startsWith(QLatin1String("{count}"))) {
            text += QString::number(issue.count);
            at = open + 7;
        } else {
            // A brace that opens no known word is kept as text. Moving one character past it keeps
            // the loop going; what follows is copied on the next turn.
            text += QLatin1Char('{');
            at = open + 1;
        }
    }
    // What follows the last brace handled, or the whole pattern when it has none; empty when the
    // pattern ends with a placeholder.
    text += QStringView(pattern).mid(at);
    return text;
}

// The count is passed as the plural number, so the catalogue can choose between the forms for one
// asset and for several; fill can only insert {count} as digits.
QString depreciationText(const AppL10n& l10n, qint64 count)
{
    return l10n.translate("ComplianceTexts", "%n assets have months of depreciation not yet posted.", nullptr, count);
}

} // namespace

// The two kinds whose table text is null are answered before the table is used; further down they
// would hand the translator a null pointer. A new kind with a null text needs a branch here as
// well.
QString issueText(const AppL10n& l10n, const ComplianceIssue& issue)
{
    if (issue.kind == IssueKind::depreciationPending)
        return depreciationText(l10n, issue.count);
    if (issue.kind == IssueKind::unbalancedEntry) {
        const QString quoted = QLatin1Char('"') + issue.ref + QLatin1Char('"');
        const QString amount = formatMoney(issue.amount.value_or(0.0));
        // The two-argument arg replaces both markers in one pass, so a ref that contains "%2"
        // keeps it. Two chained calls would put the amount into the ref.
        return l10n.translate("ComplianceTexts", "Journal entry %1 is off by %2.").arg(quoted, amount);
    }
    const KindTexts& texts = textsOf(issue.kind);
    // Translated before it is filled: the catalogues know the template, while a sentence with its
    // own ref and amount would find no entry.
    return fill(l10n.translate("ComplianceTexts", texts.text), issue);
}

// The literals hold letters such as ë, so the bytes have to be decoded as UTF-8. This also works
// for the two kinds without a template.
QString legalReferenceOf(IssueKind kind) { return QString::fromUtf8(textsOf(kind).legal); }

AppRoute fixRouteOf(IssueKind kind) { return textsOf(kind).route; }

// The number is handed over as the plural count, which leaves the choice between the singular and
// the plural wording to the catalogue.
QString findingsPhrase(const AppL10n& l10n, qint64 n)
{
    return l10n.translate("ComplianceTexts", "%n warnings", nullptr, n);
}

} // namespace merivane
