#!/usr/bin/python3
"""The PDF reference: reportlab's document templates building the same two documents as the PDF kit
in merivane_compare, with the same fonts.

    reportlab_pdf.py fonts <folder>                 Inter as TrueType outlines into <folder>
    reportlab_pdf.py table <fonts> <out.pdf>        the 10,000-row report
    reportlab_pdf.py invoice <fonts> <logo> <out>   the one-page invoice
    reportlab_pdf.py check <ours.pdf> <theirs.pdf>  whether both have the same pages, words and fonts

reportlab embeds only TrueType outlines, and Debian's Inter comes with PostScript ones: "fonts"
redraws each glyph with quadratic curves once, before anything is timed."""
import os
import sys

INTER = "/usr/share/fonts/opentype/inter"
MONO = "/usr/share/fonts/truetype/jetbrains-mono"


def truetype_inter(folder):
    from fontTools.pens.cu2quPen import Cu2QuPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import TTFont, newTable

    for weight in ("Regular", "Bold"):
        font = TTFont(os.path.join(INTER, f"Inter-{weight}.otf"))
        order = font.getGlyphOrder()
        glyphs = font.getGlyphSet()
        glyf = newTable("glyf")
        glyf.glyphOrder = order
        glyf.glyphs = {}
        for name in order:
            pen = TTGlyphPen(glyphs)
            glyphs[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
            glyf[name] = pen.glyph()
        font["glyf"] = glyf
        font["loca"] = newTable("loca")
        maxp = newTable("maxp")
        maxp.tableVersion = 0x00010000
        for field in ("maxZones",):
            setattr(maxp, field, 1)
        for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                      "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
            setattr(maxp, field, 0)
        maxp.numGlyphs = len(order)
        font["maxp"] = maxp
        post = font["post"]
        post.formatType = 2.0
        post.extraNames = []
        post.mapping = {}
        post.glyphOrder = order
        font["head"].glyphDataFormat = 0
        for table in ("CFF ", "VORG"):
            if table in font:
                del font[table]
        font.sfntVersion = "\000\001\000\000"
        font.save(os.path.join(folder, f"Inter-{weight}.ttf"))


def register(folder):
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont

    pdfmetrics.registerFont(TTFont("Inter", os.path.join(folder, "Inter-Regular.ttf")))
    pdfmetrics.registerFont(TTFont("Inter-Bold", os.path.join(folder, "Inter-Bold.ttf")))
    pdfmetrics.registerFont(TTFont("Mono", os.path.join(MONO, "JetBrainsMono-Regular.ttf")))
    pdfmetrics.registerFontFamily("Inter", normal="Inter", bold="Inter-Bold")


def numbered_canvas(footer_text):
    """A canvas that holds its pages back until the end, so that each footer says "n/N"."""
    from reportlab.pdfgen import canvas

    class Numbered(canvas.Canvas):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, **kwargs)
            self._pages = []

        def showPage(self):
            self._pages.append(dict(self.__dict__))
            self._startPage()

        def save(self):
            count = len(self._pages)
            for state in self._pages:
                self.__dict__.update(state)
                width, _ = self._pagesize
                self.setStrokeColorRGB(0.8, 0.8, 0.8)
                self.setLineWidth(0.5)
                self.line(40, 52, width - 40, 52)
                self.setFillColorRGB(30 / 255, 33 / 255, 36 / 255)
                self.setFont("Inter", 7.5)
                self.drawString(40, 42, footer_text)
                self.drawRightString(width - 40, 42, f"{self._pageNumber}/{count}")
                super().showPage()
            super().save()

    return Numbered


def report_rows():
    """The report's head and rows, as merivane_compare makes them."""
    head = [f"Kol. {c + 1}" for c in range(13)]
    rows = []
    for r in range(10000):
        row = [f"{r % 28 + 1:02d}.03.2026", f"Partneri {r % 97} SH.P.K.", f"Fatura F-{r}"]
        row += [f"{r * c % 1000},{c * 7 % 100:02d} €" for c in range(3, 13)]
        rows.append(row)
    return head, rows


