// The invoice editor's page: its widgets, made once when the editor opens and laid out in named
// parts (the header, the content and design views, the footer, the live preview), and their texts
// in the user's language. What the widgets show is set by the screen's refreshes.
#include "features/invoices/presentation/invoice_editor_page.h"

#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/button_spinner.h"
#include "core/widgets/controls.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/invoices/presentation/invoice_editor_screen.h"
#include "features/invoices/presentation/widgets/doc_type_blocks.h"
#include "features/invoices/presentation/widgets/invoice_paper.h"
#include "features/partners/presentation/partner_picker.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace merivane {

namespace {

// The send arrow of the icon font, which the shared icon list does not name.

QPushButton* segment(QWidget* parent, const char* name)
{
    // A checkable button flips its own check mark when clicked, and no button group ties the two
    // halves of a choice together, so both halves have to be set again from the editor state after
    // a click.
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("variant", QStringLiteral("segment"));
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A caption (and a line under it) beside a switch, in a box of the given width.
QWidget* switchBox(QLabel* caption, QLabel* help, AppSwitch* toggle, QWidget* parent)
{
    // The fixed width gives the word-wrapped labels a definite line length, and so a definite
    // height, when the box is placed in the flow of fields.
    auto* box = new QWidget(parent);
    box->setFixedWidth(360);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 8, 0, 8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    caption->setWordWrap(true);
    texts->addWidget(caption);
    // The help line is optional: the reverse charge row passes null and gets the caption alone,
    // while the purchase price row passes both labels.
    if (help) {
        help->setWordWrap(true);
        texts->addWidget(help);
    }
    row->addLayout(texts, 1);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    return box;
}

// Used both for the corners of the paper and for the shape of its shadow; the two must stay equal
// or the shadow would show a different outline at the corners.
constexpr double paperCornerRadius = 8;

// Blurs an 8-bit coverage image in place: three passes of a running box of 2 * reach + 1 pixels
// across and then down, which is close to a Gaussian blur.
void blurCoverage(QImage& image, int reach)
{
    // Works on one byte per pixel, so the image must be in an 8-bit format. Blurring rows and then
    // columns gives the same spread as a square box at far less cost, and the running sum makes
    // the time independent of the reach. A reach of 0 gives a span of 1 and leaves the image as it
    // was.
    const int w = image.width();
    const int h = image.height();
    const int span = 2 * reach + 1;
    // One buffer serves both directions, so it is as long as the longer side. The copy is needed
    // because results are written over the source, while the sliding window still has to subtract
    // original values of pixels already overwritten.
    std::vector<int> line(size_t(std::max(w, h)));
    // Blurs `count` lines of `length` pixels each; `at(i, k)` returns the address of pixel k on
    // line i, so the same code runs along rows or columns depending on the function passed in.
    const auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < length; ++k)
                line[size_t(k)] = *at(i, k);
            // The sum starts as the window around pixel 0. Positions outside the line count as 0
            // but the divisor stays the full span, so coverage fades towards the image's edges
            // instead of being repeated there.
            int sum = 0;
            for (int k = -reach; k <= reach; ++k)
                sum += k >= 0 && k < length ? line[size_t(k)] : 0;
            // The sum never exceeds 255 times the span, so the quotient fits a byte.
            for (int k = 0; k < length; ++k) {
                *at(i, k) = uchar(sum / span);
                // Moves the window one pixel on for the next k. With a reach of 2, the window at k
                // = 0 covers -2 to 2; adding pixel 3 and dropping -2 makes it -1 to 3, which is
                // right for k = 1. Either end may lie outside the line and then counts as 0, as in
                // the first sum.
                const int in = k + reach + 1;
                const int out = k - reach;
                sum += (in < length ? line[size_t(in)] : 0) - (out >= 0 ? line[size_t(out)] : 0);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        // Pixels are addressed through scanLine because image rows may be padded, so the width is
        // not a reliable distance from one row to the next.
        pass(h, w, [&](int y, int x) { return image.scanLine(y) + x; });
        // The arguments change places here: the line is now a column x, and the position along it
        // is the row y.
        pass(w, h, [&](int x, int y) { return image.scanLine(y) + x; });
    }
}

// The paper on screen with its soft shadow, drawn in the room the sheet leaves below and beside
// the paper from an image made once for each size: a graphics effect would draw the whole paper
// again and blur it at every repaint, and each key typed in the form repaints the paper.
class PaperSheet : public QWidget {
public:
    // Left, top, right and bottom, in logical pixels. sheetAround uses these as layout margins,
    // which is what keeps the paper off the shadow's area; whatever part of the shadow reaches
    // past them is cut at the widget's edge.
    static constexpr QMargins shadowRoom {4, 0, 12, 18};

