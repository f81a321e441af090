#pragma once
// ClientScopedPage: wraps an office page that works on one client's books. On arrival it asks for
// which client, selects it, and then shows the page under a bar from which the client can be
// switched or chosen again.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

// The clients a search text finds: all when it is blank, else those whose name (case ignored) or
// NUI contains it, trimmed; the first 8, in the order given.
QList<Company> clientMatches(const QList<Company>& companies, const QString& search);

class ClientScopedPage : public ConsumerWidget {
    Q_OBJECT
public:
    ClientScopedPage(QString title, QString subtitle, QWidget* child, QWidget* parent = nullptr);
    bool isPageShown() const;
    const QString& title() const { return title_; }
    const QString& subtitle() const { return subtitle_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void pick(const Company& company);
    void showMatches();

    QString title_;
    QString subtitle_;
    bool picked_ = false;
    QList<Company> companies_;
    QString language_;
    QStackedWidget* stack_;
    QWidget* chooser_;
    QVBoxLayout* chooserColumn_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* matches_ = nullptr;
    QComboBox* clients_;
    QVBoxLayout* barMargins_;
    QWidget* changeButton_;
};

} // namespace merivane
