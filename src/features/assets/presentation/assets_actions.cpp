// The assets page's writes: saving an asset, importing a register, posting last month. Each goes
// through the assets controller; a write that fails is told in a snack bar instead of passing in
// silence, so the user knows the register did not change.
#include "features/assets/presentation/assets_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/utils/formats.h"
#include "core/widgets/import_dialog.h"
#include "core/widgets/snack_bar.h"
#include "features/assets/domain/asset_import.h"
#include "features/assets/actions/assets_controller.h"
#include "features/companies/data/companies_repository.h"

#include <QPointer>

namespace merivane {

namespace {

// After an action that returned false: the controller's error, or nothing when the page is gone.
void reportFailure(QPointer<AssetsScreen> page, WidgetRef& ref)
{
    // The write may finish after the page was closed; the QPointer is null by then and there is
    // nowhere left to show a message.
    if (!page)
        return;
    // Read only after the action has returned false, when the controller's state can hold the
    // error of that run.
    const AsyncValue<Void> state = ref.read(assetsControllerProvider);
    const auto l10n = ref.read(appL10nProvider);
    QString message = state.hasError() ? state.errorMessage() : QString();
    // This covers a state without an error as well as an error with no text, so the snack bar is
    // not left blank.
    if (message.isEmpty())
        message = l10n->translate("AssetsActions", "The change was not saved.");
    showSnackBar(page, message);
}

} // namespace

bool AssetsScreen::isBusy(WidgetRef& ref) { return ref.watch(assetsControllerProvider).isLoading(); }

// Takes the asset the form handed back through edit. A successful save shows no message; only a
// failure is told.
void AssetsScreen::store(FixedAsset asset)
{
    QPointer<AssetsScreen> page(this);
    QCoro::Task<bool> saved = ref().notifier(assetsControllerProvider).save(std::move(asset));
    QCoro::connect(std::move(saved), this, [this, page](bool written) {
        if (!written)
            reportFailure(page, ref());
    });
}

void AssetsScreen::importList()
{
    WidgetRef& widgetRef = ref();
    const std::optional<QString> companyId = widgetRef.read(selectedCompanyIdProvider);
    if (!companyId)
        return;
    const auto l10n = widgetRef.read(appL10nProvider);
    ImportDialogTexts texts {
        l10n->translate("AssetsActions", "Import the asset register from Excel or CSV"),
        l10n->translate("AssetsActions", "One row per asset: name, purchase date, cost, useful life in years (or a yearly rate in %), account, "
                   "residual value. Depreciation for every month since the purchase is posted on its own."),
        AssetImport::templateSheet(), AssetImport::templateFileName()};
    // The rows belong to the company selected when the dialog opened, even if the selection
    // changes while it is open. importAssets later matches them against the register of the
    // company id they carry.
    const QString company = *companyId;
    std::function<ParsedImport<FixedAsset>(const ImportedTable&)> parse = [company](const ImportedTable& table) {
        AssetImport::Result result = AssetImport::parse(table, company);
        return ParsedImport<FixedAsset> {std::move(result.assets), result.skipped};
    };
    std::function<QString(const FixedAsset&)> describe = [](const FixedAsset& asset) {
        // The texts go in through one arg call, which fills the places in a single pass. With
        // chained calls, an asset named "Pump %2" would have the cost put into its name.
        return QStringLiteral("%1 · %2 · %3 v.").arg(asset.name, formatMoney(asset.cost), QString::number(asset.usefulLifeYears));
    };
    QPointer<AssetsScreen> page(this);
    QCoro::Task<std::optional<QList<FixedAsset>>> chosen = showImportDialog<FixedAsset>(this, std::move(texts), parse, describe);
    QCoro::connect(std::move(chosen), this, [this, page, l10n](const std::optional<QList<FixedAsset>>& imported) {
        if (!imported || !page)
            return;
        // The rows handed over, whether they add an asset or update one of the same name. The
        // count is shown only when the whole import succeeded.
        const qsizetype count = imported->size();
        QCoro::Task<bool> stored = ref().notifier(assetsControllerProvider).importAssets(*imported);
        QCoro::connect(std::move(stored), this, [this, page, l10n, count](bool written) {
            if (!written) {
                // An import that stopped midway ends here too. The controller's message then says
                // how far it got, for example 3 of 10 rows, because the rows already written stay.
                reportFailure(page, ref());
                return;
            }
            if (page)
                showSnackBar(page, l10n->translate("AssetsActions", "%n rows imported", nullptr, count));
        });
    });
}

void AssetsScreen::postLastMonth()
{
    QPointer<AssetsScreen> page(this);
    const auto l10n = ref().read(appL10nProvider);
    // lastMonth_ is the month build last put on the button and counted the due assets for. The
    // controller also fills the gap before it: an asset posted through March and due for May gets
    // entries for April and May.
    QCoro::Task<bool> posted = ref().notifier(assetsControllerProvider).postMonth(lastMonth_);
    QCoro::connect(std::move(posted), this, [this, page, l10n](bool written) {
        if (!written) {
            reportFailure(page, ref());
            return;
        }
        if (page)
            showSnackBar(page, l10n->translate("AssetsActions", "Depreciation posted"));
    });
}

} // namespace merivane
