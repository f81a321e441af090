#pragma once
// StarterMenu: the built-in menu of a café-restaurant (bar and kitchen articles with gross
// prices), as items of the demo data set's first company.
#include "features/items/domain/item.h"

#include <functional>

namespace merivane {

class StarterMenu {
public:
    // The menu's items, less the names the demo seed already holds, in menu order. `idOf` gives
    // the id of the row with that index (0 to 64); codes keep the row numbers ("M003").
    static QList<Item> items(const QString& companyId, const std::function<QString(int index)>& idOf);
    // A gross till price net of 18 % VAT, to four decimals: 1.30 gross is 1.1017 net.
    static double netPrice(double gross);
};

} // namespace merivane
