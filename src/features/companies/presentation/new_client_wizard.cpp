/*
 * Leads the user through identity, contact, finances and summary, then either sends an application
 * or creates the company, depending on applyModeProvider. All four pages are built in the
 * constructor and live as long as the wizard, so company() and summaryRows() read the fields
 * directly. showStep changes the page, next() checks only the step being left, and refresh()
 * brings buttons and visibility in line with the members, so it must follow a change to them.
 * create() is a coroutine that can outlast the wizard and looks after every wait whether it is
 * still open. showNewClientWizard makes the dialog, waits for its end and deletes it.
 */
#include "features/companies/presentation/new_client_wizard.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/window_overlay.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/business_units/presentation/certificate_picker.h"
#include "features/business_units/presentation/units_editor.h"
#include "features/firm/data/banks_repository.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/domain/company_import.h"
#include "features/firm/domain/company_directory.h"
#include "features/law/domain/default_banks.h"
#include "features/companies/actions/companies_controller.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoro/QCoroSignal>

namespace merivane {

namespace {

inline constexpr AppIcon groupAdd = AppIcon(0xe7f0);


// An empty part takes its separator with it: a street without a city gives just the street, and
// two empty parts give an empty string.
QString joinedNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(separator);
}

// A stretch of 0 leaves a widget at its own width, as the legal form is; the others share the rest
// by their numbers. Top alignment keeps the fields level when one is taller than its neighbour.
QWidget* fieldRow(std::initializer_list<std::pair<QWidget*, int>> fields, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (const auto& [widget, stretch] : fields)
        layout->addWidget(widget, stretch, Qt::AlignTop);
    return row;
}

// The four step names under their markers, joined by lines: done steps ticked, the current one
// numbered in an accent ring, later ones numbered and muted.
class Stepper : public QWidget {
public:
    Stepper(QStringList names, QWidget* parent)
        : QWidget(parent)
        , names_(std::move(names))
    {
        setObjectName(QStringLiteral("stepper"));
        // The names are drawn from 36 down and are 20 high, so they end at 56; a larger marker or
        // name box needs a larger height here.
        setFixedHeight(58);
    }
    void setCurrent(int current)
    {
        current_ = current;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        const AppColors& c = theme.colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int count = int(names_.size());
        const double slot = double(width()) / count;
        constexpr double marker = 30;
        // One line fewer than there are steps, each ending 4 short of the markers. With slots of
        // 200 the first runs from 100 + 19 = 119 to 300 - 19 = 281. It takes the primary colour
        // once the step at its left is done.
        for (int i = 0; i + 1 < count; ++i) {
            painter.setPen(QPen(i < current_ ? c.primary : c.outlineVariant, 2));
            painter.drawLine(QPointF(slot * i + slot / 2 + marker / 2 + 4, marker / 2), QPointF(slot * (i + 1) + slot / 2 - marker / 2 - 4, marker / 2));
        }
        const QFont number = theme.text().labelLarge.font();
        const QFont name = theme.text().labelMedium.font();
        for (int i = 0; i < count; ++i) {
            // Starting 1 below the top leaves room for the outer half of the current step's ring,
            // which is 2 wide.
            const QRectF circle(slot * i + slot / 2 - marker / 2, 1, marker - 2, marker - 2);
            if (i < current_) {
                paintCheckDisc(painter, circle, c.primary, c.onPrimary, 18);
            } else {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(i == current_ ? c.primary : c.outlineVariant, i == current_ ? 2 : 1.5));
                painter.drawEllipse(circle);
                painter.setFont(number);
                painter.setPen(i == current_ ? c.onSurface : c.onSurfaceVariant);
                painter.drawText(circle, Qt::AlignCenter, QString::number(i + 1));
            }
            painter.setFont(name);
            painter.setPen(i == current_ ? c.onSurface : c.onSurfaceVariant);
            // A name is cut 4 short of its slot, so long translations cannot run into each other.
            painter.drawText(QRectF(slot * i, marker + 6, slot, 20), Qt::AlignHCenter | Qt::AlignTop,
                             QFontMetrics(name).elidedText(names_.at(i), Qt::ElideRight, int(slot) - 4));
        }
    }

private:
    QStringList names_;
    int current_ = 0;
};

