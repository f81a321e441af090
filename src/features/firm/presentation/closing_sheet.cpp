/*
 * Shows one client's closing for a month as an editable sheet and stores it on request.
 * showClosingSheet collects the services from the provider container and opens a form sheet around
 * a ClosingSheet, which copies the entry's marks and stage into its own fields. The controls
 * change those fields, closing() turns them into a record, and save passes it through store to the
 * repository. Success closes the sheet with true and shows a message; failure leaves it open with
 * the error text and the edits intact.
 */
#include "features/firm/presentation/closing_sheet.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_lists.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Stands for "no stage chosen". It must not equal a stage's name, because closingStageFromName has
// to answer none for it.
const QString automaticChip = QStringLiteral("automatic");

// Writes the closing; the failure's text, or none when it is stored.
QCoro::Task<std::optional<QString>> storeClosing(std::shared_ptr<EntityRepository<PeriodClosing>> repository, PeriodClosing closing)
{
    // Failures become text here, so the caller has a single result to check. The repository and
    // the record are held by the coroutine itself, so the write does not depend on the sheet still
    // being there.
    try {
        co_await repository->upsert(std::move(closing));
    } catch (...) {
        co_return errorMessageOf(std::current_exception());
    }
    co_return std::nullopt;
}

// The sheet's content; its state holds the edited values from opening until it closes.
class ClosingSheet : public QWidget {
public:
    // What the sheet uses while it is open, read once by showClosingSheet. The container is a
    // plain pointer that the sheet does not own.
    struct Services {
        std::shared_ptr<const AppL10n> l10n;
        std::shared_ptr<EntityRepository<PeriodClosing>> closings;
        std::shared_ptr<const Clock> clock;
        ProviderContainer* container;
    };

    // Fills the fields from the entry before any control exists. The stage is taken from the
    // stored record alone: without one the Automatic chip is selected, while the line under the
    // title shows the stage the entry stands in.
    ClosingSheet(CompanyClosing entry, Services services, FormSheet& sheet)
        : entry_(std::move(entry))
        , services_(std::move(services))
        , sheet_(sheet)
        , dialog_(sheet.dialog())
        , books_(entry_.booksDone)
        , vat_(entry_.vatDone)
        , payroll_(entry_.payrollDone)
        , submitted_(entry_.submittedDone)
        , stage_(entry_.stored ? entry_.stored->stage : std::nullopt)
    {
        setObjectName(QStringLiteral("closingSheet"));
        const AppL10n& t = *services_.l10n;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);

        auto* title = styledLabel(entry_.company.name, "titleLarge", nullptr, this);
        title->setObjectName(QStringLiteral("title"));
        title->setWordWrap(true);
        column->addWidget(title);
        auto* period = styledLabel(t.translate("ClosingSheet", "Period %1 · %2").arg(entry_.month, stageLabel(t, entry_.stage)),
                                   "bodySmall", "muted", this);
        period->setObjectName(QStringLiteral("period"));
        column->addWidget(period);
        column->addSpacing(4);

        // Books and submission are needed for every client; VAT and payroll depend on the entry.
        // Each row writes its mark back through the function it is given.
        column->addWidget(stepRow(QStringLiteral("books"), t.translate("ClosingSheet", "ATK books produced"),
                                  true, books_, [this](bool on) { books_ = on; }));
        column->addWidget(stepRow(QStringLiteral("vat"),
                                  t.translate("ClosingSheet", "VAT return (TV) prepared"),
                                  entry_.vatNeeded, vat_, [this](bool on) { vat_ = on; }));
        column->addWidget(stepRow(QStringLiteral("payroll"),
                                  t.translate("ClosingSheet", "Payroll and contributions (WM)"),
                                  entry_.payrollNeeded, payroll_, [this](bool on) { payroll_ = on; }));
        column->addWidget(stepRow(QStringLiteral("submitted"),
                                  t.translate("ClosingSheet", "Declarations submitted to ATK"), true,
                                  submitted_, [this](bool on) {
                                      submitted_ = on;
                                      // Submitting moves the client to the last column; undoing it leaves the column as chosen.
                                      if (on)
                                          setStage(ClosingStage::submitted);
                                  }));
        column->addSpacing(4);

