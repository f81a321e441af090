#pragma once

// Reads the module declarations of the feature folders (the `merivane_feature(...)` line that opens
// each src/features/<feature>/CMakeLists.txt, see cmake/feature_modules.cmake) and the includes of
// the sources under a source root, and says what breaks them. Every finding is one line that starts
// with the file and line to change.

#include <QHash>
#include <QString>
#include <QStringList>

namespace merivane::architecture {

struct FeatureDeclaration {
    QString feature;
    QString file; // relative to the source root
    int line = 0;
    QStringList recordsUse;
    QStringList screensUse;
};

// A feature's modules: "records" (domain/, data/) and "screens" (presentation/, actions/, documents/).
QString moduleOfFolder(const QString& folder);

struct FeatureModules {
    QHash<QString, FeatureDeclaration> declarations; // by feature
    QHash<QString, QStringList> modules;              // by feature: the modules that hold a source file
    QStringList declarationErrors; // a folder without a declaration, an unknown name, a slip of form
    QStringList refusedIncludes;   // an include the declarations do not allow
    QStringList unusedNames;       // a declared name that no include needs
    QStringList misplacedFiles;    // a file built into another library than its folder's
    QStringList cycles;            // each cycle among the modules as their includes join them (a module's own
                                   // screens use its records), as "a.screens -> b.records -> a.screens"
};

// Checks the tree under `sourceRoot` (the folder that holds src/).
FeatureModules checkFeatureModules(const QString& sourceRoot);

// The includes of a feature from below every feature: from src/core, and from the router's headers
// that features include for navigation (and the routing headers those include), through which a
// feature would reach another unseen.
QStringList featureIncludesFromBelow(const QString& sourceRoot);

// The `merivane_feature(...)` lines written in a text file, in order (for the document that quotes them).
QStringList declarationLinesIn(const QString& path);

} // namespace merivane::architecture
