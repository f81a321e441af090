#pragma once
// ClientPageScreen: one client's tax paperwork inside the client workspace. Under "/klientet/:id"
// the declarations tab (the WM and WR presets, the declaration history with its status), under
// ".../librat" the books tab (the produced purchase and sales books); a client that does not use
// the accounting module gets its company dashboard in place of the declarations. Every list is the
// office-wide live list narrowed to this client, so a change made anywhere shows here at once.
#include "core/state/consumer_widget.h"
#include "features/books/domain/atk_book.h"
#include "features/companies/domain/company.h"
#include "features/declarations/domain/declaration.h"
#include "features/workspace/presentation/history_list.h"

#include <QCoro/QCoroTask>

#include <optional>

class QComboBox;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AppToggleRow;
class EmptyState;
class UploadBox;

// "No employees on file", "1 employee on file", "<n> employees on file".
QString employeesLine(const AppL10n& l10n, int count);
// "No rent contract", "1 rent contract", "<n> rent contracts".
QString rentsLine(const AppL10n& l10n, int count);
// Code, period, "<boxes> Boxes · <total> · <created>", the status pill, Excel and the status switch.
HistoryRow declarationRow(const AppL10n& l10n, const Declaration& declaration);
// "LSH"/"LB", "Sales book · <period>", "<rows> Rows · <total> · <created>", "TVSH"/"no VAT", Excel.
HistoryRow bookRow(const AppL10n& l10n, const AtkBook& book);

enum class PresetFlag { zero, zeroWages, voluntary, wrZero };

class DeclarationsTab : public ConsumerWidget {
    Q_OBJECT
public:
    explicit DeclarationsTab(Company company, QWidget* parent = nullptr);
    // The client's record as the live list delivers it now.
    void setCompany(const Company& company);
    const Company& company() const { return company_; }

    bool presetsExpanded() const { return expanded_; }
    void setPresetsExpanded(bool expanded);
    // Saves the preset with the new value on the newest known record of the client. Ignored while
    // another preset save runs (the toggles are disabled meanwhile).
    void flip(PresetFlag flag, bool value);
    bool isSavingPreset() const { return savingPreset_; }
    // The defaults the toggles show: the value being saved, else the newest known record's.
    DeclarationDefaults shownDefaults();
    const QList<Declaration>& shownDeclarations() const { return shown_; }
    // Draft <-> submitted for a declaration of this client, written at once.
    void toggleStatus(const Declaration& declaration);
    void importEmployees();

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi(const AppL10n& t);
    QWidget* presetCard(const AppL10n& t, bool wm);
    void showPresets();
    void showHistory();
    void placeCards();

    Company company_;
    std::shared_ptr<const AppL10n> l10n_;
    QString language_;
    bool expanded_ = false;
    bool savingPreset_ = false;
    std::optional<DeclarationDefaults> pending_;
    QString search_;
    std::optional<DeclarationType> type_;
    QList<Declaration> office_;
    QList<Declaration> shown_;
    int employees_ = 0;
    int rents_ = 0;

    QVBoxLayout* column_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* presetBody_ = nullptr;
    QLabel* chevron_ = nullptr;
    QBoxLayout* cards_ = nullptr;
    QLabel* employeesCount_ = nullptr;
    QLabel* rentsCount_ = nullptr;
    QList<std::pair<PresetFlag, AppToggleRow*>> toggles_;
    QLineEdit* searchField_ = nullptr;
    QComboBox* typeFilter_ = nullptr;
    HistoryList* history_ = nullptr;
    QWidget* historyCard_ = nullptr;
    QWidget* emptyCard_ = nullptr;
};

class BooksTab : public ConsumerWidget {
    Q_OBJECT
public:
    explicit BooksTab(Company company, QWidget* parent = nullptr);
    void setCompany(const Company& company);
    const QList<AtkBook>& shownBooks() const { return books_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void buildUi(const AppL10n& t);

    Company company_;
    std::shared_ptr<const AppL10n> l10n_;
    QString language_;
    QList<AtkBook> books_;
    QVBoxLayout* column_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* issued_ = nullptr;
    HistoryList* list_ = nullptr;
    QWidget* listCard_ = nullptr;
    QWidget* emptyCard_ = nullptr;
};

class ClientPageScreen : public ConsumerWidget {
    Q_OBJECT
public:
    enum class Shown { loading, failed, notInOffice, dashboard, declarations, books };

    ClientPageScreen(QString companyId, bool books, QWidget* parent = nullptr);
    const QString& companyId() const { return companyId_; }
    bool booksMode() const { return books_; }
    Shown shown() const { return shown_; }
    // The tab shown now, if any.
    DeclarationsTab* declarationsTab() const;
    BooksTab* booksTab() const;

protected:
    void build(WidgetRef& ref) override;

private:
    void place(Shown shown, QWidget* body);

    QString companyId_;
    bool books_;
    bool selectionChecked_ = false;
    Shown shown_ = Shown::loading;
    bool placed_ = false;
    QString language_;
    QWidget* body_ = nullptr;
    QVBoxLayout* layout_;
};

} // namespace merivane
