#pragma once
// ListOrEmpty: a list, or in its place the empty state while the list has no rows.
#include <QStackedWidget>

namespace merivane {

// Page 0 is the list, added with addWidget; page 1 the empty state.
class ListOrEmpty : public QStackedWidget {
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;
    // Puts `empty` in place of the empty state before it, which is deleted: new texts come as a
    // new empty state.
    void setEmptyState(QWidget* empty);
    void showEmpty(bool isEmpty) { setCurrentIndex(isEmpty ? 1 : 0); }
};

} // namespace merivane
