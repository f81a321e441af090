<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn" sourcelanguage="en">
<context>
    <name>AccountMappingScreen</name>
    <message>
        <source>Back to defaults</source>
        <translation>Vrati na podrazumevano</translation>
    </message>
    <message>
        <source>Which account each purpose posts to. The defaults are what the books used so far.</source>
        <translation>Na koji konto ide svaka namena. Podrazumevano je ono što su knjige koristile do sada.</translation>
    </message>
    <message>
        <source>Account mapping</source>
        <translation>Kontiranje</translation>
    </message>
    <message>
        <source>Mapping saved</source>
        <translation>Kontiranje sačuvano</translation>
    </message>
    <message>
        <source>The mapping was not saved: </source>
        <translation>Kontiranje nije sačuvano: </translation>
    </message>
</context>
<context>
    <name>AddInkDialog</name>
    <message>
        <source>That file is not an image.</source>
        <translation>Ta datoteka nije slika.</translation>
    </message>
    <message>
        <source>This picture is too large to process. Choose a smaller photo or scan.</source>
        <translation>Ova slika je prevelika za obradu. Izaberite manju fotografiju ili sken.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Scan both at once</source>
        <translation>Skeniraj oba odjednom</translation>
    </message>
    <message>
        <source>Add the signature</source>
        <translation>Dodaj potpis</translation>
    </message>
    <message>
        <source>Add the stamp</source>
        <translation>Dodaj pečat</translation>
    </message>
    <message>
        <source>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</source>
        <translation>Skeniraj ili otpremi jednom: pečat i potpis se razdvajaju i čiste sami.</translation>
    </message>
    <message>
        <source>Upload a photo</source>
        <translation>Otpremi fotografiju</translation>
    </message>
    <message>
        <source>PNG or JPG from this computer</source>
        <translation>PNG ili JPG sa ovog računara</translation>
    </message>
    <message>
        <source>Photograph with your phone</source>
        <translation>Fotografiši telefonom</translation>
    </message>
    <message>
        <source>Scan the QR code, take the picture, it lands here. Nothing stays on the phone.</source>
        <translation>Skeniraj QR kod, slikaj, stiže ovde. Ništa ne ostaje na telefonu.</translation>
    </message>
    <message>
        <source>Scan with the camera</source>
        <translation>Skeniraj kamerom</translation>
    </message>
    <message>
        <source>This device&apos;s camera; the paper is cut away by itself</source>
        <translation>Kamera ovog uređaja; papir se uklanja sam</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Nacrtaj</translation>
    </message>
    <message>
        <source>With the mouse, a pen or a finger</source>
        <translation>Mišem, olovkom ili prstom</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Potpiši ovde</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>the stamp and the signature</source>
        <translation>pečat i potpis</translation>
    </message>
    <message>
        <source>the signature</source>
        <translation>potpis</translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation>pečat</translation>
    </message>
    <message>
        <source>No camera on this device; choose a file instead.</source>
        <translation>Ovaj uređaj nema kameru; izaberi datoteku.</translation>
    </message>
    <message>
        <source>Available in the online version.</source>
        <translation>Dostupno u onlajn verziji.</translation>
    </message>
    <message>
        <source>Open the camera on your phone and point it at the code.</source>
        <translation>Otvori kameru telefona i usmeri je na kod.</translation>
    </message>
    <message>
        <source>Or open this link on the phone:</source>
        <translation>Ili otvori ovaj link na telefonu:</translation>
    </message>
    <message>
        <source>Waiting for the photo…</source>
        <translation>Čeka se fotografija…</translation>
    </message>
    <message>
        <source>The code works for 15 minutes.</source>
        <translation>Kod važi 15 minuta.</translation>
    </message>
    <message>
        <source>How it will print</source>
        <translation>Kako će se štampati</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Pečat</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Potpis</translation>
    </message>
    <message>
        <source>Remove the paper</source>
        <translation>Ukloni papir</translation>
    </message>
    <message>
        <source>The background becomes transparent, the ink stays.</source>
        <translation>Pozadina postaje providna, mastilo ostaje.</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Izaberi drugu</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Instalment agreements with ATK</source>
        <translation>Sporazumi sa PAK na rate</translation>
    </message>
    <message>
        <source>New agreement</source>
        <translation>Novi sporazum</translation>
    </message>
    <message>
        <source>Agreement no.</source>
        <translation>Br. sporazuma</translation>
    </message>
    <message>
        <source>Tax (VAT, CIT, WM…)</source>
        <translation>Porez (PDV, PD, WM…)</translation>
    </message>
    <message>
        <source>Total debt</source>
        <translation>Ukupan dug</translation>
    </message>
    <message>
        <source>Agreement date</source>
        <translation>Datum sporazuma</translation>
    </message>
    <message>
        <source>Down payment (%)</source>
        <translation>Učešće (%)</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Neispravan broj</translation>
    </message>
    <message>
        <source>Number of instalments</source>
        <translation>Broj rata</translation>
    </message>
    <message>
        <source>First instalment due</source>
        <translation>Prva rata dospeva</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Učešće</translation>
    </message>
    <message>
        <source>The agreement was not saved: </source>
        <translation>Sporazum nije sačuvan: </translation>
    </message>
</context>
<context>
    <name>AgreementsSection</name>
    <message>
        <source>Settled</source>
        <translation>Izmiren</translation>
    </message>
    <message>
        <source>Voided by ATK</source>
        <translation>Poništen od PAK</translation>
    </message>
    <message numerus="yes">
        <source>%n instalments overdue</source>
        <translation>
            <numerusform>%n rata u kašnjenju</numerusform>
            <numerusform>%n rate u kašnjenju</numerusform>
            <numerusform>%n rata u kašnjenju</numerusform>
        </translation>
    </message>
    <message>
        <source>Next instalment</source>
        <translation>Sledeća rata</translation>
    </message>
    <message>
        <source>The debt is paid in instalments: </source>
        <translation>Dug se plaća na rate: </translation>
    </message>
    <message>
        <source> % on the day of the agreement, the rest in </source>
        <translation> % na dan sporazuma, ostatak u </translation>
    </message>
    <message>
        <source> monthly instalments. While it is kept, interest stops (art. 24.5) and fines come down 50 % (art. 110.4); a missed instalment brings the interest back and ATK may block the accounts again (art. 24.6). Law 08/L-257.</source>
        <translation> mesečnih rata. Dok se poštuje, kamata ne teče (čl. 24.5) i kazne se smanjuju 50 % (čl. 110.4); propuštena rata vraća kamatu i PAK može ponovo blokirati račune (čl. 24.6). Zakon 08/L-257.</translation>
    </message>
    <message>
        <source>The change was not saved: </source>
        <translation>Izmena nije sačuvana: </translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Danas</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>%n dan kašnjenja</numerusform>
            <numerusform>%n dana kašnjenja</numerusform>
            <numerusform>%n dana kašnjenja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Učešće</translation>
    </message>
    <message>
        <source>Instalment </source>
        <translation>Rata </translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Plaćeno</translation>
    </message>
    <message>
        <source>New agreement</source>
        <translation>Novi sporazum</translation>
    </message>
    <message>
        <source>Instalment agreements with ATK</source>
        <translation>Sporazumi sa PAK na rate</translation>
    </message>
    <message>
        <source>No agreement with ATK on file.</source>
        <translation>Nema sporazuma sa PAK.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmeni</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>The agreement goes with all its instalments. This cannot be undone.</source>
        <translation>Sporazum se briše sa svim ratama. Ovo se ne može poništiti.</translation>
    </message>
    <message>
        <source>%1 of %2 paid</source>
        <translation>Plaćeno %1 od %2</translation>
    </message>
</context>
<context>
    <name>AnalysisScreen</name>
    <message>
        <source>Client</source>
        <translation>Klijent</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>Revenue from sales and services</source>
        <translation>Prihodi od prodaje i usluga</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Bruto dobit</translation>
    </message>
    <message>
        <source>Net profit</source>
        <translation>Neto dobit</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Finansijski izveštaji</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
    <message>
        <source>Profit/loss analysis</source>
        <translation>Analiza dobiti/gubitka</translation>
    </message>
    <message>
        <source>Sales, gross and net profit per client, from the journals</source>
        <translation>Prodaja, bruto i neto dobit po klijentu, iz dnevnika</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Pretraži klijente…</translation>
    </message>
    <message>
        <source>No analysis yet</source>
        <translation>Još nema analiza</translation>
    </message>
    <message>
        <source>Rows appear once a client has entries in the chosen year.</source>
        <translation>Redovi se pojavljuju kada klijent ima knjiženja u izabranoj godini.</translation>
    </message>
</context>
<context>
    <name>AppL10n</name>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Verzija </translation>
    </message>
    <message>
        <source>from </source>
        <translation>od </translation>
    </message>
    <message>
        <source>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</source>
        <translation>Fakture se šalju sa %1 sa adresom klijenta kao reply-to, pa odgovori stižu klijentu. Slanje sa sopstvene adrese još nije dostupno.</translation>
    </message>
    <message>
        <source>Restore the licensed banks</source>
        <translation>Vrati licencirane banke</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message>
        <source>Your books stay yours: no ads, no tracking, servers in the European Union.</source>
        <translation>Vaše knjige ostaju vaše: bez reklama, bez praćenja, serveri u Evropskoj uniji.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</source>
        <translation>Promeni e-poštu za prijavu ili postavi novu lozinku. Nova e-pošta važi kada je potvrdiš iz poruke koju prima.</translation>
    </message>
    <message>
        <source>Account updated</source>
        <translation>Nalog ažuriran</translation>
    </message>
    <message>
        <source>Sign-in account</source>
        <translation>Nalog za prijavu</translation>
    </message>
    <message>
        <source>Beauty and care</source>
        <translation>Lepota i nega</translation>
    </message>
    <message>
        <source>Food and drink</source>
        <translation>Ugostiteljstvo</translation>
    </message>
    <message>
        <source>Healthcare</source>
        <translation>Zdravstvo</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Građevina</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Auto parts</source>
        <translation>Auto delovi</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Apoteka</translation>
    </message>
    <message>
        <source>Retail</source>
        <translation>Maloprodaja</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usluge</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Vozila</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Magacin</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Veleprodaja</translation>
    </message>
    <message>
        <source>Add a bank</source>
        <translation>Dodaj banku</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Izgled</translation>
    </message>
    <message>
        <source>Note for Merivane</source>
        <translation>Napomena za Merivane</translation>
    </message>
    <message>
        <source>Anything we should know: two units, a new VAT number…</source>
        <translation>Nešto što treba da znamo: dve jedinice, novi PDV broj…</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane pregleda prijavu i otvara firmu, obično istog dana. Obaveštavamo vas e-poštom.</translation>
    </message>
    <message>
        <source>Automatic sign-out</source>
        <translation>Automatska odjava</translation>
    </message>
    <message>
        <source>When this device sits idle for this long, the session ends. Applies to this device only, not to the account.</source>
        <translation>Kada ovaj uređaj miruje toliko dugo, sesija se završava. Važi samo za ovaj uređaj, ne za nalog.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Demo data (in memory)</source>
        <translation>Demo podaci</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Bank</source>
        <comment>Banka</comment>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Bank</source>
        <comment>Bankë</comment>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Your office&apos;s bank list: a client&apos;s bank field suggests these as you type. Add, rename or remove.</source>
        <translation>Lista banaka kancelarije: polje banke kod klijenta ih predlaže dok kucaš. Dodaj, preimenuj ili ukloni.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartica</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promeni</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Closing balance</source>
        <translation>Krajnje stanje</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Naziv firme</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Potražuje</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Opasna zona</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Duguje</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Obriši nalog</translation>
    </message>
    <message>
        <source>Delete everything?</source>
        <translation>Obrisati sve?</translation>
    </message>
    <message>
        <source>Deletes your firm, every company and all books. Cannot be undone.</source>
        <translation>Briše ured, sve firme i sve knjige. Nepovratno.</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Vaša lozinka</translation>
    </message>
    <message>
        <source>Type the password you sign in with to confirm.</source>
        <translation>Unesite lozinku kojom se prijavljujete, za potvrdu.</translation>
    </message>
    <message>
        <source>The password is wrong. Nothing was deleted.</source>
        <translation>Lozinka nije tačna. Ništa nije obrisano.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Oslobođeno / 0 %</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiskalni broj</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Leave blank to keep the current one</source>
        <translation>Ostavi prazno da ostane ista</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Pravni oblik</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Stavke</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikad</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>No NUI yet? Continue without it</source>
        <translation>Nemaš NUI? Nastavi bez njega</translation>
    </message>
    <message>
        <source>not in VAT</source>
        <translation>nije u PDV</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Obaveštenja</translation>
    </message>
    <message>
        <source>NUI</source>
        <translation>NUI</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</source>
        <translation>Počnite da kucate ime i izaberite iz registra ARBK: NUI, grad i oblik se popune sami. Nema ga? Unesite sami.</translation>
    </message>
    <message>
        <source>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</source>
        <translation>Vodite knjige i za druge firme: otvaraju se Klijenti, tabla kancelarije i prijave po klijentu. Isključeno, nalog vidi samo svoju firmu.</translation>
    </message>
    <message>
        <source>Accounting office</source>
        <translation>Računovodstvena kancelarija</translation>
    </message>
    <message>
        <source>Office name</source>
        <translation>Naziv kancelarije</translation>
    </message>
    <message>
        <source>The accounting office or the person keeping the books. It appears on reports.</source>
        <translation>Računovodstvena kancelarija ili osoba koja vodi knjige. Prikazuje se u izveštajima.</translation>
    </message>
    <message>
        <source>Office profile</source>
        <translation>Profil kancelarije</translation>
    </message>
    <message>
        <source>The office name appears on reports and in emails; your name on what you sign.</source>
        <translation>Naziv kancelarije se prikazuje u izveštajima i e-porukama; tvoje ime na onome što potpisuješ.</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Početno stanje</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Preostalo</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Plaćeno preko</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Tablice</translation>
    </message>
    <message>
        <source>Balance before</source>
        <translation>Prethodni saldo</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politika privatnosti</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profil sačuvan</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>of turnover (presumptive)</source>
        <translation>prometa (paušalno)</translation>
    </message>
    <message>
        <source>on profit (real income)</source>
        <translation>na dobit (realni prihod)</translation>
    </message>
    <message>
        <source>Email me before deadlines</source>
        <translation>Obavesti me e-poštom pre rokova</translation>
    </message>
    <message>
        <source>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</source>
        <translation>Jedan e-mail po roku (TV, WM, WR, QL, CD) za sve firme kancelarije: nekoliko dana pre i na sam dan. Push obaveštenja na telefonu još nisu dostupna.</translation>
    </message>
    <message>
        <source>Days before the deadline</source>
        <translation>Dana pre roka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save account</source>
        <translation>Sačuvaj nalog</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Banke</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Ovaj uređaj</translation>
    </message>
    <message>
        <source>Your company shows here once its application is approved.</source>
        <translation>Firma se prikazuje ovde kada se prijava odobri.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier invoice</source>
        <translation>Faktura dobavljača</translation>
    </message>
    <message>
        <source>Tax rates in use</source>
        <translation>Poreske stope u upotrebi</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Uslovi korišćenja</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>They owe us</source>
        <translation>Duguju nam</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcija</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Poslovne jedinice</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>PDV broj</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>U sistemu PDV-a</translation>
    </message>
    <message>
        <source>We owe them</source>
        <translation>Dugujemo im</translation>
    </message>
    <message>
        <source>Who is the new client?</source>
        <translation>Ko je novi klijent?</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppRouter</name>
    <message>
        <source>Financial statements</source>
        <translation>Finansijski izveštaji</translation>
    </message>
    <message>
        <source>Income statement, balance sheet, cash flow and equity</source>
        <translation>Bilans uspeha, bilans stanja, tokovi gotovine i kapital</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Amortizacija</translation>
    </message>
    <message>
        <source>Straight-line depreciation, posted monthly.</source>
        <translation>Linearna amortizacija, knjižena mesečno.</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Acting as</source>
        <translation>Radite kao</translation>
    </message>
    <message>
        <source>ACCOUNTANT ACCESS</source>
        <translation>PRISTUP RAČUNOVOĐE</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meni</translation>
    </message>
</context>
<context>
    <name>AppShellNavigation</name>
    <message>
        <source>Administration</source>
        <translation>Administracija</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Office board</source>
        <translation>Tabla kancelarije</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Office declarations</source>
        <translation>Prijave kancelarije</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Prijave</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>PAK knjige</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Finansijski izveštaji</translation>
    </message>
    <message>
        <source>Profit/loss analysis</source>
        <translation>Analiza dobiti/gubitka</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Amortizacija</translation>
    </message>
    <message>
        <source>Install the app</source>
        <translation>Instaliraj aplikaciju</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Prijavi problem</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klijent</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Izlazne fakture</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Nabavke</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Banka i kasa</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Kupci i dobavljači</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikli</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Zakup</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Osnovna sredstva</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Glavna knjiga</translation>
    </message>
    <message>
        <source>Cards &amp; reports</source>
        <translation>Kartice</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Revizija</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Izveštaji</translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Rokovi</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Open the till</source>
        <translation>Otvori kasu</translation>
    </message>
    <message>
        <source>Open the venue</source>
        <translation>Otvori lokal</translation>
    </message>
    <message>
        <source>Open the agent app</source>
        <translation>Otvori agenta</translation>
    </message>
    <message>
        <source>Open the clinic</source>
        <translation>Otvori kliniku</translation>
    </message>
</context>
<context>
    <name>ApplicationPendingScreen</name>
    <message>
        <source>Sign out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>Why a review? Every company on Merivane issues documents with legal weight (invoices, fiscal coupons). A short check of the ARBK data keeps the platform clean for everyone.</source>
        <translation>Zašto pregled? Svaka firma na Merivaneu izdaje dokumente sa pravnom težinom (fakture, fiskalne kupone). Kratka provera ARBK podataka drži platformu čistom za sve.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>The application was not accepted</source>
        <translation>Prijava nije prihvaćena</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Your application is under review</source>
        <translation>Prijava je na pregledu</translation>
    </message>
    <message>
        <source>Merivane checks the application and opens the company, usually the same day. We write to %1 as soon as it is ready; then sign in here and find everything open.</source>
        <translation>Merivane proverava prijavu i otvara firmu, obično istog dana. Pišemo na %1 čim bude spremna; zatim se prijavite ovde i sve je otvoreno.</translation>
    </message>
    <message>
        <source>See the reason below. You can apply again with the correct data, or write to %1.</source>
        <translation>Pogledajte razlog ispod. Možete se prijaviti ponovo sa tačnim podacima ili nam pisati na %1.</translation>
    </message>
    <message>
        <source>Application sent</source>
        <translation>Prijava poslata</translation>
    </message>
    <message>
        <source>We have it</source>
        <translation>Primili smo je</translation>
    </message>
    <message>
        <source>Usually the same day</source>
        <translation>Obično istog dana</translation>
    </message>
    <message>
        <source>Company opens</source>
        <translation>Firma se otvara</translation>
    </message>
    <message>
        <source>We e-mail you</source>
        <translation>Pišemo e-poštom</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Povuci prijavu</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Prijavi firmu</translation>
    </message>
    <message>
        <source>Meanwhile, download the program for Mac or Windows.</source>
        <translation>U međuvremenu, preuzmi program za Mac ili Windows.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
</context>
<context>
    <name>ApplicationsAdminTab</name>
    <message>
        <source>Registered for VAT</source>
        <translation>U sistemu PDV-a</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Oslobođeno / 0 %</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Poslovne jedinice</translation>
    </message>
    <message>
        <source>Approve the application for %1?</source>
        <translation>Odobriti prijavu za %1?</translation>
    </message>
    <message>
        <source>Reject the application for %1?</source>
        <translation>Odbiti prijavu za %1?</translation>
    </message>
    <message>
        <source>Note to the applicant</source>
        <translation>Napomena podnosiocu</translation>
    </message>
    <message>
        <source>Optional; shown to the applicant.</source>
        <translation>Opciono; prikazuje se podnosiocu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>No applications</source>
        <translation>Nema prijava</translation>
    </message>
    <message>
        <source>Own business</source>
        <translation>Sopstvena firma</translation>
    </message>
    <message>
        <source>Office client</source>
        <translation>Klijent kancelarije</translation>
    </message>
    <message>
        <source>Accountant</source>
        <translation>Računovođa</translation>
    </message>
    <message>
        <source>No certificate</source>
        <translation>Bez sertifikata</translation>
    </message>
    <message>
        <source>Open certificate</source>
        <translation>Otvori sertifikat</translation>
    </message>
    <message>
        <source>Approved: the company was created.</source>
        <translation>Odobreno: firma je kreirana.</translation>
    </message>
    <message>
        <source>Rejected.</source>
        <translation>Odbijeno.</translation>
    </message>
    <message>
        <source>The company is open and the invitation went to %1</source>
        <translation>Firma je otvorena, poziv je otišao na %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsCard</name>
    <message>
        <source>Approved</source>
        <translation>Odobreno</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odbijeno</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Na pregledu</translation>
    </message>
    <message>
        <source>Company applications</source>
        <translation>Prijave za firmu</translation>
    </message>
    <message>
        <source>The company is created once Merivane approves the application, usually the same day.</source>
        <translation>Firma se kreira kada Merivane odobri prijavu, obično istog dana.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Povuci prijavu</translation>
    </message>
</context>
<context>
    <name>ArbkNameField</name>
    <message>
        <source>Suggestions from the ARBK register: pick the business to fill its NUI and town.</source>
        <translation>Predlozi iz registra ARBK: izaberi firmu da se popune NUI i grad.</translation>
    </message>
    <message>
        <source>ARBK register not loaded yet</source>
        <translation>Registar ARBK još nije učitan</translation>
    </message>
</context>
<context>
    <name>ArchiveList</name>
    <message>
        <source>Sold %1 to %2</source>
        <translation>Prodato %1 kupcu %2</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Datum nabavke</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Nabavna vrednost</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Akumulirano</translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Knjigovodstvena vrednost</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Zarađeno</translation>
    </message>
    <message>
        <source>Result of the sale</source>
        <translation>Rezultat prodaje</translation>
    </message>
    <message>
        <source>Nothing sold yet</source>
        <translation>Još ništa nije prodato</translation>
    </message>
</context>
<context>
    <name>AssetForm</name>
    <message>
        <source>New asset</source>
        <translation>Novo sredstvo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Datum nabavke</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Rates of Law 06/L-105 on corporate income tax, straight-line: buildings 5 %, plant and machinery 10 %, vehicles, computers, equipment and furniture 20 %; land is not depreciated. Picking a category sets the useful life; you may still change it.</source>
        <translation>Stope Zakona 06/L-105 o porezu na dobit, linearno: zgrade 5 %, mašine 10 %, vozila, računari, oprema i nameštaj 20 %; zemljište se ne amortizuje. Izbor kategorije postavlja vek trajanja; možeš ga promeniti.</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Nabavna vrednost</translation>
    </message>
    <message>
        <source>Useful life (years)</source>
        <translation>Vek trajanja (godine)</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
</context>
<context>
    <name>AssetRegister</name>
    <message>
        <source>Buildings and structures (5 %)</source>
        <translation>Zgrade i objekti (5 %)</translation>
    </message>
    <message>
        <source>Plant and machinery (10 %)</source>
        <translation>Mašine i postrojenja (10 %)</translation>
    </message>
    <message>
        <source>Vehicles (20 %)</source>
        <translation>Vozila (20 %)</translation>
    </message>
    <message>
        <source>Computers and equipment (20 %)</source>
        <translation>Računari i oprema (20 %)</translation>
    </message>
    <message>
        <source>Furniture (20 %)</source>
        <translation>Nameštaj (20 %)</translation>
    </message>
    <message>
        <source>Land (not depreciated)</source>
        <translation>Zemljište (ne amortizuje se)</translation>
    </message>
    <message>
        <source>Other (20 %)</source>
        <translation>Ostalo (20 %)</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Nabavna vrednost</translation>
    </message>
    <message>
        <source> % a year</source>
        <translation> % godišnje</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mesečno</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Akumulirano</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n godina</numerusform>
            <numerusform>%n godine</numerusform>
            <numerusform>%n godina</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssetsActions</name>
    <message>
        <source>The change was not saved.</source>
        <translation>Izmena nije sačuvana.</translation>
    </message>
    <message>
        <source>Import the asset register from Excel or CSV</source>
        <translation>Uvezi registar sredstava iz Excel-a ili CSV-a</translation>
    </message>
    <message>
        <source>One row per asset: name, purchase date, cost, useful life in years (or a yearly rate in %), account, residual value. Depreciation for every month since the purchase is posted on its own.</source>
        <translation>Jedan red po sredstvu: naziv, datum nabavke, nabavna vrednost, vek trajanja u godinama (ili godišnja stopa u %), konto, ostatak vrednosti. Amortizacija za svaki mesec od nabavke knjiži se sama.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n red uvezen</numerusform>
            <numerusform>%n reda uvezena</numerusform>
            <numerusform>%n redova uvezeno</numerusform>
        </translation>
    </message>
    <message>
        <source>Depreciation posted</source>
        <translation>Amortizacija proknjižena</translation>
    </message>
</context>
<context>
    <name>AssetsScreen</name>
    <message>
        <source>Post depreciation for </source>
        <translation>Proknjiži amortizaciju za </translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Uvezi listu</translation>
    </message>
    <message>
        <source>New asset</source>
        <translation>Novo sredstvo</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Osnovna sredstva</translation>
    </message>
    <message>
        <source>Straight-line depreciation, posted monthly.</source>
        <translation>Linearna amortizacija, knjižena mesečno.</translation>
    </message>
    <message>
        <source>Depreciation is posted on its own for every month up to last month; the button below only forces it.</source>
        <translation>Amortizacija se knjiži sama za svaki mesec do prošlog meseca; dugme ispod je samo prinudno pokreće.</translation>
    </message>
    <message>
        <source>No fixed assets yet</source>
        <translation>Još nema osnovnih sredstava</translation>
    </message>
</context>
<context>
    <name>AssistantConfirm</name>
    <message>
        <source>Sales book</source>
        <translation>Knjiga prodaje</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Knjiga nabavke</translation>
    </message>
    <message>
        <source>Create pro-forma %1 of %2 for %3, %4?</source>
        <translation>Napraviti profakturu %1 firme %2 za %3, %4?</translation>
    </message>
    <message>
        <source>Issue invoice %1 of %2 to %3, %4?</source>
        <translation>Izdati fakturu %1 firme %2 za %3, %4?</translation>
    </message>
    <message>
        <source>Produce and store the ATK books of %1 for %2: %3?</source>
        <translation>Napraviti i sačuvati PAK knjige za %1 za %2: %3?</translation>
    </message>
    <message>
        <source>Prepare and store the %1 declaration of %2 for %3, total %4?</source>
        <translation>Pripremiti i sačuvati %1 prijavu za %2 za %3, ukupno %4?</translation>
    </message>
    <message>
        <source>Send invoice %1 with its PDF to %2?</source>
        <translation>Poslati fakturu %1 sa PDF-om na %2?</translation>
    </message>
    <message>
        <source>Open WhatsApp to %1 with the text of invoice %2?</source>
        <translation>Otvoriti WhatsApp za %1 sa tekstom fakture %2?</translation>
    </message>
    <message>
        <source>New customer: %1.</source>
        <translation>Novi kupac: %1.</translation>
    </message>
    <message>
        <source>It replaces the declaration submitted on %1.</source>
        <translation>Zamenjuje prijavu predatu %1.</translation>
    </message>
    <message>
        <source>%1 will be saved for %2.</source>
        <translation>%1 biće sačuvano za %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Do it</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>AssistantExchange</name>
    <message>
        <source>The assistant is not set up on this service yet.</source>
        <translation>Asistent još nije podešen na ovom servisu.</translation>
    </message>
    <message>
        <source>The assistant&apos;s service cannot be reached. Check the connection and try again.</source>
        <translation>Servis asistenta nije dostupan. Proverite vezu i pokušajte ponovo.</translation>
    </message>
    <message>
        <source>The assistant did not answer this time. Try again in a moment.</source>
        <translation>Asistent ovaj put nije odgovorio. Pokušajte ponovo za trenutak.</translation>
    </message>
    <message>
        <source>The monthly message limit is reached (%1/%2).</source>
        <translation>Mesečni limit poruka je dostignut (%1/%2).</translation>
    </message>
    <message>
        <source>The model key is not set yet (ANTHROPIC_API_KEY).</source>
        <translation>Ključ modela još nije postavljen (ANTHROPIC_API_KEY).</translation>
    </message>
    <message>
        <source>You are signed out: sign in again to keep this conversation.</source>
        <translation>Odjavljeni ste: prijavite se ponovo da bi se razgovor sačuvao.</translation>
    </message>
    <message>
        <source>You are signed out: sign in again to delete this conversation.</source>
        <translation>Odjavljeni ste: prijavite se ponovo da biste obrisali razgovor.</translation>
    </message>
    <message>
        <source>The assistant&apos;s answer could not be read. Try again.</source>
        <translation>Odgovor asistenta nije mogao da se pročita. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Nešto nije uspelo. Pokušajte ponovo.</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>The Accountant</source>
        <translation>Računovođa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Write a message…</source>
        <translation>Napiši poruku…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Answers only about accounting and tax in Kosovo and about Merivane.</source>
        <translation>Odgovara samo o računovodstvu i porezima na Kosovu i o Merivaneu.</translation>
    </message>
    <message>
        <source>%1/%2 messages this month</source>
        <translation>%1/%2 poruka ovog meseca</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Nije urađeno</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Datoteka nije sačuvana.</translation>
    </message>
</context>
<context>
    <name>AssistantTools</name>
    <message>
        <source>Invoice %1 from %2</source>
        <translation>Faktura %1 od %2</translation>
    </message>
    <message>
        <source>Please find attached invoice %1 of %2 for %3, due on %4.</source>
        <translation>U prilogu je faktura %1 od %2 na iznos %3, sa rokom plaćanja %4.</translation>
    </message>
    <message>
        <source>Payment to %1, IBAN %2.</source>
        <translation>Uplata na %1, IBAN %2.</translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Poštovani,</translation>
    </message>
    <message>
        <source>Thank you,</source>
        <translation>Hvala,</translation>
    </message>
