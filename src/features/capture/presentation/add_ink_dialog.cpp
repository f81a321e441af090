/*
 * Lets the user bring in a stamp, a signature or both from a file, the phone, the camera or by
 * drawing, shows how it will print and hands back the chosen result. AddInkPanel is a stack of
 * step pages that showStep switches between. Pictures from a file, the phone or the camera go
 * through process, which works on another thread and ends in showPreview or back at the choice
 * with an error; a drawing goes straight to the preview. The phone step also holds an open capture
 * in `tokens_` and `watching_`, which must be ended whenever the step is left or the panel goes.
 * The coroutines hold the panel through a QPointer, because it may be closed while they wait.
 */
#include "features/capture/presentation/add_ink_dialog.h"

#include "core/async/stream.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/capture/data/capture_repository.h"
#include "features/capture/presentation/camera_view.h"
#include "features/capture/presentation/qr_code_view.h"
#include "features/capture/presentation/signature_pad.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <utility>

namespace merivane {

namespace {

QString notAnImage(const AppL10n& t) { return t.translate("AddInkDialog", "That file is not an image."); }

QString tooLargeImage(const AppL10n& t)
{
    return t.translate("AddInkDialog", "This picture is too large to process. Choose a smaller photo or scan.");
}

// A tile of the choose step: icon in a rounded square, title, subtitle, chevron. A button sizes
// itself by its own text, of which a tile has none: this one takes the size its row of parts needs,
// the subtitle wrapped to the width it is given, so nothing is cut or drawn over another part.
class SourceTile : public QPushButton {
public:
    SourceTile()
    {
        // The buttons' padding and least height of the theme are for a line of text; the tile's
        // own layout keeps its margins.
        setStyleSheet(QStringLiteral("QPushButton { padding: 0px; min-height: 0px; text-align: left; }"));
        // The size hint becomes the least height, so the layout does not squeeze a tile below what
        // its texts need.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    // The layout is installed only after construction, by sourceTile; until then these functions
    // fall back to the button's own sizes.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint(); }
    // Passes on that the height depends on the width: in a narrow dialog the subtitle wraps to
    // more lines and the tile must grow with it.
    bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override
    {
        return layout() ? layout()->totalHeightForWidth(width) : QPushButton::heightForWidth(width);
    }
};

// Builds one tile whose whole area acts as a single button. The name is the object name, the title
// and subtitle are already translated, and the context only supplies the theme's colours. The
// caller places the tile in a layout and connects its click.
QPushButton* sourceTile(const char* name, AppIcon icon, const QString& title, const QString& subtitle, QWidget* context)
{
    const AppColors c = AppTheme::of(context).colors();
    auto* tile = new SourceTile;
    tile->setObjectName(QString::fromLatin1(name));
    tile->setCursor(Qt::PointingHandCursor);
    tile->setProperty("variant", QStringLiteral("tile"));
    // The button has no text of its own, so a screen reader gets the title and subtitle from here.
    tile->setAccessibleName(title);
    tile->setAccessibleDescription(subtitle);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    auto* badge = new QLabel;
    badge->setObjectName(QStringLiteral("tileIcon"));
    badge->setFixedSize(44, 44);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(iconOf(icon, c.primary, 22).pixmap(22, 22));
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;").arg(c.primaryContainer.name()));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* heading = styledLabel(title, "titleSmall");
    heading->setObjectName(QStringLiteral("tileTitle"));
    heading->setWordWrap(true);
    auto* detail = styledLabel(subtitle, "bodySmall", "muted");
    detail->setObjectName(QStringLiteral("tileSubtitle"));
    detail->setWordWrap(true);
    // The labels let the mouse through, so a click or hover on the text reaches the button
    // beneath. The badge and the chevron get the same further down.
    for (QLabel* label : {heading, detail})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(heading);
    texts->addWidget(detail);
    // The texts take all the width left between badge and chevron, which decides where they wrap.
    row->addLayout(texts, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(iconOf(AppIcon::chevronRight, c.onSurfaceVariant, 20).pixmap(20, 20));
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    for (QLabel* label : {badge, chevron})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return tile;
}

// The scroll area takes ownership of the body and keeps it as wide as the view, so word-wrapped
// labels break to the visible width and only vertical scrolling is needed.
QWidget* scrolled(QWidget* body)
{
    auto* scroll = new QScrollArea;
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

// A white rounded panel 170 high with the image centred, or a placeholder for a missing one.
QWidget* printPanel(const QString& label, const std::optional<QByteArray>& png, const char* name, QWidget* context)
{
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(styledLabel(label, "labelMedium", "muted"));
    auto* panel = new QLabel;
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedHeight(170);
    panel->setMinimumWidth(180);
    panel->setAlignment(Qt::AlignCenter);
    // White stands for the paper: the PNG's transparent parts show the panel through, as they
    // would on a printed page.
    panel->setStyleSheet(QStringLiteral("background: white; border-radius: 12px; border: 1px solid %1;")
                             .arg(AppTheme::of(context).colors().outlineVariant.name()));
    QImage image;
    // The picture is fitted into 300 × 150 with its proportions kept: 1500 × 500 shows as 300 ×
    // 100, and a small 100 × 100 is enlarged to 150 × 150. Bytes that do not load as PNG get the
    // same placeholder as a missing picture.
    if (png && image.loadFromData(*png, "PNG"))
        panel->setPixmap(QPixmap::fromImage(image.scaled(QSize(300, 150), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        panel->setPixmap(iconOf(AppIcon::image, QColor(0x9A, 0x9A, 0x9A), 40).pixmap(40, 40));
    column->addWidget(panel);
    return holder;
}

// The parent comes as a QPointer because it may be destroyed while the file dialog is open.
// Cancelling and an unreadable file both give no value; in the second case the reason is shown
// first.
QCoro::Task<std::optional<QByteArray>> pickPicture(QPointer<QWidget> parent)
{
    auto picking = FilePicker::pick(parent, {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("webp"),
                                             QStringLiteral("bmp")},
                                    false, CaptureRepository::maxPhotoBytes);
    const QList<PickedFile> files = co_await std::move(picking);
    if (files.isEmpty())
        co_return std::nullopt;
    if (!files.first().isRead()) {
        // The picker may outlast the panel, and then there is nothing left to show the message on.
        if (parent)
            showSnackBar(parent, files.first().message);
        co_return std::nullopt;
    }
    co_return files.first().bytes;
}

} // namespace

// Builds all the pages at once and starts on the choice. No capture, camera or file dialog is
// opened here. The drawing's controller is a child of the panel and so lives as long as it does.
AddInkPanel::AddInkPanel(InkKind kind, std::shared_ptr<CaptureRepository> captures, std::shared_ptr<const AppL10n> l10n, Hooks hooks,
                         QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , captures_(std::move(captures))
    , l10n_(std::move(l10n))
    , hooks_(std::move(hooks))
    , signature_(new SignatureController(this))
{
    setObjectName(QStringLiteral("addInk"));
    const AppL10n& t = *l10n_;
    const AppColors c = AppTheme::of(this).colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    back_ = new QToolButton;
    back_->setObjectName(QStringLiteral("back"));
    back_->setIcon(iconOf(AppIcon::arrowBack, c.onSurface, 20));
    back_->setToolTip(t.translate("AddInkDialog", "Back"));
    back_->setAutoRaise(true);
    // One button serves all the steps: back() ends whatever the current one holds open and returns
    // to the choice.
    connect(back_, &QToolButton::clicked, this, [this] { back(); });
    top->addWidget(back_);
    const QString title = kind_ == InkKind::both        ? t.translate("AddInkDialog", "Scan both at once")
                          : kind_ == InkKind::signature ? t.translate("AddInkDialog", "Add the signature")
                                                        : t.translate("AddInkDialog", "Add the stamp");
    auto* heading = styledLabel(title, "headlineSmall");
    heading->setObjectName(QStringLiteral("title"));
    top->addWidget(heading, 1);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("close"));
    close->setIcon(iconOf(AppIcon::close, c.onSurface, 20));
    close->setAutoRaise(true);
    // The panel does not close itself; the hook does, so that the panel also works outside a form
    // sheet.
    connect(close, &QToolButton::clicked, this, [this] {
        if (hooks_.onClose)
            hooks_.onClose();
    });
    top->addWidget(close);
    column->addLayout(top);

    error_ = styledLabel(QString(), "bodySmall", "error");
    error_->setObjectName(QStringLiteral("error"));
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);

    steps_ = new QStackedWidget;
    // showStep uses the number of a Step as the page index, so the pages must be added in the
    // order of the Step values: choose, phone, draw, busy, preview, camera. Adding one elsewhere
    // would make the steps show the wrong pages.
    steps_->addWidget(scrolled(buildChoose()));
    // The phone and preview pages start as empty widgets with a layout; showPhone and showPreview
    // fill them anew each time.
    phone_ = new QWidget;
    new QVBoxLayout(phone_);
    steps_->addWidget(scrolled(phone_));
    steps_->addWidget(buildDraw());
    auto* busy = new QWidget;
    auto* busyColumn = new QVBoxLayout(busy);
    busyColumn->addStretch(1);
    auto* spinner = new ButtonSpinner(busy, 36, c.primary);
    spinner->setObjectName(QStringLiteral("processing"));
    busyColumn->addWidget(spinner, 0, Qt::AlignCenter);
    busyColumn->addStretch(1);
    steps_->addWidget(busy);
    preview_ = new QWidget;
    new QVBoxLayout(preview_);
    steps_->addWidget(scrolled(preview_));
    cameraPage_ = new QWidget;
    new QVBoxLayout(cameraPage_);
    // The camera view fills its page to the edge. The page is created once, while the view in it
    // comes and goes with the step.
    cameraPage_->layout()->setContentsMargins(0, 0, 0, 0);
    steps_->addWidget(cameraPage_);
    steps_->setMinimumHeight(360);
    column->addWidget(steps_, 1);
    showStep(Step::choose);
}

// The subscription goes first, so no photo is delivered to a panel being destroyed. Then the rows
// of captures still open are deleted, which runs on after the panel is gone.
AddInkPanel::~AddInkPanel()
{
    watching_.reset();
    finishCaptures();
}

// A label inside a hidden panel does not count as visible, so a text that is set is returned even
// then.
QString AddInkPanel::error() const { return error_->isVisible() || !error_->text().isEmpty() ? error_->text() : QString(); }

// An empty text hides the label, so it takes no room in the column.
void AddInkPanel::setError(const QString& text)
{
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

// Only switches the page and the Back button. The error text, the camera and an open capture are
// left as they are, so callers deal with those themselves.
void AddInkPanel::showStep(Step step)
{
    step_ = step;
    steps_->setCurrentIndex(int(step));
    back_->setVisible(step != Step::choose);
}

QWidget* AddInkPanel::buildChoose()
{
    const AppL10n& t = *l10n_;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (kind_ == InkKind::both) {
        auto* note = styledLabel(t.translate("AddInkDialog", "Scan or upload once: the stamp and the signature are separated and cleaned on their own."),
                                 "bodyMedium", "muted");
        note->setWordWrap(true);
        column->addWidget(note);
    }
    auto* upload = sourceTile("sourceUpload", AppIcon::image, t.translate("AddInkDialog", "Upload a photo"),
                              t.translate("AddInkDialog", "PNG or JPG from this computer"), this);
    connect(upload, &QPushButton::clicked, this, [this] { chooseUpload(); });
    auto* phone = sourceTile("sourcePhone", AppIcon::phoneIphone, t.translate("AddInkDialog", "Photograph with your phone"),
                             t.translate("AddInkDialog", "Scan the QR code, take the picture, it lands here. Nothing stays on the phone."),
                             this);
    connect(phone, &QPushButton::clicked, this, [this] { choosePhone(); });
    auto* camera = sourceTile("sourceCamera", AppIcon::photoCamera, t.translate("AddInkDialog", "Scan with the camera"),
                              t.translate("AddInkDialog", "This device's camera; the paper is cut away by itself"),
                              this);
    connect(camera, &QPushButton::clicked, this, [this] { chooseCamera(); });
    for (QPushButton* tile : {upload, phone, camera})
        column->addWidget(tile);
    // Drawing is offered for a signature alone: saveDrawing fills in no stamp, so neither a stamp
    // nor the scan of both could come from it.
    if (kind_ == InkKind::signature) {
        auto* draw = sourceTile("sourceDraw", AppIcon::edit, t.translate("AddInkDialog", "Draw it"),
                                t.translate("AddInkDialog", "With the mouse, a pen or a finger"), this);
        connect(draw, &QPushButton::clicked, this, [this] { chooseDraw(); });
        column->addWidget(draw);
    }
    column->addStretch(1);
    return body;
}

// The pad and the buttons work on the same controller, which holds the strokes. Leaving the step
// and coming back therefore shows the drawing as it was.
QWidget* AddInkPanel::buildDraw()
{
    const AppL10n& t = *l10n_;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* pad = new SignaturePad(signature_, 220, t.translate("AddInkDialog", "Sign here"));
    pad->setObjectName(QStringLiteral("signaturePad"));
    column->addWidget(pad);
    auto* row = new QHBoxLayout;
    auto* clear = new QPushButton(t.translate("AddInkDialog", "Clear"));
    clear->setObjectName(QStringLiteral("clearDrawing"));
    connect(clear, &QPushButton::clicked, signature_, &SignatureController::clear);
    auto* undo = new QPushButton(t.translate("AddInkDialog", "Undo"));
    undo->setObjectName(QStringLiteral("undoStroke"));
    connect(undo, &QPushButton::clicked, signature_, &SignatureController::undo);
    auto* save = new QPushButton(t.translate("AddInkDialog", "Save"));
    save->setObjectName(QStringLiteral("saveDrawing"));
    save->setProperty("variant", QStringLiteral("filled"));
    // Nothing is drawn at first. Each change of the controller, including Clear and Undo, sets the
    // button again, so an empty pad cannot be saved.
    save->setEnabled(false);
    connect(signature_, &SignatureController::changed, save, [this, save] { save->setEnabled(!signature_->isEmpty()); });
    // The slot cannot wait for a coroutine, so the task is started and left to run; saveDrawing
    // itself checks that the panel still exists when it resumes.
    connect(save, &QPushButton::clicked, this, [this] { QCoro::connect(saveDrawing(), this, [] {}); });
    row->addWidget(clear);
    row->addWidget(undo);
    row->addStretch(1);
    row->addWidget(save);
    column->addLayout(row);
    column->addStretch(1);
    return body;
}

// Returns at once while the file dialog is open; cameraFailed uses it as well.
void AddInkPanel::chooseUpload() { QCoro::connect(upload(), this, [] {}); }

// Fetches one picture and passes it on to process. When nothing usable was picked, the panel stays
// on its current step.
QCoro::Task<> AddInkPanel::upload()
{
    QPointer<AddInkPanel> self(this);
    // A pickFile hook replaces the file dialog; showAddInkDialog sets none, so there pickPicture
    // is used.
    auto picking = hooks_.pickFile ? hooks_.pickFile(QPointer<QWidget>(this)) : pickPicture(QPointer<QWidget>(this));
    const std::optional<QByteArray> bytes = co_await std::move(picking);
    // `self` must be tested first: after the wait the panel may be gone, and its members with it.
    // Cancelled and empty picks change nothing.
    if (!self || !bytes || bytes->isEmpty())
        co_return;
    self->source_ = Source::upload;
    // The last setting of the paper switch that worked carries over to the new picture.
    self->process(*bytes, self->clean_);
}

void AddInkPanel::chooseCamera()
{
    // Photos from the camera come through the same processing; a device without one falls back to a file.
    if (!hooks_.hasCamera) {
        // The page is not switched: the user stays on the choice with a message, and the file
        // dialog opens.
        cameraFailed();
        return;
    }
    setError(QString());
    showCamera();
    showStep(Step::camera);
}

// Puts a new camera view on the page and connects its two outcomes: a photo goes to process, a
// failure back to the choice and on to the file dialog.
void AddInkPanel::showCamera()
{
    // Any earlier view is let go first, so the page holds no more than one that is in use.
    stopCamera();
    const AppL10n& t = *l10n_;
    const QString what = kind_ == InkKind::both        ? t.translate("AddInkDialog", "the stamp and the signature")
                         : kind_ == InkKind::signature ? t.translate("AddInkDialog", "the signature")
                                                       : t.translate("AddInkDialog", "the stamp");
    camera_ = new CameraView(t, what);
    cameraPage_->layout()->addWidget(camera_);
    connect(camera_, &CameraView::photoTaken, this, [this](const QByteArray& jpeg) {
        // Later, not inside the camera's own signal: the view goes with the step.
        QTimer::singleShot(0, this, [this, jpeg] {
            stopCamera();
            // The source is set before process, because showPreview reads it to decide whether the
            // paper switch is shown.
            source_ = Source::camera;
            process(jpeg, clean_);
        });
    });
    connect(camera_, &CameraView::failed, this, [this](const QString& detail) {
        qWarning("the camera could not be used: %s", qPrintable(detail));
        QTimer::singleShot(0, this, [this] {
            // The user may have pressed Back between the signal and this call; the file dialog
            // must not open then.
            if (step_ != Step::camera)
                return;
            stopCamera();
            showStep(Step::choose);
            cameraFailed();
        });
    });
}

// May be called with no camera running. The view is deleted by the event loop, after any of its
// signals still being handled, while the pointer is cleared at once so that the panel already
// counts it as gone.
void AddInkPanel::stopCamera()
{
    if (camera_)
        camera_->deleteLater();
    camera_.clear();
}

// Falls back to choosing a file. Both a device without a camera and a camera that fails while
// running end here.
void AddInkPanel::cameraFailed()
{
    showSnackBar(this, l10n_->translate("AddInkDialog", "No camera on this device; choose a file instead."));
    chooseUpload();
}

void AddInkPanel::chooseDraw()
{
    setError(QString());
    showStep(Step::draw);
}

// Renders the strokes to PNG and shows them directly. The drawing is already ink without paper, so
// process and its worker are skipped.
QCoro::Task<> AddInkPanel::saveDrawing()
{
    QPointer<AddInkPanel> self(this);
    auto rendering = signature_->toPng();
    const std::optional<QByteArray> png = co_await std::move(rendering);
    // No PNG leaves the user on the drawing page with the strokes untouched.
    if (!self || !png)
        co_return;
    self->source_ = Source::draw;
    self->bytes_ = *png;
    // The drawn PNG is the signature; the stamp stays empty.
    self->result_ = InkResult {*png, std::nullopt};
    self->showPreview();
}

// Cleans or splits the picture on a worker thread while the busy page shows. Success ends in
// showPreview; failure sets an error and returns to the choice. It must be called on the panel's
// own thread, as it touches widgets.
void AddInkPanel::process(QByteArray bytes, bool clean)
{
    // The picture as it came is kept, not the cleaned result, so the paper switch can start again
    // from it and bring the paper back.
    bytes_ = bytes;
    setError(QString());
    showStep(Step::busy);
    // Each run gets its own number. If picture 2 is started while 1 is still being worked on, the
    // counter stands at 2 and the outcome of 1 is dropped when it arrives, whichever finishes
    // first.
    const quint64 number = ++processing_;
    // The watcher belongs to this panel: when the dialog goes, so does the watcher, and with it the
    // callback; the worker finishes on its own and its result is dropped.
    auto* watcher = new QFutureWatcher<InkOutcome>(this);
    connect(watcher, &QFutureWatcher<InkOutcome>::finished, this, [this, watcher, clean, number] {
        watcher->deleteLater();
        if (number != processing_)
            return; // a later picture replaced this one
        const InkOutcome outcome = watcher->result();
        if (outcome.result) {
            result_ = outcome.result;
            // The setting is taken over only once it has worked; after a failure the next picture
            // uses the previous one.
            clean_ = clean;
            showPreview();
            return;
        }
        // The two known causes get their translated texts; otherwise the worker's own message is
        // shown.
        setError(outcome.notAnImage ? notAnImage(*l10n_) : outcome.tooLarge ? tooLargeImage(*l10n_) : outcome.error);
        showStep(Step::choose);
    });
    // Set only after the connection above, so a quick worker's finish is not missed. The input
    // carries its own bytes, setting and kind, so the worker needs nothing of the panel.
    watcher->setFuture(QtConcurrent::run(processInkSafely, InkInput {std::move(bytes), clean, kind_}));
}

// The page appears at once with a spinner, since no token is held yet; openCapture fills it again
// when the capture has started.
void AddInkPanel::choosePhone()
{
    setError(QString());
    showStep(Step::phone);
    showPhone();
    QCoro::connect(openCapture(), this, [] {});
}

// Starts a capture, shows its code and waits for the photo. While the start is awaited the user
// may go back or close the dialog, so each way out after it must either keep the token in
// `tokens_` or end the capture. Otherwise its row would stay behind.
QCoro::Task<> AddInkPanel::openCapture()
{
    // A capture opened earlier and not used is ended before a new one begins.
    watching_.reset();
    finishCaptures();
    link_.clear();
    QPointer<AddInkPanel> self(this);
    // A share of its own, because the repository is still needed to end the capture after the
    // panel, and its `captures_`, are gone.
    auto captures = captures_;
    const QString kind = toName(kind_);
    QString token;
    try {
        auto starting = captures->start(kind);
        token = co_await std::move(starting);
    } catch (...) {
        const QString message = errorMessageOf(std::current_exception());
        // If the user has already left the step, the failure no longer concerns them: neither an
        // error nor a change of page may disturb what they are doing now.
        if (self && self->step_ == Step::phone) {
            self->setError(message);
            self->showStep(Step::choose);
        }
        co_return;
    }
    // The panel was closed during the start, so its destructor could not know this token; the
    // capture is ended here, tied to the application object instead.
    if (!self) {
        QCoro::connect(captures->finish(token), qApp, [] {});
        co_return;
    }
    self->tokens_.append(token);
    // The user went back before the token arrived. back() found nothing to end then, so it is done
    // now.
    if (self->step_ != Step::phone) {
        self->finishCaptures();
        co_return;
    }
    const std::optional<QString> link = captures->link(token, kind);
    self->link_ = link.value_or(QString());
    self->showPhone();
    // Without a link no phone can send anything, so nothing is watched. The token stays in
    // `tokens_`, which makes showPhone put the notice in place of the spinner, and is ended with
    // the step.
    if (!link)
        co_return;
    self->watching_ = std::make_unique<Subscription>(captures->watch(token).listen(
        [self, token](const QByteArray& photo) {
            // Only the first photo counts: the capture ends with it, and later looks are ignored.
            if (!self || !self->tokens_.contains(token))
                return;
            // The first photo ends the capture: the row is deleted and the photo processed.
            QTimer::singleShot(0, self, [self] { self->watching_.reset(); });
            // Empties `tokens_` at once, so a second photo that arrives before the subscription is
            // dropped fails the test above.
            self->finishCaptures();
            self->source_ = Source::phone;
            self->process(photo, self->clean_);
        },
        [](std::exception_ptr) {
            // A failed look at the row is tried again on the next tick.
        }));
}

// The list is emptied before the first deletion starts, so each token is ended once and a repeated
// call does nothing. The deletions are tied to the application object and not to the panel,
// because the destructor starts them too.
void AddInkPanel::finishCaptures()
{
    for (const QString& token : std::exchange(tokens_, {}))
        QCoro::connect(captures_->finish(token), qApp, [] {});
}

// Shows one of three states: without a token the spinner of a capture being started, with a token
// but no link the notice about the online version, and with both the QR code and the link. It must
// be called again whenever these two change.
void AddInkPanel::showPhone()
{
    const AppL10n& t = *l10n_;
    QLayout* layout = phone_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* column = static_cast<QVBoxLayout*>(layout);
    column->setSpacing(12);
    const AppColors c = AppTheme::of(this).colors();
    if (tokens_.isEmpty()) {
        auto* spinner = new ButtonSpinner(nullptr, 36, c.primary);
        spinner->setObjectName(QStringLiteral("startingCapture"));
        column->addWidget(spinner, 0, Qt::AlignCenter);
    } else if (link_.isEmpty()) {
        auto* offline = styledLabel(t.translate("AddInkDialog", "Available in the online version."),
                                    "bodyLarge", "muted");
        offline->setObjectName(QStringLiteral("onlineOnly"));
        offline->setWordWrap(true);
        column->addWidget(offline);
    } else {
        auto* code = new QrCodeView(link_);
        code->setObjectName(QStringLiteral("captureCode"));
        column->addWidget(code, 0, Qt::AlignHCenter);
        column->addWidget(styledLabel(t.translate("AddInkDialog", "Open the camera on your phone and point it at the code."),
                                      "bodyMedium"));
        column->addWidget(styledLabel(t.translate("AddInkDialog", "Or open this link on the phone:"),
                                      "bodySmall", "muted"));
        auto* link = styledLabel(link_, "mono");
        link->setObjectName(QStringLiteral("captureLink"));
        link->setStyleSheet(QStringLiteral("font-size: 12px;"));
        // Selectable, so the link can be copied and sent to the phone when the code cannot be
        // scanned.
        link->setTextInteractionFlags(Qt::TextSelectableByMouse);
        link->setWordWrap(true);
        column->addWidget(link);
        auto* waiting = new QHBoxLayout;
        waiting->addWidget(new ButtonSpinner(nullptr, 16, c.primary));
        waiting->addWidget(styledLabel(t.translate("AddInkDialog", "Waiting for the photo…"), "bodyMedium"), 1);
        column->addLayout(waiting);
        column->addWidget(styledLabel(t.translate("AddInkDialog", "The code works for 15 minutes."), "bodySmall", "muted"));
    }
    column->addStretch(1);
}

// Builds the preview anew from `result_`, `kind_` and `source_` and switches to it, so all three
// must be set before the call.
void AddInkPanel::showPreview()
{
    const AppL10n& t = *l10n_;
    QLayout* layout = preview_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        // The panels and the buttons sit in nested rows. Deleting a row does not delete the
        // widgets in it, so these go first, or the old ones would stay on the page beneath the
        // new.
        if (item->layout())
            while (QLayoutItem* inner = item->layout()->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        delete item->widget();
        delete item;
    }
    auto* column = static_cast<QVBoxLayout*>(layout);
    column->setSpacing(14);
    column->addWidget(styledLabel(t.translate("AddInkDialog", "How it will print"), "titleSmall"));
    auto* panels = new QHBoxLayout;
    panels->setSpacing(12);
    // A sheet with both shows two panels side by side; a single kind shows only its own. A part
    // missing from the result gets the placeholder.
    if (kind_ != InkKind::signature)
        panels->addWidget(printPanel(t.translate("AddInkDialog", "Stamp"), result_ ? result_->stamp : std::nullopt, "stampPreview", this), 1);
    if (kind_ != InkKind::stamp)
        panels->addWidget(printPanel(t.translate("AddInkDialog", "Signature"), result_ ? result_->signature : std::nullopt, "signaturePreview", this),
                          1);
    column->addLayout(panels);
    // A drawing has no paper to remove, and the scan of both offers no choice here.
    if (source_ != Source::draw && kind_ != InkKind::both) {
        auto* toggle = new AppToggleRow(t.translate("AddInkDialog", "Remove the paper"),
                                        t.translate("AddInkDialog", "The background becomes transparent, the ink stays."),
                                        clean_, [this](bool clean) { process(bytes_, clean); });
        toggle->setObjectName(QStringLiteral("removePaper"));
        column->addWidget(toggle);
    }
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* another = new QPushButton(t.translate("AddInkDialog", "Choose another"));
    another->setObjectName(QStringLiteral("chooseAnother"));
    // Only the page changes; the result stays until another picture replaces it.
    connect(another, &QPushButton::clicked, this, [this] { showStep(Step::choose); });
    auto* save = new QPushButton(iconOf(AppIcon::check, AppTheme::of(this).colors().onPrimary, 18), t.translate("AddInkDialog", "Save"));
    save->setObjectName(QStringLiteral("save"));
    save->setProperty("variant", QStringLiteral("filled"));
    // Hands over the result and leaves closing to the hook. Nothing happens while there is no
    // result.
    connect(save, &QPushButton::clicked, this, [this] {
        if (result_ && hooks_.onSave)
            hooks_.onSave(*result_);
    });
    row->addWidget(another);
    row->addWidget(save);
    column->addLayout(row);
    column->addStretch(1);
    showStep(Step::preview);
}

// Works from any step, since stopping the camera, dropping the subscription and ending the
// captures each do nothing when there is nothing to end.
void AddInkPanel::back()
{
    // Leaving the camera step lets the camera go; leaving the phone step ends its capture: no row
    // waits for a photo nobody will take.
    stopCamera();
    watching_.reset();
    finishCaptures();
    setError(QString());
    showStep(Step::choose);
}

// Opens the panel in a form sheet and waits until it closes. Saving closes the sheet with the
// result; the close button dismisses it.
QCoro::Task<std::optional<InkResult>> showAddInkDialog(QWidget* context, InkKind kind)
{
    ProviderContainer* container = providerContainerOf(context);
    // A widget outside any provider container has no repository or texts to offer, so no dialog
    // opens and the caller gets no value.
    if (!container)
        co_return std::nullopt;
    // Both are read before the sheet opens and held by the builder, so `context` is not needed
    // again when the panel is made.
    std::shared_ptr<CaptureRepository> captures = container->read(captureRepositoryProvider);
    std::shared_ptr<const AppL10n> l10n = container->read(appL10nProvider);
    FormBuilder builder = [kind, captures, l10n](FormSheet& sheet) -> QWidget* {
        AddInkPanel::Hooks hooks;
        hooks.hasCamera = CameraView::available();
        // The hooks refer to the sheet that hosts the panel, so they may be called only while that
        // sheet exists.
        hooks.onSave = [&sheet](InkResult result) { sheet.close(std::move(result)); };
        hooks.onClose = [&sheet] { sheet.dismiss(); };
        return new AddInkPanel(kind, captures, l10n, std::move(hooks));
    };
    auto showing = showFormSheet<InkResult>(context, 640, std::move(builder));
    co_return co_await std::move(showing);
}

} // namespace merivane
