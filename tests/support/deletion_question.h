#pragma once
// Answers the question every deletion asks first (confirmDeletion): waits for it, keeps its title
// for the test to check, and presses "Delete" or "Cancel".
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace merivane::testing {

// The title of the question that was answered, or none when no question showed.
inline std::optional<QString> answerDeletion(bool confirm)
{
    QDialog* question = nullptr;
    const bool shown = runEventsUntil([&question] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->objectName() == "confirmDeletion")
                question = dialog;
        return question != nullptr;
    });
    if (!shown)
        return std::nullopt;
    const QString title = question->findChild<QLabel*>(QStringLiteral("questionTitle"))->text();
    QTest::mouseClick(question->findChild<QPushButton*>(confirm ? QStringLiteral("confirmDelete") : QStringLiteral("cancel")), Qt::LeftButton);
    drainEvents();
    return title;
}

} // namespace merivane::testing
