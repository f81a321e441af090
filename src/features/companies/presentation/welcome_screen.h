#pragma once
// WelcomeScreen: the first page of a new user, where he registers his own business. With
// applications (the hosted backend) it sends an application for the business; without them (the
// demo backend) it creates the company at once, makes it the office's own and names the office
// after it. Either way it ends on the home route.
#include "core/state/consumer_widget.h"
#include "features/business_units/domain/business_units.h"
#include "features/companies/domain/company.h"

#include <optional>

class QComboBox;
class QLabel;
class QToolButton;

namespace merivane {

class AppToggleRow;
class ArbkNameField;
class CertificatePicker;
class RaisedButton3D;
class TextFormField;
class UnitsEditor;
struct AppUser;
struct ArbkBusiness;

class WelcomeScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit WelcomeScreen(QWidget* parent = nullptr);
    bool isBusy() const { return busy_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void onPicked(const ArbkBusiness& business);
    void save();
    Company companyOf(const AppUser& user) const;
    void sendApplication(Company company);
    void createCompany(Company company, QString teamId);
    void linkOfficeCompany(QString companyId, QString teamId, QString name);
    void renameOffice(QString name);
    void stopWithError(const QString& message);
    void finish();
    void refresh();

    QLabel* strip_;
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* hint_;
    ArbkNameField* name_;
    QLabel* legalFormLabel_;
    QComboBox* legalForm_;
    TextFormField* nui_;
    TextFormField* fiscalNumber_;
    TextFormField* city_;
    AppToggleRow* vatRow_;
    TextFormField* vatNumber_;
    UnitsEditor* unitsEditor_;
    QWidget* applyOnly_;
    AppToggleRow* accountantRow_;
    TextFormField* accountantEmail_;
    CertificatePicker* certificatePicker_;
    QLabel* reviewNote_;
    RaisedButton3D* save_;
    QToolButton* signOut_;

    bool registeredForVat_ = false;
    bool hasAccountant_ = false;
    QList<BusinessUnit> units_ {BusinessUnit {}};
    bool showUnitErrors_ = false;
    std::optional<PickedCertificate> certificate_;
    bool busy_ = false;
    bool authLoading_ = false;
    // The id the new company is created under, chosen once: a retry after a later step failed
    // writes the same company again instead of a second one.
    QString draftId_;
    // The company that is already the office's own, so a retry does not link it again.
    QString linkedId_;
};

} // namespace merivane
