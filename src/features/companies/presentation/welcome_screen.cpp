/*
 * Shows the form in which a signed-in user registers their own business, and submits it in one of
 * two ways. The constructor makes the widgets once with empty texts; build() fills in texts and
 * checks from the providers it watches, and refresh() brings the toggles and the button in line
 * with the member flags. save() validates and takes a snapshot of the input, then either sends an
 * application or creates the company, links it to the team and renames the office, in that order.
 * Both ways end in finish(), while a reported error frees the button for another attempt.
 */
#include "features/companies/presentation/welcome_screen.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_keys.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/auth/presentation/auth_page_parts.h"
#include "features/business_units/presentation/certificate_picker.h"
#include "features/business_units/presentation/units_editor.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/domain/company_import.h"
#include "features/companies/actions/companies_controller.h"
#include "features/firm/domain/company_directory.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {

// Carries the result of a step that may throw; a null error means it succeeded.
struct StepOutcome {
    std::exception_ptr error;
};

// Catches the exception and returns it as a value, so the callback in linkOfficeCompany() runs on
// failure too and can show the message. The arguments are taken by value because the coroutine
// goes on after its caller has returned.
QCoro::Task<StepOutcome> setOfficeCompany(std::shared_ptr<FirmSettingsRepository> firms, QString teamId, QString companyId)
{
    StepOutcome outcome;
    try {
        co_await firms->setOfficeCompany(teamId, companyId);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

// Trimming comes first, since a leading blank would otherwise give an empty name: "  Ana Maria "
// becomes "Ana Maria", the blank is at 3, and left(3) gives "Ana". A name without a blank is
// returned whole.
QString firstName(const QString& name)
{
    const QString trimmed = name.trimmed();
    const int blank = trimmed.indexOf(QLatin1Char(' '));
    return blank < 0 ? trimmed : trimmed.left(blank);
}

// The toggle row is made with its texts; a change of language puts the new ones in its labels.
void setToggleTexts(AppToggleRow* toggle, const QString& label, const QString& subtitle)
{
    // Relies on the order of the labels inside the row: the first is the label, the second the
    // subtitle. A row that has only one label ignores the subtitle.
    const auto labels = toggle->findChildren<QLabel*>();
    if (!labels.isEmpty())
        labels[0]->setText(label);
    if (labels.size() > 1)
        labels[1]->setText(subtitle);
}

// Equal stretch gives the widgets the same share of the width, and the top alignment keeps them on
// one line at the top when one is taller than its neighbours.
QWidget* row(std::initializer_list<QWidget*> widgets, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (QWidget* w : widgets)
        layout->addWidget(w, 1, Qt::AlignTop);
    return box;
}
} // namespace

// All members that build() and refresh() use without a null check are created here, so a widget
// added to either of them must be made here as well.
WelcomeScreen::WelcomeScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("welcomeScreen"));
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    hint_ = styledLabel(QString(), "bodySmall", "muted", form);
    hint_->setWordWrap(true);
    column->addWidget(hint_);
    name_ = new ArbkNameField(QString(), {}, [this](const ArbkBusiness& b) { onPicked(b); }, true, form);
    column->addWidget(name_);

    auto* legal = new QWidget(form);
    auto* legalColumn = new QVBoxLayout(legal);
    legalColumn->setContentsMargins(0, 0, 0, 0);
    legalColumn->setSpacing(6);
    legalFormLabel_ = styledLabel(QString(), "labelLarge", "muted", legal);
    legalForm_ = new QComboBox(legal);
    legalForm_->setObjectName(QStringLiteral("legalForm"));
    legalForm_->addItems(directoryLegalForms());
    legalColumn->addWidget(legalFormLabel_);
    legalColumn->addWidget(legalForm_);
    legalColumn->addStretch(1);
    nui_ = new TextFormField(form);
    nui_->setObjectName(QStringLiteral("nui"));
    fiscalNumber_ = new TextFormField(form);
    fiscalNumber_->setObjectName(QStringLiteral("fiscalNumber"));
    column->addWidget(row({legal, nui_, fiscalNumber_}, form));

    city_ = new TextFormField(form);
    city_->setObjectName(QStringLiteral("city"));
    // The flag is stored before refresh() runs, because refresh() sets the toggle and the VAT
    // number's visibility from the flag and not from the widget.
    vatRow_ = new AppToggleRow(QString(), QString(), false, [this](bool on) {
        registeredForVat_ = on;
        refresh();
    }, false, form);
    vatRow_->setObjectName(QStringLiteral("vatRegistered"));
    column->addWidget(row({city_, vatRow_}, form));
    vatNumber_ = new TextFormField(form);
    vatNumber_->setObjectName(QStringLiteral("vatNumber"));
    column->addWidget(vatNumber_);

    // units_ is the list that save() and companyOf() read. Each edit hands over the whole new
    // list, which is stored and then given back to the editor. After the move the parameter must
    // not be used, so the member is passed on.
    unitsEditor_ = new UnitsEditor(units_, [this](QList<BusinessUnit> units) {
        units_ = std::move(units);
        unitsEditor_->setUnits(units_);
    }, UnitsEditor::Options {}, form);
    column->addWidget(unitsEditor_);

    // Groups what only an application needs, so that build() can show or hide it with one call.
    applyOnly_ = new QWidget(form);
    auto* applyColumn = new QVBoxLayout(applyOnly_);
    applyColumn->setContentsMargins(0, 0, 0, 0);
    applyColumn->setSpacing(12);
    // The subtitle is a blank here and not an empty text, since setToggleTexts() can only fill a
    // second label that already exists.
    accountantRow_ = new AppToggleRow(QString(), QStringLiteral(" "), false, [this](bool on) {
        hasAccountant_ = on;
        refresh();
    }, false, applyOnly_);
    accountantRow_->setObjectName(QStringLiteral("hasAccountant"));
    applyColumn->addWidget(accountantRow_);
    accountantEmail_ = new TextFormField(applyOnly_);
    accountantEmail_->setObjectName(QStringLiteral("accountantEmail"));
    accountantEmail_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    applyColumn->addWidget(accountantEmail_);
    // Works like the units: certificate_ holds the choice that sendApplication() reads, and the
    // picker is set from it.
    certificatePicker_ = new CertificatePicker(std::nullopt, [this](std::optional<PickedCertificate> picked) {
        certificate_ = std::move(picked);
        certificatePicker_->setPicked(certificate_);
    }, applyOnly_);
    applyColumn->addWidget(certificatePicker_);
    reviewNote_ = styledLabel(QString(), "bodySmall", "muted", applyOnly_);
    reviewNote_->setWordWrap(true);
    applyColumn->addWidget(reviewNote_);
    column->addWidget(applyOnly_);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    save_ = new RaisedButton3D(QString(), [this]() { save(); }, RaisedButton3D::Options {AppIcon::arrowForward, false, true, 54}, form);
    save_->setObjectName(QStringLiteral("saveBusiness"));
    save_->setMinimumWidth(220);
    buttonRow->addWidget(save_);
    column->addLayout(buttonRow);

    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 8, 0, 24);
    bodyColumn->setSpacing(10);
    strip_ = styledLabel(QString(), "labelLarge", nullptr, body);
    strip_->setObjectName(QStringLiteral("journeyStrip"));
    strip_->setTextFormat(Qt::RichText);
    bodyColumn->addWidget(strip_);
    title_ = styledLabel(QString(), "headlineSmall", nullptr, body);
    title_->setObjectName(QStringLiteral("welcomeTitle"));
    title_->setStyleSheet(QStringLiteral("font-weight: 800;"));
    subtitle_ = styledLabel(QString(), "bodyMedium", "muted", body);
    subtitle_->setWordWrap(true);
    bodyColumn->addWidget(title_);
    bodyColumn->addWidget(subtitle_);
    bodyColumn->addSpacing(8);
    bodyColumn->addWidget(new OnboardingCard(form));

    signOut_ = new QToolButton;
    signOut_->setObjectName(QStringLiteral("signOut"));
    signOut_->setText(glyphOf(AppIcon::logout));
    signOut_->setFont(iconFont(20));
    signOut_->setStyleSheet(QStringLiteral("color: white;"));
    // The result is not used, as nothing on this page depends on it. Passing the page as context
    // means the callback is dropped if the page is destroyed before the task ends; the other tasks
    // here rely on the same.
    connect(signOut_, &QToolButton::clicked, this, [this]() {
        auto task = ref().notifier(authControllerProvider).signOut();
        QCoro::connect(std::move(task), this, [](bool) {});
    });
    OnboardingFrame::Options options;
    options.actions = {new LanguageMenu, signOut_};
    options.maxWidth = 640;
    options.centred = false;
    options.scrolls = true;
    auto* frame = new OnboardingFrame(body, options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    installFormKeys(this, save_);
}

