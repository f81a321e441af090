/*
 * Builds the form for one company as a widget tree without texts, then lets build() fill it as the
 * language, the company list and the controller's state come in. A stored company is copied into
 * the widgets once, by load() and fill(); from then on the widgets, together with moduleSet_,
 * unitList_ and designValue_, hold the unsaved edits. formCompany() reads them back, and save()
 * merges them onto the newest stored record, applies for a new company or adds one. loadedCompany_
 * stays as it was at loading, because the merge compares against it, while current_ follows the
 * stored record.
 */
#include "features/companies/presentation/company_editor_screen.h"

#include "core/async/errors.h"
#include "core/data/versioned_update.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/form_keys.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/business_units/presentation/units_editor.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/domain/company_codec.h"
#include "features/companies/domain/company_import.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/invoice_design_panel.h"
#include "features/companies/presentation/letterhead_card.h"
#include "features/companies/presentation/module_picker.h"
#include "features/companies/presentation/not_in_office_state.h"
#include "features/firm/domain/company_directory.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace merivane {

namespace {

// The ink of a filled button's icon.
const QColor onFilledColour(0x24, 0x27, 0x2B);
// Below this width of a card's content the rows of fields stack.
constexpr int rowsBeside = 520;

// The stored lines of business, in the order offered; "" is a general business.
const QStringList sectors {QString(), QStringLiteral("pharmacy"), QStringLiteral("weapons"), QStringLiteral("rentacar")};
// The tax regime is read and set by position: showRegimeLabels(), fill() and formCompany() all
// take index i of the box to be entry i here. The box must therefore be filled from this list and
// nothing else.
const QList<TaxRegime> regimes {TaxRegime::auto_, TaxRegime::real, TaxRegime::presumptiveTrade, TaxRegime::presumptiveServices};

// Made empty because the language is not known while the form is built; retranslate() sets the
// text.
QLabel* wrapped(const char* style, const char* colour = nullptr)
{
    QLabel* label = styledLabel(QString(), style, colour);
    label->setWordWrap(true);
    return label;
}

// A label above a choice, as the text fields carry theirs.
QWidget* labelled(QLabel* label, QWidget* input)
{
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(label);
    column->addWidget(input);
    return holder;
}

// Picks the item holding `value` as its data, adding it (shown as itself) when the list has none:
// a value stored by another version of the program stays as it is.
void chooseData(QComboBox* box, const QString& value)
{
    // With the four sectors offered, a stored "bakery" gives -1, is appended as item 4 and
    // selected; a later call with the same value finds it there. Saving then writes "bakery" back
    // unchanged.
    int index = box->findData(value);
    if (index < 0) {
        box->addItem(value, value);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

// An unlisted sector comes back as it is, so an item added by chooseData() keeps a readable text
// when retranslate() relabels the box.
QString sectorLabel(const AppL10n& t, const QString& sector)
{
    if (sector == QLatin1String("pharmacy"))
        return t.translate("CompanyEditorScreen", "Pharmacy");
    if (sector == QLatin1String("weapons"))
        return t.translate("CompanyEditorScreen", "Weapons (licensed)");
    if (sector == QLatin1String("rentacar"))
        return QStringLiteral("Rent a car");
    if (sector.isEmpty())
        return t.translate("CompanyEditorScreen", "General");
    return sector;
}

// Only the automatic choice depends on the legal form; the other three labels ignore it.
QString regimeLabel(const AppL10n& t, TaxRegime regime, const QString& legalForm)
{
    switch (regime) {
    case TaxRegime::auto_:
        return autoRegimeLabel(t, legalForm);
    case TaxRegime::real:
        return t.translate("CompanyEditorScreen", "Real income · 10 % on profit (QL/CD)");
    case TaxRegime::presumptiveTrade:
        return t.translate("CompanyEditorScreen", "Presumptive · 3 % of turnover, trade (IL/PD)");
    case TaxRegime::presumptiveServices:
        return t.translate("CompanyEditorScreen", "Presumptive · 9 % of turnover, services (IL/PD)");
    }
    // Reached only by a value that none of the cases names; its label is then empty.
    return {};
}

} // namespace

// The comparison is exact, so every other form, an empty one included, gets the company wording.
QString autoRegimeLabel(const AppL10n& t, const QString& legalForm)
{
    if (legalForm == QLatin1String("B.I."))
        return t.translate("CompanyEditorScreen", "By legal form: presumptive 9 % (B.I.)");
    return t.translate("CompanyEditorScreen", "By legal form: real income (company)");
}

// The order is a contract with fill(), which pairs these keys by position with the company's
// values. "name" has to stay first, since fill() starts its loop at index 1 and sets the name
// separately. A key added here needs its value at the same place there, a label in retranslate()
// and a line in formCompany().
const QStringList& CompanyEditorScreen::fieldKeys()
{
    static const QStringList keys {QStringLiteral("name"),  QStringLiteral("nui"),   QStringLiteral("fiscal"), QStringLiteral("vat"),
                                   QStringLiteral("address"), QStringLiteral("city"), QStringLiteral("email"), QStringLiteral("phone"),
                                   QStringLiteral("bank"),  QStringLiteral("iban"),  QStringLiteral("prefix"), QStringLiteral("trade"),
                                   QStringLiteral("representative")};
    return keys;
}

// The welcome flag counts only for a new company; with an id it is dropped. The initializer tests
// the member companyId_, not the parameter, which has been moved from by then; this works because
// companyId_ is declared before fromWelcome_.
CompanyEditorScreen::CompanyEditorScreen(std::optional<QString> companyId, bool fromWelcome, QWidget* parent)
    : ConsumerWidget(parent)
    , companyId_(std::move(companyId))
    , fromWelcome_(companyId_ ? false : fromWelcome)
{
    setObjectName(QStringLiteral("companyEditorScreen"));
    buildForm();
}

// The cards are made in the order they stand on the page. makeHeader() has to run before the save
// connections below, because it creates save_. The letterhead gets an empty layout as its place,
// as there is no company to show yet.
void CompanyEditorScreen::buildForm()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(makeHeader());
    column->addWidget(makeModulesCard());
    column->addWidget(makeDetailsCard());
    // The letterhead of a loaded company.
    letterheadSlot_ = new QVBoxLayout;
    letterheadSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(letterheadSlot_);
    column->addWidget(makeDesignCard());
    bottomSave_ = new QPushButton;
    bottomSave_->setObjectName(QStringLiteral("saveBottom"));
    bottomSave_->setProperty("variant", QStringLiteral("filled"));
    bottomSave_->setCursor(Qt::PointingHandCursor);
    bottomSave_->setIcon(iconOf(AppIcon::save, onFilledColour, 18));
    column->addWidget(bottomSave_, 0, Qt::AlignRight);
    column->addStretch(1);

    // save() is a coroutine that shows its own messages and leaves the page itself, so the result
    // is ignored here.
    for (QPushButton* button : {save_, bottomSave_})
        connect(button, &QPushButton::clicked, this, [this] { QCoro::connect(save(), this, [](bool) {}); });
    installFormKeys(content, save_);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("editorScroll"));
    // place() repeats this 760 when it works out how much room the rows of fields have; the two
    // must change together.
    scroll->setWidget(new PageBody(content, 760));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Page 0 is the form and page 1 the not-in-office state. build() selects them by number and
    // retranslate() fetches page 1 by number, so the order of the addWidget calls matters.
    pages_ = new QStackedWidget;
    pages_->addWidget(scroll);
    auto* absent = new QWidget;
    absent->setObjectName(QStringLiteral("notInOfficePage"));
    auto* absentColumn = new QVBoxLayout(absent);
    absentColumn->setContentsMargins(0, 0, 0, 0);
    absentColumn->addStretch(1);
    pages_->addWidget(absent);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
}

