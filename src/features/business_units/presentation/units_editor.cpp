/*
 * Draws a list of units as a column of editable cards and reports each edit as a complete new
 * list. An edit in a card runs a closure that copies shown_, changes the copy at the card's index
 * and passes it through change to the owner; the editor's own lists move only when the owner calls
 * setUnits. That call matches the number of cards to the list, and refresh then fills the cards
 * from shown_. The owner's list is kept in owned_; shown_ differs from it only when it is empty
 * and one blank unit stands in.
 */
#include "features/business_units/presentation/units_editor.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/business_units/domain/business_units.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {
QString starred(const QString& label, bool starred) { return starred ? label + QStringLiteral(" *") : label; }

// A box of wrapping items that holds, as its minimum height, the height its lines need at its
// width, so the card around it grows with the lines instead of cutting them off.
class FlowBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        // A new width and a change among the items can both alter the number of lines, so both
        // events lead to a new measurement.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) && layout() && width() > 0) {
            const int needed = layout()->heightForWidth(width());
            // Setting a minimum height triggers another layout pass, which comes back here;
            // skipping an unchanged value ends that cycle.
            if (needed > 0 && needed != minimumHeight())
                setMinimumHeight(needed);
        }
        return handled;
    }
};

// Style sheet rules that select on a property are matched when a widget is polished. After a
// property such as textColor changes, the new look appears only once the widget is unpolished and
// polished again.
void restyle(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

// One unit: its ordinal, name and delete button, the four fields and the activity chips. It shows
// a unit and reports edits; the editor decides what they change.
class UnitCard : public QWidget {
public:
    // The order is relied on: the value indexes the object names in the constructor, and the
    // inputs are created in the same order, which present uses for its values and labels.
    enum class Field { name, city, address, number };

    // Creates the widgets once, with empty texts; present fills them and may run as often as
    // needed. The callbacks carry no unit index, since the editor binds it into the closures it
    // passes.
    UnitCard(std::function<void(Field, QString)> onField, std::function<void(QString, bool)> onActivity,
             std::function<void()> onDelete, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("unitCard"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 12, 14, 14);
        column->setSpacing(10);

        auto* header = new QHBoxLayout;
        badge_ = new QLabel(this);
        badge_->setObjectName(QStringLiteral("unitBadge"));
        badge_->setAlignment(Qt::AlignCenter);
        badge_->setFixedSize(24, 24);
        header->addWidget(badge_);
        heading_ = new ElidedLabel(QString(), this);
        heading_->setObjectName(QStringLiteral("unitHeading"));
        setTextStyle(heading_, "titleSmall");
        header->addWidget(heading_, 1);
        delete_ = new QToolButton(this);
        delete_->setObjectName(QStringLiteral("deleteUnit"));
        delete_->setText(glyphOf(AppIcon::close));
        delete_->setFont(iconFont(18));
        connect(delete_, &QToolButton::clicked, this, std::move(onDelete));
        header->addWidget(delete_);
        column->addLayout(header);

        auto* fields = new FlowBox(this);
        auto* flow = new FlowLayout(fields, 10, 10);
        flow->setContentsMargins(0, 0, 0, 0);
        const std::pair<Field, int> widths[] = {{Field::name, 240}, {Field::city, 150}, {Field::address, 240}, {Field::number, 130}};
        const char* names[] = {"unitName", "unitCity", "unitAddress", "unitNumber"};
        for (const auto& [field, width] : widths) {
            auto* input = new TextFormField(fields);
            input->setObjectName(QLatin1String(names[int(field)]));
            input->setFixedWidth(width);
            flow->addWidget(input);
            fields_ << input;
            // textEdited fires when the user edits and not on setText, so present can put values
            // back without reporting them as new edits.
            connect(input->input(), &QLineEdit::textEdited, this, [onField, field](const QString& text) { onField(field, text); });
        }
        column->addWidget(fields);

        activitiesLabel_ = styledLabel(QString(), "labelLarge", "muted", this);
        activitiesLabel_->setObjectName(QStringLiteral("activitiesLabel"));
        column->addWidget(activitiesLabel_);
        auto* chips = new FlowBox(this);
        auto* chipFlow = new FlowLayout(chips, 8, 8);
        chipFlow->setContentsMargins(0, 0, 0, 0);
        for (const QString& code : activityCodes()) {
            auto* chip = new QPushButton(chips);
            chip->setObjectName(QStringLiteral("activity_") + code);
            chip->setProperty("variant", "chip");
            chip->setCheckable(true);
            chip->setCursor(Qt::PointingHandCursor);
            // clicked, unlike toggled, is not emitted by setChecked, so present can set the chips
            // without causing another change.
            connect(chip, &QPushButton::clicked, this, [onActivity, code](bool on) { onActivity(code, on); });
            chipFlow->addWidget(chip);
            chips_.insert(code, chip);
        }
        column->addWidget(chips);
    }

    // Makes the card match `unit`. `required` only adds the star to the activities label, while
    // `marked` turns on the error colours; the name has its star in either case.
    void present(const BusinessUnit& unit, int ordinal, bool deletable, bool marked, bool required, const AppL10n& l10n)
    {
        const QColor accent = AppTheme::of(this).colors().primary;
        badge_->setText(QString::number(ordinal));
        badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 6px; font-weight: 700;")
                                  .arg(accent.name(), AppTheme::of(this).colors().onPrimary.name()));
        // Trimming serves the test only: a name of spaces shows as "New unit", while a name with a
        // leading space is shown with it.
        heading_->setFullText(unit.name.trimmed().isEmpty() ? l10n.translate("UnitsEditor", "New unit") : unit.name);
        delete_->setVisible(deletable);
        delete_->setToolTip(l10n.translate("UnitsEditor", "Delete"));
        // Values and labels follow the order of fields_, so a new field has to be added at the
        // same position in both arrays and in Field.
        const QString values[] = {unit.name, unit.city, unit.address, unit.number};
        const QString labels[] = {starred(l10n.translate("UnitsEditor", "Unit name"), true), l10n.city(), l10n.address(),
                                  l10n.translate("UnitsEditor", "Unit number")};
        for (int i = 0; i < fields_.size(); ++i) {
            fields_[i]->setLabel(labels[i]);
            // Only a value that differs is put back, so the cursor of the field being typed in stays.
            if (fields_[i]->text() != values[i])
                fields_[i]->setText(values[i]);
        }
        activitiesLabel_->setText(starred(l10n.translate("UnitsEditor", "What the unit does"), required));
        // Points at the activities only when they are what is missing: a marked unit with an
        // activity but no name gets the error frame, yet this label stays muted.
        activitiesLabel_->setProperty("textColor", marked && unit.activities.isEmpty() ? "error" : "muted");
        restyle(activitiesLabel_);
        // A checkable button flips itself on a click, before the owner has answered. Setting the
        // state from the unit brings the chip back in line with the list.
        for (auto it = chips_.cbegin(); it != chips_.cend(); ++it) {
            const bool on = unit.activities.contains(it.key());
            it.value()->setChecked(on);
            it.value()->setText((on ? glyphOf(AppIcon::check) + QStringLiteral(" ") : QString()) + activityLabel(l10n, it.key()));
        }
        // paintEvent chooses the frame's colour and width from this, hence the update that
        // follows.
        marked_ = marked;
        update();
    }

    bool isMarked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppTheme theme = AppTheme::of(this);
        painter.setPen(QPen(marked_ ? theme.colors().error : theme.colors().outlineVariant, marked_ ? 1.5 : 1));
        painter.setBrush(theme.colors().surfaceContainerLow);
        // The inset is half of the widest pen, 1.5, so the thicker error frame also fits inside
        // the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 14, 14);
    }

