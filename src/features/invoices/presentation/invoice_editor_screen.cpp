/*
 * Keeps one editor state and makes the widgets follow it. build() reads the providers, opens the
 * document into state_ once the lists it needs are read, and ends in refresh(), which brings the
 * header, fields, cards, rows, totals and preview into line with that state. Input travels the
 * other way: a callback hands an edit to change(), which applies it to state_ and refreshes again.
 * Saving passes a copy of the state to saveFromEditor. The coroutines here hold a QPointer to the
 * editor, since it can be destroyed while they wait.
 */
#include "features/invoices/presentation/invoice_editor_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/controls.h"
#include "core/widgets/figures.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/unsaved_work.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/invoice_design_panel.h"
#include "features/companies/presentation/letterhead_card.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/line_rules.h"
#include "features/invoices/presentation/invoice_editor_page.h"
#include "features/invoices/presentation/invoice_editor_save.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/invoices/presentation/widgets/doc_type_blocks.h"
#include "features/invoices/presentation/widgets/invoice_paper.h"
#include "features/invoices/presentation/widgets/line_editor.h"
#include "features/partners/data/partner_repositories.h"
#include "features/partners/presentation/partner_picker.h"
#include "features/companies/presentation/client_search.h"
#include "features/items/data/item_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

InvoiceEditorScreen::InvoiceEditorScreen(InvoiceKind kind, std::optional<QString> invoiceId, bool proforma, QWidget* parent)
    : ConsumerWidget(parent), kind_(kind), invoiceId_(std::move(invoiceId))
{
    setObjectName(QStringLiteral("invoiceEditorScreen"));
    // The date is set from the app's clock when the editor loads, in its first build.
    state_ = InvoiceEditorState::initial(kind, proforma, QDateTime());
    // The widgets must exist before the first refresh(), which uses many of them without a null
    // check.
    makePage();
    // Leaving with changes asks first; its "Save" stores the document as Save does.
    new UnsavedWork(this, [this] { return fingerprint(); }, [this] { return save(false); });
    // The question about changing a client's data comes after the first frame.
    QTimer::singleShot(0, this, [this] { QCoro::connect(askClientChange(), this, [] {}); });
}

InvoiceEditorScreen::~InvoiceEditorScreen() = default;

bool InvoiceEditorScreen::isWide() const { return wide_; }

// The order matters: the company, the items and the busy flag come first, then the opening of the
// document, then a late number and the texts. refresh() is last because it shows what the earlier
// steps have set.
void InvoiceEditorScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AsyncValue<QList<Item>> items = ref.watch(itemsStreamProvider);
    const AsyncValue<Void> controller = ref.watch(invoicesControllerProvider);
    company_ = ref.watch(selectedCompanyProvider);
    const AsyncValue<QList<Partner>> partners = ref.watch(partnersStreamProvider);
    QList<Item> inUse;
    const QList<Item> allItems = items.valueOr({});
    for (const Item& item : allItems)
        if (!item.isArchived)
            inUse.push_back(item);
    // Rows compare this counter instead of whole item lists. An equal list leaves it alone; a
    // changed one moves it, say from 0 to 1, so each row differs from what it was last given and
    // takes the new items.
    if (inUse != items_) {
        items_ = std::move(inUse);
        ++itemsGeneration_;
    }
    busy_ = controller.isLoading();

    // A stored invoice is looked for once its company's invoices and partners are read; until it
    // is found, each change of the list builds the page again.
    // A new document's number follows the company's invoices, so those are read first too.
    // They stay watched after that: a later change of the document type numbers from them.
    bool listsRead = partners.hasValue() || partners.hasError();
    const AsyncValue<QList<Invoice>> invoices = ref.watch(invoicesStreamProvider);
    // A list that ended in an error counts as read, so the editor is not held up by it. Without a
    // selected company the invoices are not waited for.
    if (!state_.loaded)
        listsRead = listsRead && (invoices.hasValue() || invoices.hasError() || !company_);
    if (!state_.loaded && listsRead) {
        state_.date = ref.read(clockProvider)->now();
        const EditorOpened opened = openEditor(ref.container(), state_, invoiceId_);
        // True for a new document when the list gave no value, through an error or for want of a
        // company. A stored document is not numbered again.
        numberAwaitsList_ = !invoiceId_ && !invoices.hasValue();
        if (state_.loaded)
            afterLoad(opened);
    }
    // A new document opened before its company's invoices were read has no number yet (one taken
    // from no list could be a number already given): it gets one once they are read, unless one
    // was typed meanwhile.
    if (numberAwaitsList_ && state_.loaded && invoices.hasValue()) {
        numberAwaitsList_ = false;
        if (state_.number.trimmed().isEmpty()) {
            // The type may have been changed since the opening, so the number is taken for the
            // type chosen now.
            state_.number = editorNumbering(ref.container(), kind_)(state_.docType);
            number_->setText(state_.number);
        }
    }
    if (language_ != l10n->localeName()) {
        language_ = l10n->localeName();
        retranslate();
    }
    refresh();
}

