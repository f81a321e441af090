/*
 * Adds up widths in one greedy pass and returns flags only; applying them to the row is left to
 * the caller.
 */
#include "core/widgets/row_folding.h"

namespace merivane {

QList<bool> shownInRow(const QList<int>& widths, int gap, int room, int reserved, qsizetype pinned)
{
    QList<bool> shown(widths.size(), true);
    int all = -gap;
    for (const int width : widths)
        all += width + gap;
    if (all <= room)
        return shown;
    int used = reserved;
    // Widths 50, 60 and 70, gap 10, room 180, reserved 30, pinned 2: `used` starts at 110, item 0
    // makes it 170, item 1 would need 240, so items 0 and 2 stay.
    if (pinned >= 0)
        used += gap + widths[pinned];
    for (qsizetype i = 0; i < widths.size(); ++i) {
        if (i == pinned)
            continue;
        if (used + gap + widths[i] <= room) {
            used += gap + widths[i];
            continue;
        }
        for (qsizetype j = i; j < widths.size(); ++j)
            shown[j] = j == pinned;
        break;
    }
    return shown;
}

} // namespace merivane
