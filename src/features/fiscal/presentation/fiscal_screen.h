#pragma once
// FiscalScreen: the fiscal page of one company. Its own users see how far its fiscalisation has
// come and export the SEF log; staff also register its till with the tax authority (the guide,
// the till's facts, the registration form). The page watches the tills and coupons of its own
// company, whichever company is selected.
#include "core/async/stream.h"
#include "core/state/consumer_widget.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/fiscal/domain/fiscal_registration.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

class AppSwitch;
class ButtonSpinner;
class FiscalGuideCard;
class PageHeader;
class SectionTitle;
class TextFormField;

// The request of a valid form: unit and POS numbers that are not whole numbers send 1; a blank
// application id sends none; the PEM texts go only in upload mode.
FiscalOnboarding onboardingOf(const FiscalRegistrationForm& form, const QString& companyId);

class FiscalScreen : public ConsumerWidget {
    Q_OBJECT
public:
    FiscalScreen(QString companyId, bool inClientWorkspace, QWidget* parent = nullptr);
    ~FiscalScreen() override;

    FiscalRegistrationForm form() const;
    FiscalGuideCard* guideCard() const { return guide_; }
    QWidget* registrationCard() const { return registration_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // Fills the fiscalisation number with `code` when it holds only blanks, then scrolls the
    // registration card into view.
    void goToForm(const QString& code);
    QCoro::Task<> submit();

protected:
    void build(WidgetRef& ref) override;

private:
    void watchOwnCompany();
    void showForm();
    void showMessage(const QString& text, bool failed);
    QWidget* buildRegistrationCard();
    QWidget* buildNeedsCard();

    QString companyId_;
    bool inClientWorkspace_;
    std::optional<FiscalDevice> device_;
    bool hasCoupons_ = false;
    bool devicesKnown_ = false;
    Subscription devices_;
    Subscription coupons_;
    bool prefilled_ = false;
    bool busy_ = false;
    std::optional<Company> company_;

    QStackedWidget* stack_;
    QWidget* statusPage_;
    QVBoxLayout* statusSlot_;
    QPushButton* statusExport_;
    QScrollArea* scroll_;
    PageHeader* header_ = nullptr;
    QVBoxLayout* headerSlot_;
    QPushButton* headerExport_;
    QVBoxLayout* cardSlot_;
    SectionTitle* technical_;
    FiscalGuideCard* guide_;
    QVBoxLayout* factsSlot_;
    SectionTitle* registered_;
    SectionTitle* registerTitle_;
    QWidget* registration_;
    QLabel* message_;
    QButtonGroup* environment_;
    TextFormField* unit_;
    TextFormField* pos_;
    TextFormField* operator_;
    TextFormField* location_;
    AppSwitch* upload_;
    QLabel* uploadHint_;
    QWidget* pemFields_;
    QPlainTextEdit* privateKey_;
    QLabel* privateKeyError_;
    QPlainTextEdit* certificate_;
    QLabel* certificateError_;
    TextFormField* fiscalizationNo_;
    TextFormField* applicationId_;
    QPushButton* register_;
    ButtonSpinner* spinner_;
};

} // namespace merivane
