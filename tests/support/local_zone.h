#pragma once
// Runs a test in a chosen local time zone and restores the previous one afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace merivane::testing {

class LocalZone {
public:
    explicit LocalZone(const char* zone)
        : previous_(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone()
    {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace merivane::testing