private:
    QLabel* badge_;
    ElidedLabel* heading_;
    QToolButton* delete_;
    QList<TextFormField*> fields_;
    QLabel* activitiesLabel_;
    // Keyed by activity code. Iteration therefore runs in the order of the codes' text, while the
    // chips on screen keep the order of activityCodes.
    QMap<QString, QPushButton*> chips_;
    bool marked_ = false;
};

UnitsEditor::UnitsEditor(QList<BusinessUnit> units, std::function<void(QList<BusinessUnit>)> onChanged, Options options,
                         QWidget* parent)
    : ConsumerWidget(parent)
    , onChanged_(std::move(onChanged))
    , options_(options)
{
    setObjectName(QStringLiteral("unitsEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    title_ = styledLabel(QString(), "titleMedium", nullptr, this);
    title_->setObjectName(QStringLiteral("unitsTitle"));
    explanation_ = styledLabel(QString(), "bodySmall", "muted", this);
    explanation_->setWordWrap(true);
    column->addWidget(title_);
    column->addWidget(explanation_);
    cardsLayout_ = new QVBoxLayout;
    cardsLayout_->setSpacing(10);
    column->addLayout(cardsLayout_);
    auto* addRow = new QHBoxLayout;
    add_ = new QPushButton(this);
    add_->setObjectName(QStringLiteral("addUnit"));
    connect(add_, &QPushButton::clicked, this, [this]() {
        // Starts from shown_, so the placeholder of an empty list becomes a real entry: one click
        // on an empty list reports two blank units.
        QList<BusinessUnit> units = shown_;
        units.append(BusinessUnit {});
        change(units);
    });
    addRow->addWidget(add_);
    addRow->addStretch(1);
    column->addLayout(addRow);
    error_ = styledLabel(QString(), "bodySmall", "error", this);
    error_->setObjectName(QStringLiteral("unitsError"));
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);
    // Has to come last: it ends in refresh, which uses the labels, the button and the error line
    // created above.
    setUnits(std::move(units));
}

void UnitsEditor::setUnits(QList<BusinessUnit> units)
{
    owned_ = std::move(units);
    shown_ = owned_.isEmpty() ? QList<BusinessUnit> {BusinessUnit {}} : owned_;
    // Cards are kept while their number stays, so the field being typed in keeps its focus.
    while (cards_.size() > shown_.size())
        delete cards_.takeLast();
    // A card's index is fixed when it is created. It stays right because cards are added and
    // removed only at the end of cards_.
    while (cards_.size() < shown_.size()) {
        const int index = int(cards_.size());
        auto* card = new UnitCard(
            [this, index](UnitCard::Field field, QString text) {
                // Works on a copy; shown_ keeps the old text until the owner hands the list back.
                QList<BusinessUnit> units = shown_;
                BusinessUnit& unit = units[index];
                switch (field) {
                case UnitCard::Field::name: unit.name = text; break;
                case UnitCard::Field::city: unit.city = text; break;
                case UnitCard::Field::address: unit.address = text; break;
                case UnitCard::Field::number: unit.number = text; break;
                }
                change(units);
            },
            [this, index](QString code, bool on) {
                QList<BusinessUnit> units = shown_;
                QStringList& activities = units[index].activities;
                // Removing the code first rules out duplicates and puts a newly ticked activity
                // last: ticking "retail" on [market] gives [market, retail].
                activities.removeAll(code);
                if (on)
                    activities.append(code);
                change(units);
            },
            [this, index]() {
                QList<BusinessUnit> units = shown_;
                // Removes the unit, not its card. Of three units A, B, C, deleting B leaves A, C;
                // setUnits then drops the third card and the second one shows C.
                units.removeAt(index);
                change(units);
            },
            this);
        cardsLayout_->addWidget(card);
        cards_ << card;
    }
    refresh();
}

void UnitsEditor::setOptions(Options options)
{
    options_ = options;
    refresh();
}

// isHidden tells whether the label itself was hidden, so the answer holds even while the editor or
// its window is not on screen; isVisible would then be false.
bool UnitsEditor::showsError() const { return !error_->isHidden(); }

void UnitsEditor::build(WidgetRef& ref)
{
    ref.watch(appL10nProvider);
    refresh();
}

void UnitsEditor::change(QList<BusinessUnit> units)
{
    // Without a callback the edit is dropped. With one, the owner has to answer through setUnits,
    // or the next edit starts again from the old shown_.
    if (onChanged_)
        onChanged_(std::move(units));
}

void UnitsEditor::refresh()
{
    const auto l10n = l10nFor(this);
    // Errors need both flags: showErrors on an optional list marks nothing.
    const bool marking = options_.required && options_.showErrors;
    title_->setText(starred(l10n->unitsTitle(), options_.required));
    explanation_->setText(l10n->translate("UnitsEditor", "As ATK lists them: the shop, the warehouse, the office. Each unit has a name and what it does there."));
    // Relies on cards_ and shown_ having the same length, which setUnits ensures before it calls
    // refresh. A single remaining unit cannot be deleted, and ordinals start at 1.
    for (int i = 0; i < cards_.size(); ++i)
        cards_[i]->present(shown_[i], i + 1, shown_.size() > 1, marking && !shown_[i].isComplete(), options_.required, *l10n);
    add_->setText(l10n->translate("UnitsEditor", "Add unit"));
    add_->setIcon(iconOf(AppIcon::add, AppTheme::of(this).colors().primary, 18));
    error_->setText(l10n->translate("UnitsEditor", "Add at least one unit with a name and an activity."));
    // Checks the owner's list rather than the placeholder, so an empty required list shows the
    // error.
    error_->setVisible(marking && !unitsAreValid(owned_));
}

} // namespace merivane
