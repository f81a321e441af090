/*
 * Shows the asset register as painted cards under a header that holds the import, post and
 * new-asset buttons. build turns the watched asset list into a sorted register, works out the
 * month to post, and replaces the header or refills the model only when what they show has
 * changed. The model hands ready texts and numbers to the delegate through roles, and the delegate
 * measures and paints the cards from them. A click on a card or on the new-asset button goes
 * through edit, which opens the form and passes its result to store.
 */
#include "features/assets/presentation/assets_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/item_views.h"
#include "core/widgets/list_or_empty.h"
#include "core/widgets/list_painting.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/presentation/asset_form.h"
#include "features/assets/presentation/asset_register.h"
#include "features/companies/data/companies_repository.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

// Works out a card's texts when the view asks for them, in the language last given to the model,
// which is why build sets the model again when the language changes. Apart from the share, which
// is a number from 0 to 1, the roles give text. An index without a row gives an empty value.
QVariant AssetListModel::data(const QModelIndex& index, int role) const
{
    const FixedAsset* row = rowAt(index);
    if (!row)
        return {};
    const FixedAsset& asset = *row;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return asset.name;
    case BookValueRole: return formatMoney(asset.bookValue());
    case TermsRole: return assetTermsLine(*l10n_, asset);
    case ProgressRole: return assetProgressLine(*l10n_, asset);
    case ShareRole: return depreciatedShare(asset);
    default: return {};
    }
}

namespace {
// Below this list width the terms take two lines, the monthly amount and the account on the second,
// so a narrow card still shows them instead of cutting them off the end of one line.
constexpr int twoLineTermsBelow = 900;

// Asked by both sizeHint and paint, which must agree: otherwise the second line of terms would
// overflow its card or leave a gap in it. A viewport exactly 900 wide still gets one line, and so
// does an option without an item view as its widget.
bool termsOnTwoLines(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->viewport()->width() < twoLineTermsBelow;
}
} // namespace

QSize AssetCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    if (!termsOnTwoLines(option))
        return {1, 118};
    const AppTheme theme = AppTheme::of(option.widget);
    // The extra height is the step paint takes from one line of terms to the next: with a small
    // font 16 high, the row grows from 118 to 136.
    return {1, 118 + QFontMetrics(theme.text().bodySmall.font()).height() + 2};
}