    PaperSheet(InvoicePaper* paper, QWidget* parent)
        : QWidget(parent)
        , paper_(paper)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The shadow is made in device pixels so that it stays sharp on scaled screens: a sheet of
        // 400 by 500 at a ratio of 1.5 needs an image of 600 by 750.
        const qreal dpr = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * dpr).toSize();
        // Moves the page rectangle by the paper's position, from the paper's coordinates into
        // those of this sheet, where the shadow is drawn.
        const QRectF page = paper_->pageRect().translated(paper_->pos());
        // The image is made again when the sheet's pixel size or the page's place in it changes.
        // The first paint always gets here with a null image, whose size is empty. Anything else
        // that shadowFor comes to depend on must be added to this test, or a stale shadow stays on
        // screen.
        if (shadow_.size() != pixels || shadowedPage_ != page) {
            shadow_ = shadowFor(pixels, dpr, page);
            shadowedPage_ = page;
        }
        QPainter painter(this);
        // Limits the drawing to the part being repainted, so a small change in the paper does not
        // copy the whole shadow again. The paper is a child widget and is painted afterwards, on
        // top of this.
        painter.setClipRegion(event->region());
        painter.drawImage(rect(), shadow_);
    }

private:
    // Black at 8 % under the page moved 6 pixels down, blurred by about 6 pixels.
    QImage shadowFor(QSize pixels, qreal dpr, const QRectF& page) const
    {
        // One byte of alpha per pixel is the layout that blurCoverage steps through.
        QImage coverage(pixels, QImage::Format_Alpha8);
        // A new QImage has undefined contents, so it must be cleared before a shape is drawn into
        // it.
        coverage.fill(0);
        {
            // The inner block ends this painter before the blur writes to the pixels directly; an
            // image must not be changed that way while a painter is active on it.
            QPainter painter(&coverage);
            painter.setRenderHint(QPainter::Antialiasing);
            // From here on the shape is given in logical pixels, like the page rectangle, and the
            // painter scales it to the image.
            painter.scale(dpr, dpr);
            QPainterPath shape;
            shape.addRoundedRect(page.translated(0, 6), paperCornerRadius, paperCornerRadius);
            // An alpha of 20 out of 255 is about 0.078, the 8 % named above; the blur spreads this
            // value and does not raise it.
            painter.fillPath(shape, QColor(0, 0, 0, 20));
        }
        // The blur counts image pixels, so its reach grows with the screen's ratio: 6 at a ratio
        // of 1, 9 at 1.5. Three passes carry the edge out by up to three times that, ever more
        // faintly.
        blurCoverage(coverage, int(std::lround(6 * dpr)));
        QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter painter(&shadow);
            // Source mode replaces the target's pixels, alpha included, instead of blending with
            // what is there.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // An Alpha8 image is drawn as black with its coverage as alpha.
            painter.drawImage(0, 0, coverage);
        }
        // Set last on purpose: with the ratio already in place, the painter above would work in
        // logical pixels and draw the coverage image enlarged.
        shadow.setDevicePixelRatio(dpr);
        return shadow;
    }

    // The sheet keeps a plain pointer and its constructor does not adopt the paper; sheetAround
    // makes the paper a child through the layout. The paper must not be deleted while the sheet
    // can still be painted.
    InvoicePaper* paper_;
    // The page rectangle that shadow_ was drawn for; the two are set together in paintEvent.
    QRectF shadowedPage_;
    QImage shadow_;
};

TextFormField* field(QWidget* parent, const char* name, int width)
{
    auto* input = new TextFormField(parent);
    input->setObjectName(QString::fromLatin1(name));
    input->setFixedWidth(width);
    return input;
}

} // namespace

