#include "features/companies/data/firm_rows.h"

namespace merivane {

// The list is compared with the previous one (providers of equal values do not notify), so a new
// delivery of the same companies restarts none of the office-wide lists: each restart would cost
// a fetch of every kind.
const Provider<QList<QString>> firmCompanyIdsProvider = Provider<QList<QString>>("firmCompanyIdsProvider", [](Ref& ref) {
                                                            QList<QString> ids;
                                                            const QList<Company> companies = ref.watch(firmCompaniesProvider);
                                                            for (const Company& company : companies)
                                                                ids.append(company.id);
                                                            return ids;
                                                        }).keepAlive();

} // namespace merivane