// Sets texts, checks and visibility but leaves the field contents alone, so a change of language
// or user does not wipe what has been typed.
void WelcomeScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppUserPtr user = ref.watch(currentUserProvider);
    const bool applyMode = ref.watch(applyModeProvider);
    // Kept in a member because refresh() also runs from callbacks, outside build().
    authLoading_ = ref.watch(authControllerProvider).isLoading();
    // Watched so the controller keeps its state (the error of a failed creation) while the page is open.
    ref.watch(companiesControllerProvider);
    // A local object, so each check below captures its own copy.
    const Validators validators(l10n);

    const QColor accent = AppTheme::dark().colors().primary;
    const QString steps[] = {l10n->translate("WelcomeScreen", "Account"), l10n->translate("WelcomeScreen", "Company"),
                             l10n->translate("WelcomeScreen", "Approval")};
    // The multi-argument arg() replaces all markers in one pass: %1 is the colour at each of its
    // places, %2 to %4 are the step names, and a percent sign inside a translation is not replaced
    // again.
    strip_->setText(QStringLiteral("<span style='color:%1'>✓ %2</span> <span style='color:%1'>───</span> "
                                   "<span style='color:%1'><b>2</b> %3</span> <span style='color:#777'>─── 3 %4</span>")
                        .arg(accent.name(), steps[0], steps[1], steps[2]));
    strip_->setVisible(applyMode);
    title_->setText(l10n->translate("WelcomeScreen", "Welcome, ") + (user ? firstName(user->name) : QString()));
    subtitle_->setText(l10n->translate("WelcomeScreen", "Register your business. Once approved you get straight to work."));
    hint_->setText(l10n->translate("WelcomeScreen", "Start typing the name and pick it from the ARBK register: NUI, town and legal form fill in by themselves."));
    name_->setLabel(l10n->companyName());
    name_->setCheck([validators](const QString& text) { return validators.required(text); });
    legalFormLabel_->setText(l10n->legalForm());
    nui_->setLabel(l10n->nui());
    fiscalNumber_->setLabel(l10n->fiscalNumber());
    for (TextFormField* number : {nui_, fiscalNumber_})
        number->setCheck([validators](const QString& text) { return validators.businessNumber(text); });
    city_->setLabel(l10n->city());
    setToggleTexts(vatRow_, l10n->translate("WelcomeScreen", "Registered for VAT"), QString());
    setToggleTexts(accountantRow_, l10n->translate("WelcomeScreen", "Do you have an accountant?"),
                   l10n->translate("WelcomeScreen", "Enter their email; once the company is opened, we invite them to work inside it."));
    vatNumber_->setLabel(l10n->vatNumber() + QStringLiteral(" *"));
    vatNumber_->setCheck([validators](const QString& text) { return validators.required(text); });
    accountantEmail_->setLabel(l10n->translate("WelcomeScreen", "Accountant's email") + QStringLiteral(" *"));
    accountantEmail_->setCheck(validators.emailCheck());
    reviewNote_->setText(l10n->translate("WelcomeScreen", "Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail."));
    save_->setLabel(applyMode ? l10n->translate("WelcomeScreen", "Send application")
                              : l10n->translate("WelcomeScreen", "Continue"));
    signOut_->setToolTip(l10n->signOut());
    applyOnly_->setVisible(applyMode);
    // Passing the member keeps unit errors on display when the page is rebuilt after a first press
    // of the button.
    unitsEditor_->setOptions(UnitsEditor::Options {applyMode, showUnitErrors_});
    refresh();
}

