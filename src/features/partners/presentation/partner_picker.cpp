/*
 * Lets the user choose a partner for a form, or create one on the spot. PartnerPickerField is the
 * read-only field in the form; its open calls choosePartner, which puts a PartnerDialog into a
 * PickerFrame and waits until it closes. The dialog has a search page and a create page. A pick, a
 * cancel or a created partner leaves through the onDone_ callback, which sets the result before
 * closing the frame. Whatever changes the dialog's height emits modeChanged, and the frame then
 * fits itself again.
 */
#include "features/partners/presentation/partner_picker.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_keys.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/panel_window.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/companies/data/companies_repository.h"
#include "features/partners/data/partner_repositories.h"
#include "features/partners/domain/partner_list.h"
#include "features/partners/presentation/partner_editor.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

// An upper limit: fit takes less when the window is narrower than this plus its margins.
constexpr int dialogWidth = 420;
// High enough for five rows of partners under the search field and above the buttons.
constexpr int searchHeight = 520;
// Used both for the size hint and for centring the text in paint, so the two cannot disagree.
constexpr int rowHeight = 46;

// Equal stretch gives both fields the same width. Top alignment keeps them level when one grows
// taller than the other, for example by an error line.
QHBoxLayout* pairRow(QWidget* first, QWidget* second)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(first, 1, Qt::AlignTop);
    row->addWidget(second, 1, Qt::AlignTop);
    return row;
}

QPushButton* actionButton(const QString& objectName, const QString& text, bool filled, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setProperty("variant", filled ? QStringLiteral("filled") : QStringLiteral("text"));
    // In a dialog Enter would otherwise press an auto-default button. Here Enter belongs to the
    // fields, which handle it through their submitted signal.
    button->setAutoDefault(false);
    return button;
}

// One dense row: the name, and under it the NUI and the city.
class MatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width of 1 is only a minimum, as the list gives each row the full width of its view. The
    // height is the same for all rows, which setUniformItemSizes relies on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {1, rowHeight}; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppTheme theme = AppTheme::of(option.widget);
        const AppColors& c = theme.colors();
        // The view uses the same painter for other rows, so the font and pen set below must not
        // leak out.
        painter->save();
        // The list allows no selection, so the row under the mouse and the current row of the
        // keyboard are marked by this fill.
        if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus))
            painter->fillRect(option.rect, theme.hoverColor());
        const QRect inner = option.rect.adjusted(12, 0, -12, 0);
        const QFont name = theme.text().bodyMedium.font();
        const QFont small = theme.text().bodySmall.font();
        const QString line = index.data(PartnerMatchModel::LineRole).toString();
        const int nameHeight = QFontMetrics(name).height();
        // A partner without NUI and city has no second line; a height of 0 then centres the name
        // alone.
        const int lineHeight = line.isEmpty() ? 0 : QFontMetrics(small).height();
        const int top = inner.top() + (rowHeight - nameHeight - lineHeight) / 2;
        painter->setFont(name);
        painter->setPen(c.onSurface);
        painter->drawText(QRect(inner.left(), top, inner.width(), nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(name).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, inner.width()));
        if (!line.isEmpty()) {
            painter->setFont(small);
            painter->setPen(c.onSurfaceVariant);
            painter->drawText(QRect(inner.left(), top + nameHeight, inner.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(small).elidedText(line, Qt::ElideRight, inner.width()));
        }
        painter->restore();
    }
};