// Called from build() in the pass that finds the state loaded, before that pass reaches refresh().
void InvoiceEditorScreen::afterLoad(const EditorOpened& opened)
{
    // The fields that keep their own text start from the loaded state.
    number_->setText(state_.number);
    supplierNumber_->setText(state_.supplierNumber);
    intro_->setText(state_.intro);
    note_->setPlainText(state_.note);
    term_->setText(QString::number(state_.dueDays));
    // Marked as shown, so the refresh() that follows does not take this first load for a later
    // refill of the form.
    shownGeneration_ = state_.formGeneration;
    // The steps for after the first frame run in order, each only while the editor is shown.
    for (const AfterFirstFrame step : opened.load.afterFirstFrame) {
        // Each timer has the editor as its context object, so Qt drops the call if the editor is
        // destroyed first.
        switch (step) {
        case AfterFirstFrame::applyDraft:
            if (opened.draft) {
                // Copied into the timer's callback, because `opened` belongs to the build() that
                // is running now and has ended when the timer fires.
                const HeldDraft held = *opened.draft;
                QTimer::singleShot(0, this, [this, held] {
                    QCoro::connect(applyDraft(QPointer<QWidget>(this), fillTarget(), held.draft, held.companyId), this, [] {});
                });
            }
            break;
        case AfterFirstFrame::clearPendingType:
            QTimer::singleShot(0, this, [this] {
                if (ProviderContainer* container = providerContainerOf(this))
                    clearPendingDocType(*container);
            });
            break;
        case AfterFirstFrame::askPurchaseKind:
            QTimer::singleShot(0, this, [this] {
                // Without an answer the document keeps the type it has.
                QCoro::connect(askPurchaseKind(QPointer<QWidget>(this)), this, [this](std::optional<DocType> type) {
                    if (type)
                        setDocType(*type);
                });
            });
            break;
        }
    }
}

// Lets the code that fills in a draft read and edit the state without knowing the screen. Its
// edits go through change(), so the widgets follow them like typed ones.
FillTarget InvoiceEditorScreen::fillTarget()
{
    QPointer<InvoiceEditorScreen> self(this);
    return {[self]() -> const InvoiceEditorState& { return self->state_; },
            [self](const std::function<void(InvoiceEditorState&)>& edit) {
                // An edit that arrives after the editor is gone is dropped.
                if (self)
                    self->change(edit);
            }};
}

// The edit runs at once and the refresh follows in the same call, so on return the widgets already
// show the new state.
void InvoiceEditorScreen::change(const std::function<void(InvoiceEditorState&)>& edit)
{
    edit(state_);
    refresh();
}

// The number depends on the type, so both are set in one edit. In two edits the form would be
// refreshed in between with the new type and the old number.
void InvoiceEditorScreen::setDocType(DocType type)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    const QString number = editorNumbering(*container, kind_)(type);
    // An empty number on a new document means none could be given yet, and build() fills it in
    // when the invoices arrive. A wait already under way is kept.
    numberAwaitsList_ = numberAwaitsList_ || (!state_.existing && number.isEmpty());
    change([type, number](InvoiceEditorState& s) { s.setDocType(type, number); });
}

