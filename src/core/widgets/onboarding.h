#pragma once
// The onboarding look of the pages shown before or outside the shell: OnboardingFrame (always
// dark, with the brand at the top and a gold glow), OnboardingCard and OnboardingChip.
#include "core/theme/app_icons.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace merivane {

class OnboardingFrame : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QList<QWidget*> actions;   // at the right of the top row (the language menu, mostly)
        QWidget* leading = nullptr; // beside the brand
        QWidget* footer = nullptr;  // below the body
        int maxWidth = 480;
        bool centred = true;
        bool scrolls = true;
    };
    OnboardingFrame(QWidget* body, Options options, QWidget* parent = nullptr);
    QWidget* body() const { return body_; }
    // Whether the frame uses its narrow insets (below 600 of width).
    bool isNarrow() const { return narrow_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyInsets();
    // Pads the scrolled body so it stands in the middle at most the maximum width wide.
    void applyBodyMargins();
    QWidget* body_;
    Options options_;
    QHBoxLayout* topRow_ = nullptr;
    QVBoxLayout* bodyColumn_ = nullptr;
    QWidget* scrollContent_ = nullptr;
    class BrandLockup* lockup_ = nullptr;
    QBoxLayout* footerRow_ = nullptr;
    QWidget* centreBox_ = nullptr;
    bool narrow_ = false;
    int lockupSize_ = 38;
    // The background (dark with the glow) at a fraction of the frame's size, drawn anew only when the
    // size changes; painted scaled up, a band of rows at a time.
    QImage background_;
    QSize backgroundFor_;
};

// The child on a rounded, slightly translucent dark panel.
class OnboardingCard : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingCard(QWidget* child, std::optional<int> innerSpacing = std::nullopt, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int spacing_;
};

// A gold capsule with an optional icon and a label.
class OnboardingChip : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingChip(const QString& label, AppIcon icon = AppIcon::none, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    AppIcon icon_;
};

} // namespace merivane
