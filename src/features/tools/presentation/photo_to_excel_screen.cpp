/*
 * Turns invoice photos and PDFs into one downloadable workbook. Picked files go one at a time
 * through the invoice reader, drafts with content are appended to files_, and refresh redraws the
 * page from files_, busy_ and progress_. build has to run first: it supplies the language and the
 * company, and its first pass creates the header and buttons that refresh works on. Reading and
 * saving are coroutines that may outlast the page, so they hold it through a QPointer and test it
 * after waiting.
 */
#include "features/tools/presentation/photo_to_excel_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/app_card.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/snack_bar_queue.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_reader.h"
#include "features/invoices/domain/draft_fill.h"
#include "features/invoices/domain/invoice_editor_state.h"
#include "features/invoices/presentation/invoice_fill.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon photoLibraryIcon = AppIcon(0xe413);
// Given to the queued messages; the first one is shown without it.
constexpr int messageMs = 4000;

// Shows the messages one after another, each readable for its time.
void tellInTurn(QWidget* context, const QStringList& messages)
{
    // With three messages the first appears at once and the other two wait in the queue in list
    // order, so the summary that readFiles appends last comes after the messages about single
    // files.
    for (int i = 0; i < messages.size(); ++i) {
        if (i == 0)
            showSnackBar(context, messages.at(i));
        else
            queueSnackBar(context, messages.at(i), messageMs);
    }
}

QLabel* cell(const QString& text, const char* style, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new ElidedLabel(text, parent);
    setTextStyle(label, style);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QWidget* rowOf(const ReadPhoto& file, std::function<void()> onRemove, const AppColors& c)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("photoRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 10, 8, 10);
    line->setSpacing(12);
    auto* icon = new QLabel(glyphOf(AppIcon::image), row);
    icon->setFont(iconFont(20));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(c.onSurfaceVariant.name()));
    line->addWidget(icon);
    const InvoiceDraft& draft = file.draft;
    // A partner that was not read and one read with an empty name both show as a dash, so the
    // column is not left blank.
    const QString partner = draft.partner && !draft.partner->name.isEmpty() ? draft.partner->name : QStringLiteral("—");
    // The last argument of each addWidget here is a stretch share: 3, 3, 2, 1, 2 and 2, so the
    // file name gets 3 of 13 parts. Each row is a layout of its own, and the same shares in each
    // keep the columns in line.
    line->addWidget(cell(file.fileName, "bodyMedium", Qt::AlignLeft, row), 3);
    line->addWidget(cell(partner, "bodyMedium", Qt::AlignLeft, row), 3);
    line->addWidget(cell(draft.number, "mono", Qt::AlignLeft, row), 2);
    line->addWidget(cell(QString::number(PhotoSheet::shownLines(draft)), "mono", Qt::AlignLeft, row), 1);
    // A total that was not read is shown as zero, which is also how refresh counts it in the sum.
    line->addWidget(cell(formatMoney(draft.netTotal.value_or(0)), "mono", Qt::AlignRight, row), 2);
    line->addWidget(cell(formatMoney(draft.grossTotal.value_or(0)), "monoStrong", Qt::AlignRight, row), 2);
    auto* remove = new QPushButton(iconOf(AppIcon::close, c.onSurfaceVariant, 18), QString(), row);
    remove->setObjectName(QStringLiteral("remove"));
    remove->setProperty("variant", QStringLiteral("text"));
    remove->setFixedSize(36, 36);
    // Queued: removing a file makes the rows again, this button's row among them.
    QObject::connect(remove, &QPushButton::clicked, row, [onRemove] { onRemove(); }, Qt::QueuedConnection);
    line->addWidget(remove);
    return row;
}

} // namespace

PhotoToExcelScreen::PhotoToExcelScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("photoToExcelScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
    intro_ = styledLabel(QString(), "bodyMedium", "muted", content);
    intro_->setObjectName(QStringLiteral("intro"));
    intro_->setWordWrap(true);
    column_->addWidget(intro_);

    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    // Besides holding the rows, this widget carries the properties shownCount and shownLanguage,
    // by which refresh decides whether the rows still match files_.
    auto* rowsHolder = new QWidget;
    rows_ = new QVBoxLayout(rowsHolder);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    listLayout->addWidget(rowsHolder);
    auto* totals = new QHBoxLayout;
    totals->setContentsMargins(16, 12, 16, 4);
    summary_ = styledLabel(QString(), "bodySmall", "muted", list);
    summary_->setObjectName(QStringLiteral("summary"));
    netSum_ = styledLabel(QString(), "monoStrong", nullptr, list);
    netSum_->setObjectName(QStringLiteral("netSum"));
    totals->addWidget(summary_, 1);
    totals->addWidget(netSum_);
    listLayout->addLayout(totals);
    AppCard::Options options;
    options.padding = 0;
    rowsCard_ = new AppCard(list, options);
    column_->addWidget(rowsCard_);
    column_->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1200));
}

void PhotoToExcelScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    companyId_ = ref.watch(selectedCompanyIdProvider);
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    companyName_ = company ? company->name : QString();
    chargesVat_ = InvoiceEditorState::chargesVat(company);
    // shownLanguage_ starts empty, so the first build makes the texts. This has to come before
    // refresh, which returns early without a header and sets the state of buttons made in
    // buildTexts.
    if (l10n_->localeName() != shownLanguage_) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    refresh();
}

void PhotoToExcelScreen::buildTexts(const AppL10n& t)
{
    // Null on the first call. Later calls replace the header together with both buttons and the
    // spinner; their enabled state, busy text and visibility are not set here but by the refresh
    // that follows in build.
    delete header_;
    const AppColors& c = AppTheme::of(this).colors();
    downloadButton_ = new QPushButton(iconOf(AppIcon::download, c.onSurface, 18), t.translate("PhotoToExcelScreen", "Download Excel"));
    downloadButton_->setObjectName(QStringLiteral("download"));
    connect(downloadButton_, &QPushButton::clicked, this, [this] { download(); });
    addButton_ = new QPushButton(iconOf(AppIcon::addAPhoto, QColor(0x24, 0x27, 0x2B), 18), QString());
    addButton_->setObjectName(QStringLiteral("addPhotos"));
    addButton_->setProperty("variant", QStringLiteral("filled"));
    // A layout inside the button puts the spinner at its left edge; the five spaces refresh puts
    // before the progress text leave room for it.
    auto* inside = new QHBoxLayout(addButton_);
    inside->setContentsMargins(12, 0, 0, 0);
    spinner_ = new ButtonSpinner(addButton_);
    inside->addWidget(spinner_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    inside->addStretch(1);
    connect(addButton_, &QPushButton::clicked, this, [this] { addPhotos(); });
    header_ = new PageHeader(t.translate("PhotoToExcelScreen", "Photo to Excel"),
                             t.translate("PhotoToExcelScreen", "Pull the lines out of invoice photos into Excel"),
                             {}, {downloadButton_, addButton_});
    column_->insertWidget(0, header_);
    // Made with its texts: a wrapped message measures its height from the text it is made with.
    delete emptyCard_;
    emptyAdd_ = new QPushButton(t.translate("PhotoToExcelScreen", "Add photos"));
    emptyAdd_->setObjectName(QStringLiteral("emptyAdd"));
    emptyAdd_->setProperty("variant", QStringLiteral("filled"));
    connect(emptyAdd_, &QPushButton::clicked, this, [this] { addPhotos(); });
    empty_ = new EmptyState(photoLibraryIcon, t.translate("PhotoToExcelScreen", "No sheet yet"),
                            t.translate("PhotoToExcelScreen", "Add photos of invoices; the lines read from them are listed here and downloaded as one Excel."),
                            emptyAdd_);
    empty_->setObjectName(QStringLiteral("noSheet"));
    // The centred message takes its hint's width, which for wrapped text is a few words: give it the room.
    if (auto* message = empty_->findChild<QLabel*>(QStringLiteral("emptyMessage")))
        message->setMinimumWidth(340);
    emptyCard_ = new AppCard(empty_);
    emptyCard_->setObjectName(QStringLiteral("emptyCard"));
    // The header has just gone in at 0, which puts the intro at 1 and this card at 2, ahead of the
    // rows card. refresh shows just one of the two cards, depending on whether files_ is empty.
    column_->insertWidget(column_->indexOf(intro_) + 1, emptyCard_);
    // No list has -1 entries, so the next refresh makes the rows again.
    rows_->parentWidget()->setProperty("shownCount", -1);
}

void PhotoToExcelScreen::refresh()
{
    // Both are null until the first build.
    if (!l10n_ || !header_)
        return;
    const AppL10n& t = *l10n_;
    intro_->setText(t.translate("PhotoToExcelScreen", "Photos (JPG, PNG) or PDFs of invoices, several at once. Each one is read for %1 and counts against the "
                           "monthly quota; nothing is saved to the books, you get the Excel.")
                        .arg(companyName_));
    // Adding needs a company because each read is made under its id; during a run both add buttons
    // stay off.
    const bool canAdd = !busy_ && companyId_.has_value();
    addButton_->setEnabled(canAdd);
    emptyAdd_->setEnabled(canAdd);
    addButton_->setText(busy_ ? QStringLiteral("     ") + progress_ : t.translate("PhotoToExcelScreen", "Add photos"));
    addButton_->setIcon(busy_ ? QIcon() : iconOf(AppIcon::addAPhoto, QColor(0x24, 0x27, 0x2B), 18));
    spinner_->setVisible(busy_);
    downloadButton_->setVisible(!files_.isEmpty());

    // The rows are made again only when the list changed.
    QWidget* holder = rows_->parentWidget();
    if (holder->property("shownCount").toInt() != files_.size() || holder->property("shownLanguage").toString() != shownLanguage_) {
        // Deleting a layout item does not delete the widget it manages, so both are deleted here;
        // otherwise the old rows would stay in the holder.
        while (QLayoutItem* item = rows_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const AppColors& c = AppTheme::of(this).colors();
        for (int i = 0; i < files_.size(); ++i) {
            if (i > 0) {
                auto* divider = new QFrame(holder);
                divider->setFixedHeight(1);
                divider->setStyleSheet(QStringLiteral("background: %1;").arg(c.outlineVariant.name()));
                rows_->addWidget(divider);
            }
            // The row keeps its index, not its file. That holds only while the rows are remade
            // after each removal: with the first of three gone, the old second row would still say
            // 1 and remove the wrong file.
            rows_->addWidget(rowOf(files_.at(i), [this, i] { removeFile(i); }, c));
        }
        holder->setProperty("shownCount", int(files_.size()));
        holder->setProperty("shownLanguage", shownLanguage_);
    }
    // Recomputed on each refresh, even when the rows are kept. The running sum passes through
    // cents after each file instead of once at the end.
    int lines = 0;
    double net = 0;
    for (const ReadPhoto& file : files_) {
        lines += PhotoSheet::shownLines(file.draft);
        net = cents(net + file.draft.netTotal.value_or(0));
    }
    summary_->setText(t.translate("PhotoToExcelScreen", "%n files", nullptr, files_.size())
                      + QStringLiteral(" · ") + t.translate("PhotoToExcelScreen", "%n rows", nullptr, lines));
    netSum_->setText(formatMoney(net));
    emptyCard_->setVisible(files_.isEmpty());
    rowsCard_->setVisible(!files_.isEmpty());
}

void PhotoToExcelScreen::setProgress(const QString& text)
{
    // Redraws the whole page, so a file appended in the previous step of readFiles appears in the
    // list as the next one starts.
    progress_ = text;
    refresh();
}

void PhotoToExcelScreen::addPhotos()
{
    if (busy_ || !companyId_)
        return;
    QPointer<PhotoToExcelScreen> self(this);
    // The page is a parameter and not a capture: parameters are copied into the coroutine's frame,
    // while captures would live in this local lambda, which is gone when addPhotos returns with
    // the picker still open.
    auto run = [](QPointer<PhotoToExcelScreen> page) -> QCoro::Task<> {
        auto picking = FilePicker::pick(page, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")},
                                        true, readableFileBytes);
        QList<PickedFile> picked = co_await std::move(picking);
        // The page may have been closed while the picker was open; an empty answer leaves nothing
        // to read.
        if (!page || picked.isEmpty())
            co_return;
        auto reading = page->readFiles(std::move(picked));
        co_await std::move(reading);
    };
    QCoro::Task<> picking = run(self);
    QCoro::connect(std::move(picking), this, [] {});
}

QCoro::Task<> PhotoToExcelScreen::readFiles(QList<PickedFile> picked)
{
    QPointer<PhotoToExcelScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    // busy_ and the company are tested again although addPhotos did so, because either can change
    // while the picker is open, and this method can also be called directly.
    if (busy_ || !companyId_ || !container || picked.isEmpty())
        co_return;
    // Copied before the first wait, so a company or language switched during the run does not
    // affect it: the remaining files are read for the same company and the messages stay in one
    // language.
    const QString companyId = *companyId_;
    const std::shared_ptr<const AppL10n> t = l10n_;
    const std::shared_ptr<InvoiceReader> reader = container->read(invoiceReaderProvider);
    busy_ = true;
    int read = 0;
    int other = 0;
    QStringList messages;
    const int count = int(picked.size());
    for (int i = 0; i < count; ++i) {
        const PickedFile file = picked.at(i);
        // The second of five files gives "2/5 · name". The name is filled in last, so a "%1"
        // inside it is not taken for a placeholder.
        setProgress(QStringLiteral("%1/%2 · %3").arg(i + 1).arg(count).arg(file.name));
        if (!file.isRead()) {
            // Over the size limit or unreadable: never sent, named in the messages.
            ++other;
            messages.append(file.message.isEmpty() ? file.name : file.message);
            continue;
        }
        std::optional<InvoiceDraft> draft;
        bool quota = false;
        try {
            auto reading = reader->read(companyId, DraftFill::sentFileName(file.name), InvoiceKind::purchase, readingMediaTypeOf(file.name),
                                        file.bytes);
            draft = co_await std::move(reading);
        } catch (const InvoiceReadException& error) {
            // Only the quota error gets a message of its own. Other reader errors leave draft
            // empty, and the file is counted as not recognised.
            if (error.error() == QLatin1String("quota")) {
                quota = true;
                messages.append(t->translate("PhotoToExcelScreen", "This month's %1 document reads are used up. The quota renews on the 1st.")
                                    .arg(error.limit().value_or(0)));
            }
        } catch (...) {
            // Any other failure: this file is not recognised and reading goes on.
        }
        // From here on members are touched again, so a page destroyed during the read ends the
        // run. The catch blocks above can run before this test because they use only locals.
        if (!self)
            co_return;
        // A reply without content counts as not recognised, the same as a failed read.
        if (draft && draft->hasContent()) {
            files_.append(ReadPhoto {file.name, *draft});
            ++read;
        } else {
            ++other;
        }
        // The file that met the quota is already counted; the ones after it are not sent. With
        // five picked and the quota met at the third after two good reads, the summary says 2
        // read, 1 not recognised.
        if (quota)
            break;
    }
    // Cleared before refresh, which derives the buttons, the spinner and the label from it.
    busy_ = false;
    progress_.clear();
    refresh();
    messages.append(t->translate("PhotoToExcelScreen", "%1 read, %2 not recognised").arg(read).arg(other));
    tellInTurn(this, messages);
}

void PhotoToExcelScreen::removeFile(int index)
{
    if (index < 0 || index >= files_.size())
        return;
    // Allowed during a run too, since readFiles only appends to the list and keeps no index into
    // it.
    files_.removeAt(index);
    // Forces new rows, because those after the removed one hold indexes that are now one too high.
    rows_->parentWidget()->setProperty("shownCount", -1);
    refresh();
}

void PhotoToExcelScreen::download()
{
    if (files_.isEmpty() || !l10n_)
        return;
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    const QString baseName = PhotoSheet::baseNameFor(container->read(clockProvider)->today());
    // Everything the save needs is passed by value, so files added or removed while it is waiting
    // do not change the workbook, and the coroutine does not depend on this lambda staying alive.
    auto save = [](QPointer<PhotoToExcelScreen> page, QList<ReadPhoto> files, bool chargesVat, QString baseName,
                   std::shared_ptr<const AppL10n> t) -> QCoro::Task<> {
        try {
            // Inside the try as well, so a failure to build the workbook is reported in the same
            // way as a failure to write it.
            const QByteArray bytes = buildXlsx({PhotoSheet::sheetOf(files, chargesVat)});
            auto saving = downloadFile(page, bytes, DownloadKind::xlsx, baseName);
            const QString path = co_await std::move(saving);
            // An empty path brings no message.
            if (page && !path.isEmpty())
                showSnackBar(page, t->translate("PhotoToExcelScreen", "Downloaded %1").arg(QFileInfo(path).fileName()));
        } catch (...) {
            if (page)
                showSnackBar(page, t->translate("PhotoToExcelScreen", "The file could not be saved. ")
                                       + errorMessageOf(std::current_exception()));
        }
    };
    QCoro::Task<> saving = save(QPointer<PhotoToExcelScreen>(this), files_, chargesVat_, baseName, l10n_);
    QCoro::connect(std::move(saving), this, [] {});
}

} // namespace merivane
