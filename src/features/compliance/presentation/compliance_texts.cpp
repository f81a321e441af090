#include "features/compliance/presentation/compliance_texts.h"

#include "core/utils/formats.h"

namespace merivane {

namespace {

struct KindTexts {
    IssueKind kind;
    const char* sq;
    const char* en;
    const char* sr;
    const char* legal;
    AppRoute route;
};

// {ref}, {amount} and {count} stand for the finding's values; the depreciation and journal texts are
// put together in issueText.
const KindTexts kindTexts[] {
    {IssueKind::vatOnUnregistered,
     "Fatura {ref} ngarkon {amount} TVSH, por kompania nuk është e regjistruar për TVSH.",
     "Invoice {ref} charges {amount} VAT, but the company is not VAT-registered.",
     "Faktura {ref} obračunava {amount} PDV, a firma nije u sistemu PDV-a.",
     "Ligji 05/L-037 për TVSH-në, neni 6: pa regjistrim nuk ngarkohet TVSH",
     AppRoute::sales},
    {IssueKind::vatThreshold,
     "Qarkullimi i 12 muajve të fundit është {amount}: mbi pragun 30.000 €, regjistrimi në TVSH duhet brenda 15 ditësh.",
     "Turnover over the last 12 months is {amount}: above the €30,000 threshold, VAT registration is due within 15 days.",
     "Promet u poslednjih 12 meseci je {amount}: iznad praga od 30.000 €, registracija za PDV u roku od 15 dana.",
     "Ligji 05/L-037 për TVSH-në, neni 6: regjistrimi brenda 15 ditësh pas 30.000 €",
     AppRoute::vat},
    {IssueKind::invoiceMissingBuyerId,
     "Fatura {ref}: blerësi është biznes pa NUI ose numër fiskal të regjistruar.",
     "Invoice {ref}: the buyer is a business without NUI or fiscal number on file.",
     "Faktura {ref}: kupac je firma bez NUI ili fiskalnog broja.",
     "Ligji 05/L-037, neni 44; UA 03/2015: fatura mban NUI/NF të blerësit",
     AppRoute::sales},
    {IssueKind::companyMissingIds,
     "Kompanisë i mungon NUI, numri fiskal ose numri i TVSH-së; faturat duhet t'i mbajnë.",
     "The company's NUI, fiscal number or VAT number is missing; invoices must carry them.",
     "Firmi nedostaje NUI, fiskalni broj ili PDV broj; fakture ih moraju sadržati.",
     "Ligji 05/L-037, neni 44: NUI, numri fiskal dhe i TVSH-së në çdo faturë",
     AppRoute::companies},
    {IssueKind::inputVatNoVatNumber,
     "Blerja {ref} zbret {amount} TVSH nga një furnitor pa numër TVSH-je të regjistruar.",
     "Purchase {ref} claims {amount} input VAT from a supplier with no VAT number on file.",
     "Nabavka {ref} odbija {amount} ulaznog PDV-a od dobavljača bez PDV broja.",
     "Ligji 05/L-037, nenet 36–40: TVSH zbritet vetëm me faturë nga person i regjistruar",
     AppRoute::purchases},
    {IssueKind::reverseChargeMissing,
     "Blerja {ref} është nga jashtë me rreshta me TVSH; duhet regjistruar me ngarkesë të kundërt.",
     "Purchase {ref} is from abroad with VAT lines; it should be booked with reverse charge.",
     "Nabavka {ref} je iz inostranstva sa PDV stavkama; treba knjižiti sa obrnutom naplatom.",
     "Ligji 05/L-037, neni 52: shërbimet nga jashtë me ngarkesë të kundërt",
     AppRoute::purchases},
    {IssueKind::belowMinimumWage,
     "{ref} paguhet {amount} bruto, nën pagën minimale ligjore.",
     "{ref} is paid {amount} gross, below the legal minimum wage.",
     "{ref} prima {amount} bruto, ispod zakonske minimalne plate.",
     "Vendimi i Qeverisë 10/273: paga minimale 425 € nga 1.1.2026, 500 € nga 1.7.2026",
     AppRoute::payroll},
    {IssueKind::payrollNotPosted,
     "Pagat për {ref} nuk janë llogaritur; WM ka afat më 15.",
     "Payroll for {ref} has not been run; WM is due on the 15th.",
     "Plate za {ref} nisu obračunate; WM dospeva 15.",
     "Ligji 08/L-257 për Administrimin e Procedurave Tatimore: deklarata WM/CM deri më 15 të muajit pasues",
     AppRoute::payroll},
    {IssueKind::rentWithholdingMissing,
     "Qiraja ndaj {ref} (person fizik) është regjistruar si blerje e thjeshtë: {amount} duhet mbajtur për ATK. Përdor modulin Qiraja.",
     "Rent to {ref} (a private person) is booked as a plain purchase: {amount} should be withheld for ATK. Use the Rent module.",
     "Zakup od {ref} (fizičko lice) knjižen je kao obična nabavka: {amount} treba odbiti za PAK. Koristi modul Zakup.",
     "Ligji 05/L-028 për TAP: 9 % mbahen në burim mbi qiranë ndaj personave fizikë",
     AppRoute::rent},
    {IssueKind::depreciationPending,
     "",
     "",
     "",
     "Ligji 06/L-105 për TAK, neni 15: zhvlerësimi njihet për çdo periudhë",
     AppRoute::assets},
    {IssueKind::duplicateSupplierInvoice,
     "Fatura e furnitorit {ref} është regjistruar dy herë.",
     "Supplier invoice {ref} is booked twice.",
     "Faktura dobavljača {ref} knjižena je dva puta.",
     "Ligji 05/L-037, neni 38: një faturë zbritet vetëm një herë",
     AppRoute::purchases},
    {IssueKind::invoiceNumberGap,
     "Ndërprerje në numërimin e shitjeve: mungojnë {ref}.",
     "Gap in sales numbering: {ref} missing.",
     "Prekid u numerisanju prodaje: nedostaju {ref}.",
     "UA 03/2015, neni 3: numërim rendor pa ndërprerje brenda vitit",
     AppRoute::sales},
    {IssueKind::unbalancedEntry,
     "",
     "",
     "",
     "Ligji 06/L-032 për brassovelind: çdo regjistrim balancohet",
     AppRoute::ledger},
    {IssueKind::invoiceInFuture,
     "Fatura {ref} ka datë në të ardhmen.",
     "Invoice {ref} is dated in the future.",
     "Faktura {ref} ima datum u budućnosti.",
     "Ligji 05/L-037, neni 44: data e faturës është data e lëshimit",
     AppRoute::sales},
    {IssueKind::cashOver500,
     "{ref}: {amount} u pagua me para të gatshme. Pagesat mes bizneseve mbi 300 € kryhen përmes bankës ose në mënyrë elektronike (Ligji 08/L-257, neni 6.9); ndryshe shpenzimi nuk njihet.",
     "{ref}: {amount} paid in cash. Payments between businesses above 300 € go through a bank or electronically (Law 08/L-257, art. 6.9); otherwise the expense is not recognised.",
     "{ref}: {amount} plaćeno gotovinom. Plaćanja između firmi iznad 300 € idu preko banke ili elektronski (Zakon 08/L-257, čl. 6.9); inače se trošak ne priznaje.",
     "Ligji 08/L-257 për Administrimin e Procedurave Tatimore, neni 6.9: transaksionet mbi 300 € mes bizneseve kryhen përmes bankës ose pagesës elektronike",
     AppRoute::purchases},
    {IssueKind::representationOverCap,
     "Shpenzimet e reprezentacionit në {ref} kalojnë 1 % të të hyrave bruto me {amount}; teprica nuk zbritet.",
     "Representation expenses in {ref} exceed 1 % of gross income by {amount}; the excess is not deductible.",
     "Troškovi reprezentacije u {ref} prelaze 1 % bruto prihoda za {amount}; višak se ne priznaje.",
     "Ligji 06/L-105 për TAK, neni 12: reprezentacioni zbritet deri në 1 % të të hyrave bruto",
     AppRoute::ledger},
    {IssueKind::weaponSaleReport,
     "Armë e shitur, {ref}: raportoje blerësin dhe armën te Policia deri atë ditë.",
     "Firearm sold, {ref}: report the buyer and the weapon to the Police by that date.",
     "Prodato oružje, {ref}: prijavi kupca i oružje Policiji do tog datuma.",
     "Ligji 05/L-022 për Armë, neni 13: shitja e armës i raportohet organit kompetent brenda 5 ditësh, me të dhënat e blerësit dhe të armës; neni 45: shitet vetëm me leje blerjeje",
     AppRoute::sales},
    {IssueKind::expiredBatch,
     "{count} lote e kanë kaluar afatin: tërhiqi nga rafti dhe shëno asgjësimin.",
     "{count} batches are past their expiry date: withdraw them from the shelf and record their destruction.",
     "{count} serija je prešlo rok trajanja: povuci ih sa police i zabeleži uništavanje.",
     "Ligji 04/L-190 për Produkte Medicinale, neni 15: produktet me afat të skaduar tërhiqen dhe asgjësohen",
     AppRoute::client},
    {IssueKind::presumptiveOverThreshold,
     "Të hyrat bruto në {ref} janë {amount}: mbi 50.000 € biznesi mban libra të plota dhe deklaron PD, jo IL të paragjykuar.",
     "Gross receipts in {ref} are {amount}: above €50,000 the business keeps full books and files PD, not presumptive IL.",
     "Bruto prihodi u {ref} su {amount}: iznad 50.000 € biznis vodi pune knjige i podnosi PD, ne paušalni IL.",
     "Ligji 05/L-028 për TAP: mbi 50.000 € të hyra bruto mbahen libra dhe deklarohet PD",
     AppRoute::reports},
    {IssueKind::nonResidentWithholding,
     "Shërbime nga jashtë, {ref}: mbaj {amount} (5 %) në burim nëse puna u krye në Kosovë, afati më 15.",
     "Services from abroad, {ref}: withhold {amount} (5 %) at source if the work was done in Kosovo, due by the 15th.",
     "Usluge iz inostranstva, {ref}: zadrži {amount} (5 %) na izvoru ako je rad obavljen na Kosovu, rok do 15.",
     "Ligji 06/L-105 për TAK, neni 31: 5 % në burim për shërbimet nga jorezidentët, deri më 15 të muajit pasues",
     AppRoute::purchases},
    {IssueKind::rentalOverdue,
     "Kontrata {ref} e ka kaluar kthimin e caktuar dhe vetura është ende jashtë (UA MIPT 11/2023, neni 4).",
     "Contract {ref} is past its agreed return and the car is still out (UA MIPT 11/2023, art. 4).",
     "Ugovor {ref} je prošao dogovoreni povratak, a vozilo je još napolju (UA MIPT 11/2023, čl. 4).",
     "UA MIPT 11/2023, neni 4.1.12: libri i kontratave mban kohën e dorëzimit dhe të kthimit; Ligji 04/L-077, neni 602: sendi kthehet në kohën e caktuar",
     AppRoute::rentACar},
    {IssueKind::vehicleMileage,
     "{ref} ka mbi 200 000 km; UA MIPT 11/2023, neni 4, nuk e lejon për qira.",
     "{ref} is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.",
     "{ref} ima preko 200 000 km; UA MIPT 11/2023, čl. 4, ne dozvoljava ga za najam.",
     "UA MIPT 11/2023, neni 4.1.4: veturat me qira nuk mund të kenë mbi 200 000 km",
     AppRoute::rentACar},
    {IssueKind::taxInstalmentOverdue,
     "{ref}: kësti i marrëveshjes me ATK ka kaluar afatin pa pagesë. Interesi rikthehet dhe ATK mund t'i bllokojë mjetet (neni 24.6).",
     "{ref}: an ATK instalment is past due and unpaid. Interest comes back and ATK may block the accounts (art. 24.6).",
     "{ref}: rata sporazuma sa PAK je dospela i nije plaćena. Kamata se vraća i PAK može blokirati račune (čl. 24.6).",
     "Ligji 08/L-257, neni 24.5–24.6: sa respektohet marrëveshja me këste interesi nuk rrjedh; po u prish, interesi rivendoset dhe marrëveshje e dytë për të njëjtin borxh nuk e ka këtë lehtësim; neni 110.4: gjobat zbriten 50 % vetëm kur çdo këst paguhet në kohë",
     AppRoute::deadlines},
    {IssueKind::presumptiveCorporation,
     "{ref} në TVSH ose mbi 30.000 € deklaron të ardhurat reale (QL/CD), jo të paragjykuara. Ndrysho regjimin tatimor te të dhënat e klientit.",
     "A {ref} in VAT or past 30 000 € files on real income (QL/CD), not presumptive. Change the tax regime in the client's details.",
     "{ref} u PDV-u ili preko 30.000 € prijavljuje realni prihod (QL/CD), ne paušalno. Promenite režim u podacima klijenta.",
     "Ligji 06/L-105 për TAK: korporata në TVSH ose mbi 30.000 € deklaron të ardhurat reale (QL/CD); vetëm biznesi individual mund të mbetet me 3 %/9 %",
     AppRoute::client},
};


const KindTexts& textsOf(IssueKind kind)
{
    const KindTexts& texts = kindTexts[int(kind)];
    Q_ASSERT(texts.kind == kind);
    return texts;
}

// The template with {ref}, {amount} and {count} replaced in one pass, so that a ref holding such a
// word (or a "%1") is shown as it stands.
QString fill(const QString& pattern, const ComplianceIssue& issue)
{
    const QString amount = formatMoney(issue.amount.value_or(0.0));
    QString text;
    text.reserve(pattern.size() + issue.ref.size() + 16);
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf(QLatin1Char('{'), at);
        if (open < 0)
            break;
        text += QStringView(pattern).mid(at, open - at);
        const QStringView rest = QStringView(pattern).mid(open);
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
            text += QLatin1Char('{');
            at = open + 1;
        }
    }
    text += QStringView(pattern).mid(at);
    return text;
}

