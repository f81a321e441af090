/*
 * Builds the form that edits a lease and opens it in a sheet. The constructor creates the fields
 * first and fills them afterwards, from the given lease or from defaults; draft() reads them back
 * into a RentContract, together with values that have no field, such as the ids. save() checks the
 * input, runs the given save function through FormSave and calls onSaved_ only on success.
 * showLeaseEditor supplies both functions: one goes to the rent controller, the other closes the
 * sheet.
 */
#include "features/rent/presentation/lease_editor.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/partners/presentation/partner_picker.h"
#include "core/widgets/form_fields.h"
#include "features/rent/actions/rent_controller.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace merivane {

// The translations are used at once, so l10n must not be null. The date in today matters only for
// a new lease, whose start is derived from it.
LeaseForm::LeaseForm(std::optional<RentContract> old, QString companyId, QDate today, std::shared_ptr<const AppL10n> l10n,
                     std::function<QCoro::Task<std::optional<QString>>(RentContract)> save, std::function<void()> onSaved,
                     QWidget* parent)
    : QWidget(parent)
    , old_(std::move(old))
    , companyId_(std::move(companyId))
    , l10n_(std::move(l10n))
    , save_(std::move(save))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("leaseForm"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* title = styledLabel(old_ ? old_->partnerName : t.translate("LeaseEditor", "New lease"), "titleLarge", nullptr, this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setWordWrap(true);
    column->addWidget(title);

    if (old_) {
        // The landlord of a lease never changes.
        partnerId_ = old_->partnerId;
        partnerName_ = old_->partnerName;
        auto* landlord = textFormField("landlord", t.translate("LeaseEditor", "Landlord"), this);
        landlord->setText(old_->partnerName);
        landlord->setEnabled(false);
        column->addWidget(landlord);
    } else {
        // The picker's callback holds a guarded pointer: a choice that arrives after the form is
        // gone is dropped instead of reaching a destroyed object.
        QPointer<LeaseForm> self(this);
        picker_ = new PartnerPickerField(std::nullopt, [self](const Partner& partner) {
            if (self)
                self->choose(partner);
        }, false, this);
        column->addWidget(picker_);
    }
    premises_ = textFormField("premises", t.translate("LeaseEditor", "Premises or object"), this);
    column->addWidget(premises_);
    rent_ = textFormField("monthlyRent", t.translate("LeaseEditor", "Monthly rent"), this);
    rent_->setCheck([validators = Validators(l10n_)](const QString& text) { return validators.amount(text); });
    account_ = textFormField("account", t.translate("LeaseEditor", "Account"), this);
    auto* figures = new QHBoxLayout;
    figures->setSpacing(12);
    figures->addWidget(rent_, 1, Qt::AlignTop);
    figures->addWidget(account_, 1, Qt::AlignTop);
    column->addLayout(figures);

    const QDate first(2000, 1, 1);
    const QDate last(2100, 1, 1);
    from_ = dateField(t.translate("LeaseEditor", "From"), DateRange {first, last}, this);
    from_->setObjectName(QStringLiteral("from"));
    to_ = dateField(t.translate("LeaseEditor", "To"), DateRange {first, last}, this, true);
    to_->setObjectName(QStringLiteral("to"));
    auto* dates = new QHBoxLayout;
    dates->setSpacing(12);
    dates->addWidget(from_, 1, Qt::AlignTop);
    dates->addWidget(to_, 1, Qt::AlignTop);
    column->addLayout(dates);

    // A new lease begins with the withholding on; choosing a landlord then sets it through
    // choose().
    withholdValue_ = old_ ? old_->withholds : true;
    QPointer<LeaseForm> self(this);
    withholds_ = new AppToggleRow(t.translate("LeaseEditor", "Withhold 9 % for ATK"),
                                  t.translate("LeaseEditor", "On for a private landlord; off when the landlord is a business that invoices."),
                                  withholdValue_, [self](bool on) {
                                      if (!self)
                                          return;
                                      // The member is what draft() reads and the row is what the
                                      // user sees, so both are set together.
                                      self->withholdValue_ = on;
                                      self->withholds_->setValue(on);
                                  }, false, this);
    withholds_->setObjectName(QStringLiteral("withholds"));
    column->addWidget(withholds_);
    // For a new lease active_ stays null, and draft() makes such a lease active without asking.
    if (old_) {
        activeValue_ = old_->isActive;
        active_ = new AppToggleRow(t.translate("LeaseEditor", "Active"), QString(), activeValue_, [self](bool on) {
            if (!self)
                return;
            self->activeValue_ = on;
            self->active_->setValue(on);
        }, false, this);
        active_->setObjectName(QStringLiteral("active"));
        column->addWidget(active_);
    }

    error_ = saveErrorLine(this);
    column->addWidget(error_);
    saveButton_ = saveButton(t.translate("LeaseEditor", "Save"), this);
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(saveButton_);
    column->addLayout(end);
    formSave_ = new FormSave(this, error_, {saveButton_});
    connect(saveButton_, &QPushButton::clicked, this, &LeaseForm::save);

    // The id is taken over only from an existing lease. For a new one id_ stays empty until save()
    // gives it one.
    if (old_) {
        id_ = old_->id;
        premises_->setText(old_->description);
        rent_->setText(formatNumber(old_->monthlyRent));
        account_->setText(old_->account);
        from_->setValue(old_->startsOn.date());
        to_->setValue(old_->endsOn ? std::optional<QDate>(old_->endsOn->date()) : std::nullopt);
    } else {
        rent_->setText(formatNumber(0));
        account_->setText(QStringLiteral("5300"));
        // A new lease starts on the first of the current month: opened on 17 March, it proposes 1
        // March.
        from_->setValue(startOfMonth(today));
    }
    // "To" opens on the start date while it has none.
    to_->setCalendarStart(from_->value());
    // The line above covers the initial date; this keeps the calendar of "To" in step with later
    // picks.
    connect(from_, &DateOnlyField::picked, this, [this](QDate day) { to_->setCalendarStart(day); });
}

// Each choice sets the withholding anew, so a toggle changed by hand before another landlord is
// picked is replaced by that landlord's default.
void LeaseForm::choose(const Partner& partner)
{
    partnerId_ = partner.id;
    partnerName_ = partner.name;
    // A private person's rent carries the withholding, a business invoices it in full; the user
    // may still change it.
    withholdValue_ = partner.isIndividual;
    withholds_->setValue(withholdValue_);
}

// Reads the fields as they stand and checks nothing, so save() validates before it calls this.
RentContract LeaseForm::draft() const
{
    RentContract lease;
    lease.id = id_;
    lease.companyId = companyId_;
    lease.partnerId = partnerId_;
    lease.partnerName = partnerName_;
    lease.description = premises_->text().trimmed();
    lease.monthlyRent = parseAmount(rent_->text());
    lease.withholds = withholdValue_;
    const QString account = account_->text().trimmed();
    // An account left blank, or holding only spaces, falls back to the same 5300 a new lease is
    // opened with.
    lease.account = account.isEmpty() ? QStringLiteral("5300") : account;
    lease.startsOn = localMidnight(from_->value().value_or(QDate()));
    lease.endsOn = to_->value() ? std::optional<QDateTime>(localMidnight(*to_->value())) : std::nullopt;
    // The form has no field for this mark, yet the whole lease is stored again. Without carrying
    // it over, editing a lease would erase how far its rent has been posted.
    lease.postedThrough = old_ ? old_->postedThrough : std::nullopt;
    lease.isActive = old_ ? activeValue_ : true;
    return lease;
}

// Does nothing while an earlier save is still running, so a second click cannot send the lease
// twice at the same time.
void LeaseForm::save()
{
    if (formSave_->isBusy())
        return;
    // Both checks are run before either result is tested; joined in one condition, a wrong rent
    // would keep the landlord from being checked at all.
    const bool rentValid = rent_->validate();
    // An existing lease has no picker and passes here; its landlord was set by the constructor.
    const bool landlordValid = !picker_ || picker_->validate();
    if (!rentValid || !landlordValid || partnerId_.isEmpty())
        return;
    // The id is given once and kept in the form. When a save fails and the user tries again, the
    // same lease is written under the same id rather than a second one.
    if (id_.isEmpty())
        id_ = newId();
    const QString notSaved = l10n_->translate("LeaseEditor", "The lease was not saved: ");
    // The draft is taken now and captured by value, so typing during the wait does not alter what
    // is being stored.
    QCoro::connect(formSave_->run([save = save_, lease = draft()] { return save(lease); }, notSaved), this, [this](bool saved) {
        if (saved && onSaved_)
            onSaved_();
    });
}

QCoro::Task<> showLeaseEditor(QWidget* context, std::optional<RentContract> lease)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId || companyId->isEmpty())
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->today();
    // Translates the controller's answer into the one the form expects: no value when the lease
    // was stored, the controller's error message when it was not.
    std::function<QCoro::Task<std::optional<QString>>(RentContract)> save = [container](RentContract l) -> QCoro::Task<std::optional<QString>> {
        // Read before the wait: the controller's state after it tells what went wrong.
        ProviderContainer* scope = container;
        // The container pointer is copied to a local because a lambda's captures live in the
        // lambda object and not in the coroutine's frame; the local remains valid after the wait.
        auto saving = scope->notifier(rentControllerProvider).save(std::move(l));
        const bool saved = co_await std::move(saving);
        if (saved)
            co_return std::nullopt;
        co_return scope->read(rentControllerProvider).errorMessage();
    };
    // An existing lease stays in its own company, whichever one is selected now; only a new lease
    // takes the selected company.
    const QString owner = lease ? lease->companyId : *companyId;
    FormBuilder builder = [lease, owner, today, l10n, save](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        return new LeaseForm(lease, owner, today, l10n, save, [closeWith] { closeWith(true); });
    };
    auto showing = showFormSheet<bool>(context, 600, std::move(builder));
    co_await std::move(showing);
}

} // namespace merivane
