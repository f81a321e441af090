#pragma once
// LineEditor: one row of the invoice editor's lines. It shows the line it is given and hands every
// keystroke up at once as a new copy of the line; it keeps the text being typed, and shows the line's
// new values when the line changes otherwise (a link to an item, a change of document type).
#include "features/invoices/domain/invoice.h"
#include "features/items/domain/item.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QCompleter;
class QLabel;
class QPushButton;
class QStandardItemModel;

namespace merivane {

class AppL10n;
class CardDateBox;
class FlowLayout;
class TextFormField;

struct LineEditorInputs {
    QList<Item> items; // the company's items in use, in the items list's order
    bool sale = true;
    std::optional<VatRate> fixedVat; // the rate the document type forces on every line
    bool expiryFields = false;       // a pharmacy's purchase: expiry and batch
    bool serialFields = false;       // a weapons dealer's sale: serial number and category
    // Stores an item made from the line under the name (purchases only); none when it failed.
    std::function<QCoro::Task<std::optional<Item>>(QString name, InvoiceLine line)> createItem;
    std::function<void(InvoiceLine)> changed;
    std::function<void()> remove; // none while the document has a single line
};

class LineEditor : public QWidget {
public:
    LineEditor(InvoiceLine line, LineEditorInputs inputs, QWidget* parent = nullptr);
    // The editor's current line and inputs: fields not being typed in show the line's values.
    void setLine(InvoiceLine line, LineEditorInputs inputs);
    const InvoiceLine& line() const { return line_; }
    // Chooses the suggestion at `row` of the ones offered for the description now.
    void choose(int row);

private:
    // The parts of the row, in the order the constructor lays them out.
    QWidget* makeDescription(const AppL10n& t);
    void makeSuggestions();
    void makeFigureFields(const AppL10n& t);
    QWidget* makeVatBox(const AppL10n& t);
    void makeAccountField(const AppL10n& t);
    void makeTotalAndRemove(const AppL10n& t);
    void addExpiryFields(FlowLayout* flow, const AppL10n& t);
    void addSerialFields(FlowLayout* flow, const AppL10n& t);
    void hand(InvoiceLine next);
    void showValues();
    void refreshSuggestions(const QString& text);
    void refreshHint();
    void link(const Item& item);
    QCoro::Task<> create(QString name);

    InvoiceLine line_;
    LineEditorInputs inputs_;
    QList<Item> options_;
    TextFormField* description_;
    QLabel* hint_;
    QCompleter* completer_;
    QStandardItemModel* suggestions_;
    TextFormField* quantity_;
    TextFormField* unit_;
    TextFormField* price_;
    TextFormField* discount_;
    QComboBox* vat_;
    TextFormField* account_;
    QLabel* total_;
    QPushButton* removeButton_;
    CardDateBox* expiry_ = nullptr;
    QPushButton* clearExpiry_ = nullptr;
    TextFormField* batch_ = nullptr;
    TextFormField* serial_ = nullptr;
    TextFormField* category_ = nullptr;
};

} // namespace merivane