QWidget* sheetAround(InvoicePaper* paper, QWidget* parent)
{
    // Adding the paper to the sheet's layout makes it a child of the sheet, so it may be passed in
    // without a parent and is deleted along with the sheet.
    auto* sheet = new PaperSheet(paper, parent);
    sheet->setObjectName(QStringLiteral("invoiceSheet"));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(PaperSheet::shadowRoom);
    layout->addWidget(paper);
    paper->setCornerRadius(paperCornerRadius);
    return sheet;
}

QScrollArea* framelessScroll(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport. With the horizontal bar switched off below,
    // content whose minimum width is larger would be cut off without a way to scroll to it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    // The scroll area takes ownership of the content, which is why callers can create it without a
    // parent.
    scroll->setWidget(content);
    return scroll;
}

// Has to run once, before retranslate or anything else that uses the widget pointers. A second run
// would also add a second set of buttons to saveButtons_ and issueButtons_.
void InvoiceEditorScreen::makePage()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    outer->addWidget(stack_);

    // The editor: the form and, on wide pages, the live preview beside it.
    auto* editor = new QWidget(stack_);
    // The page takes the width up to its maximum; what is left beyond that goes to the two
    // stretches in equal parts, which keeps the page centred in a wide window.
    auto* centre = new QHBoxLayout(editor);
    centre->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget(editor);
    page->setMaximumWidth(maxPageWidth);
    centre->addStretch(0);
    centre->addWidget(page, 1);
    centre->addStretch(0);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(24);
    formScroll_ = framelessScroll(makeForm(), page);
    // Form and preview share the width 6 to 5: of 1124 pixels, 24 are spacing, and the rest splits
    // into 600 and 500 if the contents' minimum widths allow it.
    columns->addWidget(formScroll_, 6);
    columns->addWidget(makeLivePreview(page), 5);
    // A hidden widget takes no room in the layout, so until the preview is shown the form has the
    // whole width.
    previewColumn_->hide();
    stack_->addWidget(editor);
    addKeys(editor);
}

QWidget* InvoiceEditorScreen::makeForm()
{
    // Created before the parts below because several of them take formColumn_ as their parent. It
    // has no parent itself until makePage puts it into the scroll area.
    formColumn_ = new QWidget;
    formColumn_->setObjectName(QStringLiteral("editorForm"));
    auto* form = new QVBoxLayout(formColumn_);
    form->setSpacing(16);
    form->addWidget(makeHeader());
    form->addWidget(makeViewToggle());
    form->addWidget(makeContentView());
    form->addWidget(makeDesignView());
    form->addLayout(makeFooter());
    // Takes up the spare height when the form is shorter than the viewport, so that the parts stay
    // together at the top.
    form->addStretch();
    return formColumn_;
}

// Called once for the header and once for the footer. Both buttons go into saveButtons_, so texts
// can be set for the pair; the header's comes first, and the shortcut in addKeys reads its enabled
// state from that one.
QPushButton* InvoiceEditorScreen::makeSaveButton(const char* name)
{
    auto* button = new QPushButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // The click handler does not wait for the coroutine. Tying it to the screen with an empty
    // continuation means that nothing further is done here when it ends.
    connect(button, &QPushButton::clicked, this, [this] { QCoro::connect(save(false), this, [] {}); });
    saveButtons_.push_back(button);
    return button;
}

