/*
 * Moves an invoice document from the file picker into the open editor through a chain of
 * coroutines. fillFromFile ends by handing its draft to applyDraft, which matches the partner,
 * waits for the review and changes the form through FillTarget. The user can close the editor
 * during a wait, so the QPointer is tested again before the widget or the target is used. Until
 * the review is accepted the form changes only in its `reading` flag. After that the order
 * matters: a new partner is stored first, then the form is filled, then the kind of purchase is
 * asked.
 */
#include "features/invoices/presentation/invoice_fill.h"

#include "core/async/stream.h"
#include "core/l10n/widget_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_reader.h"
#include "features/invoices/domain/draft_fill.h"
#include "features/invoices/actions/invoice_editor_loading.h"
#include "features/partners/data/partner_repositories.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

Q_LOGGING_CATEGORY(fillLog, "merivane.invoices.fill")

void addRow(QGridLayout* grid, const QString& label, const QString& value, const char* name, QWidget* parent)
{
    // rowCount() gives the index after the last row, so rows appear in the order of the calls and
    // a skipped optional row leaves no hole.
    const int row = grid->rowCount();
    grid->addWidget(styledLabel(label, "bodySmall", "muted", parent), row, 0);
    auto* shown = styledLabel(value, "bodyMedium", nullptr, parent);
    // The object name goes on the value label, not the caption, so a lookup by name finds the text
    // that was read.
    shown->setObjectName(QLatin1String(name));
    shown->setWordWrap(true);
    grid->addWidget(shown, row, 1);
}

// Adds up either the VAT or the net of the lines. cents() is applied once to the finished sum, not
// to each line, and an empty list gives cents(0).
double sumOf(const QList<InvoiceLine>& lines, bool vat)
{
    double sum = 0;
    for (const InvoiceLine& line : lines)
        sum += vat ? line.vat() : line.net();
    return cents(sum);
}

// Opens `dialog` over the window and waits; true only when it was accepted.
QCoro::Task<bool> accepted(QPointer<QDialog> dialog)
{
    // The QPointer matters here: the dialog is a child of the window and can be destroyed with it
    // during the wait, which is why it is tested again before deleteLater().
    showScrimBehind(dialog);
    dialog->open();
    DialogEnd ending(dialog.data());
    const std::optional<int> result = co_await ending;
    // Deletion is put off to the event loop, because this coroutine may be resumed from inside one
    // of the dialog's own signals.
    if (dialog)
        dialog->deleteLater();
    // An empty result compares unequal to Accepted, so an ending without a result code counts as a
    // refusal.
    co_return result == QDialog::Accepted;
}

} // namespace