// The page header with the fiscal and save buttons.
QWidget* CompanyEditorScreen::makeHeader()
{
    fiscal_ = new QPushButton;
    fiscal_->setObjectName(QStringLiteral("fiscal"));
    fiscal_->setProperty("variant", QStringLiteral("outlined"));
    fiscal_->setCursor(Qt::PointingHandCursor);
    fiscal_->setIcon(iconOf(AppIcon::qrCode, AppTheme::of(this).colors().primary, 18));
    // Hidden until build() sees a loaded company, since the fiscal route needs that company's id.
    fiscal_->setVisible(false);
    connect(fiscal_, &QPushButton::clicked, this, [this] {
        // The id is read at the click, not when the button is made, because at that time no
        // company is loaded.
        if (loadedCompany_)
            goNamed(toName(AppRoute::companyFiscal), {{QStringLiteral("companyId"), loadedCompany_->id}});
    });
    save_ = new QPushButton;
    save_->setObjectName(QStringLiteral("save"));
    save_->setProperty("variant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    save_->setIcon(iconOf(AppIcon::save, onFilledColour, 18));
    // One action holding both buttons: the header shows its actions itself, so the fiscal button's
    // own visibility is kept inside the holder.
    auto* headerActions = new QWidget;
    auto* actionsRow = new QHBoxLayout(headerActions);
    actionsRow->setContentsMargins(0, 0, 0, 0);
    actionsRow->setSpacing(8);
    actionsRow->addWidget(fiscal_);
    actionsRow->addWidget(save_);
    // The callback is the header's way back to the list of companies; it drops unsaved edits
    // without asking.
    header_ = new PageHeader(QString(), QString(), [this] { goNamed(toName(AppRoute::companies)); }, {headerActions});
    return header_;
}

// The modules the company uses.
AppCard* CompanyEditorScreen::makeModulesCard()
{
    auto* modulesBody = new QWidget;
    auto* modulesColumn = new QVBoxLayout(modulesBody);
    modulesColumn->setContentsMargins(0, 0, 0, 0);
    modulesColumn->setSpacing(4);
    modulesTitle_ = styledLabel(QString(), "titleMedium");
    modulesLine_ = wrapped("bodySmall", "muted");
    // The picker reports a changed list, the screen keeps it in moduleSet_ and hands it back for
    // display. moduleSet_ is what formCompany() reads, so a change that skipped this callback
    // would not be saved. The units editor and the design panel work the same way with unitList_
    // and designValue_.
    modules_ = new ModulePicker(moduleSet_, [this](QList<CompanyModule> modules) {
        moduleSet_ = std::move(modules);
        modules_->setSelected(moduleSet_);
    });
    modules_->setObjectName(QStringLiteral("modules"));
    modulesColumn->addWidget(modulesTitle_);
    modulesColumn->addWidget(modulesLine_);
    modulesColumn->addSpacing(10);
    modulesColumn->addWidget(modules_);
    auto* modulesCard = new AppCard(modulesBody);
    modulesCard->setObjectName(QStringLiteral("modulesCard"));
    return modulesCard;
}

// The company's details: name and legal form, sector, units, tax regime and the fields in rows.
AppCard* CompanyEditorScreen::makeDetailsCard()
{
    auto* details = new QWidget;
    auto* detailsColumn = new QVBoxLayout(details);
    detailsColumn->setContentsMargins(0, 0, 0, 0);
    detailsColumn->setSpacing(14);
    detailsTitle_ = styledLabel(QString(), "titleMedium");
    detailsColumn->addWidget(detailsTitle_);

    // Choosing a business in this field leads to onPicked(), which fills in other fields of the
    // form from it.
    name_ = new ArbkNameField(QString(), {}, [this](const ArbkBusiness& business) { onPicked(business); }, false);
    name_->setObjectName(QStringLiteral("name"));
    // The inner text field joins the map under "name", so validation and formCompany() reach it
    // like the others.
    fields_.insert(QStringLiteral("name"), name_->field());
    for (const QString& key : fieldKeys()) {
        // A plain field made here would replace the one just registered, and the name typed by the
        // user would no longer be read.
        if (key == QLatin1String("name"))
            continue;
        auto* field = new TextFormField;
        field->setObjectName(key);
        fields_.insert(key, field);
    }
    // Hints only suggest a keyboard to the input method and refuse nothing; the checks set in
    // retranslate() are what stop a wrong number.
    for (const char* key : {"nui", "fiscal"})
        fields_.value(QString::fromLatin1(key))->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    fields_.value(QStringLiteral("email"))->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    fields_.value(QStringLiteral("phone"))->input()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    fields_.value(QStringLiteral("prefix"))->input()->setPlaceholderText(QStringLiteral("F-"));

    // Each row is also kept in rows_, where place() finds it to turn it from horizontal to
    // vertical. A row of fields added without this helper would stay side by side on a narrow
    // window. The numbers are stretch factors: address 2 and city 1 share the spare width two to
    // one, and 0 takes no part in it.
    const auto row = [this](std::initializer_list<std::pair<QWidget*, int>> parts) {
        auto* layout = new QBoxLayout(QBoxLayout::LeftToRight);
        layout->setSpacing(12);
        for (const auto& [widget, stretch] : parts)
            layout->addWidget(widget, stretch, Qt::AlignTop);
        rows_.append(layout);
        return layout;
    };

    legalFormLabel_ = styledLabel(QString(), "labelLarge", "muted");
    legalForm_ = new QComboBox;
    legalForm_->setObjectName(QStringLiteral("legalForm"));
    for (const QString& form : directoryLegalForms())
        legalForm_->addItem(form, form);
    QWidget* legal = labelled(legalFormLabel_, legalForm_);
    // place() looks this column up by its object name to free or fix its width, so a rename has to
    // be made there as well.
    legal->setObjectName(QStringLiteral("legalFormColumn"));
    legal->setFixedWidth(150);
    // The label of the automatic tax regime names the legal form's consequence, so it is rewritten
    // when the form changes. The connection comes after the items are added, which keeps the
    // filling of the box from triggering it.
    connect(legalForm_, &QComboBox::currentIndexChanged, this, [this] { showRegimeLabels(); });
    detailsColumn->addLayout(row({{name_, 1}, {legal, 0}}));

    sectorLabel_ = styledLabel(QString(), "labelLarge", "muted");
    sector_ = new QComboBox;
    sector_->setObjectName(QStringLiteral("sector"));
    // Items start with data only; retranslate() derives each text from the data, so the stored
    // code never depends on the language.
    for (const QString& sector : sectors)
        sector_->addItem(QString(), sector);
    sectorHelp_ = wrapped("bodySmall", "muted");
    sectorHelp_->setObjectName(QStringLiteral("sectorHelp"));
    QWidget* sectorBlock = labelled(sectorLabel_, sector_);
    sectorBlock->layout()->addWidget(sectorHelp_);
    detailsColumn->addWidget(sectorBlock);

    // The list is kept with its blank cards, so a card just added does not vanish while it is
    // being filled; formCompany() leaves the blank ones out.
    units_ = new UnitsEditor(unitList_, [this](QList<BusinessUnit> units) {
        unitList_ = std::move(units);
        units_->setUnits(unitList_);
    }, UnitsEditor::Options {});
    units_->setObjectName(QStringLiteral("unitsEditor"));
    detailsColumn->addWidget(units_);

    regimeLabel_ = styledLabel(QString(), "labelLarge", "muted");
    regime_ = new QComboBox;
    regime_->setObjectName(QStringLiteral("taxRegime"));
    for (const TaxRegime regime : regimes)
        regime_->addItem(QString(), toName(regime));
    regimeHelp_ = wrapped("bodySmall", "muted");
    regimeHelp_->setObjectName(QStringLiteral("regimeHelp"));
    QWidget* regimeBlock = labelled(regimeLabel_, regime_);
    regimeBlock->layout()->addWidget(regimeHelp_);
    detailsColumn->addWidget(regimeBlock);

    const auto f = [this](const char* key) -> QWidget* { return fields_.value(QString::fromLatin1(key)); };
    detailsColumn->addLayout(row({{f("trade"), 1}, {f("representative"), 1}}));
    detailsColumn->addLayout(row({{f("nui"), 1}, {f("fiscal"), 1}, {f("vat"), 1}}));
    // The row is given the new value by its callback. The lambda reads vatRow_ when it is called,
    // so it reaches whichever row is current after retranslate() has replaced this one.
    vatRow_ = new AppToggleRow(QString(), QString(), true, [this](bool on) { vatRow_->setValue(on); });
    vatRow_->setObjectName(QStringLiteral("vatRegistered"));
    detailsColumn->addWidget(vatRow_);
    detailsColumn->addLayout(row({{f("address"), 2}, {f("city"), 1}}));
    detailsColumn->addLayout(row({{f("email"), 1}, {f("phone"), 1}}));
    // The same 120 that place() sets again whenever the rows stand side by side.
    f("prefix")->setFixedWidth(120);
    detailsColumn->addLayout(row({{f("bank"), 1}, {f("iban"), 2}, {f("prefix"), 0}}));
    auto* detailsCard = new AppCard(details);
    detailsCard->setObjectName(QStringLiteral("detailsCard"));
    return detailsCard;
}

// The invoice design: the footer text and the design panel.
AppCard* CompanyEditorScreen::makeDesignCard()
{
    auto* designBody = new QWidget;
    auto* designColumn = new QVBoxLayout(designBody);
    designColumn->setContentsMargins(0, 0, 0, 0);
    designColumn->setSpacing(6);
    designTitle_ = styledLabel(QString(), "titleMedium");
    designColumn->addWidget(designTitle_);
    designColumn->addSpacing(6);
    footerLabel_ = styledLabel(QString(), "labelLarge", "muted");
    designColumn->addWidget(footerLabel_);
    footer_ = new QPlainTextEdit;
    footer_->setObjectName(QStringLiteral("footer"));
    // Tab moves on to the next input, as in the one-line fields, instead of typing a tab into the
    // footer.
    footer_->setTabChangesFocus(true);
    const int lineHeight = footer_->fontMetrics().lineSpacing();
    // Room for about three lines, whatever the font: a line spacing of 17 gives 3 * 17 + 22 = 73
    // pixels. Longer text scrolls.
    footer_->setFixedHeight(3 * lineHeight + 22);
    designColumn->addWidget(footer_);
    footerHelp_ = wrapped("bodySmall", "muted");
    designColumn->addWidget(footerHelp_);
    designColumn->addSpacing(10);
    // A new company has no current_, so the panel is told there is no logo; for a loaded one the
    // newest stored record decides.
    design_ = new InvoiceDesignPanel(designValue_, false, [this](InvoiceDesign design) {
        designValue_ = std::move(design);
        design_->setDesign(designValue_, current_ && current_->hasLogo());
    });
    design_->setObjectName(QStringLiteral("designPanel"));
    designColumn->addWidget(design_);
    auto* designCard = new AppCard(designBody);
    designCard->setObjectName(QStringLiteral("designCard"));
    return designCard;
}

// Runs on the first build and again at each change of language. It changes labels, help texts and
// checks but leaves what the user typed or chose, so the language can switch in the middle of an
// edit.
void CompanyEditorScreen::retranslate(const AppL10n& t)
{
    // Shared by the checks set below, which outlive this call; the last check to be replaced or
    // destroyed frees it.
    const auto validators = std::make_shared<Validators>(lookupAppL10n(t.localeName()));
    fiscal_->setText(QStringLiteral("Velmorin"));
    const QString saveText = t.translate("CompanyEditorScreen", "Save");
    save_->setText(saveText);
    bottomSave_->setText(saveText);
    modulesTitle_->setText(t.translate("CompanyEditorScreen", "Modules"));
    modulesLine_->setText(t.translate("CompanyEditorScreen", "The menu follows the modules."));
    detailsTitle_->setText(t.translate("CompanyEditorScreen", "Company details"));

    name_->setLabel(t.translate("CompanyEditorScreen", "Company name"));
    // The name is the one text that must not be blank.
    name_->setCheck([validators](const QString& text) { return validators->required(text); });
    const QList<std::pair<const char*, QString>> labels {
        {"nui", QStringLiteral("NUI")},
        {"fiscal", t.translate("CompanyEditorScreen", "Fiscal number")},
        {"vat", t.translate("CompanyEditorScreen", "VAT number")},
        {"address", t.translate("CompanyEditorScreen", "Address")},
        {"city", t.translate("CompanyEditorScreen", "City")},
        {"email", QStringLiteral("Email")},
        {"phone", t.translate("CompanyEditorScreen", "Phone")},
        {"bank", t.translate("CompanyEditorScreen", "Bank")},
        {"iban", QStringLiteral("IBAN")},
        {"prefix", t.translate("CompanyEditorScreen", "Invoice prefix")},
        {"trade", t.translate("CompanyEditorScreen", "Trade name")},
        {"representative", t.translate("CompanyEditorScreen", "Representative")},
    };
    for (const auto& [key, label] : labels)
        fields_.value(QString::fromLatin1(key))->setLabel(label);
    // Blank passes: a company may not have its numbers yet.
    for (const char* key : {"nui", "fiscal"})
        fields_.value(QString::fromLatin1(key))->setCheck([validators](const QString& text) { return validators->businessNumber(text); });

    legalFormLabel_->setText(t.translate("CompanyEditorScreen", "Legal form"));
    sectorLabel_->setText(t.translate("CompanyEditorScreen", "Line of business"));
    // Goes through the box's items rather than the list of sectors, so a value added by
    // chooseData() is covered too.
    for (int i = 0; i < sector_->count(); ++i)
        sector_->setItemText(i, sectorLabel(t, sector_->itemData(i).toString()));
    sectorHelp_->setText(t.translate("CompanyEditorScreen", "A pharmacy gets expiry dates and batches on purchases and an alert three months before a medicine expires (expired products "
        "must be destroyed, Law 04/L-190, art. 15). A gun shop gets the weapon's serial number and category on each sale and the buyer's "
        "ID and acquisition permit; every firearm sale is reported to the Police within 5 days (Law 05/L-022, art. 13). A rent-a-car gets "
        "the fleet, the rental contract as UA MIPT 11/2023 asks and a fiscal coupon on every return."));
    regimeLabel_->setText(t.translate("CompanyEditorScreen", "Tax regime"));
    regimeHelp_->setText(t.translate("CompanyEditorScreen", "Real income: CIT 10 % on profit, QL and CD. Presumptive: 3 % (trade) or 9 % (services) of turnover up to 50 000 € a year, IL and "
        "PD. A company in VAT or past 30 000 € is on real income; a B.I. may stay presumptive. The voluntary switch to real income is "
        "applied for from 1 January to 28 February."));
    showRegimeLabels();
    // The switch row takes its label when it is made: a new row in the language, at the old one's place.
    auto* vat = new AppToggleRow(t.translate("CompanyEditorScreen", "Registered for VAT"), QString(),
                                 vatRow_->toggle()->value(), [this](bool on) { vatRow_->setValue(on); });
    vat->setObjectName(QStringLiteral("vatRegistered"));
    // replaceWidget() puts the new row in the old one's place and returns the old layout item,
    // which the caller then owns and has to delete. The old widget is not deleted with it, hence
    // the separate delete below. Its toggle was read before this, so the user's choice moves over.
    delete vatRow_->parentWidget()->layout()->replaceWidget(vatRow_, vat);
    delete vatRow_;
    vatRow_ = vat;

    designTitle_->setText(t.translate("CompanyEditorScreen", "Invoice design"));
    footerLabel_->setText(t.translate("CompanyEditorScreen", "Invoice footer"));
    footerHelp_->setText(t.translate("CompanyEditorScreen", "Payment terms, a thank-you, legal text. Printed on every invoice."));

    // The not-in-office page carries its texts from when it is made.
    QLayout* absent = pages_->widget(1)->layout();
    delete notInOffice_;
    notInOffice_ = notInOfficeState(t, this);
    absent->addWidget(new PageBody(notInOffice_, 760));
    static_cast<QVBoxLayout*>(absent)->addStretch(1);
}

// Takes in the language, then the company, then the stored record, and last sets the title, the
// page and the buttons from the result. It can run many times during an edit, so nothing in it may
// write stored values over typed ones once the form is loaded.
void CompanyEditorScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    controllerBusy_ = ref.watch(companiesControllerProvider).isLoading();
    const AsyncValue<QList<Company>> companies = ref.watch(companiesStreamProvider);
    if (language_ != l10n->localeName()) {
        // Set before retranslate(), because showRegimeLabels() returns without doing anything
        // while language_ is empty.
        language_ = l10n->localeName();
        retranslate(*l10n);
    }
    if (companyId_) {
        // Stays true once set. It tells a list that has not arrived yet, where the form simply
        // waits, from one that arrived without this company.
        if (companies.hasValue())
            listDelivered_ = true;
        // Until the list is there an empty one is passed: load() finds nothing, leaves loaded_
        // false and tries again on the next build.
        load(companies.valueOr({}));
    } else {
        load({});
    }
    if (loadedCompany_) {
        // The stored record as this program knows it newest: the letterhead shows a logo stored
        // meanwhile, and the design panel offers the logo once there is one.
        current_ = ref.notifier(companiesControllerProvider).newestCompany(loadedCompany_->id).value_or(*loadedCompany_);
        // Made once and then only updated, so the card keeps its own state between builds. A new
        // company never gets one.
        if (!letterhead_) {
            letterhead_ = new LetterheadCard(*current_);
            letterheadSlot_->addWidget(letterhead_);
        } else {
            letterhead_->setCompany(*current_);
        }
        // Passes the design being edited, not the stored one: a refresh may change whether a logo
        // is offered but must not undo the user's choices.
        design_->setDesign(designValue_, current_->hasLogo());
    }
    // The title keeps the name the company had when loaded, even while another is being typed.
    const QString title = loadedCompany_ ? loadedCompany_->name : l10n->translate("CompanyEditorScreen", "Add company");
    fiscal_->setVisible(loadedCompany_.has_value());
    header_->setTitle(title);
    pages_->setCurrentIndex(showsNotInOffice() ? 1 : 0);
    refreshButtons();
}

