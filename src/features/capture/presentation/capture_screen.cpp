/*
 * Lets the user choose a picture, look at it and send it under the token the screen was made with.
 * showPhase() is the one place that fills the area below the title: each change of phase empties
 * it and builds the widgets anew. The path runs from idle through take() to the preview, then
 * through send() and upload() to sent or failed. The picture stays in photo_ along the way, so a
 * failed upload can be repeated without choosing again. Both coroutines may outlive the screen and
 * check for that after each wait.
 */
#include "features/capture/presentation/capture_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/supabase/supabase_client.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui/file_picker.h"
#include "core/widgets/brand.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/text_style.h"
#include "features/capture/data/capture_repository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

namespace {


// A phone without a camera the program can drive (a desktop, too) chooses a picture file instead.
QCoro::Task<std::optional<QByteArray>> pickPhoto(QWidget* parent)
{
    QPointer<QWidget> guard(parent);
    auto picking = FilePicker::pick(parent, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"),
                                             QStringLiteral("bmp"), QStringLiteral("heic")},
                                    false, CaptureRepository::maxPhotoBytes);
    const QList<PickedFile> files = co_await std::move(picking);
    // Cancelling, a file that could not be read and an empty file all give the same answer, none,
    // so the caller has a single case to handle.
    if (files.isEmpty() || !files.first().isRead() || files.first().bytes.isEmpty())
        co_return std::nullopt;
    co_return files.first().bytes;
}

void clear(QLayout* layout)
{
    // Deleting a layout item leaves its widget alive, so the widget is deleted separately. For a
    // nested layout the item is the layout itself: its contents go first through the recursion,
    // and its widget() is null, which delete accepts.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->layout())
            clear(item->layout());
        delete item->widget();
        delete item;
    }
}

} // namespace

CaptureScreen::CaptureScreen(QString token, QString kind, QWidget* parent)
    : ConsumerWidget(parent)
    , token_(std::move(token))
    , kind_(std::move(kind))
    , takePhoto_(pickPhoto)
{
    setObjectName(QStringLiteral("captureScreen"));
    auto* content = new QWidget;
    content->setMaximumWidth(440);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    auto* header = new QHBoxLayout;
    header->addWidget(new BrandLockup(28, false), 1);
    header->addWidget(new LanguageMenu);
    column->addLayout(header);
    // Left empty here because the texts depend on the language; build() sets the title and fills
    // body_.
    title_ = styledLabel(QString(), "headlineSmall");
    title_->setObjectName(QStringLiteral("captureTitle"));
    title_->setWordWrap(true);
    column->addWidget(title_);
    body_ = new QVBoxLayout;
    body_->setSpacing(14);
    column->addLayout(body_);
    column->addStretch(1);

    // The scroll area stretches its widget to the full width of the window. This wrapper takes
    // that width, and its row keeps the content, at most 440 wide, centred at the top.
    auto* centred = new QWidget;
    auto* row = new QHBoxLayout(centred);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(content, 1, Qt::AlignHCenter | Qt::AlignTop);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(centred);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void CaptureScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // A rebuild in the language already shown changes nothing, so the current widgets stay. In a
    // new language the same phase is drawn again, because its texts are translated while its
    // widgets are made; this starts no second upload, since only send() does that.
    if (l10n->localeName() == shownLanguage_)
        return;
    shownLanguage_ = l10n->localeName();
    title_->setText(l10n->translate("CaptureScreen", "Photograph for Merivane"));
    showPhase(phase_);
}

