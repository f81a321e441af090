/*
 * Builds the settings page out of one widget per section, with a row list beside it in wide
 * windows and a row of chips above it in narrow ones. The constructor makes the widgets without
 * text, and build() later fills in labels, values and the section list from the watched providers,
 * so a change of language, user or company passes through the same code as the first showing. The
 * open section is held in current_, which both button lists and the section widgets follow through
 * showCurrent(). The own company comes from ownCompany(), which may start one deferred lookup
 * whose answer asks for another build. Changes to language, theme and reminders go to their
 * controllers, and the page then shows what the providers report.
 */
#include "features/settings/presentation/settings_screen.h"

#include "core/config/app_config.h"
#include "core/config/backend.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/page_header.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/presentation/company_ink_panel.h"
#include "features/companies/presentation/company_profile_panel.h"
#include "features/settings/presentation/auto_logout.h"
#include "features/settings/presentation/banks_section.h"
#include "features/settings/presentation/settings_account_section.h"
#include "features/settings/presentation/settings_office_section.h"

#include <QAbstractButton>
#include <algorithm>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon approvalIcon = AppIcon(0xe982);
constexpr AppIcon manageAccountsIcon = AppIcon(0xf02e);
constexpr AppIcon devicesIcon = AppIcon(0xe1b1);

// These must stay in ascending order, as they are offered in this order when the stored number is
// among them.
constexpr int reminderDayChoices[] = {1, 2, 3, 5, 7};

// The switch has no default, so a compiler with switch warnings on points out a newly added
// section here. The return after it covers a value outside the enumeration.
AppIcon iconOfSection(SettingsSection section)
{
    switch (section) {
    case SettingsSection::office:
        return AppIcon::business;
    case SettingsSection::company:
        return AppIcon::apartment;
    case SettingsSection::stamp:
        return approvalIcon;
    case SettingsSection::banks:
        return AppIcon::accountBalance;
    case SettingsSection::email:
        return AppIcon::mail;
    case SettingsSection::preferences:
        return AppIcon::tune;
    case SettingsSection::account:
        return manageAccountsIcon;
    case SettingsSection::device:
        return devicesIcon;
    }
    return AppIcon::none;
}

// The number is passed as the count and not pasted into the text, so a translation can have
// different forms for one day and for several.
QString dayCount(int days, const AppL10n& l10n)
{
    return l10n.translate("SettingsScreen", "%n days", nullptr, days);
}

// One row of the section list: the icon and the label, on a tinted band while it is the current one.
class SectionRow : public QAbstractButton {
public:
    // The row does not manage its own checked state for long: a click toggles it, and the click
    // handler then runs showCurrent(), which checks the row of the open section again. Without
    // that step, a click on the current row would leave it unmarked.
    SectionRow(SettingsSection section, const QString& label)
        : section_(section)
    {
        setText(label);
        setCheckable(true);
        setAutoExclusive(false);
        setCursor(Qt::PointingHandCursor);
        // With this attribute Qt repaints the row when the mouse enters or leaves, which the hover
        // band in paintEvent needs.
        setAttribute(Qt::WA_Hover);
        setFixedHeight(40);
    }
    QSize sizeHint() const override { return {240, 40}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        const AppColors& c = theme.colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The band is 2 pixels short at the top and at the bottom: 36 of the 40 pixels are tinted,
        // and two neighbouring bands keep a gap of 4 although the rows are laid out without
        // spacing.
        const QRectF band = QRectF(rect()).adjusted(0, 2, 0, -2);
        // The checked state is tested first, so the current row keeps its own tint under the
        // mouse.
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.secondaryContainer);
            painter.drawRoundedRect(band, 10, 10);
        } else if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.hoverColor());
            painter.drawRoundedRect(band, 10, 10);
        }
        const QColor ink = isChecked() ? c.onSecondaryContainer : c.onSurfaceVariant;
        iconOf(iconOfSection(section_), ink, 20).paint(&painter, QRect(12, (height() - 20) / 2, 20, 20));
        QFont font = this->font();
        font.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
        painter.setFont(font);
        painter.setPen(isChecked() ? c.onSecondaryContainer : c.onSurface);
        // The text starts at 44: 12 of margin, 20 of icon and 12 of gap. The width less 52 leaves
        // 8 pixels free at the right, so a row 240 wide has 188 for its label, and a longer one
        // ends in an ellipsis.
        painter.drawText(QRect(44, 0, width() - 52, height()), Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width() - 52));
    }