// The modal frame of the dialog: the lowest surface with corners of 22, centred over the window,
// 420 wide (less in a narrow window), 520 high in search mode and as high as the form in create mode.
class PickerFrame : public QDialog {
public:
    // The window has no system frame, so paintEvent draws the surface and its border. The layout
    // made here is the one choosePartner adds the dialog body to.
    explicit PickerFrame(QWidget* window)
        : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("partnerDialog"));
        preparePanelWindow(this);
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 22, 24, 18);
    }

    // Sizes and centres the frame for the current page. It has to run again whenever the content's
    // height changes, because the size it sets is fixed and the layout cannot grow the frame by
    // itself.
    void fit(bool creating)
    {
        // Opened from a form that is itself a dialog (the summary invoice's), the frame takes its
        // room from the application's window, not from that small dialog's.
        QWidget* window = parentWidget();
        // Climbs from dialog to dialog until it reaches a window that is not a dialog, or a dialog
        // without a parent.
        while (qobject_cast<QDialog*>(window) && window->parentWidget())
            window = window->parentWidget()->window();
        // Leaves 16 pixels on each side: a window 1280 wide gives 420, one 400 wide gives 368.
        const int width = qMin(dialogWidth, window->width() - 32);
        setFixedWidth(width);
        int height = searchHeight;
        if (creating) {
            // Fonts and style must be applied and the layout brought up to date first, or the
            // height below would be measured from old sizes.
            ensurePolished();
            layout()->activate();
            // Labels that wrap make the height depend on the width. Without such content
            // heightForWidth is not positive and the size hint is used.
            height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
        }
        // In a window 500 high the search page gets 468 and not 520, so the frame never covers the
        // window from edge to edge.
        setFixedHeight(qMin(height, window->height() - 32));
        // Uses the size just fixed, so it must come last. In a window of 1280 by 800 a frame of
        // 420 by 520 is placed at 430, 140 from the window's corner.
        move(window->mapToGlobal(QPoint((window->width() - this->width()) / 2, (window->height() - this->height()) / 2)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppColors& c = AppTheme::of(this).colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c.outline, 1));
        painter.setBrush(c.surfaceContainerLowest);
        const int radius = panelRadius(this, 22);
        // A pen one pixel wide is centred on the path. Moving the path in by half a pixel keeps
        // the whole line inside the widget and sharp.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
};

} // namespace

// Replaces the whole list as a model reset, so views drop the indexes they held into the old one.
void PartnerMatchModel::setPartners(QList<Partner> partners)
{
    beginResetModel();
    partners_ = std::move(partners);
    endResetModel();
}

// The list is flat: a valid parent is a row, and rows have no children.
int PartnerMatchModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(partners_.size()); }

QVariant PartnerMatchModel::data(const QModelIndex& index, int role) const
{
    // An index beyond the current list gets an empty value and does not read past the end.
    if (!index.isValid() || index.row() >= partners_.size())
        return {};
    const Partner& partner = partners_.at(index.row());
    if (role == Qt::DisplayRole)
        return partner.name;
    // The second line is composed on request, so the model stores nothing but the partners.
    if (role == LineRole)
        return pickerLineOf(partner);
    return {};
}

