#pragma once
// UnsavedWork: what a form holds that is not stored yet, and the question before it is dropped.
// A form that holds typed work carries one guard. Before that work would go (its page is left, its
// sheet or the main window closed, another client chosen) the program asks "Save", "Discard" or
// "Cancel" for the forms that changed; nothing asks when nothing changed. A form's changes are
// measured from what it held when the user first pressed a key or a button in it, so values a form
// fills in by itself while it loads never count as the user's work. The sign-out that ends a
// session drops the work without asking (closeWindowsBut).
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace merivane {

class UnsavedWork : public QObject {
public:
    // What the form holds now, as one comparable text.
    using Fingerprint = std::function<QString()>;
    // Stores the form's work; true when it stored (a failed save keeps the form and asks again).
    using Save = std::function<QCoro::Task<bool>()>;

    // Guards `form` and goes with it. Without a fingerprint the values of the form's inputs count;
    // without a save, "Save" presses the form's save button (for a sheet, which closes itself once
    // its save worked).
    explicit UnsavedWork(QWidget* form, Fingerprint fingerprint = {}, Save save = {});
    ~UnsavedWork() override;

    // The guard of `form` itself, or null.
    static UnsavedWork* of(const QWidget* form);
    QWidget* form() const { return form_; }
    bool hasChanges() const;
    // The form stored its work: what it holds now is its unchanged state.
    void markSaved();
    // The user discarded the work: the form asks no more.
    void drop();
    bool savesByButton() const { return !save_; }
    QCoro::Task<bool> save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> form_;
    Fingerprint fingerprint_;
    Save save_;
    std::optional<QString> mark_;
    bool dropped_ = false;
};

// The values of the inputs in `form` (texts, choices, ticks, dates, numbers), in the order of the
// widget tree: the fingerprint of a form that has none of its own.
QString inputsFingerprint(const QWidget* form);

// The guards with changes among `scope` and everything under it, the dialogs it holds included.
QList<UnsavedWork*> changedWorkIn(const QWidget* scope);

enum class UnsavedChoice { save, discard, cancel };
// The question over `context`'s window: "Save", "Discard" or "Cancel". The dialog is named
// "unsavedChanges", its buttons "save", "discard" and "cancel"; closing it is "Cancel".
QCoro::Task<UnsavedChoice> askAboutUnsavedChanges(QPointer<QWidget> context);

// Settles the changed work under `scope`: asks once, then saves or drops every changed form. True
// when nothing is left to lose; false after "Cancel", after a save that failed, or when a form
// saves by its button (it then stays open with the outcome of its save in view).
QCoro::Task<bool> settleUnsavedWork(QPointer<QWidget> scope);

// For code that cannot wait (a navigation, a close event): true when nothing under `scope` has
// changes. Otherwise it asks in the background, returns false, and calls `proceed` once the work
// was saved or discarded (never after "Cancel").
bool leaveOrAsk(QWidget* scope, std::function<void()> proceed);

// Every guard of the program asks no more: the session ends and takes the work with it.
void dropAllUnsavedWork();

} // namespace merivane
