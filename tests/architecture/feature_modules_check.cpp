/*
 * Holds the sources under src/features to what each feature's CMakeLists.txt declares, working on
 * the text of the files alone. checkFeatureModules first reads the declarations and the library
 * lists, then sorts the source files into modules by folder, then walks the includes and judges
 * them against the declarations. That walk also gathers what the modules need and reach, from
 * which the unused names and the cycles are worked out last. featureIncludesFromBelow is a
 * separate pass over src/core and the routing headers. Problems are collected as lines of text in
 * lists, so one run can report many at once.
 */
#include "architecture/feature_modules_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <utility>

namespace merivane::architecture {

namespace {

// These two names are both what moduleOfFolder returns and the second half of keys such as
// beta.records. checkFeatureModules also spells the suffixes out as ".records" and ".screens", so
// a change to either string has to be made there as well.
const QString records = QStringLiteral("records");
const QString screens = QStringLiteral("screens");

// A missing or unreadable file gives the same empty list as an empty one, so callers see no lines
// rather than an error.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

bool opensDeclaration(const QString& line)
{
    // Anchored at the line's start, so a commented-out call does not match. Only the opening
    // parenthesis is required: a call left open at the line's end still counts as a declaration,
    // which lets readDeclaration report its form.
    static const QRegularExpression opening(QStringLiteral(R"(^\s*merivane_feature\s*\()"));
    return opening.match(line).hasMatch();
}

// One feature's CMakeLists.txt: its first line is the one declaration, closed on that line.
FeatureDeclaration readDeclaration(const QString& root, const QString& feature, const QStringList& features,
                                   QStringList& errors)
{
    const QString file = QStringLiteral("src/features/%1/CMakeLists.txt").arg(feature);
    FeatureDeclaration declaration{.feature = feature, .file = file};
    const QStringList lines = linesOf(root + QLatin1Char('/') + file);
    // The whole file is scanned, so that a late or second declaration can be told from an absent
    // one.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!opensDeclaration(lines[i]))
            continue;
        const QString where = QStringLiteral("%1:%2: ").arg(file).arg(i + 1);
        // A line of 0 means none found yet, as reported lines count from 1. The first declaration
        // wins; a later one is reported and its names are not read.
        if (declaration.line != 0) {
            errors << where + QStringLiteral("a second merivane_feature() declaration");
            continue;
        }
        // Set before the form is checked, so a malformed declaration is not reported as missing
        // too.
        declaration.line = int(i + 1);
        // A declaration in the wrong place is still read, so the includes it covers are not
        // refused on top of this error.
        if (i != 0)
            errors << where + QStringLiteral("the declaration is not the file's first line");
        static const QRegularExpression whole(QStringLiteral(R"(^\s*merivane_feature\s*\(([^)]*)\)\s*(#.*)?$)"));
        const QRegularExpressionMatch m = whole.match(lines[i]);
        // Both lists stay empty in this case, so includes of other features that they would have
        // covered are refused as well.
        if (!m.hasMatch()) {
            errors << where + QStringLiteral("the declaration is not closed on its one line");
            continue;
        }
        // "merivane_feature(beta RECORDS_USE alpha SCREENS_USE alpha)" gives the words beta,
        // RECORDS_USE, alpha, SCREENS_USE, alpha: the first is the feature, and each list ends up
        // holding alpha.
        const QStringList words = m.captured(1).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
        if (words.value(0) != feature)
            errors << where + QStringLiteral("declares '%1' in the folder of %2").arg(words.value(0), feature);
        // Null until a keyword is met; from then on it points at the list that the following words
        // go to.
        QStringList* list = nullptr;
        for (const QString& word : words.mid(1)) {
            if (word == QLatin1String("RECORDS_USE")) {
                list = &declaration.recordsUse;
            } else if (word == QLatin1String("SCREENS_USE")) {
                list = &declaration.screensUse;
            } else if (!list) {
                errors << where + QStringLiteral("'%1' stands before RECORDS_USE or SCREENS_USE").arg(word);
            } else if (word == feature || !features.contains(word)) {
                // The feature's own name is refused too, as a feature does not declare itself. A
                // rejected word never enters the list, so it is not reported again as unused.
                errors << where + QStringLiteral("'%1' is no other feature").arg(word);
            } else if (list->contains(word)) {
                errors << where + QStringLiteral("'%1' is named twice").arg(word);
            } else {
                *list << word;
            }
        }
    }
    if (declaration.line == 0)
        errors << QStringLiteral("%1:1: opens with no merivane_feature(%2 ...) declaration").arg(file, feature);
    return declaration;
}

// The library each folder's files are built into.
QString libraryOfFolder(const QString& folder)
{
    // The actions folder shares merivane_data with data although moduleOfFolder counts it among
    // the screens: library and module are separate divisions. A folder absent here yields an empty
    // string, which cannot equal the non-empty name it is compared with.
    static const QHash<QString, QString> libraries = {
        {QStringLiteral("domain"), QStringLiteral("merivane_domain")},
        {QStringLiteral("data"), QStringLiteral("merivane_data")},
        {QStringLiteral("actions"), QStringLiteral("merivane_data")},
        {QStringLiteral("documents"), QStringLiteral("merivane_pdf")},
        {QStringLiteral("presentation"), QStringLiteral("merivane_ui")},
    };
    return libraries.value(folder);
}

// The files a feature's CMakeLists.txt adds with target_sources(<library> ...), each checked
// against its folder. A program module (merivane_program_module) is a library of its own and
// takes its files from any folder.
void checkLibraries(const QString& root, const QString& feature, QStringList& misplaced)
{
    const QString file = QStringLiteral("src/features/%1/CMakeLists.txt").arg(feature);
    const QStringList lines = linesOf(root + QLatin1Char('/') + file);
    static const QRegularExpression opening(QStringLiteral(R"(^\s*target_sources\s*\()"));
    static const QRegularExpression space(QStringLiteral(R"([\s()]+)"));
    QString library; // while inside a target_sources( ... )
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The comment is cut off first, so a file name or parenthesis after # is not taken as part
        // of the call.
        QString text = lines[i].section(QLatin1Char('#'), 0, 0);
        const QRegularExpressionMatch m = opening.match(text);
        if (m.hasMatch()) {
            // For "target_sources(merivane_data PRIVATE" the library becomes merivane_data and
            // PRIVATE is left to be scanned. The library is kept across lines, since the file
            // names often follow on lines of their own.
            text = text.mid(m.capturedEnd());
            library = text.section(space, 0, 0, QString::SectionSkipEmpty);
            text = text.section(space, 1, -1, QString::SectionSkipEmpty);
        }
        if (library.isEmpty())
            continue;
        const bool closes = text.contains(QLatin1Char(')'));
        for (const QString& word : text.split(space, Qt::SkipEmptyParts)) {
            if (!word.endsWith(QLatin1String(".cpp")))
                continue;
            // A name without a slash is its own first section, so it finds no library and is
            // reported.
            const QString folder = word.section(QLatin1Char('/'), 0, 0);
            const QString expected = libraryOfFolder(folder);
            if (expected != library)
                misplaced << QStringLiteral("%1:%2: %3 is built into %4, but the files under %5/ belong to %6")
                                 .arg(file).arg(i + 1).arg(word, library, folder,
                                                            expected.isEmpty() ? QStringLiteral("no library") : expected);
        }
        if (closes)
            library.clear();
    }
}

