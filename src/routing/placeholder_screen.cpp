#include "routing/placeholder_screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace merivane {

namespace {
QString shown(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("—");
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QLatin1Char('"') + value.toString() + QLatin1Char('"');
}
} // namespace

PlaceholderScreen::PlaceholderScreen(QString screenName, QList<Argument> arguments, QWidget* parent)
    : QWidget(parent)
    , screenName_(std::move(screenName))
    , arguments_(std::move(arguments))
{
    setObjectName(QStringLiteral("placeholderScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    auto* title = new QLabel(screenName_, this);
    title->setObjectName(QStringLiteral("screenName"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    for (const Argument& argument : arguments_) {
        auto* line = new QLabel(argument.name + QStringLiteral(": ") + shown(argument.value), this);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(line);
    }
    layout->addStretch(1);
}

void PlaceholderScreen::setContent(QWidget* page)
{
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->insertWidget(box->count() - 1, page, 1);
}

QVariantMap PlaceholderScreen::arguments() const
{
    QVariantMap map;
    for (const Argument& argument : arguments_)
        map.insert(argument.name, argument.value);
    return map;
}

} // namespace merivane
