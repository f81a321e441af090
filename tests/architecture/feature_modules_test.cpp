// Every feature folder declares what its two modules, records and screens, use (the
// merivane_feature() line that opens its CMakeLists.txt); these tests hold the sources to those
// declarations and the declarations to what the sources need. A failure names the file and line to
// change, or the modules of a cycle.
#include "architecture/feature_modules_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace merivane::architecture;

namespace {

// The macro has to expand to a string literal, as QStringLiteral builds the string at compile
// time. The FeatureModules tests read this tree; the FeatureModulesCheck tests write small trees
// of their own.
const QString sourceRoot = QStringLiteral(MERIVANE_SOURCE_ROOT);

// Turns the findings into a std::string, which gtest prints as text, with one finding on each
// line.
std::string listed(const QStringList& findings)
{
    return findings.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(FeatureModules, EveryFeatureOpensWithOneDeclaration)
{
    // Each test runs the check anew and shares no result, so the tests can run alone or in any
    // order.
    const FeatureModules modules = checkFeatureModules(sourceRoot);
    // A wrong source root would leave the lists of refused includes, unused names, misplaced files
    // and cycles empty, and an empty list proves nothing unless features were found.
    ASSERT_FALSE(modules.declarations.isEmpty());
    EXPECT_TRUE(modules.declarationErrors.isEmpty()) << listed(modules.declarationErrors);
}

TEST(FeatureModules, EveryIncludeIsOneTheDeclarationsAllow)
{
    // The list holds more than undeclared names: includes of src/app, and records that include
    // screens or the router, land here too, and no declaration can permit those.
    const FeatureModules modules = checkFeatureModules(sourceRoot);
    EXPECT_TRUE(modules.refusedIncludes.isEmpty()) << modules.refusedIncludes.size() << " includes are not declared:\n"
                                                    << listed(modules.refusedIncludes);
}

// The declarations say what is used, not what might be: a name that no include needs is taken out,
// so that a reader can trust the line.
TEST(FeatureModules, EveryDeclaredNameIsUsed)
{
    // A name counts for the module it is listed under: alpha under RECORDS_USE is unused if only
    // the screens include alpha.
    const FeatureModules modules = checkFeatureModules(sourceRoot);
    EXPECT_TRUE(modules.unusedNames.isEmpty()) << listed(modules.unusedNames);
}

// The folder says the library: domain/ merivane_domain, data/ and actions/ (the write actions, no
// widgets) merivane_data, documents/ merivane_pdf, presentation/ merivane_ui.
TEST(FeatureModules, EveryFileLiesInTheFolderOfItsLibrary)
{
    // Compares the .cpp names written in the target_sources calls with their folders. It does not
    // look whether the files exist.
    const FeatureModules modules = checkFeatureModules(sourceRoot);
    EXPECT_TRUE(modules.misplacedFiles.isEmpty()) << listed(modules.misplacedFiles);
}

TEST(FeatureModules, TheModulesFormNoCycle)
{
    // The graph is built from the includes, so two features that merely name each other do not
    // fail here.
    const FeatureModules modules = checkFeatureModules(sourceRoot);
    EXPECT_TRUE(modules.cycles.isEmpty()) << "cycles among the modules:\n" << listed(modules.cycles);
}

// Below every feature: src/core includes none, and neither do the router's headers that features
// include for navigation, so no feature reaches another through them.
TEST(FeatureModules, CoreAndTheRoutersServiceIncludeNoFeature)
{
    // This needs its own call, since checkFeatureModules walks only the includes of files under
    // src/features.
    const QStringList offending = featureIncludesFromBelow(sourceRoot);
    EXPECT_TRUE(offending.isEmpty()) << offending.size() << " includes of a feature from below the features:\n"
                                     << listed(offending);
}

// The document's examples are real declarations, word for word.
TEST(FeatureModules, TheDocumentQuotesDeclarationsAsTheyStand)
{
    // Picks out the lines that begin with the call, indented or not; a mention in the middle of a
    // sentence is passed over.
    const QStringList quoted = declarationLinesIn(sourceRoot + QStringLiteral("/docs/feature-modules.md"));
    // Without this the loop below could run zero times and the test would pass having compared
    // nothing.
    ASSERT_FALSE(quoted.isEmpty()) << "docs/feature-modules.md quotes no declaration";
    const FeatureModules modules = checkFeatureModules(sourceRoot);
    for (const QString& line : quoted) {
        // Takes what follows the first parenthesis, up to a space or closing parenthesis:
        // "merivane_feature(beta RECORDS_USE alpha)" gives beta, and "merivane_feature(alpha)"
        // gives alpha.
        const QString feature = line.section(QLatin1Char('('), 1).section(QRegularExpression(QStringLiteral(R"([\s)])")), 0, 0);
        // Stops at an unknown name, because the lookup below would give a default declaration with
        // an empty file path.
        ASSERT_TRUE(modules.declarations.contains(feature)) << line.toStdString();
        // Both sides come from declarationLinesIn and so are trimmed. The rest, inner spacing and
        // a trailing comment included, has to match exactly.
        const QStringList actual = declarationLinesIn(sourceRoot + QLatin1Char('/') + modules.declarations[feature].file);
        EXPECT_EQ(actual.value(0).toStdString(), line.toStdString()) << "docs/feature-modules.md quotes an old declaration";
    }
}

namespace {

// A small tree: beta's records read alpha's, beta's screens show alpha's view and use the router.
const QList<std::pair<QString, QString>> fixtureFiles = {
    {"src/core/money.h", "#pragma once\n"},
    {"src/routing/router.h", "#pragma once\n#include \"core/money.h\"\n"},
    {"src/app/startup.h", "#pragma once\n"},
    {"src/features/alpha/CMakeLists.txt", "merivane_feature(alpha)\ntarget_sources(merivane_domain PRIVATE domain/a.cpp)\n"},
    {"src/features/alpha/domain/a.h", "#pragma once\n#include \"core/money.h\"\n"},
    {"src/features/alpha/presentation/a_view.h", "#pragma once\n#include \"features/alpha/domain/a.h\"\n"},
    {"src/features/beta/CMakeLists.txt",
     "merivane_feature(beta RECORDS_USE alpha SCREENS_USE alpha)\n"
     "target_sources(merivane_data PRIVATE\n  data/b_codec.cpp # rows\n  actions/b_controller.cpp)\n"
     "target_sources(merivane_ui PRIVATE presentation/b_screen.cpp)\n"},
    {"src/features/beta/data/b_codec.h", "#pragma once\n#include \"features/alpha/domain/a.h\"\n"},
    {"src/features/beta/presentation/b_screen.h",
     "#pragma once\n#include \"features/beta/data/b_codec.h\"\n#include \"features/alpha/presentation/a_view.h\"\n"
     "#include \"routing/router.h\"\n"},
};

// Writes the fixture with `changes` over it (a path's new text) into `dir`.
void writeTree(const QTemporaryDir& dir, const QList<std::pair<QString, QString>>& changes)
{
    // The changes go into a copy, so the shared fixture stays the same for the next tree. The .cpp
    // files its CMake lists name are not in it: the checker takes those names as text and opens no
    // such file.
    QList<std::pair<QString, QString>> files = fixtureFiles;
    for (const auto& change : changes) {
        // A change to a known path replaces the file's whole text, and a new path adds a file. A
        // case that rewrites beta's CMakeLists.txt therefore drops its target_sources calls unless
        // it repeats them.
        const auto same = std::find_if(files.begin(), files.end(), [&](const auto& file) { return file.first == change.first; });
        if (same != files.end())
            same->second = change.second;
        else
            files << change;
    }
    for (const auto& [path, text] : files) {
        const QString full = dir.filePath(path);
        // QFile does not create missing folders, so they are made before the file is opened.
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        // On failure ASSERT_TRUE returns from this function only, which is why it has to return
        // void; the calling test is marked failed but runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
}

} // namespace

TEST(FeatureModulesCheck, AcceptsATreeThatKeepsItsDeclarations)
{
    // The folder and its contents are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeTree(dir, {});
    const FeatureModules modules = checkFeatureModules(dir.path());
    // Shows first that both features were read, so that the empty lists below mean a tree in order
    // and not an unread one.
    EXPECT_EQ(modules.declarations.size(), 2);
    EXPECT_EQ(modules.declarations.value(QStringLiteral("beta")).screensUse, QStringList{QStringLiteral("alpha")});
    for (const QStringList* findings : {&modules.declarationErrors, &modules.refusedIncludes, &modules.unusedNames, &modules.cycles,
                                         &modules.misplacedFiles})
        EXPECT_TRUE(findings->isEmpty()) << listed(*findings);
    // b_screen.h includes routing/router.h, which leads on only to core/money.h, so no feature is
    // reached from below.
    EXPECT_TRUE(featureIncludesFromBelow(dir.path()).isEmpty());
}

// Each case starts from the tree accepted above, lays its changes over it and looks for its
// finding in one list.
TEST(FeatureModulesCheck, FindsWhatBreaksTheDeclarationsWithItsPlace)
{
    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> changes;
        // A pointer to member says which list to search, so a single loop serves the cases of all
        // the lists.
        QStringList FeatureModules::*findings;
        QString expected; // the start of one finding
    };
    const QString betaList = QStringLiteral("src/features/beta/CMakeLists.txt");
    // The cycle cases supply alpha's half. Beta's half is in the fixture already, where b_codec.h
    // includes alpha's a.h and b_screen.h includes alpha's a_view.h, so one added include back to
    // beta closes the ring.
    const QString alphaList = QStringLiteral("src/features/alpha/CMakeLists.txt");
    const Case cases[] = {
        {"a records' name taken out",
         {{betaList, "merivane_feature(beta SCREENS_USE alpha)\n"}},
         &FeatureModules::refusedIncludes,
         "src/features/beta/data/b_codec.h:2: beta.records includes alpha.records, but merivane_feature(beta) names no alpha under RECORDS_USE"},
        {"a screens' name taken out",
         {{betaList, "merivane_feature(beta RECORDS_USE alpha)\n"}},
         &FeatureModules::refusedIncludes,
         "src/features/beta/presentation/b_screen.h:3: beta.screens includes alpha.screens, but merivane_feature(beta) names no alpha under SCREENS_USE"},
        {"records that include their own screens",
         {{"src/features/alpha/domain/a.cpp", "#include \"features/alpha/presentation/a_view.h\"\n"}},
         &FeatureModules::refusedIncludes,
         "src/features/alpha/domain/a.cpp:1: alpha.records includes alpha.screens; records include no screens"},
        {"records that include a used feature's screens",
         {{"src/features/beta/data/b_store.cpp", "#include \"core/money.h\"\n#include \"features/alpha/presentation/a_view.h\"\n"}},
         &FeatureModules::refusedIncludes,
         "src/features/beta/data/b_store.cpp:2: beta.records includes alpha.screens; records include no screens"},
        {"records that include the router",
         {{"src/features/alpha/data/a_store.cpp", "#include \"routing/router.h\"\n"}},
         &FeatureModules::refusedIncludes,
         "src/features/alpha/data/a_store.cpp:1: alpha.records includes the router"},
        {"screens that include the start-up",
         {{"src/features/beta/presentation/b_screen.cpp", "#include \"app/startup.h\"\n"}},
         &FeatureModules::refusedIncludes,
         "src/features/beta/presentation/b_screen.cpp:1: beta.screens includes src/app"},
        {"a name that no include needs",
         {{alphaList, "merivane_feature(alpha SCREENS_USE beta)\n"}},
         &FeatureModules::unusedNames,
         "src/features/alpha/CMakeLists.txt:1: SCREENS_USE names beta, which no include of alpha.screens needs"},
        {"records that use each other",
         {{alphaList, "merivane_feature(alpha RECORDS_USE beta)\n"},
          {"src/features/alpha/domain/a.cpp", "#include \"features/beta/data/b_codec.h\"\n"}},
         &FeatureModules::cycles,
         "alpha.records -> beta.records -> alpha.records"},
        {"screens that use each other",
         {{alphaList, "merivane_feature(alpha SCREENS_USE beta)\n"},
          {"src/features/alpha/presentation/a_view.cpp", "#include \"features/beta/presentation/b_screen.h\"\n"}},
         &FeatureModules::cycles,
         "alpha.screens -> beta.screens -> alpha.screens"},
        {"a folder without a declaration",
         {{"src/features/gamma/CMakeLists.txt", "target_sources(merivane_ui PRIVATE presentation/g.cpp)\n"},
          {"src/features/gamma/presentation/g.cpp", "#include \"core/money.h\"\n"}},
         &FeatureModules::declarationErrors,
         "src/features/gamma/CMakeLists.txt:1: opens with no merivane_feature(gamma"},
        {"a name of no feature",
         {{betaList, "merivane_feature(beta RECORDS_USE alpha SCREENS_USE alpha omega)\n"}},
         &FeatureModules::declarationErrors,
         "src/features/beta/CMakeLists.txt:1: 'omega' is no other feature"},
        {"a declaration over two lines",
         {{betaList, "merivane_feature(beta RECORDS_USE alpha\n  SCREENS_USE alpha)\n"}},
         &FeatureModules::declarationErrors,
         "src/features/beta/CMakeLists.txt:1: the declaration is not closed on its one line"},
        {"a declaration after the file's first line",
         {{betaList, "# Beta.\nmerivane_feature(beta RECORDS_USE alpha SCREENS_USE alpha)\n"}},
         &FeatureModules::declarationErrors,
         "src/features/beta/CMakeLists.txt:2: the declaration is not the file's first line"},
        {"a source outside the modules' folders",
         {{"src/features/beta/misc/b_extra.cpp", "#include \"core/money.h\"\n"}},
         &FeatureModules::declarationErrors,
         "src/features/beta/misc/b_extra.cpp: lies in none of"},
        {"a codec under data/ built into the domain library",
         {{alphaList, "merivane_feature(alpha)\ntarget_sources(merivane_domain PRIVATE\n  domain/a.cpp\n  data/a_codec.cpp)\n"}},
         &FeatureModules::misplacedFiles,
         "src/features/alpha/CMakeLists.txt:4: data/a_codec.cpp is built into merivane_domain, but the files under data/ belong to merivane_data"},
        {"a write action left under presentation/",
         {{alphaList, "merivane_feature(alpha)\ntarget_sources(merivane_data PRIVATE data/a_store.cpp presentation/a_controller.cpp) # no widgets\n"}},
         &FeatureModules::misplacedFiles,
         "src/features/alpha/CMakeLists.txt:2: presentation/a_controller.cpp is built into merivane_data, but the files under presentation/ belong to merivane_ui"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, as the source line is the same for all cases.
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps files added by one case out of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        writeTree(dir, c.changes);
        // The member access c.findings binds tighter than .*, so this picks the chosen list from
        // the returned result. It is copied out before that temporary result is destroyed.
        const QStringList findings = checkFeatureModules(dir.path()).*c.findings;
        // One match is enough and other findings in the list are allowed. Comparing the start only
        // lets a case leave off the tail of a message, such as the quoted include. EXPECT_TRUE
        // lets the remaining cases run after a failure.
        EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [&](const QString& f) { return f.startsWith(c.expected); }))
            << "expected a finding starting with: " << c.expected.toStdString() << "\nfound:\n" << listed(findings);
    }
}

// Two features may name each other when the modules their includes reach form no cycle: alpha's
// screens read beta's records while beta's screens show alpha's view.
TEST(FeatureModulesCheck, FeaturesThatNameEachOtherFormNoCycleUnlessTheirIncludesDo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Alpha now names beta while beta still names alpha. The new file adds the edge alpha.screens
    // -> beta.records to the fixture's beta.screens -> alpha.screens and beta.records ->
    // alpha.records.
    writeTree(dir, {{QStringLiteral("src/features/alpha/CMakeLists.txt"), "merivane_feature(alpha SCREENS_USE beta)\n"},
                    {QStringLiteral("src/features/alpha/presentation/a_view.cpp"), "#include \"features/beta/data/b_codec.h\"\n"}});
    const FeatureModules modules = checkFeatureModules(dir.path());
    // The edges run one way, beta.screens -> alpha.screens -> beta.records -> alpha.records, so
    // the walk never returns to a module on its path.
    EXPECT_TRUE(modules.cycles.isEmpty()) << listed(modules.cycles);
    // SCREENS_USE is enough for alpha, because a_view.cpp lies under presentation/ and so counts
    // as screens.
    EXPECT_TRUE(modules.refusedIncludes.isEmpty()) << listed(modules.refusedIncludes);
    // The include in a_view.cpp is what makes beta a needed name; without it the name would be
    // listed here.
    EXPECT_TRUE(modules.unusedNames.isEmpty()) << listed(modules.unusedNames);
}

TEST(FeatureModulesCheck, FindsAFeatureIncludedFromBelowTheFeatures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeTree(dir, {{"src/core/format.h", "#pragma once\n#include \"features/alpha/domain/a.h\"\n"},
                    {"src/routing/router.h", "#pragma once\n#include \"routing/route.h\"\n"},
                    {"src/routing/route.h", "#pragma once\n\n#include \"features/beta/data/b_codec.h\"\n"},
                    // The screens table includes every feature, but no feature includes it.
                    {"src/routing/app_screens.h", "#include \"features/beta/presentation/b_screen.h\"\n"}});
    // The whole list is compared, so a finding from app_screens.h would fail the test too. The
    // order is fixed because the findings are sorted, which puts src/core before src/routing.
    EXPECT_EQ(listed(featureIncludesFromBelow(dir.path())),
              listed({QStringLiteral("src/core/format.h:2: #include \"features/alpha/domain/a.h\""),
                      QStringLiteral("src/routing/route.h:3 (included by features): #include \"features/beta/data/b_codec.h\"")}));
}