// The two limits leave a band in which the layout stays as it is. At 880 a narrow page stays
// narrow, being under 900, and a wide one stays wide, being at least 860; at 859 the wide one
// turns narrow. The page is refreshed only when the layout changes.
void InvoiceEditorScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    // Decided on every resize, not on crossing from the size before: a page laid out while hidden
    // gets its first size with no size before it.
    const bool wide = wide_ ? event->size().width() >= narrowBelow : event->size().width() >= wideFrom;
    if (wide != wide_) {
        wide_ = wide;
        refresh();
    }
}

// fingerprint() uses this too, so everything passed to build() must be the same from call to call
// while the form is untouched. The form's date stands in for the current time for that reason as
// much as the fixed id does: a clock reading or a fresh id could make unchanged work look changed.
Invoice InvoiceEditorScreen::previewInvoice() const
{
    const QString companyId = company_ ? company_->id : QString();
    // The preview's ids are never stored; a fixed one spares drawing work nothing depends on.
    return state_.build(companyId, state_.statusFor(false), state_.date, QString(), [] { return QStringLiteral("preview"); });
}

// Brings the whole page into line with state_. It also runs before the document is loaded, so the
// parts it calls must cope with an initial state and with no company.
void InvoiceEditorScreen::refresh()
{
    refreshHeader();
    const bool design = kind_ == InvoiceKind::sale && company_ && state_.showDesign;
    contentView_->setVisible(!design);
    designView_->setVisible(design);
    // Must come before refreshCards(): both compare shownGeneration_ with the state's generation,
    // and refreshCards() then overwrites it. The other way round, the payment term would miss a
    // refill of the form.
    refreshFields();
    refreshCards();
    refreshLines();
    refreshTotals();
    if (design)
        refreshDesign();
    refreshPreview();
}

void InvoiceEditorScreen::refreshHeader()
{
    const auto l10n = l10nFor(this);
    const std::optional<Invoice>& existing = state_.existing;
    QString title;
    // A stored document is titled by its number, a new one of the local type by its kind, and a
    // new one of another type by that type's label.
    if (existing)
        title = existing->number;
    else if (state_.docType == localDocType(kind_))
        title = kind_ == InvoiceKind::sale ? l10n->translate("InvoiceEditorScreen", "New invoice") : l10n->translate("InvoiceEditorScreen", "New purchase");
    else
        title = infoOf(state_.docType).label;
    header_->setTitle(title);

    // A new document or one not yet issued offers both issuing and filling; an issued one hides
    // the buttons for both.
    const bool issuable = !existing || existing->status != InvoiceStatus::issued;
    issuable_ = issuable;
    fillButton_->setVisible(issuable);
    fillButton_->setEnabled(!busy_ && !state_.reading);
    fillSpinner_->setVisible(state_.reading);
    fillButton_->setIcon(state_.reading ? QIcon() : iconOf(AppIcon::upload, AppTheme::of(this).colors().primary, 18));
    // The spinner is placed by hand, 14 from the left and centred in height: in a button 40 high,
    // a spinner 16 high goes to (40 - 16) / 2 = 12.
    if (state_.reading)
        fillSpinner_->move(14, (fillButton_->height() - fillSpinner_->height()) / 2);
    // A wide page already has the preview beside the form, and without a company there is no
    // invoice to draw.
    previewButton_->setVisible(!isWide() && company_.has_value());
    for (QPushButton* button : std::as_const(saveButtons_))
        button->setEnabled(!busy_);
    for (QPushButton* button : std::as_const(issueButtons_)) {
        button->setVisible(issuable);
        button->setEnabled(!busy_);
    }
    toggle_->setVisible(kind_ == InvoiceKind::sale && company_.has_value());
    contentSegment_->setChecked(!state_.showDesign);
    designSegment_->setChecked(state_.showDesign);
}

