#pragma once
// ModulePicker: the parts of the application a company uses, as a grid of seven cards that toggle.
// The picker keeps no choice of its own: it shows the set it is given and reports a toggled set,
// never an empty one; the caller stores the report and gives the set back.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "features/companies/domain/company_module.h"

#include <QList>

#include <functional>
#include <optional>

namespace merivane {

// The module's title and one-line description in the user's language.
QString moduleTitle(const AppL10n& l10n, CompanyModule module);
QString moduleSubtitle(const AppL10n& l10n, CompanyModule module);
// The module's glyph, the same as its entry in the client menu.
AppIcon moduleIcon(CompanyModule module);
// Every module in picker order.
const QList<CompanyModule>& allCompanyModules();

// `selected` after a tap on `module`: removed when it was chosen (none when that empties the set),
// else appended at the end.
std::optional<QList<CompanyModule>> toggledModules(const QList<CompanyModule>& selected, CompanyModule module);

class ModulePicker : public ConsumerWidget {
    Q_OBJECT
public:
    static constexpr int cardGap = 8;

    ModulePicker(QList<CompanyModule> selected, std::function<void(QList<CompanyModule>)> onChanged, QWidget* parent = nullptr);
    void setSelected(QList<CompanyModule> selected);
    const QList<CompanyModule>& selected() const { return selected_; }
    // The card of a module (object name "module_" and the module's name).
    QWidget* cardFor(CompanyModule module) const;

    // 3 columns from 720 logical pixels of width, 2 from 440, else 1.
    static int columnsFor(int width);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tap(CompanyModule module);
    void placeCards();
    int cardHeight() const;

    QList<CompanyModule> selected_;
    std::function<void(QList<CompanyModule>)> onChanged_;
    QList<QWidget*> cards_; // in picker order
};

} // namespace merivane