// The counterpart of makeSaveButton: it runs the same save coroutine with true, and its buttons
// are kept in a list of their own because they also get an icon and depend on issuable_ in
// addKeys.
QPushButton* InvoiceEditorScreen::makeIssueButton(const char* name)
{
    auto* button = new QPushButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("variant", QStringLiteral("filled"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { QCoro::connect(save(true), this, [] {}); });
    issueButtons_.push_back(button);
    return button;
}

QWidget* InvoiceEditorScreen::makeHeader()
{
    fillButton_ = new QPushButton;
    fillButton_->setObjectName(QStringLiteral("fillFromFile"));
    fillButton_->setAutoDefault(false);
    fillSpinner_ = new ButtonSpinner(fillButton_, 16, AppTheme::of(this).colors().primary);
    fillSpinner_->hide();
    // fillTarget() is evaluated at the click, not when the button is made. The QPointer becomes
    // null if the screen is destroyed, so the coroutine can notice that after a wait.
    connect(fillButton_, &QPushButton::clicked, this, [this] { QCoro::connect(fillFromFile(QPointer<QWidget>(this), fillTarget()), this, [] {}); });
    previewButton_ = new QPushButton;
    previewButton_->setObjectName(QStringLiteral("previewButton"));
    previewButton_->setAutoDefault(false);
    connect(previewButton_, &QPushButton::clicked, this, &InvoiceEditorScreen::openPreview);
    // The back action leads to the list that matches the document: sales for a sale, purchases for
    // every other kind.
    const AppRoute list = kind_ == InvoiceKind::sale ? AppRoute::sales : AppRoute::purchases;
    header_ = new PageHeader(QString(), QString(),
                             [this, list] {
                                 // Without a provider container there is no router to ask, and the
                                 // back action then does nothing.
                                 if (ProviderContainer* container = providerContainerOf(this))
                                     container->read(goRouterProvider)->goNamed(toName(list));
                             },
                             {fillButton_, previewButton_, makeSaveButton("saveButton"), makeIssueButton("issueButton")}, formColumn_);
    return header_;
}

QWidget* InvoiceEditorScreen::makeViewToggle()
{
    toggle_ = new QWidget(formColumn_);
    auto* toggleRow = new QHBoxLayout(toggle_);
    toggleRow->setContentsMargins(0, 0, 0, 0);
    toggleRow->setSpacing(4);
    contentSegment_ = segment(toggle_, "contentView");
    designSegment_ = segment(toggle_, "designView");
    toggleRow->addWidget(contentSegment_);
    toggleRow->addWidget(designSegment_);
    toggleRow->addStretch();
    // The segments do not show or hide the views themselves; they record the choice in the state
    // through change, like the other inputs of the form.
    connect(contentSegment_, &QPushButton::clicked, this, [this] { change([](InvoiceEditorState& s) { s.showDesign = false; }); });
    connect(designSegment_, &QPushButton::clicked, this, [this] { change([](InvoiceEditorState& s) { s.showDesign = true; }); });
    return toggle_;
}

QWidget* InvoiceEditorScreen::makeContentView()
{
    contentView_ = new QWidget(formColumn_);
    contentView_->setObjectName(QStringLiteral("contentViewPage"));
    auto* content = new QVBoxLayout(contentView_);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(16);
    // There are no type chips after this method, so the pointer must be tested before use until
    // something sets it.
    typeChips_ = nullptr;
    typeCaption_ = styledLabel(QString(), "labelLarge", "muted", contentView_);
    typeCaption_->setObjectName(QStringLiteral("typeCaption"));
    typeCaption_->hide();
    content->addWidget(typeCaption_);
    content->addWidget(makeFieldsCard());
    // Empty at first; what is added to it appears between the fields card and the introduction.
    cardsHolder_ = new QVBoxLayout;
    cardsHolder_->setContentsMargins(0, 0, 0, 0);
    content->addLayout(cardsHolder_);
    intro_ = new TextFormField(contentView_);
    intro_->setObjectName(QStringLiteral("introField"));
    connect(intro_, &TextFormField::textEdited, this, [this](const QString& text) { change([text](InvoiceEditorState& s) { s.intro = text; }); });
    content->addWidget(intro_);
    content->addWidget(makeLinesCard());
    content->addLayout(makeNoteBox());
    return contentView_;
}

QVBoxLayout* InvoiceEditorScreen::makeNoteBox()
{
    noteLabel_ = styledLabel(QString(), "labelLarge", "muted", contentView_);
    note_ = new QPlainTextEdit(contentView_);
    note_->setObjectName(QStringLiteral("noteField"));
    // Tab moves on to the next field, as in the single-line inputs, instead of putting a tab
    // character into the note.
    note_->setTabChangesFocus(true);
    // Room for two lines of text plus 24 pixels for frame and padding; a line spacing of 18 gives
    // a height of 60. Longer notes scroll inside the box.
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 2 + 24);
    // textChanged also fires when the program sets the text, not just when the user types.
    // Comparing with the state first stops a refresh that writes the stored note into the box from
    // causing another change.
    connect(note_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = note_->toPlainText();
        if (text != state_.note)
            change([text](InvoiceEditorState& s) { s.note = text; });
    });
    auto* noteBox = new QVBoxLayout;
    noteBox->setSpacing(6);
    noteBox->addWidget(noteLabel_);
    noteBox->addWidget(note_);
    return noteBox;
}