// Must be called after every change of registeredForVat_, hasAccountant_, busy_ or authLoading_,
// since the widgets do not follow these flags by themselves. The button is blocked by the page's
// own work as well as by a running operation of the auth controller.
void WelcomeScreen::refresh()
{
    vatNumber_->setVisible(registeredForVat_);
    vatRow_->setValue(registeredForVat_);
    accountantRow_->setValue(hasAccountant_);
    accountantEmail_->setVisible(hasAccountant_);
    const bool blocked = busy_ || authLoading_;
    save_->setBusy(blocked);
}

void WelcomeScreen::onPicked(const ArbkBusiness& business)
{
    nui_->setText(business.nui);
    // A register entry without a municipality leaves the typed town in place, whereas the NUI is
    // overwritten in any case.
    if (!business.municipality.isEmpty())
        city_->setText(business.municipality);
    // The combo box is not editable, so a text that is not among its items leaves the selection as
    // it was.
    legalForm_->setCurrentText(CompanyImport::legalForm(business.kind, business.name));
}

// Takes a snapshot of the input at the time of the press. A VAT number typed before the toggle was
// switched off is left out, the e-mail is that of the account, and the modules are derived from
// the units.
Company WelcomeScreen::companyOf(const AppUser& user) const
{
    Company company;
    company.id = draftId_;
    company.firmId = user.teamId.value_or(QString());
    company.name = name_->text().trimmed();
    company.nui = nui_->text().trimmed();
    company.fiscalNumber = fiscalNumber_->text().trimmed();
    company.city = city_->text().trimmed();
    company.isVatRegistered = registeredForVat_;
    company.vatNumber = registeredForVat_ ? vatNumber_->text().trimmed() : QString();
    company.legalForm = legalForm_->currentText();
    company.email = user.email;
    company.fiscalYearStartMonth = 1;
    company.taxRegime = TaxRegime::auto_;
    company.units = units_;
    company.modules = modulesFor(units_);
    return company;
}

