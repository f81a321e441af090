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
    const int row = grid->rowCount();
    grid->addWidget(styledLabel(label, "bodySmall", "muted", parent), row, 0);
    auto* shown = styledLabel(value, "bodyMedium", nullptr, parent);
    shown->setObjectName(QLatin1String(name));
    shown->setWordWrap(true);
    grid->addWidget(shown, row, 1);
}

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
    showScrimBehind(dialog);
    dialog->open();
    DialogEnd ending(dialog.data());
    const std::optional<int> result = co_await ending;
    if (dialog)
        dialog->deleteLater();
    co_return result == QDialog::Accepted;
}

} // namespace

DraftReviewDialog::DraftReviewDialog(const InvoiceDraft& draft, const QList<InvoiceLine>& lines, const std::optional<Partner>& partner,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("draftReview"));
    const auto t = l10nFor(parent);
    setWindowTitle(t->pick("Lexuar nga PDF-ja", "Read from the PDF", "Pročitano iz PDF-a"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 18);
    column->setSpacing(10);
    column->addWidget(styledLabel(windowTitle(), "titleLarge", nullptr, this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    column->addLayout(grid);

    const QString readName = draft.partner ? draft.partner->name : QString();
    QString partnerText = partner ? partner->name : readName;
    if (partnerText.isEmpty())
        partnerText = t->pick("Në dokument nuk u gjet partneri", "No partner found on the document", "Partner nije pronađen u dokumentu");
    else if (!partner)
        partnerText += QStringLiteral(" · ") + t->pick("I ri · do të krijohet", "New · will be created", "Novi · biće kreiran");
    addRow(grid, t->pick("Partneri", "Partner", "Partner"), partnerText, "reviewPartner", this);
    if (!draft.number.isEmpty())
        addRow(grid, t->pick("Numri", "Number", "Broj"), draft.number, "reviewNumber", this);
    if (draft.date)
        addRow(grid, t->pick("Data", "Date", "Datum"), formatDate(*draft.date), "reviewDate", this);
    if (draft.dueDate)
        addRow(grid, t->pick("Afati i pagesës", "Due date", "Rok plaćanja"), formatDate(*draft.dueDate), "reviewDueDate", this);
    addRow(grid, t->pick("Rreshtat", "Lines", "Stavke"), DraftFill::lineCount(*t, static_cast<int>(lines.size())), "reviewLines", this);
    const double net = sumOf(lines, false);
    const double vat = sumOf(lines, true);
    const double total = cents(net + vat);
    addRow(grid, t->pick("Neto", "Net", "Osnovica"), formatMoney(net), "reviewNet", this);
    addRow(grid, t->pick("TVSH", "VAT", "PDV"), formatMoney(vat), "reviewVat", this);
    addRow(grid, t->pick("Gjithsej", "Total", "Ukupno"), formatMoney(total), "reviewTotal", this);

    if (const std::optional<double> gross = draft.totalMismatch(lines)) {
        auto* warning = styledLabel(t->pick("Rreshtat bëjnë %1; dokumenti thotë %2. Kontrolloji rreshtat.",
                                            "The lines add up to %1; the document says %2. Check the lines.",
                                            "Stavke daju %1; dokument kaže %2. Proveri stavke.")
                                        .arg(formatMoney(total), formatMoney(*gross)),
                                    "bodyMedium", nullptr, this);
        warning->setObjectName(QStringLiteral("reviewMismatch"));
        warning->setWordWrap(true);
        warning->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::of(this).colors().error.name()));
        column->addWidget(warning);
    }
    auto* notice = styledLabel(t->pick("Formulari mbushet me këto vlera dhe rreshtat e tanishëm zëvendësohen. Kontrolloje gjithçka me "
                                       "dokumentin para se ta ruash.",
                                       "The form is filled with these values and the current lines are replaced. Check everything "
                                       "against the document before you save.",
                                       "Obrazac se popunjava ovim vrednostima, a postojeće stavke se zamenjuju. Proveri sve prema "
                                       "dokumentu pre čuvanja."),
                               "bodySmall", nullptr, this);
    notice->setWordWrap(true);
    column->addWidget(notice);
    if (draft.used && draft.limit) {
        auto* reads = styledLabel(t->pick("Lexime dokumentesh këtë muaj: %1 nga %2", "Document reads this month: %1 of %2",
                                          "Čitanja dokumenata ovog meseca: %1 od %2")
                                      .arg(*draft.used)
                                      .arg(*draft.limit),
                                  "bodySmall", "muted", this);
        reads->setObjectName(QStringLiteral("reviewReads"));
        column->addWidget(reads);
    }
    const ActionRow buttons = addDialogButtons(this, column, *t, t->pick("Plotëso formularin", "Fill the form", "Popuni obrazac"));
    buttons.cancel->setObjectName(QStringLiteral("reviewCancel"));
    buttons.proceed->setObjectName(QStringLiteral("reviewFill"));
    setMinimumWidth(qMin(460, parent ? parent->width() - 32 : 460));
}

