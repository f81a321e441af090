#pragma once
// The client search (a dialog that finds a company by name or NUI and opens its client page) and
// the client-change guard, which in the compact layout asks an office user once per client before
// he changes that client's data.
#include "core/state/providers.h"
#include "features/companies/domain/company.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSet>

class QLineEdit;
class QVBoxLayout;
class QLabel;

namespace merivane {

// The companies the query finds, in list order, at most 12: not archived, and the lower-case name
// or the NUI contains the trimmed, lower-case query. An empty query finds every company not archived.
QList<Company> clientSearchMatches(const QList<Company>& companies, const QString& query);

// The dialog of the client search over the companies it was opened with. It closes accepted with
// the chosen company in chosenId(), or rejected when dismissed.
class ClientSearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClientSearchDialog(QList<Company> companies, QWidget* parent = nullptr);
    QString chosenId() const { return chosenId_; }
    QLineEdit* field() const { return field_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMatches();
    void choose(const QString& id);

    QList<Company> companies_;
    QList<Company> matches_;
    QLineEdit* field_;
    QWidget* list_;
    QWidget* scroll_;
    QVBoxLayout* rows_;
    QLabel* none_;
    QString chosenId_;
};

// Opens the client search over the current companies; a chosen company is selected (and stored)
// before its client page opens. Nothing happens when the dialog is dismissed or the caller is gone.
QCoro::Task<> showClientSearch(QPointer<QWidget> context);

// The ids of the clients the user agreed to work on while the application runs (not stored).
class ConfirmedClients : public Notifier<QSet<QString>> {
public:
    QSet<QString> build() override { return {}; }
    void add(const QString& companyId);
};
extern const NotifierProvider<ConfirmedClients> confirmedClientsProvider;

// Whether the caller may change the selected client's data: always in the wide layout, for a
// client-side user and without a selected company; otherwise the user is asked once per client.
// A dismissed question is a refusal.
QCoro::Task<bool> confirmClientChange(QPointer<QWidget> context);

// The search box of the wide top bar; clicking it opens the client search.
class ClientSearchField : public QPushButton {
    Q_OBJECT
public:
    explicit ClientSearchField(QWidget* parent = nullptr);
};

} // namespace merivane
