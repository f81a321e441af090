#pragma once
// What the add stamp/signature dialog asks for and the work it hands to a worker thread: only the
// picture's bytes, the clean flag and the kind go there, and only PNG bytes come back.
#include <QByteArray>
#include <QString>

#include <optional>

namespace merivane {

enum class InkKind { stamp, signature, both };
// "stamp", "signature", "both": also the kind texts of a phone capture.
QString toName(InkKind kind);

struct InkResult {
    std::optional<QByteArray> signature;
    std::optional<QByteArray> stamp;
    bool operator==(const InkResult&) const = default;
};

struct InkInput {
    QByteArray bytes;
    bool clean = true;
    InkKind kind = InkKind::stamp;
};

// A sheet of both is always cleaned and split; a signature is cleaned to dark ink, a stamp keeps its
// colours; without cleaning a picture is only brought to a storable size. Throws InkFormatError for
// bytes that are no picture, InkTooLargeError for a picture too large to decode.
InkResult processInk(const InkInput& input);

// processInk made safe to run on a worker: every error comes back as a value.
struct InkOutcome {
    std::optional<InkResult> result;
    bool notAnImage = false;
    bool tooLarge = false; // a picture larger than the cleaning takes
    QString error; // any other failure
};
InkOutcome processInkSafely(InkInput input);

} // namespace merivane
