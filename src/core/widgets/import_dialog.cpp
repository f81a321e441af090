#include "core/widgets/import_dialog.h"

#include "core/widgets/dialog_end.h"
#include "core/widgets/form_sheet.h"

#include "core/async/errors.h"
#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/ui/pick_table.h"
#include "core/widgets/panel_window.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"

#include <QCoro/QCoroFuture>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace merivane::import_dialog {

namespace {

constexpr int dialogWidth = 440;

// A modal dialog in the theme's look: the lowest surface, corners of 22, a title, its content and
// a row of actions at the bottom right.
class ImportPanel : public QDialog {
public:
    ImportPanel(QWidget* window, const QString& title)
        : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("importDialog"));
        preparePanelWindow(this);
        setModal(true);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 20);
        column->setSpacing(16);
        auto* heading = styledLabel(title, "titleLarge", nullptr, this);
        heading->setObjectName(QStringLiteral("importTitle"));
        heading->setWordWrap(true);
        column->addWidget(heading);
        content_ = new QVBoxLayout;
        content_->setSpacing(0);
        column->addLayout(content_);
        actions_ = new QHBoxLayout;
        actions_->setSpacing(8);
        actions_->addStretch(1);
        column->addLayout(actions_);
    }

    QVBoxLayout* content() const { return content_; }

    // An action button; the emphasised one is filled, the others are text buttons.
    QPushButton* addAction(const QString& name, const QString& text, AppIcon icon = AppIcon::none, bool emphasised = false)
    {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setProperty("variant", emphasised ? QStringLiteral("filled") : QStringLiteral("text"));
        button->setAutoDefault(false);
        if (icon != AppIcon::none) {
            const AppColors c = AppTheme::of(this).colors();
            button->setIcon(iconOf(icon, emphasised ? QColor(0x24, 0x27, 0x2B) : c.primary, 18));
        }
        actions_->addWidget(button);
        return button;
    }

    // Opens centred over the caller's window, 440 wide or as wide as its actions need (less in a
    // narrow window).
    void openOver(QWidget* window)
    {
        // Wider than 440 when the action buttons need it (their texts run longer in Albanian).
        const QMargins margins = layout()->contentsMargins();
        const int wanted = qMax(dialogWidth, actions_->minimumSize().width() + margins.left() + margins.right());
        const int width = qMin(wanted, window->width() - 32);
        setFixedWidth(width);
        adjustSize();
        resize(width, qMin(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height(), window->height() - 32));
        move(window->mapToGlobal(QPoint((window->width() - this->width()) / 2, (window->height() - height()) / 2)));
        showScrimBehind(this);
        open();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppColors c = AppTheme::of(this).colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c.outline, 1));
        painter.setBrush(c.surfaceContainerLowest);
        const int radius = panelRadius(this, 22);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    QVBoxLayout* content_;
    QHBoxLayout* actions_;
};

QCoro::Task<> saveTemplate(QPointer<ImportPanel> panel, QPointer<QWidget> caller, ImportDialogTexts texts)
{
    const auto l10n = l10nFor(caller);
    try {
        const QByteArray bytes = buildXlsx({texts.templateSheet});
        co_await downloadFile(panel, bytes, DownloadKind::xlsx, texts.templateName);
    } catch (...) {
        if (caller)
            showSnackBar(caller, l10n->translate("ImportDialog", "The template could not be saved. ")
                                     + errorMessageOf(std::current_exception()));
    }
}

// Picks and reads the file while the dialog waits with its buttons off; a table closes the dialog
// with it, anything else leaves the dialog open (a read error is shown by pickTable).
QCoro::Task<> pickInto(QPointer<ImportPanel> panel, QPointer<QWidget> caller, std::shared_ptr<std::optional<ImportedTable>> picked,
                       QList<QPointer<QPushButton>> busyButtons)
{
    for (const auto& button : busyButtons)
        button->setEnabled(false);
    const ShowMessage tell = [caller](const QString& message) {
        if (caller)
            showSnackBar(caller, message);
    };
    std::optional<ImportedTable> table = co_await pickTable(panel, tell);
    if (!panel || panel->isHidden())
        co_return; // the dialog was closed while the file was read: its answer is already nothing
    for (const auto& button : busyButtons)
        if (button)
            button->setEnabled(true);
    if (table) {
        *picked = std::move(table);
        panel->accept();
    }
}

} // namespace

