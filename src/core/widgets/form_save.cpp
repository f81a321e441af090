/*
 * Runs a form's save as a coroutine and keeps its buttons in step with it. Both run and act go
 * through whileBusy, which turns the buttons off, awaits the work and turns them back on if the
 * form still exists. A store hands back its failure as text, which run puts on the error line or,
 * without one, in a snack bar. saveOf adapts a throwing write to that shape, and addSaveFooter
 * wires up the usual line and button.
 */
#include "core/widgets/form_save.h"

#include "core/async/errors.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace merivane {

QLabel* saveErrorLine(QWidget* parent)
{
    QLabel* line = styledLabel(QString(), "bodySmall", "error", parent);
    line->setObjectName(QStringLiteral("saveError"));
    line->setWordWrap(true);
    line->hide();
    return line;
}

QPushButton* saveButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("save"));
    button->setProperty("variant", QStringLiteral("filled"));
    // A push button in a dialog is auto-default unless told otherwise, and Qt could then let Enter
    // click it.
    button->setAutoDefault(false);
    return button;
}

FormSave::FormSave(QWidget* form, QLabel* errorLine, std::initializer_list<QWidget*> buttons, std::function<bool()> ready)
    : QObject(form)
    , form_(form)
    , errorLine_(errorLine)
    , ready_(std::move(ready))
{
    for (QWidget* button : buttons)
        buttons_.append(button);
}

void FormSave::setBusy(bool busy)
{
    busy_ = busy;
    refreshButtons();
}

void FormSave::refreshButtons()
{
    // An empty ready_ counts as true: idle without a condition gives on, while busy gives off
    // whatever ready_ says.
    const bool enabled = !busy_ && (!ready_ || ready_());
    for (const QPointer<QWidget>& button : std::as_const(buttons_))
        if (button)
            button->setEnabled(enabled);
}

QCoro::Task<bool> FormSave::whileBusy(std::function<QCoro::Task<>()> work)
{
    // FormSave is a child of the form and dies with it, so after the await no member may be
    // touched until this pointer is checked.
    QPointer<FormSave> self(this);
    setBusy(true);
    auto working = work();
    co_await std::move(working);
    if (!self)
        co_return false;
    setBusy(false);
    co_return true;
}

QCoro::Task<bool> FormSave::run(Store store, QString notSaved)
{
    if (errorLine_)
        errorLine_->hide();
    // Shared with the lambda, because whileBusy reports only whether the form survived, not how
    // the store ended.
    auto failure = std::make_shared<std::optional<QString>>();
    auto storing = whileBusy([store, failure]() -> QCoro::Task<> {
        auto saving = store();
        *failure = co_await std::move(saving);
    });
    if (!co_await std::move(storing))
        co_return false;
    if (!*failure)
        co_return true;
    // The form keeps what was typed, so the user can correct it and save again.
    if (errorLine_) {
        errorLine_->setText(notSaved + **failure);
        errorLine_->show();
    } else {
        showSnackBar(form_, notSaved + **failure);
    }
    co_return false;
}

QCoro::Task<> FormSave::act(std::function<QCoro::Task<bool>()> action, std::function<void()> onDone, std::function<void()> onFailed)
{
    // "It worked" is the result; a failure has none.
    std::function<QCoro::Task<std::optional<bool>>()> worked = [action]() -> QCoro::Task<std::optional<bool>> {
        auto running = action();
        const bool done = co_await std::move(running);
        // False becomes no result, which act<bool> routes to onFailed; onDone therefore only ever
        // follows true.
        co_return done ? std::optional<bool>(true) : std::nullopt;
    };
    std::function<void(bool)> done = [onDone](bool) {
        if (onDone)
            onDone();
    };
    return act<bool>(std::move(worked), std::move(done), std::move(onFailed));
}

FormSave::Store saveOf(std::function<QCoro::Task<>()> write)
{
    return [write]() -> QCoro::Task<std::optional<QString>> {
        try {
            // Called inside the try, so a write that throws before returning its task is caught
            // too.
            auto writing = write();
            co_await std::move(writing);
        } catch (...) {
            co_return errorMessageOf(std::current_exception());
        }
        co_return std::nullopt;
    };
}

FormSave* addSaveFooter(QWidget* form, QBoxLayout* column, const QString& text, std::function<void()> save)
{
    QLabel* errorLine = saveErrorLine(form);
    column->addWidget(errorLine);
    QPushButton* button = saveButton(text, form);
    auto* formSave = new FormSave(form, errorLine, {button});
    // The click only calls `save`; the button goes busy when that callback uses run or act of the
    // returned FormSave.
    QObject::connect(button, &QPushButton::clicked, form, std::move(save));
    column->addWidget(button);
    return formSave;
}

} // namespace merivane
