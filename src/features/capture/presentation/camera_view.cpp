/*
 * Shows a live camera picture with a button and turns the shot into JPEG bytes, reaching the
 * camera only through the function table of a separately loaded module. The constructor builds the
 * widgets, then starts the camera with three callbacks: readiness drives the button, a captured
 * picture is encoded and emitted, and an error ends in fail(). A started camera is stopped after a
 * photo, after a failure and on destruction.
 */
#include "features/capture/presentation/camera_view.h"

#include "core/l10n/app_l10n.h"
#include "core/platform/program_modules.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"
#include "features/capture/presentation/camera_api.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {


// The camera module's function table, loaded once; nullptr when it could not be loaded.
const CameraApi* cameraApi()
{
    return optionalModule<CameraApi>(QStringLiteral("MerivaneCamera"), MERIVANE_CAMERA_ENTRY);
}

} // namespace

bool CameraView::available()
{
    const CameraApi* api = cameraApi();
    // A module that did not load counts as no camera, so the constructor may use api_ freely once
    // this has returned true.
    return api && api->available();
}

QByteArray CameraView::photoBytes(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // Only the width is capped and the height follows: 4000x3000 becomes 1800x1350, while
    // 1200x4000 keeps its size.
    const QImage sized = picture.width() > maxPhotoWidth ? picture.scaledToWidth(maxPhotoWidth, Qt::SmoothTransformation) : picture;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(photoQuality);
    if (!writer.write(sized.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}

CameraView::CameraView(const AppL10n& l10n, const QString& what, QWidget* parent)
    : QWidget(parent)
    , api_(cameraApi())
{
    setObjectName(QStringLiteral("cameraView"));
    const AppColors c = AppTheme::of(this).colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    viewfinder_ = api_ ? api_->viewfinder() : new QWidget;
    viewfinder_->setObjectName(QStringLiteral("cameraViewfinder"));
    viewfinder_->setMinimumHeight(240);
    column->addWidget(viewfinder_, 1);
    auto* hint = styledLabel(l10n.translate("CameraView", "Put %1 on white paper in good light, fill the frame and take the picture.")
                                 .arg(what),
                             "bodyMedium", "muted");
    hint->setWordWrap(true);
    column->addWidget(hint);
    take_ = new QPushButton(iconOf(AppIcon::photoCamera, c.onPrimary, 18), l10n.translate("CameraView", "Take the picture"));
    take_->setObjectName(QStringLiteral("takePicture"));
    take_->setProperty("variant", QStringLiteral("filled"));
    take_->setEnabled(false);
    column->addWidget(take_);

    if (!available()) {
        // Told from the event loop: the owner connects to failed() after making the view.
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("no camera on this device")); });
        return;
    }
    CameraEvents events;
    events.failed = [this](const QString& text) { fail(text); };
    events.readyForCapture = [this](bool ready) { take_->setEnabled(ready); };
    events.captured = [this](const QImage& picture) {
        const QByteArray jpeg = photoBytes(picture);
        if (jpeg.isEmpty()) {
            fail(QStringLiteral("the picture could not be encoded"));
            return;
        }
        // Stopped before the signal, so no late readiness or second picture comes in while the
        // receiver handles this one.
        api_->stop(viewfinder_);
        Q_EMIT photoTaken(jpeg);
    };
    connect(take_, &QPushButton::clicked, this, [this] {
        take_->setEnabled(false);
        api_->capture(viewfinder_);
    });
    // Set before start(), so that a failure told from inside that call already finds a camera to
    // stop.
    started_ = true;
    api_->start(viewfinder_, std::move(events));
}

CameraView::~CameraView()
{
    // The callbacks capture this object, so they must end here, while the viewfinder, a child that
    // QWidget's destructor deletes later, still exists.
    if (started_)
        api_->stop(viewfinder_);
}

void CameraView::fail(const QString& detail)
{
    if (failed_)
        return;
    // Set before stopping and emitting, so a further error returns at once and the owner hears of
    // one failure only.
    failed_ = true;
    if (started_)
        api_->stop(viewfinder_);
    take_->setEnabled(false);
    Q_EMIT failed(detail);
}

} // namespace merivane
