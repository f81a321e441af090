/*
 * Builds the widgets in which bank and till records are typed in or matched, and turns what was
 * entered into records for the caller to store. A storing form lays out its fields in its
 * constructor, finishes with addButtons, and from then on is driven by the save button: save
 * checks the input, fills a record and hands the store's task to runStore. The answer either runs
 * the caller's stored callback or appears in the error line, with the input left as it was.
 * MatchSheet stands apart: it stores nothing and only reports the clicked row through its
 * callback. The helpers at the top keep object names, date bounds and margins alike across the
 * forms.
 */
#include "features/bank/presentation/bank_forms.h"

#include "core/l10n/app_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/date_field.h"
#include "core/widgets/form_keys.h"
#include "core/widgets/text_style.h"
#include "features/law/domain/default_banks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

QLineEdit* lineField(const char* name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

QLineEdit* amountField(const char* name, QWidget* parent)
{
    QLineEdit* field = lineField(name, parent);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// Limits the choice to days from 1 January 2015 to 1 January 2100, whichever form asks for the
// field.
DateField* dateField(QDate day, QWidget* parent)
{
    auto* field = new DateField(day, parent);
    field->setObjectName(QStringLiteral("date"));
    field->setDateRange(QDate(2015, 1, 1), QDate(2100, 1, 1));
    return field;
}

// The moment the date field stands for: the form's opening moment while the day is still the one it
// opened with, else the chosen day at local midnight.
QDateTime momentOf(const DateField* field, const QDateTime& now)
{
    // For a form opened on 14 March at 15:20, leaving the day alone gives 14 March 15:20, while
    // picking 13 March gives 13 March 00:00. Picking another day and then returning to the 14th
    // gives 15:20 again, since only the days are compared.
    return field->date() == now.date() ? now : field->date().startOfDay();
}

// Installs the column as the form's own layout, which is where addButtons later finds it. Call it
// once, before any field is added.
QVBoxLayout* formColumn(QWidget* form, const QString& title)
{
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(styledLabel(title, "titleLarge", nullptr, form));
    column->addSpacing(4);
    return column;
}

// A row of the match sheet: a flat button as tall as the labels it holds, tinted under the mouse.
class ChoiceRow : public QAbstractButton {
public:
    ChoiceRow(const QString& objectName, QWidget* parent)
        : QAbstractButton(parent)
    {
        setObjectName(objectName);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the mouse enters or leaves. paintEvent looks only at
        // underMouse, so without these repaints the tint could appear late or linger.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // The fixed vertical policy makes this hint the row's exact height, so a row grows with the
    // labels put in its layout. The 100 by 44 size counts only while no layout is installed.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(100, 44); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An idle row paints nothing itself; its labels are child widgets and draw on their own.
        if (!underMouse())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::of(this).hoverColor());
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

QAbstractButton* choiceRow(const QString& objectName, QWidget* parent)
{
    return new ChoiceRow(objectName, parent);
}

// Lets mouse events pass through the label to the row under it, so that a press on the text counts
// as a press on the row. The same label is returned so that the call can wrap its creation.
QLabel* passive(QLabel* label)
{
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// Builds no widgets: saveButton_ and error_ stay null until the derived constructor has added its
// fields and called addButtons.
StoringForm::StoringForm(std::shared_ptr<const AppL10n> l10n, std::function<void()> onStored, std::function<void()> onCancel,
                         QWidget* parent)
    : QWidget(parent)
    , l10n_(std::move(l10n))
    , onStored_(std::move(onStored))
    , onCancel_(std::move(onCancel))
{
}

QString StoringForm::errorText() const
{
    // Hiding the error line leaves its old text in place, so the text counts only while the label
    // is not hidden. isHidden asks about the label's own state, so the answer holds even when the
    // whole form is not on screen. Messages from a form's own checks are reported here too.
    return error_ && !error_->isHidden() ? error_->text() : QString();
}

// Appends to the layout set by formColumn, so it has to come after the last field. It also creates
// the error line and save button that save and runStore use without a null check.
void StoringForm::addButtons()
{
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    Q_ASSERT(column);
    error_ = styledLabel(QString(), "bodySmall", "error", this);
    error_->setObjectName(QStringLiteral("formError"));
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(l10n_->translate("BankForms", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    // Keeps Enter in a dialog from picking Cancel as the default button.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { onCancel_(); });
    saveButton_ = new QPushButton(l10n_->translate("BankForms", "Save"), this);
    saveButton_->setObjectName(QStringLiteral("save"));
    saveButton_->setProperty("variant", QStringLiteral("filled"));
    // save is virtual and is looked up at the click, when the derived form is fully built.
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton_);
    column->addSpacing(8);
    column->addLayout(buttons);
    installFormKeys(this, saveButton_);
}

// Expects a task made by the form's store and an earlier call to addButtons. The save button is
// disabled until the answer arrives, so a second click cannot store the same input twice; Cancel
// stays usable meanwhile.
void StoringForm::runStore(QCoro::Task<std::optional<QString>> storing)
{
    error_->hide();
    saveButton_->setEnabled(false);
    // The form is the context of the connection: if it is destroyed before the task ends, the
    // callback is not run and touches no dead widgets.
    QCoro::connect(std::move(storing), this, [this](const std::optional<QString>& refused) {
        // Enabled before the outcome is examined, so the callback touches nothing in the form
        // after onStored_ returns.
        saveButton_->setEnabled(true);
        // Success is the absence of a value. A text that is present counts as a refusal, even an
        // empty one.
        if (!refused) {
            onStored_();
            return;
        }
        error_->setText(*refused);
        error_->show();
    });
}

AddLineForm::AddLineForm(BankAccount account, QDateTime now, std::shared_ptr<const AppL10n> l10n, StoreAction<BankTransaction> store,
                         std::function<void()> onStored, std::function<void()> onCancel, QWidget* parent)
    : StoringForm(std::move(l10n), std::move(onStored), std::move(onCancel), parent)
    , account_(std::move(account))
    , now_(std::move(now))
    , store_(std::move(store))
{
    setObjectName(QStringLiteral("addLineForm"));
    // The constructor's l10n parameter has already been moved into the base class, so the member
    // must be used here. The same goes for now and now_ below.
    const AppL10n& t = *l10n_;
    QVBoxLayout* column = formColumn(this, t.translate("BankForms", "Add line"));
    column->addWidget(fieldLabel(t.translate("BankForms", "Date"), this));
    date_ = dateField(now_.date(), this);
    column->addWidget(date_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Amount (+/−)"), this));
    amount_ = amountField("amount", this);
    amount_->setPlaceholderText(t.translate("BankForms", "+ in, − out"));
    column->addWidget(amount_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Counterparty"), this));
    counterparty_ = lineField("counterparty", this);
    column->addWidget(counterparty_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Description"), this));
    description_ = lineField("description", this);
    column->addWidget(description_);
    addButtons();
    // Focus is set on the next turn of the event loop, after the constructor has returned and the
    // caller has had a chance to place the form. With the field as context, the call is dropped if
    // the field is gone by then.
    QTimer::singleShot(0, amount_, [field = amount_] { field->setFocus(); });
}

void AddLineForm::save()
{
    // The amount goes through cents before the zero test, so the value tested is the very one
    // stored. Its sign is kept, because it alone tells money in from money out: -20 is a payment
    // out.
    const double amount = cents(parseAmount(amount_->text()));
    if (amount == 0) {
        // A failed check writes straight to the error line and starts no task, so the save button
        // stays enabled. The message remains until a later attempt gets as far as runStore.
        error_->setText(l10n_->translate("BankForms", "Enter an amount other than zero."));
        error_->show();
        amount_->setFocus();
        return;
    }
    BankTransaction line;
    // Each passed check makes a new id, so saving again after a refusal sends a record with a
    // different one.
    line.id = newId();
    line.companyId = account_.companyId;
    line.bankAccountId = account_.id;
    line.date = momentOf(date_, now_);
    line.amount = amount;
    line.description = description_->text().trimmed();
    line.counterparty = counterparty_->text().trimmed();
    runStore(store_(line));
}

NewAccountForm::NewAccountForm(QString companyId, std::shared_ptr<const AppL10n> l10n, StoreAction<BankAccount> store,
                               std::function<void()> onStored, std::function<void()> onCancel, QWidget* parent)
    : StoringForm(std::move(l10n), std::move(onStored), std::move(onCancel), parent)
    , companyId_(std::move(companyId))
    , store_(std::move(store))
{
    setObjectName(QStringLiteral("newAccountForm"));
    const AppL10n& t = *l10n_;
    QVBoxLayout* column = formColumn(this, t.translate("BankForms", "New bank account"));
    column->addWidget(fieldLabel(t.translate("BankForms", "Bank"), this));
    bank_ = new QComboBox(this);
    bank_->setObjectName(QStringLiteral("bank"));
    // The prompt entry carries empty data, which both the handler below and save read as no bank
    // chosen.
    bank_->addItem(t.translate("BankForms", "Choose the bank"), QString());
    for (const LicensedBank& bank : licensedBanks())
        bank_->addItem(bank.code + QStringLiteral(" · ") + bank.name, bank.name);
    column->addWidget(bank_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Account name"), this));
    name_ = lineField("name", this);
    column->addWidget(name_);
    column->addWidget(fieldLabel(QStringLiteral("IBAN"), this));
    iban_ = lineField("iban", this);
    column->addWidget(iban_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Opening balance"), this));
    openingBalance_ = amountField("openingBalance", this);
    column->addWidget(openingBalance_);
    // activated fires for the user's choices, not for changes made by code. The bank's name is
    // filled in only while the name field is blank, so a name already there, whether typed or
    // filled by an earlier choice, stays.
    connect(bank_, &QComboBox::activated, this, [this](int index) {
        const QString bank = bank_->itemData(index).toString();
        if (!bank.isEmpty() && name_->text().trimmed().isEmpty())
            name_->setText(bank);
    });
    addButtons();
    QTimer::singleShot(0, name_, [field = name_] { field->setFocus(); });
}

void NewAccountForm::save()
{
    const QString bank = bank_->currentData().toString();
    QString name = name_->text().trimmed();
    // A typed name wins and the chosen bank's name stands in for a blank one. The save is refused
    // only if both are missing, so an account may be stored with a name and an empty bankName.
    if (name.isEmpty())
        name = bank;
    if (name.isEmpty()) {
        error_->setText(l10n_->translate("BankForms", "Choose the bank or enter the account's name."));
        error_->show();
        return;
    }
    BankAccount account;
    account.id = newId();
    account.companyId = companyId_;
    account.name = name;
    account.bankName = bank;
    account.iban = iban_->text().trimmed();
    // Zero is accepted here, unlike in the amount fields of the other forms.
    account.openingBalance = cents(parseAmount(openingBalance_->text()));
    runStore(store_(account));
}

CashMovementForm::CashMovementForm(QString companyId, QDateTime now, QString cashier, std::shared_ptr<const AppL10n> l10n,
                                   StoreAction<CashMovement> store, std::function<void()> onStored, std::function<void()> onCancel,
                                   QWidget* parent)
    : StoringForm(std::move(l10n), std::move(onStored), std::move(onCancel), parent)
    , companyId_(std::move(companyId))
    , now_(std::move(now))
    , store_(std::move(store))
{
    setObjectName(QStringLiteral("cashMovementForm"));
    const AppL10n& t = *l10n_;
    QVBoxLayout* column = formColumn(this, t.translate("BankForms", "Cash movement"));
    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(0);
    deposit_ = new QPushButton(t.translate("BankForms", "Deposit into till"), this);
    deposit_->setObjectName(QStringLiteral("kind-in"));
    withdrawal_ = new QPushButton(t.translate("BankForms", "Withdrawal from till"), this);
    withdrawal_->setObjectName(QStringLiteral("kind-out"));
    // Auto-exclusive buttons exclude each other among siblings of one parent, so both must belong
    // to this form. With the deposit checked below, exactly one of the two is checked at any time.
    // Auto-default is off so that Enter does not switch the kind.
    for (QPushButton* segment : {deposit_, withdrawal_}) {
        segment->setProperty("variant", QStringLiteral("segment"));
        segment->setCheckable(true);
        segment->setAutoExclusive(true);
        segment->setAutoDefault(false);
        kinds->addWidget(segment, 1);
    }
    deposit_->setChecked(true);
    column->addLayout(kinds);
    column->addWidget(fieldLabel(t.translate("BankForms", "Date"), this));
    date_ = dateField(now_.date(), this);
    column->addWidget(date_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Amount"), this));
    amount_ = amountField("amount", this);
    column->addWidget(amount_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Description"), this));
    description_ = lineField("description", this);
    column->addWidget(description_);
    column->addWidget(fieldLabel(t.translate("BankForms", "Cashier"), this));
    cashier_ = lineField("cashier", this);
    // Only a suggestion: save reads the field, so an edited name replaces the one passed in.
    cashier_->setText(cashier);
    column->addWidget(cashier_);
    addButtons();
    QTimer::singleShot(0, amount_, [field = amount_] { field->setFocus(); });
}

void CashMovementForm::save()
{
    // The direction comes from the checked segment, so a typed minus sign is dropped: -12.50 with
    // the withdrawal checked becomes kind "out" with 1250 cents.
    const double amount = std::abs(parseAmount(amount_->text()));
    const qint64 amountCents = std::llround(amount * 100);
    // Tested after rounding to whole cents, so 0.004 gives 0 and is refused, while 0.005 or a
    // little more rounds to 1 and passes.
    if (amountCents == 0) {
        error_->setText(l10n_->translate("BankForms", "Enter an amount other than zero."));
        error_->show();
        amount_->setFocus();
        return;
    }
    CashMovement movement;
    movement.id = newId();
    movement.companyId = companyId_;
    movement.date = momentOf(date_, now_);
    movement.kind = withdrawal_->isChecked() ? QStringLiteral("out") : QStringLiteral("in");
    movement.amountCents = amountCents;
    movement.description = description_->text().trimmed();
    movement.cashier = cashier_->text().trimmed();
    // createdAt keeps the form's opening moment even when date is moved to another day.
    movement.createdAt = now_;
    runStore(store_(movement));
}

// The references are needed only while the constructor runs: each row's handler keeps its own copy
// of the callback and of the value it reports.
MatchSheet::MatchSheet(const BankTransaction& line, const QList<MatchCandidate>& candidates, const QList<Account>& accounts,
                       const AppL10n& t, std::function<void(MatchChoice)> onChosen, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("matchSheet"));
    const AppTheme theme = AppTheme::of(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // A line without a counterparty is headed by its description, the same fallback BankLineModel
    // uses for its title.
    const QString party = line.counterparty.isEmpty() ? line.description : line.counterparty;
    auto* heading = styledLabel(formatMoney(line.amount) + QStringLiteral(" · ") + party, "titleLarge", nullptr, this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setWordWrap(true);
    outer->addWidget(heading);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(360);
    // Clears the backgrounds of the scroll area and of the list inside its viewport, so the
    // sheet's own surface shows through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 8, 8, 0);
    column->setSpacing(2);
    column->addWidget(styledLabel(t.translate("BankForms", "An open invoice"), "labelLarge", "muted", list));
    if (candidates.isEmpty())
        column->addWidget(styledLabel(t.translate("BankForms", "No open invoice in this direction."),
                                      "bodySmall", "muted", list));
    for (const MatchCandidate& candidate : candidates) {
        // The prefixes "invoice:" and "account:" keep the object names of the two kinds of row
        // apart, even if an id and a code are equal.
        QAbstractButton* row = choiceRow(QStringLiteral("invoice:") + candidate.invoice.id, list);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(12, 6, 12, 6);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(passive(styledLabel(candidate.invoice.number + QStringLiteral(" · ") + candidate.invoice.partnerName,
                                             "titleSmall", nullptr, row)));
        texts->addWidget(passive(styledLabel(t.translate("BankForms", "Outstanding") + u' ' + formatMoney(candidate.outstanding),
                                             "bodySmall", "muted", row)));
        rowLayout->addLayout(texts, 1);
        // Marks a candidate flagged as fitting the amount; the others stay just as clickable, and
        // the order of candidates is left as given.
        if (candidate.fitsAmount) {
            auto* sparkle = passive(new QLabel(row));
            sparkle->setObjectName(QStringLiteral("sparkle"));
            sparkle->setPixmap(iconOf(AppIcon::autoAwesome, theme.colors().primary, 20).pixmap(20, 20));
            rowLayout->addWidget(sparkle);
        }
        // Passing an Invoice selects the first alternative of MatchChoice; the account rows below
        // pass a QString and select the second.
        connect(row, &QAbstractButton::clicked, this, [onChosen, invoice = candidate.invoice] { onChosen(invoice); });
        column->addWidget(row);
    }
    auto* divider = new QFrame(list);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme.colors().outlineVariant.name()));
    column->addSpacing(8);
    column->addWidget(divider);
    column->addSpacing(8);
    column->addWidget(styledLabel(t.translate("BankForms", "An account (fees, rent, loan)"),
                                  "labelLarge", "muted", list));
    for (const Account& account : accounts) {
        QAbstractButton* row = choiceRow(QStringLiteral("account:") + account.code, list);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(12, 4, 12, 4);
        auto* code = passive(styledLabel(account.code, "mono", nullptr, row));
        // A common minimum width lets the names start at one position as long as the codes fit
        // within it.
        code->setMinimumWidth(56);
        rowLayout->addWidget(code);
        rowLayout->addWidget(passive(styledLabel(account.name, "bodyMedium", nullptr, row)), 1);
        // The captured code is the account's text and hides the label of the same name declared
        // above.
        connect(row, &QAbstractButton::clicked, this, [onChosen, code = account.code] { onChosen(code); });
        column->addWidget(row);
    }
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch(1);
    // The list was created without a parent and the scroll area takes ownership of it here. This
    // comes after its layout is set, as QScrollArea requires for the content to show.
    scroll->setWidget(list);
    outer->addWidget(scroll, 1);
}

} // namespace merivane
