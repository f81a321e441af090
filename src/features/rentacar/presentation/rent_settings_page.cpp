/*
 * Edits a company's rental settings (defaults, locations, extras, price rules) and tries the rules
 * out in a test quote. build() takes the company and the cars from their providers, makes the form
 * once per language and calls refresh(), which redraws the lists from working_. An edit is a
 * function that turns whole settings into new ones; it is applied to base() and handed to save(),
 * and the lists follow when the answer arrives. working_ is what the page shows, requested_ the
 * last settings sent, outstanding_ the number of saves still running and received_ the company's
 * last delivery. Typed text is kept in members, so it survives a rebuilt form.
 */
#include "features/rentacar/presentation/rent_settings_page.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/clear_layout.h"
#include "core/widgets/controls.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/rentacar/domain/rent_pricing.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/actions/rentacar_controller.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace merivane {

namespace {

// Window width in pixels from which the cards stand in two columns: 1099 still stacks them, 1100
// does not.
constexpr int wideFrom = 1100;

// A form field with its text set and a caption that may wrap, which lets the narrow column shrink
// below the caption's length.
TextFormField* textField(const char* name, const QString& label, const QString& text, QWidget* parent, bool numeric = false)
{
    TextFormField* field = textFormField(QLatin1String(name), label, parent);
    field->setText(text);
    if (auto* caption = field->findChild<QLabel*>(QStringLiteral("fieldLabel")))
        caption->setWordWrap(true);
    // Only a hint to on-screen keyboards. It does not check or restrict what is typed, so the code
    // that takes the text has to cope with anything.
    if (numeric)
        field->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// A button on a soft fill of the secondary colour.
QPushButton* tonalButton(const char* name, const QString& text, QWidget* parent, AppIcon icon = AppIcon(0))
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Within a dialog, Qt would otherwise let Enter in a field press this button.
    button->setAutoDefault(false);
    const AppColors c = AppTheme::of(parent).colors();
    // AppIcon(0), the default argument, means a button without an icon.
    if (icon != AppIcon(0))
        button->setIcon(iconOf(icon, c.onSecondaryContainer, 18));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 18px; padding: 8px 16px; }")
                              .arg(c.secondaryContainer.name(), c.onSecondaryContainer.name()));
    return button;
}

// A flat button with only an icon; the tooltip is its sole text, so it should name the action.
QToolButton* iconButton(const char* name, AppIcon icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(iconOf(icon, AppTheme::of(parent).colors().onSurfaceVariant, 20));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A card with a small title over its content.
AppCard* titledCard(const char* name, const QString& title, QWidget* content, QWidget* parent)
{
    // The layout makes the caption and the content children of the body, which the card then takes
    // as its content.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* caption = styledLabel(title, "titleSmall", nullptr, body);
    caption->setObjectName(QStringLiteral("cardTitle"));
    column->addWidget(caption);
    column->addWidget(content);
    auto* card = new AppCard(body, parent);
    card->setObjectName(QLatin1String(name));
    return card;
}

// Wraps a layout in a widget, as titledCard() needs one. setLayout() makes the widgets already in
// the layout children of the box, so fields first created with the page as parent end up inside
// their card.
QWidget* boxOf(QLayout* layout)
{
    auto* box = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    box->setLayout(layout);
    return box;
}

// A drop-down whose entries stand for ids (the empty id for "all"); choosing one reports its id.
ChoiceField* idChoice(const QString& label, const QList<std::pair<QString, QString>>& entries, const QString& current,
                      std::function<void(const QString&)> onChanged, QWidget* parent)
{
    QStringList texts;
    for (const auto& entry : entries)
        texts << entry.first;
    // The field gets no handler of its own because that would report the text. Ids are reported by
    // index instead, which keeps two cars with the same title apart.
    auto* field = choiceField(label, {}, texts, QString(), parent);
    QComboBox* combo = field->combo();
    // An id that is not among the entries leaves the drop-down with nothing selected instead of
    // showing a wrong entry.
    int selected = -1;
    for (int i = 0; i < entries.size(); ++i) {
        combo->setItemData(i, entries[i].second);
        if (entries[i].second == current)
            selected = i;
    }
    combo->setCurrentIndex(selected);
    // activated comes only from the user's choice, not from setCurrentIndex(), so making or
    // filling the drop-down does not report a change.
    QObject::connect(combo, &QComboBox::activated, field, [combo, onChanged = std::move(onChanged)](int index) {
        onChanged(index < 0 ? QString() : combo->itemData(index).toString());
    });
    return field;
}

// The same words serve the kind drop-down and the line of a stored rule, so the two cannot drift
// apart.
QString kindText(const AppL10n& t, PriceRuleKind kind)
{
    return kind == PriceRuleKind::discount ? t.translate("RentSettingsPage", "Discount in %")
                                           : t.translate("RentSettingsPage", "Seasonal price");
}

// Used for the entry with the empty id in both rule drop-downs and for a stored rule that names
// neither car nor class.
QString allVehicles(const AppL10n& t) { return t.translate("RentSettingsPage", "All vehicles"); }

// The subtitle of a stored rule: "Discount in %: 10 % · VW Golf · 01-123-KS · Min. days 7 · 01.06.2026 – 31.08.2026".
QString ruleLineOf(const AppL10n& t, const PriceRule& rule, const QList<FixedAsset>& cars)
{
    QStringList parts;
    if (rule.kind == PriceRuleKind::discount)
        parts << kindText(t, rule.kind) + QStringLiteral(": ") + formatNumber(rule.percentOff, 0) + QStringLiteral(" %");
    else
        parts << kindText(t, rule.kind) + QStringLiteral(": ") + formatMoney(rule.dailyRate) + t.translate("RentSettingsPage", "/day");
    if (!rule.vehicleId.isEmpty()) {
        // A sold or deleted car is no longer listed: its id still says which car the rule was for.
        const auto car = std::find_if(cars.begin(), cars.end(), [&](const FixedAsset& c) { return c.id == rule.vehicleId; });
        parts << (car == cars.end() ? rule.vehicleId : car->title());
    } else {
        // Reached only without a vehicle id: when a rule has both a car and a class, the line
        // shows the car.
        parts << (rule.vehicleClass.isEmpty() ? allVehicles(t) : rule.vehicleClass);
    }
    // A minimum of 0 or 1 day excludes no rental of a day or more, so it is not mentioned.
    if (rule.minDays > 1)
        parts << t.translate("RentSettingsPage", "Min. days") + QLatin1Char(' ') + QString::number(rule.minDays);
    // A missing end stays blank beside the dash: a rule from 01.06.2026 without an end reads
    // "01.06.2026 – ". With neither date the part is dropped.
    if (rule.from || rule.to)
        parts << (rule.from ? formatDate(*rule.from) : QString()) + QStringLiteral(" – ") + (rule.to ? formatDate(*rule.to) : QString());
    return parts.join(QStringLiteral(" · "));
}

} // namespace