// Builds both pages at once and then switches to the search. The pages must be added in this
// order, because isCreating takes index 1 for the create page.
PartnerDialog::PartnerDialog(bool customer, std::shared_ptr<const AppL10n> l10n, std::function<void(std::optional<Partner>)> onDone,
                             QWidget* parent)
    : ConsumerWidget(parent)
    , customer_(customer)
    , l10n_(std::move(l10n))
    , onDone_(std::move(onDone))
{
    setObjectName(QStringLiteral("partnerDialogBody"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    title_ = styledLabel(QString(), "titleLarge", nullptr, this);
    title_->setObjectName(QStringLiteral("dialogTitle"));
    column->addWidget(title_);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildSearchPage(t));
    pages_->addWidget(buildCreatePage(t));
    column->addWidget(pages_, 1);
    // Needs the title, the pages and the search field, so it comes last. The modeChanged it emits
    // reaches nobody yet; choosePartner makes the first fit itself.
    showSearch();
}

QWidget* PartnerDialog::buildSearchPage(const AppL10n& t)
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    search_ = textFormField(QStringLiteral("search"), t.translate("PartnerPicker", "Search"), page);
    setSearchIcon(search_->input(), AppTheme::of(this).colors().onSurfaceVariant);
    // Connected before model_ exists, so nothing may change the search text until this page is
    // built.
    connect(search_->input(), &QLineEdit::textChanged, this, [this] { refreshMatches(); });
    connect(search_, &TextFormField::submitted, this, [this] {
        // Enter picks only an unambiguous match.
        if (model_->partners().size() == 1)
            onDone_(model_->partners().first());
    });
    column->addWidget(search_);

    model_ = new PartnerMatchModel(this);
    list_ = new QListView(page);
    list_->setObjectName(QStringLiteral("matches"));
    list_->setModel(model_);
    list_->setItemDelegate(new MatchDelegate(list_));
    // The view measures one row and uses its height for all, which keeps a long list quick.
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setCursor(Qt::PointingHandCursor);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Shared by the mouse and the keyboard. The row is checked against the current matches, since
    // the list may have been replaced since the index was made.
    const auto pickAt = [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < model_->partners().size())
            onDone_(model_->partners().at(index.row()));
    };
    connect(list_, &QListView::clicked, this, pickAt);
    connect(list_, &QListView::activated, this, pickAt);
    column->addWidget(list_, 1);
    // The note and the list take the same stretch in the column; refreshMatches shows exactly one
    // of them.
    note_ = styledLabel(t.translate("PartnerPicker", "No partners yet. Type a name to create one."),
                        "bodyMedium", "muted", page);
    note_->setObjectName(QStringLiteral("noPartnersNote"));
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    column->addWidget(note_, 1);

    auto* divider = new QFrame(page);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().outlineVariant.name()));
    column->addWidget(divider);
    // The text is left empty here because refreshMatches sets it according to the search.
    createButton_ = actionButton(QStringLiteral("startCreating"), QString(), false, page);
    createButton_->setIcon(iconOf(AppIcon::add, AppTheme::of(this).colors().secondary, 18));
    connect(createButton_, &QPushButton::clicked, this, [this] { startCreating(); });
    column->addWidget(createButton_, 0, Qt::AlignLeft);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = actionButton(QStringLiteral("cancelSearch"), t.translate("PartnerPicker", "Cancel"), false, page);
    // An empty result means cancelled, and choosePartner's callback then rejects the frame.
    connect(cancel, &QPushButton::clicked, this, [this] { onDone_(std::nullopt); });
    actions->addWidget(cancel);
    column->addLayout(actions);
    return page;
}