private:
    SettingsSection section_;
};

} // namespace

// The company or the stamp section: the panel of the own company, made again when its id changes,
// or the waiting view while there is none.
class OwnCompanySlot : public QWidget {
public:
    enum class Kind { profile, ink };
    explicit OwnCompanySlot(Kind kind)
        : kind_(kind)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
    }
    QWidget* panel() const { return panel_; }

    // Called on each build of the screen, so it must leave a fitting panel in place. A company
    // wins over noCompany; without one, noCompany chooses between the explaining label and the
    // loading skeleton.
    void showCompany(const std::optional<Company>& company, bool noCompany, const AppL10n& l10n)
    {
        if (company) {
            // The same company goes into the existing panel through setCompany, so the widget
            // survives a rebuild. Another id means another panel, made from scratch.
            if (panel_ && shownId_ == company->id) {
                if (auto* profile = qobject_cast<CompanyProfilePanel*>(panel_))
                    profile->setCompany(*company);
                else if (auto* ink = qobject_cast<CompanyInkPanel*>(panel_))
                    ink->setCompany(*company);
                return;
            }
            // The cast gives both branches the common type QWidget*, which the conditional
            // operator needs, as the two panel classes are different types.
            replace(kind_ == Kind::profile ? static_cast<QWidget*>(new CompanyProfilePanel(*company)) : new CompanyInkPanel(*company));
            shownId_ = company->id;
            return;
        }
        // The id must be forgotten here: the panel is about to be a label or a skeleton, and a
        // remembered id would make the same company, when it comes back, look as if it were
        // already shown.
        shownId_.clear();
        if (noCompany) {
            auto* label = qobject_cast<QLabel*>(panel_);
            // The object name tells this label from the other things the slot can hold, so the
            // label is made once and later calls change just its text.
            if (!label || label->objectName() != QLatin1String("noOwnCompany")) {
                label = styledLabel(QString(), "bodyMedium", "muted");
                label->setObjectName(QStringLiteral("noOwnCompany"));
                label->setWordWrap(true);
                label->setContentsMargins(24, 24, 24, 24);
                replace(label);
            }
            // Set on each call and not just at creation, so the text follows a change of language.
            label->setText(l10n.translate("SettingsScreen", "Your company shows here once its application is approved."));
            return;
        }
        // A skeleton that is already there stays, so repeated builds during loading do not start
        // it anew.
        if (!panel_ || panel_->objectName() != QLatin1String("ownCompanyLoading")) {
            auto* loading = new SkeletonPage(0);
            loading->setObjectName(QStringLiteral("ownCompanyLoading"));
            replace(loading);
        }
    }

private:
    // The slot holds at most one panel. Deleting the old one also takes it out of the layout, and
    // deleting null on the first call does nothing. Whatever was typed into the old panel goes
    // with it.
    void replace(QWidget* next)
    {
        delete panel_;
        panel_ = next;
        layout_->addWidget(panel_);
    }

    Kind kind_;
    QVBoxLayout* layout_;
    QWidget* panel_ = nullptr;
    QString shownId_;
};

// The order of the list in the loop is the order of the rows and chips. An owner gets six of the
// eight sections; other users, and no user at all, get all eight. The result is therefore never
// empty, which build() relies on when it takes the first entry.
QList<SettingsSection> settingsSectionsFor(const AppUserPtr& user)
{
    const bool clientSide = user && user->isOwner();
    QList<SettingsSection> sections;
    for (SettingsSection section : {SettingsSection::office, SettingsSection::company, SettingsSection::stamp, SettingsSection::banks,
                                    SettingsSection::email, SettingsSection::preferences, SettingsSection::account, SettingsSection::device}) {
        if (clientSide && (section == SettingsSection::office || section == SettingsSection::banks))
            continue;
        sections.append(section);
    }
    return sections;
}

QString settingsSectionLabel(SettingsSection section, const AppL10n& l10n)
{
    switch (section) {
    case SettingsSection::office:
        return l10n.translate("SettingsScreen", "Office");
    case SettingsSection::company:
        return l10n.translate("SettingsScreen", "Company");
    case SettingsSection::stamp:
        return l10n.translate("SettingsScreen", "Stamp & signature");
    case SettingsSection::banks:
        return l10n.translate("SettingsScreen", "Banks");
    case SettingsSection::email:
        return QStringLiteral("Email");
    case SettingsSection::preferences:
        return l10n.translate("SettingsScreen", "Preferences");
    case SettingsSection::account:
        return l10n.translate("SettingsScreen", "Account");
    case SettingsSection::device:
        return l10n.translate("SettingsScreen", "This device");
    }
    return {};
}

