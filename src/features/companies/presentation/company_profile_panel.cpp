/*
 * Edits a company's details next to a small live drawing of the invoice sheet. build creates the
 * widgets on its first run and again when the language changes; typed text then goes from the
 * fields through showPreview to SheetPreview without being stored. save validates, copies the
 * fields onto the newest stored record and hands it to the companies controller. company_ supplies
 * the id, the logo and the first field values, while the fields hold the unsaved text. place
 * arranges form and preview by width after each rebuild and resize.
 */
#include "features/companies/presentation/company_profile_panel.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/validators.h"
#include "core/widgets/app_card.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/letterhead_card.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>

namespace merivane {

namespace {

// Panel width from which the preview stands beside the form; below it, place puts the preview
// underneath.
constexpr int previewBeside = 820;
constexpr int pairsBeside = 460;

const QStringList fieldNames {QStringLiteral("name"),  QStringLiteral("nui"),     QStringLiteral("fiscal"), QStringLiteral("email"),
                              QStringLiteral("phone"), QStringLiteral("address"), QStringLiteral("city")};
// Positions shared by fieldNames, the labels in buildUi, the values in fill and fields_ itself. A
// field added or moved in one of them has to move in all, or a text ends up under another label.
enum Field { name, nui, fiscal, email, phone, address, city };

// "IDENTITY  ·  printed on every invoice": the word in spaced capitals, the hint in small body text.
QLabel* groupLabel(const QString& word, const QString& hint)
{
    // Upper case comes before escaping, since it would otherwise change the letters of the HTML
    // entities. Escaping is needed because the label is rich text, where an ampersand or angle
    // bracket in a translation would be read as markup.
    auto* label = new QLabel(QStringLiteral("<span style=\"letter-spacing:0.6px; font-weight:600;\">%1</span>"
                                            "<span style=\"font-size:12px;\">&nbsp;&nbsp;·&nbsp;&nbsp;%2</span>")
                                 .arg(word.toUpper().toHtmlEscaped(), hint.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    setTextStyle(label, "labelMedium", "muted");
    return label;
}

} // namespace

// A blank part brings no comma: "Rruga A 5" and " Prishtinë " give "Rruga A 5, Prishtinë", and an
// empty address gives just the city.
QString sheetAddressLine(const QString& address, const QString& city)
{
    QStringList parts;
    for (const QString& part : {address.trimmed(), city.trimmed()})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

// ---- preview

SheetPreview::SheetPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sheetPreview"));
    setMinimumSize(260, 230);
}

void SheetPreview::setContent(std::optional<QByteArray> logo, QString name, QString nui, QString addressLine)
{
    logo_ = logo ? QImage::fromData(*logo) : QImage();
    name_ = std::move(name);
    nui_ = std::move(nui);
    addressLine_ = std::move(addressLine);
    update();
}

QStringList SheetPreview::footLines() const
{
    QStringList lines {name_.isEmpty() ? QStringLiteral("—") : name_};
    if (!nui_.isEmpty())
        lines << QStringLiteral("NUI: ") + nui_;
    if (!addressLine_.isEmpty())
        lines << addressLine_;
    return lines;
}

void SheetPreview::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet = QRectF(rect()).adjusted(4, 2, -4, -6);
    // A soft shadow under the paper.
    QPainterPath shadow;
    shadow.addRoundedRect(sheet.translated(0, 3), 10, 10);
    p.fillPath(shadow, QColor(0, 0, 0, 28));
    QPainterPath paper;
    paper.addRoundedRect(sheet, 10, 10);
    p.fillPath(paper, Qt::white);
    p.setPen(QPen(QColor(0xDD, 0xDF, 0xE3), 1));
    p.drawPath(paper);

    const QColor grey(0x9A, 0x9E, 0xA6);
    const QColor line(0xE6, 0xE8, 0xEB);
    const qreal left = sheet.left() + 16;
    const qreal right = sheet.right() - 16;
    // y runs down the sheet, and each block moves it on by its own height. At the minimum height
    // of 230 it starts at 16, the first rule is at 68, the bars begin at 80 and the foot lines at
    // 139, above the sheet's lower edge at 224.
    qreal y = sheet.top() + 14;
    const QRectF logoBox(left, y, 70, 40);
    if (!logo_.isNull()) {
        // The logo keeps its proportions, flush left and centred in height: 140 by 40 becomes 70
        // by 20, drawn 10 below the top of the box.
        const QImage fitted = logo_.scaled(logoBox.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPointF(logoBox.left(), logoBox.top() + (logoBox.height() - fitted.height()) / 2), fitted);
    } else {
        QPainterPath box;
        box.addRoundedRect(logoBox, 6, 6);
        p.fillPath(box, QColor(0xF0, 0xF1, 0xF3));
        p.setPen(grey);
        p.setFont(iconFont(20));
        p.drawText(logoBox, Qt::AlignCenter, glyphOf(AppIcon::image));
    }
    QFont small = theme.text().labelSmall.font();
    small.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    p.setFont(small);
    p.setPen(grey);
    p.drawText(QRectF(left, y, right - left, 40), Qt::AlignRight | Qt::AlignVCenter, invoiceWord_.toUpper());
    y += 40 + 12;
    p.setPen(QPen(line, 1));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    y += 12;
    for (const int width : {170, 120, 150}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(left, y, std::min<qreal>(width, right - left), 7), 3.5, 3.5);
        p.fillPath(bar, line);
        y += 15;
    }
    y += 4;
    p.setPen(QPen(line, 1));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    y += 10;
    const QStringList lines = footLines();
    for (int i = 0; i < lines.size(); ++i) {
        QFont font = theme.text().bodySmall.font();
        font.setBold(i == 0);
        p.setFont(font);
        p.setPen(i == 0 ? QColor(0x1F, 0x22, 0x26) : QColor(0x5F, 0x63, 0x6B));
        const QFontMetricsF metrics(font);
        p.drawText(QRectF(left, y, right - left, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(lines[i], Qt::ElideRight, right - left));
        y += metrics.height() + 2;
    }
}

// ---- panel

CompanyProfilePanel::CompanyProfilePanel(Company company, QWidget* parent)
    : ConsumerWidget(parent)
    , company_(std::move(company))
{
    setObjectName(QStringLiteral("companyProfilePanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

TextFormField* CompanyProfilePanel::field(const QString& name) const
{
    // Null for an unknown name, and for every name before the first build, when fields_ is still
    // empty.
    const qsizetype index = fieldNames.indexOf(name);
    return index >= 0 && index < fields_.size() ? fields_[index] : nullptr;
}

void CompanyProfilePanel::setCompany(const Company& company)
{
    const bool another = company.id != company_.id;
    company_ = company;
    if (letterhead_)
        letterhead_->setCompany(company_);
    // A new record of the same company leaves the fields alone, so text being typed is kept; only
    // another company replaces it. The logo card and the preview take the new record in both
    // cases.
    if (another && !fields_.isEmpty())
        fill(company_);
    markNeedsBuild();
}

void CompanyProfilePanel::fill(const Company& company)
{
    const QStringList values {company.name, company.nui, company.fiscalNumber, company.email, company.phone, company.address, company.city};
    for (int i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(values[i]);
}

void CompanyProfilePanel::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // Any save of the company (modules, stock, images) disables this one until it is done.
    const bool busy = ref.watch(companiesControllerProvider).isLoading();
    // language_ starts empty, so the first build makes save_ and the fields that the lines below
    // rely on.
    if (language_ != l10n->localeName()) {
        language_ = l10n->localeName();
        buildUi(*l10n);
    }
    save_->setEnabled(!busy && !saving_);
    // Drawn at every build because setCompany may have brought another logo, which no field
    // reports.
    showPreview();
}

void CompanyProfilePanel::buildUi(const AppL10n& t)
{
    // The typed texts are copied out before content_ is deleted, since the fields go with it.
    // fields_ and pairs_ are cleared right after, as they would otherwise hold dangling pointers.
    QStringList typed;
    for (TextFormField* field : fields_)
        typed << field->text();
    delete content_;
    fields_.clear();
    pairs_.clear();
    content_ = new QWidget(this);
    layout()->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(styledLabel(t.translate("CompanyProfilePanel", "Company profile"), "titleMedium"));
    column->addWidget(styledLabel(t.translate("CompanyProfilePanel", "The details printed on this company's invoices."),
                                  "bodySmall", "muted"));
    column->addSpacing(8);

    // The checks outlive this call, so the lambdas share ownership of the validators.
    const auto validators = std::make_shared<Validators>(lookupAppL10n(t.localeName()));
    const QStringList labels {t.translate("CompanyProfilePanel", "Company name"), QStringLiteral("NUI"), t.translate("CompanyProfilePanel", "Fiscal number"),
                              QStringLiteral("Email"), t.translate("CompanyProfilePanel", "Phone"), t.translate("CompanyProfilePanel", "Address"),
                              t.translate("CompanyProfilePanel", "City")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* field = new TextFormField;
        field->setObjectName(fieldNames[i]);
        field->setLabel(labels[i]);
        fields_.append(field);
    }
    // These three checks are the ones save runs through validateAll; a check on another field
    // would also have to be listed there to block a save.
    fields_[name]->setCheck([validators](const QString& text) { return validators->required(text); });
    fields_[nui]->setCheck([validators](const QString& text) { return validators->businessNumber(text); });
    fields_[fiscal]->setCheck([validators](const QString& text) { return validators->businessNumber(text); });
    fields_[nui]->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    fields_[fiscal]->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    fields_[email]->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    fields_[phone]->input()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // Only the fields the sheet shows redraw it while typing; fiscal number, email and phone do
    // not appear there.
    for (const int shown : {int(name), int(nui), int(address), int(city)})
        connect(fields_[shown], &TextFormField::textEdited, this, [this] { showPreview(); });
    // On the first run typed is empty, 0 texts against 7 fields, and the record fills the form.
    // After a language change the counts match and the unsaved text goes back in.
    if (typed.size() == fields_.size())
        for (int i = 0; i < fields_.size(); ++i)
            fields_[i]->setText(typed[i]);
    else
        fill(company_);

    auto* form = new QWidget;
    auto* formColumn = new QVBoxLayout(form);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->setSpacing(12);
    // The logo stores itself: the card shows the stored record, whatever the fields hold.
    letterhead_ = new LetterheadCard(company_);
    formColumn->addWidget(letterhead_);
    // Each row is also kept in pairs_, so that place can stack its two fields in a narrow form.
    const auto pair = [this](TextFormField* first, TextFormField* second) {
        auto* row = new QBoxLayout(QBoxLayout::LeftToRight);
        row->setSpacing(12);
        row->addWidget(first, 1);
        row->addWidget(second, 1);
        pairs_.append(row);
        return row;
    };
    formColumn->addWidget(groupLabel(t.translate("CompanyProfilePanel", "Identity"),
                                     t.translate("CompanyProfilePanel", "printed on every invoice")));
    formColumn->addWidget(fields_[name]);
    formColumn->addLayout(pair(fields_[nui], fields_[fiscal]));
    formColumn->addWidget(groupLabel(t.translate("CompanyProfilePanel", "Contact"),
                                     t.translate("CompanyProfilePanel", "for correspondence, not printed")));
    formColumn->addLayout(pair(fields_[email], fields_[phone]));
    formColumn->addWidget(groupLabel(t.translate("CompanyProfilePanel", "Address"),
                                     t.translate("CompanyProfilePanel", "printed at the foot of the invoice")));
    formColumn->addLayout(pair(fields_[address], fields_[city]));
    save_ = new QPushButton(t.translate("CompanyProfilePanel", "Save changes"));
    save_->setObjectName(QStringLiteral("saveProfile"));
    save_->setProperty("variant", QStringLiteral("filled"));
    save_->setCursor(Qt::PointingHandCursor);
    connect(save_, &QPushButton::clicked, this, [this] { QCoro::connect(save(), this, [](bool) {}); });
    formColumn->addWidget(save_, 0, Qt::AlignRight);

    auto* previewColumn = new QWidget;
    auto* previewLayout = new QVBoxLayout(previewColumn);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(8);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    auto* receipt = new QLabel(glyphOf(AppIcon::receipt));
    receipt->setFont(iconFont(16));
    heading->addWidget(receipt);
    heading->addWidget(groupCaption(t.translate("CompanyProfilePanel", "On the invoice")), 1);
    previewLayout->addLayout(heading);
    preview_ = new SheetPreview;
    preview_->setInvoiceWord(t.translate("CompanyProfilePanel", "Invoice"));
    previewLayout->addWidget(preview_);
    auto* note = styledLabel(t.translate("CompanyProfilePanel", "Only the name, NUI and address are printed; email and phone are kept for contact."),
                             "bodySmall", "muted");
    note->setWordWrap(true);
    previewLayout->addWidget(note);
    previewLayout->addStretch(1);
    previewColumn->setObjectName(QStringLiteral("previewColumn"));

    sides_ = new QBoxLayout(QBoxLayout::LeftToRight);
    sides_->setSpacing(16);
    sides_->addWidget(new AppCard(form), 1, Qt::AlignTop);
    sides_->addWidget(previewColumn, 0, Qt::AlignTop);
    column->addLayout(sides_);
    // The new layouts start left to right, and a rebuild need not bring a resize, so the
    // arrangement is applied here.
    place();
}

void CompanyProfilePanel::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    place();
}

void CompanyProfilePanel::place()
{
    // A resize before the first build finds no layout yet.
    if (!sides_)
        return;
    const bool beside = width() >= previewBeside;
    sides_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (QWidget* previewColumn = content_->findChild<QWidget*>(QStringLiteral("previewColumn")))
        previewColumn->setFixedWidth(beside ? 300 : std::max(0, width()));
    // The form card is the panel's width less the preview beside it and the card's padding.
    const int formWidth = (beside ? width() - 316 : width()) - 32;
    // 316 is the preview's 300 plus the spacing of 16. At 820 the preview is beside and the form
    // has 472, so the rows stay paired; at 819 it is underneath and the form has 787. Rows stack
    // only when the panel is narrower than 492, which leaves less than 460.
    for (QBoxLayout* pair : pairs_)
        pair->setDirection(formWidth >= pairsBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void CompanyProfilePanel::showPreview()
{
    if (!preview_)
        return;
    // The logo comes from the record, since its own card stores it. The rest is read from the
    // fields and trimmed as in save, so the sheet shows what a save would store.
    preview_->setContent(company_.logoBytes(), fields_[name]->text().trimmed(), fields_[nui]->text().trimmed(),
                         sheetAddressLine(fields_[address]->text(), fields_[city]->text()));
}

QCoro::Task<bool> CompanyProfilePanel::save()
{
    // The test for no fields has to come before validateAll, because indexing an empty list is
    // invalid. A name, NUI or fiscal number that fails its check ends the save here.
    if (saving_ || fields_.isEmpty() || !validateAll({fields_[name], fields_[nui], fields_[fiscal]}))
        co_return false;
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return false;
    CompaniesController& controller = container->notifier(companiesControllerProvider);
    // The record as stored now (or as this program wrote it last): the stamp, the signature, the
    // logo and the modules saved meanwhile stay as they are.
    Company record = controller.newestCompany(company_.id).value_or(company_);
    record.name = fields_[name]->text().trimmed();
    record.nui = fields_[nui]->text().trimmed();
    record.fiscalNumber = fields_[fiscal]->text().trimmed();
    record.email = fields_[email]->text().trimmed();
    record.phone = fields_[phone]->text().trimmed();
    record.address = fields_[address]->text().trimmed();
    record.city = fields_[city]->text().trimmed();
    // Set after the last early return, so a refused save cannot leave it raised. The button is
    // disabled directly as well, since the rebuild that reads saving_ comes later.
    saving_ = true;
    save_->setEnabled(false);
    const QPointer<CompanyProfilePanel> self(this);
    // Taken before the wait, because afterwards the panel, and ref() with it, may be gone.
    const auto l10n = ref().read(appL10nProvider);
    QCoro::Task<bool> saving = controller.saveCompany(record);
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return saved;
    // Lowered after a failed save as well, so that the button can be pressed again; only a success
    // shows a message.
    self->saving_ = false;
    self->markNeedsBuild();
    if (saved)
        showSnackBar(self, l10n->translate("CompanyProfilePanel", "Saved"));
    co_return saved;
}

} // namespace merivane