// Builds the short form for a new partner. Private persons hide the number fields and weapons
// customers get the document fields, so the height of this page varies.
QWidget* PartnerDialog::buildCreatePage(const AppL10n& t)
{
    const Validators validators(l10n_);
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    name_ = new ArbkNameField(t.translate("PartnerPicker", "Partner"), [validators](const QString& text) { return validators.required(text); },
                              [this](const ArbkBusiness& entry) { takeRegisterEntry(entry); }, false, page);
    column->addWidget(name_);
    individual_ = new AppToggleRow(t.translate("PartnerPicker", "Private person (no NUI)"), QString(),
                                   false, [this](bool on) { setIndividual(on); }, true, page);
    individual_->setObjectName(QStringLiteral("individual"));
    column->addWidget(individual_);

    // Wrapped in one widget so that setIndividual can hide both numbers together.
    numbers_ = new QWidget(page);
    nui_ = textFormField(QStringLiteral("nui"), QStringLiteral("NUI"), numbers_);
    nui_->setCheck([validators](const QString& text) { return validators.businessNumber(text); });
    vatNumber_ = textFormField(QStringLiteral("vatNumber"), t.translate("PartnerPicker", "VAT number"), numbers_);
    numbers_->setLayout(pairRow(nui_, vatNumber_));
    column->addWidget(numbers_);
    city_ = textFormField(QStringLiteral("city"), t.translate("PartnerPicker", "City"), page);
    column->addWidget(city_);
    // Enter in any field creates the partner (or shows what is missing); in the name of a form not
    // complete yet it leads on to the next field.
    const auto submit = [this] { create(); };
    for (TextFormField* field : {nui_, vatNumber_, city_})
        connect(field, &TextFormField::submitted, this, submit);
    // The name is treated apart from the other fields because it is usually the first one filled.
    // Focus moves to the NUI, or to the city while the numbers are hidden for a private person.
    connect(name_->field(), &TextFormField::submitted, this, [this, page] {
        if (isFormComplete(page))
            create();
        else
            (numbers_->isVisible() ? nui_ : city_)->input()->setFocus();
    });

    // These fields always exist, so they can be read without a null test. They stay hidden until
    // build finds that they are wanted.
    documents_ = new QWidget(page);
    auto* documentColumn = new QVBoxLayout(documents_);
    documentColumn->setContentsMargins(0, 0, 0, 0);
    documentColumn->setSpacing(10);
    idNumber_ = textFormField(QStringLiteral("idNumber"), t.translate("PartnerPicker", "ID number"), documents_);
    licenseNumber_ = textFormField(QStringLiteral("licenseNumber"), t.translate("PartnerPicker", "Licence no."), documents_);
    documentColumn->addLayout(pairRow(idNumber_, licenseNumber_));
    documentNote_ = textFormField(QStringLiteral("documentNote"), t.translate("PartnerPicker", "Documents shown"), documents_);
    for (TextFormField* field : {idNumber_, licenseNumber_, documentNote_})
        connect(field, &TextFormField::submitted, this, submit);
    documentColumn->addWidget(documentNote_);
    documents_->hide();
    column->addWidget(documents_);

    error_ = styledLabel(QString(), "bodySmall", "error", page);
    error_->setObjectName(QStringLiteral("createError"));
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* back = actionButton(QStringLiteral("cancelCreate"), t.translate("PartnerPicker", "Cancel"), false, page);
    // Cancel leads back to the search and does not close the dialog. The fields keep what was
    // typed.
    connect(back, &QPushButton::clicked, this, [this] { showSearch(); });
    actions->addWidget(back);
    createAndSelect_ = actionButton(QStringLiteral("createAndSelect"), t.translate("PartnerPicker", "Create and select"),
                                    true, page);
    connect(createAndSelect_, &QPushButton::clicked, this, [this] { create(); });
    actions->addWidget(createAndSelect_);
    column->addLayout(actions);
    return page;
}

// Takes the partners and the selected company through ref.watch and derives from them what both
// pages show.
void PartnerDialog::build(WidgetRef& ref)
{
    // Until partners have arrived the list is empty, and the search page shows its note.
    candidates_ = pickerCandidates(ref.watch(partnersStreamProvider).valueOr({}), customer_);
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    // The documents are those of a buyer, so they are not asked for when a supplier is being
    // chosen.
    const bool weapons = customer_ && company && company->isWeapons();
    // Only a real change switches the fields and asks for a new fit. On the search page the fit is
    // left out, because the height there does not depend on the form.
    if (weapons != weapons_) {
        weapons_ = weapons;
        documents_->setVisible(weapons_);
        if (isCreating())
            Q_EMIT modeChanged();
    }
    // The candidates may have changed while the search text stayed the same.
    refreshMatches();
}

// Index 1 is the page added second in the constructor.
bool PartnerDialog::isCreating() const { return pages_->currentIndex() == 1; }

// Brings the list, the note and the create button in line with the candidates and the search text.
// It runs on each change of the text and at the end of build.
void PartnerDialog::refreshMatches()
{
    const AppL10n& t = *l10n_;
    const QString text = search_->text().trimmed();
    const QList<Partner> matches = pickerMatches(candidates_, text);
    // A reset would lose the scroll position and the current row, so it is avoided when the
    // matches are the same as before.
    if (matches != model_->partners())
        model_->setPartners(matches);
    // The note appears only with no candidates and an empty search. Once something is typed, an
    // empty list is shown and the create button offers the typed name.
    const bool showsList = !candidates_.isEmpty() || !text.isEmpty();
    list_->setVisible(showsList);
    note_->setVisible(!showsList);
    // Typing Alba turns the English label into Create "Alba".
    createButton_->setText(text.isEmpty() ? t.translate("PartnerPicker", "New customer or supplier")
                                          : t.translate("PartnerPicker", "Create") + QStringLiteral(" \"") + text + QLatin1Char('"'));
}