// An empty office name gives way to a fixed name, and a missing user to a dash in the place of the
// reply-to address, so the line keeps its shape while the data is still loading.
QString senderLine(const QString& officeName, const QString& senderAddress, const AppUserPtr& user)
{
    const QString office = officeName.isEmpty() ? QStringLiteral("Merivane") : officeName;
    return office + QStringLiteral(" <") + senderAddress + QStringLiteral("> · reply-to: ") + (user ? user->email : QStringLiteral("—"));
}

// The frame is made here and not in build(), because build() writes into these widgets and runs
// again with each change.
SettingsScreen::SettingsScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("settingsScreen"));
    buildFrame();
}

// The titles and labels made here start empty; build() gives them their text in the current
// language. The order of the calls matters at the end, where applyLayout() needs both the section
// list and the chips.
void SettingsScreen::buildFrame()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new PageHeader(QString(), QString());
    column->addWidget(header_);
    column->addSpacing(16);

    auto* area = new QHBoxLayout;
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(24);
    makeSectionList();
    area->addWidget(nav_, 0);

    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 0, 32);
    innerColumn->setSpacing(0);
    makeSectionChips();
    innerColumn->addWidget(chipsScroll_);

    office_ = new OfficeSection;
    companySlot_ = new OwnCompanySlot(OwnCompanySlot::Kind::profile);
    companySlot_->setObjectName(QStringLiteral("companySection"));
    stampSlot_ = new OwnCompanySlot(OwnCompanySlot::Kind::ink);
    stampSlot_->setObjectName(QStringLiteral("stampSection"));
    auto* banks = new BanksSection;
    QWidget* email = makeEmailSection();
    QWidget* preferences = makePreferencesSection();
    account_ = new AccountSection;
    auto* device = new DeviceSection;

    // This table is what showCurrent() and sectionWidget() search, and the loop below puts its
    // widgets into the column in the same order. A new section needs an entry here as well as in
    // settingsSectionsFor.
    sections_ = {{SettingsSection::office, office_},        {SettingsSection::company, companySlot_},
                 {SettingsSection::stamp, stampSlot_},      {SettingsSection::banks, banks},
                 {SettingsSection::email, email},           {SettingsSection::preferences, preferences},
                 {SettingsSection::account, account_},      {SettingsSection::device, device}};
    for (const auto& [section, widget] : sections_) {
        // Hidden explicitly, so that showing the page does not show all eight at once before the
        // first build has chosen one.
        widget->setVisible(false);
        innerColumn->addWidget(widget);
    }
    innerColumn->addStretch(1);

    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("sectionScroll"));
    scroll_->setWidget(inner);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->addWidget(scroll_, 1);
    column->addLayout(area, 1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(new PageBody(content, 1200));
    // Last, when the widgets have their parents: setVisible(true) on a widget without a parent
    // would open it as a window of its own.
    applyLayout();
}

// The list of sections beside the open one (wide windows).
void SettingsScreen::makeSectionList()
{
    nav_ = new QWidget;
    nav_->setObjectName(QStringLiteral("sectionList"));
    nav_->setFixedWidth(240);
    auto* navColumn = new QVBoxLayout(nav_);
    navColumn->setContentsMargins(0, 0, 0, 0);
    navColumn->setSpacing(0);
    navCaption_ = styledLabel(QString(), "labelSmall", "muted");
    navCaption_->setContentsMargins(12, 0, 0, 8);
    navColumn->addWidget(navCaption_);
    // The rows have a layout of their own between the caption and the stretch, so listSections()
    // can append rows at its end and they still stay above the stretch.
    navRows_ = new QVBoxLayout;
    navRows_->setContentsMargins(0, 0, 0, 0);
    navRows_->setSpacing(0);
    navColumn->addLayout(navRows_);
    navColumn->addStretch(1);
}

