#pragma once
// PhotoToExcelScreen: photos and PDFs of supplier invoices read one after another for the selected
// company, listed with their totals, and downloaded as one workbook of their lines. Nothing is
// stored in the books.
#include "core/state/consumer_widget.h"
#include "core/utils/ui/file_picker.h"
#include "features/tools/domain/photo_sheet.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class ButtonSpinner;
class EmptyState;
class PageHeader;

class PhotoToExcelScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit PhotoToExcelScreen(QWidget* parent = nullptr);
    const QList<ReadPhoto>& files() const { return files_; }
    bool isBusy() const { return busy_; }
    // Picks photos and reads them, appending the recognised ones.
    void addPhotos();
    // Reads files already picked (the picker's answer), one after another.
    QCoro::Task<> readFiles(QList<PickedFile> picked);
    void removeFile(int index);
    void download();

protected:
    void build(WidgetRef& ref) override;

private:
    void buildTexts(const AppL10n& t);
    void refresh();
    void setProgress(const QString& text);

    std::shared_ptr<const AppL10n> l10n_;
    QString shownLanguage_;
    std::optional<QString> companyId_;
    QString companyName_;
    bool chargesVat_ = true;
    QList<ReadPhoto> files_;
    bool busy_ = false;
    QString progress_;

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    ButtonSpinner* spinner_ = nullptr;
    QLabel* intro_;
    QWidget* emptyCard_ = nullptr;
    EmptyState* empty_ = nullptr;
    QPushButton* emptyAdd_ = nullptr;
    QWidget* rowsCard_;
    QVBoxLayout* rows_;
    QLabel* summary_;
    QLabel* netSum_;
};

} // namespace merivane
