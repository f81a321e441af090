#pragma once
// Reads a produced PDF back with the command-line tools of poppler, qpdf and zbar, as a reader
// outside the program would. A missing tool skips the test on a developer's machine and fails it
// in CI (where CI is set), since scripts/install-deps installs them all.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace merivane::test {

class PdfProbe {
public:
    explicit PdfProbe(const QByteArray& pdf);

    // The tools are present (else the caller skips with missingTools()).
    static bool available();
    static QString missingTools();

    QString info() const;                 // pdfinfo
    QString fonts() const;                // pdffonts
    QString text(int first = 0, int last = 0, bool layout = true) const; // pdftotext, pages from..to (0: all)
    QString bbox() const;                 // pdftotext -bbox (XHTML with word boxes)
    QString check() const;                // qpdf --check, with its exit status on the last line
    int pages() const;
    QString pageSize() const;             // "595.28 x 841.89 pts (A4)"
    QImage page(int number, int dpi = 72) const; // pdftoppm
    QString qrCodes(int number, int dpi = 150) const; // zbarimg of a rendered page
    int imageCount() const;               // the images pdfimages -list finds (masks not counted)

    // The boxes of the words on page `number` (1-based) as pdftotext -bbox reports them.
    struct Word {
        QString text;
        double xMin, yMin, xMax, yMax;
    };
    std::vector<Word> words(int number) const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString run(const QString& program, const QStringList& arguments, int* status = nullptr) const;
};

} // namespace merivane::test

// Skips (or in CI fails) a test when the PDF tools are missing.
#define MERIVANE_REQUIRE_PDF_TOOLS()                                                                       \
    do {                                                                                                   \
        if (!::merivane::test::PdfProbe::available()) {                                                    \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                        \
                FAIL() << "PDF tools missing: " << ::merivane::test::PdfProbe::missingTools().toStdString(); \
            GTEST_SKIP() << "PDF tools missing: " << ::merivane::test::PdfProbe::missingTools().toStdString(); \
        }                                                                                                  \
    } while (false)
