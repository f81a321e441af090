#pragma once
// ErrorView: an EmptyState with a cloud-off icon, "Something went wrong" in the user's language and
// the error's text. AsyncValueWidget: shows data, an error or the loading view of an AsyncValue.
#include "core/state/async_value.h"
#include "core/state/consumer_widget.h"

#include <QStackedLayout>

#include <functional>

class QPushButton;

namespace merivane {

class EmptyState;

class ErrorView : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ErrorView(std::exception_ptr error, QWidget* parent = nullptr);
    explicit ErrorView(const QString& message, QWidget* parent = nullptr);
    // With a retry: the state offers "Try again" (named "retry"), which calls it.
    ErrorView(const QString& message, std::function<void()> retry, QWidget* parent = nullptr);
    EmptyState* state() const { return state_; }
    QPushButton* retryButton() const { return retry_; }

protected:
    void build(WidgetRef& ref) override;

private:
    EmptyState* state_;
    QPushButton* retry_ = nullptr;
};

// Data (also a previous value kept while reloading or after a failed reload): the builder's view;
// otherwise an error: ErrorView; otherwise the loading view (a page skeleton unless given).
// A change of view fades the new one in over 180 ms.
class AsyncValueWidget : public QWidget {
    Q_OBJECT
public:
    enum class Showing { nothing, data, error, loading };
    explicit AsyncValueWidget(std::function<QWidget*()> loadingView = {}, QWidget* parent = nullptr);

    template <class T>
    void setValue(const AsyncValue<T>& value, const std::function<QWidget*(const T&)>& dataView)
    {
        value.when([&](const T& data) { present(Showing::data, dataView(data)); return 0; },
                   [&](std::exception_ptr error) { present(Showing::error, new ErrorView(error)); return 0; },
                   [&]() { showLoading(); return 0; });
    }
    Showing showing() const { return showing_; }
    QWidget* current() const { return current_; }

private:
    void present(Showing kind, QWidget* view);
    void showLoading();
    std::function<QWidget*()> loadingView_;
    QStackedLayout* stack_;
    QWidget* current_ = nullptr;
    Showing showing_ = Showing::nothing;
};

} // namespace merivane
