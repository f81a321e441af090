#pragma once
// The partner picker: PartnerPickerField, the form input that holds the customer or supplier of a
// document, and PartnerDialog, where the user finds one by name or creates a new one on the spot.
#include "core/state/consumer_widget.h"
#include "features/partners/domain/partner.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

namespace merivane {

class AppL10n;
class AppToggleRow;
class ArbkNameField;
class TextFormField;
struct ArbkBusiness;

// The matching partners of the dialog, one dense row each.
class PartnerMatchModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { LineRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;
    void setPartners(QList<Partner> partners);
    const QList<Partner>& partners() const { return partners_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Partner> partners_;
};

// The dialog's content: the search with its list in one mode, the short create form in the other.
// It ends through onDone with the picked or created partner, or with nothing when cancelled.
class PartnerDialog : public ConsumerWidget {
    Q_OBJECT
public:
    PartnerDialog(bool customer, std::shared_ptr<const AppL10n> l10n, std::function<void(std::optional<Partner>)> onDone,
                  QWidget* parent = nullptr);
    bool isCreating() const;
    bool isBusy() const { return busy_; }
    PartnerMatchModel* matches() const { return model_; }
    // Switches to the create form with the trimmed search text as the name.
    void startCreating();
    // Checks the create form and stores the new partner, which then ends the dialog.
    void create();

Q_SIGNALS:
    // The dialog changed between search and create mode, so its frame fits it again.
    void modeChanged();

protected:
    void build(WidgetRef& ref) override;

private:
    QWidget* buildSearchPage(const AppL10n& t);
    QWidget* buildCreatePage(const AppL10n& t);
    void refreshMatches();
    void showSearch();
    void takeRegisterEntry(const ArbkBusiness& entry);
    void setIndividual(bool individual);
    QCoro::Task<> store(Partner partner);

    bool customer_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<void(std::optional<Partner>)> onDone_;
    QList<Partner> candidates_;
    bool busy_ = false;
    bool weapons_ = false;

    QStackedWidget* pages_;
    QLabel* title_;
    TextFormField* search_;
    PartnerMatchModel* model_;
    QListView* list_;
    QLabel* note_;
    QPushButton* createButton_;
    ArbkNameField* name_;
    AppToggleRow* individual_;
    QWidget* numbers_;
    TextFormField* nui_;
    TextFormField* vatNumber_;
    TextFormField* city_;
    QWidget* documents_;
    TextFormField* idNumber_;
    TextFormField* licenseNumber_;
    TextFormField* documentNote_;
    QLabel* error_;
    QPushButton* createAndSelect_;
};

// Opens the dialog over the window of `context` to pick a customer (or a supplier); the picked or
// created partner, or nothing when it is cancelled.
QCoro::Task<std::optional<Partner>> choosePartner(QWidget* context, bool customer);

// A form input holding one partner: it looks like a text input labelled "Customer" or "Supplier",
// opens the dialog on a click (or Enter or Space) and hands the chosen partner to onChanged.
class PartnerPickerField : public ConsumerWidget {
    Q_OBJECT
public:
    PartnerPickerField(std::optional<Partner> value, std::function<void(const Partner&)> onChanged, bool customer,
                       QWidget* parent = nullptr);
    // The caller's value: its name shows at once, and it becomes the input's value one turn of the
    // event loop later (after the caller's own updates, so a form check sees it).
    void setValue(std::optional<Partner> value);
    // The input's value.
    const std::optional<Partner>& value() const { return value_; }
    // The "Required" check; shows its message under the input. True when a partner is held.
    bool validate();
    TextFormField* field() const { return field_; }
    // Opens the dialog, as a click does.
    void open();

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showName();

    std::function<void(const Partner&)> onChanged_;
    bool customer_;
    std::optional<Partner> value_;
    std::optional<Partner> shown_;
    bool interacted_ = false;
    bool opened_ = false;
    TextFormField* field_;
    QString language_;
};

} // namespace merivane