// A step's column of parts, clear of the scroll bar at its right.
QVBoxLayout* stepColumn(QWidget* page, int spacing)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(spacing);
    return column;
}

// Makes a page scroll vertically only: the page follows the viewport's width, so its wrapped
// labels break instead of running out at the right. The scroll area takes ownership of the page,
// which is why the step methods can create it without a parent.
QScrollArea* scrolling(QWidget* page)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which switches the page's background filling on; set earlier,
    // it would be undone and the panel's colour covered.
    page->setAutoFillBackground(false);
    return scroll;
}

// The wizard's window: covers the window it opens over, darkened, with the wizard's panel in the
// middle (at most 820 × 720, 24 inside) or, below 760 of width, over all of it (12 inside). A
// click on the darkened part closes it.
class WizardDialog : public WindowOverlay {
public:
    explicit WizardDialog(QWidget* window)
        : WindowOverlay(window, QStringLiteral("newClientWizardDialog"), QStringLiteral("wizardPanel"))
    {
    }

protected:
    void placePanel() override
    {
        // The host window's width decides; the overlay's own width serves only when there is no
        // host.
        const bool compact = ResponsiveContext::isCompactWidth(hostWindow() ? hostWindow()->width() : width());
        // The margins belong to the panel's layout, so that layout must be installed before the
        // panel is placed.
        if (auto* layout = panel()->layout()) {
            const int inside = compact ? 12 : 24;
            layout->setContentsMargins(inside, inside, inside, inside);
        }
        if (compact) {
            panel()->setGeometry(rect());
        } else {
            // Keeps 24 free on each side: over a window of 800 × 600 the panel is 752 × 552 and
            // starts at (24, 24).
            const int w = qMin(820, width() - 48);
            const int h = qMin(720, height() - 48);
            panel()->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
        }
        setPanelFills(compact);
    }
};

} // namespace

// Matches anywhere in the name without regard to case and keeps the order of names. With nothing
// typed every name is offered, since each string contains the empty one.
QStringList bankSuggestions(const QStringList& names, const QString& typed)
{
    const QString wanted = typed.toLower();
    QStringList offered;
    for (const QString& name : names)
        if (name.contains(wanted, Qt::CaseInsensitive))
            offered.append(name);
    return offered;
}

NewClientWizard::NewClientWizard(QDialog* dialog, std::shared_ptr<const AppL10n> l10n, QWidget* parent)
    : ConsumerWidget(parent)
    , dialog_(dialog)
    , l10n_(std::move(l10n))
{
    setObjectName(QStringLiteral("newClientWizard"));
    // The localization is taken once, so the wizard keeps the language it was opened with. It is
    // dereferenced without a check and must not be null.
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* tile = new QLabel(glyphOf(groupAdd), this);
    tile->setFixedSize(44, 44);
    tile->setAlignment(Qt::AlignCenter);
    tile->setFont(iconFont(24));
    const AppTheme theme = AppTheme::of(this);
    QColor tint = theme.colors().primary;
    tint.setAlphaF(0.14);
    tile->setStyleSheet(QStringLiteral("color: %1; background: rgba(%2, %3, %4, %5); border-radius: 12px;")
                            .arg(theme.colors().primary.name())
                            .arg(tint.red())
                            .arg(tint.green())
                            .arg(tint.blue())
                            .arg(tint.alphaF()));
    header->addWidget(tile, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = styledLabel(t.translate("NewClientWizard", "New client"), "titleLarge", nullptr, this);
    subtitle_ = styledLabel(t.translate("NewClientWizard", "Add a business to the client directory."),
                            "bodySmall", "muted", this);
    subtitle_->setWordWrap(true);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("close"));
    close->setText(glyphOf(AppIcon::close));
    close->setFont(iconFont(20));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(t.translate("NewClientWizard", "Close"));
    connect(close, &QToolButton::clicked, this, [this] {
        if (dialog_)
            dialog_->reject();
    });
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);

    stepper_ = new Stepper({t.translate("NewClientWizard", "Identity"), t.translate("NewClientWizard", "Contact"),
                            t.translate("NewClientWizard", "Finances"), t.translate("NewClientWizard", "Summary")},
                           this);
    column->addWidget(stepper_);

    // The pages are added in the order of the step constants, because showStep uses the step
    // itself as the page index; the names given to the stepper follow the same order.
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("steps"));
    pages_->addWidget(scrolling(identityStep()));
    pages_->addWidget(scrolling(contactStep()));
    pages_->addWidget(scrolling(financeStep()));
    pages_->addWidget(scrolling(summaryStep()));
    column->addWidget(pages_, 1);
    column->addWidget(footer());
    // Last on purpose: showStep and the refresh() inside it touch the stepper, the pages, the
    // footer buttons and fields from several steps, all of which must exist by now.
    showStep(identity);
}