// A card 12 below the previous one: name and book value, the terms (on two lines in a narrow list),
// a 6 high progress bar with round ends and the accumulated line.
void AssetCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme theme = AppTheme::of(option.widget);
    const AppColors& c = theme.colors();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The row height includes the gap of 12 between cards, so a row of 118 holds a card of 106.
    const QRectF card = paintCardFrame(painter, theme, option, option.rect.height() - 12, 16);

    const QRect inner = card.toAlignedRect().adjusted(16, 14, -16, -14);
    const QFont title = theme.text().titleMedium.font();
    const QFont value = MonoTextStyle::monoStrong(theme.text()).font();
    const QFont small = theme.text().bodySmall.font();
    const QString bookValue = index.data(AssetListModel::BookValueRole).toString();
    // The book value is measured first because it is drawn in full; the name gets what is left and
    // is cut with an ellipsis. With 600 inside the card and a value 90 wide, the name has 600 - 90
    // - 16 = 494.
    const int valueWidth = QFontMetrics(value).horizontalAdvance(bookValue);
    const int titleHeight = QFontMetrics(title).height();
    painter->setFont(value);
    painter->setPen(c.onSurface);
    painter->drawText(QRect(inner.right() - valueWidth, inner.top(), valueWidth, titleHeight), Qt::AlignRight | Qt::AlignVCenter, bookValue);
    painter->setFont(title);
    const QRect nameRect(inner.left(), inner.top(), inner.width() - valueWidth - 16, titleHeight);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(title).elidedText(index.data(AssetListModel::NameRole).toString(), Qt::ElideRight, nameRect.width()));

    const int smallHeight = QFontMetrics(small).height();
    painter->setFont(small);
    painter->setPen(c.onSurfaceVariant);
    QRect terms(inner.left(), inner.top() + titleHeight + 6, inner.width(), smallHeight);
    const QString termsText = index.data(AssetListModel::TermsRole).toString();
    const QString separator = QStringLiteral(" · ");
    QStringList termLines {termsText};
    if (termsOnTwoLines(option)) {
        // The last two pieces form the second line, so six pieces split into four and two. This
        // relies on the terms text putting this same separator between its pieces; a change there
        // has to be made here as well.
        QStringList pieces = termsText.split(separator);
        const QStringList last = pieces.mid(qMax(0, pieces.size() - 2));
        pieces = pieces.mid(0, pieces.size() - last.size());
        termLines = {pieces.join(separator), last.join(separator)};
    }
    for (const QString& line : termLines) {
        painter->drawText(terms, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(small).elidedText(line, Qt::ElideRight, terms.width()));
        terms.translate(0, smallHeight + 2);
    }
    // The loop moves the rectangle on once more after the last line. Stepping back puts it on the
    // last line drawn, so the bar sits 10 below the terms whether they took one line or two.
    terms.translate(0, -(smallHeight + 2));

    const QRectF track(inner.left(), terms.bottom() + 10, inner.width(), 6);
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.surfaceContainerHighest);
    painter->drawRoundedRect(track, 3, 3);
    const double share = index.data(AssetListModel::ShareRole).toDouble();
    if (share > 0) {
        painter->setBrush(c.primary);
        // At least 6 wide, the diameter of the round ends, so that a small share still shows as a
        // dot: 0.005 of a bar 600 wide would be 3. A share of 0 paints only the empty track.
        painter->drawRoundedRect(QRectF(track.left(), track.top(), qMax(6.0, track.width() * share), track.height()), 3, 3);
    }

    painter->setPen(c.onSurfaceVariant);
    const QRect progress(inner.left(), int(track.bottom()) + 8, inner.width(), smallHeight);
    painter->drawText(progress, Qt::AlignLeft | Qt::AlignVCenter, index.data(AssetListModel::ProgressRole).toString());
    painter->restore();
}

// Sets up the parts that live as long as the page: the list, its model and the area for the empty
// state. The header and the note are missing here because build inserts them above the body and
// replaces them later.
AssetsScreen::AssetsScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("assetsScreen"));
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
    body_ = new ListOrEmpty(content);
    model_ = new AssetListModel(this);
    list_ = newCardList(QStringLiteral("assetList"), model_, body_);
    list_->setItemDelegate(new AssetCardDelegate(list_));
    // The cards' height follows the list's width (see AssetCardDelegate::sizeHint).
    list_->setResizeMode(QListView::Adjust);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        // The row is checked against the assets the model holds now. edit takes its own copy, so
        // an open form is not affected when the list is filled again.
        if (index.isValid() && index.row() < model_->assets().size())
            edit(model_->assets().at(index.row()));
    });
    body_->addWidget(list_);
    column_->addWidget(body_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageBody(content, 1180));
}

void AssetsScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    const AppL10n& t = *l10n;
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    // Without a list yet the register is empty, so nothing counts as due and no post button is
    // offered.
    const QList<FixedAsset> listed = registerOf(ref.watch(assetsStreamProvider).valueOr({}));
    // Kept in a member because postLastMonth runs later, on a click, and must post the month named
    // on the button. The clock is read and not watched, so the month moves on when build next
    // runs.
    lastMonth_ = lastMonthBefore(ref.read(clockProvider)->today());
    const int due = dueCount(listed, lastMonth_);
    const bool busy = isBusy(ref);

    const QString postText = t.translate("AssetsScreen", "Post depreciation for ")
                             + formatMonth(lastMonth_, t.localeName());
    // Holds what the header's texts and buttons depend on. The due count enters only as some or
    // none: going from 5 to 4 keeps the header, going from 1 to 0 replaces it and drops the post
    // button.
    const QString key = t.localeName() + QString::number(due > 0) + QString::number(companyId.has_value()) + postText
                        + QString::number(busy);
    if (key != headerKey_) {
        // The header measures its actions once, so other actions or texts get a new header.
        headerKey_ = key;
        delete header_;
        const QColor ink = AppTheme::of(this).colors().onSurface;
        auto* import = new QPushButton(iconOf(AppIcon::upload, ink, 18), t.translate("AssetsScreen", "Import list"));
        import->setObjectName(QStringLiteral("import"));
        import->setEnabled(companyId.has_value());
        connect(import, &QPushButton::clicked, this, [this] { importList(); });
        QList<QWidget*> actions {import};
        // The button is left out when nothing is due, and disabled while the controller is working
        // so that a second click cannot start another run.
        if (due > 0) {
            auto* post = new QPushButton(iconOf(AppIcon::trendingDown, ink, 18), postText);
            post->setObjectName(QStringLiteral("postDepreciation"));
            post->setEnabled(!busy);
            connect(post, &QPushButton::clicked, this, [this] { postLastMonth(); });
            actions.append(post);
        }
        // This button stays enabled without a company; edit then returns without opening the form.
        auto* add = newRecordButton(t.translate("AssetsScreen", "New asset"), QStringLiteral("newAsset"));
        connect(add, &QPushButton::clicked, this, [this] { edit(std::nullopt); });
        actions.append(add);
        header_ = new PageHeader(t.translate("AssetsScreen", "Fixed assets"),
                                 t.translate("AssetsScreen", "Straight-line depreciation, posted monthly."),
                                 {}, actions);
        column_->insertWidget(0, header_);
        // The note is found by its object name and replaced together with the header, so its text
        // follows the language. On the first build there is none, and deleting a null pointer does
        // nothing.
        delete findChild<QLabel*>(QStringLiteral("assetsNote"));
        auto* note = styledLabel(t.translate("AssetsScreen", "Depreciation is posted on its own for every month up to last month; the button below only forces it."),
                                 "bodySmall", "muted");
        note->setObjectName(QStringLiteral("assetsNote"));
        note->setWordWrap(true);
        // Place 1 is right below the header just inserted at 0 and above the body.
        column_->insertWidget(1, note);
    }

    // Must come before the next block, which updates shownLanguage_; after it the languages would
    // be equal and the empty state would keep its old text.
    if (t.localeName() != shownLanguage_)
        body_->setEmptyState(new EmptyState(AppIcon::precisionManufacturing,
                                            t.translate("AssetsScreen", "No fixed assets yet"), QString()));
    // A rebuild for another reason, such as the busy flag changing, leaves the model and its list
    // alone. A new language counts as a change even with the same assets, because the card texts
    // are translated.
    if (listed != shownAssets_ || t.localeName() != shownLanguage_) {
        shownAssets_ = listed;
        shownLanguage_ = t.localeName();
        model_->setAssets(listed, l10n);
    }
    body_->showEmpty(listed.isEmpty());
}

// Opens the form for an existing asset, or for a new one when there is no value. The form gets the
// company and the date as they were at opening, and it writes nothing itself: it closes the sheet
// with the finished asset.
void AssetsScreen::edit(std::optional<FixedAsset> asset)
{
    WidgetRef& widgetRef = ref();
    const std::optional<QString> companyId = widgetRef.read(selectedCompanyIdProvider);
    if (!companyId)
        return;
    const auto l10n = widgetRef.read(appL10nProvider);
    const QDate today = widgetRef.read(clockProvider)->today();
    QCoro::Task<std::optional<FixedAsset>> closed = showFormSheet<FixedAsset>(this, 420, [asset, companyId, today, l10n](FormSheet& sheet) {
        return new AssetForm(asset, *companyId, today, l10n, [&sheet](FixedAsset saved) { sheet.close(std::move(saved)); },
                             [&sheet] { sheet.dismiss(); });
    });
    QCoro::connect(std::move(closed), this, [this](const std::optional<FixedAsset>& saved) {
        // A dismissed sheet gives no value and nothing is stored. The write starts after the sheet
        // has closed, so a failure is told on the page and not in the form.
        if (saved)
            store(*saved);
    });
}

} // namespace merivane
