#pragma once
// FormSave: how a form in a sheet saves. While its save runs the form is busy: its save buttons
// are off and a second save is ignored. A failed save keeps the form as typed and says why on the
// form's error line; after a save that worked the form closes its sheet.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace merivane {

// The line under a form that says why its save failed: small, in the error colour, wrapped and
// hidden until a save fails.
QLabel* saveErrorLine(QWidget* parent);

// A form's save button: filled, named "save" (Ctrl+S and Ctrl+Enter press it) and never pressed by
// Enter in a field.
QPushButton* saveButton(const QString& text, QWidget* parent);

class FormSave : public QObject {
public:
    // A save: the failure's message, or nothing when it stored.
    using Store = std::function<QCoro::Task<std::optional<QString>>()>;

    // `errorLine` may be null: a form without one tells a failure in a snack bar over the sheet.
    // `ready`, when given, is the form's own condition for its buttons (a preview that has loaded):
    // they are on while no save runs and it holds.
    FormSave(QWidget* form, QLabel* errorLine, std::initializer_list<QWidget*> buttons, std::function<bool()> ready = {});

    bool isBusy() const { return busy_; }
    // Turns the buttons on or off after the form's own condition changed.
    void refreshButtons();

    // Runs `store` with the form busy; true when it stored (the form is then still there). After a
    // failure the error line reads `notSaved` followed by the failure's message.
    QCoro::Task<bool> run(Store store, QString notSaved);

    // For an action whose failure is told elsewhere (the controller's error in a snack bar): runs
    // `action` with the form busy, then, while the form is there, `onDone` with its result or, after
    // a failure (no result), `onFailed`. Either may be empty.
    template <class T>
    QCoro::Task<> act(std::function<QCoro::Task<std::optional<T>>()> action, std::function<void(T)> onDone,
                      std::function<void()> onFailed = {})
    {
        auto result = std::make_shared<std::optional<T>>();
        auto acting = whileBusy([action, result]() -> QCoro::Task<> {
            auto running = action();
            *result = co_await std::move(running);
        });
        if (!co_await std::move(acting))
            co_return;
        if (*result) {
            if (onDone)
                onDone(std::move(**result));
        } else if (onFailed) {
            onFailed();
        }
    }
    // The same for an action that says only whether it worked.
    QCoro::Task<> act(std::function<QCoro::Task<bool>()> action, std::function<void()> onDone, std::function<void()> onFailed = {});

private:
    // Runs `work` with the form busy; false when the form went meanwhile.
    QCoro::Task<bool> whileBusy(std::function<QCoro::Task<>()> work);
    void setBusy(bool busy);

    QWidget* form_;
    QPointer<QLabel> errorLine_;
    QList<QPointer<QWidget>> buttons_;
    std::function<bool()> ready_;
    bool busy_ = false;
};

// A save made of a write that throws when it fails: the failure is the thrown error's message.
FormSave::Store saveOf(std::function<QCoro::Task<>()> write);

// The end of a form whose one action is its save: the error line over a full-width save button
// labelled `text`, added to `column`. The button calls `save`; the FormSave returned (a child of
// `form`) shows the failures on that line and turns the button off while a save runs.
FormSave* addSaveFooter(QWidget* form, QBoxLayout* column, const QString& text, std::function<void()> save);

} // namespace merivane
