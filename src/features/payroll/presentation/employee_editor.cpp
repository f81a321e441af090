/*
 * Collects one employee's identity, pay and contract terms in a form and passes the resulting
 * Employee to a store function it is given. The constructor builds the widgets and then lets
 * setDraft fill them; draft reads them back, and save runs validate, draft, the store and onSaved_
 * in that order. editEmployee supplies a store backed by the payroll controller, shows the form in
 * a sheet and prints only after the sheet has closed. printContract and printHrDocument also work
 * without the form.
 */
#include "features/payroll/presentation/employee_editor.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/pdf_service.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/presentation/employees_table.h"
#include "core/widgets/form_fields.h"
#include "features/payroll/documents/hr_pdf.h"
#include "features/payroll/actions/payroll_controller.h"
#include "features/payroll/presentation/payroll_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The hint guides input methods such as on-screen keyboards but does not filter typed characters,
// so each caller also sets a check on the field.
TextFormField* numberField(const char* objectName, const QString& label, QWidget* parent)
{
    TextFormField* field = textFormField(objectName, label, parent);
    field->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// A drop-down under its label, as tall as the text fields beside it.
QWidget* labelled(const QString& label, QComboBox* box, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(styledLabel(label, "labelMedium", "muted", holder));
    box->setParent(holder);
    // Long choices are cut in a narrow sheet rather than widening the form past it.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The size policy above takes the box's width from this count of characters instead of from
    // the longest item.
    box->setMinimumContentsLength(8);
    column->addWidget(box);
    // Takes up the spare height, so label and box stay at the top when the field beside them is
    // taller.
    column->addStretch(1);
    return holder;
}

// A scroll area that asks for all of its content's height, so it scrolls only when the window
// cannot give that much.
class FieldsScroll : public QScrollArea {
public:
    explicit FieldsScroll(QWidget* parent) : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        // The content is resized to the viewport's width, so only the height is meant to scroll.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setMinimumHeight(240);
        setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    }
    // QScrollArea limits its own hint to a size derived from the font, which would make the sheet
    // too short; the content's hint is passed on unlimited. Before a widget is set, the base hint
    // applies.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Drops the time of day for the date fields; a missing moment stays missing.
std::optional<QDate> dayOf(const std::optional<QDateTime>& moment)
{
    return moment ? std::optional<QDate>(moment->date()) : std::nullopt;
}
// The way back from dayOf: a picked day is stored as its local midnight, and a blank field stays
// without a value.
std::optional<QDateTime> midnightOf(const std::optional<QDate>& date)
{
    return date ? std::optional<QDateTime>(localMidnight(*date)) : std::nullopt;
}

// A whole number as typed, or the fallback for a blank field.
int wholeOr(const QString& text, int fallback)
{
    // toInt reports failure for blank text, for text that is no whole number and for a value too
    // large for int, and each of these gives the fallback. A typed "0" is a valid number and stays
    // 0.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

// Creates the widgets first and fills them last, because setDraft and arrangeTerms reach into
// fields from the whole form. `setting.l10n` is dereferenced right away, so it must not be null.
// An employee passed in means editing; without one the form describes a new employee.
EmployeeEditor::EmployeeEditor(std::optional<Employee> employee, Setting setting, Store store, Saved onSaved, QWidget* parent)
    : QWidget(parent)
    , employee_(std::move(employee))
    , setting_(std::move(setting))
    , store_(std::move(store))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("employeeEditor"));
    const AppL10n& t = *setting_.l10n;
    // A local that the check lambdas copy, so that they still work after the constructor has
    // returned.
    const Validators validators(setting_.l10n);
    const QDate first(1990, 1, 1);
    // The start, end and signing dates share this range, fixed when the form opens: opened during
    // 2025, it ends on 1 January 2030.
    const QDate last(setting_.now.date().year() + 5, 1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);
    // The fields scroll between the title and the buttons when the window is too short for them.
    auto* fields = new QWidget;
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(2, 2, 6, 2); // room for the focus ring
    column->setSpacing(12);
    auto* title = styledLabel(employee_ ? employee_->name : t.translate("EmployeeEditor", "New employee"), "titleLarge", nullptr, this);
    title->setObjectName(QStringLiteral("editorTitle"));
    title->setWordWrap(true);
    outer->addWidget(title);

    name_ = textFormField("name", t.translate("EmployeeEditor", "Full name"), this);
    name_->setCheck([validators](const QString& text) { return validators.required(text); });
    column->addWidget(name_);
    personalNumber_ = textFormField("personalNumber", t.translate("EmployeeEditor", "Personal number"), this);
    position_ = textFormField("position", t.translate("EmployeeEditor", "Position"), this);
    column->addLayout(fieldRow({{personalNumber_, 1}, {position_, 1}}));
    gross_ = numberField("grossSalary", t.translate("EmployeeEditor", "Gross salary"), this);
    gross_->setCheck([validators](const QString& text) { return validators.amount(text); });
    iban_ = textFormField("iban", QStringLiteral("IBAN"), this);
    column->addLayout(fieldRow({{gross_, 1}, {iban_, 1}}));
    address_ = textFormField("address", t.translate("EmployeeEditor", "Home address"), this);
    column->addWidget(address_);

    employer_ = new QComboBox;
    employer_->setObjectName(QStringLiteral("employer"));
    // setDraft selects these two items by position, 0 for primary and 1 for secondary, while draft
    // reads their bool data. Changing the order here means changing the index in setDraft too.
    employer_->addItem(primaryEmployerLabel(t), true);
    employer_->addItem(secondaryEmployerLabel(t), false);
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("employmentType"));
    // The enum value travels as item data, so setDraft and draft do not depend on the order or the
    // language of the labels.
    for (const EmploymentType type : {EmploymentType::fullTime, EmploymentType::partTime, EmploymentType::intern})
        kind_->addItem(employmentTypeLabel(t, type), int(type));
    column->addLayout(fieldRow({{labelled(t.translate("EmployeeEditor", "Employer"), employer_, this), 1},
                                {labelled(t.translate("EmployeeEditor", "Kind of employment"), kind_, this), 1}}));
    taxNote_ = styledLabel(QString(), "bodySmall", "muted", this);
    taxNote_->setObjectName(QStringLiteral("taxNote"));
    taxNote_->setWordWrap(true);
    column->addWidget(taxNote_);
    connect(employer_, &QComboBox::currentIndexChanged, this,
            [this] { taxNote_->setText(employerTaxNote(*setting_.l10n, employer_->currentData().toBool())); });

    // Only an existing employee gets the toggle. For a new one active_ stays null, and draft then
    // reports the employee as active.
    if (employee_) {
        active_ = new AppToggleRow(t.translate("EmployeeEditor", "Active"), QString(), employee_->isActive, {}, false, this);
        active_->setObjectName(QStringLiteral("active"));
        column->addWidget(active_);
    }

    auto* contractHeading = styledLabel(t.translate("EmployeeEditor", "Employment contract"), "titleSmall", nullptr, this);
    column->addWidget(contractHeading);
    contractKind_ = new QComboBox;
    contractKind_->setObjectName(QStringLiteral("contractKind"));
    contractKind_->addItem(t.translate("EmployeeEditor", "Indefinite term"), int(ContractKind::indefinite));
    contractKind_->addItem(t.translate("EmployeeEditor", "Fixed term"), int(ContractKind::fixed));
    start_ = dateField(t.translate("EmployeeEditor", "Start of work"), DateRange {first, last}, this);
    start_->setObjectName(QStringLiteral("startDate"));
    column->addLayout(fieldRow({{labelled(t.translate("EmployeeEditor", "Contract type"), contractKind_, this), 1}, {start_, 1}}));

    end_ = dateField(t.translate("EmployeeEditor", "End of contract"), DateRange {first, last}, this, true);
    end_->setObjectName(QStringLiteral("endDate"));
    probation_ = textFormField("probation", t.translate("EmployeeEditor", "Probation"), this);
    annualLeave_ = numberField("annualLeaveDays", t.translate("EmployeeEditor", "Annual leave (working days)"), this);
    // Left empty here: arrangeTerms places end_, probation_ and annualLeave_ according to the
    // contract kind, at the end of setDraft and on each change of the kind.
    terms_ = new QGridLayout;
    terms_->setContentsMargins(0, 0, 0, 0);
    terms_->setHorizontalSpacing(12);
    terms_->setVerticalSpacing(12);
    terms_->setColumnStretch(0, 1);
    terms_->setColumnStretch(1, 1);
    column->addLayout(terms_);
    connect(contractKind_, &QComboBox::currentIndexChanged, this, [this] { arrangeTerms(); });
    column->addWidget(styledLabel(t.translate("EmployeeEditor", "Art. 32: at least 4 weeks, plus one day per five years of service."),
                                  "bodySmall", "muted", this));

    weeklyHours_ = numberField("weeklyHours", t.translate("EmployeeEditor", "Hours per week"), this);
    workHours_ = textFormField("workHours", t.translate("EmployeeEditor", "Working hours"), this);
    breakMinutes_ = numberField("breakMinutes", t.translate("EmployeeEditor", "Break (min)"), this);
    for (TextFormField* field : {weeklyHours_, breakMinutes_, annualLeave_})
        field->setCheck([validators](const QString& text) { return validators.wholeNumberOrBlank(text); });
    column->addLayout(fieldRow({{weeklyHours_, 1}, {workHours_, 2}, {breakMinutes_, 1}}));

    signedOn_ = dateField(t.translate("EmployeeEditor", "Signed on"), DateRange {first, last}, this);
    signedOn_->setObjectName(QStringLiteral("signedOn"));
    signedIn_ = textFormField("signedIn", t.translate("EmployeeEditor", "Signed in"), this);
    column->addLayout(fieldRow({{signedOn_, 1}, {signedIn_, 1}}));
    // "Signed on" stands for the start of work until it has its own date; the other calendars
    // open on the start of work too.
    connect(start_, &DateOnlyField::picked, this, [this](QDate day) {
        signedOn_->setStandIn(day);
        end_->setCalendarStart(day);
    });

    error_ = saveErrorLine(this);
    column->addStretch(1);
    // setWidget takes ownership of the `fields` container, which was created without a parent. The
    // title, the error line and the buttons belong to `outer` and so stay in view while the fields
    // scroll.
    auto* scroll = new FieldsScroll(this);
    scroll->setWidget(fields);
    outer->addWidget(scroll, 1);
    outer->addWidget(error_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    savePrint_ = new QPushButton(t.translate("EmployeeEditor", "Save and print the contract"), this);
    savePrint_->setObjectName(QStringLiteral("savePrint"));
    savePrint_->setIcon(iconOf(AppIcon::print, AppTheme::of(this).colors().primary, 18));
    // Push buttons inside a QDialog are auto-default unless told otherwise, so Enter in a field
    // could press this one and start a print.
    savePrint_->setAutoDefault(false);
    connect(savePrint_, &QPushButton::clicked, this, [this] { save(true); });
    save_ = saveButton(t.save(), this);
    // Both buttons share one FormSave, whose busy state save checks, so a plain save and a save
    // with printing cannot overlap.
    formSave_ = new FormSave(this, error_, {save_, savePrint_});
    connect(save_, &QPushButton::clicked, this, [this] { save(false); });
    buttons->addWidget(savePrint_);
    buttons->addWidget(save_);
    outer->addLayout(buttons);

    // What a new employee starts with: today as the start of work and the company's city as the
    // place of signing, the rest from Employee's own defaults. It is passed over when an employee
    // is being edited.
    Employee start;
    start.startDate = localMidnight(setting_.now.date());
    start.contractPlace = setting_.companyCity;
    setDraft(employee_.value_or(start));
    // The scroll area takes the first focus otherwise; the name is what a user types first.
    QTimer::singleShot(0, name_->input(), [input = name_->input()] { input->setFocus(); });
}

