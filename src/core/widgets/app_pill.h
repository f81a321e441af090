#pragma once
// AppPill: a small rounded status label in one of five tones.
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QWidget>

#include <optional>

class QPainter;

namespace merivane {

enum class PillTone { neutral, accent, success, warning, danger };
QString toName(PillTone tone);
std::optional<PillTone> pillToneFromName(const QString& name);

class AppPill : public QWidget {
    Q_OBJECT
public:
    AppPill(const QString& label, PillTone tone, AppIcon icon = AppIcon::none, QWidget* parent = nullptr);
    void setLabel(const QString& label);
    void setTone(PillTone tone);
    QString label() const { return label_; }
    PillTone tone() const { return tone_; }
    // The background and the text colour of a tone under a theme.
    static std::pair<QColor, QColor> coloursOf(PillTone tone, const AppTheme& theme);
    // A pill drawn straight onto a painter (a list delegate's row), looking like the widget.
    static QSize sizeFor(const QString& label, AppIcon icon);
    static void paint(QPainter& painter, const QRectF& box, const QString& label, PillTone tone, AppIcon icon, const AppTheme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    PillTone tone_;
    AppIcon icon_;
};

} // namespace merivane
