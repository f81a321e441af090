#pragma once
// ApplicationPendingScreen: the page of a firm whose company application waits for the staff's
// review or was turned down: where the application stands, the company applied for, the path
// from sending to the opening of the company, and the ways on (refresh, withdraw, apply again,
// sign out, download the program).
#include "core/state/consumer_widget.h"
#include "features/applications/domain/company_application.h"

#include <optional>

class QLabel;
class QVBoxLayout;
class QToolButton;

namespace merivane {

// What the page shows of a loaded list: the newest pending application, else the newest rejected
// one (the first of the list among equals); none when neither is left.
struct PendingPageState {
    bool pending = false;
    std::optional<CompanyApplication> shown;
};
PendingPageState pendingPageStateOf(const QList<CompanyApplication>& applications);

// The first user-perceived character of a name in upper case ("?" for an empty name).
QString nameInitial(const QString& name);

class ApplicationPendingScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ApplicationPendingScreen(QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    void showLoading();
    void showFailure(const QString& message);
    void showState(const PendingPageState& state, const QString& email);
    QWidget* companyBlock(const CompanyApplication& application);
    QWidget* path(bool pending);
    QWidget* buttons(const PendingPageState& state);
    QWidget* downloadsLink();
    void refreshList();
    void withdraw(const QString& id);
    void clearBody();

    QVBoxLayout* body_;
    QLabel* footer_;
    QToolButton* signOut_;
    bool leaving_ = false;
};

} // namespace merivane
