/*
 * Shows two dialogs that each collect a few answers and send them as a FiscalRequest, one of kind
 * "unit" and one of kind "pos". Each function first reads what it needs from the provider
 * container, then awaits a form sheet and ends without sending when the sheet gives no value.
 * Otherwise it fills a request with a new id and passes it to submit, which reports the outcome in
 * a snack bar. The opening widget may disappear during a wait, so it is held by a QPointer.
 */
#include "features/fiscal/presentation/fiscal_request_dialogs.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/loaded_value_for.h"
#include "features/auth/data/auth_providers.h"
#include "features/fiscal/data/fiscal_requests_repository.h"
#include "features/fiscal/domain/fiscal_status.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace merivane {

namespace {

// What the till form hands back, as typed: trimming and turning posId into a number happen after
// the sheet has closed. where is "phone" or "desktop".
struct PosRequestForm {
    QString name;
    QString posId;
    QString where;
    QString email;
};

// Empty when nobody is signed in; the unit request then stores an empty address, and the till form
// falls back on the company's address for its email field.
QString signedInEmail(ProviderContainer& container)
{
    const AppUserPtr user = container.read(currentUserProvider);
    return user ? user->email : QString();
}

// The handlers refer to the sheet, which must therefore outlive the row; with row as the
// connections' context they are cut off when it is destroyed. Cancel dismisses the sheet, while
// Send just runs onSend, which decides whether to close it.
QWidget* buttonsRow(const AppL10n& t, FormSheet& sheet, std::function<void()> onSend, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addStretch(1);
    auto* cancel = new QPushButton(t.translate("FiscalRequestDialogs", "Cancel"), row);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    auto* send = new QPushButton(iconOf(AppIcon::send, Qt::white, 18), t.translate("FiscalRequestDialogs", "Send the request"), row);
    send->setObjectName(QStringLiteral("send"));
    send->setProperty("variant", QStringLiteral("filled"));
    send->setDefault(true);
    layout->addWidget(cancel);
    layout->addWidget(send);
    QObject::connect(cancel, &QPushButton::clicked, row, [&sheet] { sheet.dismiss(); });
    QObject::connect(send, &QPushButton::clicked, row, std::move(onSend));
    return row;
}

// Submits the request; the screen that opened the dialog hears how it went while it is shown. A
// failure is told too, so nobody believes a request was sent that never was.
QCoro::Task<> submit(QPointer<QWidget> caller, std::shared_ptr<FiscalRequestsRepository> repository, FiscalRequest request,
                     std::shared_ptr<const AppL10n> l10n)
{
    // The parameters are taken by value because a coroutine keeps those copies through its waits,
    // where references could dangle.
    QString message;
    try {
        co_await repository->submit(std::move(request));
        message = l10n->translate("FiscalRequestDialogs", "Request sent");
    } catch (...) {
        // Caught here, a failed submission becomes the message and does not travel on to whoever
        // awaits the dialog.
        message = errorMessageOf(std::current_exception());
    }
    // The outcome stands either way; with the opening screen gone it just goes unreported.
    if (caller)
        showSnackBar(caller, message);
}

} // namespace

