// Filling the invoice editor from a supplier's file, with a fake reader and a fake file dialog.
#include "features/invoices/presentation/invoice_fill.h"

#include "core/data/local_entity_repository.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/snack_bar.h"
#include "features/invoices/data/invoice_reader.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/domain/partner_codec.h"
#include "features/partners/data/partner_repositories.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// Exercises the flow that fills a purchase invoice from a picked file, from the file dialog to the
// finished editor state. The file dialog and the reader are replaced through provider overrides,
// and a fixture holds the editor state that the flow reads and changes through two callbacks. A
// test sets the reader's draft or error, picks a file, then runs the flow while answering its
// dialogs by object name. It then checks the reader's records, the snack bar text, the stored
// partners and the state. Picking must come before filling, because the fake dialog only hands
// back the path left by the last pick.
const QString fillCompanyId = QStringLiteral("c1");
// Later than the draft's date of 1 March, so a date taken from the document can be told apart from
// today's.
const QDateTime fillNow(QDate(2027, 3, 10), QTime(9, 30));

// Answers the file dialog with one path.
class FillFile : public FileDialogs {
public:
    QString path;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return QString(); }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return path; }
};

// Answers every read with `draft`, or fails with `error`, and remembers what it was sent.
class FakeReader : public InvoiceReader {
public:
    InvoiceDraft draft;
    std::optional<QString> error;
    QString sentName;
    QString sentType;
    int reads = 0;
    QCoro::Task<InvoiceDraft> read(QString, QString fileName, InvoiceKind, QString mediaType, QByteArray) override
    {
        // Recorded before the error check, so a failed read still counts and leaves its name and
        // type behind.
        ++reads;
        sentName = fileName;
        sentType = mediaType;
        if (error)
            throw InvoiceReadException(*error);
        co_return draft;
    }
};

// The VAT switch decides whether the draft's total can match: without VAT the lines stay exempt.
Company fillCompany(bool chargesVat)
{
    Company company;
    company.id = fillCompanyId;
    company.isVatRegistered = chargesVat;
    company.vatNumber = chargesVat ? QStringLiteral("330123456") : QString();
    return company;
}

InvoiceDraft supplierDraft()
{
    InvoiceDraft draft;
    draft.partner = DraftPartner {QStringLiteral("Furra Sh.p.k."), QStringLiteral("810000001")};
    draft.number = QStringLiteral("INV-77");
    draft.date = QDateTime(QDate(2027, 3, 1), QTime(0, 0));
    DraftLine line;
    line.description = QStringLiteral("Miell");
    line.quantity = 2;
    line.unitPrice = 50;
    draft.lines = {line};
    // 2 × 50 gives 100 net, and 18% on top makes 118. A company that charges no VAT gets 100 from
    // the same line, which is what sets off the mismatch warning.
    draft.grossTotal = 118.00;
    return draft;
}

// Keeps its own shared pointers to the fakes and the partner repository that the page also gets,
// so a test can set them up beforehand and inspect them afterwards.
struct FillEditor {
    QTemporaryDir dir;
    std::shared_ptr<FillFile> dialogs = std::make_shared<FillFile>();
    std::shared_ptr<FakeReader> reader = std::make_shared<FakeReader>();
    std::shared_ptr<LocalEntityRepository<Partner>> partners =
        std::make_shared<LocalEntityRepository<Partner>>(std::make_shared<PartnerCodec>());
    std::unique_ptr<PageWindow> page;
    QWidget* screen = nullptr;
    InvoiceEditorState state = InvoiceEditorState::initial(InvoiceKind::purchase, false, fillNow);
    int redraws = 0;

