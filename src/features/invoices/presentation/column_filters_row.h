#pragma once
// ColumnFiltersRow: the invoice list's row of column filters (number, partner, a date range, an
// amount range and who entered the invoice). It keeps no values of its own: it shows the list's
// seven values and hands all seven back at every keystroke or choice.
#include "features/invoices/domain/invoice_list.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;

namespace merivane {

class AppL10n;
class DateOnlyField;
class TextFormField;

class ColumnFiltersRow : public QWidget {
    Q_OBJECT
public:
    ColumnFiltersRow(std::shared_ptr<const AppL10n> l10n, bool sales, ColumnFilters values, std::function<void(const ColumnFilters&)> onChanged,
                     QWidget* parent = nullptr);
    // The partners offered (all of the company's, customers and suppliers alike); the choice stays.
    void setPartners(const QList<Partner>& partners);
    const ColumnFilters& values() const { return values_; }
    // Empties every field and sets the seven values to their empty form at once.
    void clear();

private:
    void emit_(ColumnFilters values);
    void showPartners();

    std::shared_ptr<const AppL10n> l10n_;
    ColumnFilters values_;
    QList<Partner> partners_;
    std::function<void(const ColumnFilters&)> onChanged_;
    TextFormField* number_;
    QComboBox* partner_;
    DateOnlyField* from_;
    DateOnlyField* to_;
    TextFormField* lowest_;
    TextFormField* highest_;
    TextFormField* enteredBy_;
};

} // namespace merivane
