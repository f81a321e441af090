/*
 * Builds the form for a new or existing asset and passes the edited asset to a callback. The
 * widgets hold the working state: values are read from them as raw text, and picking a category
 * reads them all, adjusts the set and writes it back. Saving validates first and only then merges
 * the values with the original asset, which the form keeps unchanged. The rules for defaults,
 * category changes and merging lie in the register functions, not in the widgets.
 */
#include "features/assets/presentation/asset_form.h"

#include "core/l10n/app_l10n.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/date_field.h"
#include "core/widgets/text_style.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {
// Starts hidden, so the message takes no room in the layout until a check fails.
QLabel* errorLabel(const QString& objectName, QWidget* parent)
{
    auto* label = styledLabel(QString(), "bodySmall", "error", parent);
    label->setObjectName(objectName);
    label->hide();
    return label;
}

// Shows or clears one field's message and returns true when there is none, so a corrected field
// loses its error mark at the next check.
bool showCheck(QLineEdit* field, QLabel* error, const std::optional<QString>& message)
{
    error->setText(message.value_or(QString()));
    error->setVisible(message.has_value());
    field->setProperty("error", message.has_value());
    // A style sheet rule that depends on a dynamic property is not re-evaluated when the property
    // changes; unpolishing and polishing makes the new "error" value visible.
    field->style()->unpolish(field);
    field->style()->polish(field);
    return !message;
}
} // namespace

// An empty `asset` means a new one, which affects the title, the starting values and whether a
// category change replaces the account.
AssetForm::AssetForm(std::optional<FixedAsset> asset, QString companyId, QDate today, std::shared_ptr<const AppL10n> l10n,
                     OnSave onSave, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , asset_(std::move(asset))
    , companyId_(std::move(companyId))
    , l10n_(std::move(l10n))
    , onSave_(std::move(onSave))
{
    setObjectName(QStringLiteral("assetForm"));
    // The parameter has been moved from by now, so the reference must come from the member.
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(styledLabel(asset_ ? asset_->name : t.translate("AssetForm", "New asset"), "titleLarge", nullptr, this));

    column->addWidget(fieldLabel(t.translate("AssetForm", "Name"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    column->addWidget(name_);
    nameError_ = errorLabel(QStringLiteral("nameError"), this);
    column->addWidget(nameError_);

    column->addWidget(fieldLabel(t.translate("AssetForm", "Purchase date"), this));
    purchaseDate_ = new DateField(this);
    purchaseDate_->setObjectName(QStringLiteral("purchaseDate"));
    purchaseDate_->setDateRange(QDate(2000, 1, 1), QDate(2100, 1, 1));
    column->addWidget(purchaseDate_);

    column->addWidget(fieldLabel(t.translate("AssetForm", "Category"), this));
    category_ = new QComboBox(this);
    category_->setObjectName(QStringLiteral("category"));
    // Each item carries the category's numeric value. Reading and selecting go by that number and
    // not by the row, so the list order is free to change.
    for (AssetCategory category : AssetCategory::all())
        category_->addItem(categoryLabel(t, category), int(category.value()));
    column->addWidget(category_);
    auto* help = styledLabel(
        t.translate("AssetForm", "Rates of Law 06/L-105 on corporate income tax, straight-line: buildings 5 %, plant and machinery 10 %, vehicles, "
               "computers, equipment and furniture 20 %; land is not depreciated. Picking a category sets the useful life; you may still "
               "change it."),
        "bodySmall", "muted", this);
    help->setWordWrap(true);
    column->addWidget(help);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(12);
    auto* costColumn = new QVBoxLayout;
    costColumn->addWidget(fieldLabel(t.translate("AssetForm", "Cost"), this));
    cost_ = new QLineEdit(this);
    cost_->setObjectName(QStringLiteral("cost"));
    cost_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    costColumn->addWidget(cost_);
    costError_ = errorLabel(QStringLiteral("costError"), this);
    costColumn->addWidget(costError_);
    figures->addLayout(costColumn, 1);
    auto* lifeColumn = new QVBoxLayout;
    lifeColumn->addWidget(fieldLabel(t.translate("AssetForm", "Useful life (years)"), this));
    usefulLife_ = new QLineEdit(this);
    usefulLife_->setObjectName(QStringLiteral("usefulLife"));
    // This is only a hint for on-screen keyboards; other text can still be typed, and
    // `assetFromForm` deals with it.
    usefulLife_->setInputMethodHints(Qt::ImhDigitsOnly);
    lifeColumn->addWidget(usefulLife_);
    lifeColumn->addStretch(1);
    figures->addLayout(lifeColumn, 1);
    column->addLayout(figures);

    column->addWidget(fieldLabel(t.translate("AssetForm", "Account"), this));
    account_ = new QLineEdit(this);
    account_->setObjectName(QStringLiteral("account"));
    column->addWidget(account_);

    // All six input widgets must exist before this call, which writes to each of them.
    setValues(formValuesOf(asset_, today));
    // `activated` fires on a user's choice, not on `setCurrentIndex`. Filling the form therefore
    // leaves a stored life alone, and the handler does not trigger itself when it writes the
    // values back.
    connect(category_, &QComboBox::activated, this, [this](int index) {
        const AssetCategory category(AssetCategory::Value(category_->itemData(index).toInt()));
        // The name, date and cost typed so far survive because the current values are the starting
        // point. Only a new asset takes the category's account as well.
        setValues(withCategory(values(), category, !asset_.has_value()));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(t.translate("AssetForm", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, [onCancel] { onCancel(); });
    auto* save = new QPushButton(t.translate("AssetForm", "Save"), this);
    save->setObjectName(QStringLiteral("save"));
    save->setProperty("variant", QStringLiteral("filled"));
    // A new id is generated on each valid save, but `assetFromForm` ignores it for an existing
    // asset.
    connect(save, &QPushButton::clicked, this, [this] {
        if (validate())
            onSave_(assetFromForm(values(), asset_, companyId_, newId()));
    });
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addSpacing(8);
    column->addLayout(buttons);
    // Focus waits for the event loop, when the constructor has finished. With the field as
    // context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, name_, [field = name_] { field->setFocus(); });
}

// Nothing is parsed or checked here; cost and life are the text as typed.
AssetFormValues AssetForm::values() const
{
    return {name_->text(), purchaseDate_->date(), AssetCategory(AssetCategory::Value(category_->currentData().toInt())),
            cost_->text(), usefulLife_->text(), account_->text()};
}

void AssetForm::setValues(const AssetFormValues& values)
{
    name_->setText(values.name);
    purchaseDate_->setDate(values.purchaseDate);
    category_->setCurrentIndex(category_->findData(int(values.category.value())));
    cost_->setText(values.cost);
    usefulLife_->setText(values.usefulLife);
    account_->setText(values.account);
}

// Both checks run before their results are combined. Putting the calls directly into `&&` would
// skip the cost check when the name fails, and the user would see one error at a time.
bool AssetForm::validate()
{
    const Validators validators(l10n_);
    const bool nameOk = showCheck(name_, nameError_, validators.required(name_->text()));
    const bool costOk = showCheck(cost_, costError_, validators.amount(cost_->text()));
    return nameOk && costOk;
}

} // namespace merivane
