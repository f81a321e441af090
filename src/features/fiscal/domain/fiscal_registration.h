#pragma once
// The registration of a till with the tax authority as staff fill it in on the fiscal page, its
// checks and the request it sends; and the four steps of the fiscalisation guide.
#include "features/companies/domain/company.h"
#include "features/fiscal/domain/fiscal_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct FiscalRegistrationForm {
    QString environment = QStringLiteral("test");
    bool uploadMode = false;
    QString unitNumber = QStringLiteral("1");
    QString posNumber = QStringLiteral("1");
    QString operatorId;
    QString location;
    QString fiscalizationNo;
    QString applicationId;
    QString privateKeyPem;
    QString certificatePem;
};

// The fields whose text is refused, each with why.
enum class RegistrationProblem { fiscalizationNoRequired, privateKeyRequired, certificateRequired, applicationIdNotWhole };
QList<RegistrationProblem> registrationProblems(const FiscalRegistrationForm& form);

// The text read as a whole number, or none.
std::optional<int> registrationNumberOf(const QString& text);

// Which of the four steps are done: the code (on the company or the till), the unit number, the
// till and the first coupon.
struct FiscalGuideSteps {
    bool code = false;
    bool unit = false;
    bool till = false;
    bool coupon = false;
    bool operator==(const FiscalGuideSteps&) const = default;
};
FiscalGuideSteps fiscalGuideSteps(const Company& company, const std::optional<FiscalDevice>& device, bool hasCoupons,
                                  const QString& unitNumber);

} // namespace merivane
