#pragma once
// InvoiceEditorScreen: the page where a sale or a purchase is written, changed, saved and issued.
// The form edits the editor state; every change updates the rows, the totals and the live preview
// in place (nothing is rebuilt from scratch while typing). Wide windows show the printed invoice
// beside the form; narrow ones open it on a preview page. Sales also have a design view where the
// company's invoice design is changed and stored at once.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice_editor_state.h"
#include "features/invoices/actions/invoice_editor_loading.h"
#include "features/invoices/presentation/invoice_fill.h"
#include "features/items/domain/item.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

class AppSwitch;
class ButtonSpinner;
class CardDateBox;
class DocTypeSelector;
class ExportShipmentCard;
class ImportCostingCard;
class InvoiceDesignPanel;
class InvoicePaper;
class LetterheadCard;
class LineEditor;
class PageHeader;
class PartnerPickerField;
class TextFormField;

class InvoiceEditorScreen : public ConsumerWidget {
public:
    // The page turns wide from this width on: the live preview stands beside the form. A wide page
    // turns narrow again only below narrowBelow, so a width that hovers at the border (a scroll bar
    // coming and going) does not flip it back and forth.
    static constexpr int wideFrom = 900;
    static constexpr int narrowBelow = 860;
    static constexpr int maxPageWidth = 1480;

    InvoiceEditorScreen(InvoiceKind kind, std::optional<QString> invoiceId, bool proforma, QWidget* parent = nullptr);
    ~InvoiceEditorScreen() override;

    const InvoiceEditorState& state() const { return state_; }
    bool isWide() const;
    // The invoice the form describes now, as the preview shows it.
    Invoice previewInvoice() const;

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The parts of the page, made once, in the order makePage() lays them out.
    void makePage();
    QWidget* makeForm();
    QWidget* makeHeader();
    QPushButton* makeSaveButton(const char* name);
    QPushButton* makeIssueButton(const char* name);
    QWidget* makeViewToggle();
    QWidget* makeContentView();
    QWidget* makeFieldsCard();
    QWidget* makeLinesCard();
    QVBoxLayout* makeNoteBox();
    QWidget* makeDesignView();
    QHBoxLayout* makeFooter();
    QWidget* makeLivePreview(QWidget* page);
    void addKeys(QWidget* editor);
    void afterLoad(const EditorOpened& opened);
    void change(const std::function<void(InvoiceEditorState&)>& edit);
    void setDocType(DocType type);
    void refresh();
    void refreshHeader();
    void refreshFields();
    void refreshCards();
    void refreshLines();
    void refreshTotals();
    void refreshPreview();
    void refreshDesign();
    void retranslate();
    void openPreview();
    // True when the document was stored.
    QCoro::Task<bool> save(bool issue);
    // What the form holds, for the question before its work is dropped.
    QString fingerprint() const;
    QCoro::Task<> askClientChange();
    QCoro::Task<std::optional<Item>> createItem(QString name, InvoiceLine line);
    FillTarget fillTarget();

    InvoiceKind kind_;
    std::optional<QString> invoiceId_;
    InvoiceEditorState state_;
    // What the last build read.
    std::optional<Company> company_;
    QList<Item> items_;
    bool busy_ = false;
    // Whether the page shows the live preview; set by its size only, never before it has one.
    bool wide_ = false;
    QString language_;
    int shownGeneration_ = -1;
    bool termShown_ = false;
    // A new document's number waits for its company's invoices to be read.
    bool numberAwaitsList_ = false;

    QStackedWidget* stack_ = nullptr;
    QWidget* formColumn_ = nullptr;
    QScrollArea* formScroll_ = nullptr;
    QWidget* previewColumn_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    InvoicePaper* livePaper_ = nullptr;
    PageHeader* header_ = nullptr;
    QPushButton* fillButton_ = nullptr;
    ButtonSpinner* fillSpinner_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QList<QPushButton*> saveButtons_;
    QList<QPushButton*> issueButtons_;
    bool issuable_ = false; // whether issuing is offered, as the buttons last showed it
    QWidget* toggle_ = nullptr;
    QPushButton* contentSegment_ = nullptr;
    QPushButton* designSegment_ = nullptr;
    QWidget* contentView_ = nullptr;
    QWidget* designView_ = nullptr;
    LetterheadCard* letterhead_ = nullptr;
    InvoiceDesignPanel* designPanel_ = nullptr;

    DocTypeSelector* typeChips_ = nullptr;
    QLabel* typeCaption_ = nullptr;
    PartnerPickerField* partner_ = nullptr;
    TextFormField* number_ = nullptr;
    TextFormField* supplierNumber_ = nullptr;
    CardDateBox* date_ = nullptr;
    TextFormField* term_ = nullptr;
    QWidget* reverseRow_ = nullptr;
    QLabel* reverseCaption_ = nullptr;
    AppSwitch* reverse_ = nullptr;
    QWidget* costsRow_ = nullptr;
    QLabel* costsCaption_ = nullptr;
    QLabel* costsHelp_ = nullptr;
    AppSwitch* costs_ = nullptr;
    QWidget* deductibleRow_ = nullptr;
    QPushButton* deductibleYes_ = nullptr;
    QPushButton* deductibleNo_ = nullptr;
    QVBoxLayout* cardsHolder_ = nullptr;
    ImportCostingCard* importCard_ = nullptr;
    ExportShipmentCard* exportCard_ = nullptr;
    TextFormField* intro_ = nullptr;
    QLabel* linesTitle_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QHash<QString, LineEditor*> rows_;
    // What each row was last given, beside the callbacks (which are made afresh every time).
    struct RowShown {
        InvoiceLine line;
        bool removable = false;
        std::optional<VatRate> fixedVat;
        int itemsGeneration = 0;
        QString sector;
        bool operator==(const RowShown&) const = default;
    };
    QHash<QString, RowShown> rowsShown_;
    int itemsGeneration_ = 0;
    QPushButton* addLine_ = nullptr;
    QVBoxLayout* totalsHolder_ = nullptr;
    QWidget* totals_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
};

} // namespace merivane
