#pragma once
// The fiscalisation requests: submitted and withdrawn by a company and watched live, listed in
// full and decided by the service's staff. Hosted: table "fiscal_requests", the procedures
// "fiscal_requests_list" and "fiscal_request_review" and the "notify-application" function; in
// memory on the demo backend.
#include "core/async/stream.h"
#include "core/state/providers.h"
#include "features/fiscal/domain/fiscal_request.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace merivane {

class SupabaseClient;

class FiscalRequestsRepository {
public:
    virtual ~FiscalRequestsRepository() = default;
    // One company's requests, live.
    virtual Stream<QList<FiscalRequest>> watch(QString companyId) = 0;
    // Every request of every company, with the company's name, NUI and code (staff only).
    virtual QCoro::Task<QList<FiscalRequest>> all() = 0;
    virtual QCoro::Task<> submit(FiscalRequest request) = 0;
    // Removes the request only while it is pending and only within its own company: a decided
    // request, or an id of another company, stays.
    virtual QCoro::Task<> withdraw(FiscalRequest request) = 0;
    virtual QCoro::Task<> review(QString id, bool approve, QString fiscalizationCode, QString note) = 0;
};

class SupabaseFiscalRequestsRepository : public FiscalRequestsRepository {
public:
    explicit SupabaseFiscalRequestsRepository(std::shared_ptr<SupabaseClient> client);
    // Newest first; requests without a creation time last.
    Stream<QList<FiscalRequest>> watch(QString companyId) override;
    QCoro::Task<QList<FiscalRequest>> all() override;
    // The people concerned are notified in the background; the submit does not wait for it.
    QCoro::Task<> submit(FiscalRequest request) override;
    QCoro::Task<> withdraw(FiscalRequest request) override;
    QCoro::Task<> review(QString id, bool approve, QString fiscalizationCode, QString note) override;

private:
    std::shared_ptr<SupabaseClient> client_;
    StreamController<Void> refresh_ = StreamController<Void>::broadcast();
};

// The demo backend's requests, for this run, oldest first.
class LocalFiscalRequestsRepository : public FiscalRequestsRepository {
public:
    LocalFiscalRequestsRepository();
    ~LocalFiscalRequestsRepository() override;
    Stream<QList<FiscalRequest>> watch(QString companyId) override;
    QCoro::Task<QList<FiscalRequest>> all() override;
    QCoro::Task<> submit(FiscalRequest request) override;
    QCoro::Task<> withdraw(FiscalRequest request) override;
    // Sets the decision of the first request with the id; an unknown id changes nothing.
    QCoro::Task<> review(QString id, bool approve, QString fiscalizationCode, QString note) override;

private:
    struct Store;
    std::unique_ptr<Store> store_;
};

// Kept for the run: hosted or demo by the backend choice.
extern const Provider<std::shared_ptr<FiscalRequestsRepository>> fiscalRequestsRepositoryProvider;
// The selected company's requests; one empty list while no company is selected.
extern const StreamProvider<QList<FiscalRequest>> fiscalRequestsProvider;

} // namespace merivane
