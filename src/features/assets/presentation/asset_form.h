#pragma once
// The asset form: name, purchase date, category with the statutory rates, cost, useful life and
// account. Save checks the name and the cost and hands the asset on; the caller stores it.
#include "features/assets/presentation/asset_register.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace merivane {

class AppL10n;

class AssetForm : public QWidget {
    Q_OBJECT
public:
    using OnSave = std::function<void(FixedAsset asset)>;
    AssetForm(std::optional<FixedAsset> asset, QString companyId, QDate today, std::shared_ptr<const AppL10n> l10n,
              OnSave onSave, std::function<void()> onCancel, QWidget* parent = nullptr);
    AssetFormValues values() const;

private:
    void setValues(const AssetFormValues& values);
    bool validate();

    std::optional<FixedAsset> asset_;
    QString companyId_;
    std::shared_ptr<const AppL10n> l10n_;
    OnSave onSave_;
    QLineEdit* name_;
    QLabel* nameError_;
    QDateEdit* purchaseDate_;
    QComboBox* category_;
    QLineEdit* cost_;
    QLabel* costError_;
    QLineEdit* usefulLife_;
    QLineEdit* account_;
};

} // namespace merivane
