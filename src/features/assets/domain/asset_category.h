#pragma once
// AssetCategory: the statutory categories of fixed assets, each with its straight-line yearly rate,
// useful life in years and default asset account; stored by name.
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

class AssetCategory {
public:
    // Declaration order is the order of every list and choice of categories.
    enum Value { buildings, machinery, vehicles, equipment, furniture, land, other };

    constexpr AssetCategory(Value value = other)
        : value_(value)
    {
    }
    constexpr Value value() const { return value_; }

    // The yearly straight-line rate (0.2 is 20 % a year); 0 for land.
    double rate() const;
    // 1 / rate rounded half away from zero; 0 when the rate is 0.
    int years() const;
    // The ledger account an asset of this category is held on by default.
    QString account() const;
    // The stored name ("vehicles").
    QString name() const;

    // The category whose name equals `name` exactly (case matters); `other` for anything else.
    static AssetCategory parse(const std::optional<QString>& name);
    // The category an asset's name or category text points to, by keywords; `other` when none does.
    static AssetCategory guess(const QString& text);
    static const QList<AssetCategory>& all();

    bool operator==(const AssetCategory&) const = default;

private:
    Value value_;
};

} // namespace merivane