void PartnerDialog::showSearch()
{
    pages_->setCurrentIndex(0);
    title_->setText(l10n_->translate("PartnerPicker", "Choose or create"));
    // The focus is set on the next turn of the event loop, when the page switch has taken effect.
    // The timer is dropped if the search field is destroyed first.
    QTimer::singleShot(0, search_, [input = search_->input()] { input->setFocus(); });
    Q_EMIT modeChanged();
}

// Carries the search text over as the name, so it need not be typed twice. Only the name is
// overwritten; the other fields keep what an earlier visit left in them.
void PartnerDialog::startCreating()
{
    name_->field()->setText(search_->text().trimmed());
    pages_->setCurrentIndex(1);
    title_->setText(l10n_->translate("PartnerPicker", "New customer or supplier"));
    QTimer::singleShot(0, name_, [input = name_->field()->input()] { input->setFocus(); });
    Q_EMIT modeChanged();
}

// An entry from the register is a business, so the numbers are shown and the NUI is replaced. The
// VAT number is left as typed, and the city changes only when the entry has a municipality.
void PartnerDialog::takeRegisterEntry(const ArbkBusiness& entry)
{
    setIndividual(false);
    nui_->setText(entry.nui);
    if (!entry.municipality.isEmpty())
        city_->setText(entry.municipality);
}

// Hiding or showing the numbers changes the height of the form, hence the signal. What was typed
// stays in the hidden fields, and create leaves it out.
void PartnerDialog::setIndividual(bool individual)
{
    individual_->setValue(individual);
    numbers_->setVisible(!individual);
    Q_EMIT modeChanged();
}

// Checks the form, builds the partner from it and starts store. Reached from the button and from
// Enter in the fields.
void PartnerDialog::create()
{
    // Enter does not pass through the disabled button, so a running store has to be tested here as
    // well.
    if (busy_ || !isCreating())
        return;
    const bool individual = individual_->toggle()->value();
    // The NUI is checked only while it is on screen. The VAT number has no check.
    const bool valid = individual ? validateAll({name_->field()}) : validateAll({name_->field(), nui_});
    if (!valid)
        return;
    // Read at the moment of creating and not when the dialog opened. Without a selected company
    // nothing is created.
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    if (!companyId)
        return;
    Partner partner;
    // Each attempt gets its own id, also when the same form is sent again after a failure.
    partner.id = newId();
    partner.companyId = *companyId;
    partner.name = name_->text().trimmed();
    // The role follows from what is being chosen, so a partner created here is never of kind both.
    partner.kind = customer_ ? PartnerKind::customer : PartnerKind::supplier;
    // A private person has no business numbers, whatever was typed before the switch went on.
    partner.nui = individual ? QString() : nui_->text().trimmed();
    partner.vatNumber = individual ? QString() : vatNumber_->text().trimmed();
    partner.city = city_->text().trimmed();
    partner.country = QStringLiteral("Kosovë");
    partner.paymentTermDays = 30;
    partner.isIndividual = individual;
    // weapons_ is true only when choosing a customer, so a new supplier never receives document
    // data.
    if (weapons_) {
        partner.idNumber = idNumber_->text().trimmed();
        partner.licenseNumber = licenseNumber_->text().trimmed();
        partner.documentNote = documentNote_->text().trimmed();
    }
    // The handler is empty because store itself deals with success and failure.
    QCoro::connect(store(std::move(partner)), this, [] {});
}