// Only the empty column is made here. The form needs the language and the drafts, so it waits for
// the first build().
RentSettingsPage::RentSettingsPage(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("rentSettingsPage"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

// Runs again whenever a watched value changes, so each step has to leave alone what the user has
// typed or chosen. The order counts: cars, test period, settings and default texts are in place
// before the form is made from them, and refresh() comes last.
void RentSettingsPage::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n_;
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    // A list that has not arrived counts as empty; a later failure keeps the last one.
    const auto assetsState = ref.watch(assetsStreamProvider);
    if (const QList<FixedAsset>* assets = assetsState.valueOrNull()) {
        cars_.clear();
        for (const FixedAsset& a : *assets)
            if (a.category == AssetCategory::vehicles && !a.isDisposed)
                cars_.append(a);
        // The order also decides the test quote, which falls back to the first car. Cars with
        // equal titles keep the order of the list.
        std::stable_sort(cars_.begin(), cars_.end(), [](const FixedAsset& a, const FixedAsset& b) { return a.title() < b.title(); });
    }
    // Set once, at the first build: from now to 72 hours later. Later builds find a valid time and
    // keep the period the user has chosen.
    if (!testHandover_.isValid()) {
        testHandover_ = ref.read(clockProvider)->now();
        testReturn_ = testHandover_.addSecs(72 * 3600);
    }

    // Without a company the old settings stay in working_, but refresh() hides the form.
    hasCompany_ = company.has_value();
    if (company) {
        const RentSettings& delivered = company->rentalSettings;
        // The company comes back through its stream a moment after each save: a delivery that only
        // catches up with this page's own saves must not undo a change saved since.
        if (!working_ || (delivered != received_ && outstanding_ == 0))
            working_ = delivered;
        // Recorded even when not adopted, so that the same delivery is not taken for news at the
        // next build. Say the deposit was 200 and a save made it 300: if the car list then
        // triggers a build with the company still at 200, that equals received_ and working_ stays
        // at 300.
        received_ = delivered;
        // The two default fields are filled from the settings only once; repeating it at each
        // delivery would overwrite what the user is typing.
        if (!filled_) {
            depositText_ = formatNumber(working_->defaultDeposit, 2);
            kmText_ = QString::number(working_->kmPerDay);
            filled_ = true;
        }
    }
    // Captions are fixed when the widgets are made, so another language needs a new form. In all
    // other builds the widgets stay, and with them the focus and the cursor.
    if (language_ != t.localeName()) {
        language_ = t.localeName();
        buildForm(t);
    }
    refresh();
}

void RentSettingsPage::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    // A resize can come before the first build, when there are no columns yet. The cards are moved
    // only when the window crosses the limit, not at each step of a drag. It is the window's width
    // that counts, not the page's.
    if (columns_ && (window()->width() >= wideFrom) != wide_)
        placeCards();
}

// The settings the next edit starts from. While a save is running this is the last version sent,
// not the one shown: if a location is added while a new deposit is still being stored, building on
// working_ would send the old deposit along and undo it.
RentSettings RentSettingsPage::base() const { return outstanding_ > 0 ? requested_ : working_.value_or(RentSettings()); }

// Applies one edit and stores the result. Before any settings have arrived it does nothing, since
// an edit of empty defaults would replace the company's real ones.
void RentSettingsPage::change(const std::function<RentSettings(RentSettings)>& edit)
{
    if (working_)
        save(edit(base()));
}

