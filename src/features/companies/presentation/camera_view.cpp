/*
 * Shows a live camera picture with a button and turns one shot into JPEG bytes. The camera, the
 * capture object and the viewfinder are joined by a capture session, and the button follows the
 * capture object's readiness. A shot ends in photoTaken() with the bytes, while camera, capture
 * and encoding errors all go through fail(), which reports only the first. Both endings stop the
 * camera.
 */
#include "features/companies/presentation/camera_view.h"

#include "core/l10n/app_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"

#include <QBuffer>
#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QImageWriter>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace merivane {

namespace {

inline constexpr AppIcon cameraIcon = AppIcon(0xe412); // photo_camera

// The first camera facing back (the one a laptop or tablet points at the paper), else the default.
QCameraDevice chosenCamera()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    // A camera that reports a front or unspecified position does not match, so a device with only
    // such cameras gets the system default.
    for (const QCameraDevice& camera : cameras)
        if (camera.position() == QCameraDevice::BackFace)
            return camera;
    return QMediaDevices::defaultVideoInput();
}

} // namespace

bool CameraView::available()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

// Returns empty bytes for a null picture or a failed write, and the capture handler treats empty
// as an error. A picture wider than maxPhotoWidth is scaled down with its proportions kept; a
// narrower one keeps its size and is never enlarged.
QByteArray CameraView::photoBytes(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage sized = picture.width() > maxPhotoWidth ? picture.scaledToWidth(maxPhotoWidth, Qt::SmoothTransformation) : picture;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(photoQuality);
    // JPEG has no alpha channel, so the picture is first brought to an opaque 32-bit format.
    if (!writer.write(sized.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}

CameraView::CameraView(const AppL10n& l10n, const QString& what, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cameraView"));
    const AppColors c = AppTheme::of(this).colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    viewfinder_ = new QVideoWidget;
    viewfinder_->setObjectName(QStringLiteral("cameraViewfinder"));
    viewfinder_->setMinimumHeight(240);
    viewfinder_->setAspectRatioMode(Qt::KeepAspectRatio);
    column->addWidget(viewfinder_, 1);
    auto* hint = styledLabel(l10n.pick("Vendos %1 në letër të bardhë me dritë të mirë, mbushe kuadrin dhe bëj foton.",
                                       "Put %1 on white paper in good light, fill the frame and take the picture.",
                                       "Stavi %1 na beli papir pri dobrom svetlu, popuni kadar i slikaj.")
                                 .arg(what),
                             "bodyMedium", "muted");
    hint->setWordWrap(true);
    column->addWidget(hint);
    take_ = new QPushButton(iconOf(cameraIcon, c.onPrimary, 18), l10n.pick("Bëj foton", "Take the picture", "Slikaj"));
    take_->setObjectName(QStringLiteral("takePicture"));
    take_->setProperty("variant", QStringLiteral("filled"));
    // Disabled until the capture object says it is ready; without a camera it stays that way.
    take_->setEnabled(false);
    column->addWidget(take_);

    // This early return leaves session, camera and capture unmade, so code that may run afterwards
    // has to test camera_ before using it. The timer is bound to this view and does not fire if
    // the view is destroyed first.
    if (!available()) {
        // Told from the event loop: the owner connects to failed() after making the view.
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("no camera on this device")); });
        return;
    }
    session_ = std::make_unique<QMediaCaptureSession>();
    camera_ = new QCamera(chosenCamera(), this);
    capture_ = new QImageCapture(this);
    session_->setCamera(camera_);
    session_->setImageCapture(capture_);
    // The session joins the parts but does not own them: camera and capture are children of this
    // view.
    session_->setVideoOutput(viewfinder_);
    connect(camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) { fail(text); });
    connect(capture_, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& text) { fail(text); });
    // Also enables the button again after a shot, once the camera can take another one.
    connect(capture_, &QImageCapture::readyForCaptureChanged, take_, &QPushButton::setEnabled);
    connect(capture_, &QImageCapture::imageCaptured, this, [this](int, const QImage& picture) {
        const QByteArray jpeg = photoBytes(picture);
        if (jpeg.isEmpty()) {
            fail(QStringLiteral("the picture could not be encoded"));
            return;
        }
        // Stopped before the signal, so the camera is already off when a receiver closes or
        // deletes the view.
        camera_->stop();
        Q_EMIT photoTaken(jpeg);
    });
    connect(take_, &QPushButton::clicked, this, [this] {
        // Disabled at once rather than waiting for the readiness signal, so a quick second click
        // cannot request another picture.
        take_->setEnabled(false);
        capture_->capture();
    });
    // Started last, when all the signals are connected, so an error or readiness change during the
    // start is not missed.
    camera_->start();
}

// Turns the camera off while the session and the viewfinder still exist; members and child objects
// are destroyed only after this body.
CameraView::~CameraView()
{
    if (camera_)
        camera_->stop();
}

// Ends the view's work on the first error. Later calls return at once, so the owner hears failed()
// a single time even if one fault raises several errors.
void CameraView::fail(const QString& detail)
{
    if (failed_)
        return;
    // Set before the camera is stopped, so an error raised by the stop itself comes back here and
    // is ignored.
    failed_ = true;
    if (camera_)
        camera_->stop();
    take_->setEnabled(false);
    Q_EMIT failed(detail);
}

} // namespace merivane
