#pragma once
// EmptyState: an icon in a circle, a title and a message, centred, with an optional action.
#include "core/theme/app_icons.h"

#include <QWidget>

class QLabel;

namespace merivane {

class EmptyState : public QWidget {
    Q_OBJECT
public:
    EmptyState(AppIcon icon, const QString& title, const QString& message, QWidget* action = nullptr,
               QWidget* parent = nullptr);
    void setTitle(const QString& title);
    void setMessage(const QString& message);
    QString title() const;
    QString message() const;

private:
    QLabel* title_;
    QLabel* message_;
};

} // namespace merivane
