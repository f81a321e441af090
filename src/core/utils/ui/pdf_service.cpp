/*
 * Prints, previews and saves PDF documents. Printing lays the document out for the printer's
 * paper, shows a preview dialog whose paint callback draws the current bytes, and lays out again
 * when the user picks another paper; the callback and the coroutines share one PrintState for
 * this. The plain preview shows finished bytes in a scrolling list and sends its buttons back into
 * the same service to print or save. Dialogs are opened without a nested event loop, so the code
 * after each wait has to allow for a parent or dialog that has since been destroyed.
 */
#include "core/utils/ui/pdf_service.h"

#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"
#include "core/l10n/widget_l10n.h"
#include "core/pdf/pdf_writer.h"
#include "core/platform/program_modules.h"
#include "core/state/consumer_widget.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/ui/pdf_pages.h"
#include "core/utils/ui/print_api.h"
#include "core/widgets/dialog_end.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"

#include <QAbstractListModel>
#include <QCache>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPageLayout>
#include <QPointer>
#include <QPagedPaintDevice>
#include <QPrinter> // as the paged device it is; its own functions are the print module's
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace merivane {

const PrintApi& printApi()
{
    return requiredModule<PrintApi>(QStringLiteral("MerivanePrint"), MERIVANE_PRINT_ENTRY);
}

namespace {

PdfPageSetup formatOf(const QPagedPaintDevice& printer)
{
    const QPageLayout layout = printer.pageLayout();
    PdfPageSetup setup;
    // A layout without a page size gets these fixed measures, so the layout function is not handed
    // an empty page. The size is that of the unrotated sheet; the orientation travels apart in
    // `landscape`.
    setup.size = layout.pageSize().definitionSize().isEmpty() ? QSizeF(595.28, 841.89) : layout.pageSize().size(QPageSize::Point);
    setup.landscape = layout.orientation() == QPageLayout::Landscape;
    return setup;
}

bool sameFormat(const PdfPageSetup& a, const PdfPageSetup& b)
{
    // Widths of 595 and 595.28 points are the same paper here, 595 and 612 are not. An exact
    // comparison would take a rounding difference for a new paper and lay out again.
    return a.landscape == b.landscape && std::abs(a.size.width() - b.size.width()) < 0.5
        && std::abs(a.size.height() - b.size.height()) < 0.5;
}

// What the print preview shows: the bytes of the paper last laid out for.
struct PrintState {
    QByteArray bytes;
    // The paper last tried, which after a failed layout is not the one `bytes` were made for.
    PdfPageSetup format;
    // Keeps the paint callback from starting a second layout while one is under way.
    bool relaying = false;
};

// Lays the document out again for the paper chosen in the dialog and refreshes the preview. A
// failure keeps the pages laid out before (they print scaled to fit).
QCoro::Task<> relayout(std::shared_ptr<PrintState> state, PdfLayout layout, PdfPageSetup format,
    QPointer<QDialog> dialog)
{
    // Set before the first suspension: the task starts running inside the call, so the next
    // repaint already sees the flag.
    state->relaying = true;
    try {
        auto laying = layout(format);
        QByteArray bytes = co_await std::move(laying);
        state->bytes = std::move(bytes);
    } catch (...) {
        // Nothing is lost: the earlier bytes stay and are printed scaled to this paper.
    }
    // Recorded after a failure as well. Otherwise the repaint asked for below would find the paper
    // still different and start the same failing layout again, without end. Both fields must be
    // set before updatePreview, because repainting runs the callback that reads them.
    state->format = format;
    state->relaying = false;
    if (dialog)
        printApi().updatePreview(dialog);
}

// Pages drawn on demand as the list scrolls, a few kept in a cache.
class PageModel : public QAbstractListModel {
public:
    // Each image is inserted at the default cost of 1, so the limit of 12 means twelve pages.
    PageModel(PdfPages pages, QObject* parent) : QAbstractListModel(parent), pages_(std::move(pages)) { cache_.setMaxCost(12); }
    // A list has no children below its rows, so a valid parent has none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : pages_.count(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The view needs the size of pages it has not drawn, so this comes from the PDF and not
        // from an image. At zoom 1.25 a 600 x 800 point page takes 750 x 1000 pixels, plus 16 each
        // way.
        if (role == Qt::SizeHintRole)
            return (pages_.pageSize(index.row()) * zoom_).toSize() + QSize(16, 16);
        if (role != Qt::DecorationRole)
            return {};
        if (QImage* cached = cache_.object(index.row()))
            return *cached;
        // A point is 1/72 inch, so 72 dots per inch is zoom 1. At 1.25 this is 90 dpi, and a page
        // 600 points wide comes out 750 pixels wide, as the size hint promised.
        QImage image = pages_.render(index.row(), 72 * zoom_);
        // The cache owns the pointer and may delete it at a later insert, so the local image is
        // returned; the copy shares its pixels and costs little.
        cache_.insert(index.row(), new QImage(image));
        return image;
    }
    void setZoom(double zoom)
    {
        // The cached images belong to the old zoom and must go with it. The reset makes the view
        // ask again for both sizes and pictures.
        beginResetModel();
        zoom_ = zoom;
        cache_.clear();
        endResetModel();
    }
    double zoom() const { return zoom_; }

private:
    PdfPages pages_;
    double zoom_ = 1.25;
    // Mutable because data() is const and still has to store what it draws.
    mutable QCache<int, QImage> cache_;
};

// `wanted`, made no larger than nine tenths of the room free on the screen of `parent` (the
// primary screen without one): a preview never reaches past the screen's edges.
QSize sizeOnScreen(const QWidget* parent, QSize wanted)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    // With 1920 x 1040 free the bound is 1728 x 936, so a wanted 820 x 960 becomes 820 x 936.
    // Width and height are cut separately.
    return wanted.boundedTo(screen->availableGeometry().size() * 0.9);
}