void RentSettingsPage::save(RentSettings next)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    // Both are set before the controller is called, so that base() already answers with these
    // settings for an edit made while the save runs.
    requested_ = next;
    ++outstanding_;
    // The controller stores its saves one after another in the order asked; each that succeeds is
    // what the page shows until the company comes back with it.
    QPointer<RentSettingsPage> page(this);
    QCoro::Task<bool> saving = container->notifier(rentACarControllerProvider).saveSettings(next);
    // With saves A and B under way, A's answer sets working_ to A and leaves one outstanding, so
    // base() still gives B; B's answer then sets working_ to B and the count to 0. The count goes
    // down on failure too, as a save that stayed counted would keep build() from adopting
    // deliveries.
    QCoro::connect(std::move(saving), this, [page, next](bool saved) {
        if (!page)
            return;
        --page->outstanding_;
        if (saved)
            page->working_ = next;
        // Runs after a failure as well: the rows are made again from the unchanged working_, so a
        // rule's switch, for example, returns to its stored position.
        page->refresh();
    });
}

// Makes all the cards, filling the fields from the members that hold the drafts. The drop-downs
// for class and car and all list rows are still missing afterwards, so refresh() has to follow.
void RentSettingsPage::buildForm(const AppL10n& t)
{
    // Takes the old cards with all their fields along. The pointers to them dangle until the card
    // functions below set them again, so nothing may use them in between.
    delete content_;
    cards_.clear();
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("settingsCards"));
    columns_ = new QBoxLayout(QBoxLayout::TopToBottom, content_);
    columns_->setContentsMargins(0, 0, 0, 0);
    columns_->setSpacing(16);
    // Points at left_ and right_ themselves so that one loop can set both. The left box is added
    // first and so has index 0 in columns_, which placeCards() relies on when it sets the
    // stretches.
    for (auto [side, name] : {std::pair {&left_, "leftColumn"}, std::pair {&right_, "rightColumn"}}) {
        auto* box = new QWidget(content_);
        box->setObjectName(QLatin1String(name));
        *side = new QVBoxLayout(box);
        (*side)->setContentsMargins(0, 0, 0, 0);
        (*side)->setSpacing(16);
        columns_->addWidget(box);
    }
    column_->addWidget(content_);

    // The order of these five lines is the order on the page, and placeCards() puts the first
    // three in the left column. A card inserted among them shifts that split.
    cards_ << defaultsCard(t);
    cards_ << locationsCard(t);
    cards_ << extrasCard(t);
    cards_ << rulesCard(t);
    cards_ << testQuoteCard(t);
    placeCards();
}

// Settings: the deposit, the km per day and "Save".
AppCard* RentSettingsPage::defaultsCard(const AppL10n& t)
{
    auto* defaults = new QHBoxLayout;
    defaults->setSpacing(12);
    deposit_ = textField("deposit", t.translate("RentSettingsPage", "Standard deposit"), depositText_, this, true);
    deposit_->addUnit(QStringLiteral("€"));
    km_ = textField("kmPerDay", t.translate("RentSettingsPage", "Km included per day (0 = unlimited)"),
                    kmText_, this, true);
    // The text is copied to its member at each keystroke, which is what the save reads and what a
    // rebuilt form shows again.
    connect(deposit_, &TextFormField::textEdited, this, [this](const QString& text) { depositText_ = text; });
    connect(km_, &TextFormField::textEdited, this, [this](const QString& text) { kmText_ = text; });
    // Enter in a field stores that field alone, while the button below stores both. A half-typed
    // km value is thus not saved along with the deposit.
    connect(deposit_, &TextFormField::submitted, this, [this] {
        change([text = depositText_](RentSettings s) { return rent_settings_edits::withDeposit(std::move(s), text); });
    });
    connect(km_, &TextFormField::submitted, this, [this] {
        change([text = kmText_](RentSettings s) { return rent_settings_edits::withKmPerDay(std::move(s), text); });
    });
    auto* saveDefaults = tonalButton("saveDefaults", t.translate("RentSettingsPage", "Save"), this);
    connect(saveDefaults, &QPushButton::clicked, this, [this] {
        change([deposit = depositText_, km = kmText_](RentSettings s) { return rent_settings_edits::withDefaults(std::move(s), deposit, km); });
    });
    defaults->addWidget(deposit_, 1, Qt::AlignBottom);
    defaults->addWidget(km_, 1, Qt::AlignBottom);
    defaults->addWidget(saveDefaults, 0, Qt::AlignBottom);
    return titledCard("settingsCard", t.translate("RentSettingsPage", "Settings"), boxOf(defaults), this);
}