        column->addWidget(styledLabel(t.translate("ClosingSheet", "Column on the board"), "labelLarge", "muted", this));
        // Automatic comes first and the stages follow in board order, with their names as values
        // so that the chosen chip can be turned back into a stage.
        QList<ChipOption> chips {{automaticChip, t.translate("ClosingSheet", "Automatic")}};
        for (const ClosingStage stage : allClosingStages())
            chips.append({toName(stage), stageLabel(t, stage)});
        stageChips_ = new FilterChips(chips, stage_ ? toName(*stage_) : automaticChip,
                                      [this](const QString& value) { setStage(closingStageFromName(value)); }, this);
        stageChips_->setObjectName(QStringLiteral("stageChips"));
        column->addWidget(stageChips_);
        column->addSpacing(4);

        column->addWidget(styledLabel(t.translate("ClosingSheet", "Note"), "labelLarge", "muted", this));
        note_ = twoLineField(QStringLiteral("note"), this);
        note_->setPlainText(entry_.stored ? entry_.stored->note : QString());
        column->addWidget(note_);

        error_ = saveErrorLine(this);
        column->addWidget(error_);

        auto* actions = new QHBoxLayout;
        actions->setSpacing(12);
        auto* open = new QPushButton(t.translate("ClosingSheet", "Open the client"), this);
        open->setIcon(iconOf(AppIcon::openInNew, palette().color(QPalette::ButtonText), 18));
        open->setObjectName(QStringLiteral("openClient"));
        // In a dialog, Qt lets Enter press an auto-default button; this keeps Enter from leaving
        // the sheet for the client's page.
        open->setAutoDefault(false);
        connect(open, &QPushButton::clicked, this, [this] { openClient(); });
        actions->addWidget(open);
        actions->addStretch(1);
        save_ = saveButton(t.translate("ClosingSheet", "Save"), this);
        connect(save_, &QPushButton::clicked, this, [this] { save(); });
        actions->addWidget(save_);
        column->addSpacing(6);
        column->addLayout(actions);
    }

    // What the sheet stores for its entry: always the entry's company and month, whichever
    // company is selected meanwhile.
    PeriodClosing closing() const
    {
        // The marks are plain bools, so a saved record holds true or false for all four steps and
        // never none, even for those nobody touched. A step that is not needed keeps the value it
        // came with, although its box is shown unchecked.
        PeriodClosing closing;
        // Made from company and month instead of read from the stored record, so it also works for
        // a month that has none yet.
        closing.id = PeriodClosing::idFor(entry_.company.id, entry_.month);
        closing.companyId = entry_.company.id;
        closing.period = entry_.month;
        closing.stage = stage_;
        closing.booksDone = books_;
        closing.vatDone = vat_;
        closing.payrollDone = payroll_;
        closing.submittedDone = submitted_;
        closing.note = note_->toPlainText().trimmed();
        // The save time is set here, so PeriodClosingCodec::toRow would keep it and not ask its
        // own clock.
        closing.updatedAt = services_.clock->now();
        return closing;
    }