QWidget* NewClientWizard::identityStep()
{
    const AppL10n& t = *l10n_;
    // Captured by value in the checks below, which run long after this method has returned.
    const Validators validators(l10n_);
    auto* page = new QWidget;
    QVBoxLayout* column = stepColumn(page, 12);
    auto* heading = styledLabel(t.translate("NewClientWizard", "Who is the new client?"), "titleMedium", nullptr, page);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto* hint = styledLabel(t.translate("NewClientWizard", "Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not "
                                    "found? Type them yourself."),
                             "bodySmall", "muted", page);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    column->addWidget(hint);

    name_ = new ArbkNameField(t.translate("NewClientWizard", "Company name"),
                              [validators](const QString& text) { return validators.required(text); },
                              [this](const ArbkBusiness& business) { onPicked(business); }, true, page);
    name_->setObjectName(QStringLiteral("name"));
    column->addWidget(name_);

    nui_ = textFormField("nui", QStringLiteral("NUI"), page);
    // The validator and the length limit only bound what can be typed: digits, nine at most,
    // including unfinished numbers. Whether a number is acceptable is decided by the check below,
    // which lets an empty field pass because a client may have no NUI yet.
    nui_->input()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), nui_));
    nui_->input()->setMaxLength(9);
    nui_->input()->setPlaceholderText(QStringLiteral("81•••••••"));
    QFont mono = MonoTextStyle::mono(AppTheme::of(this).text()).font();
    mono.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    nui_->input()->setFont(mono);
    nui_->setCheck([validators](const QString& text) {
        return text.isEmpty() ? std::nullopt : validators.businessNumber(text);
    });
    auto* legal = new QWidget(page);
    auto* legalColumn = new QVBoxLayout(legal);
    legalColumn->setContentsMargins(0, 0, 0, 0);
    legalColumn->setSpacing(6);
    legalFormLabel_ = styledLabel(t.translate("NewClientWizard", "Legal form"), "labelLarge", "muted", legal);
    legalForm_ = new QComboBox(legal);
    legalForm_->setObjectName(QStringLiteral("legalForm"));
    legalForm_->addItems(directoryLegalForms());
    legalColumn->addWidget(legalFormLabel_);
    legalColumn->addWidget(legalForm_);
    legal->setFixedWidth(150);
    column->addWidget(fieldRow({{nui_, 1}, {legal, 0}}, page));
    column->addWidget(styledLabel(t.translate("NewClientWizard", "No NUI yet? Continue without it"),
                                  "bodySmall", "muted", page));

    // The editor reports a changed list and gets it back, so units_ stays the one copy that
    // next(), summaryRows() and company() read. The options given here are replaced by refresh(),
    // which knows the mode and whether errors are to be shown.
    unitsEditor_ = new UnitsEditor(units_, [this](QList<BusinessUnit> units) {
        units_ = std::move(units);
        unitsEditor_->setUnits(units_);
    }, UnitsEditor::Options {}, page);
    unitsEditor_->setObjectName(QStringLiteral("unitsEditor"));
    column->addWidget(unitsEditor_);
    column->addStretch(1);
    return page;
}