// Writes an employee into the widgets, the counterpart of draft. A field added to the form has to
// be handled in both, or an edit would lose its value.
void EmployeeEditor::setDraft(const Employee& employee)
{
    name_->setText(employee.name);
    personalNumber_->setText(employee.personalNumber);
    position_->setText(employee.position);
    // Shown with two decimals and read back through cents in draft, so a salary saved from this
    // form is in whole cents.
    gross_->setText(formatNumber(employee.grossSalary, 2));
    iban_->setText(employee.iban);
    address_->setText(employee.address);
    employer_->setCurrentIndex(employee.isPrimaryEmployer ? 0 : 1);
    // Set directly as well, because currentIndexChanged stays silent when the index does not
    // change. A primary employer keeps index 0, which the box already had when it was filled.
    taxNote_->setText(employerTaxNote(*setting_.l10n, employee.isPrimaryEmployer));
    kind_->setCurrentIndex(kind_->findData(int(employee.employmentType)));
    contractKind_->setCurrentIndex(contractKind_->findData(int(employee.contractKind)));
    // An employee stored without a start of work keeps none until one is picked, so an unrelated
    // edit does not invent a seniority or a signing date.
    start_->setValue(dayOf(employee.startDate));
    end_->setValue(dayOf(employee.endDate));
    end_->setCalendarStart(dayOf(employee.startDate));
    start_->setCalendarStart(setting_.now.date());
    probation_->setText(employee.probation);
    annualLeave_->setText(QString::number(employee.annualLeaveDays));
    weeklyHours_->setText(QString::number(employee.weeklyHours));
    workHours_->setText(employee.workHours);
    breakMinutes_->setText(QString::number(employee.breakMinutes));
    signedOn_->setValue(dayOf(employee.contractSignedOn));
    signedOn_->setStandIn(dayOf(employee.startDate));
    signedIn_->setText(employee.contractPlace);
    // Needed even though a change of contractKind_ calls it: an indefinite contract leaves the box
    // at its first item, no signal comes, and the three fields would sit in no cell of the grid.
    arrangeTerms();
}

