#pragma once
// WrappingHeaderView: a table's header whose heads break at their spaces onto more lines (three at
// most) where their section is narrower than the head on one line, so a table short of room
// narrows its columns to their figures and dates instead of scrolling sideways to show its heads.
#include <QHeaderView>

class QFontMetricsF;

namespace merivane {

class WrappingHeaderView : public QHeaderView {
public:
    explicit WrappingHeaderView(QWidget* parent);

    // The narrowest whole-pixel width that shows `head` whole on at most `lines` lines, broken at
    // its spaces: "DATE OF THE START OF WORK" on three as "DATE OF THE" over "START OF" over
    // "WORK". A single word stays on one line.
    static int leastWidth(const QFontMetricsF& metrics, const QString& head, int lines = 3);

    // The section widths, the header's margins included, that show `head` on one line and broken
    // onto as many lines as the header takes; 0 for no head.
    int oneLineWidth(const QString& head) const;
    int brokenWidth(const QString& head) const;

    // The height the header takes: one line of heads, or as many as its most broken head takes.
    int wantedHeight() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // The head of `logicalIndex` as it shows in `width`: on one line, or broken onto more.
    QString shownHead(int logicalIndex, int width) const;
    int textRoom(int width) const;
    // The room the margins take: a section's width less its text's.
    int margins() const;
    // Takes the height of as many lines as the most broken head.
    void fitLines();

    int lines_ = 1;
};

} // namespace merivane
