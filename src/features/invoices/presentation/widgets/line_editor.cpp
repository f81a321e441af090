/*
 * Shows one invoice line as a wrapping row of fields and keeps the stored line, the widgets and
 * the owner in step. An edit copies the current line, changes one value and passes the copy to
 * hand, which stores it, refreshes the widgets and then calls the owner's changed callback. The
 * owner pushes its own state in through setLine, which refreshes the same way but reports nothing
 * back. Typing a description also rebuilds a list of matching items; choosing one links it to the
 * line, or first creates it through the owner's asynchronous callback. Which optional fields exist
 * is settled once, in the constructor.
 */
#include "features/invoices/presentation/widgets/line_editor.h"

#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/invoices/domain/line_rules.h"
#include "features/invoices/presentation/widgets/doc_type_blocks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// Extra data on each suggestion row, written by refreshSuggestions and read by the delegate: the
// small-print text, whether that text is drawn in the error colour, and whether the row is the
// offer to create an item. A role that was not set reads as an empty string or false.
constexpr int detailRole = Qt::UserRole + 1;
constexpr int warnRole = Qt::UserRole + 2;
constexpr int createRole = Qt::UserRole + 3;

// One suggestion: the name, and under it in small print the code, the stock and the price.
class SuggestionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Lets the style draw the row's background and selection, then draws the texts over it. The
    // option must carry its widget, since both the style and the theme colours are taken from it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem base = option;
        initStyleOption(&base, index);
        // With the text left in, the style would draw the name too, under the one drawn below.
        base.text.clear();
        base.widget->style()->drawControl(QStyle::CE_ItemViewItem, &base, painter, base.widget);
        const AppColors colors = AppTheme::of(base.widget).colors();
        const QRect area = option.rect.adjusted(12, 6, -12, -6);
        painter->save();
        QFont font = option.font;
        painter->setFont(font);
        painter->setPen(colors.onSurface);
        const QString name = index.data(Qt::DisplayRole).toString();
        // A create row has no small print, so its label is centred over the full height instead of
        // the upper half.
        if (index.data(createRole).toBool()) {
            painter->setPen(colors.primary);
            painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, option.fontMetrics.elidedText(name, Qt::ElideRight, area.width()));
            painter->restore();
            return;
        }
        painter->drawText(QRect(area.left(), area.top(), area.width(), area.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(name, Qt::ElideRight, area.width()));
        // Only the painter's copy of the font shrinks; the row height in sizeHint still counts two
        // full-size lines.
        font.setPointSizeF(font.pointSizeF() * 0.85);
        painter->setFont(font);
        painter->setPen(index.data(warnRole).toBool() ? colors.error : colors.onSurfaceVariant);
        painter->drawText(QRect(area.left(), area.top() + area.height() / 2, area.width(), area.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(detailRole).toString());
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Two text lines plus 16: with a font 16 high the row is 48, paint takes 6 off the top and
        // the bottom, and each half gets 18 of the remaining 36.
        return {option.rect.width(), option.fontMetrics.height() * 2 + 16};
    }
};

TextFormField* field(const char* name, const QString& label, int width, QWidget* parent)
{
    TextFormField* f = textFormField(QLatin1String(name), label, parent);
    f->setFixedWidth(width);
    return f;
}

// Sets the text unless the user is typing in the field (its own keystrokes made the line).
void showText(TextFormField* f, const QString& text)
{
    // The pointer is null for optional fields that were not built. The focus check also holds for
    // values coming from setLine: a field being typed in keeps its text until a refresh after it
    // loses focus. Without it, a half-typed price would be reformatted to two decimals under the
    // cursor.
    if (f && !f->input()->hasFocus() && f->text() != text)
        f->setText(text);
}

} // namespace

