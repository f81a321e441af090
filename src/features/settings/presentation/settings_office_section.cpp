/*
 * Builds the office part of the settings: the office mode switch, the profile form, the tax rates
 * in use and, for staff, the entry to their console. The constructor lays out the fixed widgets
 * and leaves two empty slots; build() fills the first with the switch, and showRates() fills the
 * second with the rates card. Both make their content again only when what it was made from has
 * changed. setOwnCompany() supplies the company behind the rates and may come before or after the
 * first build(). The coroutines setOfficeMode() and save() check a QPointer after waiting, because
 * the section can be destroyed in between.
 */
#include "features/settings/presentation/settings_office_section.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/validators.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/figures.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/settings/domain/tax_rates_in_use.h"
#include "features/settings/presentation/settings_account_section.h"
#include "routing/app_route.h"
#include "routing/app_router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// A free function with its arguments taken by value: they live in the coroutine itself, so the
// write can finish even when the section that started it is gone.
QCoro::Task<> storeOfficeMode(std::shared_ptr<FirmSettingsRepository> repository, QString firmId, bool isOffice)
{
    try {
        QCoro::Task<> storing = repository->setIsOffice(firmId, isOffice);
        co_await std::move(storing);
    } catch (...) {
        // Nothing is lost: the switch shows the stored value, which always comes from the firm's record.
    }
}
// Leaves a toggle row to its switch: a click elsewhere on the row (and the row's hover look,
// which says it could be clicked) never reaches the row.
class SwitchOnly : public QObject {
public:
    // The row is the filter's parent, so the filter is deleted together with the row and needs no
    // owner elsewhere.
    explicit SwitchOnly(QWidget* row)
        : QObject(row)
    {
        row->installEventFilter(this);
        row->setCursor(Qt::ArrowCursor);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true swallows the event. The filter sits on the row alone, so events delivered
        // to the switch inside it do not pass through here, and other events of the row, such as
        // painting, go on as usual.
        return event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Enter;
    }
};
} // namespace

