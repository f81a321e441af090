/*
 * Shows and edits one client's settings: its modules, the stock rule, the invited accountants, and
 * the profile or stamp panel for its invoices. build looks the client up in the office's list and
 * shows a skeleton or an error with a retry until it is found. After that buildUi makes the
 * sections once per language, and each later build pushes fresh values into the existing controls.
 * Edits travel the other way, through saveModules and saveStock to the companies controller, whose
 * state build watches, so controls are disabled during a save and refreshed after it.
 */
#include "features/workspace/presentation/client_settings_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/access/data/accountant_invites_repository.h"
#include "core/widgets/error_view.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/company_ink_panel.h"
#include "features/companies/presentation/company_profile_panel.h"
#include "features/companies/presentation/module_picker.h"
#include "features/workspace/presentation/invite_accountant_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace merivane {

namespace {

constexpr AppIcon stampIcon = AppIcon(0xe9bc);

// Stacks a title, an optional explanation and the body. An empty line adds no label, as in the
// Administration section. The holder has no parent until the caller puts it into a layout.
QWidget* section(const QString& title, const QString& line, QWidget* body)
{
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(styledLabel(title, "titleMedium"));
    if (!line.isEmpty()) {
        auto* label = styledLabel(line, "bodySmall", "muted");
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addSpacing(6);
    column->addWidget(body);
    return holder;
}

} // namespace

ClientSettingsScreen::ClientSettingsScreen(QString companyId, QWidget* parent)
    : ConsumerWidget(parent)
    , companyId_(std::move(companyId))
{
    setObjectName(QStringLiteral("clientSettingsScreen"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
}

// One pointer holds whichever panel is shown, so the cast gives null for the kind that is not on
// screen.
CompanyProfilePanel* ClientSettingsScreen::profilePanel() const { return qobject_cast<CompanyProfilePanel*>(panel_); }
CompanyInkPanel* ClientSettingsScreen::inkPanel() const { return qobject_cast<CompanyInkPanel*>(panel_); }

QStringList ClientSettingsScreen::listedInvites() const
{
    // Reads the list the rows were last made from, not the provider, so it is empty while the
    // invitations are loading.
    QStringList emails;
    for (const AccountantInvite& invite : shownInvites_)
        emails << invite.email;
    return emails;
}

void ClientSettingsScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const QList<Company> clients = ref.watch(firmCompaniesProvider);
    const bool saving = ref.watch(companiesControllerProvider).isLoading();
    std::optional<Company> client;
    for (const Company& company : clients)
        if (company.id == companyId_) {
            client = company;
            break;
        }
    // An id that is not an active client of the office keeps the placeholder, and is never selected.
    // A list that failed before it arrived says so and offers another try.
    if (!client) {
        const AsyncValue<QList<Company>> listed = ref.watch(companiesStreamProvider);
        // A failure counts only when there is no earlier list to fall back on and no new attempt
        // is running; during a retry the skeleton shows instead.
        const bool failed = listed.hasError() && !listed.hasValue() && !listed.isLoading();
        const QString shown = failed ? QStringLiteral("settingsFailed") : QStringLiteral("settingsLoading");
        // The object name doubles as the record of which placeholder is up, so repeated builds
        // while loading keep the same skeleton. A failure is made again each time because its
        // message may differ.
        if (!loading_ || loading_->objectName() != shown || failed) {
            delete sections_;
            // Null here makes the client's return go through buildUi again, as the check on
            // sections_ further down expects.
            sections_ = nullptr;
            delete loading_;
            if (failed) {
                ProviderContainer* container = providerContainerOf(this);
                loading_ = new ErrorView(listed.errorMessage(), [container] {
                    if (container)
                        container->invalidate(companiesStreamProvider);
                });
            } else {
                loading_ = new SkeletonPage(0);
            }
            loading_->setObjectName(shown);
            layout_->addWidget(loading_);
        }
        return;
    }
    if (!selectionChecked_) {
        // The selection is brought in line once per screen. If another client is selected later
        // while this screen lives, it is not pulled back.
        selectionChecked_ = true;
        // Runs from the event loop after build has returned, so the selection does not change in
        // the middle of a build. With this as context, the call is dropped if the screen is
        // destroyed first.
        QTimer::singleShot(0, this, [this] {
            ProviderContainer* container = providerContainerOf(this);
            if (container && container->read(selectedCompanyIdProvider) != companyId_)
                QCoro::connect(container->notifier(selectedCompanyIdProvider).select(companyId_), this, [] {});
        });
    }
    // What the controls show: the record this program saved last until the list delivers it again.
    client_ = ref.notifier(companiesControllerProvider).newestCompany(companyId_).value_or(*client);
    // Building happens the first time, after a placeholder, or on a new language. It drops the
    // open panel and its unsaved input, so a mere change of the record must not lead here.
    if (!sections_ || language_ != l10n->localeName()) {
        language_ = l10n->localeName();
        buildUi(*l10n, *client_);
    }
    modules_->setSelected(client_->modules);
    modules_->setEnabled(!saving);
    stock_->setValue(client_->allowNegativeStock);
    stock_->setEnabled(!saving);
    const auto invites = ref.watch(companyInvitesProvider(companyId_));
    // Null stands for loading or failed, even if an older list is still held. The section then
    // stays blank and does not claim that no one was invited.
    showInvites(*l10n, invites.isLoading() || invites.hasError() ? nullptr : invites.valueOrNull());
    showPanel(*client_);
}

void ClientSettingsScreen::buildUi(const AppL10n& t, const Company& client)
{
    delete loading_;
    loading_ = nullptr;
    // This takes the panel, the segment buttons and the invitation rows along, so the members that
    // refer to them are reset right after.
    delete sections_;
    panel_ = nullptr;
    panelSegment_ = -1;
    segments_.clear();
    shownInvites_.clear();
    // Forces showInvites to fill the new, empty layout even when the list is the same as before.
    invitesShown_ = false;

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    modules_ = new ModulePicker(client.modules, [this](QList<CompanyModule> modules) { saveModules(std::move(modules)); });
    column->addWidget(section(t.translate("ClientSettingsScreen", "Modules"),
                              t.translate("ClientSettingsScreen", "The menu follows the modules."), modules_));

    stock_ = new AppToggleRow(t.translate("ClientSettingsScreen", "Allow selling without stock"),
                              t.translate("ClientSettingsScreen", "Off, a sale stops at what the purchase book put on the shelf: the till, the agent and the invoice "
                                     "refuse the line. Switch it on only when goods arrive before their invoices."),
                              client.allowNegativeStock, [this](bool allowed) { saveStock(allowed); });
    stock_->setObjectName(QStringLiteral("allowNegativeStock"));
    AppCard::Options tight;
    tight.padding = 4;
    column->addWidget(section(t.translate("ClientSettingsScreen", "Administration"), QString(), new AppCard(stock_, tight)));

    auto* accountants = new QWidget;
    auto* accountantsColumn = new QVBoxLayout(accountants);
    accountantsColumn->setContentsMargins(0, 0, 0, 0);
    accountantsColumn->setSpacing(8);
    auto* rows = new QWidget;
    // Stays empty here; showInvites fills it later in the same build.
    invites_ = new QVBoxLayout(rows);
    invites_->setContentsMargins(0, 0, 0, 0);
    invites_->setSpacing(4);
    accountantsColumn->addWidget(rows);
    auto* invite = new QPushButton(iconOf(AppIcon::personAdd, AppTheme::of(this).colors().primary, 18),
                                   t.translate("ClientSettingsScreen", "Invite an accountant"));
    invite->setObjectName(QStringLiteral("inviteAccountant"));
    invite->setProperty("variant", QStringLiteral("outlined"));
    invite->setCursor(Qt::PointingHandCursor);
    // client_ is read at the click, so the dialog gets the current name, not the one from when the
    // button was made.
    connect(invite, &QPushButton::clicked, this, [this] {
        if (client_)
            QCoro::connect(showInviteAccountantDialog(this, client_->id, client_->name), this, [](bool) {});
    });
    accountantsColumn->addWidget(invite, 0, Qt::AlignLeft);
    column->addWidget(section(t.translate("ClientSettingsScreen", "Accountants"),
                              t.translate("ClientSettingsScreen", "The accountant gets an email and, once accepted, works inside this company as in their own."),
                              accountants));

    auto* invoiceParts = new QWidget;
    auto* invoiceColumn = new QVBoxLayout(invoiceParts);
    invoiceColumn->setContentsMargins(0, 0, 0, 0);
    invoiceColumn->setSpacing(12);
    auto* line = styledLabel(t.translate("ClientSettingsScreen", "This client's profile, logo, stamp and signature, for the invoices it issues."),
                             "bodyMedium", "muted");
    line->setWordWrap(true);
    invoiceColumn->addWidget(line);
    auto* switchRow = new QHBoxLayout;
    switchRow->setSpacing(4);
    const QColor ink = AppTheme::of(this).colors().onSurface;
    for (const auto& [value, icon, label] : {std::tuple {int(profileSegment), AppIcon::business, t.translate("ClientSettingsScreen", "Company")},
                                             {int(inkSegment), stampIcon, t.translate("ClientSettingsScreen", "Stamp & signature")}}) {
        // A button reads "&" as the mark of its shortcut key; "&&" shows the sign itself.
        auto* segment = new QPushButton(iconOf(icon, ink, 18), QString(label).replace(u'&', QStringLiteral("&&")));
        segment->setObjectName(value == profileSegment ? QStringLiteral("segmentCompany") : QStringLiteral("segmentInk"));
        segment->setProperty("variant", QStringLiteral("segment"));
        segment->setCheckable(true);
        // segment_ is not reset by buildUi, so the chosen segment survives a change of language.
        segment->setChecked(value == segment_);
        segment->setCursor(Qt::PointingHandCursor);
        const int chosen = value;
        connect(segment, &QPushButton::clicked, this, [this, chosen] { setSegment(chosen); });
        switchRow->addWidget(segment);
        // setSegment compares a button's position in this list with the segment value, so the
        // buttons must be appended in the order of those values.
        segments_.append(segment);
    }
    switchRow->addStretch(1);
    invoiceColumn->addLayout(switchRow);
    panelSlot_ = new QVBoxLayout;
    panelSlot_->setContentsMargins(0, 0, 0, 0);
    invoiceColumn->addLayout(panelSlot_);
    column->addWidget(invoiceParts);
    column->addStretch(1);

    auto* scroll = scrollingPageBody(content, 1100);
    sections_ = scroll;
    layout_->addWidget(sections_);
}

void ClientSettingsScreen::setSegment(int segment)
{
    segment_ = segment;
    // Clicking a checkable button toggles it before clicked arrives, so a click on the segment
    // already shown would leave it unchecked. Setting every button from segment_ puts that right.
    for (int i = 0; i < segments_.size(); ++i)
        segments_[i]->setChecked(i == segment_);
    if (client_)
        showPanel(*client_);
}

// The profile form lives only while its segment is shown: leaving it drops what was not saved.
void ClientSettingsScreen::showPanel(const Company& client)
{
    if (!panelSlot_)
        return;
    // The same segment keeps its panel and just receives the new record. One of the two casts
    // gives null, so a single setCompany call runs.
    if (panel_ && panelSegment_ == segment_) {
        if (CompanyProfilePanel* profile = profilePanel())
            profile->setCompany(client);
        if (CompanyInkPanel* ink = inkPanel())
            ink->setCompany(client);
        return;
    }
    delete panel_;
    // The cast gives both branches of the conditional a common type; the two panel classes are
    // otherwise unrelated pointers to it.
    panel_ = segment_ == profileSegment ? static_cast<QWidget*>(new CompanyProfilePanel(client)) : new CompanyInkPanel(client);
    panelSegment_ = segment_;
    panelSlot_->addWidget(panel_);
}

void ClientSettingsScreen::showInvites(const AppL10n& t, const QList<AccountantInvite>* invites)
{
    const QList<AccountantInvite> listed = invites ? *invites : QList<AccountantInvite>();
    // The rows are made again only when the list or its loading changed.
    const bool loaded = invites != nullptr;
    // An empty list and a list not yet loaded both compare as empty, so loaded is checked as well.
    // When loading ends with no invitations, listed is unchanged but loaded goes from false to
    // true, and the line saying no one was invited appears.
    if (invitesShown_ && listed == shownInvites_ && loaded == invitesLoaded_)
        return;
    invitesShown_ = true;
    invitesLoaded_ = loaded;
    shownInvites_ = listed;
    // takeAt hands the item to the caller, and deleting an item does not delete its widget, so
    // both are deleted. The loop ends when the layout is empty and takeAt gives null.
    while (QLayoutItem* item = invites_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppColors& c = AppTheme::of(this).colors();
    for (const AccountantInvite& invite : listed) {
        // Any status other than "accepted" is shown as pending.
        const bool accepted = invite.status == QStringLiteral("accepted");
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("invite-") + invite.id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 8, 8, 8);
        line->setSpacing(12);
        auto* icon = new QLabel;
        icon->setPixmap(iconOf(accepted ? AppIcon::verifiedUser : AppIcon::mail, accepted ? c.tertiary : c.onSurfaceVariant, 20).pixmap(20, 20));
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(styledLabel(invite.email, "bodyMedium"));
        texts->addWidget(styledLabel(accepted ? t.translate("ClientSettingsScreen", "Accepted") : t.translate("ClientSettingsScreen", "Pending"),
                                     "bodySmall", "muted"));
        line->addLayout(texts, 1);
        auto* remove = new QPushButton(t.translate("ClientSettingsScreen", "Remove access"));
        remove->setObjectName(QStringLiteral("removeAccess"));
        remove->setProperty("variant", QStringLiteral("text"));
        remove->setCursor(Qt::PointingHandCursor);
        // The handler keeps a copy of the invitation and removeAccess takes it by value, because
        // the row and the list may be replaced while the request runs.
        connect(remove, &QPushButton::clicked, this, [this, invite] { QCoro::connect(removeAccess(invite), this, [] {}); });
        line->addWidget(remove);
        invites_->addWidget(new AppCard(row, AppCard::Options {0, {}, {}, 12}));
    }
    // Tests invites as well, since listed is also empty while nothing has been loaded.
    if (invites && listed.isEmpty()) {
        auto* none = styledLabel(t.translate("ClientSettingsScreen", "No one has been invited yet."), "bodySmall", "muted");
        none->setObjectName(QStringLiteral("noInvites"));
        invites_->addWidget(none);
    }
}

QCoro::Task<> ClientSettingsScreen::removeAccess(AccountantInvite invite)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    // The screen can be closed while the request is awaited. What is needed afterwards is copied
    // into locals first, and the screen itself is reached through this guarded pointer.
    const QPointer<ClientSettingsScreen> self(this);
    const QString companyId = companyId_;
    const auto l10n = container->read(appL10nProvider);
    try {
        // Held in a local so the repository stays alive until the awaited call has finished.
        const std::shared_ptr<AccountantInvitesRepository> repository = container->read(accountantInvitesRepositoryProvider);
        QCoro::Task<> revoking = repository->revoke(invite.id);
        co_await std::move(revoking);
    } catch (...) {
        // A refused revoke leaves the invitation as it was; the list keeps showing it.
        co_return;
    }
    // Done even when the screen is gone, so the list of invitations is not left holding the
    // revoked one.
    container->invalidate(companyInvitesProvider(companyId));
    if (self)
        showSnackBar(self, l10n->translate("ClientSettingsScreen", "Access removed"));
}

void ClientSettingsScreen::saveModules(QList<CompanyModule> modules)
{
    // An unchanged choice writes nothing.
    if (!client_ || modules == client_->modules)
        return;
    CompaniesController& controller = ref().notifier(companiesControllerProvider);
    // A change that arrives while a save is running is dropped; the controls are disabled by build
    // during that time.
    if (ref().read(companiesControllerProvider).isLoading())
        return;
    // Starts from the newest saved record because the whole company is written. If the stock
    // switch was just saved as on and the live list still says off, the record taken here carries
    // on, and saving the modules does not undo it.
    Company record = controller.newestCompany(companyId_).value_or(*client_);
    record.modules = std::move(modules);
    QCoro::connect(controller.saveCompany(record), this, [](bool) {});
}

void ClientSettingsScreen::saveStock(bool allowed)
{
    if (!client_)
        return;
    CompaniesController& controller = ref().notifier(companiesControllerProvider);
    if (ref().read(companiesControllerProvider).isLoading())
        return;
    // The same rule as in saveModules, the other way round: modules saved a moment ago are kept
    // when the stock switch is written.
    Company record = controller.newestCompany(companyId_).value_or(*client_);
    record.allowNegativeStock = allowed;
    QCoro::connect(controller.saveCompany(record), this, [](bool) {});
}

} // namespace merivane
