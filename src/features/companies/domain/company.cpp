/*
 * Holds the rules of a company record: how its tax regime is stored and resolved, which
 * presumptive rate follows, how its images are decoded and which fields a form may change. The
 * stored regime may be auto, so rate and filing questions go through regime(), which settles it
 * from the legal form.
 */
#include "features/companies/domain/company.h"

#include "features/law/domain/kosovo_tax.h"

namespace merivane {

QString toName(TaxRegime regime)
{
    switch (regime) {
    case TaxRegime::auto_:
        return {};
    case TaxRegime::real:
        return QStringLiteral("real");
    case TaxRegime::presumptiveTrade:
        return QStringLiteral("presumptive_trade");
    case TaxRegime::presumptiveServices:
        return QStringLiteral("presumptive_services");
    }
    return {};
}

TaxRegime taxRegimeFromName(const QString& name)
{
    // Comparing through toName keeps reading and writing on one set of texts. The match is exact,
    // so "Real" ends as auto.
    for (TaxRegime regime : {TaxRegime::real, TaxRegime::presumptiveTrade, TaxRegime::presumptiveServices}) {
        if (toName(regime) == name)
            return regime;
    }
    return TaxRegime::auto_;
}

TaxRegime Company::regime() const
{
    // An explicit choice wins over the legal form: a "B.I." company stored as real stays real.
    if (taxRegime != TaxRegime::auto_)
        return taxRegime;
    return legalForm == QLatin1String("B.I.") ? TaxRegime::presumptiveServices : TaxRegime::real;
}

std::optional<double> Company::presumptiveRate() const
{
    // Switches on the resolved regime, not the stored field: an auto company of form "B.I." gets
    // the services rate, one of form "SH.P.K." none. The auto_ case only completes the switch.
    switch (regime()) {
    case TaxRegime::presumptiveTrade:
        return KosovoTax::presumptiveTradeRate;
    case TaxRegime::presumptiveServices:
        return KosovoTax::presumptiveServicesRate;
    case TaxRegime::auto_:
    case TaxRegime::real:
        break;
    }
    return std::nullopt;
}

bool Company::hasAny(const QList<CompanyModule>& wanted) const
{
    // An empty list asks for nothing, so it passes even for a company without modules; the loop
    // alone would answer false.
    if (wanted.isEmpty())
        return true;
    for (CompanyModule module : wanted) {
        if (has(module))
            return true;
    }
    return false;
}

std::optional<QByteArray> imageBytesOf(const std::optional<QString>& base64)
{
    // An empty text would decode successfully to zero bytes, so it is turned away here to count as
    // no image.
    if (!base64 || base64->isEmpty())
        return std::nullopt;
    // Without the abort option, invalid characters would be skipped and damaged bytes returned.
    auto decoded = QByteArray::fromBase64Encoding(base64->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // toLatin1 maps every character beyond Latin-1 to '?', which strict decoding rejects too.
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<QByteArray> Company::logoBytes() const
{
    return imageBytesOf(logoBase64);
}

std::optional<QByteArray> Company::stampBytes() const
{
    return imageBytesOf(stampBase64);
}

std::optional<QByteArray> Company::signatureBytes() const
{
    return imageBytesOf(signatureBase64);
}

void takeFormFields(Company& record, const Company& form)
{
    record.name = form.name.trimmed();
    record.nui = form.nui.trimmed();
    record.fiscalNumber = form.fiscalNumber.trimmed();
    record.vatNumber = form.vatNumber.trimmed();
    record.address = form.address.trimmed();
    record.city = form.city.trimmed();
    record.email = form.email.trimmed();
    record.phone = form.phone.trimmed();
    record.bankName = form.bankName.trimmed();
    record.iban = form.iban.trimmed();
    record.invoicePrefix = form.invoicePrefix.trimmed();
    record.invoiceFooter = form.invoiceFooter.trimmed();
    record.tradeName = form.tradeName.trimmed();
    record.representative = form.representative.trimmed();
    record.isVatRegistered = form.isVatRegistered;
    // Copied untrimmed, and regime() compares it exactly: "B.I. " with a trailing blank would
    // resolve to real.
    record.legalForm = form.legalForm;
    record.sector = form.sector;
    record.units = form.units;
    record.invoiceDesign = form.invoiceDesign;
    record.taxRegime = form.taxRegime;
    record.modules = form.modules;
}

} // namespace merivane
