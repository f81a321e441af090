#pragma once
// The new-declaration dialog: one form, its period and defaults, and the clients to prepare it for;
// each client's declaration is prepared from its own records and stored as a draft. A submitted
// declaration is replaced only after the user agrees, and a failed run says where it stopped.
#include "core/state/consumer_widget.h"
#include "features/declarations/domain/declaration_run.h"

#include <QCoro/QCoroTask>
#include <QSet>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AppToggleRow;
class FilterChips;

// "1 declaration prepared", "3 declarations prepared"; Serbian by its plural rules.
QString preparedText(const AppL10n& t, int count);

class NewDeclarationForm : public ConsumerWidget {
    Q_OBJECT
public:
    // `onDone` closes the dialog after a run that stored every declaration.
    NewDeclarationForm(QDate today, std::function<void(int prepared)> onDone, std::function<void()> onCancel, QWidget* parent = nullptr);

    const RunChoice& choice() const { return choice_; }
    const QSet<QString>& selected() const { return selected_; }
    void setType(DeclarationType type);
    void setSearch(const QString& text);
    void setSelected(const QString& companyId, bool on);
    void selectAll();
    // The clients listed now, those that need the form first, then by name.
    QList<Company> listedClients() const;
    bool needs(const Company& company) const;
    QCoro::Task<> start();
    QPushButton* startButton() const { return start_; }
    QLabel* failure() const { return failure_; }

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildLeft();
    void rebuildClients();
    void refreshCount();
    void arrange();

    std::shared_ptr<const AppL10n> l10n_;
    std::function<void(int)> onDone_;
    std::function<void()> onCancel_;
    QDate today_;
    RunChoice choice_;
    QString search_;
    QSet<QString> selected_;
    QList<Company> clients_;
    QList<Employee> employees_;
    QList<RentContract> rents_;
    QString language_;
    bool running_ = false;
    bool sideBySide_ = true;

    QWidget* left_;
    QVBoxLayout* leftColumn_;
    QWidget* right_;
    QVBoxLayout* clientColumn_;
    QLineEdit* searchField_;
    QPushButton* selectAll_;
    QLabel* count_ = nullptr;
    QLabel* failure_;
    QPushButton* cancel_;
    QPushButton* start_;
    QLabel* title_;
    QLabel* subtitle_;
    QWidget* panes_;
};

// Opens the dialog, proposing WM for last month; ends when it closes.
QCoro::Task<> showNewDeclarationDialog(QWidget* context);

} // namespace merivane