// Locations: the chips, then the field that adds one.
AppCard* RentSettingsPage::locationsCard(const AppL10n& t)
{
    auto* places = new QVBoxLayout;
    places->setSpacing(10);
    noLocations_ = styledLabel(t.translate("RentSettingsPage", "No locations yet: the company's city is used."),
                               "bodySmall", "muted", this);
    noLocations_->setObjectName(QStringLiteral("noLocations"));
    noLocations_->setWordWrap(true);
    places->addWidget(noLocations_);
    locations_ = new QWidget(this);
    locations_->setObjectName(QStringLiteral("locations"));
    // Sets itself as the layout of locations_, where refreshLocations() fetches it again with
    // layout().
    new FlowLayout(locations_, 8, 8);
    places->addWidget(locations_);
    auto* addPlace = new QHBoxLayout;
    addPlace->setSpacing(8);
    location_ = textField("locationInput", t.translate("RentSettingsPage", "Add location"), locationText_, this);
    connect(location_, &TextFormField::textEdited, this, [this](const QString& text) { locationText_ = text; });
    // Shared by Enter and the button. It starts from base(), so a place added while an earlier
    // save is running joins that one instead of replacing it.
    const auto addLocation = [this] {
        const std::optional<RentSettings> next = rent_settings_edits::withLocation(base(), locationText_);
        if (!working_ || !next)
            return; // blank, or stored already: the text stays for the user to correct
        save(*next);
        // Both are cleared: the member is what the next click would add, the field is what the
        // user sees.
        locationText_.clear();
        location_->setText(QString());
    };
    connect(location_, &TextFormField::submitted, this, addLocation);
    auto* addLocationButton = tonalButton("addLocation", QString(), this, AppIcon::add);
    addLocationButton->setToolTip(t.translate("RentSettingsPage", "Add location"));
    connect(addLocationButton, &QPushButton::clicked, this, addLocation);
    addPlace->addWidget(location_, 1, Qt::AlignBottom);
    addPlace->addWidget(addLocationButton, 0, Qt::AlignBottom);
    places->addLayout(addPlace);
    return titledCard("locationsCard", t.translate("RentSettingsPage", "Locations"), boxOf(places), this);
}

// Extras: the rows, then the form of a new one.
AppCard* RentSettingsPage::extrasCard(const AppL10n& t)
{
    auto* extrasBox = new QVBoxLayout;
    extrasBox->setSpacing(10);
    noExtras_ = styledLabel(t.translate("RentSettingsPage", "No extras yet."), "bodySmall", "muted", this);
    noExtras_->setObjectName(QStringLiteral("noExtras"));
    extrasBox->addWidget(noExtras_);
    extras_ = new QVBoxLayout;
    extras_->setSpacing(4);
    extrasBox->addLayout(extras_);
    auto* addExtraRow = new QHBoxLayout;
    addExtraRow->setSpacing(8);
    extraNameField_ = textField("extraName", t.translate("RentSettingsPage", "Add extra"), extraName_, this);
    connect(extraNameField_, &TextFormField::textEdited, this, [this](const QString& text) { extraName_ = text; });
    extraPriceField_ = textField("extraPrice", t.translate("RentSettingsPage", "Price per day"), extraPrice_, this, true);
    extraPriceField_->addUnit(QStringLiteral("€"));
    connect(extraPriceField_, &TextFormField::textEdited, this, [this](const QString& text) { extraPrice_ = text; });
    perDay_ = new QPushButton(this);
    perDay_->setObjectName(QStringLiteral("extraPerDay"));
    perDay_->setProperty("variant", QStringLiteral("chip"));
    perDay_->setCheckable(true);
    perDay_->setAutoDefault(false);
    connect(perDay_, &QPushButton::clicked, this, [this] {
        // The member decides, not the button's own checked state; refreshExtras() then sets the
        // text and the check mark from it. The choice stays after adding, ready for the next
        // extra.
        extraPerDay_ = !extraPerDay_;
        refreshExtras();
    });
    auto* addExtra = tonalButton("addExtra", QString(), this, AppIcon::add);
    addExtra->setToolTip(t.translate("RentSettingsPage", "Add extra"));
    // Used by the button and by Enter in either field. When withExtra() gives no settings, nothing
    // is saved and both texts stay as typed.
    const auto addExtraNow = [this] {
        const std::optional<RentSettings> next = rent_settings_edits::withExtra(base(), extraName_, extraPrice_, extraPerDay_);
        if (!working_ || !next)
            return;
        save(*next);
        extraName_.clear();
        extraPrice_.clear();
        extraNameField_->setText(QString());
        extraPriceField_->setText(QString());
    };
    connect(addExtra, &QPushButton::clicked, this, addExtraNow);
    connect(extraNameField_, &TextFormField::submitted, this, addExtraNow);
    connect(extraPriceField_, &TextFormField::submitted, this, addExtraNow);
    addExtraRow->addWidget(extraNameField_, 2, Qt::AlignBottom);
    addExtraRow->addWidget(extraPriceField_, 1, Qt::AlignBottom);
    extrasBox->addLayout(addExtraRow);
    // The chip and the button go under the fields: the column of this card is the narrow one.
    auto* extraActions = new QHBoxLayout;
    extraActions->setSpacing(8);
    extraActions->addWidget(perDay_);
    extraActions->addStretch(1);
    extraActions->addWidget(addExtra);
    extrasBox->addLayout(extraActions);
    return titledCard("extrasCard", t.translate("RentSettingsPage", "Extras"), boxOf(extrasBox), this);
}