// Fixed term: end of contract beside probation, annual leave below; indefinite: probation beside
// annual leave, a picked end kept out of sight until the form is saved or closed.
void EmployeeEditor::arrangeTerms()
{
    const bool fixed = ContractKind(contractKind_->currentData().toInt()) == ContractKind::fixed;
    // Clears the cells before they are filled anew. Removal touches only the layout: the widgets
    // live on with their contents, and on the first call, when none of them is in the grid yet, it
    // does nothing.
    for (QWidget* field : {static_cast<QWidget*>(end_), static_cast<QWidget*>(probation_), static_cast<QWidget*>(annualLeave_)})
        terms_->removeWidget(field);
    if (fixed) {
        terms_->addWidget(end_, 0, 0, Qt::AlignTop);
        terms_->addWidget(probation_, 0, 1, Qt::AlignTop);
        terms_->addWidget(annualLeave_, 1, 0, Qt::AlignTop);
    } else {
        terms_->addWidget(probation_, 0, 0, Qt::AlignTop);
        terms_->addWidget(annualLeave_, 0, 1, Qt::AlignTop);
    }
    // With an indefinite contract end_ is in no cell and would stay painted at its old place if it
    // were not hidden. Its value is kept, so switching back to a fixed term shows the picked date
    // again.
    end_->setVisible(fixed);
}

