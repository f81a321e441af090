/*
 * Assembles the documents page from a search field, an upload progress card and a stack of pages,
 * and switches between them as data arrives. build() copies the watched company, documents,
 * folders and invoices into members, then present() picks the page and fills it from those
 * members, so typing a query or opening a folder redraws without asking the providers again.
 * present() sets the rows before it calls rebuildHeader(), because the header inside a folder
 * counts the model's rows. Uploads, both picked and dropped, pass through uploadFiles(), which
 * lets one run at a time and hands the dialogs and transfers to the coroutine runUpload(). Clicks
 * on file rows come in through eventFilter() and either open the document or show its menu.
 */
#include "features/documents/presentation/documents_screen.h"

#include "core/l10n/app_l10n.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/item_views.h"
#include "core/widgets/page_header.h"
#include "core/widgets/search_icon.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/documents/data/documents_repository.h"
#include "features/documents/presentation/document_actions.h"
#include "features/invoices/data/invoice_repositories.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr qint64 uploadLimitBytes = 50 * megabyte;

// Icons of the font that the shared list does not name.
constexpr AppIcon createFolderIcon = AppIcon(0xe2cc);

// The documents loading: title, subtitle and search bars over six cards, two per row below 760
// pixels of width, else three.
class DocumentsSkeleton : public QWidget {
public:
    DocumentsSkeleton()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        layout->addWidget(new Skeleton(220, 28, 8));
        layout->addWidget(new Skeleton(std::nullopt, 16, 6));
        layout->addWidget(new Skeleton(std::nullopt, 44, 12));
        grid_ = new QGridLayout;
        grid_->setSpacing(FolderGrid::gap);
        for (int i = 0; i < 6; ++i) {
            auto* card = new SkeletonCard(120);
            // The bars inside are clipped in a narrow window rather than widening it.
            card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            cards_.append(card);
        }
        layout->addLayout(grid_);
        layout->addStretch(1);
        // columns_ starts at 0, so this first call passes the check in arrange() and really places
        // the cards; the first resize then corrects the count if the page is narrow.
        arrange(3);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        arrange(width() < 760 ? 2 : 3);
    }

private:
    // Fills the grid row by row from the card's index. With 3 columns card 4 goes to row 1, column
    // 1; with 2 columns it goes to row 2, column 0.
    void arrange(int columns)
    {
        // Resizing calls this repeatedly, so the layout is left alone unless the width has crossed
        // the limit.
        if (columns == columns_)
            return;
        columns_ = columns;
        // Taking a card out of the layout neither deletes nor reparents it, so the same six
        // widgets are placed again below.
        for (QWidget* card : cards_)
            grid_->removeWidget(card);
        for (int i = 0; i < cards_.size(); ++i)
            grid_->addWidget(cards_.at(i), i / columns, i % columns);
    }
    QGridLayout* grid_;
    QList<QWidget*> cards_;
    int columns_ = 0;
};

// The page's upload: the guard, the folder (asked at the top level), then the files one by one.
QCoro::Task<> runUpload(QPointer<DocumentsScreen> screen, QString companyId, std::optional<QString> openKey,
                        QList<DocumentFolder> folders, std::optional<QList<PickedFile>> dropped)
{
    // The parameters come by value so that the coroutine keeps its own copies across each wait.
    // The guarded pointer becomes null if the page is destroyed while a dialog is open.
    const QPointer<QWidget> page(screen.data());
    auto asking = mayChangeDocuments(page);
    if (!co_await std::move(asking))
        co_return;
    // An open folder is the destination without a question; at the top level there is none, and
    // the user is asked.
    std::optional<QString> folder = openKey;
    if (!folder) {
        auto choosing = chooseDocumentFolder(page, folders);
        folder = co_await std::move(choosing);
    }
    // Ends quietly when no folder was chosen or when the page went away during the waits above;
    // past this line the folder can be dereferenced.
    if (!folder || !page)
        co_return;
    // Progress may be reported after the page is gone, so the callback holds the guarded pointer
    // and checks it on each call.
    UploadProgress onProgress = [screen](int done, int total) {
        if (screen)
            screen->setProgress(done, total);
    };
    // An engaged value means the files are already known from a drop; an empty one means the user
    // still has to pick them.
    if (dropped) {
        auto uploading = uploadDocuments(page, *dropped, companyId, *folder, onProgress);
        co_await std::move(uploading);
    } else {
        auto uploading = pickAndUploadDocuments(page, companyId, *folder, onProgress);
        co_await std::move(uploading);
    }
}

} // namespace

