/*
 * Shows one client company's page: its declarations with the WM and WR presets, its books, or the
 * dashboard, with separate bodies for loading, failure and an unknown id. ClientPageScreen looks
 * the company up in the watched lists, derives the state to show and swaps the body only when it
 * must; otherwise it hands the company to the tab in place. Each tab watches the office-wide lists
 * itself, narrows them to its company and keeps the records it lists in the same order as its
 * rows, because row actions come back as an index. Widgets are created per language and refilled
 * on other builds, so open sections, search text and the chosen type live in members. Writes go
 * through the controller or the repository, and the watched providers bring the result back into
 * the page.
 */
#include "features/workspace/presentation/client_page_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/books/presentation/book_download.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/not_in_office_state.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/declarations/presentation/declaration_download.h"
#include "features/firm/data/firm_lists.h"
#include "features/payroll/actions/payroll_controller.h"
#include "features/payroll/presentation/payroll_screen.h"
#include "features/workspace/domain/client_paperwork.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace merivane {

namespace {

constexpr AppIcon houseIcon = AppIcon(0xe88a);
constexpr int maxTabWidth = 1100;
// Measured on the tab's own width, not the window's: at 700 pixels the two preset cards stand side
// by side, at 699 they are stacked.
constexpr int sideBySideFrom = 700;

QString joined(const QStringList& parts) { return parts.join(QStringLiteral(" · ")); }

// The date a record was made, as the user's calendar shows it.
QString createdText(const std::optional<QDateTime>& createdAt) { return formatDate(createdAt->toLocalTime()); }

// The write half of a pair with flagOf. Both must map a flag to the same field, or flip would
// store one preset while showPresets displays another.
void setFlag(DeclarationDefaults& defaults, PresetFlag flag, bool value)
{
    // There is no default branch, so a compiler that checks enum switches can point out a flag
    // added later but not handled here.
    switch (flag) {
    case PresetFlag::zero:
        defaults.zero = value;
        break;
    case PresetFlag::zeroWages:
        defaults.zeroWages = value;
        break;
    case PresetFlag::voluntary:
        defaults.voluntary = value;
        break;
    case PresetFlag::wrZero:
        defaults.wrZero = value;
        break;
    }
}

bool flagOf(const DeclarationDefaults& defaults, PresetFlag flag)
{
    switch (flag) {
    case PresetFlag::zero:
        return defaults.zero;
    case PresetFlag::zeroWages:
        return defaults.zeroWages;
    case PresetFlag::voluntary:
        return defaults.voluntary;
    case PresetFlag::wrZero:
        return defaults.wrZero;
    }
    // Reached only for a value outside the cases above; it gives the function a result on every
    // path.
    return false;
}

QString tooltipOf(const AppL10n& t, HistoryAction action)
{
    switch (action) {
    case HistoryAction::excel:
        return QStringLiteral("Excel");
    case HistoryAction::markSubmitted:
        return t.translate("ClientPageScreen", "Mark as submitted");
    case HistoryAction::backToDraft:
        return t.translate("ClientPageScreen", "Back to draft");
    }
    return {};
}

// A failed status change leaves the declaration as stored, which the list keeps showing; the page
// shows no message for it, so the failure only reaches the log.
QCoro::Task<> storeQuietly(std::shared_ptr<EntityRepository<Declaration>> repository, Declaration listed, Declaration declaration)
{
    // The repository call and the await both stand inside the try, so an exception thrown at once
    // and one delivered through the task end in the same handler. Callers can therefore start this
    // task without handling errors.
    try {
        // Only the status is written, on the version listed.
        auto updating = repository->update(std::move(listed), std::move(declaration));
        co_await std::move(updating);
    } catch (...) {
        // std::current_exception gives the error only while the handler runs, so the text is taken
        // here.
        qWarning("declaration status not stored: %s", qPrintable(errorMessageOf(std::current_exception())));
    }
}

// The form's code in a rounded square beside a preset card's title.
class CodeBadge : public QWidget {
public:
    CodeBadge(QString code, QWidget* parent = nullptr)
        : QWidget(parent)
        , code_(std::move(code))
    {
        setFixedSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The theme is read at every paint rather than stored, so new colours appear with the next
        // repaint.
        const AppTheme theme = AppTheme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, theme.colors().secondaryContainer);
        painter.setPen(theme.colors().onSecondaryContainer);
        painter.setFont(MonoTextStyle::monoStrong(theme.text()).font());
        painter.drawText(rect(), Qt::AlignCenter, code_);
    }

private:
    QString code_;
};

