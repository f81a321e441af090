// The features stand in the tiers that docs/feature-tiers.md lists: every include between two
// feature folders goes down the list. A failure prints each offending include with its file and
// line, so the message says what to move.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QString sourceRoot = QStringLiteral(MERIVANE_SOURCE_ROOT);

struct Tiers {
    QStringList order;           // every feature, lowest first; left before right inside a tier
    QHash<QString, int> rank;    // place in `order`
    QHash<QString, QString> tierOf;
    QStringList errors;
};

// The lines "tier <n> <name>: <feature> <feature> ..." of the document's list.
Tiers readTiers(const QString& path)
{
    Tiers tiers;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        tiers.errors << QStringLiteral("cannot read %1").arg(path);
        return tiers;
    }
    static const QRegularExpression line(QStringLiteral(R"(^tier\s+(\d+)\s+([\w-]+):\s+(.+)$)"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        const QString tier = m.captured(1) + QLatin1Char(' ') + m.captured(2);
        for (const QString& feature : m.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (tiers.rank.contains(feature))
                tiers.errors << QStringLiteral("%1 is listed twice").arg(feature);
            tiers.rank.insert(feature, int(tiers.order.size()));
            tiers.tierOf.insert(feature, tier);
            tiers.order << feature;
        }
    }
    return tiers;
}

struct Include {
    QString file; // relative to src/
    int line = 0;
    QString from;
    QString to;
    QString text;
};

QList<Include> featureIncludes()
{
    QList<Include> includes;
    static const QRegularExpression directive(QStringLiteral(R"(^\s*#\s*include\s*[<"]features/([\w]+)/)"));
    const QString featuresDir = sourceRoot + QStringLiteral("/src/features");
    QDirIterator it(featuresDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(sourceRoot + QStringLiteral("/src")).relativeFilePath(path);
        const QString from = relative.section(QLatin1Char('/'), 1, 1);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        int number = 0;
        while (!in.atEnd()) {
            const QString text = in.readLine();
            ++number;
            const QRegularExpressionMatch m = directive.match(text);
            if (m.hasMatch() && m.captured(1) != from)
                includes.append({relative, number, from, m.captured(1), text.trimmed()});
        }
    }
    return includes;
}

QStringList featureFolders()
{
    return QDir(sourceRoot + QStringLiteral("/src/features")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

TEST(FeatureTiers, TheListNamesEveryFeatureFolderOnce)
{
    const Tiers tiers = readTiers(sourceRoot + QStringLiteral("/docs/feature-tiers.md"));
    EXPECT_TRUE(tiers.errors.isEmpty()) << tiers.errors.join(QLatin1Char('\n')).toStdString();
    const QStringList folders = featureFolders();
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders)
        EXPECT_TRUE(tiers.rank.contains(folder)) << "src/features/" << folder.toStdString() << " is in no tier";
    for (const QString& feature : tiers.order)
        EXPECT_TRUE(folders.contains(feature)) << feature.toStdString() << " is listed but has no folder";
}

TEST(FeatureTiers, EveryIncludeGoesDownTheTiers)
{
    const Tiers tiers = readTiers(sourceRoot + QStringLiteral("/docs/feature-tiers.md"));
    ASSERT_FALSE(tiers.order.isEmpty());
    const QList<Include> includes = featureIncludes();
    ASSERT_FALSE(includes.isEmpty()) << "no include between features found under " << sourceRoot.toStdString();
    QStringList offending;
    for (const Include& include : includes) {
        if (!tiers.rank.contains(include.from) || !tiers.rank.contains(include.to))
            continue; // the other test names folders missing from the list
        if (tiers.rank.value(include.to) < tiers.rank.value(include.from))
            continue;
        const bool sameTier = tiers.tierOf.value(include.to) == tiers.tierOf.value(include.from);
        offending << QStringLiteral("src/%1:%2: %3 (tier %4) includes %5 (tier %6%7): %8")
                         .arg(include.file)
                         .arg(include.line)
                         .arg(include.from, tiers.tierOf.value(include.from), include.to,
                              tiers.tierOf.value(include.to),
                              sameTier ? QStringLiteral(", to its right") : QString(), include.text);
    }
    offending.sort();
    EXPECT_TRUE(offending.isEmpty()) << offending.size() << " includes go up the tiers:\n"
                                     << offending.join(QLatin1Char('\n')).toStdString();
}
