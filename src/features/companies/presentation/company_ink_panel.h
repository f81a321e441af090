#pragma once
// CompanyInkPanel: the stamp and signature images a company's invoices print, each on an InkCard,
// added (one of them, or both from one sheet) through the add stamp/signature dialog, changed or
// removed. Every change is made on the newest known record of the company, one save at a time, so
// a profile, logo or module change saved just before is kept.
#include "core/state/consumer_widget.h"
#include "features/companies/domain/company.h"
#include "features/capture/presentation/ink_processing.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace merivane {

class AppL10n;
class AppPill;

// Asks the user for the images of a kind: none when cancelled.
using AddInk = std::function<QCoro::Task<std::optional<InkResult>>(QWidget* context, InkKind kind)>;

// One image of the company: its title, "Active" or "Missing", the image on white (an image icon
// when there is none or it cannot be decoded), add or "Change", and "Remove".
class InkCard : public QWidget {
    Q_OBJECT
public:
    InkCard(const QString& title, const QString& addLabel, std::function<void()> onAdd, std::function<void()> onRemove,
            QWidget* parent = nullptr);
    void setImage(const std::optional<QByteArray>& bytes, const AppL10n& l10n);
    void setActionsEnabled(bool enabled);
    bool hasImage() const { return hasImage_; }
    QString status() const;
    // Whether the box shows a decoded picture (not the image icon).
    bool showsPicture() const;
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

private:
    QString addLabel_;
    bool hasImage_ = false;
    AppPill* status_;
    QWidget* box_;
    QPushButton* add_;
    QPushButton* remove_;
};

class CompanyInkPanel : public ConsumerWidget {
    Q_OBJECT
public:
    explicit CompanyInkPanel(Company company, QWidget* parent = nullptr);
    void setCompany(const Company& company);
    // The dialog that gives the images (the add stamp/signature dialog unless a test gives another).
    void setAddInk(AddInk addInk) { addInk_ = std::move(addInk); }
    InkCard* stampCard() const { return stamp_; }
    InkCard* signatureCard() const { return signature_; }
    QWidget* bothCard() const { return both_; }

    QCoro::Task<bool> add(InkKind kind);
    QCoro::Task<bool> remove(InkKind kind);

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi(const AppL10n& t);
    // The record a change starts from: what this program saved last, else the listed record.
    Company latest();
    QCoro::Task<bool> persist(Company company);

    Company company_;
    AddInk addInk_;
    std::shared_ptr<const AppL10n> l10n_;
    QString language_;
    bool changing_ = false;
    QWidget* content_ = nullptr;
    QBoxLayout* cards_ = nullptr;
    InkCard* stamp_ = nullptr;
    InkCard* signature_ = nullptr;
    QWidget* both_ = nullptr;
};

} // namespace merivane
