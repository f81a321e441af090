/*
 * Lists the till's cashiers and lets the user add, edit, activate or deactivate them. CashiersList
 * draws its rows from posCashiersProvider; a row's switch writes straight to the repository, while
 * a tap on a row or the add button runs showCashierEditor(), which waits for the staff, opens a
 * CashierForm and stores what the form hands back. Neither path touches the rows directly: they
 * change once the provider delivers a new list. CashierForm turns a typed PIN into its hash before
 * handing the cashier over, so the PIN itself is not part of what is stored.
 */
#include "features/pos/presentation/cashiers_dialog.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/loaded_value_for.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/pos/data/pos_cashiers_repository.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The cashier's initials in a 40 px circle, faded for a cashier who no longer works.
class CashierAvatar : public QWidget {
public:
    // The initials are worked out once; a changed name or flag reaches the screen because the list
    // builds new avatars.
    CashierAvatar(const QString& name, bool active, QWidget* parent)
        : QWidget(parent)
        , initials_(initialsOf(name))
        , active_(active)
    {
        setObjectName(QStringLiteral("avatar"));
        setFixedSize(40, 40);
        setToolTip(initials_);
    }
    QString initials() const { return initials_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Set before anything is drawn, so the fading covers the circle and the letters alike.
        painter.setOpacity(active_ ? 1.0 : 0.45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors().primaryContainer);
        painter.drawEllipse(rect());
        // The circle was drawn without a pen to have no outline; text is drawn with the pen, so
        // one must be set again here.
        painter.setPen(theme.colors().onPrimaryContainer);
        painter.setFont(theme.text().labelLarge.font());
        painter.drawText(rect(), Qt::AlignCenter, initials_);
    }

private:
    QString initials_;
    bool active_;
};

// A failed write is not caught: the list keeps showing the stored state.
QCoro::Task<> store(std::shared_ptr<EntityRepository<PosCashier>> repository, PosCashier cashier)
{
    // Both parameters are taken by value because the switch's callback does not wait for this
    // coroutine: they live in its frame until the write is done, even if the list has been rebuilt
    // meanwhile.
    co_await repository->upsert(std::move(cashier));
}

} // namespace

