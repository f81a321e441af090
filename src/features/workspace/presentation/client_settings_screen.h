#pragma once
// ClientSettingsScreen: one client's settings inside the client workspace: the modules it uses
// (and with them the workspace's menu), selling without stock, the outside accountants invited to
// keep its books, and what its invoices print about it (the profile, the stamp and signature).
// Every save starts from the newest known record of the client, and the controls that save the
// company wait while one save runs, so changes made one after the other all stay.
#include "core/state/consumer_widget.h"
#include "features/access/domain/accountant_invites.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AppToggleRow;
class CompanyInkPanel;
class CompanyProfilePanel;
class ModulePicker;

class ClientSettingsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    enum Segment { profileSegment = 0, inkSegment = 1 };

    explicit ClientSettingsScreen(QString companyId, QWidget* parent = nullptr);
    const QString& companyId() const { return companyId_; }
    bool isLoadingShown() const { return !sections_; }
    int segment() const { return segment_; }
    void setSegment(int segment);

    ModulePicker* modulePicker() const { return modules_; }
    AppToggleRow* stockToggle() const { return stock_; }
    CompanyProfilePanel* profilePanel() const;
    CompanyInkPanel* inkPanel() const;
    // The e-mails of the invitations listed now.
    QStringList listedInvites() const;
    QCoro::Task<> removeAccess(AccountantInvite invite);

protected:
    void build(WidgetRef& ref) override;

private:
    void buildUi(const AppL10n& t, const Company& client);
    void showInvites(const AppL10n& t, const QList<AccountantInvite>* invites);
    void showPanel(const Company& client);
    void saveModules(QList<CompanyModule> modules);
    void saveStock(bool allowed);

    QString companyId_;
    bool selectionChecked_ = false;
    int segment_ = profileSegment;
    std::optional<Company> client_;
    QString language_;
    QVBoxLayout* layout_;
    QWidget* loading_ = nullptr;
    QWidget* sections_ = nullptr;
    ModulePicker* modules_ = nullptr;
    AppToggleRow* stock_ = nullptr;
    QVBoxLayout* invites_ = nullptr;
    QList<AccountantInvite> shownInvites_;
    bool invitesShown_ = false;
    bool invitesLoaded_ = false;
    QList<QPushButton*> segments_;
    QVBoxLayout* panelSlot_ = nullptr;
    QWidget* panel_ = nullptr;
    int panelSegment_ = -1;
};

} // namespace merivane
