#pragma once
// Company applications: submitted with their certificate, listed live for the applying firm, listed
// in full and reviewed by staff, withdrawn while pending. Hosted: table "company_applications",
// bucket "applications", two procedures and the "notify-application" function; in memory for the
// demo backend.
#include "core/async/stream.h"
#include "core/state/providers.h"
#include "features/applications/domain/company_application.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QUrl>

#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;

// Tells the service's "notify-application" mail function of an event of a record (of `table`
// when given; a company application otherwise). Nothing is sent but the ids; a failed notice is
// only logged, by its status or error, and never fails the write it follows.
QCoro::Task<> notifyApplicationEvent(std::shared_ptr<SupabaseClient> client, QString id, QString event, QString table = {});

class CompanyApplicationsRepository {
public:
    virtual ~CompanyApplicationsRepository() = default;
    // The firm's applications, live.
    virtual Stream<QList<CompanyApplication>> watchMine(QString firmId) = 0;
    // Every application (staff only).
    virtual QCoro::Task<QList<CompanyApplication>> all() = 0;
    // Stores the application; the certificate goes with it when both its bytes and name are given.
    virtual QCoro::Task<> submit(CompanyApplication application, std::optional<QByteArray> certificate,
                                 std::optional<QString> certificateName) = 0;
    // Approves or rejects; gives the id of the company created on approval.
    virtual QCoro::Task<std::optional<QString>> review(QString id, bool approve, QString note) = 0;
    virtual QCoro::Task<> withdraw(QString id) = 0;
    // A link to the certificate that works for a few minutes, or none without a certificate.
    virtual QCoro::Task<std::optional<QUrl>> certificateUrl(CompanyApplication application) = 0;
};

class SupabaseCompanyApplicationsRepository : public CompanyApplicationsRepository {
public:
    static constexpr int certificateLinkSeconds = 600;

    explicit SupabaseCompanyApplicationsRepository(std::shared_ptr<SupabaseClient> client);
    Stream<QList<CompanyApplication>> watchMine(QString firmId) override;
    QCoro::Task<QList<CompanyApplication>> all() override;
    QCoro::Task<> submit(CompanyApplication application, std::optional<QByteArray> certificate,
                         std::optional<QString> certificateName) override;
    QCoro::Task<std::optional<QString>> review(QString id, bool approve, QString note) override;
    QCoro::Task<> withdraw(QString id) override;
    QCoro::Task<std::optional<QUrl>> certificateUrl(CompanyApplication application) override;

private:
    std::shared_ptr<SupabaseClient> client_;
    StreamController<Void> refresh_ = StreamController<Void>::broadcast();
};

// The demo backend's applications: a list for this run, oldest first; nothing is uploaded and
// approving creates no company.
class LocalCompanyApplicationsRepository : public CompanyApplicationsRepository {
public:
    explicit LocalCompanyApplicationsRepository(std::function<QDateTime()> now);
    ~LocalCompanyApplicationsRepository() override;
    Stream<QList<CompanyApplication>> watchMine(QString firmId) override;
    QCoro::Task<QList<CompanyApplication>> all() override;
    QCoro::Task<> submit(CompanyApplication application, std::optional<QByteArray> certificate,
                         std::optional<QString> certificateName) override;
    QCoro::Task<std::optional<QString>> review(QString id, bool approve, QString note) override;
    QCoro::Task<> withdraw(QString id) override;
    QCoro::Task<std::optional<QUrl>> certificateUrl(CompanyApplication application) override;

private:
    struct Store;
    std::unique_ptr<Store> store_;
    std::function<QDateTime()> now_;
};

extern const Provider<std::shared_ptr<CompanyApplicationsRepository>> companyApplicationsRepositoryProvider;

// The live list of the applications of the user's firm (his team, or himself without one); one
// empty list while signed out.
extern const StreamProvider<QList<CompanyApplication>> myApplicationsProvider;

} // namespace merivane
