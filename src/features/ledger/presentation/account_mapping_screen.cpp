/*
 * Shows one drop-down per posting purpose, grouped in cards, and writes the whole mapping back on
 * each user choice. The constructor creates the rows once; build() then refreshes the header, the
 * texts and the selections from the watched providers. shown_ is the mapping the next choice
 * builds on: showStored() sets it from the stored mapping, save() sets it ahead of the write, and
 * a refused write sets it back. companyId_ comes from build(); without a company the controls are
 * disabled and save() does nothing.
 */
#include "features/ledger/presentation/account_mapping_screen.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {
// The chart accounts a purpose may point to: every account that is not a section header.
QList<Account> accountChoices()
{
    QList<Account> choices;
    for (const Account& account : KosovoChart::accounts())
        if (!account.isHeader)
            choices.append(account);
    return choices;
}

// Stores the row; a refused write answers the reason instead of throwing.
QCoro::Task<std::optional<QString>> storeMapping(std::shared_ptr<EntityRepository<CompanyAccountMapping>> repository,
                                                 CompanyAccountMapping row)
{
    // Catching here turns a failed write into an ordinary result, so the continuation in save()
    // receives both outcomes as a value. Repository and row are by-value parameters, so they live
    // as long as the coroutine does.
    try {
        co_await repository->upsert(std::move(row));
        co_return std::nullopt;
    } catch (...) {
        co_return errorMessageOf(std::current_exception());
    }
}
} // namespace

AccountMappingScreen::AccountMappingScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("accountMappingScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 24);
    column_->setSpacing(16);
    const QList<Account> choices = accountChoices();
    for (AccountGroup group : allAccountGroups()) {
        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(10);
        rows->addWidget(styledLabel(labelOf(group), "titleSmall", nullptr, body));
        for (AccountPurpose purpose : purposesInGroup(group)) {
            auto* row = new QHBoxLayout;
            row->setSpacing(12);
            auto* left = new QVBoxLayout;
            left->setSpacing(2);
            auto* label = styledLabel(labelOf(purpose), "bodyMedium", nullptr, body);
            label->setWordWrap(true);
            left->addWidget(label);
            auto* note = styledLabel(QString(), "bodySmall", "muted", body);
            note->setObjectName(QStringLiteral("default-") + toName(purpose));
            left->addWidget(note);
            row->addLayout(left, 5);
            auto* box = new QComboBox(body);
            box->setObjectName(QStringLiteral("account-") + toName(purpose));
            box->setFont(MonoTextStyle::mono(AppTheme::of(this).text()).font());
            // The visible text joins code and name, but the item data is the bare code. choose()
            // receives that data and showStored() searches by it, so it must stay the plain code.
            for (const Account& account : choices)
                box->addItem(account.code + QStringLiteral("  ") + account.name, account.code);
            // The box is sized for six characters instead of its longest entry, so a long account
            // name does not widen the page.
            box->setMinimumContentsLength(6);
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // activated fires only when the user picks an item, so selections set by showStored()
            // never come back as a save.
            connect(box, &QComboBox::activated, this, [this, purpose, box](int index) {
                choose(purpose, box->itemData(index).toString());
            });
            row->addWidget(box, 6);
            rows->addLayout(row);
            rows_[purpose] = {box, note};
        }
        column_->addWidget(new AppCard(body));
    }
    column_->addStretch(1);

    auto* scroll = scrollingPageBody(content, 900, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void AccountMappingScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    companyId_ = ref.watch(selectedCompanyIdProvider);
    const AccountMapping mapping = ref.watch(accountMappingProvider);
    const QString resetText = t.translate("AccountMappingScreen", "Back to defaults");
    const QString sentence = t.translate("AccountMappingScreen", "Which account each purpose posts to. The defaults are what the books used so far.");
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    const QString subtitle = company ? company->name + QStringLiteral(" · ") + sentence : sentence;
    // headerKey_ starts empty, so the first build creates the header and reset_, which the code
    // below uses without a null check. Later a change of language or company name changes the key
    // and replaces both.
    if (headerKey_ != t.localeName() + subtitle) {
        // The header measures its actions once, so new texts get a new header.
        headerKey_ = t.localeName() + subtitle;
        delete header_;
        reset_ = new QPushButton(iconOf(AppIcon::restartAlt, AppTheme::of(this).colors().onSurface, 18), resetText);
        reset_->setObjectName(QStringLiteral("reset"));
        connect(reset_, &QPushButton::clicked, this, [this] { save(AccountMapping::empty()); });
        header_ = new PageHeader(t.translate("AccountMappingScreen", "Account mapping"), subtitle, {}, {reset_});
        column_->insertWidget(0, header_);
    }
    reset_->setEnabled(companyId_.has_value() && !mapping.isDefault());

    // Kept in a member because showStored() also runs after a refused write, outside build(). It
    // must be set before the call below, which puts it into the notes.
    resetText_ = resetText;
    showStored(mapping);
}

void AccountMappingScreen::showStored(const AccountMapping& mapping)
{
    shown_ = mapping;
    for (const auto& [purpose, row] : rows_) {
        const QString effective = mapping.of(purpose);
        const QSignalBlocker quiet(row.account);
        // findData() gives -1 for a code that is not among the choices, which leaves the box
        // without a selection.
        row.account->setCurrentIndex(row.account->findData(effective));
        row.account->setEnabled(companyId_.has_value());
        const bool differs = effective != defaultCodeOf(purpose);
        // The note names the default only when another account is in use, in English for example
        // "back to defaults: " and then the default code.
        row.defaultNote->setText(differs ? resetText_.toLower() + QStringLiteral(": ") + defaultCodeOf(purpose) : QString());
        row.defaultNote->setVisible(differs);
    }
}

void AccountMappingScreen::choose(AccountPurpose purpose, const QString& code)
{
    // Picking the entry that is already selected also fires activated; returning here avoids a
    // write that changes nothing.
    if (code == shown_.of(purpose))
        return;
    save(shown_.set(purpose, code));
}

void AccountMappingScreen::save(const AccountMapping& mapping)
{
    if (!companyId_)
        return;
    // A second choice made before the stored row comes back builds on this one instead of undoing it.
    shown_ = mapping;
    const auto l10n = ref().read(appL10nProvider);
    QCoro::Task<std::optional<QString>> stored = storeMapping(ref().read(accountMappingRepositoryProvider), {*companyId_, mapping});
    // Passing this as the context ties the continuation to the screen: if the screen is destroyed
    // before the write ends, the lambda is not run.
    QCoro::connect(std::move(stored), this, [this, l10n](const std::optional<QString>& refused) {
        if (!refused) {
            showSnackBar(this, l10n->translate("AccountMappingScreen", "Mapping saved"));
            return;
        }
        // The choice was not stored: the drop-downs go back to what is stored, so a later choice
        // does not carry this one along.
        showSnackBar(this, l10n->translate("AccountMappingScreen", "The mapping was not saved: ") + *refused);
        // Reads the provider, since shown_ already contains the refused choice.
        showStored(ref().read(accountMappingProvider));
    });
}

} // namespace merivane