// Nothing is sent until all checks have passed; the early returns leave busy_ false, so the button
// stays usable.
void WelcomeScreen::save()
{
    if (busy_ || authLoading_)
        return;
    // Every field shows its message at once; fields that are hidden do not count.
    bool valid = name_->field()->validate();
    // The validation stands left of && on purpose: with an empty name valid is already false, and
    // the other way round these fields would be skipped and show no message.
    valid = validateAll({nui_, fiscalNumber_}) && valid;
    if (registeredForVat_)
        valid = vatNumber_->validate() && valid;
    const bool applyMode = ref().read(applyModeProvider);
    if (applyMode && hasAccountant_)
        valid = accountantEmail_->validate() && valid;
    // Set before the returns below, so unit errors appear together with those of the other fields.
    showUnitErrors_ = true;
    unitsEditor_->setOptions(UnitsEditor::Options {applyMode, true});
    if (!valid)
        return;
    // Only an application is held back by invalid units.
    if (applyMode && !unitsAreValid(units_))
        return;
    // The company's firmId and the later link both need a team id, so this is checked before busy_
    // is set.
    const AppUserPtr user = ref().read(currentUserProvider);
    if (!user || !user->teamId || user->teamId->isEmpty())
        return;
    // Made at the first attempt to create and then kept, so that a repeated press adds the company
    // under the same id.
    if (draftId_.isEmpty() && !applyMode)
        draftId_ = newId();
    // Set before any task starts; until it is cleared, a second press returns at the top of
    // save().
    busy_ = true;
    refresh();
    const Company company = companyOf(*user);
    if (applyMode)
        sendApplication(company);
    else
        createCompany(company, *user->teamId);
}

