// Text that came from outside (a supplier's name read by a service, a folder title, an error's text)
// reaches the shared label makers and message boxes as it is: a leading tag stays characters.
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/figures.h"
#include "core/widgets/form_save.h"
#include "core/widgets/page_header.h"
#include "core/widgets/plain_tooltips.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {

// It begins with a tag, so a label left on Qt's automatic text format would take it for markup.
// The words in the middle are what labelsHolding searches for.
const QString outside = QStringLiteral("<b style=\"color:red\">PAGUAJ SOT</b><img src=\"file:///etc/hosts\">");

// Every label under `root` (top-level dialogs and boxes of `root` included) that holds the outside
// text, with how it draws it.
QList<QLabel*> labelsHolding(QWidget* root)
{
    QList<QLabel*> found;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // An elided label may hold only a shortened text, in which the words searched for could be
        // cut off, so its full text is asked instead.
        const auto* elided = qobject_cast<ElidedLabel*>(label);
        if ((elided ? elided->fullText() : label->text()).contains(QStringLiteral("PAGUAJ SOT")))
            found.append(label);
    }
    return found;
}

} // namespace

// Each maker builds into a fresh window, and every label found there with the outside text must
// have the plain text format. A new shared maker is covered by adding a case that builds it under
// the given window.
TEST(PlainText, EverySharedMakerShowsATagAsCharacters)
{
    // Declared outside the loop so that it outlives every window that refers to it.
    ProviderContainer container {{appL10nProvider.overrideWithValue(lookupAppL10n("en"))}};
    struct Case {
        const char* maker;
        std::function<void(QWidget* window)> build;
    };
    // For widgets made without a parent: the window then owns them, and findChildren can reach
    // their labels. A child added to a window already shown stays hidden, which does not matter
    // here, as only texts and formats are read.
    const auto placed = [](QWidget* window, QWidget* widget) { widget->setParent(window); };
    for (const Case& c : {
             Case {"styledLabel", [](QWidget* w) { styledLabel(outside, "bodyMedium", "muted", w); }},
             Case {"ElidedLabel", [](QWidget* w) { new ElidedLabel(outside, w); }},
             Case {"ElidedLabel::setFullText", [](QWidget* w) { (new ElidedLabel({}, w))->setFullText(outside); }},
             Case {"PageHeader", [&](QWidget* w) { placed(w, new PageHeader(outside, outside)); }},
             Case {"PageHeader::setTitle", [&](QWidget* w) {
                       auto* header = new PageHeader(QStringLiteral("x"));
                       placed(w, header);
                       // The title is turned to markup first, so setTitle has to bring the plain
                       // format back and not just replace the text.
                       header->setRichTitle(QStringLiteral("<i>own</i>"));
                       header->setTitle(outside);
                   }},
             Case {"SectionTitle", [&](QWidget* w) { placed(w, new SectionTitle(outside)); }},
             Case {"EmptyState", [&](QWidget* w) { placed(w, new EmptyState(AppIcon::info, outside, outside)); }},
             Case {"ErrorView", [&](QWidget* w) { placed(w, new ErrorView(outside)); }},
             Case {"StatTile", [&](QWidget* w) { placed(w, new StatTile(outside, outside, AppIcon::info)); }},
             Case {"FactsCard", [&](QWidget* w) { placed(w, new FactsCard(outside, {{outside, outside}})); }},
             Case {"TotalsBlock", [&](QWidget* w) { placed(w, new TotalsBlock({{outside, outside, true}})); }},
             Case {"AppToggleRow", [&](QWidget* w) { placed(w, new AppToggleRow(outside, outside, false)); }},
             Case {"TextFormField", [&](QWidget* w) {
                       auto* field = textFormField(QStringLiteral("f"), outside, w);
                       // The label and the error both carry the outside text, so both are checked.
                       field->setError(outside);
                   }},
             Case {"saveErrorLine", [](QWidget* w) { saveErrorLine(w)->setText(outside); }},
             Case {"showSnackBar", [](QWidget* w) { showSnackBar(w, outside); }},
             Case {"questionDialog", [](QWidget* w) {
                       // Shown without blocking; exec() would wait here for an answer that no one
                       // gives.
                       questionDialog(w, *lookupAppL10n("en"), outside, outside, QStringLiteral("OK")).dialog->show();
                   }},
             Case {"plainMessageBox", [](QWidget* w) { plainMessageBox(QMessageBox::Warning, outside, outside, w)->show(); }},
         }) {
        SCOPED_TRACE(c.maker);
        QWidget window;
        setProviderContainer(&window, &container);
        window.resize(800, 600);
        window.show();
        c.build(&window);
        drainEvents();
        const QList<QLabel*> labels = labelsHolding(&window);
        // Without this a maker whose labels were not found would pass, because the loop below
        // would have nothing to check.
        ASSERT_FALSE(labels.isEmpty());
        for (QLabel* label : labels)
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->metaObject()->className() << " " << label->objectName().toStdString();
        // Dialogs opened by a maker are still up at this point and are closed before the window
        // that owns them is destroyed.
        for (QDialog* dialog : window.findChildren<QDialog*>())
            dialog->reject();
    }
}