QCoro::Task<std::optional<ImportedTable>> chooseTable(QPointer<QWidget> caller, ImportDialogTexts texts)
{
    if (!caller)
        co_return std::nullopt;
    const auto l10n = l10nFor(caller);
    QPointer<ImportPanel> panel = new ImportPanel(caller->window(), texts.title);
    auto* intro = styledLabel(texts.intro, "bodyMedium", "muted", panel);
    intro->setObjectName(QStringLiteral("importIntro"));
    intro->setWordWrap(true);
    panel->content()->addWidget(intro);
    QPushButton* cancel = panel->addAction(QStringLiteral("cancel"), l10n->translate("ImportDialog", "Cancel"));
    QPushButton* download = panel->addAction(QStringLiteral("downloadTemplate"),
                                             l10n->translate("ImportDialog", "Download template"),
                                             AppIcon::download);
    QPushButton* choose = panel->addAction(QStringLiteral("chooseFile"),
                                           l10n->translate("ImportDialog", "Choose file"),
                                           AppIcon::upload, true);
    auto picked = std::make_shared<std::optional<ImportedTable>>();
    QObject::connect(cancel, &QPushButton::clicked, panel, &QDialog::reject);
    QObject::connect(download, &QPushButton::clicked, panel, [panel, caller, texts]() { saveTemplate(panel, caller, texts); });
    QObject::connect(choose, &QPushButton::clicked, panel, [panel, caller, picked, download, choose]() {
        pickInto(panel, caller, picked, {download, choose});
    });
    panel->openOver(caller->window());
    DialogEnd ending(panel.data());
    co_await ending;
    const bool accepted = panel && panel->result() == QDialog::Accepted;
    if (panel)
        panel->deleteLater();
    if (!accepted || !caller)
        co_return std::nullopt;
    co_return std::move(*picked);
}

QCoro::Task<> runAway(std::function<void()> work)
{
    // QtConcurrent carries only QException across threads, so the worker hands its error back as a
    // value and it is raised again here.
    auto running = QtConcurrent::run([work = std::move(work)]() -> std::exception_ptr {
        try {
            work();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    });
    const std::exception_ptr error = co_await std::move(running);
    if (error)
        std::rethrow_exception(error);
}

void reportParseFailure(QWidget* caller, std::exception_ptr error)
{
    showSnackBar(caller, readErrorText(error, *l10nFor(caller)));
}

void reportNothingRecognised(QWidget* caller)
{
    showSnackBar(caller, l10nFor(caller)->translate("ImportDialog", "No rows recognised. Check the headers against the template."));
}

QCoro::Task<bool> confirmPreview(QPointer<QWidget> caller, int recognised, int skipped, QList<QString> lines)
{
    if (!caller)
        co_return false;
    const auto l10n = l10nFor(caller);
    const QString title = l10n->translate("ImportDialog", "%1 rows recognised, %2 skipped").arg(recognised).arg(skipped);
    QPointer<ImportPanel> panel = new ImportPanel(caller->window(), title);
    for (const QString& line : lines) {
        auto* label = styledLabel(line, "bodyMedium", nullptr, panel);
        label->setObjectName(QStringLiteral("previewLine"));
        label->setWordWrap(true);
        panel->content()->addWidget(label);
        panel->content()->addSpacing(4);
    }
    if (recognised > lines.size()) {
        auto* more = styledLabel(QStringLiteral("…"), "bodyMedium", "muted", panel);
        more->setObjectName(QStringLiteral("previewMore"));
        panel->content()->addWidget(more);
    }
    panel->content()->addSpacing(12);
    auto* note = styledLabel(l10n->translate("ImportDialog", "Rows that match someone already on file update that record instead of adding a copy."),
                             "bodySmall", "muted", panel);
    note->setObjectName(QStringLiteral("previewNote"));
    note->setWordWrap(true);
    panel->content()->addWidget(note);
    QPushButton* cancel = panel->addAction(QStringLiteral("cancel"), l10n->translate("ImportDialog", "Cancel"));
    QPushButton* confirm = panel->addAction(QStringLiteral("import"), l10n->translate("ImportDialog", "Import"),
                                            AppIcon::none, true);
    QObject::connect(cancel, &QPushButton::clicked, panel, &QDialog::reject);
    QObject::connect(confirm, &QPushButton::clicked, panel, &QDialog::accept);
    panel->openOver(caller->window());
    DialogEnd ending(panel.data());
    co_await ending;
    const bool confirmed = panel && panel->result() == QDialog::Accepted;
    if (panel)
        panel->deleteLater();
    co_return confirmed;
}

} // namespace merivane::import_dialog
