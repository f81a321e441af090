/*
 * Builds the editor's form pieces for a document type: a chip row, a box with a calendar picker,
 * and two cards of fields for import costs and export shipments. Each card keeps its own copy of
 * the value; an edit goes through change(), which alters that copy and hands the whole value to
 * the owner's callback. The import card also redraws its totals on each edit and on refresh(). The
 * date boxes open a modal calendar through a coroutine and report only a confirmed day. The cards
 * fill their fields once, at construction, so refresh() leaves the texts as they are.
 */
#include "features/invoices/presentation/widgets/doc_type_blocks.h"

#include "core/config/clock.h"
#include "core/l10n/widget_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/widgets/controls.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/figures.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/invoices/domain/form_figures.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace merivane {

namespace {

// Both bounds serve as the calendar's range and as the limits for its starting day, so the two
// cannot disagree.
const QDate firstPickable(2015, 1, 1);
const QDate lastPickable(2100, 1, 1);

QLabel* cardTitle(const QString& text, QWidget* parent) { return styledLabel(text, "titleSmall", nullptr, parent); }

// The card's frame: a rounded outlined box with a column inside.
QVBoxLayout* framed(QWidget* card, const char* name)
{
    card->setObjectName(QLatin1String(name));
    // A plain QWidget subclass paints a style sheet border only with this attribute. The selector
    // below uses the object name, so the border stays on the card and does not spread to the
    // widgets inside it; renaming the card later would lose the border.
    card->setAttribute(Qt::WA_StyledBackground, true);
    // Never squeezed below its fields' height: a short window scrolls instead.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    card->setStyleSheet(QStringLiteral("QWidget#%1 { border: 1px solid palette(mid); border-radius: 12px; }").arg(QLatin1String(name)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    return column;
}

// Two fields a row.
QGridLayout* fieldGrid(QVBoxLayout* column)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    column->addLayout(grid);
    return grid;
}

// The number of items already in the grid gives the next cell: the fifth field finds a count of 4
// and goes to row 2, column 0. Fields therefore appear in the order of the calls, and none may be
// removed or span two columns.
void place(QGridLayout* grid, QWidget* field)
{
    const int at = grid->count();
    grid->addWidget(field, at / 2, at % 2);
}

TextFormField* textField(const QString& name, const QString& label, const QString& text, QWidget* parent)
{
    TextFormField* field = textFormField(name, label, parent);
    field->setText(text);
    return field;
}

QCoro::Task<std::optional<QDate>> pickCardDate(QPointer<QWidget> context, QDate initial)
{
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("cardDatePicker"));
    dialog->setModal(true);
    auto* column = new QVBoxLayout(dialog);
    auto* calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(QStringLiteral("cardCalendar"));
    calendar->setDateRange(firstPickable, lastPickable);
    // A stored date outside the range is moved to the nearest bound: 5 May 2010 opens at 1 January
    // 2015.
    calendar->setSelectedDate(std::clamp(initial, firstPickable, lastPickable));
    calendar->setGridVisible(false);
    column->addWidget(calendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Activating a day, by double click or Enter, accepts at once without the OK button.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
    QPointer<QDialog> guard(dialog);
    dialog->open();
    DialogEnd ending(dialog);
    const std::optional<int> result = co_await ending;
    std::optional<QDate> picked;
    // calendar is a child of the dialog, so guard is tested before it is read. With the context
    // gone there is nobody to receive the day, and it is dropped.
    if (guard && result == QDialog::Accepted && context)
        picked = calendar->selectedDate();
    // Closing only hides the dialog, which would otherwise stay alive under its window.
    // deleteLater() lets events still in progress for it finish first.
    if (guard)
        guard->deleteLater();
    co_return picked;
}

} // namespace

DocTypeSelector::DocTypeSelector(InvoiceKind kind, DocType selected, std::function<void(DocType)> onSelected, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("docTypeSelector"));
    const auto l10n = l10nFor(parent);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(styledLabel(l10n->translate("DocTypeBlocks", "Document type").toUpper(), "labelSmall", "muted", this));
    QList<ChipOption> options;
    // The labels are the Albanian names of the types in every language, as the books name them.
    for (DocType type : docTypesForKind(kind))
        options.append({toName(type), infoOf(type).label});
    // A chip reports its name, and parseDocType turns it back into a type with the help of kind,
    // which is why kind is captured. onSelected is called untested and must hold a function.
    chips_ = new FilterChips(options, toName(selected), [kind, onSelected = std::move(onSelected)](const QString& name) {
        onSelected(parseDocType(name, kind));
    }, this);
    column->addWidget(chips_);
}