// The row of section chips above the open section (narrow windows).
void SettingsScreen::makeSectionChips()
{
    chips_ = new QWidget;
    chips_->setObjectName(QStringLiteral("sectionChips"));
    auto* chipRow = new QHBoxLayout(chips_);
    chipRow->setContentsMargins(0, 0, 0, 16);
    chipRow->setSpacing(8);
    chipsScroll_ = new QScrollArea;
    chipsScroll_->setWidget(chips_);
    chipsScroll_->setWidgetResizable(true);
    chipsScroll_->setFrameShape(QFrame::NoFrame);
    chipsScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The fixed height of 56 holds the row's bottom margin of 16 and leaves 40 for the chips.
    // Vertical scrolling is off, while a row too wide for the window scrolls sideways.
    chipsScroll_->setFixedHeight(56);
}

// The e-mail section: its hint and the sender's address.
QWidget* SettingsScreen::makeEmailSection()
{
    auto* email = new QWidget;
    email->setObjectName(QStringLiteral("emailSection"));
    auto* emailColumn = new QVBoxLayout(email);
    emailColumn->setContentsMargins(0, 0, 0, 0);
    emailColumn->setSpacing(0);
    emailTitle_ = new SectionTitle(QString());
    emailColumn->addWidget(emailTitle_);
    auto* emailCard = new QWidget;
    auto* emailCardColumn = new QVBoxLayout(emailCard);
    emailCardColumn->setContentsMargins(0, 0, 0, 0);
    emailCardColumn->setSpacing(12);
    emailHint_ = styledLabel(QString(), "bodyMedium", "muted");
    emailHint_->setWordWrap(true);
    emailCardColumn->addWidget(emailHint_);
    senderLine_ = styledLabel(QString(), "mono");
    senderLine_->setObjectName(QStringLiteral("senderLine"));
    senderLine_->setWordWrap(true);
    // The line can be selected with the mouse, so the address can be copied although it is no
    // input field.
    senderLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AppCard::Options box;
    box.padding = 12;
    box.cornerRadius = 10;
    emailCardColumn->addWidget(new AppCard(senderLine_, box));
    emailColumn->addWidget(new AppCard(emailCard));
    return email;
}

// The appearance (language, theme) and the deadline reminders.
QWidget* SettingsScreen::makePreferencesSection()
{
    auto* preferences = new QWidget;
    preferences->setObjectName(QStringLiteral("preferencesSection"));
    auto* prefColumn = new QVBoxLayout(preferences);
    prefColumn->setContentsMargins(0, 0, 0, 0);
    prefColumn->setSpacing(0);
    appearanceTitle_ = new SectionTitle(QString());
    prefColumn->addWidget(appearanceTitle_);
    prefColumn->addWidget(new AppCard(makeLookCard()));
    prefColumn->addSpacing(24);
    notificationsTitle_ = new SectionTitle(QString());
    prefColumn->addWidget(notificationsTitle_);
    prefColumn->addWidget(new AppCard(makeRemindersCard()));
    return preferences;
}

// The language and theme buttons, and which backend the program works with.
QWidget* SettingsScreen::makeLookCard()
{
    auto* look = new QWidget;
    auto* lookColumn = new QVBoxLayout(look);
    lookColumn->setContentsMargins(0, 0, 0, 0);
    lookColumn->setSpacing(10);
    languageLabel_ = styledLabel(QString(), "labelLarge");
    lookColumn->addWidget(languageLabel_);
    auto* languageRow = new QHBoxLayout;
    languageRow->setSpacing(4);
    // The order of the languages must match the codes array in showPreferences(), which finds the
    // current button by its position in languageButtons_.
    for (const auto& [code, label] : {std::pair {"sq", "Shqip"}, {"en", "English"}, {"sr", "Srpski"}}) {
        auto* button = new QPushButton(QString::fromUtf8(label));
        button->setObjectName(QStringLiteral("language-") + QLatin1String(code));
        button->setProperty("variant", QStringLiteral("segment"));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        const QString chosen = QString::fromLatin1(code);
        // The click hands the choice to the controller and sets nothing on the page;
        // showPreferences() watches the same provider and checks the matching button. Outside a
        // provider container the click has no effect.
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            if (ProviderContainer* container = providerContainerOf(this))
                QCoro::connect(container->notifier(localeControllerProvider).set(chosen), this, [] {});
        });
        languageRow->addWidget(button);
        languageButtons_.append(button);
    }
    languageRow->addStretch(1);
    lookColumn->addLayout(languageRow);
    // The theme has its own label, a step below the language's row, so its buttons never read
    // as more languages.
    lookColumn->addSpacing(6);
    themeLabel_ = styledLabel(QString(), "labelLarge");
    themeLabel_->setObjectName(QStringLiteral("themeLabel"));
    lookColumn->addWidget(themeLabel_);
    auto* themeRow = new QHBoxLayout;
    themeRow->setSpacing(4);
    // As with the languages, the position counts: showPreferences() gives these buttons their
    // texts and checked states by index, in the order system, light, dark.
    for (const auto& [mode, name] : {std::pair {ThemeMode::system, "theme-system"}, {ThemeMode::light, "theme-light"}, {ThemeMode::dark, "theme-dark"}}) {
        auto* button = new QPushButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty("variant", QStringLiteral("segment"));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        const ThemeMode chosen = mode;
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            if (ProviderContainer* container = providerContainerOf(this))
                QCoro::connect(container->notifier(themeModeControllerProvider).set(chosen), this, [] {});
        });
        themeRow->addWidget(button);
        themeButtons_.append(button);
    }
    themeRow->addStretch(1);
    lookColumn->addLayout(themeRow);
    backendLine_ = styledLabel(QString(), "bodySmall", "muted");
    backendLine_->setObjectName(QStringLiteral("backendLine"));
    lookColumn->addWidget(backendLine_);
    return look;
}