void InvoiceEditorScreen::refreshFields()
{
    const bool sale = kind_ == InvoiceKind::sale;
    // A new document chooses its type; a stored one names a type other than the local one.
    if (!state_.existing) {
        // Made on first need. An editor for a stored document passes here as well until that
        // document is found, since `existing` is empty till then; the other branch then removes
        // the chips.
        if (!typeChips_) {
            typeChips_ = new DocTypeSelector(kind_, state_.docType, [this](DocType type) { setDocType(type); }, contentView_);
            typeChips_->setObjectName(QStringLiteral("docTypeChips"));
            static_cast<QVBoxLayout*>(contentView_->layout())->insertWidget(0, typeChips_);
        }
        typeChips_->setSelected(state_.docType);
        typeCaption_->hide();
    } else {
        if (typeChips_) {
            typeChips_->deleteLater();
            typeChips_ = nullptr;
        }
        typeCaption_->setVisible(state_.docType != localDocType(kind_));
        typeCaption_->setText(infoOf(state_.docType).label.toUpper());
    }

    if (partner_->value() != state_.partner)
        partner_->setValue(state_.partner);
    // Fields being typed in already hold the state's text; others follow the state.
    if (number_->text() != state_.number)
        number_->setText(state_.number);
    if (supplierNumber_->text() != state_.supplierNumber)
        supplierNumber_->setText(state_.supplierNumber);
    if (intro_->text() != state_.intro)
        intro_->setText(state_.intro);
    if (note_->toPlainText() != state_.note)
        note_->setPlainText(state_.note);
    date_->setDate(state_.date.date());
    // Unlike the fields above, the term is not rewritten whenever it differs from the state,
    // because half-typed text need not match dueDays. It is written until the document is loaded,
    // and after that only when the form's generation moves.
    if (!termShown_ || shownGeneration_ != state_.formGeneration) {
        term_->setText(QString::number(state_.dueDays));
        termShown_ = state_.loaded;
    }

    // A type that forces reverse charge shows the switch on, disabled and without a callback. The
    // state's own reverseCharge is not written here, so the forced value is display only.
    const bool forced = infoOf(state_.docType).forcesReverseCharge;
    reverseRow_->setVisible(!sale);
    reverse_->setValue(state_.reverseCharge || forced);
    reverse_->setOnChanged(forced ? std::function<void(bool)>()
                                  : std::function<void(bool)>([this](bool on) { change([on](InvoiceEditorState& s) { s.reverseCharge = on; }); }));
    reverse_->setEnabled(!forced);
    costsRow_->setVisible(state_.costsApply());
    costs_->setValue(state_.updateItemCosts);
    // Hiding the choice does not reset it: state_.vatDeductible keeps its value for a sale or a
    // company without VAT registration.
    deductibleRow_->setVisible(!sale && company_ && company_->isVatRegistered);
    deductibleYes_->setChecked(state_.vatDeductible);
    deductibleNo_->setChecked(!state_.vatDeductible);
    intro_->setVisible(sale);
}

void InvoiceEditorScreen::refreshCards()
{
    // Compared before the next line overwrites it. A new generation means the form was refilled,
    // and the cards then have to start again from the state.
    const bool generationChanged = shownGeneration_ != state_.formGeneration;
    shownGeneration_ = state_.formGeneration;
    // Lines with a blank description, such as a row not yet filled in, are left out of the
    // costing.
    QList<InvoiceLine> described;
    for (const InvoiceLine& line : std::as_const(state_.lines))
        if (!line.description.trimmed().isEmpty())
            described.push_back(line);

    const bool importing = state_.docType == DocType::purchaseImport;
    // After a refill the card is deleted here and made again just below, in the same call. It is
    // deleted at once and not later, and its own callback leads back into this function, so that
    // callback must not change the document type or the form's generation: the card would be
    // destroyed while its code is still running.
    if (importCard_ && (!importing || generationChanged)) {
        delete importCard_;
        importCard_ = nullptr;
    }
    if (importing && !importCard_) {
        importCard_ = new ImportCostingCard(state_.costing, described,
                                            [this](ImportCosting costing) { change([costing](InvoiceEditorState& s) { s.costing = costing; }); }, contentView_);
        importCard_->setObjectName(QStringLiteral("importCard"));
        cardsHolder_->addWidget(importCard_);
    } else if (importCard_) {
        importCard_->refresh(state_.costing, described);
    }

    // The same steps as for the import card, with the same limit on what the callback may change.
    const bool exporting = state_.docType == DocType::saleExport;
    if (exportCard_ && (!exporting || generationChanged)) {
        delete exportCard_;
        exportCard_ = nullptr;
    }
    if (exporting && !exportCard_) {
        exportCard_ = new ExportShipmentCard(state_.shipment,
                                             [this](ExportShipment shipment) { change([shipment](InvoiceEditorState& s) { s.shipment = shipment; }); }, contentView_);
        exportCard_->setObjectName(QStringLiteral("exportCard"));
        cardsHolder_->addWidget(exportCard_);
    } else if (exportCard_) {
        exportCard_->refresh(state_.shipment);
    }
}