def table(out):
    """The report as a reportlab user who knows its tables lays it out: one Table per page, cut
    before layout to the rows a page holds, each row's height given. One long table would be split
    at every page break, each split making a table of all the rows still to come, so its cost grows
    with rows × pages; tables of one page are laid out once and never split."""
    from reportlab.lib.pagesizes import A4, landscape
    from reportlab.platypus import PageBreak, SimpleDocTemplate, Table, TableStyle

    head, rows = report_rows()
    size = landscape(A4)
    doc = SimpleDocTemplate(out, pagesize=size, leftMargin=40, rightMargin=40, topMargin=40, bottomMargin=60,
                            title="Kartela", creator="reportlab")
    unit = doc.width / (3 * 24 + 10 * 13)
    widths = [24 * unit] * 3 + [13 * unit] * 10
    style = TableStyle([("FONT", (0, 0), (-1, -1), "Inter", 8.5), ("FONT", (0, 0), (-1, 0), "Inter-Bold", 8.5),
                        ("ALIGN", (3, 0), (-1, -1), "RIGHT"), ("LINEBELOW", (0, 0), (-1, 0), 0.8, (0, 0, 0)),
                        ("LINEBELOW", (0, 1), (-1, -1), 0.4, (0, 0, 0)), ("LEFTPADDING", (0, 0), (-1, -1), 3),
                        ("RIGHTPADDING", (0, 0), (-1, -1), 3), ("TOPPADDING", (0, 0), (-1, -1), 3),
                        ("BOTTOMPADDING", (0, 0), (-1, -1), 3)])
    row_height = 8.5 * 1.2 + 6
    # The frame of a SimpleDocTemplate keeps 6 points of padding on each side.
    per_page = int((doc.height - 12) // row_height) - 1
    story = []
    for start in range(0, len(rows), per_page):
        if story:
            story.append(PageBreak())
        part = [head] + rows[start:start + per_page]
        story.append(Table(part, colWidths=widths, rowHeights=[row_height] * len(part), style=style))
    doc.build(story, canvasmaker=numbered_canvas("Merivane · gjeneruar më 14.12.2026 10:00"))


def invoice(logo, out):
    from reportlab.graphics.barcode.qr import QrCodeWidget
    from reportlab.graphics.shapes import Drawing
    from reportlab.lib.pagesizes import A4
    from reportlab.lib.styles import ParagraphStyle
    from reportlab.platypus import Image, Paragraph, SimpleDocTemplate, Spacer, Table

    text = ParagraphStyle("text", fontName="Inter", fontSize=10, leading=13)
    title = ParagraphStyle("title", parent=text, fontName="Inter-Bold", fontSize=18, leading=22, alignment=2)
    number = ParagraphStyle("number", parent=text, fontName="Mono", alignment=2)
    width = A4[0] - 80
    head = Table([[Image(logo, width=120, height=48), [Paragraph("FATURË", title), Paragraph("F-2026-0042", number)]]],
                 colWidths=[width / 2, width / 2])
    parties = Table([[Paragraph("<b>Shitësi</b><br/>Dardania Tregti SH.P.K.<br/>NUI 811000001 · Prishtinë", text),
                      Paragraph("<b>Blerësi</b><br/>Alfa Trade SH.P.K.<br/>NUI 811234567 · Prizren", text)]],
                    colWidths=[width / 2, width / 2])
    lines = [["Përshkrimi", "Sasia", "Çmimi", "TVSH", "Totali"]]
    for l in range(12):
        lines.append([f"Artikulli {l + 1} me përshkrim", str(l + 1), f"{l * 3 + 10},00 €", "18%", f"{(l + 1) * (l * 3 + 10)},00 €"])
    lines += [["", "", "", "Pa TVSH", "1.040,00 €"], ["", "", "", "TVSH", "187,20 €"], ["", "", "", "Gjithsej", "1.227,20 €"]]
    share = width / 79
    table = Table(lines, colWidths=[40 * share, 8 * share, 11 * share, 9 * share, 11 * share],
                  style=[("FONT", (0, 0), (-1, -1), "Inter", 10), ("FONT", (0, 0), (-1, 0), "Inter-Bold", 10),
                         ("FONT", (0, -1), (-1, -1), "Inter-Bold", 10), ("ALIGN", (1, 0), (-1, -1), "RIGHT"),
                         ("LINEBELOW", (0, 0), (-1, 0), 0.8, (0, 0, 0)), ("LINEBELOW", (0, 1), (-1, 12), 0.4, (0, 0, 0))])
    qr = QrCodeWidget("https://example.com/verify?iic=0F3A2C9D1B7E4A6C8D0E2F4A6B8C0D2E&tin=811000001&crtd=2026-03-05T10:00:00+01:00&ord=42&prc=1227.20",
                      barLevel="M", barBorder=2)
    x0, y0, x1, y1 = qr.getBounds()
    code = Drawing(90, 90, transform=[90 / (x1 - x0), 0, 0, 90 / (y1 - y0), 0, 0])
    code.add(qr)
    doc = SimpleDocTemplate(out, pagesize=A4, leftMargin=40, rightMargin=40, topMargin=40, bottomMargin=60,
                            title="Fatura F-2026-0042", creator="reportlab")
    doc.build([head, Spacer(1, 16), parties, Spacer(1, 16), table, Spacer(1, 16), code],
              canvasmaker=numbered_canvas("Merivane"))


def check(ours, theirs):
    """One line saying whether two documents have the same number of pages, the same words on each
    page and the same font families (poppler's pdftotext and pdffonts read them)."""
    import re
    import subprocess

    def pages(path):
        text = subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], capture_output=True, check=True).stdout.decode()
        return [sorted(page.split()) for page in text.split("\f")[:-1]]

    def fonts(path):
        listing = subprocess.run(["pdffonts", path], capture_output=True, check=True).stdout.decode().splitlines()[2:]
        # The faces embedded: a standard font named but never drawn with (reportlab names
        # Helvetica in every file) is no font of the document.
        names = {re.sub(r"^[A-Z]{6}\+", "", line.split()[0]) for line in listing if line.strip() and line.split()[-5] == "yes"}
        # A face's name as each writer spells it: "Inter-Regular", "Inter Regular", "Inter".
        return sorted({re.sub(r"[ ,-]?(Regular)?$", "", name).replace(" ", "-") for name in names})

    try:
        a, b = pages(ours), pages(theirs)
        fa, fb = fonts(ours), fonts(theirs)
    except (OSError, subprocess.CalledProcessError) as error:
        print(f"not checked ({error})")
        return
    differing = [n + 1 for n, (x, y) in enumerate(zip(a, b)) if x != y]
    words = "the same words on every page" if not differing and len(a) == len(b) else \
        f"other words on {len(differing)} pages (first {differing[0] if differing else '-'})"
    pages_said = f"the same {len(a)} pages" if len(a) == len(b) else f"{len(a)} pages against {len(b)}"
    fonts_said = f"the same fonts ({', '.join(fa)})" if fa == fb else f"fonts {', '.join(fa)} against {', '.join(fb)}"
    print(f"{pages_said}, {words}, {fonts_said}")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    command = sys.argv[1]
    if command == "fonts":
        truetype_inter(sys.argv[2])
        sys.exit(0)
    if command == "check":
        check(sys.argv[2], sys.argv[3])
        sys.exit(0)
    from measure import measure

    # The modules are imported before anything is timed, as a program imports them when it starts;
    # the fonts are read in the first run, as the PDF kit reads its fonts for its first document.
    import reportlab.graphics.barcode.qr  # noqa: F401
    import reportlab.platypus  # noqa: F401

    fonts = []

    def with_fonts(work):
        if not fonts:
            register(sys.argv[2])
            fonts.append(sys.argv[2])
        return work()

    if command == "table":
        measure(lambda: with_fonts(lambda: table(sys.argv[3])))
    else:
        measure(lambda: with_fonts(lambda: invoice(sys.argv[3], sys.argv[4])))
