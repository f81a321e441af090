#pragma once
// SettingsScreen: the page at /settings. The signed-in user's account, the office's profile and
// bank names, the office's own company (its profile, stamp and signature), the e-mail sender,
// the look and the reminders, and this device's automatic sign-out, one section at a time: a
// list of sections at the left, or a row of chips above the section in a narrow window.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "features/auth/domain/app_user.h"
#include "features/companies/domain/company.h"

#include <QList>

#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace merivane {

class AccountSection;
class AppToggleRow;
class OfficeSection;
class PageHeader;
class SectionTitle;

enum class SettingsSection { office, company, stamp, banks, email, preferences, account, device };

// The sections a user sees, in order: office and banks only for users who are not client-side.
QList<SettingsSection> settingsSectionsFor(const AppUserPtr& user);
QString settingsSectionLabel(SettingsSection section, const AppL10n& l10n);

// The sender line of the service's e-mails: "<office> <<sender>> · reply-to: <user's e-mail>",
// with the product's name for an empty office name and "—" without a user.
QString senderLine(const QString& officeName, const QString& senderAddress, const AppUserPtr& user);

class SettingsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit SettingsScreen(QWidget* parent = nullptr);

    SettingsSection current() const { return current_; }
    QList<SettingsSection> listed() const { return listed_; }
    void select(SettingsSection section);
    bool isCompactLayout() const { return compact_; }
    // The content of a section (made when the screen is).
    QWidget* sectionWidget(SettingsSection section) const;
    OfficeSection* officeSection() const { return office_; }
    AccountSection* accountSection() const { return account_; }
    // The row (wide) or the chip (compact) of a listed section.
    QAbstractButton* sectionButton(SettingsSection section) const;
    QComboBox* reminderDays() const { return reminderDays_; }
    AppToggleRow* reminderSwitch() const { return reminderSwitch_; }

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFrame();
    void makeSectionList();
    void makeSectionChips();
    QWidget* makeEmailSection();
    QWidget* makePreferencesSection();
    QWidget* makeLookCard();
    QWidget* makeRemindersCard();
    void listSections(const AppL10n& l10n);
    void showCurrent();
    void applyLayout();
    void fillFields(const AppUserPtr& user, const QString* officeName);
    std::optional<Company> ownCompany(WidgetRef& ref, const AppUserPtr& user);
    void lookUpOfficeCompany();
    void showEmail(const AppL10n& l10n, const QString& officeName, const AppUserPtr& user);
    void showPreferences(WidgetRef& ref, const AppL10n& l10n, const AppUserPtr& user);

    SettingsSection current_ = SettingsSection::office;
    QList<SettingsSection> listed_;
    bool initialChosen_ = false;
    bool userFieldsFilled_ = false;
    bool officeNameFilled_ = false;
    bool lookUpStarted_ = false;
    bool noOwnCompany_ = false;
    std::optional<QString> lookedUpCompanyId_;
    bool compact_ = false;
    QString language_;
    QString listedFor_;

    PageHeader* header_;
    QWidget* nav_;
    QLabel* navCaption_;
    QVBoxLayout* navRows_;
    QScrollArea* chipsScroll_;
    QWidget* chips_;
    QScrollArea* scroll_;
    QList<std::pair<SettingsSection, QAbstractButton*>> rowButtons_;
    QList<std::pair<SettingsSection, QAbstractButton*>> chipButtons_;
    QList<std::pair<SettingsSection, QWidget*>> sections_;

    OfficeSection* office_;
    AccountSection* account_;
    class OwnCompanySlot* companySlot_;
    class OwnCompanySlot* stampSlot_;
    // E-mail section
    SectionTitle* emailTitle_;
    QLabel* emailHint_;
    QLabel* senderLine_;
    // Preferences section
    SectionTitle* appearanceTitle_;
    QLabel* languageLabel_;
    QLabel* themeLabel_ = nullptr;
    QList<QPushButton*> languageButtons_;
    QList<QPushButton*> themeButtons_;
    QLabel* backendLine_;
    SectionTitle* notificationsTitle_;
    QVBoxLayout* reminderSwitchSlot_;
    AppToggleRow* reminderSwitch_ = nullptr;
    QString reminderSwitchLanguage_;
    QLabel* reminderDaysLabel_;
    QComboBox* reminderDays_;
};

} // namespace merivane