TEST(PlainText, OnlyAPageHeaderAskedForMarkupDrawsIt)
{
    PageHeader header(QStringLiteral("<i>Dosja</i>"));
    auto* title = header.findChild<QLabel*>(QStringLiteral("pageTitle"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    // The caller escapes the outside part before joining it to markup of its own; once the label
    // draws rich text, an unescaped tag would take effect.
    header.setRichTitle(QStringLiteral("<span style=\"color:#888\">Dokumentet / </span>") + outside.toHtmlEscaped());
    EXPECT_EQ(title->textFormat(), Qt::RichText);
}

// A tooltip's text from outside (a name on a button, a cell's note from the model) shows as written
// wherever it is set; a tooltip without markup is shown by Qt itself, as before.
TEST(PlainText, EveryTooltipShowsATagAsCharacters)
{
    // Given the application rather than one widget, so that a single call covers both the labels
    // and the table's viewport.
    showToolTipsAsWritten(qApp);
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Partner"), &window);
    label->setToolTip(outside);
    auto* plain = new QLabel(QStringLiteral("Save"), &window);
    plain->move(0, 40);
    plain->setToolTip(QStringLiteral("Save the invoice"));
    QStandardItemModel model(1, 1);
    auto* cell = new QStandardItem(QStringLiteral("Arta"));
    cell->setData(outside, Qt::ToolTipRole);
    model.setItem(0, 0, cell);
    auto* table = new QTableView(&window);
    table->setModel(&model);
    table->setGeometry(0, 80, 300, 120);
    window.resize(320, 220);
    window.show();
    drainEvents(3);

    struct Case {
        const char* name;
        QWidget* target;
        QPoint at;
        QString shown;
    };
    // An item view receives its tooltip events on the viewport, so the cell's case targets that,
    // and visualRect gives the position in the same coordinates.
    const Case cases[] = {
        {"a widget's tooltip", label, label->rect().center(), outside},
        {"a cell's tooltip", table->viewport(), table->visualRect(model.index(0, 0)).center(), outside},
        {"a tooltip without markup", plain, plain->rect().center(), QStringLiteral("Save the invoice")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QToolTip::hideText();
        // The event is sent by hand with both the local and the global position, which spares the
        // test the wait for a real hover.
        QHelpEvent help(QEvent::ToolTip, c.at, c.target->mapToGlobal(c.at));
        QApplication::sendEvent(c.target, &help);
        ASSERT_TRUE(QToolTip::isVisible());
        // The text is read as a reader would see it. An escaped "&lt;b" comes back as "<b" and
        // matches, while raw markup would lose its tags here and fail; a text without markup
        // passes through unchanged.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), c.shown);
    }
    QToolTip::hideText();
}