void WelcomeScreen::sendApplication(Company company)
{
    const QString accountant = hasAccountant_ ? accountantEmail_->text() : QString();
    std::optional<QByteArray> bytes;
    std::optional<QString> fileName;
    // Content and file name go together: both are set or both stay empty.
    if (certificate_) {
        bytes = certificate_->bytes;
        fileName = certificate_->name;
    }
    const QString kind = QStringLiteral("own");
    auto task = ref().notifier(companiesControllerProvider).apply(company, kind, accountant, bytes, fileName);
    QCoro::connect(std::move(task), this, [this](bool sent) {
        busy_ = false;
        refresh();
        if (!sent) {
            // apply() only reports true or false, so the reason is read from the controller's
            // state, which the watch in build() keeps.
            const auto state = ref().read(companiesControllerProvider);
            if (state.hasError())
                stopWithError(errorMessageOf(state.errorPtr()));
            return;
        }
        showSnackBar(this, l10nFor(this)->translate("WelcomeScreen", "Application sent. The company is created once approved."));
        finish();
    });
}

// First of three steps. busy_ stays true from here until renameOffice() succeeds or a step calls
// stopWithError(), so the button is blocked in between. An empty id means that the creation
// failed.
void WelcomeScreen::createCompany(Company company, QString teamId)
{
    const QString name = company.name;
    auto task = ref().notifier(companiesControllerProvider).add(company);
    QCoro::connect(std::move(task), this, [this, teamId, name](const std::optional<QString>& id) {
        if (!id) {
            const auto state = ref().read(companiesControllerProvider);
            stopWithError(state.hasError() ? errorMessageOf(state.errorPtr()) : QString());
            return;
        }
        linkOfficeCompany(*id, teamId, name);
    });
}

void WelcomeScreen::linkOfficeCompany(QString companyId, QString teamId, QString name)
{
    // Skips a link that was already made. If only the renaming failed, the next press adds under
    // the same draft id, and when that id comes back here it equals linkedId_ and the renaming
    // follows directly.
    if (linkedId_ == companyId) {
        renameOffice(name);
        return;
    }
    const auto firms = ref().read(firmSettingsRepositoryProvider);
    auto task = setOfficeCompany(firms, teamId, companyId);
    QCoro::connect(std::move(task), this, [this, companyId, name](const StepOutcome& outcome) {
        if (outcome.error) {
            stopWithError(errorMessageOf(outcome.error));
            return;
        }
        // Remembered only after success, so a failed link is tried again at the next press.
        linkedId_ = companyId;
        renameOffice(name);
    });
}

// Last step, giving the office the name of the company. It runs through the auth controller, so
// its error is read from that controller and worded by authErrorMessage().
void WelcomeScreen::renameOffice(QString name)
{
    auto task = ref().notifier(authControllerProvider).updateFirmName(name);
    QCoro::connect(std::move(task), this, [this](bool renamed) {
        if (!renamed) {
            const auto state = ref().read(authControllerProvider);
            stopWithError(state.hasError() ? authErrorMessage(*l10nFor(this), state.errorPtr()) : QString());
            return;
        }
        busy_ = false;
        refresh();
        finish();
    });
}

void WelcomeScreen::stopWithError(const QString& message)
{
    // The page keeps its inputs; pressing the button again completes what is missing.
    busy_ = false;
    // Needed for the button to show that it is free again.
    refresh();
    const QString lead = l10nFor(this)->translate("WelcomeScreen", "The registration did not finish. Try again.");
    // With the message "No connection" the text ends in "Try again. (No connection)"; an empty
    // message leaves out the brackets.
    showSnackBar(this, message.isEmpty() ? lead : lead + QStringLiteral(" (") + message + QStringLiteral(")"));
}

// Common end of both ways. The sign-up flag is cleared first, and the move to the home page waits
// until the dismissed setup has been written.
void WelcomeScreen::finish()
{
    ref().notifier(freshSignUpProvider).setValue(false);
    auto task = ref().read(preferencesServiceProvider)->writeSetupDismissed();
    QCoro::connect(std::move(task), this, [this]() { openRoute(*this, AppRoute::home); });
}

} // namespace merivane
