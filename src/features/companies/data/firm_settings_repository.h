#pragma once
// The office's firm record (one row of "firms" per team): its name, whether it is an accounting
// office and which company is its own; and ensureOfficeCompany, which finds or makes that company.
#include "core/async/stream.h"
#include "core/data/row.h"
#include "core/state/async_value.h"
#include "core/state/providers.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <memory>

namespace merivane {

class SupabaseClient;

class FirmSettingsRepository {
public:
    virtual ~FirmSettingsRepository() = default;
    virtual Stream<QString> watchName(const QString& firmId) = 0;
    virtual Stream<bool> watchIsOffice(const QString& firmId) = 0;
    virtual Stream<std::optional<QString>> watchOfficeCompany(const QString& firmId) = 0;
    virtual QCoro::Task<> setIsOffice(QString firmId, bool isOffice) = 0;
    virtual QCoro::Task<> setOfficeCompany(QString firmId, QString companyId) = 0;
};

// Reads and updates the firm's row; never creates one (the service holds one per team).
class SupabaseFirmSettingsRepository : public FirmSettingsRepository {
public:
    SupabaseFirmSettingsRepository(std::shared_ptr<SupabaseClient> client,
                                   StreamController<Void> refresh = StreamController<Void>::broadcast());
    Stream<QString> watchName(const QString& firmId) override;
    Stream<bool> watchIsOffice(const QString& firmId) override;
    Stream<std::optional<QString>> watchOfficeCompany(const QString& firmId) override;
    QCoro::Task<> setIsOffice(QString firmId, bool isOffice) override;
    QCoro::Task<> setOfficeCompany(QString firmId, QString companyId) override;

private:
    QCoro::Task<> update(QString firmId, Row changes);

    std::shared_ptr<SupabaseClient> client_;
    StreamController<Void> refresh_;
};

// The demo backend's firms: every firm is named "Zyra demo" and is an office until told otherwise.
class LocalFirmSettingsRepository : public FirmSettingsRepository {
public:
    Stream<QString> watchName(const QString& firmId) override;
    Stream<bool> watchIsOffice(const QString& firmId) override;
    Stream<std::optional<QString>> watchOfficeCompany(const QString& firmId) override;
    QCoro::Task<> setIsOffice(QString firmId, bool isOffice) override;
    QCoro::Task<> setOfficeCompany(QString firmId, QString companyId) override;

private:
    // Shared with the open watches, which read the stored value when they start.
    struct State {
        QHash<QString, bool> isOffice;
        QHash<QString, std::optional<QString>> officeCompany;
        StreamController<std::pair<QString, bool>> isOfficeChanges = StreamController<std::pair<QString, bool>>::broadcast();
        StreamController<std::pair<QString, std::optional<QString>>> officeCompanyChanges =
            StreamController<std::pair<QString, std::optional<QString>>>::broadcast();
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

extern const Provider<std::shared_ptr<FirmSettingsRepository>> firmSettingsRepositoryProvider;

// The firm's name; "" without a team id.
extern const StreamProvider<QString> firmNameProvider;
// Whether the user's firm keeps the books of client companies; false without a team id.
extern const StreamProvider<bool> firmIsOfficeProvider;
// The id of the office's own company, or none; none without a team id.
extern const StreamProvider<std::optional<QString>> officeCompanyIdProvider;

// The office's own company: the stored one while it is among the firm's companies, else the firm's
// only company (when it is the firm's own, never one of another firm), else a new company named
// after the firm, which becomes the office's own. None without a team id, and on the hosted backend
// when a new company would be needed (companies are made through applications there).
QCoro::Task<std::optional<Company>> ensureOfficeCompany(Ref ref);

} // namespace merivane