QWidget* NewClientWizard::contactStep()
{
    const AppL10n& t = *l10n_;
    const Validators validators(l10n_);
    auto* page = new QWidget;
    QVBoxLayout* column = stepColumn(page, 12);
    address_ = textFormField("address", t.translate("NewClientWizard", "Address"), page);
    city_ = textFormField("city", t.translate("NewClientWizard", "City"), page);
    column->addWidget(fieldRow({{address_, 2}, {city_, 1}}, page));
    email_ = textFormField("email", QStringLiteral("Email"), page);
    email_->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    // The e-mail is optional: blank or only spaces passes, anything else must be a valid address.
    // It is the one field of this step that next() checks.
    email_->setCheck([validators](const QString& text) {
        return text.trimmed().isEmpty() ? std::nullopt : validators.email(text);
    });
    phone_ = textFormField("phone", t.translate("NewClientWizard", "Phone"), page);
    column->addWidget(fieldRow({{email_, 1}, {phone_, 1}}, page));
    column->addStretch(1);
    return page;
}

QWidget* NewClientWizard::financeStep()
{
    const AppL10n& t = *l10n_;
    const Validators validators(l10n_);
    auto* page = new QWidget;
    QVBoxLayout* column = stepColumn(page, 12);
    // The switch stores its state in registeredForVat_ and calls refresh(), which sets the switch
    // again and enables or disables the VAT number field.
    vatRow_ = new AppToggleRow(t.translate("NewClientWizard", "Registered for VAT"), QString(), false,
                               [this](bool on) {
                                   registeredForVat_ = on;
                                   refresh();
                               },
                               false, page);
    vatRow_->setObjectName(QStringLiteral("vatRegistered"));
    column->addWidget(vatRow_);
    fiscalNumber_ = textFormField("fiscalNumber", t.translate("NewClientWizard", "Fiscal number"), page);
    // Held to the same rule as the NUI when filled in, and just as optional. The VAT number beside
    // it has no check.
    fiscalNumber_->setCheck([validators](const QString& text) {
        return text.isEmpty() ? std::nullopt : validators.businessNumber(text);
    });
    vatNumber_ = textFormField("vatNumber", t.translate("NewClientWizard", "VAT number"), page);
    column->addWidget(fieldRow({{fiscalNumber_, 1}, {vatNumber_, 1}}, page));
    bank_ = textFormField("bank", t.translate("NewClientWizard", "Bank"), page);
    // Starts with an empty model; build() fills it with the bank names and casts it back to
    // QStringListModel, so the model type must not change here alone. The list only suggests:
    // next() does not compare the typed bank with it.
    bankCompleter_ = new QCompleter(new QStringListModel(bank_), bank_);
    bankCompleter_->setObjectName(QStringLiteral("bankSuggestions"));
    bankCompleter_->setCaseSensitivity(Qt::CaseInsensitive);
    bankCompleter_->setFilterMode(Qt::MatchContains);
    bankCompleter_->setCompletionMode(QCompleter::PopupCompletion);
    bank_->input()->setCompleter(bankCompleter_);
    iban_ = textFormField("iban", QStringLiteral("IBAN"), page);
    column->addWidget(fieldRow({{bank_, 1}, {iban_, 2}}, page));
    column->addStretch(1);
    return page;
}