QWidget* InvoiceEditorScreen::makeDesignView()
{
    designView_ = new QWidget(formColumn_);
    designView_->setObjectName(QStringLiteral("designViewPage"));
    // The layout installs itself on the widget, which then owns it, so its pointer need not be
    // kept; the next lines reach it through layout(). The view stays empty and hidden here.
    new QVBoxLayout(designView_);
    designView_->layout()->setContentsMargins(0, 0, 0, 0);
    designView_->layout()->setSpacing(16);
    designView_->hide();
    return designView_;
}

QHBoxLayout* InvoiceEditorScreen::makeFooter()
{
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(makeSaveButton("saveBottom"));
    bottom->addWidget(makeIssueButton("issueBottom"));
    return bottom;
}

QWidget* InvoiceEditorScreen::makeLivePreview(QWidget* page)
{
    previewColumn_ = new QWidget(page);
    previewColumn_->setObjectName(QStringLiteral("livePreview"));
    auto* preview = new QVBoxLayout(previewColumn_);
    preview->setContentsMargins(0, 24, 0, 0);
    preview->setSpacing(10);
    previewCaption_ = styledLabel(QString(), "labelMedium", "muted", previewColumn_);
    preview->addWidget(previewCaption_);
    auto* paperHolder = new QWidget;
    auto* paperLayout = new QVBoxLayout(paperHolder);
    paperLayout->setContentsMargins(0, 0, 0, 6); // with the sheet's room for its shadow: 4, 0, 12 and 24
    // Begins with an empty invoice and company and no optional parts, so there is a paper to lay
    // out before any data is shown in it.
    livePaper_ = new InvoicePaper(Invoice{}, Company{}, std::nullopt, std::nullopt);
    livePaper_->setObjectName(QStringLiteral("livePaper"));
    paperLayout->addWidget(sheetAround(livePaper_, paperHolder));
    paperLayout->addStretch();
    preview->addWidget(framelessScroll(paperHolder, previewColumn_), 1);
    return previewColumn_;
}

// The keys of every form: Ctrl+S saves the draft, Ctrl+Enter issues where issuing is offered;
// each does what its button does, and only while that button is offered and enabled (a button
// the header keeps in its overflow menu counts as offered).
void InvoiceEditorScreen::addKeys(QWidget* editor)
{
    auto* saveKey = new QShortcut(QKeySequence(QKeySequence::Save), editor);
    // The key works while the focus is on the editor or a widget inside it, and not while another
    // page of the stack has the focus.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] {
        if (!saveButtons_.isEmpty() && saveButtons_.first()->isEnabled())
            QCoro::connect(save(false), this, [] {});
    });
    // Return on the main keyboard and Enter on the number pad are different keys to Qt, so each
    // gets its own shortcut.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* issueKey = new QShortcut(keys, editor);
        issueKey->setContext(Qt::WidgetWithChildrenShortcut);
        connect(issueKey, &QShortcut::activated, this, [this] {
            // issuable_ says whether issuing is offered, and the button says whether it can be
            // pressed now. Visibility is no substitute for the flag, since a button moved to the
            // overflow menu is not visible in the header.
            if (issuable_ && !issueButtons_.isEmpty() && issueButtons_.first()->isEnabled())
                QCoro::connect(save(true), this, [] {});
        });
    }
}

