#pragma once
// The office's firm record (one row of "firms" per team): its name, whether it is an accounting
// office and which company is its own; findOfficeCompany, which only reads which company that is,
// and ensureOfficeCompany, which records or makes it on the user's word.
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

// What is known of the office's own company without asking the user. A company becomes the
// office's own only on the user's word: the firm's record names it, or the firm applied for it as
// its own business ("own"), or the user answered yes when asked about it.
struct OfficeCompanyLookUp {
    // The office's own company: the recorded one while it is among the firm's companies that are
    // not archived, else the company of the firm's approved "own" application.
    std::optional<Company> company;
    // The company came from an application and the firm's record does not name it yet.
    bool fromApplication = false;
    // Without a company: the firm's only company (of the firm itself, never an invited one), which
    // the user may be asked about once; none after he answered that it is a client.
    std::optional<Company> candidate;
};

// Reads the companies, the firm's record and its applications; writes nothing. None of anything
// without a team id.
QCoro::Task<OfficeCompanyLookUp> findOfficeCompany(Ref ref);

// The user's answer that `companyId` is one of the office's clients, not its own business:
// kept with the preferences so that the question is not asked again.
void declineOfficeCompany(Ref ref, const QString& companyId);

// The office's own company, recorded as such on the user's word, for "My business": the one that
// findOfficeCompany finds (recorded when it came from an application); else the candidate
// when `adoptCandidate` (the user said yes to it); else, without applications, a new company named
// after the firm, recorded as the office's own. None without a team id, and on the hosted backend
// when a new company would be needed (companies are made through applications there). The firm's
// only company is never taken without `adoptCandidate`.
QCoro::Task<std::optional<Company>> ensureOfficeCompany(Ref ref, bool adoptCandidate = false);

} // namespace merivane
