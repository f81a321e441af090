#pragma once
// The look shared by the sign-in, password and sign-up pages: AuthScaffold (the onboarding frame
// with a card holding a title, a subtitle and the form, and the trust lines under it), the pitch
// line of its footer; its forms have the roomy inputs of the theme.
#include "core/l10n/app_l10n.h"
#include "core/state/consumer_widget.h"

class QLabel;
class QVBoxLayout;

namespace merivane {

class FlowLayout;
class OnboardingFrame;

// The one line that says whom the product is for.
struct AuthPitch {
    QString text;
    // For businesses and accounting offices, in the language of `l10n`.
    static AuthPitch office(const AppL10n& l10n);
};

class AuthScaffold : public ConsumerWidget {
    Q_OBJECT
public:
    // The scaffold takes the form body; the page sets the title and subtitle in its language.
    explicit AuthScaffold(QWidget* formBody, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    // Replaces the form body (a page with two steps shows one body at a time).
    void setFormBody(QWidget* formBody);
    QWidget* formBody() const { return formBody_; }
    OnboardingFrame* frame() const { return frame_; }

protected:
    void build(WidgetRef& ref) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWidth();
    void applyFieldHeights();
    OnboardingFrame* frame_;
    QWidget* column_;
    QVBoxLayout* formColumn_;
    QLabel* title_;
    QLabel* subtitle_;
    QWidget* formBody_;
    QLabel* footer_;
    QList<QLabel*> trustLabels_;
    QWidget* trust_;
    FlowLayout* trustFlow_;
};

} // namespace merivane