void DocTypeSelector::setSelected(DocType type) { chips_->setSelected(toName(type)); }

CardDateBox::CardDateBox(const QString& label, std::optional<QDate> date, std::function<void(QDate)> onPicked, QWidget* parent)
    : QWidget(parent)
    , onPicked_(std::move(onPicked))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    field_ = new TextFormField(this);
    field_->setLabel(label);
    field_->input()->setReadOnly(true);
    field_->input()->setCursor(Qt::PointingHandCursor);
    // The read-only input takes the mouse events itself, so the click is caught by a filter rather
    // than by a handler of this box.
    field_->input()->installEventFilter(this);
    column->addWidget(field_);
    setDate(date);
}

void CardDateBox::setLabel(const QString& label) { field_->setLabel(label); }

// Changes the shown date without calling onPicked_, so the owner can set it without getting its
// own change back.
void CardDateBox::setDate(std::optional<QDate> date)
{
    date_ = date;
    field_->setText(date ? formatDate(*date) : QString());
}

void CardDateBox::pick()
{
    QPointer<CardDateBox> self(this);
    ProviderContainer* container = providerContainerOf(this);
    const QDate today = container ? container->read(clockProvider)->today() : firstPickable;
    // Without a date the picker starts emptyStartDays_ from today: with 30 set, on 10 March it
    // opens at 9 April. Without a container firstPickable stands in for today.
    const QDate initial = date_.value_or(today.addDays(emptyStartDays_));
    QCoro::connect(pickCardDate(self.data(), initial), this, [self](std::optional<QDate> picked) {
        if (!self || !picked)
            return;
        // The box shows the day before the owner hears of it. onPicked_ is called untested, so the
        // constructor needs a real function.
        self->setDate(*picked);
        self->onPicked_(*picked);
    });
}