// True only for an edit whose company was missing from a delivered list. With id "c7" and a list
// of "c1" and "c2" the page shows; if "c7" arrives later, load() fills the form and this turns
// false again.
bool CompanyEditorScreen::showsNotInOffice() const { return companyId_ && !loaded_ && listDelivered_; }

// Fills the form at most once. Without the check on loaded_, each new delivery of the list would
// write the stored values over the user's unsaved edits. A new company counts as loaded at once,
// with the start values the widgets already have.
void CompanyEditorScreen::load(const QList<Company>& companies)
{
    if (loaded_)
        return;
    if (!companyId_) {
        loaded_ = true;
        return;
    }
    for (const Company& company : companies) {
        if (company.id == *companyId_) {
            // This copy is the base that save() compares with; replacing it later would make other
            // users' changes look like the user's own.
            loadedCompany_ = company;
            loaded_ = true;
            fill(company);
            return;
        }
    }
}

// The list below follows fieldKeys() position by position: index 8 is "bank" and takes bankName,
// index 9 is "iban" and takes iban. A value out of place would land in the wrong field and be
// stored there at the next save.
void CompanyEditorScreen::fill(const Company& company)
{
    const QStringList values {company.name,     company.nui,   company.fiscalNumber,  company.vatNumber, company.address,
                              company.city,     company.email, company.phone,         company.bankName,  company.iban,
                              company.invoicePrefix, company.tradeName, company.representative};
    // Starts at 1 because the name, at index 0, goes through the name field's own setter below.
    for (int i = 1; i < fieldKeys().size(); ++i)
        fields_.value(fieldKeys().at(i))->setText(values.at(i));
    name_->setStoredText(company.name);
    footer_->setPlainText(company.invoiceFooter);
    vatRow_->setValue(company.isVatRegistered);
    chooseData(legalForm_, company.legalForm);
    chooseData(sector_, company.sector);
    // presumptiveTrade selects index 2. A regime not in the list gives -1, which leaves the box
    // without a choice, and formCompany() then reads it as auto_.
    regime_->setCurrentIndex(int(regimes.indexOf(company.taxRegime)));
    unitList_ = company.units;
    units_->setUnits(unitList_);
    moduleSet_ = company.modules;
    modules_->setSelected(moduleSet_);
    designValue_ = company.invoiceDesign;
    design_->setDesign(designValue_, company.hasLogo());
    // Called outright, since choosing the legal form that was already selected emits no change
    // signal.
    showRegimeLabels();
}

