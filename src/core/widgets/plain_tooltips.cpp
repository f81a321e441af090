#include "core/widgets/plain_tooltips.h"

#include "core/widgets/column_fit.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QTextDocument>
#include <QWidget>

namespace merivane {

namespace {

class PlainToolTips : public QObject {
public:
    using QObject::QObject;

    // An application's filter sees each event before the receiver's own filters: a cell without a
    // tooltip of its model's passes on to them (a cut cell's whole text is shown there).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget()); view && view->viewport() == widget) {
            const QModelIndex index = view->indexAt(help->pos());
            const QString text = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
            if (text.isEmpty() || !Qt::mightBeRichText(text))
                return false;
            showPlainTextTip(help->globalPos(), text, widget, view->visualRect(index));
            return true;
        }
        const QString text = widget->toolTip();
        if (text.isEmpty() || !Qt::mightBeRichText(text))
            return false;
        showPlainTextTip(help->globalPos(), text, widget, QRect());
        return true;
    }
};

} // namespace

void showToolTipsAsWritten(QCoreApplication* application)
{
    static QPointer<PlainToolTips> installed;
    if (!application || installed)
        return;
    installed = new PlainToolTips(application);
    application->installEventFilter(installed);
}

} // namespace merivane
