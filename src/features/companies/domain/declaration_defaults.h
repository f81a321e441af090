#pragma once
// DeclarationDefaults: a company's presets for its monthly wage (WM) and rent withholding (WR)
// declarations.
#include <nlohmann/json.hpp>

namespace merivane {

struct DeclarationDefaults {
    bool zero = false;      // file with zero (WM and WR)
    bool zeroWages = false; // WM: no workers, no wages
    bool voluntary = false; // WM: voluntary contribution / other
    bool wrZero = false;    // WR with zero

    // A flag is set only by the JSON boolean true; anything else (the text "true" included) is false.
    static DeclarationDefaults fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;

    bool operator==(const DeclarationDefaults&) const = default;
};

} // namespace merivane