private:
    QWidget* stepRow(const QString& name, const QString& label, bool needed, bool value, std::function<void(bool)> onChanged)
    {
        auto* row = new QWidget(this);
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* box = new QCheckBox(label, row);
        box->setObjectName(name);
        // A step the client does not need is shown undone and locked; its value is kept as it came.
        box->setChecked(needed && value);
        box->setEnabled(needed);
        // Connected only after the box has its first value. Otherwise setting submitted to checked
        // would call setStage while stageChips_ is still null. A locked step is not connected, so
        // its field cannot change.
        if (needed)
            connect(box, &QCheckBox::toggled, this, std::move(onChanged));
        column->addWidget(box);
        if (!needed) {
            auto* notNeeded = styledLabel(services_.l10n->translate("ClosingSheet", "not needed"), "bodySmall", "muted", row);
            notNeeded->setObjectName(name + QStringLiteral("NotNeeded"));
            // Indented by the width of the check mark plus 8, to stand under the label and not
            // under the box.
            notNeeded->setContentsMargins(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) + 8, 0, 0, 0);
            column->addWidget(notNeeded);
        }
        return row;
    }

    // Keeps the field and the selected chip together, whether the change comes from a chip or from
    // the submitted box. No stage selects the Automatic chip.
    void setStage(std::optional<ClosingStage> stage)
    {
        stage_ = stage;
        stageChips_->setSelected(stage ? toName(*stage) : automaticChip);
    }

    // Leaves the sheet without saving and goes to the client's page, after asking for the client
    // to become the selected company.
    void openClient()
    {
        ProviderContainer* container = services_.container;
        const QString id = entry_.company.id;
        auto selecting = container->notifier(selectedCompanyIdProvider).select(id);
        QCoro::connect(std::move(selecting), this, [] {});
        // Read before the sheet is dismissed, because dismissing may end this object; the last
        // line uses only the local router.
        const std::shared_ptr<GoRouter> router = container->read(goRouterProvider);
        sheet_.dismiss();
        router->goNamed(QStringLiteral("client"));
    }

    // Ignores further clicks while a write is running. The store task begins at once, so busy_ is
    // set before this returns.
    void save()
    {
        if (busy_)
            return;
        QCoro::connect(store(closing()), this, [] {});
    }

    QCoro::Task<> store(PeriodClosing closing)
    {
        // The sheet can be closed and deleted during the write, so after the wait no member may be
        // touched until this pointer has been checked.
        QPointer<ClosingSheet> self(this);
        busy_ = true;
        save_->setEnabled(false);
        error_->hide();
        QCoro::Task<std::optional<QString>> writing = storeClosing(services_.closings, std::move(closing));
        const std::optional<QString> failure = co_await writing;
        // If the sheet was closed meanwhile, the write still counts but there is nowhere to show
        // its outcome. self is tested first because dialog_ is a member too.
        if (!self || !dialog_ || !dialog_->isVisible())
            co_return;
        busy_ = false;
        save_->setEnabled(true);
        if (failure) {
            error_->setText(*failure);
            error_->show();
            co_return;
        }
        // The window and the text are fetched before closing, since closing may end the sheet;
        // afterwards only these locals are used.
        QWidget* window = dialog_->parentWidget();
        const QString saved = services_.l10n->translate("ClosingSheet", "Saved");
        sheet_.close(true);
        if (window)
            showSnackBar(window, saved);
    }

    // Must stay declared before the marks and the stage: members are initialised in this order,
    // and theirs are read from entry_.
    CompanyClosing entry_;
    Services services_;
    FormSheet& sheet_;
    // Becomes null when the dialog is deleted, which store relies on after its wait.
    QPointer<QDialog> dialog_;
    bool books_;
    bool vat_;
    bool payroll_;
    bool submitted_;
    std::optional<ClosingStage> stage_;
    bool busy_ = false;
    FilterChips* stageChips_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace

QCoro::Task<> showClosingSheet(QWidget* context, CompanyClosing entry)
{
    // Without a widget, or without a container for it, there is nothing to read the services from,
    // and the call ends without showing a sheet.
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    ClosingSheet::Services services {container->read(appL10nProvider), container->read(closingsRepositoryProvider),
                                     container->read(clockProvider), container};
    // Captures copies, so the builder does not depend on this function's variables. The sheet is
    // created without a parent and handed over to the form sheet.
    FormBuilder builder = [entry, services](FormSheet& sheet) { return new ClosingSheet(entry, services, sheet); };
    QCoro::Task<std::optional<bool>> closing = showFormSheet<bool>(context, 620, std::move(builder));
    // Keeps the caller waiting until the sheet is closed; whether something was saved is not
    // passed on.
    co_await closing;
}

} // namespace merivane