// The number is replaced even when the business brings an empty one, while the city is kept if no
// municipality is given. The legal form is worked out from the kind and the name, and is added to
// the box if not offered there.
void CompanyEditorScreen::onPicked(const ArbkBusiness& business)
{
    fields_.value(QStringLiteral("nui"))->setText(business.nui);
    if (!business.municipality.isEmpty())
        fields_.value(QStringLiteral("city"))->setText(business.municipality);
    chooseData(legalForm_, CompanyImport::legalForm(business.kind, business.name));
}

// Rewrites only the item texts, so the selected regime stays. It uses the legal form's data:
// "B.I." turns the first label into the presumptive wording, any other form into real income.
void CompanyEditorScreen::showRegimeLabels()
{
    // Before the first build there is no language to write in; retranslate() calls this again once
    // there is.
    if (language_.isEmpty())
        return;
    const auto l10n = lookupAppL10n(language_);
    for (int i = 0; i < regimes.size(); ++i)
        regime_->setItemText(i, regimeLabel(*l10n, regimes.at(i), legalForm_->currentData().toString()));
}

// Has to be called after any change to the three flags it reads, as build() and save() do; the
// buttons do not follow them by themselves.
void CompanyEditorScreen::refreshButtons()
{
    // An edit saves only the company it has loaded: never a new company from a stale link.
    const bool enabled = !controllerBusy_ && !saving_ && loaded_;
    save_->setEnabled(enabled);
    bottomSave_->setEnabled(enabled);
}