// Creates the widgets once, with no texts in the ones that depend on the language; buildTexts()
// and present() fill those in after build() has the translations. Widgets made without a parent
// get one when they are added to a stack, layout or scroll area.
DocumentsScreen::DocumentsScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("documentsScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);

    search_ = new QLineEdit(content);
    search_->setObjectName(QStringLiteral("search"));
    search_->setClearButtonEnabled(true);
    setSearchIcon(search_, AppTheme::of(this).colors().onSurfaceVariant);
    // Filtering happens on each change of the text, with no delay. Before the first build()
    // present() returns at once, as there are no translations yet.
    connect(search_, &QLineEdit::textChanged, this, [this] { present(); });
    column_->addWidget(search_);

    auto* progressContent = new QWidget;
    auto* progressLayout = new QVBoxLayout(progressContent);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(8);
    progressLabel_ = styledLabel(QString(), "bodyMedium", nullptr, progressContent);
    progressLabel_->setObjectName(QStringLiteral("progressText"));
    progressBar_ = new QProgressBar(progressContent);
    progressBar_->setTextVisible(false);
    progressBar_->setFixedHeight(6);
    progressLayout->addWidget(progressLabel_);
    progressLayout->addWidget(progressBar_);
    progressCard_ = new AppCard(progressContent, content);
    progressCard_->setObjectName(QStringLiteral("progressCard"));
    // Stays hidden until setProgress() reports an unfinished upload.
    progressCard_->hide();
    column_->addWidget(progressCard_);

    stack_ = new QStackedWidget(content);
    companySkeleton_ = new SkeletonPage(0);
    skeleton_ = new DocumentsSkeleton;
    errorHolder_ = new QWidget;
    // The layout installs itself on the holder and stays empty until a failure, when present()
    // puts an error view into it.
    new QVBoxLayout(errorHolder_);
    grid_ = new FolderGrid;
    auto* gridContent = new QWidget;
    auto* gridLayout = new QVBoxLayout(gridContent);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(grid_);
    // Takes up the spare height, so that a few cards stay at the top instead of being spread over
    // the page.
    gridLayout->addStretch(1);
    gridPage_ = new QScrollArea;
    gridPage_->setObjectName(QStringLiteral("gridPage"));
    gridPage_->setWidgetResizable(true);
    gridPage_->setFrameShape(QFrame::NoFrame);
    gridPage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridPage_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // The viewport and the content must both leave their background unpainted, or they would cover
    // the page behind the cards despite the transparent style.
    gridPage_->viewport()->setAutoFillBackground(false);
    gridContent->setAutoFillBackground(false);
    gridPage_->setWidget(gridContent);

    filesPage_ = new QWidget;
    auto* filesLayout = new QVBoxLayout(filesPage_);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    filesLayout->setSpacing(12);
    uploadBox_ = new UploadBox(QString(), [this] { upload(); }, AppIcon::cloudUpload, 96);
    uploadBox_->setObjectName(QStringLiteral("uploadBox"));
    // A drop brings its files along and goes straight to uploadFiles(), while a click on the box
    // goes through upload() and opens the picker.
    uploadBox_->setDropHandler({}, uploadLimitBytes, [this](QList<PickedFile> files) { uploadFiles(std::move(files)); });
    filesLayout->addWidget(uploadBox_);
    filesStack_ = new QStackedWidget;
    model_ = new DocumentListModel(this);
    list_ = new QListView;
    list_->setObjectName(QStringLiteral("fileList"));
    list_->setModel(model_);
    // The view does not take ownership of a delegate, so the list is given as its parent to have
    // it deleted along with the list.
    list_->setItemDelegate(new DocumentRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, the view gets mouse moves only while a button is held down.
    list_->setMouseTracking(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setCursor(Qt::PointingHandCursor);
    list_->setStyleSheet(QStringLiteral("QListView { border: 1px solid %1; border-radius: 16px; background: %2; }")
                             .arg(AppTheme::of(this).colors().outlineVariant.name(), AppTheme::of(this).colors().surfaceContainerLowest.name()));
    // Mouse events of an item view arrive at its viewport, not at the list itself, so the filter
    // has to be installed there.
    list_->viewport()->installEventFilter(this);
    filesStack_->addWidget(list_);
    emptyUpload_ = new QPushButton;
    emptyUpload_->setObjectName(QStringLiteral("emptyUpload"));
    emptyUpload_->setProperty("variant", QStringLiteral("filled"));
    connect(emptyUpload_, &QPushButton::clicked, this, [this] { upload(); });
    empty_ = new EmptyState(AppIcon::folder, QString(), QString(), emptyUpload_);
    empty_->setObjectName(QStringLiteral("noFiles"));
    // The centred sentence takes its hint's width, which for wrapped text is a few words: give it the room.
    if (auto* title = empty_->findChild<QLabel*>(QStringLiteral("emptyTitle")))
        title->setMinimumWidth(340);
    filesStack_->addWidget(empty_);
    filesLayout->addWidget(filesStack_, 1);

    stack_->addWidget(companySkeleton_);
    stack_->addWidget(skeleton_);
    stack_->addWidget(errorHolder_);
    stack_->addWidget(gridPage_);
    stack_->addWidget(filesPage_);
    column_->addWidget(stack_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1180));
}

// Runs again when a watched provider changes. It brings the members up to date in order of
// dependence: translations first, then the folders that the open key is checked against, then the
// load state, and last present(), which reads all of them.
void DocumentsScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // The fixed texts are set again only when the locale name differs from the one shown, which is
    // also the case on the first run.
    const bool newLanguage = l10n_->localeName() != shownLanguage_;
    if (newLanguage) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    companyId_ = ref.watch(selectedCompanyIdProvider);
    const auto documents = ref.watch(documentsStreamProvider);
    const auto custom = ref.watch(documentFoldersStreamProvider);
    const auto invoices = ref.watch(invoicesStreamProvider);
    // While the custom folders have no value, an empty list stands in for them.
    folders_ = DocumentFolder::all(custom.valueOr({}));
    // The open folder may have vanished from the list, for example after a deletion; the page then
    // falls back to the top level instead of holding a key that matches nothing.
    if (folderKey_ && !folderWithKey(folders_, *folderKey_))
        folderKey_.reset();
    QHash<QString, QString> numbers;
    // Invoices that are loading or failed leave the table empty, so rows lack their invoice number
    // but the documents still show.
    if (const QList<Invoice>* list = invoices.valueOrNull())
        for (const Invoice& invoice : *list)
            numbers.insert(invoice.id, invoice.number);
    invoiceNumbers_ = std::move(numbers);
    // The order of the cases matters: without a company nothing else is considered, and a list
    // that is still held wins over an error, so the error page appears only when there are no
    // documents to show.
    if (!companyId_) {
        load_ = Load::noCompany;
    } else if (const QList<BusinessDocument>* list = documents.valueOrNull()) {
        load_ = Load::ready;
        // Sorting is skipped when the list equals the one held, so a rebuild caused by the
        // language or the invoices reuses newestFirst_. A first list that is empty equals the
        // empty member and needs no sorting.
        if (*list != documents_ || newestFirst_.size() != list->size()) {
            documents_ = *list;
            newestFirst_ = newestFirst(documents_);
        }
    } else if (documents.hasError()) {
        load_ = Load::failed;
        failure_ = documents.errorPtr();
    } else {
        load_ = Load::loading;
    }
    present();
}

