/*
 * Checks the texts of the Albanian, English and Serbian catalogues, then how a locale code leads
 * to one of them. The first tests call three shared catalogue objects directly: plain getters
 * through a table of member pointers, then texts with placeholders and counts. The later ones go
 * through lookupAppL10n and isSupportedAppLocale, of which the first throws on an unsupported code
 * and the second answers false. The last test follows a choice of language from the controller
 * into the preferences file and back out in a second container.
 */
#include "core/l10n/app_l10n.h"
#include "core/l10n/app_l10n_provider.h"

#include "core/async/errors.h"
#include "core/preferences/preferences_providers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Held through the base class and const, so the tests can share these objects and put them side by
// side in one loop.
const std::shared_ptr<const AppL10n> sq = std::make_shared<AppL10nSq>();
const std::shared_ptr<const AppL10n> en = std::make_shared<AppL10nEn>();
const std::shared_ptr<const AppL10n> sr = std::make_shared<AppL10nSr>();

struct Key {
    const char* name;
    // A pointer to a member of the base class, so that one table entry can be called on the object
    // of any language.
    QString (AppL10n::*text)() const;
};

// Every named getter of the catalogue; the methods with placeholders are tested apart.
const std::vector<Key>& namedKeys()
{
    // Built on the first call and then shared by reference. The name is used for failure messages,
    // which is why the entry "delete" can point to delete_: the plain word is reserved in C++.
    static const std::vector<Key> keys {
        Key {"about", &AppL10n::about}, Key {"aboutExplain", &AppL10n::aboutExplain},
        Key {"account", &AppL10n::account}, Key {"accountHint", &AppL10n::accountHint},
        Key {"accountSaved", &AppL10n::accountSaved}, Key {"accountTitle", &AppL10n::accountTitle},
        Key {"actBeauty", &AppL10n::actBeauty}, Key {"actCatering", &AppL10n::actCatering},
        Key {"actClinic", &AppL10n::actClinic}, Key {"actConstruction", &AppL10n::actConstruction},
        Key {"actMarket", &AppL10n::actMarket}, Key {"actParts", &AppL10n::actParts},
        Key {"actPharmacy", &AppL10n::actPharmacy}, Key {"actRetail", &AppL10n::actRetail},
        Key {"actServices", &AppL10n::actServices}, Key {"actVehicles", &AppL10n::actVehicles},
        Key {"actWarehouse", &AppL10n::actWarehouse}, Key {"actWholesale", &AppL10n::actWholesale},
        Key {"addBank", &AppL10n::addBank}, Key {"address", &AppL10n::address},
        Key {"appearance", &AppL10n::appearance}, Key {"applyNote", &AppL10n::applyNote},
        Key {"applyNoteHint", &AppL10n::applyNoteHint}, Key {"applyWelcomeHint", &AppL10n::applyWelcomeHint},
        Key {"autoLogout", &AppL10n::autoLogout}, Key {"autoLogoutHint", &AppL10n::autoLogoutHint},
        Key {"backendLabel", &AppL10n::backendLabel}, Key {"backendLocal", &AppL10n::backendLocal},
        Key {"backendSupabase", &AppL10n::backendSupabase}, Key {"balance", &AppL10n::balance},
        Key {"bankName", &AppL10n::bankName}, Key {"bankTransfer", &AppL10n::bankTransfer},
        Key {"banksHint", &AppL10n::banksHint}, Key {"cancel", &AppL10n::cancel},
        Key {"cardPayment", &AppL10n::cardPayment}, Key {"cash", &AppL10n::cash}, Key {"change", &AppL10n::change},
        Key {"city", &AppL10n::city}, Key {"closingBalance", &AppL10n::closingBalance},
        Key {"companyName", &AppL10n::companyName}, Key {"credit", &AppL10n::credit},
        Key {"currency", &AppL10n::currency}, Key {"dangerZone", &AppL10n::dangerZone}, Key {"date", &AppL10n::date},
        Key {"debit", &AppL10n::debit}, Key {"delete", &AppL10n::delete_},
        Key {"deleteAccount", &AppL10n::deleteAccount}, Key {"deleteAccountConfirm", &AppL10n::deleteAccountConfirm},
        Key {"deleteAccountExplain", &AppL10n::deleteAccountExplain},
        Key {"deleteAccountPassword", &AppL10n::deleteAccountPassword},
        Key {"deleteAccountPasswordHint", &AppL10n::deleteAccountPasswordHint},
        Key {"deleteAccountWrongPassword", &AppL10n::deleteAccountWrongPassword},
        Key {"description", &AppL10n::description}, Key {"email", &AppL10n::email},
        Key {"exemptSales", &AppL10n::exemptSales}, Key {"fiscalNumber", &AppL10n::fiscalNumber},
        Key {"from", &AppL10n::from}, Key {"fullName", &AppL10n::fullName}, Key {"iban", &AppL10n::iban},
        Key {"language", &AppL10n::language}, Key {"leaveBlankPassword", &AppL10n::leaveBlankPassword},
        Key {"legalForm", &AppL10n::legalForm}, Key {"lines", &AppL10n::lines}, Key {"never", &AppL10n::never},
        Key {"newPassword", &AppL10n::newPassword}, Key {"noNuiYet", &AppL10n::noNuiYet},
        Key {"notVatRegisteredShort", &AppL10n::notVatRegisteredShort},
        Key {"notifications", &AppL10n::notifications}, Key {"nui", &AppL10n::nui},
        Key {"nuiHint", &AppL10n::nuiHint}, Key {"officeModeHint", &AppL10n::officeModeHint},
        Key {"officeModeTitle", &AppL10n::officeModeTitle}, Key {"officeName", &AppL10n::officeName},
        Key {"officeNameExplain", &AppL10n::officeNameExplain}, Key {"officeProfile", &AppL10n::officeProfile},
        Key {"officeProfileHint", &AppL10n::officeProfileHint}, Key {"openingBalance", &AppL10n::openingBalance},
        Key {"outstanding", &AppL10n::outstanding}, Key {"paymentMethod", &AppL10n::paymentMethod},
        Key {"phone", &AppL10n::phone}, Key {"plate", &AppL10n::plate},
        Key {"previousBalance", &AppL10n::previousBalance}, Key {"privacyPolicy", &AppL10n::privacyPolicy},
        Key {"profileSaved", &AppL10n::profileSaved}, Key {"reference", &AppL10n::reference},
        Key {"regimePresumptiveShort", &AppL10n::regimePresumptiveShort},
        Key {"regimeRealShort", &AppL10n::regimeRealShort}, Key {"remindByEmail", &AppL10n::remindByEmail},
        Key {"remindByEmailHint", &AppL10n::remindByEmailHint}, Key {"remindDaysBefore", &AppL10n::remindDaysBefore},
        Key {"restoreDefaultBanks", &AppL10n::restoreDefaultBanks}, Key {"save", &AppL10n::save},
        Key {"saveAccount", &AppL10n::saveAccount}, Key {"search", &AppL10n::search},
        Key {"secBanks", &AppL10n::secBanks}, Key {"secDevice", &AppL10n::secDevice},
        Key {"settingsNoCompany", &AppL10n::settingsNoCompany}, Key {"signOut", &AppL10n::signOut},
        Key {"status", &AppL10n::status}, Key {"supplierInvoiceShort", &AppL10n::supplierInvoiceShort},
        Key {"taxRates", &AppL10n::taxRates}, Key {"termsOfUse", &AppL10n::termsOfUse},
        Key {"themeDark", &AppL10n::themeDark}, Key {"themeLight", &AppL10n::themeLight},
        Key {"themeSystem", &AppL10n::themeSystem}, Key {"theyOweUs", &AppL10n::theyOweUs},
        Key {"total", &AppL10n::total}, Key {"transaction", &AppL10n::transaction},
        Key {"unitsTitle", &AppL10n::unitsTitle}, Key {"vatNumber", &AppL10n::vatNumber},
        Key {"vatRegistered", &AppL10n::vatRegistered}, Key {"weOweThem", &AppL10n::weOweThem},
        Key {"whoIsClient", &AppL10n::whoIsClient}
    };
    return keys;
}

} // namespace