// Price rules: the hint, the rules, then the form of a new rule.
AppCard* RentSettingsPage::rulesCard(const AppL10n& t)
{
    auto* rulesBox = new QVBoxLayout;
    rulesBox->setSpacing(10);
    auto* hint = styledLabel(t.translate("RentSettingsPage", "Rules for one car beat rules for a class, which beat rules for all cars. Discounts need a minimum "
                                    "of days; seasonal prices need a period."),
                             "bodySmall", "muted", this);
    hint->setWordWrap(true);
    rulesBox->addWidget(hint);
    noRules_ = styledLabel(t.translate("RentSettingsPage", "No rules yet: every car goes at its list price."),
                           "bodySmall", "muted", this);
    noRules_->setObjectName(QStringLiteral("noRules"));
    noRules_->setWordWrap(true);
    rulesBox->addWidget(noRules_);
    rules_ = new QVBoxLayout;
    rules_->setSpacing(4);
    rulesBox->addLayout(rules_);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::of(this).colors().outlineVariant.name()));
    rulesBox->addWidget(divider);
    rulesBox->addWidget(styledLabel(t.translate("RentSettingsPage", "Add rule"), "labelLarge", nullptr, this));

    // The fields of this form write into the draft rule_, which is handed to withRule() as a
    // whole. Numbers are kept there as typed text, so an unfinished entry comes back unchanged in
    // a rebuilt form.
    ruleName_ = textField("ruleName", t.translate("RentSettingsPage", "Name"), rule_.name, this);
    ruleName_->input()->setPlaceholderText(t.translate("RentSettingsPage", "e.g. Summer 2027"));
    connect(ruleName_, &TextFormField::textEdited, this, [this](const QString& text) { rule_.name = text; });
    ruleKind_ = choiceField(t.translate("RentSettingsPage", "Kind"), {}, {kindText(t, PriceRuleKind::discount), kindText(t, PriceRuleKind::seasonal)},
                            kindText(t, rule_.kind), this);
    ruleKind_->setObjectName(QStringLiteral("ruleKind"));
    connect(ruleKind_->combo(), &QComboBox::activated, this, [this](int index) {
        // Goes by the position in the list above, discount first and seasonal second; changing
        // that order means changing this line. Working by index also keeps it independent of the
        // language.
        rule_.kind = index == 1 ? PriceRuleKind::seasonal : PriceRuleKind::discount;
        // These two fields are made further down, which is fine as this handler runs only when the
        // user picks an entry. Just one is shown, since a discount takes a percentage and a
        // seasonal rule a daily price.
        rulePercent_->setVisible(rule_.kind == PriceRuleKind::discount);
        rulePrice_->setVisible(rule_.kind == PriceRuleKind::seasonal);
    });
    // The slots keep the places of the class and car drop-downs, whose entries come with the data.
    // refreshRuleChoices() finds the slots by object name, so the names here and there must match.
    auto* classSlot = new QWidget(this);
    classSlot->setObjectName(QStringLiteral("ruleClassSlot"));
    new QVBoxLayout(classSlot);
    classSlot->layout()->setContentsMargins(0, 0, 0, 0);
    auto* carSlot = new QWidget(this);
    carSlot->setObjectName(QStringLiteral("ruleVehicleSlot"));
    new QVBoxLayout(carSlot);
    carSlot->layout()->setContentsMargins(0, 0, 0, 0);
    // The previous drop-downs were deleted with the old form. Without the reset,
    // refreshRuleChoices() would read and delete them through dangling pointers.
    ruleClass_ = nullptr;
    ruleCar_ = nullptr;
    auto* firstRow = new QHBoxLayout;
    firstRow->setSpacing(12);
    firstRow->addWidget(ruleName_, 2, Qt::AlignTop);
    firstRow->addWidget(ruleKind_, 1, Qt::AlignTop);
    firstRow->addWidget(classSlot, 1, Qt::AlignTop);
    firstRow->addWidget(carSlot, 1, Qt::AlignTop);
    rulesBox->addLayout(firstRow);

    // The handler takes an optional day, and none leaves that end of the period open.
    ruleFrom_ = dateField(t.translate("RentSettingsPage", "Valid from"), [this](std::optional<QDate> day) { rule_.from = day; }, rule_.from,
                          this, true);
    ruleFrom_->setObjectName(QStringLiteral("ruleFrom"));
    ruleTo_ = dateField(t.translate("RentSettingsPage", "Valid to"), [this](std::optional<QDate> day) { rule_.to = day; }, rule_.to,
                        this, true);
    ruleTo_->setObjectName(QStringLiteral("ruleTo"));
    ruleMinDays_ = textField("ruleMinDays", t.translate("RentSettingsPage", "Min. days"), rule_.minDaysText, this, true);
    connect(ruleMinDays_, &TextFormField::textEdited, this, [this](const QString& text) { rule_.minDaysText = text; });
    rulePercent_ = textField("rulePercent", t.translate("RentSettingsPage", "Discount (%)"), rule_.percentText, this, true);
    connect(rulePercent_, &TextFormField::textEdited, this, [this](const QString& text) { rule_.percentText = text; });
    rulePrice_ = textField("rulePrice", t.translate("RentSettingsPage", "Price per day"), rule_.priceText, this, true);
    rulePrice_->addUnit(QStringLiteral("€"));
    connect(rulePrice_, &TextFormField::textEdited, this, [this](const QString& text) { rule_.priceText = text; });
    // Repeated here for a rebuilt form, whose draft may already be a seasonal rule; the handler
    // above runs only on a choice.
    rulePercent_->setVisible(rule_.kind == PriceRuleKind::discount);
    rulePrice_->setVisible(rule_.kind == PriceRuleKind::seasonal);
    auto* addRule = tonalButton("addRule", t.translate("RentSettingsPage", "Add rule"), this, AppIcon::add);
    // Shared by the button and Enter in the name field. A draft that withRule() does not accept
    // changes nothing, and the form stays filled in.
    const auto addRuleNow = [this] {
        const std::optional<RentSettings> next = rent_settings_edits::withRule(base(), rule_);
        if (!working_ || !next)
            return;
        save(*next);
        // Only the name is cleared: the next rule often shares the rest.
        rule_.name.clear();
        ruleName_->setText(QString());
    };
    connect(addRule, &QPushButton::clicked, this, addRuleNow);
    connect(ruleName_, &TextFormField::submitted, this, addRuleNow);
    auto* secondRow = new QHBoxLayout;
    secondRow->setSpacing(12);
    secondRow->addWidget(ruleFrom_, 1, Qt::AlignTop);
    secondRow->addWidget(ruleTo_, 1, Qt::AlignTop);
    secondRow->addWidget(ruleMinDays_, 1, Qt::AlignTop);
    secondRow->addWidget(rulePercent_, 1, Qt::AlignTop);
    secondRow->addWidget(rulePrice_, 1, Qt::AlignTop);
    secondRow->addWidget(addRule, 0, Qt::AlignVCenter);
    rulesBox->addLayout(secondRow);
    return titledCard("rulesCard", t.translate("RentSettingsPage", "Price rules"), boxOf(rulesBox), this);
}

