#pragma once
// CardsScreen: the cards and detailed reports of the selected company for a chosen period, in
// eight tabs (general ledger, account, partner and item cards, margins, detailed sales and
// purchases, stock shortages); each tab's table is what the grid shows and what the CSV, Excel
// and PDF exports carry. Nothing is stored: every choice and every new list recomputes the tab.
#include "core/state/consumer_widget.h"
#include "core/utils/download_kind.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/partners/domain/partner.h"
#include "features/reports/domain/card_tab.h"
#include "features/reports/domain/card_tables.h"
#include "features/items/domain/item.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class CardPicker;
class FilterChips;
class PageHeader;

class CardsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    // `tab` names the tab to start on (the general ledger for none or an unknown name); `id` is the
    // partner or item chosen on the partner or item tab.
    CardsScreen(std::optional<QString> tab, std::optional<QString> id, QWidget* parent = nullptr);

    CardTab tab() const { return tab_; }
    PeriodPreset preset() const { return preset_; }
    Period period() const;
    // The current tab's table; none while the tab asks for a choice.
    const std::optional<ReportTable>& table() const { return table_; }
    const QList<CardFact>& facts() const { return facts_; }

    void selectTab(CardTab tab);
    void selectPreset(PeriodPreset preset);
    void setCustomPeriod(const Period& period);
    void chooseAccount(const std::optional<QString>& code);
    void choosePartner(const std::optional<QString>& partnerId);
    void chooseItem(const std::optional<QString>& itemId);
    // Saves the current tab's table through the save dialog; a failure is shown in a snack bar.
    void exportAs(DownloadKind kind);

protected:
    void build(WidgetRef& ref) override;

private:
    void buildFrame(const AppL10n& t);
    void syncControls();
    void refresh();
    QWidget* bodyForTab();
    QWidget* emptyBody(const QString& title) const;
    QWidget* cardGrid(const CardStatement& card, const ReportTable& table);
    QWidget* ledgerBody(const QList<LedgerAccount>& ledger);
    void showFacts();
    void pickRange();
    void openInvoice(const QString& invoiceId, InvoiceKind kind);
    void openItemCard(const QString& itemId);
    const QList<LedgerAccount>& ledger();
    static QCoro::Task<> save(QPointer<CardsScreen> page, ReportTable table, QString baseName, DownloadKind kind,
                              Company company, QString footer, std::shared_ptr<const AppL10n> l10n);

    // Choices; shared by all tabs.
    CardTab tab_;
    PeriodPreset preset_ = PeriodPreset::thisYear;
    std::optional<Period> custom_;
    std::optional<QString> account_;
    std::optional<QString> partnerId_;
    std::optional<QString> itemId_;
    QString query_;

    // What the tab needs, as the providers give it.
    std::shared_ptr<const AppL10n> l10n_;
    QDate today_;
    QDateTime now_;
    std::optional<Company> company_;
    QList<JournalEntry> journal_;
    QList<Invoice> invoices_;
    QList<Partner> partners_; // not archived, by name
    QList<Item> items_;       // not archived, by name
    std::optional<QList<LedgerAccount>> ledger_; // of the journal and period, made on first use

    std::optional<ReportTable> table_;
    QList<CardFact> facts_;

    QString frameLanguage_;
    QWidget* content_ = nullptr;
    PageHeader* header_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* excel_ = nullptr;
    QPushButton* pdf_ = nullptr;
    FilterChips* tabs_ = nullptr;
    QWidget* presetRow_ = nullptr;
    FilterChips* presets_ = nullptr;
    bool presetsHaveCustom_ = false;
    QLabel* periodText_ = nullptr;
    CardPicker* accountPicker_ = nullptr;
    CardPicker* partnerPicker_ = nullptr;
    CardPicker* itemPicker_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* factsRow_ = nullptr;
    QVBoxLayout* bodySlot_ = nullptr;
    QWidget* body_ = nullptr;
};

} // namespace merivane