TEST(AppL10n, EveryNamedKeyHasATextInEachLanguage)
{
    // Guards against an entry being dropped from the table by accident. Whoever adds or removes a
    // key has to change this number too. A getter that was never entered in the table is not
    // noticed here.
    EXPECT_EQ(namedKeys().size(), 113u);
    for (const Key& key : namedKeys()) {
        SCOPED_TRACE(key.name);
        for (const auto& l10n : {sq, en, sr}) {
            // This trace nests inside the one for the key, so a failure names both the key and the
            // language.
            SCOPED_TRACE(l10n->localeName().toStdString());
            // Trimming makes a text of blanks count as missing.
            EXPECT_FALSE((l10n.get()->*key.text)().trimmed().isEmpty());
        }
    }
}

TEST(AppL10n, PicksTheTextOfItsLanguage)
{
    EXPECT_EQ(sq->cancel(), "Anulo");
    EXPECT_EQ(en->cancel(), "Cancel");
    EXPECT_EQ(sr->cancel(), "Otkaži");
    EXPECT_EQ(sr->debit(), "Duguje");
    // The lookup goes by context and English source text together. English is the source language,
    // so its catalogue gives the same text back.
    EXPECT_EQ(sq->translate("NotFoundScreen", "Nothing here"), "Asgjë këtu");
    EXPECT_EQ(sr->translate("NotFoundScreen", "Nothing here"), "Ništa ovde");
    EXPECT_EQ(en->translate("NotFoundScreen", "Nothing here"), "Nothing here");
    // One English text that stands for two Albanian ones is told apart by its disambiguation.
    EXPECT_EQ(sq->translate("AppL10n", "Bank", "Banka"), "Banka");
    // Without the third argument the two entries for "Bank" could not be told apart, so callers
    // have to pass the same disambiguation that the catalogue holds.
    EXPECT_EQ(sq->translate("AppL10n", "Bank", "Bankë"), "Bankë");
    // A missing entry falls back to the source text instead of failing or giving an empty string,
    // so a forgotten translation shows up as English on the page.
    EXPECT_EQ(sr->translate("NoSuchScreen", "A text no catalogue holds"), "A text no catalogue holds");
    // The first 40 characters are exactly the 21 of "Invoices go out from " and the 19 of the
    // address. The rest of the hint may change without touching this test.
    EXPECT_EQ(en->emailHint("noreply@example.com").left(40), "Invoices go out from noreply@example.com");
}