// The width is known only here, so the rows are arranged anew at every resize.
void CompanyEditorScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    place();
}

void CompanyEditorScreen::place()
{
    // The details card's content is the page column less the page padding and the card's.
    const int column = std::min(width() - 64, 760) - 32;
    const bool beside = column >= rowsBeside;
    for (QBoxLayout* row : rows_)
        row->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (QWidget* prefix = fields_.value(QStringLiteral("prefix"))) {
        // Stacked, the field gives up its fixed width and may fill the line; QWIDGETSIZE_MAX is
        // Qt's value for no upper limit.
        prefix->setMinimumWidth(beside ? 120 : 0);
        prefix->setMaximumWidth(beside ? 120 : QWIDGETSIZE_MAX);
    }
    if (QWidget* legal = findChild<QWidget*>(QStringLiteral("legalFormColumn"))) {
        legal->setMinimumWidth(beside ? 150 : 0);
        legal->setMaximumWidth(beside ? 150 : QWIDGETSIZE_MAX);
    }
}

// Starts from a default Company, so whatever the form does not show, such as the logo path, is at
// its default here. For a stored company the result must not be saved directly: save() copies just
// the form's fields from it onto the full record. A new company has no id yet; save() gives it
// one.
Company CompanyEditorScreen::formCompany() const
{
    const auto text = [this](const char* key) { return fields_.value(QString::fromLatin1(key))->text(); };
    Company company;
    if (loadedCompany_) {
        company.id = loadedCompany_->id;
        company.firmId = loadedCompany_->firmId;
    }
    company.name = text("name");
    company.nui = text("nui");
    company.fiscalNumber = text("fiscal");
    company.vatNumber = text("vat");
    company.address = text("address");
    company.city = text("city");
    company.email = text("email");
    company.phone = text("phone");
    company.bankName = text("bank");
    company.iban = text("iban");
    company.invoicePrefix = text("prefix");
    company.tradeName = text("trade");
    company.representative = text("representative");
    company.invoiceFooter = footer_->toPlainText();
    company.isVatRegistered = vatRow_->toggle()->value();
    // Reads the item's data, not its text, so the stored value is the same in every language.
    company.legalForm = legalForm_->currentData().toString();
    company.sector = sector_->currentData().toString();
    // A unit card left blank is no unit.
    for (const BusinessUnit& unit : unitList_)
        if (!unit.isEmpty())
            company.units.append(unit);
    // Index -1, no choice, falls back to auto_.
    company.taxRegime = regimes.value(regime_->currentIndex(), TaxRegime::auto_);
    company.modules = moduleSet_;
    company.invoiceDesign = designValue_;
    return company;
}