    explicit FillEditor(bool chargesVat = true)
    {
        page = std::make_unique<PageWindow>(
            fillCompanyId, fillNow, 1000,
            std::vector<Override> {selectedCompanyProvider.overrideWithValue(std::optional<Company>(fillCompany(chargesVat))),
                                   fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
                                   invoiceReaderProvider.overrideWithValue(std::shared_ptr<InvoiceReader>(reader)),
                                   partnersRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Partner>>(partners)),
                                   appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("sq")))});
        screen = new QWidget;
        // Adding the screen to the layout gives it to the window, so the raw pointer is never
        // deleted here and is valid only as long as the page.
        page->window.layout()->addWidget(screen);
        page->window.show();
        state.loaded = true;
        // A line already in the form, on account 5900, shows whether a fill replaced the lines or
        // a cancel left them alone.
        InvoiceLine line;
        line.id = QStringLiteral("old");
        line.description = QStringLiteral("E vjetër");
        line.account = QStringLiteral("5900");
        state.lines = {line};
    }
    ~FillEditor() { partners->dispose(); }
    // Both callbacks capture this fixture, so the target must not outlive it. Every change goes
    // through the second one, which also counts it.
    FillTarget target()
    {
        return {[this]() -> const InvoiceEditorState& { return state; },
                [this](const std::function<void(InvoiceEditorState&)>& change) {
                    change(state);
                    ++redraws;
                }};
    }
    // Writes a real file of exactly the given size, since the flow gets only a path from the
    // dialog. The file is closed on return, before the flow opens it.
    void pickFile(const QString& name, qsizetype size)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        dialogs->path = file.fileName();
    }
    // Runs the flow; `answer` acts on each dialog as it opens, until it returns false.
    void fill(const std::function<bool(QDialog*)>& answer = {})
    {
        bool done = false;
        // The flow runs as a coroutine, so the loop below has to keep the event loop turning until
        // this callback sets the flag.
        QCoro::connect(fillFromFile(screen, target()), screen, [&done] { done = true; });
        while (!done) {
            // Waits for either outcome, because a flow may finish without opening any dialog, as
            // with an oversized file.
            ASSERT_TRUE(runEventsUntil([&] { return done || openDialog() != nullptr; }));
            if (done)
                break;
            QDialog* dialog = openDialog();
            // A dialog nobody answers is rejected, otherwise the flow would wait on it forever.
            if (!answer || !answer(dialog))
                dialog->reject();
            // Waits for this dialog to go away before looking again, so that it is not answered
            // twice.
            ASSERT_TRUE(runEventsUntil([&] { return done || openDialog() != dialog; }));
        }
    }
    QString message() const { return currentSnackBarText(screen); }
    QList<Partner> storedPartners() { return await(firstValueOf(partners->watch(fillCompanyId))); }
};

// Returns false when the button is missing, which makes the fill loop reject the dialog instead of
// hanging.
bool click(QDialog* dialog, const char* button)
{
    auto* target = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    if (!target)
        return false;
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

} // namespace

TEST(InvoiceFill, FilesOverFourMegabytesAreNotRead)
{
    // The limit is inclusive: a file of exactly the limit is read, and one byte more is refused
    // before the reader is called.
    FillEditor exact;
    exact.pickFile(QStringLiteral("scan.pdf"), readableFileBytes);
    exact.fill();
    EXPECT_EQ(exact.reader->reads, 1);

    FillEditor over;
    over.pickFile(QStringLiteral("photo.png"), readableFileBytes + 1);
    over.fill();
    EXPECT_EQ(over.reader->reads, 0);
    EXPECT_EQ(over.message(), QString::fromUtf8("PDF-ja është më e madhe se 4 MB."));
}

TEST(InvoiceFill, TheSentNameAndTypeFollowTheFile)
{
    struct Case {
        const char* picked;
        const char* sent;
        const char* type;
    };
    // The type is found whatever the case of the extension, while the sent name keeps its
    // capitals. In the second name the backslash and the control character each become an
    // underscore.
    for (const Case& c : {Case {"SCAN.JPG", "SCAN.JPG", "image/jpeg"}, Case {"a\\b\x07.pdf", "a_b_.pdf", "application/pdf"}}) {
        SCOPED_TRACE(c.picked);
        FillEditor editor;
        editor.pickFile(QString::fromLatin1(c.picked), 10);
        editor.fill();
        EXPECT_EQ(editor.reader->sentName, QString::fromLatin1(c.sent));
        EXPECT_EQ(editor.reader->sentType, QString::fromLatin1(c.type));
    }
}