QWidget* InvoiceEditorScreen::makeFieldsCard()
{
    auto* fields = new QWidget;
    auto* flow = new FlowLayout(fields, 16, 8);
    const bool sale = kind_ == InvoiceKind::sale;
    // The state is changed first, because choosing a partner can change dueDays, which is then
    // read back for the term field. term_ is created further down, but the callback needs it no
    // earlier than the moment a partner is chosen.
    partner_ = new PartnerPickerField(std::nullopt, [this](const Partner& chosen) {
        change([chosen](InvoiceEditorState& s) { s.choosePartner(chosen); });
        // The term field shows the chosen partner's term.
        term_->setText(QString::number(state_.dueDays));
    }, sale, fields);
    partner_->setObjectName(QStringLiteral("partnerField"));
    partner_->setFixedWidth(320);
    flow->addWidget(partner_);

    number_ = field(fields, "numberField", 180);
    // No value means the text is accepted; otherwise the returned message is the error. Blanks are
    // trimmed first, so a number made of spaces counts as missing. The message is translated at
    // each check and so follows the current language.
    number_->setCheck([this](const QString& text) -> std::optional<QString> {
        if (!text.trimmed().isEmpty())
            return std::nullopt;
        return l10nFor(this)->translate("InvoiceEditorPage", "Required");
    });
    connect(number_, &TextFormField::textEdited, this, [this](const QString& text) { change([text](InvoiceEditorState& s) { s.number = text; }); });
    flow->addWidget(number_);

    supplierNumber_ = field(fields, "supplierNumberField", 200);
    connect(supplierNumber_, &TextFormField::textEdited, this,
            [this](const QString& text) { change([text](InvoiceEditorState& s) { s.supplierNumber = text; }); });
    // The field is created for sales too and merely hidden there, so code such as retranslate can
    // use the pointer whatever the kind.
    supplierNumber_->setVisible(!sale);
    flow->addWidget(supplierNumber_);

    date_ = new CardDateBox(QString(), state_.date.date(), [this](QDate day) {
        // The box chooses a day, while the state holds a date with a time. The time is carried
        // over: a document of 14:30 moved to another day stays at 14:30.
        change([day](InvoiceEditorState& s) { s.date = QDateTime(day, s.date.time()); });
    }, fields);
    date_->setObjectName(QStringLiteral("dateField"));
    date_->setFixedWidth(170);
    flow->addWidget(date_);

    term_ = field(fields, "termField", 150);
    // This is a hint for on-screen keyboards and does not block other characters, so setTermText
    // receives the raw text, which may be empty or not a number.
    term_->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(term_, &TextFormField::textEdited, this, [this](const QString& text) { change([text](InvoiceEditorState& s) { s.setTermText(text); }); });
    flow->addWidget(term_);

    reverseCaption_ = styledLabel(QString(), "bodyMedium", nullptr, fields);
    reverse_ = new AppSwitch(false, {}, fields);
    reverse_->setObjectName(QStringLiteral("reverseCharge"));
    reverseRow_ = switchBox(reverseCaption_, nullptr, reverse_, fields);
    flow->addWidget(reverseRow_);

    costsCaption_ = styledLabel(QString(), "bodyMedium", nullptr, fields);
    costsHelp_ = styledLabel(QString(), "bodySmall", "muted", fields);
    costs_ = new AppSwitch(true, [this](bool on) { change([on](InvoiceEditorState& s) { s.updateItemCosts = on; }); }, fields);
    costs_->setObjectName(QStringLiteral("updateItemCosts"));
    costsRow_ = switchBox(costsCaption_, costsHelp_, costs_, fields);
    flow->addWidget(costsRow_);

    deductibleRow_ = new QWidget(fields);
    deductibleRow_->setObjectName(QStringLiteral("vatDeductibleChoice"));
    // As wide as the longer of its two texts needs for both halves, 360 at least.
    deductibleRow_->setMinimumWidth(360);
    // The fixed policy holds the row at its size hint, which grows with the minimum widths that
    // retranslate gives the two halves.
    deductibleRow_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* choice = new QHBoxLayout(deductibleRow_);
    choice->setContentsMargins(0, 8, 0, 8);
    choice->setSpacing(4);
    deductibleYes_ = segment(deductibleRow_, "vatDeductible");
    deductibleNo_ = segment(deductibleRow_, "vatNotDeductible");
    choice->addWidget(deductibleYes_, 1);
    choice->addWidget(deductibleNo_, 1);
    // The two halves write opposite values to the same field, so the state always holds exactly
    // one answer whatever the buttons' own check marks say.
    connect(deductibleYes_, &QPushButton::clicked, this, [this] { change([](InvoiceEditorState& s) { s.vatDeductible = true; }); });
    connect(deductibleNo_, &QPushButton::clicked, this, [this] { change([](InvoiceEditorState& s) { s.vatDeductible = false; }); });
    flow->addWidget(deductibleRow_);
    return new AppCard(fields);
}