// Rows are matched to lines by id, not by position, so a row keeps its widget, and with it the
// text cursor, when lines around it come and go.
void InvoiceEditorScreen::refreshLines()
{
    const bool sale = kind_ == InvoiceKind::sale;
    // With a single line the row gets no remove callback, so the form's rows cannot take away the
    // last line.
    const bool several = state_.lines.size() >= 2;
    QSet<QString> present;
    for (const InvoiceLine& line : std::as_const(state_.lines))
        present.insert(line.id);
    // Rows of removed lines leave first, so the others' places are counted without them.
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        // The row disappears from view now, but its deletion waits for the event loop, in case one
        // of its own handlers is still running. rows_ and rowsShown_ are cleared together, as both
        // are keyed by the same ids.
        rowsLayout_->removeWidget(it.value());
        it.value()->hide();
        it.value()->deleteLater();
        rowsShown_.remove(it.key());
        it = rows_.erase(it);
    }
    for (qsizetype i = 0; i < state_.lines.size(); ++i) {
        const InvoiceLine& line = state_.lines[i];
        const QString id = line.id;
        LineEditorInputs inputs;
        inputs.items = items_;
        inputs.sale = sale;
        inputs.fixedVat = infoOf(state_.docType).fixedVat;
        inputs.expiryFields = !sale && company_ && company_->isPharmacy();
        inputs.serialFields = sale && company_ && company_->isWeapons();
        if (!sale)
            inputs.createItem = [this](QString name, InvoiceLine typed) { return createItem(std::move(name), std::move(typed)); };
        // The line is looked up by id when the edit arrives, since its place may have moved after
        // the callback was made. If the line is gone, nothing changes.
        inputs.changed = [this, id](InvoiceLine changed) {
            change([id, changed](InvoiceEditorState& s) {
                for (InvoiceLine& l : s.lines)
                    if (l.id == id)
                        l = changed;
            });
        };
        if (several)
            inputs.remove = [this, id] {
                // The row goes after this turn: it is the one whose button was pressed.
                QTimer::singleShot(0, this, [this, id] {
                    change([id](InvoiceEditorState& s) { s.lines.removeIf([&id](const InvoiceLine& l) { return l.id == id; }); });
                });
            };
        LineEditor* row = rows_.value(id);
        // Decides whether the row below is touched at all, so whatever the inputs depend on has to
        // be part of it; an input added without it would not reach rows already shown. The company
        // is represented by its sector. The callbacks can be left out because they hold only the
        // editor and the line's id, so a skipped row goes on working with its older ones.
        const RowShown shown{line, several, inputs.fixedVat, itemsGeneration_, company_ ? company_->sector : QString()};
        if (!row) {
            row = new LineEditor(line, inputs, contentView_);
            row->setObjectName(QStringLiteral("line_") + id);
            rows_.insert(id, row);
            rowsShown_.insert(id, shown);
        } else if (rowsShown_.value(id) != shown) {
            // Rows whose line and inputs are as shown are left alone: a keystroke in one row of a
            // long invoice touches that row only.
            row->setLine(line, inputs);
            rowsShown_.insert(id, shown);
        }
        // Rows are placed from the first to the last, so the places before i are settled already.
        // A new row has index -1 and is inserted. When B goes from A, B, C, its row has left the
        // layout above, C already stands at 1 and is not moved.
        if (rowsLayout_->indexOf(row) != int(i)) {
            rowsLayout_->removeWidget(row);
            rowsLayout_->insertWidget(int(i), row);
        }
    }
}