TEST(InvoiceFill, ReadingFailuresAreTold)
{
    struct Case {
        const char* error;
        const char* message;
    };
    // A known code such as quota gets its own sentence, while another error is appended as it came
    // to the general message.
    for (const Case& c : {Case {"quota", "0 leximet e dokumenteve për këtë muaj janë shpenzuar. Kuota rifillon më 1."},
                          Case {"timeout", "PDF-ja nuk u lexua dot. timeout"}}) {
        SCOPED_TRACE(c.error);
        FillEditor editor;
        editor.reader->error = QString::fromLatin1(c.error);
        editor.pickFile(QStringLiteral("scan.pdf"), 10);
        editor.fill();
        EXPECT_EQ(editor.message(), QString::fromUtf8(c.message));
        EXPECT_FALSE(editor.state.reading);
    }
}

TEST(InvoiceFill, CancellingTheReviewChangesNothing)
{
    FillEditor editor;
    editor.reader->draft = supplierDraft();
    editor.pickFile(QStringLiteral("scan.pdf"), 10);
    // A copy, not a reference, so it still holds the old lines after the flow has run.
    const InvoiceEditorState before = editor.state;
    editor.fill([](QDialog* dialog) { return click(dialog, "reviewCancel"); });
    EXPECT_TRUE(editor.storedPartners().isEmpty());
    EXPECT_EQ(editor.state.lines, before.lines);
    EXPECT_EQ(editor.state.formGeneration, before.formGeneration);
}

TEST(InvoiceFill, ConfirmingStoresTheNewPartnerFillsTheFormAndAsksTheKind)
{
    // No VAT here, so the lines add up to 100 against the document's 118 and the review has to
    // warn.
    FillEditor editor(false);
    editor.reader->draft = supplierDraft();
    editor.pickFile(QStringLiteral("scan.pdf"), 10);
    QStringList seen;
    editor.fill([&seen](QDialog* dialog) {
        seen << dialog->objectName();
        if (dialog->objectName() == "draftReview") {
            EXPECT_EQ(dialog->findChild<QLabel*>("reviewPartner")->text(), QString::fromUtf8("Furra Sh.p.k. · I ri · do të krijohet"));
            EXPECT_EQ(dialog->findChild<QLabel*>("reviewLines")->text(), "1 rresht");
            auto* mismatch = dialog->findChild<QLabel*>("reviewMismatch");
            EXPECT_NE(mismatch, nullptr) << "every line is exempt for a company without VAT";
            // The lambda returns a bool, so a fatal assertion cannot be used in it; the check
            // keeps a missing label from being dereferenced.
            if (mismatch) {
                EXPECT_EQ(mismatch->text(), QString::fromUtf8("Rreshtat bëjnë 100,00\u00a0€; dokumenti thotë 118,00\u00a0€. Kontrolloji rreshtat."));
            }
            return click(dialog, "reviewFill");
        }
        // Any dialog other than the review is answered as the kind question; the recorded names
        // below prove that it was the only other one and came second.
        return click(dialog, "kind_purchaseAsset");
    });
    EXPECT_EQ(seen, (QStringList {"draftReview", "purchaseKind"}));

    const QList<Partner> stored = editor.storedPartners();
    // Fatal on purpose, since the lines below take the first element of the list.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().companyId, fillCompanyId);
    // The draft carries only a name and a number, so the country, kind and payment term are filled
    // in by the flow.
    EXPECT_EQ(stored.first().country, QString::fromUtf8("Kosovë"));
    EXPECT_EQ(stored.first().kind, PartnerKind::supplier);
    EXPECT_EQ(stored.first().paymentTermDays, 30);

    // The form must point at the partner that was stored, not at a separate copy with another id.
    EXPECT_EQ(editor.state.partner->id, stored.first().id);
    EXPECT_EQ(editor.state.supplierNumber, "INV-77");
    EXPECT_EQ(editor.state.date, QDateTime(QDate(2027, 3, 1), QTime(0, 0)));
    // One line means that the draft's line replaced the old one instead of being added after it.
    ASSERT_EQ(editor.state.lines.size(), 1);
    EXPECT_EQ(editor.state.lines.first().vatRate, VatRate::exempt);
    EXPECT_EQ(editor.state.docType, DocType::purchaseAsset);
    EXPECT_EQ(editor.state.lines.first().account, "0300") << "a line still on 5900 follows the new type";
    EXPECT_EQ(editor.state.formGeneration, 2) << "the fill and the type change";
}
