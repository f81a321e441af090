#pragma once
// The platform's file-open and save-as dialogs behind one interface, opened without blocking the
// event loop; tests override fileDialogsProvider with answers of their own.
#include "core/state/providers.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace merivane {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The path the user chose to save to, or the empty text when the dialog was cancelled.
    virtual QCoro::Task<QString> chooseSaveLocation(QWidget* parent, QString proposedName, QString nameFilter) = 0;
    // The path of the file the user chose to open, or the empty text.
    virtual QCoro::Task<QString> chooseFileToOpen(QWidget* parent, QString nameFilter) = 0;
    // The paths of the files the user chose to open, in the dialog's order, or none. Dialogs that
    // choose one file at a time answer it alone.
    virtual QCoro::Task<QStringList> chooseFilesToOpen(QWidget* parent, QString nameFilter);
};

extern const Provider<std::shared_ptr<FileDialogs>> fileDialogsProvider;

// The FileDialogs of the widget's container (the platform's dialogs when it has none).
std::shared_ptr<FileDialogs> fileDialogsFor(const QWidget* widget);

} // namespace merivane
