#include "features/invoices/presentation/issue_checks.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/domain/issue_rules.h"
#include "features/stock/data/item_repositories.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

const Provider<std::shared_ptr<StockQuestion>> stockQuestionProvider(
    "stockQuestionProvider", [](Ref&) -> std::shared_ptr<StockQuestion> { return std::make_shared<StockDialogQuestion>(); });

namespace {

constexpr int refusalMs = 8000;

QDialog* stockDialog(const AppL10n& l10n, const QStringList& lines, QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("stockQuestion"));
    const QString titleText = l10n.pick("Nuk ka stok të mjaftueshëm", "Not enough in stock", "Nema dovoljno na stanju");
    dialog->setWindowTitle(titleText);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(10);
    layout->addWidget(styledLabel(titleText, "titleLarge", nullptr, dialog));
    auto* list = styledLabel(lines.join(u'\n'), "bodyMedium", nullptr, dialog);
    list->setObjectName(QStringLiteral("stockShortages"));
    list->setWordWrap(true);
    layout->addWidget(list);
    auto* hint = styledLabel(l10n.pick("Stoku vjen nga libri i blerjeve: shitet ajo që është blerë. Ta lëshojmë gjithsesi?",
                                       "Stock comes from the purchase book: what was bought can be sold. Issue anyway?",
                                       "Zalihe dolaze iz knjige nabavki: prodaje se ono što je kupljeno. Ipak izdati?"),
                             "bodySmall", "muted", dialog);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(l10n.pick("Anulo", "Cancel", "Otkaži"), dialog);
    cancel->setObjectName(QStringLiteral("stockCancel"));
    cancel->setProperty("variant", "text");
    cancel->setAutoDefault(false);
    auto* proceed = new QPushButton(l10n.pick("Lësho gjithsesi", "Issue anyway", "Ipak izdaj"), dialog);
    proceed->setObjectName(QStringLiteral("stockIssueAnyway"));
    proceed->setProperty("variant", "filled");
    proceed->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(proceed);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(proceed, &QPushButton::clicked, dialog, &QDialog::accept);
    dialog->setMinimumWidth(qMin(440, parent ? parent->width() - 32 : 440));
    return dialog;
}

} // namespace

QCoro::Task<bool> StockDialogQuestion::ask(QPointer<QWidget> context, QStringList shortLines)
{
    if (!context)
        co_return false;
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return false;
    const auto l10n = container->read(appL10nProvider);
    QPointer<QDialog> dialog = stockDialog(*l10n, shortLines, context->window());
    showScrimBehind(dialog);
    dialog->open();
    DialogEnd ending(dialog.data());
    const std::optional<int> answer = co_await ending;
    if (dialog)
        dialog->deleteLater();
    co_return answer == QDialog::Accepted && context;
}

QCoro::Task<bool> stockAllows(QPointer<QWidget> context, Invoice invoice, std::optional<Invoice> before)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return false;
    const auto l10n = container->read(appL10nProvider);
    const QList<Item> items = container->read(itemsStreamProvider).valueOr({});
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    const bool allowNegative = company && company->allowNegativeStock;
    const StockVerdict verdict = IssueRules::stockVerdict(*l10n, invoice, items, before, allowNegative);
    switch (verdict.outcome) {
    case StockVerdict::allow:
        co_return true;
    case StockVerdict::refuse:
        showSnackBarFor(context, verdict.refusal, refusalMs);
        co_return false;
    case StockVerdict::ask:
        break;
    }
    const std::shared_ptr<StockQuestion> question = container->read(stockQuestionProvider);
    QCoro::Task<bool> asking = question->ask(context, verdict.lines);
    const bool yes = co_await asking;
    co_return yes && context;
}

QCoro::Task<> storeFixedAssets(ProviderContainer* container, Invoice invoice, QList<InvoiceLine> assetLines, QString companyId,
                               QString purchaseWords)
{
    const auto repository = container->read(assetsRepositoryProvider);
    for (const InvoiceLine& line : assetLines) {
        const FixedAsset asset = IssueRules::fixedAssetOf(invoice, line, companyId, purchaseWords);
        auto reading = repository->getById(companyId, asset.id);
        const std::optional<FixedAsset> stored = co_await std::move(reading);
        if (stored)
            continue;
        auto writing = repository->upsert(asset);
        co_await std::move(writing);
    }
}

} // namespace merivane
