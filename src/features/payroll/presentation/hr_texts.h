/*
 * Supplies the printed wording as compile-time character arrays, without logic: the code that
 * includes it picks the variants and joins the pieces with names, dates and amounts. Many strings
 * are therefore fragments whose leading or trailing space, colon or lower-case start belongs to
 * the joined sentence. Texts that depend on the contract's duration come in Fixed and Indefinite
 * pairs, and each kind of leave has a matching legal text near the end. Figures are part of the
 * prose, so a calculation that uses the same figure has to be changed separately.
 */
#pragma once
// The fixed Albanian wording of the employment contract and the leave form, kept in one place so
// that a change in the law is one edit here. These documents are Albanian whatever the language
// of the interface.

namespace merivane::hr_texts {

// ---- employment contract
inline constexpr char contractPreamble[] =
    "Në bazë të nenit 10 dhe nenit 11 të Ligjit Nr. 03/L-212 të Punës të Republikës së Kosovës, dhe akteve të "
    "brendshme të kompanisë (rregullore, statute) palët e kësaj kontrate në bazë të autorizimeve të tyre si subjekte "
    "të së drejtës dhe marrëdhënies së punës, lidhin:";
// The Fixed and Indefinite variants of the heading, the employer's notice and the employee's
// notice belong together. A contract that mixes them would state one duration in its title and the
// notice periods of the other.
inline constexpr char headingFixed[] = "KONTRATË PUNE PËR KOHË TË CAKTUAR";
inline constexpr char headingIndefinite[] = "KONTRATË PUNE PËR KOHË TË PA CAKTUAR";
inline constexpr char defaultCourtCity[] = "Prishtinë";
// Ends in a separator with its spaces, so whatever completes the title is appended directly.
inline constexpr char contractTitle[] = "Kontrata e punës · ";
inline constexpr char blank[] = "________";

// Constants starting with head are section headings; the ones between them are mostly row labels.
// Row labels such as this section's carry no colon, while a few later lines, like
// regularSickLeave, already include one, so adding a colon to every label would double it there.
inline constexpr char headEmployer[] = "Punëdhënësi";
inline constexpr char companyName[] = "Emri i Kompanisë";
inline constexpr char registrationNumber[] = "Nr. i regjistrimit të biznesit";
inline constexpr char address[] = "Adresa";
inline constexpr char representative[] = "Përfaqësuesi";
inline constexpr char headEmployee[] = "I/E Punësuari/a";
inline constexpr char employeeName[] = "Emri dhe mbiemri";
inline constexpr char personalNumber[] = "Nr. personal i identifikimit";
inline constexpr char residence[] = "Vendbanimi";
inline constexpr char profession[] = "Profesioni";
inline constexpr char employmentKind[] = "Lloji i punësimit";
// The contract's own wording for the kind of employment, with the article it rests on. It is
// separate from employmentTypeLabel, which follows the user's language, so a new kind of
// employment needs a text in both places.
inline constexpr char fullTime[] = "Me kohë të plotë (neni 20)";
inline constexpr char partTime[] = "Me kohë të pjesshme, të drejtat në përpjesëtim me orët (neni 21)";
inline constexpr char intern[] = "Praktikant (neni 16)";
inline constexpr char headValidity[] = "Vlefshmëria e kontratës";
inline constexpr char startDate[] = "Data e fillimit të punës";
inline constexpr char endDate[] = "Data e përfundimit";
inline constexpr char probation[] = "Puna provuese";
inline constexpr char headHours[] = "Orari dhe vendi i punës";
inline constexpr char weeklyHours[] = "Numri i orëve të punës në javë";
// Units start with a space and follow the bare number: "40" and " orë" give "40 orë". The same
// holds for breakUnit, perMonth and annualLeaveUnit; trimming them would glue number and word
// together.
inline constexpr char hoursUnit[] = " orë";
inline constexpr char workHours[] = "Orari i punës";
inline constexpr char overtime[] = "Orët shtesë: nëse ka, sipas ditarit të punës";
inline constexpr char breakDuringWork[] = "Pushimi gjatë orarit të punës";
inline constexpr char breakUnit[] = " minuta (neni 29)";
inline constexpr char workPlace[] = "Vendi i punës";
inline constexpr char headPay[] = "Kompensimi i pagës";
inline constexpr char grossPay[] = "Paga bruto";
inline constexpr char perMonth[] = " euro në muaj";
// Introduces the five supplements below it, from onCall to weekendWork. Their percentages are
// words on paper, not values to compute with.
inline constexpr char overtimePay[] = "Kompensimi për orët shtesë:";
inline constexpr char onCall[] = "20 % në orë për kujdestari";
inline constexpr char nightWork[] = "30 % në orë për punë gjatë natës";
inline constexpr char afterHours[] = "30 % në orë për punë jashtë orarit";
inline constexpr char holidayWork[] = "50 % në orë për punë gjatë ditëve të festave";
inline constexpr char weekendWork[] = "50 % në orë për punë gjatë fundjavës";
inline constexpr char headLeave[] = "Pushimi vjetor dhe mjekësor";
inline constexpr char annualLeave[] = "Pushimi vjetor";
// The minimum in brackets is printed whatever number stands in front: "20" gives "20 ditë pune (së
// paku 4 javë, Neni 32)", and a number below four weeks would contradict its own line. lawAnnual
// repeats the four weeks.
inline constexpr char annualLeaveUnit[] = " ditë pune (së paku 4 javë, Neni 32)";
// Two cases share the label compensationRight: regular sick leave, up to 20 working days at 100 %
// of gross pay, and leave after an injury at work, 10 to 90 working days at 70 %. Each day count
// is written in words and in digits, so an edit has to change both. Swapping the two compensation
// texts would promise the wrong pay.
inline constexpr char regularSickLeave[] = "Pushimi mjekësor i rregullt:";
inline constexpr char regularSickDays[] = "deri në njëzet (20) ditë pune";
inline constexpr char compensationRight[] = "E drejta e kompensimit:";
inline constexpr char fullCompensation[] = "100% të pagës bruto të përcaktuar me këtë kontratë";
inline constexpr char injurySickLeave[] = "Pushimi mjekësor si rezultat i lëndimit në punë:";
inline constexpr char injurySickDays[] = "dhjetë (10) deri në nëntëdhjetë (90) ditë pune";
inline constexpr char injuryCompensation[] = "70% të pagës bruto të përcaktuar me këtë kontratë";

inline constexpr char headTermination[] = "Ndërprerja e Kontratës";
inline constexpr char byAgreement[] = "Me marrëveshje, me pëlqimin e të punësuarit/es dhe punëdhënësit";
inline constexpr char byLaw[] =
    "Sipas fuqisë së ligjit në rastet sikurse parashihen në nenin 67 të Ligjit të Punës apo ligjeve tjera në fuqi në Kosovë";
// The colon leads into the employerReasons, as it does in the indefinite variant. Here the notice
// is a flat 30 days, whatever the length of service.
inline constexpr char employerNoticeFixed[] =
    "Në mënyrë të njëanshme nga punëdhënësi me paralajmërim prej tridhjetë (30) ditësh kalendarike (neni 71.2):";
// The notice grows with service and all its steps are printed, so no step has to be chosen for the
// employee: someone with 3 years of work reads 45 days from the middle one, someone with 12 years
// 60 days from the last.
inline constexpr char employerNoticeIndefinite[] =
    "Në mënyrë të njëanshme nga punëdhënësi me paralajmërim sipas nenit 71: tridhjetë (30) ditë për 6 muaj deri 2 vjet "
    "punë, dyzetepesë (45) ditë për 2 deri 10 vjet, gjashtëdhjetë (60) ditë mbi 10 vjet:";
// Adjacent literals are joined by the compiler, which is how the last reason spans two lines. A
// comma forgotten between two entries would silently merge them into one reason. The entries
// before the last end in a semicolon, so a reason added at the end needs the punctuation moved as
// well.
inline constexpr const char* employerReasons[] = {
    "Punëdhënësi ka arsye ekonomike, teknike apo organizative për një veprim të tillë;",
    "Punëmarrësi nuk është më i aftë të kryej detyrat e punës;",
    "Punëmarrësi është përgjegjës për raste të rënda të shkeljes së rregullave të brendshme;",
    "Punëmarrësi nuk ka përmbushur detyrat e punës në mënyrë të kënaqshme, dhe nuk ka përmirësime edhe pas "
    "paralajmërimit të punëdhënësit",
};
// The employee's notice continues this line after the colon, which is why both variants begin in
// lower case. They differ only in the period: 15 days for a fixed term, 30 for an indefinite one.
inline constexpr char byEmployee[] = "Në mënyrë të njëanshme nga i/e punësuari/a:";
inline constexpr char employeeNoticeFixed[] =
    "me një njoftim me shkrim të dërguar Punëdhënësit prej të paktën pesëmbëdhjetë (15) ditësh para datës kur synohet "
    "të ndërpritet Kontrata (neni 69).";
inline constexpr char employeeNoticeIndefinite[] =
    "me një njoftim me shkrim të dërguar Punëdhënësit prej të paktën tridhjetë (30) ditësh para datës kur synohet të "
    "ndërpritet Kontrata (neni 69).";
inline constexpr char headDisputes[] = "Zgjidhja e kontesteve";
// Stops in mid-sentence, after "në" and a space, so that the court's city can follow: with
// defaultCourtCity it ends "Gjykatës Themelore në Prishtinë". Neither string contains the closing
// full stop.
inline constexpr char disputes[] =
    "Çdo mosmarrëveshje, mospajtim, ose pretendim që del nga apo në lidhje me këtë kontratë, palët pajtohen që "
    "fillimisht të provojnë ta zgjidhin me mirëkuptim. Nëse përkundër përkushtimit dhe vullnetit të mirë të dy palëve "
    "nuk arrihet marrëveshje, atëherë palët kontraktuese e pranojnë kompetencën e Gjykatës Themelore në ";
inline constexpr char headLaw[] = "Ligji i aplikueshëm";
inline constexpr char applicableLaw[] =
    "Ligji i Punës Nr. 03/L-212 dhe aktet tjera nën-ligjore të cilat rrjedhin nga aty, si dhe të gjitha ligjet tjera "
    "të aplikueshme, që janë të zbatueshme në lidhje me interpretimin e kësaj kontrate.";

// The copies must add up: 4 in total, 2 for each of the two parties.
inline constexpr char headSignatures[] = "Kjo kontratë u nënshkrua në 4 kopje autentike, ku secilës palë i mbeten nga dy kopje";
inline constexpr char employerSigns[] = "Punëdhënësi";
inline constexpr char employeeSigns[] = "I/E Punësuari";
inline constexpr char signatureLine[] = "Nënshkrimi  ______________________";
inline constexpr char signedOn[] = "Data e nënshkrimit të Kontratës";
inline constexpr char signedIn[] = "Vendi i nënshkrimit të Kontratës";

// ---- leave form
inline constexpr char leaveTitle[] = "Pushimi · ";
// Each of the five kinds has a law text further down with the same ending in its name, kindAnnual
// with lawAnnual and so on. A new kind needs both, or the decision has no legal grounds to quote.
inline constexpr char kindAnnual[] = "Pushim vjetor";
inline constexpr char kindMedical[] = "Pushim mjekësor";
inline constexpr char kindBereavement[] = "Pushim i përdëllimit";
inline constexpr char kindParental[] = "Pushim prindëror";
inline constexpr char kindUnpaid[] = "Pushim pa pagesë";
// Has a space on both sides because it joins two values, as in "01.07.2024 deri 12.07.2024". The
// constant to is the separate label for the end date.
inline constexpr char until[] = " deri ";
// The unit after a number, hence the leading space and small letter; days is the same phrase as a
// label.
inline constexpr char workingDays[] = " ditë pune";

inline constexpr char requestHeading[] = "KËRKESA PËR PUSHIM";
inline constexpr char institution[] = "Institucioni";
inline constexpr char toEmployee[] = "Për të punësuarin/ën,";
inline constexpr char employeeFullName[] = "Emri dhe mbiemri i të punësuarit";
inline constexpr char position[] = "Pozita";
inline constexpr char unit[] = "Njësia";
// Names as short as from, to, days and date are easily hidden by local variables or made ambiguous
// by a using directive, so qualifying them with hr_texts is the dependable way to reach them.
inline constexpr char from[] = "Prej";
inline constexpr char to[] = "Deri";
inline constexpr char days[] = "Ditë pune";
inline constexpr char reason[] = "Arsyeja";
inline constexpr char requestedOn[] = "Data e kërkesës";
inline constexpr char employeeSignature[] = "Nënshkrimi ................................................";
inline constexpr char byTheEmployee[] = "(nga i/e punësuari/a)";

inline constexpr char decisionHeading[] = "VENDIMI PËR PUSHIM";
inline constexpr char toManager[] = "Për Udhëheqësin,";
// Ends in a space, and requestedBy has one at either end, so values can be placed after each
// without adding any.
inline constexpr char leavePrefix[] = "Pushim: ";
inline constexpr char requestedBy[] = " i kërkuar nga i/e punësuari/a ";
// The three outcomes carry their numbers in the text. Printing them as an automatically numbered
// list would number them twice, and reordering them means renumbering the strings.
inline constexpr char approved[] = "1. Miratohet sipas kërkesës";
inline constexpr char modified[] = "2. Nuk miratohet siç është kërkuar";
inline constexpr char rejected[] = "3. Refuzohet kërkesa.";
inline constexpr char remark[] = "Vërejtje";
// The law's number also stands in contractPreamble and applicableLaw, so a new law means changing
// all three besides the article numbers spread through the other texts.
inline constexpr char legalGrounds[] = "Arsyetimi ligjor (Ligji i Punës Nr. 03/L-212)";
inline constexpr char date[] = "Data";

// The article of the Labour Law behind each kind of leave, as the decision quotes it.
inline constexpr char lawAnnual[] =
    "Neni 32 - Pushimi vjetor. 1. I/E punësuari/a, me orar të plotë ose të shkurtuar të punës, ka të drejtë në pushim "
    "vjetor me pagesë prej së paku katër (4) javësh gjatë një viti kalendarik. 2. I/E punësuari/a ka të drejtë në një "
    "(1) ditë pune pushim vjetor shtesë për çdo pesë (5) vite përvojë pune. 3. I/E punësuari/a që punon në vende pune "
    "ku ndikimet e dëmshme nuk mund të mënjanohen as me masa mbrojtëse ka të drejtë në pushim vjetor prej së paku "
    "tridhjetë (30) ditë pune. 4. Nëna me fëmijë deri në moshën tre (3) vjeçare, prindi vetushqyes dhe personi me "
    "aftësi të kufizuara kanë të drejtë në dy (2) ditë pune shtesë të pushimit vjetor. 5. Ditët e pushimit vjetor që "
    "nuk shfrytëzohen nuk kompensohen me pagesë, përveç kur ndërpritet marrëdhënia e punës. 6. Vendet e punës nga "
    "paragrafi 3 i këtij neni përcaktohen me akt nënligjor të ministrisë përkatëse.";
// Repeats the contract's sick leave figures, 20 days at 100 % and 10 to 90 days at 70 %. Change
// them together with regularSickDays, fullCompensation, injurySickDays and injuryCompensation, or
// the two documents disagree.
inline constexpr char lawMedical[] =
    "Neni 59 - Kompensimi i pushimit mjekësor. 1. I/E punësuari/a ka të drejtë në pushim mjekësor të rregullt deri në "
    "njëzet (20) ditë pune brenda një viti kalendarik, me kompensim prej njëqind për qind (100 %) të pagës. 2. Në rast "
    "të lëndimit në punë ose të sëmundjes profesionale, i/e punësuari/a ka të drejtë në kompensim prej shtatëdhjetë "
    "për qind (70 %) të pagës, nga dhjetë (10) deri në nëntëdhjetë (90) ditë pune. 3. Pushimi mjekësor dëshmohet me "
    "raport mjekësor.";
// Covers more than a death in the family: the quoted article also grants paid days for a marriage
// and for the birth of a child, so its day counts differ by occasion.
inline constexpr char lawBereavement[] =
    "Neni 39 - Mungesa nga puna me pagesë. I/E punësuari/a ka të drejtë në mungesë nga puna me pagesë: pesë (5) ditë "
    "me rastin e martesës; pesë (5) ditë me rastin e vdekjes së një anëtari të ngushtë të familjes; tri (3) ditë me "
    "rastin e lindjes së fëmijës; si dhe në rastet e tjera që i parasheh ligji.";
// One kind of leave stands for two articles, the mother's maternity leave and the father's days,
// so the decision quotes both whichever parent asks.
inline constexpr char lawParental[] =
    "Neni 49 - Pushimi i lehonisë dhe Neni 50 - Të drejtat e të atit të fëmijës. E punësuara ka të drejtë në pushim "
    "të lehonisë në kohëzgjatjen dhe me kompensimin që i përcakton ligji. I ati i fëmijës ka të drejtë në dy (2) ditë "
    "pushim me pagesë me rastin e lindjes ose të birësimit të fëmijës, si dhe në dy (2) javë pushim pa pagesë deri sa "
    "fëmija të mbushë moshën tre (3) vjeç.";
inline constexpr char lawUnpaid[] =
    "Neni 40 - Mungesa nga puna pa pagesë. Me kërkesë të të punësuarit/es, punëdhënësi mund ta lejojë mungesën nga "
    "puna pa pagesë. Gjatë kësaj mungese pezullohen të drejtat dhe detyrimet nga marrëdhënia e punës, përveç atyre që "
    "lidhen me kontributet e detyrueshme.";

} // namespace merivane::hr_texts