// Whether and how many days ahead deadline reminders come.
QWidget* SettingsScreen::makeRemindersCard()
{
    auto* notify = new QWidget;
    auto* notifyColumn = new QVBoxLayout(notify);
    notifyColumn->setContentsMargins(0, 0, 0, 0);
    notifyColumn->setSpacing(8);
    // The switch itself is made in showPreferences(), because it takes its texts when constructed
    // and has to be replaced when the language changes. This slot keeps its place above the row of
    // days.
    reminderSwitchSlot_ = new QVBoxLayout;
    reminderSwitchSlot_->setContentsMargins(0, 0, 0, 0);
    notifyColumn->addLayout(reminderSwitchSlot_);
    auto* daysRow = new QHBoxLayout;
    daysRow->setContentsMargins(8, 0, 8, 0);
    reminderDaysLabel_ = styledLabel(QString(), "bodyLarge");
    daysRow->addWidget(reminderDaysLabel_, 1);
    reminderDays_ = new QComboBox;
    reminderDays_->setObjectName(QStringLiteral("reminderDays"));
    daysRow->addWidget(reminderDays_);
    notifyColumn->addLayout(daysRow);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // refilling the box in showPreferences() does not save anything.
    connect(reminderDays_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        ProviderContainer* container = providerContainerOf(this);
        // A missing container gives a null user, so the one check below covers both before the
        // container is used.
        const AppUserPtr user = container ? container->read(currentUserProvider) : nullptr;
        if (!user || index < 0)
            return;
        // The days come from the item's data, not its index, because the entries can shift: index
        // 3 is 5 days in the usual list, but 4 days when a stored 4 has been added.
        const int days = reminderDays_->itemData(index).toInt();
        // updateReminders takes both reminder settings together, so the switch's present value is
        // sent along unchanged. The switch's handler does the same with the number of days.
        QCoro::connect(container->notifier(authControllerProvider).updateReminders(days, user->reminderEmail), this, [this](bool done) {
            if (!done)
                showAuthFailure(this);
        });
    });
    return notify;
}

QWidget* SettingsScreen::sectionWidget(SettingsSection section) const
{
    for (const auto& [s, widget] : sections_)
        if (s == section)
            return widget;
    return nullptr;
}

// Searches the list that the present width shows: the chips when compact, otherwise the rows. The
// answer is null for a section the user does not have, and before the first build, when there are
// no buttons yet.
QAbstractButton* SettingsScreen::sectionButton(SettingsSection section) const
{
    for (const auto& [s, button] : compact_ ? chipButtons_ : rowButtons_)
        if (s == section)
            return button;
    return nullptr;
}

// Changes the open section without a full build. The section should be one of those listed: for
// another one showCurrent() hides them all, until the next build falls back to the first listed. A
// choice made before the first build is replaced by that build's starting section.
void SettingsScreen::select(SettingsSection section)
{
    current_ = section;
    showCurrent();
}

void SettingsScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    applyLayout();
}

// Exactly one of the two ways to choose a section is visible. Both keep their buttons up to date,
// so crossing the width limit needs no rebuild and keeps the open section.
void SettingsScreen::applyLayout()
{
    compact_ = ResponsiveContext::isCompact(this);
    nav_->setVisible(!compact_);
    chipsScroll_->setVisible(compact_);
}

