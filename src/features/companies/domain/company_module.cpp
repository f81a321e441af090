/*
 * Maps modules to their stored names and back, and picks the modules and web addresses that go
 * with a company. toName is the one source of the spellings: companyModuleFromName searches by it,
 * parseAllModules reads stored lists through that search, and appUrl uses the name as a path
 * segment.
 */
#include "features/companies/domain/company_module.h"

#include "core/config/app_config.h"

#include <QSet>

namespace merivane {

namespace {
// The modules that companyModuleFromName can find. A new module has to be added here and in
// toName, otherwise its stored name is not recognised on reading.
constexpr CompanyModule allModules[] = {CompanyModule::accounting, CompanyModule::sef,   CompanyModule::pos,
                                        CompanyModule::rest,       CompanyModule::agent, CompanyModule::rent,
                                        CompanyModule::clinic};
} // namespace

// These texts are stored in company rows, so changing one makes parseAllModules drop the entries
// already saved.
QString toName(CompanyModule module)
{
    switch (module) {
    case CompanyModule::accounting:
        return QStringLiteral("accounting");
    case CompanyModule::sef:
        return QStringLiteral("sef");
    case CompanyModule::pos:
        return QStringLiteral("pos");
    case CompanyModule::rest:
        return QStringLiteral("rest");
    case CompanyModule::agent:
        return QStringLiteral("agent");
    case CompanyModule::rent:
        return QStringLiteral("rent");
    case CompanyModule::clinic:
        return QStringLiteral("clinic");
    }
    return {};
}

std::optional<CompanyModule> companyModuleFromName(const QString& name)
{
    for (CompanyModule module : allModules) {
        if (toName(module) == name)
            return module;
    }
    return std::nullopt;
}

QList<CompanyModule> parseAllModules(const nlohmann::ordered_json& value)
{
    QList<CompanyModule> modules;
    if (value.is_array()) {
        for (const auto& element : value) {
            if (element.is_null())
                continue;
            // Elements are matched by their text: a number or an object names no module.
            const QString text = element.is_string() ? QString::fromStdString(element.get<std::string>())
                                                     : QString::fromStdString(element.dump());
            const auto module = companyModuleFromName(text);
            // Unknown names are passed over and a repeat keeps its first place: ["pos", "x",
            // "rest", "pos"] gives pos, rest.
            if (module && !modules.contains(*module))
                modules.append(*module);
        }
    }
    // Accounting is only a fallback here; a stored ["pos"] stays pos alone.
    if (modules.isEmpty())
        modules.append(CompanyModule::accounting);
    return modules;
}

std::optional<QString> appUrl(CompanyModule module)
{
    // The module apps are served under the product's web origin, which a deployment sets.
    switch (module) {
    case CompanyModule::accounting:
    case CompanyModule::sef:
        return std::nullopt;
    case CompanyModule::pos:
    case CompanyModule::rest:
    case CompanyModule::agent:
    case CompanyModule::rent:
    case CompanyModule::clinic:
        // For pos this is the web origin followed by "/pos/".
        return AppConfig::webOrigin() + u'/' + toName(module) + u'/';
    }
    return std::nullopt;
}

QList<CompanyModule> modulesFor(const QList<BusinessUnit>& units)
{
    // Activities of all units are pooled first, so two units with the same activity still add a
    // module once.
    QSet<QString> codes;
    for (const BusinessUnit& unit : units) {
        for (const QString& code : unit.activities)
            codes.insert(code);
    }
    const auto any = [&codes](std::initializer_list<const char*> wanted) {
        for (const char* code : wanted) {
            if (codes.contains(QLatin1String(code)))
                return true;
        }
        return false;
    };
    // The order of the tests is the order of the result: units with "beauty" and "retail" give
    // accounting, pos, sef.
    QList<CompanyModule> modules {CompanyModule::accounting};
    if (any({"retail", "market", "wholesale", "pharmacy", "parts", "warehouse"}))
        modules.append(CompanyModule::pos);
    if (any({"catering"}))
        modules.append(CompanyModule::rest);
    if (any({"clinic"}))
        modules.append(CompanyModule::clinic);
    if (any({"services", "beauty", "construction", "vehicles"}))
        modules.append(CompanyModule::sef);
    return modules;
}

} // namespace merivane