void DocumentsScreen::buildTexts(const AppL10n& t)
{
    search_->setPlaceholderText(t.translate("DocumentsScreen", "Search files…"));
    uploadBox_->setLabel(t.translate("DocumentsScreen", "Click to pick files, or drop them here"));
    emptyUpload_->setText(t.translate("DocumentsScreen", "Upload"));
    // Forces the next rebuildHeader() to make a new header. The button texts are not part of the
    // compared string, so a language change could otherwise leave them untranslated.
    headerShown_.clear();
}

// The header changes with the level, the folder, the count and whether an upload runs.
void DocumentsScreen::rebuildHeader()
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    const std::optional<DocumentFolder> folder = folderKey_ ? folderWithKey(folders_, *folderKey_) : std::nullopt;
    QString title = t.translate("DocumentsScreen", "Documents");
    QString subtitle;
    const auto records = [&t](qint64 n) {
        return t.translate("DocumentsScreen", "%n records", nullptr, n);
    };
    if (folder) {
        const QColor muted = AppTheme::of(this).colors().onSurfaceVariant;
        // Both names are escaped because the header shows this as rich text, where a folder name
        // containing an angle bracket would be read as a tag. All three values go in through one
        // arg() call, so a folder named %1 is not itself taken for a placeholder.
        title = QStringLiteral("<span style=\"color:%1\">%2 / </span>%3")
                    .arg(muted.name(), title.toHtmlEscaped(), folderTitle(t, *folder).toHtmlEscaped());
        // Counts the rows now in the model, so during a search inside a folder this is the number
        // of matches. At the top level the count below is of all documents, whatever the query.
        subtitle = records(model_->rowCount());
    } else {
        subtitle = records(documents_.size()) + QStringLiteral(" · ")
                   + t.translate("DocumentsScreen", "Every file of the business in one place: invoices, contracts, bank statements.");
    }
    const bool custom = folder && !folder->isDefault();
    // Sums up what the header depends on, with two flags for its buttons: the string ends in 00 at
    // the top level, 01 in a default folder and 11 in a custom one.
    const QString shown = title + u'\n' + subtitle + (custom ? u'1' : u'0') + (folder ? u'1' : u'0');
    // An unchanged header is kept, which avoids replacing its widgets on each key typed in the
    // search. The upload state is not in the string, so the button is updated here by hand.
    if (header_ && shown == headerShown_) {
        uploadButton_->setEnabled(!uploading_);
        return;
    }
    headerShown_ = shown;
    // Does nothing on the first call, when there is no header yet. Later a deleted widget leaves
    // the column by itself, and the new one is inserted at the top again.
    delete header_;
    const AppColors& c = AppTheme::of(this).colors();
    QList<QWidget*> actions;
    if (custom) {
        auto* remove = new QPushButton(iconOf(AppIcon::delete_, c.error, 18), t.translate("DocumentsScreen", "Delete folder"));
        remove->setObjectName(QStringLiteral("deleteFolder"));
        // A copy for the click handler, which runs long after the local folder is gone.
        const DocumentFolder target = *folder;
        connect(remove, &QPushButton::clicked, this, [this, target] {
            QCoro::Task<bool> deleting = deleteDocumentFolder(QPointer<QWidget>(this), target, documents_);
            // The page goes back to the top level only after a confirmed result of true; otherwise
            // the folder stays open. Because the page is the context, the callback is dropped if
            // the page is destroyed first.
            QCoro::connect(std::move(deleting), this, [this](bool deleted) {
                if (deleted)
                    openFolderWithKey(std::nullopt);
            });
        });
        actions.append(remove);
    }
    if (!folder) {
        auto* add = new QPushButton(iconOf(createFolderIcon, c.onSurface, 18), t.translate("DocumentsScreen", "New folder"));
        add->setObjectName(QStringLiteral("newFolder"));
        connect(add, &QPushButton::clicked, this, [this] {
            if (!companyId_)
                return;
            QCoro::Task<> creating = createDocumentFolder(QPointer<QWidget>(this), *companyId_, folders_);
            QCoro::connect(std::move(creating), this, [] {});
        });
        actions.append(add);
    }
    uploadButton_ = new QPushButton(iconOf(AppIcon::upload, QColor(0x24, 0x27, 0x2B), 18), t.translate("DocumentsScreen", "Upload"));
    uploadButton_->setObjectName(QStringLiteral("upload"));
    uploadButton_->setProperty("variant", QStringLiteral("filled"));
    uploadButton_->setEnabled(!uploading_);
    connect(uploadButton_, &QPushButton::clicked, this, [this] { upload(); });
    actions.append(uploadButton_);
    std::function<void()> back;
    // Later, not inside the chip's own click: leaving the folder replaces the header that holds it.
    if (folder)
        back = [this] { QTimer::singleShot(0, this, [this] { openFolderWithKey(std::nullopt); }); };
    // Inside a folder the plain title is left empty and the rich one is set right after; at the
    // top level the back function is empty.
    header_ = new PageHeader(folder ? QString() : title, subtitle, back, actions);
    if (folder)
        header_->setRichTitle(title);
    header_->setObjectName(QStringLiteral("header"));
    column_->insertWidget(0, header_);
}

