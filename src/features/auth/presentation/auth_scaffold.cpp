#include "features/auth/presentation/auth_scaffold.h"

#include "core/config/app_config.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/wrapped_label.h"

#include <QLineEdit>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace merivane {

namespace {
constexpr int wideFrom = 600;
constexpr int authFieldHeight = 50;

// The web address as people write it: without the scheme and the closing slash.
QString shortAddress(const QString& origin)
{
    const QUrl url(origin);
    QString address = url.host().isEmpty() ? origin : url.host() + url.path();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QLabel* iconLabel(AppIcon icon, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(glyphOf(icon), parent);
    label->setFont(iconFont(16));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    return label;
}
// The column of the frame's body. The frame centres it at its size hint, which knows nothing of
// wrapped texts; so the column holds, as its minimum height, the height it needs at its width.
class AuthColumn : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            holdNeededHeight();
        return handled;
    }

private:
    void holdNeededHeight()
    {
        if (!layout() || width() <= 0)
            return;
        const int needed = layout()->totalHeightForWidth(width());
        if (needed > 0 && needed != minimumHeight())
            setMinimumHeight(needed);
    }
};
} // namespace

AuthPitch AuthPitch::office(const AppL10n& l10n)
{
    return {l10n.translate("AuthScaffold", "For businesses and accounting offices in Kosovo")};
}

AuthScaffold::AuthScaffold(QWidget* formBody, QWidget* parent)
    : ConsumerWidget(parent)
    , formBody_(formBody)
{
    // The inputs take the theme's roomy look. A rule of the application's sheet, never a sheet of
    // the scaffold's own: a widget with its own sheet restyles everything inside it each time it or
    // an ancestor gets a new parent, as a page does when the router shows it. Set before the
    // children are made, so that the rules match them as they are first styled.
    setProperty("inputs", QStringLiteral("roomy"));
    auto* form = new QWidget;
    formColumn_ = new QVBoxLayout(form);
    formColumn_->setContentsMargins(0, 0, 0, 0);
    formColumn_->setSpacing(6);
    // The wrapped texts of the page measure themselves once per width: the page is measured many
    // times over while it is built, styled and shown.
    title_ = new WrappedLabel(QString(), form);
    setTextStyle(title_, "headlineSmall");
    title_->setObjectName(QStringLiteral("authTitle"));
    subtitle_ = new WrappedLabel(QString(), form);
    setTextStyle(subtitle_, "bodyMedium", "muted");
    subtitle_->setObjectName(QStringLiteral("authSubtitle"));
    formColumn_->addWidget(title_);
    formColumn_->addWidget(subtitle_);
    formColumn_->addSpacing(22);
    formColumn_->addWidget(formBody_);
    // Shown with the page, unless the caller hid it: showing it now would style and lay it out
    // before the page has its place, and again once it has.
    if (formBody_->testAttribute(Qt::WA_WState_ExplicitShowHide) && formBody_->isHidden())
        formBody_->show();

    auto* body = new AuthColumn;
    column_ = body;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    column->addWidget(new OnboardingCard(form));

    // The trust lines sit centred on one line, and wrap when the width runs out.
    auto* trustBox = new QWidget(body);
    auto* trustCentre = new QHBoxLayout(trustBox);
    trustCentre->setContentsMargins(0, 0, 0, 0);
    auto* trust = new QWidget(trustBox);
    trust->setObjectName(QStringLiteral("authTrust"));
    auto* trustFlow = new FlowLayout(trust, 18, 8);
    trustFlow->setContentsMargins(0, 0, 0, 0);
    trustFlow->setCentred(true);
    const QColor trustColour(255, 255, 255, 150);
    for (AppIcon icon : {AppIcon::lock, AppIcon::shield, AppIcon::publicGlobe}) {
        auto* line = new QWidget(trust);
        auto* lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(0, 0, 0, 0);
        lineRow->setSpacing(6);
        lineRow->addWidget(iconLabel(icon, trustColour, line));
        auto* label = new QLabel(line);
        label->setStyleSheet(QStringLiteral("color: rgba(255,255,255,150); font-size: %1pt;")
                                 .arg(QString::number(pointsForPixels(12.5), 'f', 2)));
        lineRow->addWidget(label);
        trustLabels_ << label;
        trustFlow->addWidget(line);
    }
    trustFlow_ = trustFlow;
    trustCentre->addStretch(1);
    trustCentre->addWidget(trust, 100);
    trustCentre->addStretch(1);
    trust_ = trust;
    column->addWidget(trustBox);

    footer_ = new WrappedLabel;
    footer_->setObjectName(QStringLiteral("authFooter"));
    footer_->setAlignment(Qt::AlignCenter);

    OnboardingFrame::Options options;
    options.actions = {new LanguageMenu};
    options.footer = footer_;
    options.maxWidth = 460;
    options.centred = true;
    options.scrolls = true;
    frame_ = new OnboardingFrame(body, options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    applyFieldHeights();
    applyWidth();
}

void AuthScaffold::setTitle(const QString& title) { title_->setText(title); }

void AuthScaffold::setSubtitle(const QString& subtitle) { subtitle_->setText(subtitle); }

void AuthScaffold::setFormBody(QWidget* formBody)
{
    if (formBody == formBody_)
        return;
    if (formBody_) {
        formColumn_->removeWidget(formBody_);
        formBody_->hide();
    }
    formBody_ = formBody;
    formColumn_->addWidget(formBody_);
    applyFieldHeights();
    formBody_->show();
}

void AuthScaffold::applyFieldHeights()
{
    // The roomy padding of the auth inputs needs a taller box than the one the input measures.
    for (TextFormField* field : formBody_->findChildren<TextFormField*>())
        if (field->input()->maximumHeight() == QWIDGETSIZE_MAX)
            field->setInputHeight(authFieldHeight);
}

void AuthScaffold::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    footer_->setText(AuthPitch::office(*l10n).text + QStringLiteral("  ·  ") + shortAddress(AppConfig::webOrigin()));
    const QString trust[] = {l10n->translate("AuthScaffold", "Encrypted connection"),
                             l10n->translate("AuthScaffold", "Every company kept apart"),
                             l10n->translate("AuthScaffold", "Servers in the EU")};
    for (int i = 0; i < trustLabels_.size(); ++i)
        trustLabels_[i]->setText(trust[i]);
    // The lines' own layouts learn their new texts first, so the flow measures the new widths.
    for (QLabel* label : trustLabels_)
        label->parentWidget()->layout()->activate();
    trustFlow_->invalidate();
    trust_->setMaximumWidth(trustFlow_->singleLineWidth());
}

void AuthScaffold::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    applyWidth();
}

void AuthScaffold::applyWidth()
{
    // The title is heavier than the card's other texts and grows on a wide window.
    const bool wide = window()->width() >= wideFrom;
    QFont font = title_->font();
    font.setPointSizeF(pointsForPixels(wide ? 28 : 24));
    font.setWeight(QFont::ExtraBold);
    // Set only when it changes: a new sheet restyles the label, and a window is resized often.
    const QString titleSheet = QStringLiteral("font-size: %1pt; font-weight: 800;").arg(QString::number(font.pointSizeF(), 'f', 2));
    if (title_->styleSheet() != titleSheet)
        title_->setStyleSheet(titleSheet);
    if (auto* spacer = formColumn_->itemAt(2)->spacerItem())
        spacer->changeSize(0, wide ? 26 : 18);
}

} // namespace merivane
