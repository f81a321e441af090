/*
 * Builds the two payroll leave forms, one to file a request and one to decide or delete it, and
 * the coroutines that open them, store their result and print it. Each opener loads what its form
 * needs, wraps the payroll controller in a store callback and waits for the sheet to close. The
 * form runs that callback through FormSave and hands back an outcome only after it succeeds;
 * printing follows once the sheet is gone. Since the opening widget can disappear during any wait,
 * the openers hold it in a QPointer.
 */
#include "features/payroll/presentation/leave_dialogs.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/state/loaded_value.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/loaded_value_for.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/payroll/domain/leave_summary.h"
#include "features/payroll/presentation/employee_editor.h"
#include "core/widgets/form_fields.h"
#include "features/payroll/documents/hr_pdf.h"
#include "features/payroll/actions/payroll_controller.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Stacks the label over the field in a holder that takes the field over, so callers may create the
// field without a parent, as the request form does with its combo boxes. The caller still has to
// add the returned holder to a layout.
QWidget* labelledField(const QString& label, QWidget* field, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(styledLabel(label, "labelMedium", "muted", holder));
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        // Long choices are cut in a narrow sheet rather than widening the form past it.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // With this size policy the box asks for room for about eight characters plus the icon,
        // however long the employee names in it are.
        box->setMinimumContentsLength(8);
    }
    field->setParent(holder);
    column->addWidget(field);
    return holder;
}

// A start after the end takes the end with it; an end before the start becomes the start. Either
// pick then refreshes `form`.
void keepInOrder(QWidget* form, DateOnlyField* from, DateOnlyField* to, std::function<void()> refresh)
{
    // Both handlers dereference the other field's value, so both fields need a date before either
    // can be picked; the constructors set them first. For example, with 10 to 12 May chosen,
    // picking 15 May as the start moves the end to 15 May, a one-day span.
    QObject::connect(from, &DateOnlyField::picked, form, [to, refresh](QDate day) {
        if (*to->value() < day)
            to->setValue(day);
        refresh();
    });
    QObject::connect(to, &DateOnlyField::picked, form, [from, to, refresh](QDate day) {
        if (day < *from->value())
            to->setValue(*from->value());
        refresh();
    });
}

// "Save and print" (outlined, printer icon) beside "Save" (filled).
std::pair<QPushButton*, QPushButton*> saveButtons(const AppL10n& t, QWidget* parent)
{
    auto* savePrint = new QPushButton(t.translate("LeaveDialogs", "Save and print"), parent);
    savePrint->setObjectName(QStringLiteral("savePrint"));
    savePrint->setIcon(iconOf(AppIcon::print, AppTheme::of(parent).colors().primary, 18));
    // Push buttons in a dialog are auto-default, so Enter could otherwise trigger this one and
    // start a print.
    savePrint->setAutoDefault(false);
    auto* save = saveButton(t.save(), parent);
    return {savePrint, save};
}

// The span a leave's dates are picked in: from 1 January of the year before to 1 January two
// years after.
std::pair<QDate, QDate> spanAround(int year) { return {QDate(year - 1, 1, 1), QDate(year + 2, 1, 1)}; }

QString requestLine(const AppL10n& t, const LeaveRequest& request)
{
    return leaveKindLabel(t, request.kind) + QStringLiteral(" · ") + formatDate(request.from) + QStringLiteral(" – ")
        + formatDate(request.to) + QStringLiteral(" · ") + workingDaysText(t, request.days);
}

// Keeps the payroll controller alive while a form is open, so the error of a failed action can
// still be read when it answers.
std::shared_ptr<ProviderSubscription> keepController(ProviderContainer* container)
{
    // The listener does nothing because only the subscription itself is wanted. It is shared so
    // that each copy of a store callback holding it prolongs the same subscription, which ends
    // with the last copy.
    return std::make_shared<ProviderSubscription>(container->listen(payrollControllerProvider, [](const AsyncValue<Void>&) {}));
}

} // namespace

