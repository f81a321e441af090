#pragma once
// AppL10n: every text the user sees, in Albanian (the default), English and Serbian (Latin script).
//
// The named keys below are methods. Every other text is written where it is used, as one
// three-language pick on the current AppL10n, Albanian first:
//
//     label->setText(l10n.pick("Faturat", "Invoices", "Fakture"));
//     status->setText(l10n.pick("Fatura %1 u ruajt", "Invoice %1 saved", "Faktura %1 sačuvana").arg(number));
//
// A screen gets the current AppL10n from appL10nProvider (core/l10n/app_l10n_provider.h).
#include <QString>
#include <QStringList>

#include <memory>

namespace merivane {

class AppL10n {
public:
    virtual ~AppL10n() = default;

    // The canonical language name: "sq", "en" or "sr".
    QString localeName() const { return localeName_; }

    // The text of this language out of the three: Serbian for AppL10nSr, Albanian for AppL10nSq,
    // English otherwise. Texts are UTF-8.
    QString pick(const char* sq, const char* en, const char* sr) const;
    QString pick(const QString& sq, const QString& en, const QString& sr) const;

    // A count with its noun, each text holding %1 for the number (a plain decimal integer). Exactly
    // one takes the singular; Serbian takes its few form when the last digit is 2, 3 or 4 and the last
    // two are not 12, 13 or 14, and its plural otherwise (21 included):
    //
    //     l10n.count(n, {"%1 regjistrim", "%1 regjistrime"}, {"%1 record", "%1 records"},
    //                {"%1 zapis", "%1 zapisa", "%1 zapisa"});
    struct CountForms {
        const char* one;
        const char* other;
    };
    struct SerbianCountForms {
        const char* one;
        const char* few;
        const char* other;
    };
    QString count(qint64 n, CountForms sq, CountForms en, SerbianCountForms sr) const;

    // Texts with placeholders; numbers are plain decimal integers.
    QString minutesShort(int n) const;
    QString hoursShort(int n) const;
    // Only 1 is singular, in all three languages: "1 ditë", "5 ditë"; "1 day", "5 days"; "1 dan", "5 dana".
    QString remindDays(int n) const;
    QString versionLabel(const QString& version) const;
    QString minimumWageFrom(const QString& date, const QString& amount) const;
    // The e-mail section's hint; `senderAddress` is the service's sending address (a deployment setting).
    QString emailHint(const QString& senderAddress) const;

    QString about() const;
    QString aboutExplain() const;
    QString account() const;
    QString accountHint() const;
    QString accountSaved() const;
    QString accountTitle() const;
    // Activity codes of a business unit; actWarehouse labels every code not named here.
    QString actBeauty() const;
    QString actCatering() const;
    QString actClinic() const;
    QString actConstruction() const;
    QString actMarket() const;
    QString actParts() const;
    QString actPharmacy() const;
    QString actRetail() const;
    QString actServices() const;
    QString actVehicles() const;
    QString actWarehouse() const;
    QString actWholesale() const;
    QString addBank() const;
    QString address() const;
    QString appearance() const;
    QString applyNote() const;
    QString applyNoteHint() const;
    QString applyWelcomeHint() const;
    QString autoLogout() const;
    QString autoLogoutHint() const;
    QString backendLabel() const;
    QString backendLocal() const;
    QString backendSupabase() const;
    QString balance() const;
    QString bankName() const;
    QString bankTransfer() const;
    QString banksHint() const;
    QString cancel() const;
    QString cardPayment() const;
    QString cash() const;
    QString change() const;
    QString city() const;
    QString closingBalance() const;
    QString companyName() const;
    QString credit() const;
    QString currency() const;
    QString dangerZone() const;
    QString date() const;
    QString debit() const;
    QString delete_() const;
    QString deleteAccount() const;
    QString deleteAccountConfirm() const;
    QString deleteAccountExplain() const;
    QString deleteAccountPassword() const;
    QString deleteAccountPasswordHint() const;
    QString deleteAccountWrongPassword() const;
    QString description() const;
    QString email() const;
    QString exemptSales() const;
    QString fiscalNumber() const;
    QString from() const;
    QString fullName() const;
    QString iban() const;
    QString language() const;
    QString leaveBlankPassword() const;
    QString legalForm() const;
    QString lines() const;
    QString never() const;
    QString newPassword() const;
    QString noNuiYet() const;
    QString notVatRegisteredShort() const;
    QString notifications() const;
    QString nui() const;
    QString nuiHint() const;
    QString officeModeHint() const;
    QString officeModeTitle() const;
    QString officeName() const;
    QString officeNameExplain() const;
    QString officeProfile() const;
    QString officeProfileHint() const;
    QString openingBalance() const;
    QString outstanding() const;
    QString paymentMethod() const;
    QString phone() const;
    QString plate() const;
    QString previousBalance() const;
    QString privacyPolicy() const;
    QString profileSaved() const;
    QString reference() const;
    QString regimePresumptiveShort() const;
    QString regimeRealShort() const;
    QString remindByEmail() const;
    QString remindByEmailHint() const;
    QString remindDaysBefore() const;
    QString restoreDefaultBanks() const;
    QString save() const;
    QString saveAccount() const;
    QString search() const;
    QString secBanks() const;
    QString secDevice() const;
    QString settingsNoCompany() const;
    QString signOut() const;
    QString status() const;
    QString supplierInvoiceShort() const;
    QString taxRates() const;
    QString termsOfUse() const;
    QString themeDark() const;
    QString themeLight() const;
    QString themeSystem() const;
    QString theyOweUs() const;
    QString total() const;
    QString transaction() const;
    QString unitsTitle() const;
    QString vatNumber() const;
    QString vatRegistered() const;
    QString weOweThem() const;
    QString whoIsClient() const;

protected:
    explicit AppL10n(QString localeName)
        : localeName_(std::move(localeName))
    {
    }

private:
    QString localeName_;
};

class AppL10nSq final : public AppL10n {
public:
    AppL10nSq()
        : AppL10n(QStringLiteral("sq"))
    {
    }
};

class AppL10nEn final : public AppL10n {
public:
    AppL10nEn()
        : AppL10n(QStringLiteral("en"))
    {
    }
};

class AppL10nSr final : public AppL10n {
public:
    AppL10nSr()
        : AppL10n(QStringLiteral("sr"))
    {
    }
};

// The supported UI languages, in order: "sq", "en", "sr".
QStringList supportedAppLocales();

// Whether a locale ("sr", "en_US", "sq-AL") is one of the supported languages, after replacing a
// deprecated language code by its current one ("iw" by "he", "in" by "id", "mo" by "ro").
bool isSupportedAppLocale(const QString& locale);

// A new AppL10nSq, AppL10nEn or AppL10nSr for the locale's language. Any other language is a
// programming error: throws an AppException that names the locale.
std::shared_ptr<const AppL10n> lookupAppL10n(const QString& locale);

} // namespace merivane