// The two paths have different bases: the file src/routing/router.h is the target
// routing/router.h. Add the src/ prefix to a target before comparing it with a file.
struct Include {
    QString file; // relative to the source root
    int line = 0;
    QString target; // as written, relative to src/
    QString text;
};

// Every quoted or angled include of the project's own folders in the files under src/<folder>.
QList<Include> includesUnder(const QString& root, const QString& folder)
{
    // Group 1 is the path from the project folder on. An include that does not begin with one of
    // these four folders, such as a Qt header or a bare file name, is passed over.
    static const QRegularExpression directive(
        QStringLiteral(R"(^\s*#\s*include\s*[<"]((core|features|routing|app)/[^>"]+)[>"])"));
    QList<Include> includes;
    const QDir base(root);
    QDirIterator it(base.filePath(QStringLiteral("src/") + folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QStringList lines = linesOf(path);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = directive.match(lines[i]);
            if (m.hasMatch())
                includes.append({base.relativeFilePath(path), int(i + 1), m.captured(1), lines[i].trimmed()});
        }
    }
    // QDirIterator promises no order, so the sort keeps findings the same from run to run. Lines
    // compare as numbers, so 9 comes before 10.
    std::sort(includes.begin(), includes.end(),
              [](const Include& a, const Include& b) { return std::pair(a.file, a.line) < std::pair(b.file, b.line); });
    return includes;
}

// "features/<feature>/<folder>/..." -> {feature, module}; the module is empty for a folder of neither.
std::pair<QString, QString> moduleOfPath(const QString& path, int featureAt)
{
    // featureAt is the index of the feature's part: 2 for src/features/beta/data/b_codec.h, 1 for
    // features/beta/data/b_codec.h. Both give {beta, records}.
    const QStringList parts = path.split(QLatin1Char('/'));
    // A file directly in the feature's folder has no module: src/features/beta/b.h has 4 parts,
    // which is not more than 2 + 2.
    if (parts.size() <= featureAt + 2)
        return {parts.value(featureAt), QString()};
    return {parts[featureAt], moduleOfFolder(parts[featureAt + 1])};
}

// Each cycle among the declared modules, found by a depth-first walk in name order; a cycle is
// reported once, from its smallest module.
QStringList cyclesOf(const QMap<QString, QStringList>& edges)
{
    QStringList cycles;
    QSet<QString> reported;
    QHash<QString, int> state; // 1 on the walk's path, 2 done
    QStringList path;
    // A lambda cannot call itself by name, so it is held in a std::function that it captures by
    // reference.
    std::function<void(const QString&)> visit = [&](const QString& node) {
        state[node] = 1;
        path << node;
        for (const QString& next : edges.value(node)) {
            // A neighbour still on the path closes a cycle, which is the path from that neighbour
            // to the current node. A neighbour marked 2 is not walked again.
            if (state.value(next) == 1) {
                QStringList cycle = path.mid(path.indexOf(next));
                // Rotating gives a cycle one spelling wherever the walk entered it: beta.records,
                // alpha.records becomes alpha.records, beta.records, and the first is then
                // repeated at the end. The duplicate check compares this text.
                const auto smallest = std::min_element(cycle.begin(), cycle.end());
                std::rotate(cycle.begin(), smallest, cycle.end());
                cycle << cycle.first();
                const QString text = cycle.join(QStringLiteral(" -> "));
                if (!reported.contains(text)) {
                    reported.insert(text);
                    cycles << text;
                }
            } else if (state.value(next) == 0) {
                visit(next);
            }
        }
        path.removeLast();
        state[node] = 2;
    };
    for (auto it = edges.cbegin(); it != edges.cend(); ++it)
        if (state.value(it.key()) == 0)
            visit(it.key());
    return cycles;
}

} // namespace