QString leaveKindLabel(const AppL10n& t, LeaveKind kind)
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added kind. Until it gets a case, such a kind would read as annual leave.
    switch (kind) {
    case LeaveKind::medical: return t.translate("LeaveDialogs", "Sick leave");
    case LeaveKind::bereavement: return t.translate("LeaveDialogs", "Compassionate leave");
    case LeaveKind::parental: return t.translate("LeaveDialogs", "Parental leave");
    case LeaveKind::unpaid: return t.translate("LeaveDialogs", "Unpaid leave");
    case LeaveKind::annual: break;
    }
    return t.translate("LeaveDialogs", "Annual leave");
}

QString leaveStatusLabel(const AppL10n& t, LeaveStatus status)
{
    switch (status) {
    case LeaveStatus::approved: return t.translate("LeaveDialogs", "Approved");
    case LeaveStatus::modified: return t.translate("LeaveDialogs", "Approved with changes");
    case LeaveStatus::rejected: return t.translate("LeaveDialogs", "Rejected");
    // Breaks to the return below, which also serves a value that matches no case, so the function
    // has a result on every path.
    case LeaveStatus::requested: break;
    }
    return t.translate("LeaveDialogs", "Pending");
}

QString workingDaysText(const AppL10n& t, int count)
{
    // The count goes in as the plural number: it replaces %n and lets the translation choose the
    // singular or plural form.
    return t.translate("LeaveDialogs", "%n working days", nullptr, count);
}

// ---- the request form

