#pragma once
// NewestCompanies: the company records this program wrote last, each kept until the live companies
// list delivers that company at the same version or a later one. A screen that copies a company
// before saving a change starts from here, so that a second change made before the list has caught
// up (the hosted list refetches a moment after a write, and a refetch may have read the table
// before the write) starts from the record as written, not from an older one.
#include "core/state/providers.h"
#include "features/companies/domain/company.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace merivane {

class NewestCompanies {
public:
    // After a successful write: the company as stored, with its version.
    void wrote(const Company& company);
    // The live list delivered these records: each is the newest unless a later version was written.
    void delivered(const QList<Company>& companies);
    // The newer of the record written last for the id and the list's record (by version; the
    // list's when they are of one version); none when neither knows the id.
    std::optional<Company> newest(const QString& id, const QList<Company>& listed) const;

private:
    QHash<QString, Company> written_;
};

// Lives for the whole run and follows companiesStreamProvider.
extern const Provider<std::shared_ptr<NewestCompanies>> newestCompaniesProvider;

} // namespace merivane
