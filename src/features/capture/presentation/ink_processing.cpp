/*
 * Turns a picture's bytes into signature and stamp results by handing them to InkImage, with the
 * operation chosen by kind and clean flag; processInkSafely wraps processInk so that failures come
 * back as fields of an InkOutcome.
 */
#include "features/capture/presentation/ink_processing.h"

#include "features/capture/documents/ink_image.h"

namespace merivane {

QString toName(InkKind kind)
{
    switch (kind) {
    case InkKind::signature: return QStringLiteral("signature");
    case InkKind::both: return QStringLiteral("both");
    case InkKind::stamp: break;
    }
    // Shared by stamp and by a value outside the enum, so every path returns a text.
    return QStringLiteral("stamp");
}

InkResult processInk(const InkInput& input)
{
    switch (input.kind) {
    // The clean flag is not consulted here: a sheet is split even when clean is false.
    case InkKind::both: {
        SheetSplit split = InkImage::splitSheet(input.bytes);
        return {std::move(split.signature), std::move(split.stamp)};
    }
    case InkKind::signature:
        return {input.clean ? InkImage::clean(input.bytes, false) : InkImage::normalize(input.bytes), std::nullopt};
    case InkKind::stamp: break;
    }
    return {std::nullopt, input.clean ? InkImage::clean(input.bytes) : InkImage::normalize(input.bytes)};
}

InkOutcome processInkSafely(InkInput input)
{
    // Only values cross back from the worker thread: exceptions other than QException would not.
    try {
        return {processInk(input), false, false, {}};
    } catch (const InkFormatError&) {
        return {std::nullopt, true, false, {}};
    } catch (const InkTooLargeError&) {
        return {std::nullopt, false, true, {}};
    } catch (...) {
        return {std::nullopt, false, false, errorMessageOf(std::current_exception())};
    }
}

} // namespace merivane
