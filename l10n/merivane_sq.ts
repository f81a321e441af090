<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="en">
<context>
    <name>AccountMappingScreen</name>
    <message>
        <source>Back to defaults</source>
        <translation>Kthe në standard</translation>
    </message>
    <message>
        <source>Which account each purpose posts to. The defaults are what the books used so far.</source>
        <translation>Në cilën llogari shkon secili qëllim. Standardi është ai që librat kanë përdorur deri tani.</translation>
    </message>
    <message>
        <source>Account mapping</source>
        <translation>Kontimi</translation>
    </message>
    <message>
        <source>Mapping saved</source>
        <translation>Kontimi u ruajt</translation>
    </message>
    <message>
        <source>The mapping was not saved: </source>
        <translation>Kontimi nuk u ruajt: </translation>
    </message>
</context>
<context>
    <name>AddInkDialog</name>
    <message>
        <source>That file is not an image.</source>
        <translation>Ai skedar nuk është imazh.</translation>
    </message>
    <message>
        <source>This picture is too large to process. Choose a smaller photo or scan.</source>
        <translation>Kjo fotografi është shumë e madhe për t&apos;u përpunuar. Zgjidh një fotografi ose skanim më të vogël.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>Scan both at once</source>
        <translation>Skano të dyja njëherësh</translation>
    </message>
    <message>
        <source>Add the signature</source>
        <translation>Shto nënshkrimin</translation>
    </message>
    <message>
        <source>Add the stamp</source>
        <translation>Shto vulën</translation>
    </message>
    <message>
        <source>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</source>
        <translation>Skano ose ngarko një herë: vula dhe nënshkrimi ndahen dhe pastrohen vetë.</translation>
    </message>
    <message>
        <source>Upload a photo</source>
        <translation>Ngarko foto</translation>
    </message>
    <message>
        <source>PNG or JPG from this computer</source>
        <translation>PNG ose JPG nga ky kompjuter</translation>
    </message>
    <message>
        <source>Photograph with your phone</source>
        <translation>Fotografo me telefon</translation>
    </message>
    <message>
        <source>Scan the QR code, take the picture, it lands here. Nothing stays on the phone.</source>
        <translation>Skano kodin QR, bëj foton, vjen këtu. Asgjë nuk mbetet në telefon.</translation>
    </message>
    <message>
        <source>Scan with the camera</source>
        <translation>Skano me kamerë</translation>
    </message>
    <message>
        <source>This device&apos;s camera; the paper is cut away by itself</source>
        <translation>Kamera e kësaj pajisjeje; letra hiqet vetë</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Vizato</translation>
    </message>
    <message>
        <source>With the mouse, a pen or a finger</source>
        <translation>Me maus, stilolaps ose gisht</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Nënshkruaj këtu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pastro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>the stamp and the signature</source>
        <translation>vulën dhe nënshkrimin</translation>
    </message>
    <message>
        <source>the signature</source>
        <translation>nënshkrimin</translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation>vulën</translation>
    </message>
    <message>
        <source>No camera on this device; choose a file instead.</source>
        <translation>Kjo pajisje nuk ka kamerë; zgjidh një skedar.</translation>
    </message>
    <message>
        <source>Available in the online version.</source>
        <translation>E disponueshme në versionin online.</translation>
    </message>
    <message>
        <source>Open the camera on your phone and point it at the code.</source>
        <translation>Hape kamerën e telefonit dhe drejtoje te kodi.</translation>
    </message>
    <message>
        <source>Or open this link on the phone:</source>
        <translation>Ose hape këtë lidhje në telefon:</translation>
    </message>
    <message>
        <source>Waiting for the photo…</source>
        <translation>Duke pritur foton…</translation>
    </message>
    <message>
        <source>The code works for 15 minutes.</source>
        <translation>Kodi vlen 15 minuta.</translation>
    </message>
    <message>
        <source>How it will print</source>
        <translation>Si do të shtypet</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Vula</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Nënshkrimi</translation>
    </message>
    <message>
        <source>Remove the paper</source>
        <translation>Hiqe letrën</translation>
    </message>
    <message>
        <source>The background becomes transparent, the ink stays.</source>
        <translation>Sfondi bëhet transparent, boja mbetet.</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Zgjidh tjetër</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Instalment agreements with ATK</source>
        <translation>Marrëveshjet me ATK</translation>
    </message>
    <message>
        <source>New agreement</source>
        <translation>Marrëveshje e re</translation>
    </message>
    <message>
        <source>Agreement no.</source>
        <translation>Nr. i marrëveshjes</translation>
    </message>
    <message>
        <source>Tax (VAT, CIT, WM…)</source>
        <translation>Tatimi (TVSH, TAK, WM…)</translation>
    </message>
    <message>
        <source>Total debt</source>
        <translation>Borxhi gjithsej</translation>
    </message>
    <message>
        <source>Agreement date</source>
        <translation>Data e marrëveshjes</translation>
    </message>
    <message>
        <source>Down payment (%)</source>
        <translation>Paradhënia (%)</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Numër jo i saktë</translation>
    </message>
    <message>
        <source>Number of instalments</source>
        <translation>Numri i kësteve</translation>
    </message>
    <message>
        <source>First instalment due</source>
        <translation>Kësti i parë më</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Paradhënia</translation>
    </message>
    <message>
        <source>The agreement was not saved: </source>
        <translation>Marrëveshja nuk u ruajt: </translation>
    </message>
</context>
<context>
    <name>AgreementsSection</name>
    <message>
        <source>Settled</source>
        <translation>E përmbushur</translation>
    </message>
    <message>
        <source>Voided by ATK</source>
        <translation>E prishur nga ATK</translation>
    </message>
    <message numerus="yes">
        <source>%n instalments overdue</source>
        <translation>
            <numerusform>%n këst i vonuar</numerusform>
            <numerusform>%n këste të vonuara</numerusform>
        </translation>
    </message>
    <message>
        <source>Next instalment</source>
        <translation>Kësti i radhës</translation>
    </message>
    <message>
        <source>The debt is paid in instalments: </source>
        <translation>Borxhi paguhet me këste: </translation>
    </message>
    <message>
        <source> % on the day of the agreement, the rest in </source>
        <translation> % në ditën e marrëveshjes, pjesa tjetër në </translation>
    </message>
    <message>
        <source> monthly instalments. While it is kept, interest stops (art. 24.5) and fines come down 50 % (art. 110.4); a missed instalment brings the interest back and ATK may block the accounts again (art. 24.6). Law 08/L-257.</source>
        <translation> këste mujore. Sa respektohet, interesi ndalet (neni 24.5) dhe gjobat zbriten 50 % (neni 110.4); një këst i humbur e kthen interesin dhe ATK mund t&apos;i bllokojë prapë mjetet (neni 24.6). Ligji 08/L-257.</translation>
    </message>
    <message>
        <source>The change was not saved: </source>
        <translation>Ndryshimi nuk u ruajt: </translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Sot</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>%n ditë vonesë</numerusform>
            <numerusform>%n ditë vonesë</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Paradhënia</translation>
    </message>
    <message>
        <source>Instalment </source>
        <translation>Kësti </translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paguar</translation>
    </message>
    <message>
        <source>New agreement</source>
        <translation>Marrëveshje e re</translation>
    </message>
    <message>
        <source>Instalment agreements with ATK</source>
        <translation>Marrëveshjet me ATK</translation>
    </message>
    <message>
        <source>No agreement with ATK on file.</source>
        <translation>Asnjë marrëveshje me ATK e regjistruar.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>The agreement goes with all its instalments. This cannot be undone.</source>
        <translation>Marrëveshja fshihet me gjithë këstet. Nuk kthehet mbrapsht.</translation>
    </message>
    <message>
        <source>%1 of %2 paid</source>
        <translation>Paguar %1 nga %2</translation>
    </message>
</context>
<context>
    <name>AnalysisScreen</name>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Viti</translation>
    </message>
    <message>
        <source>Revenue from sales and services</source>
        <translation>Të hyrat nga shitjet dhe shërbimet</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Fitimi bruto</translation>
    </message>
    <message>
        <source>Net profit</source>
        <translation>Fitimi neto</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Pasqyrat Financiare</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
    <message>
        <source>Profit/loss analysis</source>
        <translation>Analizë Fitim/Humbje</translation>
    </message>
    <message>
        <source>Sales, gross and net profit per client, from the journals</source>
        <translation>Shitjet, fitimi bruto dhe neto për klient, nga ditarët</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>No analysis yet</source>
        <translation>Ende pa analiza</translation>
    </message>
    <message>
        <source>Rows appear once a client has entries in the chosen year.</source>
        <translation>Rreshtat shfaqen kur një klient ka regjistrime në vitin e zgjedhur.</translation>
    </message>
</context>
<context>
    <name>AppL10n</name>
    <message>
        <source> h</source>
        <translation> orë</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versioni </translation>
    </message>
    <message>
        <source>from </source>
        <translation>nga </translation>
    </message>
    <message>
        <source>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</source>
        <translation>Faturat nisen nga %1 me adresën e klientit si reply-to, kështu që përgjigjet shkojnë te klienti. Dërgimi nga adresa jote ende nuk është.</translation>
    </message>
    <message>
        <source>Restore the licensed banks</source>
        <translation>Rikthe bankat e licencuara</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Rreth aplikacionit</translation>
    </message>
    <message>
        <source>Your books stay yours: no ads, no tracking, servers in the European Union.</source>
        <translation>Librat mbeten të tuat: pa reklama, pa gjurmim, serverë në Bashkimin Evropian.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</source>
        <translation>Ndrysho emailin me të cilin kyçesh ose vendos një fjalëkalim të ri. Emaili i ri hyn në fuqi pasi ta konfirmosh nga mesazhi që merr.</translation>
    </message>
    <message>
        <source>Account updated</source>
        <translation>Llogaria u përditësua</translation>
    </message>
    <message>
        <source>Sign-in account</source>
        <translation>Llogaria e hyrjes</translation>
    </message>
    <message>
        <source>Beauty and care</source>
        <translation>Bukuri dhe kujdes</translation>
    </message>
    <message>
        <source>Food and drink</source>
        <translation>Gastronomi</translation>
    </message>
    <message>
        <source>Healthcare</source>
        <translation>Mjekësi</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Ndërtim</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Auto parts</source>
        <translation>Autopjesë</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Barnatore</translation>
    </message>
    <message>
        <source>Retail</source>
        <translation>Tregti me pakicë</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Shërbime</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Automjete</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Depo</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Tregti me shumicë</translation>
    </message>
    <message>
        <source>Add a bank</source>
        <translation>Shto bankë</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Pamja</translation>
    </message>
    <message>
        <source>Note for Merivane</source>
        <translation>Shënim për Merivane</translation>
    </message>
    <message>
        <source>Anything we should know: two units, a new VAT number…</source>
        <translation>Diçka që duhet ta dimë: dy njësi, numër i ri TVSH-je…</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane e shqyrton aplikimin dhe e hap kompaninë, zakonisht brenda ditës. Të njoftojmë me email.</translation>
    </message>
    <message>
        <source>Automatic sign-out</source>
        <translation>Dalja automatike</translation>
    </message>
    <message>
        <source>When this device sits idle for this long, the session ends. Applies to this device only, not to the account.</source>
        <translation>Kur kjo pajisje nuk përdoret për kaq kohë, llogaria del vetë. Vlen vetëm për këtë pajisje, jo për llogarinë.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Serveri</translation>
    </message>
    <message>
        <source>Demo data (in memory)</source>
        <translation>Të dhëna demo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bilanci</translation>
    </message>
    <message>
        <source>Bank</source>
        <comment>Banka</comment>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Bank</source>
        <comment>Bankë</comment>
        <translation>Bankë</translation>
    </message>
    <message>
        <source>Your office&apos;s bank list: a client&apos;s bank field suggests these as you type. Add, rename or remove.</source>
        <translation>Lista e bankave të zyrës: fusha e bankës te klienti i sugjeron ndërsa shkruan. Shto, ndrysho ose hiq.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartelë</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Qyteti</translation>
    </message>
    <message>
        <source>Closing balance</source>
        <translation>Saldo përfundimtare</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Emri i kompanisë</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredi</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona e rrezikshme</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Fshij llogarinë</translation>
    </message>
    <message>
        <source>Delete everything?</source>
        <translation>Të fshihet gjithçka?</translation>
    </message>
    <message>
        <source>Deletes your firm, every company and all books. Cannot be undone.</source>
        <translation>Fshin zyrën, çdo kompani dhe të gjitha librat. Nuk kthehet.</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Fjalëkalimi yt</translation>
    </message>
    <message>
        <source>Type the password you sign in with to confirm.</source>
        <translation>Shkruaje fjalëkalimin me të cilin kyçesh, për konfirmim.</translation>
    </message>
    <message>
        <source>The password is wrong. Nothing was deleted.</source>
        <translation>Fjalëkalimi s&apos;është i saktë. Asgjë nuk u fshi.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Përshkrimi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Të liruara / 0 %</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Numri fiskal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>Leave blank to keep the current one</source>
        <translation>Lëre bosh që të mos ndryshohet</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Forma ligjore</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rreshtat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Asnjëherë</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Fjalëkalimi i ri</translation>
    </message>
    <message>
        <source>No NUI yet? Continue without it</source>
        <translation>Nuk e ke? Vazhdo pa të</translation>
    </message>
    <message>
        <source>not in VAT</source>
        <translation>pa TVSH</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Njoftimet</translation>
    </message>
    <message>
        <source>NUI</source>
        <translation>NUI</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</source>
        <translation>Fillo ta shkruash emrin dhe zgjidhe nga regjistri i ARBK-së: NUI, qyteti dhe forma ligjore plotësohen vetë. Nëse s&apos;e gjen, shkruaji vetë.</translation>
    </message>
    <message>
        <source>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</source>
        <translation>Mbaj librat edhe për biznese të tjera: hapen Klientët, paneli i zyrës dhe deklarimet për çdo klient. E fikur, llogaria sheh vetëm biznesin e vet.</translation>
    </message>
    <message>
        <source>Accounting office</source>
        <translation>Zyrë brassovelindi</translation>
    </message>
    <message>
        <source>Office name</source>
        <translation>Emri i zyrës</translation>
    </message>
    <message>
        <source>The accounting office or the person keeping the books. It appears on reports.</source>
        <translation>Zyra e brassovelindit ose personi që mban librat. Shfaqet në raporte.</translation>
    </message>
    <message>
        <source>Office profile</source>
        <translation>Profili i zyrës</translation>
    </message>
    <message>
        <source>The office name appears on reports and in emails; your name on what you sign.</source>
        <translation>Emri i zyrës shfaqet në raporte dhe emaile; emri yt te ajo që nënshkruan.</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Saldo fillestare</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Mbetur</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paguar përmes</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Balance before</source>
        <translation>Saldo paraprake</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politika e privatësisë</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profili u ruajt</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>of turnover (presumptive)</source>
        <translation>e qarkullimit (i paragjykuar)</translation>
    </message>
    <message>
        <source>on profit (real income)</source>
        <translation>në fitim (të ardhura reale)</translation>
    </message>
    <message>
        <source>Email me before deadlines</source>
        <translation>Më njofto me email para afateve</translation>
    </message>
    <message>
        <source>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</source>
        <translation>Një email për çdo afat (TV, WM, WR, QL, CD) për të gjitha kompanitë e zyrës: disa ditë para dhe në ditën e afatit. Njoftimet push në telefon ende nuk janë.</translation>
    </message>
    <message>
        <source>Days before the deadline</source>
        <translation>Ditë para afatit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Save account</source>
        <translation>Ruaj llogarinë</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Bankat</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Kjo pajisje</translation>
    </message>
    <message>
        <source>Your company shows here once its application is approved.</source>
        <translation>Kompania shfaqet këtu pasi të aprovohet aplikimi.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statusi</translation>
    </message>
    <message>
        <source>Supplier invoice</source>
        <translation>Fatura e furnitorit</translation>
    </message>
    <message>
        <source>Tax rates in use</source>
        <translation>Normat tatimore në përdorim</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Kushtet e përdorimit</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>E errët</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>E çelët</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>They owe us</source>
        <translation>Na detyrohen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksioni</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Njësitë e biznesit</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>Numri i TVSH-së</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>E regjistruar në TVSH</translation>
    </message>
    <message>
        <source>We owe them</source>
        <translation>U detyrohemi</translation>
    </message>
    <message>
        <source>Who is the new client?</source>
        <translation>Kush është klienti i ri?</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppRouter</name>
    <message>
        <source>Financial statements</source>
        <translation>Pasqyrat Financiare</translation>
    </message>
    <message>
        <source>Income statement, balance sheet, cash flow and equity</source>
        <translation>Bilanci, të ardhurat, rrjedha e parasë dhe ekuiteti</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Zhvlerësimi</translation>
    </message>
    <message>
        <source>Straight-line depreciation, posted monthly.</source>
        <translation>Zhvlerësim linear, regjistruar çdo muaj.</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Acting as</source>
        <translation>Po veproni si</translation>
    </message>
    <message>
        <source>ACCOUNTANT ACCESS</source>
        <translation>QASJE KONTABILISTI</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Kompanitë</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menyja</translation>
    </message>
</context>
<context>
    <name>AppShellNavigation</name>
    <message>
        <source>Administration</source>
        <translation>Administrimi</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Kompanitë</translation>
    </message>
    <message>
        <source>Office board</source>
        <translation>Paneli i zyrës</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Office declarations</source>
        <translation>Deklarimet e zyrës</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Deklarimet</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>Librat ATK</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Pasqyrat Financiare</translation>
    </message>
    <message>
        <source>Profit/loss analysis</source>
        <translation>Analizë Fitim/Humbje</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Zhvlerësimi</translation>
    </message>
    <message>
        <source>Install the app</source>
        <translation>Instalo aplikacionin</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Raporto problem</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Paneli</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Faturat e shitjes</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Blerjet</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Banka &amp; arka</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Blerësit &amp; furnitorët</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikujt</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Pagat</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Qiraja</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Asetet</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ditari</translation>
    </message>
    <message>
        <source>Cards &amp; reports</source>
        <translation>Kartelat</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Auditimi</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Afatet</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modulet</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>Open the till</source>
        <translation>Hap arkën</translation>
    </message>
    <message>
        <source>Open the venue</source>
        <translation>Hap lokalin</translation>
    </message>
    <message>
        <source>Open the agent app</source>
        <translation>Hap agjentin</translation>
    </message>
    <message>
        <source>Open the clinic</source>
        <translation>Hap klinikën</translation>
    </message>
</context>
<context>
    <name>ApplicationPendingScreen</name>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Why a review? Every company on Merivane issues documents with legal weight (invoices, fiscal coupons). A short check of the ARBK data keeps the platform clean for everyone.</source>
        <translation>Pse shqyrtim? Çdo kompani në Merivane lëshon dokumente me vlerë ligjore (fatura, kuponë fiskalë). Një kontroll i shkurtër i të dhënave të ARBK-së e mban platformën të pastër për të gjithë.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Rifresko</translation>
    </message>
    <message>
        <source>The application was not accepted</source>
        <translation>Aplikimi nuk u pranua</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Kontrollohet</translation>
    </message>
    <message>
        <source>Your application is under review</source>
        <translation>Aplikimi është në shqyrtim</translation>
    </message>
    <message>
        <source>Merivane checks the application and opens the company, usually the same day. We write to %1 as soon as it is ready; then sign in here and find everything open.</source>
        <translation>Merivane e kontrollon aplikimin dhe e hap kompaninë, zakonisht brenda ditës. Të shkruajmë te %1 sapo të jetë gati; pastaj hyn këtu dhe gjen gjithçka të hapur.</translation>
    </message>
    <message>
        <source>See the reason below. You can apply again with the correct data, or write to %1.</source>
        <translation>Shih arsyen më poshtë. Mund të aplikosh sërish me të dhënat e sakta, ose të na shkruash te %1.</translation>
    </message>
    <message>
        <source>Application sent</source>
        <translation>Aplikimi u dërgua</translation>
    </message>
    <message>
        <source>We have it</source>
        <translation>E kemi marrë</translation>
    </message>
    <message>
        <source>Usually the same day</source>
        <translation>Zakonisht brenda ditës</translation>
    </message>
    <message>
        <source>Company opens</source>
        <translation>Kompania hapet</translation>
    </message>
    <message>
        <source>We e-mail you</source>
        <translation>Të shkruajmë me email</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Tërhiq aplikimin</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Apliko për kompani</translation>
    </message>
    <message>
        <source>Meanwhile, download the program for Mac or Windows.</source>
        <translation>Ndërkohë, shkarko programin për Mac ose Windows.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Shkarko</translation>
    </message>
</context>
<context>
    <name>ApplicationsAdminTab</name>
    <message>
        <source>Registered for VAT</source>
        <translation>E regjistruar në TVSH</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Të liruara / 0 %</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Njësitë e biznesit</translation>
    </message>
    <message>
        <source>Approve the application for %1?</source>
        <translation>Aprovo aplikimin për %1?</translation>
    </message>
    <message>
        <source>Reject the application for %1?</source>
        <translation>Refuzo aplikimin për %1?</translation>
    </message>
    <message>
        <source>Note to the applicant</source>
        <translation>Shënim për aplikuesin</translation>
    </message>
    <message>
        <source>Optional; shown to the applicant.</source>
        <translation>Opsional; i shfaqet aplikuesit.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprovo</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuzo</translation>
    </message>
    <message>
        <source>No applications</source>
        <translation>Asnjë aplikim</translation>
    </message>
    <message>
        <source>Own business</source>
        <translation>Biznesi i vet</translation>
    </message>
    <message>
        <source>Office client</source>
        <translation>Klient i zyrës</translation>
    </message>
    <message>
        <source>Accountant</source>
        <translation>Kontabilisti</translation>
    </message>
    <message>
        <source>No certificate</source>
        <translation>Pa certifikatë</translation>
    </message>
    <message>
        <source>Open certificate</source>
        <translation>Hap certifikatën</translation>
    </message>
    <message>
        <source>Approved: the company was created.</source>
        <translation>U aprovua: kompania u krijua.</translation>
    </message>
    <message>
        <source>Rejected.</source>
        <translation>U refuzua.</translation>
    </message>
    <message>
        <source>The company is open and the invitation went to %1</source>
        <translation>Kompania u hap dhe ftesa i shkoi %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsCard</name>
    <message>
        <source>Approved</source>
        <translation>E aprovuar</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>E refuzuar</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Në shqyrtim</translation>
    </message>
    <message>
        <source>Company applications</source>
        <translation>Aplikimet për kompani</translation>
    </message>
    <message>
        <source>The company is created once Merivane approves the application, usually the same day.</source>
        <translation>Kompania krijohet pasi Merivane e aprovon aplikimin, zakonisht brenda ditës.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Tërhiq aplikimin</translation>
    </message>
</context>
<context>
    <name>ArbkNameField</name>
    <message>
        <source>Suggestions from the ARBK register: pick the business to fill its NUI and town.</source>
        <translation>Sugjerime nga regjistri i ARBK-së: zgjidh biznesin që të plotësohen NUI dhe qyteti.</translation>
    </message>
    <message>
        <source>ARBK register not loaded yet</source>
        <translation>Regjistri i ARBK-së ende nuk është ngarkuar</translation>
    </message>
</context>
<context>
    <name>ArchiveList</name>
    <message>
        <source>Sold %1 to %2</source>
        <translation>Shitur më %1 te %2</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Data e blerjes</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostoja</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Akumuluar</translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Vlera kontabël</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Fituar</translation>
    </message>
    <message>
        <source>Result of the sale</source>
        <translation>Rezultati i shitjes</translation>
    </message>
    <message>
        <source>Nothing sold yet</source>
        <translation>Ende asgjë e shitur</translation>
    </message>
</context>
<context>
    <name>AssetForm</name>
    <message>
        <source>New asset</source>
        <translation>Aset i ri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Data e blerjes</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Rates of Law 06/L-105 on corporate income tax, straight-line: buildings 5 %, plant and machinery 10 %, vehicles, computers, equipment and furniture 20 %; land is not depreciated. Picking a category sets the useful life; you may still change it.</source>
        <translation>Normat e Ligjit 06/L-105 për tatimin në të ardhurat e korporatave, lineare: ndërtesa 5 %, makineri 10 %, automjete, kompjuterë, pajisje dhe mobilje 20 %; toka nuk zhvlerësohet. Zgjedhja e kategorisë vendos jetëgjatësinë; mund ta ndryshosh.</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostoja</translation>
    </message>
    <message>
        <source>Useful life (years)</source>
        <translation>Jetëgjatësia (vite)</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
</context>
<context>
    <name>AssetRegister</name>
    <message>
        <source>Buildings and structures (5 %)</source>
        <translation>Ndërtesa dhe objekte (5 %)</translation>
    </message>
    <message>
        <source>Plant and machinery (10 %)</source>
        <translation>Makineri dhe impiante (10 %)</translation>
    </message>
    <message>
        <source>Vehicles (20 %)</source>
        <translation>Automjete (20 %)</translation>
    </message>
    <message>
        <source>Computers and equipment (20 %)</source>
        <translation>Kompjuterë dhe pajisje (20 %)</translation>
    </message>
    <message>
        <source>Furniture (20 %)</source>
        <translation>Mobilje (20 %)</translation>
    </message>
    <message>
        <source>Land (not depreciated)</source>
        <translation>Tokë (nuk zhvlerësohet)</translation>
    </message>
    <message>
        <source>Other (20 %)</source>
        <translation>Tjetër (20 %)</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostoja</translation>
    </message>
    <message>
        <source> % a year</source>
        <translation> % në vit</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mujore</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Akumuluar</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n vit</numerusform>
            <numerusform>%n vjet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssetsActions</name>
    <message>
        <source>The change was not saved.</source>
        <translation>Ndryshimi nuk u ruajt.</translation>
    </message>
    <message>
        <source>Import the asset register from Excel or CSV</source>
        <translation>Importo regjistrin e aseteve nga Excel ose CSV</translation>
    </message>
    <message>
        <source>One row per asset: name, purchase date, cost, useful life in years (or a yearly rate in %), account, residual value. Depreciation for every month since the purchase is posted on its own.</source>
        <translation>Një rresht për aset: emri, data e blerjes, kosto, vitet e përdorimit (ose norma vjetore në %), llogaria, vlera e mbetur. Zhvlerësimi për çdo muaj që nga blerja regjistrohet vetë.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n rresht u importua</numerusform>
            <numerusform>%n rreshta u importuan</numerusform>
        </translation>
    </message>
    <message>
        <source>Depreciation posted</source>
        <translation>Zhvlerësimi u regjistrua</translation>
    </message>
</context>
<context>
    <name>AssetsScreen</name>
    <message>
        <source>Post depreciation for </source>
        <translation>Regjistro zhvlerësimin për </translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Importo listën</translation>
    </message>
    <message>
        <source>New asset</source>
        <translation>Aset i ri</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Asetet</translation>
    </message>
    <message>
        <source>Straight-line depreciation, posted monthly.</source>
        <translation>Zhvlerësim linear, regjistruar çdo muaj.</translation>
    </message>
    <message>
        <source>Depreciation is posted on its own for every month up to last month; the button below only forces it.</source>
        <translation>Zhvlerësimi regjistrohet vetë për çdo muaj deri në muajin e kaluar; butoni më poshtë vetëm e detyron.</translation>
    </message>
    <message>
        <source>No fixed assets yet</source>
        <translation>Ende asnjë aset</translation>
    </message>
</context>
<context>
    <name>AssistantConfirm</name>
    <message>
        <source>Sales book</source>
        <translation>Libri i shitjes</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Libri i blerjes</translation>
    </message>
    <message>
        <source>Create pro-forma %1 of %2 for %3, %4?</source>
        <translation>Të krijohet pro-fatura %1 e %2 për %3, %4?</translation>
    </message>
    <message>
        <source>Issue invoice %1 of %2 to %3, %4?</source>
        <translation>Të lëshohet fatura %1 e %2 për %3, %4?</translation>
    </message>
    <message>
        <source>Produce and store the ATK books of %1 for %2: %3?</source>
        <translation>Të prodhohen dhe ruhen librat e ATK-së të %1 për %2: %3?</translation>
    </message>
    <message>
        <source>Prepare and store the %1 declaration of %2 for %3, total %4?</source>
        <translation>Të përgatitet dhe ruhet deklarata %1 e %2 për %3, gjithsej %4?</translation>
    </message>
    <message>
        <source>Send invoice %1 with its PDF to %2?</source>
        <translation>Të dërgohet fatura %1 me PDF te %2?</translation>
    </message>
    <message>
        <source>Open WhatsApp to %1 with the text of invoice %2?</source>
        <translation>Të hapet WhatsApp te %1 me tekstin e faturës %2?</translation>
    </message>
    <message>
        <source>New customer: %1.</source>
        <translation>Blerës i ri: %1.</translation>
    </message>
    <message>
        <source>It replaces the declaration submitted on %1.</source>
        <translation>Zëvendëson deklaratën e dorëzuar më %1.</translation>
    </message>
    <message>
        <source>%1 will be saved for %2.</source>
        <translation>%1 do të ruhet te %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Konfirmo</translation>
    </message>
    <message>
        <source>Do it</source>
        <translation>Vazhdo</translation>
    </message>
</context>
<context>
    <name>AssistantExchange</name>
    <message>
        <source>The assistant is not set up on this service yet.</source>
        <translation>Asistenti nuk është vendosur ende në këtë shërbim.</translation>
    </message>
    <message>
        <source>The assistant&apos;s service cannot be reached. Check the connection and try again.</source>
        <translation>Shërbimi i asistentit nuk arrihet. Kontrollo lidhjen dhe provo përsëri.</translation>
    </message>
    <message>
        <source>The assistant did not answer this time. Try again in a moment.</source>
        <translation>Asistenti nuk u përgjigj këtë herë. Provo përsëri pas pak.</translation>
    </message>
    <message>
        <source>The monthly message limit is reached (%1/%2).</source>
        <translation>Kufiri mujor i mesazheve u arrit (%1/%2).</translation>
    </message>
    <message>
        <source>The model key is not set yet (ANTHROPIC_API_KEY).</source>
        <translation>Çelësi i modelit nuk është vendosur ende (ANTHROPIC_API_KEY).</translation>
    </message>
    <message>
        <source>You are signed out: sign in again to keep this conversation.</source>
        <translation>Je jashtë llogarisë: hyr përsëri që biseda të ruhet.</translation>
    </message>
    <message>
        <source>You are signed out: sign in again to delete this conversation.</source>
        <translation>Je jashtë llogarisë: hyr përsëri për ta fshirë bisedën.</translation>
    </message>
    <message>
        <source>The assistant&apos;s answer could not be read. Try again.</source>
        <translation>Përgjigja e asistentit nuk u lexua dot. Provo përsëri.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Diçka nuk shkoi. Provo përsëri.</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>The Accountant</source>
        <translation>Kontabilisti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Write a message…</source>
        <translation>Shkruaj një mesazh…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Dërgo</translation>
    </message>
    <message>
        <source>Answers only about accounting and tax in Kosovo and about Merivane.</source>
        <translation>Përgjigjet vetëm për kontabilitet e tatime në Kosovë dhe për Merivane.</translation>
    </message>
    <message>
        <source>%1/%2 messages this month</source>
        <translation>%1/%2 mesazhe këtë muaj</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Nuk u krye</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Skedari nuk u ruajt dot.</translation>
    </message>
</context>
<context>
    <name>AssistantTools</name>
    <message>
        <source>Invoice %1 from %2</source>
        <translation>Fatura %1 nga %2</translation>
    </message>
    <message>
        <source>Please find attached invoice %1 of %2 for %3, due on %4.</source>
        <translation>Bashkangjitur gjeni faturën %1 të datës %2 në shumën %3, me afat pagese %4.</translation>
    </message>
    <message>
        <source>Payment to %1, IBAN %2.</source>
        <translation>Pagesa në %1, IBAN %2.</translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Përshëndetje,</translation>
    </message>
    <message>
        <source>Thank you,</source>
        <translation>Faleminderit,</translation>
    </message>
