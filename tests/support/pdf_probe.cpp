/*
 * Stores the PDF in a temporary directory and learns about it by running command-line tools on
 * that file and parsing what they print. The methods go through run, which starts a process and
 * returns its standard output; results are not cached, so each call pays for a new process.
 * Rendered pages land in the same directory, which is removed together with the probe.
 */
#include "support/pdf_probe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>


namespace merivane::test {

namespace {
// available() asks for all of these, so one missing tool makes the probe unavailable even to a
// test that would not use it.
const QStringList tools{"pdfinfo", "pdffonts", "pdftotext", "pdftoppm", "pdfimages", "qpdf", "zbarimg"};
}

bool PdfProbe::available() { return missingTools().isEmpty(); }

QString PdfProbe::missingTools()
{
    QStringList missing;
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    return missing.join(QStringLiteral(", "));
}

PdfProbe::PdfProbe(const QByteArray& pdf)
{
    path_ = dir_.filePath(QStringLiteral("probe.pdf"));
    // The file is closed when the constructor ends, so the bytes are on disk before a tool opens
    // the path.
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly))
        file.write(pdf);
}

QString PdfProbe::run(const QString& program, const QStringList& arguments, int* status) const
{
    QProcess process;
    // Warnings on standard error stay out of the returned text, which the callers parse.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    // A crashed tool reports -1, which keeps it apart from the tool's own exit codes.
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfProbe::info() const { return run(QStringLiteral("pdfinfo"), {path_}); }
QString PdfProbe::fonts() const { return run(QStringLiteral("pdffonts"), {path_}); }

QString PdfProbe::text(int first, int last, bool layout) const
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    // A bound of 0 is left out and pdftotext uses its own default: text(2, 2) passes -f 2 -l 2,
    // text(2) reads from page 2 to the end.
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        args << QStringLiteral("-l") << QString::number(last);
    args << path_ << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

QString PdfProbe::bbox() const { return run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path_, QStringLiteral("-")}); }

QString PdfProbe::check() const
{
    int status = 0;
    const QString out = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path_}, &status);
    return out + QStringLiteral("\nstatus %1").arg(status);
}

int PdfProbe::pages() const
{
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    // Without a match the capture is empty and the count is 0, so unreadable output shows up as no
    // pages.
    return pages.match(info()).captured(1).toInt();
}

QString PdfProbe::pageSize() const
{
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([^\n]+))"));
    return size.match(info()).captured(1).trimmed();
}

QImage PdfProbe::page(int number, int dpi) const
{
    const QString prefix = dir_.filePath(QStringLiteral("page%1-%2").arg(number).arg(dpi));
    // With -singlefile the tool adds no page number to the name, so the image is found at the
    // prefix plus ".png". Page and resolution are part of the prefix, so renderings at different
    // resolutions don't overwrite each other.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
        QString::number(dpi), QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"), QString::number(number),
        path_, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

QString PdfProbe::qrCodes(int number, int dpi) const
{
    const QImage image = page(number, dpi);
    const QString png = dir_.filePath(QStringLiteral("qr%1.png").arg(number));
    image.save(png);
    return run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png}).trimmed();
}

int PdfProbe::imageCount() const
{
    // One row per image after two heading lines; an image's transparency is a row of type "smask".
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path_}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int images = 0;
    // The type is the third column; simplified() first reduces the padding to single spaces so
    // that section() can count columns.
    for (qsizetype i = 2; i < lines.size(); ++i)
        images += lines[i].simplified().section(QLatin1Char(' '), 2, 2) == QLatin1String("image");
    return images;
}

std::vector<PdfProbe::Word> PdfProbe::words(int number) const
{
    std::vector<Word> result;
    QXmlStreamReader xml(bbox());
    // Pages carry no number in this output, so they are counted as they start, from 1. A number
    // beyond the last page gives an empty list.
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word") && page == number) {
            const auto a = xml.attributes();
            Word w{QString(), a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble(),
                a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()};
            // Reads on to the word's end tag, after the box has been taken from the start tag.
            w.text = xml.readElementText();
            result.push_back(w);
        }
    }
    return result;
}

} // namespace merivane::test