// What the user reads about the characters of a document that no font on this computer draws,
// or the empty text when every character prints.
QString unprintedNotice(const AppL10n& t, const QByteArray& bytes)
{
    const QString characters = unprintedCharactersOf(bytes);
    if (characters.isEmpty())
        return {};
    QStringList each;
    // Goes by code point, so a character stored as two UTF-16 units stays whole in the list.
    for (const char32_t c : characters.toUcs4())
        each << QString::fromUcs4(&c, 1);
    return t.translate("PdfService", "These characters have no font on this computer and will not print: %1")
        .arg(each.join(u' '));
}

// The preview's button handlers take a shared pointer to the service, so it must be owned by a
// shared_ptr, as platformPdfService makes it.
class PlatformPdfService : public PdfService, public std::enable_shared_from_this<PlatformPdfService> {
public:
    explicit PlatformPdfService(std::function<std::unique_ptr<QPrinter>()> printerFor) : printerFor_(std::move(printerFor)) {}

    // Answers true only when the dialog was accepted and this print's own printer was drawn to
    // without an error. An exception from the first layout goes to the caller before a dialog
    // exists.
    QCoro::Task<bool> print(QWidget* parent, QString name, PdfLayout layout) override
    {
        QPointer<QWidget> guard(parent);
        const PrintApi& api = printApi();
        // Without a `printerFor_` the print module makes the printer. It is shared because the
        // paint callback holds it too.
        std::shared_ptr<QPrinter> printer(printerFor_ ? printerFor_().release() : api.newPrinter());
        api.setDocName(*printer, name);
        auto state = std::make_shared<PrintState>();
        state->format = formatOf(*printer);
        auto laying = layout(state->format);
        state->bytes = co_await std::move(laying);
        if (parent && !guard)
            co_return false;
        // Without a parent there is nowhere to show the notice, so `guard` is tested even though
        // the parent was checked above.
        if (const QString notice = unprintedNotice(*l10nFor(parent), state->bytes); !notice.isEmpty() && guard)
            showSnackBar(guard, notice);

        // What the dialog asks for once this print has ended (it may still repaint while it goes) is
        // left undrawn.
        auto printed = std::make_shared<bool>(false);
        auto ended = std::make_shared<bool>(false);
        // The callback needs the dialog, which exists only after the call that takes the callback;
        // this shared slot is filled in right afterwards.
        auto dialogGuard = std::make_shared<QPointer<QDialog>>();
        // Everything is captured by shared pointer because the dialog is deleted later from the
        // event loop and can call back after this coroutine has finished.
        auto* dialog = api.newPreviewDialog(printer.get(), parent, [state, layout, dialogGuard, printed, ended, printer](QPrinter* target) {
            if (*ended)
                return;
            QPagedPaintDevice& paper = *target;
            const PdfPageSetup format = formatOf(paper);
            // The new layout runs on while the old bytes are drawn below, scaled to the new paper;
            // its end asks for a repaint. A paper changed again in the meantime is noticed in that
            // repaint, when `relaying` is false once more.
            if (!sameFormat(format, state->format) && !state->relaying)
                relayout(state, layout, format, *dialogGuard);
            try {
                printPdfPages(paper, state->bytes);
                *printed = *printed || target == printer.get();
            } catch (const std::exception&) {
                // Bytes the rasteriser cannot read leave the preview empty; there is nothing to print.
            }
        });
        *dialogGuard = dialog;
        dialog->setObjectName(QStringLiteral("pdfPrintPreview"));
        dialog->setWindowTitle(name);
        dialog->resize(sizeOnScreen(parent, QSize(900, 900)));
        dialog->open();
        // A whole page in view, whatever the screen's height.
        api.fitInView(dialog);
        DialogEnd ending(dialog);
        const std::optional<int> result = co_await ending;
        *ended = true;
        if (*dialogGuard)
            (*dialogGuard)->deleteLater();
        co_return result == QDialog::Accepted && *printed;
    }

