#pragma once
// The two dialogs through which a company asks the service's staff to register its business unit
// or one till with the tax authority. Each submits one pending request and tells how it went.
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace merivane {

// A note for staff, then "Send the request": submits a unit request. Cancel sends nothing.
QCoro::Task<> showFiscalUnitRequestDialog(QWidget* context, Company company);
// The till's name, number, where it runs and the address for its code, each checked before it
// sends; proposes the next till number of the company's requests.
QCoro::Task<> showFiscalPosRequestDialog(QWidget* context, Company company);

} // namespace merivane