// The heading of a collapsible section; a tap opens or closes it.
class SectionToggle : public QWidget {
public:
    SectionToggle(std::function<void()> onTap, QWidget* parent = nullptr)
        : QWidget(parent)
        , onTap_(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { onTap_(); }

private:
    std::function<void()> onTap_;
};

// Icons are glyphs of an icon font, so a label made here can change its icon through setText
// alone. setPresetsExpanded does this with the chevron.
QLabel* glyphLabel(AppIcon icon, int pixels, QWidget* parent = nullptr)
{
    auto* label = new QLabel(glyphOf(icon), parent);
    label->setFont(iconFont(pixels));
    return label;
}

QWidget* scrolling(QWidget* content, QWidget* parent)
{
    return scrollingPageBody(content, maxTabWidth, parent);
}

AppCard* messageCard(const QString& text, const char* name)
{
    auto* label = styledLabel(text, "bodyMedium", "muted");
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return new AppCard(label);
}

} // namespace

// Zero has a sentence of its own; other counts replace %n. In the English text 0 gives "No
// employees on file" and 3 gives "3 employees on file".
QString employeesLine(const AppL10n& t, int count)
{
    if (count == 0)
        return t.translate("ClientPageScreen", "No employees on file");
    return t.translate("ClientPageScreen", "%n employees on file", nullptr, count);
}

QString rentsLine(const AppL10n& t, int count)
{
    if (count == 0)
        return t.translate("ClientPageScreen", "No rent contract");
    return t.translate("ClientPageScreen", "%n rent contracts", nullptr, count);
}

// Turns a declaration into display text plus the actions its row offers. With 4 boxes the subtitle
// starts "4 Boxes", followed by the total and, if the record has one, the creation date, parted by
// " · ".
HistoryRow declarationRow(const AppL10n& t, const Declaration& declaration)
{
    HistoryRow row;
    row.code = declaration.code();
    row.title = declaration.period;
    // The date is appended only after a check, because createdText reads the optional without
    // testing it.
    QStringList parts {QString::number(declaration.boxes.size()) + u' ' + t.translate("ClientPageScreen", "Boxes"), formatMoney(declaration.total)};
    if (declaration.createdAt)
        parts << createdText(declaration.createdAt);
    row.subtitle = joined(parts);
    const bool submitted = declaration.status == DeclarationStatus::submitted;
    row.pill = submitted ? t.translate("ClientPageScreen", "Submitted") : t.translate("ClientPageScreen", "Draft");
    row.tone = submitted ? PillTone::success : PillTone::neutral;
    // Only the opposite of the present status is offered. Both status actions lead to
    // toggleStatus, which decides from the declaration itself and not from the action tapped.
    row.actions = {HistoryAction::excel, submitted ? HistoryAction::backToDraft : HistoryAction::markSubmitted};
    return row;
}