</context>
<context>
    <name>AssistantViews</name>
    <message>
        <source>Sales book</source>
        <translation>Knjiga prodaje</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Knjiga nabavke</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Redova</translation>
    </message>
    <message>
        <source>Create an invoice</source>
        <translation>Napravi fakturu</translation>
    </message>
    <message>
        <source>from you or a client</source>
        <translation>od tebe ili klijenta</translation>
    </message>
    <message>
        <source>Create an invoice from [client] for [customer], [service], [amount] € </source>
        <translation>Napravi fakturu od [klijent] za [kupac], [usluga], [iznos] € </translation>
    </message>
    <message>
        <source>ATK book</source>
        <translation>PAK knjiga</translation>
    </message>
    <message>
        <source>purchases or sales</source>
        <translation>nabavke ili prodaja</translation>
    </message>
    <message>
        <source>Produce the ATK sales and purchase books of [client] for last month</source>
        <translation>Napravi PAK knjige prodaje i nabavke za [klijent] za prošli mesec</translation>
    </message>
    <message>
        <source>Pro-forma</source>
        <translation>Profaktura</translation>
    </message>
    <message>
        <source>an offer for a customer</source>
        <translation>ponuda za kupca</translation>
    </message>
    <message>
        <source>Make a pro-forma from [client] for [customer], [service], [amount] € </source>
        <translation>Napravi profakturu od [klijent] za [kupac], [usluga], [iznos] € </translation>
    </message>
    <message>
        <source>Ask about the law</source>
        <translation>Pitaj o zakonu</translation>
    </message>
    <message>
        <source>deadlines, rates, articles</source>
        <translation>rokovi, stope, članovi</translation>
    </message>
    <message>
        <source>When is the VAT return due and what happens if the date falls on a weekend?</source>
        <translation>Kada je rok za PDV prijavu i šta ako datum padne na vikend?</translation>
    </message>
    <message>
        <source>How can I help?</source>
        <translation>Kako mogu da pomognem?</translation>
    </message>
    <message>
        <source>Invoices, books, declarations and the law of Kosovo. Just ask.</source>
        <translation>Fakture, knjige, prijave i zakon Kosova. Samo pitaj.</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Nije urađeno</translation>
    </message>
    <message>
        <source>: you declined it</source>
        <translation>: vi ste odbili</translation>
    </message>
    <message>
        <source>: the assistant was closed</source>
        <translation>: asistent je zatvoren</translation>
    </message>
    <message>
        <source>Pro-forma created</source>
        <translation>Profaktura napravljena</translation>
    </message>
    <message>
        <source>Invoice created</source>
        <translation>Faktura napravljena</translation>
    </message>
    <message>
        <source>Books produced</source>
        <translation>Knjige napravljene</translation>
    </message>
    <message>
        <source>Declaration prepared</source>
        <translation>Prijava pripremljena</translation>
    </message>
    <message>
        <source>Sent by email</source>
        <translation>Poslato emailom</translation>
    </message>
    <message>
        <source>WhatsApp opened with the message</source>
        <translation>WhatsApp otvoren sa porukom</translation>
    </message>
    <message>
        <source>Clients found</source>
        <translation>Pronađeni klijenti</translation>
    </message>
    <message>
        <source>Page opened</source>
        <translation>Stranica otvorena</translation>
    </message>
</context>
<context>
    <name>AuditScreen</name>
    <message>
        <source>System (background job)</source>
        <translation>Sistem (pozadinski posao)</translation>
    </message>
    <message>
        <source>%1 %2 was created</source>
        <translation>%1 %2 je kreirano</translation>
    </message>
    <message>
        <source>%1 %2 was deleted</source>
        <translation>%1 %2 je obrisano</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikli</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Kupci i dobavljači</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Zaposleni</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Glavna knjiga</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Banka i kasa</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Osnovna sredstva</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Zakup</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Prijave</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Kreirano</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Izmenjeno</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Obrisano</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Revizija</translation>
    </message>
    <message>
        <source>Who, when, what changed</source>
        <translation>Ko, kada, šta se promenilo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Korisnik</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Radnja</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Šta se desilo</translation>
    </message>
    <message>
        <source>Verify the chain</source>
        <translation>Proveri lanac</translation>
    </message>
    <message>
        <source>Every change in the books: who made it, when, and what changed from what to what. Rows cannot be edited or deleted; the hash chain shows if anyone tries.</source>
        <translation>Svaka promena u knjigama: ko ju je napravio, kada i šta se promenilo iz čega u šta. Redovi se ne menjaju niti brišu; lanac hešova pokazuje ako neko pokuša.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Poslednjih 7 dana</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Poslednjih 30 dana</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ova godina</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sve vreme</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>No change recorded for this period.</source>
        <translation>Nema zabeleženih promena za ovaj period.</translation>
    </message>
    <message>
        <source>Load older</source>
        <translation>Učitaj starije</translation>
    </message>
    <message numerus="yes">
        <source>Audit log · %n changes</source>
        <translation>
            <numerusform>Revizija · %n promena</numerusform>
            <numerusform>Revizija · %n promene</numerusform>
            <numerusform>Revizija · %n promena</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 loaded match · %3 changes in all</source>
        <translation>%1 od %2 učitanih odgovara · ukupno %3 promena</translation>
    </message>
    <message>
        <source>Showing %1 of %2 changes</source>
        <translation>Prikazano %1 od %2 promena</translation>
    </message>
    <message numerus="yes">
        <source>%n entries checked: the chain is intact, nothing was altered.</source>
        <translation>
            <numerusform>%n unos proveren: lanac je netaknut, ništa nije menjano.</numerusform>
            <numerusform>%n unosa proverena: lanac je netaknut, ništa nije menjano.</numerusform>
            <numerusform>%n unosa provereno: lanac je netaknut, ništa nije menjano.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chain is broken at entry #%1: a row was altered outside the application.</source>
        <translation>Lanac je prekinut kod unosa #%1: red je izmenjen van aplikacije.</translation>
    </message>
</context>
<context>
    <name>AuthErrorMessage</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Nešto nije u redu. Pokušaj ponovo.</translation>
    </message>
    <message>
        <source>Wrong email or password</source>
        <translation>Pogrešan email ili lozinka</translation>
    </message>
    <message>
        <source>Confirm your email first. We sent you a new code.</source>
        <translation>Prvo potvrdite email. Poslali smo vam novi kod.</translation>
    </message>
    <message>
        <source>This email is already registered</source>
        <translation>Ovaj email je već registrovan</translation>
    </message>
    <message>
        <source>Choose a longer password</source>
        <translation>Izaberi dužu lozinku</translation>
    </message>
    <message>
        <source>That code is not right</source>
        <translation>Kod nije tačan</translation>
    </message>
    <message>
        <source>That code has expired. Request a new one.</source>
        <translation>Kod je istekao. Zatraži novi.</translation>
    </message>
    <message>
        <source>No connection. Try again.</source>
        <translation>Nema veze. Pokušaj ponovo.</translation>
    </message>
    <message>
        <source>The system keychain is unavailable, so the link in the email would not work on this device. Unlock or set up the system keychain and try again.</source>
        <translation>Sistemski keychain nije dostupan, pa link iz emaila ne bi radio na ovom uređaju. Otključaj ili podesi sistemski keychain i pokušaj ponovo.</translation>
    </message>
</context>
<context>
    <name>AuthScaffold</name>
    <message>
        <source>For businesses and accounting offices in Kosovo</source>
        <translation>Za firme i knjigovodstvene kancelarije na Kosovu</translation>
    </message>
    <message>
        <source>Encrypted connection</source>
        <translation>Šifrovana veza</translation>
    </message>
    <message>
        <source>Every company kept apart</source>
        <translation>Svaka firma odvojeno</translation>
    </message>
    <message>
        <source>Servers in the EU</source>
        <translation>Serveri u EU</translation>
    </message>
</context>
<context>
    <name>AutoLogout</name>
    <message>
        <source>This device</source>
        <translation>Ovaj uređaj</translation>
    </message>
</context>
<context>
    <name>BankController</name>
    <message>
        <source>The line is matched already; unmatch it before matching it again.</source>
        <translation>Stavka je već povezana; uklonite vezu pre novog povezivanja.</translation>
    </message>
    <message>
        <source>it has fewer than three fields</source>
        <translation>ima manje od tri polja</translation>
    </message>
    <message>
        <source>its date cannot be read</source>
        <translation>datum se ne može pročitati</translation>
    </message>
    <message>
        <source>its amount cannot be read</source>
        <translation>iznos se ne može pročitati</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>red %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n lines stored</source>
        <translation>
            <numerusform>%n red sačuvan</numerusform>
            <numerusform>%n reda sačuvana</numerusform>
            <numerusform>%n redova sačuvano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n were stored before</source>
        <translation>
            <numerusform>; %n je sačuvan ranije</numerusform>
            <numerusform>; %n su sačuvana ranije</numerusform>
            <numerusform>; %n je sačuvano ranije</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped</source>
        <translation>
            <numerusform>; %n preskočen</numerusform>
            <numerusform>; %n preskočena</numerusform>
            <numerusform>; %n preskočeno</numerusform>
        </translation>
    </message>
    <message>
        <source>The statement is larger than 5 MB; nothing was imported.</source>
        <translation>Izvod je veći od 5 MB; ništa nije uvezeno.</translation>
    </message>
    <message>
        <source>The statement has more than 100,000 lines; nothing was imported.</source>
        <translation>Izvod ima više od 100.000 redova; ništa nije uvezeno.</translation>
    </message>
    <message>
        <source>No line of the statement could be read; nothing was imported.</source>
        <translation>Nijedan red izvoda nije pročitan; ništa nije uvezeno.</translation>
    </message>
    <message>
        <source>The statement was not imported: the service could not be reached. Nothing was stored.</source>
        <translation>Izvod nije uvezen: servis nije dostupan. Ništa nije sačuvano.</translation>
    </message>
    <message>
        <source>The bank account is not this company&apos;s; nothing was imported.</source>
        <translation>Bankovni račun ne pripada ovoj firmi; ništa nije uvezeno.</translation>
    </message>
    <message>
        <source>The import stopped: %1 of %2 lines are stored, the others are not. Import the same file again: the stored lines are not stored twice.</source>
        <translation>Uvoz je prekinut: %1 od %2 redova je sačuvano, ostali nisu. Uvezite istu datoteku ponovo: sačuvani redovi se ne čuvaju dvaput.</translation>
    </message>
    <message>
        <source>The invoice belongs to another company.</source>
        <translation>Faktura pripada drugoj firmi.</translation>
    </message>
    <message>
        <source>The line&apos;s bank account was not found.</source>
        <translation>Bankovni račun stavke nije pronađen.</translation>
    </message>
</context>
<context>
    <name>BankForms</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Dodaj stavku</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount (+/−)</source>
        <translation>Iznos (+/−)</translation>
    </message>
    <message>
        <source>+ in, − out</source>
        <translation>+ ulaz, − izlaz</translation>
    </message>
    <message>
        <source>Counterparty</source>
        <translation>Druga strana</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Enter an amount other than zero.</source>
        <translation>Unesite iznos različit od nule.</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Novi bankovni račun</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Choose the bank</source>
        <translation>Izaberite banku</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Naziv računa</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Početno stanje</translation>
    </message>
    <message>
        <source>Choose the bank or enter the account&apos;s name.</source>
        <translation>Izaberite banku ili unesite naziv računa.</translation>
    </message>
    <message>
        <source>Cash movement</source>
        <translation>Promena blagajne</translation>
    </message>
    <message>
        <source>Deposit into till</source>
        <translation>Uplata u blagajnu</translation>
    </message>
    <message>
        <source>Withdrawal from till</source>
        <translation>Podizanje iz blagajne</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Blagajnik</translation>
    </message>
    <message>
        <source>An open invoice</source>
        <translation>Otvorenu fakturu</translation>
    </message>
    <message>
        <source>No open invoice in this direction.</source>
        <translation>Nema otvorene fakture u ovom smeru.</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Preostalo</translation>
    </message>
    <message>
        <source>An account (fees, rent, loan)</source>
        <translation>Konto (provizija, zakup, kredit)</translation>
    </message>
</context>
<context>
    <name>BankModels</name>
    <message>
        <source>Matched</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Blagajna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcija</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekt</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Plaćeno putem</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Blagajnik</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Stanje</translation>
    </message>
</context>
<context>
    <name>BankScreen</name>
    <message>
        <source>Match to…</source>
        <translation>Poveži sa…</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Novi bankovni račun</translation>
    </message>
    <message>
        <source>Import statement (CSV)</source>
        <translation>Uvezi izvod (CSV)</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Dodaj stavku</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Banka i kasa</translation>
    </message>
    <message>
        <source>Statement lines, matched to invoices or accounts.</source>
        <translation>Stavke izvoda, povezane sa fakturama ili kontima.</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Izvezi u Excel</translation>
    </message>
    <message>
        <source>Cash movement</source>
        <translation>Promena blagajne</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Blagajnička knjiga</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>No statement lines yet</source>
        <translation>Još nema stavki izvoda</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Nepovezano</translation>
    </message>
    <message>
        <source>Ledger account %1: %2</source>
        <translation>Konto %1 u knjizi: %2</translation>
    </message>
    <message>
        <source>It agrees with the bank balance.</source>
        <translation>Slaže se sa stanjem banke.</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Razlika: %1</translation>
    </message>
    <message>
        <source>Opening balance in the ledger differs by %1</source>
        <translation>Početno stanje u knjizi se razlikuje za %1</translation>
    </message>
    <message>
        <source>Booked in the ledger, with no statement line:</source>
        <translation>Knjiženo, bez stavke izvoda:</translation>
    </message>
    <message>
        <source>Statement lines not yet booked:</source>
        <translation>Stavke izvoda još nisu knjižene:</translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>Izmena nije sačuvana.</translation>
    </message>
    <message>
        <source>Unmatch</source>
        <translation>Ukloni vezu</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
</context>
<context>
    <name>BanksSection</name>
    <message>
        <source>Banks</source>
        <translation>Banke</translation>
    </message>
    <message>
        <source>Restore the licensed banks</source>
        <translation>Vrati licencirane banke</translation>
    </message>
    <message>
        <source>The bank list was not saved. Check the connection and try again.</source>
        <translation>Lista banaka nije sačuvana. Proveri vezu i pokušaj ponovo.</translation>
    </message>
</context>
<context>
    <name>BooksScreen</name>
    <message>
        <source>uploaded</source>
        <translation>iz dokumenata</translation>
    </message>
    <message>
        <source>from invoices</source>
        <translation>iz faktura</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Knjiga prodaje</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Knjiga nabavke</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Knjiga</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klijent</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Redovi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Napravljeno</translation>
    </message>
    <message>
        <source>Produce book</source>
        <translation>Napravi knjigu</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>PAK knjige</translation>
    </message>
    <message>
        <source>Sales and purchase books (ATK)</source>
        <translation>Knjige prodaje i nabavke (PAK)</translation>
    </message>
    <message>
        <source>Search books…</source>
        <translation>Pretraži knjige…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>No books for the office&apos;s clients yet.</source>
        <translation>Još nema knjiga za klijente kancelarije.</translation>
    </message>
    <message>
        <source>The books you produce are listed here, ready for EDI.</source>
        <translation>Napravljene knjige su ovde, spremne za EDI.</translation>
    </message>
    <message>
        <source>Excel for EDI (ATK)</source>
        <translation>Excel za EDI (PAK)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>The book could not be deleted. </source>
        <translation>Knjiga nije obrisana. </translation>
    </message>
</context>
<context>
    <name>CameraView</name>
    <message>
        <source>Put %1 on white paper in good light, fill the frame and take the picture.</source>
        <translation>Stavi %1 na beli papir pri dobrom svetlu, popuni kadar i slikaj.</translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation>Slikaj</translation>
    </message>