// Runs again whenever a watched provider changes, so each step must be repeatable. The list of
// sections and the current one are settled first, as the buttons, and showCurrent() at the end,
// depend on them.
void SettingsScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    const AsyncValue<QString> firmName = ref.watch(firmNameProvider);
    // The value is not used here; watching it makes the page build again when the theme changes.
    ref.watch(themeModeControllerProvider);
    // The starting section is chosen once, so later builds do not move the user away from the open
    // one.
    if (!initialChosen_) {
        initialChosen_ = true;
        current_ = user && user->isOwner() ? SettingsSection::company : SettingsSection::office;
    }
    listed_ = settingsSectionsFor(user);
    // Handles a user who becomes known late or changes: with no user the first build opens the
    // office section, and when an owner then arrives that section is no longer listed, so the
    // company section, first in the owner's list, opens instead.
    if (!listed_.contains(current_))
        current_ = listed_.first();
    // A name still loading may be the one read before the user was known.
    fillFields(user, firmName.isLoading() ? nullptr : firmName.valueOrNull());

    header_->setTitle(l10n->translate("SettingsScreen", "Settings"));
    header_->setSubtitle(l10n->translate("SettingsScreen", "Your account and how the app looks."));
    navCaption_->setText(l10n->translate("SettingsScreen", "Sections").toUpper());
    listSections(*l10n);

    // Worked out once per build and given to three places, so the company panel, the stamp panel
    // and the office's rates agree on the company.
    const std::optional<Company> own = ownCompany(ref, user);
    companySlot_->showCompany(own, noOwnCompany_, *l10n);
    stampSlot_->showCompany(own, noOwnCompany_, *l10n);
    office_->setOwnCompany(own);
    const QString* office = firmName.valueOrNull();
    showEmail(*l10n, office ? *office : QString(), user);
    showPreferences(ref, *l10n, user);
    // Last, because buttons newly made by listSections() start unchecked.
    showCurrent();
}

// Makes the rows and chips again when the language or the set of sections has changed, and
// otherwise leaves them, so an ordinary rebuild keeps the buttons with their focus.
void SettingsScreen::listSections(const AppL10n& l10n)
{
    // The key is the locale name followed by the number of each listed section. An owner's key
    // lacks two of the numbers, so a change of user role alters it even in the same language.
    QString key = l10n.localeName();
    for (SettingsSection section : listed_)
        key += QLatin1Char(',') + QString::number(int(section));
    if (key == listedFor_)
        return;
    listedFor_ = key;
    // Deleting a button also removes it from its layout. The lists still hold the old pointers
    // afterwards and must be cleared before anything goes through them.
    for (auto& [section, button] : rowButtons_)
        delete button;
    for (auto& [section, button] : chipButtons_)
        delete button;
    rowButtons_.clear();
    chipButtons_.clear();
    auto* chipRow = static_cast<QHBoxLayout*>(chips_->layout());
    // With the chips gone, the stretch from the last round is what remains. Taking it out lets the
    // new chips start at the left, with a single stretch after them.
    while (QLayoutItem* item = chipRow->takeAt(0))
        delete item;
    const QColor ink = AppTheme::of(this).colors().onSurface;
    for (SettingsSection section : listed_) {
        const QString label = settingsSectionLabel(section, l10n);
        auto* row = new SectionRow(section, label);
        row->setObjectName(QStringLiteral("sectionRow-%1").arg(int(section)));
        connect(row, &QAbstractButton::clicked, this, [this, section] { select(section); });
        navRows_->addWidget(row);
        rowButtons_.append({section, row});
        // A button reads "&" as the mark of a shortcut key: doubled, it shows as itself.
        auto* chip = new QPushButton(iconOf(iconOfSection(section), ink, 18), QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
        chip->setObjectName(QStringLiteral("sectionChip-%1").arg(int(section)));
        chip->setProperty("variant", QStringLiteral("chip"));
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, section] { select(section); });
        chipRow->addWidget(chip);
        chipButtons_.append({section, chip});
    }
    chipRow->addStretch(1);
}

// The one place where the buttons and section widgets are brought into line with current_. Both
// button lists are updated, the hidden one too.
void SettingsScreen::showCurrent()
{
    for (const auto& [section, button] : rowButtons_)
        button->setChecked(section == current_);
    for (const auto& [section, button] : chipButtons_)
        button->setChecked(section == current_);
    for (const auto& [section, widget] : sections_)
        widget->setVisible(section == current_ && listed_.contains(section));
}

