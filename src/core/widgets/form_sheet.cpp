#include "core/widgets/form_sheet.h"

#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/form_keys.h"
#include "core/widgets/panel_window.h"
#include "core/widgets/unsaved_work.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

namespace merivane {

const Provider<ClientChangeGuard> clientChangeGuardProvider = Provider<ClientChangeGuard>(
    "clientChangeGuardProvider", [](Ref&) -> ClientChangeGuard {
        return [](QPointer<QWidget>) -> QCoro::Task<bool> { co_return true; };
    }).keepAlive();

void FormSheet::close(std::any value)
{
    result_ = std::move(value);
    dialog_->accept();
}

void FormSheet::dismiss() { dialog_->reject(); }

std::function<void(std::any value)> sheetCloser(FormSheet& sheet)
{
    const QPointer<QDialog> dialog(sheet.dialog());
    FormSheet* open = &sheet;
    return [open, dialog](std::any value) {
        if (dialog && dialog->isVisible())
            open->close(std::move(value));
    };
}

namespace {

// The scrim over a window for one dialog: the theme's scrim colour over all of the window,
// following its size, shown while the dialog is shown. It follows the dialog's own showing and
// hiding rather than the way the dialog ends, since a dialog can leave by being hidden or closed
// as well as by finishing, and a scrim left behind would dim every page after it.
class Scrim : public QWidget {
public:
    Scrim(QWidget* window, QDialog* dialog)
        : QWidget(window)
        , dialog_(dialog)
        , dialogObject_(dialog)
    {
        setObjectName(QStringLiteral("dialogScrim"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        window->installEventFilter(this);
        dialog->installEventFilter(this);
        QObject::connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
    }

    QDialog* dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The dialog is known by its address: its events go on while it is being destroyed, when it
        // is no longer a QDialog.
        if (watched == dialogObject_) {
            if (event->type() == QEvent::Show) {
                show();
                raise();
            } else if (event->type() == QEvent::Hide) {
                hide();
            }
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        QPainter(this).fillRect(rect(), theme.colors().scrim);
    }

private:
    QPointer<QDialog> dialog_;
    const QObject* dialogObject_;
};

} // namespace

void showScrimBehind(QDialog* dialog)
{
    QWidget* window = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!window)
        return;
    // A dialog opened again keeps its one scrim.
    for (QWidget* shown : window->findChildren<QWidget*>(QStringLiteral("dialogScrim"), Qt::FindDirectChildrenOnly))
        if (auto* scrim = dynamic_cast<Scrim*>(shown); scrim && scrim->dialog() == dialog)
            return;
    auto* scrim = new Scrim(window, dialog);
    // Asked before the dialog opens, the scrim shows with it; the page reads as out of reach at once.
    scrim->show();
    scrim->raise();
}

namespace {
// A frameless panel with corners of 22: all four as a dialog, the top two with a drag handle as a sheet.
class SheetPanel : public QDialog {
public:
    SheetPanel(QWidget* parent, bool asSheet, int maxWidth)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
        , asSheet_(asSheet)
        , maxWidth_(maxWidth)
    {
        setObjectName(asSheet ? QStringLiteral("formBottomSheet") : QStringLiteral("formDialog"));
        preparePanelWindow(this);
        setModal(true);
    }

    // Escape, the window's close and the form's "Cancel" end here: a form with changes asks first.
    void reject() override
    {
        QPointer<SheetPanel> self(this);
        if (leaveOrAsk(this, [self] {
                if (self)
                    self->QDialog::reject();
            }))
            QDialog::reject();
    }

    // Sizes and places the panel for its content within the window: when it opens, and again when
    // the content asks for another height (a line that appears or goes), so nothing in it is
    // squeezed. A sheet lies along the window's foot; a dialog stays centred.
    void fit()
    {
        QWidget* window = parentWidget();
        if (!window || !layout())
            return;
        fitted_ = true;
        const auto heightFor = [this](int width) {
            const int height = heightForWidth(width);
            return height > 0 ? height : sizeHint().height();
        };
        QRect wanted;
        if (asSheet_) {
            // The height for the sheet's own width: wrapped texts are taller in a narrow window than
            // the plain size hint says.
            const int height = qMin(heightFor(window->width()), window->height() - 48);
            wanted = QRect(window->mapToGlobal(QPoint(0, window->height() - height)), QSize(window->width(), height));
        } else {
            const int width = qMin(maxWidth_, window->width() - 48);
            const int height = qMin(heightFor(width), window->height() - 48);
            wanted = QRect(window->mapToGlobal(QPoint((window->width() - width) / 2, (window->height() - height) / 2)), QSize(width, height));
        }
        if (geometry() != wanted)
            setGeometry(wanted);
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QDialog::event(event);
        if (event->type() == QEvent::LayoutRequest && fitted_)
            fit();
        return handled;
    }

    void paintEvent(QPaintEvent*) override
    {
        const AppTheme theme = AppTheme::of(this);
        const AppColors& c = theme.colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c.outline, 1));
        painter.setBrush(c.surfaceContainerLowest);
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, asSheet_ ? 22 : -0.5);
        const int radius = panelRadius(this, 22);
        painter.drawRoundedRect(area, radius, radius);
        if (asSheet_) {
            QColor handle = c.onSurfaceVariant;
            handle.setAlphaF(0.4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(handle);
            painter.drawRoundedRect(QRectF(width() / 2.0 - 16, 8, 32, 4), 2, 2);
        }
    }

private:
    bool asSheet_;
    int maxWidth_;
    bool fitted_ = false;
};
} // namespace

QCoro::Task<std::optional<std::any>> showFormSheetAny(QWidget* context, int maxWidth, FormBuilder builder)
{
    QPointer<QWidget> caller(context);
    ProviderContainer* container = providerContainerOf(context);
    if (container) {
        const ClientChangeGuard guard = container->read(clientChangeGuardProvider);
        if (!co_await guard(caller) || !caller)
            co_return std::nullopt;
    }
    QWidget* window = caller->window();
    const bool asSheet = ResponsiveContext::isCompact(caller);
    auto* panel = new SheetPanel(window, asSheet, maxWidth);
    FormSheet sheet(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(asSheet ? 16 : 24, asSheet ? 28 : 24, asSheet ? 16 : 24, asSheet ? 16 : 24);
    QWidget* form = builder(sheet);
    layout->addWidget(form);
    // Sizes are measured with the theme's fonts and paddings, which apply once polished, and with
    // the texts that the form's provider-watching parts set in their first build.
    for (ConsumerWidget* part : panel->findChildren<ConsumerWidget*>())
        part->buildNow();
    // Ctrl+S and Ctrl+Enter press the form's save button; Enter presses no button of its own.
    QAbstractButton* save = saveButtonOf(form);
    installFormKeys(panel, save);
    // A form that saves holds the user's work until it does: closing it with changes asks first.
    if (save && !UnsavedWork::of(form))
        new UnsavedWork(form);
    panel->ensurePolished();
    layout->activate();
    panel->fit();
    showScrimBehind(panel);
    panel->open();
    // A sheet that went with its window gives nothing back.
    QPointer<QDialog> open(panel);
    DialogEnd ending(panel);
    co_await ending;
    if (!open)
        co_return std::nullopt;
    std::optional<std::any> result = open->result() == QDialog::Accepted ? sheet.result() : std::nullopt;
    open->deleteLater();
    co_return result;
}

} // namespace merivane
