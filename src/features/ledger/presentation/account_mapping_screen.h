#pragma once
// AccountMappingScreen: which account each posting purpose of the selected company posts to, group
// by group, with a drop-down per purpose and a reset to the defaults. Every change is stored at once;
// a change the store refuses is told and taken back.
#include "core/state/consumer_widget.h"
#include "features/ledger/domain/account_mapping.h"

#include <map>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class PageHeader;

class AccountMappingScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit AccountMappingScreen(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    void choose(AccountPurpose purpose, const QString& code);
    void save(const AccountMapping& mapping);
    // Shows `mapping` in the drop-downs and notes, as the choices to build on.
    void showStored(const AccountMapping& mapping);

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QPushButton* reset_ = nullptr;
    QString headerKey_;
    QString resetText_;
    struct PurposeRow {
        QComboBox* account;
        QLabel* defaultNote;
    };
    std::map<AccountPurpose, PurposeRow> rows_;
    AccountMapping shown_;
    std::optional<QString> companyId_;
};

} // namespace merivane
