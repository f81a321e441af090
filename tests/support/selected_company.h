#pragma once
// A selected company fixed for a test: the selection that the company-scoped lists follow, without
// the companies list or the stored preference behind it.
#include "features/companies/data/companies_repository.h"

#include <memory>
#include <optional>

namespace merivane::testing {

class FixedSelectedCompany : public SelectedCompanyId {
public:
    explicit FixedSelectedCompany(std::optional<QString> id)
        : id_(std::move(id))
    {
    }
    std::optional<QString> build() override { return id_; }

private:
    std::optional<QString> id_;
};

// The override that makes `id` (or no company) the selected company.
inline Override selectedCompanyAt(std::optional<QString> id)
{
    return selectedCompanyIdProvider.overrideWith([id] { return std::make_shared<FixedSelectedCompany>(id); });
}

} // namespace merivane::testing
