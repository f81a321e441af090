#pragma once
// Choosing a partner through a PartnerPickerField as a user does: the picker's dialog opens and
// the row of that name is clicked.
#include "features/partners/presentation/partner_picker.h"
#include "support/test_support.h"

#include <QApplication>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace merivane::testing {

// Opens the partner picker and clicks the partner of that name.
inline void choosePartner(PartnerPickerField* picker, const QString& name)
{
    picker->open();
    PartnerDialog* dialog = nullptr;
    ASSERT_TRUE(runEventsUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && (dialog = top->findChild<PartnerDialog*>()) && dialog->matches()->rowCount() > 0)
                return true;
        return false;
    }));
    const QList<Partner>& offered = dialog->matches()->partners();
    int row = -1;
    for (int i = 0; i < offered.size(); ++i)
        if (offered[i].name == name)
            row = i;
    ASSERT_GE(row, 0);
    auto* list = dialog->findChild<QListView*>(QStringLiteral("matches"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(dialog->matches()->index(row)).center());
    ASSERT_TRUE(runEventsUntil([&] { return picker->value().has_value(); }));
    drainEvents();
}

} // namespace merivane::testing