    QCoro::Task<> preview(QWidget* parent, QString name, QByteArray bytes) override
    {
        const auto l10n = l10nFor(parent);
        // Opened before the dialog is made, so unreadable bytes throw without leaving a window
        // behind.
        PdfPages pages(bytes);
        auto* dialog = new QDialog(parent);
        dialog->setObjectName(QStringLiteral("pdfPreview"));
        dialog->setWindowTitle(name);
        dialog->resize(sizeOnScreen(parent, QSize(820, 960)));
        auto* list = new QListView(dialog);
        list->setObjectName(QStringLiteral("pdfPreviewPages"));
        list->setViewMode(QListView::ListMode);
        list->setFlow(QListView::TopToBottom);
        // Pages of one document can differ in size, so each item must be measured.
        list->setUniformItemSizes(false);
        list->setSpacing(8);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        // A page can be taller than the window; scrolling item by item would jump past its lower
        // part.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Takes over the pages and is a child of the list, so the document closes when the dialog
        // is destroyed.
        auto* model = new PageModel(std::move(pages), list);
        list->setModel(model);
        list->setIconSize(QSize(4000, 4000));

        auto* printButton = new QPushButton(l10n->translate("PdfService", "Print"), dialog);
        printButton->setObjectName(QStringLiteral("pdfPreviewPrint"));
        auto* saveButton = new QPushButton(l10n->translate("PdfService", "Save PDF"), dialog);
        saveButton->setObjectName(QStringLiteral("pdfPreviewSave"));
        auto* zoomIn = new QPushButton(QStringLiteral("+"), dialog);
        auto* zoomOut = new QPushButton(QStringLiteral("−"), dialog);
        zoomIn->setToolTip(l10n->translate("PdfService", "Zoom in"));
        zoomOut->setToolTip(l10n->translate("PdfService", "Zoom out"));
        auto* closeButton = new QPushButton(l10n->translate("PdfService", "Close"), dialog);
        closeButton->setObjectName(QStringLiteral("pdfPreviewClose"));
        auto* bar = new QHBoxLayout;
        bar->addWidget(printButton);
        bar->addWidget(saveButton);
        bar->addSpacing(12);
        bar->addWidget(zoomOut);
        bar->addWidget(zoomIn);
        bar->addStretch();
        bar->addWidget(closeButton);
        auto* layout = new QVBoxLayout(dialog);
        layout->addLayout(bar);
        if (const QString notice = unprintedNotice(*l10n, bytes); !notice.isEmpty()) {
            auto* unprinted = new QLabel(notice, dialog);
            unprinted->setObjectName(QStringLiteral("pdfUnprinted"));
            // Plain text shows characters such as "<" as themselves instead of reading them as
            // markup.
            unprinted->setTextFormat(Qt::PlainText);
            unprinted->setWordWrap(true);
            layout->addWidget(unprinted);
        }
        layout->addWidget(list, 1);

        // Each click multiplies by 1.25: from the starting 1.25 to 1.5625 and so on, with the
        // sixth click stopping at 4.0. Zooming out divides by the same step and stops at 0.4.
        QObject::connect(zoomIn, &QPushButton::clicked, model, [model] { model->setZoom(std::min(4.0, model->zoom() * 1.25)); });
        QObject::connect(zoomOut, &QPushButton::clicked, model, [model] { model->setZoom(std::max(0.4, model->zoom() / 1.25)); });
        QObject::connect(closeButton, &QPushButton::clicked, dialog, &QDialog::accept);
        // Held by the handlers below, so the service lives as long as the dialog can still call
        // it.
        const auto self = shared_from_this();
        QObject::connect(printButton, &QPushButton::clicked, dialog, [self, dialog, name, bytes] {
            // Only finished bytes are at hand here, so another paper gets the same pages scaled to
            // fit.
            auto task = self->print(dialog, name, fixedPdfLayout(bytes));
            QCoro::connect(std::move(task), dialog, [](bool) {});
        });
        QObject::connect(saveButton, &QPushButton::clicked, dialog, [self, dialog, name, bytes, l10n] {
            auto task = self->shareReporting(dialog, name, bytes, l10n);
            QCoro::connect(std::move(task), dialog, [] {});
        });

        QPointer<QDialog> guard(dialog);
        dialog->open();
        DialogEnd ending(dialog);
        co_await ending;
        if (guard)
            guard->deleteLater();
    }