QWidget* NewClientWizard::summaryStep()
{
    const AppL10n& t = *l10n_;
    auto* page = new QWidget;
    QVBoxLayout* column = stepColumn(page, 14);
    summaryRows_ = new QWidget(page);
    summaryRows_->setObjectName(QStringLiteral("summaryRows"));
    auto* grid = new QGridLayout(summaryRows_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, 170);
    grid->setColumnStretch(1, 1);
    // One row for each entry of summaryRows(), in the same order. refreshSummary looks the labels
    // up by row and column without a null check, so an entry added there needs a row added here.
    for (int i = 0; i < 9; ++i) {
        auto* label = styledLabel(QString(), "bodySmall", "muted", summaryRows_);
        label->setFixedWidth(170);
        label->setWordWrap(true);
        auto* value = styledLabel(QString(), "bodyMedium", nullptr, summaryRows_);
        value->setObjectName(QStringLiteral("summary_%1").arg(i));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, i, 0, Qt::AlignTop);
        grid->addWidget(value, i, 1, Qt::AlignTop);
    }
    column->addWidget(summaryRows_);

    // Certificate, note and the review notice belong to an application only; refresh() hides this
    // part when the wizard creates the client directly.
    applyPart_ = new QWidget(page);
    auto* apply = new QVBoxLayout(applyPart_);
    apply->setContentsMargins(0, 0, 0, 0);
    apply->setSpacing(10);
    // As with the units, the picker reports and is given the value back; an empty report clears
    // the certificate. create() reads certificate_ only when it sends an application.
    certificatePicker_ = new CertificatePicker(std::nullopt, [this](std::optional<PickedCertificate> picked) {
        certificate_ = std::move(picked);
        certificatePicker_->setPicked(certificate_);
    }, applyPart_);
    certificatePicker_->setObjectName(QStringLiteral("certificate"));
    apply->addWidget(certificatePicker_);
    noteLabel_ = styledLabel(t.translate("NewClientWizard", "Note for Merivane"), "labelLarge", "muted", applyPart_);
    apply->addWidget(noteLabel_);
    note_ = twoLineField(QStringLiteral("note"), applyPart_);
    note_->setPlaceholderText(t.translate("NewClientWizard", "Anything we should know: two units, a new VAT number…"));
    apply->addWidget(note_);
    reviewLine_ = styledLabel(t.translate("NewClientWizard", "Merivane reviews the application and opens the company, usually the same day. We let you know by "
                                     "e-mail."),
                              "bodySmall", "muted", applyPart_);
    reviewLine_->setWordWrap(true);
    apply->addWidget(reviewLine_);
    column->addWidget(applyPart_);
    column->addStretch(1);
    return page;
}

QWidget* NewClientWizard::footer()
{
    const AppL10n& t = *l10n_;
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    back_ = new QPushButton(t.translate("NewClientWizard", "Back"), row);
    back_->setObjectName(QStringLiteral("back"));
    back_->setProperty("variant", QStringLiteral("text"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text field
    // would then press one of them. All three footer buttons switch this off.
    back_->setAutoDefault(false);
    connect(back_, &QPushButton::clicked, this, [this] { back(); });
    layout->addWidget(back_);
    layout->addStretch(1);
    cancel_ = new QPushButton(t.translate("NewClientWizard", "Cancel"), row);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (dialog_)
            dialog_->reject();
    });
    layout->addWidget(cancel_);
    primary_ = new QPushButton(row);
    primary_->setObjectName(QStringLiteral("primary"));
    primary_->setProperty("variant", QStringLiteral("filled"));
    primary_->setAutoDefault(false);
    primary_->setLayoutDirection(Qt::RightToLeft); // the arrow after the label
    // The step is looked at when the button is pressed, so one connection serves both roles;
    // refresh() changes the label and icon to match.
    connect(primary_, &QPushButton::clicked, this, [this] {
        if (step_ < summary)
            next();
        else
            finish();
    });
    layout->addWidget(primary_);
    return row;
}

void NewClientWizard::build(WidgetRef& ref)
{
    // Kept in a member because refresh() and next() need the mode outside of build.
    applyMode_ = ref.watch(applyModeProvider);
    // Watched so the controller keeps the error of a failed final action while the wizard is open.
    ref.watch(companiesControllerProvider);
    const AsyncValue<QStringList> banks = ref.watch(firmBanksProvider);
    // While the bank list is loading, or when it failed without a value, the built-in names are
    // offered; the watch runs build again once the list arrives.
    banks_ = banks.hasValue() ? *banks.value() : defaultBankNames();
    static_cast<QStringListModel*>(bankCompleter_->model())->setStringList(banks_);
    refresh();
}