// The kind picks both the short code and the title: a sales book gets "LSH" and "Sales book · "
// plus its period, a book of another kind "LB" and "Purchase book · ".
HistoryRow bookRow(const AppL10n& t, const AtkBook& book)
{
    const bool sales = book.kind == BookKind::sales;
    HistoryRow row;
    row.code = sales ? QStringLiteral("LSH") : QStringLiteral("LB");
    row.title = (sales ? t.translate("ClientPageScreen", "Sales book") : t.translate("ClientPageScreen", "Purchase book"))
                + QStringLiteral(" · ") + book.period;
    QStringList parts {QString::number(book.rowsCount) + u' ' + t.translate("ClientPageScreen", "Rows"), formatMoney(book.total)};
    if (book.createdAt)
        parts << createdText(book.createdAt);
    row.subtitle = joined(parts);
    row.pill = book.vat ? QStringLiteral("TVSH") : t.translate("ClientPageScreen", "no VAT");
    row.tone = PillTone::neutral;
    // Books have no status to change here, and the handler in BooksTab reacts to this action
    // alone.
    row.actions = {HistoryAction::excel};
    return row;
}

// ---- declarations tab

DeclarationsTab::DeclarationsTab(Company company, QWidget* parent)
    : ConsumerWidget(parent)
    , company_(std::move(company))
{
    setObjectName(QStringLiteral("declarationsTab"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

// ClientPageScreen calls this on each build that keeps the tab, so an equal company must cost
// nothing. A changed one schedules a build, which counts and filters again by the new record's id.
void DeclarationsTab::setCompany(const Company& company)
{
    if (company == company_)
        return;
    company_ = company;
    markNeedsBuild();
}

void DeclarationsTab::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // Watched so that the controller lives while the page is shown: a preset save reports to it.
    ref.watch(companiesControllerProvider);
    const auto declarations = ref.watch(firmDeclarationsProvider);
    // A provider without a value contributes an empty list here, and so do the two below; the
    // counts are then 0 and the history has no rows.
    office_ = declarations.valueOr({});
    const auto employees = ref.watch(firmEmployeesProvider);
    employees_ = activeEmployeesOf(employees.valueOr({}), company_.id);
    const auto rents = ref.watch(firmRentsProvider);
    rents_ = activeRentsOf(rents.valueOr({}), company_.id);
    // Widgets are made anew only when the locale name differs from the one they were built with.
    // This has to come before the two show calls, which fill the labels, toggles and list that
    // buildUi creates.
    if (language_ != l10n_->localeName()) {
        language_ = l10n_->localeName();
        buildUi(*l10n_);
    }
    showPresets();
    showHistory();
}

void DeclarationsTab::buildUi(const AppL10n& t)
{
    // Deleting the old content also destroys its child widgets, so the members pointing at them
    // are dangling until they are assigned again below. toggles_ is cleared because it would
    // otherwise keep the old rows beside the new ones.
    delete content_;
    toggles_.clear();
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // The presets, collapsed at first.
    auto* section = new QWidget;
    auto* sectionColumn = new QVBoxLayout(section);
    sectionColumn->setContentsMargins(0, 0, 0, 0);
    sectionColumn->setSpacing(0);
    // The callback reads expanded_ at the moment of the tap, so each tap reverses the current
    // state. As a member it also outlives a language change, and the new chevron and body start
    // from it.
    auto* header = new SectionToggle([this] { setPresetsExpanded(!expanded_); });
    header->setObjectName(QStringLiteral("presetsHeader"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 14, 16, 14);
    headerRow->setSpacing(12);
    headerRow->addWidget(glyphLabel(AppIcon::tune, 22));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(styledLabel(t.translate("ClientPageScreen", "Declaration presets (WM, WR)"),
                                 "titleSmall"));
    auto* subtitle = styledLabel(t.translate("ClientPageScreen", "Zero declarations, voluntary contributions, the employee list for WM."),
                                 "bodySmall", "muted");
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    headerRow->addLayout(texts, 1);
    chevron_ = glyphLabel(expanded_ ? AppIcon::expandLess : AppIcon::expandMore, 22);
    headerRow->addWidget(chevron_);
    sectionColumn->addWidget(header);
    presetBody_ = new QWidget;
    presetBody_->setObjectName(QStringLiteral("presetsBody"));
    cards_ = new QBoxLayout(QBoxLayout::LeftToRight, presetBody_);
    cards_->setContentsMargins(16, 0, 16, 16);
    cards_->setSpacing(12);
    cards_->addWidget(presetCard(t, true), 1);
    cards_->addWidget(presetCard(t, false), 1);
    presetBody_->setVisible(expanded_);
    sectionColumn->addWidget(presetBody_);
    AppCard::Options bare;
    bare.padding = 0;
    column->addWidget(new AppCard(section, bare));

    column->addWidget(new SectionTitle(t.translate("ClientPageScreen", "Declaration history")));
    auto* filters = new QHBoxLayout;
    filters->setSpacing(12);
    // The earlier search text is given before the signal is connected. Restoring it after the
    // connect would run showHistory while history_ has not yet been assigned for the new content.
    searchField_ = new QLineEdit(search_);
    searchField_->setObjectName(QStringLiteral("declarationSearch"));
    searchField_->setPlaceholderText(t.translate("ClientPageScreen", "Search declarations…"));
    setSearchIcon(searchField_, AppTheme::of(this).colors().onSurfaceVariant);
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        search_ = text;
        showHistory();
    });
    filters->addWidget(searchField_, 1);
    typeFilter_ = new QComboBox;
    typeFilter_->setObjectName(QStringLiteral("declarationType"));
    typeFilter_->addItem(t.translate("ClientPageScreen", "All types"), QString());
    for (DeclarationType type : allDeclarationTypes())
        typeFilter_->addItem(codeOf(type), codeOf(type));
    // The chosen type is restored by its code, which does not depend on the language, and again
    // before the connect so that showHistory does not run too early.
    if (type_)
        typeFilter_->setCurrentIndex(typeFilter_->findData(codeOf(*type_)));
    connect(typeFilter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        type_ = declarationTypeFromCode(typeFilter_->itemData(index).toString());
        showHistory();
    });
    filters->addWidget(typeFilter_);
    column->addLayout(filters);

    // The tooltip function keeps its own copy of the handle to the texts. A language change
    // rebuilds the list and with it this function.
    const auto l10n = l10n_;
    history_ = new HistoryList([l10n](HistoryAction action) { return tooltipOf(*l10n, action); });
    history_->setObjectName(QStringLiteral("declarationHistory"));
    // The row is an index into shown_, which showHistory fills together with the rows; an index
    // outside it is ignored. Excel starts the download, and either status action goes to
    // toggleStatus.
    connect(history_, &HistoryList::actionTriggered, this, [this](int row, HistoryAction action) {
        if (row < 0 || row >= shown_.size())
            return;
        // Copied, because shown_ is assigned again whenever showHistory runs, and a reference into
        // it would not outlast that.
        const Declaration declaration = shown_[row];
        if (action == HistoryAction::excel)
            QCoro::connect(downloadDeclaration(this, declaration), this, [] {});
        else
            toggleStatus(declaration);
    });
    AppCard::Options list;
    list.padding = 0;
    historyCard_ = new AppCard(history_, list);
    column->addWidget(historyCard_);
    emptyCard_ = messageCard(t.translate("ClientPageScreen", "No declarations for this client yet."),
                             "noDeclarations");
    column->addWidget(emptyCard_);
    column->addStretch(1);
    column_->addWidget(content_);
    // The new card layout starts from left to right whatever the width, and no resize need follow
    // a language change, so the direction is set here as well.
    placeCards();
}