QWidget* InvoiceEditorScreen::makeLinesCard()
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    linesTitle_ = styledLabel(QString(), "titleMedium", nullptr, body);
    layout->addWidget(linesTitle_);
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(12);
    layout->addLayout(rowsLayout_);
    addLine_ = new QPushButton(body);
    addLine_->setObjectName(QStringLiteral("addLine"));
    addLine_->setProperty("variant", QStringLiteral("text"));
    addLine_->setAutoDefault(false);
    connect(addLine_, &QPushButton::clicked, this, [this] {
        // The company is copied at the click and handed to the change, which itself receives just
        // the editor state. Each new line gets a fresh id.
        const std::optional<Company> company = company_;
        change([company](InvoiceEditorState& s) { s.lines.push_back(s.newLine(company, newId())); });
    });
    layout->addWidget(addLine_, 0, Qt::AlignLeft);
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("divider"));
    layout->addWidget(divider);
    totalsHolder_ = new QVBoxLayout;
    totalsHolder_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(totalsHolder_);
    auto* card = new AppCard(body);
    card->setObjectName(QStringLiteral("linesCard"));
    return card;
}

// Besides the texts, this renews the icons, whose colours are fixed when they are made, so it is
// needed after a change of theme as well as of language. Every widget made by makePage that is
// named here must already exist.
void InvoiceEditorScreen::retranslate()
{
    const auto l10n = l10nFor(this);
    fillButton_->setText(l10n->translate("InvoiceEditorPage", "Fill from PDF or photo"));
    previewButton_->setText(l10n->translate("InvoiceEditorPage", "Preview"));
    previewButton_->setIcon(iconOf(AppIcon::visibility, AppTheme::of(this).colors().primary, 18));
    for (QPushButton* button : std::as_const(saveButtons_))
        button->setText(l10n->translate("InvoiceEditorPage", "Save"));
    for (QPushButton* button : std::as_const(issueButtons_)) {
        button->setText(l10n->translate("InvoiceEditorPage", "Issue"));
        button->setIcon(iconOf(AppIcon::send, AppTheme::of(this).colors().onPrimary, 18));
    }
    contentSegment_->setText(l10n->translate("InvoiceEditorPage", "Content"));
    designSegment_->setText(l10n->translate("InvoiceEditorPage", "Design"));
    number_->setLabel(l10n->translate("InvoiceEditorPage", "Number"));
    supplierNumber_->setLabel(l10n->translate("InvoiceEditorPage", "Supplier's invoice no."));
    date_->setLabel(l10n->translate("InvoiceEditorPage", "Date"));
    term_->setLabel(l10n->translate("InvoiceEditorPage", "Payment term (days)"));
    reverseCaption_->setText(
        l10n->translate("InvoiceEditorPage", "Reverse charge (service from abroad)"));
    costsCaption_->setText(l10n->translate("InvoiceEditorPage", "Update the items' purchase price"));
    costsHelp_->setText(l10n->translate("InvoiceEditorPage", "Off: the items keep their previous price, e.g. for a one-off offer."));
    deductibleYes_->setText(l10n->translate("InvoiceEditorPage", "VAT deductible"));
    deductibleNo_->setText(l10n->translate("InvoiceEditorPage", "VAT not deductible"));
    // Measured after the new texts are set, so that both halves get the width of the longer one.
    // Hints of 190 and 220 make both 220 wide, and the row 444 with its spacing of 4, above its
    // minimum of 360. A shorter language can bring the width down again.
    const int half = qMax(deductibleYes_->sizeHint().width(), deductibleNo_->sizeHint().width());
    deductibleYes_->setMinimumWidth(half);
    deductibleNo_->setMinimumWidth(half);
    intro_->setLabel(l10n->translate("InvoiceEditorPage", "Introduction"));
    intro_->setHint(l10n->translate("InvoiceEditorPage", "A sentence above the lines, e.g. the period or the contract."));
    linesTitle_->setText(l10n->translate("InvoiceEditorPage", "Lines"));
    addLine_->setText(l10n->translate("InvoiceEditorPage", "Add line"));
    addLine_->setIcon(iconOf(AppIcon::add, AppTheme::of(this).colors().primary, 18));
    noteLabel_->setText(l10n->translate("InvoiceEditorPage", "Note"));
    // Capitals are made after translation, so translators work with the normal spelling.
    previewCaption_->setText(l10n->translate("InvoiceEditorPage", "Live preview").toUpper());
}

} // namespace merivane