TEST(AppL10n, FillsPlaceholdersInTheOrderOfEachLanguage)
{
    struct Case { std::shared_ptr<const AppL10n> l10n; QString day, days, hours, minutes, version, wage; };
    // Each language is given the same arguments, so a difference in the result comes from its own
    // wording, such as the Albanian "orë" where the others write "h".
    for (const Case& c : {
             Case {sq, "1 ditë", "5 ditë", "4 orë", "15 min", "Versioni 1.2 (7)", "nga 1.7.2026: 500 €"},
             Case {en, "1 day", "5 days", "4 h", "15 min", "Version 1.2 (7)", "from 1.7.2026: 500 €"},
             Case {sr, "1 dan", "5 dana", "4 h", "15 min", "Verzija 1.2 (7)", "od 1.7.2026: 500 €"}}) {
        SCOPED_TRACE(c.l10n->localeName().toStdString());
        EXPECT_EQ(c.l10n->remindDays(1), c.day);
        EXPECT_EQ(c.l10n->remindDays(5), c.days);
        EXPECT_EQ(c.l10n->hoursShort(4), c.hours);
        EXPECT_EQ(c.l10n->minutesShort(15), c.minutes);
        EXPECT_EQ(c.l10n->versionLabel("1.2 (7)"), c.version);
        // Two placeholders are filled here. If they were swapped, the amount would stand where the
        // date belongs, which a test with a single argument could not show.
        EXPECT_EQ(c.l10n->minimumWageFrom("1.7.2026", "500 €"), c.wage);
    }
    EXPECT_EQ(sr->remindDays(2), "2 dana");
    // The singular returns at 21 because Serbian looks at the last digit; a rule that tested for
    // exactly 1 would give "21 dana".
    EXPECT_EQ(sr->remindDays(21), "21 dan");
}

