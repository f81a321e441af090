#pragma once
// showFormSheet: opens a form as a dialog (or, in the compact layout, as a bottom sheet) and gives
// back the value the form closes with, or nothing when it is dismissed.
#include "core/state/providers.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <any>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace merivane {

// Asked before any form opens: may the user change the data of the client being worked on?
// The client-change guard of the shell replaces this body; until then every change may go ahead.
using ClientChangeGuard = std::function<QCoro::Task<bool>(QPointer<QWidget> context)>;
extern const Provider<ClientChangeGuard> clientChangeGuardProvider;

// What the form uses to close its sheet.
class FormSheet {
public:
    explicit FormSheet(QDialog* dialog)
        : dialog_(dialog)
    {
    }
    void close(std::any value);
    void dismiss();
    QDialog* dialog() const { return dialog_; }
    const std::optional<std::any>& result() const { return result_; }

private:
    QDialog* dialog_;
    std::optional<std::any> result_;
};

using FormBuilder = std::function<QWidget*(FormSheet& sheet)>;

// What a form calls once its save worked: closes `sheet` with the value, unless the sheet was
// dismissed (or went with its window) while the save ran, which finished it already.
std::function<void(std::any value)> sheetCloser(FormSheet& sheet);

// Darkens `dialog`'s parent window with the theme's scrim while the dialog shows, however it ends
// (finished, hidden, closed, destroyed), so the page behind a dialog or sheet reads as out of reach.
void showScrimBehind(QDialog* dialog);

QCoro::Task<std::optional<std::any>> showFormSheetAny(QWidget* context, int maxWidth, FormBuilder builder);

template <class T>
QCoro::Task<std::optional<T>> showFormSheet(QWidget* context, int maxWidth, FormBuilder builder)
{
    const std::optional<std::any> result = co_await showFormSheetAny(context, maxWidth, std::move(builder));
    if (!result)
        co_return std::nullopt;
    co_return std::any_cast<T>(*result);
}

} // namespace merivane