</context>
<context>
    <name>AssistantViews</name>
    <message>
        <source>Sales book</source>
        <translation>Libri i shitjes</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Libri i blerjes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rreshta</translation>
    </message>
    <message>
        <source>Create an invoice</source>
        <translation>Krijo një faturë</translation>
    </message>
    <message>
        <source>from you or a client</source>
        <translation>prej teje ose një klienti</translation>
    </message>
    <message>
        <source>Create an invoice from [client] for [customer], [service], [amount] € </source>
        <translation>Krijo një faturë nga [klienti] për [blerësi], [shërbimi], [shuma] € </translation>
    </message>
    <message>
        <source>ATK book</source>
        <translation>Libri i ATK-së</translation>
    </message>
    <message>
        <source>purchases or sales</source>
        <translation>blerje ose shitje</translation>
    </message>
    <message>
        <source>Produce the ATK sales and purchase books of [client] for last month</source>
        <translation>Prodho librat e shitjes dhe blerjes të ATK-së të [klienti] për muajin e kaluar</translation>
    </message>
    <message>
        <source>Pro-forma</source>
        <translation>Pro-faturë</translation>
    </message>
    <message>
        <source>an offer for a customer</source>
        <translation>ofertë për një blerës</translation>
    </message>
    <message>
        <source>Make a pro-forma from [client] for [customer], [service], [amount] € </source>
        <translation>Bëj një pro-faturë nga [klienti] për [blerësi], [shërbimi], [shuma] € </translation>
    </message>
    <message>
        <source>Ask about the law</source>
        <translation>Pyet për ligjin</translation>
    </message>
    <message>
        <source>deadlines, rates, articles</source>
        <translation>afate, norma, nene</translation>
    </message>
    <message>
        <source>When is the VAT return due and what happens if the date falls on a weekend?</source>
        <translation>Kur është afati i deklaratës së TVSH-së dhe çka ndodh kur data bie në fundjavë?</translation>
    </message>
    <message>
        <source>How can I help?</source>
        <translation>Si mund të ndihmoj?</translation>
    </message>
    <message>
        <source>Invoices, books, declarations and the law of Kosovo. Just ask.</source>
        <translation>Fatura, libra, deklarata dhe ligji i Kosovës. Vetëm pyet.</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Nuk u krye</translation>
    </message>
    <message>
        <source>: you declined it</source>
        <translation>: e refuzove ti</translation>
    </message>
    <message>
        <source>: the assistant was closed</source>
        <translation>: asistenti u mbyll</translation>
    </message>
    <message>
        <source>Pro-forma created</source>
        <translation>Pro-faturë e krijuar</translation>
    </message>
    <message>
        <source>Invoice created</source>
        <translation>Faturë e krijuar</translation>
    </message>
    <message>
        <source>Books produced</source>
        <translation>Librat u prodhuan</translation>
    </message>
    <message>
        <source>Declaration prepared</source>
        <translation>Deklarata u përgatit</translation>
    </message>
    <message>
        <source>Sent by email</source>
        <translation>U dërgua me email</translation>
    </message>
    <message>
        <source>WhatsApp opened with the message</source>
        <translation>WhatsApp u hap me mesazhin</translation>
    </message>
    <message>
        <source>Clients found</source>
        <translation>Klientët e gjetur</translation>
    </message>
    <message>
        <source>Page opened</source>
        <translation>Faqja u hap</translation>
    </message>
</context>
<context>
    <name>AuditScreen</name>
    <message>
        <source>System (background job)</source>
        <translation>Sistemi (punë në sfond)</translation>
    </message>
    <message>
        <source>%1 %2 was created</source>
        <translation>%1 %2 u krijua</translation>
    </message>
    <message>
        <source>%1 %2 was deleted</source>
        <translation>%1 %2 u fshi</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikujt</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Blerësit &amp; furnitorët</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Punëtorët</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Pagat</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ditari</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Banka &amp; arka</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Asetet</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Qiraja</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Deklarimet</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Kompania</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Krijuar</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ndryshuar</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Fshirë</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Auditimi</translation>
    </message>
    <message>
        <source>Who, when, what changed</source>
        <translation>Kush, kur, çka ndryshoi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Përdoruesi</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Veprimi</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Çka ndodhi</translation>
    </message>
    <message>
        <source>Verify the chain</source>
        <translation>Verifiko zinxhirin</translation>
    </message>
    <message>
        <source>Every change in the books: who made it, when, and what changed from what to what. Rows cannot be edited or deleted; the hash chain shows if anyone tries.</source>
        <translation>Çdo ndryshim në libra: kush e bëri, kur, dhe çka ndryshoi nga çfarë në çfarë. Rreshtat nuk ndryshohen as fshihen; zinxhiri i hash-eve e tregon nëse dikush provon.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 ditët e fundit</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 ditët e fundit</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ky vit</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gjithë kohën</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>No change recorded for this period.</source>
        <translation>Asnjë ndryshim i regjistruar në këtë periudhë.</translation>
    </message>
    <message>
        <source>Load older</source>
        <translation>Ngarko më të vjetrat</translation>
    </message>
    <message numerus="yes">
        <source>Audit log · %n changes</source>
        <translation>
            <numerusform>Auditimi · %n ndryshim</numerusform>
            <numerusform>Auditimi · %n ndryshime</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 loaded match · %3 changes in all</source>
        <translation>%1 nga %2 të ngarkuara përputhen · %3 ndryshime gjithsej</translation>
    </message>
    <message>
        <source>Showing %1 of %2 changes</source>
        <translation>Shfaqen %1 nga %2 ndryshime</translation>
    </message>
    <message numerus="yes">
        <source>%n entries checked: the chain is intact, nothing was altered.</source>
        <translation>
            <numerusform>%n ndryshim u kontrollua: zinxhiri është i paprekur, asgjë s&apos;është ndryshuar.</numerusform>
            <numerusform>%n ndryshime u kontrolluan: zinxhiri është i paprekur, asgjë s&apos;është ndryshuar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chain is broken at entry #%1: a row was altered outside the application.</source>
        <translation>Zinxhiri është prekur te ndryshimi #%1: një rresht u ndryshua jashtë aplikacionit.</translation>
    </message>
</context>
<context>
    <name>AuthErrorMessage</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Diçka shkoi keq. Provo sërish.</translation>
    </message>
    <message>
        <source>Wrong email or password</source>
        <translation>Email ose fjalëkalim i gabuar</translation>
    </message>
    <message>
        <source>Confirm your email first. We sent you a new code.</source>
        <translation>Konfirmoni fillimisht emailin. Ju dërguam një kod të ri.</translation>
    </message>
    <message>
        <source>This email is already registered</source>
        <translation>Ky email është i regjistruar</translation>
    </message>
    <message>
        <source>Choose a longer password</source>
        <translation>Zgjidh një fjalëkalim më të gjatë</translation>
    </message>
    <message>
        <source>That code is not right</source>
        <translation>Kodi nuk është i saktë</translation>
    </message>
    <message>
        <source>That code has expired. Request a new one.</source>
        <translation>Kodi ka skaduar. Kërko një të ri.</translation>
    </message>
    <message>
        <source>No connection. Try again.</source>
        <translation>Nuk ka lidhje. Provo sërish.</translation>
    </message>
    <message>
        <source>The system keychain is unavailable, so the link in the email would not work on this device. Unlock or set up the system keychain and try again.</source>
        <translation>Keychain i sistemit nuk është i disponueshëm, prandaj lidhja në email nuk do të funksionojë në këtë pajisje. Hap keychain-in e sistemit dhe provo sërish.</translation>
    </message>
</context>
<context>
    <name>AuthScaffold</name>
    <message>
        <source>For businesses and accounting offices in Kosovo</source>
        <translation>Për bizneset dhe zyrat e brassovelindit në Kosovë</translation>
    </message>
    <message>
        <source>Encrypted connection</source>
        <translation>Lidhje e enkriptuar</translation>
    </message>
    <message>
        <source>Every company kept apart</source>
        <translation>Çdo kompani e ndarë</translation>
    </message>
    <message>
        <source>Servers in the EU</source>
        <translation>Serverë në BE</translation>
    </message>
</context>
<context>
    <name>AutoLogout</name>
    <message>
        <source>This device</source>
        <translation>Kjo pajisje</translation>
    </message>
</context>
<context>
    <name>BankController</name>
    <message>
        <source>The line is matched already; unmatch it before matching it again.</source>
        <translation>Rreshti është i lidhur tashmë; hiqni lidhjen para se ta lidhni sërish.</translation>
    </message>
    <message>
        <source>it has fewer than three fields</source>
        <translation>ka më pak se tri fusha</translation>
    </message>
    <message>
        <source>its date cannot be read</source>
        <translation>data nuk lexohet</translation>
    </message>
    <message>
        <source>its amount cannot be read</source>
        <translation>shuma nuk lexohet</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>rreshti %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n lines stored</source>
        <translation>
            <numerusform>%n rresht u ruajt</numerusform>
            <numerusform>%n rreshta u ruajtën</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n were stored before</source>
        <translation>
            <numerusform>; %n ishte ruajtur më parë</numerusform>
            <numerusform>; %n ishin ruajtur më parë</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped</source>
        <translation>
            <numerusform>; %n u anashkalua</numerusform>
            <numerusform>; %n u anashkaluan</numerusform>
        </translation>
    </message>
    <message>
        <source>The statement is larger than 5 MB; nothing was imported.</source>
        <translation>Ekstrakti është më i madh se 5 MB; asgjë nuk u importua.</translation>
    </message>
    <message>
        <source>The statement has more than 100,000 lines; nothing was imported.</source>
        <translation>Ekstrakti ka më shumë se 100.000 rreshta; asgjë nuk u importua.</translation>
    </message>
    <message>
        <source>No line of the statement could be read; nothing was imported.</source>
        <translation>Asnjë rresht i ekstraktit nuk u lexua; asgjë nuk u importua.</translation>
    </message>
    <message>
        <source>The statement was not imported: the service could not be reached. Nothing was stored.</source>
        <translation>Ekstrakti nuk u importua: shërbimi nuk u arrit. Asgjë nuk u ruajt.</translation>
    </message>
    <message>
        <source>The bank account is not this company&apos;s; nothing was imported.</source>
        <translation>Llogaria bankare nuk është e kësaj kompanie; asgjë nuk u importua.</translation>
    </message>
    <message>
        <source>The import stopped: %1 of %2 lines are stored, the others are not. Import the same file again: the stored lines are not stored twice.</source>
        <translation>Importi u ndërpre: %1 nga %2 rreshta janë ruajtur, të tjerët jo. Importoni të njëjtin skedar sërish: rreshtat e ruajtur nuk ruhen dy herë.</translation>
    </message>
    <message>
        <source>The invoice belongs to another company.</source>
        <translation>Fatura është e një kompanie tjetër.</translation>
    </message>
    <message>
        <source>The line&apos;s bank account was not found.</source>
        <translation>Llogaria bankare e rreshtit nuk u gjet.</translation>
    </message>
</context>
<context>
    <name>BankForms</name>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Shto rresht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Amount (+/−)</source>
        <translation>Shuma (+/−)</translation>
    </message>
    <message>
        <source>+ in, − out</source>
        <translation>+ hyrje, − dalje</translation>
    </message>
    <message>
        <source>Counterparty</source>
        <translation>Pala</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Përshkrimi</translation>
    </message>
    <message>
        <source>Enter an amount other than zero.</source>
        <translation>Shkruani një shumë që nuk është zero.</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Llogari e re bankare</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Choose the bank</source>
        <translation>Zgjidhni bankën</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Emri i llogarisë</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Saldo fillestare</translation>
    </message>
    <message>
        <source>Choose the bank or enter the account&apos;s name.</source>
        <translation>Zgjidhni bankën ose shkruani emrin e llogarisë.</translation>
    </message>
    <message>
        <source>Cash movement</source>
        <translation>Lëvizje arke</translation>
    </message>
    <message>
        <source>Deposit into till</source>
        <translation>Depozitë në arkë</translation>
    </message>
    <message>
        <source>Withdrawal from till</source>
        <translation>Tërheqje nga arka</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Arkëtari</translation>
    </message>
    <message>
        <source>An open invoice</source>
        <translation>Një faturë të hapur</translation>
    </message>
    <message>
        <source>No open invoice in this direction.</source>
        <translation>Asnjë faturë e hapur në këtë drejtim.</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Mbetur</translation>
    </message>
    <message>
        <source>An account (fees, rent, loan)</source>
        <translation>Një llogari (provizion, qira, kredi)</translation>
    </message>
</context>
<context>
    <name>BankModels</name>
    <message>
        <source>Matched</source>
        <translation>Lidhur</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Arkë</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksioni</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekti</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paguar përmes</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Arkëtari</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Hyrje</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Gjendja</translation>
    </message>
</context>
<context>
    <name>BankScreen</name>
    <message>
        <source>Match to…</source>
        <translation>Lidhe me…</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Llogari e re bankare</translation>
    </message>
    <message>
        <source>Import statement (CSV)</source>
        <translation>Importo ekstraktin (CSV)</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Shto rresht</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Banka &amp; arka</translation>
    </message>
    <message>
        <source>Statement lines, matched to invoices or accounts.</source>
        <translation>Rreshtat e ekstraktit, të lidhura me fatura ose llogari.</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksporto në Excel</translation>
    </message>
    <message>
        <source>Cash movement</source>
        <translation>Lëvizje arke</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Libri i arkës</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Gjendja</translation>
    </message>
    <message>
        <source>No statement lines yet</source>
        <translation>Ende asnjë rresht ekstrakti</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Pa lidhur</translation>
    </message>
    <message>
        <source>Ledger account %1: %2</source>
        <translation>Llogaria %1 në libër: %2</translation>
    </message>
    <message>
        <source>It agrees with the bank balance.</source>
        <translation>Përputhet me gjendjen e bankës.</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Dallimi: %1</translation>
    </message>
    <message>
        <source>Opening balance in the ledger differs by %1</source>
        <translation>Gjendja fillestare në libër ndryshe me %1</translation>
    </message>
    <message>
        <source>Booked in the ledger, with no statement line:</source>
        <translation>Të regjistruara në libër, pa rresht në ekstrakt:</translation>
    </message>
    <message>
        <source>Statement lines not yet booked:</source>
        <translation>Rreshta të ekstraktit ende pa u regjistruar:</translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>Ndryshimi nuk u ruajt.</translation>
    </message>
    <message>
        <source>Unmatch</source>
        <translation>Hiq lidhjen</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
</context>
<context>
    <name>BanksSection</name>
    <message>
        <source>Banks</source>
        <translation>Bankat</translation>
    </message>
    <message>
        <source>Restore the licensed banks</source>
        <translation>Rikthe bankat e licencuara</translation>
    </message>
    <message>
        <source>The bank list was not saved. Check the connection and try again.</source>
        <translation>Lista e bankave nuk u ruajt. Kontrollo lidhjen dhe provo përsëri.</translation>
    </message>
</context>
<context>
    <name>BooksScreen</name>
    <message>
        <source>uploaded</source>
        <translation>nga dokumentet</translation>
    </message>
    <message>
        <source>from invoices</source>
        <translation>nga faturat</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Libri i shitjes</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Libri i blerjes</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libri</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periudha</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rreshta</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Prodhuar</translation>
    </message>
    <message>
        <source>Produce book</source>
        <translation>Prodho libër</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>Librat ATK</translation>
    </message>
    <message>
        <source>Sales and purchase books (ATK)</source>
        <translation>Librat e shitjes dhe blerjes (ATK)</translation>
    </message>
    <message>
        <source>Search books…</source>
        <translation>Kërko librat…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>No books for the office&apos;s clients yet.</source>
        <translation>Ende asnjë libër për klientët e zyrës.</translation>
    </message>
    <message>
        <source>The books you produce are listed here, ready for EDI.</source>
        <translation>Librat e prodhuar renditen këtu, gati për deklarim në EDI.</translation>
    </message>
    <message>
        <source>Excel for EDI (ATK)</source>
        <translation>Excel për EDI (ATK)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>The book could not be deleted. </source>
        <translation>Libri nuk u fshi. </translation>
    </message>
</context>
<context>
    <name>CameraView</name>
    <message>
        <source>Put %1 on white paper in good light, fill the frame and take the picture.</source>
        <translation>Vendos %1 në letër të bardhë me dritë të mirë, mbushe kuadrin dhe bëj foton.</translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation>Bëj foton</translation>
    </message>
