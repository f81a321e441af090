#pragma once
// LetterheadCard: the company's logo as its invoices print it, with adding, changing and removing
// it. A picked picture is brought to at most 720 pixels on its longer side and stored as PNG; the
// card always shows the company it was last given (the host's list brings the stored change back).
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

class QLabel;
class QPushButton;

namespace merivane {

// The largest logo file read: 1 MB.
inline constexpr qint64 logoFileBytes = 1024 * 1024;

// The letter the tile shows without a logo: the name's first, upper case; "?" for no name.
QString letterheadInitial(const QString& name);

class LetterheadCard : public ConsumerWidget {
public:
    explicit LetterheadCard(Company company, QWidget* parent = nullptr);
    void setCompany(Company company);
    bool isBusy() const { return busy_; }

    // Picks a file and stores it as the logo (what "Shto logon" / "Ndrysho logon" do).
    QCoro::Task<> change();
    // Stores the company without its logo, at once.
    QCoro::Task<> remove();

protected:
    void build(WidgetRef& ref) override;

private:
    void showCompany();
    void setBusy(bool busy);
    QCoro::Task<bool> store(Company company);

    Company company_;
    bool busy_ = false;
    QLabel* tile_;
    QLabel* name_;
    QLabel* detail_;
    QPushButton* remove_;
    QPushButton* change_;
};

} // namespace merivane
