#pragma once
// Where a company's fiscalisation stands, from its certificate, fiscalisation code, till, coupons
// and its requests to staff: what the fiscal status card shows step by step.
#include "features/fiscal/domain/fiscal_records.h"
#include "features/fiscal/domain/fiscal_request.h"

#include <optional>

namespace merivane {

enum class FiscalStage { live, inTest, underReview };

struct FiscalStatus {
    bool hasCertificate = false;
    bool hasCode = false;
    bool hasDevice = false;
    bool isProduction = false;
    std::optional<FiscalRequest> unitRequest; // the newest unit request
    QList<FiscalRequest> posRequests;         // till requests, in the list's order
    bool posPending = false;
    bool unitDone = false;
    bool unitPending = false;
    FiscalStage stage = FiscalStage::underReview;
};

// The requests are the company's own. A unit counts as done once the company carries a code, has a
// till, or its newest unit request was approved; the stage is live only with a production till
// that has issued a coupon.
FiscalStatus fiscalStatusOf(bool hasCertificate, const QString& fiscalizationCode, const std::optional<FiscalDevice>& device,
                            bool hasCoupons, const QList<FiscalRequest>& requests);

// The newest unit request: the latest creation time; one not yet read back (no time) is the newest,
// and among several without a time the last of the list.
std::optional<FiscalRequest> newestUnitRequest(const QList<FiscalRequest>& requests);

// The till number a new till request proposes: 1 + the till requests that were not rejected.
qint64 nextTillNumber(const QList<FiscalRequest>& requests);

} // namespace merivane