void CaptureScreen::showPhase(Phase phase)
{
    phase_ = phase;
    clear(body_);
    // The phase is already recorded and the old widgets are gone by now; without a provider
    // container there are no translations to read, and the body stays empty.
    if (!providerContainerOf(this))
        return;
    const auto l10n = ref().read(appL10nProvider);
    const AppL10n& t = *l10n;
    const AppColors c = AppTheme::of(this).colors();
    if (phase == Phase::idle) {
        // Any kind other than "signature" and "both", an empty one included, is worded as the
        // stamp.
        const QString what = kind_ == QLatin1String("signature") ? t.translate("CaptureScreen", "the signature")
                             : kind_ == QLatin1String("both")    ? t.translate("CaptureScreen", "the stamp and the signature")
                                                                 : t.translate("CaptureScreen", "the stamp");
        auto* instruction = styledLabel(t.translate("CaptureScreen", "Put %1 on white paper in good light, fill the frame and take the picture.")
                                            .arg(what),
                                        "bodyLarge");
        instruction->setObjectName(QStringLiteral("instruction"));
        instruction->setWordWrap(true);
        body_->addWidget(instruction);
        auto* take = new QPushButton(iconOf(AppIcon::photoCamera, c.onPrimary, 20), t.translate("CaptureScreen", "Take the picture"));
        take->setObjectName(QStringLiteral("takePicture"));
        take->setProperty("variant", QStringLiteral("filled"));
        take->setMinimumHeight(48);
        connect(take, &QPushButton::clicked, this, [this] { takePicture(); });
        body_->addWidget(take);
        return;
    }
    if (phase == Phase::preview || phase == Phase::sending) {
        auto* photo = new QLabel;
        photo->setObjectName(QStringLiteral("photo"));
        photo->setFixedHeight(300);
        photo->setAlignment(Qt::AlignCenter);
        // Bytes that Qt cannot decode leave the label blank, yet the picture can still be sent,
        // because upload() passes on the original bytes and not this image. The box is 392 wide,
        // the 440 of the content less its two margins of 24: a 4000x3000 photo is shown at
        // 392x294, a 3000x4000 one at 225x300.
        QImage image;
        if (image.loadFromData(photo_))
            photo->setPixmap(QPixmap::fromImage(image.scaled(QSize(392, 300), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        photo->setStyleSheet(QStringLiteral("border-radius: 12px; background: %1;").arg(c.surfaceContainer.name()));
        body_->addWidget(photo);
        // Preview and sending share these widgets. While sending, both buttons are disabled and a
        // spinner takes the place of the icon, so the picture stays in view but cannot be sent
        // twice or replaced from here.
        const bool sending = phase == Phase::sending;
        auto* send = new QPushButton(sending ? QIcon() : iconOf(AppIcon::send, c.onPrimary, 20),
                                     t.translate("CaptureScreen", "Send to the computer"));
        send->setObjectName(QStringLiteral("send"));
        send->setProperty("variant", QStringLiteral("filled"));
        send->setMinimumHeight(48);
        send->setEnabled(!sending);
        if (sending) {
            auto* inside = new QHBoxLayout(send);
            inside->setContentsMargins(16, 0, 0, 0);
            inside->addWidget(new ButtonSpinner(send, 16, c.onPrimary), 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        connect(send, &QPushButton::clicked, this, [this] { this->send(); });
        body_->addWidget(send);
        auto* another = new QPushButton(t.translate("CaptureScreen", "Choose another"));
        another->setObjectName(QStringLiteral("chooseAnother"));
        another->setProperty("variant", QStringLiteral("text"));
        another->setEnabled(!sending);
        connect(another, &QPushButton::clicked, this, [this] { takePicture(); });
        body_->addWidget(another);
        return;
    }
    if (phase == Phase::sent) {
        auto* icon = new QLabel;
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(iconOf(AppIcon::checkCircle, c.tertiary, 56).pixmap(56, 56));
        body_->addWidget(icon);
        auto* done = styledLabel(t.translate("CaptureScreen", "Sent. You can close this page; nothing was kept on this phone."),
                                 "bodyLarge");
        done->setObjectName(QStringLiteral("sent"));
        done->setAlignment(Qt::AlignCenter);
        done->setWordWrap(true);
        body_->addWidget(done);
        return;
    }
    // What remains is the failed phase. An expired code gets no retry button, as the same token
    // would be refused again; after other failures send() repeats the upload with the picture
    // still in photo_.
    auto* message = styledLabel(expired_ ? t.translate("CaptureScreen", "This code has expired. Start again from the computer.")
                                         : t.translate("CaptureScreen", "Could not send: %1").arg(error_),
                                "bodyLarge", "error");
    message->setObjectName(QStringLiteral("failure"));
    message->setWordWrap(true);
    body_->addWidget(message);
    if (!expired_) {
        auto* retry = new QPushButton(t.translate("CaptureScreen", "Retry"));
        retry->setObjectName(QStringLiteral("retry"));
        retry->setProperty("variant", QStringLiteral("filled"));
        connect(retry, &QPushButton::clicked, this, [this] { send(); });
        body_->addWidget(retry);
    }
}

void CaptureScreen::takePicture() { QCoro::connect(take(), this, [] {}); }

QCoro::Task<> CaptureScreen::take()
{
    QPointer<CaptureScreen> self(this);
    auto taking = takePhoto_(this);
    const std::optional<QByteArray> photo = co_await std::move(taking);
    // The screen may have been closed while the picker was open, so self is tested before any
    // member is touched. Without a new picture the phase stays as it was: idle remains idle, and a
    // preview keeps its earlier photo.
    if (!self || !photo || photo->isEmpty())
        co_return;
    self->photo_ = *photo;
    self->showPhase(Phase::preview);
}

void CaptureScreen::send()
{
    if (photo_.isEmpty() || phase_ == Phase::sending)
        return;
    // The phase changes before the upload starts, so a second call in the meantime is turned away
    // by the check above.
    showPhase(Phase::sending);
    QCoro::connect(upload(), this, [] {});
}

QCoro::Task<> CaptureScreen::upload()
{
    QPointer<CaptureScreen> self(this);
    // ref() belongs to the screen, so it is used only before the wait. The local pointer keeps the
    // client alive until the upload ends, even if the screen goes first.
    std::shared_ptr<SupabaseClient> client = ref().read(supabaseClientProvider);
    try {
        // Thrown inside the try so that a missing client ends in the general handler below, as a
        // failure shown with its message.
        if (!client)
            throw AppException(ref().read(appL10nProvider)->translate("CaptureScreen", "The service is not connected."));
        auto sending = uploadCapture(client, photo_, token_);
        co_await std::move(sending);
    } catch (const CaptureUploadException& refused) {
        if (self) {
            self->error_ = refused.message();
            // Decides whether the failed phase offers a retry or asks the user to start again from
            // the computer.
            self->expired_ = refused.expired();
            self->showPhase(Phase::failed);
        }
        co_return;
    } catch (...) {
        if (self) {
            self->error_ = errorMessageOf(std::current_exception());
            self->showPhase(Phase::failed);
        }
        co_return;
    }
    if (self) {
        // Dropped only after success, since a retry needs the bytes. With photo_ empty, send()
        // does nothing from here on.
        self->photo_.clear();
        self->showPhase(Phase::sent);
    }
}

} // namespace merivane
