#pragma once
// Settings of one deployment beyond the backend's, read the way AppConfig reads those: first the
// environment, then backend.ini in the application's config folder, else the shipped value.
#include <QString>

namespace merivane {

class DeploymentSettings {
public:
    // The address companies write to about their fiscalisation: MERIVANE_FISCAL_CONTACT_EMAIL, else
    // "fiscal_contact_email" of the [service] group of backend.ini, else the service's own address.
    static QString fiscalContactEmail();
    // What every till puts before a cashier's id and PIN when it hashes the PIN. All tills of a
    // company must agree on it, so it ships with one value: MERIVANE_POS_PIN_PREFIX, else
    // "pin_prefix" of the [pos] group of backend.ini, else "dulsemak:".
    static QString posPinPrefix();
};

} // namespace merivane