// Builds the WM card or the WR card. The count label starts empty and the toggles start off; both
// are recorded in members, and showPresets fills in the real values after buildUi.
QWidget* DeclarationsTab::presetCard(const AppL10n& t, bool wm)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new CodeBadge(wm ? QStringLiteral("WM") : QStringLiteral("WR")));
    titleRow->addWidget(styledLabel(wm ? t.translate("ClientPageScreen", "WM setup") : t.translate("ClientPageScreen", "WR setup"),
                                    "titleSmall"),
                        1);
    column->addLayout(titleRow);

    UploadBox* upload = nullptr;
    if (wm) {
        upload = new UploadBox(t.translate("ClientPageScreen", "Register employees from Excel (name, personal no., gross pay)"),
                               [this] { importEmployees(); }, AppIcon::upload, 60);
        upload->setObjectName(QStringLiteral("registerEmployees"));
    } else {
        upload = new UploadBox(t.translate("ClientPageScreen", "Add a rent contract"),
                               [this] {
                                   // The container is looked up on the tap rather than when the
                                   // card is built; without one the tap does nothing.
                                   if (ProviderContainer* container = providerContainerOf(this))
                                       container->read(goRouterProvider)->goNamed(toName(AppRoute::rent));
                               },
                               houseIcon, 60);
        upload->setObjectName(QStringLiteral("addRentContract"));
    }
    column->addWidget(upload);

    auto* count = styledLabel(QString(), "bodySmall", "muted");
    count->setObjectName(wm ? QStringLiteral("employeesCount") : QStringLiteral("rentsCount"));
    (wm ? employeesCount_ : rentsCount_) = count;
    column->addWidget(count);

    auto* caption = styledLabel(t.translate("ClientPageScreen", "Preset boxes").toUpper(), "labelSmall", "muted");
    QFont spaced = caption->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    caption->setFont(spaced);
    column->addWidget(caption);

    // This flag stands on both cards and is one stored field. Turning it on in the WM card
    // therefore turns on its toggle in the WR card too, once showPresets runs.
    QList<std::pair<PresetFlag, QString>> flags {{PresetFlag::zero, t.translate("ClientPageScreen", "Declare with zero")}};
    if (wm) {
        flags.append({PresetFlag::zeroWages, t.translate("ClientPageScreen", "Declare wages with zero")});
        flags.append({PresetFlag::voluntary, t.translate("ClientPageScreen", "Voluntary contribution / other")});
    } else {
        flags.append({PresetFlag::wrZero, t.translate("ClientPageScreen", "Declare WR with zero")});
    }
    const QString card = wm ? QStringLiteral("wm") : QStringLiteral("wr");
    // Indexed by the flag's numeric value, so the order must follow PresetFlag, and a new flag
    // needs its name here. The voluntary toggle of the WM card becomes "preset-wm-voluntary", the
    // zero toggle of the WR card "preset-wr-zero".
    const QStringList names {QStringLiteral("zero"), QStringLiteral("zeroWages"), QStringLiteral("voluntary"), QStringLiteral("wrZero")};
    for (const auto& [flag, label] : flags) {
        // A plain copy for the callback to capture, in place of the structured binding that refers
        // into the local list.
        const PresetFlag which = flag;
        auto* toggle = new AppToggleRow(label, QString(), false, [this, which](bool value) { flip(which, value); }, true);
        toggle->setObjectName(QStringLiteral("preset-") + card + u'-' + names[int(flag)]);
        toggles_.append({flag, toggle});
        column->addWidget(toggle);
    }
    column->addStretch(1);
    return new AppCard(body);
}