// Unlike the rows, this block is made anew on each refresh, so its labels follow the language
// along with the sums. The total is worked out from the net and VAT values, not from their
// formatted texts.
void InvoiceEditorScreen::refreshTotals()
{
    const auto l10n = l10nFor(this);
    const double net = state_.net();
    const double vat = state_.vat();
    auto* totals = new TotalsBlock({{l10n->translate("InvoiceEditorScreen", "Net"), formatMoney(net)},
                                    {l10n->translate("InvoiceEditorScreen", "VAT"), formatMoney(vat)},
                                    {l10n->translate("InvoiceEditorScreen", "Total"), formatMoney(cents(net + vat)), true}});
    totals->setObjectName(QStringLiteral("editorTotals"));
    // The old block goes before the new one enters the holder, so the two are not laid out
    // together. There is none on the first call.
    if (totals_)
        delete totals_;
    totals_ = totals;
    totalsHolder_->addWidget(totals_);
}

void InvoiceEditorScreen::refreshPreview()
{
    // The paper is left as it was while the page is narrow; turning wide calls refresh(), which
    // brings it up to date. The test of company_ also covers the dereference below.
    const bool wide = isWide() && company_.has_value();
    previewColumn_->setVisible(wide);
    if (!wide)
        return;
    livePaper_->setInputs(previewInvoice(), *company_, state_.partner, std::nullopt);
}

void InvoiceEditorScreen::refreshDesign()
{
    if (!company_)
        return;
    // The letterhead and the panel are made when the design view is first shown and are kept after
    // that, so later calls only reach the setters at the end.
    if (!letterhead_) {
        letterhead_ = new LetterheadCard(*company_, designView_);
        designView_->layout()->addWidget(letterhead_);
        designPanel_ = new InvoiceDesignPanel(company_->invoiceDesign, company_->hasLogo(), [this](InvoiceDesign design) {
            if (!company_)
                return;
            ProviderContainer* container = providerContainerOf(this);
            if (!container)
                return;
            // The design is stored at once; the live preview follows the stored company.
            Company next = container->notifier(companiesControllerProvider).newestCompany(company_->id).value_or(*company_);
            next.invoiceDesign = design;
            // Replaced before the store has finished, so the preview shows the new design without
            // waiting. The next build() takes the company from its provider again.
            company_ = next;
            refreshPreview();
            designPanel_->setDesign(design, next.hasLogo());
            // The controller lives while it is watched: this keeps it until the store ends.
            auto keep = std::make_shared<ProviderSubscription>(container->listen(companiesControllerProvider, [](const AsyncValue<Void>&) {}));
            QCoro::Task<bool> saving = container->notifier(companiesControllerProvider).saveCompany(next);
            // The result is not used here; the handler is there to hold `keep` until the store has
            // ended.
            QCoro::connect(std::move(saving), this, [keep](bool) {});
        }, designView_);
        designPanel_->setObjectName(QStringLiteral("editorDesignPanel"));
        designView_->layout()->addWidget(new AppCard(designPanel_, designView_));
        static_cast<QVBoxLayout*>(designView_->layout())->addStretch();
    }
    // Needed for a view that was kept: the company may have changed since the last refresh, its
    // logo for example.
    letterhead_->setCompany(*company_);
    designPanel_->setDesign(company_->invoiceDesign, company_->hasLogo());
}