// All the make methods must run before showValues, which uses the VAT box, the total, the remove
// button and the hint without null checks. The expiry and serial flags are read only here, so a
// later setLine with other flags neither adds nor removes those fields.
LineEditor::LineEditor(InvoiceLine line, LineEditorInputs inputs, QWidget* parent)
    : QWidget(parent)
    , line_(std::move(line))
    , inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("lineEditor"));
    // Read from the member, because the parameter has already been moved from.
    setProperty("lineId", line_.id);
    const auto t = l10nFor(parent);
    auto* flow = new FlowLayout(this, 10, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(makeDescription(*t));
    makeSuggestions();
    makeFigureFields(*t);
    QWidget* vatBox = makeVatBox(*t);
    makeAccountField(*t);
    makeTotalAndRemove(*t);
    // This list, not the order of the make calls, sets the order on screen. The casts give the
    // mixed widget types the one type that the list needs.
    for (QWidget* w : {static_cast<QWidget*>(quantity_), static_cast<QWidget*>(unit_), static_cast<QWidget*>(price_),
                       static_cast<QWidget*>(discount_), vatBox, static_cast<QWidget*>(account_), static_cast<QWidget*>(total_),
                       static_cast<QWidget*>(removeButton_)})
        flow->addWidget(w);
    if (inputs_.expiryFields)
        addExpiryFields(flow, *t);
    if (inputs_.serialFields)
        addSerialFields(flow, *t);
    showValues();
}

// The description with the stock hint under it.
QWidget* LineEditor::makeDescription(const AppL10n& t)
{
    auto* descriptionBox = new QWidget(this);
    auto* descriptionColumn = new QVBoxLayout(descriptionBox);
    descriptionColumn->setContentsMargins(0, 0, 0, 0);
    descriptionColumn->setSpacing(2);
    description_ = field("description", t.translate("LineEditor", "Description"), 300, descriptionBox);
    descriptionColumn->addWidget(description_);
    hint_ = styledLabel(QString(), "bodySmall", "muted", descriptionBox);
    hint_->setObjectName(QStringLiteral("stockHint"));
    hint_->setWordWrap(true);
    hint_->setMaximumWidth(300);
    descriptionColumn->addWidget(hint_);
    return descriptionBox;
}

// The items offered under the description while it is typed, and what choosing one does.
void LineEditor::makeSuggestions()
{
    suggestions_ = new QStandardItemModel(this);
    completer_ = new QCompleter(suggestions_, this);
    // LineRules::options has already picked the matches, so the completer must not filter them
    // again. It also keeps popup rows equal to positions in options_, which choose relies on.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // Created without a parent because the completer takes ownership in setPopup. A view does not
    // own its delegate, so the delegate is given the popup as parent.
    auto* popup = new QListView;
    popup->setObjectName(QStringLiteral("itemOptions"));
    popup->setItemDelegate(new SuggestionDelegate(popup));
    popup->setMaximumSize(420, 320);
    popup->setMinimumWidth(300);
    completer_->setPopup(popup);
    completer_->setMaxVisibleItems(6);
    description_->input()->setCompleter(completer_);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) { choose(index.row()); });
    connect(description_, &TextFormField::textEdited, this, [this](const QString& text) {
        // The linked item is looked up from the line as it was before this keystroke, and
        // withDescription gets both that item and the new text.
        hand(LineRules::withDescription(line_, text, LineRules::linkedItem(line_, inputs_.items)));
        refreshSuggestions(text);
    });
}

// Quantity, unit, unit price and discount.
void LineEditor::makeFigureFields(const AppL10n& t)
{
    quantity_ = field("quantity", t.translate("LineEditor", "Qty"), 90, this);
    unit_ = field("unit", t.translate("LineEditor", "Unit"), 80, this);
    price_ = field("unitPrice", t.translate("LineEditor", "Unit price"), 110, this);
    discount_ = field("discount", t.translate("LineEditor", "Discount %"), 90, this);
    for (TextFormField* numeric : {quantity_, price_, discount_})
        numeric->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(quantity_, &TextFormField::textEdited, this, [this](const QString& text) {
        // Quantity, price, discount and VAT rate edits first pass the line through netPriced, so
        // that it works on the old figures before the new one is set. Edits to other fields, such
        // as the unit or the account, copy the line unchanged.
        InvoiceLine next = LineRules::netPriced(line_);
        next.quantity = parseAmount(text);
        hand(next);
    });
    connect(unit_, &TextFormField::textEdited, this, [this](const QString& text) {
        InvoiceLine next = line_;
        next.unit = text;
        hand(next);
    });
    connect(price_, &TextFormField::textEdited, this, [this](const QString& text) {
        InvoiceLine next = LineRules::netPriced(line_);
        next.unitPrice = parseAmount(text);
        hand(next);
    });
    connect(discount_, &TextFormField::textEdited, this, [this](const QString& text) {
        InvoiceLine next = LineRules::netPriced(line_);
        next.discountPercent = parseAmount(text);
        hand(next);
    });
}