// Remembers the state first and then applies it to whichever widgets exist, so a call before the
// first buildUi still takes effect when the widgets are made.
void DeclarationsTab::setPresetsExpanded(bool expanded)
{
    expanded_ = expanded;
    if (presetBody_)
        presetBody_->setVisible(expanded);
    if (chevron_)
        chevron_->setText(glyphOf(expanded ? AppIcon::expandLess : AppIcon::expandMore));
}

void DeclarationsTab::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    placeCards();
}

void DeclarationsTab::placeCards()
{
    // A resize can arrive before the first build has made the cards.
    if (!cards_)
        return;
    const auto direction = width() >= sideBySideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (cards_->direction() != direction)
        cards_->setDirection(direction);
}

// Picks the presets to display in order of freshness: those being saved, then the newest record
// the controller knows, then the company given to the tab. Without the first step a toggle would
// jump back to its old value while its save is running.
DeclarationDefaults DeclarationsTab::shownDefaults()
{
    if (pending_)
        return *pending_;
    const std::optional<Company> newest = ref().notifier(companiesControllerProvider).newestCompany(company_.id);
    return newest.value_or(company_).declarationDefaults;
}

void DeclarationsTab::showPresets()
{
    // buildUi creates both count labels, so testing one of them covers the other.
    if (!l10n_ || !employeesCount_)
        return;
    employeesCount_->setText(employeesLine(*l10n_, employees_));
    rentsCount_->setText(rentsLine(*l10n_, rents_));
    const DeclarationDefaults defaults = shownDefaults();
    for (const auto& [flag, toggle] : toggles_) {
        toggle->setValue(flagOf(defaults, flag));
        // The toggles are locked while a save runs, matching the early return in flip.
        toggle->setEnabled(!savingPreset_);
    }
}

