#include "core/l10n/qt_translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