// Gives true once the company is stored, added or applied for, and false when nothing was started
// or the attempt failed. Everything needed after the wait is copied into locals first, because the
// user may leave the page and destroy this screen while the controller works.
QCoro::Task<bool> CompanyEditorScreen::save()
{
    // Disabled buttons are not enough, since this method can be called without them; saving_ stops
    // a repeated call while the earlier one is still waiting.
    if (saving_ || controllerBusy_ || !loaded_)
        co_return false;
    // These are the three fields that retranslate() gives a check, so the others are accepted as
    // typed.
    if (!validateAll({fields_.value(QStringLiteral("name")), fields_.value(QStringLiteral("nui")), fields_.value(QStringLiteral("fiscal"))}))
        co_return false;
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return false;
    // Becomes null when the screen is destroyed. After a co_await the members may be reached only
    // through it, and only once it has been tested.
    const QPointer<CompanyEditorScreen> self(this);
    const auto l10n = container->read(appL10nProvider);
    const Company form = formCompany();
    const std::optional<Company> loaded = loadedCompany_;
    const bool fromWelcome = fromWelcome_;
    // The controller lives while it is watched; this keeps it (and its error) for the whole save.
    const ProviderSubscription keep = container->listen(companiesControllerProvider, [](const AsyncValue<Void>&) {});
    CompaniesController& controller = container->notifier(companiesControllerProvider);
    // Set after the early returns above, so none of them can leave the buttons locked.
    saving_ = true;
    refreshButtons();

    bool done = false;
    bool sent = false;
    if (loaded) {
        // The fields the user changed in the form, on the record as stored now: the logo, stamp,
        // signature, presets, archived flag and any field another user saved since the form was
        // loaded stay as they are.
        Company typed = *loaded;
        takeFormFields(typed, form);
        // Falls back to the loaded record when the controller knows no newer one; the merge then
        // changes nothing but the user's own edits.
        const Company current = controller.newestCompany(loaded->id).value_or(*loaded);
        // A field changed both here and elsewhere keeps the form's version, which the save then
        // refuses as stale.
        Company record = mergedOnto(CompanyCodec(), *loaded, typed, current).value_or(typed);
        record.logoPath = current.logoPath; // read and carried, not part of the row written
        QCoro::Task<bool> saving = controller.saveCompany(record);
        done = co_await saving;
    } else if (container->read(applyModeProvider)) {
        // Tells the application apart: the user's own business from the welcome journey, or a
        // client's company.
        const QString kind = fromWelcome ? QStringLiteral("own") : QStringLiteral("client");
        QCoro::Task<bool> applying = controller.apply(form, kind);
        done = co_await applying;
        // Only picks the wording of the success message below; a failed application returns before
        // it is read.
        sent = true;
    } else {
        // One id for every attempt: a save that failed after the company was written completes
        // that company when tried again instead of adding a second one.
        if (draftId_.isEmpty())
            draftId_ = newId();
        Company draft = form;
        // formCompany() leaves a new company without an id, so the draft takes the one kept for
        // all attempts.
        draft.id = draftId_;
        QCoro::Task<std::optional<QString>> adding = controller.add(draft);
        const std::optional<QString> id = co_await adding;
        // No id in the answer means the company was not added. draftId_ stays for the next try.
        done = id.has_value();
    }
    // The screen is gone, so there is nowhere to show a message and no page to leave; the caller
    // still learns the outcome.
    if (!self)
        co_return done;
    // Unlocked before the outcome is handled, so that after a failure the user can correct the
    // form and save again.
    self->saving_ = false;
    self->refreshButtons();
    if (!done) {
        self->failed(l10n);
        co_return false;
    }
    // The last write before navigating counts: an ordinary save leaves the flag false, while the
    // welcome journey sets it true again just before going to its route.
    container->notifier(freshSignUpProvider).setValue(false);
    showSnackBar(self, sent ? l10n->translate("CompanyEditorScreen", "Application sent. The company is created once approved.")
                            : l10n->translate("CompanyEditorScreen", "Company saved"));
    if (fromWelcome) {
        container->notifier(freshSignUpProvider).setValue(true);
        self->goNamed(toName(AppRoute::welcome));
    } else {
        // An edit returns to the list it came from; a company added or applied for leads home.
        self->goNamed(toName(loaded ? AppRoute::companies : AppRoute::home));
    }
    co_return true;
}

// Explains a failed save by the controller's error if it has one, then by a missing sign-in, and
// otherwise in general words. It has to run while save() still holds its subscription, which keeps
// that error readable.
void CompanyEditorScreen::failed(const std::shared_ptr<const AppL10n>& l10n)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    // The form stays as typed; the message says why it was not stored.
    const AsyncValue<Void> state = container->read(companiesControllerProvider);
    QString why;
    if (state.hasError())
        why = errorMessageOf(state.errorPtr());
    else if (!container->read(currentUserProvider))
        why = l10n->translate("CompanyEditorScreen", "you are not signed in");
    else
        why = l10n->translate("CompanyEditorScreen", "it was not stored");
    showSnackBar(this, l10n->translate("CompanyEditorScreen", "Save") + QStringLiteral(": ") + why);
}

// Without a provider container there is no router to ask, and the call does nothing.
void CompanyEditorScreen::goNamed(const QString& route, const QMap<QString, QString>& parameters)
{
    if (ProviderContainer* container = providerContainerOf(this))
        container->read(goRouterProvider)->goNamed(route, parameters);
}

} // namespace merivane
