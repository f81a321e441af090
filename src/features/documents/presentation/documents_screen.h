#pragma once
// DocumentsScreen: the selected company's files. At the top level a card per folder with its file
// count and last upload; inside a folder, or while searching, the files newest first with their
// actions; uploading several files with a progress card.
#include "core/state/consumer_widget.h"
#include "core/utils/ui/file_picker.h"
#include "features/documents/domain/document_listing.h"
#include "features/documents/presentation/document_views.h"

#include <QHash>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class EmptyState;
class PageHeader;
class UploadBox;

class DocumentsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit DocumentsScreen(QWidget* parent = nullptr);
    DocumentListModel* model() const { return model_; }
    std::optional<QString> openFolder() const { return folderKey_; }
    std::optional<std::pair<int, int>> progress() const { return progress_; }
    void openFolderWithKey(const std::optional<QString>& key);
    // Upload into the open folder, or into a folder the user chooses at the top level.
    void upload();
    // The row's menu, as a tap on its button opens it.
    void showRowMenu(int row, const QPoint& at);
    // Shows (done, total) in the progress card while done < total; hides it otherwise.
    void setProgress(int done, int total);

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTexts(const AppL10n& t);
    void rebuildHeader();
    void present();
    void uploadFiles(std::optional<QList<PickedFile>> dropped);

    // Inputs of the last build.
    std::shared_ptr<const AppL10n> l10n_;
    QString shownLanguage_;
    std::optional<QString> companyId_;
    QList<BusinessDocument> documents_;
    QList<BusinessDocument> newestFirst_;
    QList<DocumentFolder> folders_;
    QHash<QString, QString> invoiceNumbers_;
    enum class Load { noCompany, loading, failed, ready } load_ = Load::noCompany;
    std::exception_ptr failure_;

    // The page's own state.
    std::optional<QString> folderKey_;
    std::optional<std::pair<int, int>> progress_;
    bool uploading_ = false;
    QString headerShown_;

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QPushButton* uploadButton_ = nullptr;
    QLineEdit* search_;
    QWidget* progressCard_;
    QLabel* progressLabel_;
    QProgressBar* progressBar_;
    QStackedWidget* stack_;
    QWidget* skeleton_;
    QWidget* companySkeleton_;
    QWidget* errorHolder_;
    FolderGrid* grid_;
    QScrollArea* gridPage_;
    QWidget* filesPage_;
    UploadBox* uploadBox_;
    QStackedWidget* filesStack_;
    QListView* list_;
    DocumentListModel* model_;
    EmptyState* empty_;
    QPushButton* emptyUpload_;
};

} // namespace merivane
