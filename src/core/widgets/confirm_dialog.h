#pragma once
// The closing row of a dialog or form ("Cancel" … the action) and short yes/no questions, built
// one way everywhere so they look and behave alike.
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace merivane {

class AppL10n;

struct ActionRow {
    QPushButton* cancel = nullptr;
    QPushButton* proceed = nullptr;
};

// Appends a right-aligned row to `layout`: a text button "Anulo" (or `cancelText`) and a filled
// button `proceedText`. Neither is a default button, so Enter in a field never ends the form.
// The buttons are named "cancel" and "proceed"; the caller connects them.
ActionRow addActionRow(QBoxLayout* layout, QWidget* parent, const AppL10n& l10n, const QString& proceedText,
                       const QString& cancelText = {});

// The same row, with the cancel button rejecting `dialog` and the other accepting it.
ActionRow addDialogButtons(QDialog* dialog, QBoxLayout* layout, const AppL10n& l10n, const QString& proceedText);

struct Question {
    QDialog* dialog = nullptr;
    QLabel* title = nullptr;
    // Where the question's own content goes: widgets added here come after the message.
    QVBoxLayout* body = nullptr;
    ActionRow buttons;
};

// A question over `parent`: its title (also the window's), an optional muted message, and the row
// "Anulo" / `proceedText`. At most `width` wide, and never wider than the parent allows.
Question questionDialog(QWidget* parent, const AppL10n& l10n, const QString& title, const QString& message,
                        const QString& proceedText, int width = 420);

// Opens `dialog` over its window behind the scrim, waits until it ends and deletes it. True when
// it was accepted and `context` is still there; false when it was refused, or went away unanswered.
QCoro::Task<bool> askToConfirm(QPointer<QWidget> context, QDialog* dialog);

// The one way a record is deleted in this program: first a question that names it ("Delete
// “F-2026-047”?"), with `consequence` under it (by default that it cannot be undone), "Cancel" and
// a red "Delete". The dialog is named "confirmDeletion" and its button "confirmDelete" unless the
// caller renames them.
Question deletionQuestion(QWidget* parent, const AppL10n& l10n, const QString& record, const QString& consequence = {});
// Asks that question over `context` and says whether the user chose to delete.
QCoro::Task<bool> confirmDeletion(QPointer<QWidget> context, QString record, QString consequence = {});

// Paints a question's proceed button in the error red: it removes something for good.
void makeDestructive(QPushButton* button);

} // namespace merivane
