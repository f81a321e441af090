#pragma once
// ParsedImport: what an import parser made of a table, the records it recognised and how many rows
// it skipped. Every importer returns it, so the import dialog can preview any of them.
#include <QList>

namespace merivane {

template <class T>
struct ParsedImport {
    QList<T> records;
    int skipped = 0;
};

} // namespace merivane