// Test quote: the car and the period, then the price the rules give.
AppCard* RentSettingsPage::testQuoteCard(const AppL10n& t)
{
    auto* testBox = new QVBoxLayout;
    testBox->setSpacing(12);
    auto* testRow = new QHBoxLayout;
    testRow->setSpacing(12);
    // Holds the place of the car drop-down, which refreshRuleChoices() makes.
    auto* testCarSlot = new QWidget(this);
    testCarSlot->setObjectName(QStringLiteral("testVehicleSlot"));
    new QVBoxLayout(testCarSlot);
    testCarSlot->layout()->setContentsMargins(0, 0, 0, 0);
    // Reset for the same reason as the rule drop-downs: the old one went with the old form.
    testCarField_ = nullptr;
    // A change of the period only recalculates the quote. Nothing here reaches save(), since the
    // test period is no part of the settings.
    testHandoverField_ = dateTimeField(t.translate("RentSettingsPage", "Handover"), [this](const QDateTime& at) {
        testHandover_ = at;
        refreshQuote();
    }, testHandover_, this);
    testHandoverField_->setObjectName(QStringLiteral("testHandover"));
    testReturnField_ = dateTimeField(t.translate("RentSettingsPage", "Agreed return"), [this](const QDateTime& at) {
        testReturn_ = at;
        refreshQuote();
    }, testReturn_, this);
    testReturnField_->setObjectName(QStringLiteral("testReturn"));
    testRow->addWidget(testCarSlot, 2, Qt::AlignTop);
    testRow->addWidget(testHandoverField_, 1, Qt::AlignTop);
    testRow->addWidget(testReturnField_, 1, Qt::AlignTop);
    testBox->addLayout(testRow);
    // Emptied and filled by refreshQuote(), so the price box can change while the fields above it
    // stay.
    quote_ = new QVBoxLayout;
    quote_->setSpacing(6);
    testBox->addLayout(quote_);
    return titledCard("testQuoteCard", t.translate("RentSettingsPage", "Test quote"), boxOf(testBox), this);
}

