#include "core/pdf/pdf_fonts.h"

#include "core/async/errors.h"
#include "core/theme/font_assets.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace merivane {
namespace {

PdfFontSource& customSource()
{
    static PdfFontSource source;
    return source;
}

QByteArray bundledFont(const QString& asset)
{
    const QString resource = fontResourceOf(asset);
    QFile file(resource);
    if (resource.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// One registration per distinct font file: the database keeps what it was given for the life of
// the process, so the same bytes are never added twice.
QString familyOf(const QString& asset)
{
    QByteArray bytes;
    QString reason;
    try {
        bytes = customSource() ? customSource()(asset) : bundledFont(asset);
    } catch (const std::exception&) {
        reason = errorMessageOf(std::current_exception());
    }
    if (bytes.isEmpty())
        fail(reason.isEmpty() ? QStringLiteral("Font %1 could not be loaded").arg(asset)
                              : QStringLiteral("Font %1 could not be loaded: %2").arg(asset, reason));

    // Documents are built on worker threads too; the registry is shared by all of them.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    // Keyed by the bytes themselves: the database holds the same bytes already, and a look-up
    // hashes them once and compares them only with a registration of the same hash.
    static QHash<QByteArray, QString> registered;
    if (const auto found = registered.constFind(bytes); found != registered.constEnd())
        return *found;
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        fail(QStringLiteral("Font %1 could not be loaded: not a font").arg(asset));
    registered.insert(bytes, families.first());
    return families.first();
}

} // namespace

void setPdfFontSource(PdfFontSource source) { customSource() = std::move(source); }

PdfFonts loadPdfFonts()
{
    PdfFonts fonts;
    fonts.inter = familyOf(QStringLiteral("assets/fonts/Inter-400.ttf"));
    fonts.interBold = familyOf(QStringLiteral("assets/fonts/Inter-700.ttf"));
    fonts.mono = familyOf(QStringLiteral("assets/fonts/JetBrainsMono-400.ttf"));
    fonts.monoBold = familyOf(QStringLiteral("assets/fonts/JetBrainsMono-600.ttf"));
    return fonts;
}

QFont PdfFonts::fontOf(const PdfTextStyle& style) const
{
    const bool mono = style.family == PdfFamily::mono;
    const bool heavy = style.weight >= (mono ? 550 : 600);
    QFont font(mono ? (heavy ? monoBold : this->mono) : (heavy ? interBold : inter));
    font.setWeight(heavy ? (mono ? QFont::DemiBold : QFont::Bold) : QFont::Normal);
    font.setPointSizeF(style.size);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No shaping: Inter's contextual alternates (the raised colon in "10:00", the minus before a
    // figure) are glyphs without a character of their own, which readers of the PDF lose when
    // they extract its text. Latin text needs no shaping to read right; scripts that need it
    // (Arabic) are still shaped. A character the document's fonts lack (Hebrew, Arabic, CJK) is
    // drawn in a face of the system that has it, embedded like the others.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    if (style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

} // namespace merivane
