#pragma once
// The companies the signed-in user sees, the one being worked on, and whether new companies go
// through an application.
#include "core/state/providers.h"
#include "features/companies/domain/company.h"

namespace merivane {

// The live list of the companies of the user's office; one empty list while signed out.
// For now it is always empty: the list from the companies repository comes with that repository.
extern const StreamProvider<QList<Company>> companiesStreamProvider;

// The id of the company being worked on: the one stored under "company_id" when it is in the
// user's list, else the first of the list; none while the list is empty or loading.
class SelectedCompanyId : public Notifier<std::optional<QString>> {
public:
    std::optional<QString> build() override;
    // Selects the company (not checked against the list) and remembers it on this computer.
    QCoro::Task<> select(QString id);
};
extern const NotifierProvider<SelectedCompanyId> selectedCompanyIdProvider;

// True when new companies are requested through an application (the hosted backend).
extern const Provider<bool> applyModeProvider;

} // namespace merivane
