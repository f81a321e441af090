// The documents page of a company with 20,000 files in 30 folders: the folder cards' counts, one
// search keystroke over every file, and filling the file list with a folder's or a search's files.
#include "core/l10n/app_l10n.h"
#include "features/documents/domain/document_listing.h"
#include "features/documents/presentation/documents_screen.h"

#include <QListView>

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

QList<DocumentFolder> ownFolders(int count)
{
    QList<DocumentFolder> folders;
    for (int i = 0; i < count; ++i)
        folders.append(DocumentFolder {QStringLiteral("f%1").arg(i), QStringLiteral("c1"), QStringLiteral("dosja-%1").arg(i),
                                       QStringLiteral("Dosja %1").arg(i), 106 + i});
    return folders;
}

// Spread over the six built-in folders and 24 own ones; one in five with a note.
QList<BusinessDocument> documents(int count, const QList<DocumentFolder>& folders)
{
    QList<BusinessDocument> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        BusinessDocument document;
        document.id = QStringLiteral("doc-%1").arg(i);
        document.companyId = QStringLiteral("c1");
        document.folder = folders.at(i % folders.size()).key;
        document.name = QStringLiteral("Fatura %1 e furnitorit %2.pdf").arg(i).arg(i % 300);
        document.path = QStringLiteral("c1/%1/%2-x.pdf").arg(document.folder, document.id);
        document.size = 1000 + i * 37;
        document.note = i % 5 == 0 ? QStringLiteral("Qiraja e muajit %1").arg(i % 12 + 1) : QString();
        document.uploadedByName = QStringLiteral("Arta Krasniqi");
        document.createdAt = QDateTime(QDate(2024, 1, 1).addDays(i % 700), QTime(i % 24, i % 60));
        all.append(document);
    }
    return all;
}

struct Company20000 {
    QList<DocumentFolder> folders = DocumentFolder::all(ownFolders(24));
    QList<BusinessDocument> files = documents(20000, folders);
    QList<BusinessDocument> sorted = newestFirst(files);
};

const Company20000& company()
{
    static const Company20000 data;
    return data;
}

} // namespace

static void BM_DocumentsFolderCards(benchmark::State& state)
{
    const Company20000& c = company();
    for (auto _ : state) {
        const QList<FolderSummary> cards = folderSummaries(c.folders, c.files);
        benchmark::DoNotOptimize(cards.size());
    }
}
BENCHMARK(BM_DocumentsFolderCards)->Unit(benchmark::kMillisecond);

static void BM_DocumentsNewestFirst(benchmark::State& state)
{
    const Company20000& c = company();
    for (auto _ : state) {
        const QList<BusinessDocument> sorted = newestFirst(c.files);
        benchmark::DoNotOptimize(sorted.size());
    }
}
BENCHMARK(BM_DocumentsNewestFirst)->Unit(benchmark::kMillisecond);

// One keystroke of a search at the top level: every file's name and note against the query.
static void BM_DocumentsSearchKeystroke(benchmark::State& state)
{
    const Company20000& c = company();
    for (auto _ : state) {
        const QList<BusinessDocument> listed = listedDocuments(c.sorted, std::nullopt, documentQuery(QStringLiteral("qiraja e muajit 1")));
        benchmark::DoNotOptimize(listed.size());
    }
}
BENCHMARK(BM_DocumentsSearchKeystroke)->Unit(benchmark::kMillisecond);

// The file list of a search matching every file, shown in a list view that lays it out.
static void BM_DocumentsFillFileList(benchmark::State& state)
{
    const Company20000& c = company();
    const auto l10n = lookupAppL10n(QStringLiteral("sq"));
    DocumentListModel model;
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(new DocumentRowDelegate(&view));
    view.resize(1100, 800);
    view.show();
    QHash<QString, QString> titles;
    for (const DocumentFolder& folder : c.folders)
        titles.insert(folder.key, folder.title);
    for (auto _ : state) {
        model.setRows(listedDocuments(c.sorted, std::nullopt, documentQuery(QStringLiteral("fatura"))), titles, {}, l10n);
        view.doItemsLayout();
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_DocumentsFillFileList)->Unit(benchmark::kMillisecond);
