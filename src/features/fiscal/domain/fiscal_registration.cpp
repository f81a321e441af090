/*
 * Checks a registration form and works out how far the fiscalisation guide has come, without
 * sending or storing anything.
 */
#include "features/fiscal/domain/fiscal_registration.h"

namespace merivane {

std::optional<int> registrationNumberOf(const QString& text)
{
    bool ok = false;
    // " 12 " gives 12; an empty text, "1.5" or a number too large for int gives none.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QList<RegistrationProblem> registrationProblems(const FiscalRegistrationForm& form)
{
    QList<RegistrationProblem> problems;
    if (form.uploadMode) {
        if (!form.privateKeyPem.contains(QLatin1String("PRIVATE KEY")))
            problems << RegistrationProblem::privateKeyRequired;
        if (!form.certificatePem.contains(QLatin1String("CERTIFICATE")))
            problems << RegistrationProblem::certificateRequired;
    } else if (form.fiscalizationNo.trimmed().isEmpty()) {
        problems << RegistrationProblem::fiscalizationNoRequired;
    }
    // The application number is optional: blank passes, "12a" does not.
    if (!form.applicationId.trimmed().isEmpty() && !registrationNumberOf(form.applicationId))
        problems << RegistrationProblem::applicationIdNotWhole;
    return problems;
}

FiscalGuideSteps fiscalGuideSteps(const Company& company, const std::optional<FiscalDevice>& device, bool hasCoupons,
                                  const QString& unitNumber)
{
    FiscalGuideSteps steps;
    steps.code = !company.fiscalizationCode.trimmed().isEmpty() || (device && !device->fiscalizationNo.isEmpty());
    // Needs steps.code, so that is set first. A till that exists settles the unit whatever the
    // field says; otherwise the number must be at least 1, and unreadable text counts as 0.
    steps.unit = device.has_value() || (registrationNumberOf(unitNumber).value_or(0) >= 1 && steps.code);
    steps.till = device.has_value();
    steps.coupon = hasCoupons;
    return steps;
}

} // namespace merivane
