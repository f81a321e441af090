// A wrapped label keeps its measures between a layout's questions. A measure kept past a change of
// what it depends on would leave the page laid out for the old text, font or margins.
#include "core/widgets/wrapped_label.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

using namespace merivane;

TEST(WrappedLabel, MeasuresAsAPlainLabelDoesAfterEveryChange)
{
    const QString text = QStringLiteral("Pick up where you left off: the books, the invoices and the returns of every company");
    WrappedLabel wrapped(text);
    QLabel plain(text);
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    struct Change {
        const char* name;
        std::function<void(QLabel&)> apply;
    };
    // Each change comes on top of the ones before it, after the label measured itself.
    const Change changes[] = {
        {"as made", [](QLabel&) {}},
        {"a shorter text", [](QLabel& label) { label.setText(QStringLiteral("Welcome back to the books")); }},
        {"a larger font",
         [](QLabel& label) {
             QFont font = label.font();
             font.setPointSizeF(font.pointSizeF() * 2);
             label.setFont(font);
         }},
        {"contents margins", [](QLabel& label) { label.setContentsMargins(20, 10, 20, 10); }},
        {"an indent", [](QLabel& label) { label.setIndent(30); }},
        {"a sheet's padding and size", [](QLabel& label) { label.setStyleSheet(QStringLiteral("padding: 12px; font-size: 20pt;")); }},
        {"a maximum width", [](QLabel& label) { label.setMaximumWidth(180); }},
        {"the text again", [&text](QLabel& label) { label.setText(text); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(wrapped);
        change.apply(plain);
        for (const int width : {90, 240, 600}) {
            SCOPED_TRACE(width);
            EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width));
        }
        EXPECT_EQ(wrapped.sizeHint(), plain.sizeHint());
        EXPECT_EQ(wrapped.minimumSizeHint(), plain.minimumSizeHint());
    }
}
