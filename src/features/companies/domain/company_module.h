#pragma once
// CompanyModule: the parts of the application a company uses, stored by name in the company row, and
// the modules a new company starts with from its business units' activities.
#include "features/business_units/domain/business_unit.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace merivane {

// In this order in pickers and menus.
enum class CompanyModule { accounting, sef, pos, rest, agent, rent, clinic };

QString toName(CompanyModule module);
// The module whose name equals `name` exactly (case included), or none.
std::optional<CompanyModule> companyModuleFromName(const QString& name);

// A stored "modules" value as an ordered set: the known names of a JSON array in their order, each
// once; {accounting} when the value is not an array or names no module.
QList<CompanyModule> parseAllModules(const nlohmann::ordered_json& value);

// The web address of the module's own web application; none for accounting and sef, which live
// only in this application.
std::optional<QString> appUrl(CompanyModule module);

// The modules a company starts with from its units' activities: accounting, then pos, rest, clinic
// and sef, each when an activity calls for it. No activity leads to agent or rent.
QList<CompanyModule> modulesFor(const QList<BusinessUnit>& units);

} // namespace merivane
