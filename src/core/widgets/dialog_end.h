#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>
#include <QPointer>

#include <coroutine>
#include <optional>

namespace merivane {

// Waits for an open dialog to end: its result code once it finishes, or nothing when it is
// destroyed without finishing (it went with its window, or the program is closing). Waiting only
// for QDialog::finished would never resume in the second case and keep the waiting code alive.
// Keep the awaiter in a local and await the local:
//     DialogEnd ending(dialog);
//     const std::optional<int> result = co_await ending;
class DialogEnd {
public:
    explicit DialogEnd(QDialog* dialog) : dialog_(dialog) {}
    // GCC 12 awaits a copy of a named awaiter; a copy takes the dialog, never the connections of
    // a wait in progress (those belong to the awaiter that suspended).
    DialogEnd(const DialogEnd& other) : dialog_(other.dialog_), result_(other.result_) {}
    DialogEnd& operator=(const DialogEnd&) = delete;
    ~DialogEnd() { cut(); }

    bool await_ready() const noexcept { return dialog_.isNull(); }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        // The waiting code goes on from the event loop, never inside the dialog's own signal (nor
        // inside its destructor): what it does with the dialog then, deleteLater included, happens
        // where the program is at rest.
        finished_ = QObject::connect(dialog_.data(), &QDialog::finished, [this, waiting](int code) {
            result_ = code;
            cut();
            resumeLater(waiting);
        });
        destroyed_ = QObject::connect(dialog_.data(), &QObject::destroyed, [this, waiting] {
            cut();
            resumeLater(waiting);
        });
    }

    std::optional<int> await_resume() const noexcept { return result_; }

private:
    static void resumeLater(std::coroutine_handle<> waiting)
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }

    void cut()
    {
        QObject::disconnect(finished_);
        QObject::disconnect(destroyed_);
    }

    QPointer<QDialog> dialog_;
    std::optional<int> result_;
    QMetaObject::Connection finished_;
    QMetaObject::Connection destroyed_;
};

} // namespace merivane