</context>
<context>
    <name>CancelCouponDialog</name>
    <message>
        <source>Card</source>
        <translation>Kartica</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source> came by bank: it stays the customer&apos;s credit until the refund is recorded.</source>
        <translation> stiglo je preko banke: ostaje kredit kupca dok se ne evidentira povraćaj novca.</translation>
    </message>
    <message>
        <source> goes back to the customer now (</source>
        <translation> se vraća kupcu sada (</translation>
    </message>
    <message>
        <source>Nothing was paid: no money goes back.</source>
        <translation>Ništa nije plaćeno: novac se ne vraća.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Račun br.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Blagajnik</translation>
    </message>
    <message>
        <source>This receipt is from another day: it can no longer be cancelled. Take the goods back with a return, which gets its own return coupon.</source>
        <translation>Ovaj račun je od drugog dana: više se ne može stornirati. Robu vrati kroz povraćaj, koji dobija svoj račun povraćaja.</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Šta se dešava</translation>
    </message>
    <message>
        <source>ATK receives a cancellation coupon that refers to coupon no. </source>
        <translation>PAK dobija storno račun koji se poziva na račun br. </translation>
    </message>
    <message>
        <source>The goods go back on the shelf.</source>
        <translation>Roba se vraća na zalihe.</translation>
    </message>
    <message>
        <source>The invoice&apos;s journal entry is removed; the payments by bank stay in the books.</source>
        <translation>Knjiženje fakture se uklanja; uplate preko banke ostaju u knjigama.</translation>
    </message>
    <message>
        <source>The receipt&apos;s journal entries and its payment are removed from the books.</source>
        <translation>Knjiženja i uplata računa se uklanjaju iz knjiga.</translation>
    </message>
    <message>
        <source>The original receipt stays, marked as cancelled, with the reason and who cancelled it.</source>
        <translation>Originalni račun ostaje označen kao storniran, sa razlogom i ko ga je stornirao.</translation>
    </message>
    <message>
        <source>Reason (recorded)</source>
        <translation>Razlog (beleži se)</translation>
    </message>
    <message>
        <source>Note (optional)</source>
        <translation>Napomena (opciono)</translation>
    </message>
    <message>
        <source>Describe the reason</source>
        <translation>Opiši razlog</translation>
    </message>
    <message>
        <source>Recorded as cancelled by </source>
        <translation>Beleži se kao stornirano od </translation>
    </message>
    <message>
        <source>Return items</source>
        <translation>Vrati artikle</translation>
    </message>
    <message>
        <source>Cancel coupon</source>
        <translation>Storniraj račun</translation>
    </message>
    <message>
        <source>Cancel invoice</source>
        <translation>Storniraj fakturu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Cancel the fiscal coupon</source>
        <translation>Storniranje fiskalnog računa</translation>
    </message>
</context>
<context>
    <name>CancelReason</name>
    <message>
        <source>Wrong item or quantity</source>
        <translation>Pogrešan artikal ili količina</translation>
    </message>
    <message>
        <source>Wrong price</source>
        <translation>Pogrešna cena</translation>
    </message>
    <message>
        <source>Customer gave up or did not pay</source>
        <translation>Kupac odustao ili nije platio</translation>
    </message>
    <message>
        <source>Duplicate receipt</source>
        <translation>Dupli račun</translation>
    </message>
    <message>
        <source>Test receipt</source>
        <translation>Probni račun</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
</context>
<context>
    <name>CaptureScreen</name>
    <message>
        <source>Photograph for Merivane</source>
        <translation>Fotografiši za Merivane</translation>
    </message>
    <message>
        <source>the signature</source>
        <translation>potpis</translation>
    </message>
    <message>
        <source>the stamp and the signature</source>
        <translation>pečat i potpis</translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation>pečat</translation>
    </message>
    <message>
        <source>Put %1 on white paper in good light, fill the frame and take the picture.</source>
        <translation>Stavi %1 na beli papir pri dobrom svetlu, popuni kadar i slikaj.</translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation>Slikaj</translation>
    </message>
    <message>
        <source>Send to the computer</source>
        <translation>Pošalji na računar</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Izaberi drugu</translation>
    </message>
    <message>
        <source>Sent. You can close this page; nothing was kept on this phone.</source>
        <translation>Poslato. Možeš zatvoriti stranicu; ništa nije ostalo na telefonu.</translation>
    </message>
    <message>
        <source>This code has expired. Start again from the computer.</source>
        <translation>Ovaj kod je istekao. Počni ponovo sa računara.</translation>
    </message>
    <message>
        <source>Could not send: %1</source>
        <translation>Slanje nije uspelo: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>The service is not connected.</source>
        <translation>Servis nije povezan.</translation>
    </message>
</context>
<context>
    <name>CardTables</name>
    <message>
        <source>Account card</source>
        <translation>Kartica računa</translation>
    </message>
    <message>
        <source>Customer financial card</source>
        <translation>Finansijska kartica kupca</translation>
    </message>
    <message>
        <source>Supplier financial card</source>
        <translation>Finansijska kartica dobavljača</translation>
    </message>
    <message>
        <source>Partner card</source>
        <translation>Kartica partnera</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Glavna knjiga</translation>
    </message>
    <message>
        <source>Item card</source>
        <translation>Kartica artikla</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Batch (lot)</source>
        <translation>Serija (lot)</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Zalihe</translation>
    </message>
    <message>
        <source>Margin per item</source>
        <translation>Marža po artiklu</translation>
    </message>
    <message>
        <source>Cost is the period&apos;s weighted purchase price, else the item&apos;s last purchase price; returns are taken off.</source>
        <translation>Trošak je ponderisana nabavna cena perioda, inače poslednja nabavna cena artikla; povraćaji su odbijeni.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Prodato</translation>
    </message>
    <message>
        <source>Avg. price</source>
        <translation>Prosečna cena</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Prihodi</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Trošak po jedinici</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Nabavna vrednost</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marža</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marža %</translation>
    </message>
    <message>
        <source>Detailed sales</source>
        <translation>Detaljna prodaja</translation>
    </message>
    <message>
        <source>Detailed purchases</source>
        <translation>Detaljne nabavke</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kupac</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dobavljač</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Kol.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jed.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Stavke</translation>
    </message>
    <message>
        <source>Stock shortages</source>
        <translation>Manjak zaliha</translation>
    </message>
    <message>
        <source>Items that track stock and sit at or below zero after the period&apos;s sales.</source>
        <translation>Artikli sa praćenim zalihama koji su posle prodaje perioda na nuli ili ispod.</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Nabavljeno</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Nedostaje</translation>
    </message>
</context>
<context>
    <name>CardsScreen</name>
    <message>
        <source>General ledger</source>
        <translation>Glavna knjiga</translation>
    </message>
    <message>
        <source>Account card</source>
        <translation>Kartica računa</translation>
    </message>
    <message>
        <source>Partner card</source>
        <translation>Kartica partnera</translation>
    </message>
    <message>
        <source>Item card</source>
        <translation>Kartica artikla</translation>
    </message>
    <message>
        <source>Margin per item</source>
        <translation>Marža po artiklu</translation>
    </message>
    <message>
        <source>Detailed sales</source>
        <translation>Detaljna prodaja</translation>
    </message>
    <message>
        <source>Detailed purchases</source>
        <translation>Detaljne nabavke</translation>
    </message>
    <message>
        <source>Stock shortages</source>
        <translation>Manjak zaliha</translation>
    </message>
    <message>
        <source>No movement in this period.</source>
        <translation>Nema kretanja u ovom periodu.</translation>
    </message>
    <message>
        <source>Cards and detailed reports</source>
        <translation>Kartice i detaljni izveštaji</translation>
    </message>
    <message>
        <source>Every movement of an account, a partner or an item; margins and line-level sales and purchases. The same rows go to CSV, Excel and PDF.</source>
        <translation>Svako kretanje računa, partnera ili artikla; marže i prodaja i nabavka red po red. Isti redovi idu u CSV, Excel i PDF.</translation>
    </message>
    <message>
        <source>Choose dates</source>
        <translation>Izaberi datume</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ovaj mesec</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ovaj kvartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ova godina</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Prošla godina</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Choose an account</source>
        <translation>Izaberi račun</translation>
    </message>
    <message>
        <source>Choose a customer or supplier</source>
        <translation>Izaberi kupca ili dobavljača</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kupac</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dobavljač</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikli</translation>
    </message>
    <message>
        <source>Choose an item</source>
        <translation>Izaberi artikal</translation>
    </message>
    <message>
        <source>Every tracked item is covered: nothing sold beyond what the shelf held.</source>
        <translation>Svaki praćeni artikal je pokriven: ništa nije prodato preko stanja.</translation>
    </message>
    <message>
        <source>Merivane · generated </source>
        <translation>Merivane · generisano </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
</context>
<context>
    <name>CashBook</name>
    <message>
        <source>Receipt</source>
        <translation>Naplata</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Isplata</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Povraćaj</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Uplata</translation>
    </message>
    <message>
        <source>Withdrawal</source>
        <translation>Podizanje</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Blagajnička knjiga</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transakcija</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekt</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Plaćeno putem</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Blagajnik</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Blagajna</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>CashiersDialog</name>
    <message>
        <source>Cashiers</source>
        <translation>Kasiri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Add cashier</source>
        <translation>Dodaj kasira</translation>
    </message>
    <message>
        <source>Add the cashiers who work the till. Each signs in with their own PIN and every sale carries their name.</source>
        <translation>Dodaj kasire koji rade na kasi. Svako ulazi svojim PIN-om i svaka prodaja nosi njegovo ime.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivan</translation>
    </message>
    <message>
        <source>From payroll</source>
        <translation>Iz platnog spiska</translation>
    </message>
    <message>
        <source>Pick the employee</source>
        <translation>Izaberi radnika</translation>
    </message>
    <message>
        <source>or type a name</source>
        <translation>ili upiši ime</translation>
    </message>
    <message>
        <source>No employees yet. Add them under HR, or type a name here.</source>
        <translation>Još nema radnika. Dodaj ih u Kadrovima, ili upiši ime ovde.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Novi PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>4 digits</source>
        <translation>4 cifre</translation>
    </message>
    <message>
        <source>The PIN has 4 digits.</source>
        <translation>PIN ima 4 cifre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
</context>
<context>
    <name>CertificatePicker</name>
    <message>
        <source>ARBK certificate</source>
        <translation>ARBK sertifikat</translation>
    </message>
    <message>
        <source>PDF or photo, up to 10 MB. Optional.</source>
        <translation>PDF ili slika, do 10 MB. Nije obavezno.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promeni</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Izaberi fajl</translation>
    </message>
</context>
<context>
    <name>ChangeSetCommitter</name>
    <message>
        <source>Nothing was stored. You can do it again: nothing is stored twice.</source>
        <translation>Ništa nije sačuvano. Možete to ponoviti: ništa se ne čuva dvaput.</translation>
    </message>
</context>
<context>
    <name>ChatHistory</name>
    <message>
        <source>New chat</source>
        <translation>Novi razgovor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedavno</translation>
    </message>
</context>
<context>
    <name>ClientAccessDialog</name>
    <message>
        <source>Client access</source>
        <translation>Pristup klijenta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotovo</translation>
    </message>
    <message>
        <source>The owner of %1 signs in at the same page with this email and sees only their own business: invoices, purchases, bank, payroll, deadlines.</source>
        <translation>Vlasnik firme %1 se prijavljuje na istoj stranici ovim emailom i vidi samo svoj biznis: fakture, nabavke, banku, plate, rokove.</translation>
    </message>
    <message>
        <source>Owner&apos;s email</source>
        <translation>Email vlasnika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generiši</translation>
    </message>
    <message>
        <source>Remove access</source>
        <translation>Ukloni pristup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Access created</source>
        <translation>Pristup je kreiran</translation>
    </message>
    <message>
        <source>Give the owner this email and password. The password is shown only now.</source>
        <translation>Daj vlasniku ovaj email i lozinku. Lozinka se prikazuje samo sada.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopirano</translation>
    </message>
    <message>
        <source>Access active: %1</source>
        <translation>Pristup aktivan: %1</translation>
    </message>
    <message>
        <source>The owner has no login yet.</source>
        <translation>Vlasnik još nema prijavu.</translation>
    </message>
    <message>
        <source>leave blank to keep it</source>
        <translation>ostavi prazno da ostane</translation>
    </message>
    <message>
        <source>Saved. Give the owner the email and the password.</source>
        <translation>Sačuvano. Daj vlasniku email i lozinku.</translation>
    </message>
</context>
<context>
    <name>ClientCards</name>
    <message>
        <source>Enter opens the client, Ctrl+Enter its closing sheet.</source>
        <translation>Enter otvara klijenta, Ctrl+Enter njegov list zatvaranja.</translation>
    </message>
    <message>
        <source>%1/%2 steps</source>
        <translation>%1/%2 koraka</translation>
    </message>
    <message>
        <source>My business</source>
        <translation>Moja firma</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Zatvaranje</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Pretraži klijente…</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Novi klijent</translation>
    </message>
    <message>
        <source>No client matches.</source>
        <translation>Nijedan klijent se ne poklapa.</translation>
    </message>
    <message>
        <source>Clients · %1</source>
        <translation>Klijenti · %1</translation>
    </message>
</context>
<context>
    <name>ClientFrame</name>
    <message>
        <source>Active company</source>
        <translation>Aktivna firma</translation>
    </message>
    <message>
        <source>All companies</source>
        <translation>Sve firme</translation>
    </message>
    <message>
        <source>Search the menu…</source>
        <translation>Pretraži meni…</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>Još nema firme</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Dodaj prvu firmu čije knjige vodiš.</translation>
    </message>
</context>
<context>
    <name>ClientHeader</name>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Nova prijava</translation>
    </message>
    <message>
        <source>Open ATK (EDI)</source>
        <translation>Otvori PAK</translation>
    </message>
    <message>
        <source>Client access</source>
        <translation>Pristup klijenta</translation>
    </message>
    <message>
        <source>Enter as the business</source>
        <translation>Uđi kao biznis</translation>
    </message>
    <message>
        <source>Field agents</source>
        <translation>Terenski agenti</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Nova faktura</translation>
    </message>
    <message>
        <source>Pro-forma</source>
        <translation>Profaktura</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Dizajn fakture</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmeni</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arhiviran</translation>
    </message>
</context>
<context>
    <name>ClientMenu</name>
    <message>
        <source>General</source>
        <translation>Opšte</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikli</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Subjekti</translation>
    </message>
    <message>
        <source>Purchases</source>
        <comment>Blerjet</comment>
        <translation>Nabavke</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Prodaja</translation>
    </message>
    <message>
        <source>Fiscalisation</source>
        <translation>Fiskalizacija</translation>
    </message>
    <message>
        <source>Payments &amp; bank</source>
        <translation>Plaćanja i banka</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Računovodstvo</translation>
    </message>
    <message>
        <source>Human resources</source>
        <translation>Ljudski resursi</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Rokovi</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>Artikli i zalihe</translation>
    </message>
    <message>
        <source>Price lists</source>
        <translation>Cenovnici</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Kupci i dobavljači</translation>
    </message>
    <message>
        <source>Purchases</source>
        <comment>Blerje malli</comment>
        <translation>Nabavka robe</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Prodaja</translation>
    </message>
    <message>
        <source>Open the till</source>
        <translation>Otvori kasu</translation>
    </message>
    <message>
        <source>Open the venue</source>
        <translation>Otvori lokal</translation>
    </message>
    <message>
        <source>Open the agent app</source>
        <translation>Otvori agenta</translation>
    </message>
    <message>
        <source>Open the clinic</source>
        <translation>Otvori kliniku</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Bankarske transakcije</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Accounting operations</source>
        <translation>Knjigovodstvene operacije</translation>
    </message>
    <message>
        <source>Account mapping</source>
        <translation>Kontiranje</translation>
    </message>
    <message>
        <source>Account card</source>
        <translation>Kartica računa</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Finansijski izveštaji</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Kontrola knjiga</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Osnovna sredstva</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Zaposleni i plate</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV obrazac</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>Knjige prodaje i nabavke</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Porez na zakup</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Prijave</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Client menu</source>
        <translation>Meni klijenta</translation>
    </message>
</context>
<context>
    <name>ClientPageScreen</name>
    <message>
        <source>Mark as submitted</source>
        <translation>Označi kao predato</translation>
    </message>
    <message>
        <source>Back to draft</source>
        <translation>Vrati u nacrt</translation>
    </message>
    <message>
        <source>No employees on file</source>
        <translation>Nema zaposlenih</translation>
    </message>
    <message>
        <source>No rent contract</source>
        <translation>Nema ugovora o zakupu</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Polja</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Predato</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Nacrt</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Knjiga prodaje</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Knjiga nabavke</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Redova</translation>
    </message>
    <message>
        <source>no VAT</source>
        <translation>bez PDV</translation>
    </message>
    <message>
        <source>Declaration presets (WM, WR)</source>
        <translation>Podešavanja prijava (WM, WR)</translation>
    </message>
    <message>
        <source>Zero declarations, voluntary contributions, the employee list for WM.</source>
        <translation>Nulte prijave, dobrovoljni doprinosi, lista zaposlenih za WM.</translation>
    </message>
    <message>
        <source>Declaration history</source>
        <translation>Istorija prijava</translation>
    </message>
    <message>
        <source>Search declarations…</source>
        <translation>Pretraži prijave…</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Sve vrste</translation>
    </message>
    <message>
        <source>No declarations for this client yet.</source>
        <translation>Još nema prijava za ovog klijenta.</translation>
    </message>
    <message>
        <source>WM setup</source>
        <translation>WM podešavanje</translation>
    </message>
    <message>
        <source>WR setup</source>
        <translation>WR podešavanje</translation>
    </message>
    <message>
        <source>Register employees from Excel (name, personal no., gross pay)</source>
        <translation>Otpremi listu zaposlenih (Excel)</translation>
    </message>
    <message>
        <source>Add a rent contract</source>
        <translation>Dodaj ugovor o zakupu</translation>
    </message>
    <message>
        <source>Preset boxes</source>
        <translation>Unapred podešene kućice</translation>
    </message>
    <message>
        <source>Declare with zero</source>
        <translation>Prijavi sa nulom</translation>
    </message>
    <message>
        <source>Declare wages with zero</source>
        <translation>Prijavi plate sa nulom</translation>
    </message>
    <message>
        <source>Voluntary contribution / other</source>
        <translation>Dobrovoljni doprinos / ostalo</translation>
    </message>
    <message>
        <source>Declare WR with zero</source>
        <translation>Prijavi WR sa nulom</translation>
    </message>
    <message>
        <source>Issued invoices</source>
        <translation>Izdate fakture</translation>
    </message>
    <message>
        <source>Produce book</source>
        <translation>Napravi knjigu</translation>
    </message>
    <message>
        <source>Books produced</source>
        <translation>Proizvedene knjige</translation>
    </message>
    <message>
        <source>No books for this client yet.</source>
        <translation>Još nema knjiga za ovog klijenta.</translation>
    </message>
    <message numerus="yes">
        <source>%n employees on file</source>
        <translation>
            <numerusform>%n zaposleni</numerusform>
            <numerusform>%n zaposlena</numerusform>
            <numerusform>%n zaposlenih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rent contracts</source>
        <translation>
            <numerusform>%n ugovor o zakupu</numerusform>
            <numerusform>%n ugovora o zakupu</numerusform>
            <numerusform>%n ugovora o zakupu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientScopedPage</name>
    <message>
        <source>For which client?</source>
        <translation>Za kog klijenta?</translation>
    </message>
    <message>
        <source>Type the name or the NUI. Enter opens the first one.</source>
        <translation>Upiši naziv ili NUI. Enter otvara prvog.</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Pretraži klijente…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promeni</translation>
    </message>
</context>
<context>
    <name>ClientSearch</name>
    <message>
        <source>Search clients…</source>
        <translation>Pretraži klijente…</translation>
    </message>
    <message>
        <source>No client matches</source>
        <translation>Nijedan klijent ne odgovara</translation>
    </message>
    <message>
        <source>Working on </source>
        <translation>Radite na </translation>
    </message>
    <message>
        <source>What you change now is saved to this client&apos;s books. Continue?</source>
        <translation>Ono što sada menjate čuva se u knjige ovog klijenta. Nastaviti?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>ClientSettingsScreen</name>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>The menu follows the modules.</source>
        <translation>Meni se menja prema modulima.</translation>
    </message>
    <message>
        <source>Allow selling without stock</source>
        <translation>Dozvoli prodaju bez zaliha</translation>
    </message>
    <message>
        <source>Off, a sale stops at what the purchase book put on the shelf: the till, the agent and the invoice refuse the line. Switch it on only when goods arrive before their invoices.</source>
        <translation>Isključeno, prodaja staje na onome što je knjiga nabavki stavila na policu: kasa, agent i faktura odbijaju stavku. Uključite samo kada roba stiže pre svojih faktura.</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administracija</translation>
    </message>
    <message>
        <source>Invite an accountant</source>
        <translation>Pozovi računovođu</translation>
    </message>
    <message>
        <source>Accountants</source>
        <translation>Računovođe</translation>
    </message>
    <message>
        <source>The accountant gets an email and, once accepted, works inside this company as in their own.</source>
        <translation>Računovođa dobija email i, kad prihvati, radi u ovoj firmi kao u svojoj.</translation>
    </message>
    <message>
        <source>This client&apos;s profile, logo, stamp and signature, for the invoices it issues.</source>
        <translation>Profil, logo, pečat i potpis ovog klijenta, za fakture koje izdaje.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Kompanija</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Pečat i potpis</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Prihvaćeno</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Na čekanju</translation>
    </message>
    <message>
        <source>Remove access</source>
        <translation>Ukloni pristup</translation>
    </message>
    <message>
        <source>No one has been invited yet.</source>
        <translation>Niko još nije pozvan.</translation>
    </message>
    <message>
        <source>Access removed</source>
        <translation>Pristup uklonjen</translation>
    </message>
</context>
<context>
    <name>ClientTraitPills</name>
    <message>
        <source>SEF till</source>
        <translation>SEF kasa</translation>
    </message>
    <message>
        <source>SEF only</source>
        <translation>Samo SEF</translation>
    </message>
    <message>
        <source>Sales come from the fiscal till; no hand-written invoices.</source>
        <translation>Prodaja dolazi sa fiskalne kase; bez ručnih faktura.</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Apoteka</translation>
    </message>
    <message>
        <source>Weapons (licensed)</source>
        <translation>Oružje (licencirano)</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>Bez PDV</translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n radnik</numerusform>
            <numerusform>%n radnika</numerusform>
            <numerusform>%n radnika</numerusform>
        </translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Zakup</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Još ništa</translation>
    </message>
</context>
<context>
    <name>ClosingSheet</name>
    <message>
        <source>Period %1 · %2</source>
        <translation>Period %1 · %2</translation>
    </message>
    <message>
        <source>ATK books produced</source>
        <translation>PAK knjige napravljene</translation>
    </message>
    <message>
        <source>VAT return (TV) prepared</source>
        <translation>PDV prijava (TV) pripremljena</translation>
    </message>
    <message>
        <source>Payroll and contributions (WM)</source>
        <translation>Plate i doprinosi (WM)</translation>
    </message>
    <message>
        <source>Declarations submitted to ATK</source>
        <translation>Prijave predate PAK-u</translation>
    </message>
    <message>
        <source>Column on the board</source>
        <translation>Kolona na tabli</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Open the client</source>
        <translation>Otvori klijenta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>nije potrebno</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sačuvano</translation>
    </message>
</context>
<context>
    <name>ColumnFiltersRow</name>
    <message>
        <source>Invoice no.</source>
        <translation>Br. fakture</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kupac</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dobavljač</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Entered by</source>
        <translation>Uneo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
</context>
<context>
    <name>CompaniesHomeScreen</name>
    <message>
        <source>Registered for VAT</source>
        <translation>U sistemu PDV-a</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Oslobođeno / 0 %</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Pozvan</translation>
    </message>
    <message>
        <source>Step one: your company</source>
        <translation>Prvi korak: vaša firma</translation>
    </message>
    <message>
        <source>Everything in Merivane starts with a company. Applying takes two minutes.</source>
        <translation>Sve u Merivaneu počinje firmom. Prijava traje dva minuta.</translation>
    </message>
    <message>
        <source>Apply with your NUI</source>
        <translation>Prijavite se sa NUI</translation>
    </message>
    <message>
        <source>Name from ARBK, the units and what they do.</source>
        <translation>Naziv iz ARBK, jedinice i njihova delatnost.</translation>
    </message>
    <message>
        <source>We check it</source>
        <translation>Mi proveravamo</translation>
    </message>
    <message>
        <source>Usually the same day; we e-mail you.</source>
        <translation>Obično istog dana; pišemo e-poštom.</translation>
    </message>
    <message>
        <source>You start work</source>
        <translation>Počinje rad</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Prijavi firmu</translation>
    </message>
    <message>
        <source>Office board</source>
        <translation>Tabla kancelarije</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Novi klijent</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Open the company and get to work.</source>
        <translation>Otvorite firmu i počnite s radom.</translation>
    </message>
    <message numerus="yes">
        <source>%n companies · open one to work in it</source>
        <translation>
            <numerusform>%n firma · otvorite je da radite u njoj</numerusform>
            <numerusform>%n firme · otvorite jednu da radite u njoj</numerusform>
            <numerusform>%n firmi · otvorite jednu da radite u njoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Pretraži klijente…</translation>
    </message>
    <message>
        <source>Every company has its own menu, by the modules it uses. To add another, apply and Merivane opens it after a check.</source>
        <translation>Svaka firma ima svoj meni prema modulima koje koristi. Za novu, prijavite se i Merivane je otvara nakon provere.</translation>
    </message>
    <message>
        <source>No client matches.</source>
        <translation>Nijedan klijent se ne poklapa.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odgovori</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>My business</source>
        <translation>Moja firma</translation>
    </message>
    <message>
        <source>Is %1 your own business, or a client?</source>
        <translation>Da li je %1 vaša firma ili klijent?</translation>
    </message>
    <message>
        <source>Your own business is not set up yet. Send an application for your own business; it is created once approved.</source>
        <translation>Vaša firma još nije postavljena. Pošaljite prijavu za svoju firmu; kreira se kada bude odobrena.</translation>
    </message>
    <message>
        <source>Is “%1” your own business?</source>
        <translation>Da li je „%1“ vaša firma?</translation>
    </message>
    <message>
        <source>The office keeps its own books under “My business”. If %1 is a client, it stays among the clients.</source>
        <translation>Kancelarija vodi svoje knjige pod „Moja firma“. Ako je %1 klijent, ostaje među klijentima.</translation>
    </message>
    <message>
        <source>Yes, it is mine</source>
        <translation>Da, moja je</translation>
    </message>
    <message>
        <source>No, it is a client</source>
        <translation>Ne, to je klijent</translation>
    </message>
</context>
<context>
    <name>CompaniesScreen</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n otvorena</numerusform>
            <numerusform>%n otvorene</numerusform>
            <numerusform>%n otvorenih</numerusform>
        </translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arhiviran</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Open the client</source>
        <translation>Otvori klijenta</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klijenti</translation>
    </message>
    <message>
        <source>Client directory and balances</source>
        <translation>Imenik klijenata i stanja</translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation>Uvezi klijente</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Novi klijent</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Pretraži klijente…</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Pravni oblik</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>Još nema firme</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Dodaj prvu firmu čije knjige vodiš.</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Unique number</source>
        <translation>Jedinstveni broj</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>PDV broj</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Otvorene fakture</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Restore to active</source>
        <translation>Vrati u aktivne</translation>
    </message>
    <message>
        <source>Archive client</source>
        <translation>Arhiviraj klijenta</translation>
    </message>
    <message>
        <source>Delete client</source>
        <translation>Obriši klijenta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Obrisati %1?</translation>
    </message>
    <message>
        <source>Everything filed under this client goes with it: invoices, journal, bank, employees, fiscal coupons. This cannot be undone. To keep the books but hide the client, archive it instead.</source>
        <translation>Sa klijentom se briše sve njegovo: fakture, dnevnik, banka, zaposleni, fiskalni računi. Nema povratka. Ako želite sačuvati knjige, arhivirajte ga.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 je obrisan.</translation>
    </message>
</context>
<context>
    <name>CompanyDirectory</name>
    <message numerus="yes">
        <source>%n businesses</source>
        <translation>
            <numerusform>%n firma</numerusform>
            <numerusform>%n firme</numerusform>
            <numerusform>%n firmi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompanyEditorScreen</name>
    <message>
        <source>Pharmacy</source>
        <translation>Apoteka</translation>
    </message>
    <message>
        <source>Weapons (licensed)</source>
        <translation>Oružje (licencirano)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Opšta</translation>
    </message>
    <message>
        <source>Real income · 10 % on profit (QL/CD)</source>
        <translation>Realni prihod · 10 % na dobit (QL/CD)</translation>
    </message>
    <message>
        <source>Presumptive · 3 % of turnover, trade (IL/PD)</source>
        <translation>Paušalno · 3 % prometa, trgovina (IL/PD)</translation>
    </message>
    <message>
        <source>Presumptive · 9 % of turnover, services (IL/PD)</source>
        <translation>Paušalno · 9 % prometa, usluge (IL/PD)</translation>
    </message>
    <message>
        <source>By legal form: presumptive 9 % (B.I.)</source>
        <translation>Po obliku: paušalno 9 % (B.I.)</translation>
    </message>
    <message>
        <source>By legal form: real income (company)</source>
        <translation>Po obliku: realni prihod (firma)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>The menu follows the modules.</source>
        <translation>Meni se menja prema modulima.</translation>
    </message>
    <message>
        <source>Company details</source>
        <translation>Podaci firme</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Naziv firme</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiskalni broj</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>PDV broj</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Prefiks fakture</translation>
    </message>
    <message>
        <source>Trade name</source>
        <translation>Trgovački naziv</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Zastupnik</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Pravni oblik</translation>
    </message>
    <message>
        <source>Line of business</source>
        <translation>Vrsta posla</translation>
    </message>
    <message>
        <source>A pharmacy gets expiry dates and batches on purchases and an alert three months before a medicine expires (expired products must be destroyed, Law 04/L-190, art. 15). A gun shop gets the weapon&apos;s serial number and category on each sale and the buyer&apos;s ID and acquisition permit; every firearm sale is reported to the Police within 5 days (Law 05/L-022, art. 13). A rent-a-car gets the fleet, the rental contract as UA MIPT 11/2023 asks and a fiscal coupon on every return.</source>
        <translation>Apoteka dobija rok trajanja i seriju na nabavkama i upozorenje tri meseca pre isteka leka (istekli proizvodi se uništavaju, Zakon 04/L-190, čl. 15). Prodavnica oružja dobija serijski broj i kategoriju oružja na svakoj prodaji i lični broj i dozvolu za nabavku kupca; svaka prodaja oružja prijavljuje se Policiji u roku od 5 dana (Zakon 05/L-022, čl. 13). Rent-a-car dobija vozni park, ugovor o najmu po UA MIPT 11/2023 i fiskalni račun pri svakom povratku.</translation>
    </message>
    <message>
        <source>Tax regime</source>
        <translation>Poreski režim</translation>
    </message>
    <message>
        <source>Real income: CIT 10 % on profit, QL and CD. Presumptive: 3 % (trade) or 9 % (services) of turnover up to 50 000 € a year, IL and PD. A company in VAT or past 30 000 € is on real income; a B.I. may stay presumptive. The voluntary switch to real income is applied for from 1 January to 28 February.</source>
        <translation>Realni prihod: porez 10 % na dobit, QL i CD. Paušalno: 3 % (trgovina) ili 9 % (usluge) prometa do 50.000 €/god, IL i PD. D.O.O. u PDV-u ili preko 30.000 € prelazi na realni prihod; B.I. može ostati paušalno. Dobrovoljna prijava: 1. januar – 28. februar.</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>U sistemu PDV-a</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Dizajn fakture</translation>
    </message>
    <message>
        <source>Invoice footer</source>
        <translation>Podnožje fakture</translation>
    </message>
    <message>
        <source>Payment terms, a thank-you, legal text. Printed on every invoice.</source>
        <translation>Uslovi plaćanja, zahvalnica, pravni tekst. Štampa se na svakoj fakturi.</translation>
    </message>
    <message>
        <source>Add company</source>
        <translation>Dodaj firmu</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Prijava je poslata. Firma se kreira kada bude odobrena.</translation>
    </message>
    <message>
        <source>Company saved</source>
        <translation>Firma sačuvana</translation>
    </message>
    <message>
        <source>you are not signed in</source>
        <translation>niste prijavljeni</translation>
    </message>
    <message>
        <source>it was not stored</source>
        <translation>nije sačuvano</translation>
    </message>
</context>
<context>
    <name>CompanyImportTexts</name>
    <message>
        <source>Import clients from Excel or CSV</source>
        <translation>Uvezi klijente iz Excela ili CSV-a</translation>
    </message>
    <message>
        <source>One row per business: name, NUI, fiscal number, VAT number, legal form, address, city, email, phone, bank, IBAN. Only the name is required. The first row holds the headers; their order does not matter. A business already on file (same NUI or name) is skipped, so you can run the import again with a longer list.</source>
        <translation>Jedan red po firmi: naziv, NUI, fiskalni broj, PDV broj, pravni oblik, adresa, grad, email, telefon, banka, IBAN. Samo je naziv obavezan. Prvi red sadrži zaglavlja; redosled nije bitan. Firma koja je već u listi (isti NUI ili naziv) se preskače, pa uvoz možeš ponoviti sa dužom listom.</translation>
    </message>
    <message numerus="yes">
        <source>%n clients created, </source>
        <translation>
            <numerusform>%n klijent napravljen, </numerusform>
            <numerusform>%n klijenta napravljena, </numerusform>
            <numerusform>%n klijenata napravljeno, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already on file</source>
        <translation>
            <numerusform>%n već u listi</numerusform>
            <numerusform>%n već u listi</numerusform>
            <numerusform>%n već u listi</numerusform>
        </translation>
    </message>
    <message>
        <source> already on file were completed with the new numbers.</source>
        <translation> koji su već bili u listi dopunjeni su novim brojevima.</translation>
    </message>
</context>
<context>
    <name>CompanyInkPanel</name>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Nedostaje</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promeni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Pečat i potpis</translation>
    </message>
    <message>
        <source>Printed on the invoices this company issues when the design shows signature lines: the signature on the line, the stamp beside it. Upload a photo, take one with the phone, scan or draw; the paper is removed.</source>
        <translation>Štampaju se na fakturama koje izdaje ova kompanija kada dizajn prikazuje linije za potpis: potpis na liniji, pečat pored. Otpremite fotografiju, fotografišite telefonom, skenirajte ili nacrtajte; papir se uklanja.</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Pečat</translation>
    </message>
    <message>
        <source>Add the stamp</source>
        <translation>Dodaj pečat</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Potpis</translation>
    </message>
    <message>
        <source>Add the signature</source>
        <translation>Dodaj potpis</translation>
    </message>
    <message>
        <source>Both on one sheet?</source>
        <translation>Oba na jednom listu?</translation>
    </message>
    <message>
        <source>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</source>
        <translation>Skeniraj ili otpremi jednom: pečat i potpis se razdvajaju i čiste sami.</translation>
    </message>
    <message>
        <source>Saved. It prints on the invoices.</source>
        <translation>Sačuvano. Štampa se na fakturama.</translation>
    </message>
</context>
<context>
    <name>CompanyProfilePanel</name>
    <message>
        <source>Company profile</source>
        <translation>Profil kompanije</translation>
    </message>
    <message>
        <source>The details printed on this company&apos;s invoices.</source>
        <translation>Podaci koji se štampaju na fakturama ove kompanije.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Naziv firme</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiskalni broj</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>printed on every invoice</source>
        <translation>štampa se na svakoj fakturi</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>for correspondence, not printed</source>
        <translation>za prepisku, ne štampa se</translation>
    </message>
    <message>
        <source>printed at the foot of the invoice</source>
        <translation>štampa se na dnu fakture</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Sačuvaj izmene</translation>
    </message>
    <message>
        <source>On the invoice</source>
        <translation>Na fakturi</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Only the name, NUI and address are printed; email and phone are kept for contact.</source>
        <translation>Štampaju se samo naziv, NUI i adresa; email i telefon se čuvaju za kontakt.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sačuvano</translation>
    </message>
</context>
<context>
    <name>ComplianceCard</name>
    <message>
        <source>Checks</source>
        <translation>Provere</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>greške</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>upozorenja</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>napomene</translation>
    </message>
    <message>
        <source>Nothing to flag. The books pass every check in the rule book.</source>
        <translation>Nema primedbi. Knjige prolaze sve provere iz pravilnika.</translation>
    </message>
    <message>
        <source>Rules from the law, run on every change. Not a model: no cost, no guessing.</source>
        <translation>Pravila iz zakona, proveravaju se pri svakoj promeni. Nije model: bez troška, bez nagađanja.</translation>
    </message>
</context>
<context>
    <name>ComplianceTexts</name>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n upozorenje</numerusform>
            <numerusform>%n upozorenja</numerusform>
            <numerusform>%n upozorenja</numerusform>
        </translation>
    </message>
    <message>
        <source>Invoice {ref} charges {amount} VAT, but the company is not VAT-registered.</source>
        <translation>Faktura {ref} obračunava {amount} PDV, a firma nije u sistemu PDV-a.</translation>
    </message>
    <message>
        <source>Turnover over the last 12 months is {amount}: above the €30,000 threshold, VAT registration is due within 15 days.</source>
        <translation>Promet u poslednjih 12 meseci je {amount}: iznad praga od 30.000 €, registracija za PDV u roku od 15 dana.</translation>
    </message>
    <message>
        <source>Invoice {ref}: the buyer is a business without NUI or fiscal number on file.</source>
        <translation>Faktura {ref}: kupac je firma bez NUI ili fiskalnog broja.</translation>
    </message>
    <message>
        <source>The company&apos;s NUI, fiscal number or VAT number is missing; invoices must carry them.</source>
        <translation>Firmi nedostaje NUI, fiskalni broj ili PDV broj; fakture ih moraju sadržati.</translation>
    </message>
    <message>
        <source>Purchase {ref} claims {amount} input VAT from a supplier with no VAT number on file.</source>
        <translation>Nabavka {ref} odbija {amount} ulaznog PDV-a od dobavljača bez PDV broja.</translation>
    </message>
    <message>
        <source>Purchase {ref} is from abroad with VAT lines; it should be booked with reverse charge.</source>
        <translation>Nabavka {ref} je iz inostranstva sa PDV stavkama; treba knjižiti sa obrnutom naplatom.</translation>
    </message>
    <message>
        <source>{ref} is paid {amount} gross, below the legal minimum wage.</source>
        <translation>{ref} prima {amount} bruto, ispod zakonske minimalne plate.</translation>
    </message>
    <message>
        <source>Payroll for {ref} has not been run; WM is due on the 15th.</source>
        <translation>Plate za {ref} nisu obračunate; WM dospeva 15.</translation>
    </message>
    <message>
        <source>Rent to {ref} (a private person) is booked as a plain purchase: {amount} should be withheld for ATK. Use the Rent module.</source>
        <translation>Zakup od {ref} (fizičko lice) knjižen je kao obična nabavka: {amount} treba odbiti za PAK. Koristi modul Zakup.</translation>
    </message>
    <message>
        <source>Supplier invoice {ref} is booked twice.</source>
        <translation>Faktura dobavljača {ref} knjižena je dva puta.</translation>
    </message>
    <message>
        <source>Gap in sales numbering: {ref} missing.</source>
        <translation>Prekid u numerisanju prodaje: nedostaju {ref}.</translation>
    </message>
    <message>
        <source>Invoice {ref} is dated in the future.</source>
        <translation>Faktura {ref} ima datum u budućnosti.</translation>
    </message>
    <message>
        <source>{ref}: {amount} paid in cash. Payments between businesses above 300 € go through a bank or electronically (Law 08/L-257, art. 6.9); otherwise the expense is not recognised.</source>
        <translation>{ref}: {amount} plaćeno gotovinom. Plaćanja između firmi iznad 300 € idu preko banke ili elektronski (Zakon 08/L-257, čl. 6.9); inače se trošak ne priznaje.</translation>
    </message>
    <message>
        <source>Representation expenses in {ref} exceed 1 % of gross income by {amount}; the excess is not deductible.</source>
        <translation>Troškovi reprezentacije u {ref} prelaze 1 % bruto prihoda za {amount}; višak se ne priznaje.</translation>
    </message>
    <message>
        <source>Firearm sold, {ref}: report the buyer and the weapon to the Police by that date.</source>
        <translation>Prodato oružje, {ref}: prijavi kupca i oružje Policiji do tog datuma.</translation>
    </message>
    <message>
        <source>{count} batches are past their expiry date: withdraw them from the shelf and record their destruction.</source>
        <translation>{count} serija je prešlo rok trajanja: povuci ih sa police i zabeleži uništavanje.</translation>
    </message>
    <message>
        <source>Gross receipts in {ref} are {amount}: above €50,000 the business keeps full books and files PD, not presumptive IL.</source>
        <translation>Bruto prihodi u {ref} su {amount}: iznad 50.000 € biznis vodi pune knjige i podnosi PD, ne paušalni IL.</translation>
    </message>
    <message>
        <source>Services from abroad, {ref}: withhold {amount} (5 %) at source if the work was done in Kosovo, due by the 15th.</source>
        <translation>Usluge iz inostranstva, {ref}: zadrži {amount} (5 %) na izvoru ako je rad obavljen na Kosovu, rok do 15.</translation>
    </message>
    <message>
        <source>Contract {ref} is past its agreed return and the car is still out (UA MIPT 11/2023, art. 4).</source>
        <translation>Ugovor {ref} je prošao dogovoreni povratak, a vozilo je još napolju (UA MIPT 11/2023, čl. 4).</translation>
    </message>
    <message>
        <source>{ref} is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</source>
        <translation>{ref} ima preko 200 000 km; UA MIPT 11/2023, čl. 4, ne dozvoljava ga za najam.</translation>
    </message>
    <message>
        <source>{ref}: an ATK instalment is past due and unpaid. Interest comes back and ATK may block the accounts (art. 24.6).</source>
        <translation>{ref}: rata sporazuma sa PAK je dospela i nije plaćena. Kamata se vraća i PAK može blokirati račune (čl. 24.6).</translation>
    </message>
    <message>
        <source>A {ref} in VAT or past 30 000 € files on real income (QL/CD), not presumptive. Change the tax regime in the client&apos;s details.</source>
        <translation>{ref} u PDV-u ili preko 30.000 € prijavljuje realni prihod (QL/CD), ne paušalno. Promenite režim u podacima klijenta.</translation>
    </message>
    <message numerus="yes">
        <source>%n assets have months of depreciation not yet posted.</source>
        <translation>
            <numerusform>%n sredstvo ima neproknjižene mesece amortizacije.</numerusform>
            <numerusform>%n sredstva imaju neproknjižene mesece amortizacije.</numerusform>
            <numerusform>%n sredstava ima neproknjižene mesece amortizacije.</numerusform>
        </translation>
    </message>
    <message>
        <source>Journal entry %1 is off by %2.</source>
        <translation>Knjiženje %1 ima razliku od %2.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Obrisati „%1“?</translation>
    </message>
    <message>
        <source>A deletion cannot be undone.</source>
        <translation>Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
</context>
<context>
    <name>ContractsList</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/dan</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozit</translation>
    </message>
    <message>
        <source> km driven</source>
        <translation> km pređeno</translation>
    </message>
    <message>
        <source> km over the limit</source>
        <translation> km preko limita</translation>
    </message>
    <message>
        <source>Hand over the car</source>
        <translation>Predaj vozilo</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Vrati vozilo</translation>
    </message>
    <message>
        <source>Contract (PDF)</source>
        <translation>Ugovor (PDF)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmeni</translation>
    </message>
    <message>
        <source>Cancel the contract</source>
        <translation>Otkaži ugovor</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>Nova rezervacija</translation>
    </message>
    <message>
        <source>No contracts yet</source>
        <translation>Još nema ugovora</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoreni</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervisano</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Napolju</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zatvoreni</translation>
    </message>
</context>
<context>
    <name>CustomersPage</name>
    <message>
        <source>Personal number</source>
        <translation>Lični broj</translation>
    </message>
    <message>
        <source>Driver&apos;s licence no.</source>
        <translation>Broj vozačke dozvole</translation>
    </message>
    <message numerus="yes">
        <source>%n rentals</source>
        <translation>
            <numerusform>%n najam</numerusform>
            <numerusform>%n najma</numerusform>
            <numerusform>%n najmova</numerusform>
        </translation>
    </message>
    <message>
        <source>Last </source>
        <translation>Poslednji </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>Još nema klijenata</translation>
    </message>
</context>
<context>
    <name>DashboardScreen</name>
    <message>
        <source>Due today</source>
        <translation>Danas</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>no last month to compare</source>
        <translation>nema prošlog meseca za poređenje</translation>
    </message>
    <message>
        <source>Add company</source>
        <translation>Dodaj firmu</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>Još nema firme</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Dodaj prvu firmu čije knjige vodiš.</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>greške</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>upozorenja</translation>
    </message>
    <message>
        <source>Open the check</source>
        <translation>Otvori proveru</translation>
    </message>
    <message>
        <source>The book check found nothing</source>
        <translation>Provera knjiga nije našla ništa</translation>
    </message>
    <message>
        <source>VAT due</source>
        <translation>PDV za uplatu</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message numerus="yes">
        <source>%n fiscal coupons today</source>
        <translation>
            <numerusform>%n fiskalni račun danas</numerusform>
            <numerusform>%n fiskalna računa danas</numerusform>
            <numerusform>%n fiskalnih računa danas</numerusform>
        </translation>
    </message>
    <message>
        <source> · last at </source>
        <translation> · poslednji u </translation>
    </message>
    <message>
        <source>No fiscal coupon today</source>
        <translation>Nema fiskalnog računa danas</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>Brze radnje</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Nova faktura</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>Nova nabavka</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Novi artikal</translation>
    </message>
    <message>
        <source>Bank transaction</source>
        <translation>Bankovna transakcija</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Novi klijent</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Prihodi</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Izlazne fakture</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Rashodi</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Nabavke</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message numerus="yes">
        <source>%n overdue</source>
        <translation>
            <numerusform>%n u kašnjenju</numerusform>
            <numerusform>%n u kašnjenju</numerusform>
            <numerusform>%n u kašnjenju</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sales invoices</source>
        <translation>
            <numerusform>%n izlazna faktura</numerusform>
            <numerusform>%n izlazne fakture</numerusform>
            <numerusform>%n izlaznih faktura</numerusform>
        </translation>
    </message>
    <message>
        <source>Open receivables</source>
        <translation>Potraživanja</translation>
    </message>
    <message>
        <source>Open payables</source>
        <translation>Obaveze</translation>
    </message>
    <message>
        <source>Revenue vs expenses</source>
        <translation>Prihodi i rashodi</translation>
    </message>
    <message>
        <source>Last six months, from the books</source>
        <translation>Poslednjih šest meseci, iz knjiga</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Zalihe</translation>
    </message>
    <message>
        <source>See the stock</source>
        <translation>Vidi zalihe</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>Vrednost zaliha</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n artikal</numerusform>
            <numerusform>%n artikla</numerusform>
            <numerusform>%n artikala</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items out of stock</source>
        <translation>
            <numerusform>%n artikal bez zaliha</numerusform>
            <numerusform>%n artikla bez zaliha</numerusform>
            <numerusform>%n artikala bez zaliha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invoices this month</source>
        <translation>
            <numerusform>%n faktura ovog meseca</numerusform>
            <numerusform>%n fakture ovog meseca</numerusform>
            <numerusform>%n faktura ovog meseca</numerusform>
        </translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Vidi sve</translation>
    </message>
    <message>
        <source>Recent invoices</source>
        <translation>Poslednje fakture</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Još nema faktura</translation>
    </message>
    <message>
        <source>Create the first invoice for this company.</source>
        <translation>Napravi prvu fakturu za ovu firmu.</translation>
    </message>
    <message>
        <source>Upcoming deadlines</source>
        <translation>Predstojeći rokovi</translation>
    </message>
    <message>
        <source>%1 % vs last month</source>
        <translation>%1 % u odnosu na prošli mesec</translation>
    </message>
    <message numerus="yes">
        <source>The book check found %n problems</source>
        <translation>
            <numerusform>Provera knjiga našla je %n problem</numerusform>
            <numerusform>Provera knjiga našla je %n problema</numerusform>
            <numerusform>Provera knjiga našla je %n problema</numerusform>
        </translation>
    </message>
    <message>
        <source>VAT return for %1: submitted</source>
        <translation>PDV prijava za %1: predata</translation>
    </message>
    <message>
        <source>VAT return for %1: not yet</source>
        <translation>PDV prijava za %1: još nije</translation>
    </message>
    <message>
        <source>Velmorin · %1 SEF till</source>
        <translation>Velmorin · %1 SEF kasa</translation>
    </message>
</context>
<context>
    <name>DateRangePicker</name>
    <message>
        <source>Choose a period</source>
        <translation>Izaberite period</translation>
    </message>
    <message>
        <source>Choose the first day</source>
        <translation>Izaberite prvi dan</translation>
    </message>
    <message>
        <source>Choose the last day</source>
        <translation>Izaberite poslednji dan</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
</context>
<context>
    <name>DeadlineBell</name>
    <message>
        <source>No deadline in the next days</source>
        <translation>Nema rokova u narednim danima</translation>
    </message>
    <message numerus="yes">
        <source>%n deadlines in the next 5 days</source>
        <translation>
            <numerusform>%n rok u narednih 5 dana</numerusform>
            <numerusform>%n roka u narednih 5 dana</numerusform>
            <numerusform>%n rokova u narednih 5 dana</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeadlineTitles</name>
    <message>
        <source>Down payment %1 % · agreement with ATK</source>
        <translation>Učešće %1 % · sporazum sa PAK</translation>
    </message>
    <message>
        <source>Instalment %1/%2 · agreement with ATK</source>
        <translation>Rata %1/%2 · sporazum sa PAK</translation>
    </message>
    <message>
        <source>VAT return and books (EDI)</source>
        <translation>Prijava PDV-a i knjige (EDI)</translation>
    </message>
    <message>
        <source>Wage tax and contributions (WM/CM)</source>
        <translation>Porez na platu i doprinosi (WM/CM)</translation>
    </message>
    <message>
        <source>Tax withheld on rent (WR)</source>
        <translation>Porez po odbitku na zakup (WR)</translation>
    </message>
    <message>
        <source>Profit tax advance (QL)</source>
        <translation>Akontacija poreza na dobit (QL)</translation>
    </message>
    <message>
        <source>Income tax advance (IL)</source>
        <translation>Akontacija poreza na dohodak (IL)</translation>
    </message>
    <message>
        <source>Annual profit tax return (CD) and financial statements</source>
        <translation>Godišnja prijava poreza na dobit (CD) i finansijski izveštaji</translation>
    </message>
    <message>
        <source>Annual income tax return (PD)</source>
        <translation>Godišnja prijava poreza na dohodak (PD)</translation>
    </message>
</context>
<context>
    <name>DeadlinesScreen</name>
    <message>
        <source>The tick was not saved: </source>
        <translation>Oznaka nije sačuvana: </translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Rokovi</translation>
    </message>
    <message>
        <source>What </source>
        <translation>Šta </translation>
    </message>
    <message>
        <source> owes ATK and when.</source>
        <translation> duguje PAK-u i kada.</translation>
    </message>
    <message>
        <source>VAT by the 20th, payroll and rent withholding by the 15th, quarterly advances by the 15th after the quarter, the annual return by 31 March. A date on a weekend moves to Monday. Ticks are kept on this device.</source>
        <translation>PDV do 20., plate i zakup do 15., kvartalne akontacije do 15. posle kvartala, godišnja prijava do 31. marta. Datum na vikend prelazi na ponedeljak. Oznake se čuvaju na ovom uređaju.</translation>
    </message>
    <message>
        <source>Nothing is due this month for this client.</source>
        <translation>Ništa ne dospeva ovog meseca za ovog klijenta.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
</context>
<context>
    <name>DeclarationsScreen</name>
    <message>
        <source>Submitted</source>
        <translation>Predato</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Nacrt</translation>
    </message>
    <message>
        <source>Mark as submitted</source>
        <translation>Označi kao predato</translation>
    </message>
    <message>
        <source>Back to draft</source>
        <translation>Vrati u nacrt</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klijent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Polja</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Kreirano</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Nova prijava</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Prijave</translation>
    </message>
    <message>
        <source>Tax forms (ATK)</source>
        <translation>Poreske prijave (PAK)</translation>
    </message>
    <message>
        <source>No declarations for the office&apos;s clients yet.</source>
        <translation>Još nema prijava za klijente kancelarije.</translation>
    </message>
    <message>
        <source>The tax forms you prepare are listed here, by client, type and period.</source>
        <translation>Poreske prijave koje pripremiš biće ovde, po klijentu, vrsti i periodu.</translation>
    </message>
    <message>
        <source>Search declarations…</source>
        <translation>Pretraži prijave…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message numerus="yes">
        <source>%n declarations</source>
        <translation>
            <numerusform>%n prijava</numerusform>
            <numerusform>%n prijave</numerusform>
            <numerusform>%n prijava</numerusform>
        </translation>
    </message>
    <message>
        <source>The change was not saved: </source>
        <translation>Izmena nije sačuvana: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>DocTypeBlocks</name>
    <message>
        <source>Document type</source>
        <translation>Vrsta dokumenta</translation>
    </message>
    <message>
        <source>Import and customs</source>
        <translation>Uvoz i carina</translation>
    </message>
    <message>
        <source>Line prices are the supplier&apos;s; the landed cost is spread over them when saved.</source>
        <translation>Cene redova su dobavljačeve; nabavna vrednost se raspoređuje pri čuvanju.</translation>
    </message>
    <message>
        <source>DUD no.</source>
        <translation>JCI br.</translation>
    </message>
    <message>
        <source>DUD date</source>
        <translation>Datum JCI</translation>
    </message>
    <message>
        <source>Supplier invoice date</source>
        <translation>Datum fakture dobavljača</translation>
    </message>
    <message>
        <source>Rate (EUR)</source>
        <translation>Kurs (EUR)</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Customs surcharge</source>
        <translation>Carinski dodatak</translation>
    </message>
    <message>
        <source>Duty %</source>
        <translation>Carina %</translation>
    </message>
    <message>
        <source>Duty (amount)</source>
        <translation>Carina (iznos)</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Akciza</translation>
    </message>
    <message>
        <source>Costs after customs</source>
        <translation>Troškovi posle carine</translation>
    </message>
    <message>
        <source>Supplier value</source>
        <translation>Vrednost dobavljača</translation>
    </message>
    <message>
        <source>Customs base</source>
        <translation>Carinska osnovica</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Carina</translation>
    </message>
    <message>
        <source>Landed cost</source>
        <translation>Nabavna vrednost</translation>
    </message>
    <message>
        <source>VAT at customs</source>
        <translation>PDV na carini</translation>
    </message>
    <message>
        <source>Value with VAT</source>
        <translation>Vrednost sa PDV</translation>
    </message>
    <message>
        <source>Export shipment</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <source>Net weight (kg)</source>
        <translation>Neto težina (kg)</translation>
    </message>
    <message>
        <source>Gross weight (kg)</source>
        <translation>Bruto težina (kg)</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Koleta</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Tablice</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontejner</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Could not open: %1</source>
        <translation>Nije moguće otvoriti: %1</translation>
    </message>
    <message>
        <source>Other documents</source>
        <translation>Ostali dokumenti</translation>
    </message>
    <message>
        <source>Purchase invoices</source>
        <translation>Fakture nabavke</translation>
    </message>
    <message>
        <source>Fixed-asset invoices</source>
        <translation>Fakture osnovnih sredstava</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Fakture prodaje</translation>
    </message>
    <message>
        <source>Expense invoices</source>
        <translation>Fakture troškova</translation>
    </message>
    <message>
        <source>Sales from the Z report</source>
        <translation>Prodaja iz Z izveštaja</translation>
    </message>
    <message>
        <source>%1 was not stored; nothing of it was kept.</source>
        <translation>%1 nije sačuvan; ništa od njega nije zadržano.</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Otpremanje nije uspelo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files uploaded</source>
        <translation>
            <numerusform>%n fajl otpremljen</numerusform>
            <numerusform>%n fajla otpremljena</numerusform>
            <numerusform>%n fajlova otpremljeno</numerusform>
        </translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova fascikla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Napravi</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Naziv fascikle</translation>
    </message>
    <message>
        <source>A folder with that name already exists.</source>
        <translation>Fascikla sa tim nazivom već postoji.</translation>
    </message>
    <message>
        <source>Delete the folder &quot;%1&quot;? Its files move to &quot;Other documents&quot;.</source>
        <translation>Obrisati fasciklu &quot;%1&quot;? Njeni fajlovi prelaze u &quot;Ostali dokumenti&quot;.</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Obriši fasciklu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Which folder?</source>
        <translation>U koju fasciklu?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Naziv fajla</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? The file is removed for good.</source>
        <translation>Obrisati &quot;%1&quot;? Fajl se trajno uklanja.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Obrisano</translation>
    </message>
    <message>
        <source>the system did not open the file</source>
        <translation>sistem nije otvorio fajl</translation>
    </message>
</context>
<context>
    <name>DocumentViews</name>
    <message>
        <source>No files yet</source>
        <translation>Još nema fajlova</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fajl</numerusform>
            <numerusform>%n fajla</numerusform>
            <numerusform>%n fajlova</numerusform>
        </translation>
    </message>
    <message>
        <source>Last upload %1</source>
        <translation>Poslednje otpremanje %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>od %1</translation>
    </message>
    <message>
        <source>Invoice %1</source>
        <translation>Faktura %1</translation>
    </message>
</context>
<context>
    <name>DocumentsScreen</name>
    <message>
        <source>Search files…</source>
        <translation>Pretraži fajlove…</translation>
    </message>
    <message>
        <source>Click to pick files, or drop them here</source>
        <translation>Klikni da izabereš fajlove, ili ih spusti ovde</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n zapis</numerusform>
            <numerusform>%n zapisa</numerusform>
            <numerusform>%n zapisa</numerusform>
        </translation>
    </message>
    <message>
        <source>Every file of the business in one place: invoices, contracts, bank statements.</source>
        <translation>Svaki fajl firme na jednom mestu: fakture, ugovori, izvodi iz banke.</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Obriši fasciklu</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova fascikla</translation>
    </message>
    <message>
        <source>This folder is empty. Upload the invoice, the contract or the bank statement.</source>
        <translation>Ova fascikla je prazna. Otpremi fakturu, ugovor ili izvod iz banke.</translation>
    </message>
    <message>
        <source>No document matches the search.</source>
        <translation>Nijedan dokument ne odgovara pretrazi.</translation>
    </message>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Otprema se %1 od %2…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Premesti u…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>Preparing the file…</source>
        <translation>Priprema datoteke…</translation>
    </message>
    <message>
        <source>Cell %1 held more than 32,767 characters, the most a cell holds: its text was cut there.</source>
        <translation>Ćelija %1 je imala više od 32.767 znakova, koliko najviše staje u ćeliju: njen tekst je tu skraćen.</translation>
    </message>
    <message>
        <source>%1 cells held more than 32,767 characters, the most a cell holds (the first: %2): their texts were cut there.</source>
        <translation>%1 ćelija je imalo više od 32.767 znakova, koliko najviše staje u ćeliju (prva: %2): njihovi tekstovi su tu skraćeni.</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
</context>
<context>
    <name>DraftFill</name>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n stavka</numerusform>
            <numerusform>%n stavke</numerusform>
            <numerusform>%n stavki</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EmployeeEditor</name>
    <message>
        <source>New employee</source>
        <translation>Novi zaposleni</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Lični broj</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozicija</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Bruto plata</translation>
    </message>
    <message>
        <source>Home address</source>
        <translation>Prebivalište</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Poslodavac</translation>
    </message>
    <message>
        <source>Kind of employment</source>
        <translation>Vrsta zaposlenja</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Employment contract</source>
        <translation>Ugovor o radu</translation>
    </message>
    <message>
        <source>Indefinite term</source>
        <translation>Na neodređeno</translation>
    </message>
    <message>
        <source>Fixed term</source>
        <translation>Na određeno</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Datum početka rada</translation>
    </message>
    <message>
        <source>Contract type</source>
        <translation>Vrsta ugovora</translation>
    </message>
    <message>
        <source>End of contract</source>
        <translation>Datum isteka</translation>
    </message>
    <message>
        <source>Probation</source>
        <translation>Probni rad</translation>
    </message>
    <message>
        <source>Annual leave (working days)</source>
        <translation>Godišnji odmor (radni dani)</translation>
    </message>
    <message>
        <source>Art. 32: at least 4 weeks, plus one day per five years of service.</source>
        <translation>Čl. 32: najmanje 4 nedelje, plus dan za svakih 5 godina staža.</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Sati nedeljno</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Radno vreme</translation>
    </message>
    <message>
        <source>Break (min)</source>
        <translation>Pauza (min)</translation>
    </message>
    <message>
        <source>Signed on</source>
        <translation>Datum potpisa</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Mesto potpisa</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Sačuvaj i štampaj ugovor</translation>
    </message>
    <message>
        <source>The employee was not saved: </source>
        <translation>Zaposleni nije sačuvan: </translation>
    </message>
    <message>
        <source>Add the company&apos;s representative in its settings so the contract names who signs.</source>
        <translation>Dodajte zastupnika firme u podešavanjima da ugovor ima potpisnika.</translation>
    </message>
</context>
<context>
    <name>EmployeesTable</name>
    <message>
        <source>Part time</source>
        <translation>Nepuno radno vreme</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Pripravnik</translation>
    </message>
    <message>
        <source>Full time (40 h)</source>
        <translation>Puno radno vreme (40 h)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivan</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozicija</translation>
    </message>
    <message>
        <source>Kind of employment</source>
        <translation>Vrsta zaposlenja</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Bruto plata</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Datum početka rada</translation>
    </message>
    <message>
        <source>Contract ends</source>
        <translation>Istek ugovora</translation>
    </message>
    <message>
        <source>Search employees…</source>
        <translation>Pretraži zaposlene…</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Sve vrste</translation>
    </message>
    <message>
        <source>Employee directory</source>
        <translation>Imenik zaposlenih</translation>
    </message>
    <message numerus="yes">
        <source>%n employees</source>
        <translation>
            <numerusform>%n zaposleni</numerusform>
            <numerusform>%n zaposlena</numerusform>
            <numerusform>%n zaposlenih</numerusform>
        </translation>
    </message>
    <message>
        <source>Employment contract</source>
        <translation>Ugovor o radu</translation>
    </message>
    <message>
        <source>Leave request</source>
        <translation>Zahtev za odsustvo</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Something went wrong</source>
        <translation>Nešto nije u redu</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovo</translation>
    </message>
</context>
<context>
    <name>ExpiryCard</name>
    <message numerus="yes">
        <source>expired %n days ago</source>
        <translation>
            <numerusform>istekao pre %n dana</numerusform>
            <numerusform>istekao pre %n dana</numerusform>
            <numerusform>istekao pre %n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>ističe danas</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days</source>
        <translation>
            <numerusform>ističe za %n dan</numerusform>
            <numerusform>ističe za %n dana</numerusform>
            <numerusform>ističe za %n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Provereno</translation>
    </message>
    <message>
        <source>Show checked</source>
        <translation>Prikaži proverene</translation>
    </message>
    <message>
        <source>Medicines expiring</source>
        <translation>Lekovi kojima ističe rok</translation>
    </message>
    <message>
        <source>From the purchase book, 90 days ahead. Tick a batch once the shelf is checked. Expired, damaged or falsified products are withdrawn and destroyed (Law 04/L-190, art. 15).</source>
        <translation>Iz knjige nabavki, 90 dana unapred. Označi seriju kada proveriš policu. Proizvodi kojima je istekao rok, oštećeni ili falsifikovani povlače se i uništavaju (Zakon 04/L-190, član 15).</translation>
    </message>
    <message>
        <source>No batch expires in the next 90 days.</source>
        <translation>Nijedna serija ne ističe u narednih 90 dana.</translation>
    </message>
</context>
<context>
    <name>FilePicker</name>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <translation>%1 je veći od %2 MB.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 nije mogla da se pročita.</translation>
    </message>
    <message>
        <source>%1: this kind of file is not accepted here.</source>
        <translation>%1: ova vrsta datoteke se ovde ne prihvata.</translation>
    </message>
</context>
<context>
    <name>FirmDashboardScreen</name>
    <message>
        <source>No company yet</source>
        <translation>Još nema firme</translation>
    </message>
    <message>
        <source>Apply for the first company; it is created once Merivane approves the application.</source>
        <translation>Prijavite prvu firmu; kreira se kada Merivane odobri prijavu.</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Prijavi firmu</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Closing %1 · final deadline %2</source>
        <translation>Zatvaranje perioda %1 · krajnji rok %2</translation>
    </message>
    <message>
        <source>Month-end checklist</source>
        <translation>Lista za zatvaranje meseca</translation>
    </message>
    <message>
        <source>Rules from the law, run on every change. Not a model: no cost, no guessing.</source>
        <translation>Pravila iz zakona, proveravaju se pri svakoj promeni. Nije model: bez troška, bez nagađanja.</translation>
    </message>
    <message>
        <source>Closing progress</source>
        <translation>Napredak zatvaranja</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zatvoreno</translation>
    </message>
    <message>
        <source>Everything is in.</source>
        <translation>Sve je gotovo.</translation>
    </message>
    <message>
        <source>%1 clients · %2 of %3 steps done</source>
        <translation>%1 klijenata · %2 od %3 koraka urađeno</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Danas</translation>
    </message>
    <message numerus="yes">
        <source>%n days past</source>
        <translation>
            <numerusform>prošao pre %n dana</numerusform>
            <numerusform>prošao pre %n dana</numerusform>
            <numerusform>prošao pre %n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Deadline: %1</source>
        <translation>Rok: %1</translation>
    </message>
    <message>
        <source>Closing of %1: %2, by %3</source>
        <translation>Zatvaranje %1: %2, do %3</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>%n ditë</comment>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Closing of %1: %2 past the deadline of %3</source>
        <translation>Zatvaranje %1: rok %3 prošao pre %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>%n ditësh</comment>
        <translation>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clients not started</source>
        <translation>
            <numerusform>%n klijent nije započet</numerusform>
            <numerusform>%n klijenta nisu započeta</numerusform>
            <numerusform>%n klijenata nije započeto</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the clients</source>
        <translation>Otvori klijente</translation>
    </message>
    <message>
        <source>No deadline this week</source>
        <translation>Nema roka ove nedelje</translation>
    </message>
    <message>
        <source>Produce ATK books</source>
        <translation>Napravi PAK knjige</translation>
    </message>
    <message>
        <source>Declare VAT</source>
        <translation>Prijavi PDV</translation>
    </message>
    <message>
        <source>Contributions &amp; payroll</source>
        <translation>Doprinosi i plate</translation>
    </message>
    <message>
        <source>Declarations submitted</source>
        <translation>Predate prijave</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>Brze radnje</translation>
    </message>
    <message>
        <source>for the current period</source>
        <translation>za tekući period</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Nova prijava</translation>
    </message>
    <message>
        <source>Prepare a tax form</source>
        <translation>Pripremi poresku prijavu</translation>
    </message>
    <message>
        <source>Produce ATK book</source>
        <translation>Napravi PAK knjigu</translation>
    </message>
    <message>
        <source>Generate the books for ATK</source>
        <translation>Generiši knjige za PAK</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Foto u Excel</translation>
    </message>
    <message>
        <source>Turn photos into a table</source>
        <translation>Pretvori fotografije u tabelu</translation>
    </message>
    <message>
        <source>New depreciation</source>
        <translation>Nova amortizacija</translation>
    </message>
    <message>
        <source>Record asset depreciation</source>
        <translation>Evidentiraj amortizaciju sredstava</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Nova faktura</translation>
    </message>
    <message>
        <source>Issue a client invoice</source>
        <translation>Izdaj fakturu klijentu</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Novi klijent</translation>
    </message>
    <message>
        <source>Add a client to the portfolio</source>
        <translation>Dodaj klijenta u portfolio</translation>
    </message>
</context>
<context>
    <name>FiscalCouponCard</name>
    <message>
        <source>The receipt could not be made: %1</source>
        <translation>Račun nije napravljen: %1</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Preduzeće</translation>
    </message>
    <message>
        <source>Fiscal coupon</source>
        <translation>Fiskalni račun</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vreme</translation>
    </message>
    <message>
        <source>Cancellation coupon</source>
        <translation>Storno račun</translation>
    </message>
    <message>
        <source>Reported to ATK</source>
        <translation>Prijavljeno PAK-u</translation>
    </message>
    <message>
        <source>OFFLINE · not yet reported</source>
        <translation>OFFLINE · još nije prijavljeno</translation>
    </message>
    <message>
        <source>Rejected by ATK</source>
        <translation>Odbijeno od PAK</translation>
    </message>
    <message>
        <source>Print coupon</source>
        <translation>Štampaj račun</translation>
    </message>
    <message>
        <source>Verify at ATK</source>
        <translation>Proveri u PAK</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Pošalji ponovo</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Račun br.</translation>
    </message>
    <message>
        <source>Daily no.</source>
        <translation>Dnevni br.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>ATK transaction</source>
        <translation>PAK transakcija</translation>
    </message>
    <message>
        <source>SEF identifier</source>
        <translation>SEF identifikator</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Reason (recorded)</source>
        <translation>Razlog (beleži se)</translation>
    </message>
    <message>
        <source>ATK knows this coupon</source>
        <translation>PAK prepoznaje ovaj račun</translation>
    </message>
    <message>
        <source>ATK did not confirm the coupon</source>
        <translation>PAK nije potvrdio račun</translation>
    </message>
    <message>
        <source>This is how ATK reads the QR code, as the citizen app does (test environment).</source>
        <translation>Ovako PAK čita QR kod, kao aplikacija građanina (test okruženje).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>FiscalGuideCard</name>
    <message>
        <source>Request for fiscalisation in EDI</source>
        <translation>Zahtev za fiskalizaciju u EDI</translation>
    </message>
    <message>
        <source>At %1: Fiskalizimi → Kërkesë për Fiskalizim. ATK gives the unique fiscalisation code; write it here.</source>
        <translation>Na %1: Fiskalizimi → Kërkesë për Fiskalizim. PAK daje jedinstveni kod za fiskalizaciju; upišite ga ovde.</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Broj jedinice</translation>
    </message>
    <message>
        <source>Unit number from ARBK</source>
        <translation>Broj jedinice iz ARBK</translation>
    </message>
    <message>
        <source>The number of the business unit (the shop) in the ARBK register; 1 for a single unit.</source>
        <translation>Broj poslovne jedinice (radnje) u registru ARBK; 1 za jednu jedinicu.</translation>
    </message>
    <message>
        <source>Go to the form</source>
        <translation>Idi na obrazac</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Registruj kasu</translation>
    </message>
    <message>
        <source>The form below, prefilled with the code and the unit; ATK signs the certificate of this till.</source>
        <translation>Obrazac ispod, popunjen kodom i jedinicom; PAK potpisuje sertifikat ove kase.</translation>
    </message>
    <message>
        <source>Issue a sale</source>
        <translation>Izdaj prodaju</translation>
    </message>
    <message>
        <source>Print the first coupon</source>
        <translation>Odštampaj prvi račun</translation>
    </message>
    <message>
        <source>Issue a sales invoice with its fiscal coupon and check the QR at ATK.</source>
        <translation>Izdajte prodajnu fakturu sa fiskalnim računom i proverite QR kod PAK.</translation>
    </message>
    <message>
        <source>How to get fiscalised</source>
        <translation>Kako se fiskalizovati</translation>
    </message>
    <message>
        <source>Four steps, in order; each turns green when done.</source>
        <translation>Četiri koraka, redom; svaki postaje zelen kad je završen.</translation>
    </message>
    <message>
        <source>Unique fiscalisation code</source>
        <translation>Jedinstveni kod za fiskalizaciju</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Open EDI</source>
        <translation>Otvori EDI</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Prihvaćeno</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Na čekanju</translation>
    </message>
</context>
<context>
    <name>FiscalRequestDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Send the request</source>
        <translation>Pošalji zahtev</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Zahtev poslat</translation>
    </message>
    <message>
        <source>Apply for fiscalisation</source>
        <translation>Prijavi se za fiskalizaciju</translation>
    </message>
    <message>
        <source>Merivane files the request with ARBK and ATK using your certificate. We let you know when it is accepted.</source>
        <translation>Merivane podnosi zahtev kod ARBK i PAK sa tvojim sertifikatom. Javljamo ti kad bude prihvaćen.</translation>
    </message>
    <message>
        <source>Note for Merivane (optional)</source>
        <translation>Napomena za Merivane (nije obavezno)</translation>
    </message>
    <message>
        <source>Apply for a POS (till)</source>
        <translation>Prijavi POS (kasu)</translation>
    </message>
    <message>
        <source>Say what the till is called and where it runs. Merivane registers it with ATK and it starts issuing receipts.</source>
        <translation>Reci kako se kasa zove i gde radi. Merivane je registruje kod PAK i kasa počinje da izdaje račune.</translation>
    </message>
    <message>
        <source>Till name</source>
        <translation>Naziv kase</translation>
    </message>
    <message>
        <source>POS id</source>
        <translation>POS ID</translation>
    </message>
    <message>
        <source>POS id: 1 for the first till, 2 for the second…</source>
        <translation>POS ID: 1 za prvu kasu, 2 za drugu…</translation>
    </message>
    <message>
        <source>Where will the till run?</source>
        <translation>Gde će kasa raditi?</translation>
    </message>
    <message>
        <source>On a computer (Mac/Windows)</source>
        <translation>Na računaru (Mac/Windows)</translation>
    </message>
    <message>
        <source>On a phone or tablet</source>
        <translation>Na telefonu ili tabletu</translation>
    </message>
    <message>
        <source>The registration code comes with the guide for this device.</source>
        <translation>Uz registracioni kod stiže i uputstvo za ovaj uređaj.</translation>
    </message>
    <message>
        <source>Email for the code</source>
        <translation>Email za kod</translation>
    </message>
</context>
<context>
    <name>FiscalRequestsAdminTab</name>
    <message>
        <source>On a phone or tablet</source>
        <translation>Na telefonu ili tabletu</translation>
    </message>
    <message>
        <source>On a computer (Mac/Windows)</source>
        <translation>Na računaru (Mac/Windows)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>The requests could not be read</source>
        <translation>Zahtevi nisu učitani</translation>
    </message>
    <message>
        <source>No fiscalisation requests.</source>
        <translation>Nema zahteva za fiskalizaciju.</translation>
    </message>
    <message>
        <source>Unit fiscalisation</source>
        <translation>Fiskalizacija jedinice</translation>
    </message>
    <message>
        <source>Till (POS)</source>
        <translation>Kasa (POS)</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Na čekanju</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Prihvaćeno</translation>
    </message>
    <message>
        <source>Rejected.</source>
        <translation>Odbijeno.</translation>
    </message>
    <message>
        <source>Merivane is on it; usually 1–3 working days</source>
        <translation>Merivane radi na tome; obično 1–3 radna dana</translation>
    </message>
    <message>
        <source>Fiscalisation number (from EDI)</source>
        <translation>Broj fiskalizacije (iz EDI)</translation>
    </message>
    <message>
        <source>Till registered</source>
        <translation>Kasa registrovana</translation>
    </message>
    <message>
        <source>Till not registered yet</source>
        <translation>Kasa još nije registrovana</translation>
    </message>
    <message>
        <source>Register the till with ATK</source>
        <translation>Registruj kasu kod PAK</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Prihvati</translation>
    </message>
    <message>
        <source>Fiscalisation number from ATK</source>
        <translation>Broj fiskalizacije od PAK</translation>
    </message>
    <message>
        <source>Written onto the company; step 2 turns green for the business.</source>
        <translation>Upisuje se na firmu; korak 2 postaje zelen kod firme.</translation>
    </message>
    <message>
        <source>Note to the applicant</source>
        <translation>Napomena podnosiocu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Request approved</source>
        <translation>Zahtev prihvaćen</translation>
    </message>
    <message>
        <source>Request rejected</source>
        <translation>Zahtev odbijen</translation>
    </message>
</context>
<context>
    <name>FiscalScreen</name>
    <message>
        <source>Export the SEF log</source>
        <translation>Izvezi SEF dnevnik</translation>
    </message>
    <message>
        <source>Company not found</source>
        <translation>Firma nije pronađena</translation>
    </message>
    <message>
        <source>This company is not among your companies.</source>
        <translation>Ova firma nije među tvojim firmama.</translation>
    </message>
    <message>
        <source>Technical registration (Merivane only)</source>
        <translation>Tehnička registracija (samo Merivane)</translation>
    </message>
    <message>
        <source>Fiscal coupons for sales to final consumers, signed and reported to ATK in real time, with the QR code the citizen scans.</source>
        <translation>Fiskalni računi za prodaju krajnjim potrošačima, potpisani i prijavljeni PAK-u u realnom vremenu, sa QR kodom koji građanin skenira.</translation>
    </message>
    <message>
        <source>Point of sale registered</source>
        <translation>Prodajno mesto registrovano</translation>
    </message>
    <message>
        <source>What you need</source>
        <translation>Šta vam treba</translation>
    </message>
    <message>
        <source>ATK test</source>
        <translation>PAK test</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcija</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Broj jedinice</translation>
    </message>
    <message>
        <source>POS number</source>
        <translation>POS broj</translation>
    </message>
    <message>
        <source>Operator (employee)</source>
        <translation>Operater (zaposleni)</translation>
    </message>
    <message>
        <source>Location of the point of sale</source>
        <translation>Lokacija prodajnog mesta</translation>
    </message>
    <message>
        <source>Upload key and certificate (PEM)</source>
        <translation>Učitaj ključ i sertifikat (PEM)</translation>
    </message>
    <message>
        <source>Private key (PEM)</source>
        <translation>Privatni ključ (PEM)</translation>
    </message>
    <message>
        <source>Signed certificate (PEM)</source>
        <translation>Potpisani sertifikat (PEM)</translation>
    </message>
    <message>
        <source>Fiscalisation number (from EDI)</source>
        <translation>Broj fiskalizacije (iz EDI)</translation>
    </message>
    <message>
        <source>EDI → Fiskalizimi → Kërkesë për Fiskalizim gives this number.</source>
        <translation>EDI → Fiskalizimi → Kërkesë për Fiskalizim daje ovaj broj.</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID aplikacije (ApplicationID)</translation>
    </message>
    <message>
        <source>The number ATK gives the software: for testing it is in the request e-mail. Empty = Merivane&apos;s.</source>
        <translation>Broj koji PAK daje programu: za testiranje je u e-mailu zahteva. Prazno = Merivane-ov.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registruj</translation>
    </message>
    <message>
        <source>The company&apos;s NUI, already on the company.</source>
        <translation>NUI firme, koji je već kod firme.</translation>
    </message>
    <message>
        <source>The fiscalisation number: in EDI, menu Fiskalizimi, &quot;Kërkesë për Fiskalizim&quot;.</source>
        <translation>Broj fiskalizacije: u EDI, meni Fiskalizimi, &quot;Kërkesë për Fiskalizim&quot;.</translation>
    </message>
    <message>
        <source>Unit number and POS number: 1 and 1 for a single point of sale.</source>
        <translation>Broj jedinice i POS broj: 1 i 1 za jedno prodajno mesto.</translation>
    </message>
    <message>
        <source>Start in the ATK test environment; switch to production once the coupons verify.</source>
        <translation>Počnite u PAK test okruženju; pređite na produkciju kada se računi verifikuju.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okruženje</translation>
    </message>
    <message>
        <source>SEF identifier</source>
        <translation>SEF identifikator</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Račun br.</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Registruj prodajno mesto</translation>
    </message>
    <message>
        <source>If you already registered with ATK&apos;s onboarder tool, paste the two PEM files it exported.</source>
        <translation>Ako ste se već registrovali PAK onboarder alatom, nalepite dva PEM fajla koje je izvezao.</translation>
    </message>
    <message>
        <source>The key is generated on our server, ATK signs the certificate. The key never leaves the server.</source>
        <translation>Ključ se generiše na našem serveru, PAK potpisuje sertifikat. Ključ nikada ne napušta server.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obavezno</translation>
    </message>
    <message>
        <source>Point of sale registered with ATK.</source>
        <translation>Prodajno mesto registrovano kod PAK.</translation>
    </message>
</context>
<context>
    <name>FiscalStatusCard</name>
    <message>
        <source> · pending with Merivane</source>
        <translation> · čeka kod Merivanea</translation>
    </message>
    <message>
        <source> · registered</source>
        <translation> · registrovano</translation>
    </message>
    <message>
        <source>Fiscalisation (ATK)</source>
        <translation>Fiskalizacija (PAK)</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Aktivno</translation>
    </message>
    <message>
        <source>In test</source>
        <translation>Na probi</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>U obradi</translation>
    </message>
    <message>
        <source>Merivane handles the registration with ARBK and ATK for you. Here you see where it stands; there is nothing for you to fill in.</source>
        <translation>Merivane obavlja registraciju kod ARBK i PAK za tebe. Ovde vidiš dokle je stiglo; nemaš šta da popunjavaš.</translation>
    </message>
    <message>
        <source>Request not accepted: </source>
        <translation>Zahtev nije prihvaćen: </translation>
    </message>
    <message>
        <source>Request is with Merivane · sent </source>
        <translation>Zahtev je kod Merivanea · poslat </translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Povuci</translation>
    </message>
    <message>
        <source>Business certificate</source>
        <translation>Sertifikat firme</translation>
    </message>
    <message>
        <source>Missing: send it to </source>
        <translation>Nedostaje: pošalji na </translation>
    </message>
    <message>
        <source>Sent with the application</source>
        <translation>Poslato uz prijavu</translation>
    </message>
    <message>
        <source>Unit at ARBK and request at ATK</source>
        <translation>Jedinica kod ARBK i zahtev kod PAK</translation>
    </message>
    <message>
        <source>Fiscalisation number: </source>
        <translation>Broj fiskalizacije: </translation>
    </message>
    <message>
        <source>Merivane is on it; usually 1–3 working days</source>
        <translation>Merivane radi na tome; obično 1–3 radna dana</translation>
    </message>
    <message>
        <source>Apply for fiscalisation</source>
        <translation>Prijavi se za fiskalizaciju</translation>
    </message>
    <message>
        <source>Till registered with ATK</source>
        <translation>Kasa registrovana kod PAK</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Jedinica </translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcija</translation>
    </message>
    <message>
        <source>ATK test</source>
        <translation>PAK test</translation>
    </message>
    <message>
        <source>Opens once ATK accepts the request</source>
        <translation>Otvara se kad PAK prihvati zahtev</translation>
    </message>
    <message>
        <source>Apply for a POS (till)</source>
        <translation>Prijavi POS (kasu)</translation>
    </message>
    <message>
        <source>First receipt</source>
        <translation>Prvi račun</translation>
    </message>
    <message>
        <source>Receipts are issued and reported to ATK</source>
        <translation>Računi se izdaju i prijavljuju PAK-u</translation>
    </message>
    <message>
        <source>Next: add the employees and give them a PIN at the till</source>
        <translation>Sledeće: dodaj radnike i daj im PIN na kasi</translation>
    </message>
    <message>
        <source>Ring up a sale at the till and the receipt comes out with a QR</source>
        <translation>Napravi prodaju na kasi i račun izlazi sa QR kodom</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Radnici</translation>
    </message>
    <message>
        <source>Till staff</source>
        <translation>Osoblje kase</translation>
    </message>
    <message>
        <source>The till is on ATK&apos;s test environment: receipts come out but do not count yet. Merivane moves it to production after verification.</source>
        <translation>Kasa je na probnom okruženju PAK-a: računi izlaze, ali još ne važe. Merivane je prebacuje u produkciju posle provere.</translation>
    </message>
    <message>
        <source>Until then the till works, but the receipt is not fiscal. We email you as soon as it opens.</source>
        <translation>Do tada kasa radi, ali račun nije fiskalni. Javljamo ti emailom čim se otvori.</translation>
    </message>
    <message>
        <source>Questions? </source>
        <translation>Pitanja? </translation>
    </message>
</context>
<context>
    <name>FleetBoard</name>
    <message>
        <source>New vehicle</source>
        <translation>Novo vozilo</translation>
    </message>
    <message>
        <source>No vehicles yet</source>
        <translation>Još nema vozila</translation>
    </message>
    <message>
        <source>Add the first car, then set its class and list price.</source>
        <translation>Dodajte prvo vozilo, zatim klasu i cenu iz cenovnika.</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordScreen</name>
    <message>
        <source>Send the link</source>
        <translation>Pošalji link</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Nazad na prijavu</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Proveri email</translation>
    </message>
    <message>
        <source>If an account exists with this email, the reset link was just sent to </source>
        <translation>Ako nalog sa ovim emailom postoji, link je upravo poslat na </translation>
    </message>
    <message>
        <source>. Open it and set your new password.</source>
        <translation>. Otvori ga i postavi novu lozinku.</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Resetuj lozinku</translation>
    </message>
    <message>
        <source>Enter the account&apos;s email; we send you a link for a new password.</source>
        <translation>Upiši email naloga; šaljemo ti link za novu lozinku.</translation>
    </message>
</context>
<context>
    <name>FormEditor</name>
    <message>
        <source>Section title</source>
        <translation>Naslov sekcije</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Međuzbir</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Razmak</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Value from</source>
        <translation>Vrednost iz</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodaje se</translation>
    </message>
    <message>
        <source>Subtracted</source>
        <translation>Oduzima se</translation>
    </message>
    <message>
        <source>Sums these rows (only those above)</source>
        <translation>Sabira ove redove (samo one iznad)</translation>
    </message>
    <message>
        <source>Statement form</source>
        <translation>Forma izveštaja</translation>
    </message>
    <message>
        <source>Form name</source>
        <translation>Naziv forme</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>The form could not be saved: %1</source>
        <translation>Forma nije sačuvana: %1</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>The template could not be saved. </source>
        <translation>Šablon nije sačuvan. </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Download template</source>
        <translation>Preuzmi šablon</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Izaberi datoteku</translation>
    </message>
    <message>
        <source>No rows recognised. Check the headers against the template.</source>
        <translation>Nijedan red nije prepoznat. Uporedi zaglavlja sa šablonom.</translation>
    </message>
    <message>
        <source>Rows that match someone already on file update that record instead of adding a copy.</source>
        <translation>Redovi koji se poklapaju sa postojećim zapisom ažuriraju ga umesto da dodaju kopiju.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>%1 rows recognised, %2 skipped</source>
        <translation>%1 redova prepoznato, %2 preskočeno</translation>
    </message>
</context>
<context>
    <name>ImportHubFiles</name>
    <message>
        <source>Type not recognised: pick it</source>
        <translation>Vrsta nije prepoznata: izaberi je</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n red uvezen</numerusform>
            <numerusform>%n reda uvezena</numerusform>
            <numerusform>%n redova uvezeno</numerusform>
        </translation>
    </message>
    <message>
        <source>This kind is imported from an Excel or CSV file.</source>
        <translation>Ova vrsta se uvozi iz Excel ili CSV datoteke.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Ništa nije sačuvano.</translation>
    </message>
    <message>
        <source>The client has no bank account yet; add one under Bank &amp; cash.</source>
        <translation>Klijent još nema bankovni račun; dodaj ga u Banka i kasa.</translation>
    </message>
    <message>
        <source>Nothing new in %1: </source>
        <translation>Ništa novo u %1: </translation>
    </message>
    <message>
        <source>Statement imported into %1: </source>
        <translation>Izvod uvezen u %1: </translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>Ovomesečnih %1 čitanja dokumenata je potrošeno. Kvota se obnavlja 1. u mesecu.</translation>
    </message>
    <message>
        <source>Read: %1 %2. Open the draft to check and save.</source>
        <translation>Pročitano: %1 %2. Otvori nacrt da proveriš i sačuvaš.</translation>
    </message>
    <message numerus="yes">
        <source>%n invoices from the book, </source>
        <translation>
            <numerusform>%n faktura iz knjige, </numerusform>
            <numerusform>%n fakture iz knjige, </numerusform>
            <numerusform>%n faktura iz knjige, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new partners, </source>
        <translation>
            <numerusform>%n novi partner, </numerusform>
            <numerusform>%n nova partnera, </numerusform>
            <numerusform>%n novih partnera, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped</source>
        <translation>
            <numerusform>%n red preskočen</numerusform>
            <numerusform>%n reda preskočena</numerusform>
            <numerusform>%n redova preskočeno</numerusform>
        </translation>
    </message>
    <message>
        <source> (totals, repeats).</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>ImportHubScreen</name>
    <message>
        <source>Items</source>
        <translation>Artikli</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Kupci i dobavljači</translation>
    </message>
    <message>
        <source>WM list (payroll)</source>
        <translation>WM lista (plate)</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Osnovna sredstva</translation>
    </message>
    <message>
        <source>Bank statement</source>
        <translation>Izvod banke</translation>
    </message>
    <message>
        <source>Purchase invoice</source>
        <translation>Faktura nabavke</translation>
    </message>
    <message>
        <source>Sales invoice</source>
        <translation>Faktura prodaje</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Knjiga prodaje</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Knjiga nabavke</translation>
    </message>
    <message>
        <source>Type not recognised: pick it</source>
        <translation>Vrsta nije prepoznata: izaberi je</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Redova</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message>
        <source>Every import in one place: pick the kind, then the client</source>
        <translation>Svaki uvoz na jednom mestu: izaberi vrstu, pa klijenta</translation>
    </message>
    <message>
        <source>Drop the files here, or click to choose</source>
        <translation>Prevuci datoteke ovde ili klikni da izabereš</translation>
    </message>
    <message>
        <source>Excel, CSV, PDF or a photo. The type is recognised; you can change it per file.</source>
        <translation>Excel, CSV, PDF ili fotografija. Vrsta se prepoznaje; možeš je promeniti za svaku datoteku.</translation>
    </message>
    <message>
        <source>Ready to import</source>
        <translation>Spremno za uvoz</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klijent</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dodaj datoteke</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Open the draft</source>
        <translation>Otvori nacrt</translation>
    </message>
    <message>
        <source>Or pick the type yourself</source>
        <translation>Ili sam izaberi vrstu</translation>
    </message>
    <message>
        <source>Start the imports</source>
        <translation>Pokreni uvoz</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Knjiga:</translation>
    </message>
    <message>
        <source>With VAT</source>
        <translation>Sa PDV</translation>
    </message>
    <message>
        <source>Without VAT</source>
        <translation>Bez PDV</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>WR list (rent)</source>
        <translation>WR lista (zakup)</translation>
    </message>
    <message>
        <source>Clients in bulk</source>
        <translation>Klijenti u masi</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Foto u Excel</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Računovodstvo</translation>
    </message>
    <message>
        <source>Produce ATK book</source>
        <translation>Napravi PAK knjigu</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>Nova prijava</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n datoteka</numerusform>
            <numerusform>%n datoteke</numerusform>
            <numerusform>%n datoteka</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallScreen</name>
    <message>
        <source>For this computer</source>
        <translation>Za ovaj računar</translation>
    </message>
    <message>
        <source>HOW TO INSTALL</source>
        <translation>KAKO SE INSTALIRA</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Preuzimanja</translation>
    </message>
    <message>
        <source>MERIVANE on your computer.</source>
        <translation>MERIVANE na tvom računaru.</translation>
    </message>
    <message>
        <source>A real program for Mac and Windows, in its own window. Sign in with the same account and find the same data.</source>
        <translation>Pravi program za Mac i Windows, u sopstvenom prozoru. Prijavi se istim nalogom i nađi iste podatke.</translation>
    </message>
    <message>
        <source>Merivane for Windows</source>
        <translation>Merivane za Windows</translation>
    </message>
    <message>
        <source>Windows 10 or 11 · 64-bit · 16 MB</source>
        <translation>Windows 10 ili 11 · 64-bit · 16 MB</translation>
    </message>
    <message>
        <source>Download for Windows (.exe)</source>
        <translation>Preuzmi za Windows (.exe)</translation>
    </message>
    <message>
        <source>Download Merivane-Setup.exe and open it.</source>
        <translation>Preuzmite Merivane-Setup.exe i otvorite ga.</translation>
    </message>
    <message>
        <source>Click Next → Install → Finish. If &quot;Windows protected your PC&quot; appears: More info → Run anyway.</source>
        <translation>Kliknite Next → Install → Finish. Ako se pojavi &quot;Windows protected your PC&quot;: More info → Run anyway.</translation>
    </message>
    <message>
        <source>Merivane appears in Start and on the Desktop; it opens in its own window.</source>
        <translation>Merivane se pojavljuje u Start meniju i na Desktopu; otvara se u svom prozoru.</translation>
    </message>
    <message>
        <source>Merivane for Mac</source>
        <translation>Merivane za Mac</translation>
    </message>
    <message>
        <source>macOS 12 or later · Apple Silicon · 15 MB</source>
        <translation>macOS 12 ili noviji · Apple Silicon · 15 MB</translation>
    </message>
    <message>
        <source>Download for Mac (.dmg)</source>
        <translation>Preuzmi za Mac (.dmg)</translation>
    </message>
    <message>
        <source>Download Merivane.dmg and open it.</source>
        <translation>Preuzmite Merivane.dmg i otvorite ga.</translation>
    </message>
    <message>
        <source>Drag Merivane onto Applications.</source>
        <translation>Prevucite Merivane u Applications.</translation>
    </message>
    <message>
        <source>The first time, if macOS blocks it: System Settings → Privacy &amp; Security → Open Anyway.</source>
        <translation>Prvi put, ako ga macOS blokira: System Settings → Privacy &amp; Security → Open Anyway.</translation>
    </message>
    <message>
        <source>On your phone</source>
        <translation>Na telefonu</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Uskoro</translation>
    </message>
    <message>
        <source>Two apps are coming to the App Store and Google Play. We will email you when they are out.</source>
        <translation>Dve aplikacije stižu na App Store i Google Play. Javićemo ti e-poštom kada izađu.</translation>
    </message>
    <message>
        <source>The whole business on your phone: invoices, stock, reports.</source>
        <translation>Ceo posao na telefonu: fakture, zalihe, izveštaji.</translation>
    </message>
    <message>
        <source>Fiscal receipts from a phone or tablet.</source>
        <translation>Fiskalni račun sa telefona ili tableta.</translation>
    </message>
    <message>
        <source>The same data on the web, Mac and Windows · %1</source>
        <translation>Isti podaci na webu, Macu i Windowsu · %1</translation>
    </message>
</context>
<context>
    <name>InvitationScreen</name>
    <message>
        <source>%1 has invited you (%2) to work as the accountant of %3.</source>
        <translation>%1 vas je pozvao (%2) da radite kao računovođa firme %3.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>This invitation is no longer valid.</source>
        <translation>Ovaj poziv više ne važi.</translation>
    </message>
    <message>
        <source>Invitation as accountant</source>
        <translation>Poziv za računovođu</translation>
    </message>
    <message>
        <source>You are signed in as %1, but the invitation is for %2. Sign out and use that account.</source>
        <translation>Prijavljen si kao %1, a poziv je za %2. Odjavi se i uđi tim nalogom.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>Sign in with your account to accept</source>
        <translation>Prijavi se svojim nalogom da prihvatiš</translation>
    </message>
    <message>
        <source>Set a password for your account</source>
        <translation>Postavi lozinku za svoj nalog</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Accept invitation</source>
        <translation>Prihvati poziv</translation>
    </message>
    <message>
        <source>Wrong email or password</source>
        <translation>Pogrešan email ili lozinka</translation>
    </message>
    <message>
        <source>Invitation accepted. %1 is among your companies.</source>
        <translation>Poziv prihvaćen. %1 je među tvojim firmama.</translation>
    </message>
</context>
<context>
    <name>InviteAccountantDialog</name>
    <message>
        <source>Who keeps the books of %1?</source>
        <translation>Ko vodi knjige za %1?</translation>
    </message>
    <message>
        <source>Invite an accountant</source>
        <translation>Pozovi računovođu</translation>
    </message>
    <message>
        <source>Enter the accountant&apos;s email and we send the invitation now. You can also do it later from the company&apos;s settings.</source>
        <translation>Unesi email računovođe i poziv šaljemo sada. Možeš i kasnije iz podešavanja firme.</translation>
    </message>
    <message>
        <source>The accountant gets an email and, once accepted, works inside this company as in their own.</source>
        <translation>Računovođa dobija email i, kad prihvati, radi u ovoj firmi kao u svojoj.</translation>
    </message>
    <message>
        <source>Accountant&apos;s email</source>
        <translation>Email računovođe</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Unesi ispravan email</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Kasnije</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Pošalji poziv</translation>
    </message>
    <message>
        <source>Invitation sent to %1</source>
        <translation>Poziv poslat na %1</translation>
    </message>
</context>
<context>
    <name>InvoiceAlerts</name>
    <message>
        <source>VAT </source>
        <translation>PDV </translation>
    </message>
    <message>
        <source> to pay (sales </source>
        <translation> za uplatu (prodaja </translation>
    </message>
    <message>
        <source> credit (sales </source>
        <translation> kredit (prodaja </translation>
    </message>
    <message>
        <source>purchases </source>
        <translation>nabavka </translation>
    </message>
    <message>
        <source>Turnover %1 is %2: the %3 VAT threshold is passed, registration for VAT is required within 15 days.</source>
        <translation>Promet %1 je %2: PDV prag %3 je pređen, registracija za PDV je obavezna u roku od 15 dana.</translation>
    </message>
    <message>
        <source>Turnover %1: %2 of the %3 VAT threshold</source>
        <translation>Promet %1: %2 od PDV praga %3</translation>
    </message>
</context>
<context>
    <name>InvoiceDesignPanel</name>
    <message>
        <source>Layout</source>
        <translation>Izgled</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasičan</translation>
    </message>
    <message>
        <source>Colour band</source>
        <translation>Traka u boji</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalan</translation>
    </message>
    <message>
        <source>Own colour (hex)</source>
        <translation>Sopstvena boja (hex)</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Boja teksta</translation>
    </message>
    <message>
        <source>Print the logo</source>
        <translation>Prikaži logo</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Veličina logoa</translation>
    </message>
    <message>
        <source>Signature lines (issued by / received by)</source>
        <translation>Potpisi (izdao / primio)</translation>
    </message>
</context>
<context>
    <name>InvoiceDetail</name>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Plaćeno</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Vraćeno</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Preostalo</translation>
    </message>
    <message>
        <source>Invoice </source>
        <translation>Faktura </translation>
    </message>
    <message>
        <source> from </source>
        <translation> od </translation>
    </message>
    <message>
        <source>Payment to </source>
        <translation>Uplata na </translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Poštovani,</translation>
    </message>
    <message>
        <source>Thank you,</source>
        <translation>Hvala,</translation>
    </message>
    <message>
        <source>Please find attached invoice %1 of %2 for %3, due on %4.</source>
        <translation>U prilogu je faktura %1 od %2 na iznos %3, sa rokom plaćanja %4.</translation>
    </message>
</context>
<context>
    <name>InvoiceDetailDialogs</name>
    <message>
        <source>Record the refund</source>
        <translation>Evidentiraj povraćaj novca</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Evidentiraj uplatu</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Paid back via</source>
        <translation>Vraćeno preko</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Plaćeno preko</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>More than is held: </source>
        <translation>Više nego što se drži: </translation>
    </message>
    <message>
        <source>The accounts could not be read: </source>
        <translation>Računi nisu pročitani: </translation>
    </message>
    <message>
        <source>Payment recorded</source>
        <translation>Uplata evidentirana</translation>
    </message>
    <message>
        <source>How did the customer pay?</source>
        <translation>Kako je kupac platio?</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartica</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>A fiscal coupon is issued by a till registered with ATK. This company has no registered till (point of sale) yet: open Velmorin and register one, then come back to the invoice.</source>
        <translation>Fiskalni kupon izdaje kasa registrovana kod PAK. Ova firma još nema registrovanu kasu (prodajno mesto): otvorite Velmorin i registrujte je, pa se vratite na fakturu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Registruj prodajno mesto</translation>
    </message>
</context>
<context>
    <name>InvoiceDetailScreen</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Kol.</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>The address may have changed.</source>
        <translation>Adresa je možda promenjena.</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Izdaj</translation>
    </message>
    <message>
        <source>Record the refund</source>
        <translation>Evidentiraj povraćaj novca</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Evidentiraj uplatu</translation>
    </message>
    <message>
        <source>Make invoice</source>
        <translation>Pretvori u fakturu</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Povraćaj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Pošalji e-poštom</translation>
    </message>
    <message>
        <source>Issue fiscal coupon</source>
        <translation>Izdaj fiskalni račun</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmeni</translation>
    </message>
    <message>
        <source>Cancel invoice</source>
        <translation>Storniraj fakturu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Invoiced as </source>
        <translation>Fakturisano kao </translation>
    </message>
    <message>
        <source>From delivery note </source>
        <translation>Iz otpremnice </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Rok plaćanja</translation>
    </message>
    <message>
        <source>Return of </source>
        <translation>Povraćaj za </translation>
    </message>
    <message>
        <source>Returned with </source>
        <translation>Vraćeno sa </translation>
    </message>
    <message>
        <source>View as invoice</source>
        <translation>Prikaži kao fakturu</translation>
    </message>
    <message>
        <source>View as coupon</source>
        <translation>Prikaži kao račun</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Plaćeno</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>The invoice was not issued: </source>
        <translation>Faktura nije izdata: </translation>
    </message>
    <message>
        <source>The invoice is saved, but not its fixed asset: add it under fixed assets.</source>
        <translation>Faktura je sačuvana, ali osnovno sredstvo nije: dodajte ga u osnovna sredstva.</translation>
    </message>
    <message>
        <source>The invoice was not made: </source>
        <translation>Faktura nije napravljena: </translation>
    </message>
    <message>
        <source>The sale was not saved: </source>
        <translation>Prodaja nije sačuvana: </translation>
    </message>
    <message>
        <source> Press “Return” again to finish it.</source>
        <translation> Pritisnite „Povraćaj“ ponovo da ga završite.</translation>
    </message>
    <message>
        <source>Return </source>
        <translation>Povraćaj </translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock and the money left the till.</source>
        <translation> zabeležen: roba je vraćena na zalihe, a novac je izašao iz kase.</translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock and what the customer owes is lowered by </source>
        <translation> zabeležen: roba je vraćena na zalihe, a dug kupca umanjen za </translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock, what the customer owes is lowered by </source>
        <translation> zabeležen: roba je vraćena na zalihe, dug kupca umanjen za </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source> left the till.</source>
        <translation> je izašlo iz kase.</translation>
    </message>
    <message>
        <source>The PDF was not saved: </source>
        <translation>PDF nije sačuvan: </translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF je sačuvan</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Otvori ga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>PDF nije otvoren</translation>
    </message>
    <message>
        <source>The coupon was not cancelled at ATK, nor the invoice: </source>
        <translation>Kupon nije storniran kod PAK, ni faktura: </translation>
    </message>
    <message>
        <source>The invoice was not cancelled: </source>
        <translation>Faktura nije stornirana: </translation>
    </message>
    <message>
        <source>The coupon was cancelled, the invoice was not</source>
        <translation>Kupon je storniran, faktura nije</translation>
    </message>
    <message>
        <source>The fiscal coupon was cancelled at ATK, but the invoice was not cancelled here. Cancel the invoice again so the books match ATK.</source>
        <translation>Fiskalni kupon je storniran kod PAK, ali faktura ovde nije stornirana. Ponovo stornirajte fakturu da bi se knjige slagale sa PAK.</translation>
    </message>
    <message>
        <source>Cancel the invoice again</source>
        <translation>Ponovo storniraj fakturu</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorPage</name>
    <message>
        <source>Required</source>
        <translation>Obavezno</translation>
    </message>
    <message>
        <source>Fill from PDF or photo</source>
        <translation>Popuni iz PDF-a ili fotografije</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Izdaj</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Sadržaj</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Dizajn</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Supplier&apos;s invoice no.</source>
        <translation>Broj fakture dobavljača</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment term (days)</source>
        <translation>Rok plaćanja (dana)</translation>
    </message>
    <message>
        <source>Reverse charge (service from abroad)</source>
        <translation>Obrnuta naplata (usluga iz inostranstva)</translation>
    </message>
    <message>
        <source>Update the items&apos; purchase price</source>
        <translation>Ažuriraj nabavnu cenu artikala</translation>
    </message>
    <message>
        <source>Off: the items keep their previous price, e.g. for a one-off offer.</source>
        <translation>Isključeno: artikli zadržavaju prethodnu cenu, npr. za jednokratnu ponudu.</translation>
    </message>
    <message>
        <source>VAT deductible</source>
        <translation>Sa pravom odbitka PDV</translation>
    </message>
    <message>
        <source>VAT not deductible</source>
        <translation>Bez prava odbitka PDV</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Uvod</translation>
    </message>
    <message>
        <source>A sentence above the lines, e.g. the period or the contract.</source>
        <translation>Rečenica iznad stavki, npr. period ili ugovor.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Stavke</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Dodaj stavku</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Pregled uživo</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorSave</name>
    <message>
        <source>Invoice issued and posted</source>
        <translation>Faktura izdata i proknjižena</translation>
    </message>
    <message>
        <source>Invoice saved</source>
        <translation>Faktura sačuvana</translation>
    </message>
    <message>
        <source>The invoice is saved, but not its fixed asset: add it under fixed assets.</source>
        <translation>Faktura je sačuvana, ali osnovno sredstvo nije: dodajte ga u osnovna sredstva.</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorScreen</name>
    <message>
        <source>New invoice</source>
        <translation>Nova faktura</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>Nova nabavka</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>The invoice was not saved: </source>
        <translation>Faktura nije sačuvana: </translation>
    </message>
    <message>
        <source>The item was not saved: </source>
        <translation>Artikal nije sačuvan: </translation>
    </message>
</context>
<context>
    <name>InvoiceFill</name>
    <message>
        <source>Read from the PDF</source>
        <translation>Pročitano iz PDF-a</translation>
    </message>
    <message>
        <source>No partner found on the document</source>
        <translation>Partner nije pronađen u dokumentu</translation>
    </message>
    <message>
        <source>New · will be created</source>
        <translation>Novi · biće kreiran</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Rok plaćanja</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Stavke</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>The lines add up to %1; the document says %2. Check the lines.</source>
        <translation>Stavke daju %1; dokument kaže %2. Proveri stavke.</translation>
    </message>
    <message>
        <source>The form is filled with these values and the current lines are replaced. Check everything against the document before you save.</source>
        <translation>Obrazac se popunjava ovim vrednostima, a postojeće stavke se zamenjuju. Proveri sve prema dokumentu pre čuvanja.</translation>
    </message>
    <message>
        <source>Document reads this month: %1 of %2</source>
        <translation>Čitanja dokumenata ovog meseca: %1 od %2</translation>
    </message>
    <message>
        <source>Fill the form</source>
        <translation>Popuni obrazac</translation>
    </message>
    <message>
        <source>What kind of purchase is this?</source>
        <translation>Kakva je ovo nabavka?</translation>
    </message>
    <message>
        <source>Goods for resale: goes into stock.</source>
        <translation>Roba za prodaju: ide na zalihe.</translation>
    </message>
    <message>
        <source>A service or an expense of the year: power, rent, materials.</source>
        <translation>Usluga ili trošak godine: struja, zakup, materijal.</translation>
    </message>
    <message>
        <source>A fixed asset: machinery, equipment, furniture. Under 1,000 € it becomes an expense.</source>
        <translation>Osnovno sredstvo: mašine, oprema, nameštaj. Ispod 1.000 € postaje trošak.</translation>
    </message>
    <message>
        <source>No invoice was recognised in this file.</source>
        <translation>U ovoj datoteci nije prepoznata nijedna faktura.</translation>
    </message>
    <message>
        <source>As per invoice </source>
        <translation>Prema fakturi </translation>
    </message>
    <message>
        <source>The new partner was not saved: </source>
        <translation>Novi partner nije sačuvan: </translation>
    </message>
    <message>
        <source>Filled from the PDF. Check the fields before you issue.</source>
        <translation>Popunjeno iz PDF-a. Proveri polja pre izdavanja.</translation>
    </message>
    <message>
        <source>The PDF is larger than 4 MB.</source>
        <translation>PDF je veći od 4 MB.</translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>Ovomesečnih %1 čitanja dokumenata je potrošeno. Kvota se obnavlja 1. u mesecu.</translation>
    </message>
    <message>
        <source>The PDF could not be read. </source>
        <translation>PDF nije mogao da se pročita. </translation>
    </message>
</context>
<context>
    <name>InvoiceList</name>
    <message>
        <source>New invoice</source>
        <translation>Nova faktura</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>Nova nabavka</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Nacrt</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Izdata</translation>
    </message>
    <message>
        <source>Partly paid</source>
        <translation>Delimično plaćena</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Plaćena</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Stornirana</translation>
    </message>
</context>
<context>
    <name>InvoicePaper</name>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
</context>
<context>
    <name>InvoiceRow</name>
    <message>
        <source>Due date</source>
        <translation>Rok plaćanja</translation>
    </message>
    <message>
        <source>Entered by</source>
        <translation>Uneo</translation>
    </message>
    <message>
        <source>VAT not deductible</source>
        <translation>Bez prava odbitka PDV</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Preostalo</translation>
    </message>
</context>
<context>
    <name>InvoiceSections</name>
    <message>
        <source>Billed to</source>
        <translation>Kupac</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>With VAT</source>
        <translation>Sa PDV</translation>
    </message>
    <message>
        <source>VAT by rate</source>
        <translation>PDV po stopama</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
</context>
<context>
    <name>InvoiceSheet</name>
    <message>
        <source>PRO-FORMA / OFFER</source>
        <translation>PROFAKTURA / PONUDA</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>PORUDŽBINA</translation>
    </message>
    <message>
        <source>INVOICE</source>
        <translation>FAKTURA</translation>
    </message>
    <message>
        <source>PURCHASE INVOICE</source>
        <translation>FAKTURA NABAVKE</translation>
    </message>
    <message>
        <source>DUD no.</source>
        <translation>JCI br.</translation>
    </message>
    <message>
        <source>DUD date</source>
        <translation>Datum JCI</translation>
    </message>
    <message>
        <source>Rate (EUR)</source>
        <translation>Kurs (EUR)</translation>
    </message>
    <message>
        <source>Net weight (kg)</source>
        <translation>Neto težina (kg)</translation>
    </message>
    <message>
        <source>Gross weight (kg)</source>
        <translation>Bruto težina (kg)</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Koleta</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Tablice</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontejner</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Supplier&apos;s invoice no.</source>
        <translation>Broj fakture dobavljača</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Rok plaćanja</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>Lični broj</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Br. dozvole</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Kol.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jed.</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Rabat %</source>
        <translation>Rabat %</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Totali</comment>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Supplier value</source>
        <translation>Vrednost dobavljača</translation>
    </message>
    <message>
        <source>Landed cost</source>
        <translation>Nabavna vrednost</translation>
    </message>
    <message>
        <source>Before discount</source>
        <translation>Pre popusta</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Popust</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Gjithsej</comment>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Plaćeno</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Preostalo</translation>
    </message>
    <message>
        <source>The issuer is not registered for VAT.</source>
        <translation>Izdavalac nije registrovan za PDV.</translation>
    </message>
    <message>
        <source>Reverse charge: VAT accounted for by the recipient.</source>
        <translation>Obrnuta naplata: PDV obračunava primalac.</translation>
    </message>
    <message>
        <source>Export: VAT 0 % under Law 05/L-037 art. 31.</source>
        <translation>Izvoz: PDV 0 % po Zakonu 05/L-037, član 31.</translation>
    </message>
    <message>
        <source>Fiscal coupon</source>
        <translation>Fiskalni račun</translation>
    </message>
    <message>
        <source>ATK transaction</source>
        <translation>PAK transakcija</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Izdavalac</translation>
    </message>
    <message>
        <source>Stamp (V.v.)</source>
        <translation>M.P.</translation>
    </message>
    <message>
        <source>Received by</source>
        <translation>Primalac fakture</translation>
    </message>
</context>
<context>
    <name>InvoicesScreen</name>
    <message>
        <source>Outstanding</source>
        <translation>Preostalo</translation>
    </message>
    <message>
        <source>Summary invoice</source>
        <translation>Zbirna faktura</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Izlazne fakture</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Nabavke</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Sales journal</source>
        <translation>Dnevnik prodaje</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Još nema faktura</translation>
    </message>
    <message>
        <source>Create the first invoice for this company.</source>
        <translation>Napravi prvu fakturu za ovu firmu.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvorene</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>U kašnjenju</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Plaćene</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Nacrti</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Column filters</source>
        <translation>Filteri po kolonama</translation>
    </message>
    <message>
        <source>Summary invoice </source>
        <translation>Zbirna faktura </translation>
    </message>
    <message>
        <source> created</source>
        <translation> je napravljena</translation>
    </message>
</context>
<context>
    <name>IssueChecks</name>
    <message>
        <source>Not enough in stock</source>
        <translation>Nema dovoljno na stanju</translation>
    </message>
    <message>
        <source>Issue anyway</source>
        <translation>Ipak izdaj</translation>
    </message>
    <message>
        <source>Stock comes from the purchase book: what was bought can be sold. Issue anyway?</source>
        <translation>Zalihe dolaze iz knjige nabavki: prodaje se ono što je kupljeno. Ipak izdati?</translation>
    </message>
    <message>
        <source>The stock could not be read, the invoice was not issued: </source>
        <translation>Zalihe nisu pročitane, faktura nije izdata: </translation>
    </message>
</context>
<context>
    <name>IssueRules</name>
    <message>
        <source>%1: %2 asked, %3 in stock</source>
        <translation>%1: traženo %2, na stanju %3</translation>
    </message>
    <message>
        <source>Not in stock: %1 has %2, asked %3. The administrator can allow selling without stock in the settings.</source>
        <translation>Nema na zalihama: %1 ima %2, traženo %3. Administrator može dozvoliti prodaju bez zaliha u podešavanjima.</translation>
    </message>
    <message>
        <source>PURCHASE INVOICE</source>
        <translation>FAKTURA NABAVKE</translation>
    </message>
    <message>
        <source>Under 1,000 €: recorded as an expense, not as a fixed asset (no depreciation).</source>
        <translation>Ispod 1.000 €: knjiženo kao trošak, ne kao osnovno sredstvo (bez amortizacije).</translation>
    </message>
</context>
<context>
    <name>ItemEditor</name>
    <message>
        <source>New item</source>
        <translation>Novi artikal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Other barcodes</source>
        <translation>Ostali barkodovi</translation>
    </message>
    <message>
        <source>Separate with commas. For a pack: 6*code (scanning adds 6).</source>
        <translation>Odvoji zarezom. Za pakovanje: 6*kod (skeniranje dodaje 6).</translation>
    </message>
    <message>
        <source>Group in the till</source>
        <translation>Grupa u kasi</translation>
    </message>
    <message>
        <source>Coffee, Drinks, Pizza… the till&apos;s buttons</source>
        <translation>Kafa, Pića, Pica… dugmad kase</translation>
    </message>
    <message>
        <source>Nowhere (sold as is)</source>
        <translation>Nigde (prodaje se kako jeste)</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kuhinja</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Šank</translation>
    </message>
    <message>
        <source>Prepared at</source>
        <translation>Priprema se u</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>Prodajna cena</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>Nabavna cena</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jed.</translation>
    </message>
    <message>
        <source>From the unit word</source>
        <translation>Prema reči jedinice</translation>
    </message>
    <message>
        <source>ATK unit</source>
        <translation>Jedinica po PAK</translation>
    </message>
    <message>
        <source>ATK category</source>
        <translation>Kategorija po PAK</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>Stopa PDV</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usluga</translation>
    </message>
    <message>
        <source>Track stock</source>
        <translation>Prati zalihe</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Zalihe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>On the coupon: </source>
        <translation>Na računu: </translation>
    </message>
    <message>
        <source>The item was not saved: </source>
        <translation>Artikal nije sačuvan: </translation>
    </message>
</context>
<context>
    <name>ItemsScreen</name>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Zalihe</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usluga</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikli</translation>
    </message>
    <message>
        <source>Stock list (Excel)</source>
        <translation>Lista zaliha (Excel)</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Novi artikal</translation>
    </message>
    <message>
        <source>Items &amp; services</source>
        <translation>Artikli i usluge</translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Kartica artikla</translation>
    </message>
    <message>
        <source>Open card</source>
        <translation>Otvori karticu</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>Još nema artikala</translation>
    </message>
</context>
<context>
    <name>LeaseEditor</name>
    <message>
        <source>New lease</source>
        <translation>Novi ugovor</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>Zakupodavac</translation>
    </message>
    <message>
        <source>Premises or object</source>
        <translation>Prostor ili predmet</translation>
    </message>
    <message>
        <source>Monthly rent</source>
        <translation>Mesečna zakupnina</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Withhold 9 % for ATK</source>
        <translation>Odbij 9 % za PAK</translation>
    </message>
    <message>
        <source>On for a private landlord; off when the landlord is a business that invoices.</source>
        <translation>Uključeno za zakupodavca fizičko lice; isključeno kada je zakupodavac firma koja fakturiše.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>The lease was not saved: </source>
        <translation>Ugovor nije sačuvan: </translation>
    </message>
</context>
<context>
    <name>LeaveDialogs</name>
    <message>
        <source>Save and print</source>
        <translation>Sačuvaj i štampaj</translation>
    </message>
    <message>
        <source>Sick leave</source>
        <translation>Bolovanje</translation>
    </message>
    <message>
        <source>Compassionate leave</source>
        <translation>Plaćeno odsustvo</translation>
    </message>
    <message>
        <source>Parental leave</source>
        <translation>Roditeljsko odsustvo</translation>
    </message>
    <message>
        <source>Unpaid leave</source>
        <translation>Neplaćeno odsustvo</translation>
    </message>
    <message>
        <source>Annual leave</source>
        <translation>Godišnji odmor</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Odobreno</translation>
    </message>
    <message>
        <source>Approved with changes</source>
        <translation>Odobreno uz izmene</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odbijeno</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Na čekanju</translation>
    </message>
    <message numerus="yes">
        <source>%n working days</source>
        <translation>
            <numerusform>%n radni dan</numerusform>
            <numerusform>%n radna dana</numerusform>
            <numerusform>%n radnih dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave request</source>
        <translation>Zahtev za odsustvo</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Zaposleni</translation>
    </message>
    <message>
        <source>Kind of leave</source>
        <translation>Vrsta odsustva</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Razlog</translation>
    </message>
    <message>
        <source>The leave request was not saved: </source>
        <translation>Zahtev nije sačuvan: </translation>
    </message>
    <message>
        <source>Leave decision</source>
        <translation>Odluka o odsustvu</translation>
    </message>
    <message>
        <source>Approved as requested</source>
        <translation>Odobrava se kako je traženo</translation>
    </message>
    <message>
        <source>Not approved as requested (other dates)</source>
        <translation>Ne odobrava se kako je traženo (drugi datumi)</translation>
    </message>
    <message>
        <source>Request rejected</source>
        <translation>Zahtev se odbija</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>The decision was not saved: </source>
        <translation>Odluka nije sačuvana: </translation>
    </message>
    <message>
        <source>The leave request was not deleted: </source>
        <translation>Zahtev nije obrisan: </translation>
    </message>
    <message>
        <source>%1 of %2 days of annual leave left this year</source>
        <translation>Preostalo %1 od %2 dana godišnjeg odmora ove godine</translation>
    </message>
</context>
<context>
    <name>LeavesSection</name>
    <message>
        <source>Leave request</source>
        <translation>Zahtev za odsustvo</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odsustva</translation>
    </message>
    <message>
        <source>Annual days used </source>
        <translation>Iskorišćeni dani </translation>
    </message>
    <message>
        <source>Annual days left</source>
        <translation>Preostali dani</translation>
    </message>
    <message>
        <source>On leave today</source>
        <translation>Danas odsutni</translation>
    </message>
    <message>
        <source>Sick today</source>
        <translation>Danas na bolovanju</translation>
    </message>
    <message>
        <source>Art. 32: at least 4 weeks, +1 day per 5 years of service; art. 37.6: at least 10 consecutive working days, the rest by 30 June of the next year; art. 59: sick leave up to 20 working days a year at 100 %.</source>
        <translation>Čl. 32: najmanje 4 nedelje, +1 dan za 5 godina staža; čl. 37.6: najmanje 10 radnih dana u nizu, ostatak do 30. juna naredne godine; čl. 59: bolovanje do 20 radnih dana 100 %.</translation>
    </message>
    <message>
        <source>No leave requests yet. The employee&apos;s request goes on page one, the decision on page two.</source>
        <translation>Još nema zahteva za odsustvo. Zahtev ide na prvu stranu, odluka na drugu.</translation>
    </message>
    <message>
        <source>Print request and decision</source>
        <translation>Štampaj zahtev i odluku</translation>
    </message>
</context>
<context>
    <name>LedgerScreen</name>
    <message>
        <source>Manual entry</source>
        <translation>Ručni nalog</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Glavna knjiga</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Glavna knjiga</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Kontni plan</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Nalog proknjižen</translation>
    </message>
</context>
<context>
    <name>LetterheadCard</name>
    <message>
        <source>That file is not an image.</source>
        <translation>Ta datoteka nije slika.</translation>
    </message>
    <message>
        <source>No logo yet. PNG or JPEG, up to 1 MB.</source>
        <translation>Još nema logoa. PNG ili JPEG, do 1 MB.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Change logo</source>
        <translation>Promeni logo</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Dodaj logo</translation>
    </message>
    <message>
        <source>The image is larger than 1 MB.</source>
        <translation>Slika je veća od 1 MB.</translation>
    </message>
</context>
<context>
    <name>LineEditor</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Kol.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jed.</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Popust %</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>Stopa PDV</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Ukloni stavku</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Rok trajanja</translation>
    </message>
    <message>
        <source>Batch (lot)</source>
        <translation>Serija (lot)</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Serijski br.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Linked to the item</source>
        <translation>Povezano sa artiklom</translation>
    </message>
    <message>
        <source>In stock: </source>
        <translation>Na stanju: </translation>
    </message>
    <message>
        <source>Linked to the item list: this purchase adds to its stock.</source>
        <translation>Povezano sa artiklima: ova nabavka se dodaje zalihama.</translation>
    </message>
    <message>
        <source>Create item </source>
        <translation>Napravi artikal </translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>Nema na stanju</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Invoice for Blerja</source>
        <translation>Faktura za Blerja</translation>
    </message>
    <message>
        <source>Create an invoice from Alfa for Blerja Sh.p.k., consulting, 100 €</source>
        <translation>Napravi fakturu od Alfa za Blerja Sh.p.k., konsalting, 100 €</translation>
    </message>
    <message>
        <source>Invoice F-2026-0042 is created: 100.00 € net and 18.00 € VAT, 118.00 € in all. Payment is due on 04.04.2026. I did not e-mail it, as you asked.</source>
        <translation>Faktura F-2026-0042 je napravljena: 100,00 € neto i 18,00 € PDV, ukupno 118,00 €. Rok plaćanja je 04.04.2026. Nisam je poslao emailom, kako si tražio.</translation>
    </message>
    <message>
        <source>VAT due date for February</source>
        <translation>Rok za PDV za februar</translation>
    </message>
    <message>
        <source>E-mail it</source>
        <translation>Pošalji emailom</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Konsalting</translation>
    </message>
</context>
<context>
    <name>ManualEntryForm</name>
    <message>
        <source>Manual entry</source>
        <translation>Ručni nalog</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Dodaj stavku</translation>
    </message>
    <message>
        <source>Debit and credit must be equal</source>
        <translation>Duguje i potražuje moraju biti jednaki</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Duguje</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Potražuje</translation>
    </message>
    <message>
        <source>The journal could not be read: </source>
        <translation>Dnevnik nije pročitan: </translation>
    </message>
</context>
<context>
    <name>MessageList</name>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
</context>
<context>
    <name>ModulePicker</name>
    <message>
        <source>Accounting</source>
        <translation>Računovodstvo</translation>
    </message>
    <message>
        <source>Fiscal till (SEF)</source>
        <translation>Fiskalna kasa (SEF)</translation>
    </message>
    <message>
        <source>Shop till</source>
        <translation>Prodavnica (kasa)</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Field agent</source>
        <translation>Terenski agent</translation>
    </message>
    <message>
        <source>Clinic</source>
        <translation>Klinika</translation>
    </message>
    <message>
        <source>Books, VAT, declarations, payroll</source>
        <translation>Knjige, PDV, prijave, plate</translation>
    </message>
    <message>
        <source>Fiscal receipts and the ATK reports</source>
        <translation>Fiskalni računi i izveštaji za PAK</translation>
    </message>
    <message>
        <source>The shop&apos;s till, items and stock</source>
        <translation>Kasa prodavnice, artikli i zalihe</translation>
    </message>
    <message>
        <source>Tables, orders and the kitchen</source>
        <translation>Stolovi, porudžbine i kuhinja</translation>
    </message>
    <message>
        <source>Sales on the road, orders and debts</source>
        <translation>Prodaja na terenu, porudžbine i dugovi</translation>
    </message>
    <message>
        <source>Fleet, contracts and returns</source>
        <translation>Vozni park, ugovori i vraćanja</translation>
    </message>
    <message>
        <source>Appointments, patients and the till</source>
        <translation>Termini, pacijenti i kasa</translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjavi se</translation>
    </message>
</context>
<context>
    <name>NewClientWizard</name>
    <message>
        <source>New client</source>
        <translation>Novi klijent</translation>
    </message>
    <message>
        <source>Add a business to the client directory.</source>
        <translation>Dodaj novu firmu u imenik klijenata.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Finances</source>
        <translation>Finansije</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Who is the new client?</source>
        <translation>Ko je novi klijent?</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</source>
        <translation>Počnite da kucate ime i izaberite iz registra ARBK: NUI, grad i oblik se popune sami. Nema ga? Unesite sami.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Naziv firme</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Pravni oblik</translation>
    </message>
    <message>
        <source>No NUI yet? Continue without it</source>
        <translation>Nemaš NUI? Nastavi bez njega</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>U sistemu PDV-a</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiskalni broj</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>PDV broj</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Note for Merivane</source>
        <translation>Napomena za Merivane</translation>
    </message>
    <message>
        <source>Anything we should know: two units, a new VAT number…</source>
        <translation>Nešto što treba da znamo: dve jedinice, novi PDV broj…</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane pregleda prijavu i otvara firmu, obično istog dana. Obaveštavamo vas e-poštom.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Send application</source>
        <translation>Pošalji prijavu</translation>
    </message>
    <message>
        <source>Create client</source>
        <translation>Kreiraj klijenta</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Poslovne jedinice</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Oslobođeno / 0 %</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Nešto nije u redu</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Prijava je poslata. Firma se kreira kada bude odobrena.</translation>
    </message>
    <message>
        <source>Client created</source>
        <translation>Klijent kreiran</translation>
    </message>
</context>
<context>
    <name>NewDeclarationDialog</name>
    <message>
        <source>New declaration</source>
        <translation>Nova prijava</translation>
    </message>
    <message>
        <source>Pick the clients; each form is prepared from their data.</source>
        <translation>Izaberi klijente; svaka prijava se priprema iz njihovih podataka.</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Pretraži klijente…</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izaberi sve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mesec</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Kvartal</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>Boxes (defaults)</source>
        <translation>Polja (podrazumevano)</translation>
    </message>
    <message>
        <source>Declare with zero</source>
        <translation>Prijavi sa nulom</translation>
    </message>
    <message>
        <source>Declare wages with zero</source>
        <translation>Prijavi plate sa nulom</translation>
    </message>
    <message>
        <source>Services 9 %</source>
        <translation>Usluge 9 %</translation>
    </message>
    <message>
        <source>Trade 3 %</source>
        <translation>Trgovina 3 %</translation>
    </message>
    <message>
        <source>Applies to everyone selected; change a single one in the list afterwards.</source>
        <translation>Važi za sve izabrane; pojedinačno promeni kasnije u listi.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Izabrano</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>nije potrebno</translation>
    </message>
    <message>
        <source>No client needs this form.</source>
        <translation>Nijedan klijent ne podnosi ovu prijavu.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>The clients&apos; records could not be read: </source>
        <translation>Podaci klijenata nisu pročitani: </translation>
    </message>
    <message>
        <source>Replace submitted declarations?</source>
        <translation>Zameniti predate prijave?</translation>
    </message>
    <message>
        <source>These are submitted already and would be replaced by new drafts:</source>
        <translation>Ove su već predate i biće zamenjene novim nacrtima:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zameni</translation>
    </message>
    <message>
        <source>Preparing stopped at %1: %2. Declarations prepared before it: %3.</source>
        <translation>Priprema je stala kod %1: %2. Prijava pripremljeno pre toga: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n declarations prepared</source>
        <translation>
            <numerusform>%n prijava pripremljena</numerusform>
            <numerusform>%n prijave pripremljene</numerusform>
            <numerusform>%n prijava pripremljeno</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewPasswordScreen</name>
    <message>
        <source>Choose a new password for your account.</source>
        <translation>Izaberi novu lozinku za svoj nalog.</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Ponovi lozinku</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>Lozinke se ne poklapaju</translation>
    </message>
    <message>
        <source>Save the password</source>
        <translation>Sačuvaj lozinku</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Lozinka promenjena</translation>
    </message>
</context>
<context>
    <name>NotFoundScreen</name>
    <message>
        <source>Nothing here</source>
        <translation>Ništa ovde</translation>
    </message>
    <message>
        <source>The address may have changed.</source>
        <translation>Adresa je možda promenjena.</translation>
    </message>
    <message>
        <source>Back to the dashboard</source>
        <translation>Nazad na panel</translation>
    </message>
</context>
<context>
    <name>NotInOfficeState</name>
    <message>
        <source>Companies</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>This client is not in your office.</source>
        <translation>Ovaj klijent nije u vašoj kancelariji.</translation>
    </message>
</context>
<context>
    <name>OperationForm</name>
    <message>
        <source>Opening balances</source>
        <translation>Početna stanja</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Kompenzacija</translation>
    </message>
    <message>
        <source>Moving money</source>
        <translation>Prenos sredstava</translation>
    </message>
    <message>
        <source>Advance received</source>
        <translation>Primljeni avans</translation>
    </message>
    <message>
        <source>Advance paid</source>
        <translation>Dati avans</translation>
    </message>
    <message>
        <source>Year-end closing</source>
        <translation>Zatvaranje godine</translation>
    </message>
    <message>
        <source>Account balances on the first day in Merivane. Any difference goes to 3100.</source>
        <translation>Stanja računa prvog dana u Merivaneu. Razlika ide na 3100.</translation>
    </message>
    <message>
        <source>What a partner owes us and what we owe them cancel out.</source>
        <translation>Dug partnera prema nama i naš prema njemu se prebijaju.</translation>
    </message>
    <message>
        <source>Money from the till to the bank or back.</source>
        <translation>Novac iz blagajne u banku ili obrnuto.</translation>
    </message>
    <message>
        <source>A buyer pays before the invoice.</source>
        <translation>Kupac plaća pre fakture.</translation>
    </message>
    <message>
        <source>We pay a supplier before their invoice.</source>
        <translation>Plaćamo dobavljaču pre njegove fakture.</translation>
    </message>
    <message>
        <source>The year&apos;s revenue and expenses are closed to 3200, profit or loss of the year.</source>
        <translation>Prihodi i rashodi godine zatvaraju se na 3200, dobit/gubitak godine.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Paid through</source>
        <translation>Plaćeno preko</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Proknjiži</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Duguje</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Potražuje</translation>
    </message>
    <message>
        <source>Choose two different accounts.</source>
        <translation>Izaberi dva različita računa.</translation>
    </message>
    <message>
        <source>This year has no revenue or expenses to close.</source>
        <translation>Ova godina nema prihoda ni rashoda za zatvaranje.</translation>
    </message>
    <message>
        <source>This year was closed before; the new entry replaces the old one.</source>
        <translation>Ova godina je već zatvorena; novo knjiženje zamenjuje staro.</translation>
    </message>
</context>
<context>
    <name>OperationsScreen</name>
    <message>
        <source>Accounting operations</source>
        <translation>Knjigovodstvene operacije</translation>
    </message>
    <message>
        <source>Postings with no invoice: opening balances, offsets, transfers, advances and the year-end closing.</source>
        <translation>Knjiženja bez fakture: početna stanja, kompenzacije, prenosi, avansi i zatvaranje godine.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Proknjiženo</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Nalog proknjižen</translation>
    </message>
</context>
<context>
    <name>Partner</name>
    <message>
        <source>Customer</source>
        <translation>Kupac</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dobavljač</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oboje</translation>
    </message>
</context>
<context>
    <name>PartnerEditor</name>
    <message>
        <source>New partner</source>
        <translation>Novi partner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Private individual (no NUI)</source>
        <translation>Fizičko lice (bez NUI)</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiskalni broj</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>PDV broj</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Payment term (days)</source>
        <translation>Rok plaćanja (dana)</translation>
    </message>
    <message>
        <source>Buyer&apos;s documents</source>
        <translation>Dokumenti kupca</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>Lični broj</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Br. dozvole</translation>
    </message>
    <message>
        <source>Documents shown</source>
        <translation>Priloženi dokumenti</translation>
    </message>
    <message>
        <source>The partner was not saved: </source>
        <translation>Partner nije sačuvan: </translation>
    </message>
</context>
<context>
    <name>PartnerPicker</name>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>No partners yet. Type a name to create one.</source>
        <translation>Još nema partnera. Upišite ime da ga kreirate.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Private person (no NUI)</source>
        <translation>Fizičko lice (bez NUI)</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>PDV broj</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>Lični broj</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Br. dozvole</translation>
    </message>
    <message>
        <source>Documents shown</source>
        <translation>Priloženi dokumenti</translation>
    </message>
    <message>
        <source>Create and select</source>
        <translation>Kreiraj i izaberi</translation>
    </message>
    <message>
        <source>New customer or supplier</source>
        <translation>Novi kupac ili dobavljač</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Kreiraj</translation>
    </message>
    <message>
        <source>Choose or create</source>
        <translation>Izaberi ili kreiraj</translation>
    </message>
    <message>
        <source>The partner was not created: </source>
        <translation>Partner nije kreiran: </translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kupac</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dobavljač</translation>
    </message>
</context>
<context>
    <name>PartnersScreen</name>
    <message>
        <source>New partner</source>
        <translation>Novi partner</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Kupci i dobavljači</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Open card</source>
        <translation>Otvori karticu</translation>
    </message>
    <message>
        <source>No partners yet</source>
        <translation>Još nema partnera</translation>
    </message>
</context>
<context>
    <name>PayrollActions</name>
    <message>
        <source>Payroll posted to the ledger</source>
        <translation>Plate proknjižene</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>Izmena nije sačuvana.</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Lični broj</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Import employees from Excel or CSV</source>
        <translation>Uvezi zaposlene iz Excel-a ili CSV-a</translation>
    </message>
    <message>
        <source>One row per employee: name, personal number, position, gross salary, IBAN, start date. The first row holds the headers; their order does not matter. Download the template to see the layout.</source>
        <translation>Jedan red po zaposlenom: ime, lični broj, pozicija, bruto plata, IBAN, datum početka. Prvi red sadrži zaglavlja; redosled nije bitan. Preuzmi šablon da vidiš format.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n red uvezen</numerusform>
            <numerusform>%n reda uvezena</numerusform>
            <numerusform>%n redova uvezeno</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PayrollScreen</name>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>not in this month&apos;s payroll</source>
        <translation>nije u platama meseca</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Zaposleni</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Bruto plata</translation>
    </message>
    <message>
        <source>Trusti 5&#xa0;% (employee)</source>
        <translation>Trust 5&#xa0;% (zaposleni)</translation>
    </message>
    <message>
        <source>Income tax</source>
        <translation>Porez na platu</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Trusti 5&#xa0;% (employer)</source>
        <translation>Trust 5&#xa0;% (poslodavac)</translation>
    </message>
    <message>
        <source>Employer cost</source>
        <translation>Trošak poslodavca</translation>
    </message>
    <message>
        <source>The employees could not be read: </source>
        <translation>Zaposleni nisu učitani: </translation>
    </message>
    <message>
        <source>The payslips could not be read: </source>
        <translation>Platni listići nisu učitani: </translation>
    </message>
    <message>
        <source>Bank list (net salaries, Excel)</source>
        <translation>Lista za banku (neto, Excel)</translation>
    </message>
    <message>
        <source>No employees yet</source>
        <translation>Još nema zaposlenih</translation>
    </message>
    <message>
        <source>Salary calculator</source>
        <translation>Kalkulator plate</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Uvezi listu</translation>
    </message>
    <message>
        <source>New employee</source>
        <translation>Novi zaposleni</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Gross → Trusti 5&#xa0;% → income tax → net. Employer adds 5&#xa0;%.</source>
        <translation>Bruto → Trust 5&#xa0;% → porez → neto. Poslodavac dodaje 5&#xa0;%.</translation>
    </message>
    <message>
        <source>Run payroll for %1</source>
        <translation>Obračunaj plate za %1</translation>
    </message>
    <message>
        <source>Add %1 to the payroll of %2</source>
        <translation>Dodaj %1 u plate za %2</translation>
    </message>
    <message>
        <source>Payroll posted to the ledger</source>
        <translation>Plate proknjižene</translation>
    </message>
    <message>
        <source>WM/CM form totals</source>
        <translation>Ukupno za WM/CM obrazac</translation>
    </message>
</context>
<context>
    <name>PayrollTexts</name>
    <message>
        <source>Primary (brackets 0 / 8 / 10&#xa0;%)</source>
        <translation>Primarni (stope 0 / 8 / 10&#xa0;%)</translation>
    </message>
    <message>
        <source>Secondary (flat 10&#xa0;%)</source>
        <translation>Sekundarni (10&#xa0;% fiksno)</translation>
    </message>
    <message>
        <source>Main job: 5&#xa0;% pension, then 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above (Law 08/L-142).</source>
        <translation>Glavni posao: 5&#xa0;% penzija, zatim 0&#xa0;% do 250&#xa0;€, 8&#xa0;% do 450&#xa0;€, 10&#xa0;% iznad.</translation>
    </message>
    <message>
        <source>Second job: 5&#xa0;% pension, then 10&#xa0;% on everything, no tax-free band.</source>
        <translation>Drugi posao: 5&#xa0;% penzija, zatim 10&#xa0;% na sve, bez neoporezivog dela.</translation>
    </message>
    <message>
        <source>Law 08/L-142 on personal income tax: 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above, after the 5&#xa0;% pension contribution; before 23 August 2024: 0&#xa0;% up to 80&#xa0;€, 4&#xa0;% to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above. Law 04/L-101 on pension funds: 5&#xa0;% + 5&#xa0;%. Same as ATK&apos;s calculator.</source>
        <translation>Zakon 08/L-142 o porezu na lični dohodak: 0&#xa0;% do 250&#xa0;€, 8&#xa0;% do 450&#xa0;€, 10&#xa0;% iznad, posle 5&#xa0;% penzijskog doprinosa; pre 23. avgusta 2024: 0&#xa0;% do 80&#xa0;€, 4&#xa0;% do 250&#xa0;€, 8&#xa0;% do 450&#xa0;€, 10&#xa0;% iznad. Zakon 04/L-101: 5&#xa0;% + 5&#xa0;%. Isto kao kalkulator PAK.</translation>
    </message>
</context>
<context>
    <name>PdfService</name>
    <message>
        <source>These characters have no font on this computer and will not print: %1</source>
        <translation>Ovi znakovi nemaju font na ovom računaru i neće se odštampati: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Sačuvaj PDF</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>The file was not saved: %1</source>
        <translation>Datoteka nije sačuvana: %1</translation>
    </message>
</context>
<context>
    <name>PeriodClosing</name>
    <message>
        <source>To process</source>
        <translation>Za obradu</translation>
    </message>
    <message>
        <source>In review</source>
        <translation>U pregledu</translation>
    </message>
    <message>
        <source>Ready to file</source>
        <translation>Spremno za prijavu</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Predato</translation>
    </message>
</context>
<context>
    <name>PhotoToExcelScreen</name>
    <message>
        <source>Download Excel</source>
        <translation>Preuzmi Excel</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Foto u Excel</translation>
    </message>
    <message>
        <source>Pull the lines out of invoice photos into Excel</source>
        <translation>Izvuci stavke iz fotografija faktura u Excel</translation>
    </message>
    <message>
        <source>Add photos</source>
        <translation>Dodaj fotografije</translation>
    </message>
    <message>
        <source>No sheet yet</source>
        <translation>Još nema tabele</translation>
    </message>
    <message>
        <source>Add photos of invoices; the lines read from them are listed here and downloaded as one Excel.</source>
        <translation>Dodaj fotografije faktura; pročitane stavke su ovde i preuzimaju se kao jedan Excel.</translation>
    </message>
    <message>
        <source>Photos (JPG, PNG) or PDFs of invoices, several at once. Each one is read for %1 and counts against the monthly quota; nothing is saved to the books, you get the Excel.</source>
        <translation>Fotografije (JPG, PNG) ili PDF faktura, više odjednom. Svaka se čita za %1 i računa u mesečnu kvotu; ništa se ne knjiži, dobijaš Excel.</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n datoteka</numerusform>
            <numerusform>%n datoteke</numerusform>
            <numerusform>%n datoteka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n red</numerusform>
            <numerusform>%n reda</numerusform>
            <numerusform>%n redova</numerusform>
        </translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>Ovomesečnih %1 čitanja dokumenata je potrošeno. Kvota se obnavlja 1. u mesecu.</translation>
    </message>
    <message>
        <source>%1 read, %2 not recognised</source>
        <translation>%1 pročitano, %2 neprepoznato</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Preuzeto %1</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
</context>
<context>
    <name>PickTable</name>
    <message>
        <source>The file could not be read. </source>
        <translation>Datoteka nije mogla da se pročita. </translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabele</translation>
    </message>
</context>
<context>
    <name>Posting</name>
    <message>
        <source>The journal entry was not saved: the debit %1 does not equal the credit %2. Check the document&apos;s amounts.</source>
        <translation>Knjiženje nije sačuvano: duguje %1 nije jednako potražuje %2. Proverite iznose dokumenta.</translation>
    </message>
</context>
<context>
    <name>ProduceBookDialog</name>
    <message>
        <source>Produce book</source>
        <translation>Napravi knjigu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Load the rows and produce the official layout, monthly or quarterly.</source>
        <translation>Učitaj redove i napravi zvanični format, mesečno ili kvartalno.</translation>
    </message>
    <message>
        <source>Both books</source>
        <translation>Obe knjige</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Knjiga</translation>
    </message>
    <message>
        <source>Choose the client</source>
        <translation>Izaberi klijenta</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klijent</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Podela</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mesečno</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Kvartalno</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meseci</translation>
    </message>
    <message>
        <source>One book for each. With the quarterly division the months chosen set the quarters.</source>
        <translation>Po jedna knjiga za svaki. Uz kvartalnu podelu izabrani meseci određuju kvartale.</translation>
    </message>
    <message>
        <source>Source of the rows</source>
        <translation>Izvor redova</translation>
    </message>
    <message>
        <source>From registered invoices</source>
        <translation>Iz evidentiranih faktura</translation>
    </message>
    <message>
        <source>From documents</source>
        <translation>Iz dokumenata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Produce</source>
        <translation>Napravi</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>redova</translation>
    </message>
    <message>
        <source>An Excel or CSV list: date, number, partner, NUI, VAT number and the bases by rate (18 %, 8 %, exempt) or a total. It is mapped into the ATK columns.</source>
        <translation>Excel ili CSV lista: datum, broj, partner, NUI, PDV broj i osnovice po stopi (18 %, 8 %, oslobođeno) ili ukupan iznos. Raspoređuje se u PAK kolone.</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Oslobođeno / 0 %</translation>
    </message>
    <message>
        <source>The invoices on file for the client, in the %1 layout.</source>
        <translation>Evidentirane fakture klijenta, u %1 formatu.</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Izaberi datoteku</translation>
    </message>
    <message>
        <source>Producing stopped: %1. Books stored before the error: %2.</source>
        <translation>Pravljenje je prekinuto: %1. Knjige sačuvane pre greške: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n books produced</source>
        <translation>
            <numerusform>%n knjiga napravljena</numerusform>
            <numerusform>%n knjige napravljene</numerusform>
            <numerusform>%n knjiga napravljeno</numerusform>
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
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alijas</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Prečica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ime datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke tipa:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Fascikla:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izaberi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Pronađi fasciklu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Napred</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Idi nazad</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Idi napred</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređena fascikla</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Idi u nadređenu fasciklu</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Napravi novu fasciklu</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Napravi novu fasciklu</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova fascikla</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova fascikla</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljan prikaz</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pređi na prikaz liste</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pređi na detaljan prikaz</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočna traka</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Spisak mesta i obeleživača</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mesta</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Fascikle</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Preimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Prikaži </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 već postoji.
Želite li da je zamenite?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datoteka nije pronađena.
Proverite da li je ime datoteke tačno.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Fascikla nije pronađena.
Proverite da li je ime fascikle tačno.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; je zaštićen od upisa.
Želite li ipak da ga obrišete?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Da li sigurno želite da obrišete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Fascikla nije mogla da se obriše.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum izmene</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Zatvori bez čuvanja</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Unesite vrednost:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Opozovi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iseci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Prikaži detalje...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sakrij detalje...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Veličina strane:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Širina:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Visina:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Izvor papira:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orijentacija</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Uspravno</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Položeno</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Obrnuto položeno</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Obrnuto uspravno</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>gornja margina</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>leva margina</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>desna margina</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>donja margina</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Raspored strane</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Redosled strana:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Strana po listu:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetri (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inči (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Tačke (pt)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Sačuvaj sve</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Da za &amp;sve</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e za sve</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zanemari</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primeni</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Š&amp;tampaj</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opcije &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opcije &lt;&lt;</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Štampaj u datoteku ...</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Upiši PDF datoteku</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokalna datoteka</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Sve strane</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Neparne strane</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Parne strane</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Neispravno zadate strane</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Vrednost &apos;Od&apos; ne može biti veća od vrednosti &apos;Do&apos;.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 već postoji.
Želite li da je prepišete?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 je fascikla.
Izaberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>U datoteku %1 se ne može upisati.
Izaberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Štampaj u datoteku (PDF)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Pregled pre štampe</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sledeća strana</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Prethodna strana</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Prva strana</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Poslednja strana</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Prilagodi širini</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Prilagodi strani</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Uspravno</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Položeno</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Prikaži jednu stranu</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Prikaži susedne strane</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Prikaži pregled svih strana</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Podešavanje strane</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Podešavanje strane</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Izvezi u PDF</translation>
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
        <translation>Štampač</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ime:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Svojstva</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokacija:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Izlazna &amp;datoteka:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Pomeri ovde</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Leva ivica</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Vrh</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Desna ivica</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dno</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Strana levo</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Strana gore</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Strana desno</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Strana dole</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Pomeri levo</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Pomeri gore</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Pomeri desno</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Pomeri dole</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Opozovi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iseci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiraj &amp;adresu veze</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>RailToggle</name>
    <message>
        <source>Expand menu</source>
        <translation>Raširi meni</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Skupi meni</translation>
    </message>
</context>
<context>
    <name>ReceiptTexts</name>
    <message>
        <source>TAXPAYER</source>
        <translation>PORESKI OBVEZNIK</translation>
    </message>
    <message>
        <source>UNIT NAME</source>
        <translation>NAZIV JEDINICE</translation>
    </message>
    <message>
        <source>UNIT NUMBER</source>
        <translation>BROJ JEDINICE</translation>
    </message>
    <message>
        <source>UNIT ADDRESS</source>
        <translation>ADRESA JEDINICE</translation>
    </message>
    <message>
        <source>CITY</source>
        <translation>MESTO</translation>
    </message>
    <message>
        <source>PHONE</source>
        <translation>TELEFON</translation>
    </message>
    <message>
        <source>NF-NUI</source>
        <translation>NF-NUI</translation>
    </message>
    <message>
        <source>VAT NUMBER</source>
        <translation>PDV BROJ</translation>
    </message>
    <message>
        <source>EMPLOYEE NAME</source>
        <translation>IME RADNIKA</translation>
    </message>
    <message>
        <source>FISCAL RECEIPT</source>
        <translation>FISKALNI RAČUN</translation>
    </message>
    <message>
        <source>CANCELLED FISCAL RECEIPT</source>
        <translation>PONIŠTEN FISKALNI RAČUN</translation>
    </message>
    <message>
        <source>FISCAL RETURN RECEIPT</source>
        <translation>FISKALNI RAČUN POVRATA</translation>
    </message>
    <message>
        <source>COPY OF RECEIPT</source>
        <translation>KOPIJA RAČUNA</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>FISCAL RECEIPT NO.</source>
        <translation>FISKALNI RAČUN BR.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>CANCELLATION REASON</source>
        <translation>RAZLOG PONIŠTENJA</translation>
    </message>
    <message>
        <source>RETURNS FISCAL RECEIPT NO.</source>
        <translation>VRAĆA FISKALNI RAČUN BR.</translation>
    </message>
    <message>
        <source>ITEM</source>
        <translation>ARTIKAL</translation>
    </message>
    <message>
        <source>QTY X PRICE</source>
        <translation>KOL. X CENA</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IZNOS</translation>
    </message>
    <message>
        <source>TOTAL TO PAY</source>
        <translation>UKUPNO ZA PLAĆANJE</translation>
    </message>
    <message>
        <source>PAYMENT METHOD</source>
        <translation>NAČIN PLAĆANJA</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>GOTOVINA</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>KARTICA</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VAUČER</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ČEK</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>DRUGO</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>no VAT</source>
        <translation>bez PDV</translation>
    </message>
    <message>
        <source>TOTAL WITHOUT VAT</source>
        <translation>UKUPNO BEZ PDV</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>POPUST</translation>
    </message>
    <message>
        <source>ITEMS</source>
        <translation>ARTIKLI</translation>
    </message>
    <message>
        <source>DATE AND TIME</source>
        <translation>DATUM I VREME</translation>
    </message>
    <message>
        <source>SEF IDENTIFICATION NO.</source>
        <translation>SEF IDENTIFIKACIONI BR.</translation>
    </message>
    <message>
        <source>ATK TRANSACTION</source>
        <translation>ATK TRANSAKCIJA</translation>
    </message>
    <message>
        <source>DAILY FISCAL RECEIPT NO.</source>
        <translation>DNEVNI FISKALNI RAČUN BR.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Hvala!</translation>
    </message>
</context>
<context>
    <name>RentCalendar</name>
    <message>
        <source>No vehicles yet</source>
        <translation>Još nema vozila</translation>
    </message>
    <message>
        <source>Add the first car, then set its class and list price.</source>
        <translation>Dodajte prvo vozilo, zatim klasu i cenu iz cenovnika.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervisano</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Napolju</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zatvoreni</translation>
    </message>
    <message>
        <source>In service</source>
        <translation>Na servisu</translation>
    </message>
    <message>
        <source>Tap a free day to reserve; tap a bar to open the contract.</source>
        <translation>Dodirnite slobodan dan za rezervaciju; dodirnite traku za ugovor.</translation>
    </message>
</context>
<context>
    <name>RentDashboard</name>
    <message>
        <source>Free</source>
        <translation>Slobodna</translation>
    </message>
    <message>
        <source>Rented</source>
        <translation>Iznajmljena</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>Iskorišćenost</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ovog meseca</translation>
    </message>
    <message>
        <source>last month %1</source>
        <translation>prošlog meseca %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cars are not back on time</source>
        <translation>
            <numerusform>%n vozilo nije vraćeno na vreme</numerusform>
            <numerusform>%n vozila nisu vraćena na vreme</numerusform>
            <numerusform>%n vozila nisu vraćena na vreme</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Handovers today</source>
        <translation>Predaje danas</translation>
    </message>
    <message>
        <source>Returns today</source>
        <translation>Povraćaji danas</translation>
    </message>
</context>
<context>
    <name>RentDialogs</name>
    <message>
        <source>Hand over the car</source>
        <translation>Predaj vozilo</translation>
    </message>
    <message>
        <source>The car goes out now: km, fuel and condition at handover go on the contract.</source>
        <translation>Vozilo izlazi sada: km, gorivo i stanje pri predaji idu u ugovor.</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Preuzimanje</translation>
    </message>
    <message>
        <source>Km at handover</source>
        <translation>Km pri preuzimanju</translation>
    </message>
    <message>
        <source>Fuel at handover</source>
        <translation>Gorivo pri preuzimanju</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozit</translation>
    </message>
    <message>
        <source>Condition and equipment at handover</source>
        <translation>Stanje i oprema pri preuzimanju</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Sačuvaj i štampaj ugovor</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Vrati vozilo</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Vraćeno</translation>
    </message>
    <message>
        <source>Km at return</source>
        <translation>Km pri povratku</translation>
    </message>
    <message>
        <source>Km at handover %1</source>
        <translation>Km pri preuzimanju %1</translation>
    </message>
    <message>
        <source>Fuel at return</source>
        <translation>Gorivo pri povratku</translation>
    </message>
    <message>
        <source>Condition at return</source>
        <translation>Stanje pri povratku</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodaci</translation>
    </message>
    <message>
        <source>What the extras are for (fuel, damage, delay)</source>
        <translation>Za šta su dodaci (gorivo, šteta, kašnjenje)</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartica</translation>
    </message>
    <message>
        <source>Close the contract and issue the coupon</source>
        <translation>Zatvori ugovor i izdaj račun</translation>
    </message>
    <message>
        <source>%1 km over the limit</source>
        <translation>%1 km preko limita</translation>
    </message>
    <message>
        <source>A paid sales invoice is written for %1 (%2 × %3, plus extras).</source>
        <translation>Piše se plaćena faktura od %1 (%2 × %3, plus dodaci).</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>The fiscal coupon goes to ATK: the business has a fiscal device.</source>
        <translation>Fiskalni račun ide u PAK: firma ima fiskalni uređaj.</translation>
    </message>
    <message>
        <source>The deposit of %1 goes back to the customer.</source>
        <translation>Depozit od %1 vraća se klijentu.</translation>
    </message>
    <message>
        <source>The car is free again; the return time goes into the contract book.</source>
        <translation>Vozilo je ponovo slobodno; vreme povratka upisuje se u knjigu ugovora.</translation>
    </message>
    <message>
        <source>Contract %1 closed; the sale is saved, but the fiscal receipt failed: %2</source>
        <translation>Ugovor %1 zatvoren; prodaja je sačuvana, ali fiskalni račun nije izdat: %2</translation>
    </message>
    <message>
        <source>Contract %1 closed; the sale is in the books, no fiscal device.</source>
        <translation>Ugovor %1 zatvoren; prodaja je u knjigama, bez fiskalnog uređaja.</translation>
    </message>
    <message>
        <source>Contract %1 closed, coupon %2.</source>
        <translation>Ugovor %1 zatvoren, račun %2.</translation>
    </message>
</context>
<context>
    <name>RentScreen</name>
    <message>
        <source>Withholding tax</source>
        <translation>Porez po odbitku</translation>
    </message>
    <message>
        <source>Rent posted</source>
        <translation>Zakup proknjižen</translation>
    </message>
    <message>
        <source>The rent was not posted: </source>
        <translation>Zakup nije proknjižen: </translation>
    </message>
    <message>
        <source>New lease</source>
        <translation>Novi ugovor</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Zakup</translation>
    </message>
    <message>
        <source>Leases, the monthly rent run and the 9 % withheld for ATK (WR).</source>
        <translation>Ugovori o zakupu, mesečno knjiženje i 9 % po odbitku za PAK (WR).</translation>
    </message>
    <message>
        <source>Post rent for </source>
        <translation>Proknjiži zakup za </translation>
    </message>
    <message>
        <source>Also posts %1, not posted yet.</source>
        <translation>Proknjižava i %1, još neproknjižen.</translation>
    </message>
    <message>
        <source>Also posts %1 earlier months not posted yet, from %2.</source>
        <translation>Proknjižava i %1 ranijih meseci koji još nisu proknjiženi, od %2.</translation>
    </message>
    <message>
        <source>No leases yet</source>
        <translation>Još nema ugovora o zakupu</translation>
    </message>
    <message>
        <source>Add the premises or vehicles the company rents. Rent to a private person carries 9 % withholding; the app posts it and prepares WR.</source>
        <translation>Dodaj prostor ili vozilo koje firma zakupljuje. Zakup od fizičkog lica nosi 9 % poreza po odbitku; aplikacija ga knjiži i priprema WR.</translation>
    </message>
    <message>
        <source>WR totals</source>
        <translation>Zbir za WR</translation>
    </message>
    <message>
        <source>Rent agreed</source>
        <translation>Ugovorena zakupnina</translation>
    </message>
    <message>
        <source>Net to the landlord</source>
        <translation>Neto zakupodavcu</translation>
    </message>
    <message>
        <source>The 9 % withheld is declared and paid to ATK on the WR form by the 15th of the following month. The landlord receives the net amount.</source>
        <translation>Odbijenih 9 % prijavljuje se i plaća PAK-u na obrascu WR do 15. u narednom mesecu. Zakupodavac prima neto iznos.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>No withholding (business landlord)</source>
        <translation>Bez odbitka (zakupodavac firma)</translation>
    </message>
    <message>
        <source>posted through</source>
        <translation>proknjiženo do</translation>
    </message>
</context>
<context>
    <name>RentSettingsPage</name>
    <message>
        <source>Discount in %</source>
        <translation>Popust u %</translation>
    </message>
    <message>
        <source>Seasonal price</source>
        <translation>Sezonska cena</translation>
    </message>
    <message>
        <source>All vehicles</source>
        <translation>Sva vozila</translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/dan</translation>
    </message>
    <message>
        <source>Min. days</source>
        <translation>Min. dana</translation>
    </message>
    <message>
        <source>Standard deposit</source>
        <translation>Standardni depozit</translation>
    </message>
    <message>
        <source>Km included per day (0 = unlimited)</source>
        <translation>Uključeni km po danu (0 = bez limita)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>No locations yet: the company&apos;s city is used.</source>
        <translation>Još nema lokacija: koristi se grad firme.</translation>
    </message>
    <message>
        <source>Add location</source>
        <translation>Dodaj lokaciju</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokacije</translation>
    </message>
    <message>
        <source>No extras yet.</source>
        <translation>Još nema dodataka.</translation>
    </message>
    <message>
        <source>Add extra</source>
        <translation>Dodaj dodatak</translation>
    </message>
    <message>
        <source>Price per day</source>
        <translation>Cena po danu</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodaci</translation>
    </message>
    <message>
        <source>Rules for one car beat rules for a class, which beat rules for all cars. Discounts need a minimum of days; seasonal prices need a period.</source>
        <translation>Pravila za jedno vozilo imaju prednost nad pravilima za klasu, a ona nad pravilima za sva vozila. Popusti traže minimum dana; sezonske cene traže period.</translation>
    </message>
    <message>
        <source>No rules yet: every car goes at its list price.</source>
        <translation>Još nema pravila: svako vozilo ide po cenovniku.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Dodaj pravilo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Valid from</source>
        <translation>Važi od</translation>
    </message>
    <message>
        <source>Valid to</source>
        <translation>Važi do</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Popust (%)</translation>
    </message>
    <message>
        <source>Price rules</source>
        <translation>Pravila cena</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Preuzimanje</translation>
    </message>
    <message>
        <source>Agreed return</source>
        <translation>Dogovoreni povratak</translation>
    </message>
    <message>
        <source>Test quote</source>
        <translation>Probni obračun</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Po danu</translation>
    </message>
    <message>
        <source>Once per contract</source>
        <translation>Jednom po ugovoru</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vozilo</translation>
    </message>
    <message>
        <source>Rate: </source>
        <translation>Cena: </translation>
    </message>
    <message>
        <source>e.g. Summer 2027</source>
        <translation>npr. Leto 2027</translation>
    </message>
</context>
<context>
    <name>RentShared</name>
    <message numerus="yes">
        <source>%n days × </source>
        <translation>
            <numerusform>%n dan × </numerusform>
            <numerusform>%n dana × </numerusform>
            <numerusform>%n dana × </numerusform>
        </translation>
    </message>
    <message>
        <source>Discount %1 %</source>
        <translation>Popust %1 %</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodaci</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>RentTones</name>
    <message>
        <source>Free</source>
        <translation>Slobodna</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervisano</translation>
    </message>
    <message>
        <source>Rented until %1</source>
        <translation>Iznajmljeno do %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>In service until %1</source>
        <translation>Na servisu do %1</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Napolju</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zatvoreni</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Otkazano</translation>
    </message>
</context>
<context>
    <name>RentacarController</name>
    <message>
        <source>The rental %1 is not open: it was closed or cancelled already.</source>
        <translation>Najam %1 nije otvoren: već je zatvoren ili otkazan.</translation>
    </message>
    <message>
        <source>The car %1 has been sold or disposed of already; it is not sold again.</source>
        <translation>Vozilo %1 je već prodato ili otpisano; ne prodaje se ponovo.</translation>
    </message>
</context>
<context>
    <name>RentacarScreen</name>
    <message>
        <source>What the law asks</source>
        <translation>Šta zakon traži</translation>
    </message>
    <message>
        <source>New vehicle</source>
        <translation>Novo vozilo</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerviši</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Iznajmi</translation>
    </message>
    <message>
        <source>The fleet, the contracts and a fiscal coupon for every rental.</source>
        <translation>Vozni park, ugovori i fiskalni račun za svaki najam.</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Vozila</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Ugovori</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klijenti</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Izveštaji</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arhiva</translation>
    </message>
</context>
<context>
    <name>RentalEditor</name>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerviši</translation>
    </message>
    <message>
        <source>Hand over now</source>
        <translation>Predaj sada</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vozilo</translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/dan</translation>
    </message>
    <message>
        <source>Price per day</source>
        <translation>Cena po danu</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Preuzimanje</translation>
    </message>
    <message>
        <source>Agreed return</source>
        <translation>Dogovoreni povratak</translation>
    </message>
    <message>
        <source>Pickup place</source>
        <translation>Mesto preuzimanja</translation>
    </message>
    <message>
        <source>Return place</source>
        <translation>Mesto povratka</translation>
    </message>
    <message>
        <source>Customer (driver)</source>
        <translation>Klijent (vozač)</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Lični broj</translation>
    </message>
    <message>
        <source>Driver&apos;s licence no.</source>
        <translation>Broj vozačke dozvole</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Drugi vozač</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozit</translation>
    </message>
    <message>
        <source>Km limit (empty = unlimited)</source>
        <translation>Limit km (prazno = bez limita)</translation>
    </message>
    <message>
        <source>Km at handover</source>
        <translation>Km pri preuzimanju</translation>
    </message>
    <message>
        <source>Fuel at handover</source>
        <translation>Gorivo pri preuzimanju</translation>
    </message>
    <message>
        <source>Condition and equipment at handover</source>
        <translation>Stanje i oprema pri preuzimanju</translation>
    </message>
    <message>
        <source>May leave Kosovo</source>
        <translation>Dozvoljen izlazak iz Kosova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>Nova rezervacija</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Iznajmi</translation>
    </message>
    <message>
        <source>Rate: %1</source>
        <translation>Cena: %1</translation>
    </message>
    <message>
        <source>This car is out on contract %1.</source>
        <translation>Ovo vozilo je zauzeto ugovorom %1.</translation>
    </message>
    <message>
        <source>Save the reservation</source>
        <translation>Sačuvaj rezervaciju</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Sačuvaj i štampaj ugovor</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obavezno</translation>
    </message>
</context>
<context>
    <name>ReportProblemScreen</name>
    <message>
        <source>Defect / error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Wrong data</source>
        <translation>Pogrešni podaci</translation>
    </message>
    <message>
        <source>Stuck / slow</source>
        <translation>Zaglavljeno / sporo</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Predlog</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Prijavi problem</translation>
    </message>
    <message>
        <source>Help us find it fast: pick the kind and describe it.</source>
        <translation>Pomozi nam da brzo pronađemo: izaberi vrstu i opiši.</translation>
    </message>
    <message>
        <source>Kind of problem</source>
        <translation>Vrsta problema</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>What happened? Where did you notice it? What did you expect?</source>
        <translation>Šta se desilo? Gde si primetio? Šta si očekivao?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Sent. We answer within a working day.</source>
        <translation>Poslato. Odgovaramo u roku od radnog dana.</translation>
    </message>
    <message>
        <source>Could not send: %1</source>
        <translation>Slanje nije uspelo: %1</translation>
    </message>
</context>
<context>
    <name>ReportScenes</name>
    <message>
        <source>Income statement (mine)</source>
        <translation>Bilans uspeha (moj)</translation>
    </message>
</context>
<context>
    <name>ReportViews</name>
    <message>
        <source>Not complete</source>
        <translation>Nije potpuno</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Open receivables</source>
        <translation>Potraživanja</translation>
    </message>
    <message>
        <source>Open payables</source>
        <translation>Obaveze</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>ReportsFigures</name>
    <message>
        <source>Assets equal equity and liabilities.</source>
        <translation>Imovina je jednaka kapitalu i obavezama.</translation>
    </message>
    <message>
        <source>Difference of </source>
        <translation>Razlika od </translation>
    </message>
    <message>
        <source>: check the journal for unbalanced entries.</source>
        <translation>: proveri dnevnik zbog neuravnoteženih knjiženja.</translation>
    </message>
    <message>
        <source>Prepared in the layout of the Kosovo accounting standard and IFRS for SMEs, in EUR, from the journal.</source>
        <translation>Pripremljeno prema kosovskom računovodstvenom standardu i MSFI za MSP, u EUR, iz dnevnika.</translation>
    </message>
    <message>
        <source>Income statement</source>
        <translation>Bilans uspeha</translation>
    </message>
    <message>
        <source>Statement of financial position</source>
        <translation>Bilans stanja</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Tokovi gotovine</translation>
    </message>
    <message>
        <source>Changes in equity</source>
        <translation>Promene u kapitalu</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Izveštaji</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Bruto bilans</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Annual corporate income tax declaration (CD) · </source>
        <translation>Godišnja prijava poreza na dobit (CD) · </translation>
    </message>
    <message>
        <source>Gross income</source>
        <translation>Bruto prihod</translation>
    </message>
    <message>
        <source>Deductible expenses</source>
        <translation>Priznati rashodi</translation>
    </message>
    <message>
        <source>Taxable profit (loss)</source>
        <translation>Oporeziva dobit (gubitak)</translation>
    </message>
    <message>
        <source>Tax at 10 %</source>
        <translation>Porez 10 %</translation>
    </message>
    <message>
        <source>Advances paid during the year (QL)</source>
        <translation>Plaćene akontacije tokom godine (QL)</translation>
    </message>
    <message>
        <source>Balance due with the declaration</source>
        <translation>Za uplatu uz prijavu</translation>
    </message>
    <message>
        <source>Quarterly advance for next year (QL, by the 15th after each quarter)</source>
        <translation>Kvartalna akontacija za sledeću godinu (QL, do 15. posle svakog kvartala)</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>Reports</source>
        <translation>Izveštaji</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>Iskorišćenost</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vozilo</translation>
    </message>
    <message>
        <source>Rented days</source>
        <translation>Dani u najmu</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Prihod</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Amortizacija</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>No vehicles yet</source>
        <translation>Još nema vozila</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Trial balance</source>
        <translation>Bruto bilans</translation>
    </message>
    <message>
        <source>Receivables &amp; payables</source>
        <translation>Potraživanja i obaveze</translation>
    </message>
    <message>
        <source>Statement data</source>
        <translation>Podaci izveštaja</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Izveštaji</translation>
    </message>
    <message>
        <source>Choose dates</source>
        <translation>Izaberi datume</translation>
    </message>
    <message>
        <source>Compare with the previous year</source>
        <translation>Uporedi sa prethodnom godinom</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ovaj mesec</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ovaj kvartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ova godina</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Prošla godina</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Prethodni period</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>mine</source>
        <translation>moja</translation>
    </message>
    <message>
        <source>The form could not be deleted: </source>
        <translation>Forma nije obrisana: </translation>
    </message>
</context>
<context>
    <name>ReturnDialog</name>
    <message>
        <source>Return from </source>
        <translation>Povraćaj od </translation>
    </message>
    <message>
        <source>The return goes to stock, the journal and the till in one step: the customer brings the goods, you pick how many, the money goes back.</source>
        <translation>Povraćaj ide u zalihe, u dnevnik i u kasu u jednom koraku: kupac donosi robu, ti biraš koliko, novac se vraća.</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Taken off what the customer owes on this invoice:</source>
        <translation>Umanjuje dug kupca po ovoj fakturi:</translation>
    </message>
    <message>
        <source>Refund to the customer</source>
        <translation>Povraćaj kupcu</translation>
    </message>
    <message>
        <source>A return coupon is issued referring to </source>
        <translation>Izdaje se račun povraćaja sa pozivom na </translation>
    </message>
    <message>
        <source>. The original stays in the journal as partly returned.</source>
        <translation>. Original ostaje u dnevniku kao delimično vraćen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>of </source>
        <translation>od </translation>
    </message>
    <message>
        <source>Return items</source>
        <translation>Vrati artikle</translation>
    </message>
</context>
<context>
    <name>SalaryCalculator</name>
    <message>
        <source>Salary calculator</source>
        <translation>Kalkulator plate</translation>
    </message>
    <message>
        <source>Type the gross to see the net, or the net you agreed to see the gross for the contract.</source>
        <translation>Unesite bruto da vidite neto, ili neto da vidite bruto za ugovor.</translation>
    </message>
    <message>
        <source>From gross</source>
        <translation>Od bruto</translation>
    </message>
    <message>
        <source>From net</source>
        <translation>Od neto</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Bruto plata</translation>
    </message>
    <message>
        <source>Trusti 5 % (employee)</source>
        <translation>Trust 5 % (zaposleni)</translation>
    </message>
    <message>
        <source>Taxable base</source>
        <translation>Oporeziva osnova</translation>
    </message>
    <message>
        <source>Income tax</source>
        <translation>Porez na platu</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Trusti 5 % (employer)</source>
        <translation>Trust 5 % (poslodavac)</translation>
    </message>
    <message>
        <source>Employer cost</source>
        <translation>Trošak poslodavca</translation>
    </message>
</context>
<context>
    <name>SalesJournal</name>
    <message>
        <source>Sales journal</source>
        <translation>Dnevnik prodaje</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Neplaćeno</translation>
    </message>
</context>
<context>
    <name>SalesJournalView</name>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Izvezi u Excel</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Još nema faktura</translation>
    </message>
</context>
<context>
    <name>SefLogDialog</name>
    <message>
        <source>Export the SEF log</source>
        <translation>Izvezi SEF dnevnik</translation>
    </message>
    <message>
        <source>Every coupon of a period and the device configuration changes, as CSV or PDF, for ATK on request (Technical requirements art. 25).</source>
        <translation>Svi računi perioda i promene konfiguracije kase, kao CSV ili PDF, za PAK na zahtev (Tehnički zahtevi, čl. 25).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
</context>
<context>
    <name>SendInvoiceDialog</name>
    <message>
        <source>Send by email</source>
        <translation>Pošalji e-poštom</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Poruka</translation>
    </message>
    <message>
        <source>Open in mail app</source>
        <translation>Otvori u aplikaciji za poštu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Email sent with the PDF attached.</source>
        <translation>E-pošta poslata sa PDF-om u prilogu.</translation>
    </message>
</context>
<context>
    <name>SessionLinks</name>
    <message>
        <source>This link can no longer be used. Request a new one.</source>
        <translation>Ovaj link se više ne može koristiti. Zatraži novi.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountSection</name>
    <message>
        <source>The current password is wrong. Nothing was changed.</source>
        <translation>Trenutna lozinka nije tačna. Ništa nije promenjeno.</translation>
    </message>
    <message>
        <source>Sign-in account</source>
        <translation>Nalog za prijavu</translation>
    </message>
    <message>
        <source>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</source>
        <translation>Promeni e-poštu za prijavu ili postavi novu lozinku. Nova e-pošta važi kada je potvrdiš iz poruke koju prima.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Leave blank to keep the current one</source>
        <translation>Ostavi prazno da ostane ista</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Trenutna lozinka</translation>
    </message>
    <message>
        <source>Needed to change the email or the password.</source>
        <translation>Potrebna za promenu e-pošte ili lozinke.</translation>
    </message>
    <message>
        <source>Save account</source>
        <translation>Sačuvaj nalog</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message>
        <source>Your books stay yours: no ads, no tracking, servers in the European Union.</source>
        <translation>Vaše knjige ostaju vaše: bez reklama, bez praćenja, serveri u Evropskoj uniji.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politika privatnosti</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Uslovi korišćenja</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Verzija %1 (%2)</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Opasna zona</translation>
    </message>
    <message>
        <source>Deletes your firm, every company and all books. Cannot be undone.</source>
        <translation>Briše ured, sve firme i sve knjige. Nepovratno.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Obriši nalog</translation>
    </message>
    <message>
        <source>Account updated</source>
        <translation>Nalog ažuriran</translation>
    </message>
    <message>
        <source>Delete everything?</source>
        <translation>Obrisati sve?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Vaša lozinka</translation>
    </message>
    <message>
        <source>Type the password you sign in with to confirm.</source>
        <translation>Unesite lozinku kojom se prijavljujete, za potvrdu.</translation>
    </message>
    <message>
        <source>The password is wrong. Nothing was deleted.</source>
        <translation>Lozinka nije tačna. Ništa nije obrisano.</translation>
    </message>
</context>
<context>
    <name>SettingsOfficeSection</name>
    <message>
        <source>Accounting office</source>
        <translation>Računovodstvena kancelarija</translation>
    </message>
    <message>
        <source>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</source>
        <translation>Vodite knjige i za druge firme: otvaraju se Klijenti, tabla kancelarije i prijave po klijentu. Isključeno, nalog vidi samo svoju firmu.</translation>
    </message>
    <message>
        <source>Office profile</source>
        <translation>Profil kancelarije</translation>
    </message>
    <message>
        <source>The office name appears on reports and in emails; your name on what you sign.</source>
        <translation>Naziv kancelarije se prikazuje u izveštajima i e-porukama; tvoje ime na onome što potpisuješ.</translation>
    </message>
    <message>
        <source>Office name</source>
        <translation>Naziv kancelarije</translation>
    </message>
    <message>
        <source>The accounting office or the person keeping the books. It appears on reports.</source>
        <translation>Računovodstvena kancelarija ili osoba koja vodi knjige. Prikazuje se u izveštajima.</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ime i prezime</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Tax rates in use</source>
        <translation>Poreske stope u upotrebi</translation>
    </message>
    <message>
        <source>Staff console</source>
        <translation>Konzola osoblja</translation>
    </message>
    <message>
        <source>Company applications and fiscalisation requests. For the service&apos;s staff only.</source>
        <translation>Prijave firmi i zahtevi za fiskalizaciju. Samo za osoblje servisa.</translation>
    </message>
    <message>
        <source>Turn office mode off?</source>
        <translation>Isključiti režim kancelarije?</translation>
    </message>
    <message>
        <source>Clients, the office board and the declarations per client leave the menu. Your clients&apos; books stay; you can turn the office on again here.</source>
        <translation>Iz menija nestaju Klijenti, tabla kancelarije i prijave po klijentu. Knjige klijenata ostaju; kancelariju možete ponovo uključiti ovde.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Isključi</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profil sačuvan</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Your company shows here once its application is approved.</source>
        <translation>Firma se prikazuje ovde kada se prijava odobri.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kancelarija</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Kompanija</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Pečat i potpis</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Banke</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Nalog</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Ovaj uređaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Your account and how the app looks.</source>
        <translation>Tvoj nalog i izgled aplikacije.</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sekcije</translation>
    </message>
    <message>
        <source>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</source>
        <translation>Fakture se šalju sa %1 sa adresom klijenta kao reply-to, pa odgovori stižu klijentu. Slanje sa sopstvene adrese još nije dostupno.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Izgled</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Demo data (in memory)</source>
        <translation>Demo podaci</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Obaveštenja</translation>
    </message>
    <message>
        <source>Email me before deadlines</source>
        <translation>Obavesti me e-poštom pre rokova</translation>
    </message>
    <message>
        <source>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</source>
        <translation>Jedan e-mail po roku (TV, WM, WR, QL, CD) za sve firme kancelarije: nekoliko dana pre i na sam dan. Push obaveštenja na telefonu još nisu dostupna.</translation>
    </message>
    <message>
        <source>Days before the deadline</source>
        <translation>Dana pre roka</translation>
    </message>
</context>
<context>
    <name>ShellNeighbours</name>
    <message>
        <source>Ask the accountant</source>
        <translation>Pitaj računovođu</translation>
    </message>
</context>
<context>
    <name>SignInScreen</name>
    <message>
        <source>Welcome back</source>
        <translation>Dobro došli nazad</translation>
    </message>
    <message>
        <source>Pick up where you left off.</source>
        <translation>Nastavi gde si stao.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Zaboravili ste lozinku?</translation>
    </message>
    <message>
        <source>Fill demo account</source>
        <translation>Popuni demo nalog</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijavi se</translation>
    </message>
    <message>
        <source>No account yet? Create one</source>
        <translation>Nemaš nalog? Napravi ga</translation>
    </message>
</context>
<context>
    <name>SignUpScreen</name>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Napravi nalog</translation>
    </message>
    <message>
        <source>Already have an account? Sign in</source>
        <translation>Imaš nalog? Prijavi se</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Kod za verifikaciju</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Koristi drugi email</translation>
    </message>
    <message>
        <source>Demo: the code is </source>
        <translation>Demo: kod je </translation>
    </message>
    <message>
        <source>Enter the code</source>
        <translation>Unesi kod</translation>
    </message>
    <message>
        <source>We sent a six-digit code to </source>
        <translation>Poslali smo šestocifreni kod na </translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Napravi nalog</translation>
    </message>
    <message>
        <source>Then you apply for your company and we open it once it is checked. We email you a code to confirm.</source>
        <translation>Zatim se prijavljuješ za firmu, a mi je otvaramo nakon provere. Šaljemo ti kod e-poštom.</translation>
    </message>
    <message>
        <source>Send a new code</source>
        <translation>Pošalji novi kod</translation>
    </message>
    <message>
        <source>Send a new code in </source>
        <translation>Novi kod za </translation>
    </message>
    <message>
        <source>That code is not right</source>
        <translation>Kod nije tačan</translation>
    </message>
    <message>
        <source>A new code is on its way</source>
        <translation>Novi kod je poslat</translation>
    </message>
    <message>
        <source>This email already has an account. Sign in with your password.</source>
        <translation>Ovaj email već ima nalog. Prijavi se svojom lozinkom.</translation>
    </message>
</context>
<context>
    <name>StaffConsoleScreen</name>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Prijave</translation>
    </message>
    <message>
        <source>Fiscalisation</source>
        <translation>Fiskalizacija</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file was damaged, so your settings were reset to their defaults. The old file was kept at %1.</source>
        <translation>Datoteka podešavanja je bila oštećena, pa su podešavanja vraćena na podrazumevana. Stara datoteka je sačuvana na %1.</translation>
    </message>
</context>
<context>
    <name>StatementCaptions</name>
    <message>
        <source>Revenue from sales and services</source>
        <translation>Prihodi od prodaje i usluga</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Ostali prihodi</translation>
    </message>
    <message>
        <source>Total revenue</source>
        <translation>Ukupni prihodi</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Nabavna vrednost prodate robe</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Bruto dobit</translation>
    </message>
    <message>
        <source>Staff costs (salaries and contributions)</source>
        <translation>Troškovi zaposlenih (plate i doprinosi)</translation>
    </message>
    <message>
        <source>Materials and supplies</source>
        <translation>Materijal i potrošni materijal</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Zakupnina</translation>
    </message>
    <message>
        <source>Utilities and communications</source>
        <translation>Komunalije i komunikacije</translation>
    </message>
    <message>
        <source>Transport and fuel</source>
        <translation>Transport i gorivo</translation>
    </message>
    <message>
        <source>Professional services</source>
        <translation>Profesionalne usluge</translation>
    </message>
    <message>
        <source>Depreciation and amortisation</source>
        <translation>Amortizacija</translation>
    </message>
    <message>
        <source>Other operating expenses</source>
        <translation>Ostali poslovni rashodi</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Ukupni poslovni rashodi</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Poslovna dobit</translation>
    </message>
    <message>
        <source>Finance costs</source>
        <translation>Finansijski rashodi</translation>
    </message>
    <message>
        <source>Profit before tax</source>
        <translation>Dobit pre oporezivanja</translation>
    </message>
    <message>
        <source>Income tax expense (10 %)</source>
        <translation>Porez na dobit (10 %)</translation>
    </message>
    <message>
        <source>Profit for the period</source>
        <translation>Dobit perioda</translation>
    </message>
    <message>
        <source>Non-current assets</source>
        <translation>Stalna imovina</translation>
    </message>
    <message>
        <source>Property, plant and equipment, at cost</source>
        <translation>Nekretnine, postrojenja i oprema, po nabavnoj vrednosti</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Ispravka vrednosti</translation>
    </message>
    <message>
        <source>Property, plant and equipment, net</source>
        <translation>Nekretnine, postrojenja i oprema, neto</translation>
    </message>
    <message>
        <source>Intangible assets</source>
        <translation>Nematerijalna imovina</translation>
    </message>
    <message>
        <source>Total non-current assets</source>
        <translation>Ukupna stalna imovina</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Obrtna imovina</translation>
    </message>
    <message>
        <source>Inventories</source>
        <translation>Zalihe</translation>
    </message>
    <message>
        <source>Trade receivables</source>
        <translation>Potraživanja od kupaca</translation>
    </message>
    <message>
        <source>Prepayments and VAT receivable</source>
        <translation>Avansi i PDV potraživanja</translation>
    </message>
    <message>
        <source>Cash and cash equivalents</source>
        <translation>Gotovina i ekvivalenti</translation>
    </message>
    <message>
        <source>Other current assets</source>
        <translation>Ostala obrtna imovina</translation>
    </message>
    <message>
        <source>Total current assets</source>
        <translation>Ukupna obrtna imovina</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Ukupna imovina</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Share capital</source>
        <translation>Osnovni kapital</translation>
    </message>
    <message>
        <source>Retained earnings</source>
        <translation>Neraspoređena dobit</translation>
    </message>
    <message>
        <source>Result for the period</source>
        <translation>Rezultat perioda</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Ukupan kapital</translation>
    </message>
    <message>
        <source>Non-current liabilities</source>
        <translation>Dugoročne obaveze</translation>
    </message>
    <message>
        <source>Loans and borrowings</source>
        <translation>Krediti i pozajmice</translation>
    </message>
    <message>
        <source>Total non-current liabilities</source>
        <translation>Ukupne dugoročne obaveze</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Kratkoročne obaveze</translation>
    </message>
    <message>
        <source>Trade payables</source>
        <translation>Obaveze prema dobavljačima</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>Obaveze za PDV</translation>
    </message>
    <message>
        <source>Salaries, contributions and payroll tax payable</source>
        <translation>Obaveze za plate, doprinose i porez</translation>
    </message>
    <message>
        <source>Income tax and withholding tax payable</source>
        <translation>Obaveze za porez na dobit i porez po odbitku</translation>
    </message>
    <message>
        <source>Other liabilities</source>
        <translation>Ostale obaveze</translation>
    </message>
    <message>
        <source>Total current liabilities</source>
        <translation>Ukupne kratkoročne obaveze</translation>
    </message>
    <message>
        <source>Total equity and liabilities</source>
        <translation>Ukupno kapital i obaveze</translation>
    </message>
    <message>
        <source>Depreciation (non-cash)</source>
        <translation>Amortizacija (negotovinska)</translation>
    </message>
    <message>
        <source>Change in receivables</source>
        <translation>Promena potraživanja</translation>
    </message>
    <message>
        <source>Change in inventories</source>
        <translation>Promena zaliha</translation>
    </message>
    <message>
        <source>Change in prepayments and VAT receivable</source>
        <translation>Promena avansa i PDV potraživanja</translation>
    </message>
    <message>
        <source>Change in trade payables</source>
        <translation>Promena obaveza prema dobavljačima</translation>
    </message>
    <message>
        <source>Change in taxes and salaries payable</source>
        <translation>Promena obaveza za poreze i plate</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Neto gotovina iz poslovnih aktivnosti</translation>
    </message>
    <message>
        <source>Purchase of fixed assets</source>
        <translation>Nabavka stalne imovine</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Neto gotovina iz investicionih aktivnosti</translation>
    </message>
    <message>
        <source>Loans received (repaid)</source>
        <translation>Primljeni (vraćeni) krediti</translation>
    </message>
    <message>
        <source>Capital contributed</source>
        <translation>Uplaćeni kapital</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Neto gotovina iz finansijskih aktivnosti</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Neto promena gotovine</translation>
    </message>
    <message>
        <source>Cash at the start of the period</source>
        <translation>Gotovina na početku perioda</translation>
    </message>
    <message>
        <source>Cash at the end of the period</source>
        <translation>Gotovina na kraju perioda</translation>
    </message>
    <message>
        <source>Equity at the start</source>
        <translation>Kapital na početku</translation>
    </message>
    <message>
        <source>Capital paid in</source>
        <translation>Uplaćeni kapital</translation>
    </message>
    <message>
        <source>Profit (loss) of the period</source>
        <translation>Dobit (gubitak) perioda</translation>
    </message>
    <message>
        <source>Dividends distributed</source>
        <translation>Isplaćene dividende</translation>
    </message>
    <message>
        <source>Equity at the end</source>
        <translation>Kapital na kraju</translation>
    </message>
</context>
<context>
    <name>StatementDataTab</name>
    <message>
        <source>Cost of sales · Gross profit · Net profit</source>
        <translation>KMSH · Bruto dobit · Neto dobit</translation>
    </message>
    <message>
        <source>Share capital · Retained earnings · Dividends</source>
        <translation>Osnovni kapital · Zadržana dobit · Dividende</translation>
    </message>
    <message>
        <source>Loans · Finance costs</source>
        <translation>Krediti · Troškovi kredita</translation>
    </message>
    <message>
        <source>Other current assets · Other liabilities</source>
        <translation>Ostala obrtna sredstva · Ostale obaveze</translation>
    </message>
    <message>
        <source>The two lines for what fits nowhere else.</source>
        <translation>Dva reda za ono što ne ide nigde drugde.</translation>
    </message>
    <message>
        <source>Opening stock</source>
        <translation>Početne zalihe</translation>
    </message>
    <message>
        <source>What the stock was worth the day the period began. Without it, cost of sales and profit are not computed.</source>
        <translation>Koliko su zalihe vredele na dan početka perioda. Bez toga se KMSH i dobit ne računaju.</translation>
    </message>
    <message>
        <source>Stock count adjustment</source>
        <translation>Popis zaliha</translation>
    </message>
    <message>
        <source>The difference between the counted stock and the books: positive raises stock, negative lowers it against cost of sales.</source>
        <translation>Razlika između popisanih zaliha i knjiga: pozitivna povećava zalihe, negativna ih smanjuje preko KMSH.</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Capital the owner paid in, by bank or cash.</source>
        <translation>Kapital koji je vlasnik uplatio, preko banke ili gotovine.</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividenda</translation>
    </message>
    <message>
        <source>Profit distributed to the owner.</source>
        <translation>Dobit isplaćena vlasniku.</translation>
    </message>
    <message>
        <source>Loan received</source>
        <translation>Primljen kredit</translation>
    </message>
    <message>
        <source>Loans and overdrafts. The principal is a liability, not income.</source>
        <translation>Krediti i prekoračenja. Glavnica je obaveza, ne prihod.</translation>
    </message>
    <message>
        <source>Loan instalment</source>
        <translation>Rata kredita</translation>
    </message>
    <message>
        <source>One instalment, split: only the interest part is an expense.</source>
        <translation>Jedna rata, podeljena: samo deo kamate je trošak.</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Plaćen porez</translation>
    </message>
    <message>
        <source>Corporate tax or advances paid to ATK, so the liability clears.</source>
        <translation>Porez na dobit ili akontacije plaćene PAK-u, da se obaveza zatvori.</translation>
    </message>
    <message>
        <source>Taxes payable · Cash</source>
        <translation>Porezi · Novac</translation>
    </message>
    <message>
        <source>Other current asset</source>
        <translation>Ostala obrtna sredstva</translation>
    </message>
    <message>
        <source>Other liability</source>
        <translation>Ostale obaveze</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>of which interest</source>
        <translation>od čega kamata</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Neispravan broj</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>The entry could not be saved: %1</source>
        <translation>Unos nije sačuvan: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Puni</translation>
    </message>
    <message>
        <source>No entry yet.</source>
        <translation>Još nema unosa.</translation>
    </message>
    <message>
        <source>A statement is waiting for this; without it some lines show as not computed.</source>
        <translation>Izveštaj čeka ove podatke; bez njih neki redovi su neizračunati.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>What cannot be read from the books: capital, loans, taxes paid, stock counts. Each entry is a posting, so the statements use it at once.</source>
        <translation>Što se ne može pročitati iz knjiga: kapital, krediti, plaćeni porezi, popis zaliha. Svaki unos je knjiženje, pa ga izveštaji odmah koriste.</translation>
    </message>
    <message>
        <source>The entry could not be deleted: %1</source>
        <translation>Unos nije obrisan: %1</translation>
    </message>
</context>
<context>
    <name>StockCardSheet</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekt</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Nabavke</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Prodaje</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Kartica artikla</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Zalihe</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Izvezi u Excel</translation>
    </message>
    <message>
        <source>No movement in this period.</source>
        <translation>Nema kretanja u ovom periodu.</translation>
    </message>
</context>
<context>
    <name>StockList</name>
    <message>
        <source>Stock card</source>
        <translation>Kartica artikla</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjekt</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Nabavke</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Prodaje</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>SummaryInvoiceDialog</name>
    <message>
        <source>Summary invoice</source>
        <translation>Zbirna faktura</translation>
    </message>
    <message>
        <source>One invoice for a customer from the fiscal coupons of a period.</source>
        <translation>Jedna faktura za kupca iz fiskalnih računa perioda.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Create invoice</source>
        <translation>Napravi fakturu</translation>
    </message>
    <message>
        <source>No fiscal coupons without an invoice for this customer in the period.</source>
        <translation>Nema fiskalnih računa bez fakture za ovog kupca u periodu.</translation>
    </message>
    <message numerus="yes">
        <source>%n coupons · </source>
        <translation>
            <numerusform>%n račun · </numerusform>
            <numerusform>%n računa · </numerusform>
            <numerusform>%n računa · </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableReadError</name>
    <message>
        <source>The file is empty.</source>
        <translation>Datoteka je prazna.</translation>
    </message>
    <message>
        <source>The file is not a valid spreadsheet (xlsx, csv or txt).</source>
        <translation>Datoteka nije ispravna tabela (xlsx, csv ili txt).</translation>
    </message>
    <message>
        <source>Not an xlsx file.</source>
        <translation>Datoteka nije xlsx.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <translation>Datoteka je prevelika za uvoz.</translation>
    </message>
    <message>
        <source>The file has too many parts to be a spreadsheet.</source>
        <translation>Datoteka ima previše delova da bi bila tabela.</translation>
    </message>
    <message>
        <source>The file has too many rows to import.</source>
        <translation>Datoteka ima previše redova za uvoz.</translation>
    </message>
    <message>
        <source>The file has too many columns to import.</source>
        <translation>Datoteka ima previše kolona za uvoz.</translation>
    </message>
    <message>
        <source>The file contains XML declarations that are not allowed.</source>
        <translation>Datoteka sadrži XML deklaracije koje nisu dozvoljene.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Datoteka je oštećena.</translation>
    </message>
</context>
<context>
    <name>TaxRatesInUse</name>
    <message>
        <source>not in VAT</source>
        <translation>nije u PDV</translation>
    </message>
    <message>
        <source>on profit (real income)</source>
        <translation>na dobit (realni prihod)</translation>
    </message>
    <message>
        <source>of turnover (presumptive)</source>
        <translation>prometa (paušalno)</translation>
    </message>
    <message>
        <source>from 1.7.2026: 500 €</source>
        <translation>od 1.7.2026: 500 €</translation>
    </message>
</context>
<context>
    <name>TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>What needs doing today and this week</source>
        <translation>Šta treba uraditi danas i ove nedelje</translation>
    </message>
</context>
<context>
    <name>UnitsEditor</name>
    <message>
        <source>New unit</source>
        <translation>Nova jedinica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Unit name</source>
        <translation>Naziv jedinice</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Broj jedinice</translation>
    </message>
    <message>
        <source>What the unit does</source>
        <translation>Delatnost jedinice</translation>
    </message>
    <message>
        <source>As ATK lists them: the shop, the warehouse, the office. Each unit has a name and what it does there.</source>
        <translation>Kako ih PAK vodi: prodavnica, magacin, kancelarija. Svaka jedinica ima naziv i delatnost.</translation>
    </message>
    <message>
        <source>Add unit</source>
        <translation>Dodaj jedinicu</translation>
    </message>
    <message>
        <source>Add at least one unit with a name and an activity.</source>
        <translation>Dodajte bar jednu jedinicu sa nazivom i delatnošću.</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Izmene nisu sačuvane</translation>
    </message>
    <message>
        <source>Save them before you leave, or discard them.</source>
        <translation>Sačuvajte ih pre nego što izađete, ili ih odbacite.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
</context>
<context>
    <name>Validators</name>
    <message>
        <source>Required</source>
        <translation>Obavezno</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Neispravan broj</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Unesi ispravan email</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Najmanje 8 znakova</translation>
    </message>
    <message>
        <source>Enter a valid phone number (at least 8 digits).</source>
        <translation>Unesite važeći broj telefona (najmanje 8 cifara).</translation>
    </message>
</context>
<context>
    <name>VatScreen</name>
    <message>
        <source>VAT payable</source>
        <translation>PDV za uplatu</translation>
    </message>
    <message>
        <source>VAT credit carried forward</source>
        <translation>PDV kredit za prenos</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>at 18 %</source>
        <translation>po 18 %</translation>
    </message>
    <message>
        <source>at 8 %</source>
        <translation>po 8 %</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Oslobođeno / 0 %</translation>
    </message>
    <message>
        <source>VAT return</source>
        <translation>PDV prijava</translation>
    </message>
    <message>
        <source>Form TV, due by the 20th of the following month. Books for EDI.</source>
        <translation>Obrazac TV, rok do 20. narednog meseca. Knjige za EDI.</translation>
    </message>
    <message>
        <source>Output VAT (sales)</source>
        <translation>Izlazni PDV (prodaja)</translation>
    </message>
    <message>
        <source>Input VAT (purchases)</source>
        <translation>Ulazni PDV (nabavke)</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Knjiga prodaje</translation>
    </message>
    <message>
        <source>Reverse charge (service from abroad)</source>
        <translation>Obrnuta naplata (usluga iz inostranstva)</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Knjiga nabavke</translation>
    </message>
    <message>
        <source>In the ATK layout: upload the file in EDI as it is. Check the NUI column where it is empty or shows a code.</source>
        <translation>U formatu PAK-a: otpremi datoteku u EDI kakva jeste. Proveri kolonu NUI gde je prazna ili sadrži šifru.</translation>
    </message>
    <message>
        <source>Excel for EDI (ATK)</source>
        <translation>Excel za EDI (PAK)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Izvezi CSV</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Još nema faktura</translation>
    </message>
    <message>
        <source>This company is not registered for VAT.</source>
        <translation>Ova firma nije u sistemu PDV-a.</translation>
    </message>
    <message>
        <source>Turnover this year</source>
        <translation>Promet ove godine</translation>
    </message>
    <message>
        <source>Above €30,000: VAT registration is mandatory.</source>
        <translation>Preko 30.000 €: registracija za PDV je obavezna.</translation>
    </message>
    <message>
        <source>Quarterly books for ATK</source>
        <translation>Kvartalne knjige za PAK</translation>
    </message>
    <message>
        <source>Companies outside VAT file the purchase book and the sales book every quarter, by the 15th of the following month. The files below are in the ATK layout, ready for EDI.</source>
        <translation>Firme van PDV-a prijavljuju knjigu nabavke i knjigu prodaje svakog kvartala, do 15. u narednom mesecu. Datoteke ispod su u formatu PAK-a, spremne za EDI.</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Kvartal</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Preuzeto </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>Datoteka nije sačuvana. </translation>
    </message>
</context>
<context>
    <name>VehicleCard</name>
    <message>
        <source>/day</source>
        <translation>/dan</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Sledeći: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n sedište</numerusform>
            <numerusform>%n sedišta</numerusform>
            <numerusform>%n sedišta</numerusform>
        </translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Knjigovodstvena vrednost</translation>
    </message>
    <message>
        <source>Yearly depreciation</source>
        <translation>Godišnja amortizacija</translation>
    </message>
    <message>
        <source>%1 is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</source>
        <translation>%1 ima preko 200 000 km; UA MIPT 11/2023, čl. 4, ne dozvoljava ga za najam.</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Vrati vozilo</translation>
    </message>
    <message>
        <source>Hand over the car</source>
        <translation>Predaj vozilo</translation>
    </message>
    <message>
        <source>Back on the road</source>
        <translation>Vrati u rad</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Iznajmi</translation>
    </message>
    <message>
        <source>Contract (PDF)</source>
        <translation>Ugovor (PDF)</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerviši</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmeni</translation>
    </message>
    <message>
        <source>Put in service</source>
        <translation>Stavi na servis</translation>
    </message>
    <message>
        <source>Sell the car</source>
        <translation>Prodaj vozilo</translation>
    </message>
</context>
<context>
    <name>VehicleDialogs</name>
    <message>
        <source>Sell the car</source>
        <translation>Prodaj vozilo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sale price (VAT included)</source>
        <translation>Prodajna cena (sa PDV)</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Kupac</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Bankovni prenos</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Neplaćeno</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Nabavna vrednost</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Akumulirano</translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Knjigovodstvena vrednost</translation>
    </message>
    <message>
        <source>Result of the sale</source>
        <translation>Rezultat prodaje</translation>
    </message>
    <message>
        <source>Put in service</source>
        <translation>Stavi na servis</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Reason (service, damage)</source>
        <translation>Razlog (servis, šteta)</translation>
    </message>
    <message>
        <source>Back on the road</source>
        <translation>Vrati u rad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>New vehicle</source>
        <translation>Novo vozilo</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marka i model</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Tablice</translation>
    </message>
    <message>
        <source>Chassis no. (VIN)</source>
        <translation>Broj šasije (VIN)</translation>
    </message>
    <message>
        <source>List price per day</source>
        <translation>Cenovnik po danu</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Gorivo</translation>
    </message>
    <message>
        <source>Gearbox</source>
        <translation>Menjač</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Sedišta</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Kilometraža (km)</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Datum nabavke</translation>
    </message>
    <message>
        <source>Useful life (years)</source>
        <translation>Vek trajanja (godine)</translation>
    </message>
    <message>
        <source>20 % a year</source>
        <translation>20 % godišnje</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Invoice %1 written; the car is in the archive.</source>
        <translation>Faktura %1 je napisana; vozilo je u arhivi.</translation>
    </message>
</context>
<context>
    <name>VersionedUpdate</name>
    <message>
        <source>This invoice was deleted since you opened it.</source>
        <translation>Ova faktura je obrisana otkad ste je otvorili.</translation>
    </message>
    <message>
        <source>This partner was deleted since you opened it.</source>
        <translation>Ovaj partner je obrisan otkad ste ga otvorili.</translation>
    </message>
    <message>
        <source>This item was deleted since you opened it.</source>
        <translation>Ovaj artikal je obrisan otkad ste ga otvorili.</translation>
    </message>
    <message>
        <source>This company was deleted since you opened it.</source>
        <translation>Ova firma je obrisana otkad ste je otvorili.</translation>
    </message>
    <message>
        <source>This record was deleted since you opened it.</source>
        <translation>Ovaj zapis je obrisan otkad ste ga otvorili.</translation>
    </message>
    <message>
        <source>This invoice was changed since you opened it. Reload to see the changes.</source>
        <translation>Ova faktura je izmenjena otkad ste je otvorili. Učitajte je ponovo da vidite izmene.</translation>
    </message>
    <message>
        <source>This partner was changed since you opened it. Reload to see the changes.</source>
        <translation>Ovaj partner je izmenjen otkad ste ga otvorili. Učitajte ga ponovo da vidite izmene.</translation>
    </message>
    <message>
        <source>This item was changed since you opened it. Reload to see the changes.</source>
        <translation>Ovaj artikal je izmenjen otkad ste ga otvorili. Učitajte ga ponovo da vidite izmene.</translation>
    </message>
    <message>
        <source>This company was changed since you opened it. Reload to see the changes.</source>
        <translation>Ova firma je izmenjena otkad ste je otvorili. Učitajte je ponovo da vidite izmene.</translation>
    </message>
    <message>
        <source>This record was changed since you opened it. Reload to see the changes.</source>
        <translation>Ovaj zapis je izmenjen otkad ste ga otvorili. Učitajte ga ponovo da vidite izmene.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Account</source>
        <translation>Nalog</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>Odobrenje</translation>
    </message>
    <message>
        <source>Welcome, </source>
        <translation>Dobro došli, </translation>
    </message>
    <message>
        <source>Register your business. Once approved you get straight to work.</source>
        <translation>Registrujte svoju firmu. Nakon odobrenja odmah počinjete s radom.</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: NUI, town and legal form fill in by themselves.</source>
        <translation>Počnite da kucate ime i izaberite ga iz ARBK registra: NUI, grad i pravni oblik se popunjavaju sami.</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>U sistemu PDV-a</translation>
    </message>
    <message>
        <source>Do you have an accountant?</source>
        <translation>Imate li računovođu?</translation>
    </message>
    <message>
        <source>Enter their email; once the company is opened, we invite them to work inside it.</source>
        <translation>Upiši njegov email; kad otvorimo firmu, šaljemo mu poziv da radi u njoj.</translation>
    </message>
    <message>
        <source>Accountant&apos;s email</source>
        <translation>Email računovođe</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane pregleda prijavu i otvara firmu, obično istog dana. Obaveštavamo vas e-poštom.</translation>
    </message>
    <message>
        <source>Send application</source>
        <translation>Pošalji prijavu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Prijava je poslata. Firma se kreira kada bude odobrena.</translation>
    </message>
    <message>
        <source>The registration did not finish. Try again.</source>
        <translation>Registracija nije završena. Pokušajte ponovo.</translation>
    </message>
</context>
</TS>
