/*
 * Draws a caption bar, with an icon square when the id is a known one, and makes it act as a
 * button unless touches are ignored. The look-up in TITLES supplies icon and caption; detail text
 * and red suffix are set later, and each new detail text runs centreLabels again. A touch fades
 * the upper bar to show the highlight under it, and its end bubbles the row's id to whoever
 * listens above.
 */
#include "screens/Menus/TitleBar.h"

#include "core/util/search.h"
#include "platform/display/DisplayStage.h"
#include "platform/display/Image.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr Colour HIGHLIGHT_COLOUR = 0xB2B26B;
// Screen pixels
constexpr double CAPTION_INDENT = 25;
constexpr double DETAIL_OVERLAP = 10;

struct Title {
    QLatin1String id;
    const char* icon;
    const char* caption;
};

constexpr std::array TITLES{
    Title{TitleBar::TITLE_ID_CONNECT, "menu_connection", "ZARN"},
    Title{TitleBar::TITLE_ID_PROFILE, "menu_myKestrane", "MY KESTRANE"},
    Title{TitleBar::TITLE_ID_TUNER, "menu_tuner", "TUNER"},
    Title{TitleBar::TITLE_ID_HELP, "menu_help", "HELP"},
};

} // namespace

TitleBar::TitleBar(const QString& settingId, bool ignoreTouches, double containerWidth)
    : settingTitleId(settingId) {
    setSize(QSizeF(containerWidth > 0 ? containerWidth : DisplayStage::current().width() - scaled(75),
                   TITLE_HEIGHT));
    const double margin = std::round(scaled(PADDING));
    const Title* title = findBy(TITLES, settingId, [](const Title& known) { return QString(known.id); });
    const bool hasIcon = title != nullptr;

    QRectF bar(margin, margin, width() - margin, TITLE_HEIGHT);
    if (hasIcon) {
        addChild<Quad>(QRectF(margin, margin, TITLE_HEIGHT, TITLE_HEIGHT), ICON_BACKGROUND_COLOUR)
            ->addChild<Image>(Assets::picture(title->icon), Theme::current().scale());
        // Moving the left edge keeps the right one, so the bar shrinks to make room for the icon.
        bar.setLeft(2 * margin + TITLE_HEIGHT);
    }
    if (!ignoreTouches) {
        // Must be added before the background, which covers it until a touch fades that out.
        addChild<Quad>(bar, HIGHLIGHT_COLOUR);
        addEventListener(TOUCH, this, &TitleBar::onTouch);
    }
    _backgroundQuad = addChild<Quad>(bar, ignoreTouches ? ICON_BACKGROUND_COLOUR : LABEL_BACKGROUND_COLOUR);

    _mainLabel = addChild<Label>(hasIcon ? title->caption : "", LARGE_LABEL);
    _detailLabel = addChild<Label>("", SMALLEST_LABEL);
    _mainLabelSuffix = addChild<Label>("", LARGE_LABEL_RED);
    const double textLeft = margin + (hasIcon ? TITLE_HEIGHT : 0) + CAPTION_INDENT;
    for (Label* label : {_mainLabel, _detailLabel}) {
        label->setX(textLeft);
        label->setFixedWidth(bar.right() - CAPTION_INDENT - textLeft);
    }
    centreLabels();
}

void TitleBar::setMainLabelSuffix(const QString& text) {
    _mainLabelSuffix->setText(text);
    // Placed by the caption's text width, not its label's fixed width, to follow right after the
    // last letter.
    _mainLabelSuffix->setX(_mainLabel->x() + _mainLabel->textWidth());
}

void TitleBar::setDetailLabelText(const QString& text) {
    _detailLabel->setText(text);
    centreLabels();
}

void TitleBar::centreLabels() {
    const bool hasDetail = !detailLabelText().trimmed().isEmpty();
    // With label heights of 40 and 20 the block is 50, so in a title of 94 the caption starts at
    // 22 and the detail at 52. A detail of nothing but spaces counts as none.
    const double block = _mainLabel->height() + (hasDetail ? _detailLabel->height() - DETAIL_OVERLAP : 0);
    _mainLabel->setY(std::round((TITLE_HEIGHT - block) / 2));
    _mainLabelSuffix->setY(_mainLabel->y());
    _detailLabel->setY(_mainLabel->bottom() - DETAIL_OVERLAP);
}

void TitleBar::onTouch(const Touch& touch) {
    if (touch.began() && !_touchId)
        _touchId = touch.id;
    // While no finger is followed the id is empty and matches no touch, so stray moves and ends
    // stop here.
    if (touch.id != _touchId)
        return;
    if (touch.began())
        _backgroundQuad->tweenTo(Property::Alpha, 0, {250ms});
    else if (touch.isOver())
        _backgroundQuad->tweenTo(Property::Alpha, 1, {500ms});
    if (touch.isOver())
        _touchId.reset();
    if (touch.ended())
        bubbleEvent(MenuItemTappedEvent::MENU_ITEM_TAPPED, settingTitleId);
}

} // namespace tessary
