#include "core/l10n/app_l10n.h"

#include "core/async/errors.h"

#include <QHash>

namespace merivane {

namespace {

// The language part of a locale name: "sr" of "sr_Latn_RS", "en" of "en-US".
QString languageCodeOf(const QString& locale)
{
    return locale.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

// Deprecated language codes that platforms still report, and the codes that replaced them
// ("sh", Serbo-Croatian, is written today as Serbian in Latin script).
QString currentLanguageCode(const QString& code)
{
    static const QHash<QString, QString> replaced {
        {"in", "id"}, {"iw", "he"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}, {"sh", "sr"},
    };
    return replaced.value(code, code);
}

} // namespace

QString AppL10n::pick(const char* sq, const char* en, const char* sr) const
{
    if (localeName_ == QLatin1String("sr"))
        return QString::fromUtf8(sr);
    if (localeName_ == QLatin1String("sq"))
        return QString::fromUtf8(sq);
    return QString::fromUtf8(en);
}

QString AppL10n::pick(const QString& sq, const QString& en, const QString& sr) const
{
    if (localeName_ == QLatin1String("sr"))
        return sr;
    if (localeName_ == QLatin1String("sq"))
        return sq;
    return en;
}

QStringList supportedAppLocales()
{
    return {QStringLiteral("sq"), QStringLiteral("en"), QStringLiteral("sr")};
}

bool isSupportedAppLocale(const QString& locale)
{
    return supportedAppLocales().contains(currentLanguageCode(languageCodeOf(locale)));
}

std::shared_ptr<const AppL10n> lookupAppL10n(const QString& locale)
{
    const QString code = currentLanguageCode(languageCodeOf(locale));
    // One set of texts per language for the whole program: they never change, and a reference
    // taken from the result stays good after the pointer itself is gone.
    static const std::shared_ptr<const AppL10n> sq = std::make_shared<AppL10nSq>();
    static const std::shared_ptr<const AppL10n> en = std::make_shared<AppL10nEn>();
    static const std::shared_ptr<const AppL10n> sr = std::make_shared<AppL10nSr>();
    if (code == QLatin1String("sq"))
        return sq;
    if (code == QLatin1String("en"))
        return en;
    if (code == QLatin1String("sr"))
        return sr;
    fail(QStringLiteral("AppL10n has no texts for the locale \"%1\"; the supported locales are sq, en and sr.")
             .arg(locale));
}

QString AppL10n::minutesShort(int n) const
{
    return QString::number(n) + QStringLiteral(" min");
}

QString AppL10n::hoursShort(int n) const
{
    return QString::number(n) + pick(" orë", " h", " h");
}

QString AppL10n::count(qint64 n, CountForms sq, CountForms en, SerbianCountForms sr) const
{
    const qint64 last = (n < 0 ? -n : n) % 10;
    const qint64 lastTwo = (n < 0 ? -n : n) % 100;
    const bool serbianFew = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    const bool one = n == 1;
    return pick(one ? sq.one : sq.other, one ? en.one : en.other, one ? sr.one : (serbianFew ? sr.few : sr.other))
        .arg(QString::number(n));
}

QString AppL10n::remindDays(int n) const
{
    return count(n, {"%1 ditë", "%1 ditë"}, {"%1 day", "%1 days"}, {"%1 dan", "%1 dana", "%1 dana"});
}

QString AppL10n::versionLabel(const QString& version) const
{
    return pick("Versioni ", "Version ", "Verzija ") + version;
}

QString AppL10n::minimumWageFrom(const QString& date, const QString& amount) const
{
    return pick("nga ", "from ", "od ") + date + QStringLiteral(": ") + amount;
}

QString AppL10n::emailHint(const QString& senderAddress) const
{
    return pick("Faturat nisen nga %1 me adresën e klientit si reply-to, kështu që përgjigjet shkojnë te klienti. "
                "Dërgimi nga adresa jote ende nuk është.",
                "Invoices go out from %1 with the client's address as reply-to, so answers reach the client. "
                "Sending from your own mailbox is not available yet.",
                "Fakture se šalju sa %1 sa adresom klijenta kao reply-to, pa odgovori stižu klijentu. "
                "Slanje sa sopstvene adrese još nije dostupno.")
        .arg(senderAddress);
}

QString AppL10n::restoreDefaultBanks() const
{
    return pick("Rikthe bankat e licencuara", "Restore the licensed banks", "Vrati licencirane banke");
}

QString AppL10n::about() const { return pick("Rreth aplikacionit", "About", "O aplikaciji"); }
QString AppL10n::aboutExplain() const
{
    return pick("Librat mbeten të tuat: pa reklama, pa gjurmim, serverë në Bashkimin Evropian.",
                "Your books stay yours: no ads, no tracking, servers in the European Union.",
                "Vaše knjige ostaju vaše: bez reklama, bez praćenja, serveri u Evropskoj uniji.");
}
QString AppL10n::account() const { return pick("Llogaria", "Account", "Konto"); }
QString AppL10n::accountHint() const
{
    return pick("Ndrysho emailin me të cilin kyçesh ose vendos një fjalëkalim të ri. Emaili i ri hyn në fuqi pasi ta konfirmosh nga mesazhi që merr.",
                "Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.",
                "Promeni e-poštu za prijavu ili postavi novu lozinku. Nova e-pošta važi kada je potvrdiš iz poruke koju prima.");
}
QString AppL10n::accountSaved() const { return pick("Llogaria u përditësua", "Account updated", "Nalog ažuriran"); }
QString AppL10n::accountTitle() const { return pick("Llogaria e hyrjes", "Sign-in account", "Nalog za prijavu"); }
QString AppL10n::actBeauty() const { return pick("Bukuri dhe kujdes", "Beauty and care", "Lepota i nega"); }
QString AppL10n::actCatering() const { return pick("Gastronomi", "Food and drink", "Ugostiteljstvo"); }
QString AppL10n::actClinic() const { return pick("Mjekësi", "Healthcare", "Zdravstvo"); }
QString AppL10n::actConstruction() const { return pick("Ndërtim", "Construction", "Građevina"); }
QString AppL10n::actMarket() const { return pick("Market", "Market", "Market"); }
QString AppL10n::actParts() const { return pick("Autopjesë", "Auto parts", "Auto delovi"); }
QString AppL10n::actPharmacy() const { return pick("Barnatore", "Pharmacy", "Apoteka"); }
QString AppL10n::actRetail() const { return pick("Tregti me pakicë", "Retail", "Maloprodaja"); }
QString AppL10n::actServices() const { return pick("Shërbime", "Services", "Usluge"); }
QString AppL10n::actVehicles() const { return pick("Automjete", "Vehicles", "Vozila"); }
QString AppL10n::actWarehouse() const { return pick("Depo", "Warehouse", "Magacin"); }
QString AppL10n::actWholesale() const { return pick("Tregti me shumicë", "Wholesale", "Veleprodaja"); }
QString AppL10n::addBank() const { return pick("Shto bankë", "Add a bank", "Dodaj banku"); }
QString AppL10n::address() const { return pick("Adresa", "Address", "Adresa"); }
QString AppL10n::appearance() const { return pick("Pamja", "Appearance", "Izgled"); }
QString AppL10n::applyNote() const { return pick("Shënim për Merivane", "Note for Merivane", "Napomena za Merivane"); }
QString AppL10n::applyNoteHint() const
{
    return pick("Diçka që duhet ta dimë: dy njësi, numër i ri TVSH-je…",
                "Anything we should know: two units, a new VAT number…",
                "Nešto što treba da znamo: dve jedinice, novi PDV broj…");
}
QString AppL10n::applyWelcomeHint() const
{
    return pick("Merivane e shqyrton aplikimin dhe e hap kompaninë, zakonisht brenda ditës. Të njoftojmë me email.",
                "Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.",
                "Merivane pregleda prijavu i otvara firmu, obično istog dana. Obaveštavamo vas e-poštom.");
}
QString AppL10n::autoLogout() const { return pick("Dalja automatike", "Automatic sign-out", "Automatska odjava"); }
QString AppL10n::autoLogoutHint() const
{
    return pick("Kur kjo pajisje nuk përdoret për kaq kohë, llogaria del vetë. Vlen vetëm për këtë pajisje, jo për llogarinë.",
                "When this device sits idle for this long, the session ends. Applies to this device only, not to the account.",
                "Kada ovaj uređaj miruje toliko dugo, sesija se završava. Važi samo za ovaj uređaj, ne za nalog.");
}
QString AppL10n::backendLabel() const { return pick("Serveri", "Backend", "Server"); }
QString AppL10n::backendLocal() const { return pick("Të dhëna demo", "Demo data (in memory)", "Demo podaci"); }
QString AppL10n::backendSupabase() const { return pick("Live", "Live", "Live"); }
QString AppL10n::balance() const { return pick("Bilanci", "Balance", "Saldo"); }
QString AppL10n::bankName() const { return pick("Banka", "Bank", "Banka"); }
QString AppL10n::bankTransfer() const { return pick("Bankë", "Bank", "Banka"); }
QString AppL10n::banksHint() const
{
    return pick("Lista e bankave të zyrës: fusha e bankës te klienti i sugjeron ndërsa shkruan. Shto, ndrysho ose hiq.",
                "Your office's bank list: a client's bank field suggests these as you type. Add, rename or remove.",
                "Lista banaka kancelarije: polje banke kod klijenta ih predlaže dok kucaš. Dodaj, preimenuj ili ukloni.");
}
QString AppL10n::cancel() const { return pick("Anulo", "Cancel", "Otkaži"); }
QString AppL10n::cardPayment() const { return pick("Kartelë", "Card", "Kartica"); }
QString AppL10n::cash() const { return pick("Arka", "Cash", "Gotovina"); }
QString AppL10n::change() const { return pick("Ndrysho", "Change", "Promeni"); }
QString AppL10n::city() const { return pick("Qyteti", "City", "Grad"); }
QString AppL10n::closingBalance() const { return pick("Saldo përfundimtare", "Closing balance", "Krajnje stanje"); }
QString AppL10n::companyName() const { return pick("Emri i kompanisë", "Company name", "Naziv firme"); }
QString AppL10n::credit() const { return pick("Kredi", "Credit", "Potražuje"); }
QString AppL10n::currency() const { return pick("Valuta", "Currency", "Valuta"); }
QString AppL10n::dangerZone() const { return pick("Zona e rrezikshme", "Danger zone", "Opasna zona"); }
QString AppL10n::date() const { return pick("Data", "Date", "Datum"); }
QString AppL10n::debit() const { return pick("Debi", "Debit", "Duguje"); }
QString AppL10n::delete_() const { return pick("Fshij", "Delete", "Obriši"); }
QString AppL10n::deleteAccount() const { return pick("Fshij llogarinë", "Delete account", "Obriši nalog"); }
QString AppL10n::deleteAccountConfirm() const
{
    return pick("Të fshihet gjithçka?",
                "Delete everything?",
                "Obrisati sve?");
}
QString AppL10n::deleteAccountExplain() const
{
    return pick("Fshin zyrën, çdo kompani dhe të gjitha librat. Nuk kthehet.",
                "Deletes your firm, every company and all books. Cannot be undone.",
                "Briše ured, sve firme i sve knjige. Nepovratno.");
}
QString AppL10n::deleteAccountPassword() const { return pick("Fjalëkalimi yt", "Your password", "Vaša lozinka"); }
QString AppL10n::deleteAccountPasswordHint() const
{
    return pick("Shkruaje fjalëkalimin me të cilin kyçesh, për konfirmim.",
                "Type the password you sign in with to confirm.",
                "Unesite lozinku kojom se prijavljujete, za potvrdu.");
}
QString AppL10n::deleteAccountWrongPassword() const
{
    return pick("Fjalëkalimi s'është i saktë. Asgjë nuk u fshi.",
                "The password is wrong. Nothing was deleted.",
                "Lozinka nije tačna. Ništa nije obrisano.");
}
QString AppL10n::description() const { return pick("Përshkrimi", "Description", "Opis"); }
QString AppL10n::email() const { return pick("Email", "Email", "Email"); }
QString AppL10n::exemptSales() const { return pick("Të liruara / 0 %", "Exempt / 0 %", "Oslobođeno / 0 %"); }
QString AppL10n::fiscalNumber() const { return pick("Numri fiskal", "Fiscal number", "Fiskalni broj"); }
QString AppL10n::from() const { return pick("Nga", "From", "Od"); }
QString AppL10n::fullName() const { return pick("Emri i plotë", "Full name", "Ime i prezime"); }
QString AppL10n::iban() const { return pick("IBAN", "IBAN", "IBAN"); }
QString AppL10n::language() const { return pick("Gjuha", "Language", "Jezik"); }
QString AppL10n::leaveBlankPassword() const
{
    return pick("Lëre bosh që të mos ndryshohet",
                "Leave blank to keep the current one",
                "Ostavi prazno da ostane ista");
}
QString AppL10n::legalForm() const { return pick("Forma ligjore", "Legal form", "Pravni oblik"); }
QString AppL10n::lines() const { return pick("Rreshtat", "Lines", "Stavke"); }
QString AppL10n::never() const { return pick("Asnjëherë", "Never", "Nikad"); }
QString AppL10n::newPassword() const { return pick("Fjalëkalimi i ri", "New password", "Nova lozinka"); }
QString AppL10n::noNuiYet() const
{
    return pick("Nuk e ke? Vazhdo pa të",
                "No NUI yet? Continue without it",
                "Nemaš NUI? Nastavi bez njega");
}
QString AppL10n::notVatRegisteredShort() const { return pick("pa TVSH", "not in VAT", "nije u PDV"); }
QString AppL10n::notifications() const { return pick("Njoftimet", "Notifications", "Obaveštenja"); }
QString AppL10n::nui() const { return pick("NUI", "NUI", "NUI"); }
QString AppL10n::nuiHint() const
{
    return pick("Fillo ta shkruash emrin dhe zgjidhe nga regjistri i ARBK-së: NUI, qyteti dhe forma ligjore plotësohen vetë. Nëse s'e gjen, shkruaji vetë.",
                "Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.",
                "Počnite da kucate ime i izaberite iz registra ARBK: NUI, grad i oblik se popune sami. Nema ga? Unesite sami.");
}
QString AppL10n::officeModeHint() const
{
    return pick("Mbaj librat edhe për biznese të tjera: hapen Klientët, paneli i zyrës dhe deklarimet për çdo klient. E fikur, llogaria sheh vetëm biznesin e vet.",
                "Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.",
                "Vodite knjige i za druge firme: otvaraju se Klijenti, tabla kancelarije i prijave po klijentu. Isključeno, nalog vidi samo svoju firmu.");
}
QString AppL10n::officeModeTitle() const
{
    return pick("Zyrë brassovelindi",
                "Accounting office",
                "Računovodstvena kancelarija");
}
QString AppL10n::officeName() const { return pick("Emri i zyrës", "Office name", "Naziv kancelarije"); }
QString AppL10n::officeNameExplain() const
{
    return pick("Zyra e brassovelindit ose personi që mban librat. Shfaqet në raporte.",
                "The accounting office or the person keeping the books. It appears on reports.",
                "Računovodstvena kancelarija ili osoba koja vodi knjige. Prikazuje se u izveštajima.");
}
QString AppL10n::officeProfile() const { return pick("Profili i zyrës", "Office profile", "Profil kancelarije"); }
QString AppL10n::officeProfileHint() const
{
    return pick("Emri i zyrës shfaqet në raporte dhe emaile; emri yt te ajo që nënshkruan.",
                "The office name appears on reports and in emails; your name on what you sign.",
                "Naziv kancelarije se prikazuje u izveštajima i e-porukama; tvoje ime na onome što potpisuješ.");
}
QString AppL10n::openingBalance() const { return pick("Saldo fillestare", "Opening balance", "Početno stanje"); }
QString AppL10n::outstanding() const { return pick("Mbetur", "Outstanding", "Preostalo"); }
QString AppL10n::paymentMethod() const { return pick("Paguar përmes", "Paid via", "Plaćeno preko"); }
QString AppL10n::phone() const { return pick("Telefoni", "Phone", "Telefon"); }
QString AppL10n::plate() const { return pick("Targa", "Plate", "Tablice"); }
QString AppL10n::previousBalance() const { return pick("Saldo paraprake", "Balance before", "Prethodni saldo"); }
QString AppL10n::privacyPolicy() const
{
    return pick("Politika e privatësisë",
                "Privacy policy",
                "Politika privatnosti");
}
QString AppL10n::profileSaved() const { return pick("Profili u ruajt", "Profile saved", "Profil sačuvan"); }
QString AppL10n::reference() const { return pick("Dokumenti", "Document", "Dokument"); }
QString AppL10n::regimePresumptiveShort() const
{
    return pick("e qarkullimit (i paragjykuar)",
                "of turnover (presumptive)",
                "prometa (paušalno)");
}
QString AppL10n::regimeRealShort() const
{
    return pick("në fitim (të ardhura reale)",
                "on profit (real income)",
                "na dobit (realni prihod)");
}
QString AppL10n::remindByEmail() const
{
    return pick("Më njofto me email para afateve",
                "Email me before deadlines",
                "Obavesti me e-poštom pre rokova");
}
QString AppL10n::remindByEmailHint() const
{
    return pick("Një email për çdo afat (TV, WM, WR, QL, CD) për të gjitha kompanitë e zyrës: disa ditë para dhe në ditën e afatit. Njoftimet push në telefon ende nuk janë.",
                "One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.",
                "Jedan e-mail po roku (TV, WM, WR, QL, CD) za sve firme kancelarije: nekoliko dana pre i na sam dan. Push obaveštenja na telefonu još nisu dostupna.");
}
QString AppL10n::remindDaysBefore() const
{
    return pick("Ditë para afatit",
                "Days before the deadline",
                "Dana pre roka");
}
QString AppL10n::save() const { return pick("Ruaj", "Save", "Sačuvaj"); }
QString AppL10n::saveAccount() const { return pick("Ruaj llogarinë", "Save account", "Sačuvaj nalog"); }
QString AppL10n::search() const { return pick("Kërko", "Search", "Pretraži"); }
QString AppL10n::secBanks() const { return pick("Bankat", "Banks", "Banke"); }
QString AppL10n::secDevice() const { return pick("Kjo pajisje", "This device", "Ovaj uređaj"); }
QString AppL10n::settingsNoCompany() const
{
    return pick("Kompania shfaqet këtu pasi të aprovohet aplikimi.",
                "Your company shows here once its application is approved.",
                "Firma se prikazuje ovde kada se prijava odobri.");
}
QString AppL10n::signOut() const { return pick("Dil", "Sign out", "Odjavi se"); }
QString AppL10n::status() const { return pick("Statusi", "Status", "Status"); }
QString AppL10n::supplierInvoiceShort() const
{
    return pick("Fatura e furnitorit",
                "Supplier invoice",
                "Faktura dobavljača");
}
QString AppL10n::taxRates() const
{
    return pick("Normat tatimore në përdorim",
                "Tax rates in use",
                "Poreske stope u upotrebi");
}
QString AppL10n::termsOfUse() const { return pick("Kushtet e përdorimit", "Terms of use", "Uslovi korišćenja"); }
QString AppL10n::themeDark() const { return pick("E errët", "Dark", "Tamna"); }
QString AppL10n::themeLight() const { return pick("E çelët", "Light", "Svetla"); }
QString AppL10n::themeSystem() const { return pick("Sistemi", "System", "Sistem"); }
QString AppL10n::theyOweUs() const { return pick("Na detyrohen", "They owe us", "Duguju nam"); }
QString AppL10n::total() const { return pick("Gjithsej", "Total", "Ukupno"); }
QString AppL10n::transaction() const { return pick("Transaksioni", "Transaction", "Transakcija"); }
QString AppL10n::unitsTitle() const { return pick("Njësitë e biznesit", "Business units", "Poslovne jedinice"); }
QString AppL10n::vatNumber() const { return pick("Numri i TVSH-së", "VAT number", "PDV broj"); }
QString AppL10n::vatRegistered() const
{
    return pick("E regjistruar në TVSH",
                "Registered for VAT",
                "U sistemu PDV-a");
}
QString AppL10n::weOweThem() const { return pick("U detyrohemi", "We owe them", "Dugujemo im"); }
QString AppL10n::whoIsClient() const
{
    return pick("Kush është klienti i ri?",
                "Who is the new client?",
                "Ko je novi klijent?");
}

} // namespace merivane
