#pragma once
// The editor's form pieces for the document type: the type chips of a new document, the customs card
// of an import and the shipment card of an export. Each shows the editor's value and hands every
// change up at once as a new value; the editor builds a card afresh when its form generation rises,
// otherwise a field keeps the text typed in it.
#include "features/invoices/domain/export_shipment.h"
#include "features/invoices/domain/import_costing.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace merivane {

class FilterChips;
class TextFormField;

class DocTypeSelector : public QWidget {
public:
    DocTypeSelector(InvoiceKind kind, DocType selected, std::function<void(DocType)> onSelected, QWidget* parent = nullptr);
    void setSelected(DocType type);

private:
    FilterChips* chips_;
};

// A box showing a date or nothing; a tap picks a date from 1 January 2015 to 1 January 2100.
class CardDateBox : public QWidget {
public:
    CardDateBox(const QString& label, std::optional<QDate> date, std::function<void(QDate)> onPicked, QWidget* parent = nullptr);
    void setDate(std::optional<QDate> date);
    void setLabel(const QString& label);
    // Without a date the picker opens this many days from today.
    void setEmptyStart(int daysFromToday) { emptyStartDays_ = daysFromToday; }
    // Opens the picker; the chosen day is set and handed up, a cancelled picker changes nothing.
    void pick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextFormField* field_;
    std::optional<QDate> date_;
    int emptyStartDays_ = 0;
    std::function<void(QDate)> onPicked_;
};

class ImportCostingCard : public QWidget {
public:
    // `lines` are the editor's lines whose description is filled in.
    ImportCostingCard(ImportCosting costing, QList<InvoiceLine> lines, std::function<void(ImportCosting)> onChanged,
                      QWidget* parent = nullptr);
    // The editor's current value and lines: the totals follow; typed texts stay.
    void refresh(ImportCosting costing, QList<InvoiceLine> lines);

private:
    TextFormField* moneyField(const QString& label, double value, std::function<void(ImportCosting&, double)> set);
    void change(const std::function<void(ImportCosting&)>& edit);
    void showTotals();

    ImportCosting costing_;
    QList<InvoiceLine> lines_;
    std::function<void(ImportCosting)> onChanged_;
    QVBoxLayout* totalsHolder_;
};

class ExportShipmentCard : public QWidget {
public:
    ExportShipmentCard(ExportShipment shipment, std::function<void(ExportShipment)> onChanged, QWidget* parent = nullptr);
    void refresh(ExportShipment shipment) { shipment_ = std::move(shipment); }

private:
    void change(const std::function<void(ExportShipment&)>& edit);

    ExportShipment shipment_;
    std::function<void(ExportShipment)> onChanged_;
};

} // namespace merivane