// The two groups have separate flags because the user and the office's name can arrive in
// different builds. A loaded name that is empty still counts as filled, while a null pointer means
// not loaded and leaves the group for a later build.
void SettingsScreen::fillFields(const AppUserPtr& user, const QString* officeName)
{
    // Each group is filled once per visit: later changes never overwrite what the user types.
    if (!userFieldsFilled_ && user) {
        userFieldsFilled_ = true;
        office_->fullName()->setText(user->name);
        account_->signInEmail()->setText(user->email);
    }
    // Without a user the firm's name reads as empty: it is not the office's name yet.
    if (!officeNameFilled_ && user && officeName) {
        officeNameFilled_ = true;
        office_->officeName()->setText(*officeName);
    }
}

namespace {

// Keeps a failed lookup apart from one that found nothing: failure leaves the loading view, while
// no company without failure brings up the explaining label.
struct OfficeLookUp {
    bool failed = false;
    std::optional<Company> company;
};

// Exceptions end here and become the failed flag, so the caller's callback receives a result in
// both cases. The coroutine keeps just the pointer, so the container has to outlive the lookup.
QCoro::Task<OfficeLookUp> lookUpOwnCompany(ProviderContainer* container)
{
    OfficeLookUp result;
    try {
        // The office's own company as the user has said which it is; an office that has none (and
        // whose only company nobody named its own) gets one made under the firm's name, where the
        // service lets the program make companies. The firm's only company is never taken here.
        QCoro::Task<std::optional<Company>> ensuring = ensureOfficeCompany(Ref(*container, {}));
        result.company = co_await std::move(ensuring);
    } catch (...) {
        // The placeholder stays until the page is opened again.
        result.failed = true;
    }
    co_return result;
}

} // namespace

// An owner gets the selected company and never reaches the lookup. For others, the id is settled
// first and then searched in the loaded companies, so an id alone is not enough: until the list
// contains that company the result is empty and the slots show their waiting view.
std::optional<Company> SettingsScreen::ownCompany(WidgetRef& ref, const AppUserPtr& user)
{
    if (user && user->isOwner())
        return ref.watch(selectedCompanyProvider);
    const AsyncValue<std::optional<QString>> officeId = ref.watch(officeCompanyIdProvider);
    const AsyncValue<QList<Company>> companies = ref.watch(companiesStreamProvider);
    std::optional<QString> id = lookedUpCompanyId_;
    // A stored id takes precedence over the looked-up one: with A found by the lookup and B stored
    // later, the list is searched for B. The second test is needed because a loaded value can
    // itself be empty.
    if (const std::optional<QString>* stored = officeId.valueOrNull(); stored && *stored)
        id = *stored;
    const QList<Company>* list = companies.valueOrNull();
    if (id && list)
        for (const Company& company : *list)
            if (company.id == *id)
                return company;
    // The lookup waits for the list, so it does not start just because the companies are still
    // loading. The flag is set before the timer, so further builds in the meantime do not start a
    // second one.
    if (!lookUpStarted_ && list) {
        lookUpStarted_ = true;
        // The zero timer puts the lookup off until control is back in the event loop, after this
        // build has finished. With this as its context, it is dropped when the screen is destroyed
        // first.
        QTimer::singleShot(0, this, [this] { lookUpOfficeCompany(); });
    }
    return std::nullopt;
}

// Its result is kept in two members that the next build reads. A failure changes neither and asks
// for no build.
void SettingsScreen::lookUpOfficeCompany()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    QCoro::connect(lookUpOwnCompany(container), this, [this](const OfficeLookUp& found) {
        if (found.failed)
            return;
        // Just the id is kept, not the company, so the panels show the entry from the watched list
        // and follow later changes to it.
        lookedUpCompanyId_ = found.company ? std::optional<QString>(found.company->id) : std::nullopt;
        noOwnCompany_ = !found.company;
        markNeedsBuild();
    });
}

void SettingsScreen::showEmail(const AppL10n& l10n, const QString& officeName, const AppUserPtr& user)
{
    const QString sender = AppConfig::senderEmail();
    emailTitle_->setTitle(l10n.email());
    emailHint_->setText(l10n.translate("SettingsScreen", "Invoices go out from %1 with the client's address as reply-to, so answers reach the client. "
                                  "Sending from your own mailbox is not available yet.")
                            .arg(sender));
    senderLine_->setText(senderLine(officeName, sender, user));
}

