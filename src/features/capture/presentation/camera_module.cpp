// The camera module: Qt Multimedia's camera, capture session and video widget behind the function
// table of camera_api.h.
#include "features/capture/presentation/camera_api.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoWidget>

#include <memory>

namespace merivane {
namespace {

// The first camera facing back (the one a laptop or tablet points at the paper), else the default.
QCameraDevice chosenCamera()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    for (const QCameraDevice& camera : cameras)
        if (camera.position() == QCameraDevice::BackFace)
            return camera;
    return QMediaDevices::defaultVideoInput();
}

// The viewfinder owns the camera and its capture; both stop when it goes.
class Viewfinder : public QVideoWidget {
public:
    Viewfinder() { setAspectRatioMode(Qt::KeepAspectRatio); }
    ~Viewfinder() override { stop(); }

    void start(CameraEvents events)
    {
        stop();
        events_ = std::move(events);
        session_ = std::make_unique<QMediaCaptureSession>();
        camera_ = new QCamera(chosenCamera(), this);
        capture_ = new QImageCapture(this);
        session_->setCamera(camera_);
        session_->setImageCapture(capture_);
        session_->setVideoOutput(this);
        connect(camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) { tell(events_.failed, text); });
        connect(capture_, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& text) { tell(events_.failed, text); });
        connect(capture_, &QImageCapture::readyForCaptureChanged, this, [this](bool ready) { tell(events_.readyForCapture, ready); });
        connect(capture_, &QImageCapture::imageCaptured, this, [this](int, const QImage& picture) { tell(events_.captured, picture); });
        camera_->start();
    }

    void capture()
    {
        if (capture_)
            capture_->capture();
    }

    void stop()
    {
        events_ = {};
        if (camera_)
            camera_->stop();
    }

private:
    // A copy is called: the handler may stop the camera, which drops the events.
    template <class F, class Value>
    static void tell(const F& handler, const Value& value)
    {
        if (const F copy = handler)
            copy(value);
    }

    CameraEvents events_;
    std::unique_ptr<QMediaCaptureSession> session_;
    QCamera* camera_ = nullptr;
    QImageCapture* capture_ = nullptr;
};

Viewfinder* viewfinderOf(QWidget* widget) { return static_cast<Viewfinder*>(widget); }

const CameraApi api {
    CameraApi::currentVersion,
    [] { return !QMediaDevices::videoInputs().isEmpty(); },
    []() -> QWidget* { return new Viewfinder; },
    [](QWidget* viewfinder, CameraEvents events) { viewfinderOf(viewfinder)->start(std::move(events)); },
    [](QWidget* viewfinder) { viewfinderOf(viewfinder)->capture(); },
    [](QWidget* viewfinder) { viewfinderOf(viewfinder)->stop(); },
};

} // namespace
} // namespace merivane

extern "C" __attribute__((visibility("default"))) const merivane::CameraApi* merivane_camera_api() { return &merivane::api; }