// Asks for an optional note and sends the request for a business unit. company is a copy because
// its id is read after the dialog has closed.
QCoro::Task<> showFiscalUnitRequestDialog(QWidget* context, Company company)
{
    QPointer<QWidget> caller(context);
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return;
    // Read before the first wait: the container is a plain pointer and is not touched afterwards,
    // while the shared pointers stay valid.
    const auto l10n = container->read(appL10nProvider);
    auto repository = container->read(fiscalRequestsRepositoryProvider);
    const QString requester = signedInEmail(*container);
    const FormBuilder builder = [l10n](FormSheet& sheet) -> QWidget* {
        const AppL10n& t = *l10n;
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("fiscalUnitRequestDialog"));
        auto* column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addWidget(styledLabel(t.translate("FiscalRequestDialogs", "Apply for fiscalisation"),
                                      "titleLarge", nullptr, form));
        column->addWidget(wordWrappedLabel(t.translate("FiscalRequestDialogs", "Merivane files the request with ARBK and ATK using your certificate. We let you know when it is accepted."),
                                  "bodyMedium", "muted", form));
        column->addWidget(styledLabel(t.translate("FiscalRequestDialogs", "Note for Merivane (optional)"),
                                      "labelMedium", "muted", form));
        auto* note = new QPlainTextEdit(form);
        note->setObjectName(QStringLiteral("note"));
        // Room for three lines of text plus 20 pixels for the frame and margins: a line spacing of
        // 16 gives 16 * 3 + 20 = 68.
        note->setFixedHeight(note->fontMetrics().lineSpacing() * 3 + 20);
        column->addWidget(note);
        // An empty note closes the sheet with an empty string, which is still an answer, so the
        // request is sent. A dismissed sheet gives no value at all, and that is what ends the
        // function below.
        column->addWidget(buttonsRow(t, sheet, [&sheet, note] { sheet.close(note->toPlainText()); }, form));
        return form;
    };
    QCoro::Task<std::optional<QString>> closed = showFormSheet<QString>(context, 440, builder);
    const std::optional<QString> note = co_await std::move(closed);
    if (!note)
        co_return;
    FiscalRequest request;
    request.id = newId();
    request.companyId = company.id;
    request.kind = QStringLiteral("unit");
    request.details = Row {{"requested_by_email", requester.toStdString()}};
    request.note = note->trimmed();
    co_await submit(caller, repository, std::move(request), l10n);
}