// Derives what the widgets show from the members and changes none of them, so it can be called at
// any time and as often as needed.
void NewClientWizard::refresh()
{
    unitsEditor_->setOptions(UnitsEditor::Options {applyMode_, showUnitErrors_});
    vatRow_->setValue(registeredForVat_);
    // Switching VAT off only disables the field; the typed number stays in it and returns to use
    // when the switch goes on again.
    vatNumber_->input()->setEnabled(registeredForVat_);
    applyPart_->setVisible(applyMode_);
    back_->setVisible(step_ > identity);
    const AppL10n& t = *l10n_;
    if (step_ < summary) {
        primary_->setText(t.translate("NewClientWizard", "Continue"));
        primary_->setIcon(iconOf(AppIcon::arrowForward, AppTheme::of(this).colors().onPrimary, 18));
    } else {
        primary_->setText(applyMode_ ? t.translate("NewClientWizard", "Send application")
                                     : t.translate("NewClientWizard", "Create client"));
        primary_->setIcon(iconOf(AppIcon::check, AppTheme::of(this).colors().onPrimary, 18));
    }
    // Only this button is blocked during the final action. Back, Cancel and Close stay usable, so
    // create() has to expect edits and a closed wizard while it waits.
    primary_->setEnabled(!busy_);
}

void NewClientWizard::showStep(int step)
{
    // Set first, because refresh() at the end reads step_ to choose the buttons.
    step_ = step;
    pages_->setCurrentIndex(step);
    static_cast<Stepper*>(stepper_)->setCurrent(step);
    // Filled on each entry, so going back, editing and returning shows the new values.
    if (step == summary)
        refreshSummary();
    if (step == identity)
        name_->field()->input()->setFocus();
    refresh();
}

void NewClientWizard::onPicked(const ArbkBusiness& business)
{
    // The register's NUI replaces what was typed, but a missing municipality leaves the typed city
    // alone.
    nui_->setText(business.nui);
    if (!business.municipality.isEmpty())
        city_->setText(business.municipality);
    // The combo box is not editable, so a form that is not in its list leaves the current choice
    // as it was.
    legalForm_->setCurrentText(CompanyImport::legalForm(business.kind, business.name));
}

void NewClientWizard::next()
{
    // Guards against a call while an action is running and against stepping past the last page.
    if (busy_ || step_ >= summary)
        return;
    bool valid = true;
    if (step_ == identity) {
        valid = name_->field()->validate();
        // validate() stands on the left so that it runs even when the name has already failed; the
        // other way round, && would skip it and the NUI would show no error until the name was
        // right.
        valid = nui_->validate() && valid;
        // Incomplete units hold the user back only when applying; a client created directly may
        // leave them unfinished.
        if (applyMode_ && !unitsAreValid(units_)) {
            // Once shown, the marks of incomplete units stay for as long as the wizard is open.
            showUnitErrors_ = true;
            valid = false;
        }
    } else if (step_ == contact) {
        valid = email_->validate();
    } else if (step_ == finances) {
        valid = fiscalNumber_->validate();
    }
    if (!valid) {
        // Hands a newly set showUnitErrors_ to the units editor, which marks its rows from it.
        refresh();
        return;
    }
    showStep(step_ + 1);
}

// Checks nothing and clears nothing: the fields of the step being left keep their text, valid or
// not.
void NewClientWizard::back()
{
    if (step_ > identity)
        showStep(step_ - 1);
}

// Collects the input of all steps, with surrounding spaces removed. The id is not set here;
// create() adds it when the company is created directly.
Company NewClientWizard::company() const
{
    Company company;
    company.name = name_->text().trimmed();
    company.nui = nui_->text().trimmed();
    company.fiscalNumber = fiscalNumber_->text().trimmed();
    // Kept as typed even when the switch was turned off again.
    company.vatNumber = vatNumber_->text().trimmed();
    company.isVatRegistered = registeredForVat_;
    company.address = address_->text().trimmed();
    company.city = city_->text().trimmed();
    company.email = email_->text().trimmed();
    company.phone = phone_->text().trimmed();
    company.bankName = bank_->text().trimmed();
    company.iban = iban_->text().trimmed();
    company.legalForm = legalForm_->currentText();
    company.units = units_;
    // The modules are not asked for anywhere in the wizard; they follow from the units.
    company.modules = modulesFor(units_);
    return company;
}