// Starts from a fresh Employee and takes only the id from the edited one, so whatever is not read
// from the form here falls back to its default. The id of a new employee is empty until save
// assigns one. The company is the one selected when the form opened, even if the selection has
// changed since.
Employee EmployeeEditor::draft() const
{
    Employee employee;
    employee.id = employee_ ? employee_->id : QString();
    employee.companyId = setting_.companyId;
    employee.name = name_->text().trimmed();
    employee.personalNumber = personalNumber_->text().trimmed();
    employee.position = position_->text().trimmed();
    employee.grossSalary = cents(parseAmount(gross_->text().trimmed()));
    employee.iban = iban_->text().trimmed();
    employee.address = address_->text().trimmed();
    employee.isPrimaryEmployer = employer_->currentData().toBool();
    employee.employmentType = EmploymentType(kind_->currentData().toInt());
    employee.isActive = active_ ? active_->toggle()->value() : true;
    employee.contractKind = ContractKind(contractKind_->currentData().toInt());
    employee.startDate = midnightOf(start_->value());
    // A date still held by the hidden end field must not reach an indefinite contract, so endDate
    // stays unset there.
    if (employee.contractKind == ContractKind::fixed)
        employee.endDate = midnightOf(end_->value());
    employee.probation = probation_->text().trimmed();
    // Blank terms become 20 days of leave, 40 hours a week and a break of 30 minutes.
    employee.annualLeaveDays = wholeOr(annualLeave_->text(), 20);
    employee.weeklyHours = wholeOr(weeklyHours_->text(), 40);
    employee.workHours = workHours_->text().trimmed();
    employee.breakMinutes = wholeOr(breakMinutes_->text(), 30);
    // Without a signing date the contract counts as signed on the start of work: a start on 3
    // March and a blank signing date store 3 March for both. With both blank, both stay unset.
    employee.contractSignedOn = signedOn_->value() ? midnightOf(signedOn_->value()) : employee.startDate;
    employee.contractPlace = signedIn_->text().trimmed();
    return employee;
}

// Lists the fields that were given a check in the constructor; a check set on another field takes
// part in saving only once that field is added here.
bool EmployeeEditor::validate()
{
    return validateAll({name_, gross_, annualLeave_, weeklyHours_, breakMinutes_});
}

bool EmployeeEditor::isSaving() const { return formSave_->isBusy(); }