void RentSettingsPage::placeCards()
{
    // Remembered so that resizeEvent() can tell when the window has crossed the limit.
    wide_ = window()->width() >= wideFrom;
    // Each card is taken out of both columns, as its present one is not tracked. What then remains
    // in the layouts are the stretches of an earlier wide arrangement, which the loop below
    // removes; otherwise they would pile up at each change. Deleting a layout item does not delete
    // a widget.
    for (QWidget* card : cards_) {
        left_->removeWidget(card);
        right_->removeWidget(card);
    }
    for (QLayout* side : {static_cast<QLayout*>(left_), static_cast<QLayout*>(right_)})
        while (QLayoutItem* item = side->takeAt(0))
            delete item;
    // Wide: Settings, Locations and Extras in the narrow left column, the rules and the test quote
    // in the right one, twice as wide; narrower windows stack the five cards in that order.
    columns_->setDirection(wide_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (int i = 0; i < cards_.size(); ++i)
        (i < 3 ? left_ : right_)->addWidget(cards_[i]);
    // The stretch keeps the cards of the shorter column at the top instead of spreading them over
    // the height.
    if (wide_) {
        left_->addStretch(1);
        right_->addStretch(1);
    }
    // One part to two: if 1200 pixels are left after the spacing, the columns get 400 and 800.
    // Stacked, the factors go back to 0 so that the boxes take the height they need.
    columns_->setStretch(0, wide_ ? 1 : 0);
    columns_->setStretch(1, wide_ ? 2 : 0);
    // The columns share the width one part to two whatever their fields would like; the fields'
    // labels wrap instead.
    for (QLayout* side : {static_cast<QLayout*>(left_), static_cast<QLayout*>(right_)})
        side->parentWidget()->setSizePolicy(wide_ ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Redraws what depends on the settings or the cars. It runs at the end of each build and after
// each answer to a save, and does nothing until the form exists.
void RentSettingsPage::refresh()
{
    if (!content_)
        return;
    // Hidden rather than deleted when there is no company, so the widgets and drafts are still
    // there when one is selected.
    content_->setVisible(hasCompany_ && working_.has_value());
    if (!working_)
        return;
    refreshLocations();
    refreshExtras();
    refreshRules();
    refreshRuleChoices();
    refreshQuote();
}

void RentSettingsPage::refreshLocations()
{
    const AppL10n& t = *l10n_;
    // The chips are made anew each time, because their handlers hold the index of the place they
    // remove and the indexes shift when one goes.
    clearLayout(locations_->layout());
    const QStringList& places = working_->locations;
    noLocations_->setVisible(places.isEmpty());
    locations_->setVisible(!places.isEmpty());
    for (int i = 0; i < places.size(); ++i) {
        auto* chip = new QFrame(locations_);
        chip->setObjectName(QStringLiteral("locationChip"));
        chip->setAttribute(Qt::WA_StyledBackground);
        const AppColors c = AppTheme::of(this).colors();
        // The selector limits fill and border to the chip itself; a style without one would also
        // apply to the label and the button inside it.
        chip->setStyleSheet(QStringLiteral("#locationChip { background: %1; border: 1px solid %2; border-radius: 15px; }")
                                .arg(c.surfaceContainerHigh.name(), c.outlineVariant.name()));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(12, 2, 4, 2);
        row->setSpacing(2);
        auto* name = styledLabel(places[i], "labelLarge", nullptr, chip);
        name->setObjectName(QStringLiteral("locationName"));
        row->addWidget(name);
        QToolButton* remove = iconButton("removeLocation", AppIcon::close, t.translate("RentSettingsPage", "Remove"), chip);
        remove->setIconSize(QSize(16, 16));
        connect(remove, &QToolButton::clicked, this, [this, i] { change([i](RentSettings s) { return rent_settings_edits::withoutLocation(std::move(s), i); }); });
        row->addWidget(remove);
        locations_->layout()->addWidget(chip);
    }
}

// Sets the per-day chip and makes the rows of the stored extras again. It reads working_
// unchecked: refresh() tests it first, and the chip that also calls this is hidden while there are
// no settings.
void RentSettingsPage::refreshExtras()
{
    const AppL10n& t = *l10n_;
    const QString perDay = t.translate("RentSettingsPage", "Per day");
    const QString once = t.translate("RentSettingsPage", "Once per contract");
    perDay_->setText(extraPerDay_ ? perDay : once);
    perDay_->setChecked(extraPerDay_);
    clearLayout(extras_);
    const QList<RentExtra>& extras = working_->extras;
    noExtras_->setVisible(extras.isEmpty());
    for (int i = 0; i < extras.size(); ++i) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("extraRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        auto* name = styledLabel(extras[i].name, "bodyMedium", nullptr, row);
        name->setObjectName(QStringLiteral("extraName"));
        text->addWidget(name);
        auto* price = styledLabel(formatMoney(extras[i].price) + QStringLiteral(" · ") + (extras[i].perDay ? perDay : once), "bodySmall",
                                  "muted", row);
        price->setObjectName(QStringLiteral("extraLine"));
        text->addWidget(price);
        line->addLayout(text, 1);
        QToolButton* remove = iconButton("removeExtra", AppIcon::delete_, t.translate("RentSettingsPage", "Delete"), row);
        connect(remove, &QToolButton::clicked, this, [this, i] { change([i](RentSettings s) { return rent_settings_edits::withoutExtra(std::move(s), i); }); });
        line->addWidget(remove, 0, Qt::AlignVCenter);
        extras_->addWidget(row);
    }
}

void RentSettingsPage::refreshRules()
{
    const AppL10n& t = *l10n_;
    // Rows carry their index in the switch and the delete button, so the list is made again as a
    // whole after a change.
    clearLayout(rules_);
    const QList<PriceRule>& rules = working_->rules;
    noRules_->setVisible(rules.isEmpty());
    for (int i = 0; i < rules.size(); ++i) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("ruleRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(12);
        auto* active = new AppSwitch(rules[i].active, [this, i](bool on) {
            change([i, on](RentSettings s) { return rent_settings_edits::withRuleActive(std::move(s), i, on); });
        }, row);
        active->setObjectName(QStringLiteral("ruleActive"));
        line->addWidget(active, 0, Qt::AlignVCenter);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        auto* name = styledLabel(rules[i].name, "bodyMedium", nullptr, row);
        name->setObjectName(QStringLiteral("ruleName"));
        text->addWidget(name);
        // cars_ supplies the title for a rule bound to one car, which is why a change in the car
        // list also has to redraw the rules.
        auto* subtitle = styledLabel(ruleLineOf(t, rules[i], cars_), "bodySmall", "muted", row);
        subtitle->setObjectName(QStringLiteral("ruleLine"));
        subtitle->setWordWrap(true);
        text->addWidget(subtitle);
        line->addLayout(text, 1);
        QToolButton* remove = iconButton("removeRule", AppIcon::delete_, t.translate("RentSettingsPage", "Delete"), row);
        connect(remove, &QToolButton::clicked, this, [this, i] { change([i](RentSettings s) { return rent_settings_edits::withoutRule(std::move(s), i); }); });
        line->addWidget(remove, 0, Qt::AlignVCenter);
        rules_->addWidget(row);
    }
}

void RentSettingsPage::refreshRuleChoices()
{
    const AppL10n& t = *l10n_;
    // The first entry has the empty id and stands for no restriction; in a stored rule an empty
    // class or vehicle id means the same.
    QList<std::pair<QString, QString>> classes {{allVehicles(t), QString()}};
    for (const QString& vehicleClass : working_->classes)
        classes.append({vehicleClass, vehicleClass});
    QList<std::pair<QString, QString>> cars {{allVehicles(t), QString()}};
    // No "all" entry here, since a quote needs one particular car.
    QList<std::pair<QString, QString>> testCars;
    for (const FixedAsset& car : cars_) {
        cars.append({car.title(), car.id});
        testCars.append({car.title(), car.id});
    }
    // A drop-down is made again only when its entries change, so an open one is not pulled away.
    const auto replace = [this](ChoiceField*& field, const char* name, const char* slot, const QList<std::pair<QString, QString>>& entries,
                                std::function<ChoiceField*()> make) {
        // One string per entry, made of text and id with a separator that keeps "ab" + "c" apart
        // from "a" + "bc". It is stored on the field as a property and compared at the next
        // refresh, so a renamed car or a changed order counts as a change too.
        QStringList signature;
        for (const auto& entry : entries)
            signature << entry.first + QChar(0x1f) + entry.second;
        if (field && field->property("entries").toStringList() == signature)
            return;
        // Deleting takes the old field out of its slot's layout. A null pointer, as after
        // buildForm(), is harmless here.
        delete field;
        field = make();
        field->setObjectName(QLatin1String(name));
        field->setProperty("entries", signature);
        findChild<QWidget*>(QLatin1String(slot))->layout()->addWidget(field);
    };
    // The outer function may capture the locals by reference because replace() calls it before
    // returning. The handler inside lives as long as the field and therefore captures only `this`.
    replace(ruleClass_, "ruleClass", "ruleClassSlot", classes, [&] {
        return idChoice(t.translate("RentSettingsPage", "Class"), classes, rule_.vehicleClass, [this](const QString& id) { rule_.vehicleClass = id; },
                        this);
    });
    replace(ruleCar_, "ruleVehicle", "ruleVehicleSlot", cars, [&] {
        return idChoice(t.translate("RentSettingsPage", "Vehicle"), cars, rule_.vehicleId, [this](const QString& id) { rule_.vehicleId = id; }, this);
    });
    // Follows the same rule as refreshQuote(), so the drop-down names the car that is priced: the
    // chosen one while it is listed, else the first. testCar_ itself is left as it is.
    const QString shownCar = std::any_of(cars_.begin(), cars_.end(), [&](const FixedAsset& c) { return c.id == testCar_; })
                                 ? testCar_
                                 : (cars_.isEmpty() ? QString() : cars_.first().id);
    replace(testCarField_, "testVehicle", "testVehicleSlot", testCars, [&] {
        return idChoice(t.translate("RentSettingsPage", "Vehicle"), testCars, shownCar, [this](const QString& id) {
            testCar_ = id;
            refreshQuote();
        }, this);
    });
}

void RentSettingsPage::refreshQuote()
{
    // Called from the drop-down and the time fields as well as from refresh(), so it checks for
    // itself that there is a place to draw in and something to calculate with.
    if (!quote_ || !working_)
        return;
    clearLayout(quote_);
    // Checked after clearing, so the last price disappears when the last car does. It also
    // protects cars_.first() below.
    if (cars_.isEmpty())
        return;
    const auto chosen = std::find_if(cars_.begin(), cars_.end(), [&](const FixedAsset& c) { return c.id == testCar_; });
    const FixedAsset& car = chosen == cars_.end() ? cars_.first() : *chosen;
    const int days = VehicleRental::daysBetween(testHandover_, testReturn_);
    // Priced with working_, the settings shown, so a rule just added counts once its save has
    // succeeded. The handover time is passed along besides the number of days because seasonal
    // rules depend on the date.
    const RentQuote q = RentPricing::quote(car, days, testHandover_, *working_);
    // A rental made only to show the price; nothing of it is stored.
    VehicleRental shown;
    shown.pickedAt = testHandover_;
    shown.dueAt = testReturn_;
    shown.dailyRate = q.rate;
    shown.discountPercent = q.discountPercent;
    shown.discountNote = q.discountRule;
    shown.status = RentalStatus::open;
    shown.paymentMethod = QStringLiteral("cash");
    quote_->addWidget(quoteBox(*l10n_, shown, this));
    // The box receives only the rate as a number, so this line adds the name of the seasonal rule
    // when the quote reports one.
    if (!q.seasonalRule.isEmpty()) {
        auto* rate = styledLabel(l10n_->translate("RentSettingsPage", "Rate: ") + q.seasonalRule, "bodySmall", nullptr, this);
        rate->setObjectName(QStringLiteral("testRate"));
        quote_->addWidget(rate);
    }
}

} // namespace merivane
