/*
 * Lists the company applications as cards and lets staff approve or reject the pending ones. The
 * loaded, failed and busy flags are the only source of what is drawn: each change to them is
 * followed by a redraw that throws the old cards away and builds new ones. A review runs as one
 * coroutine: it asks for a note, sends the decision, invites an accountant after an approval that
 * returns a company id, and then reads the list again. The tab may be destroyed at each wait, so
 * the coroutines hold a guarded pointer to it and test that before touching members.
 */
#include "features/staff/presentation/applications_admin_tab.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/platform/url_launcher.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/text_style.h"
#include "features/business_units/domain/business_units.h"
#include "features/access/data/accountant_invites_repository.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/domain/company_module.h"
#include "features/companies/presentation/applications_card.h"
#include "features/companies/presentation/module_picker.h"
#include "features/workspace/presentation/invite_accountant_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

namespace {

// A missing key, a null or a value of another type gives an empty string, so callers need only
// test isEmpty(). The type is checked before get, which must not be asked for a string when the
// value is, say, a number.
QString textOf(const Row& map, const char* key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The legal form is added only when there is one: "Alba" with the form "LLC" gives "Alba · LLC",
// and without a form just "Alba".
QString titleOf(const CompanyApplication& application)
{
    const QString form = textOf(application.company, "legal_form");
    return form.isEmpty() ? application.name() : application.name() + QStringLiteral(" · ") + form;
}

// Returns the label it was given, so that wrapping can be switched on inside an addWidget call.
QLabel* wrapped(QLabel* label)
{
    label->setWordWrap(true);
    return label;
}

} // namespace

// Facts that are missing leave no gap or doubled separator, because only those present enter the
// list before it is joined. The VAT line is added in every case, so the result is never empty: an
// application with only the city "Peja" gives "Peja · Exempt / 0 %".
QString applicationReviewFacts(const AppL10n& t, const CompanyApplication& application)
{
    QStringList parts;
    if (!application.applicantEmail.isEmpty())
        parts << application.applicantEmail;
    if (!application.nui().isEmpty())
        parts << QStringLiteral("NUI ") + application.nui();
    if (!application.city().isEmpty())
        parts << application.city();
    // Only a boolean true counts as registered. A missing key, a null or the text "true" all read
    // as exempt.
    const auto vat = application.company.find("is_vat_registered");
    const bool registered = vat != application.company.end() && vat->is_boolean() && vat->get<bool>();
    parts << (registered ? t.translate("ApplicationsAdminTab", "Registered for VAT")
                         : t.translate("ApplicationsAdminTab", "Exempt / 0 %"));
    // The day is taken after the change to local time, so it can differ from the stored one: 23:30
    // UTC on the 4th is shown as the 5th two hours east of UTC.
    if (application.createdAt)
        parts << formatDate(application.createdAt->toLocalTime());
    return parts.join(QStringLiteral(" · "));
}

// The activities are joined with commas first and then count as one part, so they vanish with
// their separator when there are none. A unit "Depot" in "Peja" with number "3", no address and no
// activities gives "Business units: Depot · Peja · 3".
QString applicationUnitLine(const AppL10n& t, const BusinessUnit& unit)
{
    QStringList activities;
    for (const QString& code : unit.activities)
        activities << activityLabel(t, code);
    QStringList parts;
    // Trimming serves only the test for blanks; a part that passes is shown with the spaces it
    // came with.
    for (const QString& part : {unit.name, unit.city, unit.address, unit.number, activities.join(QStringLiteral(", "))})
        if (!part.trimmed().isEmpty())
            parts << part;
    return t.translate("ApplicationsAdminTab", "Business units") + QStringLiteral(": ") + parts.join(QStringLiteral(" · "));
}

// The dialog is opened without blocking, and the coroutine waits for its end, so the caller's
// event handler returns while the question is still on screen. An empty note and a cancelled
// question must stay apart: the first is an empty string, the second is nullopt.
QCoro::Task<std::optional<QString>> askReviewNote(QWidget* context, QString name, bool approve)
{
    if (!context)
        co_return std::nullopt;
    const auto l10n = l10nFor(context);
    const AppL10n& t = *l10n;
    auto* dialog = new QDialog(context->window());
    dialog->setObjectName(QStringLiteral("reviewDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    const QString title = approve ? t.translate("ApplicationsAdminTab", "Approve the application for %1?").arg(name)
                                  : t.translate("ApplicationsAdminTab", "Reject the application for %1?").arg(name);
    dialog->setWindowTitle(title);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(10);
    auto* heading = wrapped(styledLabel(title, "titleLarge", nullptr, dialog));
    heading->setObjectName(QStringLiteral("reviewTitle"));
    column->addWidget(heading);
    column->addWidget(styledLabel(t.translate("ApplicationsAdminTab", "Note to the applicant"), "labelLarge", nullptr, dialog));
    auto* note = new QPlainTextEdit(dialog);
    note->setObjectName(QStringLiteral("reviewNote"));
    note->setPlaceholderText(t.translate("ApplicationsAdminTab", "Optional; shown to the applicant."));
    // Room for three lines of text in the current font plus 16 for the frame and margins: a line
    // spacing of 17 gives 17 * 3 + 16 = 67.
    note->setFixedHeight(note->fontMetrics().lineSpacing() * 3 + 16);
    note->setMinimumWidth(420);
    column->addWidget(note);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.translate("ApplicationsAdminTab", "Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    // The Escape key ends in the same reject(), so it gives the same answer as this button.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    actions->addWidget(cancel);
    auto* confirm = new QPushButton(approve ? t.translate("ApplicationsAdminTab", "Approve") : t.translate("ApplicationsAdminTab", "Reject"), dialog);
    confirm->setObjectName(QStringLiteral("confirm"));
    confirm->setProperty("variant", QStringLiteral("filled"));
    QObject::connect(confirm, &QPushButton::clicked, dialog, &QDialog::accept);
    actions->addWidget(confirm);
    column->addLayout(actions);
    const QPointer<QPlainTextEdit> typed(note);
    QString text;
    // The note is copied out as the dialog is accepted, because WA_DeleteOnClose destroys the
    // dialog and the field with it once it closes. The target is a local of this coroutine, which
    // stays suspended below while the dialog is open.
    QObject::connect(dialog, &QDialog::accepted, dialog, [typed, &text] {
        if (typed)
            text = typed->toPlainText();
    });
    showScrimBehind(dialog);
    dialog->open();
    DialogEnd ending(dialog);
    const std::optional<int> result = co_await ending;
    // An empty result is unequal to Accepted as well, so a dialog that ends without a result
    // counts as cancelled.
    if (result != QDialog::Accepted)
        co_return std::nullopt;
    co_return text;
}

ApplicationsAdminTab::ApplicationsAdminTab(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("applicationsAdminTab"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

// Reading starts once, on the first build, and later builds redraw only when the locale has
// changed, from the applications already held. The translations must be stored before reload() is
// called, since it draws at once and showList() does nothing without them.
void ApplicationsAdminTab::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    if (!started_) {
        started_ = true;
        QCoro::connect(reload(), this, [] {});
    }
    if (language_ != l10n_->localeName()) {
        language_ = l10n_->localeName();
        showList();
    }
}

// Draws the progress bar first, then waits for the repository and draws the outcome. The result is
// gathered in locals and moved into the members together after the wait, so no redraw can see a
// new list with an old failure. A failed read leaves the list empty rather than keeping the
// previous one.
QCoro::Task<> ApplicationsAdminTab::reload()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    const QPointer<ApplicationsAdminTab> self(this);
    loaded_ = false;
    failure_.clear();
    showList();
    QList<CompanyApplication> read;
    QString failure;
    try {
        QCoro::Task<QList<CompanyApplication>> reading = container->read(companyApplicationsRepositoryProvider)->all();
        read = co_await std::move(reading);
    } catch (...) {
        failure = errorMessageOf(std::current_exception());
    }
    // The tab may have been closed during the read; from here on members are reached only through
    // the guarded pointer.
    if (!self)
        co_return;
    self->applications_ = read;
    self->failure_ = failure;
    self->loaded_ = true;
    self->showList();
}

// Replaces the whole body instead of updating it, so every widget pointer into the old cards is
// invalid afterwards. Call it after each change to loaded_, failure_, busy_ or applications_,
// because the cards read these only while they are being built.
void ApplicationsAdminTab::showList()
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    // Deleting the widget also takes it out of column_. On the first call body_ is null and the
    // delete does nothing.
    delete body_;
    body_ = new QWidget(this);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The order of the tests matters: the list is also empty during the first read and after a
    // failed one, and would then be shown as "No applications" if that were tested first.
    if (!loaded_) {
        auto* progress = new QProgressBar;
        progress->setObjectName(QStringLiteral("applicationsLoading"));
        // Equal limits of 0 make the bar a running indicator without a percentage.
        progress->setRange(0, 0);
        progress->setMaximumWidth(200);
        column->addSpacing(24);
        column->addWidget(progress, 0, Qt::AlignHCenter);
    } else if (!failure_.isEmpty()) {
        auto* error = wrapped(new QLabel(failure_));
        error->setObjectName(QStringLiteral("applicationsError"));
        error->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().error.name()));
        column->addWidget(error);
    } else if (applications_.isEmpty()) {
        auto* empty = new EmptyState(AppIcon::inbox, QString(), t.translate("ApplicationsAdminTab", "No applications"));
        empty->setObjectName(QStringLiteral("noApplications"));
        column->addWidget(empty);
    } else {
        for (const CompanyApplication& application : applications_)
            column->addWidget(cardFor(t, application));
    }
    // Takes up the spare height, so that a few cards stay at the top instead of spreading out.
    column->addStretch(1);
    column_->addWidget(body_);
}

// The widgets are made without a parent and get one when their layout is placed in body, which
// then goes into the card. The card depends on busy_ and the translations of this moment and does
// not follow later changes.
QWidget* ApplicationsAdminTab::cardFor(const AppL10n& t, const CompanyApplication& application)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* title = wrapped(styledLabel(titleOf(application), "titleSmall"));
    title->setObjectName(QStringLiteral("applicationTitle"));
    top->addWidget(title, 1);
    top->addWidget(applicationStatusPill(t, application.status));
    // Only the kind "own" is named as an own business; every other value is shown as an office
    // client.
    top->addWidget(new AppPill(application.kind == QStringLiteral("own") ? t.translate("ApplicationsAdminTab", "Own business")
                                                                        : t.translate("ApplicationsAdminTab", "Office client"),
                               PillTone::neutral));
    column->addLayout(top);
    auto* facts = wrapped(styledLabel(applicationReviewFacts(t, application), "bodySmall", "muted"));
    facts->setObjectName(QStringLiteral("applicationFacts"));
    column->addWidget(facts);
    auto* modules = new QWidget;
    auto* flow = new FlowLayout(modules, 6, 6);
    const auto listed = application.company.find("modules");
    // Without a "modules" key an empty Row is parsed, so the card is still built.
    for (CompanyModule module : parseAllModules(listed != application.company.end() ? *listed : Row()))
        flow->addWidget(new AppPill(moduleTitle(t, module), PillTone::accent));
    column->addWidget(modules);
    for (const BusinessUnit& unit : application.units())
        column->addWidget(wrapped(styledLabel(applicationUnitLine(t, unit), "bodySmall", "muted")));
    const QString accountant = textOf(application.company, "accountant_email");
    if (!accountant.isEmpty())
        column->addWidget(styledLabel(t.translate("ApplicationsAdminTab", "Accountant") + QStringLiteral(": ") + accountant, "bodySmall"));
    if (!application.note.isEmpty())
        column->addWidget(wrapped(styledLabel(application.note, "bodyMedium")));
    if (!application.reviewNote.isEmpty())
        column->addWidget(wrapped(styledLabel(application.reviewedBy.value_or(QString()) + QStringLiteral(": ") + application.reviewNote, "bodySmall", "muted")));

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    const AppColors& c = AppTheme::of(this).colors();
    if (!application.certificatePath) {
        bottom->addWidget(styledLabel(t.translate("ApplicationsAdminTab", "No certificate"), "bodySmall", "muted"));
    } else {
        auto* open = new QPushButton(iconOf(AppIcon::description, c.primary, 18), t.translate("ApplicationsAdminTab", "Open certificate"));
        open->setObjectName(QStringLiteral("openCertificate"));
        open->setProperty("variant", QStringLiteral("outlined"));
        // The handler keeps its own copy of the application, because reload() replaces the list
        // that the loop's reference points into.
        connect(open, &QPushButton::clicked, this, [this, application] { openCertificate(application); });
        bottom->addWidget(open);
    }
    bottom->addStretch(1);
    // Only a pending application can be decided; the others keep the certificate part of this row
    // and get no buttons.
    if (application.isPending()) {
        auto* reject = new QPushButton(t.translate("ApplicationsAdminTab", "Reject"));
        reject->setObjectName(QStringLiteral("reject"));
        reject->setProperty("variant", QStringLiteral("text"));
        reject->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(c.error.name()));
        // Set once while drawing: review() has to redraw after changing busy_ for the buttons of
        // all cards to follow.
        reject->setEnabled(!busy_);
        connect(reject, &QPushButton::clicked, this, [this, application] { QCoro::connect(review(application, false), this, [] {}); });
        bottom->addWidget(reject);
        auto* approve = new QPushButton(iconOf(AppIcon::check, c.onPrimary, 18), t.translate("ApplicationsAdminTab", "Approve"));
        approve->setObjectName(QStringLiteral("approve"));
        approve->setProperty("variant", QStringLiteral("filled"));
        approve->setEnabled(!busy_);
        connect(approve, &QPushButton::clicked, this, [this, application] { QCoro::connect(review(application, true), this, [] {}); });
        bottom->addWidget(approve);
    }
    column->addLayout(bottom);
    auto* card = new AppCard(body);
    card->setObjectName(QStringLiteral("application-") + application.id);
    return card;
}

