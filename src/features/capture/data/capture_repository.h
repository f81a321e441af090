#pragma once
// Phone capture: the computer opens a capture under a one-time token and shows a link to the phone
// page as a QR code; the phone sends its photo to the server function "capture-upload", which
// stores it in the token's row of "captures"; the computer watches that row, takes the photo and
// deletes the row.
#include "core/async/errors.h"
#include "core/async/stream.h"
#include "core/state/providers.h"
#include "core/supabase/live_query.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;

class CaptureRepository {
public:
    // The 57 letters and digits a token is made of: no I, O, l, 0 or 1, which read alike.
    static constexpr const char* tokenAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    static constexpr int tokenLength = 14;
    // At most this much photo is taken from a capture row.
    static constexpr qint64 maxPhotoBytes = 20 * 1024 * 1024;

    virtual ~CaptureRepository() = default;
    // Opens a capture for the kind ("stamp", "signature" or "both") and gives its token.
    virtual QCoro::Task<QString> start(QString kind) = 0;
    // The phone page's address for the capture, or none where phones cannot reach the program.
    virtual std::optional<QString> link(const QString& token, const QString& kind) const = 0;
    // The photo once the phone has sent it, again on every later look until the capture ends.
    virtual Stream<QByteArray> watch(QString token) = 0;
    // Ends the capture: its row and any photo in it are deleted.
    virtual QCoro::Task<> finish(QString token) = 0;
    // 14 characters of the alphabet, each from the system's secure random source.
    static QString newToken();
};

// The source of the signed-in user's id; none while nobody is signed in.
using CaptureUserSource = std::function<std::optional<QString>()>;
// The periodic look at the row, every 4 seconds while a capture is watched.
using CaptureTicks = std::function<Stream<Void>()>;

class SupabaseCaptureRepository : public CaptureRepository {
public:
    static constexpr int pollEveryMs = 4000;
    SupabaseCaptureRepository(std::shared_ptr<SupabaseClient> client, CaptureUserSource userId, QString origin,
                              CaptureTicks ticks = {}, StartTimer startTimer = startSingleShotTimer);
    QCoro::Task<QString> start(QString kind) override;
    std::optional<QString> link(const QString& token, const QString& kind) const override;
    Stream<QByteArray> watch(QString token) override;
    QCoro::Task<> finish(QString token) override;

private:
    std::shared_ptr<SupabaseClient> client_;
    CaptureUserSource userId_;
    QString origin_;
    CaptureTicks ticks_;
    StartTimer startTimer_;
};

// The demo backend: tokens but no link, so no phone ever sends anything.
class LocalCaptureRepository : public CaptureRepository {
public:
    QCoro::Task<QString> start(QString kind) override;
    std::optional<QString> link(const QString&, const QString&) const override { return std::nullopt; }
    Stream<QByteArray> watch(QString token) override;
    QCoro::Task<> finish(QString token) override;
};

// A photo that "capture-upload" refused: the text to show, and whether the code has expired.
class CaptureUploadException : public AppException {
public:
    CaptureUploadException(const QString& error, bool expired);
    bool expired() const { return expired_; }

private:
    bool expired_;
};

// Sends the phone's photo for the capture (no sign-in needed); throws CaptureUploadException when
// refused and the connection's own error when no answer came.
QCoro::Task<> uploadCapture(std::shared_ptr<SupabaseClient> client, QByteArray bytes, QString token);

// Kept for the whole run: the demo backend's or the hosted one's.
extern const Provider<std::shared_ptr<CaptureRepository>> captureRepositoryProvider;

} // namespace merivane