QWidget* LineEditor::makeVatBox(const AppL10n& t)
{
    auto* vatBox = new QWidget(this);
    auto* vatColumn = new QVBoxLayout(vatBox);
    vatColumn->setContentsMargins(0, 0, 0, 0);
    vatColumn->setSpacing(4);
    vatColumn->addWidget(styledLabel(t.translate("LineEditor", "VAT rate"), "labelMedium", "muted", vatBox));
    vat_ = new QComboBox(vatBox);
    vat_->setObjectName(QStringLiteral("vatRate"));
    // Each entry carries its enum value as data, and both the handler and showValues go by that
    // data, so the order of the entries can change freely.
    for (VatRate rate : {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt})
        vat_->addItem(labelOf(rate), static_cast<int>(rate));
    vatColumn->addWidget(vat_);
    // The activated signal comes only from a user's choice. With currentIndexChanged, the
    // setCurrentIndex call in showValues would trigger hand, and so report a change, during a mere
    // refresh.
    connect(vat_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        InvoiceLine next = LineRules::netPriced(line_);
        next.vatRate = static_cast<VatRate>(vat_->itemData(index).toInt());
        hand(next);
    });
    return vatBox;
}

void LineEditor::makeAccountField(const AppL10n& t)
{
    account_ = field("account", t.translate("LineEditor", "Account"), 90, this);
    connect(account_, &TextFormField::textEdited, this, [this](const QString& text) {
        InvoiceLine next = line_;
        next.account = text;
        hand(next);
    });
}