// The URL is asked for at each click and opened when it arrives; without one nothing opens. The
// tab is the context of the callback, so an answer that comes after the tab is gone is dropped.
// The launcher is captured by itself, which leaves the callback independent of the tab's members.
void ApplicationsAdminTab::openCertificate(const CompanyApplication& application)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    auto repository = container->read(companyApplicationsRepositoryProvider);
    auto launcher = container->read(urlLauncherProvider);
    QCoro::connect(repository->certificateUrl(application), this, [launcher](const std::optional<QUrl>& url) {
        if (url)
            launcher->open(*url);
    });
}

// The application is taken by value on purpose: the redraw below deletes the button whose handler
// holds the caller's copy, and a reference would dangle after it. A cancelled question returns
// early, with busy_ untouched and the list not read again.
QCoro::Task<> ApplicationsAdminTab::review(CompanyApplication application, bool approve)
{
    ProviderContainer* container = providerContainerOf(this);
    if (busy_ || !container)
        co_return;
    const QPointer<ApplicationsAdminTab> self(this);
    QCoro::Task<std::optional<QString>> asking = askReviewNote(this, application.name(), approve);
    const std::optional<QString> note = co_await std::move(asking);
    if (!note || !self)
        co_return;
    // A share of the translations of its own keeps them valid for the messages below, even if the
    // tab goes or changes its language during a wait.
    const auto l10n = self->l10n_;
    // Set only once there is an answer, then drawn at once, so that no second review can start
    // from any card while this one is being sent. The clicked button can be deleted here because
    // its handler returned when the dialog was awaited.
    self->busy_ = true;
    self->showList();
    try {
        QCoro::Task<std::optional<QString>> reviewing =
            container->read(companyApplicationsRepositoryProvider)->review(application.id, approve, note->trimmed());
        const std::optional<QString> companyId = co_await std::move(reviewing);
        if (self)
            showSnackBar(self, approve ? l10n->translate("ApplicationsAdminTab", "Approved: the company was created.")
                                       : l10n->translate("ApplicationsAdminTab", "Rejected."));
        // An accountant can be invited only to a company that exists, so a rejection or an
        // approval without a company id ends here.
        if (approve && companyId && !companyId->isEmpty()) {
            const QString accountant = textOf(application.company, "accountant_email");
            if (!accountant.isEmpty()) {
                // The invitation has its own try block: in the outer one its failure would replace
                // the message that the approval succeeded. It is sent even if the tab has been
                // closed meanwhile; then only the messages are left out.
                try {
                    QCoro::Task<> inviting = container->read(accountantInvitesRepositoryProvider)->invite(*companyId, accountant);
                    co_await std::move(inviting);
                    // After the approval's message, not in its place.
                    if (self)
                        queueSnackBar(self, l10n->translate("ApplicationsAdminTab", "The company is open and the invitation went to %1")
                                                .arg(accountant),
                                      4000);
                } catch (...) {
                    // The approval stands; the accountant can be invited later from the client's settings.
                    if (self)
                        queueSnackBar(self, errorMessageOf(std::current_exception()), 4000);
                }
            } else if (self) {
                // Awaited inside the review, so the cards stay disabled and the list is not read
                // again until this dialog has ended.
                QCoro::Task<bool> asked = showInviteAccountantDialog(self, *companyId, application.name(), true);
                co_await std::move(asked);
            }
        }
    } catch (...) {
        if (self)
            showSnackBar(self, errorMessageOf(std::current_exception()));
    }
    if (!self)
        co_return;
    // Cleared before the reload, because its last redraw builds the new cards from busy_; the
    // other way round their buttons would stay disabled. Failed reviews come through here too.
    self->busy_ = false;
    QCoro::Task<> reloading = self->reload();
    co_await std::move(reloading);
}

} // namespace merivane
