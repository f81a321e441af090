#pragma once
// ClientTraitPills: a client company at a glance, one small pill per trait of its profile (sector,
// fiscal till use, VAT, staff, lease, nothing recorded yet), wrapping onto further lines.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/widgets/app_pill.h"
#include "features/firm/domain/client_profile.h"

#include <QList>
#include <QString>

namespace merivane {

class FlowLayout;

// What one trait shows: text, tone, icon and tooltip (empty: none).
struct TraitPill {
    ClientTrait trait;
    QString label;
    PillTone tone;
    AppIcon icon;
    QString tooltip;
    bool operator==(const TraitPill&) const = default;
};

// The pills of a profile, in the profile's order (a list or card that paints its own rows uses this).
QList<TraitPill> traitPillsOf(const AppL10n& l10n, const ClientProfile& profile);

// Lists and cards use the dense form; the workspace header and the company dashboard the other.
// A profile without traits takes no space at all.
class ClientTraitPills : public ConsumerWidget {
    Q_OBJECT
public:
    static constexpr int denseGap = 4;
    static constexpr int gap = 6;
    static constexpr int lineGap = 4;

    ClientTraitPills(ClientProfile profile, bool dense, QWidget* parent = nullptr);
    void setProfile(ClientProfile profile);
    const ClientProfile& profile() const { return profile_; }
    QList<AppPill*> pills() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void build(WidgetRef& ref) override;

private:
    ClientProfile profile_;
    FlowLayout* flow_;
};

} // namespace merivane
