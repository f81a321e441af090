#pragma once
// FiscalScreen: the fiscal page of one company. Its own users see how far its fiscalisation has
// come and export the SEF log; staff also register its till with the tax authority (the guide,
// the till's facts, the registration form). The page watches the tills and coupons of its own
// company, whichever company is selected.
#include "core/async/stream.h"
#include "core/state/consumer_widget.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/fiscal/domain/fiscal_registration.h"
#include "features/fiscal/presentation/fiscal_status_card.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

class AppL10n;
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
    // `openTillStaff` goes to the status card (see FiscalStatusCard).
    FiscalScreen(QString companyId, bool inClientWorkspace, TillStaffOpener openTillStaff = {}, QWidget* parent = nullptr);
    ~FiscalScreen() override;

    const QString& companyId() const { return companyId_; }
    bool inClientWorkspace() const { return inClientWorkspace_; }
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
    void buildUi(const AppL10n& t);
    void setForm(const FiscalRegistrationForm& form);
    void showForm();
    void showMessage(const QString& text, bool failed);
    QWidget* buildRegistrationCard();
    QWidget* buildNeedsCard();

    QString companyId_;
    bool inClientWorkspace_;
    TillStaffOpener openTillStaff_;
    std::optional<FiscalDevice> device_;
    bool hasCoupons_ = false;
    bool devicesKnown_ = false;
    Subscription devices_;
    Subscription coupons_;
    bool prefilled_ = false;
    bool selectionChecked_ = false; // the page's company was made the selected one, once
    bool busy_ = false;
    std::optional<Company> company_;

    QString shownLanguage_;
    QStackedWidget* stack_ = nullptr;
    QWidget* statusPage_ = nullptr;
    QVBoxLayout* statusSlot_ = nullptr;
    QPushButton* statusExport_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PageHeader* header_ = nullptr;
    QVBoxLayout* headerSlot_ = nullptr;
    QPushButton* headerExport_ = nullptr;
    QVBoxLayout* cardSlot_ = nullptr;
    SectionTitle* technical_ = nullptr;
    FiscalGuideCard* guide_ = nullptr;
    QVBoxLayout* factsSlot_ = nullptr;
    SectionTitle* registered_ = nullptr;
    SectionTitle* registerTitle_ = nullptr;
    QWidget* registration_ = nullptr;
    QLabel* message_ = nullptr;
    QButtonGroup* environment_ = nullptr;
    TextFormField* unit_ = nullptr;
    TextFormField* pos_ = nullptr;
    TextFormField* operator_ = nullptr;
    TextFormField* location_ = nullptr;
    AppSwitch* upload_ = nullptr;
    QLabel* uploadHint_ = nullptr;
    QWidget* pemFields_ = nullptr;
    QPlainTextEdit* privateKey_ = nullptr;
    QLabel* privateKeyError_ = nullptr;
    QPlainTextEdit* certificate_ = nullptr;
    QLabel* certificateError_ = nullptr;
    TextFormField* fiscalizationNo_ = nullptr;
    TextFormField* applicationId_ = nullptr;
    QPushButton* register_ = nullptr;
    ButtonSpinner* spinner_ = nullptr;
};

} // namespace merivane