void DeclarationsTab::showHistory()
{
    if (!l10n_ || !history_)
        return;
    // shown_ and the rows are rebuilt together and in the same order; sorting or filtering only
    // one of them would make a row action hit another declaration.
    shown_ = declarationHistory(office_, company_.id, type_, search_);
    QList<HistoryRow> rows;
    rows.reserve(shown_.size());
    for (const Declaration& declaration : shown_)
        rows.append(declarationRow(*l10n_, declaration));
    history_->setRows(std::move(rows));
    historyCard_->setVisible(!shown_.isEmpty());
    emptyCard_->setVisible(shown_.isEmpty());
}

// Each flip starts from the newest record this program knows of the client (what it saved last,
// until the list delivers the client again), and no second flip starts before the first is
// stored: two quick flips of different presets both stay.
void DeclarationsTab::flip(PresetFlag flag, bool value)
{
    if (savingPreset_)
        return;
    CompaniesController& controller = ref().notifier(companiesControllerProvider);
    // The whole record is saved, not just the flag, so an outdated start would write back old
    // values. If zero was just stored and voluntary is flipped next, the record has to hold both.
    Company record = controller.newestCompany(company_.id).value_or(company_);
    setFlag(record.declarationDefaults, flag, value);
    // Both members are set before showPresets, which then displays the new value and disables the
    // toggles until the save ends.
    pending_ = record.declarationDefaults;
    savingPreset_ = true;
    showPresets();
    // The save can finish after the page is gone, so the callback checks this pointer before it
    // touches the tab.
    QPointer<DeclarationsTab> self(this);
    QCoro::connect(controller.saveCompany(record), this, [self](bool) {
        if (!self)
            return;
        // A failed save shows the stored value again; its error stays in the controller.
        self->savingPreset_ = false;
        // Cleared before showPresets runs, so that shownDefaults goes back to the newest known
        // record instead of the value that was being saved.
        self->pending_.reset();
        self->showPresets();
    });
}

void DeclarationsTab::toggleStatus(const Declaration& declaration)
{
    // Only this client's declarations are written from its page.
    if (declaration.companyId != company_.id)
        return;
    // Submitting passes the present time from clockProvider, while going back to draft passes
    // none. The row is not altered here; it changes when the watched list delivers the stored
    // declaration.
    const Declaration changed = declaration.status == DeclarationStatus::submitted
                                    ? declaration.copyWith(DeclarationStatus::draft, true)
                                    : declaration.copyWith(DeclarationStatus::submitted, false, ref().read(clockProvider)->now());
    QCoro::connect(storeQuietly(ref().read(declarationsRepositoryProvider), declaration, changed), this, [] {});
}

void DeclarationsTab::importEmployees()
{
    // Every imported employee belongs to this client, whichever company is selected meanwhile.
    if (l10n_)
        QCoro::connect(importEmployeeList(this, l10n_, company_.id), this, [] {});
}

// ---- books tab

