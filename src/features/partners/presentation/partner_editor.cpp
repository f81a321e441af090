/*
 * Runs the partner form from opening it to the stored record. showPartnerEditor reads the company,
 * language and repository from the provider container and shows a PartnerEditor in a form sheet.
 * The constructor builds the fields and fills them through setDraft; draft reads them back into a
 * Partner. save checks the fields, hands a store step to FormSave and, on success, calls onSaved_,
 * which closes the sheet with the partner. partner_ holds the record as opened: when it is set,
 * storePartnerChanges stores the difference, otherwise storePartner writes a new record.
 */
#include "features/partners/presentation/partner_editor.h"

#include "core/async/errors.h"
#include "core/data/versioned_update.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/companies/data/companies_repository.h"
#include "features/partners/data/partner_repositories.h"
#include "features/partners/domain/partner_list.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

} // namespace

// The arguments are taken by value so that they live in the coroutine while the write is pending,
// whatever becomes of the caller. An exception from the repository is turned into the returned
// text, so callers test the result and need no try block.
QCoro::Task<std::optional<QString>> storePartner(std::shared_ptr<EntityRepository<Partner>> repository, Partner partner)
{
    try {
        co_await repository->upsert(std::move(partner));
    } catch (...) {
        co_return errorMessageOf(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> storePartnerChanges(std::shared_ptr<EntityRepository<Partner>> repository, Partner opened,
                                                        Partner edited, std::shared_ptr<const AppL10n> l10n,
                                                        std::shared_ptr<Partner> stored)
{
    try {
        // `stored` is assigned only after the update has completed. When it throws, `stored` keeps
        // what the caller put there.
        auto writing = repository->update(std::move(opened), std::move(edited));
        *stored = co_await std::move(writing);
    } catch (...) {
        co_return userMessageOf(std::current_exception(), *l10n);
    }
    co_return std::nullopt;
}

// Builds the widgets from top to bottom and fills them last. The document fields are made only for
// a company that sells weapons.
PartnerEditor::PartnerEditor(std::optional<Partner> partner, QString companyId, bool weapons, std::shared_ptr<const AppL10n> l10n,
                             std::shared_ptr<EntityRepository<Partner>> repository, std::function<void(Partner)> onSaved,
                             QWidget* parent)
    : QWidget(parent)
    , partner_(std::move(partner))
    , companyId_(std::move(companyId))
    , weapons_(weapons)
    , l10n_(std::move(l10n))
    , repository_(std::move(repository))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("partnerEditor"));
    const AppL10n& t = *l10n_;
    // The checks below capture their own copy of this local object, since they run long after the
    // constructor has returned.
    const Validators validators(l10n_);
    const FieldCheck businessNumber = [validators](const QString& text) { return validators.businessNumber(text); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Shows the name as stored; typing in the name field does not change it.
    auto* title = styledLabel(partner_ ? partner_->name : t.translate("PartnerEditor", "New partner"), "titleLarge", nullptr, this);
    title->setObjectName(QStringLiteral("editorTitle"));
    title->setWordWrap(true);
    column->addWidget(title);

    // The name must not be empty. A business chosen from the register arrives through
    // takeRegisterEntry.
    name_ = new ArbkNameField(t.translate("PartnerEditor", "Name"), [validators](const QString& text) { return validators.required(text); },
                              [this](const ArbkBusiness& entry) { takeRegisterEntry(entry); }, true, this);
    column->addWidget(name_);

    auto* kinds = new QWidget(this);
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->setSpacing(4);
    kind_ = new QButtonGroup(this);
    kind_->setExclusive(true);
    for (const PartnerKind kind : {PartnerKind::customer, PartnerKind::supplier, PartnerKind::both}) {
        auto* segment = new QPushButton(labelOf(kind, t), kinds);
        segment->setObjectName(QStringLiteral("kind_") + toName(kind));
        segment->setProperty("variant", QStringLiteral("segment"));
        segment->setCheckable(true);
        // Keeps Enter in the surrounding dialog from pressing a segment and so changing the kind.
        segment->setAutoDefault(false);
        // The button's id is the enum's number. setDraft finds the button by it and draft casts
        // the checked id back, so the three places must agree.
        kind_->addButton(segment, int(kind));
        kindRow->addWidget(segment, 1);
    }
    column->addWidget(kinds);

    individual_ = new AppToggleRow(t.translate("PartnerEditor", "Private individual (no NUI)"), QString(),
                                   false, [this](bool on) { setIndividual(on); }, true, this);
    individual_->setObjectName(QStringLiteral("individual"));
    column->addWidget(individual_);

    // The three number fields share one container, so setIndividual can hide them together.
    numbers_ = new QWidget(this);
    numbers_->setObjectName(QStringLiteral("numbers"));
    nui_ = textFormField(QStringLiteral("nui"), QStringLiteral("NUI"), numbers_);
    nui_->setCheck(businessNumber);
    fiscalNumber_ = textFormField(QStringLiteral("fiscalNumber"), t.translate("PartnerEditor", "Fiscal number"), numbers_);
    fiscalNumber_->setCheck(businessNumber);
    vatNumber_ = textFormField(QStringLiteral("vatNumber"), t.translate("PartnerEditor", "VAT number"), numbers_);
    numbers_->setLayout(fieldRow({{nui_, 1}, {fiscalNumber_, 1}, {vatNumber_, 1}}));
    column->addWidget(numbers_);

    address_ = textFormField(QStringLiteral("address"), t.translate("PartnerEditor", "Address"), this);
    city_ = textFormField(QStringLiteral("city"), t.translate("PartnerEditor", "City"), this);
    column->addLayout(fieldRow({{address_, 2}, {city_, 1}}));

    email_ = textFormField(QStringLiteral("email"), QStringLiteral("Email"), this);
    phone_ = textFormField(QStringLiteral("phone"), t.translate("PartnerEditor", "Phone"), this);
    paymentTerm_ = textFormField(QStringLiteral("paymentTerm"), t.translate("PartnerEditor", "Payment term (days)"), this);
    // Only a hint for on-screen keyboards. Other text can still be typed, and paymentTermOf then
    // decides what it means.
    paymentTerm_->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    paymentTerm_->setMinimumWidth(120);
    column->addLayout(fieldRow({{email_, 1}, {phone_, 1}, {paymentTerm_, 0}}));

    // Without weapons idNumber_, licenseNumber_ and documentNote_ stay null, so every use of them
    // has to test weapons_ first.
    if (weapons_) {
        auto* heading = styledLabel(t.translate("PartnerEditor", "Buyer's documents"), "titleSmall", nullptr, this);
        heading->setObjectName(QStringLiteral("buyerDocuments"));
        column->addWidget(heading);
        idNumber_ = textFormField(QStringLiteral("idNumber"), t.translate("PartnerEditor", "ID number"), this);
        licenseNumber_ = textFormField(QStringLiteral("licenseNumber"), t.translate("PartnerEditor", "Licence no."), this);
        column->addLayout(fieldRow({{idNumber_, 1}, {licenseNumber_, 1}}));
        column->addWidget(styledLabel(t.translate("PartnerEditor", "Documents shown"), "labelLarge", "muted", this));
        documentNote_ = new QPlainTextEdit(this);
        documentNote_->setObjectName(QStringLiteral("documentNote"));
        // Tab moves on to the next field and is not typed into the note.
        documentNote_->setTabChangesFocus(true);
        const int line = documentNote_->fontMetrics().lineSpacing();
        // Room for two lines of text and 24 pixels around them: with a line spacing of 16 the
        // height is 2 * 16 + 24 = 56.
        documentNote_->setFixedHeight(2 * line + 24);
        column->addWidget(documentNote_);
    }

    formSave_ = addSaveFooter(this, column, t.save(), [this] { save(); });

    // A default Partner has the kind both; a new partner starts as a customer. Its payment term of
    // 30 days comes from the struct's own default.
    Partner start;
    start.kind = PartnerKind::customer;
    // Comes last because setDraft writes to every field built above.
    setDraft(partner_.value_or(start));
}

// Puts a partner's values into the widgets. Values without a widget, such as the country or the
// archived mark, are not shown here and are carried over by draft.
void PartnerEditor::setDraft(const Partner& partner)
{
    name_->field()->setText(partner.name);
    // Checking one button unchecks the others, because the group is exclusive.
    kind_->button(int(partner.kind))->setChecked(true);
    individual_->setValue(partner.isIndividual);
    // Set here directly, so that the fields agree with the switch from the start.
    numbers_->setVisible(!partner.isIndividual);
    nui_->setText(partner.nui);
    fiscalNumber_->setText(partner.fiscalNumber);
    vatNumber_->setText(partner.vatNumber);
    address_->setText(partner.address);
    city_->setText(partner.city);
    email_->setText(partner.email);
    phone_->setText(partner.phone);
    paymentTerm_->setText(QString::number(partner.paymentTermDays));
    if (weapons_) {
        idNumber_->setText(partner.idNumber);
        licenseNumber_->setText(partner.licenseNumber);
        documentNote_->setPlainText(partner.documentNote);
    }
}

// Starts from an empty Partner and not from a copy of partner_. A field without a widget must
// therefore be taken over from partner_ explicitly, or an edit would reset it to its default. For
// a new partner the id stays empty until save fills it.
Partner PartnerEditor::draft() const
{
    Partner partner;
    partner.id = partner_ ? partner_->id : QString();
    // The version the record was opened at goes along with the edited copy.
    if (partner_)
        partner.version = partner_->version;
    partner.companyId = companyId_;
    partner.name = name_->text().trimmed();
    // Valid because the button ids are the enum's numbers and setDraft has checked one of them.
    partner.kind = PartnerKind(kind_->checkedId());
    partner.nui = nui_->text().trimmed();
    partner.fiscalNumber = fiscalNumber_->text().trimmed();
    partner.vatNumber = vatNumber_->text().trimmed();
    partner.address = address_->text().trimmed();
    partner.city = city_->text().trimmed();
    // The form has no country field: an edited partner keeps its own, and a new one gets the
    // default.
    partner.country = partner_ ? partner_->country : QStringLiteral("Kosovë");
    partner.email = email_->text().trimmed();
    partner.phone = phone_->text().trimmed();
    partner.paymentTermDays = paymentTermOf(paymentTerm_->text());
    partner.isIndividual = individual_->toggle()->value();
    // Saving an archived partner leaves it archived.
    partner.isArchived = partner_ && partner_->isArchived;
    // Without the buyer's documents on screen the stored ones are kept, trimmed as a save leaves them.
    partner.idNumber = (weapons_ ? idNumber_->text() : partner_ ? partner_->idNumber : QString()).trimmed();
    partner.licenseNumber = (weapons_ ? licenseNumber_->text() : partner_ ? partner_->licenseNumber : QString()).trimmed();
    partner.documentNote = (weapons_ ? documentNote_->toPlainText() : partner_ ? partner_->documentNote : QString()).trimmed();
    return partner;
}

// A register entry is a business, so the private switch goes off and the number fields appear. The
// NUI is replaced in any case, while the city typed so far survives an entry without a
// municipality.
void PartnerEditor::takeRegisterEntry(const ArbkBusiness& entry)
{
    setIndividual(false);
    nui_->setText(entry.nui);
    if (!entry.municipality.isEmpty())
        city_->setText(entry.municipality);
}

// Called by the switch itself and by takeRegisterEntry, which is why it sets the switch as well as
// the visibility.
void PartnerEditor::setIndividual(bool individual)
{
    // The hidden numbers stay as typed: they are saved, but not checked.
    individual_->setValue(individual);
    numbers_->setVisible(!individual);
}

bool PartnerEditor::isSaving() const { return formSave_->isBusy(); }

void PartnerEditor::save()
{
    // A second click or Enter during a running save would otherwise store the partner twice.
    if (formSave_->isBusy())
        return;
    // The NUI and the fiscal number are checked only while they are visible; an error on a hidden
    // field could not be seen or corrected.
    const bool valid = individual_->toggle()->value() ? validateAll({name_->field()})
                                                       : validateAll({name_->field(), nui_, fiscalNumber_});
    if (!valid)
        return;
    Partner partner = draft();
    // Only a new partner needs an id. partner_ stays empty after a failed save, so the next
    // attempt makes another id.
    if (partner.id.isEmpty())
        partner.id = newId();
    const QString notSaved = l10n_->translate("PartnerEditor", "The partner was not saved: ");
    // Starts as the draft, which is what onSaved_ receives for a new partner. For an edited one
    // storePartnerChanges replaces it with the record the repository returned.
    auto stored = std::make_shared<Partner>(partner);
    // A partner being edited stores only the fields changed, on the version the editor opened.
    FormSave::Store store = [repository = repository_, opened = partner_, partner, l10n = l10n_, stored] {
        // The captured copies are passed on, so the store step itself never reads the widgets, and
        // typing during a save does not alter what is written.
        return opened ? storePartnerChanges(repository, *opened, partner, l10n, stored) : storePartner(repository, partner);
    };
    // With `this` as context the handler is not run once the editor is gone. When the save failed
    // nothing is done here and the form stays open.
    QCoro::connect(formSave_->run(std::move(store), notSaved), this, [this, stored](bool saved) {
        if (saved)
            onSaved_(*stored);
    });
}

// Each missing precondition (no context widget, no provider container, no selected company) ends
// the coroutine with nothing before a sheet is shown.
QCoro::Task<std::optional<Partner>> showPartnerEditor(QWidget* context, std::optional<Partner> partner)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId)
        co_return std::nullopt;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    // When the company record is not available the editor opens without the document fields.
    const bool weapons = company && company->isWeapons();
    const auto l10n = container->read(appL10nProvider);
    const auto repository = container->read(partnersRepositoryProvider);
    const QString id = *companyId;
    // Everything is captured by value, so the builder does not depend on this function's locals.
    // The sheet's closer is handed to the editor as onSaved, and that is how the stored partner
    // becomes the result.
    FormBuilder builder = [partner, id, weapons, l10n, repository](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        return new PartnerEditor(partner, id, weapons, l10n, repository, [closeWith](Partner saved) { closeWith(std::move(saved)); });
    };
    QCoro::Task<std::optional<Partner>> closing = showFormSheet<Partner>(context, 640, std::move(builder));
    co_return co_await closing;
}

} // namespace merivane
