/*
 * Gives the program its texts, one AppL10n per language with a translation catalogue behind it. A
 * caller hands a locale name to lookupAppL10n, which reduces it to a current language code and
 * returns the shared object for that language. The named text methods go through translate(),
 * except minutesShort; translate() looks the English text up and falls back to it when there is no
 * translation. A language has to appear both in supportedAppLocales and in a branch of
 * lookupAppL10n, and its catalogue has to be in the resources.
 */
#include "core/l10n/app_l10n.h"

#include "core/async/errors.h"
#include "core/l10n/qt_translations.h"

#include <QHash>
#include <QTranslator>

namespace merivane {

namespace {

// The language part of a locale name: "sr" of "sr_Latn_RS", "en" of "en-US".
QString languageCodeOf(const QString& locale)
{
    // Names come with an underscore or a hyphen, so both are cut; a name with neither comes back
    // whole. Lower-casing lets "SQ-al" match the codes below as "sq".
    return locale.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

// Deprecated language codes that platforms still report, and the codes that replaced them
// ("sh", Serbo-Croatian, is written today as Serbian in Latin script).
QString currentLanguageCode(const QString& code)
{
    // Keys are lower case, which languageCodeOf guarantees for the codes passed in. Of these
    // replacements only "sh" leads to a language with texts here: "iw" becomes "he", which is
    // still not supported.
    static const QHash<QString, QString> replaced {
        {"in", "id"}, {"iw", "he"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}, {"sh", "sr"},
    };
    return replaced.value(code, code);
}

// A catalogue made by the build from l10n/merivane_<language>.ts, in the program's resources.
std::shared_ptr<const QTranslator> catalogueOf(const QString& language)
{
    auto catalogue = std::make_shared<QTranslator>();
    const QString file = catalogueFile(language);
    // Without this check an unloaded translator would find nothing and translate() would quietly
    // show English for every text; throwing here keeps an AppL10n from existing without its
    // catalogue.
    if (!catalogue->load(file))
        fail(QStringLiteral("The catalogue %1 is missing from the program's resources.").arg(file));
    return catalogue;
}

} // namespace

// catalogue_ is built from the member localeName_, since the parameter has already been moved
// from; this relies on localeName_ being declared before catalogue_ in the class. If the catalogue
// does not load, the constructor throws and no object is made.
AppL10n::AppL10n(QString localeName)
    : localeName_(std::move(localeName))
    , catalogue_(catalogueOf(localeName_))
{
}

// Looks the text up by context, source and disambiguation, then puts the count in. A negative n,
// the default, means there is no count, and a "%n" would stay in the text. Other placeholders such
// as %1 are left for the caller's arg().
QString AppL10n::translate(const char* context, const char* source, const char* disambiguation, qint64 n) const
{
    // The plural rules look at the last digits and at whether the count is one; a count beyond an
    // int keeps those (1,000,000 plus its last six digits).
    const int forRules = n < 0 ? -1 : n <= 1'000'000 ? int(n) : int(1'000'000 + n % 1'000'000);
    QString text = catalogue_->translate(context, source, disambiguation, forRules);
    // A text missing from the catalogue comes back empty. The source then stands in for it without
    // plural forms, so "%n days" with 1 reads "1 days".
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    // QTranslator picks the plural form but leaves "%n" in place. The full n goes in, not
    // forRules: 5,000,000,021 picks its form as 1,000,021 and is shown as 5000000021. Adding
    // 1,000,000 also keeps 2,000,001 from being taken for a count of one.
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

// The first entry doubles as the default: appL10nProvider and currentAppL10n use it when the
// chosen locale cannot be served. Reordering the list therefore changes the fallback language.
QStringList supportedAppLocales()
{
    return {QStringLiteral("sq"), QStringLiteral("en"), QStringLiteral("sr")};
}

// Normalises the name exactly as lookupAppL10n does, so a locale accepted here is found there.
// "sh_BA" becomes "sh", then "sr", and is accepted; "de-AT" becomes "de" and is not; an empty name
// is refused too.
bool isSupportedAppLocale(const QString& locale)
{
    return supportedAppLocales().contains(currentLanguageCode(languageCodeOf(locale)));
}

// Script and region play no part: "en_US" and "en-GB" give the same object. Callers that may hold
// an unsupported locale ask isSupportedAppLocale first, as appL10nProvider does, because such a
// locale ends in an exception.
std::shared_ptr<const AppL10n> lookupAppL10n(const QString& locale)
{
    const QString code = currentLanguageCode(languageCodeOf(locale));
    // One set of texts per language for the whole program, its catalogue read on first use: they
    // never change, and a reference taken from the result stays good after the pointer is gone.
    if (code == QLatin1String("sq")) {
        // Each branch has its own static, so a language nobody asks for never loads its catalogue.
        // C++ makes the initialisation thread-safe, and if the constructor throws, the next call
        // tries again.
        static const std::shared_ptr<const AppL10n> sq = std::make_shared<AppL10nSq>();
        return sq;
    }
    if (code == QLatin1String("en")) {
        static const std::shared_ptr<const AppL10n> en = std::make_shared<AppL10nEn>();
        return en;
    }
    if (code == QLatin1String("sr")) {
        static const std::shared_ptr<const AppL10n> sr = std::make_shared<AppL10nSr>();
        return sr;
    }
    // Quotes the locale as it was passed, not the reduced code. The languages in the message are
    // written out by hand and have to follow supportedAppLocales.
    fail(QStringLiteral("AppL10n has no texts for the locale \"%1\"; the supported locales are sq, en and sr.")
             .arg(locale));
}

QString AppL10n::minutesShort(int n) const
{
    return QString::number(n) + QStringLiteral(" min");
}

// The leading space belongs to the source text and so to the lookup key; a translation has to
// carry its own space for 8 to read as "8 h".
QString AppL10n::hoursShort(int n) const
{
    return QString::number(n) + translate("AppL10n", " h");
}

// nullptr skips the disambiguation to reach n, which turns on the plural forms and fills "%n". n
// has to be 0 or more, since a negative value means no count to translate().
QString AppL10n::remindDays(int n) const
{
    return translate("AppL10n", "%n days", nullptr, n);
}

QString AppL10n::versionLabel(const QString& version) const
{
    return translate("AppL10n", "Version ") + version;
}

// Only "from " is translated; the order of date, colon and amount is fixed here for all languages.
// Both values are inserted as given, so the caller formats them.
QString AppL10n::minimumWageFrom(const QString& date, const QString& amount) const
{
    return translate("AppL10n", "from ") + date + QStringLiteral(": ") + amount;
}

// The two literals join into one source text, which has to match the catalogue as a whole. The
// address is filled in after translation, so each translation needs its own %1.
QString AppL10n::emailHint(const QString& senderAddress) const
{
    return translate("AppL10n", "Invoices go out from %1 with the client's address as reply-to, so answers reach the client. "
                "Sending from your own mailbox is not available yet.")
        .arg(senderAddress);
}

QString AppL10n::restoreDefaultBanks() const
{
    return translate("AppL10n", "Restore the licensed banks");
}

// From here on each method looks its text up anew on every call. The English literal is the key:
// rewording it without updating the catalogues makes Albanian and Serbian show the English. It has
// to stay a literal, because lupdate collects messages from the source.
QString AppL10n::about() const { return translate("AppL10n", "About"); }
QString AppL10n::aboutExplain() const
{
    return translate("AppL10n", "Your books stay yours: no ads, no tracking, servers in the European Union.");
}
QString AppL10n::account() const { return translate("AppL10n", "Account"); }
QString AppL10n::accountHint() const
{
    return translate("AppL10n", "Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.");
}
QString AppL10n::accountSaved() const { return translate("AppL10n", "Account updated"); }
QString AppL10n::accountTitle() const { return translate("AppL10n", "Sign-in account"); }
QString AppL10n::actBeauty() const { return translate("AppL10n", "Beauty and care"); }
QString AppL10n::actCatering() const { return translate("AppL10n", "Food and drink"); }
QString AppL10n::actClinic() const { return translate("AppL10n", "Healthcare"); }
QString AppL10n::actConstruction() const { return translate("AppL10n", "Construction"); }
QString AppL10n::actMarket() const { return translate("AppL10n", "Market"); }
QString AppL10n::actParts() const { return translate("AppL10n", "Auto parts"); }
QString AppL10n::actPharmacy() const { return translate("AppL10n", "Pharmacy"); }
QString AppL10n::actRetail() const { return translate("AppL10n", "Retail"); }
QString AppL10n::actServices() const { return translate("AppL10n", "Services"); }
QString AppL10n::actVehicles() const { return translate("AppL10n", "Vehicles"); }
QString AppL10n::actWarehouse() const { return translate("AppL10n", "Warehouse"); }
QString AppL10n::actWholesale() const { return translate("AppL10n", "Wholesale"); }
QString AppL10n::addBank() const { return translate("AppL10n", "Add a bank"); }
QString AppL10n::address() const { return translate("AppL10n", "Address"); }
QString AppL10n::appearance() const { return translate("AppL10n", "Appearance"); }
QString AppL10n::applyNote() const { return translate("AppL10n", "Note for Merivane"); }
// The ellipsis is one non-ASCII character, part of the UTF-8 key; translate() decodes the source
// as UTF-8 too, so the fallback shows it intact.
QString AppL10n::applyNoteHint() const
{
    return translate("AppL10n", "Anything we should know: two units, a new VAT number…");
}
QString AppL10n::applyWelcomeHint() const
{
    return translate("AppL10n", "Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.");
}
QString AppL10n::autoLogout() const { return translate("AppL10n", "Automatic sign-out"); }
QString AppL10n::autoLogoutHint() const
{
    return translate("AppL10n", "When this device sits idle for this long, the session ends. Applies to this device only, not to the account.");
}
QString AppL10n::backendLabel() const { return translate("AppL10n", "Backend"); }
QString AppL10n::backendLocal() const { return translate("AppL10n", "Demo data (in memory)"); }
QString AppL10n::backendSupabase() const { return translate("AppL10n", "Live"); }
QString AppL10n::balance() const { return translate("AppL10n", "Balance"); }
// "Bank" in English serves two different texts, here and in bankTransfer. The third argument tells
// them apart and is part of the key, so it has to match the catalogue; it is not shown.
QString AppL10n::bankName() const { return translate("AppL10n", "Bank", "Banka"); }
QString AppL10n::bankTransfer() const { return translate("AppL10n", "Bank", "Bankë"); }
QString AppL10n::banksHint() const
{
    return translate("AppL10n", "Your office's bank list: a client's bank field suggests these as you type. Add, rename or remove.");
}
QString AppL10n::cancel() const { return translate("AppL10n", "Cancel"); }
QString AppL10n::cardPayment() const { return translate("AppL10n", "Card"); }
QString AppL10n::cash() const { return translate("AppL10n", "Cash"); }
QString AppL10n::change() const { return translate("AppL10n", "Change"); }
QString AppL10n::city() const { return translate("AppL10n", "City"); }
QString AppL10n::closingBalance() const { return translate("AppL10n", "Closing balance"); }
QString AppL10n::companyName() const { return translate("AppL10n", "Company name"); }
QString AppL10n::credit() const { return translate("AppL10n", "Credit"); }
QString AppL10n::currency() const { return translate("AppL10n", "Currency"); }
QString AppL10n::dangerZone() const { return translate("AppL10n", "Danger zone"); }
QString AppL10n::date() const { return translate("AppL10n", "Date"); }
QString AppL10n::debit() const { return translate("AppL10n", "Debit"); }
// The underscore is there because delete is a C++ keyword.
QString AppL10n::delete_() const { return translate("AppL10n", "Delete"); }
QString AppL10n::deleteAccount() const { return translate("AppL10n", "Delete account"); }
QString AppL10n::deleteAccountConfirm() const
{
    return translate("AppL10n", "Delete everything?");
}
QString AppL10n::deleteAccountExplain() const
{
    return translate("AppL10n", "Deletes your firm, every company and all books. Cannot be undone.");
}
QString AppL10n::deleteAccountPassword() const { return translate("AppL10n", "Your password"); }
QString AppL10n::deleteAccountPasswordHint() const
{
    return translate("AppL10n", "Type the password you sign in with to confirm.");
}
QString AppL10n::deleteAccountWrongPassword() const
{
    return translate("AppL10n", "The password is wrong. Nothing was deleted.");
}
QString AppL10n::description() const { return translate("AppL10n", "Description"); }
QString AppL10n::email() const { return translate("AppL10n", "Email"); }
QString AppL10n::exemptSales() const { return translate("AppL10n", "Exempt / 0 %"); }
QString AppL10n::fiscalNumber() const { return translate("AppL10n", "Fiscal number"); }
QString AppL10n::from() const { return translate("AppL10n", "From"); }
QString AppL10n::fullName() const { return translate("AppL10n", "Full name"); }
QString AppL10n::iban() const { return translate("AppL10n", "IBAN"); }
QString AppL10n::language() const { return translate("AppL10n", "Language"); }
QString AppL10n::leaveBlankPassword() const
{
    return translate("AppL10n", "Leave blank to keep the current one");
}
QString AppL10n::legalForm() const { return translate("AppL10n", "Legal form"); }
QString AppL10n::lines() const { return translate("AppL10n", "Lines"); }
QString AppL10n::never() const { return translate("AppL10n", "Never"); }
QString AppL10n::newPassword() const { return translate("AppL10n", "New password"); }
QString AppL10n::noNuiYet() const
{
    return translate("AppL10n", "No NUI yet? Continue without it");
}
QString AppL10n::notVatRegisteredShort() const { return translate("AppL10n", "not in VAT"); }
QString AppL10n::notifications() const { return translate("AppL10n", "Notifications"); }
QString AppL10n::nui() const { return translate("AppL10n", "NUI"); }
QString AppL10n::nuiHint() const
{
    return translate("AppL10n", "Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.");
}
QString AppL10n::officeModeHint() const
{
    return translate("AppL10n", "Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.");
}
QString AppL10n::officeModeTitle() const
{
    return translate("AppL10n", "Accounting office");
}
QString AppL10n::officeName() const { return translate("AppL10n", "Office name"); }
QString AppL10n::officeNameExplain() const
{
    return translate("AppL10n", "The accounting office or the person keeping the books. It appears on reports.");
}
QString AppL10n::officeProfile() const { return translate("AppL10n", "Office profile"); }
QString AppL10n::officeProfileHint() const
{
    return translate("AppL10n", "The office name appears on reports and in emails; your name on what you sign.");
}
QString AppL10n::openingBalance() const { return translate("AppL10n", "Opening balance"); }
QString AppL10n::outstanding() const { return translate("AppL10n", "Outstanding"); }
QString AppL10n::paymentMethod() const { return translate("AppL10n", "Paid via"); }
QString AppL10n::phone() const { return translate("AppL10n", "Phone"); }
QString AppL10n::plate() const { return translate("AppL10n", "Plate"); }
QString AppL10n::previousBalance() const { return translate("AppL10n", "Balance before"); }
QString AppL10n::privacyPolicy() const
{
    return translate("AppL10n", "Privacy policy");
}
QString AppL10n::profileSaved() const { return translate("AppL10n", "Profile saved"); }
// The displayed word is "Document"; look for that in the catalogues, not for the method's name.
QString AppL10n::reference() const { return translate("AppL10n", "Document"); }
QString AppL10n::regimePresumptiveShort() const
{
    return translate("AppL10n", "of turnover (presumptive)");
}
QString AppL10n::regimeRealShort() const
{
    return translate("AppL10n", "on profit (real income)");
}
QString AppL10n::remindByEmail() const
{
    return translate("AppL10n", "Email me before deadlines");
}
QString AppL10n::remindByEmailHint() const
{
    return translate("AppL10n", "One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.");
}
QString AppL10n::remindDaysBefore() const
{
    return translate("AppL10n", "Days before the deadline");
}
QString AppL10n::save() const { return translate("AppL10n", "Save"); }
QString AppL10n::saveAccount() const { return translate("AppL10n", "Save account"); }
QString AppL10n::search() const { return translate("AppL10n", "Search"); }
QString AppL10n::secBanks() const { return translate("AppL10n", "Banks"); }
QString AppL10n::secDevice() const { return translate("AppL10n", "This device"); }
QString AppL10n::settingsNoCompany() const
{
    return translate("AppL10n", "Your company shows here once its application is approved.");
}
QString AppL10n::signOut() const { return translate("AppL10n", "Sign out"); }
QString AppL10n::status() const { return translate("AppL10n", "Status"); }
QString AppL10n::supplierInvoiceShort() const
{
    return translate("AppL10n", "Supplier invoice");
}
QString AppL10n::taxRates() const
{
    return translate("AppL10n", "Tax rates in use");
}
QString AppL10n::termsOfUse() const { return translate("AppL10n", "Terms of use"); }
QString AppL10n::themeDark() const { return translate("AppL10n", "Dark"); }
QString AppL10n::themeLight() const { return translate("AppL10n", "Light"); }
QString AppL10n::themeSystem() const { return translate("AppL10n", "System"); }
QString AppL10n::theyOweUs() const { return translate("AppL10n", "They owe us"); }
QString AppL10n::total() const { return translate("AppL10n", "Total"); }
QString AppL10n::transaction() const { return translate("AppL10n", "Transaction"); }
QString AppL10n::unitsTitle() const { return translate("AppL10n", "Business units"); }
QString AppL10n::vatNumber() const { return translate("AppL10n", "VAT number"); }
QString AppL10n::vatRegistered() const
{
    return translate("AppL10n", "Registered for VAT");
}
QString AppL10n::weOweThem() const { return translate("AppL10n", "We owe them"); }
QString AppL10n::whoIsClient() const
{
    return translate("AppL10n", "Who is the new client?");
}

} // namespace merivane