// Shows the page for the current load state. It can be called at any time and as often as needed,
// since it derives everything from the members and the search text.
void DocumentsScreen::present()
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    search_->setVisible(load_ == Load::ready);
    switch (load_) {
    case Load::noCompany:
        stack_->setCurrentWidget(companySkeleton_);
        // The header must be built before it is hidden: on the first call header_ is still null,
        // and rebuildHeader() creates it.
        rebuildHeader();
        header_->setVisible(false);
        return;
    case Load::loading:
        stack_->setCurrentWidget(skeleton_);
        rebuildHeader();
        header_->setVisible(false);
        return;
    case Load::failed: {
        QLayout* holder = errorHolder_->layout();
        // Clears the view of an earlier failure. A layout item does not own its widget, so both
        // are deleted.
        while (QLayoutItem* item = holder->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        holder->addWidget(new ErrorView(failure_));
        stack_->setCurrentWidget(errorHolder_);
        rebuildHeader();
        header_->setVisible(true);
        return;
    }
    case Load::ready: break;
    }

    const QString query = documentQuery(search_->text());
    // The cards appear only at the top level without a query. A query there lists matching files
    // instead, and an open folder lists its files with or without one.
    if (!folderKey_ && query.isEmpty()) {
        grid_->setFolders(folderSummaries(folders_, documents_), t, [this](const QString& key) { openFolderWithKey(key); });
        stack_->setCurrentWidget(gridPage_);
    } else {
        // Starts from the sorted copy, so filtering needs no new sort on each change of the query.
        QList<BusinessDocument> listed = listedDocuments(newestFirst_, folderKey_, query);
        QHash<QString, QString> titles;
        // Inside a folder the table stays empty, and an empty table means no folder pills.
        if (!folderKey_)
            for (const DocumentFolder& folder : folders_)
                titles.insert(folder.key, folderTitle(t, folder));
        model_->setRows(std::move(listed), std::move(titles), invoiceNumbers_, l10n_);
        uploadBox_->setVisible(bool(folderKey_));
        if (model_->rowCount() > 0) {
            // A short list's card ends below its last row; a long one fills the page and scrolls.
            int height = 2;
            for (int row = 0; row < model_->rowCount() && height < 4000; ++row)
                height += list_->sizeHintForRow(row);
            list_->setMaximumHeight(height < 4000 ? height : QWIDGETSIZE_MAX);
            filesStack_->setCurrentWidget(list_);
        } else {
            if (query.isEmpty()) {
                empty_->setTitle(t.translate("DocumentsScreen", "This folder is empty. Upload the invoice, the contract or the bank statement."));
            } else {
                empty_->setTitle(t.translate("DocumentsScreen", "No document matches the search."));
            }
            // Uploading is offered for an empty folder, not for a search without matches.
            emptyUpload_->setVisible(query.isEmpty());
            filesStack_->setCurrentWidget(empty_);
        }
        stack_->setCurrentWidget(filesPage_);
    }
    rebuildHeader();
    header_->setVisible(true);
}

