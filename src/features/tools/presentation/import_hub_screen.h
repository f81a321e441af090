#pragma once
// ImportHubScreen: every import of the application in one place. Files are dropped or picked,
// recognised by kind (changeable per file) and imported one after another into one chosen client,
// each through the importer of the feature that owns its data; each file ends with a one-line
// result. Shortcut tiles below lead to the pages and dialogs where the same data are entered by hand.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/tools/presentation/import_hub_files.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class ButtonSpinner;
class FlowLayout;
class PageHeader;
class UploadBox;

// The dialogs the shortcut tiles open.
enum class HubDialog { produceBook, newDeclaration };

class ImportHubScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ImportHubScreen(QWidget* parent = nullptr);

    const QList<StagedFile>& files() const { return files_; }
    bool isBusy() const { return busy_; }
    // The client the next run imports into: the one chosen, else the selected company; none when
    // neither is among the office's clients.
    std::optional<Company> chosenClient() const;
    // The number of columns the shortcut tiles are laid out in at the page's current width.
    int tileColumns() const { return tileColumns_; }
    static int tileColumnsFor(int width);

    // Opens the file picker and stages the chosen files.
    void pickFiles();
    // Stages files already picked or dropped (the picker's answer): each read as a table when it is
    // one, recognised, and appended in order. Ignored while a run is in progress.
    QCoro::Task<> addFiles(QList<PickedFile> picked);
    // Imports every staged file that is not done, in list order, into the chosen client.
    QCoro::Task<> run();
    void removeFile(int index);
    void clearFiles();
    void setKind(int index, ImportKind kind);
    void setWithVat(int index, bool withVat);
    void chooseClient(const QString& companyId);
    // Puts the draft read from file `index` into the pending draft slot and opens its new-invoice
    // editor (in that draft's company).
    void openDraft(int index);
    // Opens the draft of the invoice file read last.
    void openLastDraft();
    // Replaces the opening of the tiles' dialogs (for tests).
    void setDialogHook(std::function<void(HubDialog)> hook) { dialogHook_ = std::move(hook); }

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTexts(const AppL10n& t);
    void buildTiles(const AppL10n& t);
    void layOutTiles();
    void refresh();
    void rebuildRows();
    QWidget* rowOf(int index);
    void openRoute(const QString& name);
    void openDialog(HubDialog dialog);
    bool hasPendingFile() const;

    std::shared_ptr<const AppL10n> l10n_;
    QString shownLanguage_;
    QList<Company> clients_;
    std::optional<QString> selectedId_;
    std::optional<QString> clientId_;
    QList<StagedFile> files_;
    bool busy_ = false;
    bool rowsDirty_ = true;
    int staging_ = 0;
    int readCount_ = 0;
    int tileColumns_ = 0;
    std::function<void(HubDialog)> dialogHook_;

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QWidget* emptyPanel_;
    UploadBox* uploadBox_;
    QLabel* uploadHint_;
    QWidget* stagedPanel_;
    QLabel* readyTitle_;
    QLabel* fileCount_;
    QVBoxLayout* rows_;
    QLabel* clientCaption_;
    QComboBox* clientMenu_;
    QPushButton* startButton_;
    ButtonSpinner* spinner_;
    QPushButton* addButton_;
    QPushButton* cancelButton_;
    QPushButton* draftButton_;
    QLabel* dividerCaption_;
    QWidget* tilesHolder_;
    QVBoxLayout* tileGroups_;
    QList<QGridLayout*> tileGrids_;
    QList<QList<QWidget*>> tiles_;
};

// "1 file", "2 files", "21 files" in the language of `l10n`.
QString stagedFileCount(const AppL10n& l10n, qsizetype count);

} // namespace merivane