// "1 regjistrime" once stood on a page: one takes the singular in every language. Serbian has three
// forms: the singular for a last digit 1 (not 11: "21 zapis"), its few form for 2-4 (not 12-14) and
// its plural otherwise.
TEST(AppL10n, CountsTakeTheFormOfTheLanguagesPluralRule)
{
    struct Case { std::shared_ptr<const AppL10n> l10n; const char* context; const char* source; qint64 n; const char* expected; };
    // The Serbian numbers sit on the edges of the rule. 104 ends in 4 and its last two digits are
    // 04, so it takes the few form; 111 ends in 1 but its last two digits are 11, so it takes the
    // plural. Albanian 21 stays plural, since there only 1 is singular. 5,000,000,021 does not fit
    // into 32 bits: cut down to them it would become 705032725, with a wrong number and the form
    // for a last digit 5.
    for (const Case& c : {
             Case {sq, "DocumentsScreen", "%n records", 0, "0 regjistrime"},
             Case {sq, "DocumentsScreen", "%n records", 1, "1 regjistrim"},
             Case {sq, "DocumentsScreen", "%n records", 21, "21 regjistrime"},
             Case {en, "DocumentsScreen", "%n records", 0, "0 records"},
             Case {en, "DocumentsScreen", "%n records", 1, "1 record"},
             Case {en, "DocumentsScreen", "%n records", 11, "11 records"},
             Case {sr, "CompanyDirectory", "%n businesses", 1, "1 firma"},
             Case {sr, "CompanyDirectory", "%n businesses", 3, "3 firme"},
             Case {sr, "CompanyDirectory", "%n businesses", 11, "11 firmi"},
             Case {sr, "CompanyDirectory", "%n businesses", 13, "13 firmi"},
             Case {sr, "CompanyDirectory", "%n businesses", 21, "21 firma"},
             Case {sr, "CompanyDirectory", "%n businesses", 23, "23 firme"},
             Case {sr, "CompanyDirectory", "%n businesses", 25, "25 firmi"},
             Case {sr, "CompanyDirectory", "%n businesses", 104, "104 firme"},
             Case {sr, "CompanyDirectory", "%n businesses", 111, "111 firmi"},
             Case {sr, "CompanyDirectory", "%n businesses", 5'000'000'021, "5000000021 firma"},
             // The verb follows the number too.
             Case {sq, "DocumentActions", "%n files uploaded", 1, "1 skedar u ngarkua"},
             Case {sq, "DocumentActions", "%n files uploaded", 3, "3 skedarë u ngarkuan"}}) {
        SCOPED_TRACE(c.l10n->localeName().toStdString() + " " + std::to_string(c.n));
        // The count is the fourth argument, so the disambiguation before it has to be passed as
        // null. The number replaces %n without group separators.
        EXPECT_EQ(c.l10n->translate(c.context, c.source, nullptr, c.n), QString::fromUtf8(c.expected));
    }
}

TEST(LookupAppL10n, GivesTheClassOfTheLanguageWithItsCanonicalName)
{
    struct Case { const char* locale; const char* name; };
    // Script and region are dropped, both "-" and "_" separate the parts, and case does not
    // matter: "SQ_AL" leads to "sq".
    for (const Case& c : {Case {"sq", "sq"}, Case {"en", "en"}, Case {"sr", "sr"}, Case {"en_US", "en"},
                          Case {"sr-Latn-RS", "sr"}, Case {"SQ_AL", "sq"}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(lookupAppL10n(c.locale)->localeName(), c.name);
    }
    // The name alone would not prove which class was made, so the concrete type is checked as
    // well.
    EXPECT_NE(dynamic_cast<const AppL10nSr*>(lookupAppL10n("sr").get()), nullptr);
    EXPECT_NE(dynamic_cast<const AppL10nSq*>(lookupAppL10n("sq").get()), nullptr);
    EXPECT_NE(dynamic_cast<const AppL10nEn*>(lookupAppL10n("en").get()), nullptr);
}

TEST(LookupAppL10n, NamesAnUnsupportedLocaleInItsError)
{
    try {
        lookupAppL10n("de_AT");
        FAIL() << "no error";
    } catch (const AppException& e) {
        // The message has to quote the code as it was passed in, region included, and not just the
        // language "de".
        EXPECT_TRUE(e.message().contains("\"de_AT\"")) << e.message().toStdString();
    }
}

TEST(IsSupportedAppLocale, AcceptsTheThreeLanguagesAfterReplacingDeprecatedCodes)
{
    struct Case { const char* locale; bool supported; };
    // "sh" is an old code that is replaced by Serbian and is therefore accepted. "iw" and "mo" are
    // old codes too, for Hebrew and Romanian, which stay unsupported after the replacement.
    for (const Case& c : {Case {"sq", true}, Case {"en_GB", true}, Case {"sr_Latn", true}, Case {"sh", true},
                          Case {"de", false}, Case {"iw", false}, Case {"mo", false}, Case {"", false}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(isSupportedAppLocale(c.locale), c.supported);
    }
}

TEST(AppL10nProvider, FollowsTheStoredAndTheChosenLanguage)
{
    merivane::testing::TemporaryPreferences prefs;
    {
        // The inner scope ends the first container before the second one is made, so nothing held
        // in memory can carry the choice over.
        ProviderContainer container({sharedPreferencesProvider.overrideWithValue(prefs.store())});
        // With nothing stored yet, Albanian is the default.
        EXPECT_EQ(container.read(appL10nProvider)->localeName(), "sq");
        // The write has to be awaited: the restarted container below reads the file and would
        // otherwise race with it.
        merivane::testing::await(container.notifier(localeControllerProvider).set("en"));
        EXPECT_EQ(container.read(appL10nProvider)->save(), "Save");
    }
    // The next start reads the stored choice.
    ProviderContainer restarted({sharedPreferencesProvider.overrideWithValue(PreferencesStore::open(prefs.path()))});
    EXPECT_EQ(restarted.read(appL10nProvider)->localeName(), "en");
    // An unsupported choice does not keep the previous language: English was active, and the
    // provider goes to the default Albanian without throwing.
    merivane::testing::await(restarted.notifier(localeControllerProvider).set("xx"));
    EXPECT_EQ(restarted.read(appL10nProvider)->localeName(), "sq");
}
