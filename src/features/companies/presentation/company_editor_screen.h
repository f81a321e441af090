#pragma once
// CompanyEditorScreen: the whole form of one company: its modules, identification, tax regime,
// business units, contact and bank data, invoice prefix, footer and invoice design. It edits a
// stored company, adds a new one (or applies for it while new companies go through the staff's
// review), and takes the user's own business during the welcome journey. It stores nothing before
// Save, except the logo, which the letterhead card stores by itself.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QMap>

#include <memory>
#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

class AppCard;
class AppToggleRow;
class ArbkNameField;
class EmptyState;
class InvoiceDesignPanel;
class LetterheadCard;
class ModulePicker;
class PageHeader;
class TextFormField;
class UnitsEditor;
struct ArbkBusiness;

// The label of the first tax-regime choice, the one decided by the legal form.
QString autoRegimeLabel(const AppL10n& t, const QString& legalForm);

class CompanyEditorScreen : public ConsumerWidget {
    Q_OBJECT
public:
    // The keys of the form's one-line texts.
    static const QStringList& fieldKeys();

    CompanyEditorScreen(std::optional<QString> companyId, bool fromWelcome, QWidget* parent = nullptr);
    const std::optional<QString>& companyId() const { return companyId_; }
    bool fromWelcome() const { return fromWelcome_; }
    // The form holds its start values (new company) or the stored company's.
    bool isLoaded() const { return loaded_; }
    bool showsNotInOffice() const;
    // The company the form describes as it stands (what a new company is saved as).
    Company formCompany() const;

    TextFormField* field(const QString& key) const { return fields_.value(key); }
    ArbkNameField* nameField() const { return name_; }
    QComboBox* legalFormBox() const { return legalForm_; }
    QComboBox* sectorBox() const { return sector_; }
    QComboBox* regimeBox() const { return regime_; }
    AppToggleRow* vatRow() const { return vatRow_; }
    QPlainTextEdit* footerInput() const { return footer_; }
    ModulePicker* modulePicker() const { return modules_; }
    UnitsEditor* unitsEditor() const { return units_; }
    InvoiceDesignPanel* designPanel() const { return design_; }
    LetterheadCard* letterhead() const { return letterhead_; }
    QPushButton* headerSave() const { return save_; }
    QPushButton* bottomSave() const { return bottomSave_; }
    QPushButton* fiscalButton() const { return fiscal_; }
    PageHeader* header() const { return header_; }

    // What both Save buttons do: validate, then store, apply or add, and leave the page.
    QCoro::Task<bool> save();

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    QWidget* makeHeader();
    AppCard* makeModulesCard();
    AppCard* makeDetailsCard();
    AppCard* makeDesignCard();
    void retranslate(const AppL10n& t);
    void load(const QList<Company>& companies);
    void fill(const Company& company);
    void onPicked(const ArbkBusiness& business);
    void showRegimeLabels();
    void refreshButtons();
    void place();
    void failed(const std::shared_ptr<const AppL10n>& l10n);
    void goNamed(const QString& route, const QMap<QString, QString>& parameters = {});

    std::optional<QString> companyId_;
    bool fromWelcome_;
    bool loaded_ = false;
    bool listDelivered_ = false;
    bool saving_ = false;
    bool controllerBusy_ = false;
    std::optional<Company> loadedCompany_;
    // The record the letterhead card shows and the design panel's logo question reads.
    std::optional<Company> current_;
    QList<CompanyModule> moduleSet_ {CompanyModule::accounting};
    QList<BusinessUnit> unitList_;
    InvoiceDesign designValue_;
    QString draftId_; // the id a new company is added under, the same for every attempt
    QString language_;

    QStackedWidget* pages_ = nullptr;
    PageHeader* header_ = nullptr;
    QPushButton* fiscal_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* bottomSave_ = nullptr;
    QLabel* modulesTitle_ = nullptr;
    QLabel* modulesLine_ = nullptr;
    ModulePicker* modules_ = nullptr;
    QLabel* detailsTitle_ = nullptr;
    ArbkNameField* name_ = nullptr;
    QLabel* legalFormLabel_ = nullptr;
    QComboBox* legalForm_ = nullptr;
    QLabel* sectorLabel_ = nullptr;
    QComboBox* sector_ = nullptr;
    QLabel* sectorHelp_ = nullptr;
    UnitsEditor* units_ = nullptr;
    QLabel* regimeLabel_ = nullptr;
    QComboBox* regime_ = nullptr;
    QLabel* regimeHelp_ = nullptr;
    AppToggleRow* vatRow_ = nullptr;
    QHash<QString, TextFormField*> fields_;
    QList<QBoxLayout*> rows_;
    QVBoxLayout* letterheadSlot_ = nullptr;
    LetterheadCard* letterhead_ = nullptr;
    QLabel* designTitle_ = nullptr;
    QLabel* footerLabel_ = nullptr;
    QPlainTextEdit* footer_ = nullptr;
    QLabel* footerHelp_ = nullptr;
    InvoiceDesignPanel* design_ = nullptr;
    EmptyState* notInOffice_ = nullptr;
    QPushButton* toCompanies_ = nullptr;
};

} // namespace merivane