// The line's total and the button that removes the line.
void LineEditor::makeTotalAndRemove(const AppL10n& t)
{
    total_ = styledLabel(QString(), "monoStrong", nullptr, this);
    total_->setObjectName(QStringLiteral("lineTotal"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_->setMinimumWidth(110);
    removeButton_ = new QPushButton(this);
    removeButton_->setObjectName(QStringLiteral("removeLine"));
    removeButton_->setFlat(true);
    removeButton_->setIcon(iconOf(AppIcon::close, AppTheme::of(this).colors().onSurfaceVariant, 18));
    removeButton_->setToolTip(t.translate("LineEditor", "Remove line"));
    connect(removeButton_, &QPushButton::clicked, this, [this] {
        // The callback may be empty; showValues disables the button in that case. It is looked up
        // at click time because setLine can replace it.
        if (inputs_.remove)
            inputs_.remove();
    });
}

// A pharmacy's purchase: the expiry date (which can be cleared) and the batch.
void LineEditor::addExpiryFields(FlowLayout* flow, const AppL10n& t)
{
    // The expiry box and its clear button are always created together, so showValues checks only
    // the first for null.
    expiry_ = new CardDateBox(t.translate("LineEditor", "Expiry"), line_.expiryDate, [this](QDate day) {
        InvoiceLine next = line_;
        next.expiryDate = day;
        hand(next);
    }, this);
    expiry_->setObjectName(QStringLiteral("expiry"));
    expiry_->setEmptyStart(365);
    clearExpiry_ = new QPushButton(this);
    clearExpiry_->setObjectName(QStringLiteral("clearExpiry"));
    clearExpiry_->setFlat(true);
    clearExpiry_->setIcon(iconOf(AppIcon::close, AppTheme::of(this).colors().onSurfaceVariant, 16));
    connect(clearExpiry_, &QPushButton::clicked, this, [this] {
        InvoiceLine next = line_;
        next.expiryDate.reset();
        expiry_->setDate(std::nullopt);
        hand(next);
    });
    batch_ = field("batch", t.translate("LineEditor", "Batch (lot)"), 140, this);
    connect(batch_, &TextFormField::textEdited, this, [this](const QString& text) {
        InvoiceLine next = line_;
        // Only the stored value is trimmed. Typing "A1 " stores "A1" while the focused field keeps
        // the space, so "A1 B" can still be typed.
        next.batch = text.trimmed();
        hand(next);
    });
    flow->addWidget(expiry_);
    flow->addWidget(clearExpiry_);
    flow->addWidget(batch_);
}

// A weapons dealer's sale: the serial number and the category.
void LineEditor::addSerialFields(FlowLayout* flow, const AppL10n& t)
{
    serial_ = field("serial", t.translate("LineEditor", "Serial no."), 160, this);
    category_ = field("category", t.translate("LineEditor", "Category"), 140, this);
    connect(serial_, &TextFormField::textEdited, this, [this](const QString& text) {
        InvoiceLine next = line_;
        // Trimmed in the line only, as with the batch; the category below follows the same rule.
        next.serial = text.trimmed();
        hand(next);
    });
    connect(category_, &TextFormField::textEdited, this, [this](const QString& text) {
        InvoiceLine next = line_;
        next.category = text.trimmed();
        hand(next);
    });
    flow->addWidget(serial_);
    flow->addWidget(category_);
}

// Replaces the line and the inputs together, so that the item list, the callbacks and the fixed
// rate used from here on belong to the new line. It bypasses hand, so the changed callback is not
// called.
void LineEditor::setLine(InvoiceLine line, LineEditorInputs inputs)
{
    line_ = std::move(line);
    inputs_ = std::move(inputs);
    showValues();
}

// The single way an edit reaches the line. The owner is told last, when line_ and the widgets
// already hold the new state.
void LineEditor::hand(InvoiceLine next)
{
    line_ = std::move(next);
    showValues();
    if (inputs_.changed)
        inputs_.changed(line_);
}

void LineEditor::showValues()
{
    showText(description_, line_.description);
    showText(quantity_, LineRules::stockText(line_.quantity));
    showText(unit_, line_.unit);
    showText(price_, formatNumber(line_.unitPrice, 2));
    showText(discount_, formatNumber(line_.discountPercent, 0));
    showText(account_, line_.account);
    showText(batch_, line_.batch);
    showText(serial_, line_.serial);
    showText(category_, line_.category);
    // A fixed rate is shown in place of the line's own and locks the box; the rate stored in line_
    // is not altered here.
    const VatRate rate = inputs_.fixedVat.value_or(line_.vatRate);
    vat_->setCurrentIndex(vat_->findData(static_cast<int>(rate)));
    vat_->setEnabled(!inputs_.fixedVat);
    // Net and VAT are added first and cents is applied once, to the sum.
    total_->setText(formatMoney(cents(line_.net() + line_.vat())));
    removeButton_->setEnabled(bool(inputs_.remove));
    if (expiry_) {
        expiry_->setDate(line_.expiryDate);
        clearExpiry_->setVisible(line_.expiryDate.has_value());
    }
    refreshHint();
}

// Shows the hint only for a linked item that tracks stock: the stock figure on a sale, a note that
// stock will grow on a purchase. Runs on every refresh, so each branch must also undo what an
// earlier one left behind.
void LineEditor::refreshHint()
{
    const auto t = l10nFor(this);
    const std::optional<Item> item = LineRules::linkedItem(line_, inputs_.items);
    // Set before the early return, so a linked item that does not track stock still gets the
    // tooltip.
    description_->input()->setToolTip(item ? t->translate("LineEditor", "Linked to the item") : QString());
    if (!item || !item->tracksStock) {
        hint_->clear();
        hint_->setVisible(false);
        return;
    }
    // Zero and negative stock both count as empty, but only on a sale; a purchase of an item with
    // stock 0 gets the plain note.
    const bool empty = inputs_.sale && item->stock <= 0;
    hint_->setText(inputs_.sale ? t->translate("LineEditor", "In stock: ") + LineRules::stockText(item->stock)
                                : t->translate("LineEditor", "Linked to the item list: this purchase adds to its stock."));
    // The empty style sheet removes the error colour left from an earlier empty state.
    hint_->setStyleSheet(empty ? QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().error.name()) : QString());
    hint_->setProperty("warn", empty);
    hint_->setVisible(true);
}

// Refills options_ and the model side by side. Each option must add exactly one row, in order,
// because choose uses the row number as an index into options_. The offer to create an item is
// asked for only on a purchase whose owner supplied createItem.
void LineEditor::refreshSuggestions(const QString& text)
{
    const auto t = l10nFor(this);
    options_ = LineRules::options(text, inputs_.items, !inputs_.sale && bool(inputs_.createItem));
    suggestions_->clear();
    for (const Item& option : options_) {
        auto* row = new QStandardItem;
        if (LineRules::isCreateOption(option)) {
            row->setText(option.name);
            row->setData(QString(t->translate("LineEditor", "Create item ") + u'"' + option.name + u'"'), Qt::DisplayRole);
            row->setData(true, createRole);
            suggestions_->appendRow(row);
            continue;
        }
        // The small print joins the parts that apply: an item with code A1 and stock 5 gives the
        // code, the stock and the price, while one without a code or stock tracking gives the
        // price alone. Only a sale with stock at or below 0 turns it into a warning.
        QStringList parts;
        if (!option.code.isEmpty())
            parts << option.code;
        bool warn = false;
        if (option.tracksStock) {
            if (inputs_.sale && option.stock <= 0) {
                parts << t->translate("LineEditor", "Out of stock");
                warn = true;
            } else {
                parts << t->translate("LineEditor", "In stock: ") + LineRules::stockText(option.stock);
            }
        }
        // A sale shows what the customer pays, a purchase what the item costs to buy.
        parts << formatMoney(inputs_.sale ? option.salePrice : option.purchasePrice);
        row->setData(option.name, Qt::DisplayRole);
        row->setData(parts.join(QStringLiteral(" · ")), detailRole);
        row->setData(warn, warnRole);
        suggestions_->appendRow(row);
    }
    // The popup opens only while the description has the focus and there is something to offer.
    if (!options_.isEmpty() && description_->input()->hasFocus())
        completer_->complete();
}

void LineEditor::choose(int row)
{
    if (row < 0 || row >= options_.size())
        return;
    // A copy, not a reference, since options_ is replaced whenever the suggestions are refreshed.
    const Item option = options_.at(row);
    completer_->popup()->hide();
    if (LineRules::isCreateOption(option)) {
        description_->setText(option.name);
        // The callback is empty because create does the linking itself once the item is stored.
        QCoro::connect(create(option.name), this, [] {});
        return;
    }
    link(option);
}

void LineEditor::link(const Item& item)
{
    InvoiceLine next = LineRules::linked(line_, item, inputs_.sale, inputs_.fixedVat);
    // Set directly because the description usually has the focus at this point, and showText,
    // called through hand, skips a focused field.
    description_->setText(next.description);
    hand(next);
}

// Takes the name by value: the coroutine can outlive the local item in choose that the name comes
// from.
QCoro::Task<> LineEditor::create(QString name)
{
    if (!inputs_.createItem)
        co_return;
    // The editor may be destroyed while the item is being stored, so after the wait its members
    // are reached only through this guarded pointer. If no item comes back, the line stays as it
    // is.
    QPointer<LineEditor> self(this);
    QCoro::Task<std::optional<Item>> storing = inputs_.createItem(name, line_);
    const std::optional<Item> item = co_await std::move(storing);
    // The link lands on the line as it is now: what was typed meanwhile stays.
    if (self && item)
        self->link(*item);
}

} // namespace merivane
