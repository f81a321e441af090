#pragma once
// Company: a business whose books the system keeps (an office's client, the office's own company,
// or the one company of a business keeping its own books), with its tax regime and modules.
#include "features/business_units/domain/business_unit.h"
#include "features/companies/domain/company_module.h"
#include "features/companies/domain/declaration_defaults.h"
#include "features/companies/domain/invoice_design.h"
#include "features/companies/domain/rent_settings.h"
#include "core/data/row_version.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// The income-tax regime. auto is decided by the legal form (see Company::regime).
enum class TaxRegime { auto_, real, presumptiveTrade, presumptiveServices };

// The stored text: "" for auto, else "real", "presumptive_trade", "presumptive_services".
QString toName(TaxRegime regime);
// Exactly one of the three stored texts gives its regime; anything else is auto.
TaxRegime taxRegimeFromName(const QString& name);

struct Company {
    QString id;
    QString firmId; // the team id of the office that keeps the books
    QString name;
    QString nui;
    QString fiscalNumber;
    QString vatNumber;
    bool isVatRegistered = true;
    QString address;
    QString city;
    QString email;
    QString phone;
    QString bankName;
    QString iban;
    QString invoicePrefix;
    QString legalForm = QStringLiteral("SH.P.K.");
    int fiscalYearStartMonth = 1;
    std::optional<QString> logoPath; // read and carried, never written
    std::optional<QString> logoBase64;
    InvoiceDesign invoiceDesign;
    RentSettings rentalSettings;
    QString invoiceFooter;
    std::optional<QString> stampBase64;
    std::optional<QString> signatureBase64;
    DeclarationDefaults declarationDefaults;
    bool isArchived = false;
    QString sector; // "pharmacy", "weapons", "rentacar" or "" for a general business
    QString tradeName;
    QString representative;
    TaxRegime taxRegime = TaxRegime::auto_;
    QString fiscalizationCode;
    bool allowNegativeStock = false;
    QList<BusinessUnit> units;
    QList<CompanyModule> modules {CompanyModule::accounting}; // ordered set, in the order added

    // The effective regime: the stored one, or for auto presumptive services when the legal form is
    // exactly "B.I." (individual business), else real.
    TaxRegime regime() const;
    bool isPresumptive() const { return regime() != TaxRegime::real; }
    bool filesCorporate() const { return regime() == TaxRegime::real; }
    // 0.03 for trade, 0.09 for services; none for the real regime.
    std::optional<double> presumptiveRate() const;

    bool has(CompanyModule module) const { return modules.contains(module); }
    // True for an empty set, else when the company has at least one of the modules.
    bool hasAny(const QList<CompanyModule>& wanted) const;

    bool isPharmacy() const { return sector == QLatin1String("pharmacy"); }
    bool isWeapons() const { return sector == QLatin1String("weapons"); }
    bool isRentACar() const { return sector == QLatin1String("rentacar"); }

    bool hasLogo() const { return logoBase64 && !logoBase64->isEmpty(); }
    bool hasStamp() const { return stampBase64 && !stampBase64->isEmpty(); }
    bool hasSignature() const { return signatureBase64 && !signatureBase64->isEmpty(); }
    // The image bytes; none when there is no image or its text is not valid base64.
    std::optional<QByteArray> logoBytes() const;
    std::optional<QByteArray> stampBytes() const;
    std::optional<QByteArray> signatureBytes() const;

    RowVersion version; // the stored version it was read at (not part of its value)

    bool operator==(const Company&) const = default;
};

// The bytes of a base64 text, decoded strictly: none for an absent or empty text and for one that
// is not valid base64 (a damaged image is dropped rather than shown half).
std::optional<QByteArray> imageBytesOf(const std::optional<QString>& base64);

// Puts what the company form edits onto `record`: its texts trimmed, the VAT switch, legal form,
// line of business, units, invoice design, tax regime and modules. Everything else of the record
// (id, firm, images, presets, archived flag …) stays as it is.
void takeFormFields(Company& record, const Company& form);

} // namespace merivane