LeaveRequestForm::LeaveRequestForm(QList<Employee> employees, std::optional<Employee> employee, QList<LeaveRequest> requests,
                                   QDateTime now, std::shared_ptr<const AppL10n> l10n, Store store,
                                   std::function<void(LeaveFormOutcome)> onSaved, QWidget* parent)
    : QWidget(parent)
    , employees_(std::move(employees))
    , requests_(std::move(requests))
    , l10n_(std::move(l10n))
    , store_(std::move(store))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("leaveRequestForm"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(styledLabel(t.translate("LeaveDialogs", "Leave request"), "titleLarge", nullptr, this));

    employee_ = new QComboBox;
    employee_->setObjectName(QStringLiteral("employee"));
    // Rows are added in the order of employees_, and employee() relies on that by using the row
    // number as the list index. Sorting or filtering the box alone would file the leave for
    // someone else.
    for (const Employee& candidate : employees_)
        employee_->addItem(candidate.name, candidate.id);
    // findData gives -1 for an employee who is not among the candidates; the max turns that into
    // row 0, so the form starts on the first candidate instead of on no selection.
    if (employee)
        employee_->setCurrentIndex(std::max(0, employee_->findData(employee->id)));
    column->addWidget(labelledField(t.translate("LeaveDialogs", "Employee"), employee_, this));

    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("kind"));
    // Each row carries its kind as an int, which refresh() and save() cast back, so the rows can
    // be reordered without changing what is stored.
    for (const LeaveKind kind : {LeaveKind::annual, LeaveKind::medical, LeaveKind::bereavement, LeaveKind::parental, LeaveKind::unpaid})
        kind_->addItem(leaveKindLabel(t, kind), int(kind));
    column->addWidget(labelledField(t.translate("LeaveDialogs", "Kind of leave"), kind_, this));

    const auto [first, last] = spanAround(now.date().year());
    from_ = dateField(t.translate("LeaveDialogs", "From"), DateRange {first, last}, this);
    from_->setObjectName(QStringLiteral("from"));
    to_ = dateField(t.translate("LeaveDialogs", "To"), DateRange {first, last}, this);
    to_->setObjectName(QStringLiteral("to"));
    // Both dates are set before anything is connected or refreshed, because from() and to()
    // dereference the field values without checking them.
    from_->setValue(now.date());
    to_->setValue(now.date());
    auto* dates = new QHBoxLayout;
    dates->setSpacing(12);
    dates->addWidget(from_, 1);
    dates->addWidget(to_, 1);
    column->addLayout(dates);
    keepInOrder(this, from_, to_, [this] { refresh(); });

    summary_ = styledLabel(QString(), "bodyMedium", "muted", this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    column->addWidget(summary_);

    reason_ = twoLineField("reason", this);
    column->addWidget(labelledField(t.translate("LeaveDialogs", "Reason"), reason_, this));
    error_ = saveErrorLine(this);
    formSave_ = new FormSave(this, error_, {});
    column->addWidget(error_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    // These buttons are kept as members, unlike those of the decision form, because refresh()
    // switches them on and off with the number of working days.
    std::tie(savePrint_, save_) = saveButtons(t, this);
    buttons->addWidget(savePrint_);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    connect(savePrint_, &QPushButton::clicked, this, [this] { save(true); });
    connect(save_, &QPushButton::clicked, this, [this] { save(false); });
    // The combo boxes are connected only after they are filled and the summary and buttons exist.
    // Adding the first item changes the current index, which would otherwise run refresh() on
    // members not yet set.
    connect(employee_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    refresh();
}

// QList::value returns a default-made Employee when the index is out of range, such as the -1 of
// an empty box, so this does not fail but can return an employee with no data.
Employee LeaveRequestForm::employee() const { return employees_.value(employee_->currentIndex()); }
QDateTime LeaveRequestForm::from() const { return localMidnight(*from_->value()); }
QDateTime LeaveRequestForm::to() const { return localMidnight(*to_->value()); }

void LeaveRequestForm::refresh()
{
    const AppL10n& t = *l10n_;
    // Counted anew on each change of employee, kind or dates. A span without a single working day
    // gives 0, which turns both save buttons off below.
    const int count = LeaveRequest::workingDays(from(), to());
    QString text = workingDaysText(t, count);
    if (LeaveKind(kind_->currentData().toInt()) == LeaveKind::annual) {
        // What is being asked is not taken off yet, and asking for more than is left is allowed.
        const AnnualLeaveLeft left = annualLeaveLeft(employee(), requests_, from());
        // Only annual leave draws on the entitlement, so other kinds show just the day count. With
        // 5 days asked, 12 left and 20 granted, the line reads "5 working days · 12 of 20 days of
        // annual leave left this year"; the 12 is not reduced by the 5.
        text += QStringLiteral(" · ")
            + t.translate("LeaveDialogs", "%1 of %2 days of annual leave left this year")
                  .arg(left.left)
                  .arg(left.entitlement);
    }
    summary_->setText(text);
    savePrint_->setEnabled(count > 0);
    save_->setEnabled(count > 0);
}

void LeaveRequestForm::save(bool print)
{
    // save() is public and can be called without the buttons, so the rule that disables them is
    // checked again here, together with a save still under way.
    if (formSave_->isBusy() || LeaveRequest::workingDays(from(), to()) == 0)
        return;
    // The callback is copied so that the running store does not have to reach it through the form.
    const Store storing = store_;
    // FormSave only learns of an error text or of success, so the stored request travels beside
    // it: the task fills this shared object and the continuation below reads it once saved is
    // true.
    auto stored = std::make_shared<LeaveRequest>();
    // The fields are read here, at the click, and captured by value, so edits made while the save
    // runs do not alter what is stored.
    const FormSave::Store request = [storing, stored, who = employee(), start = from(), kind = LeaveKind(kind_->currentData().toInt()),
                                  note = reason_->toPlainText().trimmed(), end = to()]() -> QCoro::Task<std::optional<QString>> {
        auto writing = storing(who, start, kind, note, end);
        const auto [saved, failure] = co_await std::move(writing);
        // Returning the text makes a filled optional, which means failure even if the text is
        // empty; only std::nullopt reports success.
        if (!saved)
            co_return failure;
        *stored = *saved;
        co_return std::nullopt;
    };
    const QString notSaved = l10n_->translate("LeaveDialogs", "The leave request was not saved: ");
    // Tying the continuation to this form means it is not called once the form has been destroyed,
    // so onSaved_ is not reached through a dead object.
    QCoro::connect(formSave_->run(request, notSaved), this, [this, stored, print](bool saved) {
        if (saved)
            onSaved_({*stored, print});
    });
}

// ---- the decision form

LeaveDecisionForm::LeaveDecisionForm(LeaveRequest request, QDateTime now, std::shared_ptr<const AppL10n> l10n, Store store,
                                     std::function<void(std::optional<LeaveFormOutcome>)> onDone, QWidget* parent)
    : QWidget(parent)
    , request_(std::move(request))
    , now_(std::move(now))
    , l10n_(std::move(l10n))
    , store_(std::move(store))
    , onDone_(std::move(onDone))
{
    setObjectName(QStringLiteral("leaveDecisionForm"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(styledLabel(t.translate("LeaveDialogs", "Leave decision"), "titleLarge", nullptr, this));
    auto* line = styledLabel(request_.employeeName + QStringLiteral(" · ") + requestLine(t, request_), "bodyMedium", nullptr, this);
    line->setObjectName(QStringLiteral("requestLine"));
    line->setWordWrap(true);
    column->addWidget(line);
    if (!request_.note.isEmpty()) {
        auto* note = styledLabel(request_.note, "bodySmall", "muted", this);
        note->setWordWrap(true);
        column->addWidget(note);
    }

    decision_ = new QButtonGroup(this);
    const std::pair<LeaveStatus, QString> options[] = {
        {LeaveStatus::approved, t.translate("LeaveDialogs", "Approved as requested")},
        {LeaveStatus::modified, t.translate("LeaveDialogs", "Not approved as requested (other dates)")},
        {LeaveStatus::rejected, t.translate("LeaveDialogs", "Request rejected")}};
    for (const auto& [status, label] : options) {
        auto* option = new QRadioButton(label, this);
        option->setObjectName(QStringLiteral("decision_") + toName(status));
        // The status value doubles as the button id, so checkedId() can be cast straight back to a
        // LeaveStatus in refresh() and decided().
        decision_->addButton(option, int(status));
        column->addWidget(option);
    }
    // A pending request has no button of its own, and button() would return null for it, so it
    // starts on approval. A request decided earlier opens on that decision: a rejected one starts
    // on "Request rejected".
    const LeaveStatus chosen = request_.status == LeaveStatus::requested ? LeaveStatus::approved : request_.status;
    decision_->button(int(chosen))->setChecked(true);
    // Connected after the first choice is checked, because refresh() uses the date fields created
    // further down. A change of choice toggles two buttons, one off and one on; reacting only to
    // the one switched on refreshes once.
    connect(decision_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            refresh();
    });

    otherDates_ = new QWidget(this);
    auto* other = new QVBoxLayout(otherDates_);
    other->setContentsMargins(0, 0, 0, 0);
    // The span is laid around the request's own year, not today's, so an old request keeps its
    // dates within reach: one starting in 2023 can be moved between 1 January 2022 and 1 January
    // 2025.
    const auto [first, last] = spanAround(request_.from.date().year());
    from_ = dateField(t.translate("LeaveDialogs", "From"), DateRange {first, last}, otherDates_);
    from_->setObjectName(QStringLiteral("otherFrom"));
    to_ = dateField(t.translate("LeaveDialogs", "To"), DateRange {first, last}, otherDates_);
    to_->setObjectName(QStringLiteral("otherTo"));
    from_->setValue(request_.from.date());
    to_->setValue(request_.to.date());
    auto* dates = new QHBoxLayout;
    dates->setSpacing(12);
    dates->addWidget(from_, 1);
    dates->addWidget(to_, 1);
    other->addLayout(dates);
    otherDays_ = styledLabel(QString(), "bodySmall", "muted", otherDates_);
    otherDays_->setObjectName(QStringLiteral("otherDays"));
    other->addWidget(otherDays_);
    column->addWidget(otherDates_);
    keepInOrder(this, from_, to_, [this] { refresh(); });

    remark_ = twoLineField("remark", this);
    // The earlier remark is filled in because decided() writes the field's text back; with an
    // empty field, deciding again would wipe it.
    remark_->setPlainText(request_.decisionNote);
    column->addWidget(labelledField(t.translate("LeaveDialogs", "Remark"), remark_, this));
    error_ = saveErrorLine(this);
    formSave_ = new FormSave(this, error_, {});
    column->addWidget(error_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("delete"));
    remove->setAutoRaise(true);
    remove->setIcon(iconOf(AppIcon::delete_, AppTheme::of(this).colors().error, 22));
    remove->setToolTip(t.translate("LeaveDialogs", "Delete"));
    connect(remove, &QToolButton::clicked, this, [this] { QCoro::connect(delete_(), this, [] {}); });
    buttons->addWidget(remove);
    buttons->addStretch(1);
    // The local name save hides the method of the same name, which is why the click handlers below
    // call this->save.
    auto [savePrint, save] = saveButtons(t, this);
    buttons->addWidget(savePrint);
    buttons->addWidget(save);
    column->addLayout(buttons);
    connect(savePrint, &QPushButton::clicked, this, [this] { this->save(true); });
    connect(save, &QPushButton::clicked, this, [this] { this->save(false); });
    refresh();
}

void LeaveDecisionForm::refresh()
{
    const bool otherDates = decision_->checkedId() == int(LeaveStatus::modified);
    otherDates_->setVisible(otherDates);
    // The count is updated even while the date fields are hidden, so it is already right when they
    // are shown.
    otherDays_->setText(workingDaysText(*l10n_, LeaveRequest::workingDays(localMidnight(*from_->value()), localMidnight(*to_->value()))));
}

LeaveRequest LeaveDecisionForm::decided() const
{
    const LeaveStatus status = LeaveStatus(decision_->checkedId());
    LeaveDecision decision;
    decision.status = status;
    // Only "other dates" takes the picked span and counts its days anew. Any other choice restores
    // the request's own values: if 5 days were asked and 3 picked, switching back to approval
    // gives 5 again, and the picked dates are ignored.
    if (status == LeaveStatus::modified) {
        decision.from = localMidnight(*from_->value());
        decision.to = localMidnight(*to_->value());
        decision.days = LeaveRequest::workingDays(*decision.from, *decision.to);
    } else {
        decision.from = request_.from;
        decision.to = request_.to;
        decision.days = request_.days;
    }
    decision.decisionNote = remark_->toPlainText().trimmed();
    // This is the time passed to the constructor, read when the dialog was opened, so it does not
    // move on while the form stays open.
    decision.decidedOn = now_;
    return request_.copyWith(decision);
}

void LeaveDecisionForm::save(bool print)
{
    if (formSave_->isBusy())
        return;
    QCoro::connect(store(decided(), true, print), this, [] {});
}

QCoro::Task<> LeaveDecisionForm::delete_()
{
    if (formSave_->isBusy())
        co_return;
    // The form can be destroyed while the question is open. After the wait, self has to be checked
    // before any member is touched; the l10n reference above is used only before it.
    QPointer<LeaveDecisionForm> self(this);
    const AppL10n& t = *l10n_;
    const QString record = request_.employeeName + QStringLiteral(" · ") + formatDate(request_.from.date()) + QStringLiteral(" – ")
        + formatDate(request_.to.date());
    const Question question = deletionQuestion(this, t, record);
    question.dialog->setObjectName(QStringLiteral("confirmDelete"));
    question.buttons.proceed->setObjectName(QStringLiteral("confirm"));
    QCoro::Task<bool> asking = askToConfirm(this, question.dialog);
    const bool confirmed = co_await asking;
    if (!self || !confirmed)
        co_return;
    // Deleting passes the request as it was opened, not decided(), so choices made in the form
    // play no part.
    QCoro::Task<> removing = store(request_, false, false);
    co_await std::move(removing);
}

QCoro::Task<> LeaveDecisionForm::store(LeaveRequest request, bool keep, bool print)
{
    const Store storing = store_;
    // A failed delete stays here too: closing would hide that the request is still there.
    const QString notDone = keep ? l10n_->translate("LeaveDialogs", "The decision was not saved: ")
                                 : l10n_->translate("LeaveDialogs", "The leave request was not deleted: ");
    // The request and the flag are captured by value, so the action does not depend on the form's
    // fields. If run() answers false, onDone_ is not called and the sheet stays open.
    auto running = formSave_->run([storing, request, keep] { return storing(request, keep); }, notDone);
    if (!co_await std::move(running))
        co_return;
    // A kept request goes back with the print choice; a deleted one gives nothing, which the
    // opener turns into dismissing the sheet, so nothing is printed.
    onDone_(keep ? std::optional<LeaveFormOutcome>(LeaveFormOutcome {request, print}) : std::nullopt);
}

// ---- opening, saving and printing

QCoro::Task<std::optional<LeaveRequest>> saveLeaveRequest(ProviderContainer* container, QString companyId, Employee employee,
                                                          QDateTime from, LeaveKind kind, QString note, QDateTime to)
{
    LeaveRequest request;
    request.id = newId();
    request.companyId = companyId;
    request.employeeId = employee.id;
    // The name is stored next to the id so that the request can still be shown and printed when
    // the employee can no longer be found.
    request.employeeName = employee.name;
    request.from = from;
    request.to = to;
    request.days = LeaveRequest::workingDays(from, to);
    request.requestedOn = container->read(clockProvider)->now();
    request.kind = kind;
    request.status = LeaveStatus::requested;
    request.note = note;
    auto saving = container->notifier(payrollControllerProvider).saveLeave(request);
    const bool saved = co_await std::move(saving);
    // On success the caller gets the request built here, with its new id, not one read back from
    // storage.
    co_return saved ? std::optional<LeaveRequest>(request) : std::nullopt;
}

QCoro::Task<> showLeaveRequestDialog(QWidget* context, std::optional<Employee> employee)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId)
        co_return;
    // The employees and their leaves as loaded: the page that opens this need not show them.
    QPointer<QWidget> opener(context);
    QList<Employee> employees;
    QList<LeaveRequest> requests;
    try {
        auto loadingEmployees = loadedValueOf(*container, employeesStreamProvider);
        employees = co_await std::move(loadingEmployees);
        auto loadingLeaves = loadedValueOf(*container, leavesStreamProvider);
        requests = co_await std::move(loadingLeaves);
    } catch (...) {
        if (opener)
            showSnackBar(opener, errorMessageOf(std::current_exception()));
        co_return;
    }
    if (!opener)
        co_return;
    // The waits above may have outlasted the opener, so it is taken from the QPointer again and
    // the container looked up anew rather than reusing the earlier pointers.
    context = opener;
    container = providerContainerOf(context);
    if (!container)
        co_return;
    const QList<Employee> candidates = leaveCandidates(employees);
    if (candidates.isEmpty())
        co_return;
    const QDateTime now = container->read(clockProvider)->now();
    const auto l10n = container->read(appL10nProvider);
    const auto keep = keepController(container);
    const QString company = *companyId;
    const LeaveRequestForm::Store store = [container, keep, company](Employee chosen, QDateTime from, LeaveKind kind, QString note,
                                                                     QDateTime to) -> QCoro::Task<std::pair<std::optional<LeaveRequest>, QString>> {
        auto saving = saveLeaveRequest(container, company, chosen, from, kind, note, to);
        const std::optional<LeaveRequest> saved = co_await std::move(saving);
        // saveLeaveRequest reports failure only as an empty result, so the text is read from the
        // controller's state, which the captured subscription keeps available until then.
        co_return std::pair {saved, saved ? QString() : container->read(payrollControllerProvider).errorMessage()};
    };
    FormBuilder builder = [candidates, employee, requests, now, l10n, store](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        return new LeaveRequestForm(candidates, employee, requests, now, l10n, store, [closeWith](LeaveFormOutcome outcome) {
            closeWith(std::move(outcome));
        });
    };
    QPointer<QWidget> caller(context);
    QCoro::Task<std::optional<LeaveFormOutcome>> closing = showFormSheet<LeaveFormOutcome>(context, 560, std::move(builder));
    const std::optional<LeaveFormOutcome> outcome = co_await closing;
    // An empty outcome means the form closed without a stored request. The caller is checked too,
    // as printing needs a living widget to start from.
    if (!outcome || !outcome->print || !caller)
        co_return;
    std::optional<Employee> printed;
    // Looked up by the id in the outcome, because the user may have chosen someone other than the
    // employee the dialog was opened for.
    for (const Employee& candidate : candidates)
        if (candidate.id == outcome->request.employeeId)
            printed = candidate;
    QCoro::Task<> printing = printLeave(caller, outcome->request, printed);
    co_await std::move(printing);
}

QCoro::Task<> showLeaveDecisionDialog(QWidget* context, LeaveRequest request)
{
    QPointer<QWidget> opener(context);
    auto loading = loadedValueFor(opener, employeesStreamProvider);
    const std::optional<QList<Employee>> employees = co_await std::move(loading);
    if (!employees)
        co_return;
    context = opener;
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return;
    std::optional<Employee> employee;
    for (const Employee& candidate : *employees)
        if (candidate.id == request.employeeId)
            employee = candidate;
    const QDateTime now = container->read(clockProvider)->now();
    const auto l10n = container->read(appL10nProvider);
    const auto keep = keepController(container);
    // One callback serves both actions: true saves the decided request, false deletes it by id.
    // Both end in the same bool, so a failure of either is read from the controller in the same
    // way.
    const LeaveDecisionForm::Store store = [container, keep](LeaveRequest decided, bool keepIt) -> QCoro::Task<std::optional<QString>> {
        PayrollController& controller = container->notifier(payrollControllerProvider);
        bool done = false;
        if (keepIt) {
            QCoro::Task<bool> saving = controller.saveLeave(decided);
            done = co_await std::move(saving);
        } else {
            QCoro::Task<bool> deleting = controller.deleteLeave(decided.id);
            done = co_await std::move(deleting);
        }
        if (done)
            co_return std::nullopt;
        co_return container->read(payrollControllerProvider).errorMessage();
    };
    FormBuilder builder = [request, now, l10n, store](FormSheet& sheet) {
        const QPointer<QDialog> dialog(sheet.dialog());
        return new LeaveDecisionForm(request, now, l10n, store, [&sheet, dialog](std::optional<LeaveFormOutcome> outcome) {
            // The answer can arrive after the sheet was closed by other means. The sheet is held
            // by reference, so it is touched only while its dialog still exists and is visible.
            if (!dialog || !dialog->isVisible())
                return;
            if (outcome)
                sheet.close(std::move(*outcome));
            else
                sheet.dismiss();
        });
    };
    QPointer<QWidget> caller(context);
    QCoro::Task<std::optional<LeaveFormOutcome>> closing = showFormSheet<LeaveFormOutcome>(context, 560, std::move(builder));
    const std::optional<LeaveFormOutcome> outcome = co_await closing;
    if (!outcome || !outcome->print || !caller)
        co_return;
    QCoro::Task<> printing = printLeave(caller, outcome->request, employee);
    co_await std::move(printing);
}

QCoro::Task<> printLeave(QWidget* context, LeaveRequest request, std::optional<Employee> employee)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    if (!company)
        co_return;
    // The fallback is built from the request alone, so a leave whose employee was not found still
    // prints.
    const Employee printed = employee.value_or(employeeOfRequest(request));
    // The layout captures copies of the company, employee and request, so it does not refer to
    // this coroutine's variables when the print code calls it.
    const Company employer = *company;
    // The form is A4 whatever paper the print dialog proposes.
    const PdfLayout layout = [employer, printed, request](PdfPageSetup) { return HrPdf::leave(employer, printed, request); };
    QCoro::Task<> printing = printHrDocument(context, leaveFileName(request.employeeName), layout);
    co_await std::move(printing);
}

} // namespace merivane
