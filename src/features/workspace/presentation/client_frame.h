#pragma once
// ClientFrame: one client company's pages inside its header and menu. Wide: the menu column (full,
// or icons only while the rail is collapsed), a divider, and the header above the page. Compact:
// the header, a menu bar that opens the shell's drawer, then the page; the drawer holds
// ClientMenuDrawer. The frame always shows the selected company, whatever the location names.
#include "core/state/consumer_widget.h"
#include "features/workspace/presentation/client_menu.h"

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace merivane {

// The full client menu: "All companies", the rail toggle (outside the drawer), the active-company
// card, the menu search and the entries in folding sections. Keeps its search text while its
// entries are replaced.
class ClientMenu : public QWidget {
    Q_OBJECT
public:
    using OpenTab = std::function<void(const ClientTab&)>;
    ClientMenu(bool inDrawer, OpenTab onOpen, std::function<void()> onToggleRail, QWidget* parent = nullptr);
    void setEntries(const QList<ClientTab>& tabs, const QString& location, const Company& company);
    QLineEdit* searchField() const { return search_; }
    // Wide enough for the longest entries ("Transaksionet bankare", "Customers & suppliers") in every language.
    static constexpr int width = 276;

private:
    void showEntries();

    bool inDrawer_;
    OpenTab onOpen_;
    QList<ClientTab> tabs_;
    QString location_;
    QLineEdit* search_;
    QWidget* card_ = nullptr;
    QVBoxLayout* cardSlot_;
    QWidget* entries_ = nullptr;
    QVBoxLayout* entriesSlot_;
};

class ClientFrame : public ConsumerWidget {
    Q_OBJECT
public:
    // `openDrawer` opens the window's drawer, where the compact layout's menu bar leads.
    ClientFrame(const QString& location, QWidget* page, std::function<void()> openDrawer, QWidget* parent = nullptr);
    // Whether the location is one of a client's pages: a plain prefix test on the paths of the
    // client page and of the pages of the client workspace (invoices, bank, payroll, ledger ...).
    static bool isClientLocation(const QString& location);

protected:
    void build(WidgetRef& ref) override;

private:
    struct Look {
        bool compact = false;
        bool collapsed = false;
        bool hasCompany = false;
        bool operator==(const Look&) const = default;
    };
    void rebuild(const Look& look);

    QString location_;
    QPointer<QWidget> page_;
    std::function<void()> openDrawer_;
    QWidget* chrome_ = nullptr;
    QVBoxLayout* headerSlot_ = nullptr;
    QWidget* header_ = nullptr;
    ClientMenu* menu_ = nullptr;
    QVBoxLayout* iconMenuSlot_ = nullptr;
    QWidget* iconMenu_ = nullptr;
    class ElidedLabel* barTitle_ = nullptr;
    Look look_;
    bool built_ = false;
};

// The client menu in the compact layout's drawer: nothing without a selected company; a tap on an
// entry closes the drawer (`closeDrawer`) first.
class ClientMenuDrawer : public ConsumerWidget {
    Q_OBJECT
public:
    ClientMenuDrawer(const QString& location, std::function<void()> closeDrawer, QWidget* parent = nullptr);

protected:
    void build(WidgetRef& ref) override;

private:
    QString location_;
    ClientMenu* menu_ = nullptr;
};

} // namespace merivane