// Writes the partner and then either shows the error or finishes the dialog. busy_ is set before
// the first suspension, so a second create cannot slip in between.
QCoro::Task<> PartnerDialog::store(Partner partner)
{
    // The dialog can be destroyed while the write is pending. This pointer then turns null, and no
    // member may be touched after the wait before it has been tested.
    QPointer<PartnerDialog> self(this);
    busy_ = true;
    createAndSelect_->setEnabled(false);
    error_->hide();
    const auto repository = ref().read(partnersRepositoryProvider);
    // The partner is copied into the task, because the original is still needed for onDone_ once
    // the write has succeeded.
    QCoro::Task<std::optional<QString>> writing = storePartner(repository, partner);
    const std::optional<QString> failure = co_await writing;
    // The write has ended either way; there is just nobody left to tell.
    if (!self)
        co_return;
    busy_ = false;
    createAndSelect_->setEnabled(true);
    if (failure) {
        // The form stays as typed, so pressing the button again tries again.
        error_->setText(l10n_->translate("PartnerPicker", "The partner was not created: ") + *failure);
        error_->show();
        // The error text adds height to the form, so the frame must fit again.
        Q_EMIT modeChanged();
        co_return;
    }
    // Comes last, because the callback closes the frame this dialog lives in.
    onDone_(std::move(partner));
}

// Shows the dialog and completes when it has ended, with the chosen or created partner or with
// nothing. A context without a provider container ends it at once.
QCoro::Task<std::optional<Partner>> choosePartner(QWidget* context, bool customer)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    const auto l10n = container->read(appL10nProvider);
    auto* frame = new PickerFrame(context->window());
    // The frame belongs to the context's window and may be deleted with it during the wait, so it
    // is deleted below only if it still exists.
    QPointer<QDialog> guard(frame);
    // Shared between the callback and this coroutine. It stays empty when the dialog is closed
    // without the callback, as by Escape.
    auto result = std::make_shared<std::optional<Partner>>();
    auto* body = new PartnerDialog(customer, l10n, [frame, result](std::optional<Partner> partner) {
        *result = std::move(partner);
        // The result is stored before the frame closes, because closing is what wakes the
        // coroutine.
        if (*result)
            frame->accept();
        else
            frame->reject();
    }, frame);
    frame->layout()->addWidget(body);
    // The frame cannot see a change inside the body by itself; this signal is the only link from
    // the page switch to the window size.
    QObject::connect(body, &PartnerDialog::modeChanged, frame, [frame, body] {
        frame->fit(body->isCreating());
        // Parts shown for the first time take their sizes once polished and built: fit again then.
        QTimer::singleShot(0, frame, [frame, body] { frame->fit(body->isCreating()); });
    });
    // The signal sent by the body's constructor came before the connection above, so the first fit
    // is made by hand.
    frame->fit(false);
    showScrimBehind(frame);
    // open returns at once and starts no event loop of its own; the waiting is done by the
    // co_await below.
    frame->open();
    DialogEnd ending(frame);
    co_await ending;
    if (guard)
        guard->deleteLater();
    co_return *result;
}

// Starts with value_ and shown_ equal. shown_ is the partner whose name is displayed, and value_
// is the one validate judges; setValue lets them differ for one turn of the event loop.
PartnerPickerField::PartnerPickerField(std::optional<Partner> value, std::function<void(const Partner&)> onChanged, bool customer,
                                       QWidget* parent)
    : ConsumerWidget(parent)
    , onChanged_(std::move(onChanged))
    , customer_(customer)
    , value_(value)
    , shown_(std::move(value))
{
    setObjectName(QStringLiteral("partnerPicker"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    field_ = new TextFormField(this);
    field_->setObjectName(QStringLiteral("partnerField"));
    // The name cannot be typed here. Clicks and keys on the input are caught by eventFilter and
    // open the dialog.
    field_->input()->setReadOnly(true);
    field_->input()->setCursor(Qt::PointingHandCursor);
    field_->input()->installEventFilter(this);
    auto* icon = new QLabel(glyphOf(AppIcon::search), field_);
    icon->setFont(iconFont(20));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().onSurfaceVariant.name()));
    field_->addTrailing(icon);
    layout->addWidget(field_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Focus given to the picker lands in its field, so a form can treat the picker like any other
    // field.
    setFocusProxy(field_);
    // A form is not complete while its partner is missing (Enter then saves nothing).
    setProperty("missingValue", !value_.has_value());
    showName();
}

// Sets the label for the role in the current language.
void PartnerPickerField::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    field_->setLabel(customer_ ? l10n->translate("PartnerPicker", "Customer") : l10n->translate("PartnerPicker", "Supplier"));
    // An error already on display was written in the previous language, so validate writes it
    // anew. Without an error nothing is checked, and the field does not turn red by a change of
    // language.
    if (l10n->localeName() != language_) {
        language_ = l10n->localeName();
        if (!field_->errorText().isEmpty())
            validate();
    }
}

