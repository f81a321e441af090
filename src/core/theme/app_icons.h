#pragma once
// Icons of the Material Icons font: code points, the font, and icons drawn from a glyph.
#include <QColor>
#include <QFont>
#include <QIcon>

class QPainter;
class QRectF;

namespace merivane {

// A glyph of the Material Icons font (its code point).
enum class AppIcon : char16_t {
    none = 0,
    add = 0xe145,
    arrowBack = 0xe5c4,
    arrowForward = 0xe5c8,
    balance = 0xeaf6,
    block = 0xe14b,
    business = 0xe0af,
    calendar = 0xe935,
    callMade = 0xe0b2,
    callReceived = 0xe0b5,
    check = 0xe5ca,
    checkCircle = 0xe86c,
    chevronLeft = 0xe5cb,
    chevronRight = 0xe5cc,
    close = 0xe5cd,
    cloudOff = 0xe2c1,
    cloudUpload = 0xe2c3,
    compareArrows = 0xe915,
    description = 0xe873,
    download = 0xe2c4,
    edit = 0xe3c9,
    euro = 0xe926,
    eventAvailable = 0xe614,
    exploreOff = 0xe9a8,
    inbox = 0xe156,
    history = 0xe889,
    info = 0xe88e,
    language = 0xe894,
    listAlt = 0xe896,
    lock = 0xe897,
    logout = 0xe9ba,
    moreVert = 0xe5d4,
    markEmailRead = 0xf18c,
    openInNew = 0xe89e,
    outlinedFlag = 0xe16e,
    people = 0xe7fb,
    precisionManufacturing = 0xf049,
    publicGlobe = 0xe80b,
    receipt = 0xe8b0,
    restartAlt = 0xf053,
    search = 0xe8b6,
    shield = 0xe9e0,
    swapHoriz = 0xe8d4,
    task = 0xf075,
    travelExplore = 0xe2db,
    trendingDown = 0xe8e3,
    trendingUp = 0xe8e5,
    upload = 0xe2c6,
    uploadFile = 0xe9fc,
    visibility = 0xe8f4,
    visibilityOff = 0xe8f5,
    warning = 0xe002,
    print = 0xe8ad,
    delete_ = 0xe872,
    personAdd = 0xe7fe,
    beachAccess = 0xeb3e,
    localHospital = 0xe548,
    favorite = 0xe87d,
    childCare = 0xeb41,
    pause = 0xe034,
    fiberManualRecord = 0xe061,
    photoCamera = 0xe412,
    pictureAsPdf = 0xe415,
    send = 0xe163,
    viewDay = 0xe8ed,
    directionsCar = 0xe531,
    vpnKey = 0xe0da,
    dateRange = 0xe916,
    accountBalance = 0xe84f,
};

QString glyphOf(AppIcon icon);
// The icon font at a size in logical pixels.
QFont iconFont(double pixels);
// The glyph drawn in a colour on a transparent square of `pixels` (sharp on high-DPI screens).
QIcon iconOf(AppIcon icon, const QColor& colour, int pixels);
// A disc of `fill` with the check glyph (`pixels` high, in `ink`) in its middle: a step done, an
// option chosen.
void paintCheckDisc(QPainter& painter, const QRectF& disc, const QColor& fill, const QColor& ink, double pixels);

} // namespace merivane
