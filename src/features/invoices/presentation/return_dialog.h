#pragma once
// ReturnDialog: choosing what a customer brings back of a sale, line by line, and how the money
// goes back; it answers the refund method and the quantities above zero.
#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/invoice.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace merivane {

struct ReturnChoice {
    QString method; // "cash" or "bank"
    QMap<QString, double> quantities; // by sale line id, each above zero
};

class ReturnDialog : public QWidget {
    Q_OBJECT
public:
    // Rows only for the lines with something left to return (`returnable`, by line id).
    ReturnDialog(Invoice sale, QMap<QString, double> returnable, std::shared_ptr<const AppL10n> l10n,
                 std::function<void(ReturnChoice)> onConfirm, std::function<void()> onCancel, QWidget* parent = nullptr);

    // The worth of the goods chosen: the rows' amounts summed as they stand, rounded to cents once.
    double total() const;

private:
    struct Row {
        InvoiceLine line;
        double returnable = 0;
        double chosen = 0;
        QLabel* quantity = nullptr;
        QLabel* amount = nullptr;
        QPushButton* minus = nullptr;
        QPushButton* plus = nullptr;
    };
    void change(int row, bool up);
    void refresh();
    double amountOf(const Row& row) const;

    Invoice sale_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<void(ReturnChoice)> onConfirm_;
    QList<Row> rows_;
    QString method_ = QStringLiteral("cash");
    QLabel* total_;
    // The part that lowers what the buyer still owes, shown while there is one; its room is kept
    // while it is hidden, so the dialog does not grow or move when it comes.
    QWidget* creditRow_;
    QLabel* creditAmount_;
    QPushButton* confirm_;
    QPushButton* cash_;
    QPushButton* bank_;
};

// Opens the dialog over the screen; nothing when it is cancelled.
QCoro::Task<std::optional<ReturnChoice>> showReturnDialog(QWidget* context, Invoice sale, QMap<QString, double> returnable);

} // namespace merivane