// An absent or unknown key leads to the top level. The search text is kept, so leaving a folder
// with a query still in the field shows matching files rather than the cards.
void DocumentsScreen::openFolderWithKey(const std::optional<QString>& key)
{
    folderKey_ = key && folderWithKey(folders_, *key) ? key : std::nullopt;
    present();
}

void DocumentsScreen::setProgress(int done, int total)
{
    // Only an unfinished count keeps the card visible: 2 of 5 shows it, while 5 of 5 hides it, and
    // so does 0 of 0, which uploadFiles() sends at the end.
    if (done < total)
        progress_ = std::make_pair(done, total);
    else
        progress_.reset();
    progressCard_->setVisible(bool(progress_));
    if (progress_ && l10n_) {
        progressLabel_->setText(
            l10n_->translate("DocumentsScreen", "Uploading %1 of %2…").arg(done).arg(total));
        progressBar_->setRange(0, total);
        progressBar_->setValue(done);
    }
}

void DocumentsScreen::upload()
{
    uploadFiles(std::nullopt);
}

// Starts an upload into the open folder or, at the top level, into one the user chooses. Without a
// value in dropped the files are picked in a dialog. A call during a running upload or without a
// company is ignored.
void DocumentsScreen::uploadFiles(std::optional<QList<PickedFile>> dropped)
{
    if (uploading_ || !companyId_)
        return;
    // Set before the coroutine starts, so that a second click or drop during its dialogs is
    // already refused; the header is refreshed at once to disable its button.
    uploading_ = true;
    rebuildHeader();
    QPointer<DocumentsScreen> page(this);
    // The upload works with the company and folders as they are now, even if the user opens
    // another folder or switches company while it runs.
    const QString companyId = *companyId_;
    const std::optional<QString> openKey = folderKey_;
    const QList<DocumentFolder> folders = folders_;
    QCoro::Task<> uploading = runUpload(page, companyId, openKey, folders, std::move(dropped));
    // Reached also when runUpload() returns early, for instance when no folder was chosen, so the
    // flag, the progress card and the button are reset in those cases too.
    QCoro::connect(std::move(uploading), this, [this] {
        uploading_ = false;
        setProgress(0, 0);
        rebuildHeader();
    });
}

