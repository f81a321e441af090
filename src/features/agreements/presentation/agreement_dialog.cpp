/*
 * Shows the sheet in which an agreement is entered or changed, and stores the result.
 * showAgreementDialog reads company, language, day and repository from the provider container and
 * hands them to the form, which itself knows no provider. On save the form turns its fields into
 * terms, agreementFrom makes the agreement from them, and the store callback writes it. The
 * callback answers with an error text or with nothing, and only a successful save closes the
 * sheet.
 */
#include "features/agreements/presentation/agreement_dialog.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/agreements/domain/agreement_form.h"
#include "features/companies/data/companies_repository.h"
#include "core/widgets/form_fields.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace merivane {

namespace {

} // namespace

// Without `old` the form starts a new agreement with proposed values. `today` comes from the
// caller and sets both the proposed dates and the range of the date fields. `store` gives back an
// error text, or nothing when the agreement was written.
AgreementForm::AgreementForm(std::optional<TaxAgreement> old, QString companyId, QDate today, std::shared_ptr<const AppL10n> l10n,
                             std::function<QCoro::Task<std::optional<QString>>(TaxAgreement)> store, std::function<void()> onSaved,
                             QWidget* parent)
    : QWidget(parent)
    , old_(std::move(old))
    , companyId_(std::move(companyId))
    , l10n_(std::move(l10n))
    , store_(std::move(store))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("agreementForm"));
    const AppL10n& t = *l10n_;
    // An existing agreement keeps its first due date unless the user picks another.
    firstDuePicked_ = old_.has_value();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* title = styledLabel(old_ ? t.translate("AgreementDialog", "Instalment agreements with ATK")
                                   : t.translate("AgreementDialog", "New agreement"),
                              "titleLarge", nullptr, this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    column->addWidget(title);

    number_ = textFormField("number", t.translate("AgreementDialog", "Agreement no."), this);
    tax_ = textFormField("taxKind", t.translate("AgreementDialog", "Tax (VAT, CIT, WM…)"), this);
    column->addLayout(fieldRow({{number_, 1}, {tax_, 1}}));

    total_ = textFormField("total", t.translate("AgreementDialog", "Total debt"), this);
    // The check runs long after this constructor has ended, so it holds its own Validators by
    // value.
    total_->setCheck([validators = Validators(l10n_)](const QString& text) { return validators.amount(text); });
    const int year = today.year();
    // Both date fields share this range: with today in 2025 it runs from 1 January 2022 to 1
    // January 2028.
    const QDate first(year - 3, 1, 1);
    const QDate last(year + 3, 1, 1);
    signedOn_ = dateField(t.translate("AgreementDialog", "Agreement date"), DateRange {first, last}, this);
    signedOn_->setObjectName(QStringLiteral("signedOn"));
    column->addLayout(fieldRow({{total_, 1}, {signedOn_, 1}}));

    down_ = textFormField("downPercent", t.translate("AgreementDialog", "Down payment (%)"), this);
    // Blank is no down payment; a share outside 0 to 100 would make the plan add up to more
    // than the debt, or the down payment exceed it.
    down_->setCheck([l10n = l10n_](const QString& text) -> std::optional<QString> {
        // Only the presence of a value counts here; save reads the figure again with the same
        // function, so check and saving agree on what is valid.
        if (downPercentOf(text))
            return std::nullopt;
        return l10n->translate("AgreementDialog", "Not a valid number");
    });
    count_ = textFormField("count", t.translate("AgreementDialog", "Number of instalments"), this);
    firstDue_ = dateField(t.translate("AgreementDialog", "First instalment due"), DateRange {first, last}, this);
    firstDue_->setObjectName(QStringLiteral("firstDue"));
    column->addLayout(fieldRow({{down_, 1}, {count_, 1}, {firstDue_, 1}}));

    preview_ = styledLabel(QString(), "bodyMedium", "primary", this);
    preview_->setObjectName(QStringLiteral("planPreview"));
    column->addWidget(preview_);
    note_ = textFormField("note", t.translate("AgreementDialog", "Note"), this);
    column->addWidget(note_);

    saveButton_ = saveButton(t.translate("AgreementDialog", "Save"), this);
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(saveButton_);
    column->addLayout(end);

    // Filled before the signals below are connected, so that setting a value here cannot pass for
    // a choice of the user.
    if (old_) {
        number_->setText(old_->number);
        tax_->setText(old_->taxKind);
        total_->setText(formatNumber(old_->total));
        signedOn_->setValue(old_->signedOn.date());
        down_->setText(formatNumber(old_->downPercent, 0));
        count_->setText(QString::number(old_->months));
        firstDue_->setValue(old_->firstDue.date());
        note_->setText(old_->note);
    } else {
        signedOn_->setValue(today);
        down_->setText(QStringLiteral("20"));
        count_->setText(QStringLiteral("12"));
        // The same rule as when the agreement date is picked: signed on 15 January, the first
        // instalment is proposed for 15 February.
        firstDue_->setValue(firstDueAfter(today));
    }

    // The first due date follows the agreement date until the user picks one; from then on, and
    // for an existing agreement from the start, it stays as it is.
    connect(signedOn_, &DateOnlyField::picked, this, [this](QDate day) {
        if (!firstDuePicked_)
            firstDue_->setValue(firstDueAfter(day));
    });
    connect(firstDue_, &DateOnlyField::picked, this, [this] { firstDuePicked_ = true; });
    // These three fields are all that previewOf reads, so edits elsewhere need no refresh.
    for (TextFormField* field : {total_, down_, count_})
        connect(field, &TextFormField::textEdited, this, [this] { refreshPreview(); });
    // A failed save is told in a snack bar over the sheet.
    formSave_ = new FormSave(this, nullptr, {saveButton_});
    connect(saveButton_, &QPushButton::clicked, this, &AgreementForm::save);
    // Shows the plan of the values filled in above, before the user has typed anything.
    refreshPreview();
}