// Waits twice before sending, first for the loaded requests and then for the form. Without a
// container or a loaded list it ends before the dialog is shown.
QCoro::Task<> showFiscalPosRequestDialog(QWidget* context, Company company)
{
    QPointer<QWidget> caller(context);
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    auto repository = container->read(fiscalRequestsRepositoryProvider);
    const QString requester = signedInEmail(*container);
    // The requests as loaded: a list still loading would number this till as the first again.
    auto loading = loadedValueFor(caller, fiscalRequestsProvider);
    const std::optional<QList<FiscalRequest>> requests = co_await std::move(loading);
    if (!requests)
        co_return;
    // The raw pointer may have gone stale during the load; taken again from the QPointer it is
    // either alive or null.
    context = caller;
    QList<FiscalRequest> mine;
    for (const FiscalRequest& request : *requests)
        if (request.companyId == company.id)
            mine.append(request);
    // Worked out from this company's requests alone, so the tills of other companies do not move
    // the number. The same n fills both fields: 3 gives "Arka 3" and the POS id 3.
    const qint64 n = nextTillNumber(mine);
    // Prefills the address for the code, which the user can change; requester is left as it is and
    // stored separately in the request.
    const QString email = requester.isEmpty() ? company.email : requester;

    const FormBuilder builder = [l10n, n, email](FormSheet& sheet) -> QWidget* {
        const AppL10n& t = *l10n;
        // Shared by the field checks, which can run after the builder has returned; the copy of
        // the pointer in each check keeps the validators alive.
        const auto validators = std::make_shared<Validators>(l10n);
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("fiscalPosRequestDialog"));
        auto* column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addWidget(styledLabel(t.translate("FiscalRequestDialogs", "Apply for a POS (till)"), "titleLarge",
                                      nullptr, form));
        column->addWidget(wordWrappedLabel(t.translate("FiscalRequestDialogs", "Say what the till is called and where it runs. Merivane registers it with ATK and it starts issuing receipts."),
                                  "bodyMedium", "muted", form));

        auto* names = new QHBoxLayout;
        names->setSpacing(12);
        auto* name = new TextFormField(form);
        name->setObjectName(QStringLiteral("tillName"));
        name->setLabel(t.translate("FiscalRequestDialogs", "Till name"));
        name->setText(QStringLiteral("Arka %1").arg(n));
        name->setCheck([validators](const QString& text) { return validators->required(text); });
        auto* posId = new TextFormField(form);
        posId->setObjectName(QStringLiteral("posId"));
        posId->setLabel(t.translate("FiscalRequestDialogs", "POS id"));
        posId->setText(QString::number(n));
        // The pattern must match the whole text, so letters cannot be typed. The star also admits
        // an empty field while editing, which the required check below catches on sending.
        posId->input()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), posId->input()));
        posId->input()->setInputMethodHints(Qt::ImhDigitsOnly);
        posId->setCheck([validators](const QString& text) { return validators->required(text); });
        // Stretch 3 to 1: of 400 pixels left after the gap, the name gets about 300 and the id
        // 100.
        names->addWidget(name, 3, Qt::AlignTop);
        names->addWidget(posId, 1, Qt::AlignTop);
        column->addLayout(names);
        // The number's help runs under the whole row: the number's own column is too narrow for it.
        auto* posHelp = wordWrappedLabel(t.translate("FiscalRequestDialogs", "POS id: 1 for the first till, 2 for the second…"),
                                "bodySmall", "muted", form);
        posHelp->setObjectName(QStringLiteral("posIdHelp"));
        column->addWidget(posHelp);

        column->addWidget(styledLabel(t.translate("FiscalRequestDialogs", "Where will the till run?"), "labelLarge",
                                      nullptr, form));
        // A button group is exclusive by default and desktop starts checked, so one of the two is
        // chosen at any moment and the send handler need ask phone alone.
        auto* group = new QButtonGroup(form);
        auto* desktop = new QRadioButton(t.translate("FiscalRequestDialogs", "On a computer (Mac/Windows)"), form);
        desktop->setObjectName(QStringLiteral("desktop"));
        desktop->setChecked(true);
        auto* phone = new QRadioButton(t.translate("FiscalRequestDialogs", "On a phone or tablet"), form);
        phone->setObjectName(QStringLiteral("phone"));
        group->addButton(desktop);
        group->addButton(phone);
        column->addWidget(desktop);
        column->addWidget(phone);
        auto* phoneNote = wordWrappedLabel(t.translate("FiscalRequestDialogs", "The registration code comes with the guide for this device."),
                                  "bodySmall", "muted", form);
        phoneNote->setContentsMargins(26, 0, 0, 0);
        column->addWidget(phoneNote);

        auto* mail = new TextFormField(form);
        mail->setObjectName(QStringLiteral("email"));
        mail->setLabel(t.translate("FiscalRequestDialogs", "Email for the code"));
        mail->setText(email);
        mail->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
        mail->setCheck([validators](const QString& text) { return validators->email(text); });
        column->addWidget(mail);

        column->addWidget(buttonsRow(t, sheet, [&sheet, name, posId, phone, mail] {
            // A failed check returns with the sheet still open, so what was typed stays there to
            // be corrected.
            if (!validateAll({name, posId, mail}))
                return;
            // The place is passed on as a fixed word, not as the radio button's translated label,
            // so it does not vary with the language.
            sheet.close(PosRequestForm {name->text(), posId->text(), phone->isChecked() ? QStringLiteral("phone") : QStringLiteral("desktop"),
                                        mail->text()});
        }, form));
        return form;
    };
    QCoro::Task<std::optional<PosRequestForm>> closed = showFormSheet<PosRequestForm>(context, 480, builder);
    const std::optional<PosRequestForm> answer = co_await std::move(closed);
    if (!answer)
        co_return;
    bool isNumber = false;
    // The field accepts any number of digits, so the text can be too large for a qint64;
    // toLongLong then reports failure and the suggested n is used. "7" gives 7, while a row of
    // twenty nines gives n.
    const qint64 typed = answer->posId.trimmed().toLongLong(&isNumber);
    Row details = Row::object();
    details["name"] = answer->name.trimmed().toStdString();
    // Both branches are qint64, so the id is stored as a number, not as text.
    details["pos_id"] = isNumber ? typed : n;
    details["where"] = answer->where.toStdString();
    details["email"] = answer->email.trimmed().toStdString();
    details["requested_by_email"] = requester.toStdString();
    FiscalRequest request;
    request.id = newId();
    request.companyId = company.id;
    request.kind = QStringLiteral("pos");
    request.details = std::move(details);
    // Awaited, so the task returned to the caller finishes after the submission has ended and its
    // outcome has been reported.
    co_await submit(caller, repository, std::move(request), l10n);
}

} // namespace merivane
