/*
 * Reads one register entry from a lookup row and derives from its texts whether the business
 * counts as active and a one-line caption.
 */
#include "features/arbk/domain/arbk_business.h"

#include "core/async/errors.h"

#include <QStringList>

namespace merivane {

bool ArbkBusiness::isActive() const
{
    const QString lower = status.toLower();
    return lower.isEmpty() || lower.startsWith(QStringLiteral("aktiv")) || lower.startsWith(QStringLiteral("regjistruar"));
}

QString ArbkBusiness::caption() const
{
    QStringList parts;
    for (const QString& part : {status, kind, municipality})
        if (!part.isEmpty())
            parts << part;
    // "Aktiv", "B.I." and "Prishtinë" give "Aktiv · B.I. · Prishtinë"; without the kind, "Aktiv ·
    // Prishtinë".
    return parts.join(QStringLiteral(" · "));
}

ArbkBusiness ArbkBusiness::fromRow(const Row& row)
{
    if (!row.is_object())
        fail(QStringLiteral("arbk_suggest: an entry is not an object"));
    const auto text = [&row](const char* key) {
        const auto it = row.find(key);
        // A missing key reads like null, as empty text.
        if (it == row.end() || it->is_null())
            return QString();
        if (!it->is_string())
            fail(QStringLiteral("arbk_suggest: \"%1\" is not text").arg(QLatin1String(key)));
        return QString::fromStdString(it->get<std::string>());
    };
    // Called for its check alone: a trade name that is not text refuses the row.
    text("trade_name");
    return ArbkBusiness {text("nui"), text("name"), text("kind"), text("status"), text("municipality")};
}

} // namespace merivane
