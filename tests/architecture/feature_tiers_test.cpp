// The features stand in the tiers that docs/feature-tiers.md lists: every include between two
// feature folders goes down the list, and what lies below them all (src/core, the router's service)
// includes none. A failure prints each offending include with its file and line, so the message
// says what to move.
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
    QString from; // the feature of the including file (empty outside src/features)
    QString to;   // the feature included (empty for an include of no feature)
    QString target; // the included path as written, e.g. "routing/app_router.h"
    QString text;
};

// Every quoted or angled include of the project's own folders in the files under src/<folder>.
QList<Include> includesUnder(const QString& folder)
{
    QList<Include> includes;
    static const QRegularExpression directive(QStringLiteral(R"(^\s*#\s*include\s*[<"]((core|features|routing|app)/[^>"]+)[>"])"));
    const QDir src(sourceRoot + QStringLiteral("/src"));
    QDirIterator it(src.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = src.relativeFilePath(path);
        const QString from = relative.startsWith(QLatin1String("features/")) ? relative.section(QLatin1Char('/'), 1, 1) : QString();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        int number = 0;
        while (!in.atEnd()) {
            const QString text = in.readLine();
            ++number;
            const QRegularExpressionMatch m = directive.match(text);
            if (!m.hasMatch())
                continue;
            const QString target = m.captured(1);
            const QString to = target.startsWith(QLatin1String("features/")) ? target.section(QLatin1Char('/'), 1, 1) : QString();
            includes.append({relative, number, from, to, target, text.trimmed()});
        }
    }
    return includes;
}

// The includes from one feature folder into another.
QList<Include> featureIncludes()
{
    QList<Include> between;
    for (const Include& include : includesUnder(QStringLiteral("features")))
        if (!include.to.isEmpty() && include.to != include.from)
            between.append(include);
    return between;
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

// Below every feature: src/core includes none, and neither do the router's headers that features
// include for navigation (nor the routing headers those include), so no feature reaches another
// through them.
TEST(FeatureTiers, CoreAndTheRoutersServiceIncludeNoFeature)
{
    QStringList offending;
    for (const Include& include : includesUnder(QStringLiteral("core")))
        if (!include.to.isEmpty())
            offending << QStringLiteral("src/%1:%2: %3").arg(include.file).arg(include.line).arg(include.text);

    QStringList routing;
    for (const Include& include : includesUnder(QStringLiteral("features")))
        if (include.target.startsWith(QLatin1String("routing/")) && !routing.contains(include.target))
            routing << include.target;
    ASSERT_FALSE(routing.isEmpty()) << "no feature includes the router";
    QList<Include> all = includesUnder(QStringLiteral("routing"));
    for (qsizetype i = 0; i < routing.size(); ++i) {
        for (const Include& include : all) {
            if (include.file != routing[i])
                continue;
            if (!include.to.isEmpty())
                offending << QStringLiteral("src/%1:%2 (included by features): %3").arg(include.file).arg(include.line).arg(include.text);
            else if (include.target.startsWith(QLatin1String("routing/")) && !routing.contains(include.target))
                routing << include.target;
        }
    }
    offending.sort();
    EXPECT_TRUE(offending.isEmpty()) << offending.size() << " includes of a feature from below the features:\n"
                                     << offending.join(QLatin1Char('\n')).toStdString();
}
