#pragma once
// CameraView: this device's camera in the add stamp/signature dialog. A viewfinder of the camera
// (the first one facing back, else the system's default), the instruction and a "Take the picture"
// button; the picture taken comes as JPEG bytes at most 1800 pixels wide, quality 88. A device
// without a camera, or a camera that fails, is reported once through failed(). The camera itself
// lives in a module loaded on first use (camera_api.h).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

class QPushButton;

namespace merivane {

class AppL10n;
struct CameraApi;

class CameraView : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxPhotoWidth = 1800;
    static constexpr int photoQuality = 88;

    // `what`: the instruction's object ("the stamp", "the signature"...), in the user's language.
    CameraView(const AppL10n& l10n, const QString& what, QWidget* parent = nullptr);
    ~CameraView() override;

    // Whether this device has any camera.
    static bool available();
    // A picture as the dialog takes it: at most maxPhotoWidth wide, JPEG of photoQuality.
    static QByteArray photoBytes(const QImage& picture);

Q_SIGNALS:
    void photoTaken(QByteArray jpeg);
    // No camera, or the camera or its capture failed; `detail` is the system's text, for the log.
    void failed(QString detail);

private:
    void fail(const QString& detail);

    // The camera module, or nullptr when it could not be loaded (then there is no camera).
    const CameraApi* api_ = nullptr;
    QWidget* viewfinder_ = nullptr;
    QPushButton* take_ = nullptr;
    bool started_ = false;
    bool failed_ = false;
};

} // namespace merivane
