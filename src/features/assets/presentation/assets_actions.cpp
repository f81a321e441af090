// The assets page's writes: saving an asset, importing a register, posting last month.
#include "features/assets/presentation/assets_screen.h"

namespace merivane {

// TODO(#13): store, import and post through AssetsController once it is on main; until then the
// page shows the register without offering changes it could not store.
bool AssetsScreen::canWrite() { return false; }
bool AssetsScreen::isBusy(WidgetRef&) { return false; }
void AssetsScreen::store(FixedAsset) {}
void AssetsScreen::importList() {}
void AssetsScreen::postLastMonth() {}

} // namespace merivane