// Makes the parts that stay for the section's whole life. Texts come from build(), as they depend
// on the language.
OfficeSection::OfficeSection(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("officeSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // An empty layout that holds the place of the switch's card, so build() can replace the card
    // without disturbing the order of the column.
    officeModeSlot_ = new QVBoxLayout;
    officeModeSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(officeModeSlot_);
    column->addSpacing(24);

    profileTitle_ = new SectionTitle(QString());
    column->addWidget(profileTitle_);
    auto* form = new QWidget;
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    profileHint_ = styledLabel(QString(), "bodyMedium", "muted");
    profileHint_->setWordWrap(true);
    fields->addWidget(profileHint_);
    officeName_ = new TextFormField;
    officeName_->setObjectName(QStringLiteral("officeName"));
    fields->addWidget(officeName_);
    fullName_ = new TextFormField;
    fullName_->setObjectName(QStringLiteral("fullName"));
    fields->addWidget(fullName_);
    email_ = new TextFormField;
    email_->setObjectName(QStringLiteral("officeEmail"));
    // Shown for information; the sign-in email is changed in the account section. As nobody can
    // type here, build() may overwrite the text each time.
    email_->setEnabled(false);
    fields->addWidget(email_);
    save_ = new QPushButton;
    save_->setObjectName(QStringLiteral("saveProfile"));
    save_->setProperty("variant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    fields->addWidget(save_, 0, Qt::AlignRight);
    column->addWidget(new AppCard(form));
    column->addSpacing(24);

    ratesTitle_ = new SectionTitle(QString());
    column->addWidget(ratesTitle_);
    // The same kind of placeholder as the office mode slot, filled by showRates().
    ratesSlot_ = new QVBoxLayout;
    ratesSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(ratesSlot_);

    auto* staffRow = new QWidget;
    auto* staffLine = new QHBoxLayout(staffRow);
    staffLine->setContentsMargins(0, 0, 0, 0);
    staffLine->setSpacing(12);
    auto* staffIcon = new QLabel;
    // Neither this icon nor the chevron has a member; build() finds both by object name and uses
    // the result unchecked, so a name changed here must be changed there too.
    staffIcon->setObjectName(QStringLiteral("staffIcon"));
    staffLine->addWidget(staffIcon);
    auto* staffTexts = new QVBoxLayout;
    staffTexts->setSpacing(2);
    staffTitle_ = styledLabel(QString(), "titleSmall");
    staffSubtitle_ = styledLabel(QString(), "bodySmall", "muted");
    staffSubtitle_->setWordWrap(true);
    staffTexts->addWidget(staffTitle_);
    staffTexts->addWidget(staffSubtitle_);
    staffLine->addLayout(staffTexts, 1);
    auto* chevron = new QLabel;
    chevron->setObjectName(QStringLiteral("staffChevron"));
    staffLine->addWidget(chevron);
    AppCard::Options tappable;
    tappable.onTap = [this] {
        if (ProviderContainer* container = providerContainerOf(this))
            container->read(goRouterProvider)->goNamed(toName(AppRoute::staffConsole));
    };
    staffEntry_ = new AppCard(staffRow, tappable);
    staffEntry_->setObjectName(QStringLiteral("staffEntry"));
    // Hidden until build() has a loaded answer that says the user is staff, so it does not flash
    // up for others while the answer is on its way.
    staffEntry_->setVisible(false);
    column->addSpacing(16);
    column->addWidget(staffEntry_);

    connect(save_, &QPushButton::clicked, this, [this] { QCoro::connect(save(), this, [](bool) {}); });
}

// Does not write to the office name and full name fields, so a rebuild leaves typed text alone.
void OfficeSection::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    const auto isOffice = ref.watch(firmIsOfficeProvider);
    const auto isStaff = ref.watch(isStaffProvider);
    const bool busy = ref.watch(authControllerProvider).isLoading();
    // Watched for the rebuild it causes, not for its value: the staff icons are pixmaps in a fixed
    // colour and must be drawn again for a new theme.
    ref.watch(themeModeControllerProvider);
    const AppColors colors = AppTheme::of(this).colors();
    hasTeam_ = user && user->teamId.has_value();

    // While the value is loading or failed without one, the office counts as off.
    const bool officeOn = isOffice.valueOrNull() ? *isOffice.valueOrNull() : false;
    const std::optional<QString> team = user ? user->teamId : std::nullopt;
    // The switch's texts and action are fixed when it is made: a new language or team makes it again.
    if (!officeMode_ || modeLanguage_ != l10n->localeName() || modeTeam_ != team) {
        modeLanguage_ = l10n->localeName();
        modeTeam_ = team;
        std::function<void(bool)> onChanged;
        // The firm's id is copied into the action, which is why another team needs a new switch:
        // the old one would go on writing to the former firm. Without a team the action stays
        // empty.
        if (team)
            onChanged = [this, firm = *team](bool value) { QCoro::connect(setOfficeMode(firm, value), this, [] {}); };
        auto* row = new AppToggleRow(
            l10n->translate("SettingsOfficeSection", "Accounting office"),
            l10n->translate("SettingsOfficeSection", "Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, "
                       "the account sees only its own business."),
            officeOn, onChanged);
        row->setObjectName(QStringLiteral("officeMode"));
        // Office mode changes what the whole program shows: only its switch turns it.
        new SwitchOnly(row);
        AppCard::Options tight;
        tight.padding = 4;
        // Deleting a layout item does not delete its widget, so both are deleted here. The old row
        // goes with its card, so officeMode_ must point to the new row before it is used again
        // below.
        while (QLayoutItem* item = officeModeSlot_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        officeModeSlot_->addWidget(new AppCard(row, tight));
        officeMode_ = row;
    }
    // Runs on each build, also when the switch was kept, so a value changed in the firm's record
    // reaches the switch without making it again.
    officeMode_->setValue(officeOn);
    officeMode_->setEnabled(hasTeam_);

    profileTitle_->setTitle(l10n->translate("SettingsOfficeSection", "Office profile"));
    profileHint_->setText(l10n->translate("SettingsOfficeSection", "The office name appears on reports and in emails; your name on what you sign."));
    officeName_->setLabel(l10n->translate("SettingsOfficeSection", "Office name"));
    officeName_->setHint(l10n->translate("SettingsOfficeSection", "The accounting office or the person keeping the books. It appears on reports."));
    fullName_->setLabel(l10n->translate("SettingsOfficeSection", "Full name"));
    const Validators validators(l10n);
    fullName_->setCheck([validators](const QString& text) { return validators.required(text); });
    email_->setLabel(QStringLiteral("Email"));
    email_->setText(user ? user->email : QString());
    save_->setText(l10n->translate("SettingsOfficeSection", "Save"));
    save_->setEnabled(!busy);

    ratesTitle_->setTitle(l10n->translate("SettingsOfficeSection", "Tax rates in use"));
    // Called on each build because labels depend on the language and rates on the day; showRates()
    // itself decides whether the card must change.
    showRates();

    staffEntry_->setVisible(isStaff.valueOrNull() && *isStaff.valueOrNull());
    findChild<QLabel*>(QStringLiteral("staffIcon"))->setPixmap(iconOf(AppIcon::adminPanelSettings, colors.primary, 22).pixmap(22, 22));
    findChild<QLabel*>(QStringLiteral("staffChevron"))->setPixmap(iconOf(AppIcon::chevronRight, colors.onSurfaceVariant, 20).pixmap(20, 20));
    staffTitle_->setText(l10n->translate("SettingsOfficeSection", "Staff console"));
    staffSubtitle_->setText(l10n->translate("SettingsOfficeSection", "Company applications and fiscalisation requests. For the service's staff only."));
}

// The id is taken by value because the coroutine outlives the switch action that calls it. Turning
// the office on skips the question and is stored straight away.
QCoro::Task<> OfficeSection::setOfficeMode(QString firmId, bool isOffice)
{
    QPointer<OfficeSection> self(this);
    // Turning the office off takes pages out of the whole program: it asks first.
    if (!isOffice) {
        const auto l10n = l10nFor(this);
        // A reference into the object that l10n holds, so l10n has to stay in scope as long as t
        // is used.
        const AppL10n& t = *l10n;
        const Question question = questionDialog(
            this, t, t.translate("SettingsOfficeSection", "Turn office mode off?"),
            t.translate("SettingsOfficeSection", "Clients, the office board and the declarations per client leave the menu. Your clients' books stay; you can turn "
                   "the office on again here."),
            t.translate("SettingsOfficeSection", "Turn off"));
        question.dialog->setObjectName(QStringLiteral("confirmOfficeOff"));
        auto asking = askToConfirm(QPointer<QWidget>(this), question.dialog);
        // The order matters: the wait comes first and self is tested afterwards, since the section
        // may disappear while the dialog is open. Past this point the section is known to exist.
        if (!co_await std::move(asking) || !self)
            co_return;
    }
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    auto storing = storeOfficeMode(container->read(firmSettingsRepositoryProvider), firmId, isOffice);
    co_await std::move(storing);
}

// Before the first build() there is no card yet, so the company is just stored and build() shows
// it. Later calls refresh the card at once.
void OfficeSection::setOwnCompany(const std::optional<Company>& company)
{
    ownCompany_ = company;
    if (rates_)
        showRates();
}

void OfficeSection::showRates()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->today();
    // Worked out for the clock's present day, so the rows can differ between two calls for the
    // same company.
    const QList<TaxRateRow> rows = taxRatesInUse(ownCompany_, today, *l10n);
    QList<Fact> facts;
    for (const TaxRateRow& row : rows)
        facts.append({row.label, row.value});
    const QString title = ownCompany_ ? ownCompany_->name : QString();
    // Joins everything the card shows into one text to compare with the last one. A company Alfa
    // with the rate "VAT", "20 %" gives Alfa, a line break, VAT, a tab and 20 %. A change of name,
    // language or rate therefore changes the text.
    QString shown = title;
    for (const Fact& fact : facts)
        shown += QLatin1Char('\n') + fact.label + QLatin1Char('\t') + fact.value;
    // An equal text keeps the present card, so frequent rebuilds do not recreate it. The rates_
    // test makes sure the first call creates one whatever the text is.
    if (rates_ && shown == ratesShownFor_)
        return;
    ratesShownFor_ = shown;
    // On the first call the pointer is null and this does nothing. Later it removes the old card,
    // which Qt also takes out of the slot's layout, before the new one is added.
    delete rates_;
    rates_ = new FactsCard(title, facts);
    rates_->setObjectName(QStringLiteral("taxRates"));
    ratesSlot_->addWidget(rates_);
}

QCoro::Task<bool> OfficeSection::save()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container || !validateAll({fullName_}))
        co_return false;
    const QPointer<OfficeSection> self(this);
    // Both texts are copied before the first wait, since the fields may be edited or destroyed
    // during it.
    const QString name = fullName_->text();
    const QString officeName = officeName_->text();
    const auto l10n = container->read(appL10nProvider);
    AuthController& controller = container->notifier(authControllerProvider);
    QCoro::Task<bool> naming = controller.updateName(name);
    bool saved = co_await std::move(naming);
    // The firm is renamed only after the name was stored. An office name that is empty or just
    // spaces leaves the firm's name as it is and still counts as saved. If the renaming fails, the
    // full name is already stored, yet the result is false and the failure is shown.
    if (saved && !officeName.trimmed().isEmpty() && self) {
        QCoro::Task<bool> renaming = container->notifier(authControllerProvider).updateFirmName(officeName);
        saved = co_await std::move(renaming);
    }
    if (!saved && self)
        showAuthFailure(self);
    if (saved && self)
        showSnackBar(self, l10n->translate("SettingsOfficeSection", "Profile saved"));
    co_return saved;
}

} // namespace merivane
