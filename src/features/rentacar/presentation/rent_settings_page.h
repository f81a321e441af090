#pragma once
// RentSettingsPage: the settings tab of the rent-a-car page: the standard deposit and the km per
// day, the pickup and return places, the extras offered on a rental and the price rules of the
// selected company, each change saved at once, and a test quote that tries the pricing on a car.
#include "core/state/consumer_widget.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/rent_settings.h"
#include "features/rentacar/domain/rent_settings_edits.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppCard;
class AppL10n;
class ChoiceField;
class DateOnlyField;
class DateTimeField;
class TextFormField;

class RentSettingsPage : public ConsumerWidget {
    Q_OBJECT
public:
    explicit RentSettingsPage(QWidget* parent = nullptr);
    // The settings the page shows: the company's, or what this page saved since.
    std::optional<RentSettings> settings() const { return working_; }
    bool isWide() const { return wide_; }
    // Whether a save is running or waiting.
    bool isSaving() const { return outstanding_ > 0; }

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm(const AppL10n& t);
    // The page's cards, each with its fields wired to the working settings.
    AppCard* defaultsCard(const AppL10n& t);
    AppCard* locationsCard(const AppL10n& t);
    AppCard* extrasCard(const AppL10n& t);
    AppCard* rulesCard(const AppL10n& t);
    AppCard* testQuoteCard(const AppL10n& t);
    void placeCards();
    void refresh();
    void refreshLocations();
    void refreshExtras();
    void refreshRules();
    void refreshRuleChoices();
    void refreshQuote();

    // Every change is built from the newest settings asked for, so a second change made while the
    // first is saving keeps the first.
    RentSettings base() const;
    void change(const std::function<RentSettings(RentSettings)>& edit);
    void save(RentSettings next);

    std::shared_ptr<const AppL10n> l10n_;
    QString language_;
    std::optional<RentSettings> working_;  // shown: the last settings received or saved
    std::optional<RentSettings> received_; // the company's settings as last delivered
    RentSettings requested_;               // the newest settings handed to a save
    int outstanding_ = 0;                  // saves asked for and not ended
    QList<FixedAsset> cars_;
    bool hasCompany_ = false;
    bool wide_ = false;

    // The working state of the page's forms.
    bool filled_ = false;
    QString depositText_;
    QString kmText_;
    QString locationText_;
    QString extraName_;
    QString extraPrice_;
    bool extraPerDay_ = true;
    rent_settings_edits::RuleForm rule_;
    QString testCar_;
    QDateTime testHandover_;
    QDateTime testReturn_;

    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    QBoxLayout* columns_ = nullptr;
    QVBoxLayout* left_ = nullptr;
    QVBoxLayout* right_ = nullptr;
    QList<QWidget*> cards_;
    TextFormField* deposit_ = nullptr;
    TextFormField* km_ = nullptr;
    QWidget* locations_ = nullptr;
    QLabel* noLocations_ = nullptr;
    TextFormField* location_ = nullptr;
    QVBoxLayout* extras_ = nullptr;
    QLabel* noExtras_ = nullptr;
    TextFormField* extraNameField_ = nullptr;
    TextFormField* extraPriceField_ = nullptr;
    QPushButton* perDay_ = nullptr;
    QVBoxLayout* rules_ = nullptr;
    QLabel* noRules_ = nullptr;
    TextFormField* ruleName_ = nullptr;
    ChoiceField* ruleKind_ = nullptr;
    ChoiceField* ruleClass_ = nullptr;
    ChoiceField* ruleCar_ = nullptr;
    DateOnlyField* ruleFrom_ = nullptr;
    DateOnlyField* ruleTo_ = nullptr;
    TextFormField* ruleMinDays_ = nullptr;
    TextFormField* rulePercent_ = nullptr;
    TextFormField* rulePrice_ = nullptr;
    ChoiceField* testCarField_ = nullptr;
    DateTimeField* testHandoverField_ = nullptr;
    DateTimeField* testReturnField_ = nullptr;
    QVBoxLayout* quote_ = nullptr;
};

} // namespace merivane