bool CardDateBox::eventFilter(QObject* watched, QEvent* event)
{
    // The release opens the picker, whichever mouse button it was, and stops here; other events go
    // on as usual.
    if (watched == field_->input() && event->type() == QEvent::MouseButtonRelease) {
        pick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

ImportCostingCard::ImportCostingCard(ImportCosting costing, QList<InvoiceLine> lines, std::function<void(ImportCosting)> onChanged,
                                     QWidget* parent)
    : QWidget(parent)
    , costing_(std::move(costing))
    , lines_(std::move(lines))
    , onChanged_(std::move(onChanged))
{
    const auto t = l10nFor(parent);
    QVBoxLayout* column = framed(this, "importCostingCard");
    column->addWidget(cardTitle(t->translate("DocTypeBlocks", "Import and customs"), this));
    auto* hint = styledLabel(t->translate("DocTypeBlocks", "Line prices are the supplier's; the landed cost is spread over them when saved."),
                             "bodySmall", "muted", this);
    hint->setWordWrap(true);
    column->addWidget(hint);
    QGridLayout* grid = fieldGrid(column);

    auto* dud = textField(QStringLiteral("dudNumber"), t->translate("DocTypeBlocks", "DUD no."), costing_.dudNumber, this);
    // text is captured by reference, which holds because change() runs the edit before it returns.
    // The number is stored trimmed while the field keeps what was typed.
    connect(dud, &TextFormField::textEdited, this, [this](const QString& text) { change([&](ImportCosting& c) { c.dudNumber = text.trimmed(); }); });
    place(grid, dud);
    auto* dudDate = new CardDateBox(t->translate("DocTypeBlocks", "DUD date"), costing_.dudDate,
                                    [this](QDate day) { change([&](ImportCosting& c) { c.dudDate = day; }); }, this);
    dudDate->setObjectName(QStringLiteral("dudDate"));
    place(grid, dudDate);
    auto* invoiceDate = new CardDateBox(t->translate("DocTypeBlocks", "Supplier invoice date"),
                                        costing_.supplierInvoiceDate,
                                        [this](QDate day) { change([&](ImportCosting& c) { c.supplierInvoiceDate = day; }); }, this);
    invoiceDate->setObjectName(QStringLiteral("supplierInvoiceDate"));
    place(grid, invoiceDate);
    // The rate is shown with four decimals, and each typed text is read back by
    // FormFigures::rateFrom instead of the parser used for amounts.
    auto* rate = textField(QStringLiteral("rate"), t->translate("DocTypeBlocks", "Rate (EUR)"), formatNumber(costing_.rate, 4), this);
    rate->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(rate, &TextFormField::textEdited, this,
            [this](const QString& text) { change([&](ImportCosting& c) { c.rate = FormFigures::rateFrom(text); }); });
    place(grid, rate);

    // Each row gives a field's object name, label, first value and the setter for its member, so
    // one loop wires the six fields alike. They follow the four placed above and fill grid rows 2
    // to 4.
    const struct {
        const char* name;
        QString label;
        double value;
        std::function<void(ImportCosting&, double)> set;
    } money[] = {
        {"transport", t->translate("DocTypeBlocks", "Transport"), costing_.transport, [](ImportCosting& c, double v) { c.transport = v; }},
        {"surcharge", t->translate("DocTypeBlocks", "Customs surcharge"), costing_.surcharge,
         [](ImportCosting& c, double v) { c.surcharge = v; }},
        {"dutyPercent", t->translate("DocTypeBlocks", "Duty %"), costing_.dutyPercent, [](ImportCosting& c, double v) { c.dutyPercent = v; }},
        {"dutyAmount", t->translate("DocTypeBlocks", "Duty (amount)"), costing_.dutyAmount,
         [](ImportCosting& c, double v) { c.dutyAmount = v; }},
        {"excise", t->translate("DocTypeBlocks", "Excise"), costing_.excise, [](ImportCosting& c, double v) { c.excise = v; }},
        {"afterCosts", t->translate("DocTypeBlocks", "Costs after customs"), costing_.afterCosts,
         [](ImportCosting& c, double v) { c.afterCosts = v; }},
    };
    for (const auto& m : money) {
        // m.set is copied into the field's handler, so it outlives this local table.
        TextFormField* field = moneyField(m.label, m.value, m.set);
        field->setObjectName(QLatin1String(m.name));
        place(grid, field);
    }
    totalsHolder_ = new QVBoxLayout;
    totalsHolder_->setContentsMargins(0, 4, 0, 0);
    column->addLayout(totalsHolder_);
    // Must come after totalsHolder_ has been created, since showTotals() empties and fills that
    // layout.
    showTotals();
}

// The object name is left empty for the caller to set. The parsed amount goes to set, so each edit
// touches just one member of the costing.
TextFormField* ImportCostingCard::moneyField(const QString& label, double value, std::function<void(ImportCosting&, double)> set)
{
    auto* field = textField(QString(), label, FormFigures::amountText(value), this);
    field->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(field, &TextFormField::textEdited, this,
            [this, set = std::move(set)](const QString& text) { change([&](ImportCosting& c) { set(c, parseAmount(text)); }); });
    return field;
}

void ImportCostingCard::change(const std::function<void(ImportCosting&)>& edit)
{
    edit(costing_);
    // The totals are drawn from the edited copy first, so they are current even if the owner does
    // not answer with refresh().
    showTotals();
    if (onChanged_)
        onChanged_(costing_);
}

// Does not call onChanged_, so an owner may call it in answer to a change without starting a loop.
void ImportCostingCard::refresh(ImportCosting costing, QList<InvoiceLine> lines)
{
    costing_ = std::move(costing);
    lines_ = std::move(lines);
    showTotals();
}

void ImportCostingCard::showTotals()
{
    // takeAt() hands over the layout item but not its widget, so both are deleted here; otherwise
    // the old totals would stay on the card beside the new ones.
    while (QLayoutItem* item = totalsHolder_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto t = l10nFor(this);
    const CustomsFigures f = FormFigures::customsOf(costing_, lines_);
    auto* block = new TotalsBlock({{t->translate("DocTypeBlocks", "Supplier value"), formatMoney(f.supplierValue)},
                                   {t->translate("DocTypeBlocks", "Customs base"), formatMoney(f.customsBase)},
                                   {t->translate("DocTypeBlocks", "Duty"), formatMoney(f.duty)},
                                   {t->translate("DocTypeBlocks", "Excise"), formatMoney(f.excise)},
                                   {t->translate("DocTypeBlocks", "Landed cost"), formatMoney(f.landedCost), true},
                                   {t->translate("DocTypeBlocks", "VAT at customs"), formatMoney(f.vat)},
                                   {t->translate("DocTypeBlocks", "Value with VAT"), formatMoney(f.grossWithVat), true}},
                                  this);
    block->setObjectName(QStringLiteral("customsTotals"));
    totalsHolder_->addWidget(block);
}

ExportShipmentCard::ExportShipmentCard(ExportShipment shipment, std::function<void(ExportShipment)> onChanged, QWidget* parent)
    : QWidget(parent)
    , shipment_(std::move(shipment))
    , onChanged_(std::move(onChanged))
{
    const auto t = l10nFor(parent);
    QVBoxLayout* column = framed(this, "exportShipmentCard");
    column->addWidget(cardTitle(t->translate("DocTypeBlocks", "Export shipment"), this));
    QGridLayout* grid = fieldGrid(column);

    // Text fields store the trimmed text. The setter takes a string here as well as in number
    // below, so that each numeric member can choose its own parser: parseAmount for the weights,
    // packagesFrom for the packages.
    const auto text = [this, grid](const char* name, const QString& label, const QString& value, std::function<void(ExportShipment&, QString)> set) {
        auto* field = textField(QLatin1String(name), label, value, this);
        connect(field, &TextFormField::textEdited, this,
                [this, set = std::move(set)](const QString& typed) { change([&](ExportShipment& s) { set(s, typed.trimmed()); }); });
        place(grid, field);
    };
    const auto number = [this, grid](const char* name, const QString& label, double value, std::function<void(ExportShipment&, QString)> set) {
        auto* field = textField(QLatin1String(name), label, FormFigures::amountText(value), this);
        field->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        connect(field, &TextFormField::textEdited, this,
                [this, set = std::move(set)](const QString& typed) { change([&](ExportShipment& s) { set(s, typed); }); });
        place(grid, field);
    };
    text("dudNumber", t->translate("DocTypeBlocks", "DUD no."), shipment_.dudNumber, [](ExportShipment& s, QString v) { s.dudNumber = v; });
    auto* dudDate = new CardDateBox(t->translate("DocTypeBlocks", "DUD date"), shipment_.dudDate,
                                    [this](QDate day) { change([&](ExportShipment& s) { s.dudDate = day; }); }, this);
    dudDate->setObjectName(QStringLiteral("dudDate"));
    place(grid, dudDate);
    number("netWeight", t->translate("DocTypeBlocks", "Net weight (kg)"), shipment_.netWeight,
           [](ExportShipment& s, QString v) { s.netWeight = parseAmount(v); });
    number("grossWeight", t->translate("DocTypeBlocks", "Gross weight (kg)"), shipment_.grossWeight,
           [](ExportShipment& s, QString v) { s.grossWeight = parseAmount(v); });
    number("packages", t->translate("DocTypeBlocks", "Packages"), shipment_.packages,
           [](ExportShipment& s, QString v) { s.packages = FormFigures::packagesFrom(v); });
    text("plate", t->translate("DocTypeBlocks", "Plate"), shipment_.plate, [](ExportShipment& s, QString v) { s.plate = v; });
    text("container", t->translate("DocTypeBlocks", "Container"), shipment_.container,
         [](ExportShipment& s, QString v) { s.container = v; });
    column->addWidget(styledLabel(t->translate("DocTypeBlocks", "VAT") + QStringLiteral(": 0 %"), "bodySmall", "muted", this));
}

// Edits the card's copy and hands all of it up. There are no totals to redraw, and an empty
// callback is allowed.
void ExportShipmentCard::change(const std::function<void(ExportShipment&)>& edit)
{
    edit(shipment_);
    if (onChanged_)
        onChanged_(shipment_);
}

} // namespace merivane
