#pragma once
// The produce dialog: the books of a client for chosen months or quarters, made from its
// registered invoices or from an uploaded Excel or CSV list, and stored.
#include "core/state/consumer_widget.h"
#include "core/utils/table_reader.h"
#include "features/books/presentation/book_download.h" // showProduceBookDialog
#include "features/books/domain/atk_book.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>
#include <QDialog>

#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class UploadBox;

// "1 book produced", "3 books produced"; in Serbian by the plural of the count's last digits
// ("1 knjiga napravljena", "3 knjige napravljene", "5 knjiga napravljeno").
QString booksProducedText(const AppL10n& l10n, int count);

// The dialog's choices and source; it stores the books when Produce is pressed.
class ProduceBookForm : public ConsumerWidget {
    Q_OBJECT
public:
    ProduceBookForm(QDialog* dialog, QWidget* parent = nullptr);

    bool canProduce() const;
    bool isBusy() const { return busy_; }
    bool isQuarterly() const { return quarterly_; }
    bool isSideBySide() const;
    QList<int> months() const { return months_; }
    QString errorText() const;
    QString fileLabel() const { return fileLabel_; }
    // What the upload box hands over once a list is read; the box runs this after the file picker.
    void setTable(ImportedTable table);
    // Chooses a client as the dropdown does.
    void chooseCompany(const QString& companyId);
    // The book dropdown's entries: "purchases", "sales" or "both".
    void chooseBook(const QString& value);
    void setQuarterly(bool quarterly);
    void setYear(int year);
    void toggleMonth(int month);
    void setUploadSource(bool upload);
    QPushButton* produceButton() const { return produce_; }
    // The height that shows every choice at this width without scrolling.
    int preferredHeight(int width);

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi(const AppL10n& t, int currentYear);
    void addTitle(QVBoxLayout* root, const AppL10n& t);
    QWidget* makeChoices(QWidget* inner, const AppL10n& t, int currentYear);
    QWidget* makeSource(QWidget* inner, const AppL10n& t);
    void addActions(QVBoxLayout* root, const AppL10n& t);
    void sync();
    void arrange(int width);
    void fillCompanies(const QList<Company>& companies);
    QCoro::Task<> pickFile();
    QCoro::Task<> runProduce();
    std::optional<Company> chosenCompany() const;

    QDialog* dialog_;
    std::shared_ptr<const AppL10n> l10n_;

    BookKind kind_ = BookKind::purchases;
    bool both_ = false;
    std::optional<QString> companyId_;
    bool quarterly_ = false;
    int year_ = 0;
    QList<int> months_;
    bool upload_ = false;
    std::optional<ImportedTable> table_;
    QString fileLabel_;
    bool busy_ = false;
    QList<Company> companies_;

    QBoxLayout* split_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QComboBox* book_ = nullptr;
    QComboBox* client_ = nullptr;
    QPushButton* monthly_ = nullptr;
    QPushButton* quarterlyButton_ = nullptr;
    QComboBox* yearBox_ = nullptr;
    QList<QPushButton*> monthChips_;
    QPushButton* registered_ = nullptr;
    QPushButton* documents_ = nullptr;
    QLabel* sourceNote_ = nullptr;
    UploadBox* uploadBox_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* produce_ = nullptr;
};

} // namespace merivane