// Puts the stored settings into the controls. Each value shown comes from a provider or the user,
// so the page also follows changes made elsewhere.
void SettingsScreen::showPreferences(WidgetRef& ref, const AppL10n& l10n, const AppUserPtr& user)
{
    const QString locale = ref.watch(localeControllerProvider);
    const ThemeMode mode = ref.watch(themeModeControllerProvider);
    const Backend backend = ref.watch(backendProvider);
    // While the auth controller is working, both reminder controls are disabled. Each update sends
    // both settings, so a second one started meanwhile could carry an outdated value.
    const bool busy = ref.watch(authControllerProvider).isLoading();

    appearanceTitle_->setTitle(l10n.translate("SettingsScreen", "Appearance"));
    languageLabel_->setText(l10n.translate("SettingsScreen", "Language"));
    const char* codes[] = {"sq", "en", "sr"};
    for (int i = 0; i < languageButtons_.size(); ++i)
        languageButtons_[i]->setChecked(locale == QLatin1String(codes[i]));
    const ThemeMode modes[] = {ThemeMode::system, ThemeMode::light, ThemeMode::dark};
    themeLabel_->setText(l10n.translate("SettingsScreen", "Theme"));
    themeButtons_[0]->setText(l10n.translate("SettingsScreen", "System"));
    themeButtons_[1]->setText(l10n.translate("SettingsScreen", "Light"));
    themeButtons_[2]->setText(l10n.translate("SettingsScreen", "Dark"));
    for (int i = 0; i < themeButtons_.size(); ++i)
        themeButtons_[i]->setChecked(mode == modes[i]);
    backendLine_->setText(l10n.translate("SettingsScreen", "Backend") + QStringLiteral(": ")
                          + (isHosted(backend) ? QStringLiteral("Live") : l10n.translate("SettingsScreen", "Demo data (in memory)")));

    notificationsTitle_->setTitle(l10n.translate("SettingsScreen", "Notifications"));
    const bool enabled = user && !busy;
    // Made on the first build and again when the language changes, as the texts are constructor
    // arguments. In between, the same switch is kept and just gets its value and enabled state
    // below.
    if (!reminderSwitch_ || reminderSwitchLanguage_ != l10n.localeName()) {
        reminderSwitchLanguage_ = l10n.localeName();
        delete reminderSwitch_;
        reminderSwitch_ = new AppToggleRow(
            l10n.translate("SettingsScreen", "Email me before deadlines"),
            l10n.translate("SettingsScreen", "One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. "
                      "Push notifications on the phone are not available yet."),
            true, [this](bool value) {
                ProviderContainer* container = providerContainerOf(this);
                // The user is read at the moment of the click and not captured, since the switch
                // outlives many builds and the number of days sent with it must be the current
                // one.
                const AppUserPtr current = container ? container->read(currentUserProvider) : nullptr;
                if (!current)
                    return;
                QCoro::connect(container->notifier(authControllerProvider).updateReminders(current->reminderDays, value), this,
                               [this](bool done) {
                                   if (!done)
                                       showAuthFailure(this);
                               });
            });
        reminderSwitch_->setObjectName(QStringLiteral("reminderEmail"));
        reminderSwitchSlot_->addWidget(reminderSwitch_);
    }
    reminderSwitch_->setValue(user ? user->reminderEmail : true);
    reminderSwitch_->setEnabled(enabled);

    reminderDaysLabel_->setText(l10n.translate("SettingsScreen", "Days before the deadline"));
    const int days = user ? user->reminderDays : 3;
    QList<int> offered(std::begin(reminderDayChoices), std::end(reminderDayChoices));
    // A stored number outside the choices shows as one more entry rather than as another number.
    if (!offered.contains(days)) {
        offered.append(days);
        std::sort(offered.begin(), offered.end());
    }
    // Clearing and refilling moves the current index several times; the blocker keeps the box from
    // reporting those steps until the function ends.
    const QSignalBlocker blocker(reminderDays_);
    reminderDays_->clear();
    for (int choice : offered)
        reminderDays_->addItem(dayCount(choice, l10n), choice);
    reminderDays_->setCurrentIndex(int(offered.indexOf(days)));
    reminderDays_->setEnabled(enabled);
}

} // namespace merivane
