#include "core/l10n/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

// The compiled catalogues' resources, registered before their first read: a set of texts may be
// asked for while the program's static objects are still being made, before the resources' own
// registration has run. Outside the namespace, as Qt's macro asks.
static void registerCatalogues()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(catalogues);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace merivane {

QString catalogueFile(const QString& language)
{
    registerCatalogues();
    return QStringLiteral(":/i18n/merivane_") + language + QStringLiteral(".qm");
}

QString qtTranslationFile(const QLocale& locale, const QString& folder)
{
    const QDir dir(folder);
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        // "sr_Latn_RS", then "sr_Latn", then "sr".
        for (QString name = language; !name.isEmpty(); name = name.section(u'_', 0, -2)) {
            const QString file = dir.filePath(QStringLiteral("qtbase_") + name + QStringLiteral(".qm"));
            if (QFileInfo(file).isFile())
                return file;
            if (!name.contains(u'_'))
                break;
        }
    }
    return {};
}

bool useQtTranslations(const QLocale& locale)
{
    // The application owns the translator; this remembers it to take it out again.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!QCoreApplication::instance())
        return false;
    // Albanian and Serbian (Latin) come from the program's own catalogues, which list the Qt texts
    // its windows show (core/l10n/qt_strings.cpp): Qt ships neither language (and its Serbian would
    // be in the Cyrillic script). Other languages come from Qt's files.
    const QString language = QLocale::languageToCode(locale.language());
    auto translator = std::make_unique<QTranslator>();
    if (language == QLatin1String("sq") || language == QLatin1String("sr")) {
        if (!translator->load(catalogueFile(language)))
            return false;
    } else {
        const QString file = qtTranslationFile(locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (file.isEmpty() || !translator->load(file))
            return false;
    }
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    return true;
}

} // namespace merivane
