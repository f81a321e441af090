#pragma once
// NewestCompanies: the company records this program wrote last, each kept until the live companies
// list delivers that company again. A screen that copies a company before saving a change starts
// from here, so that a second change made before the list has caught up (the hosted list refetches
// a moment after a write) does not undo the first.
#include "core/state/providers.h"
#include "features/companies/domain/company.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace merivane {

class NewestCompanies {
public:
    // After a successful write of the whole record.
    void wrote(const Company& company) { written_.insert(company.id, company); }
    // The live list delivered these records: they are the newest now.
    void delivered(const QList<Company>& companies);
    // The record written last for the id while the list has not delivered it again, else the
    // list's record; none when neither knows the id.
    std::optional<Company> newest(const QString& id, const QList<Company>& listed) const;

private:
    QHash<QString, Company> written_;
};

// Lives for the whole run and follows companiesStreamProvider.
extern const Provider<std::shared_ptr<NewestCompanies>> newestCompaniesProvider;

} // namespace merivane