QList<std::pair<QString, QString>> NewClientWizard::summaryRows() const
{
    const AppL10n& t = *l10n_;
    QStringList units;
    for (const BusinessUnit& unit : units_) {
        if (unit.isEmpty())
            continue;
        QStringList activities;
        for (const QString& code : unit.activities)
            activities.append(activityLabel(t, code));
        // A unit named Shop with two activities reads Shop (first, second); several units are then
        // joined by a dot.
        units.append(unit.name + QStringLiteral(" (") + activities.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    const QString vatLabel = t.translate("NewClientWizard", "VAT number");
    // The order is the order of the grid rows in summaryStep. Fields left empty keep their row, so
    // the positions never shift.
    return {
        {t.translate("NewClientWizard", "Company name"), name_->text() + QStringLiteral(" (") + legalForm_->currentText() + QLatin1Char(')')},
        {t.translate("NewClientWizard", "Business units"), units.join(QStringLiteral(" · "))},
        {QStringLiteral("NUI"), nui_->text()},
        {t.translate("NewClientWizard", "Fiscal number"), fiscalNumber_->text()},
        {t.translate("NewClientWizard", "Registered for VAT"),
         registeredForVat_ ? vatLabel + QLatin1Char(' ') + vatNumber_->text() : t.translate("NewClientWizard", "Exempt / 0 %")},
        {t.translate("NewClientWizard", "Address"), joinedNonEmpty({address_->text(), city_->text()}, QStringLiteral(", "))},
        {QStringLiteral("Email"), email_->text()},
        {t.translate("NewClientWizard", "Phone"), phone_->text()},
        {t.translate("NewClientWizard", "Bank"), joinedNonEmpty({bank_->text(), iban_->text()}, QStringLiteral(" · "))},
    };
}

void NewClientWizard::refreshSummary()
{
    const QList<std::pair<QString, QString>> rows = summaryRows();
    auto* grid = static_cast<QGridLayout*>(summaryRows_->layout());
    for (int i = 0; i < rows.size(); ++i) {
        static_cast<QLabel*>(grid->itemAtPosition(i, 0)->widget())->setText(rows.at(i).first);
        // An empty value goes through orDash, so it is not shown as a bare gap.
        static_cast<QLabel*>(grid->itemAtPosition(i, 1)->widget())->setText(orDash(rows.at(i).second));
    }
}

void NewClientWizard::finish()
{
    if (busy_)
        return;
    // The task runs at once up to its first wait, so busy_ is already set when this returns and a
    // second click ends at the check above. The wizard is only the context of the empty callback;
    // closing it does not stop the task.
    QCoro::connect(create(), this, [] {});
}

// Frees the primary button for another attempt and leaves the wizard open with its input. Without
// an error text only the general sentence is shown, on the window the dialog belongs to.
void NewClientWizard::failed(const std::optional<QString>& error)
{
    busy_ = false;
    refresh();
    const QString message = l10n_->translate("NewClientWizard", "Something went wrong") + QLatin1Char(' ') + error.value_or(QString());
    if (dialog_ && dialog_->parentWidget())
        showSnackBar(dialog_->parentWidget(), message);
}

QCoro::Task<> NewClientWizard::create()
{
    // The wizard and the dialog can be destroyed during any wait below. These pointers turn null
    // then, and members are touched after a wait only once stillOpen() has said yes.
    QPointer<NewClientWizard> self(this);
    QPointer<QDialog> dialog = dialog_;
    // Taken before the first wait, because ref() belongs to the wizard, which may be gone
    // afterwards.
    ProviderContainer* container = &ref().container();
    busy_ = true;
    refresh();
    // A copy made before the first wait, so what is sent does not change if the user goes back and
    // edits meanwhile.
    const Company company = this->company();
    const std::shared_ptr<const AppL10n> l10n = l10n_;
    QPointer<QWidget> window = dialog ? dialog->parentWidget() : nullptr;
    // The controller lives while it is watched; this keeps it for the whole action even when the
    // wizard is closed meanwhile.
    const ProviderSubscription keep = container->listen(companiesControllerProvider, [](const AsyncValue<Void>&) {});
    // Visibility counts too, since a rejected dialog is hidden first and deleted later. When this
    // is false the action ends quietly, without message or navigation; the request already made is
    // not taken back.
    const auto stillOpen = [self, dialog] { return self && dialog && dialog->isVisible(); };
    // The controller reports failure only as false or an empty id; the reason is in its state,
    // which keep holds on to until this coroutine ends.
    const auto controllerError = [container]() -> std::optional<QString> {
        const AsyncValue<Void> state = container->read(companiesControllerProvider);
        return state.hasError() ? std::optional(errorMessageOf(state.errorPtr())) : std::nullopt;
    };

    if (container->read(applyModeProvider)) {
        // Both stay empty without a certificate and both are set with one.
        std::optional<QByteArray> bytes;
        std::optional<QString> name;
        if (certificate_) {
            bytes = certificate_->bytes;
            name = certificate_->name;
        }
        const QString note = note_->toPlainText().trimmed();
        QCoro::Task<bool> applying =
            container->notifier(companiesControllerProvider).apply(company, QStringLiteral("client"), QString(), bytes, name, note);
        const bool sent = co_await applying;
        // Comes before the result is looked at, because failed() uses the wizard's members.
        if (!stillOpen())
            co_return;
        if (!sent) {
            failed(controllerError());
            co_return;
        }
        // From here on only window, l10n and container are used, not the wizard, so closing it
        // first does no harm. The message goes to the window underneath, if that still exists.
        dialog->accept();
        if (window)
            showSnackBar(window, l10n->translate("NewClientWizard", "Application sent. The company is created once approved."));
        co_return;
    }

    // One id for every attempt: a company whose reply was lost is found, not added a second time.
    if (draftId_.isEmpty())
        draftId_ = newId();
    Company draft = company;
    draft.id = draftId_;
    QCoro::Task<std::optional<QString>> adding = container->notifier(companiesControllerProvider).add(draft);
    const std::optional<QString> id = co_await adding;
    if (!stillOpen())
        co_return;
    // No id means the company was not added; draftId_ is kept, so the next press sends the same id
    // again.
    if (!id) {
        failed(controllerError());
        co_return;
    }
    // Selects the new client before the navigation below, so its page opens with it as the current
    // company. The id comes from the answer of add, not from the draft.
    QCoro::Task<> selecting = container->notifier(selectedCompanyIdProvider).select(*id);
    co_await selecting;
    // Selecting was another wait, in which the wizard may have been closed.
    if (!stillOpen())
        co_return;
    dialog->accept();
    if (window)
        showSnackBar(window, l10n->translate("NewClientWizard", "Client created"));
    container->read(goRouterProvider)->goNamed(toName(AppRoute::clientPage), {{QStringLiteral("companyId"), *id}});
}

// Finishes when the wizard has ended, however it ended, and does not tell the caller which way.
// Without a context or a provider container it opens nothing.
QCoro::Task<> showNewClientWizard(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    QWidget* window = context->window();
    // A QPointer, because the window can be destroyed while this waits and take the dialog with
    // it; the check after the wait depends on it.
    QPointer<WizardDialog> dialog = new WizardDialog(window);
    // Installed before place(), which sets the margins of this very layout.
    auto* layout = new QVBoxLayout(dialog->panel());
    auto* wizard = new NewClientWizard(dialog, container->read(appL10nProvider), dialog->panel());
    layout->addWidget(wizard);
    wizard->buildNow();
    dialog->place();
    dialog->open();
    // The wizard ends when it is closed, or when it goes with its window.
    DialogEnd ending(dialog.data());
    co_await ending;
    if (dialog)
        dialog->deleteLater();
}

} // namespace merivane
