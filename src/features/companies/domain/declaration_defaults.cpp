/*
 * Reads and writes the four declaration flags as a JSON object, with each key written even when
 * its flag is false.
 */
#include "features/companies/domain/declaration_defaults.h"

namespace merivane {

namespace {
// The type is tested before get, which would throw on a value that is not a boolean.
bool isTrue(const nlohmann::ordered_json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}
} // namespace

DeclarationDefaults DeclarationDefaults::fromJson(const nlohmann::ordered_json& value)
{
    if (!value.is_object())
        return {};
    // Filled by position, so this order must follow the struct's members; swapped flags would
    // still compile.
    return DeclarationDefaults {isTrue(value, "zero"), isTrue(value, "zero_wages"), isTrue(value, "voluntary"),
                                isTrue(value, "wr_zero")};
}

nlohmann::ordered_json DeclarationDefaults::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["zero"] = zero;
    json["zero_wages"] = zeroWages;
    json["voluntary"] = voluntary;
    json["wr_zero"] = wrZero;
    return json;
}

} // namespace merivane
