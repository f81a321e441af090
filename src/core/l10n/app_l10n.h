#pragma once
// AppL10n: every text the user sees, in Albanian (the default), English and Serbian (Latin script).
//
// The texts live in the translation catalogues l10n/merivane_{sq,en,sr}.ts, one English source
// text per message in a context (the file's name in CamelCase, by convention). The code asks for a
// text in the language of an AppL10n by its context and English text, the way lupdate finds it:
//
//     label->setText(l10n.translate("InvoicesScreen", "Invoices"));
//     status->setText(l10n.translate("InvoicesScreen", "Invoice %1 saved").arg(number));
//     count->setText(l10n.translate("InvoicesScreen", "%n records", nullptr, n));
//
// A screen gets the current AppL10n from appL10nProvider (core/l10n/app_l10n_provider.h).
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class QTranslator;

namespace merivane {

class AppL10n {
public:
    virtual ~AppL10n() = default;

    // The canonical language name: "sq", "en" or "sr".
    QString localeName() const { return localeName_; }

    // The text of `source` (English, UTF-8) in `context` in this language, from its catalogue;
    // `disambiguation` tells apart one English text that stands for different texts. With `n` >= 0
    // the text is a count: the language's plural rule picks its form (Serbian has three) and "%n"
    // becomes the plain decimal number. A text the catalogue lacks reads as its English source.
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      qint64 n = -1) const;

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
    explicit AppL10n(QString localeName);

private:
    QString localeName_;
    // Read-only once loaded: one AppL10n serves every thread.
    std::shared_ptr<const QTranslator> catalogue_;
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
