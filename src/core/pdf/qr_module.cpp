// The QR module: libqrencode's encoder behind the function table of qr_api.h.
#include "core/pdf/qr_api.h"

namespace merivane {
namespace {

const QrApi api {QrApi::currentVersion, &::QRcode_encodeData, &::QRcode_free};

} // namespace
} // namespace merivane

extern "C" __attribute__((visibility("default"))) const merivane::QrApi* merivane_qr_api() { return &merivane::api; }
