/*
 * Turns the traits of a client profile into a wrapping row of small pills. traitPillsOf() maps
 * each trait to its label, tone, icon and tooltip without touching widgets, and build() creates
 * the pills from that result. A new profile or language replaces all pills. With no traits the
 * view hides itself and reports a zero size, so it leaves no gap in its parent.
 */
#include "features/companies/presentation/client_trait_pills.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/flow_layout.h"

namespace merivane {

namespace {

namespace TraitIcons {
inline constexpr AppIcon medicine = AppIcon(0xf033);
} // namespace TraitIcons

// The switch has no default, so a compiler can warn when a new trait lacks a case. Every case
// returns; a value outside the enum would reach Q_UNREACHABLE(), which is undefined behaviour, so
// a new trait needs its case here.
TraitPill pillOf(const AppL10n& t, ClientTrait trait, int employees)
{
    switch (trait) {
    case ClientTrait::sefTill:
        return {trait, t.translate("ClientTraitPills", "SEF till"), PillTone::accent, AppIcon::pointOfSale, {}};
    case ClientTrait::sefOnly:
        return {trait, t.translate("ClientTraitPills", "SEF only"), PillTone::accent, AppIcon::pointOfSale,
                t.translate("ClientTraitPills", "Sales come from the fiscal till; no hand-written invoices.")};
    case ClientTrait::pharmacy:
        return {trait, t.translate("ClientTraitPills", "Pharmacy"), PillTone::success, TraitIcons::medicine, {}};
    case ClientTrait::weapons:
        return {trait, t.translate("ClientTraitPills", "Weapons (licensed)"), PillTone::warning, AppIcon::shield, {}};
    case ClientTrait::rentACar:
        return {trait, QStringLiteral("Rent a car"), PillTone::accent, AppIcon::directionsCar, {}};
    case ClientTrait::vat:
        return {trait, t.translate("ClientTraitPills", "VAT"), PillTone::neutral, AppIcon::none, {}};
    case ClientTrait::noVat:
        return {trait, t.translate("ClientTraitPills", "No VAT"), PillTone::neutral, AppIcon::none, {}};
    case ClientTrait::employees:
        // The only case that uses the count: %n is replaced by it and also picks the plural form,
        // so 3 employees read "3 staff" in English.
        return {trait, t.translate("ClientTraitPills", "%n staff", nullptr, employees), PillTone::neutral, AppIcon::badge, {}};
    case ClientTrait::rent:
        return {trait, t.translate("ClientTraitPills", "Rent"), PillTone::neutral, AppIcon::house, {}};
    case ClientTrait::empty:
        return {trait, t.translate("ClientTraitPills", "Nothing yet"), PillTone::neutral, AppIcon::none, {}};
    }
    Q_UNREACHABLE();
}

} // namespace

// Gives one pill per trait in the profile's own order; nothing is sorted or merged here.
QList<TraitPill> traitPillsOf(const AppL10n& l10n, const ClientProfile& profile)
{
    QList<TraitPill> pills;
    pills.reserve(profile.traits.size());
    for (const ClientTrait trait : profile.traits)
        pills.append(pillOf(l10n, trait, profile.employeeCount));
    return pills;
}

ClientTraitPills::ClientTraitPills(ClientProfile profile, bool dense, QWidget* parent)
    : ConsumerWidget(parent)
    , profile_(std::move(profile))
    , flow_(new FlowLayout(this, dense ? denseGap : gap, lineGap))
{
    setObjectName(QStringLiteral("clientTraitPills"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The wrapped rows need more height when the width shrinks, so the parent layout has to ask
    // for the height at a given width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Hidden, a view takes no space and adds no spacing in its parent's layout.
    if (profile_.traits.isEmpty())
        hide();
}

void ClientTraitPills::setProfile(ClientProfile profile)
{
    // An equal profile returns early, which spares deleting and recreating the pills.
    if (profile == profile_)
        return;
    profile_ = std::move(profile);
    if (profile_.traits.isEmpty())
        hide();
    else if (parentWidget())
        show();
    // The profile is a plain member and no watched provider, so the rebuild has to be requested by
    // hand.
    markNeedsBuild();
}

// Reads the pills from the layout, so it gives what the last build made and is empty before the
// first one.
QList<AppPill*> ClientTraitPills::pills() const
{
    QList<AppPill*> shown;
    for (int i = 0; i < flow_->count(); ++i)
        if (auto* pill = qobject_cast<AppPill*>(flow_->itemAt(i)->widget()))
            shown.append(pill);
    return shown;
}

// Zero without traits, so a parent that asks for the hint reserves no room.
QSize ClientTraitPills::sizeHint() const { return profile_.traits.isEmpty() ? QSize(0, 0) : ConsumerWidget::sizeHint(); }

QSize ClientTraitPills::minimumSizeHint() const
{
    return profile_.traits.isEmpty() ? QSize(0, 0) : ConsumerWidget::minimumSizeHint();
}

void ClientTraitPills::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // The item is taken out of the layout before its widget is deleted, so the layout holds no
    // pointer to a dead pill.
    while (QLayoutItem* item = flow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const TraitPill& spec : traitPillsOf(*l10n, profile_)) {
        auto* pill = new AppPill(spec.label, spec.tone, spec.icon, this);
        pill->setToolTip(spec.tooltip);
        flow_->addWidget(pill);
    }
    // The new pills can need another size, so the parent layout is told to ask for the hints
    // again.
    updateGeometry();
}

} // namespace merivane
