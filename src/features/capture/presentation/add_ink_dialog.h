#pragma once
// The dialog through which a company gets its stamp image, its signature image, or both from one
// sheet: from a file, from a phone through a QR code, from this device's camera, or drawn. The
// picture is cleaned on a worker thread and previewed as it will print before it is handed back.
#include "features/capture/presentation/ink_processing.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AppToggleRow;
class CaptureRepository;
class SignatureController;
class Subscription;

class AddInkPanel : public QWidget {
    Q_OBJECT
public:
    enum class Step { choose, phone, draw, busy, preview, camera };
    enum class Source { upload, phone, camera, draw };
    struct Hooks {
        std::function<void(InkResult)> onSave;
        std::function<void()> onClose;
        // Asks the user for a picture file: its bytes, or none when cancelled.
        std::function<QCoro::Task<std::optional<QByteArray>>(QPointer<QWidget>)> pickFile;
        // Whether this device has a camera the dialog can use (showAddInkDialog asks the system).
        bool hasCamera = false;
    };
    AddInkPanel(InkKind kind, std::shared_ptr<CaptureRepository> captures, std::shared_ptr<const AppL10n> l10n, Hooks hooks,
                QWidget* parent = nullptr);
    ~AddInkPanel() override;

    Step step() const { return step_; }
    QString error() const;
    const std::optional<InkResult>& result() const { return result_; }
    bool cleans() const { return clean_; }
    // Every token this dialog opened; all are finished when the phone step is left or the dialog goes.
    const QStringList& openTokens() const { return tokens_; }
    SignatureController* signature() const { return signature_; }

    // The steps the user can take, open to tests.
    void chooseUpload();
    void choosePhone();
    void chooseCamera();
    void chooseDraw();
    void back();
    void process(QByteArray bytes, bool clean);

private:
    void showStep(Step step);
    void setError(const QString& text);
    QWidget* buildChoose();
    QWidget* buildDraw();
    void showPhone();
    void showCamera();
    void stopCamera();
    void cameraFailed();
    void showPreview();
    void finishCaptures();
    QCoro::Task<> openCapture();
    QCoro::Task<> upload();
    QCoro::Task<> saveDrawing();

    InkKind kind_;
    std::shared_ptr<CaptureRepository> captures_;
    std::shared_ptr<const AppL10n> l10n_;
    Hooks hooks_;
    Step step_ = Step::choose;
    std::optional<Source> source_;
    QByteArray bytes_;
    std::optional<InkResult> result_;
    bool clean_ = true;
    QStringList tokens_;
    QString link_;
    std::unique_ptr<Subscription> watching_;
    quint64 processing_ = 0; // the latest processing started; an older one's result is dropped
    SignatureController* signature_;
    QToolButton* back_;
    QLabel* error_;
    QStackedWidget* steps_;
    QWidget* phone_;
    QWidget* preview_;
    QWidget* cameraPage_;
    QPointer<class CameraView> camera_;
};

// Opens the dialog for `kind`: the images once "Save" is pressed, none when it is closed.
QCoro::Task<std::optional<InkResult>> showAddInkDialog(QWidget* context, InkKind kind);

} // namespace merivane