    QCoro::Task<QString> share(QWidget* parent, QString name, QByteArray bytes) override
    {
        QPointer<QWidget> guard(parent);
        // Worked out first, because the bytes are moved away in the next call and the parent may
        // be gone after the wait.
        const QString notice = unprintedNotice(*l10nFor(parent), bytes);
        auto saving = downloadFile(parent, std::move(bytes), DownloadKind::pdf, std::move(name));
        const QString path = co_await std::move(saving);
        // An empty path means there is no saved file to warn about.
        if (!path.isEmpty() && !notice.isEmpty() && guard)
            showSnackBar(guard, notice);
        co_return path;
    }

private:
    std::function<std::unique_ptr<QPrinter>()> printerFor_;

    // The preview's save action tells a failed write itself, since no caller waits for it.
    QCoro::Task<> shareReporting(QPointer<QDialog> dialog, QString name, QByteArray bytes, std::shared_ptr<const AppL10n> l10n)
    {
        QString error;
        try {
            auto saving = share(dialog, name, bytes);
            co_await std::move(saving);
        } catch (...) {
            // The text is kept and shown after the handler, where the dialog is tested again since
            // it may have closed during the save.
            error = errorMessageOf(std::current_exception());
        }
        if (!error.isEmpty() && dialog)
            plainMessageBox(QMessageBox::Warning, name,
                            l10n->translate("PdfService", "The file was not saved: %1").arg(error),
                            dialog)
                ->open();
    }
};

} // namespace

std::shared_ptr<PdfService> platformPdfService(std::function<std::unique_ptr<QPrinter>()> printerFor)
{
    return std::make_shared<PlatformPdfService>(std::move(printerFor));
}

PdfLayout fixedPdfLayout(QByteArray bytes)
{
    // The asked-for paper is ignored. The body reaches its end within the call, as QCoro tasks
    // start at once and nothing suspends, so the captured bytes are read while the closure still
    // exists; an await placed before the return would break that.
    return [bytes](PdfPageSetup) -> QCoro::Task<QByteArray> { co_return bytes; };
}

const Provider<std::shared_ptr<PdfService>> pdfServiceProvider = Provider<std::shared_ptr<PdfService>>(
    "pdfServiceProvider", [](Ref&) -> std::shared_ptr<PdfService> { return platformPdfService(); })
                                                                     .keepAlive();

std::shared_ptr<PdfService> pdfServiceFor(const QWidget* widget)
{
    // Widgets in a container get the provider's service, which an override can replace; others get
    // a new platform service at each call.
    if (ProviderContainer* container = widget ? providerContainerOf(widget) : nullptr)
        return container->read(pdfServiceProvider);
    return platformPdfService();
}

} // namespace merivane