void InvoiceEditorScreen::openPreview()
{
    if (!company_)
        return;
    const auto l10n = l10nFor(this);
    // The page shows the invoice as it is at the press; later changes do not reach it.
    // One preview page at a time: the one of the last press replaces the one before.
    if (QWidget* earlier = stack_->findChild<QWidget*>(QStringLiteral("previewPage"), Qt::FindDirectChildrenOnly)) {
        stack_->removeWidget(earlier);
        earlier->deleteLater();
    }
    auto* page = new QWidget(stack_);
    // The next press finds the page by this name among the stack's direct children, so the name
    // and the parent have to stay as they are.
    page->setObjectName(QStringLiteral("previewPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 0);
    // Going back only shows the stack's first page again; this one stays in the stack until
    // another press replaces it.
    layout->addWidget(new PageHeader(l10n->translate("InvoiceEditorScreen", "Preview"), QString(), [this] { stack_->setCurrentIndex(0); }));
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(8, 12, 0, 0); // with the sheet's room for its shadow: 12 all round, 18 below
    auto* paper = new InvoicePaper(previewInvoice(), *company_, state_.partner, std::nullopt);
    paper->setObjectName(QStringLiteral("previewPaper"));
    holderLayout->addWidget(sheetAround(paper, holder));
    holderLayout->addStretch();
    layout->addWidget(framelessScroll(holder, page), 1);
    stack_->addWidget(page);
    stack_->setCurrentWidget(page);
}

// Built from the row the codec writes for the previewed invoice, so a change in the state that
// does not reach that row does not count as work. Before the document is loaded the text is empty.
QString InvoiceEditorScreen::fingerprint() const
{
    if (!state_.loaded)
        return {};
    return QString::fromStdString(InvoiceCodec().toRow(previewInvoice()).dump());
}

QCoro::Task<bool> InvoiceEditorScreen::save(bool issue)
{
    QPointer<InvoiceEditorScreen> self(this);
    // The form's checks show their messages under the fields.
    const bool numberValid = number_->validate();
    // Both checks run before either result is looked at. Joined with && in one condition, a wrong
    // number would keep the partner's message from showing.
    const bool partnerValid = partner_->validate();
    if (!numberValid || !partnerValid)
        co_return false;
    // Looked up before the wait, while the editor is certain to exist.
    ProviderContainer* container = providerContainerOf(this);
    QCoro::Task<EditorSaveResult> saving = saveFromEditor(QPointer<QWidget>(this), state_, issue);
    const EditorSaveResult result = co_await saving;
    // Answered first, as it needs nothing from the editor, which may be gone after the move to the
    // detail page.
    if (result == EditorSaveResult::saved)
        co_return true;
    if (!self || result != EditorSaveResult::failed || !container)
        co_return false;
    // A store the controller could not make: its reason, so the user knows the form was not kept.
    const AsyncValue<Void> controller = container->read(invoicesControllerProvider);
    // A failed fixed asset also comes back as `failed`, but saveFromEditor has already told the
    // user about that one. The message here is for an error held by the controller.
    if (controller.hasError())
        showSnackBar(this, l10nFor(this)->translate("InvoiceEditorScreen", "The invoice was not saved: ") +
                               errorMessageOf(controller.errorPtr()));
    co_return false;
}

// Leaves the editor by going back one route when the answer is no; a yes changes nothing.
QCoro::Task<> InvoiceEditorScreen::askClientChange()
{
    QPointer<InvoiceEditorScreen> self(this);
    QCoro::Task<bool> asking = confirmClientChange(QPointer<QWidget>(this));
    const bool allowed = co_await asking;
    // An editor that is no longer shown must not pop the route, as that could close the page that
    // has taken its place.
    if (allowed || !self || !self->isVisible())
        co_return;
    ProviderContainer* container = providerContainerOf(self);
    if (!container)
        co_return;
    const std::shared_ptr<GoRouter> router = container->read(goRouterProvider);
    // With nothing to go back to, the editor stays open.
    if (router && router->canPop())
        router->pop();
}

// Stores an item made from what was typed in a purchase row and returns it to that row. An empty
// result stands for no container, no company or a failed store.
QCoro::Task<std::optional<Item>> InvoiceEditorScreen::createItem(QString name, InvoiceLine line)
{
    QPointer<InvoiceEditorScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container || !company_)
        co_return std::nullopt;
    // The id is given here, before the store, so the item returned at the end carries the id it
    // was stored under and need not be read back.
    const Item item = LineRules::quickItem(name, line, company_->id, newId());
    const std::shared_ptr<EntityRepository<Item>> items = container->read(itemsRepositoryProvider);
    const std::shared_ptr<const AppL10n> l10n = l10nFor(this);
    try {
        QCoro::Task<> storing = items->upsert(item);
        co_await storing;
    } catch (...) {
        // After the wait the editor may be gone, so the QPointer is asked before anything is shown
        // on it. The exception stops here in either case and becomes an empty result.
        if (self)
            showSnackBar(self, l10n->translate("InvoiceEditorScreen", "The item was not saved: ") +
                                   errorMessageOf(std::current_exception()));
        co_return std::nullopt;
    }
    co_return item;
}

} // namespace merivane