// Serbian counts take "sredstvo" for one, "sredstva imaju" when the last digit is 2, 3 or 4 and
// the last two are not 12, 13 or 14, and "sredstava ima" otherwise.
bool isSerbianFew(qint64 n)
{
    const qint64 lastDigit = n % 10;
    const qint64 lastTwo = n % 100;
    return lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14);
}

QString depreciationText(const AppL10n& l10n, qint64 count)
{
    const QString n = QString::number(count);
    QString serbian;
    if (count == 1)
        serbian = QStringLiteral("1 sredstvo ima");
    else if (isSerbianFew(count))
        serbian = n + QStringLiteral(" sredstva imaju");
    else
        serbian = n + QStringLiteral(" sredstava ima");
    const QString subject = count == 1 ? l10n.pick(QStringLiteral("1 aset ka"), QStringLiteral("1 asset has"), serbian)
                                       : l10n.pick(n + QString::fromUtf8(" asete kanë"), n + QStringLiteral(" assets have"), serbian);
    return subject
        + l10n.pick(" muaj zhvlerësimi të paregjistruar.", " months of depreciation not yet posted.",
                    " neproknjižene mesece amortizacije.");
}

} // namespace

QString issueText(const AppL10n& l10n, const ComplianceIssue& issue)
{
    if (issue.kind == IssueKind::depreciationPending)
        return depreciationText(l10n, issue.count);
    if (issue.kind == IssueKind::unbalancedEntry) {
        const QString quoted = QLatin1Char('"') + issue.ref + QLatin1Char('"');
        const QString amount = formatMoney(issue.amount.value_or(0.0));
        return l10n.pick("Regjistrimi ", "Journal entry ", "Knjiženje ") + quoted
            + l10n.pick(" ka diferencë ", " is off by ", " ima razliku od ") + amount + QLatin1Char('.');
    }
    const KindTexts& texts = textsOf(issue.kind);
    return fill(l10n.pick(texts.sq, texts.en, texts.sr), issue);
}

QString legalReferenceOf(IssueKind kind) { return QString::fromUtf8(textsOf(kind).legal); }

AppRoute fixRouteOf(IssueKind kind) { return textsOf(kind).route; }

QString findingsPhrase(const AppL10n& l10n, qint64 n)
{
    return l10n.count(n, {"%1 vërejtje", "%1 vërejtje"}, {"%1 warning", "%1 warnings"}, {"%1 upozorenje", "%1 upozorenja", "%1 upozorenja"});
}

} // namespace merivane