// Works on unchecked text, so it must cope with half-typed figures; previewOf reads what it cannot
// parse as 0. With 1000, 20 and 12 it shows 200 down and 12 × 66.67.
void AgreementForm::refreshPreview()
{
    const AppL10n& t = *l10n_;
    const PlanPreview plan = previewOf(total_->text(), down_->text(), count_->text());
    preview_->setText(t.translate("AgreementDialog", "Down payment") + QLatin1Char(' ') + formatMoney(plan.down) + QStringLiteral(" · ")
                      + QString::number(plan.count) + QStringLiteral(" × ") + formatMoney(plan.each));
}

void AgreementForm::save()
{
    // The busy test comes first, so a second call while a save is running neither checks the
    // fields again nor writes twice.
    if (formSave_->isBusy() || !validateAll({total_, down_}))
        return;
    const int months = instalmentCountOf(count_->text());
    if (months <= 0)
        return;
    AgreementTerms terms;
    terms.number = number_->text();
    terms.taxKind = tax_->text();
    // Reached only after the total has passed its check, so the parser that has no empty result
    // can be used.
    terms.total = parseAmount(total_->text());
    terms.signedOn = signedOn_->value().value_or(QDate());
    // The check has already refused a text without a value, so the fallback of 0 only satisfies
    // the type.
    terms.downPercent = downPercentOf(down_->text()).value_or(0);
    terms.months = months;
    terms.firstDue = firstDue_->value().value_or(QDate());
    terms.note = note_->text();
    // The new id is used only for a new agreement; agreementFrom keeps the old one's id.
    const TaxAgreement agreement = agreementFrom(terms, old_, newId(), companyId_);
    const QString notSaved = l10n_->translate("AgreementDialog", "The agreement was not saved: ");
    // The writing lambda holds copies of the callback and the agreement instead of the form. With
    // `this` as context, QCoro drops the result handler if the form is destroyed before the task
    // ends.
    QCoro::connect(formSave_->run([store = store_, agreement] { return store(agreement); }, notSaved), this, [this](bool saved) {
        if (saved && onSaved_)
            onSaved_();
    });
}

// Ends when the sheet has closed, without passing on its result. Nothing opens without a container
// or a selected company, even for an existing agreement. The context is used only before the first
// co_await, so it need not outlive the sheet on this function's account.
QCoro::Task<> showAgreementDialog(QWidget* context, std::optional<TaxAgreement> agreement)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId || companyId->isEmpty())
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->today();
    auto repository = container->read(taxAgreementsRepositoryProvider);
    // The capture is read only before the first suspension, and the agreement is a parameter, so
    // it lives in the coroutine's own frame.
    std::function<QCoro::Task<std::optional<QString>>(TaxAgreement)> store = [repository](TaxAgreement a) -> QCoro::Task<std::optional<QString>> {
        // Covers both the call and the wait, so a failure at either point reaches the form as text
        // instead of an exception.
        try {
            auto writing = repository->upsert(std::move(a));
            co_await std::move(writing);
        } catch (...) {
            co_return errorMessageOf(std::current_exception());
        }
        co_return std::nullopt;
    };
    // A changed agreement stays with its own company, whichever one is selected now.
    const QString owner = agreement ? agreement->companyId : *companyId;
    // Captures by value, because the builder and the form's callbacks can run after the locals
    // here have been moved or have changed hands. The closer is copied into the callback, so the
    // form needs no reference to the sheet.
    FormBuilder builder = [agreement, owner, today, l10n, store](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        return new AgreementForm(agreement, owner, today, l10n, store, [closeWith] { closeWith(true); });
    };
    auto showing = showFormSheet<bool>(context, 560, std::move(builder));
    co_await std::move(showing);
}

} // namespace merivane
