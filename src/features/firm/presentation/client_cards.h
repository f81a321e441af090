#pragma once
// The office dashboard's clients: the office's own business apart in gold, then every client as a
// card (where it stands in the month's closing, its traits, a way into its closing sheet), with a
// search, one chip per board column and the way to add a client. The search and the chip stay
// while the dashboard is shown.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/card_grid_access.h"
#include "features/firm/domain/client_profile.h"
#include "features/firm/domain/office_dashboard.h"

#include <QCache>
#include <QHash>
#include <QPixmap>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace merivane {

class FilterChips;
class FlowLayout;

// The cards of the shown entries, painted (only those in view) in a grid whose columns follow its
// width; a click on a card opens the client's page, one on its checklist button the closing sheet.
// From the keyboard: the arrow keys move between cards, Enter opens the client, Ctrl+Enter its
// closing sheet.
class ClientCardsGrid : public QWidget, public PaintedCards {
    Q_OBJECT
public:
    static constexpr int cardHeight = 144;
    static inline const QColor gold {0xE6, 0xB4, 0x22};

    ClientCardsGrid(bool ownBusiness, std::function<void(const CompanyClosing&)> onOpen,
                    std::function<void(const CompanyClosing&)> onClosing, QWidget* parent = nullptr);
    void setEntries(QList<CompanyClosing> entries, QHash<QString, ClientProfile> profiles, std::shared_ptr<const AppL10n> l10n);
    const QList<CompanyClosing>& entries() const { return entries_; }
    int columns() const { return clientGridColumns(width()); }
    int cardWidth() const { return clientCardWidth(width(), columns()); }
    QRect cardRect(int index) const;
    QRect closingButtonRect(int index) const;
    // The colour of the card's progress bar: green when complete, else gold for the own business,
    // else the stage's colour.
    QColor barColour(const CompanyClosing& entry) const;

    int cardCount() const override { return int(entries_.size()); }
    int cardColumns() const override { return columns(); }
    QRect cardArea(int index) const override { return cardRect(index); }
    QString cardName(int index) const override;
    void openCard(int index) override;
    bool openCardAlternate(int index) override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A card as it was last painted: a search moves cards about without changing them, so their
    // texts are shaped and their shapes filled once, not at every key.
    struct PaintedCard {
        CompanyClosing entry;
        ClientProfile profile;
        QSize size;
        qreal ratio = 1;
        bool isDark = false;
        QPixmap pixmap;
    };

    int indexAt(const QPoint& point) const;
    void paintCard(QPainter& painter, int index) const;
    // The card at rest (not under the pointer), painted again only when it, its profile, its size,
    // the theme or the language changed.
    QPixmap cardPixmap(int index) const;

    bool own_;
    std::function<void(const CompanyClosing&)> onOpen_;
    std::function<void(const CompanyClosing&)> onClosing_;
    QList<CompanyClosing> entries_;
    QHash<QString, ClientProfile> profiles_;
    std::shared_ptr<const AppL10n> l10n_;
    int hovered_ = -1;
    int lastColumns_ = 0;
    // By company id; a few screenfuls of cards.
    mutable QCache<QString, PaintedCard> painted_ {48};
};

class ClientCards : public ConsumerWidget {
    Q_OBJECT
public:
    explicit ClientCards(std::function<void(const CompanyClosing&)> onClosing, QWidget* parent = nullptr);
    // The board's entries, by company name.
    void setEntries(QList<CompanyClosing> entries);
    const ShownClients& shown() const { return shown_; }
    const ClientCardsFilter& filter() const { return filter_; }
    ClientCardsGrid* ownGrid() const { return ownGrid_; }
    ClientCardsGrid* grid() const { return grid_; }

protected:
    void build(WidgetRef& ref) override;

private:
    void refilter();
    void chooseStage(const QString& name);
    void openWizard();
    void openClient(const CompanyClosing& entry);

    std::function<void(const CompanyClosing&)> onClosing_;
    QList<CompanyClosing> entries_;
    QHash<QString, ClientProfile> profiles_;
    std::optional<QString> ownCompanyId_;
    std::shared_ptr<const AppL10n> l10n_;
    ClientCardsFilter filter_;
    ShownClients shown_;

    QWidget* ownSection_;
    QLabel* ownHeading_;
    ClientCardsGrid* ownGrid_;
    QLabel* heading_;
    QLineEdit* search_;
    FlowLayout* toolbar_;
    FilterChips* chips_ = nullptr;
    QPushButton* newClient_;
    ClientCardsGrid* grid_;
    QWidget* noMatch_;
    QLabel* noMatchText_;
};

} // namespace merivane
