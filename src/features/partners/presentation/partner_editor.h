#pragma once
// The partner editor: every field of a customer or supplier, with the business-register lookup on
// the name. Save checks the form, stores the partner and closes; a failed save keeps the form as
// typed and tells why, and Save tries again.
#include "core/data/entity_repository.h"
#include "features/partners/domain/partner.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QPlainTextEdit;

namespace merivane {

class AppL10n;
class AppToggleRow;
class ArbkNameField;
class FormSave;
class TextFormField;
struct ArbkBusiness;

class PartnerEditor : public QWidget {
    Q_OBJECT
public:
    // `weapons`: the company sells weapons, so the buyer's documents are asked for.
    PartnerEditor(std::optional<Partner> partner, QString companyId, bool weapons, std::shared_ptr<const AppL10n> l10n,
                  std::shared_ptr<EntityRepository<Partner>> repository, std::function<void(Partner)> onSaved,
                  QWidget* parent = nullptr);

    // The partner the form describes now (trimmed texts, the payment term read).
    Partner draft() const;
    // Checks the form, stores the partner and hands it to onSaved; nothing happens while a save runs.
    void save();
    bool isSaving() const;

private:
    void setDraft(const Partner& partner);
    void takeRegisterEntry(const ArbkBusiness& entry);
    void setIndividual(bool individual);

    std::optional<Partner> partner_;
    QString companyId_;
    bool weapons_;
    std::shared_ptr<const AppL10n> l10n_;
    std::shared_ptr<EntityRepository<Partner>> repository_;
    std::function<void(Partner)> onSaved_;
    FormSave* formSave_;

    ArbkNameField* name_;
    QButtonGroup* kind_;
    AppToggleRow* individual_;
    QWidget* numbers_;
    TextFormField* nui_;
    TextFormField* fiscalNumber_;
    TextFormField* vatNumber_;
    TextFormField* address_;
    TextFormField* city_;
    TextFormField* email_;
    TextFormField* phone_;
    TextFormField* paymentTerm_;
    TextFormField* idNumber_ = nullptr;
    TextFormField* licenseNumber_ = nullptr;
    QPlainTextEdit* documentNote_ = nullptr;
};

// Stores the partner; nothing when it was written, else the error's text (nothing is thrown).
QCoro::Task<std::optional<QString>> storePartner(std::shared_ptr<EntityRepository<Partner>> repository, Partner partner);

// Stores the changes made to `opened` (the partner as the editor read it, with its version) as
// EntityRepository::update does, and sets `stored` to the partner as stored. Nothing when it was
// written, else the error's text in the language of `l10n`: a partner changed elsewhere meanwhile
// is refused and nothing is written.
QCoro::Task<std::optional<QString>> storePartnerChanges(std::shared_ptr<EntityRepository<Partner>> repository, Partner opened,
                                                        Partner edited, std::shared_ptr<const AppL10n> l10n,
                                                        std::shared_ptr<Partner> stored);

// Opens the editor for `partner`, or for a new partner, as a dialog (a bottom sheet in a compact
// window); completes when it closes, with the stored partner or nothing. Does nothing without a
// selected company.
QCoro::Task<std::optional<Partner>> showPartnerEditor(QWidget* context, std::optional<Partner> partner = std::nullopt);

} // namespace merivane