// Builds the fixed frame only: header, an empty slot for the rows, and the two buttons. Title and
// button texts stay blank here; build() finds these widgets by object name and fills them in,
// without a null check, so the names must match in both places.
CashiersList::CashiersList(Company company, std::function<void()> onClose, QWidget* parent)
    : ConsumerWidget(parent)
    , company_(std::move(company))
{
    setObjectName(QStringLiteral("cashiersDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    auto* badge = new QLabel(this);
    badge->setFixedSize(36, 36);
    badge->setAlignment(Qt::AlignCenter);
    const AppColors& c = AppTheme::of(this).colors();
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 18px;").arg(c.primaryContainer.name()));
    badge->setPixmap(iconOf(AppIcon::badge, c.onPrimaryContainer, 20).pixmap(20, 20));
    header->addWidget(badge);
    auto* title = styledLabel(QString(), "titleLarge", nullptr, this);
    title->setObjectName(QStringLiteral("title"));
    header->addWidget(title, 1);
    column->addLayout(header);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(8);
    column->addLayout(rows_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("close"));
    close->setProperty("variant", QStringLiteral("text"));
    auto* add = new QPushButton(iconOf(AppIcon::add, c.onPrimary, 18), QString(), this);
    add->setObjectName(QStringLiteral("addCashier"));
    add->setProperty("variant", QStringLiteral("filled"));
    actions->addWidget(close);
    actions->addWidget(add);
    column->addLayout(actions);
    connect(close, &QPushButton::clicked, this, [onClose] { onClose(); });
    // Without a cashier argument the editor opens for a new one.
    connect(add, &QPushButton::clicked, this, [this] { showCashierEditor(this, company_); });
}

// Runs again when a watched provider changes. The three fixed texts are set each time, while the
// rows are rebuilt only when the cashiers or the language differ from what is shown.
void CashiersList::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    // Loading and failure read as no cashiers: the dialog then says how to add them.
    const QList<PosCashier> cashiers = ref.watch(posCashiersProvider).valueOr({});
    ref.watch(employeesStreamProvider); // loaded while the list is open, for the editor to offer

    findChild<QLabel*>(QStringLiteral("title"))->setText(t.translate("CashiersDialog", "Cashiers"));
    findChild<QPushButton*>(QStringLiteral("close"))->setText(t.translate("CashiersDialog", "Close"));
    findChild<QPushButton*>(QStringLiteral("addCashier"))->setText(t.translate("CashiersDialog", "Add cashier"));
    // The comparison covers all fields, including the PIN hash, which is not displayed. The rows'
    // callbacks hold whole copies of their cashier, and a row kept after such a change would write
    // the old hash back at the next switch. `built_` lets the first run through even when the list
    // is empty.
    if (built_ && cashiers == shown_ && t.localeName() == shownLanguage_)
        return;
    built_ = true;
    shown_ = cashiers;
    shownLanguage_ = t.localeName();
    if (content_) {
        // Out of the tree at once (a button of it may be the one being handled), gone later.
        content_->hide();
        content_->setParent(nullptr);
        content_->deleteLater();
    }
    // One container holds the whole list, so that replacing it removes all rows together with
    // their callbacks.
    content_ = new QWidget(this);
    rows_->addWidget(content_);
    auto* list = new QVBoxLayout(content_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    if (cashiers.isEmpty()) {
        auto* empty = styledLabel(t.translate("CashiersDialog", "Add the cashiers who work the till. Each signs in with their own PIN and every sale carries their name."),
                                  "bodyMedium", "muted", content_);
        empty->setObjectName(QStringLiteral("empty"));
        empty->setWordWrap(true);
        list->addWidget(empty);
        // The shown state was recorded above, so the hint too is rebuilt only after a change.
        return;
    }
    auto repository = ref.read(posCashiersRepositoryProvider);
    const AppColors& c = AppTheme::of(this).colors();
    for (const PosCashier& cashier : cashiers) {
        // Created without a parent: it goes into the card, and adding the card to the list's
        // layout places it under `content_`.
        auto* body = new QWidget;
        auto* line = new QHBoxLayout(body);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        line->addWidget(new CashierAvatar(cashier.name, cashier.isActive, body));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = styledLabel(cashier.name, "titleSmall", cashier.isActive ? nullptr : "muted", body);
        name->setObjectName(QStringLiteral("name"));
        texts->addWidget(name);
        // Being inactive outranks the payroll link: a deactivated cashier picked from payroll
        // reads "Inactive". The dots are fixed text and say nothing about the stored PIN.
        const QString status = !cashier.isActive ? t.translate("CashiersDialog", "Inactive")
            : cashier.employeeId                 ? t.translate("CashiersDialog", "From payroll")
                                                 : QStringLiteral("PIN ····");
        auto* statusLabel = styledLabel(status, "bodySmall", "muted", body);
        statusLabel->setObjectName(QStringLiteral("status"));
        texts->addWidget(statusLabel);
        line->addLayout(texts, 1);
        // Writes the cashier as of this build with only the flag changed. The callback captures
        // copies and not the list, so it does not depend on the list still existing.
        auto* toggle = new AppSwitch(cashier.isActive, [repository, cashier](bool active) { store(repository, cashier.copyWith(active)); }, body);
        toggle->setObjectName(QStringLiteral("active"));
        line->addWidget(toggle);
        auto* edit = new QLabel(body);
        edit->setPixmap(iconOf(AppIcon::edit, c.onSurfaceVariant, 18).pixmap(18, 18));
        line->addWidget(edit);
        const Company company = company_;
        // The tap callback goes through a QPointer, which turns null if the list is deleted, and
        // then does nothing.
        QPointer<CashiersList> self(this);
        AppCard::Options options;
        options.padding = 12;
        options.onTap = [self, company, cashier] {
            if (self)
                showCashierEditor(self, company, cashier);
        };
        auto* card = new AppCard(body, options);
        card->setObjectName(QStringLiteral("cashier-") + cashier.id);
        list->addWidget(card);
    }
}

// Builds the form for a new cashier, or for an existing one when `cashier` is given. Either an
// employee chooser or a hint stands above the name, depending on whether there are employees to
// offer. Storing is left to the caller, who receives the finished cashier through `onSave`.
CashierForm::CashierForm(Company company, std::optional<PosCashier> cashier, QList<Employee> employees,
                         std::shared_ptr<const AppL10n> l10n, std::function<void(PosCashier)> onSave, std::function<void()> onCancel,
                         QWidget* parent)
    : QWidget(parent)
    , company_(std::move(company))
    , cashier_(std::move(cashier))
    , employees_(std::move(employees))
    , l10n_(std::move(l10n))
    , onSave_(std::move(onSave))
{
    setObjectName(QStringLiteral("cashierEditor"));
    const AppL10n& t = *l10n_;
    employeeId_ = cashier_ ? cashier_->employeeId : std::nullopt;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(styledLabel(cashier_ ? cashier_->name : t.translate("CashiersDialog", "Add cashier"), "titleLarge", nullptr, this));
    if (!employees_.isEmpty()) {
        column->addWidget(styledLabel(t.translate("CashiersDialog", "Pick the employee"), "labelMedium", "muted", this));
        employee_ = new QComboBox(this);
        employee_->setObjectName(QStringLiteral("employee"));
        // Entry 0 carries no employee id and stands for a typed name, which moves the employees to
        // 1 and up; pickEmployee() relies on that shift.
        employee_->addItem(t.translate("CashiersDialog", "or type a name"));
        for (const Employee& employee : employees_)
            employee_->addItem(employee.name, employee.id);
        if (employeeId_) {
            // findData() returns -1 when the linked employee is not among those offered, for
            // instance because they are no longer active. The chooser then stays on entry 0 and
            // `employeeId_` keeps the stored link until the user picks an entry.
            const int at = employee_->findData(*employeeId_);
            if (at > 0)
                employee_->setCurrentIndex(at);
        }
        column->addWidget(employee_);
        // `activated` is emitted for the user's choices only, so the preselection above does not
        // run pickEmployee() and the cashier's stored name is not replaced by the employee's. It
        // also fires when the current entry is chosen again.
        connect(employee_, &QComboBox::activated, this, &CashierForm::pickEmployee);
    } else {
        auto* none = styledLabel(t.translate("CashiersDialog", "No employees yet. Add them under HR, or type a name here."),
                                 "bodySmall", "muted", this);
        none->setObjectName(QStringLiteral("noEmployees"));
        none->setWordWrap(true);
        column->addWidget(none);
    }
    name_ = new TextFormField(this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setLabel(t.translate("CashiersDialog", "Name"));
    name_->setText(cashier_ ? cashier_->name : QString());
    name_->input()->addAction(iconOf(AppIcon::person, AppTheme::of(this).colors().onSurfaceVariant, 18), QLineEdit::LeadingPosition);
    // Locked only when the linked employee is really selected in the chooser. With no chooser, or
    // a link to someone not offered, the name can be edited.
    name_->input()->setReadOnly(employeeId_.has_value() && employee_ && employee_->currentIndex() > 0);
    const QString nameMessage = t.translate("CashiersDialog", "Name");
    name_->setCheck([nameMessage](const QString& text) -> std::optional<QString> {
        if (text.trimmed().isEmpty())
            return nameMessage;
        return std::nullopt;
    });
    column->addWidget(name_);
    // With no chooser the name is the first thing to fill in. The focus is set from the event
    // loop, after construction, and the pointer is checked in case the field is gone by then.
    if (employees_.isEmpty())
        QTimer::singleShot(0, name_->input(), [input = QPointer<QLineEdit>(name_->input())] {
            if (input)
                input->setFocus();
        });

    pin_ = new TextFormField(this);
    pin_->setObjectName(QStringLiteral("pin"));
    pin_->setLabel(cashier_ ? t.translate("CashiersDialog", "New PIN") : t.translate("CashiersDialog", "PIN"));
    pin_->setHint(t.translate("CashiersDialog", "4 digits"));
    pin_->input()->setEchoMode(QLineEdit::Password);
    pin_->input()->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    pin_->input()->setMaxLength(4);
    // Keeps other characters out while typing but lets an incomplete PIN stand; the check below
    // judges the length on saving.
    pin_->input()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), pin_->input()));
    const bool isNew = !cashier_;
    const QString pinMessage = t.translate("CashiersDialog", "The PIN has 4 digits.");
    pin_->setCheck([isNew, pinMessage](const QString& text) -> std::optional<QString> {
        // An empty field is accepted for an existing cashier and means that the PIN stays. A new
        // cashier with an empty field, or anyone with "12", gets the message; "1234" passes in
        // both cases.
        if ((isNew || !text.isEmpty()) && !isValidPin(text))
            return pinMessage;
        return std::nullopt;
    });
    column->addWidget(pin_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.translate("CashiersDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    auto* saveButton = new QPushButton(t.translate("CashiersDialog", "Save"), this);
    saveButton->setObjectName(QStringLiteral("save"));
    saveButton->setProperty("variant", QStringLiteral("filled"));
    actions->addWidget(cancel);
    actions->addWidget(saveButton);
    column->addLayout(actions);
    connect(cancel, &QPushButton::clicked, this, [onCancel] { onCancel(); });
    connect(saveButton, &QPushButton::clicked, this, &CashierForm::save);
}

CashierForm::~CashierForm()
{
    // The typed PIN does not outlive the form.
    pin_->input()->clear();
}

// Keeps the link and the name together: choosing an employee copies their name and locks it, and
// going back to entry 0 drops the link and unlocks the name, leaving its text as a starting point.
void CashierForm::pickEmployee(int index)
{
    if (index <= 0) {
        employeeId_.reset();
        name_->input()->setReadOnly(false);
        return;
    }
    // Entry 1 is employees_[0]. The list is the form's own copy and is not changed after the
    // chooser was filled, so the positions stay aligned.
    const Employee& employee = employees_[index - 1];
    employeeId_ = employee.id;
    name_->setText(employee.name);
    name_->input()->setReadOnly(true);
}

// Checks both fields, assembles the cashier and hands it to `onSave_`; when a check fails the form
// stays as it is.
void CashierForm::save()
{
    if (!validateAll({name_, pin_}))
        return;
    PosCashier saved;
    // The id must be settled before the hash below, which is computed over it. An existing cashier
    // keeps its id, so storing replaces that row instead of adding one.
    saved.id = cashier_ ? cashier_->id : newId();
    saved.companyId = company_.id;
    saved.name = name_->text().trimmed();
    saved.employeeId = employeeId_;
    // Editing leaves the flag alone, so correcting an inactive cashier's name does not put them
    // back to work.
    saved.isActive = cashier_ ? cashier_->isActive : true;
    const QString pin = pin_->text();
    // An empty PIN gets here only for an existing cashier, whose hash is then carried over. A new
    // PIN is hashed with the same id that is stored beside it.
    saved.pinHash = pin.isEmpty() && cashier_ ? cashier_->pinHash : PosCashier::hashPin(saved.id, pin);
    // The field is emptied before the callback, which in showCashierEditor() closes the sheet.
    pin_->input()->clear();
    onSave_(saved);
}

// Completes when the sheet closes. The list has no answer to give, as changes are stored while it
// is open, so the bool only fills in the result type and is ignored.
QCoro::Task<> showCashiersDialog(QWidget* context, Company company)
{
    const FormBuilder builder = [company](FormSheet& sheet) -> QWidget* {
        return new CashiersList(company, [&sheet] { sheet.dismiss(); });
    };
    QCoro::Task<std::optional<bool>> closed = showFormSheet<bool>(context, 480, builder);
    co_await std::move(closed);
}

// Collects what the form needs, shows it and stores the result. Company and cashier are taken by
// value because callers such as a tapped row do not wait for this coroutine, and it must outlast
// their copies.
QCoro::Task<> showCashierEditor(QWidget* context, Company company, std::optional<PosCashier> cashier)
{
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return;
    // Text and repository are fetched before the first wait, while the container is known to be
    // there; the shared pointers then keep both alive to the end.
    const auto l10n = container->read(appL10nProvider);
    auto repository = container->read(posCashiersRepositoryProvider);
    // The staff as loaded, so that the first opening offers them too.
    QPointer<QWidget> opener(context);
    auto loading = loadedValueFor(opener, employeesStreamProvider);
    const std::optional<QList<Employee>> staff = co_await std::move(loading);
    // No staff list means no editor; an empty list is a different case and opens the form with its
    // hint.
    if (!staff)
        co_return;
    // The widget may have been deleted during the wait, which would leave the raw pointer
    // dangling; the QPointer holds null in that case.
    context = opener;
    QList<Employee> employees;
    // Only people still employed are offered. A cashier linked to someone who has left keeps that
    // link, as the form holds it apart from the chooser.
    for (const Employee& employee : *staff)
        if (employee.isActive)
            employees.append(employee);
    const FormBuilder builder = [company, cashier, employees, l10n](FormSheet& sheet) -> QWidget* {
        // Saving closes the sheet with the cashier as its result, cancelling dismisses it.
        return new CashierForm(company, cashier, employees, l10n, [&sheet](PosCashier saved) { sheet.close(std::move(saved)); },
                               [&sheet] { sheet.dismiss(); });
    };
    QCoro::Task<std::optional<PosCashier>> closed = showFormSheet<PosCashier>(context, 440, builder);
    const std::optional<PosCashier> saved = co_await std::move(closed);
    // Reached with a value only after a save. The upsert adds a row for a new id and overwrites
    // the one with an existing id.
    if (saved)
        co_await repository->upsert(*saved);
}

} // namespace merivane