// An empty result means the folder belongs to neither module; checkFeatureModules reports a source
// file found there.
QString moduleOfFolder(const QString& folder)
{
    if (folder == QLatin1String("domain") || folder == QLatin1String("data"))
        return records;
    if (folder == QLatin1String("presentation") || folder == QLatin1String("actions") || folder == QLatin1String("documents"))
        return screens;
    return {};
}

FeatureModules checkFeatureModules(const QString& sourceRoot)
{
    FeatureModules result;
    // The full list is needed before the first declaration is read, because a declaration may name
    // a feature that comes later in it.
    const QStringList features = QDir(sourceRoot + QStringLiteral("/src/features")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (features.isEmpty())
        result.declarationErrors << QStringLiteral("no feature folder under %1/src/features").arg(sourceRoot);
    for (const QString& feature : features)
        result.declarations.insert(feature, readDeclaration(sourceRoot, feature, features, result.declarationErrors));
    for (const QString& feature : features)
        checkLibraries(sourceRoot, feature, result.misplacedFiles);

    // The modules each feature has: those that hold a source file.
    QDirIterator sources(sourceRoot + QStringLiteral("/src/features"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString file = QDir(sourceRoot).relativeFilePath(sources.next());
        const auto [feature, module] = moduleOfPath(file, 2);
        if (module.isEmpty())
            result.declarationErrors << QStringLiteral("%1: lies in none of domain/, data/, actions/, presentation/, documents/").arg(file);
        else if (!result.modules[feature].contains(module))
            result.modules[feature] << module;
    }

    // Which names each module's includes need: "<feature>.<module>" -> the features included.
    QHash<QString, QSet<QString>> needed;
    // Which modules each module's includes reach: "<feature>.<module>" -> "<feature>.<module>".
    QHash<QString, QSet<QString>> joined;
    for (const Include& include : includesUnder(sourceRoot, QStringLiteral("features"))) {
        const auto [from, fromModule] = moduleOfPath(include.file, 2);
        if (fromModule.isEmpty())
            continue; // named above
        const QString where = QStringLiteral("%1:%2: %3.%4 ").arg(include.file).arg(include.line).arg(from, fromModule);
        const QString section = include.target.section(QLatin1Char('/'), 0, 0);
        if (section == QLatin1String("core"))
            continue;
        if (section == QLatin1String("app")) {
            result.refusedIncludes << where + QStringLiteral("includes src/app, which stands above every feature: ") + include.text;
            continue;
        }
        // Routing includes end here for both modules, so they add nothing to needed or joined.
        if (section == QLatin1String("routing")) {
            if (fromModule == records)
                result.refusedIncludes << where + QStringLiteral("includes the router, which only screens use: ") + include.text;
            continue;
        }
        const auto [to, toModule] = moduleOfPath(include.target, 1);
        // Within a feature includes pass freely, except from records to its own screens, which
        // falls through to the refusal below.
        if (to == from && (fromModule == screens || toModule != screens))
            continue;
        // Refused whatever is declared, and left out of both maps: such an include does not
        // justify a name under RECORDS_USE, and no edge runs from records to screens in the cycle
        // graph.
        if (fromModule == records && toModule == screens) {
            result.refusedIncludes << where + QStringLiteral("includes %1.screens; records include no screens: %2").arg(to, include.text);
            continue;
        }
        const FeatureDeclaration& declaration = result.declarations[from];
        const QStringList& allowed = fromModule == records ? declaration.recordsUse : declaration.screensUse;
        // Recorded before the permission check, so the cycles follow what the sources include and
        // not what the declarations allow.
        needed[from + QLatin1Char('.') + fromModule].insert(to);
        if (!toModule.isEmpty() && to != from)
            joined[from + QLatin1Char('.') + fromModule].insert(to + QLatin1Char('.') + toModule);
        if (!allowed.contains(to))
            result.refusedIncludes << where + QStringLiteral("includes %1.%2, but merivane_feature(%3) names no %1 under %4: %5")
                                                  .arg(to, toModule.isEmpty() ? QStringLiteral("?") : toModule, from,
                                                       fromModule == records ? QStringLiteral("RECORDS_USE") : QStringLiteral("SCREENS_USE"),
                                                       include.text);
    }

    QMap<QString, QStringList> edges;
    for (const QString& feature : features) {
        const FeatureDeclaration& declaration = result.declarations[feature];
        const QStringList& own = result.modules[feature];
        const QString where = QStringLiteral("%1:%2: ").arg(declaration.file).arg(declaration.line);
        for (const QString& used : declaration.recordsUse)
            if (!needed.value(feature + QStringLiteral(".records")).contains(used))
                result.unusedNames << where + QStringLiteral("RECORDS_USE names %1, which no include of %2.records needs").arg(used, feature);
        for (const QString& used : declaration.screensUse)
            if (!needed.value(feature + QStringLiteral(".screens")).contains(used))
                result.unusedNames << where + QStringLiteral("SCREENS_USE names %1, which no include of %2.screens needs").arg(used, feature);

        // The bare operator[] creates the module's entry, so a module that reaches no other is
        // still a node of the graph.
        for (const QString& module : own)
            edges[feature + QLatin1Char('.') + module];
        if (own.contains(screens) && own.contains(records))
            edges[feature + QStringLiteral(".screens")] << feature + QStringLiteral(".records");
        for (const QString& module : own) {
            const QString from = feature + QLatin1Char('.') + module;
            for (const QString& to : joined.value(from))
                edges[from] << to;
        }
    }
    // The targets came out of a QSet in no fixed order; sorting them makes the walk repeatable.
    for (QStringList& next : edges)
        next.sort();
    result.cycles = cyclesOf(edges);

    result.declarationErrors.sort();
    result.unusedNames.sort();
    return result;
}

QStringList featureIncludesFromBelow(const QString& sourceRoot)
{
    QStringList offending;
    // Every file of core that has a feature include is named, whether or not a feature includes
    // that file.
    for (const Include& include : includesUnder(sourceRoot, QStringLiteral("core")))
        if (include.target.startsWith(QLatin1String("features/")))
            offending << QStringLiteral("%1:%2: %3").arg(include.file).arg(include.line).arg(include.text);

    // The router's headers that features include, and the routing headers those include in turn.
    QStringList routing;
    // The search starts only from headers that features include, so a routing file they do not
    // reach may itself include features.
    for (const Include& include : includesUnder(sourceRoot, QStringLiteral("features")))
        if (include.target.startsWith(QLatin1String("routing/")) && !routing.contains(include.target))
            routing << include.target;
    const QList<Include> all = includesUnder(sourceRoot, QStringLiteral("routing"));
    // The list grows inside the loop, so it is walked by index and its size is read again each
    // round. Each header enters once, so headers that include one another do not keep the loop
    // running.
    for (qsizetype i = 0; i < routing.size(); ++i) {
        for (const Include& include : all) {
            if (include.file != QStringLiteral("src/") + routing[i])
                continue;
            if (include.target.startsWith(QLatin1String("features/")))
                offending << QStringLiteral("%1:%2 (included by features): %3").arg(include.file).arg(include.line).arg(include.text);
            else if (include.target.startsWith(QLatin1String("routing/")) && !routing.contains(include.target))
                routing << include.target;
        }
    }
    offending.sort();
    return offending;
}

QStringList declarationLinesIn(const QString& path)
{
    QStringList found;
    for (const QString& line : linesOf(path))
        if (opensDeclaration(line))
            found << line.trimmed();
    return found;
}

} // namespace merivane::architecture