BooksTab::BooksTab(Company company, QWidget* parent)
    : ConsumerWidget(parent)
    , company_(std::move(company))
{
    setObjectName(QStringLiteral("booksTab"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
}

void BooksTab::setCompany(const Company& company)
{
    if (company == company_)
        return;
    company_ = company;
    markNeedsBuild();
}

void BooksTab::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n_;
    // Must run before anything below, since issued_, list_ and both cards exist only after
    // buildUi.
    if (language_ != t.localeName()) {
        language_ = t.localeName();
        buildUi(t);
    }
    const auto invoices = ref.watch(firmInvoicesProvider);
    issued_->setText(t.translate("ClientPageScreen", "Issued invoices") + QStringLiteral(": ")
                     + QString::number(issuedInvoicesOf(invoices.valueOr({}), company_.id)));
    const auto books = ref.watch(firmBooksProvider);
    // Kept as a member because the list's handler uses the row number as an index into it; the
    // rows below follow the same order.
    books_ = booksOfClient(books.valueOr({}), company_.id);
    QList<HistoryRow> rows;
    rows.reserve(books_.size());
    for (const AtkBook& book : books_)
        rows.append(bookRow(t, book));
    list_->setRows(std::move(rows));
    listCard_->setVisible(!books_.isEmpty());
    emptyCard_->setVisible(books_.isEmpty());
}

void BooksTab::buildUi(const AppL10n& t)
{
    delete content_;
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* produce = new QPushButton(iconOf(AppIcon::add, AppTheme::of(this).colors().onSecondaryContainer, 18),
                                    t.translate("ClientPageScreen", "Produce book"));
    produce->setObjectName(QStringLiteral("produceBook"));
    produce->setCursor(Qt::PointingHandCursor);
    connect(produce, &QPushButton::clicked, this, [this] { QCoro::connect(showProduceBookDialog(this), this, [] {}); });
    column->addWidget(new SectionTitle(t.translate("ClientPageScreen", "Books produced"), produce));
    issued_ = styledLabel(QString(), "bodyMedium", "muted");
    issued_->setObjectName(QStringLiteral("issuedInvoices"));
    column->addWidget(issued_);
    const auto l10n = l10n_;
    list_ = new HistoryList([l10n](HistoryAction action) { return tooltipOf(*l10n, action); });
    list_->setObjectName(QStringLiteral("bookList"));
    connect(list_, &HistoryList::actionTriggered, this, [this](int row, HistoryAction action) {
        // An index outside the present books is ignored, as is any action other than the download.
        if (row >= 0 && row < books_.size() && action == HistoryAction::excel)
            QCoro::connect(downloadBook(this, books_[row]), this, [] {});
    });
    AppCard::Options bare;
    bare.padding = 0;
    listCard_ = new AppCard(list_, bare);
    column->addWidget(listCard_);
    emptyCard_ = messageCard(t.translate("ClientPageScreen", "No books for this client yet."),
                             "noBooks");
    column->addWidget(emptyCard_);
    column->addStretch(1);
    column_->addWidget(content_);
}

// ---- page

ClientPageScreen::ClientPageScreen(QString companyId, bool books, QWidget* parent)
    : ConsumerWidget(parent)
    , companyId_(std::move(companyId))
    , books_(books)
{
    setObjectName(QStringLiteral("clientPageScreen"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
}

// Both lookups search the current body at any depth, since the tabs sit inside a scrolling
// wrapper. They give null in the other states, and a replaced body awaiting deletion is not
// searched.
DeclarationsTab* ClientPageScreen::declarationsTab() const { return body_ ? body_->findChild<DeclarationsTab*>() : nullptr; }
BooksTab* ClientPageScreen::booksTab() const { return body_ ? body_->findChild<BooksTab*>() : nullptr; }

void ClientPageScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AsyncValue<QList<Company>> listed = ref.watch(companiesStreamProvider);
    const QList<Company> clients = ref.watch(firmCompaniesProvider);

    std::optional<Company> client;
    for (const Company& company : clients)
        if (company.id == companyId_) {
            client = company;
            break;
        }
    // Once, after the first frame that has the client: the dashboard and the payroll work on the
    // selected company. An id that is not an active client of the office is never selected.
    if (client && !selectionChecked_) {
        // Set before the timer is started, so further builds queue no second selection and a
        // company the user selects later is not overridden by this page.
        selectionChecked_ = true;
        // The page is the timer's context object, so nothing runs if it is destroyed first. The
        // selection changes a provider, and the timer keeps that out of the build in progress.
        QTimer::singleShot(0, this, [this] {
            ProviderContainer* container = providerContainerOf(this);
            if (!container || container->read(selectedCompanyIdProvider) == companyId_)
                return;
            QCoro::connect(container->notifier(selectedCompanyIdProvider).select(companyId_), this, [] {});
        });
    }
    // The office's list is known once the stream has delivered it; a failure before that is shown
    // with a retry, never as "not a client" and never as loading for good.
    Shown next = Shown::loading;
    // A client that was found wins over any stream state. The books flag comes before the modules:
    // with it set the books are shown even to a client without accounting; without it, accounting
    // leads to the declarations and its absence to the dashboard. An error while the stream is
    // loading again still counts as loading.
    if (client)
        next = books_ ? Shown::books : client->has(CompanyModule::accounting) ? Shown::declarations : Shown::dashboard;
    else if (listed.hasValue())
        next = Shown::notInOffice;
    else if (listed.hasError() && !listed.isLoading())
        next = Shown::failed;

    const bool languageChanged = language_ != l10n->localeName();
    language_ = l10n->localeName();
    // The body stays when the state is unchanged, which keeps scroll position and input. Two cases
    // are rebuilt: the not-in-office text, which is translated here and so must follow the
    // language, and a failure, whose message may differ this time.
    if (placed_ && next == shown_ && !(languageChanged && next == Shown::notInOffice) && next != Shown::failed) {
        // At most one tab is found, and then client holds a value: the state equals the one shown,
        // and the tab states are chosen only with a client.
        if (DeclarationsTab* tab = declarationsTab())
            tab->setCompany(*client);
        if (BooksTab* tab = booksTab())
            tab->setCompany(*client);
        return;
    }

    const AppL10n& t = *l10n;
    QWidget* body = nullptr;
    switch (next) {
    case Shown::loading: {
        body = new SkeletonPage(0);
        body->setObjectName(QStringLiteral("clientPageLoading"));
        break;
    }
    case Shown::failed: {
        // Retrying invalidates the companies stream, which this build watches, so the page moves
        // on with the stream's next state.
        ProviderContainer* container = providerContainerOf(this);
        auto* failed = new ErrorView(listed.errorMessage(), [container] {
            if (container)
                container->invalidate(companiesStreamProvider);
        });
        failed->setObjectName(QStringLiteral("clientPageFailed"));
        body = new PageBody(failed, 1180);
        break;
    }
    case Shown::notInOffice: {
        EmptyState* empty = notInOfficeState(t, this);
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->addWidget(new PageBody(empty, 1180));
        // The stretch takes the remaining height and keeps the message at the top.
        column->addStretch(1);
        body = holder;
        break;
    }
    case Shown::dashboard:
        body = new DashboardScreen;
        break;
    case Shown::declarations:
        body = scrolling(new DeclarationsTab(*client), this);
        break;
    case Shown::books:
        body = scrolling(new BooksTab(*client), this);
        break;
    }
    place(next, body);
}

void ClientPageScreen::place(Shown shown, QWidget* body)
{
    // Deletion is deferred so that an old body still handling an event, such as a tap on retry, is
    // not destroyed under it. Hiding it at once keeps it from showing beside the new one until
    // then.
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    body_ = body;
    layout_->addWidget(body_);
    shown_ = shown;
    // Until the first body is placed, shown_ describes nothing on screen; build tests this flag
    // before it compares states.
    placed_ = true;
}

} // namespace merivane
