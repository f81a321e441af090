#pragma once
// The new-client wizard: a modal dialog in four steps (Identity, Contact, Finances, Summary) that
// collects a client company's identification, business units, contact and bank data and then
// either sends an application for it (while new companies go through the staff's review) or
// creates it at once. Nothing is stored before its final button.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/business_units/domain/business_units.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>

#include <optional>

class QComboBox;
class QCompleter;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace merivane {

class AppToggleRow;
class ArbkNameField;
class CertificatePicker;
class TextFormField;
class UnitsEditor;
struct ArbkBusiness;

// The bank names offered for the typed text: those whose lower-cased form contains it lower-cased,
// in the list's order (all of them for an empty text).
QStringList bankSuggestions(const QStringList& names, const QString& typed);

class NewClientWizard : public ConsumerWidget {
    Q_OBJECT
public:
    enum Step { identity, contact, finances, summary };

    // The texts are taken once: behind the modal wizard the language cannot change.
    NewClientWizard(QDialog* dialog, std::shared_ptr<const AppL10n> l10n, QWidget* parent = nullptr);
    int step() const { return step_; }
    bool isBusy() const { return busy_; }
    // The company the final action stores or applies for, as the input stands.
    Company company() const;
    // The nine rows of the Summary as (label, value) pairs.
    QList<std::pair<QString, QString>> summaryRows() const;
    QCompleter* bankCompleter() const { return bankCompleter_; }

    void next();
    void back();

protected:
    void build(WidgetRef& ref) override;

private:
    QWidget* identityStep();
    QWidget* contactStep();
    QWidget* financeStep();
    QWidget* summaryStep();
    QWidget* footer();
    void onPicked(const ArbkBusiness& business);
    void showStep(int step);
    void refresh();
    void refreshSummary();
    void finish();
    QCoro::Task<> create();
    void failed(const std::optional<QString>& error);

    QPointer<QDialog> dialog_;
    std::shared_ptr<const AppL10n> l10n_;
    bool applyMode_ = false;
    int step_ = identity;
    bool busy_ = false;
    QString draftId_; // the id a new company is added under, the same for every attempt
    bool showUnitErrors_ = false;
    bool registeredForVat_ = false;
    QList<BusinessUnit> units_ {BusinessUnit {}};
    std::optional<PickedCertificate> certificate_;
    QStringList banks_;

    QWidget* stepper_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    ArbkNameField* name_ = nullptr;
    TextFormField* nui_ = nullptr;
    QLabel* legalFormLabel_ = nullptr;
    QComboBox* legalForm_ = nullptr;
    UnitsEditor* unitsEditor_ = nullptr;
    TextFormField* address_ = nullptr;
    TextFormField* city_ = nullptr;
    TextFormField* email_ = nullptr;
    TextFormField* phone_ = nullptr;
    AppToggleRow* vatRow_ = nullptr;
    TextFormField* fiscalNumber_ = nullptr;
    TextFormField* vatNumber_ = nullptr;
    TextFormField* bank_ = nullptr;
    QCompleter* bankCompleter_ = nullptr;
    TextFormField* iban_ = nullptr;
    QWidget* summaryRows_ = nullptr;
    QWidget* applyPart_ = nullptr;
    CertificatePicker* certificatePicker_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QLabel* reviewLine_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* primary_ = nullptr;
};

// Opens the wizard over the window of `context` and ends when it closes.
QCoro::Task<> showNewClientWizard(QWidget* context);

} // namespace merivane
