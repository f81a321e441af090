/*
 * Builds the import page, where files are dropped or picked, given a kind and imported in one run
 * for one client, with shortcut tiles below for going straight to a register, editor or dialog.
 * Picked files pass through addFiles into files_, run imports them one after another, and the
 * outcome is written back into the same entries. The public actions change state, set rowsDirty_
 * when the file rows must be made again, and call refresh, which brings the widgets in line with
 * that state. The constructor makes widgets without texts; build fills them in and must have run
 * once before refresh does anything.
 */
#include "features/tools/presentation/import_hub_screen.h"

#include "core/l10n/app_l10n.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/app_card.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/controls.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_style.h"
#include "features/books/presentation/book_download.h"
#include "features/companies/data/companies_repository.h"
#include "features/declarations/presentation/new_declaration_dialog.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QComboBox>
#include <QCoro/QCoroFuture>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace merivane {

namespace {

constexpr AppIcon playIcon = AppIcon(0xe037);       // play_arrow
constexpr AppIcon helpIcon = AppIcon(0xe8fd);       // help_outline

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later without an icon. The unknown kind, and any value outside the list, drops through to the
// help icon.
AppIcon iconOfKind(ImportKind kind)
{
    switch (kind) {
    case ImportKind::items:
        return AppIcon::inventory2;
    case ImportKind::partners:
        return AppIcon::people;
    case ImportKind::employees:
        return AppIcon::badge;
    case ImportKind::assets:
        return AppIcon::precisionManufacturing;
    case ImportKind::bankStatement:
        return AppIcon::accountBalance;
    case ImportKind::purchaseInvoice:
        return AppIcon::receiptLong;
    case ImportKind::salesInvoice:
        return AppIcon::receipt;
    case ImportKind::salesBook:
    case ImportKind::purchaseBook:
        return AppIcon::menuBook;
    case ImportKind::unknown:
        break;
    }
    return helpIcon;
}

// Built like iconOfKind. The fallback text doubles as a prompt, because rowOf shows it as the
// current entry of the kind menu while a file is unrecognised.
QString labelOfKind(const AppL10n& t, ImportKind kind)
{
    switch (kind) {
    case ImportKind::items:
        return t.translate("ImportHubScreen", "Items");
    case ImportKind::partners:
        return t.translate("ImportHubScreen", "Customers & suppliers");
    case ImportKind::employees:
        return t.translate("ImportHubScreen", "WM list (payroll)");
    case ImportKind::assets:
        return t.translate("ImportHubScreen", "Fixed assets");
    case ImportKind::bankStatement:
        return t.translate("ImportHubScreen", "Bank statement");
    case ImportKind::purchaseInvoice:
        return t.translate("ImportHubScreen", "Purchase invoice");
    case ImportKind::salesInvoice:
        return t.translate("ImportHubScreen", "Sales invoice");
    case ImportKind::salesBook:
        return t.translate("ImportHubScreen", "Sales book");
    case ImportKind::purchaseBook:
        return t.translate("ImportHubScreen", "Purchase book");
    case ImportKind::unknown:
        break;
    }
    return t.translate("ImportHubScreen", "Type not recognised: pick it");
}

// What a shortcut tile opens: a route by name, or one of the dialogs.
struct HubTile {
    // Becomes the card's object name after "tile_", as in "tile_items", so it must be unique
    // across the groups and must not be translated.
    const char* key;
    AppIcon icon;
    // The English source text in the catalogues.
    const char* text;
    // Each entry in tileGroups sets either the route or the dialog. If both were set, the tap
    // handler in buildTiles would take the route and ignore the dialog.
    std::optional<AppRoute> route;
    std::optional<HubDialog> dialog;
};

struct TileGroup {
    const char* text;
    QList<HubTile> tiles;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it in English; buildTiles
// translates it when the tiles are made, so a change of language needs no change here. Three tiles
// open the same produceBook dialog and differ in key and caption alone.
QList<TileGroup> tileGroups()
{
    return {
        {QT_TRANSLATE_NOOP("ImportHubScreen", "Registers"),
         {{"items", AppIcon::inventory2, QT_TRANSLATE_NOOP("ImportHubScreen", "Items"), AppRoute::items, {}},
          {"partners", AppIcon::people, QT_TRANSLATE_NOOP("ImportHubScreen", "Customers & suppliers"), AppRoute::partners, {}},
          {"purchaseBook", AppIcon::menuBook, QT_TRANSLATE_NOOP("ImportHubScreen", "Purchase book"), {}, HubDialog::produceBook},
          {"salesBook", AppIcon::menuBook, QT_TRANSLATE_NOOP("ImportHubScreen", "Sales book"), {}, HubDialog::produceBook},
          {"payroll", AppIcon::badge, QT_TRANSLATE_NOOP("ImportHubScreen", "WM list (payroll)"), AppRoute::payroll, {}},
          {"rent", AppIcon::homeWork, QT_TRANSLATE_NOOP("ImportHubScreen", "WR list (rent)"), AppRoute::rent, {}},
          {"assets", AppIcon::precisionManufacturing, QT_TRANSLATE_NOOP("ImportHubScreen", "Fixed assets"), AppRoute::assets, {}},
          {"companyNew", AppIcon::apartment, QT_TRANSLATE_NOOP("ImportHubScreen", "Clients in bulk"), AppRoute::companyNew, {}}}},
        {QT_TRANSLATE_NOOP("ImportHubScreen", "Documents"),
         {{"bank", AppIcon::accountBalance, QT_TRANSLATE_NOOP("ImportHubScreen", "Bank statement"), AppRoute::bank, {}},
          {"purchaseNew", AppIcon::receiptLong, QT_TRANSLATE_NOOP("ImportHubScreen", "Purchase invoice"), AppRoute::purchaseNew, {}},
          {"saleNew", AppIcon::receipt, QT_TRANSLATE_NOOP("ImportHubScreen", "Sales invoice"), AppRoute::saleNew, {}},
          {"photoToExcel", AppIcon::addAPhoto, QT_TRANSLATE_NOOP("ImportHubScreen", "Photo to Excel"), AppRoute::photoToExcel, {}}}},
        // The Albanian caption is the ordinary word for accounting.
        {QT_TRANSLATE_NOOP("ImportHubScreen", "Accounting"),
         {{"produceBook", AppIcon::menuBook, QT_TRANSLATE_NOOP("ImportHubScreen", "Produce ATK book"), {}, HubDialog::produceBook},
          {"newDeclaration", AppIcon::description, QT_TRANSLATE_NOOP("ImportHubScreen", "New declaration"), {}, HubDialog::newDeclaration}}},
    };
}

// Gives the status line of a file that has no result yet. Sizes are rounded to whole kilobytes:
// 1536 bytes are 1.5 and show as "2 KB", while 400 bytes show as "0 KB". The row count is added
// only when the file was read as a table.
QString sizeLine(const AppL10n& t, const StagedFile& file)
{
    QString line = QStringLiteral("%1 KB").arg(qRound(double(file.bytes.size()) / 1024.0));
    if (file.table)
        line += QStringLiteral(" · %1 %2").arg(file.table->rows.size()).arg(t.translate("ImportHubScreen", "Rows").toLower());
    return line;
}

QPushButton* smallButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without this, a button inside a dialog could become the one that Enter presses.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// The count is passed as the number for %n instead of being joined to the text, which leaves the
// choice of plural form to the translation.
QString stagedFileCount(const AppL10n& l10n, qsizetype count)
{
    return l10n.translate("ImportHubScreen", "%n files", nullptr, count);
}

// The limits belong to the wider layout: 599 gives one column, 600 gives two and 1000 gives three.
// The result is never 0, which buildTiles relies on, and never above 3, which the stretch loop in
// layOutTiles relies on.
int ImportHubScreen::tileColumnsFor(int width)
{
    if (width < 600)
        return 1;
    if (width < 1000)
        return 2;
    return 3;
}

ImportHubScreen::ImportHubScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("importHubScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);

    auto* cardBody = new QWidget;
    auto* cardColumn = new QVBoxLayout(cardBody);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(0);

    // The empty panel and the staged panel both live in the card for the whole life of the page;
    // refresh shows one or the other depending on whether files_ is empty.
    emptyPanel_ = new QWidget(cardBody);
    auto* emptyColumn = new QVBoxLayout(emptyPanel_);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->setSpacing(12);
    uploadBox_ = new UploadBox(QString(), [this] { pickFiles(); }, AppIcon::cloudUpload, 150, emptyPanel_);
    uploadBox_->setObjectName(QStringLiteral("uploadBox"));
    // One handler serves both the upload box and the staged panel, so dropping works the same
    // before and after the first file is there. It captures only the page, so it can be copied
    // into both.
    const auto dropped = [this](QList<PickedFile> files) {
        QCoro::Task<> adding = addFiles(std::move(files));
        QCoro::connect(std::move(adding), this, [] {});
    };
    uploadBox_->setDropHandler(importHubExtensions(), 50 * megabyte, dropped);
    emptyColumn->addWidget(uploadBox_);
    uploadHint_ = styledLabel(QString(), "bodySmall", "muted", emptyPanel_);
    uploadHint_->setAlignment(Qt::AlignCenter);
    uploadHint_->setWordWrap(true);
    emptyColumn->addWidget(uploadHint_);
    cardColumn->addWidget(emptyPanel_);

    stagedPanel_ = new QWidget(cardBody);
    stagedPanel_->setObjectName(QStringLiteral("stagedPanel"));
    auto* stagedColumn = new QVBoxLayout(stagedPanel_);
    stagedColumn->setContentsMargins(0, 0, 0, 0);
    stagedColumn->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    readyTitle_ = styledLabel(QString(), "titleMedium", nullptr, stagedPanel_);
    fileCount_ = styledLabel(QString(), "bodySmall", "muted", stagedPanel_);
    fileCount_->setObjectName(QStringLiteral("fileCount"));
    titleRow->addWidget(readyTitle_, 1);
    titleRow->addWidget(fileCount_);
    stagedColumn->addLayout(titleRow);
    auto* rowsHolder = new QWidget(stagedPanel_);
    rows_ = new QVBoxLayout(rowsHolder);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(8);
    stagedColumn->addWidget(rowsHolder);

    auto* controls = new QWidget(stagedPanel_);
    auto* flow = new FlowLayout(controls, 8, 8);
    flow->setContentsMargins(0, 4, 0, 0);
    auto* clientBox = new QWidget(controls);
    auto* clientRow = new QHBoxLayout(clientBox);
    clientRow->setContentsMargins(0, 0, 0, 0);
    clientRow->setSpacing(8);
    clientCaption_ = styledLabel(QString(), "labelLarge", "muted", clientBox);
    clientMenu_ = new QComboBox(clientBox);
    clientMenu_->setObjectName(QStringLiteral("clientMenu"));
    clientMenu_->setFixedWidth(280);
    // The activated signal comes only from a choice by the user, so the setCurrentIndex in refresh
    // does not come back here as a new choice. The id is read at once because the index may mean
    // another client by the time the queued call runs.
    connect(clientMenu_, &QComboBox::activated, this, [this](int index) {
        const QString id = clientMenu_->itemData(index).toString();
        // Queued: choosing a client refills this menu.
        QMetaObject::invokeMethod(this, [this, id] { chooseClient(id); }, Qt::QueuedConnection);
    });
    clientRow->addWidget(clientCaption_);
    clientRow->addWidget(clientMenu_);
    flow->addWidget(clientBox);
    startButton_ = smallButton(QString(), "startImports", controls);
    startButton_->setProperty("variant", QStringLiteral("filled"));
    // A layout placed on the button itself puts the spinner over its left edge, 12 pixels in. The
    // button does not reserve room for it, which is why refresh puts spaces before the text while
    // busy.
    auto* inside = new QHBoxLayout(startButton_);
    inside->setContentsMargins(12, 0, 0, 0);
    spinner_ = new ButtonSpinner(startButton_);
    inside->addWidget(spinner_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    inside->addStretch(1);
    connect(startButton_, &QPushButton::clicked, this, [this] {
        QCoro::Task<> running = run();
        QCoro::connect(std::move(running), this, [] {});
    });
    flow->addWidget(startButton_);
    addButton_ = smallButton(QString(), "addFiles", controls);
    connect(addButton_, &QPushButton::clicked, this, [this] { pickFiles(); });
    flow->addWidget(addButton_);
    cancelButton_ = smallButton(QString(), "cancelFiles", controls);
    cancelButton_->setProperty("variant", QStringLiteral("text"));
    connect(cancelButton_, &QPushButton::clicked, this, [this] { clearFiles(); });
    flow->addWidget(cancelButton_);
    draftButton_ = smallButton(QString(), "openLastDraft", controls);
    draftButton_->setProperty("variant", QStringLiteral("outlined"));
    connect(draftButton_, &QPushButton::clicked, this, [this] { openLastDraft(); });
    flow->addWidget(draftButton_);
    stagedColumn->addWidget(controls);
    FilePicker::acceptDrops(stagedPanel_, importHubExtensions(), 50 * megabyte, dropped);
    cardColumn->addWidget(stagedPanel_);

    auto* card = new AppCard(cardBody);
    card->setObjectName(QStringLiteral("importCard"));
    column_->addWidget(card);

    auto* divider = new QWidget(content);
    auto* dividerRow = new QHBoxLayout(divider);
    dividerRow->setContentsMargins(0, 8, 0, 0);
    dividerRow->setSpacing(12);
    const auto rule = [divider] {
        auto* line = new QFrame(divider);
        line->setFrameShape(QFrame::HLine);
        line->setProperty("role", QStringLiteral("divider"));
        return line;
    };
    dividerRow->addWidget(rule(), 1);
    dividerCaption_ = styledLabel(QString(), "labelSmall", "muted", divider);
    dividerRow->addWidget(dividerCaption_);
    dividerRow->addWidget(rule(), 1);
    column_->addWidget(divider);

    tilesHolder_ = new QWidget(content);
    tileGroups_ = new QVBoxLayout(tilesHolder_);
    tileGroups_->setContentsMargins(0, 0, 0, 0);
    tileGroups_->setSpacing(16);
    column_->addWidget(tilesHolder_);
    // The stretch takes up spare height at the bottom, so the card and the tiles stay at the top
    // of a tall window.
    column_->addStretch(1);

    auto* scroll = scrollingPageBody(content, 1400, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

// Watching the providers makes this run again when the language, the list of clients or the
// selected company changes. The texts are made again only for a new locale; refresh runs each
// time.
void ImportHubScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // Must be taken before clients_ and selectedId_ are overwritten, because chosenClient works
    // from those fields. Comparing it with the value afterwards tells whether the VAT default in
    // the book rows may have changed.
    const std::optional<Company> before = chosenClient();
    clients_ = ref.watch(firmCompaniesProvider);
    selectedId_ = ref.watch(selectedCompanyIdProvider);
    const std::optional<Company> after = chosenClient();
    // A book row shows the client's VAT registration until the user chooses.
    if (before.has_value() != after.has_value() || (before && before->isVatRegistered != after->isVatRegistered))
        rowsDirty_ = true;
    if (l10n_->localeName() != shownLanguage_) {
        shownLanguage_ = l10n_->localeName();
        buildTexts(*l10n_);
    }
    refresh();
}

void ImportHubScreen::buildTexts(const AppL10n& t)
{
    // The header gets its texts through its constructor, so a new language means a new header.
    // Deleting the widget also takes it out of column_, and on the first call the pointer is null
    // and the delete does nothing. Inserting at 0 puts it back above the card.
    delete header_;
    header_ = new PageHeader(t.translate("ImportHubScreen", "Import"),
                             t.translate("ImportHubScreen", "Every import in one place: pick the kind, then the client"));
    column_->insertWidget(0, header_);
    uploadBox_->setLabel(t.translate("ImportHubScreen", "Drop the files here, or click to choose"));
    uploadHint_->setText(t.translate("ImportHubScreen", "Excel, CSV, PDF or a photo. The type is recognised; you can change it per file."));
    readyTitle_->setText(t.translate("ImportHubScreen", "Ready to import"));
    clientCaption_->setText(t.translate("ImportHubScreen", "Client"));
    clientMenu_->setPlaceholderText(t.translate("ImportHubScreen", "Client"));
    addButton_->setText(t.translate("ImportHubScreen", "Add files"));
    cancelButton_->setText(t.translate("ImportHubScreen", "Cancel"));
    draftButton_->setText(t.translate("ImportHubScreen", "Open the draft"));
    const AppColors& c = AppTheme::of(this).colors();
    addButton_->setIcon(iconOf(AppIcon::add, c.onSurface, 18));
    draftButton_->setIcon(iconOf(AppIcon::edit, c.primary, 18));
    dividerCaption_->setText(t.translate("ImportHubScreen", "Or pick the type yourself").toUpper());
    buildTiles(t);
    // The rows hold translated kind names, captions and buttons as well, so they are made again by
    // the refresh that follows in build.
    rowsDirty_ = true;
}

// Throws away the tiles and makes them afresh in the current language. The cards end up in tiles_
// and their grids in tileGrids_ under the same group index, but get their cells only in
// layOutTiles.
void ImportHubScreen::buildTiles(const AppL10n& t)
{
    while (QLayoutItem* item = tileGroups_->takeAt(0)) {
        // Deleting a group's box also destroys its cards and its grid, so the two lists below hold
        // dangling pointers until they are cleared.
        delete item->widget();
        delete item;
    }
    tileGrids_.clear();
    tiles_.clear();
    // No width gives 0 columns, so this makes the layOutTiles call below place the new tiles even
    // when the width is the same as before.
    tileColumns_ = 0;
    const AppColors& c = AppTheme::of(this).colors();
    for (const TileGroup& group : tileGroups()) {
        auto* box = new QWidget(tilesHolder_);
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->setSpacing(8);
        boxColumn->addWidget(styledLabel(t.translate("ImportHubScreen", group.text).toUpper(), "labelSmall", "muted", box));
        auto* grid = new QGridLayout;
        grid->setSpacing(8);
        boxColumn->addLayout(grid);
        QList<QWidget*> tiles;
        for (const HubTile& tile : group.tiles) {
            auto* inner = new QWidget;
            auto* row = new QHBoxLayout(inner);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(12);
            auto* icon = new QLabel(glyphOf(tile.icon), inner);
            icon->setFont(iconFont(22));
            icon->setStyleSheet(QStringLiteral("color: %1;").arg(c.primary.name()));
            row->addWidget(icon);
            auto* label = new ElidedLabel(t.translate("ImportHubScreen", tile.text), inner);
            setTextStyle(label, "bodyMedium");
            row->addWidget(label, 1);
            auto* chevron = new QLabel(glyphOf(AppIcon::chevronRight), inner);
            chevron->setFont(iconFont(20));
            chevron->setStyleSheet(QStringLiteral("color: %1;").arg(c.onSurfaceVariant.name()));
            row->addWidget(chevron);
            AppCard::Options options;
            options.padding = 16;
            options.cornerRadius = 12;
            // A copy, because the tap handler outlives the temporary list that tile refers to.
            const HubTile target = tile;
            options.onTap = [this, target] {
                if (target.route)
                    openRoute(toName(*target.route));
                else if (target.dialog)
                    openDialog(*target.dialog);
            };
            auto* card = new AppCard(inner, options, box);
            card->setObjectName(QStringLiteral("tile_") + QString::fromLatin1(tile.key));
            card->setFixedHeight(64);
            card->setCursor(Qt::PointingHandCursor);
            tiles.append(card);
        }
        tileGrids_.append(grid);
        tiles_.append(tiles);
        tileGroups_->addWidget(box);
    }
    layOutTiles();
}

// Puts the tiles into cells for the current width and returns at once if the number of columns is
// unchanged, which keeps it cheap during a resize. With 3 columns, the tile at index 7 goes to row
// 2, column 1, counted from 0.
void ImportHubScreen::layOutTiles()
{
    const int columns = tileColumnsFor(width());
    if (columns == tileColumns_)
        return;
    tileColumns_ = columns;
    for (int g = 0; g < tileGrids_.size(); ++g) {
        QGridLayout* grid = tileGrids_.at(g);
        // The tiles must leave the grid before the loop below, which deletes every widget it still
        // finds there. removeWidget only takes a tile out of the layout and does not delete it.
        for (QWidget* tile : tiles_.at(g))
            grid->removeWidget(tile);
        while (QLayoutItem* item = grid->takeAt(0)) {
            delete item->widget(); // a filler of the last row
            delete item;
        }
        const int count = int(tiles_.at(g).size());
        for (int i = 0; i < count; ++i)
            grid->addWidget(tiles_.at(g).at(i), i / columns, i % columns);
        // Fillers keep the columns of a short group as wide as those of the others.
        for (int i = count; i < columns; ++i)
            grid->addWidget(new QWidget, 0, i);
        // A grid keeps the stretch of a column after its widgets are gone. Going from 3 columns to
        // 1 without setting the others to 0 would leave the empty columns taking their share of
        // the width.
        for (int column = 0; column < 3; ++column)
            grid->setColumnStretch(column, column < columns ? 1 : 0);
    }
}

void ImportHubScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    layOutTiles();
}

// A client chosen on this page goes before the company selected in the app. Empty when neither is
// set or when the id is not in clients_; a chosen id missing from the list does not fall back to
// the selected company.
std::optional<Company> ImportHubScreen::chosenClient() const
{
    const std::optional<QString> id = clientId_ ? clientId_ : selectedId_;
    if (!id)
        return std::nullopt;
    for (const Company& company : clients_)
        if (company.id == *id)
            return company;
    return std::nullopt;
}

// Uses the same test as the loop in run, so the start button is enabled only when a run would find
// something to import. A file whose import failed is not done and counts as pending again.
bool ImportHubScreen::hasPendingFile() const
{
    for (const StagedFile& file : files_)
        if (!file.done && file.isRead())
            return true;
    return false;
}

// Brings the widgets in line with the fields and can be called after any change. The rows are
// costly and hold open menus, so they are made again only when rowsDirty_ is set; code that
// changes something a row shows must set that flag first.
void ImportHubScreen::refresh()
{
    // Until build has supplied the texts and buildTexts has made the header, there is nothing to
    // show, and l10n_ must not be dereferenced.
    if (!l10n_ || !header_)
        return;
    const AppL10n& t = *l10n_;
    emptyPanel_->setVisible(files_.isEmpty());
    stagedPanel_->setVisible(!files_.isEmpty());
    fileCount_->setText(stagedFileCount(t, files_.size()));

    const std::optional<Company> client = chosenClient();
    {
        // Filling the menu and setting its index would otherwise send change signals as if
        // something had been chosen.
        const QSignalBlocker blocking(clientMenu_);
        // The menu is refilled only if the number, order, ids or names of the clients differ, so
        // an ordinary refresh leaves its entries alone.
        bool same = clientMenu_->count() == clients_.size();
        for (int i = 0; same && i < clients_.size(); ++i)
            same = clientMenu_->itemData(i).toString() == clients_.at(i).id && clientMenu_->itemText(i) == clients_.at(i).name;
        if (!same) {
            clientMenu_->clear();
            for (const Company& company : clients_)
                clientMenu_->addItem(company.name, company.id);
        }
        // An index of -1 selects nothing, so the placeholder text shows while no client is known.
        clientMenu_->setCurrentIndex(client ? clientMenu_->findData(client->id) : -1);
    }
    clientMenu_->setEnabled(!busy_);

    const AppColors& c = AppTheme::of(this).colors();
    // The five leading spaces move the text clear of the spinner, which takes the place of the
    // play icon while busy.
    startButton_->setText(busy_ ? QStringLiteral("     ") + t.translate("ImportHubScreen", "Start the imports")
                                : t.translate("ImportHubScreen", "Start the imports"));
    startButton_->setIcon(busy_ ? QIcon() : iconOf(playIcon, c.onPrimary, 18));
    spinner_->setVisible(busy_);
    // A batch still being read keeps the button disabled, because run goes through files_ by index
    // and the batch would be appended in the middle of that loop.
    startButton_->setEnabled(!busy_ && staging_ == 0 && client.has_value() && hasPendingFile());
    addButton_->setEnabled(!busy_);
    cancelButton_->setEnabled(!busy_);
    uploadBox_->setEnabled(!busy_);
    bool anyDraft = false;
    for (const StagedFile& file : files_)
        anyDraft = anyDraft || (file.done && isInvoiceKind(file.kind) && file.draft);
    draftButton_->setVisible(anyDraft);
    if (rowsDirty_)
        rebuildRows();
}

// Deletes the old rows at once, not later. That is why the signals of widgets inside a row are
// handled through the event queue: a direct call could destroy the button or menu that is still
// sending its signal.
void ImportHubScreen::rebuildRows()
{
    rowsDirty_ = false;
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < files_.size(); ++i)
        rows_->addWidget(rowOf(i));
}

// Builds the row for one file from its current state. The handlers keep the index and not the
// file, so a row is only right until files_ changes, and every change to the list must lead to new
// rows.
QWidget* ImportHubScreen::rowOf(int index)
{
    const AppL10n& t = *l10n_;
    const AppColors& c = AppTheme::of(this).colors();
    const StagedFile& file = files_.at(index);
    auto* row = new QFrame;
    row->setObjectName(QStringLiteral("stagedFile"));
    QColor frame = c.outlineVariant;
    if (file.done) {
        frame = c.primary;
        frame.setAlphaF(0.5);
    }
    // The selector names the row, since a plain QFrame rule would also draw borders around the
    // labels, which are frames too. HexArgb keeps the half-transparent alpha of a finished file;
    // the default name format would drop it.
    row->setStyleSheet(QStringLiteral("QFrame#stagedFile { border: 1px solid %1; border-radius: 10px; }").arg(frame.name(QColor::HexArgb)));
    auto* frameColumn = new QVBoxLayout(row);
    frameColumn->setContentsMargins(12, 10, 8, 10);
    frameColumn->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(12);
    frameColumn->addLayout(line);
    auto* icon = new QLabel(glyphOf(file.done ? AppIcon::checkCircle : AppIcon::insertDriveFile), row);
    icon->setObjectName(QStringLiteral("fileIcon"));
    icon->setFont(iconFont(22));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg((file.done ? c.primary : c.onSurfaceVariant).name()));
    line->addWidget(icon, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new ElidedLabel(file.name, row);
    name->setObjectName(QStringLiteral("fileName"));
    setTextStyle(name, "bodyMedium");
    texts->addWidget(name);
    // A result without done means the import was tried and did not succeed. The line then shows
    // the reason in the error style, and the file keeps its kind menu so it can be changed and run
    // again.
    const bool failed = file.result && !file.done;
    auto* status = styledLabel(file.result.value_or(sizeLine(t, file)), "bodySmall", failed ? "error" : "muted", row);
    status->setObjectName(QStringLiteral("fileLine"));
    status->setWordWrap(true);
    texts->addWidget(status);
    line->addLayout(texts, 1);
    // The book's choice takes a line of its own under the name, so a narrow page keeps its width.
    if (!file.done && isBookKind(file.kind)) {
        auto* bookRow = new QHBoxLayout;
        // The indent is the 22 of the icon font plus the 12 of spacing beside it, which brings the
        // choice in line with the file name.
        bookRow->setContentsMargins(34, 0, 0, 0);
        bookRow->setSpacing(6);
        bookRow->addWidget(styledLabel(t.translate("ImportHubScreen", "Book:"), "bodySmall", "muted", row));
        const std::optional<Company> client = chosenClient();
        const bool withVat = bookWithVat(file, client ? std::optional<bool>(client->isVatRegistered) : std::nullopt);
        // The lambda captures by reference because it is called only within this function. The
        // click handler inside it runs later, so it copies index and value. The checked state
        // comes from withVat each time the row is made, not from the click.
        const auto segment = [&](const QString& text, const char* objectName, bool value) {
            auto* button = smallButton(text, objectName, row);
            button->setProperty("variant", QStringLiteral("segment"));
            button->setCheckable(true);
            button->setChecked(withVat == value);
            button->setEnabled(!busy_);
            connect(button, &QPushButton::clicked, this, [this, index, value] { setWithVat(index, value); }, Qt::QueuedConnection);
            bookRow->addWidget(button);
        };
        segment(t.translate("ImportHubScreen", "With VAT"), "withVat", true);
        segment(t.translate("ImportHubScreen", "Without VAT"), "withoutVat", false);
        bookRow->addStretch(1);
        frameColumn->addLayout(bookRow);
    }

    if (!file.done) {
        auto* kinds = new QComboBox(row);
        kinds->setObjectName(QStringLiteral("kindMenu"));
        // As wide as its longest kind where there is room; a narrow page cuts the names instead of widening.
        kinds->setMinimumWidth(170);
        QList<ImportKind> shown = chosenImportKinds();
        // The unknown entry is offered only while the file has that kind, so the menu can show it
        // as current. Once a real kind is chosen, the new row no longer lists it.
        if (file.kind == ImportKind::unknown)
            shown.append(ImportKind::unknown);
        for (ImportKind kind : shown)
            kinds->addItem(iconOf(iconOfKind(kind), c.onSurfaceVariant, 18), labelOfKind(t, kind), toName(kind));
        kinds->setCurrentIndex(kinds->findData(toName(file.kind)));
        const bool unknown = file.kind == ImportKind::unknown;
        kinds->setProperty("unknownKind", unknown);
        if (unknown)
            kinds->setStyleSheet(QStringLiteral("QComboBox { border: 1px solid %1; border-radius: 8px; }").arg(c.error.name()));
        kinds->setEnabled(!busy_);
        connect(kinds, &QComboBox::activated, this, [this, index, kinds](int chosen) {
            // Read right away, while the menu is sure to exist; the queued call carries only the
            // index and the kind.
            const ImportKind kind = importKindFromName(kinds->itemData(chosen).toString());
            // Queued: a new kind makes the rows again, this menu among them.
            QMetaObject::invokeMethod(this, [this, index, kind] { setKind(index, kind); }, Qt::QueuedConnection);
        });
        line->addWidget(kinds, 0, Qt::AlignTop);
    } else if (isInvoiceKind(file.kind) && file.draft) {
        auto* open = smallButton(t.translate("ImportHubScreen", "Open the draft"), "openDraft", row);
        open->setProperty("variant", QStringLiteral("text"));
        open->setEnabled(!busy_);
        connect(open, &QPushButton::clicked, this, [this, index] { openDraft(index); }, Qt::QueuedConnection);
        line->addWidget(open, 0, Qt::AlignTop);
    }
    auto* remove = new QPushButton(iconOf(AppIcon::close, c.onSurfaceVariant, 18), QString(), row);
    remove->setObjectName(QStringLiteral("remove"));
    remove->setProperty("variant", QStringLiteral("text"));
    remove->setFixedSize(36, 36);
    remove->setEnabled(!busy_);
    connect(remove, &QPushButton::clicked, this, [this, index] { removeFile(index); }, Qt::QueuedConnection);
    line->addWidget(remove, 0, Qt::AlignTop);
    return row;
}

void ImportHubScreen::pickFiles()
{
    if (busy_)
        return;
    // The lambda captures nothing and takes the page as a parameter. Parameters are copied into
    // the coroutine, while captures would sit in the lambda object, which is gone when pickFiles
    // returns and the file dialog is still open.
    auto picking = [](QPointer<ImportHubScreen> page) -> QCoro::Task<> {
        auto choosing = FilePicker::pick(page, importHubExtensions(), true, 50 * megabyte);
        QList<PickedFile> picked = co_await std::move(choosing);
        // The page may have been closed while the dialog was open, in which case the QPointer is
        // null. An empty list means there is nothing to add.
        if (!page || picked.isEmpty())
            co_return;
        auto adding = page->addFiles(std::move(picked));
        co_await std::move(adding);
    };
    QCoro::Task<> task = picking(QPointer<ImportHubScreen>(this));
    QCoro::connect(std::move(task), this, [] {});
}

// Reads one batch on a worker thread and appends it to files_ in the order picked. Nothing is
// accepted while a run is in progress.
QCoro::Task<> ImportHubScreen::addFiles(QList<PickedFile> picked)
{
    QPointer<ImportHubScreen> self(this);
    if (busy_ || picked.isEmpty())
        co_return;
    // A counter and not a flag, because a second batch can be dropped while the first is being
    // read. The start button stays disabled until both have brought it back to 0.
    ++staging_;
    refresh();
    // Spreadsheets are read away from the UI thread; stageFile keeps every failure in the file.
    auto staging = QtConcurrent::run([picked] {
        QList<StagedFile> staged;
        for (const PickedFile& file : picked)
            staged.append(stageFile(file));
        return staged;
    });
    // The page can be destroyed during this wait, so no member may be touched before self is
    // checked.
    const QList<StagedFile> staged = co_await std::move(staging);
    if (!self)
        co_return;
    --staging_;
    files_.append(staged);
    rowsDirty_ = true;
    refresh();
}

// Imports the pending files one at a time and refreshes after each, so the rows show progress.
// Finished files are skipped, so another run takes up only failed and newly added ones. The checks
// come before any state changes, so an early return leaves the page as it was.
QCoro::Task<> ImportHubScreen::run()
{
    QPointer<ImportHubScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    // Read once: choosing another client while files import changes only the next run.
    const std::optional<QString> companyId = clientId_ ? clientId_ : selectedId_;
    if (busy_ || staging_ > 0 || !companyId || !container || !l10n_)
        co_return;
    const QString company = *companyId;
    // Shared ownership keeps these texts alive through the waits below, even if build replaces
    // l10n_ with another language meanwhile.
    const std::shared_ptr<const AppL10n> t = l10n_;
    busy_ = true;
    rowsDirty_ = true;
    refresh();
    // The list cannot change while busy (removing, adding and clearing wait), so indexes stay valid.
    for (int i = 0; i < files_.size(); ++i) {
        if (files_.at(i).done || !files_.at(i).isRead())
            continue;
        auto importing = importStagedFile(container, files_.at(i), company, t);
        const ImportOutcome outcome = co_await std::move(importing);
        if (!self)
            co_return;
        // Looked up again after the wait, so no reference into the list is held while the
        // coroutine is suspended.
        StagedFile& file = files_[i];
        file.result = outcome.line;
        file.done = outcome.isDone;
        file.parsed = outcome.parsed;
        if (outcome.draft) {
            file.draft = outcome.draft;
            // Numbers the drafts in the order they were read, which can differ from the order of
            // the rows. If rows 0 and 2 get 1 and 2, and row 1 succeeds only in a later run, it
            // gets 3 and is the one openLastDraft opens.
            file.readSequence = ++readCount_;
        }
        rowsDirty_ = true;
        refresh();
    }
    busy_ = false;
    rowsDirty_ = true;
    refresh();
}

// Refusing while busy keeps the indexes in run valid. The range check matters because clicks
// arrive through the queue: a second click on the last of three rows comes with index 2 when only
// two files are left, and is ignored.
void ImportHubScreen::removeFile(int index)
{
    if (busy_ || index < 0 || index >= files_.size())
        return;
    files_.removeAt(index);
    rowsDirty_ = true;
    refresh();
}

void ImportHubScreen::clearFiles()
{
    if (busy_)
        return;
    files_.clear();
    rowsDirty_ = true;
    refresh();
}

// A finished file keeps the kind it was imported with, since that kind decides whether its row
// offers a draft to open.
void ImportHubScreen::setKind(int index, ImportKind kind)
{
    if (busy_ || index < 0 || index >= files_.size() || files_.at(index).done)
        return;
    files_[index].kind = kind;
    rowsDirty_ = true;
    refresh();
}

void ImportHubScreen::setWithVat(int index, bool withVat)
{
    if (busy_ || index < 0 || index >= files_.size())
        return;
    files_[index].withVat = withVat;
    rowsDirty_ = true;
    refresh();
}

// Sets the client for this page only and leaves the company selected in the app as it is. From
// then on chosenClient and run prefer this id. The rows are made again because the VAT default of
// a book follows the client.
void ImportHubScreen::chooseClient(const QString& companyId)
{
    clientId_ = companyId;
    rowsDirty_ = true;
    refresh();
}

void ImportHubScreen::openDraft(int index)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container || index < 0 || index >= files_.size() || !files_.at(index).draft)
        return;
    const HeldDraft held = *files_.at(index).draft;
    // The draft is handed over before the navigation below, so it is already waiting when the
    // editor opens.
    container->notifier(pendingDraftProvider).put(held);
    // Works through the container and its own copy of the draft, without touching the page, and
    // gets both as parameters so that they outlive the lambda object.
    auto opening = [](ProviderContainer* container, HeldDraft held) -> QCoro::Task<> {
        // The new-invoice editor takes a draft of the selected company only, so the draft's
        // company becomes the one worked on.
        if (container->read(selectedCompanyIdProvider) != std::optional<QString>(held.companyId)) {
            auto selecting = container->notifier(selectedCompanyIdProvider).select(held.companyId);
            try {
                co_await std::move(selecting);
            } catch (...) {
                // The selection changes before it is remembered; a failed write of the preferences
                // only means the next start selects the company it would have anyway.
            }
        }
        const AppRoute editor = held.kind == InvoiceKind::sale ? AppRoute::saleNew : AppRoute::purchaseNew;
        container->read(goRouterProvider)->goNamed(toName(editor));
    };
    QCoro::Task<> task = opening(container, held);
    QCoro::connect(std::move(task), this, [] {});
}

// Opens the draft with the highest readSequence, meaning the one read most recently and not the
// one lowest on the page. With no draft in the list, last stays at -1 and nothing happens.
void ImportHubScreen::openLastDraft()
{
    int last = -1;
    for (int i = 0; i < files_.size(); ++i)
        if (files_.at(i).draft && (last < 0 || files_.at(i).readSequence > files_.at(last).readSequence))
            last = i;
    if (last >= 0)
        openDraft(last);
}

void ImportHubScreen::openRoute(const QString& name)
{
    if (ProviderContainer* container = providerContainerOf(this))
        container->read(goRouterProvider)->goNamed(name);
}

// A hook, when set, takes the place of the real dialogs and receives the request instead.
// Otherwise every value except produceBook opens the declaration dialog, so a new HubDialog value
// needs its own branch here.
void ImportHubScreen::openDialog(HubDialog dialog)
{
    if (dialogHook_) {
        dialogHook_(dialog);
        return;
    }
    QCoro::Task<> showing = dialog == HubDialog::produceBook ? showProduceBookDialog(this) : showNewDeclarationDialog(this);
    QCoro::connect(std::move(showing), this, [] {});
}

} // namespace merivane
