#pragma once
// AuditScreen: the selected company's audit log: who changed what in its books and when, filtered
// by span, table, action and free text, with the backend's check of the log's hash chain and an
// export. A load runs when the company, the span or the table changes and reads the newest page
// and the count of the span's entries; "Load older" adds the next page. The action filter and the
// search filter what was loaded; the export reads every entry of the span and filters those.
#include "core/state/consumer_widget.h"
#include "core/utils/report_table.h"
#include "features/audit/domain/audit_filter.h"

#include <QAbstractListModel>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace merivane {

class AppL10n;
struct AppColors;
class EmptyState;
class FilterChips;
class PageHeader;

// The label of a table ("invoices" → "Invoice"); a table not listed keeps its name.
QString auditTableLabel(const AppL10n& l10n, const QString& table);
// The label of an action ("insert" → "Created"); another action keeps its name.
QString auditActionLabel(const AppL10n& l10n, const QString& action);
// The export of the shown entries: date, user, action, document and, for updates, every change.
ReportTable auditExportTable(const AppL10n& l10n, const QList<AuditEntry>& shown);

// The shown entries as finished rows, newest first.
class AuditEntriesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { AtRole = Qt::UserRole + 1, ActorRole, ActionRole, ActionToneRole, DocumentRole, DescriptionRole };
    explicit AuditEntriesModel(QObject* parent = nullptr);
    void setRows(const AppL10n& l10n, QList<AuditEntry> entries);
    const AuditEntry& entryAt(int row) const { return entries_[row]; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Shown {
        QString at, actor, action, document, description;
        int tone = 0;
    };
    QList<AuditEntry> entries_;
    QList<Shown> shown_;
};

class AuditScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit AuditScreen(QWidget* parent = nullptr);

    QPushButton* verifyButton() const { return verify_; }
    QPushButton* csvButton() const { return csv_; }
    QPushButton* excelButton() const { return excel_; }
    QPushButton* olderButton() const { return older_; }
    QPushButton* retryButton() const { return retry_; }
    // "Showing 300 of 350 changes", or empty while nothing is loaded.
    QString countText() const;
    QLineEdit* searchField() const { return search_; }
    QListView* list() const { return list_; }
    AuditEntriesModel* model() const { return model_; }
    int loadCount() const { return loads_; }
    QString title() const;
    QString emptyText() const;
    QString verificationText() const;
    void setSpan(AuditSpan span);
    void setTable(const std::optional<QString>& table);
    void setAction(const std::optional<QString>& action);

protected:
    void build(WidgetRef& ref) override;

private:
    QCoro::Task<> load(QString key, QString companyId, std::optional<QDateTime> since, std::optional<QString> table);
    QCoro::Task<> loadOlder();
    QCoro::Task<> verifyChain();
    QCoro::Task<> exportAs(bool excel);
    void open(const QModelIndex& index);
    void buildUi(const AppL10n& t);
    // The parts of the page, in the order buildUi() lays them out.
    PageHeader* makeHeader(const AppL10n& t, const AppColors& c, QWidget* content);
    QWidget* makeVerificationCard(QWidget* content);
    QWidget* makeFilters(const AppL10n& t, const AppColors& c, QWidget* content);
    QStackedWidget* makeList(const AppL10n& t, QWidget* content);
    QHBoxLayout* makeFooter(const AppL10n& t, const AppColors& c, QWidget* content);
    void showEntries();
    void showVerification();

    std::optional<QString> companyId_;
    AuditSpan span_ = AuditSpan::month;
    std::optional<QString> table_;
    std::optional<QString> action_;
    QString searchText_;
    QString loadKey_;
    int loads_ = 0;
    bool loading_ = false;
    std::optional<QString> loadError_;
    std::optional<QDateTime> since_; // of what was loaded
    QList<AuditEntry> entries_;
    qint64 total_ = 0;    // entries of the span, loaded or not
    bool more_ = false;   // the last page was full: older entries may follow
    bool loadingOlder_ = false;
    bool exporting_ = false;
    QList<AuditEntry> shown_;
    std::optional<AuditVerification> verification_;
    std::optional<QString> verifyError_;
    bool verifying_ = false;

    QString shownLanguage_;
    QWidget* body_ = nullptr;
    PageHeader* header_ = nullptr;
    QPushButton* verify_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* excel_ = nullptr;
    QWidget* verifyCard_ = nullptr;
    QLabel* verifyIcon_ = nullptr;
    QLabel* verifyText_ = nullptr;
    FilterChips* spans_ = nullptr;
    QComboBox* tables_ = nullptr;
    FilterChips* actions_ = nullptr;
    QLineEdit* search_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QListView* list_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* older_ = nullptr;
    QPushButton* retry_ = nullptr;
    AuditEntriesModel* model_;
    EmptyState* empty_ = nullptr;
};

} // namespace merivane
