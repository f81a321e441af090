#pragma once
// CaptureScreen: the page a phone opens from the computer's QR code. It asks for a picture of the
// stamp, the signature or both, shows it, and sends it to the computer; nothing stays on the phone.
#include "core/state/consumer_widget.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QVBoxLayout;
class QLabel;

namespace merivane {

class CaptureScreen : public ConsumerWidget {
    Q_OBJECT
public:
    enum class Phase { idle, preview, sending, sent, failed };
    // Asks for a photo: its bytes, or none when the user cancelled.
    using TakePhoto = std::function<QCoro::Task<std::optional<QByteArray>>(QWidget* parent)>;

    CaptureScreen(QString token, QString kind, QWidget* parent = nullptr);
    QString token() const { return token_; }
    QString kind() const { return kind_; }
    Phase phase() const { return phase_; }
    QString error() const { return error_; }
    bool isExpired() const { return expired_; }
    void setTakePhoto(TakePhoto take) { takePhoto_ = std::move(take); }
    void takePicture();
    void send();

protected:
    void build(WidgetRef& ref) override;

private:
    void showPhase(Phase phase);
    QCoro::Task<> take();
    QCoro::Task<> upload();

    QString token_;
    QString kind_;
    Phase phase_ = Phase::idle;
    QByteArray photo_;
    QString error_;
    bool expired_ = false;
    TakePhoto takePhoto_;
    QString shownLanguage_;
    QLabel* title_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

} // namespace merivane
