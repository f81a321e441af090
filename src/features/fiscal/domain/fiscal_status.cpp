/*
 * Derives a company's fiscal status from facts the caller has already loaded; nothing is fetched
 * or stored here. The requests are split into the newest unit request and the list of till
 * requests, and the done and pending flags are then read off those two.
 */
#include "features/fiscal/domain/fiscal_status.h"

namespace merivane {

std::optional<FiscalRequest> newestUnitRequest(const QList<FiscalRequest>& requests)
{
    std::optional<FiscalRequest> newest;
    for (const FiscalRequest& request : requests) {
        if (!request.isUnit())
            continue;
        // A request without a time replaces whatever was held, and a dated one cannot displace it:
        // 10:00, none, 11:00 yields the middle one. On equal times the later in the list wins.
        if (!newest || !request.createdAt || (newest->createdAt && *request.createdAt >= *newest->createdAt))
            newest = request;
    }
    return newest;
}

qint64 nextTillNumber(const QList<FiscalRequest>& requests)
{
    qint64 n = 1;
    for (const FiscalRequest& request : requests)
        if (!request.isUnit() && !request.isRejected())
            ++n;
    return n;
}

FiscalStatus fiscalStatusOf(bool hasCertificate, const QString& fiscalizationCode, const std::optional<FiscalDevice>& device,
                            bool hasCoupons, const QList<FiscalRequest>& requests)
{
    FiscalStatus s;
    s.hasCertificate = hasCertificate;
    s.hasCode = !fiscalizationCode.isEmpty();
    s.hasDevice = device.has_value();
    s.isProduction = device && device->isProduction();
    s.unitRequest = newestUnitRequest(requests);
    for (const FiscalRequest& request : requests)
        if (!request.isUnit())
            s.posRequests.append(request);
    s.posPending = std::any_of(s.posRequests.begin(), s.posRequests.end(), [](const FiscalRequest& r) { return r.isPending(); });
    s.unitDone = s.hasCode || s.hasDevice || (s.unitRequest && s.unitRequest->isApproved());
    s.unitPending = s.unitRequest && s.unitRequest->isPending();
    // A production till without coupons falls through to inTest.
    if (s.isProduction && hasCoupons)
        s.stage = FiscalStage::live;
    else if (s.hasDevice)
        s.stage = FiscalStage::inTest;
    else
        s.stage = FiscalStage::underReview;
    return s;
}

} // namespace merivane
