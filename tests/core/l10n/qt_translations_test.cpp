#include "core/l10n/qt_translations.h"
#include "core/l10n/qt_strings.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace merivane;

// Qt ships its own texts for some languages only: the program's language takes the most precise
// file there is, and none when Qt has none (then Qt speaks English).
TEST(QtTranslations, TheMostPreciseFileOfTheLanguageOrNone)
{
    QTemporaryDir folder;
    const auto touch = [&folder](const char* name) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch("qtbase_sr.qm");
    touch("qtbase_hr.qm");
    touch("qtbase_de.qm");
    const auto chosen = [&folder](const char* locale) {
        return QFileInfo(qtTranslationFile(QLocale(QString::fromLatin1(locale)), folder.path())).fileName();
    };
    EXPECT_EQ(chosen("sr_Latn_RS"), "qtbase_sr.qm");
    EXPECT_EQ(chosen("sq_AL"), "") << "no Albanian file: nothing, not a neighbour's";
    EXPECT_EQ(chosen("en_US"), "");
    touch("qtbase_sr_Latn.qm");
    EXPECT_EQ(chosen("sr_Latn_RS"), "qtbase_sr_Latn.qm") << "the script's own file before the language's";
    EXPECT_EQ(qtTranslationFile(QLocale(QStringLiteral("sr_Latn_RS")), folder.filePath("missing")), "");
}

// Qt ships no Albanian and no Serbian: its dialogs' texts come from our catalogue, and a change of
// language changes them at once, back to Qt's English too.
TEST(QtTranslations, QtsOwnTextsFollowTheLanguageFromOurCatalogueWhereQtHasNone)
{
    struct Case {
        const char* locale;
        const char* context;
        const char* english;
        QString shown;
    };
    const Case cases[] = {
        {"sq_AL", "QPlatformTheme", "Cancel", QStringLiteral("Anulo")},
        {"sr_Latn_RS", "QPlatformTheme", "Cancel", QStringLiteral("Otkaži")},
        {"sq_AL", "QFileDialog", "File &name:", QStringLiteral("&Emri i skedarit:")},
        {"sr_Latn_RS", "QPrintPreviewDialog", "Zoom in", QStringLiteral("Uvećaj")},
        {"sq_AL", "QMessageBox", "Show Details...", QStringLiteral("Shfaq hollësitë...")},
        {"en_US", "QPlatformTheme", "Cancel", QStringLiteral("Cancel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        useQtTranslations(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), c.shown);
    }
}

TEST(QtTranslations, TheCatalogueHasEveryTextInBothLanguages)
{
    QTranslator albanian;
    QTranslator serbian;
    ASSERT_TRUE(albanian.load(QStringLiteral(":/i18n/merivane_sq.qm")));
    ASSERT_TRUE(serbian.load(QStringLiteral(":/i18n/merivane_sr.qm")));
    for (const auto& [context, english] : qtStringsCatalogue()) {
        SCOPED_TRACE(QString(context + u' ' + english).toStdString());
        EXPECT_FALSE(albanian.translate(context.toLatin1().constData(), english.toUtf8().constData()).isEmpty());
        EXPECT_FALSE(serbian.translate(context.toLatin1().constData(), english.toUtf8().constData()).isEmpty());
    }
}