void DocumentsScreen::showRowMenu(int row, const QPoint& at)
{
    // Valid rows run from 0 to the size minus one; anything else shows no menu.
    if (row < 0 || row >= model_->rows().size() || !l10n_)
        return;
    // A copy, because the model can receive new rows while the menu is open and the same row
    // number could then mean another document.
    const BusinessDocument document = model_->rows().at(row);
    const AppL10n& t = *l10n_;
    const AppColors& c = AppTheme::of(this).colors();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("rowMenu"));
    // popup() returns immediately, so the menu has to outlive this method; it is created on the
    // heap and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> page(this);
    const QList<DocumentFolder> folders = folders_;
    // Starts a task whose result is not needed. The actions capture this helper by value, since
    // they fire after the method has returned.
    auto run = [this](QCoro::Task<> task) { QCoro::connect(std::move(task), this, [] {}); };
    menu->addAction(iconOf(AppIcon::openInNew, c.onSurface, 18), t.translate("DocumentsScreen", "Open"), this,
                    [run, page, document] { run(openDocument(page, document)); })
        ->setObjectName(QStringLiteral("open"));
    menu->addAction(iconOf(AppIcon::download, c.onSurface, 18), t.translate("DocumentsScreen", "Download"), this,
                    [run, page, document] { run(downloadDocument(page, document)); })
        ->setObjectName(QStringLiteral("download"));
    menu->addAction(iconOf(AppIcon::folderOpen, c.onSurface, 18), t.translate("DocumentsScreen", "Move to…"), this,
                    [run, page, document, folders] { run(moveDocument(page, document, folders)); })
        ->setObjectName(QStringLiteral("move"));
    menu->addAction(iconOf(AppIcon::edit, c.onSurface, 18), t.translate("DocumentsScreen", "Rename"), this,
                    [run, page, document] { run(renameDocument(page, document)); })
        ->setObjectName(QStringLiteral("rename"));
    menu->addSeparator();
    // Deleting yields a bool, so it cannot go through the helper, which takes tasks without a
    // result. The answer is ignored here because the rows follow the documents that build()
    // watches.
    menu->addAction(iconOf(AppIcon::delete_, c.error, 18), t.translate("DocumentsScreen", "Delete"), this, [this, page, document] {
        QCoro::Task<bool> deleting = deleteDocument(page, document);
        QCoro::connect(std::move(deleting), this, [](bool) {});
    })->setObjectName(QStringLiteral("delete"));
    menu->popup(at);
}

// Handles clicks on the list's viewport and passes all other events on to the base class.
bool DocumentsScreen::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<ItemClick> click = itemClickOf(list_, watched, event);
    // The row is checked against the model before it is used as an index below.
    if (click && click->index.row() < model_->rows().size()) {
        // The menu button is a painted area, not a widget, so the click position is compared with
        // its rectangle within the row.
        const QRect menu = DocumentRowDelegate::menuRect(click->rect);
        if (menu.contains(click->at)) {
            // The rectangle is in viewport coordinates while popup() expects screen ones; the menu
            // opens at the button's lower left corner.
            showRowMenu(click->index.row(), list_->viewport()->mapToGlobal(menu.bottomLeft()));
        } else {
            QCoro::Task<> opening = openDocument(QPointer<QWidget>(this), model_->rows().at(click->index.row()));
            QCoro::connect(std::move(opening), this, [] {});
        }
        // Consumes the click, so the view does not process it as well.
        return true;
    }
    return ConsumerWidget::eventFilter(watched, event);
}

} // namespace merivane