void EmployeeEditor::save(bool print)
{
    // The busy test comes first, so a second click during a save neither checks the form again nor
    // starts another store.
    if (formSave_->isBusy() || !validate())
        return;
    Employee employee = draft();
    // The id goes into the local copy only. After a failed save of a new employee draft still
    // reports an empty id, and the next attempt draws a new one.
    if (employee.id.isEmpty())
        employee.id = newId();
    const QString notSaved = setting_.l10n->translate("EmployeeEditor", "The employee was not saved: ");
    // The store and the employee are copied into the lambda, so typing during the save does not
    // alter what is stored or what onSaved_ receives. With `this` as context, the callback is
    // dropped if the form is destroyed first. When the save fails onSaved_ is not called.
    QCoro::connect(formSave_->run([store = store_, employee] { return store(employee); }, notSaved), this, [this, employee, print](bool saved) {
        if (saved)
            onSaved_(employee, print);
    });
}

// Takes the employee by value, since a coroutine's reference parameter could dangle after the
// first suspension.
QCoro::Task<> editEmployee(QWidget* context, std::optional<Employee> employee)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId)
        co_return;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    // A snapshot: company, time and language stay as they were at opening for as long as this form
    // lives.
    EmployeeEditor::Setting setting {*companyId, company ? company->city : QString(), container->read(clockProvider)->now(),
                                     container->read(appL10nProvider)};
    // The controller lives while the form is open, so its error can be read after a failed save.
    auto keep = std::make_shared<ProviderSubscription>(container->listen(payrollControllerProvider, [](const AsyncValue<Void>&) {}));
    // Turns the controller's success flag into what the form expects: no text when stored,
    // otherwise the error read from the controller's state. Each copy of the lambda shares `keep`,
    // so the subscription lasts as long as one of them exists.
    const EmployeeEditor::Store store = [container, keep](Employee edited) -> QCoro::Task<std::optional<QString>> {
        auto saving = container->notifier(payrollControllerProvider).saveEmployee(std::move(edited));
        const bool saved = co_await std::move(saving);
        if (saved)
            co_return std::nullopt;
        co_return container->read(payrollControllerProvider).errorMessage();
    };
    using Outcome = std::pair<Employee, bool>;
    // The form's onSaved closes the sheet and carries the stored employee and the print wish out
    // as its Outcome, which is how they reach the code after the await.
    FormBuilder builder = [employee, setting, store](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        return new EmployeeEditor(employee, setting, store, [closeWith](Employee saved, bool print) {
            closeWith(Outcome {std::move(saved), print});
        });
    };
    // The widget may be destroyed while the sheet is open, so after the await only this guarded
    // pointer is used, not `context`.
    QPointer<QWidget> caller(context);
    QCoro::Task<std::optional<Outcome>> closing = showFormSheet<Outcome>(context, 640, std::move(builder));
    const std::optional<Outcome> outcome = co_await closing;
    // There is no outcome when the sheet closed without a save, and its second part is false after
    // a plain save.
    if (!outcome || !outcome->second || !caller)
        co_return;
    QCoro::Task<> printing = printContract(caller, outcome->first);
    co_await std::move(printing);
}

QCoro::Task<> printContract(QWidget* context, Employee employee)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    if (!company)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    // Only a warning: the contract is printed all the same.
    if (company->representative.trimmed().isEmpty())
        showSnackBar(context, l10n->translate("EmployeeEditor", "Add the company's representative in its settings so the contract names who signs."));
    const QDateTime now = container->read(clockProvider)->now();
    // The layout function captures copies of company, employee and time, so it does not depend on
    // this function's locals when the print service calls it.
    const Company signer = *company;
    // The contract is A4 whatever paper the print dialog proposes.
    const PdfLayout layout = [signer, employee, now](PdfPageSetup) { return HrPdf::employmentContract(signer, employee, now); };
    QCoro::Task<> printing = printHrDocument(context, contractFileName(employee.name), layout);
    co_await std::move(printing);
}

QCoro::Task<> printHrDocument(QWidget* context, QString fileName, PdfLayout layout)
{
    // Guards the message in the handler, since the widget can disappear while printing is awaited.
    QPointer<QWidget> caller(context);
    const std::shared_ptr<PdfService> service = pdfServiceFor(context);
    try {
        // The bool result is not used; only an exception leads to a message.
        QCoro::Task<bool> printing = service->print(context, fileName, layout);
        co_await std::move(printing);
    } catch (...) {
        if (caller)
            showSnackBar(caller, errorMessageOf(std::current_exception()));
    }
}

} // namespace merivane