QCoro::Task<std::optional<DocType>> askPurchaseKind(QPointer<QWidget> context)
{
    if (!context)
        co_return std::nullopt;
    const auto t = l10nFor(context);
    QPointer<QDialog> dialog = new QDialog(context->window());
    dialog->setObjectName(QStringLiteral("purchaseKind"));
    dialog->setWindowTitle(t->pick("Çfarë blerje është kjo?", "What kind of purchase is this?", "Kakva je ovo nabavka?"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(8);
    column->addWidget(styledLabel(dialog->windowTitle(), "titleLarge", nullptr, dialog));
    auto chosen = std::make_shared<std::optional<DocType>>();
    const struct {
        DocType type;
        AppIcon icon;
        QString explanation;
    } choices[] = {
        {DocType::purchaseLocal, AppIcon::inbox,
         t->pick("Mall për shitje: hyn në stok.", "Goods for resale: goes into stock.", "Roba za prodaju: ide na zalihe.")},
        {DocType::purchaseExpense, AppIcon::receipt,
         t->pick("Shërbim ose shpenzim i vitit: rrymë, qira, material.", "A service or an expense of the year: power, rent, materials.",
                 "Usluga ili trošak godine: struja, zakup, materijal.")},
        {DocType::purchaseAsset, AppIcon::precisionManufacturing,
         t->pick("Mjet themelor: makineri, pajisje, mobilie. Nën 1.000 € kalon vetë te shpenzimet.",
                 "A fixed asset: machinery, equipment, furniture. Under 1,000 € it becomes an expense.",
                 "Osnovno sredstvo: mašine, oprema, nameštaj. Ispod 1.000 € postaje trošak.")},
    };
    const AppColors colors = AppTheme::of(context).colors();
    for (const auto& choice : choices) {
        auto* button = new QPushButton(dialog);
        button->setObjectName(QStringLiteral("kind_") + toName(choice.type));
        button->setProperty("variant", "text");
        button->setAutoDefault(false);
        button->setIcon(iconOf(choice.icon, colors.primary, 22));
        button->setIconSize(QSize(22, 22));
        // The type's label is its name in the books, the same in every language.
        button->setText(infoOf(choice.type).label + u'\n' + choice.explanation);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 10px;"));
        const DocType type = choice.type;
        QObject::connect(button, &QPushButton::clicked, dialog.data(), [dialog, chosen, type] {
            *chosen = type;
            dialog->accept();
        });
        column->addWidget(button);
    }
    QCoro::Task<bool> answering = accepted(dialog);
    const bool answered = co_await std::move(answering);
    if (!answered || !context)
        co_return std::nullopt;
    co_return *chosen;
}

QCoro::Task<> applyDraft(QPointer<QWidget> editor, FillTarget target, InvoiceDraft draft, QString companyId)
{
    ProviderContainer* container = editor ? providerContainerOf(editor) : nullptr;
    if (!container)
        co_return;
    const auto t = l10nFor(editor);
    if (!draft.hasContent()) {
        showSnackBar(editor, t->pick("Në këtë skedar nuk u njoh asnjë faturë.", "No invoice was recognised in this file.",
                                     "U ovoj datoteci nije prepoznata nijedna faktura."));
        co_return;
    }
    const InvoiceEditorState& now = target.state();
    const InvoiceKind kind = now.kind;
    const bool chargesVat = InvoiceEditorState::chargesVat(container->read(selectedCompanyProvider));
    const QList<InvoiceLine> lines =
        draft.toLines(now.defaultAccount(), t->pick("Sipas faturës ", "As per invoice ", "Prema fakturi ") + draft.number, chargesVat);
    auto waitingPartners = firstValueOf(container->read(partnersRepositoryProvider)->watch(companyId));
    const QList<Partner> partners = co_await std::move(waitingPartners);
    if (!editor)
        co_return;
    std::optional<Partner> partner = DraftFill::matchPartner(draft.partner, partners);

    QPointer<QDialog> review = new DraftReviewDialog(draft, lines, partner, editor->window());
    QCoro::Task<bool> reviewing = accepted(review);
    const bool confirmed = co_await std::move(reviewing);
    if (!confirmed || !editor)
        co_return;

    if (!partner && draft.partner && !draft.partner->name.isEmpty()) {
        const Partner made = DraftFill::newPartner(*draft.partner, draft, kind, companyId, newId());
        try {
            auto storing = container->read(partnersRepositoryProvider)->upsert(made);
            co_await std::move(storing);
        } catch (const std::exception& error) {
            qCWarning(fillLog) << "new partner not stored:" << error.what();
            if (editor)
                showSnackBar(editor, t->pick("Partneri i ri nuk u ruajt: ", "The new partner was not saved: ", "Novi partner nije sačuvan: ")
                                         + QString::fromUtf8(error.what()));
            co_return;
        }
        if (!editor)
            co_return;
        partner = made;
    }
    target.update([&](InvoiceEditorState& state) { DraftFill::fill(state, draft, lines, partner); });
    showSnackBar(editor, t->pick("U plotësua nga PDF-ja. Kontrolloji fushat para se ta lëshosh.", "Filled from the PDF. Check the fields before you issue.",
                                 "Popunjeno iz PDF-a. Proveri polja pre izdavanja."));
    if (kind != InvoiceKind::purchase || target.state().docType != DocType::purchaseLocal)
        co_return;
    QCoro::Task<std::optional<DocType>> asking = askPurchaseKind(editor);
    const std::optional<DocType> type = co_await std::move(asking);
    if (!editor || !type || *type == target.state().docType)
        co_return;
    const DocType chosen = *type;
    const NumberFor numbering = editorNumbering(*container, kind);
    target.update([&](InvoiceEditorState& state) { state.setDocType(chosen, numbering(chosen)); });
}

QCoro::Task<> fillFromFile(QPointer<QWidget> editor, FillTarget target)
{
    ProviderContainer* container = editor ? providerContainerOf(editor) : nullptr;
    if (!container)
        co_return;
    const auto t = l10nFor(editor);
    auto picking = FilePicker::pick(editor, {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                             QStringLiteral("webp")},
                                    false, readableFileBytes);
    const QList<PickedFile> files = co_await std::move(picking);
    if (!editor || files.isEmpty())
        co_return;
    const PickedFile& file = files.first();
    if (file.failure == PickedFileFailure::tooLarge) {
        showSnackBar(editor, t->pick("PDF-ja është më e madhe se 4 MB.", "The PDF is larger than 4 MB.", "PDF je veći od 4 MB."));
        co_return;
    }
    if (!file.isRead() || file.bytes.isEmpty())
        co_return;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId)
        co_return;
    target.update([](InvoiceEditorState& state) { state.reading = true; });
    const InvoiceKind kind = target.state().kind;
    std::optional<InvoiceDraft> draft;
    QString failure;
    try {
        auto reading = container->read(invoiceReaderProvider)
                           ->read(*companyId, DraftFill::sentFileName(file.name), kind, readingMediaTypeOf(file.name), file.bytes);
        draft = co_await std::move(reading);
    } catch (const InvoiceReadException& error) {
        failure = error.error() == QLatin1String("quota")
                      ? t->pick("%1 leximet e dokumenteve për këtë muaj janë shpenzuar. Kuota rifillon më 1.",
                                "This month's %1 document reads are used up. The quota renews on the 1st.",
                                "Ovomesečnih %1 čitanja dokumenata je potrošeno. Kvota se obnavlja 1. u mesecu.")
                            .arg(error.limit().value_or(0))
                      : t->pick("PDF-ja nuk u lexua dot. ", "The PDF could not be read. ", "PDF nije mogao da se pročita. ") + error.error();
    } catch (const std::exception& error) {
        failure = t->pick("PDF-ja nuk u lexua dot. ", "The PDF could not be read. ", "PDF nije mogao da se pročita. ")
                  + QString::fromUtf8(error.what());
    }
    if (!editor)
        co_return;
    target.update([](InvoiceEditorState& state) { state.reading = false; });
    if (!draft) {
        showSnackBar(editor, failure);
        co_return;
    }
    QCoro::Task<> applying = applyDraft(editor, target, *draft, *companyId);
    co_await std::move(applying);
}

} // namespace merivane