</context>
<context>
    <name>CancelCouponDialog</name>
    <message>
        <source>Card</source>
        <translation>Kartelë</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Para të gatshme</translation>
    </message>
    <message>
        <source> came by bank: it stays the customer&apos;s credit until the refund is recorded.</source>
        <translation> erdhën me bankë: mbeten kredi e klientit derisa të regjistrohet kthimi i parave.</translation>
    </message>
    <message>
        <source> goes back to the customer now (</source>
        <translation> i kthehen klientit tani (</translation>
    </message>
    <message>
        <source>Nothing was paid: no money goes back.</source>
        <translation>Asgjë nuk ishte paguar: nuk kthehen para.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numri</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Kuponi nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Arkëtari</translation>
    </message>
    <message>
        <source>This receipt is from another day: it can no longer be cancelled. Take the goods back with a return, which gets its own return coupon.</source>
        <translation>Ky kupon është i një dite tjetër: nuk anulohet më. Malli kthehet me kthim, që merr kuponin e vet të kthimit.</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Çka ndodh</translation>
    </message>
    <message>
        <source>ATK receives a cancellation coupon that refers to coupon no. </source>
        <translation>ATK merr kupon anulimi që i referohet kuponit nr. </translation>
    </message>
    <message>
        <source>The goods go back on the shelf.</source>
        <translation>Malli kthehet në stok.</translation>
    </message>
    <message>
        <source>The invoice&apos;s journal entry is removed; the payments by bank stay in the books.</source>
        <translation>Shënimi i faturës në ditar hiqet; pagesat me bankë mbeten në libra.</translation>
    </message>
    <message>
        <source>The receipt&apos;s journal entries and its payment are removed from the books.</source>
        <translation>Shënimet në ditar dhe pagesa e kuponit hiqen nga librat.</translation>
    </message>
    <message>
        <source>The original receipt stays, marked as cancelled, with the reason and who cancelled it.</source>
        <translation>Kuponi origjinal ruhet i shënuar si i anuluar, me arsyen dhe kush e anuloi.</translation>
    </message>
    <message>
        <source>Reason (recorded)</source>
        <translation>Arsyeja (ruhet)</translation>
    </message>
    <message>
        <source>Note (optional)</source>
        <translation>Shënim (opsional)</translation>
    </message>
    <message>
        <source>Describe the reason</source>
        <translation>Përshkruaje arsyen</translation>
    </message>
    <message>
        <source>Recorded as cancelled by </source>
        <translation>Ruhet si e anuluar nga </translation>
    </message>
    <message>
        <source>Return items</source>
        <translation>Kthe artikuj</translation>
    </message>
    <message>
        <source>Cancel coupon</source>
        <translation>Anulo kuponin</translation>
    </message>
    <message>
        <source>Cancel invoice</source>
        <translation>Anulo faturën</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Cancel the fiscal coupon</source>
        <translation>Anulimi i kuponit fiskal</translation>
    </message>
</context>
<context>
    <name>CancelReason</name>
    <message>
        <source>Wrong item or quantity</source>
        <translation>Artikull ose sasi e gabuar</translation>
    </message>
    <message>
        <source>Wrong price</source>
        <translation>Çmim i gabuar</translation>
    </message>
    <message>
        <source>Customer gave up or did not pay</source>
        <translation>Klienti hoqi dorë ose nuk pagoi</translation>
    </message>
    <message>
        <source>Duplicate receipt</source>
        <translation>Kupon i dyfishuar</translation>
    </message>
    <message>
        <source>Test receipt</source>
        <translation>Kupon prove</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Tjetër</translation>
    </message>
</context>
<context>
    <name>CaptureScreen</name>
    <message>
        <source>Photograph for Merivane</source>
        <translation>Fotografo për Merivane</translation>
    </message>
    <message>
        <source>the signature</source>
        <translation>nënshkrimin</translation>
    </message>
    <message>
        <source>the stamp and the signature</source>
        <translation>vulën dhe nënshkrimin</translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation>vulën</translation>
    </message>
    <message>
        <source>Put %1 on white paper in good light, fill the frame and take the picture.</source>
        <translation>Vendos %1 në letër të bardhë me dritë të mirë, mbushe kuadrin dhe bëj foton.</translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation>Bëj foton</translation>
    </message>
    <message>
        <source>Send to the computer</source>
        <translation>Dërgo te kompjuteri</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Zgjidh tjetër</translation>
    </message>
    <message>
        <source>Sent. You can close this page; nothing was kept on this phone.</source>
        <translation>U dërgua. Mund ta mbyllësh faqen; asgjë nuk mbeti në telefon.</translation>
    </message>
    <message>
        <source>This code has expired. Start again from the computer.</source>
        <translation>Ky kod ka skaduar. Fillo prapë nga kompjuteri.</translation>
    </message>
    <message>
        <source>Could not send: %1</source>
        <translation>Nuk u dërgua: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo sërish</translation>
    </message>
    <message>
        <source>The service is not connected.</source>
        <translation>Shërbimi nuk është i lidhur.</translation>
    </message>
</context>
<context>
    <name>CardTables</name>
    <message>
        <source>Account card</source>
        <translation>Kartela e llogarisë</translation>
    </message>
    <message>
        <source>Customer financial card</source>
        <translation>Kartela financiare e blerësit</translation>
    </message>
    <message>
        <source>Supplier financial card</source>
        <translation>Kartela financiare e furnitorit</translation>
    </message>
    <message>
        <source>Partner card</source>
        <translation>Kartela e subjektit</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Libri i madh</translation>
    </message>
    <message>
        <source>Item card</source>
        <translation>Kartela e artikullit</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partneri</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Hyrje</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Çmimi</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Gjendja</translation>
    </message>
    <message>
        <source>Batch (lot)</source>
        <translation>Lot (seria)</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stoku</translation>
    </message>
    <message>
        <source>Margin per item</source>
        <translation>Marzha sipas artikullit</translation>
    </message>
    <message>
        <source>Cost is the period&apos;s weighted purchase price, else the item&apos;s last purchase price; returns are taken off.</source>
        <translation>Kostoja është çmimi mesatar i blerjes në periudhë, përndryshe çmimi i fundit i blerjes; kthimet janë zbritur.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kodi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Shitur</translation>
    </message>
    <message>
        <source>Avg. price</source>
        <translation>Çmimi mesatar</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Të hyrat</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Kostoja për njësi</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostoja</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marzha</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marzha %</translation>
    </message>
    <message>
        <source>Detailed sales</source>
        <translation>Shitjet e detajuara</translation>
    </message>
    <message>
        <source>Detailed purchases</source>
        <translation>Blerjet e detajuara</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numri</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Blerësi</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Furnitori</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Sasia</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Njësia</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rreshtat</translation>
    </message>
    <message>
        <source>Stock shortages</source>
        <translation>Mangësitë e stokut</translation>
    </message>
    <message>
        <source>Items that track stock and sit at or below zero after the period&apos;s sales.</source>
        <translation>Artikujt me stok që pas shitjeve të periudhës janë në zero ose nën zero.</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Blerë</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mungon</translation>
    </message>
</context>
<context>
    <name>CardsScreen</name>
    <message>
        <source>General ledger</source>
        <translation>Libri i madh</translation>
    </message>
    <message>
        <source>Account card</source>
        <translation>Kartela e llogarisë</translation>
    </message>
    <message>
        <source>Partner card</source>
        <translation>Kartela e subjektit</translation>
    </message>
    <message>
        <source>Item card</source>
        <translation>Kartela e artikullit</translation>
    </message>
    <message>
        <source>Margin per item</source>
        <translation>Marzha sipas artikullit</translation>
    </message>
    <message>
        <source>Detailed sales</source>
        <translation>Shitjet e detajuara</translation>
    </message>
    <message>
        <source>Detailed purchases</source>
        <translation>Blerjet e detajuara</translation>
    </message>
    <message>
        <source>Stock shortages</source>
        <translation>Mangësitë e stokut</translation>
    </message>
    <message>
        <source>No movement in this period.</source>
        <translation>Asnjë lëvizje në këtë periudhë.</translation>
    </message>
    <message>
        <source>Cards and detailed reports</source>
        <translation>Kartelat dhe raportet e detajuara</translation>
    </message>
    <message>
        <source>Every movement of an account, a partner or an item; margins and line-level sales and purchases. The same rows go to CSV, Excel and PDF.</source>
        <translation>Çdo lëvizje e një llogarie, subjekti apo artikulli; marzhat dhe shitjet e blerjet rresht për rresht. Të njëjtat rreshta dalin në CSV, Excel dhe PDF.</translation>
    </message>
    <message>
        <source>Choose dates</source>
        <translation>Zgjidh datat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ky muaj</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ky tremujor</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ky vit</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Viti i kaluar</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periudha</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Choose an account</source>
        <translation>Zgjidh llogarinë</translation>
    </message>
    <message>
        <source>Choose a customer or supplier</source>
        <translation>Zgjidh blerësin ose furnitorin</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Blerësi</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Furnitori</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikujt</translation>
    </message>
    <message>
        <source>Choose an item</source>
        <translation>Zgjidh artikullin</translation>
    </message>
    <message>
        <source>Every tracked item is covered: nothing sold beyond what the shelf held.</source>
        <translation>Çdo artikull me stok është i mbuluar: asgjë s&apos;është shitur përtej gjendjes.</translation>
    </message>
    <message>
        <source>Merivane · generated </source>
        <translation>Merivane · gjeneruar më </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
</context>
<context>
    <name>CashBook</name>
    <message>
        <source>Receipt</source>
        <translation>Arkëtim</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagesë</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Kthim</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozitë</translation>
    </message>
    <message>
        <source>Withdrawal</source>
        <translation>Tërheqje</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Libri i arkës</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksioni</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekti</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paguar përmes</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Arkëtari</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Hyrje</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Gjendja</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Arkë</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
</context>
<context>
    <name>CashiersDialog</name>
    <message>
        <source>Cashiers</source>
        <translation>Arkatarët</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Add cashier</source>
        <translation>Shto arkatar</translation>
    </message>
    <message>
        <source>Add the cashiers who work the till. Each signs in with their own PIN and every sale carries their name.</source>
        <translation>Shto arkatarët që punojnë në kasë. Secili hyn me PIN-in e vet dhe çdo shitje mban emrin e tij.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>From payroll</source>
        <translation>Nga lista e pagave</translation>
    </message>
    <message>
        <source>Pick the employee</source>
        <translation>Zgjedh punëtorin</translation>
    </message>
    <message>
        <source>or type a name</source>
        <translation>ose shkruaj emrin</translation>
    </message>
    <message>
        <source>No employees yet. Add them under HR, or type a name here.</source>
        <translation>S&apos;ka punëtorë ende. Shtoji te Burimet njerëzore, ose shkruaj emrin këtu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>PIN i ri</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-i</translation>
    </message>
    <message>
        <source>4 digits</source>
        <translation>4 shifra</translation>
    </message>
    <message>
        <source>The PIN has 4 digits.</source>
        <translation>PIN-i ka 4 shifra.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
</context>
<context>
    <name>CertificatePicker</name>
    <message>
        <source>ARBK certificate</source>
        <translation>Certifikata e ARBK-së</translation>
    </message>
    <message>
        <source>PDF or photo, up to 10 MB. Optional.</source>
        <translation>PDF ose foto, deri 10 MB. Nuk është e detyrueshme.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pastro</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Zgjidh skedarin</translation>
    </message>
</context>
<context>
    <name>ChangeSetCommitter</name>
    <message>
        <source>Nothing was stored. You can do it again: nothing is stored twice.</source>
        <translation>Asgjë nuk u ruajt. Mund ta bëni sërish: asgjë nuk ruhet dy herë.</translation>
    </message>
</context>
<context>
    <name>ChatHistory</name>
    <message>
        <source>New chat</source>
        <translation>Bisedë e re</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Së fundmi</translation>
    </message>
</context>
<context>
    <name>ClientAccessDialog</name>
    <message>
        <source>Client access</source>
        <translation>Qasja e klientit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>U krye</translation>
    </message>
    <message>
        <source>The owner of %1 signs in at the same page with this email and sees only their own business: invoices, purchases, bank, payroll, deadlines.</source>
        <translation>Pronari i %1 hyn në të njëjtën faqe me këtë email dhe sheh vetëm biznesin e vet: faturat, blerjet, bankën, pagat, afatet.</translation>
    </message>
    <message>
        <source>Owner&apos;s email</source>
        <translation>Emaili i pronarit</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gjenero</translation>
    </message>
    <message>
        <source>Remove access</source>
        <translation>Hiq qasjen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Access created</source>
        <translation>Qasja u krijua</translation>
    </message>
    <message>
        <source>Give the owner this email and password. The password is shown only now.</source>
        <translation>Jepi pronarit këtë email dhe fjalëkalim. Fjalëkalimi shfaqet vetëm tani.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Emaili</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopjo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>U kopjua</translation>
    </message>
    <message>
        <source>Access active: %1</source>
        <translation>Qasja aktive: %1</translation>
    </message>
    <message>
        <source>The owner has no login yet.</source>
        <translation>Pronari ende nuk ka hyrje.</translation>
    </message>
    <message>
        <source>leave blank to keep it</source>
        <translation>lëre bosh që të mos ndryshohet</translation>
    </message>
    <message>
        <source>Saved. Give the owner the email and the password.</source>
        <translation>U ruajt. Jepi pronarit emailin dhe fjalëkalimin.</translation>
    </message>
</context>
<context>
    <name>ClientCards</name>
    <message>
        <source>Enter opens the client, Ctrl+Enter its closing sheet.</source>
        <translation>Enter hap klientin, Ctrl+Enter fletën e mbylljes.</translation>
    </message>
    <message>
        <source>%1/%2 steps</source>
        <translation>%1/%2 hapa</translation>
    </message>
    <message>
        <source>My business</source>
        <translation>Biznesi im</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Mbyllja</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Klient i ri</translation>
    </message>
    <message>
        <source>No client matches.</source>
        <translation>Asnjë klient s&apos;përputhet.</translation>
    </message>
    <message>
        <source>Clients · %1</source>
        <translation>Klientët · %1</translation>
    </message>
</context>
<context>
    <name>ClientFrame</name>
    <message>
        <source>Active company</source>
        <translation>Kompania aktive</translation>
    </message>
    <message>
        <source>All companies</source>
        <translation>Të gjitha kompanitë</translation>
    </message>
    <message>
        <source>Search the menu…</source>
        <translation>Kërko në meny…</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Kompanitë</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>Ende asnjë kompani</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Shto kompaninë e parë që i mban librat.</translation>
    </message>
</context>
<context>
    <name>ClientHeader</name>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Deklarim i ri</translation>
    </message>
    <message>
        <source>Open ATK (EDI)</source>
        <translation>Hyr në ATK</translation>
    </message>
    <message>
        <source>Client access</source>
        <translation>Qasja e klientit</translation>
    </message>
    <message>
        <source>Enter as the business</source>
        <translation>Hyr si biznesi</translation>
    </message>
    <message>
        <source>Field agents</source>
        <translation>Agjentët në terren</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Faturë e re</translation>
    </message>
    <message>
        <source>Pro-forma</source>
        <translation>Pro-faturë</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Dizajni i faturës</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Kompanitë</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arkivuar</translation>
    </message>
</context>
<context>
    <name>ClientMenu</name>
    <message>
        <source>General</source>
        <translation>Të përgjithshme</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikujt</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Subjektet</translation>
    </message>
    <message>
        <source>Purchases</source>
        <comment>Blerjet</comment>
        <translation>Blerjet</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Shitjet</translation>
    </message>
    <message>
        <source>Fiscalisation</source>
        <translation>Fiskalizimi</translation>
    </message>
    <message>
        <source>Payments &amp; bank</source>
        <translation>Pagesa &amp; banka</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Brassovelindi</translation>
    </message>
    <message>
        <source>Human resources</source>
        <translation>Burimet njerëzore</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Përmbledhja</translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Afatet</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumentet</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>Artikujt &amp; stoku</translation>
    </message>
    <message>
        <source>Price lists</source>
        <translation>Çmimoret</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Klientët dhe furnitorët</translation>
    </message>
    <message>
        <source>Purchases</source>
        <comment>Blerje malli</comment>
        <translation>Blerje malli</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Shitjet</translation>
    </message>
    <message>
        <source>Open the till</source>
        <translation>Hap arkën</translation>
    </message>
    <message>
        <source>Open the venue</source>
        <translation>Hap lokalin</translation>
    </message>
    <message>
        <source>Open the agent app</source>
        <translation>Hap agjentin</translation>
    </message>
    <message>
        <source>Open the clinic</source>
        <translation>Hap klinikën</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Transaksionet bankare</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Hyrjet ditore</translation>
    </message>
    <message>
        <source>Accounting operations</source>
        <translation>Veprimet kontabël</translation>
    </message>
    <message>
        <source>Account mapping</source>
        <translation>Kontimi</translation>
    </message>
    <message>
        <source>Account card</source>
        <translation>Kartela e llogarisë</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Pasqyrat Financiare</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Kontrolli i librave</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Mjetet themelore</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Punonjësit dhe pagat</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>Formulari i TVSH</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>Librat e shitjes dhe blerjes</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Tatimi në qera</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Deklarimet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Client menu</source>
        <translation>Menyja e klientit</translation>
    </message>
</context>
<context>
    <name>ClientPageScreen</name>
    <message>
        <source>Mark as submitted</source>
        <translation>Shëno si të dorëzuar</translation>
    </message>
    <message>
        <source>Back to draft</source>
        <translation>Kthe në draft</translation>
    </message>
    <message>
        <source>No employees on file</source>
        <translation>Asnjë punëtor i regjistruar</translation>
    </message>
    <message>
        <source>No rent contract</source>
        <translation>Asnjë kontratë qiraje</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Kutitë</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Dorëzuar</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Libri i shitjes</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Libri i blerjes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rreshta</translation>
    </message>
    <message>
        <source>no VAT</source>
        <translation>pa TVSH</translation>
    </message>
    <message>
        <source>Declaration presets (WM, WR)</source>
        <translation>Konfigurimi i deklarimeve (WM, WR)</translation>
    </message>
    <message>
        <source>Zero declarations, voluntary contributions, the employee list for WM.</source>
        <translation>Deklarimet me zero, kontributet vullnetare, lista e punëtorëve për WM.</translation>
    </message>
    <message>
        <source>Declaration history</source>
        <translation>Historiku i deklarimeve</translation>
    </message>
    <message>
        <source>Search declarations…</source>
        <translation>Kërko deklarime…</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Të gjitha llojet</translation>
    </message>
    <message>
        <source>No declarations for this client yet.</source>
        <translation>Ende asnjë deklaratë për këtë klient.</translation>
    </message>
    <message>
        <source>WM setup</source>
        <translation>Konfigurimi WM</translation>
    </message>
    <message>
        <source>WR setup</source>
        <translation>Konfigurimi WR</translation>
    </message>
    <message>
        <source>Register employees from Excel (name, personal no., gross pay)</source>
        <translation>Regjistro punëtorët nga Excel (emri, nr. personal, paga bruto)</translation>
    </message>
    <message>
        <source>Add a rent contract</source>
        <translation>Shto kontratë qiraje</translation>
    </message>
    <message>
        <source>Preset boxes</source>
        <translation>Kutitë e parazgjedhura</translation>
    </message>
    <message>
        <source>Declare with zero</source>
        <translation>Deklaro me zero</translation>
    </message>
    <message>
        <source>Declare wages with zero</source>
        <translation>Deklaro pagat me zero</translation>
    </message>
    <message>
        <source>Voluntary contribution / other</source>
        <translation>Kontribut vullnetar / të tjera</translation>
    </message>
    <message>
        <source>Declare WR with zero</source>
        <translation>Deklaro WR me zero</translation>
    </message>
    <message>
        <source>Issued invoices</source>
        <translation>Faturat e lëshuara</translation>
    </message>
    <message>
        <source>Produce book</source>
        <translation>Prodho libër</translation>
    </message>
    <message>
        <source>Books produced</source>
        <translation>Librat e prodhuar</translation>
    </message>
    <message>
        <source>No books for this client yet.</source>
        <translation>Ende asnjë libër për këtë klient.</translation>
    </message>
    <message numerus="yes">
        <source>%n employees on file</source>
        <translation>
            <numerusform>%n punëtor i regjistruar</numerusform>
            <numerusform>%n punëtorë të regjistruar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rent contracts</source>
        <translation>
            <numerusform>%n kontratë qiraje</numerusform>
            <numerusform>%n kontrata qiraje</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientScopedPage</name>
    <message>
        <source>For which client?</source>
        <translation>Për cilin klient?</translation>
    </message>
    <message>
        <source>Type the name or the NUI. Enter opens the first one.</source>
        <translation>Shkruaj emrin ose numrin unik. Enter hap të parin.</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ndrysho</translation>
    </message>
</context>
<context>
    <name>ClientSearch</name>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>No client matches</source>
        <translation>Asnjë klient nuk përputhet</translation>
    </message>
    <message>
        <source>Working on </source>
        <translation>Po punon te </translation>
    </message>
    <message>
        <source>What you change now is saved to this client&apos;s books. Continue?</source>
        <translation>Çka ndryshon tani ruhet te librat e këtij klienti. Vazhdon?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
</context>
<context>
    <name>ClientSettingsScreen</name>
    <message>
        <source>Modules</source>
        <translation>Modulet</translation>
    </message>
    <message>
        <source>The menu follows the modules.</source>
        <translation>Menyja ndryshon sipas moduleve.</translation>
    </message>
    <message>
        <source>Allow selling without stock</source>
        <translation>Lejo shitjen pa stok</translation>
    </message>
    <message>
        <source>Off, a sale stops at what the purchase book put on the shelf: the till, the agent and the invoice refuse the line. Switch it on only when goods arrive before their invoices.</source>
        <translation>E fikur, shitja ndalet te ajo që libri i blerjeve ka vënë në raft: arka, agjenti dhe fatura e refuzojnë rreshtin. Ndize vetëm kur malli vjen para faturave të tij.</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administrimi</translation>
    </message>
    <message>
        <source>Invite an accountant</source>
        <translation>Fto kontabilistin</translation>
    </message>
    <message>
        <source>Accountants</source>
        <translation>Kontabilistët</translation>
    </message>
    <message>
        <source>The accountant gets an email and, once accepted, works inside this company as in their own.</source>
        <translation>Kontabilisti merr një email dhe, pasi e pranon, punon brenda kësaj kompanie si në të vetën.</translation>
    </message>
    <message>
        <source>This client&apos;s profile, logo, stamp and signature, for the invoices it issues.</source>
        <translation>Profili, logoja, vula dhe nënshkrimi i këtij klienti, për faturat që lëshon ai.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Kompania</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Vula &amp; Nënshkrimi</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>E pranuar</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Në pritje</translation>
    </message>
    <message>
        <source>Remove access</source>
        <translation>Hiq qasjen</translation>
    </message>
    <message>
        <source>No one has been invited yet.</source>
        <translation>Askush nuk është ftuar ende.</translation>
    </message>
    <message>
        <source>Access removed</source>
        <translation>Qasja u hoq</translation>
    </message>
</context>
<context>
    <name>ClientTraitPills</name>
    <message>
        <source>SEF till</source>
        <translation>Arkë SEF</translation>
    </message>
    <message>
        <source>SEF only</source>
        <translation>Vetëm SEF</translation>
    </message>
    <message>
        <source>Sales come from the fiscal till; no hand-written invoices.</source>
        <translation>Shitjet vijnë nga arka fiskale; pa fatura me dorë.</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Barnatore</translation>
    </message>
    <message>
        <source>Weapons (licensed)</source>
        <translation>Armëri (me licencë)</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>Pa TVSH</translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n punëtor</numerusform>
            <numerusform>%n punëtorë</numerusform>
        </translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Qira</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ende asgjë</translation>
    </message>
</context>
<context>
    <name>ClosingSheet</name>
    <message>
        <source>Period %1 · %2</source>
        <translation>Periudha %1 · %2</translation>
    </message>
    <message>
        <source>ATK books produced</source>
        <translation>Librat ATK të prodhuar</translation>
    </message>
    <message>
        <source>VAT return (TV) prepared</source>
        <translation>Deklarata e TVSH-së (TV) e përgatitur</translation>
    </message>
    <message>
        <source>Payroll and contributions (WM)</source>
        <translation>Pagat dhe kontributet (WM)</translation>
    </message>
    <message>
        <source>Declarations submitted to ATK</source>
        <translation>Deklarimet e dorëzuara në ATK</translation>
    </message>
    <message>
        <source>Column on the board</source>
        <translation>Kolona në tabelë</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatike</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Open the client</source>
        <translation>Hap klientin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>s&apos;i duhet</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>U ruajt</translation>
    </message>
</context>
<context>
    <name>ColumnFiltersRow</name>
    <message>
        <source>Invoice no.</source>
        <translation>Nr. i faturës</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Blerësi</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Furnitori</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Entered by</source>
        <translation>Krijuar nga</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pastro</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
</context>
<context>
    <name>CompaniesHomeScreen</name>
    <message>
        <source>Registered for VAT</source>
        <translation>E regjistruar në TVSH</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Të liruara / 0 %</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>I ftuar</translation>
    </message>
    <message>
        <source>Step one: your company</source>
        <translation>Hapi i parë: kompania jote</translation>
    </message>
    <message>
        <source>Everything in Merivane starts with a company. Applying takes two minutes.</source>
        <translation>Çdo punë në Merivane fillon me një kompani. Aplikimi zgjat dy minuta.</translation>
    </message>
    <message>
        <source>Apply with your NUI</source>
        <translation>Apliko me NUI</translation>
    </message>
    <message>
        <source>Name from ARBK, the units and what they do.</source>
        <translation>Emri nga ARBK, njësitë dhe veprimtaria e tyre.</translation>
    </message>
    <message>
        <source>We check it</source>
        <translation>Ne e kontrollojmë</translation>
    </message>
    <message>
        <source>Usually the same day; we e-mail you.</source>
        <translation>Zakonisht brenda ditës; të shkruajmë me email.</translation>
    </message>
    <message>
        <source>You start work</source>
        <translation>Fillon puna</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Apliko për kompani</translation>
    </message>
    <message>
        <source>Office board</source>
        <translation>Paneli i zyrës</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Klient i ri</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Kompanitë</translation>
    </message>
    <message>
        <source>Open the company and get to work.</source>
        <translation>Hap kompaninë dhe fillo punën.</translation>
    </message>
    <message numerus="yes">
        <source>%n companies · open one to work in it</source>
        <translation>
            <numerusform>%n kompani · hap njërën për të punuar në të</numerusform>
            <numerusform>%n kompani · hap njërën për të punuar në të</numerusform>
        </translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>Every company has its own menu, by the modules it uses. To add another, apply and Merivane opens it after a check.</source>
        <translation>Çdo kompani ka menynë e vet sipas moduleve që ka. Për të shtuar një tjetër, apliko dhe Merivane e hap pasi e kontrollon.</translation>
    </message>
    <message>
        <source>No client matches.</source>
        <translation>Asnjë klient s&apos;përputhet.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Përgjigju</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>My business</source>
        <translation>Biznesi im</translation>
    </message>
    <message>
        <source>Is %1 your own business, or a client?</source>
        <translation>A është %1 biznesi juaj, apo një klient?</translation>
    </message>
    <message>
        <source>Your own business is not set up yet. Send an application for your own business; it is created once approved.</source>
        <translation>Biznesi juaj ende s&apos;është regjistruar. Dërgoni një aplikim për biznesin tuaj; krijohet pasi të miratohet.</translation>
    </message>
    <message>
        <source>Is “%1” your own business?</source>
        <translation>A është “%1” biznesi juaj?</translation>
    </message>
    <message>
        <source>The office keeps its own books under “My business”. If %1 is a client, it stays among the clients.</source>
        <translation>Zyra i mban librat e veta te “Biznesi im”. Nëse %1 është klient, mbetet te klientët.</translation>
    </message>
    <message>
        <source>Yes, it is mine</source>
        <translation>Po, është imi</translation>
    </message>
    <message>
        <source>No, it is a client</source>
        <translation>Jo, është klient</translation>
    </message>
</context>
<context>
    <name>CompaniesScreen</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n e hapur</numerusform>
            <numerusform>%n të hapura</numerusform>
        </translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arkivuar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Open the client</source>
        <translation>Hap klientin</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klientët</translation>
    </message>
    <message>
        <source>Client directory and balances</source>
        <translation>Drejtoria e klientëve dhe bilancet</translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation>Importo klientët</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Klient i ri</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Forma ligjore</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>Ende asnjë kompani</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Shto kompaninë e parë që i mban librat.</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Biznesi</translation>
    </message>
    <message>
        <source>Unique number</source>
        <translation>Numri unik</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>Numri i TVSH-së</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Faturat e hapura</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statusi</translation>
    </message>
    <message>
        <source>Restore to active</source>
        <translation>Kthe në aktiv</translation>
    </message>
    <message>
        <source>Archive client</source>
        <translation>Arkivo klientin</translation>
    </message>
    <message>
        <source>Delete client</source>
        <translation>Fshi klientin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Ta fshij %1?</translation>
    </message>
    <message>
        <source>Everything filed under this client goes with it: invoices, journal, bank, employees, fiscal coupons. This cannot be undone. To keep the books but hide the client, archive it instead.</source>
        <translation>Bashkë me klientin fshihet gjithçka e tij: faturat, ditari, banka, punëtorët, kuponat fiskalë. Nuk kthehet. Nëse do t&apos;i ruash librat por ta heqësh nga lista, arkivoje.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 u fshi.</translation>
    </message>
</context>
<context>
    <name>CompanyDirectory</name>
    <message numerus="yes">
        <source>%n businesses</source>
        <translation>
            <numerusform>%n biznes</numerusform>
            <numerusform>%n biznese</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompanyEditorScreen</name>
    <message>
        <source>Pharmacy</source>
        <translation>Barnatore</translation>
    </message>
    <message>
        <source>Weapons (licensed)</source>
        <translation>Armëri (me licencë)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>I përgjithshëm</translation>
    </message>
    <message>
        <source>Real income · 10 % on profit (QL/CD)</source>
        <translation>Të ardhura reale · 10 % në fitim (QL/CD)</translation>
    </message>
    <message>
        <source>Presumptive · 3 % of turnover, trade (IL/PD)</source>
        <translation>I paragjykuar · 3 % e qarkullimit, tregti (IL/PD)</translation>
    </message>
    <message>
        <source>Presumptive · 9 % of turnover, services (IL/PD)</source>
        <translation>I paragjykuar · 9 % e qarkullimit, shërbime (IL/PD)</translation>
    </message>
    <message>
        <source>By legal form: presumptive 9 % (B.I.)</source>
        <translation>Sipas formës: i paragjykuar 9 % (B.I.)</translation>
    </message>
    <message>
        <source>By legal form: real income (company)</source>
        <translation>Sipas formës: të ardhura reale (kompani)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modulet</translation>
    </message>
    <message>
        <source>The menu follows the modules.</source>
        <translation>Menyja ndryshon sipas moduleve.</translation>
    </message>
    <message>
        <source>Company details</source>
        <translation>Të dhënat e kompanisë</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Emri i kompanisë</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Numri fiskal</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>Numri i TVSH-së</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Qyteti</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Prefiksi i faturave</translation>
    </message>
    <message>
        <source>Trade name</source>
        <translation>Emri tregtar</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Përfaqësuesi</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Forma ligjore</translation>
    </message>
    <message>
        <source>Line of business</source>
        <translation>Lloji i biznesit</translation>
    </message>
    <message>
        <source>A pharmacy gets expiry dates and batches on purchases and an alert three months before a medicine expires (expired products must be destroyed, Law 04/L-190, art. 15). A gun shop gets the weapon&apos;s serial number and category on each sale and the buyer&apos;s ID and acquisition permit; every firearm sale is reported to the Police within 5 days (Law 05/L-022, art. 13). A rent-a-car gets the fleet, the rental contract as UA MIPT 11/2023 asks and a fiscal coupon on every return.</source>
        <translation>Barnatorja merr afatin e skadimit dhe lotin te blerjet dhe njoftim tre muaj para se të skadojë bari (produktet e skaduara asgjësohen, Ligji 04/L-190, neni 15). Armëria merr numrin serik dhe kategorinë e armës te çdo shitje dhe numrin personal e lejen e blerjes së blerësit; çdo shitje arme i raportohet Policisë brenda 5 ditësh (Ligji 05/L-022, neni 13). Rent-a-car merr flotën, kontratën e qirasë sipas UA MIPT 11/2023 dhe kupon fiskal në çdo kthim.</translation>
    </message>
    <message>
        <source>Tax regime</source>
        <translation>Regjimi tatimor</translation>
    </message>
    <message>
        <source>Real income: CIT 10 % on profit, QL and CD. Presumptive: 3 % (trade) or 9 % (services) of turnover up to 50 000 € a year, IL and PD. A company in VAT or past 30 000 € is on real income; a B.I. may stay presumptive. The voluntary switch to real income is applied for from 1 January to 28 February.</source>
        <translation>Të ardhura reale: tatim 10 % në fitim, QL dhe CD. I paragjykuar: 3 % (tregti) ose 9 % (shërbime) e qarkullimit deri 50.000 €/vit, IL dhe PD. SH.P.K. në TVSH ose mbi 30.000 € kalon në të ardhura reale; B.I. mund të mbetet i paragjykuar edhe mbi prag. Aplikimi vullnetar për të ardhura reale: 1 janar – 28 shkurt.</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>E regjistruar në TVSH</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Dizajni i faturës</translation>
    </message>
    <message>
        <source>Invoice footer</source>
        <translation>Fundi i faturës</translation>
    </message>
    <message>
        <source>Payment terms, a thank-you, legal text. Printed on every invoice.</source>
        <translation>Kushtet e pagesës, falënderim, tekst ligjor. Printohet në çdo faturë.</translation>
    </message>
    <message>
        <source>Add company</source>
        <translation>Shto kompani</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Aplikimi u dërgua. Kompania krijohet pasi të aprovohet.</translation>
    </message>
    <message>
        <source>Company saved</source>
        <translation>Kompania u ruajt</translation>
    </message>
    <message>
        <source>you are not signed in</source>
        <translation>nuk je i kyçur</translation>
    </message>
    <message>
        <source>it was not stored</source>
        <translation>nuk u ruajt</translation>
    </message>
</context>
<context>
    <name>CompanyImportTexts</name>
    <message>
        <source>Import clients from Excel or CSV</source>
        <translation>Importo klientët nga Excel ose CSV</translation>
    </message>
    <message>
        <source>One row per business: name, NUI, fiscal number, VAT number, legal form, address, city, email, phone, bank, IBAN. Only the name is required. The first row holds the headers; their order does not matter. A business already on file (same NUI or name) is skipped, so you can run the import again with a longer list.</source>
        <translation>Një rresht për biznes: emri, NUI, nr. fiskal, nr. TVSH, forma ligjore, adresa, qyteti, email, telefoni, banka, IBAN. Vetëm emri është i detyrueshëm. Rreshti i parë mban kokat; renditja s&apos;ka rëndësi. Një biznes që është tashmë në listë (NUI ose emër i njëjtë) anashkalohet, kështu që importin mund ta përsëritësh me listë më të gjatë.</translation>
    </message>
    <message numerus="yes">
        <source>%n clients created, </source>
        <translation>
            <numerusform>%n klient u krijua, </numerusform>
            <numerusform>%n klientë u krijuan, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already on file</source>
        <translation>
            <numerusform>%n ishte tashmë në listë</numerusform>
            <numerusform>%n ishin tashmë në listë</numerusform>
        </translation>
    </message>
    <message>
        <source> already on file were completed with the new numbers.</source>
        <translation> që ishin në listë u plotësuan me numrat e rinj.</translation>
    </message>
</context>
<context>
    <name>CompanyInkPanel</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mungon</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hiqe</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Vula &amp; Nënshkrimi</translation>
    </message>
    <message>
        <source>Printed on the invoices this company issues when the design shows signature lines: the signature on the line, the stamp beside it. Upload a photo, take one with the phone, scan or draw; the paper is removed.</source>
        <translation>Shtypen në faturat që lëshon kjo kompani kur dizajni tregon vijat e nënshkrimit: nënshkrimi mbi vijë, vula pranë. Ngarko foto, fotografo me telefon, skano ose vizato; letra hiqet vetë.</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Vula</translation>
    </message>
    <message>
        <source>Add the stamp</source>
        <translation>Shto vulën</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Nënshkrimi</translation>
    </message>
    <message>
        <source>Add the signature</source>
        <translation>Shto nënshkrimin</translation>
    </message>
    <message>
        <source>Both on one sheet?</source>
        <translation>Ke të dyja në një fletë?</translation>
    </message>
    <message>
        <source>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</source>
        <translation>Skano ose ngarko një herë: vula dhe nënshkrimi ndahen dhe pastrohen vetë.</translation>
    </message>
    <message>
        <source>Saved. It prints on the invoices.</source>
        <translation>U ruajt. Shtypet në fatura.</translation>
    </message>
</context>
<context>
    <name>CompanyProfilePanel</name>
    <message>
        <source>Company profile</source>
        <translation>Profili i kompanisë</translation>
    </message>
    <message>
        <source>The details printed on this company&apos;s invoices.</source>
        <translation>Të dhënat që shfaqen në faturat e kësaj kompanie.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Emri i kompanisë</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Numri fiskal</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Qyteti</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteti</translation>
    </message>
    <message>
        <source>printed on every invoice</source>
        <translation>shtypet në çdo faturë</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>for correspondence, not printed</source>
        <translation>për korrespondencë, nuk shtypet</translation>
    </message>
    <message>
        <source>printed at the foot of the invoice</source>
        <translation>shtypet në fund të faturës</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Ruaj ndryshimet</translation>
    </message>
    <message>
        <source>On the invoice</source>
        <translation>Si duket në faturë</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faturë</translation>
    </message>
    <message>
        <source>Only the name, NUI and address are printed; email and phone are kept for contact.</source>
        <translation>Vetëm emri, NUI dhe adresa shtypen; emaili dhe telefoni ruhen për kontakt.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>U ruajt</translation>
    </message>
</context>
<context>
    <name>ComplianceCard</name>
    <message>
        <source>Checks</source>
        <translation>Kontrollet</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>gabime</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>paralajmërime</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>shënime</translation>
    </message>
    <message>
        <source>Nothing to flag. The books pass every check in the rule book.</source>
        <translation>Asnjë vërejtje. Librat i kalojnë të gjitha kontrollet e rregullores.</translation>
    </message>
    <message>
        <source>Rules from the law, run on every change. Not a model: no cost, no guessing.</source>
        <translation>Rregulla nga ligji, të kontrolluara në çdo ndryshim. Jo model: pa kosto, pa hamendje.</translation>
    </message>
</context>
<context>
    <name>ComplianceTexts</name>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n vërejtje</numerusform>
            <numerusform>%n vërejtje</numerusform>
        </translation>
    </message>
    <message>
        <source>Invoice {ref} charges {amount} VAT, but the company is not VAT-registered.</source>
        <translation>Fatura {ref} ngarkon {amount} TVSH, por kompania nuk është e regjistruar për TVSH.</translation>
    </message>
    <message>
        <source>Turnover over the last 12 months is {amount}: above the €30,000 threshold, VAT registration is due within 15 days.</source>
        <translation>Qarkullimi i 12 muajve të fundit është {amount}: mbi pragun 30.000 €, regjistrimi në TVSH duhet brenda 15 ditësh.</translation>
    </message>
    <message>
        <source>Invoice {ref}: the buyer is a business without NUI or fiscal number on file.</source>
        <translation>Fatura {ref}: blerësi është biznes pa NUI ose numër fiskal të regjistruar.</translation>
    </message>
    <message>
        <source>The company&apos;s NUI, fiscal number or VAT number is missing; invoices must carry them.</source>
        <translation>Kompanisë i mungon NUI, numri fiskal ose numri i TVSH-së; faturat duhet t&apos;i mbajnë.</translation>
    </message>
    <message>
        <source>Purchase {ref} claims {amount} input VAT from a supplier with no VAT number on file.</source>
        <translation>Blerja {ref} zbret {amount} TVSH nga një furnitor pa numër TVSH-je të regjistruar.</translation>
    </message>
    <message>
        <source>Purchase {ref} is from abroad with VAT lines; it should be booked with reverse charge.</source>
        <translation>Blerja {ref} është nga jashtë me rreshta me TVSH; duhet regjistruar me ngarkesë të kundërt.</translation>
    </message>
    <message>
        <source>{ref} is paid {amount} gross, below the legal minimum wage.</source>
        <translation>{ref} paguhet {amount} bruto, nën pagën minimale ligjore.</translation>
    </message>
    <message>
        <source>Payroll for {ref} has not been run; WM is due on the 15th.</source>
        <translation>Pagat për {ref} nuk janë llogaritur; WM ka afat më 15.</translation>
    </message>
    <message>
        <source>Rent to {ref} (a private person) is booked as a plain purchase: {amount} should be withheld for ATK. Use the Rent module.</source>
        <translation>Qiraja ndaj {ref} (person fizik) është regjistruar si blerje e thjeshtë: {amount} duhet mbajtur për ATK. Përdor modulin Qiraja.</translation>
    </message>
    <message>
        <source>Supplier invoice {ref} is booked twice.</source>
        <translation>Fatura e furnitorit {ref} është regjistruar dy herë.</translation>
    </message>
    <message>
        <source>Gap in sales numbering: {ref} missing.</source>
        <translation>Ndërprerje në numërimin e shitjeve: mungojnë {ref}.</translation>
    </message>
    <message>
        <source>Invoice {ref} is dated in the future.</source>
        <translation>Fatura {ref} ka datë në të ardhmen.</translation>
    </message>
    <message>
        <source>{ref}: {amount} paid in cash. Payments between businesses above 300 € go through a bank or electronically (Law 08/L-257, art. 6.9); otherwise the expense is not recognised.</source>
        <translation>{ref}: {amount} u pagua me para të gatshme. Pagesat mes bizneseve mbi 300 € kryhen përmes bankës ose në mënyrë elektronike (Ligji 08/L-257, neni 6.9); ndryshe shpenzimi nuk njihet.</translation>
    </message>
    <message>
        <source>Representation expenses in {ref} exceed 1 % of gross income by {amount}; the excess is not deductible.</source>
        <translation>Shpenzimet e reprezentacionit në {ref} kalojnë 1 % të të hyrave bruto me {amount}; teprica nuk zbritet.</translation>
    </message>
    <message>
        <source>Firearm sold, {ref}: report the buyer and the weapon to the Police by that date.</source>
        <translation>Armë e shitur, {ref}: raportoje blerësin dhe armën te Policia deri atë ditë.</translation>
    </message>
    <message>
        <source>{count} batches are past their expiry date: withdraw them from the shelf and record their destruction.</source>
        <translation>{count} lote e kanë kaluar afatin: tërhiqi nga rafti dhe shëno asgjësimin.</translation>
    </message>
    <message>
        <source>Gross receipts in {ref} are {amount}: above €50,000 the business keeps full books and files PD, not presumptive IL.</source>
        <translation>Të hyrat bruto në {ref} janë {amount}: mbi 50.000 € biznesi mban libra të plota dhe deklaron PD, jo IL të paragjykuar.</translation>
    </message>
    <message>
        <source>Services from abroad, {ref}: withhold {amount} (5 %) at source if the work was done in Kosovo, due by the 15th.</source>
        <translation>Shërbime nga jashtë, {ref}: mbaj {amount} (5 %) në burim nëse puna u krye në Kosovë, afati më 15.</translation>
    </message>
    <message>
        <source>Contract {ref} is past its agreed return and the car is still out (UA MIPT 11/2023, art. 4).</source>
        <translation>Kontrata {ref} e ka kaluar kthimin e caktuar dhe vetura është ende jashtë (UA MIPT 11/2023, neni 4).</translation>
    </message>
    <message>
        <source>{ref} is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</source>
        <translation>{ref} ka mbi 200 000 km; UA MIPT 11/2023, neni 4, nuk e lejon për qira.</translation>
    </message>
    <message>
        <source>{ref}: an ATK instalment is past due and unpaid. Interest comes back and ATK may block the accounts (art. 24.6).</source>
        <translation>{ref}: kësti i marrëveshjes me ATK ka kaluar afatin pa pagesë. Interesi rikthehet dhe ATK mund t&apos;i bllokojë mjetet (neni 24.6).</translation>
    </message>
    <message>
        <source>A {ref} in VAT or past 30 000 € files on real income (QL/CD), not presumptive. Change the tax regime in the client&apos;s details.</source>
        <translation>{ref} në TVSH ose mbi 30.000 € deklaron të ardhurat reale (QL/CD), jo të paragjykuara. Ndrysho regjimin tatimor te të dhënat e klientit.</translation>
    </message>
    <message numerus="yes">
        <source>%n assets have months of depreciation not yet posted.</source>
        <translation>
            <numerusform>%n aset ka muaj zhvlerësimi të paregjistruar.</numerusform>
            <numerusform>%n asete kanë muaj zhvlerësimi të paregjistruar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Journal entry %1 is off by %2.</source>
        <translation>Regjistrimi %1 ka diferencë %2.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Ta fshij “%1”?</translation>
    </message>
    <message>
        <source>A deletion cannot be undone.</source>
        <translation>Fshirja nuk kthehet mbrapsht.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
</context>
<context>
    <name>ContractsList</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/ditë</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozita</translation>
    </message>
    <message>
        <source> km driven</source>
        <translation> km të kaluara</translation>
    </message>
    <message>
        <source> km over the limit</source>
        <translation> km mbi kufirin</translation>
    </message>
    <message>
        <source>Hand over the car</source>
        <translation>Dorëzo veturën</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Kthe veturën</translation>
    </message>
    <message>
        <source>Contract (PDF)</source>
        <translation>Kontrata (PDF)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Cancel the contract</source>
        <translation>Anulo kontratën</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>Rezervim i ri</translation>
    </message>
    <message>
        <source>No contracts yet</source>
        <translation>Ende asnjë kontratë</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Të hapura</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervuar</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Jashtë</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Mbyllura</translation>
    </message>
</context>
<context>
    <name>CustomersPage</name>
    <message>
        <source>Personal number</source>
        <translation>Nr. personal</translation>
    </message>
    <message>
        <source>Driver&apos;s licence no.</source>
        <translation>Nr. i patentë shoferit</translation>
    </message>
    <message numerus="yes">
        <source>%n rentals</source>
        <translation>
            <numerusform>%n qira</numerusform>
            <numerusform>%n qira</numerusform>
        </translation>
    </message>
    <message>
        <source>Last </source>
        <translation>E fundit </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>Ende asnjë klient</translation>
    </message>
</context>
<context>
    <name>DashboardScreen</name>
    <message>
        <source>Due today</source>
        <translation>Sot</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>no last month to compare</source>
        <translation>pa muaj të kaluar për krahasim</translation>
    </message>
    <message>
        <source>Add company</source>
        <translation>Shto kompani</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>Ende asnjë kompani</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Shto kompaninë e parë që i mban librat.</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>gabime</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>paralajmërime</translation>
    </message>
    <message>
        <source>Open the check</source>
        <translation>Hap kontrollin</translation>
    </message>
    <message>
        <source>The book check found nothing</source>
        <translation>Kontrolli i librave nuk gjeti asgjë</translation>
    </message>
    <message>
        <source>VAT due</source>
        <translation>TVSH për pagesë</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message numerus="yes">
        <source>%n fiscal coupons today</source>
        <translation>
            <numerusform>%n kupon fiskal sot</numerusform>
            <numerusform>%n kupona fiskalë sot</numerusform>
        </translation>
    </message>
    <message>
        <source> · last at </source>
        <translation> · i fundit në </translation>
    </message>
    <message>
        <source>No fiscal coupon today</source>
        <translation>Asnjë kupon fiskal sot</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>Veprime të shpejta</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Faturë e re</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>Blerje e re</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Artikull i ri</translation>
    </message>
    <message>
        <source>Bank transaction</source>
        <translation>Transaksion bankar</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Klient i ri</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Të ardhurat</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Faturat e shitjes</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Shpenzimet</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Blerjet</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultati</translation>
    </message>
    <message numerus="yes">
        <source>%n overdue</source>
        <translation>
            <numerusform>%n e vonuar</numerusform>
            <numerusform>%n të vonuara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sales invoices</source>
        <translation>
            <numerusform>%n faturë shitjeje</numerusform>
            <numerusform>%n fatura shitjeje</numerusform>
        </translation>
    </message>
    <message>
        <source>Open receivables</source>
        <translation>Për arkëtim</translation>
    </message>
    <message>
        <source>Open payables</source>
        <translation>Për pagesë</translation>
    </message>
    <message>
        <source>Revenue vs expenses</source>
        <translation>Të ardhura vs shpenzime</translation>
    </message>
    <message>
        <source>Last six months, from the books</source>
        <translation>Gjashtë muajt e fundit, nga librat</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stoku</translation>
    </message>
    <message>
        <source>See the stock</source>
        <translation>Shiko stokun</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>Vlera e stokut</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n artikull</numerusform>
            <numerusform>%n artikuj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items out of stock</source>
        <translation>
            <numerusform>%n artikull pa stok</numerusform>
            <numerusform>%n artikuj pa stok</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invoices this month</source>
        <translation>
            <numerusform>%n faturë këtë muaj</numerusform>
            <numerusform>%n fatura këtë muaj</numerusform>
        </translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Shiko të gjitha</translation>
    </message>
    <message>
        <source>Recent invoices</source>
        <translation>Faturat e fundit</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Ende asnjë faturë</translation>
    </message>
    <message>
        <source>Create the first invoice for this company.</source>
        <translation>Krijo faturën e parë për këtë kompani.</translation>
    </message>
    <message>
        <source>Upcoming deadlines</source>
        <translation>Afatet e ardhshme</translation>
    </message>
    <message>
        <source>%1 % vs last month</source>
        <translation>%1 % nga muaji i kaluar</translation>
    </message>
    <message numerus="yes">
        <source>The book check found %n problems</source>
        <translation>
            <numerusform>Kontrolli i librave gjeti %n problem</numerusform>
            <numerusform>Kontrolli i librave gjeti %n probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>VAT return for %1: submitted</source>
        <translation>Deklarata e TVSH-së për %1: e dorëzuar</translation>
    </message>
    <message>
        <source>VAT return for %1: not yet</source>
        <translation>Deklarata e TVSH-së për %1: ende jo</translation>
    </message>
    <message>
        <source>Velmorin · %1 SEF till</source>
        <translation>Velmorin · %1 Arkë SEF</translation>
    </message>
</context>
<context>
    <name>DateRangePicker</name>
    <message>
        <source>Choose a period</source>
        <translation>Zgjidh periudhën</translation>
    </message>
    <message>
        <source>Choose the first day</source>
        <translation>Zgjidh ditën e parë</translation>
    </message>
    <message>
        <source>Choose the last day</source>
        <translation>Zgjidh ditën e fundit</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Konfirmo</translation>
    </message>
</context>
<context>
    <name>DeadlineBell</name>
    <message>
        <source>No deadline in the next days</source>
        <translation>Asnjë afat në ditët e ardhshme</translation>
    </message>
    <message numerus="yes">
        <source>%n deadlines in the next 5 days</source>
        <translation>
            <numerusform>%n afat në 5 ditët e ardhshme</numerusform>
            <numerusform>%n afate në 5 ditët e ardhshme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeadlineTitles</name>
    <message>
        <source>Down payment %1 % · agreement with ATK</source>
        <translation>Paradhënia %1 % · marrëveshja me ATK</translation>
    </message>
    <message>
        <source>Instalment %1/%2 · agreement with ATK</source>
        <translation>Kësti %1/%2 · marrëveshja me ATK</translation>
    </message>
    <message>
        <source>VAT return and books (EDI)</source>
        <translation>Deklarata e TVSH-së dhe librat (EDI)</translation>
    </message>
    <message>
        <source>Wage tax and contributions (WM/CM)</source>
        <translation>Tatimi në paga dhe kontributet (WM/CM)</translation>
    </message>
    <message>
        <source>Tax withheld on rent (WR)</source>
        <translation>Tatimi në burim mbi qiranë (WR)</translation>
    </message>
    <message>
        <source>Profit tax advance (QL)</source>
        <translation>Pagesa paraprake e tatimit në fitim (QL)</translation>
    </message>
    <message>
        <source>Income tax advance (IL)</source>
        <translation>Pagesa paraprake e tatimit në të ardhura (IL)</translation>
    </message>
    <message>
        <source>Annual profit tax return (CD) and financial statements</source>
        <translation>Deklarata vjetore e tatimit në fitim (CD) dhe pasqyrat financiare</translation>
    </message>
    <message>
        <source>Annual income tax return (PD)</source>
        <translation>Deklarata vjetore e tatimit në të ardhura (PD)</translation>
    </message>
</context>
<context>
    <name>DeadlinesScreen</name>
    <message>
        <source>The tick was not saved: </source>
        <translation>Shenja nuk u ruajt: </translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Afatet</translation>
    </message>
    <message>
        <source>What </source>
        <translation>Çka i detyrohet </translation>
    </message>
    <message>
        <source> owes ATK and when.</source>
        <translation> ATK-së dhe kur.</translation>
    </message>
    <message>
        <source>VAT by the 20th, payroll and rent withholding by the 15th, quarterly advances by the 15th after the quarter, the annual return by 31 March. A date on a weekend moves to Monday. Ticks are kept on this device.</source>
        <translation>TVSH deri më 20, pagat dhe qiraja deri më 15, paradhëniet tremujore deri më 15 pas tremujorit, deklarata vjetore deri më 31 mars. Data në fundjavë kalon të hënën. Shenjat ruhen në këtë pajisje.</translation>
    </message>
    <message>
        <source>Nothing is due this month for this client.</source>
        <translation>Asgjë nuk ka afat këtë muaj për këtë klient.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periudha</translation>
    </message>
</context>
<context>
    <name>DeclarationsScreen</name>
    <message>
        <source>Submitted</source>
        <translation>Dorëzuar</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Mark as submitted</source>
        <translation>Shëno si të dorëzuar</translation>
    </message>
    <message>
        <source>Back to draft</source>
        <translation>Kthe në draft</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periudha</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Kutitë</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statusi</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Krijuar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Deklarim i ri</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Deklarimet</translation>
    </message>
    <message>
        <source>Tax forms (ATK)</source>
        <translation>Deklaratat tatimore (ATK)</translation>
    </message>
    <message>
        <source>No declarations for the office&apos;s clients yet.</source>
        <translation>Ende asnjë deklaratë për klientët e zyrës.</translation>
    </message>
    <message>
        <source>The tax forms you prepare are listed here, by client, type and period.</source>
        <translation>Deklaratat tatimore që përgatit renditen këtu, sipas klientit, llojit dhe periudhës.</translation>
    </message>
    <message>
        <source>Search declarations…</source>
        <translation>Kërko deklarime…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message numerus="yes">
        <source>%n declarations</source>
        <translation>
            <numerusform>%n deklaratë</numerusform>
            <numerusform>%n deklarata</numerusform>
        </translation>
    </message>
    <message>
        <source>The change was not saved: </source>
        <translation>Ndryshimi nuk u ruajt: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
</context>
<context>
    <name>DocTypeBlocks</name>
    <message>
        <source>Document type</source>
        <translation>Lloji i dokumentit</translation>
    </message>
    <message>
        <source>Import and customs</source>
        <translation>Importi dhe dogana</translation>
    </message>
    <message>
        <source>Line prices are the supplier&apos;s; the landed cost is spread over them when saved.</source>
        <translation>Çmimet e rreshtave janë të furnitorit; vlera kushtuese shpërndahet mbi to kur ruhet.</translation>
    </message>
    <message>
        <source>DUD no.</source>
        <translation>DUD nr.</translation>
    </message>
    <message>
        <source>DUD date</source>
        <translation>Data e DUD</translation>
    </message>
    <message>
        <source>Supplier invoice date</source>
        <translation>Data e faturës së furnitorit</translation>
    </message>
    <message>
        <source>Rate (EUR)</source>
        <translation>Kursi (EUR)</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporti</translation>
    </message>
    <message>
        <source>Customs surcharge</source>
        <translation>Shtesa doganore</translation>
    </message>
    <message>
        <source>Duty %</source>
        <translation>Dogana %</translation>
    </message>
    <message>
        <source>Duty (amount)</source>
        <translation>Dogana (shuma)</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Akciza</translation>
    </message>
    <message>
        <source>Costs after customs</source>
        <translation>Shpenzimet pas doganës</translation>
    </message>
    <message>
        <source>Supplier value</source>
        <translation>Vlera furnizuese</translation>
    </message>
    <message>
        <source>Customs base</source>
        <translation>Baza për doganë</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Dogana</translation>
    </message>
    <message>
        <source>Landed cost</source>
        <translation>Vlera kushtuese</translation>
    </message>
    <message>
        <source>VAT at customs</source>
        <translation>TVSH në doganë</translation>
    </message>
    <message>
        <source>Value with VAT</source>
        <translation>Vlera me TVSH</translation>
    </message>
    <message>
        <source>Export shipment</source>
        <translation>Eksporti</translation>
    </message>
    <message>
        <source>Net weight (kg)</source>
        <translation>Pesha neto (kg)</translation>
    </message>
    <message>
        <source>Gross weight (kg)</source>
        <translation>Pesha bruto (kg)</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kolitë</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontejneri</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Could not open: %1</source>
        <translation>Nuk u hap: %1</translation>
    </message>
    <message>
        <source>Other documents</source>
        <translation>Dokumente tjera</translation>
    </message>
    <message>
        <source>Purchase invoices</source>
        <translation>Faturat e blerjes</translation>
    </message>
    <message>
        <source>Fixed-asset invoices</source>
        <translation>Faturat e mjeteve themelore</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Faturat e shitjes</translation>
    </message>
    <message>
        <source>Expense invoices</source>
        <translation>Faturat e shpenzimeve</translation>
    </message>
    <message>
        <source>Sales from the Z report</source>
        <translation>Shitjet nga Z-raporti</translation>
    </message>
    <message>
        <source>%1 was not stored; nothing of it was kept.</source>
        <translation>%1 nuk u ruajt; nga ky skedar nuk mbeti asgjë.</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Ngarkimi dështoi: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files uploaded</source>
        <translation>
            <numerusform>%n skedar u ngarkua</numerusform>
            <numerusform>%n skedarë u ngarkuan</numerusform>
        </translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Dosje e re</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Krijo</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Emri i dosjes</translation>
    </message>
    <message>
        <source>A folder with that name already exists.</source>
        <translation>Një dosje me këtë emër ekziston tashmë.</translation>
    </message>
    <message>
        <source>Delete the folder &quot;%1&quot;? Its files move to &quot;Other documents&quot;.</source>
        <translation>Ta fshij dosjen &quot;%1&quot;? Skedarët e saj kalojnë te &quot;Dokumente tjera&quot;.</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Fshi dosjen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Which folder?</source>
        <translation>Në cilën dosje?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Riemërto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Emri i skedarit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? The file is removed for good.</source>
        <translation>Ta fshij &quot;%1&quot;? Skedari hiqet përgjithmonë.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>U fshi</translation>
    </message>
    <message>
        <source>the system did not open the file</source>
        <translation>sistemi nuk e hapi skedarin</translation>
    </message>
</context>
<context>
    <name>DocumentViews</name>
    <message>
        <source>No files yet</source>
        <translation>Ende asnjë skedar</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n skedar</numerusform>
            <numerusform>%n skedarë</numerusform>
        </translation>
    </message>
    <message>
        <source>Last upload %1</source>
        <translation>Ngarkimi i fundit %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>nga %1</translation>
    </message>
    <message>
        <source>Invoice %1</source>
        <translation>Fatura %1</translation>
    </message>
</context>
<context>
    <name>DocumentsScreen</name>
    <message>
        <source>Search files…</source>
        <translation>Kërko skedarë…</translation>
    </message>
    <message>
        <source>Click to pick files, or drop them here</source>
        <translation>Kliko për të zgjedhur skedarë, ose lëshoji këtu</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ngarko</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumentet</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n regjistrim</numerusform>
            <numerusform>%n regjistrime</numerusform>
        </translation>
    </message>
    <message>
        <source>Every file of the business in one place: invoices, contracts, bank statements.</source>
        <translation>Çdo skedar i biznesit në një vend: faturat, kontratat, ekstraktet e bankës.</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Fshi dosjen</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Dosje e re</translation>
    </message>
    <message>
        <source>This folder is empty. Upload the invoice, the contract or the bank statement.</source>
        <translation>Kjo dosje është bosh. Ngarko faturën, kontratën apo ekstraktin e bankës.</translation>
    </message>
    <message>
        <source>No document matches the search.</source>
        <translation>Asnjë dokument nuk përputhet me kërkimin.</translation>
    </message>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Po ngarkohen %1 nga %2…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Hape</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Shkarko</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Zhvendos te…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Riemërto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>Preparing the file…</source>
        <translation>Po përgatitet skedari…</translation>
    </message>
    <message>
        <source>Cell %1 held more than 32,767 characters, the most a cell holds: its text was cut there.</source>
        <translation>Qeliza %1 kishte më shumë se 32.767 shenja, sa mban më së shumti një qelizë: teksti i saj u pre aty.</translation>
    </message>
    <message>
        <source>%1 cells held more than 32,767 characters, the most a cell holds (the first: %2): their texts were cut there.</source>
        <translation>%1 qeliza kishin më shumë se 32.767 shenja, sa mban më së shumti një qelizë (e para: %2): tekstet e tyre u prenë aty.</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
</context>
<context>
    <name>DraftFill</name>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n rresht</numerusform>
            <numerusform>%n rreshta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EmployeeEditor</name>
    <message>
        <source>New employee</source>
        <translation>Punëtor i ri</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Numri personal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozita</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Paga bruto</translation>
    </message>
    <message>
        <source>Home address</source>
        <translation>Vendbanimi</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Punëdhënësi</translation>
    </message>
    <message>
        <source>Kind of employment</source>
        <translation>Lloji i punësimit</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Employment contract</source>
        <translation>Kontrata e punës</translation>
    </message>
    <message>
        <source>Indefinite term</source>
        <translation>Për kohë të pacaktuar</translation>
    </message>
    <message>
        <source>Fixed term</source>
        <translation>Për kohë të caktuar</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Data e fillimit të punës</translation>
    </message>
    <message>
        <source>Contract type</source>
        <translation>Lloji i kontratës</translation>
    </message>
    <message>
        <source>End of contract</source>
        <translation>Data e përfundimit</translation>
    </message>
    <message>
        <source>Probation</source>
        <translation>Puna provuese</translation>
    </message>
    <message>
        <source>Annual leave (working days)</source>
        <translation>Pushimi vjetor (ditë pune)</translation>
    </message>
    <message>
        <source>Art. 32: at least 4 weeks, plus one day per five years of service.</source>
        <translation>Neni 32: së paku 4 javë, plus një ditë për çdo 5 vite stazh.</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Orë në javë</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Orari i punës</translation>
    </message>
    <message>
        <source>Break (min)</source>
        <translation>Pushimi gjatë orarit (min)</translation>
    </message>
    <message>
        <source>Signed on</source>
        <translation>Data e nënshkrimit</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Vendi i nënshkrimit</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Ruaj dhe printo kontratën</translation>
    </message>
    <message>
        <source>The employee was not saved: </source>
        <translation>Punëtori nuk u ruajt: </translation>
    </message>
    <message>
        <source>Add the company&apos;s representative in its settings so the contract names who signs.</source>
        <translation>Shto përfaqësuesin e kompanisë te të dhënat e saj që kontrata ta ketë nënshkruesin.</translation>
    </message>
</context>
<context>
    <name>EmployeesTable</name>
    <message>
        <source>Part time</source>
        <translation>Me kohë të pjesshme</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Praktikant</translation>
    </message>
    <message>
        <source>Full time (40 h)</source>
        <translation>Me kohë të plotë (40 orë)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozita</translation>
    </message>
    <message>
        <source>Kind of employment</source>
        <translation>Lloji i punësimit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statusi</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Paga bruto</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Data e fillimit të punës</translation>
    </message>
    <message>
        <source>Contract ends</source>
        <translation>Skadimi i kontratës</translation>
    </message>
    <message>
        <source>Search employees…</source>
        <translation>Kërko punonjësit…</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Të gjitha llojet</translation>
    </message>
    <message>
        <source>Employee directory</source>
        <translation>Drejtoria e punonjësve</translation>
    </message>
    <message numerus="yes">
        <source>%n employees</source>
        <translation>
            <numerusform>%n punonjës</numerusform>
            <numerusform>%n punonjës</numerusform>
        </translation>
    </message>
    <message>
        <source>Employment contract</source>
        <translation>Kontrata e punës</translation>
    </message>
    <message>
        <source>Leave request</source>
        <translation>Kërkesë për pushim</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Something went wrong</source>
        <translation>Diçka shkoi keq</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Provo përsëri</translation>
    </message>
</context>
<context>
    <name>ExpiryCard</name>
    <message numerus="yes">
        <source>expired %n days ago</source>
        <translation>
            <numerusform>ka skaduar para %n dite</numerusform>
            <numerusform>ka skaduar para %n ditësh</numerusform>
        </translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>skadon sot</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days</source>
        <translation>
            <numerusform>skadon pas %n dite</numerusform>
            <numerusform>skadon pas %n ditësh</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>U kontrollua</translation>
    </message>
    <message>
        <source>Show checked</source>
        <translation>Shfaq të kontrolluarat</translation>
    </message>
    <message>
        <source>Medicines expiring</source>
        <translation>Barna që skadojnë</translation>
    </message>
    <message>
        <source>From the purchase book, 90 days ahead. Tick a batch once the shelf is checked. Expired, damaged or falsified products are withdrawn and destroyed (Law 04/L-190, art. 15).</source>
        <translation>Nga libri i blerjeve, 90 ditë përpara. Shëno lotin kur ta kesh kontrolluar raftin. Produktet e skaduara, të dëmtuara ose të falsifikuara tërhiqen dhe asgjësohen (Ligji 04/L-190, neni 15).</translation>
    </message>
    <message>
        <source>No batch expires in the next 90 days.</source>
        <translation>Asnjë lot nuk skadon në 90 ditët e ardhshme.</translation>
    </message>
</context>
<context>
    <name>FilePicker</name>
    <message>
        <source>Files</source>
        <translation>Skedarët</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <translation>%1 është më i madh se %2 MB.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 nuk u lexua dot.</translation>
    </message>
    <message>
        <source>%1: this kind of file is not accepted here.</source>
        <translation>%1: ky lloj skedari nuk pranohet këtu.</translation>
    </message>
</context>
<context>
    <name>FirmDashboardScreen</name>
    <message>
        <source>No company yet</source>
        <translation>Ende asnjë kompani</translation>
    </message>
    <message>
        <source>Apply for the first company; it is created once Merivane approves the application.</source>
        <translation>Apliko për kompaninë e parë; krijohet pasi Merivane e aprovon aplikimin.</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Apliko për kompani</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Paneli</translation>
    </message>
    <message>
        <source>Closing %1 · final deadline %2</source>
        <translation>Mbyllja e periudhës %1 · afati përfundimtar %2</translation>
    </message>
    <message>
        <source>Month-end checklist</source>
        <translation>Lista e mbylljes së muajit</translation>
    </message>
    <message>
        <source>Rules from the law, run on every change. Not a model: no cost, no guessing.</source>
        <translation>Rregulla nga ligji, të kontrolluara në çdo ndryshim. Jo model: pa kosto, pa hamendje.</translation>
    </message>
    <message>
        <source>Closing progress</source>
        <translation>Ecuria e mbylljes</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>e mbyllur</translation>
    </message>
    <message>
        <source>Everything is in.</source>
        <translation>Gjithçka është kryer.</translation>
    </message>
    <message>
        <source>%1 clients · %2 of %3 steps done</source>
        <translation>%1 klientë · %2 nga %3 hapa të kryer</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Sot</translation>
    </message>
    <message numerus="yes">
        <source>%n days past</source>
        <translation>
            <numerusform>kaloi para %n dite</numerusform>
            <numerusform>kaloi para %n ditësh</numerusform>
        </translation>
    </message>
    <message>
        <source>Deadline: %1</source>
        <translation>Afati: %1</translation>
    </message>
    <message>
        <source>Closing of %1: %2, by %3</source>
        <translation>Mbyllja e %1: %2, deri më %3</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>%n ditë</comment>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>Closing of %1: %2 past the deadline of %3</source>
        <translation>Mbyllja e %1: afati i %3 kaloi para %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>%n ditësh</comment>
        <translation>
            <numerusform>%n dite</numerusform>
            <numerusform>%n ditësh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clients not started</source>
        <translation>
            <numerusform>%n klient pa nisur</numerusform>
            <numerusform>%n klientë pa nisur</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the clients</source>
        <translation>Hap klientët</translation>
    </message>
    <message>
        <source>No deadline this week</source>
        <translation>Asnjë afat këtë javë</translation>
    </message>
    <message>
        <source>Produce ATK books</source>
        <translation>Prodho librat ATK</translation>
    </message>
    <message>
        <source>Declare VAT</source>
        <translation>Deklaro TVSH</translation>
    </message>
    <message>
        <source>Contributions &amp; payroll</source>
        <translation>Kontributet &amp; pagat</translation>
    </message>
    <message>
        <source>Declarations submitted</source>
        <translation>Deklarimet e dorëzuara</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>Veprime të shpejta</translation>
    </message>
    <message>
        <source>for the current period</source>
        <translation>për periudhën aktuale</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Deklarim i ri</translation>
    </message>
    <message>
        <source>Prepare a tax form</source>
        <translation>Krijo një deklaratë tatimore</translation>
    </message>
    <message>
        <source>Produce ATK book</source>
        <translation>Prodho libër ATK</translation>
    </message>
    <message>
        <source>Generate the books for ATK</source>
        <translation>Gjenero librat për ATK</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Foto në Excel</translation>
    </message>
    <message>
        <source>Turn photos into a table</source>
        <translation>Konverto fotot në tabelë</translation>
    </message>
    <message>
        <source>New depreciation</source>
        <translation>Zhvlerësim i ri</translation>
    </message>
    <message>
        <source>Record asset depreciation</source>
        <translation>Regjistro zhvlerësimin e aseteve</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Faturë e re</translation>
    </message>
    <message>
        <source>Issue a client invoice</source>
        <translation>Lësho një faturë klienti</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Klient i ri</translation>
    </message>
    <message>
        <source>Add a client to the portfolio</source>
        <translation>Shto një klient në merivane</translation>
    </message>
</context>
<context>
    <name>FiscalCouponCard</name>
    <message>
        <source>The receipt could not be made: %1</source>
        <translation>Kuponi nuk u krijua: %1</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Biznesi</translation>
    </message>
    <message>
        <source>Fiscal coupon</source>
        <translation>Kupon fiskal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Koha</translation>
    </message>
    <message>
        <source>Cancellation coupon</source>
        <translation>Kupon anulimi</translation>
    </message>
    <message>
        <source>Reported to ATK</source>
        <translation>Raportuar në ATK</translation>
    </message>
    <message>
        <source>OFFLINE · not yet reported</source>
        <translation>OFFLINE · ende pa raportuar</translation>
    </message>
    <message>
        <source>Rejected by ATK</source>
        <translation>Refuzuar nga ATK</translation>
    </message>
    <message>
        <source>Print coupon</source>
        <translation>Printo kuponin</translation>
    </message>
    <message>
        <source>Verify at ATK</source>
        <translation>Verifiko në ATK</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Ridërgo</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Kuponi nr.</translation>
    </message>
    <message>
        <source>Daily no.</source>
        <translation>Nr. ditor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>ATK transaction</source>
        <translation>Transaksioni ATK</translation>
    </message>
    <message>
        <source>SEF identifier</source>
        <translation>Nr. identifikues i SEF</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Reason (recorded)</source>
        <translation>Arsyeja (ruhet)</translation>
    </message>
    <message>
        <source>ATK knows this coupon</source>
        <translation>ATK e njeh këtë kupon</translation>
    </message>
    <message>
        <source>ATK did not confirm the coupon</source>
        <translation>ATK nuk e konfirmoi kuponin</translation>
    </message>
    <message>
        <source>This is how ATK reads the QR code, as the citizen app does (test environment).</source>
        <translation>Kështu e lexon ATK kodin QR, si aplikacioni i qytetarit (ambienti i testit).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
</context>
<context>
    <name>FiscalGuideCard</name>
    <message>
        <source>Request for fiscalisation in EDI</source>
        <translation>Kërkesa për fiskalizim në EDI</translation>
    </message>
    <message>
        <source>At %1: Fiskalizimi → Kërkesë për Fiskalizim. ATK gives the unique fiscalisation code; write it here.</source>
        <translation>Te %1: Fiskalizimi → Kërkesë për Fiskalizim. ATK jep kodin unik për fiskalizim; shkruaje këtu.</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Numri i njësisë</translation>
    </message>
    <message>
        <source>Unit number from ARBK</source>
        <translation>Numri i njësisë nga ARBK</translation>
    </message>
    <message>
        <source>The number of the business unit (the shop) in the ARBK register; 1 for a single unit.</source>
        <translation>Numri i njësisë së biznesit (dyqanit) në regjistrin e ARBK-së; 1 për një njësi të vetme.</translation>
    </message>
    <message>
        <source>Go to the form</source>
        <translation>Shko te formulari</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Regjistro arkën</translation>
    </message>
    <message>
        <source>The form below, prefilled with the code and the unit; ATK signs the certificate of this till.</source>
        <translation>Formulari më poshtë, i plotësuar me kodin dhe njësinë; ATK nënshkruan certifikatën e kësaj arke.</translation>
    </message>
    <message>
        <source>Issue a sale</source>
        <translation>Lësho një shitje</translation>
    </message>
    <message>
        <source>Print the first coupon</source>
        <translation>Printo kuponin e parë</translation>
    </message>
    <message>
        <source>Issue a sales invoice with its fiscal coupon and check the QR at ATK.</source>
        <translation>Lësho një faturë shitjeje me kuponin fiskal dhe verifikoje QR-në te ATK.</translation>
    </message>
    <message>
        <source>How to get fiscalised</source>
        <translation>Si fiskalizohesh</translation>
    </message>
    <message>
        <source>Four steps, in order; each turns green when done.</source>
        <translation>Katër hapa, me radhë; secili bëhet i gjelbër kur kryhet.</translation>
    </message>
    <message>
        <source>Unique fiscalisation code</source>
        <translation>Kodi unik për fiskalizim</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Open EDI</source>
        <translation>Hap EDI-n</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>I pranuar</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Në pritje</translation>
    </message>
</context>
<context>
    <name>FiscalRequestDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Send the request</source>
        <translation>Dërgo kërkesën</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Kërkesa u dërgua</translation>
    </message>
    <message>
        <source>Apply for fiscalisation</source>
        <translation>Apliko për fiskalizim</translation>
    </message>
    <message>
        <source>Merivane files the request with ARBK and ATK using your certificate. We let you know when it is accepted.</source>
        <translation>Merivane e dërgon kërkesën te ARBK dhe ATK me certifikatën tënde. Të njoftojmë kur të pranohet.</translation>
    </message>
    <message>
        <source>Note for Merivane (optional)</source>
        <translation>Shënim për Merivane (jo i detyrueshëm)</translation>
    </message>
    <message>
        <source>Apply for a POS (till)</source>
        <translation>Apliko për POS (arkë)</translation>
    </message>
    <message>
        <source>Say what the till is called and where it runs. Merivane registers it with ATK and it starts issuing receipts.</source>
        <translation>Thuaj si quhet arka dhe ku do të punojë. Merivane e regjistron te ATK dhe arka fillon të lëshojë kuponë.</translation>
    </message>
    <message>
        <source>Till name</source>
        <translation>Emri i arkës</translation>
    </message>
    <message>
        <source>POS id</source>
        <translation>ID e POS-it</translation>
    </message>
    <message>
        <source>POS id: 1 for the first till, 2 for the second…</source>
        <translation>ID e POS-it: 1 për arkën e parë, 2 për të dytën…</translation>
    </message>
    <message>
        <source>Where will the till run?</source>
        <translation>Ku do të punojë arka?</translation>
    </message>
    <message>
        <source>On a computer (Mac/Windows)</source>
        <translation>Në kompjuter (Mac/Windows)</translation>
    </message>
    <message>
        <source>On a phone or tablet</source>
        <translation>Në telefon ose tablet</translation>
    </message>
    <message>
        <source>The registration code comes with the guide for this device.</source>
        <translation>Me kodin e regjistrimit të vjen edhe udhëzimi për këtë pajisje.</translation>
    </message>
    <message>
        <source>Email for the code</source>
        <translation>Email për kodin</translation>
    </message>
</context>
<context>
    <name>FiscalRequestsAdminTab</name>
    <message>
        <source>On a phone or tablet</source>
        <translation>Në telefon ose tablet</translation>
    </message>
    <message>
        <source>On a computer (Mac/Windows)</source>
        <translation>Në kompjuter (Mac/Windows)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>The requests could not be read</source>
        <translation>Kërkesat nuk u lexuan</translation>
    </message>
    <message>
        <source>No fiscalisation requests.</source>
        <translation>Asnjë kërkesë për fiskalizim.</translation>
    </message>
    <message>
        <source>Unit fiscalisation</source>
        <translation>Fiskalizimi i njësisë</translation>
    </message>
    <message>
        <source>Till (POS)</source>
        <translation>Arkë (POS)</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Në pritje</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>I pranuar</translation>
    </message>
    <message>
        <source>Rejected.</source>
        <translation>U refuzua.</translation>
    </message>
    <message>
        <source>Merivane is on it; usually 1–3 working days</source>
        <translation>Merivane po merret me këtë; zakonisht 1–3 ditë pune</translation>
    </message>
    <message>
        <source>Fiscalisation number (from EDI)</source>
        <translation>Numri i fiskalizimit (nga EDI)</translation>
    </message>
    <message>
        <source>Till registered</source>
        <translation>Arka e regjistruar</translation>
    </message>
    <message>
        <source>Till not registered yet</source>
        <translation>Arka ende pa regjistruar</translation>
    </message>
    <message>
        <source>Register the till with ATK</source>
        <translation>Regjistro arkën te ATK</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuzo</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Prano</translation>
    </message>
    <message>
        <source>Fiscalisation number from ATK</source>
        <translation>Numri i fiskalizimit nga ATK</translation>
    </message>
    <message>
        <source>Written onto the company; step 2 turns green for the business.</source>
        <translation>Shkruhet te kompania; hapi 2 bëhet i gjelbër te biznesi.</translation>
    </message>
    <message>
        <source>Note to the applicant</source>
        <translation>Shënim për aplikuesin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Request approved</source>
        <translation>Kërkesa u pranua</translation>
    </message>
    <message>
        <source>Request rejected</source>
        <translation>Kërkesa u refuzua</translation>
    </message>
</context>
<context>
    <name>FiscalScreen</name>
    <message>
        <source>Export the SEF log</source>
        <translation>Eksporto log-un e SEF</translation>
    </message>
    <message>
        <source>Company not found</source>
        <translation>Kompania nuk u gjet</translation>
    </message>
    <message>
        <source>This company is not among your companies.</source>
        <translation>Kjo kompani nuk është ndër kompanitë e tua.</translation>
    </message>
    <message>
        <source>Technical registration (Merivane only)</source>
        <translation>Regjistrimi teknik (vetëm Merivane)</translation>
    </message>
    <message>
        <source>Fiscal coupons for sales to final consumers, signed and reported to ATK in real time, with the QR code the citizen scans.</source>
        <translation>Kuponë fiskalë për shitjet te konsumatori i fundit, të nënshkruar dhe të raportuar në ATK në kohë reale, me kodin QR që e skanon qytetari.</translation>
    </message>
    <message>
        <source>Point of sale registered</source>
        <translation>Pika e shitjes e regjistruar</translation>
    </message>
    <message>
        <source>What you need</source>
        <translation>Çfarë ju duhet</translation>
    </message>
    <message>
        <source>ATK test</source>
        <translation>Testi i ATK-së</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Prodhimi</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Numri i njësisë</translation>
    </message>
    <message>
        <source>POS number</source>
        <translation>Numri i POS-it</translation>
    </message>
    <message>
        <source>Operator (employee)</source>
        <translation>Operatori (punëtori)</translation>
    </message>
    <message>
        <source>Location of the point of sale</source>
        <translation>Vendi i pikës së shitjes</translation>
    </message>
    <message>
        <source>Upload key and certificate (PEM)</source>
        <translation>Ngarko çelësin dhe certifikatën (PEM)</translation>
    </message>
    <message>
        <source>Private key (PEM)</source>
        <translation>Çelësi privat (PEM)</translation>
    </message>
    <message>
        <source>Signed certificate (PEM)</source>
        <translation>Certifikata e nënshkruar (PEM)</translation>
    </message>
    <message>
        <source>Fiscalisation number (from EDI)</source>
        <translation>Numri i fiskalizimit (nga EDI)</translation>
    </message>
    <message>
        <source>EDI → Fiskalizimi → Kërkesë për Fiskalizim gives this number.</source>
        <translation>EDI → Fiskalizimi → Kërkesë për Fiskalizim e jep këtë numër.</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID e aplikacionit (ApplicationID)</translation>
    </message>
    <message>
        <source>The number ATK gives the software: for testing it is in the request e-mail. Empty = Merivane&apos;s.</source>
        <translation>Numri që jep ATK për programin: në testim gjendet te emaili i kërkesës. Bosh = ai i Merivane-it.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Regjistro</translation>
    </message>
    <message>
        <source>The company&apos;s NUI, already on the company.</source>
        <translation>NUI-n e kompanisë, që është te kompania.</translation>
    </message>
    <message>
        <source>The fiscalisation number: in EDI, menu Fiskalizimi, &quot;Kërkesë për Fiskalizim&quot;.</source>
        <translation>Numrin e fiskalizimit: në EDI, menyja Fiskalizimi, &quot;Kërkesë për Fiskalizim&quot;.</translation>
    </message>
    <message>
        <source>Unit number and POS number: 1 and 1 for a single point of sale.</source>
        <translation>Numrin e njësisë dhe të POS-it: 1 dhe 1 për një pikë të vetme shitjeje.</translation>
    </message>
    <message>
        <source>Start in the ATK test environment; switch to production once the coupons verify.</source>
        <translation>Fillo në ambientin test të ATK-së; kalo në prodhim kur kuponët verifikohen.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambienti</translation>
    </message>
    <message>
        <source>SEF identifier</source>
        <translation>Nr. identifikues i SEF</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Kuponi nr.</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Regjistro pikën e shitjes</translation>
    </message>
    <message>
        <source>If you already registered with ATK&apos;s onboarder tool, paste the two PEM files it exported.</source>
        <translation>Nëse jeni regjistruar me veglën onboarder të ATK-së, ngjitni dy skedarët PEM që ajo eksportoi.</translation>
    </message>
    <message>
        <source>The key is generated on our server, ATK signs the certificate. The key never leaves the server.</source>
        <translation>Çelësi gjenerohet në serverin tonë, ATK nënshkruan certifikatën. Çelësi nuk del kurrë nga serveri.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>E detyrueshme</translation>
    </message>
    <message>
        <source>Point of sale registered with ATK.</source>
        <translation>Pika e shitjes u regjistrua te ATK.</translation>
    </message>
</context>
<context>
    <name>FiscalStatusCard</name>
    <message>
        <source> · pending with Merivane</source>
        <translation> · në pritje te Merivane</translation>
    </message>
    <message>
        <source> · registered</source>
        <translation> · e regjistruar</translation>
    </message>
    <message>
        <source>Fiscalisation (ATK)</source>
        <translation>Fiskalizimi (ATK)</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>In test</source>
        <translation>Në provë</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Në shqyrtim</translation>
    </message>
    <message>
        <source>Merivane handles the registration with ARBK and ATK for you. Here you see where it stands; there is nothing for you to fill in.</source>
        <translation>Merivane e kryen regjistrimin te ARBK dhe ATK për ty. Këtu sheh ku është puna; nuk ke asgjë për të plotësuar.</translation>
    </message>
    <message>
        <source>Request not accepted: </source>
        <translation>Kërkesa nuk u pranua: </translation>
    </message>
    <message>
        <source>Request is with Merivane · sent </source>
        <translation>Kërkesa është te Merivane · dërguar më </translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Tërhiq</translation>
    </message>
    <message>
        <source>Business certificate</source>
        <translation>Certifikata e biznesit</translation>
    </message>
    <message>
        <source>Missing: send it to </source>
        <translation>Mungon: dërgoje te </translation>
    </message>
    <message>
        <source>Sent with the application</source>
        <translation>Dërguar me aplikimin</translation>
    </message>
    <message>
        <source>Unit at ARBK and request at ATK</source>
        <translation>Njësia te ARBK dhe kërkesa te ATK</translation>
    </message>
    <message>
        <source>Fiscalisation number: </source>
        <translation>Numri i fiskalizimit: </translation>
    </message>
    <message>
        <source>Merivane is on it; usually 1–3 working days</source>
        <translation>Merivane po merret me këtë; zakonisht 1–3 ditë pune</translation>
    </message>
    <message>
        <source>Apply for fiscalisation</source>
        <translation>Apliko për fiskalizim</translation>
    </message>
    <message>
        <source>Till registered with ATK</source>
        <translation>Arka e regjistruar te ATK</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Njësia </translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Prodhimi</translation>
    </message>
    <message>
        <source>ATK test</source>
        <translation>Testi i ATK-së</translation>
    </message>
    <message>
        <source>Opens once ATK accepts the request</source>
        <translation>Hapet pasi ATK ta pranojë kërkesën</translation>
    </message>
    <message>
        <source>Apply for a POS (till)</source>
        <translation>Apliko për POS (arkë)</translation>
    </message>
    <message>
        <source>First receipt</source>
        <translation>Kuponi i parë</translation>
    </message>
    <message>
        <source>Receipts are issued and reported to ATK</source>
        <translation>Kuponët dalin dhe raportohen te ATK</translation>
    </message>
    <message>
        <source>Next: add the employees and give them a PIN at the till</source>
        <translation>Hapi tjetër: shto punëtorët dhe jepu PIN te arka</translation>
    </message>
    <message>
        <source>Ring up a sale at the till and the receipt comes out with a QR</source>
        <translation>Lëshon një shitje te arka dhe kuponi del me QR</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Punëtorët</translation>
    </message>
    <message>
        <source>Till staff</source>
        <translation>Punëtorët e arkës</translation>
    </message>
    <message>
        <source>The till is on ATK&apos;s test environment: receipts come out but do not count yet. Merivane moves it to production after verification.</source>
        <translation>Arka është në ambientin test të ATK-së: kuponët dalin, por nuk vlejnë ende. Merivane e kalon në prodhim pas verifikimit.</translation>
    </message>
    <message>
        <source>Until then the till works, but the receipt is not fiscal. We email you as soon as it opens.</source>
        <translation>Deri atëherë arka punon, por kuponi nuk është fiskal. Të njoftojmë me email sapo të hapet.</translation>
    </message>
    <message>
        <source>Questions? </source>
        <translation>Pyetje? </translation>
    </message>
</context>
<context>
    <name>FleetBoard</name>
    <message>
        <source>New vehicle</source>
        <translation>Veturë e re</translation>
    </message>
    <message>
        <source>No vehicles yet</source>
        <translation>Ende asnjë veturë</translation>
    </message>
    <message>
        <source>Add the first car, then set its class and list price.</source>
        <translation>Shto veturën e parë, pastaj klasën dhe çmimin e listës.</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordScreen</name>
    <message>
        <source>Send the link</source>
        <translation>Dërgo lidhjen</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Kthehu te hyrja</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Kontrollo email-in</translation>
    </message>
    <message>
        <source>If an account exists with this email, the reset link was just sent to </source>
        <translation>Nëse ekziston llogari me këtë email, lidhja për rivendosje sapo u dërgua te </translation>
    </message>
    <message>
        <source>. Open it and set your new password.</source>
        <translation>. Hape dhe vendos fjalëkalimin e ri.</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Rivendos fjalëkalimin</translation>
    </message>
    <message>
        <source>Enter the account&apos;s email; we send you a link for a new password.</source>
        <translation>Shkruaj email-in e llogarisë; të dërgojmë një lidhje për fjalëkalim të ri.</translation>
    </message>
</context>
<context>
    <name>FormEditor</name>
    <message>
        <source>Section title</source>
        <translation>Titull seksioni</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Rresht</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Nëntotal</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Hapësirë</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Emërtimi</translation>
    </message>
    <message>
        <source>Value from</source>
        <translation>Merr vlerën nga</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Shtohet</translation>
    </message>
    <message>
        <source>Subtracted</source>
        <translation>Zbritet</translation>
    </message>
    <message>
        <source>Sums these rows (only those above)</source>
        <translation>Mbledh këta rreshta (vetëm ata mbi të)</translation>
    </message>
    <message>
        <source>Statement form</source>
        <translation>Forma e pasqyrës</translation>
    </message>
    <message>
        <source>Form name</source>
        <translation>Emri i formës</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>The form could not be saved: %1</source>
        <translation>Forma nuk u ruajt: %1</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>The template could not be saved. </source>
        <translation>Shablloni nuk u ruajt. </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Download template</source>
        <translation>Shkarko shabllonin</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Zgjidh skedarin</translation>
    </message>
    <message>
        <source>No rows recognised. Check the headers against the template.</source>
        <translation>Asnjë rresht nuk u njoh. Krahasoji kokat me shabllonin.</translation>
    </message>
    <message>
        <source>Rows that match someone already on file update that record instead of adding a copy.</source>
        <translation>Rreshtat që përputhen me dikë ekzistues e përditësojnë atë, nuk shtojnë kopje.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>%1 rows recognised, %2 skipped</source>
        <translation>%1 rreshta u njohën, %2 u kapërcyen</translation>
    </message>
</context>
<context>
    <name>ImportHubFiles</name>
    <message>
        <source>Type not recognised: pick it</source>
        <translation>Lloji s&apos;u njoh: zgjidhe</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n rresht u importua</numerusform>
            <numerusform>%n rreshta u importuan</numerusform>
        </translation>
    </message>
    <message>
        <source>This kind is imported from an Excel or CSV file.</source>
        <translation>Ky lloj importohet nga një skedar Excel ose CSV.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Asgjë nuk u ruajt.</translation>
    </message>
    <message>
        <source>The client has no bank account yet; add one under Bank &amp; cash.</source>
        <translation>Klienti ende s&apos;ka llogari bankare; shtoje te Banka &amp; arka.</translation>
    </message>
    <message>
        <source>Nothing new in %1: </source>
        <translation>Asgjë e re te %1: </translation>
    </message>
    <message>
        <source>Statement imported into %1: </source>
        <translation>Ekstrakti u importua te %1: </translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>%1 leximet e dokumenteve për këtë muaj janë shpenzuar. Kuota rifillon më 1.</translation>
    </message>
    <message>
        <source>Read: %1 %2. Open the draft to check and save.</source>
        <translation>U lexua: %1 %2. Hape draftin për ta kontrolluar dhe ruajtur.</translation>
    </message>
    <message numerus="yes">
        <source>%n invoices from the book, </source>
        <translation>
            <numerusform>%n faturë nga libri, </numerusform>
            <numerusform>%n fatura nga libri, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new partners, </source>
        <translation>
            <numerusform>%n partner i ri, </numerusform>
            <numerusform>%n partnerë të rinj, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped</source>
        <translation>
            <numerusform>%n rresht i anashkaluar</numerusform>
            <numerusform>%n rreshta të anashkaluar</numerusform>
        </translation>
    </message>
    <message>
        <source> (totals, repeats).</source>
        <translation> (totale, përsëritje).</translation>
    </message>
</context>
<context>
    <name>ImportHubScreen</name>
    <message>
        <source>Items</source>
        <translation>Artikujt</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Blerësit &amp; furnitorët</translation>
    </message>
    <message>
        <source>WM list (payroll)</source>
        <translation>Lista WM (pagat)</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Asetet</translation>
    </message>
    <message>
        <source>Bank statement</source>
        <translation>Ekstrakti bankar</translation>
    </message>
    <message>
        <source>Purchase invoice</source>
        <translation>Faturë blerjeje</translation>
    </message>
    <message>
        <source>Sales invoice</source>
        <translation>Faturë shitjeje</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Libri i shitjes</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Libri i blerjes</translation>
    </message>
    <message>
        <source>Type not recognised: pick it</source>
        <translation>Lloji s&apos;u njoh: zgjidhe</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rreshta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Every import in one place: pick the kind, then the client</source>
        <translation>Çdo import në një vend: zgjidh llojin, pastaj klientin</translation>
    </message>
    <message>
        <source>Drop the files here, or click to choose</source>
        <translation>Tërhiq skedarët këtu, ose kliko për t&apos;i zgjedhur</translation>
    </message>
    <message>
        <source>Excel, CSV, PDF or a photo. The type is recognised; you can change it per file.</source>
        <translation>Excel, CSV, PDF ose foto. Lloji njihet vetë; mund ta ndryshosh për çdo skedar.</translation>
    </message>
    <message>
        <source>Ready to import</source>
        <translation>Gati për import</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Shto skedarë</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Open the draft</source>
        <translation>Hape draftin</translation>
    </message>
    <message>
        <source>Or pick the type yourself</source>
        <translation>Ose zgjidh vetë llojin</translation>
    </message>
    <message>
        <source>Start the imports</source>
        <translation>Nis importet</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Libri:</translation>
    </message>
    <message>
        <source>With VAT</source>
        <translation>Me TVSH</translation>
    </message>
    <message>
        <source>Without VAT</source>
        <translation>Pa TVSH</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Regjistrat</translation>
    </message>
    <message>
        <source>WR list (rent)</source>
        <translation>Lista WR (qiraja)</translation>
    </message>
    <message>
        <source>Clients in bulk</source>
        <translation>Klientë në shumicë</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumentet</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Foto në Excel</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Kontabiliteti</translation>
    </message>
    <message>
        <source>Produce ATK book</source>
        <translation>Prodho libër ATK</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Deklarim i ri</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n skedar</numerusform>
            <numerusform>%n skedarë</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallScreen</name>
    <message>
        <source>For this computer</source>
        <translation>Për këtë kompjuter</translation>
    </message>
    <message>
        <source>HOW TO INSTALL</source>
        <translation>SI INSTALOHET</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Shkarkime</translation>
    </message>
    <message>
        <source>MERIVANE on your computer.</source>
        <translation>MERIVANE në kompjuterin tënd.</translation>
    </message>
    <message>
        <source>A real program for Mac and Windows, in its own window. Sign in with the same account and find the same data.</source>
        <translation>Program i vërtetë për Mac dhe Windows, në dritaren e vet. Kyçesh me të njëjtën llogari dhe gjen të njëjtat të dhëna.</translation>
    </message>
    <message>
        <source>Merivane for Windows</source>
        <translation>Merivane për Windows</translation>
    </message>
    <message>
        <source>Windows 10 or 11 · 64-bit · 16 MB</source>
        <translation>Windows 10 ose 11 · 64-bit · 16 MB</translation>
    </message>
    <message>
        <source>Download for Windows (.exe)</source>
        <translation>Shkarko për Windows (.exe)</translation>
    </message>
    <message>
        <source>Download Merivane-Setup.exe and open it.</source>
        <translation>Shkarko Merivane-Setup.exe dhe hape.</translation>
    </message>
    <message>
        <source>Click Next → Install → Finish. If &quot;Windows protected your PC&quot; appears: More info → Run anyway.</source>
        <translation>Kliko Next → Install → Finish. Nëse del &quot;Windows protected your PC&quot;: More info → Run anyway.</translation>
    </message>
    <message>
        <source>Merivane appears in Start and on the Desktop; it opens in its own window.</source>
        <translation>Merivane del në Start dhe në Desktop; hapet në dritaren e vet.</translation>
    </message>
    <message>
        <source>Merivane for Mac</source>
        <translation>Merivane për Mac</translation>
    </message>
    <message>
        <source>macOS 12 or later · Apple Silicon · 15 MB</source>
        <translation>macOS 12 ose më i ri · Apple Silicon · 15 MB</translation>
    </message>
    <message>
        <source>Download for Mac (.dmg)</source>
        <translation>Shkarko për Mac (.dmg)</translation>
    </message>
    <message>
        <source>Download Merivane.dmg and open it.</source>
        <translation>Shkarko Merivane.dmg dhe hape.</translation>
    </message>
    <message>
        <source>Drag Merivane onto Applications.</source>
        <translation>Tërhiq Merivane te Applications.</translation>
    </message>
    <message>
        <source>The first time, if macOS blocks it: System Settings → Privacy &amp; Security → Open Anyway.</source>
        <translation>Herën e parë, nëse macOS e bllokon: System Settings → Privacy &amp; Security → Open Anyway.</translation>
    </message>
    <message>
        <source>On your phone</source>
        <translation>Në telefon</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Së shpejti</translation>
    </message>
    <message>
        <source>Two apps are coming to the App Store and Google Play. We will email you when they are out.</source>
        <translation>Dy aplikacione vijnë në App Store dhe Google Play. Të njoftojmë me email kur të dalin.</translation>
    </message>
    <message>
        <source>The whole business on your phone: invoices, stock, reports.</source>
        <translation>Gjithë biznesi në telefon: fatura, stoku, raportet.</translation>
    </message>
    <message>
        <source>Fiscal receipts from a phone or tablet.</source>
        <translation>Kuponi fiskal nga telefoni ose tableti.</translation>
    </message>
    <message>
        <source>The same data on the web, Mac and Windows · %1</source>
        <translation>Të njëjtat të dhëna në web, Mac dhe Windows · %1</translation>
    </message>
</context>
<context>
    <name>InvitationScreen</name>
    <message>
        <source>%1 has invited you (%2) to work as the accountant of %3.</source>
        <translation>%1 ju ka ftuar juve (%2) të operoni si kontabilist për kompaninë %3.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Rifresko</translation>
    </message>
    <message>
        <source>This invitation is no longer valid.</source>
        <translation>Kjo ftesë nuk vlen më.</translation>
    </message>
    <message>
        <source>Invitation as accountant</source>
        <translation>Ftesë si kontabilist</translation>
    </message>
    <message>
        <source>You are signed in as %1, but the invitation is for %2. Sign out and use that account.</source>
        <translation>Je kyçur si %1, por ftesa është për %2. Dil dhe hyr me atë llogari.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Sign in with your account to accept</source>
        <translation>Kyçu me llogarinë tënde për ta pranuar</translation>
    </message>
    <message>
        <source>Set a password for your account</source>
        <translation>Vendos një fjalëkalim për llogarinë tënde</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Accept invitation</source>
        <translation>Prano ftesën</translation>
    </message>
    <message>
        <source>Wrong email or password</source>
        <translation>Email ose fjalëkalim i gabuar</translation>
    </message>
    <message>
        <source>Invitation accepted. %1 is among your companies.</source>
        <translation>Ftesa u pranua. %1 është te kompanitë e tua.</translation>
    </message>
</context>
<context>
    <name>InviteAccountantDialog</name>
    <message>
        <source>Who keeps the books of %1?</source>
        <translation>Kush e mban brassovelindin e %1?</translation>
    </message>
    <message>
        <source>Invite an accountant</source>
        <translation>Fto kontabilistin</translation>
    </message>
    <message>
        <source>Enter the accountant&apos;s email and we send the invitation now. You can also do it later from the company&apos;s settings.</source>
        <translation>Shkruaj email-in e kontabilistit dhe i dërgojmë ftesën tani. Mund ta bësh edhe më vonë nga Cilësimet e kompanisë.</translation>
    </message>
    <message>
        <source>The accountant gets an email and, once accepted, works inside this company as in their own.</source>
        <translation>Kontabilisti merr një email dhe, pasi e pranon, punon brenda kësaj kompanie si në të vetën.</translation>
    </message>
    <message>
        <source>Accountant&apos;s email</source>
        <translation>Email-i i kontabilistit</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Shkruaj një email të saktë</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Më vonë</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Dërgo ftesën</translation>
    </message>
    <message>
        <source>Invitation sent to %1</source>
        <translation>Ftesa u dërgua te %1</translation>
    </message>
</context>
<context>
    <name>InvoiceAlerts</name>
    <message>
        <source>VAT </source>
        <translation>TVSH </translation>
    </message>
    <message>
        <source> to pay (sales </source>
        <translation> për pagesë (shitje </translation>
    </message>
    <message>
        <source> credit (sales </source>
        <translation> kredi (shitje </translation>
    </message>
    <message>
        <source>purchases </source>
        <translation>blerje </translation>
    </message>
    <message>
        <source>Turnover %1 is %2: the %3 VAT threshold is passed, registration for VAT is required within 15 days.</source>
        <translation>Qarkullimi %1 është %2: pragu %3 i TVSH-së është kaluar, regjistrimi në TVSH është i detyrueshëm brenda 15 ditësh.</translation>
    </message>
    <message>
        <source>Turnover %1: %2 of the %3 VAT threshold</source>
        <translation>Qarkullimi %1: %2 nga pragu %3 i TVSH-së</translation>
    </message>
</context>
<context>
    <name>InvoiceDesignPanel</name>
    <message>
        <source>Layout</source>
        <translation>Paraqitja</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasike</translation>
    </message>
    <message>
        <source>Colour band</source>
        <translation>Shirit me ngjyrë</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>Own colour (hex)</source>
        <translation>Ngjyrë e juaja (hex)</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Ngjyra</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Ngjyra e tekstit</translation>
    </message>
    <message>
        <source>Print the logo</source>
        <translation>Shfaq logon</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Madhësia e logos</translation>
    </message>
    <message>
        <source>Signature lines (issued by / received by)</source>
        <translation>Nënshkrimet (lëshoi / pranoi)</translation>
    </message>
</context>
<context>
    <name>InvoiceDetail</name>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paguar</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Kthyer</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Mbetur</translation>
    </message>
    <message>
        <source>Invoice </source>
        <translation>Fatura </translation>
    </message>
    <message>
        <source> from </source>
        <translation> nga </translation>
    </message>
    <message>
        <source>Payment to </source>
        <translation>Pagesa në </translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Përshëndetje,</translation>
    </message>
    <message>
        <source>Thank you,</source>
        <translation>Faleminderit,</translation>
    </message>
    <message>
        <source>Please find attached invoice %1 of %2 for %3, due on %4.</source>
        <translation>Bashkangjitur gjeni faturën %1 të datës %2 në shumën %3, me afat pagese %4.</translation>
    </message>
</context>
<context>
    <name>InvoiceDetailDialogs</name>
    <message>
        <source>Record the refund</source>
        <translation>Regjistro kthimin e parave</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Regjistro pagesën</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Paid back via</source>
        <translation>Kthyer përmes</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paguar përmes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>More than is held: </source>
        <translation>Më shumë se sa mbahet: </translation>
    </message>
    <message>
        <source>The accounts could not be read: </source>
        <translation>Llogaritë nuk u lexuan: </translation>
    </message>
    <message>
        <source>Payment recorded</source>
        <translation>Pagesa u regjistrua</translation>
    </message>
    <message>
        <source>How did the customer pay?</source>
        <translation>Si pagoi blerësi?</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartelë</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Tjetër</translation>
    </message>
    <message>
        <source>A fiscal coupon is issued by a till registered with ATK. This company has no registered till (point of sale) yet: open Velmorin and register one, then come back to the invoice.</source>
        <translation>Kuponi fiskal lëshohet nga arka e regjistruar te ATK. Kjo kompani s&apos;ka ende arkë (pikë shitjeje) të regjistruar: hape Velmorin dhe regjistroje, pastaj kthehu te fatura.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Regjistro pikën e shitjes</translation>
    </message>
</context>
<context>
    <name>InvoiceDetailScreen</name>
    <message>
        <source>Description</source>
        <translation>Përshkrimi</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Sasia</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Çmimi</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>The address may have changed.</source>
        <translation>Adresa mund të ketë ndryshuar.</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Lësho</translation>
    </message>
    <message>
        <source>Record the refund</source>
        <translation>Regjistro kthimin e parave</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Regjistro pagesën</translation>
    </message>
    <message>
        <source>Make invoice</source>
        <translation>Kthe në faturë</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Kthim</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Printo</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Dërgo me email</translation>
    </message>
    <message>
        <source>Issue fiscal coupon</source>
        <translation>Lësho kupon fiskal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Cancel invoice</source>
        <translation>Anulo faturën</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Invoiced as </source>
        <translation>Faturuar si </translation>
    </message>
    <message>
        <source>From delivery note </source>
        <translation>Nga fletëdërgesa </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Afati i pagesës</translation>
    </message>
    <message>
        <source>Return of </source>
        <translation>Kthim i </translation>
    </message>
    <message>
        <source>Returned with </source>
        <translation>Kthyer me </translation>
    </message>
    <message>
        <source>View as invoice</source>
        <translation>Shiko si faturë</translation>
    </message>
    <message>
        <source>View as coupon</source>
        <translation>Shiko si kupon</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paguar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>The invoice was not issued: </source>
        <translation>Fatura nuk u lëshua: </translation>
    </message>
    <message>
        <source>The invoice is saved, but not its fixed asset: add it under fixed assets.</source>
        <translation>Fatura u ruajt, por mjeti themelor jo: shtoje te mjetet themelore.</translation>
    </message>
    <message>
        <source>The invoice was not made: </source>
        <translation>Fatura nuk u krijua: </translation>
    </message>
    <message>
        <source>The sale was not saved: </source>
        <translation>Shitja nuk u ruajt: </translation>
    </message>
    <message>
        <source> Press “Return” again to finish it.</source>
        <translation> Shtyp “Kthim” sërish për ta përfunduar.</translation>
    </message>
    <message>
        <source>Return </source>
        <translation>Kthimi </translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock and the money left the till.</source>
        <translation> u regjistrua: malli u kthye në stok dhe paratë dolën nga arka.</translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock and what the customer owes is lowered by </source>
        <translation> u regjistrua: malli u kthye në stok dhe borxhi i blerësit u ul me </translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock, what the customer owes is lowered by </source>
        <translation> u regjistrua: malli u kthye në stok, borxhi i blerësit u ul me </translation>
    </message>
    <message>
        <source> and </source>
        <translation> dhe </translation>
    </message>
    <message>
        <source> left the till.</source>
        <translation> dolën nga arka.</translation>
    </message>
    <message>
        <source>The PDF was not saved: </source>
        <translation>PDF nuk u ruajt: </translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF u ruajt</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Hape</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF nuk u hap</translation>
    </message>
    <message>
        <source>The coupon was not cancelled at ATK, nor the invoice: </source>
        <translation>Kuponi nuk u anulua te ATK, as fatura: </translation>
    </message>
    <message>
        <source>The invoice was not cancelled: </source>
        <translation>Fatura nuk u anulua: </translation>
    </message>
    <message>
        <source>The coupon was cancelled, the invoice was not</source>
        <translation>Kuponi u anulua, fatura jo</translation>
    </message>
    <message>
        <source>The fiscal coupon was cancelled at ATK, but the invoice was not cancelled here. Cancel the invoice again so the books match ATK.</source>
        <translation>Kuponi fiskal u anulua te ATK, por fatura nuk u anulua këtu. Anuloje faturën sërish që librat të përputhen me ATK-në.</translation>
    </message>
    <message>
        <source>Cancel the invoice again</source>
        <translation>Anulo faturën sërish</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorPage</name>
    <message>
        <source>Required</source>
        <translation>E detyrueshme</translation>
    </message>
    <message>
        <source>Fill from PDF or photo</source>
        <translation>Plotëso nga PDF ose foto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pamja</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Lësho</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Përmbajtja</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Dizajni</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numri</translation>
    </message>
    <message>
        <source>Supplier&apos;s invoice no.</source>
        <translation>Nr. i faturës së furnitorit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Payment term (days)</source>
        <translation>Afati i pagesës (ditë)</translation>
    </message>
    <message>
        <source>Reverse charge (service from abroad)</source>
        <translation>Ngarkesë e kundërt (shërbim nga jashtë)</translation>
    </message>
    <message>
        <source>Update the items&apos; purchase price</source>
        <translation>Përditëso çmimin e blerjes te artikujt</translation>
    </message>
    <message>
        <source>Off: the items keep their previous price, e.g. for a one-off offer.</source>
        <translation>E fikur: artikujt e mbajnë çmimin e mëparshëm, p.sh. për një ofertë të njëhershme.</translation>
    </message>
    <message>
        <source>VAT deductible</source>
        <translation>Me të drejtë kreditimi</translation>
    </message>
    <message>
        <source>VAT not deductible</source>
        <translation>Pa të drejtë kreditimi</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Hyrja</translation>
    </message>
    <message>
        <source>A sentence above the lines, e.g. the period or the contract.</source>
        <translation>Një fjali mbi rreshtat, p.sh. periudha ose kontrata.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rreshtat</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Shto rresht</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Pamja e drejtpërdrejtë</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorSave</name>
    <message>
        <source>Invoice issued and posted</source>
        <translation>Fatura u lëshua dhe u regjistrua</translation>
    </message>
    <message>
        <source>Invoice saved</source>
        <translation>Fatura u ruajt</translation>
    </message>
    <message>
        <source>The invoice is saved, but not its fixed asset: add it under fixed assets.</source>
        <translation>Fatura u ruajt, por mjeti themelor jo: shtoje te mjetet themelore.</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorScreen</name>
    <message>
        <source>New invoice</source>
        <translation>Faturë e re</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>Blerje e re</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pamja</translation>
    </message>
    <message>
        <source>The invoice was not saved: </source>
        <translation>Fatura nuk u ruajt: </translation>
    </message>
    <message>
        <source>The item was not saved: </source>
        <translation>Artikulli nuk u ruajt: </translation>
    </message>
</context>
<context>
    <name>InvoiceFill</name>
    <message>
        <source>Read from the PDF</source>
        <translation>Lexuar nga PDF-ja</translation>
    </message>
    <message>
        <source>No partner found on the document</source>
        <translation>Në dokument nuk u gjet partneri</translation>
    </message>
    <message>
        <source>New · will be created</source>
        <translation>I ri · do të krijohet</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partneri</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Afati i pagesës</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rreshtat</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>The lines add up to %1; the document says %2. Check the lines.</source>
        <translation>Rreshtat bëjnë %1; dokumenti thotë %2. Kontrolloji rreshtat.</translation>
    </message>
    <message>
        <source>The form is filled with these values and the current lines are replaced. Check everything against the document before you save.</source>
        <translation>Formulari mbushet me këto vlera dhe rreshtat e tanishëm zëvendësohen. Kontrolloje gjithçka me dokumentin para se ta ruash.</translation>
    </message>
    <message>
        <source>Document reads this month: %1 of %2</source>
        <translation>Lexime dokumentesh këtë muaj: %1 nga %2</translation>
    </message>
    <message>
        <source>Fill the form</source>
        <translation>Plotëso formularin</translation>
    </message>
    <message>
        <source>What kind of purchase is this?</source>
        <translation>Çfarë blerje është kjo?</translation>
    </message>
    <message>
        <source>Goods for resale: goes into stock.</source>
        <translation>Mall për shitje: hyn në stok.</translation>
    </message>
    <message>
        <source>A service or an expense of the year: power, rent, materials.</source>
        <translation>Shërbim ose shpenzim i vitit: rrymë, qira, material.</translation>
    </message>
    <message>
        <source>A fixed asset: machinery, equipment, furniture. Under 1,000 € it becomes an expense.</source>
        <translation>Mjet themelor: makineri, pajisje, mobilie. Nën 1.000 € kalon vetë te shpenzimet.</translation>
    </message>
    <message>
        <source>No invoice was recognised in this file.</source>
        <translation>Në këtë skedar nuk u njoh asnjë faturë.</translation>
    </message>
    <message>
        <source>As per invoice </source>
        <translation>Sipas faturës </translation>
    </message>
    <message>
        <source>The new partner was not saved: </source>
        <translation>Partneri i ri nuk u ruajt: </translation>
    </message>
    <message>
        <source>Filled from the PDF. Check the fields before you issue.</source>
        <translation>U plotësua nga PDF-ja. Kontrolloji fushat para se ta lëshosh.</translation>
    </message>
    <message>
        <source>The PDF is larger than 4 MB.</source>
        <translation>PDF-ja është më e madhe se 4 MB.</translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>%1 leximet e dokumenteve për këtë muaj janë shpenzuar. Kuota rifillon më 1.</translation>
    </message>
    <message>
        <source>The PDF could not be read. </source>
        <translation>PDF-ja nuk u lexua dot. </translation>
    </message>
</context>
<context>
    <name>InvoiceList</name>
    <message>
        <source>New invoice</source>
        <translation>Faturë e re</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>Blerje e re</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vonuar</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Lëshuar</translation>
    </message>
    <message>
        <source>Partly paid</source>
        <translation>Pjesërisht paguar</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paguar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anuluar</translation>
    </message>
</context>
<context>
    <name>InvoicePaper</name>
    <message>
        <source>Page</source>
        <translation>Faqe</translation>
    </message>
</context>
<context>
    <name>InvoiceRow</name>
    <message>
        <source>Due date</source>
        <translation>Afati i pagesës</translation>
    </message>
    <message>
        <source>Entered by</source>
        <translation>Krijuar nga</translation>
    </message>
    <message>
        <source>VAT not deductible</source>
        <translation>Pa të drejtë kreditimi</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Mbetur</translation>
    </message>
</context>
<context>
    <name>InvoiceSections</name>
    <message>
        <source>Billed to</source>
        <translation>Blerësi</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>With VAT</source>
        <translation>Me TVSH</translation>
    </message>
    <message>
        <source>VAT by rate</source>
        <translation>TVSH sipas normave</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Faqe</translation>
    </message>
</context>
<context>
    <name>InvoiceSheet</name>
    <message>
        <source>PRO-FORMA / OFFER</source>
        <translation>PRO-FATURË / OFERTË</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>POROSI</translation>
    </message>
    <message>
        <source>INVOICE</source>
        <translation>FATURË</translation>
    </message>
    <message>
        <source>PURCHASE INVOICE</source>
        <translation>FATURË BLERJEJE</translation>
    </message>
    <message>
        <source>DUD no.</source>
        <translation>DUD nr.</translation>
    </message>
    <message>
        <source>DUD date</source>
        <translation>Data e DUD</translation>
    </message>
    <message>
        <source>Rate (EUR)</source>
        <translation>Kursi (EUR)</translation>
    </message>
    <message>
        <source>Net weight (kg)</source>
        <translation>Pesha neto (kg)</translation>
    </message>
    <message>
        <source>Gross weight (kg)</source>
        <translation>Pesha bruto (kg)</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Kolitë</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontejneri</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periudha</translation>
    </message>
    <message>
        <source>Supplier&apos;s invoice no.</source>
        <translation>Nr. i faturës së furnitorit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Afati i pagesës</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>Nr. personal</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Nr. i lejes</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Përshkrimi</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Sasia</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Njësia</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Çmimi</translation>
    </message>
    <message>
        <source>Rabat %</source>
        <translation>Rabati %</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Totali</comment>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Supplier value</source>
        <translation>Vlera furnizuese</translation>
    </message>
    <message>
        <source>Landed cost</source>
        <translation>Vlera kushtuese</translation>
    </message>
    <message>
        <source>Before discount</source>
        <translation>Para zbritjes</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Zbritja</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Gjithsej</comment>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paguar</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Mbetur</translation>
    </message>
    <message>
        <source>The issuer is not registered for VAT.</source>
        <translation>Lëshuesi nuk është i regjistruar në TVSH.</translation>
    </message>
    <message>
        <source>Reverse charge: VAT accounted for by the recipient.</source>
        <translation>Ngarkesë e kundërt: TVSH-në e llogarit marrësi.</translation>
    </message>
    <message>
        <source>Export: VAT 0 % under Law 05/L-037 art. 31.</source>
        <translation>Eksport: TVSH 0 % sipas Ligjit 05/L-037, neni 31.</translation>
    </message>
    <message>
        <source>Fiscal coupon</source>
        <translation>Kupon fiskal</translation>
    </message>
    <message>
        <source>ATK transaction</source>
        <translation>Transaksioni ATK</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Faturuesi</translation>
    </message>
    <message>
        <source>Stamp (V.v.)</source>
        <translation>V.v.</translation>
    </message>
    <message>
        <source>Received by</source>
        <translation>Pranuesi i faturës</translation>
    </message>
</context>
<context>
    <name>InvoicesScreen</name>
    <message>
        <source>Outstanding</source>
        <translation>Mbetur</translation>
    </message>
    <message>
        <source>Summary invoice</source>
        <translation>Faturë përmbledhëse</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Faturat e shitjes</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Blerjet</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Sales journal</source>
        <translation>Ditari i shitjeve</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Ende asnjë faturë</translation>
    </message>
    <message>
        <source>Create the first invoice for this company.</source>
        <translation>Krijo faturën e parë për këtë kompani.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Të hapura</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Të vonuara</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Të paguara</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Draftet</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>Column filters</source>
        <translation>Filtrat sipas kolonave</translation>
    </message>
    <message>
        <source>Summary invoice </source>
        <translation>Fatura përmbledhëse </translation>
    </message>
    <message>
        <source> created</source>
        <translation> u krijua</translation>
    </message>
</context>
<context>
    <name>IssueChecks</name>
    <message>
        <source>Not enough in stock</source>
        <translation>Nuk ka stok të mjaftueshëm</translation>
    </message>
    <message>
        <source>Issue anyway</source>
        <translation>Lësho gjithsesi</translation>
    </message>
    <message>
        <source>Stock comes from the purchase book: what was bought can be sold. Issue anyway?</source>
        <translation>Stoku vjen nga libri i blerjeve: shitet ajo që është blerë. Ta lëshojmë gjithsesi?</translation>
    </message>
    <message>
        <source>The stock could not be read, the invoice was not issued: </source>
        <translation>Stoku nuk u lexua, fatura nuk u lëshua: </translation>
    </message>
</context>
<context>
    <name>IssueRules</name>
    <message>
        <source>%1: %2 asked, %3 in stock</source>
        <translation>%1: kërkohen %2, në stok %3</translation>
    </message>
    <message>
        <source>Not in stock: %1 has %2, asked %3. The administrator can allow selling without stock in the settings.</source>
        <translation>S&apos;ka stok: %1 ka %2, kërkohen %3. Administratori mund ta lejojë shitjen pa stok te cilësimet.</translation>
    </message>
    <message>
        <source>PURCHASE INVOICE</source>
        <translation>FATURË BLERJEJE</translation>
    </message>
    <message>
        <source>Under 1,000 €: recorded as an expense, not as a fixed asset (no depreciation).</source>
        <translation>Vlera është nën 1.000 €: u regjistrua si shpenzim, jo si mjet themelor (nuk amortizohet).</translation>
    </message>
</context>
<context>
    <name>ItemEditor</name>
    <message>
        <source>New item</source>
        <translation>Artikull i ri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kodi</translation>
    </message>
    <message>
        <source>Other barcodes</source>
        <translation>Barkode të tjera</translation>
    </message>
    <message>
        <source>Separate with commas. For a pack: 6*code (scanning adds 6).</source>
        <translation>Ndaji me presje. Për pako: 6*kodi (skanimi shton 6 copë).</translation>
    </message>
    <message>
        <source>Group in the till</source>
        <translation>Grupi në kasë</translation>
    </message>
    <message>
        <source>Coffee, Drinks, Pizza… the till&apos;s buttons</source>
        <translation>Kafe, Pije, Pica… butonat e kasës</translation>
    </message>
    <message>
        <source>Nowhere (sold as is)</source>
        <translation>Askund (shitet si është)</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kuzhina</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Banak</translation>
    </message>
    <message>
        <source>Prepared at</source>
        <translation>Përgatitet në</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>Çmimi i shitjes</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>Çmimi i blerjes</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Njësia</translation>
    </message>
    <message>
        <source>From the unit word</source>
        <translation>Sipas fjalës së njësisë</translation>
    </message>
    <message>
        <source>ATK unit</source>
        <translation>Njësia sipas ATK-së</translation>
    </message>
    <message>
        <source>ATK category</source>
        <translation>Kategoria sipas ATK-së</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>Norma e TVSH-së</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Shërbim</translation>
    </message>
    <message>
        <source>Track stock</source>
        <translation>Ndiq stokun</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stoku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>On the coupon: </source>
        <translation>Në kupon: </translation>
    </message>
    <message>
        <source>The item was not saved: </source>
        <translation>Artikulli nuk u ruajt: </translation>
    </message>
</context>
<context>
    <name>ItemsScreen</name>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stoku</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Shërbim</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikujt</translation>
    </message>
    <message>
        <source>Stock list (Excel)</source>
        <translation>Lista e stokut (Excel)</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Artikull i ri</translation>
    </message>
    <message>
        <source>Items &amp; services</source>
        <translation>Artikujt &amp; shërbimet</translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Kartela e artikullit</translation>
    </message>
    <message>
        <source>Open card</source>
        <translation>Hap kartelën</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>Ende asnjë artikull</translation>
    </message>
</context>
<context>
    <name>LeaseEditor</name>
    <message>
        <source>New lease</source>
        <translation>Kontratë e re</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>Qiradhënësi</translation>
    </message>
    <message>
        <source>Premises or object</source>
        <translation>Lokali ose objekti</translation>
    </message>
    <message>
        <source>Monthly rent</source>
        <translation>Qiraja mujore</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>Withhold 9 % for ATK</source>
        <translation>Mbaj 9 % për ATK</translation>
    </message>
    <message>
        <source>On for a private landlord; off when the landlord is a business that invoices.</source>
        <translation>Aktiv për qiradhënës person fizik; joaktiv kur qiradhënësi është biznes që lëshon faturë.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>The lease was not saved: </source>
        <translation>Kontrata nuk u ruajt: </translation>
    </message>
</context>
<context>
    <name>LeaveDialogs</name>
    <message>
        <source>Save and print</source>
        <translation>Ruaj dhe printo</translation>
    </message>
    <message>
        <source>Sick leave</source>
        <translation>Pushim mjekësor</translation>
    </message>
    <message>
        <source>Compassionate leave</source>
        <translation>Pushim i përdëllimit</translation>
    </message>
    <message>
        <source>Parental leave</source>
        <translation>Pushim prindëror</translation>
    </message>
    <message>
        <source>Unpaid leave</source>
        <translation>Pushim pa pagesë</translation>
    </message>
    <message>
        <source>Annual leave</source>
        <translation>Pushim vjetor</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Miratuar</translation>
    </message>
    <message>
        <source>Approved with changes</source>
        <translation>Miratuar me ndryshim</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Refuzuar</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Në pritje</translation>
    </message>
    <message numerus="yes">
        <source>%n working days</source>
        <translation>
            <numerusform>%n ditë pune</numerusform>
            <numerusform>%n ditë pune</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave request</source>
        <translation>Kërkesë për pushim</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Punëtori</translation>
    </message>
    <message>
        <source>Kind of leave</source>
        <translation>Lloji i pushimit</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Arsyeja</translation>
    </message>
    <message>
        <source>The leave request was not saved: </source>
        <translation>Kërkesa nuk u ruajt: </translation>
    </message>
    <message>
        <source>Leave decision</source>
        <translation>Vendimi për pushim</translation>
    </message>
    <message>
        <source>Approved as requested</source>
        <translation>Miratohet sipas kërkesës</translation>
    </message>
    <message>
        <source>Not approved as requested (other dates)</source>
        <translation>Nuk miratohet siç është kërkuar (data tjera)</translation>
    </message>
    <message>
        <source>Request rejected</source>
        <translation>Refuzohet kërkesa</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Vërejtje</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>The decision was not saved: </source>
        <translation>Vendimi nuk u ruajt: </translation>
    </message>
    <message>
        <source>The leave request was not deleted: </source>
        <translation>Kërkesa nuk u fshi: </translation>
    </message>
    <message>
        <source>%1 of %2 days of annual leave left this year</source>
        <translation>Mbetur %1 nga %2 ditë pushim vjetor këtë vit</translation>
    </message>
</context>
<context>
    <name>LeavesSection</name>
    <message>
        <source>Leave request</source>
        <translation>Kërkesë për pushim</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Pushimet</translation>
    </message>
    <message>
        <source>Annual days used </source>
        <translation>Ditë vjetore të shfrytëzuara </translation>
    </message>
    <message>
        <source>Annual days left</source>
        <translation>Ditë vjetore të mbetura</translation>
    </message>
    <message>
        <source>On leave today</source>
        <translation>Në pushim sot</translation>
    </message>
    <message>
        <source>Sick today</source>
        <translation>Mjekësore sot</translation>
    </message>
    <message>
        <source>Art. 32: at least 4 weeks, +1 day per 5 years of service; art. 37.6: at least 10 consecutive working days, the rest by 30 June of the next year; art. 59: sick leave up to 20 working days a year at 100 %.</source>
        <translation>Neni 32: së paku 4 javë, +1 ditë për 5 vite stazh; neni 37.6: së paku 10 ditë pune të pandërprera, pjesa tjetër deri më 30 qershor të vitit tjetër; neni 59: mjekësori deri 20 ditë pune në vit me 100 %.</translation>
    </message>
    <message>
        <source>No leave requests yet. The employee&apos;s request goes on page one, the decision on page two.</source>
        <translation>Ende asnjë kërkesë për pushim. Kërkesa e punëtorit del në faqen e parë, vendimi në të dytën.</translation>
    </message>
    <message>
        <source>Print request and decision</source>
        <translation>Printo kërkesën dhe vendimin</translation>
    </message>
</context>
<context>
    <name>LedgerScreen</name>
    <message>
        <source>Manual entry</source>
        <translation>Regjistrim manual</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Brassovelindi</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Ditari</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Libri i madh</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Plani kontabël</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Regjistrimi u ruajt</translation>
    </message>
</context>
<context>
    <name>LetterheadCard</name>
    <message>
        <source>That file is not an image.</source>
        <translation>Ai skedar nuk është imazh.</translation>
    </message>
    <message>
        <source>No logo yet. PNG or JPEG, up to 1 MB.</source>
        <translation>Ende pa logo. PNG ose JPEG, deri në 1 MB.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hiqe</translation>
    </message>
    <message>
        <source>Change logo</source>
        <translation>Ndrysho logon</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Shto logon</translation>
    </message>
    <message>
        <source>The image is larger than 1 MB.</source>
        <translation>Imazhi është më i madh se 1 MB.</translation>
    </message>
</context>
<context>
    <name>LineEditor</name>
    <message>
        <source>Description</source>
        <translation>Përshkrimi</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Sasia</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Njësia</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Çmimi</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Zbritje %</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>Norma e TVSH-së</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Hiq rreshtin</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Skadon</translation>
    </message>
    <message>
        <source>Batch (lot)</source>
        <translation>Lot (seria)</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Nr. serik</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Linked to the item</source>
        <translation>I lidhur me artikullin</translation>
    </message>
    <message>
        <source>In stock: </source>
        <translation>Në stok: </translation>
    </message>
    <message>
        <source>Linked to the item list: this purchase adds to its stock.</source>
        <translation>I lidhur me artikujt: kjo blerje i shtohet stokut.</translation>
    </message>
    <message>
        <source>Create item </source>
        <translation>Krijo artikullin </translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>S&apos;ka stok</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Invoice for Blerja</source>
        <translation>Faturë për Blerja</translation>
    </message>
    <message>
        <source>Create an invoice from Alfa for Blerja Sh.p.k., consulting, 100 €</source>
        <translation>Krijo një faturë nga Alfa për Blerja Sh.p.k., konsulencë, 100 €</translation>
    </message>
    <message>
        <source>Invoice F-2026-0042 is created: 100.00 € net and 18.00 € VAT, 118.00 € in all. Payment is due on 04.04.2026. I did not e-mail it, as you asked.</source>
        <translation>Fatura F-2026-0042 u krijua: 100,00 € neto dhe 18,00 € TVSH, gjithsej 118,00 €. Afati i pagesës është 04.04.2026. Nuk e dërgova me email, siç kërkove.</translation>
    </message>
    <message>
        <source>VAT due date for February</source>
        <translation>Afati i TVSH-së për shkurt</translation>
    </message>
    <message>
        <source>E-mail it</source>
        <translation>Dërgoja me email</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Konsulencë</translation>
    </message>
</context>
<context>
    <name>ManualEntryForm</name>
    <message>
        <source>Manual entry</source>
        <translation>Regjistrim manual</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Përshkrimi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Shto rresht</translation>
    </message>
    <message>
        <source>Debit and credit must be equal</source>
        <translation>Debi dhe kredi duhet të jenë të barabarta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debi</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredi</translation>
    </message>
    <message>
        <source>The journal could not be read: </source>
        <translation>Ditari nuk u lexua: </translation>
    </message>
</context>
<context>
    <name>MessageList</name>
    <message>
        <source>Open</source>
        <translation>Hape</translation>
    </message>
</context>
<context>
    <name>ModulePicker</name>
    <message>
        <source>Accounting</source>
        <translation>Brassovelindi</translation>
    </message>
    <message>
        <source>Fiscal till (SEF)</source>
        <translation>Arka fiskale SEF</translation>
    </message>
    <message>
        <source>Shop till</source>
        <translation>Shitja (dyqan)</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lokali</translation>
    </message>
    <message>
        <source>Field agent</source>
        <translation>Agjenti</translation>
    </message>
    <message>
        <source>Clinic</source>
        <translation>Klinika</translation>
    </message>
    <message>
        <source>Books, VAT, declarations, payroll</source>
        <translation>Librat, TVSH, deklarimet, pagat</translation>
    </message>
    <message>
        <source>Fiscal receipts and the ATK reports</source>
        <translation>Kuponët fiskalë dhe raportet për ATK</translation>
    </message>
    <message>
        <source>The shop&apos;s till, items and stock</source>
        <translation>Arka e dyqanit, artikujt dhe stoku</translation>
    </message>
    <message>
        <source>Tables, orders and the kitchen</source>
        <translation>Tavolinat, porositë dhe kuzhina</translation>
    </message>
    <message>
        <source>Sales on the road, orders and debts</source>
        <translation>Shitja në terren, porositë dhe borxhet</translation>
    </message>
    <message>
        <source>Fleet, contracts and returns</source>
        <translation>Flota, kontratat dhe kthimet</translation>
    </message>
    <message>
        <source>Appointments, patients and the till</source>
        <translation>Terminet, pacientët dhe arka</translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>NewClientWizard</name>
    <message>
        <source>New client</source>
        <translation>Klient i ri</translation>
    </message>
    <message>
        <source>Add a business to the client directory.</source>
        <translation>Shto një biznes të ri në drejtorinë e klientëve.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteti</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>Finances</source>
        <translation>Financat</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Përmbledhje</translation>
    </message>
    <message>
        <source>Who is the new client?</source>
        <translation>Kush është klienti i ri?</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</source>
        <translation>Fillo ta shkruash emrin dhe zgjidhe nga regjistri i ARBK-së: NUI, qyteti dhe forma ligjore plotësohen vetë. Nëse s&apos;e gjen, shkruaji vetë.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Emri i kompanisë</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Forma ligjore</translation>
    </message>
    <message>
        <source>No NUI yet? Continue without it</source>
        <translation>Nuk e ke? Vazhdo pa të</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Qyteti</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>E regjistruar në TVSH</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Numri fiskal</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>Numri i TVSH-së</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Note for Merivane</source>
        <translation>Shënim për Merivane</translation>
    </message>
    <message>
        <source>Anything we should know: two units, a new VAT number…</source>
        <translation>Diçka që duhet ta dimë: dy njësi, numër i ri TVSH-je…</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane e shqyrton aplikimin dhe e hap kompaninë, zakonisht brenda ditës. Të njoftojmë me email.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Send application</source>
        <translation>Dërgo aplikimin</translation>
    </message>
    <message>
        <source>Create client</source>
        <translation>Krijo klientin</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Njësitë e biznesit</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Të liruara / 0 %</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Diçka shkoi keq</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Aplikimi u dërgua. Kompania krijohet pasi të aprovohet.</translation>
    </message>
    <message>
        <source>Client created</source>
        <translation>Klienti u krijua</translation>
    </message>
</context>
<context>
    <name>NewDeclarationDialog</name>
    <message>
        <source>New declaration</source>
        <translation>Deklarim i ri</translation>
    </message>
    <message>
        <source>Pick the clients; each form is prepared from their data.</source>
        <translation>Zgjidh klientët; çdo deklaratë përgatitet nga të dhënat e tyre.</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zgjidh të gjithë</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Muaji</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Tremujori</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Viti</translation>
    </message>
    <message>
        <source>Boxes (defaults)</source>
        <translation>Fushat (paracaktim)</translation>
    </message>
    <message>
        <source>Declare with zero</source>
        <translation>Deklaro me zero</translation>
    </message>
    <message>
        <source>Declare wages with zero</source>
        <translation>Deklaro pagat me zero</translation>
    </message>
    <message>
        <source>Services 9 %</source>
        <translation>Shërbime 9 %</translation>
    </message>
    <message>
        <source>Trade 3 %</source>
        <translation>Tregti 3 %</translation>
    </message>
    <message>
        <source>Applies to everyone selected; change a single one in the list afterwards.</source>
        <translation>Zbatohet për të gjithë të zgjedhurit; ndryshoje për secilin te lista më pas.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Të zgjedhur</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>s&apos;i duhet</translation>
    </message>
    <message>
        <source>No client needs this form.</source>
        <translation>Asnjë klient nuk e ka këtë deklaratë.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Nis</translation>
    </message>
    <message>
        <source>The clients&apos; records could not be read: </source>
        <translation>Të dhënat e klientëve nuk u lexuan: </translation>
    </message>
    <message>
        <source>Replace submitted declarations?</source>
        <translation>Të zëvendësohen deklaratat e dorëzuara?</translation>
    </message>
    <message>
        <source>These are submitted already and would be replaced by new drafts:</source>
        <translation>Këto janë dorëzuar tashmë dhe do të zëvendësohen me draft të ri:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zëvendëso</translation>
    </message>
    <message>
        <source>Preparing stopped at %1: %2. Declarations prepared before it: %3.</source>
        <translation>Përgatitja u ndal te %1: %2. Deklarata të përgatitura para saj: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n declarations prepared</source>
        <translation>
            <numerusform>%n deklaratë u përgatit</numerusform>
            <numerusform>%n deklarata u përgatitën</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewPasswordScreen</name>
    <message>
        <source>Choose a new password for your account.</source>
        <translation>Zgjidh një fjalëkalim të ri për llogarinë tënde.</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Përsërite fjalëkalimin</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>Fjalëkalimet nuk përputhen</translation>
    </message>
    <message>
        <source>Save the password</source>
        <translation>Ruaj fjalëkalimin</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Fjalëkalimi u ndryshua</translation>
    </message>
</context>
<context>
    <name>NotFoundScreen</name>
    <message>
        <source>Nothing here</source>
        <translation>Asgjë këtu</translation>
    </message>
    <message>
        <source>The address may have changed.</source>
        <translation>Adresa mund të ketë ndryshuar.</translation>
    </message>
    <message>
        <source>Back to the dashboard</source>
        <translation>Kthehu te paneli</translation>
    </message>
</context>
<context>
    <name>NotInOfficeState</name>
    <message>
        <source>Companies</source>
        <translation>Kompanitë</translation>
    </message>
    <message>
        <source>This client is not in your office.</source>
        <translation>Ky klient nuk është në zyrën tënde.</translation>
    </message>
</context>
<context>
    <name>OperationForm</name>
    <message>
        <source>Opening balances</source>
        <translation>Saldot fillestare</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Kompensimi</translation>
    </message>
    <message>
        <source>Moving money</source>
        <translation>Bartja e mjeteve</translation>
    </message>
    <message>
        <source>Advance received</source>
        <translation>Avans i marrë</translation>
    </message>
    <message>
        <source>Advance paid</source>
        <translation>Avans i dhënë</translation>
    </message>
    <message>
        <source>Year-end closing</source>
        <translation>Mbyllja e vitit</translation>
    </message>
    <message>
        <source>Account balances on the first day in Merivane. Any difference goes to 3100.</source>
        <translation>Gjendja e llogarive në ditën e parë në Merivane. Diferenca shkon te 3100.</translation>
    </message>
    <message>
        <source>What a partner owes us and what we owe them cancel out.</source>
        <translation>Borxhi i partnerit ndaj nesh dhe yni ndaj tij mbyllen me njëri-tjetrin.</translation>
    </message>
    <message>
        <source>Money from the till to the bank or back.</source>
        <translation>Para nga arka në bankë ose nga banka në arkë.</translation>
    </message>
    <message>
        <source>A buyer pays before the invoice.</source>
        <translation>Blerësi paguan para se të lëshohet fatura.</translation>
    </message>
    <message>
        <source>We pay a supplier before their invoice.</source>
        <translation>I paguajmë furnitorit para faturës së tij.</translation>
    </message>
    <message>
        <source>The year&apos;s revenue and expenses are closed to 3200, profit or loss of the year.</source>
        <translation>Të hyrat dhe shpenzimet e vitit mbyllen te 3200 Fitimi/humbja e vitit.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Viti</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Në</translation>
    </message>
    <message>
        <source>Paid through</source>
        <translation>Paguar përmes</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Regjistro</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partneri</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debi</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredi</translation>
    </message>
    <message>
        <source>Choose two different accounts.</source>
        <translation>Zgjidh dy llogari të ndryshme.</translation>
    </message>
    <message>
        <source>This year has no revenue or expenses to close.</source>
        <translation>Ky vit nuk ka të hyra ose shpenzime për t&apos;u mbyllur.</translation>
    </message>
    <message>
        <source>This year was closed before; the new entry replaces the old one.</source>
        <translation>Ky vit është mbyllur më parë; regjistrimi i ri e zëvendëson të vjetrin.</translation>
    </message>
</context>
<context>
    <name>OperationsScreen</name>
    <message>
        <source>Accounting operations</source>
        <translation>Veprimet kontabël</translation>
    </message>
    <message>
        <source>Postings with no invoice: opening balances, offsets, transfers, advances and the year-end closing.</source>
        <translation>Regjistrime pa faturë: saldot fillestare, kompensimet, bartjet, avanset dhe mbyllja e vitit.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Të regjistruara</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Regjistrimi u ruajt</translation>
    </message>
</context>
<context>
    <name>Partner</name>
    <message>
        <source>Customer</source>
        <translation>Blerës</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Furnitor</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Të dyja</translation>
    </message>
</context>
<context>
    <name>PartnerEditor</name>
    <message>
        <source>New partner</source>
        <translation>Partner i ri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Private individual (no NUI)</source>
        <translation>Person fizik (pa NUI)</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Numri fiskal</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>Numri i TVSH-së</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Qyteti</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Payment term (days)</source>
        <translation>Afati i pagesës (ditë)</translation>
    </message>
    <message>
        <source>Buyer&apos;s documents</source>
        <translation>Dokumentet e blerësit</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>Nr. personal</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Nr. i lejes</translation>
    </message>
    <message>
        <source>Documents shown</source>
        <translation>Dokumentet e paraqitura</translation>
    </message>
    <message>
        <source>The partner was not saved: </source>
        <translation>Partneri nuk u ruajt: </translation>
    </message>
</context>
<context>
    <name>PartnerPicker</name>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>No partners yet. Type a name to create one.</source>
        <translation>Ende pa partnerë. Shkruaj emrin për ta krijuar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partneri</translation>
    </message>
    <message>
        <source>Private person (no NUI)</source>
        <translation>Person fizik (pa NUI)</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>Numri i TVSH-së</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Qyteti</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>Nr. personal</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Nr. i lejes</translation>
    </message>
    <message>
        <source>Documents shown</source>
        <translation>Dokumentet e paraqitura</translation>
    </message>
    <message>
        <source>Create and select</source>
        <translation>Krijo dhe zgjidh</translation>
    </message>
    <message>
        <source>New customer or supplier</source>
        <translation>Blerës ose furnitor i ri</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Krijo</translation>
    </message>
    <message>
        <source>Choose or create</source>
        <translation>Zgjidh ose krijo</translation>
    </message>
    <message>
        <source>The partner was not created: </source>
        <translation>Partneri nuk u krijua: </translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Blerësi</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Furnitori</translation>
    </message>
</context>
<context>
    <name>PartnersScreen</name>
    <message>
        <source>New partner</source>
        <translation>Partner i ri</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Blerësit &amp; furnitorët</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Open card</source>
        <translation>Hap kartelën</translation>
    </message>
    <message>
        <source>No partners yet</source>
        <translation>Ende asnjë partner</translation>
    </message>
</context>
<context>
    <name>PayrollActions</name>
    <message>
        <source>Payroll posted to the ledger</source>
        <translation>Pagat u regjistruan në ditar</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>Ndryshimi nuk u ruajt.</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Numri personal</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Pagat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Import employees from Excel or CSV</source>
        <translation>Importo punëtorët nga Excel ose CSV</translation>
    </message>
    <message>
        <source>One row per employee: name, personal number, position, gross salary, IBAN, start date. The first row holds the headers; their order does not matter. Download the template to see the layout.</source>
        <translation>Një rresht për punëtor: emri, numri personal, pozita, paga bruto, IBAN, data e fillimit. Rreshti i parë mban kokat; rendi nuk ka rëndësi. Shkarko shabllonin për ta parë formatin.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n rresht u importua</numerusform>
            <numerusform>%n rreshta u importuan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PayrollScreen</name>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>not in this month&apos;s payroll</source>
        <translation>s&apos;është në pagat e muajit</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Punëtorët</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Paga bruto</translation>
    </message>
    <message>
        <source>Trusti 5&#xa0;% (employee)</source>
        <translation>Trusti 5&#xa0;% (punëtori)</translation>
    </message>
    <message>
        <source>Income tax</source>
        <translation>Tatimi në paga</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Trusti 5&#xa0;% (employer)</source>
        <translation>Trusti 5&#xa0;% (punëdhënësi)</translation>
    </message>
    <message>
        <source>Employer cost</source>
        <translation>Kosto e punëdhënësit</translation>
    </message>
    <message>
        <source>The employees could not be read: </source>
        <translation>Punëtorët nuk u lexuan: </translation>
    </message>
    <message>
        <source>The payslips could not be read: </source>
        <translation>Fletëpagesat nuk u lexuan: </translation>
    </message>
    <message>
        <source>Bank list (net salaries, Excel)</source>
        <translation>Lista për bankë (neto, Excel)</translation>
    </message>
    <message>
        <source>No employees yet</source>
        <translation>Ende asnjë punëtor</translation>
    </message>
    <message>
        <source>Salary calculator</source>
        <translation>Kalkulatori i pagës</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Importo listën</translation>
    </message>
    <message>
        <source>New employee</source>
        <translation>Punëtor i ri</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Pagat</translation>
    </message>
    <message>
        <source>Gross → Trusti 5&#xa0;% → income tax → net. Employer adds 5&#xa0;%.</source>
        <translation>Bruto → Trusti 5&#xa0;% → tatimi → neto. Punëdhënësi shton 5&#xa0;%.</translation>
    </message>
    <message>
        <source>Run payroll for %1</source>
        <translation>Llogarit pagat për %1</translation>
    </message>
    <message>
        <source>Add %1 to the payroll of %2</source>
        <translation>Shto %1 në pagat e %2</translation>
    </message>
    <message>
        <source>Payroll posted to the ledger</source>
        <translation>Pagat u regjistruan në ditar</translation>
    </message>
    <message>
        <source>WM/CM form totals</source>
        <translation>Totalet për formularin WM/CM</translation>
    </message>
</context>
<context>
    <name>PayrollTexts</name>
    <message>
        <source>Primary (brackets 0 / 8 / 10&#xa0;%)</source>
        <translation>Primar (shkallët 0 / 8 / 10&#xa0;%)</translation>
    </message>
    <message>
        <source>Secondary (flat 10&#xa0;%)</source>
        <translation>Sekondar (10&#xa0;% fiks)</translation>
    </message>
    <message>
        <source>Main job: 5&#xa0;% pension, then 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above (Law 08/L-142).</source>
        <translation>Puna kryesore: 5&#xa0;% Trusti, pastaj 0&#xa0;% deri 250&#xa0;€, 8&#xa0;% deri 450&#xa0;€, 10&#xa0;% mbi (Ligji 08/L-142).</translation>
    </message>
    <message>
        <source>Second job: 5&#xa0;% pension, then 10&#xa0;% on everything, no tax-free band.</source>
        <translation>Punë e dytë: 5&#xa0;% Trusti, pastaj 10&#xa0;% mbi gjithçka, pa bandën pa tatim.</translation>
    </message>
    <message>
        <source>Law 08/L-142 on personal income tax: 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above, after the 5&#xa0;% pension contribution; before 23 August 2024: 0&#xa0;% up to 80&#xa0;€, 4&#xa0;% to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above. Law 04/L-101 on pension funds: 5&#xa0;% + 5&#xa0;%. Same as ATK&apos;s calculator.</source>
        <translation>Ligji 08/L-142 për tatimin në të ardhurat personale: 0&#xa0;% deri 250&#xa0;€, 8&#xa0;% deri 450&#xa0;€, 10&#xa0;% mbi, pas kontributit 5&#xa0;% në Trust; para 23 gushtit 2024: 0&#xa0;% deri 80&#xa0;€, 4&#xa0;% deri 250&#xa0;€, 8&#xa0;% deri 450&#xa0;€, 10&#xa0;% mbi. Ligji 04/L-101 për fondet pensionale: 5&#xa0;% + 5&#xa0;%. Njësoj si kalkulatori i ATK-së.</translation>
    </message>
</context>
<context>
    <name>PdfService</name>
    <message>
        <source>These characters have no font on this computer and will not print: %1</source>
        <translation>Këto shenja nuk kanë shkronja në këtë kompjuter dhe nuk shtypen: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Printo</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Ruaj PDF</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zmadho</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zvogëlo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>The file was not saved: %1</source>
        <translation>Skedari nuk u ruajt: %1</translation>
    </message>
</context>
<context>
    <name>PeriodClosing</name>
    <message>
        <source>To process</source>
        <translation>Për procesim</translation>
    </message>
    <message>
        <source>In review</source>
        <translation>Në rishikim</translation>
    </message>
    <message>
        <source>Ready to file</source>
        <translation>Gati për deklarim</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Dorëzuar</translation>
    </message>
</context>
<context>
    <name>PhotoToExcelScreen</name>
    <message>
        <source>Download Excel</source>
        <translation>Shkarko Excel</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Foto në Excel</translation>
    </message>
    <message>
        <source>Pull the lines out of invoice photos into Excel</source>
        <translation>Nxirr artikujt nga fotot e faturave në Excel</translation>
    </message>
    <message>
        <source>Add photos</source>
        <translation>Shto foto</translation>
    </message>
    <message>
        <source>No sheet yet</source>
        <translation>Ende asnjë fletë</translation>
    </message>
    <message>
        <source>Add photos of invoices; the lines read from them are listed here and downloaded as one Excel.</source>
        <translation>Shto foto faturash; rreshtat e lexuar renditen këtu dhe shkarkohen si një Excel.</translation>
    </message>
    <message>
        <source>Photos (JPG, PNG) or PDFs of invoices, several at once. Each one is read for %1 and counts against the monthly quota; nothing is saved to the books, you get the Excel.</source>
        <translation>Foto (JPG, PNG) ose PDF të faturave, disa njëherësh. Secila lexohet për %1 dhe llogaritet në kuotën mujore; asgjë nuk ruhet në libra, ti merr Excel-in.</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n skedar</numerusform>
            <numerusform>%n skedarë</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rresht</numerusform>
            <numerusform>%n rreshta</numerusform>
        </translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>%1 leximet e dokumenteve për këtë muaj janë shpenzuar. Kuota rifillon më 1.</translation>
    </message>
    <message>
        <source>%1 read, %2 not recognised</source>
        <translation>%1 u lexuan, %2 nuk u njohën</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>U shkarkua %1</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
</context>
<context>
    <name>PickTable</name>
    <message>
        <source>The file could not be read. </source>
        <translation>Skedari nuk u lexua dot. </translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabela</translation>
    </message>
</context>
<context>
    <name>Posting</name>
    <message>
        <source>The journal entry was not saved: the debit %1 does not equal the credit %2. Check the document&apos;s amounts.</source>
        <translation>Regjistrimi në libër nuk u ruajt: debia %1 nuk barazohet me kredinë %2. Kontrolloni shumat e dokumentit.</translation>
    </message>
</context>
<context>
    <name>ProduceBookDialog</name>
    <message>
        <source>Produce book</source>
        <translation>Prodho libër</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Load the rows and produce the official layout, monthly or quarterly.</source>
        <translation>Ngarko rreshtat dhe prodho formatin zyrtar, mujor ose tremujor.</translation>
    </message>
    <message>
        <source>Both books</source>
        <translation>Të dy librat</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libri</translation>
    </message>
    <message>
        <source>Choose the client</source>
        <translation>Zgjidh klientin</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Ndarja</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mujore</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Tremujore</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Viti</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Muajt</translation>
    </message>
    <message>
        <source>One book for each. With the quarterly division the months chosen set the quarters.</source>
        <translation>Nga një libër për secilin. Me ndarjen tremujore, muajt e zgjedhur caktojnë tremujorët.</translation>
    </message>
    <message>
        <source>Source of the rows</source>
        <translation>Burimi i rreshtave</translation>
    </message>
    <message>
        <source>From registered invoices</source>
        <translation>Nga faturat e regjistruara</translation>
    </message>
    <message>
        <source>From documents</source>
        <translation>Nga dokumentet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Produce</source>
        <translation>Prodho</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rreshta</translation>
    </message>
    <message>
        <source>An Excel or CSV list: date, number, partner, NUI, VAT number and the bases by rate (18 %, 8 %, exempt) or a total. It is mapped into the ATK columns.</source>
        <translation>Një listë Excel ose CSV: data, numri, partneri, NUI, numri i TVSH-së dhe bazat sipas normës (18 %, 8 %, të liruara) ose një total. Vendoset në kolonat e ATK-së.</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Të liruara / 0 %</translation>
    </message>
    <message>
        <source>The invoices on file for the client, in the %1 layout.</source>
        <translation>Faturat e regjistruara të klientit, në formatin %1.</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Zgjidh skedarin</translation>
    </message>
    <message>
        <source>Producing stopped: %1. Books stored before the error: %2.</source>
        <translation>Prodhimi u ndal: %1. Libra të ruajtur para gabimit: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n books produced</source>
        <translation>
            <numerusform>%n libër u prodhua</numerusform>
            <numerusform>%n libra u prodhuan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skedar</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dosje skedarësh</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosje</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Pseudonim</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shkurtore</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>I panjohur</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Shiko në:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Emri i skedarit:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Skedarë të llojit:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dosja:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Hap</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ruaj</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Zgjidh</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Ruaj si</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Gjej dosjen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Përpara</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Kthehu prapa</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Shko përpara</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dosja mëmë</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Shko te dosja mëmë</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Krijo dosje të re</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Krijo një dosje të re</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Dosje e re</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Dosje e &amp;re</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Pamje liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Pamje me hollësi</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Kalo në pamjen e listës</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Kalo në pamjen me hollësi</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Shiriti anësor</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista e vendeve dhe e faqeshënuesve</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Vendet e fundit</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Skedarët</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dosjet</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Riemërto</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Fshi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hiq</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Shfaq skedarët e &amp;fshehur</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Shfaq </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ekziston tashmë.
Dëshiron ta zëvendësosh?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Skedari nuk u gjet.
Kontrollo që emri i skedarit është i saktë.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dosja nuk u gjet.
Kontrollo që emri i dosjes është i saktë.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; është i mbrojtur nga shkrimi.
Ta fshij gjithsesi?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Je i sigurt që do ta fshish &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dosja nuk u fshi dot.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Të gjithë skedarët (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Të gjithë skedarët (*)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Madhësia</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ndryshuar më</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kompjuteri im</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompjuteri</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ruaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Mbyll</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Mbyll pa ruajtur</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Shkruaj një vlerë:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zhbëj</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ribëj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Prit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ngjit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Përzgjidh të gjitha</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Shfaq hollësitë...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Fshih hollësitë...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Madhësia e faqes:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Gjerësia:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Lartësia:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Burimi i letrës:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientimi</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertikale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Horizontale e përmbysur</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Vertikale e përmbysur</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Kufijtë</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>kufiri i sipërm</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>kufiri i majtë</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>kufiri i djathtë</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>kufiri i poshtëm</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Faqosja</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Radha e faqeve:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Faqe për fletë:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sipas dëshirës</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetra (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inç (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pika (pt)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Ruaji të gjitha</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Po</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Po për të &amp;gjitha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Jo</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>J&amp;o për të gjitha</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ndërprit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo sërish</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Shpërfill</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hidh poshtë</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ndihmë</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zbato</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rivendos</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rikthe parazgjedhjet</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Shtyp</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Shtyp</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opsionet &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opsionet &lt;&lt;</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Shtyp në skedar ...</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Shkruaj skedarin PDF</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Skedar vendor</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Të gjitha faqet</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Faqet tek</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Faqet çift</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Faqe të shënuara gabim</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Vlera &apos;Nga&apos; s&apos;mund të jetë më e madhe se &apos;Deri&apos;.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ekziston tashmë.
Dëshiron ta mbishkruash?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 është dosje.
Zgjidh një emër tjetër skedari.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Në skedarin %1 nuk mund të shkruhet.
Zgjidh një emër tjetër skedari.</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Shtyp në skedar (PDF)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Parapamja e shtypjes</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Faqja pasuese</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Faqja e mëparshme</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Faqja e parë</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Faqja e fundit</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Sa gjerësia</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Sa faqja</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zmadho</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zvogëlo</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertikale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Shfaq një faqe</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Shfaq faqet përballë</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Shfaq të gjitha faqet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Shtyp</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Faqosja</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Faqosja</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksporto në PDF</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printeri</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Emri:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Vetitë</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Vendndodhja:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Parapamja</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Lloji:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Skedari i daljes:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Rrëshqit këtu</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Skaji i majtë</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Në krye</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Skaji i djathtë</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Në fund</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Një faqe majtas</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Një faqe lart</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Një faqe djathtas</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Një faqe poshtë</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rrëshqit majtas</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rrëshqit lart</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rrëshqit djathtas</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rrëshqit poshtë</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zhbëj</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ribëj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Prit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopjo</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopjo &amp;adresën e lidhjes</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ngjit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Përzgjidh të gjitha</translation>
    </message>
</context>
<context>
    <name>RailToggle</name>
    <message>
        <source>Expand menu</source>
        <translation>Hap menynë</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Mbyll menynë</translation>
    </message>
</context>
<context>
    <name>ReceiptTexts</name>
    <message>
        <source>TAXPAYER</source>
        <translation>TATIMPAGUESI</translation>
    </message>
    <message>
        <source>UNIT NAME</source>
        <translation>EMRI I NJËSISË</translation>
    </message>
    <message>
        <source>UNIT NUMBER</source>
        <translation>NUMRI I NJËSISË</translation>
    </message>
    <message>
        <source>UNIT ADDRESS</source>
        <translation>ADRESA E NJËSISË</translation>
    </message>
    <message>
        <source>CITY</source>
        <translation>VENDI</translation>
    </message>
    <message>
        <source>PHONE</source>
        <translation>TELEFONI</translation>
    </message>
    <message>
        <source>NF-NUI</source>
        <translation>NF-NUI</translation>
    </message>
    <message>
        <source>VAT NUMBER</source>
        <translation>NUMRI I TVSH-SË</translation>
    </message>
    <message>
        <source>EMPLOYEE NAME</source>
        <translation>EMRI I PUNËTORIT</translation>
    </message>
    <message>
        <source>FISCAL RECEIPT</source>
        <translation>KUPON FISKAL</translation>
    </message>
    <message>
        <source>CANCELLED FISCAL RECEIPT</source>
        <translation>KUPON FISKAL I ANULUAR</translation>
    </message>
    <message>
        <source>FISCAL RETURN RECEIPT</source>
        <translation>KUPON FISKAL I KTHIMIT</translation>
    </message>
    <message>
        <source>COPY OF RECEIPT</source>
        <translation>KOPJE E KUPONIT</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>FISCAL RECEIPT NO.</source>
        <translation>KUPON FISKAL NR.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATË</translation>
    </message>
    <message>
        <source>CANCELLATION REASON</source>
        <translation>ARSYEJA E ANULIMIT</translation>
    </message>
    <message>
        <source>RETURNS FISCAL RECEIPT NO.</source>
        <translation>KTHEN KUPONIN FISKAL NR.</translation>
    </message>
    <message>
        <source>ITEM</source>
        <translation>ARTIKULLI</translation>
    </message>
    <message>
        <source>QTY X PRICE</source>
        <translation>SASIA X ÇMIMI</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>SHUMA</translation>
    </message>
    <message>
        <source>TOTAL TO PAY</source>
        <translation>TOTALI PËR PAGESË</translation>
    </message>
    <message>
        <source>PAYMENT METHOD</source>
        <translation>MËNYRA E PAGESËS</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>KESH</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>KARTELË</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VAUÇER</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ÇEK</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>TJETËR</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>no VAT</source>
        <translation>pa TVSH</translation>
    </message>
    <message>
        <source>TOTAL WITHOUT VAT</source>
        <translation>TOTALI PA TVSH</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>ZBRITJA</translation>
    </message>
    <message>
        <source>ITEMS</source>
        <translation>ARTIKUJ</translation>
    </message>
    <message>
        <source>DATE AND TIME</source>
        <translation>DATA DHE ORA</translation>
    </message>
    <message>
        <source>SEF IDENTIFICATION NO.</source>
        <translation>NR. IDENTIFIKUES I SEF</translation>
    </message>
    <message>
        <source>ATK TRANSACTION</source>
        <translation>TRANSAKSIONI ATK</translation>
    </message>
    <message>
        <source>DAILY FISCAL RECEIPT NO.</source>
        <translation>KUPON FISKAL DITOR NR.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Ju faleminderit!</translation>
    </message>
</context>
<context>
    <name>RentCalendar</name>
    <message>
        <source>No vehicles yet</source>
        <translation>Ende asnjë veturë</translation>
    </message>
    <message>
        <source>Add the first car, then set its class and list price.</source>
        <translation>Shto veturën e parë, pastaj klasën dhe çmimin e listës.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervuar</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Jashtë</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vonesë</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Mbyllura</translation>
    </message>
    <message>
        <source>In service</source>
        <translation>Në servis</translation>
    </message>
    <message>
        <source>Tap a free day to reserve; tap a bar to open the contract.</source>
        <translation>Kliko një ditë të lirë për rezervim; kliko shiritin për kontratën.</translation>
    </message>
</context>
<context>
    <name>RentDashboard</name>
    <message>
        <source>Free</source>
        <translation>Të lira</translation>
    </message>
    <message>
        <source>Rented</source>
        <translation>Me qira</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vonesë</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>Shfrytëzimi</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Këtë muaj</translation>
    </message>
    <message>
        <source>last month %1</source>
        <translation>muajin e kaluar %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cars are not back on time</source>
        <translation>
            <numerusform>%n veturë nuk është kthyer në kohë</numerusform>
            <numerusform>%n vetura nuk janë kthyer në kohë</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendari</translation>
    </message>
    <message>
        <source>Handovers today</source>
        <translation>Dorëzime sot</translation>
    </message>
    <message>
        <source>Returns today</source>
        <translation>Kthime sot</translation>
    </message>
</context>
<context>
    <name>RentDialogs</name>
    <message>
        <source>Hand over the car</source>
        <translation>Dorëzo veturën</translation>
    </message>
    <message>
        <source>The car goes out now: km, fuel and condition at handover go on the contract.</source>
        <translation>Vetura del tani: km, karburanti dhe gjendja në dorëzim shkojnë në kontratë.</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Dorëzimi</translation>
    </message>
    <message>
        <source>Km at handover</source>
        <translation>Km në dorëzim</translation>
    </message>
    <message>
        <source>Fuel at handover</source>
        <translation>Karburanti në dorëzim</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozita</translation>
    </message>
    <message>
        <source>Condition and equipment at handover</source>
        <translation>Gjendja dhe pajisjet në dorëzim</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Ruaj dhe printo kontratën</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Kthe veturën</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Kthyer</translation>
    </message>
    <message>
        <source>Km at return</source>
        <translation>Km në kthim</translation>
    </message>
    <message>
        <source>Km at handover %1</source>
        <translation>Km në dorëzim %1</translation>
    </message>
    <message>
        <source>Fuel at return</source>
        <translation>Karburanti në kthim</translation>
    </message>
    <message>
        <source>Condition at return</source>
        <translation>Gjendja në kthim</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Shtesat</translation>
    </message>
    <message>
        <source>What the extras are for (fuel, damage, delay)</source>
        <translation>Për çka janë shtesat (karburant, dëme, vonesë)</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Para të gatshme</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartelë</translation>
    </message>
    <message>
        <source>Close the contract and issue the coupon</source>
        <translation>Mbyll kontratën dhe lësho kuponin</translation>
    </message>
    <message>
        <source>%1 km over the limit</source>
        <translation>%1 km mbi kufirin</translation>
    </message>
    <message>
        <source>A paid sales invoice is written for %1 (%2 × %3, plus extras).</source>
        <translation>Shkruhet faturë shitjeje e paguar prej %1 (%2 × %3, plus shtesat).</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>The fiscal coupon goes to ATK: the business has a fiscal device.</source>
        <translation>Kuponi fiskal shkon te ATK: biznesi ka pajisje fiskale.</translation>
    </message>
    <message>
        <source>The deposit of %1 goes back to the customer.</source>
        <translation>Depozita prej %1 i kthehet klientit.</translation>
    </message>
    <message>
        <source>The car is free again; the return time goes into the contract book.</source>
        <translation>Vetura është sërish e lirë; koha e kthimit shënohet në librin e kontratave.</translation>
    </message>
    <message>
        <source>Contract %1 closed; the sale is saved, but the fiscal receipt failed: %2</source>
        <translation>Kontrata %1 u mbyll; shitja u ruajt, por kuponi fiskal dështoi: %2</translation>
    </message>
    <message>
        <source>Contract %1 closed; the sale is in the books, no fiscal device.</source>
        <translation>Kontrata %1 u mbyll; shitja është në libra, pa pajisje fiskale.</translation>
    </message>
    <message>
        <source>Contract %1 closed, coupon %2.</source>
        <translation>Kontrata %1 u mbyll, kuponi %2.</translation>
    </message>
</context>
<context>
    <name>RentScreen</name>
    <message>
        <source>Withholding tax</source>
        <translation>Tatimi në burim</translation>
    </message>
    <message>
        <source>Rent posted</source>
        <translation>Qiraja u regjistrua</translation>
    </message>
    <message>
        <source>The rent was not posted: </source>
        <translation>Qiraja nuk u regjistrua: </translation>
    </message>
    <message>
        <source>New lease</source>
        <translation>Kontratë e re</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Qiraja</translation>
    </message>
    <message>
        <source>Leases, the monthly rent run and the 9 % withheld for ATK (WR).</source>
        <translation>Kontratat e qirasë, regjistrimi mujor dhe 9 % që mbahen për ATK (WR).</translation>
    </message>
    <message>
        <source>Post rent for </source>
        <translation>Regjistro qiranë për </translation>
    </message>
    <message>
        <source>Also posts %1, not posted yet.</source>
        <translation>Regjistron edhe %1, që s&apos;është regjistruar ende.</translation>
    </message>
    <message>
        <source>Also posts %1 earlier months not posted yet, from %2.</source>
        <translation>Regjistron edhe %1 muaj të mëparshëm që s&apos;janë regjistruar ende, nga %2.</translation>
    </message>
    <message>
        <source>No leases yet</source>
        <translation>Ende pa kontrata qiraje</translation>
    </message>
    <message>
        <source>Add the premises or vehicles the company rents. Rent to a private person carries 9 % withholding; the app posts it and prepares WR.</source>
        <translation>Shto lokalin ose automjetin që kompania e merr me qira. Qiraja ndaj personit fizik ka 9 % tatim në burim; aplikacioni e regjistron dhe përgatit WR-në.</translation>
    </message>
    <message>
        <source>WR totals</source>
        <translation>Totalet për WR</translation>
    </message>
    <message>
        <source>Rent agreed</source>
        <translation>Qiraja e kontraktuar</translation>
    </message>
    <message>
        <source>Net to the landlord</source>
        <translation>Neto për qiradhënësin</translation>
    </message>
    <message>
        <source>The 9 % withheld is declared and paid to ATK on the WR form by the 15th of the following month. The landlord receives the net amount.</source>
        <translation>9 % e mbajtur deklarohet dhe paguhet në ATK me formularin WR deri më 15 të muajit pasues. Qiradhënësi merr shumën neto.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>No withholding (business landlord)</source>
        <translation>Pa tatim në burim (qiradhënës biznes)</translation>
    </message>
    <message>
        <source>posted through</source>
        <translation>regjistruar deri</translation>
    </message>
</context>
<context>
    <name>RentSettingsPage</name>
    <message>
        <source>Discount in %</source>
        <translation>Zbritje në %</translation>
    </message>
    <message>
        <source>Seasonal price</source>
        <translation>Çmim sezonal</translation>
    </message>
    <message>
        <source>All vehicles</source>
        <translation>Të gjitha veturat</translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/ditë</translation>
    </message>
    <message>
        <source>Min. days</source>
        <translation>Min. ditë</translation>
    </message>
    <message>
        <source>Standard deposit</source>
        <translation>Depozita standarde</translation>
    </message>
    <message>
        <source>Km included per day (0 = unlimited)</source>
        <translation>Km të përfshira në ditë (0 = pa kufi)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>No locations yet: the company&apos;s city is used.</source>
        <translation>Ende asnjë lokacion: përdoret qyteti i kompanisë.</translation>
    </message>
    <message>
        <source>Add location</source>
        <translation>Shto lokacion</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokacionet</translation>
    </message>
    <message>
        <source>No extras yet.</source>
        <translation>Ende asnjë shtesë.</translation>
    </message>
    <message>
        <source>Add extra</source>
        <translation>Shto shtesë</translation>
    </message>
    <message>
        <source>Price per day</source>
        <translation>Çmimi ditor</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Shtesat</translation>
    </message>
    <message>
        <source>Rules for one car beat rules for a class, which beat rules for all cars. Discounts need a minimum of days; seasonal prices need a period.</source>
        <translation>Rregullat për një veturë kanë përparësi ndaj atyre për klasë, dhe ato ndaj rregullave për të gjitha veturat. Zbritjet kërkojnë minimum ditësh; çmimet sezonale kërkojnë periudhë.</translation>
    </message>
    <message>
        <source>No rules yet: every car goes at its list price.</source>
        <translation>Ende asnjë rregull: çdo veturë shkon me çmimin e listës.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Shto rregull</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Valid from</source>
        <translation>E vlefshme nga</translation>
    </message>
    <message>
        <source>Valid to</source>
        <translation>E vlefshme deri</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Zbritja (%)</translation>
    </message>
    <message>
        <source>Price rules</source>
        <translation>Rregullat e çmimeve</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Dorëzimi</translation>
    </message>
    <message>
        <source>Agreed return</source>
        <translation>Kthimi i caktuar</translation>
    </message>
    <message>
        <source>Test quote</source>
        <translation>Llogaritje prove</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hiqe</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Për ditë</translation>
    </message>
    <message>
        <source>Once per contract</source>
        <translation>Një herë për kontratë</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshije</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vetura</translation>
    </message>
    <message>
        <source>Rate: </source>
        <translation>Çmimi: </translation>
    </message>
    <message>
        <source>e.g. Summer 2027</source>
        <translation>p.sh. Vera 2027</translation>
    </message>
</context>
<context>
    <name>RentShared</name>
    <message numerus="yes">
        <source>%n days × </source>
        <translation>
            <numerusform>%n ditë × </numerusform>
            <numerusform>%n ditë × </numerusform>
        </translation>
    </message>
    <message>
        <source>Discount %1 %</source>
        <translation>Zbritja %1 %</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Shtesat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
</context>
<context>
    <name>RentTones</name>
    <message>
        <source>Free</source>
        <translation>Të lira</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervuar</translation>
    </message>
    <message>
        <source>Rented until %1</source>
        <translation>Me qira deri %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vonesë</translation>
    </message>
    <message>
        <source>In service until %1</source>
        <translation>Në servis deri %1</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Jashtë</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Mbyllura</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anuluar</translation>
    </message>
</context>
<context>
    <name>RentacarController</name>
    <message>
        <source>The rental %1 is not open: it was closed or cancelled already.</source>
        <translation>Qiraja %1 nuk është e hapur: është mbyllur ose anuluar tashmë.</translation>
    </message>
    <message>
        <source>The car %1 has been sold or disposed of already; it is not sold again.</source>
        <translation>Vetura %1 është shitur ose nxjerrë nga përdorimi tashmë; nuk shitet sërish.</translation>
    </message>
</context>
<context>
    <name>RentacarScreen</name>
    <message>
        <source>What the law asks</source>
        <translation>Çka kërkon ligji</translation>
    </message>
    <message>
        <source>New vehicle</source>
        <translation>Veturë e re</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezervo</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Jep me qira</translation>
    </message>
    <message>
        <source>The fleet, the contracts and a fiscal coupon for every rental.</source>
        <translation>Flota, kontratat dhe kuponi fiskal për çdo qira.</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Paneli</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendari</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Veturat</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Kontratat</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klientët</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkivi</translation>
    </message>
</context>
<context>
    <name>RentalEditor</name>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezervo</translation>
    </message>
    <message>
        <source>Hand over now</source>
        <translation>Dorëzo tani</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vetura</translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/ditë</translation>
    </message>
    <message>
        <source>Price per day</source>
        <translation>Çmimi ditor</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Dorëzimi</translation>
    </message>
    <message>
        <source>Agreed return</source>
        <translation>Kthimi i caktuar</translation>
    </message>
    <message>
        <source>Pickup place</source>
        <translation>Vendi i dorëzimit</translation>
    </message>
    <message>
        <source>Return place</source>
        <translation>Vendi i kthimit</translation>
    </message>
    <message>
        <source>Customer (driver)</source>
        <translation>Klienti (shoferi)</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Nr. personal</translation>
    </message>
    <message>
        <source>Driver&apos;s licence no.</source>
        <translation>Nr. i patentë shoferit</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Shofer i dytë</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozita</translation>
    </message>
    <message>
        <source>Km limit (empty = unlimited)</source>
        <translation>Kufiri i km (bosh = pa kufi)</translation>
    </message>
    <message>
        <source>Km at handover</source>
        <translation>Km në dorëzim</translation>
    </message>
    <message>
        <source>Fuel at handover</source>
        <translation>Karburanti në dorëzim</translation>
    </message>
    <message>
        <source>Condition and equipment at handover</source>
        <translation>Gjendja dhe pajisjet në dorëzim</translation>
    </message>
    <message>
        <source>May leave Kosovo</source>
        <translation>Lejohet jashtë Kosovës</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>Rezervim i ri</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Jep me qira</translation>
    </message>
    <message>
        <source>Rate: %1</source>
        <translation>Çmimi: %1</translation>
    </message>
    <message>
        <source>This car is out on contract %1.</source>
        <translation>Kjo veturë është e zënë me kontratën %1.</translation>
    </message>
    <message>
        <source>Save the reservation</source>
        <translation>Ruaj rezervimin</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Ruaj dhe printo kontratën</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>E detyrueshme</translation>
    </message>
</context>
<context>
    <name>ReportProblemScreen</name>
    <message>
        <source>Defect / error</source>
        <translation>Defekt / gabim</translation>
    </message>
    <message>
        <source>Wrong data</source>
        <translation>Të dhëna të gabuara</translation>
    </message>
    <message>
        <source>Stuck / slow</source>
        <translation>Ngec / ngadalë</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugjerim</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Tjetër</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Raporto problem</translation>
    </message>
    <message>
        <source>Help us find it fast: pick the kind and describe it.</source>
        <translation>Ndihmona ta gjejmë shpejt: zgjidh llojin dhe përshkruaje.</translation>
    </message>
    <message>
        <source>Kind of problem</source>
        <translation>Lloji i problemit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Përshkrimi</translation>
    </message>
    <message>
        <source>What happened? Where did you notice it? What did you expect?</source>
        <translation>Çfarë ndodhi? Ku e vute re? Çfarë prisje të ndodhte?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Dërgo</translation>
    </message>
    <message>
        <source>Sent. We answer within a working day.</source>
        <translation>U dërgua. Përgjigjemi brenda një dite pune.</translation>
    </message>
    <message>
        <source>Could not send: %1</source>
        <translation>Nuk u dërgua: %1</translation>
    </message>
</context>
<context>
    <name>ReportScenes</name>
    <message>
        <source>Income statement (mine)</source>
        <translation>Pasqyra e të ardhurave (imja)</translation>
    </message>
</context>
<context>
    <name>ReportViews</name>
    <message>
        <source>Not complete</source>
        <translation>Jo e plotë</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Open receivables</source>
        <translation>Për arkëtim</translation>
    </message>
    <message>
        <source>Open payables</source>
        <translation>Për pagesë</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
</context>
<context>
    <name>ReportsFigures</name>
    <message>
        <source>Assets equal equity and liabilities.</source>
        <translation>Pasuritë janë të barabarta me ekuitetin dhe detyrimet.</translation>
    </message>
    <message>
        <source>Difference of </source>
        <translation>Diferencë prej </translation>
    </message>
    <message>
        <source>: check the journal for unbalanced entries.</source>
        <translation>: kontrollo ditarin për regjistrime të pabalancuara.</translation>
    </message>
    <message>
        <source>Prepared in the layout of the Kosovo accounting standard and IFRS for SMEs, in EUR, from the journal.</source>
        <translation>Përgatitur sipas formatit të Standardit të Kontabilitetit të Kosovës dhe SNRF për NVM, në EUR, nga ditari.</translation>
    </message>
    <message>
        <source>Income statement</source>
        <translation>Pasqyra e të ardhurave</translation>
    </message>
    <message>
        <source>Statement of financial position</source>
        <translation>Pasqyra e pozicionit financiar</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Rrjedha e parasë</translation>
    </message>
    <message>
        <source>Changes in equity</source>
        <translation>Ndërrimi i ekuitetit</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Bilanci vërtetues</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Annual corporate income tax declaration (CD) · </source>
        <translation>Deklarata vjetore e tatimit në fitim (CD) · </translation>
    </message>
    <message>
        <source>Gross income</source>
        <translation>Të hyrat bruto</translation>
    </message>
    <message>
        <source>Deductible expenses</source>
        <translation>Shpenzimet e zbritshme</translation>
    </message>
    <message>
        <source>Taxable profit (loss)</source>
        <translation>Fitimi (humbja) e tatueshme</translation>
    </message>
    <message>
        <source>Tax at 10 %</source>
        <translation>Tatimi 10 %</translation>
    </message>
    <message>
        <source>Advances paid during the year (QL)</source>
        <translation>Paradhëniet e paguara gjatë vitit (QL)</translation>
    </message>
    <message>
        <source>Balance due with the declaration</source>
        <translation>Për pagesë me deklaratën</translation>
    </message>
    <message>
        <source>Quarterly advance for next year (QL, by the 15th after each quarter)</source>
        <translation>Paradhënia tremujore për vitin e ardhshëm (QL, deri më 15 pas çdo tremujori)</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>Shfrytëzimi</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vetura</translation>
    </message>
    <message>
        <source>Rented days</source>
        <translation>Ditë me qira</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Të hyrat</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Zhvlerësimi</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>No vehicles yet</source>
        <translation>Ende asnjë veturë</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Trial balance</source>
        <translation>Bilanci vërtetues</translation>
    </message>
    <message>
        <source>Receivables &amp; payables</source>
        <translation>Arkëtimet &amp; pagesat</translation>
    </message>
    <message>
        <source>Statement data</source>
        <translation>Të dhënat e pasqyrave</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Choose dates</source>
        <translation>Zgjidh datat</translation>
    </message>
    <message>
        <source>Compare with the previous year</source>
        <translation>Krahaso me vitin paraprak</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ky muaj</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ky tremujor</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ky vit</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Viti i kaluar</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periudha</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Periudha paraprake</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>mine</source>
        <translation>e imja</translation>
    </message>
    <message>
        <source>The form could not be deleted: </source>
        <translation>Forma nuk u fshi: </translation>
    </message>
</context>
<context>
    <name>ReturnDialog</name>
    <message>
        <source>Return from </source>
        <translation>Kthim nga </translation>
    </message>
    <message>
        <source>The return goes to stock, the journal and the till in one step: the customer brings the goods, you pick how many, the money goes back.</source>
        <translation>Kthimi shkon në stok, në ditar dhe në arkë me një hap: klienti sjell mallin, ti zgjedh sa, paratë kthehen.</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Para të gatshme</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Taken off what the customer owes on this invoice:</source>
        <translation>Zbritet nga borxhi i blerësit për këtë faturë:</translation>
    </message>
    <message>
        <source>Refund to the customer</source>
        <translation>Rimbursimi për klientin</translation>
    </message>
    <message>
        <source>A return coupon is issued referring to </source>
        <translation>Lëshohet kupon kthimi me referencë te </translation>
    </message>
    <message>
        <source>. The original stays in the journal as partly returned.</source>
        <translation>. Origjinali mbetet në ditar si i kthyer pjesërisht.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>of </source>
        <translation>nga </translation>
    </message>
    <message>
        <source>Return items</source>
        <translation>Kthe artikuj</translation>
    </message>
</context>
<context>
    <name>SalaryCalculator</name>
    <message>
        <source>Salary calculator</source>
        <translation>Kalkulatori i pagës</translation>
    </message>
    <message>
        <source>Type the gross to see the net, or the net you agreed to see the gross for the contract.</source>
        <translation>Shkruaj bruton të shohësh neton, ose neton që ke rënë dakord të shohësh bruton për kontratë.</translation>
    </message>
    <message>
        <source>From gross</source>
        <translation>Nga bruto</translation>
    </message>
    <message>
        <source>From net</source>
        <translation>Nga neto</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Paga bruto</translation>
    </message>
    <message>
        <source>Trusti 5 % (employee)</source>
        <translation>Trusti 5 % (punëtori)</translation>
    </message>
    <message>
        <source>Taxable base</source>
        <translation>Baza e tatueshme</translation>
    </message>
    <message>
        <source>Income tax</source>
        <translation>Tatimi në paga</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Trusti 5 % (employer)</source>
        <translation>Trusti 5 % (punëdhënësi)</translation>
    </message>
    <message>
        <source>Employer cost</source>
        <translation>Kosto e punëdhënësit</translation>
    </message>
</context>
<context>
    <name>SalesJournal</name>
    <message>
        <source>Sales journal</source>
        <translation>Ditari i shitjeve</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Pa paguar</translation>
    </message>
</context>
<context>
    <name>SalesJournalView</name>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksporto në Excel</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Ende asnjë faturë</translation>
    </message>
</context>
<context>
    <name>SefLogDialog</name>
    <message>
        <source>Export the SEF log</source>
        <translation>Eksporto log-un e SEF</translation>
    </message>
    <message>
        <source>Every coupon of a period and the device configuration changes, as CSV or PDF, for ATK on request (Technical requirements art. 25).</source>
        <translation>Të gjithë kuponët e një periudhe dhe ndryshimet e konfigurimit të arkës, si CSV ose PDF, për ATK-në me kërkesë (Kërkesat teknike, neni 25).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periudha</translation>
    </message>
</context>
<context>
    <name>SendInvoiceDialog</name>
    <message>
        <source>Send by email</source>
        <translation>Dërgo me email</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Për</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekti</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesazhi</translation>
    </message>
    <message>
        <source>Open in mail app</source>
        <translation>Hap në aplikacionin e emailit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Dërgo</translation>
    </message>
    <message>
        <source>Email sent with the PDF attached.</source>
        <translation>Emaili u dërgua me PDF-në bashkangjitur.</translation>
    </message>
</context>
<context>
    <name>SessionLinks</name>
    <message>
        <source>This link can no longer be used. Request a new one.</source>
        <translation>Kjo lidhje nuk mund të përdoret më. Kërko një të re.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountSection</name>
    <message>
        <source>The current password is wrong. Nothing was changed.</source>
        <translation>Fjalëkalimi aktual s&apos;është i saktë. Asgjë nuk u ndryshua.</translation>
    </message>
    <message>
        <source>Sign-in account</source>
        <translation>Llogaria e hyrjes</translation>
    </message>
    <message>
        <source>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</source>
        <translation>Ndrysho emailin me të cilin kyçesh ose vendos një fjalëkalim të ri. Emaili i ri hyn në fuqi pasi ta konfirmosh nga mesazhi që merr.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Fjalëkalimi i ri</translation>
    </message>
    <message>
        <source>Leave blank to keep the current one</source>
        <translation>Lëre bosh që të mos ndryshohet</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Fjalëkalimi aktual</translation>
    </message>
    <message>
        <source>Needed to change the email or the password.</source>
        <translation>Nevojitet për të ndryshuar emailin ose fjalëkalimin.</translation>
    </message>
    <message>
        <source>Save account</source>
        <translation>Ruaj llogarinë</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Rreth aplikacionit</translation>
    </message>
    <message>
        <source>Your books stay yours: no ads, no tracking, servers in the European Union.</source>
        <translation>Librat mbeten të tuat: pa reklama, pa gjurmim, serverë në Bashkimin Evropian.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politika e privatësisë</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Kushtet e përdorimit</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versioni %1 (%2)</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona e rrezikshme</translation>
    </message>
    <message>
        <source>Deletes your firm, every company and all books. Cannot be undone.</source>
        <translation>Fshin zyrën, çdo kompani dhe të gjitha librat. Nuk kthehet.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Fshij llogarinë</translation>
    </message>
    <message>
        <source>Account updated</source>
        <translation>Llogaria u përditësua</translation>
    </message>
    <message>
        <source>Delete everything?</source>
        <translation>Të fshihet gjithçka?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Fjalëkalimi yt</translation>
    </message>
    <message>
        <source>Type the password you sign in with to confirm.</source>
        <translation>Shkruaje fjalëkalimin me të cilin kyçesh, për konfirmim.</translation>
    </message>
    <message>
        <source>The password is wrong. Nothing was deleted.</source>
        <translation>Fjalëkalimi s&apos;është i saktë. Asgjë nuk u fshi.</translation>
    </message>
</context>
<context>
    <name>SettingsOfficeSection</name>
    <message>
        <source>Accounting office</source>
        <translation>Zyrë brassovelindi</translation>
    </message>
    <message>
        <source>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</source>
        <translation>Mbaj librat edhe për biznese të tjera: hapen Klientët, paneli i zyrës dhe deklarimet për çdo klient. E fikur, llogaria sheh vetëm biznesin e vet.</translation>
    </message>
    <message>
        <source>Office profile</source>
        <translation>Profili i zyrës</translation>
    </message>
    <message>
        <source>The office name appears on reports and in emails; your name on what you sign.</source>
        <translation>Emri i zyrës shfaqet në raporte dhe emaile; emri yt te ajo që nënshkruan.</translation>
    </message>
    <message>
        <source>Office name</source>
        <translation>Emri i zyrës</translation>
    </message>
    <message>
        <source>The accounting office or the person keeping the books. It appears on reports.</source>
        <translation>Zyra e brassovelindit ose personi që mban librat. Shfaqet në raporte.</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Tax rates in use</source>
        <translation>Normat tatimore në përdorim</translation>
    </message>
    <message>
        <source>Staff console</source>
        <translation>Konsola e stafit</translation>
    </message>
    <message>
        <source>Company applications and fiscalisation requests. For the service&apos;s staff only.</source>
        <translation>Aplikimet e kompanive dhe kërkesat e fiskalizimit. Vetëm për stafin e shërbimit.</translation>
    </message>
    <message>
        <source>Turn office mode off?</source>
        <translation>Ta fikësh zyrën?</translation>
    </message>
    <message>
        <source>Clients, the office board and the declarations per client leave the menu. Your clients&apos; books stay; you can turn the office on again here.</source>
        <translation>Nga menyja largohen Klientët, paneli i zyrës dhe deklarimet për çdo klient. Librat e klientëve mbeten; zyrën e ndez sërish këtu.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Fike</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profili u ruajt</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>Your company shows here once its application is approved.</source>
        <translation>Kompania shfaqet këtu pasi të aprovohet aplikimi.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Zyra</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Kompania</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Vula &amp; Nënshkrimi</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Bankat</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Kjo pajisje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Your account and how the app looks.</source>
        <translation>Llogaria jote dhe pamja e aplikacionit.</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seksionet</translation>
    </message>
    <message>
        <source>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</source>
        <translation>Faturat nisen nga %1 me adresën e klientit si reply-to, kështu që përgjigjet shkojnë te klienti. Dërgimi nga adresa jote ende nuk është.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Pamja</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>E çelët</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>E errët</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Serveri</translation>
    </message>
    <message>
        <source>Demo data (in memory)</source>
        <translation>Të dhëna demo</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Njoftimet</translation>
    </message>
    <message>
        <source>Email me before deadlines</source>
        <translation>Më njofto me email para afateve</translation>
    </message>
    <message>
        <source>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</source>
        <translation>Një email për çdo afat (TV, WM, WR, QL, CD) për të gjitha kompanitë e zyrës: disa ditë para dhe në ditën e afatit. Njoftimet push në telefon ende nuk janë.</translation>
    </message>
    <message>
        <source>Days before the deadline</source>
        <translation>Ditë para afatit</translation>
    </message>
</context>
<context>
    <name>ShellNeighbours</name>
    <message>
        <source>Ask the accountant</source>
        <translation>Pyet kontabilistin</translation>
    </message>
</context>
<context>
    <name>SignInScreen</name>
    <message>
        <source>Welcome back</source>
        <translation>Mirë se u ktheve</translation>
    </message>
    <message>
        <source>Pick up where you left off.</source>
        <translation>Vazhdo aty ku e le.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Harruat fjalëkalimin?</translation>
    </message>
    <message>
        <source>Fill demo account</source>
        <translation>Plotëso llogarinë demo</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Kyçu</translation>
    </message>
    <message>
        <source>No account yet? Create one</source>
        <translation>Nuk ke llogari? Krijo një</translation>
    </message>
</context>
<context>
    <name>SignUpScreen</name>
    <message>
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Krijo llogari</translation>
    </message>
    <message>
        <source>Already have an account? Sign in</source>
        <translation>Ke llogari? Kyçu</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Kodi i verifikimit</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiko</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Përdor email tjetër</translation>
    </message>
    <message>
        <source>Demo: the code is </source>
        <translation>Demo: kodi është </translation>
    </message>
    <message>
        <source>Enter the code</source>
        <translation>Shkruaj kodin</translation>
    </message>
    <message>
        <source>We sent a six-digit code to </source>
        <translation>Të dërguam një kod gjashtëshifror në </translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Krijo llogarinë</translation>
    </message>
    <message>
        <source>Then you apply for your company and we open it once it is checked. We email you a code to confirm.</source>
        <translation>Pastaj aplikon për kompaninë; ne e hapim pasi ta kontrollojmë. Kodin e konfirmimit ta dërgojmë me email.</translation>
    </message>
    <message>
        <source>Send a new code</source>
        <translation>Dërgo kod të ri</translation>
    </message>
    <message>
        <source>Send a new code in </source>
        <translation>Kod i ri pas </translation>
    </message>
    <message>
        <source>That code is not right</source>
        <translation>Kodi nuk është i saktë</translation>
    </message>
    <message>
        <source>A new code is on its way</source>
        <translation>Kodi i ri është nisur</translation>
    </message>
    <message>
        <source>This email already has an account. Sign in with your password.</source>
        <translation>Ky email ka llogari. Kyçu me fjalëkalimin tënd.</translation>
    </message>
</context>
<context>
    <name>StaffConsoleScreen</name>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikimet</translation>
    </message>
    <message>
        <source>Fiscalisation</source>
        <translation>Fiskalizimi</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file was damaged, so your settings were reset to their defaults. The old file was kept at %1.</source>
        <translation>Skedari i cilësimeve ishte i dëmtuar, prandaj cilësimet u kthyen në parazgjedhjet. Skedari i vjetër u ruajt te %1.</translation>
    </message>
</context>
<context>
    <name>StatementCaptions</name>
    <message>
        <source>Revenue from sales and services</source>
        <translation>Të hyrat nga shitjet dhe shërbimet</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Të hyra të tjera</translation>
    </message>
    <message>
        <source>Total revenue</source>
        <translation>Totali i të hyrave</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Kosto e shitjes</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Fitimi bruto</translation>
    </message>
    <message>
        <source>Staff costs (salaries and contributions)</source>
        <translation>Shpenzimet e personelit (pagat dhe kontributet)</translation>
    </message>
    <message>
        <source>Materials and supplies</source>
        <translation>Materiale dhe furnizime</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Qiraja</translation>
    </message>
    <message>
        <source>Utilities and communications</source>
        <translation>Shërbimet komunale dhe komunikimi</translation>
    </message>
    <message>
        <source>Transport and fuel</source>
        <translation>Transporti dhe karburanti</translation>
    </message>
    <message>
        <source>Professional services</source>
        <translation>Shërbimet profesionale</translation>
    </message>
    <message>
        <source>Depreciation and amortisation</source>
        <translation>Zhvlerësimi dhe amortizimi</translation>
    </message>
    <message>
        <source>Other operating expenses</source>
        <translation>Shpenzime të tjera operative</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Totali i shpenzimeve operative</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Fitimi operativ</translation>
    </message>
    <message>
        <source>Finance costs</source>
        <translation>Shpenzimet financiare</translation>
    </message>
    <message>
        <source>Profit before tax</source>
        <translation>Fitimi para tatimit</translation>
    </message>
    <message>
        <source>Income tax expense (10 %)</source>
        <translation>Shpenzimi i tatimit në fitim (10 %)</translation>
    </message>
    <message>
        <source>Profit for the period</source>
        <translation>Fitimi i periudhës</translation>
    </message>
    <message>
        <source>Non-current assets</source>
        <translation>Pasuritë afatgjata</translation>
    </message>
    <message>
        <source>Property, plant and equipment, at cost</source>
        <translation>Prona, impiantet dhe pajisjet, me kosto</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Zhvlerësimi i akumuluar</translation>
    </message>
    <message>
        <source>Property, plant and equipment, net</source>
        <translation>Prona, impiantet dhe pajisjet, neto</translation>
    </message>
    <message>
        <source>Intangible assets</source>
        <translation>Pasuritë e paprekshme</translation>
    </message>
    <message>
        <source>Total non-current assets</source>
        <translation>Totali i pasurive afatgjata</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Pasuritë afatshkurtra</translation>
    </message>
    <message>
        <source>Inventories</source>
        <translation>Stoqet</translation>
    </message>
    <message>
        <source>Trade receivables</source>
        <translation>Llogaritë e arkëtueshme</translation>
    </message>
    <message>
        <source>Prepayments and VAT receivable</source>
        <translation>Parapagimet dhe TVSH e zbritshme</translation>
    </message>
    <message>
        <source>Cash and cash equivalents</source>
        <translation>Paraja dhe ekuivalentët e saj</translation>
    </message>
    <message>
        <source>Other current assets</source>
        <translation>Pasuri të tjera afatshkurtra</translation>
    </message>
    <message>
        <source>Total current assets</source>
        <translation>Totali i pasurive afatshkurtra</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Totali i pasurive</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Ekuiteti</translation>
    </message>
    <message>
        <source>Share capital</source>
        <translation>Kapitali themeltar</translation>
    </message>
    <message>
        <source>Retained earnings</source>
        <translation>Fitimi i mbajtur</translation>
    </message>
    <message>
        <source>Result for the period</source>
        <translation>Rezultati i periudhës</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Totali i ekuitetit</translation>
    </message>
    <message>
        <source>Non-current liabilities</source>
        <translation>Detyrimet afatgjata</translation>
    </message>
    <message>
        <source>Loans and borrowings</source>
        <translation>Kreditë dhe huatë</translation>
    </message>
    <message>
        <source>Total non-current liabilities</source>
        <translation>Totali i detyrimeve afatgjata</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Detyrimet afatshkurtra</translation>
    </message>
    <message>
        <source>Trade payables</source>
        <translation>Llogaritë e pagueshme</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>TVSH e pagueshme</translation>
    </message>
    <message>
        <source>Salaries, contributions and payroll tax payable</source>
        <translation>Pagat, kontributet dhe tatimi në paga për pagesë</translation>
    </message>
    <message>
        <source>Income tax and withholding tax payable</source>
        <translation>Tatimi në fitim dhe tatimi në burim për pagesë</translation>
    </message>
    <message>
        <source>Other liabilities</source>
        <translation>Detyrime të tjera</translation>
    </message>
    <message>
        <source>Total current liabilities</source>
        <translation>Totali i detyrimeve afatshkurtra</translation>
    </message>
    <message>
        <source>Total equity and liabilities</source>
        <translation>Totali i ekuitetit dhe detyrimeve</translation>
    </message>
    <message>
        <source>Depreciation (non-cash)</source>
        <translation>Zhvlerësimi (pa para)</translation>
    </message>
    <message>
        <source>Change in receivables</source>
        <translation>Ndryshimi në llogaritë e arkëtueshme</translation>
    </message>
    <message>
        <source>Change in inventories</source>
        <translation>Ndryshimi në stoqe</translation>
    </message>
    <message>
        <source>Change in prepayments and VAT receivable</source>
        <translation>Ndryshimi në parapagime dhe TVSH të zbritshme</translation>
    </message>
    <message>
        <source>Change in trade payables</source>
        <translation>Ndryshimi në llogaritë e pagueshme</translation>
    </message>
    <message>
        <source>Change in taxes and salaries payable</source>
        <translation>Ndryshimi në tatime dhe paga për pagesë</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Paraja neto nga aktivitetet operative</translation>
    </message>
    <message>
        <source>Purchase of fixed assets</source>
        <translation>Blerja e pasurive afatgjata</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Paraja neto nga aktivitetet investuese</translation>
    </message>
    <message>
        <source>Loans received (repaid)</source>
        <translation>Kredi të marra (të kthyera)</translation>
    </message>
    <message>
        <source>Capital contributed</source>
        <translation>Kapitali i kontribuuar</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Paraja neto nga aktivitetet financuese</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Ndryshimi neto i parasë</translation>
    </message>
    <message>
        <source>Cash at the start of the period</source>
        <translation>Paraja në fillim të periudhës</translation>
    </message>
    <message>
        <source>Cash at the end of the period</source>
        <translation>Paraja në fund të periudhës</translation>
    </message>
    <message>
        <source>Equity at the start</source>
        <translation>Ekuiteti në fillim</translation>
    </message>
    <message>
        <source>Capital paid in</source>
        <translation>Kapitali i paguar</translation>
    </message>
    <message>
        <source>Profit (loss) of the period</source>
        <translation>Fitimi (humbja) i periudhës</translation>
    </message>
    <message>
        <source>Dividends distributed</source>
        <translation>Dividenda e shpërndarë</translation>
    </message>
    <message>
        <source>Equity at the end</source>
        <translation>Ekuiteti në fund</translation>
    </message>
</context>
<context>
    <name>StatementDataTab</name>
    <message>
        <source>Cost of sales · Gross profit · Net profit</source>
        <translation>Kostoja e mallrave të shitura · Fitimi bruto · Fitimi neto</translation>
    </message>
    <message>
        <source>Share capital · Retained earnings · Dividends</source>
        <translation>Kapitali fillestar · Fitimi i mbajtur · Dividenda</translation>
    </message>
    <message>
        <source>Loans · Finance costs</source>
        <translation>Huazimet · Shpenzimet e kredive</translation>
    </message>
    <message>
        <source>Other current assets · Other liabilities</source>
        <translation>Pasuri tjera qarkulluese · Detyrimet tjera</translation>
    </message>
    <message>
        <source>The two lines for what fits nowhere else.</source>
        <translation>Dy rreshtat për çka nuk hyn askund tjetër.</translation>
    </message>
    <message>
        <source>Opening stock</source>
        <translation>Stoku në fillim</translation>
    </message>
    <message>
        <source>What the stock was worth the day the period began. Without it, cost of sales and profit are not computed.</source>
        <translation>Sa vlente stoku ditën që nisi periudha. Pa këtë, KMSH-ja dhe fitimi nuk llogariten.</translation>
    </message>
    <message>
        <source>Stock count adjustment</source>
        <translation>Stoku i numëruar</translation>
    </message>
    <message>
        <source>The difference between the counted stock and the books: positive raises stock, negative lowers it against cost of sales.</source>
        <translation>Ndryshimi mes stokut të numëruar dhe librave: pozitiv e rrit stokun, negativ e ul kundrejt KMSH-së.</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Kapitali</translation>
    </message>
    <message>
        <source>Capital the owner paid in, by bank or cash.</source>
        <translation>Kapitali që pronari e pagoi, me bankë ose arkë.</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividenda</translation>
    </message>
    <message>
        <source>Profit distributed to the owner.</source>
        <translation>Fitimi i shpërndarë pronarit.</translation>
    </message>
    <message>
        <source>Loan received</source>
        <translation>Kredi e marrë</translation>
    </message>
    <message>
        <source>Loans and overdrafts. The principal is a liability, not income.</source>
        <translation>Huazimet dhe overdraftet. Principali është detyrim, jo e hyrë.</translation>
    </message>
    <message>
        <source>Loan instalment</source>
        <translation>Pagesa e kredisë</translation>
    </message>
    <message>
        <source>One instalment, split: only the interest part is an expense.</source>
        <translation>Një këst, i ndarë: vetëm pjesa e interesit është shpenzim.</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Tatim i paguar</translation>
    </message>
    <message>
        <source>Corporate tax or advances paid to ATK, so the liability clears.</source>
        <translation>Tatimi në fitim ose paradhëniet e paguara ATK-së, që detyrimi të mbyllet.</translation>
    </message>
    <message>
        <source>Taxes payable · Cash</source>
        <translation>Tatimet e pagueshme · Paraja</translation>
    </message>
    <message>
        <source>Other current asset</source>
        <translation>Pasuri tjetër qarkulluese</translation>
    </message>
    <message>
        <source>Other liability</source>
        <translation>Detyrim tjetër</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>of which interest</source>
        <translation>prej të cilave interes</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Numër jo i saktë</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>The entry could not be saved: %1</source>
        <translation>Hyrja nuk u ruajt: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Shto</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Ushqen</translation>
    </message>
    <message>
        <source>No entry yet.</source>
        <translation>Asnjë hyrje ende.</translation>
    </message>
    <message>
        <source>A statement is waiting for this; without it some lines show as not computed.</source>
        <translation>Një pasqyrë po pret këto të dhëna; pa to disa rreshta dalin si të panjohur.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>What cannot be read from the books: capital, loans, taxes paid, stock counts. Each entry is a posting, so the statements use it at once.</source>
        <translation>Çka nuk del dot nga librat: kapitali, kreditë, tatimet e paguara, stoku i numëruar. Çdo hyrje është një regjistrim, prandaj pasqyrat e përdorin menjëherë.</translation>
    </message>
    <message>
        <source>The entry could not be deleted: %1</source>
        <translation>Hyrja nuk u fshi: %1</translation>
    </message>
</context>
<context>
    <name>StockCardSheet</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekti</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Blerjet</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Shitjet</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Hyrje</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Gjendja</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Kartela e artikullit</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stoku</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksporto në Excel</translation>
    </message>
    <message>
        <source>No movement in this period.</source>
        <translation>Asnjë lëvizje në këtë periudhë.</translation>
    </message>
</context>
<context>
    <name>StockList</name>
    <message>
        <source>Stock card</source>
        <translation>Kartela e artikullit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekti</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Blerjet</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Shitjet</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Hyrje</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Gjendja</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gjithsej</translation>
    </message>
</context>
<context>
    <name>SummaryInvoiceDialog</name>
    <message>
        <source>Summary invoice</source>
        <translation>Faturë përmbledhëse</translation>
    </message>
    <message>
        <source>One invoice for a customer from the fiscal coupons of a period.</source>
        <translation>Një faturë për blerësin nga kuponët fiskalë të periudhës.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Create invoice</source>
        <translation>Krijo faturën</translation>
    </message>
    <message>
        <source>No fiscal coupons without an invoice for this customer in the period.</source>
        <translation>Nuk ka kuponë fiskalë pa faturë për këtë blerës në periudhë.</translation>
    </message>
    <message numerus="yes">
        <source>%n coupons · </source>
        <translation>
            <numerusform>%n kupon · </numerusform>
            <numerusform>%n kuponë · </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableReadError</name>
    <message>
        <source>The file is empty.</source>
        <translation>Skedari është bosh.</translation>
    </message>
    <message>
        <source>The file is not a valid spreadsheet (xlsx, csv or txt).</source>
        <translation>Skedari nuk është tabelë e vlefshme (xlsx, csv ose txt).</translation>
    </message>
    <message>
        <source>Not an xlsx file.</source>
        <translation>Skedari nuk është xlsx.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <translation>Skedari është shumë i madh për t&apos;u importuar.</translation>
    </message>
    <message>
        <source>The file has too many parts to be a spreadsheet.</source>
        <translation>Skedari ka shumë pjesë për të qenë tabelë.</translation>
    </message>
    <message>
        <source>The file has too many rows to import.</source>
        <translation>Skedari ka shumë rreshta për t&apos;u importuar.</translation>
    </message>
    <message>
        <source>The file has too many columns to import.</source>
        <translation>Skedari ka shumë kolona për t&apos;u importuar.</translation>
    </message>
    <message>
        <source>The file contains XML declarations that are not allowed.</source>
        <translation>Skedari përmban deklarata XML që nuk lejohen.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Skedari është i dëmtuar.</translation>
    </message>
</context>
<context>
    <name>TaxRatesInUse</name>
    <message>
        <source>not in VAT</source>
        <translation>pa TVSH</translation>
    </message>
    <message>
        <source>on profit (real income)</source>
        <translation>në fitim (të ardhura reale)</translation>
    </message>
    <message>
        <source>of turnover (presumptive)</source>
        <translation>e qarkullimit (i paragjykuar)</translation>
    </message>
    <message>
        <source>from 1.7.2026: 500 €</source>
        <translation>nga 1.7.2026: 500 €</translation>
    </message>
</context>
<context>
    <name>TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>What needs doing today and this week</source>
        <translation>Çka duhet bërë sot dhe këtë javë</translation>
    </message>
</context>
<context>
    <name>UnitsEditor</name>
    <message>
        <source>New unit</source>
        <translation>Njësi e re</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Fshij</translation>
    </message>
    <message>
        <source>Unit name</source>
        <translation>Emri i njësisë</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Numri i njësisë</translation>
    </message>
    <message>
        <source>What the unit does</source>
        <translation>Veprimtaria e njësisë</translation>
    </message>
    <message>
        <source>As ATK lists them: the shop, the warehouse, the office. Each unit has a name and what it does there.</source>
        <translation>Sipas ATK-së: dyqani, depoja, zyra. Çdo njësi ka emër dhe çka bën aty.</translation>
    </message>
    <message>
        <source>Add unit</source>
        <translation>Shto njësi</translation>
    </message>
    <message>
        <source>Add at least one unit with a name and an activity.</source>
        <translation>Shto së paku një njësi me emër dhe një veprimtari.</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Ndryshimet nuk janë ruajtur</translation>
    </message>
    <message>
        <source>Save them before you leave, or discard them.</source>
        <translation>Ruaji para se të dalësh, ose hidhi poshtë.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hidhi poshtë</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
</context>
<context>
    <name>Validators</name>
    <message>
        <source>Required</source>
        <translation>E detyrueshme</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Numër jo i saktë</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Shkruaj një email të saktë</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Së paku 8 karaktere</translation>
    </message>
    <message>
        <source>Enter a valid phone number (at least 8 digits).</source>
        <translation>Shkruaj një numër telefoni të vlefshëm (së paku 8 shifra).</translation>
    </message>
</context>
<context>
    <name>VatScreen</name>
    <message>
        <source>VAT payable</source>
        <translation>TVSH për pagesë</translation>
    </message>
    <message>
        <source>VAT credit carried forward</source>
        <translation>Kredi TVSH-je e bartur</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVSH</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>at 18 %</source>
        <translation>me 18 %</translation>
    </message>
    <message>
        <source>at 8 %</source>
        <translation>me 8 %</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Të liruara / 0 %</translation>
    </message>
    <message>
        <source>VAT return</source>
        <translation>Deklarata e TVSH-së</translation>
    </message>
    <message>
        <source>Form TV, due by the 20th of the following month. Books for EDI.</source>
        <translation>Formulari TV, afati deri më 20 të muajit pasues. Librat për EDI.</translation>
    </message>
    <message>
        <source>Output VAT (sales)</source>
        <translation>TVSH e mbledhur (shitje)</translation>
    </message>
    <message>
        <source>Input VAT (purchases)</source>
        <translation>TVSH e zbritshme (blerje)</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Libri i shitjes</translation>
    </message>
    <message>
        <source>Reverse charge (service from abroad)</source>
        <translation>Ngarkesë e kundërt (shërbim nga jashtë)</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Libri i blerjes</translation>
    </message>
    <message>
        <source>In the ATK layout: upload the file in EDI as it is. Check the NUI column where it is empty or shows a code.</source>
        <translation>Në formatin e ATK-së: ngarkoje skedarin në EDI ashtu siç është. Kontrollo kolonën e NUI-së ku është bosh ose ka një kod.</translation>
    </message>
    <message>
        <source>Excel for EDI (ATK)</source>
        <translation>Excel për EDI (ATK)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksporto CSV</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Ende asnjë faturë</translation>
    </message>
    <message>
        <source>This company is not registered for VAT.</source>
        <translation>Kjo kompani nuk është e regjistruar në TVSH.</translation>
    </message>
    <message>
        <source>Turnover this year</source>
        <translation>Qarkullimi këtë vit</translation>
    </message>
    <message>
        <source>Above €30,000: VAT registration is mandatory.</source>
        <translation>Mbi 30.000 €: regjistrimi në TVSH është i detyrueshëm.</translation>
    </message>
    <message>
        <source>Quarterly books for ATK</source>
        <translation>Librat tremujorë për ATK</translation>
    </message>
    <message>
        <source>Companies outside VAT file the purchase book and the sales book every quarter, by the 15th of the following month. The files below are in the ATK layout, ready for EDI.</source>
        <translation>Kompanitë pa TVSH e deklarojnë librin e blerjes dhe librin e shitjes çdo tremujor, deri më 15 të muajit pasues. Skedarët më poshtë janë në formatin e ATK-së, gati për EDI.</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Tremujori</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>U shkarkua </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Skedari nuk u ruajt dot. </translation>
    </message>
</context>
<context>
    <name>VehicleCard</name>
    <message>
        <source>/day</source>
        <translation>/ditë</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>I ardhshmi: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n ulëse</numerusform>
            <numerusform>%n ulëse</numerusform>
        </translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Vlera kontabël</translation>
    </message>
    <message>
        <source>Yearly depreciation</source>
        <translation>Zhvlerësimi vjetor</translation>
    </message>
    <message>
        <source>%1 is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</source>
        <translation>%1 ka mbi 200 000 km; UA MIPT 11/2023, neni 4, nuk e lejon për qira.</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Kthe veturën</translation>
    </message>
    <message>
        <source>Hand over the car</source>
        <translation>Dorëzo veturën</translation>
    </message>
    <message>
        <source>Back on the road</source>
        <translation>Kthe në punë</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Jep me qira</translation>
    </message>
    <message>
        <source>Contract (PDF)</source>
        <translation>Kontrata (PDF)</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezervo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>Put in service</source>
        <translation>Vendos në servis</translation>
    </message>
    <message>
        <source>Sell the car</source>
        <translation>Shit veturën</translation>
    </message>
</context>
<context>
    <name>VehicleDialogs</name>
    <message>
        <source>Sell the car</source>
        <translation>Shit veturën</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sale price (VAT included)</source>
        <translation>Çmimi i shitjes (me TVSH)</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Blerësi</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Transfer bankar</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Para të gatshme</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Pa paguar</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostoja</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Akumuluar</translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Vlera kontabël</translation>
    </message>
    <message>
        <source>Result of the sale</source>
        <translation>Rezultati i shitjes</translation>
    </message>
    <message>
        <source>Put in service</source>
        <translation>Vendos në servis</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>Reason (service, damage)</source>
        <translation>Arsyeja (servis, dëm)</translation>
    </message>
    <message>
        <source>Back on the road</source>
        <translation>Kthe në punë</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>New vehicle</source>
        <translation>Veturë e re</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marka dhe modeli</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targat</translation>
    </message>
    <message>
        <source>Chassis no. (VIN)</source>
        <translation>Nr. i shasisë (VIN)</translation>
    </message>
    <message>
        <source>List price per day</source>
        <translation>Çmimi ditor (lista)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Karburanti</translation>
    </message>
    <message>
        <source>Gearbox</source>
        <translation>Transmisioni</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Ulëse</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Kilometrazhi (km)</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Data e blerjes</translation>
    </message>
    <message>
        <source>Useful life (years)</source>
        <translation>Jetëgjatësia (vite)</translation>
    </message>
    <message>
        <source>20 % a year</source>
        <translation>20 % në vit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Invoice %1 written; the car is in the archive.</source>
        <translation>Fatura %1 u shkrua; vetura është në arkiv.</translation>
    </message>
</context>
<context>
    <name>VersionedUpdate</name>
    <message>
        <source>This invoice was deleted since you opened it.</source>
        <translation>Kjo faturë është fshirë që kur e hapët.</translation>
    </message>
    <message>
        <source>This partner was deleted since you opened it.</source>
        <translation>Ky partner është fshirë që kur e hapët.</translation>
    </message>
    <message>
        <source>This item was deleted since you opened it.</source>
        <translation>Ky artikull është fshirë që kur e hapët.</translation>
    </message>
    <message>
        <source>This company was deleted since you opened it.</source>
        <translation>Kjo kompani është fshirë që kur e hapët.</translation>
    </message>
    <message>
        <source>This record was deleted since you opened it.</source>
        <translation>Ky regjistrim është fshirë që kur e hapët.</translation>
    </message>
    <message>
        <source>This invoice was changed since you opened it. Reload to see the changes.</source>
        <translation>Kjo faturë është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.</translation>
    </message>
    <message>
        <source>This partner was changed since you opened it. Reload to see the changes.</source>
        <translation>Ky partner është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.</translation>
    </message>
    <message>
        <source>This item was changed since you opened it. Reload to see the changes.</source>
        <translation>Ky artikull është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.</translation>
    </message>
    <message>
        <source>This company was changed since you opened it. Reload to see the changes.</source>
        <translation>Kjo kompani është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.</translation>
    </message>
    <message>
        <source>This record was changed since you opened it. Reload to see the changes.</source>
        <translation>Ky regjistrim është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Kompania</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>Aprovimi</translation>
    </message>
    <message>
        <source>Welcome, </source>
        <translation>Mirë se vini, </translation>
    </message>
    <message>
        <source>Register your business. Once approved you get straight to work.</source>
        <translation>Regjistro biznesin tënd. Pas aprovimit hyn direkt në punë.</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: NUI, town and legal form fill in by themselves.</source>
        <translation>Fillo ta shkruash emrin dhe zgjidhe nga regjistri i ARBK-së: NUI, qyteti dhe forma ligjore plotësohen vetë.</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>E regjistruar në TVSH</translation>
    </message>
    <message>
        <source>Do you have an accountant?</source>
        <translation>A keni kontabilist?</translation>
    </message>
    <message>
        <source>Enter their email; once the company is opened, we invite them to work inside it.</source>
        <translation>Shkruaj email-in e tij; pasi ta hapim kompaninë, i dërgojmë ftesën të punojë brenda saj.</translation>
    </message>
    <message>
        <source>Accountant&apos;s email</source>
        <translation>Email-i i kontabilistit</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane e shqyrton aplikimin dhe e hap kompaninë, zakonisht brenda ditës. Të njoftojmë me email.</translation>
    </message>
    <message>
        <source>Send application</source>
        <translation>Dërgo aplikimin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Aplikimi u dërgua. Kompania krijohet pasi të aprovohet.</translation>
    </message>
    <message>
        <source>The registration did not finish. Try again.</source>
        <translation>Regjistrimi nuk përfundoi. Provo përsëri.</translation>
    </message>
</context>
</TS>
