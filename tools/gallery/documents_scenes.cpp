/*
 * Renders the documents page with fixed sample data, either to an image or as an open window. A
 * temporary store is filled first, then handed to a provider container next to a fixed clock, one
 * company and one invoice, and the page is built on that container. The chosen scene then drives
 * the page as a user would, by opening a folder, typing a search or showing progress. The order
 * matters: the samples and overrides must be in place before the page reads them.
 */
#include "tools/gallery/documents_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/app_theme.h"
#include "features/companies/data/companies_repository.h"
#include "features/documents/data/documents_repository.h"
#include "features/documents/presentation/documents_screen.h"
#include "features/invoices/data/invoice_repositories.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace merivane;

namespace {

// Ties the sample files, the added folder, the invoice and the selected company together; they
// must share this id to belong to the same company.
const QString documentsCompany = QStringLiteral("gallery-company");
const QDateTime sceneNow(QDate(2026, 3, 14), QTime(10, 30));

// A clock that moves on by an hour at every reading, so the files have upload times of their own.
class SteppingClock : public Clock {
public:
    // Each reading changes the result, so step_ is mutable under a const method. With the scene at
    // 14 March 2026 10:30, the first call gives 2 February 10:30, the second 11:30.
    QDateTime now() const override { return start_.addSecs(3600 * step_++); }

private:
    QDateTime start_ = sceneNow.addDays(-40);
    mutable int step_ = 0;
};

// Plain literals in UTF-8; an empty note means the file gets none.
struct SampleFile {
    const char* folder;
    const char* name;
    int kilobytes;
    const char* note;
};

// Each upload is waited for before the next starts, so the stepping clock is read in the order of
// the table.
void uploadSamples(DocumentsRepository& store)
{
    const SampleFile files[] {
        {"shitje", "Fatura 2026-014 Rruga Company.pdf", 182, ""},
        {"shitje", "Shitjet e shkurtit.xlsx", 46, ""},
        {"blerje", "Faturë blerje Furnizuesi.pdf", 240, "Pagesa me 30 ditë"},
        {"blerje", "SCAN_0042.JPG", 1930, ""},
        {"tjera", "Kontrata e qirasë 2026.docx", 38, "Qiraja e janarit, e nënshkruar nga të dyja palët"},
        {"tjera", "Ekstrakti bankar shkurt.csv", 12, ""},
        {"tjera", "Arkivi 2025.zip", 14800, ""},
        {"z-raporti", "Z-raporti 13.03.png", 320, ""},
        {"zyra", "Certifikata ATK.pdf", 96, ""},
    };
    for (const SampleFile& file : files) {
        DocumentUpload upload;
        // The content is filler of the stated size, so only sizes and names vary: 182 gives
        // 186,368 bytes.
        upload.bytes = QByteArray(file.kilobytes * 1024, 'x');
        upload.companyId = documentsCompany;
        upload.folder = QString::fromLatin1(file.folder);
        upload.name = QString::fromUtf8(file.name);
        upload.mime = mimeOfName(upload.name);
        upload.uploadedBy = QStringLiteral("u1");
        upload.uploadedByName = QStringLiteral("Arta Krasniqi");
        BusinessDocument document = QCoro::waitFor(store.upload(upload));
        const QString note = QString::fromUtf8(file.note);
        // The note and the invoice link are set on the document the store returned, then saved by
        // a second call. Three of the nine files get it: the 2026-014 invoice for its link, the
        // purchase invoice and the lease for their notes.
        if (!note.isEmpty() || document.name.startsWith(QLatin1String("Fatura 2026-014"))) {
            document.note = note;
            if (document.name.startsWith(QLatin1String("Fatura 2026-014")))
                document.linkedInvoiceId = QStringLiteral("gallery-invoice");
            QCoro::waitFor(store.update(document));
        }
    }
    QCoro::waitFor(store.addFolder(DocumentFolder {QStringLiteral("f1"), documentsCompany, QStringLiteral("zyra"), QStringLiteral("Zyra 2026"), 106}));
}

} // namespace

QStringList documentsSceneNames()
{
    return {QStringLiteral("documents-grid"), QStringLiteral("documents-folder"), QStringLiteral("documents-search"),
            QStringLiteral("documents-progress")};
}

int runDocumentsScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    if (!isKnownScene(documentsSceneNames(), scene))
        return 2;
    // Declared first so that it is destroyed last: the directory is removed only after the window,
    // the container and the store are gone.
    QTemporaryDir dir;
    auto preferences = scenePreferences(dir, lang);
    applySceneTheme(theme);
    auto store = std::make_shared<LocalDocumentsRepository>(std::make_shared<SteppingClock>(), dir.path());
    uploadSamples(*store);
    // The id must equal the one uploadSamples links to, or the linked document would point at no
    // invoice in the list.
    Invoice invoice;
    invoice.id = QStringLiteral("gallery-invoice");
    invoice.companyId = documentsCompany;
    invoice.number = QStringLiteral("2026-014");
    // The page sees a clock fixed at sceneNow, while the store keeps its stepping one, so upload
    // times lie in the past of the page.
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(preferences), backendProvider.overrideWithValue(Backend::local),
                                 selectedCompanyIdProvider.overrideWith([] { return std::make_shared<SceneCompany>(documentsCompany); }),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(sceneNow))),
                                 documentsRepositoryProvider.overrideWithValue(std::shared_ptr<DocumentsRepository>(store)),
                                 invoicesStreamProvider.overrideWithValue(QList<Invoice> {invoice})});

    QWidget window;
    // Attached before the page is created and added, so the container is there when the page looks
    // for it.
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new DocumentsScreen;
    layout->addWidget(page);
    resizeTo(window, size);
    window.show();
    settle(300);
    if (scene == QLatin1String("documents-folder")) {
        page->openFolderWithKey(QStringLiteral("tjera"));
    } else if (scene == QLatin1String("documents-search")) {
        // "fatur" begins both "Fatura 2026-014" and "Faturë blerje", which lie in different
        // folders.
        page->findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("fatur"));
    } else if (scene == QLatin1String("documents-progress")) {
        page->openFolderWithKey(QStringLiteral("blerje"));
        // No upload runs here; the progress is set by hand, 2 of 5.
        page->setProgress(2, 5);
    }
    settle(300);
    return showOrWrite(window, out, SceneShot::window);
}
