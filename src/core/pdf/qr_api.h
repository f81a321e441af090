#pragma once
// The functions of the QR module, which links libqrencode: the program loads it the first time it
// draws a QR code instead of at every start.
#include <qrencode.h>

namespace merivane {

struct QrApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    decltype(&::QRcode_encodeData) encodeData = nullptr;
    decltype(&::QRcode_free) free = nullptr;
};

} // namespace merivane

// The one symbol the module exports.
#define MERIVANE_QR_ENTRY "merivane_qr_api"