// Shows the new partner at once but takes it over as the value on the next turn of the event loop.
// An error is updated only if the user has already dealt with the field.
void PartnerPickerField::setValue(std::optional<Partner> value)
{
    shown_ = value;
    showName();
    if (value == value_)
        return;
    QPointer<PartnerPickerField> self(this);
    QTimer::singleShot(0, this, [self, value] {
        // The latest call wins: after setting A and then B in one turn, the timer for A finds B in
        // shown_ and gives up. A partner picked in the meantime overrides a pending value in the
        // same way.
        if (!self || self->shown_ != value)
            return;
        self->value_ = value;
        self->setProperty("missingValue", !value.has_value());
        if (self->interacted_)
            self->validate();
    });
}

// Shows or clears the error and tells whether a partner is set. From the first call on, later
// values from setValue are checked as well.
bool PartnerPickerField::validate()
{
    interacted_ = true;
    std::optional<QString> message;
    if (!value_) {
        const auto l10n = ref().read(appL10nProvider);
        // Checking an empty text yields the same message that a required text field shows.
        message = Validators(l10n).required(QString());
    }
    field_->setError(message);
    return !message;
}

// Opens the dialog and takes over its result. opened_ keeps a second click or key from opening
// another one while the first is pending.
void PartnerPickerField::open()
{
    if (opened_)
        return;
    opened_ = true;
    interacted_ = true;
    QCoro::Task<std::optional<Partner>> choosing = choosePartner(this, customer_);
    // With `this` as context the handler is skipped when the field has been destroyed before the
    // dialog ended.
    QCoro::connect(std::move(choosing), this, [this](const std::optional<Partner>& chosen) {
        opened_ = false;
        if (chosen) {
            // The owner is told first. If it calls setValue from here, the assignments below still
            // leave the chosen partner in place.
            onChanged_(*chosen);
            value_ = chosen;
            shown_ = chosen;
            setProperty("missingValue", false);
            showName();
        }
        // Runs after a cancel too, so a field left without a partner then shows its error.
        validate();
        // The focus comes back to the picker, so the form's keys (Ctrl+S) work on at once.
        field_->input()->setFocus(Qt::OtherFocusReason);
    });
}

// Turns a mouse click, Enter or Space on the input into opening the dialog. Other events go on to
// the base class, so Tab still moves the focus.
bool PartnerPickerField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_->input()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            open();
            // Returning true keeps the event from the line edit, which would otherwise handle it
            // as well.
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                open();
                return true;
            }
        }
    }
    return ConsumerWidget::eventFilter(watched, event);
}

// The cut name depends on the width, so it is worked out again from the full name.
void PartnerPickerField::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    showName();
}

// The name on one line, cut with an ellipsis where the input ends.
void PartnerPickerField::showName()
{
    const QString name = shown_ ? shown_->name : QString();
    QLineEdit* input = field_->input();
    // An input 200 wide leaves 176 for the text. The lower limit of 40 covers an input that has
    // not been laid out yet or is very narrow.
    const int room = qMax(40, input->width() - 24);
    input->setText(input->fontMetrics().elidedText(name, Qt::ElideRight, room));
    // The tooltip carries the full name, since the text itself may be cut.
    input->setToolTip(name);
    // setText leaves the cursor at the end; moving it to the front keeps the beginning of the name
    // in view.
    input->setCursorPosition(0);
}

} // namespace merivane
