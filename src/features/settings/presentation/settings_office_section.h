#pragma once
// The Office section of the settings: whether the firm keeps the books of other businesses, the
// office's name and the user's own name, the tax rates the program applies for the office's own
// company, and the way into the staff console for the service's staff.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppToggleRow;
class SectionTitle;
class TextFormField;

class OfficeSection : public ConsumerWidget {
    Q_OBJECT
public:
    explicit OfficeSection(QWidget* parent = nullptr);

    // The fields the settings screen fills once from the user and the office's name.
    TextFormField* officeName() const { return officeName_; }
    TextFormField* fullName() const { return fullName_; }
    AppToggleRow* officeMode() const { return officeMode_; }
    QPushButton* saveButton() const { return save_; }
    // The staff console's entry, shown only to the service's staff.
    QWidget* staffEntry() const { return staffEntry_; }
    // The company whose rates the facts card lists; none: the rates of a VAT-registered company in
    // the real regime, without a title.
    void setOwnCompany(const std::optional<Company>& company);

    // Saves the user's name, then the office's name when one is typed; "Profile saved" when that worked.
    QCoro::Task<bool> save();

protected:
    void build(WidgetRef& ref) override;

private:
    void showRates();
    // Stores the office mode of the firm; turning it off asks first, as it hides pages.
    QCoro::Task<> setOfficeMode(QString firmId, bool isOffice);

    SectionTitle* profileTitle_;
    SectionTitle* ratesTitle_;
    AppToggleRow* officeMode_ = nullptr;
    QVBoxLayout* officeModeSlot_;
    QLabel* profileHint_;
    TextFormField* officeName_;
    TextFormField* fullName_;
    TextFormField* email_;
    QPushButton* save_;
    QVBoxLayout* ratesSlot_;
    QWidget* rates_ = nullptr;
    QWidget* staffEntry_;
    QLabel* staffTitle_;
    QLabel* staffSubtitle_;
    std::optional<Company> ownCompany_;
    QString ratesShownFor_;
    bool hasTeam_ = false;
    QString modeLanguage_;
    std::optional<QString> modeTeam_;
};

} // namespace merivane