// Only displays: it neither matches the partner nor stores anything. It must get the same `lines`
// and `partner` that are later passed to DraftFill::fill, otherwise the user confirms values other
// than those the form receives.
DraftReviewDialog::DraftReviewDialog(const InvoiceDraft& draft, const QList<InvoiceLine>& lines, const std::optional<Partner>& partner,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("draftReview"));
    const auto t = l10nFor(parent);
    setWindowTitle(t->translate("InvoiceFill", "Read from the PDF"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(10);
    column->addWidget(styledLabel(windowTitle(), "titleLarge", nullptr, this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    column->addLayout(grid);

    const QString readName = draft.partner ? draft.partner->name : QString();
    // The name of a matched partner wins over the name read from the document. Without a match the
    // read name is shown with the "will be created" note, and if that name is empty too, the "No
    // partner found" text stands alone. The same test on the name decides in applyDraft whether a
    // partner is created.
    QString partnerText = partner ? partner->name : readName;
    if (partnerText.isEmpty())
        partnerText = t->translate("InvoiceFill", "No partner found on the document");
    else if (!partner)
        partnerText += QStringLiteral(" · ") + t->translate("InvoiceFill", "New · will be created");
    addRow(grid, t->translate("InvoiceFill", "Partner"), partnerText, "reviewPartner", this);
    // Number, date and due date get a row only if they were read; the partner, the lines and the
    // three sums are shown in every case.
    if (!draft.number.isEmpty())
        addRow(grid, t->translate("InvoiceFill", "Number"), draft.number, "reviewNumber", this);
    if (draft.date)
        addRow(grid, t->translate("InvoiceFill", "Date"), formatDate(*draft.date), "reviewDate", this);
    if (draft.dueDate)
        addRow(grid, t->translate("InvoiceFill", "Due date"), formatDate(*draft.dueDate), "reviewDueDate", this);
    addRow(grid, t->translate("InvoiceFill", "Lines"), DraftFill::lineCount(*t, static_cast<int>(lines.size())), "reviewLines", this);
    // The sums come from the lines that will go into the form, not from the totals printed on the
    // document. Net 100.00 and VAT 24.00 show a total of 124.00, even if the document says 125.00.
    const double net = sumOf(lines, false);
    const double vat = sumOf(lines, true);
    const double total = cents(net + vat);
    addRow(grid, t->translate("InvoiceFill", "Net"), formatMoney(net), "reviewNet", this);
    addRow(grid, t->translate("InvoiceFill", "VAT"), formatMoney(vat), "reviewVat", this);
    addRow(grid, t->translate("InvoiceFill", "Total"), formatMoney(total), "reviewTotal", this);

    // totalMismatch returns the document's gross only when there is a difference to report. The
    // warning informs but does not block: the fill button stays available.
    if (const std::optional<double> gross = draft.totalMismatch(lines)) {
        auto* warning = styledLabel(t->translate("InvoiceFill", "The lines add up to %1; the document says %2. Check the lines.")
                                        .arg(formatMoney(total), formatMoney(*gross)),
                                    "bodyMedium", nullptr, this);
        warning->setObjectName(QStringLiteral("reviewMismatch"));
        warning->setWordWrap(true);
        warning->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().error.name()));
        column->addWidget(warning);
    }
    auto* notice = styledLabel(t->translate("InvoiceFill", "The form is filled with these values and the current lines are replaced. Check everything "
                                       "against the document before you save."),
                               "bodySmall", nullptr, this);
    notice->setWordWrap(true);
    column->addWidget(notice);
    // Both figures are needed for the "%1 of %2" text, so a draft that carries just one of them
    // shows no usage line.
    if (draft.used && draft.limit) {
        auto* reads = styledLabel(t->translate("InvoiceFill", "Document reads this month: %1 of %2")
                                      .arg(*draft.used)
                                      .arg(*draft.limit),
                                  "bodySmall", "muted", this);
        reads->setObjectName(QStringLiteral("reviewReads"));
        column->addWidget(reads);
    }
    const ActionRow buttons = addDialogButtons(this, column, *t, t->translate("InvoiceFill", "Fill the form"));
    buttons.cancel->setObjectName(QStringLiteral("reviewCancel"));
    buttons.proceed->setObjectName(QStringLiteral("reviewFill"));
    // The dialog asks for 460 pixels but stays 32 below its parent's width: a parent of 400 gives
    // 368, one of 1000 gives 460. Without a parent it is 460.
    setMinimumWidth(qMin(460, parent ? parent->width() - 32 : 460));
}

QCoro::Task<std::optional<DocType>> askPurchaseKind(QPointer<QWidget> context)
{
    if (!context)
        co_return std::nullopt;
    const auto t = l10nFor(context);
    // Parented to the window rather than to `context`, so the dialog lies over the whole window
    // and is destroyed with it.
    QPointer<QDialog> dialog = new QDialog(context->window());
    dialog->setObjectName(QStringLiteral("purchaseKind"));
    dialog->setWindowTitle(t->translate("InvoiceFill", "What kind of purchase is this?"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(8);
    column->addWidget(styledLabel(dialog->windowTitle(), "titleLarge", nullptr, dialog));
    // Shared between this coroutine and the click handlers. The handlers hold their own reference,
    // so the value stays valid however the dialog and the coroutine end.
    auto chosen = std::make_shared<std::optional<DocType>>();
    const struct {
        DocType type;
        AppIcon icon;
        QString explanation;
    } choices[] = {
        {DocType::purchaseLocal, AppIcon::inbox,
         t->translate("InvoiceFill", "Goods for resale: goes into stock.")},
        {DocType::purchaseExpense, AppIcon::receipt,
         t->translate("InvoiceFill", "A service or an expense of the year: power, rent, materials.")},
        {DocType::purchaseAsset, AppIcon::precisionManufacturing,
         t->translate("InvoiceFill", "A fixed asset: machinery, equipment, furniture. Under 1,000 € it becomes an expense.")},
    };
    const AppColors colors = AppTheme::of(context).colors();
    for (const auto& choice : choices) {
        auto* button = new QPushButton(dialog);
        button->setObjectName(QStringLiteral("kind_") + toName(choice.type));
        button->setProperty("variant", "text");
        // Push buttons in a QDialog are auto-default, so Enter would otherwise press one of them
        // and pick a kind the user did not choose.
        button->setAutoDefault(false);
        button->setIcon(iconOf(choice.icon, colors.primary, 22));
        button->setIconSize(QSize(22, 22));
        // The type's label is its name in the books, the same in every language.
        button->setText(infoOf(choice.type).label + u'\n' + choice.explanation);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 10px;"));
        // Copied out because `choice` refers to an array element that lives in this coroutine,
        // while the handler keeps its own value.
        const DocType type = choice.type;
        // The choice is written before accept(), so it is set by the time the waiting coroutine
        // sees the dialog as accepted.
        QObject::connect(button, &QPushButton::clicked, dialog.data(), [dialog, chosen, type] {
            *chosen = type;
            dialog->accept();
        });
        column->addWidget(button);
    }
    QCoro::Task<bool> answering = accepted(dialog);
    const bool answered = co_await std::move(answering);
    // Closing the dialog leaves `chosen` empty. If the context has gone meanwhile, an answer
    // already given is dropped as well.
    if (!answered || !context)
        co_return std::nullopt;
    co_return *chosen;
}

QCoro::Task<> applyDraft(QPointer<QWidget> editor, FillTarget target, InvoiceDraft draft, QString companyId)
{
    // providerContainerOf needs a living widget, so an editor that is already gone gives no
    // container and the fill ends silently.
    ProviderContainer* container = editor ? providerContainerOf(editor) : nullptr;
    if (!container)
        co_return;
    const auto t = l10nFor(editor);
    if (!draft.hasContent()) {
        showSnackBar(editor, t->translate("InvoiceFill", "No invoice was recognised in this file."));
        co_return;
    }
    // A reference into the editor's state, read only before the first wait. `kind` is copied
    // because it is needed after the waits, when the state may have changed.
    const InvoiceEditorState& now = target.state();
    const InvoiceKind kind = now.kind;
    const bool chargesVat = InvoiceEditorState::chargesVat(container->read(selectedCompanyProvider));
    // The lines are built once and used for both the review and the fill, so what is confirmed is
    // what gets entered. The text with the document's number is handed over for toLines to use as
    // a description.
    const QList<InvoiceLine> lines =
        draft.toLines(now.defaultAccount(), t->translate("InvoiceFill", "As per invoice ") + draft.number, chargesVat);
    // The repository offers a stream; its first value is enough, since the match is made once and
    // later partner changes are not followed.
    auto waitingPartners = firstValueOf(container->read(partnersRepositoryProvider)->watch(companyId));
    const QList<Partner> partners = co_await std::move(waitingPartners);
    if (!editor)
        co_return;
    std::optional<Partner> partner = DraftFill::matchPartner(draft.partner, partners);

    QPointer<QDialog> review = new DraftReviewDialog(draft, lines, partner, editor->window());
    QCoro::Task<bool> reviewing = accepted(review);
    const bool confirmed = co_await std::move(reviewing);
    // Refusing the review ends here, before anything has been stored or entered.
    if (!confirmed || !editor)
        co_return;

    // Reached only after confirmation. A partner is created if none matched and the document gave
    // a name; without a name `partner` stays empty and the form is filled without one.
    if (!partner && draft.partner && !draft.partner->name.isEmpty()) {
        const Partner made = DraftFill::newPartner(*draft.partner, draft, kind, companyId, newId());
        // Storing comes before filling so that the form never refers to a partner that does not
        // exist. If it fails, the user sees the reason and the form keeps its former content.
        try {
            auto storing = container->read(partnersRepositoryProvider)->upsert(made);
            co_await std::move(storing);
        } catch (const std::exception& error) {
            qCWarning(fillLog) << "new partner not stored:" << error.what();
            if (editor)
                showSnackBar(editor, t->translate("InvoiceFill", "The new partner was not saved: ")
                                         + QString::fromUtf8(error.what()));
            co_return;
        }
        if (!editor)
            co_return;
        partner = made;
    }
    // One update carries header, lines and partner together, so the form is not redrawn with half
    // of the values. The captures by reference rely on update running the function before it
    // returns.
    target.update([&](InvoiceEditorState& state) { DraftFill::fill(state, draft, lines, partner); });
    showSnackBar(editor, t->translate("InvoiceFill", "Filled from the PDF. Check the fields before you issue."));
    // The question is asked only for a purchase that still has the plain purchaseLocal type after
    // the fill. Sales and purchases already of another type are finished here.
    if (kind != InvoiceKind::purchase || target.state().docType != DocType::purchaseLocal)
        co_return;
    QCoro::Task<std::optional<DocType>> asking = askPurchaseKind(editor);
    const std::optional<DocType> type = co_await std::move(asking);
    // The state is read afresh because the type may have been changed while the question was open.
    // Picking the type already set does nothing, so the number is left as it is.
    if (!editor || !type || *type == target.state().docType)
        co_return;
    const DocType chosen = *type;
    const NumberFor numbering = editorNumbering(*container, kind);
    // Type and number change in one update, the number being worked out for the chosen type, so
    // the two cannot be seen out of step.
    target.update([&](InvoiceEditorState& state) { state.setDocType(chosen, numbering(chosen)); });
}

QCoro::Task<> fillFromFile(QPointer<QWidget> editor, FillTarget target)
{
    ProviderContainer* container = editor ? providerContainerOf(editor) : nullptr;
    if (!container)
        co_return;
    const auto t = l10nFor(editor);
    // The size limit is passed to the picker, which reports a larger file as tooLarge. Of the
    // result only the first file is used.
    auto picking = FilePicker::pick(editor, {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                             QStringLiteral("webp")},
                                    false, readableFileBytes);
    const QList<PickedFile> files = co_await std::move(picking);
    if (!editor || files.isEmpty())
        co_return;
    const PickedFile& file = files.first();
    if (file.failure == PickedFileFailure::tooLarge) {
        showSnackBar(editor, t->translate("InvoiceFill", "The PDF is larger than 4 MB."));
        co_return;
    }
    // A file that was not read, or has no bytes, ends the flow here, so the reader is not called
    // without content.
    if (!file.isRead() || file.bytes.isEmpty())
        co_return;
    // Taken once and used for both the reading and applyDraft, so switching company during the
    // wait does not send the new partner to another one. It is checked before `reading` is set, as
    // a return after that would leave the flag on.
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId)
        co_return;
    target.update([](InvoiceEditorState& state) { state.reading = true; });
    const InvoiceKind kind = target.state().kind;
    std::optional<InvoiceDraft> draft;
    // The handlers only prepare the text. It is shown after the editor has been tested, because
    // the editor may have closed while the file was being read.
    QString failure;
    try {
        auto reading = container->read(invoiceReaderProvider)
                           ->read(*companyId, DraftFill::sentFileName(file.name), kind, readingMediaTypeOf(file.name), file.bytes);
        draft = co_await std::move(reading);
    } catch (const InvoiceReadException& error) {
        // Used-up quota gets its own sentence with the limit in it: a limit of 50 reads "This
        // month's 50 document reads are used up". A missing limit is shown as 0. Other codes are
        // appended to the general message.
        failure = error.error() == QLatin1String("quota")
                      ? t->translate("InvoiceFill", "This month's %1 document reads are used up. The quota renews on the 1st.")
                            .arg(error.limit().value_or(0))
                      : t->translate("InvoiceFill", "The PDF could not be read. ") + error.error();
    } catch (const std::exception& error) {
        failure = t->translate("InvoiceFill", "The PDF could not be read. ")
                  + QString::fromUtf8(error.what());
    }
    if (!editor)
        co_return;
    // Reached after success and failure alike, since both handlers fall through to here; this
    // keeps the flag from staying on after an error.
    target.update([](InvoiceEditorState& state) { state.reading = false; });
    if (!draft) {
        showSnackBar(editor, failure);
        co_return;
    }
    QCoro::Task<> applying = applyDraft(editor, target, *draft, *companyId);
    co_await std::move(applying);
}

} // namespace merivane
