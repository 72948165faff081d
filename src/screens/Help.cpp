/*
 * Shows one help topic in a panel, with a picture to a page and a row of dots in the footer. The
 * Pager's constructor lays out the header, the dots and an empty navigator, and buildPages fills
 * the navigator after a short delay. A swipe pushes or pops a screen and moves _page, and the end
 * of the slide recolours the dots from it. openPager is the one record of the open panel, which
 * loadHelp replaces and closeTouched disposes of.
 */
#include "screens/Help.h"

#include "core/util/util.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScreenNavigator.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/CloseButton.h"

#include <cmath>

namespace tessary::Help {
namespace {

// Design pixels
constexpr int HEADER_HEIGHT = 120;
constexpr int FOOTER_HEIGHT = 84;
constexpr int TITLE_INDENT = 30;
constexpr int CLOSE_BUTTON_INDENT = 11;
constexpr int DOT_PITCH = 26;
// Screen pixels
constexpr int DOT_SIZE = 10;
// A touch has to travel further sideways than this to turn a page.
constexpr double SWIPE_SENSITIVITY = 20;

constexpr Colour DOT_COLOUR = 0x606060;
constexpr Colour CURRENT_DOT_COLOUR = 0xE5E5E5;
constexpr Duration SLIDE_DURATION = 250ms;
// The frame gets drawn first, because decoding an atlas takes a moment.
constexpr Duration BUILD_DELAY = 100ms;

// Ignores case and gives null for an unknown name. The map holds functions rather than atlases, so
// only the atlas that is asked for gets built.
const TextureAtlas* findAtlas(const QString& atlasName) {
    static const std::map<QString, const TextureAtlas& (*)()> atlases{{"main", Assets::getMainAtlas},
                                                                      {"connect", Assets::getConnectAtlas},
                                                                      {"preset", Assets::getPresetAtlas}};
    const auto found = atlases.find(atlasName.toLower());
    return found != atlases.end() ? &found->second() : nullptr;
}

QString getHelpImageId(int page) {
    return util::zeroPad(page, 2);
}

// Takes the largest size that fits without distortion, then centres it: a 400 by 300 picture in a
// space of 800 by 800 becomes 800 by 600, at (0, 100).
void scaleDisplayObjectToFillSpace(DisplayObject& object, QSizeF space) {
    object.setSize(object.size().scaled(space, Qt::KeepAspectRatio).toSize());
    object.moveTo(std::round((space.width() - object.width()) / 2),
                  std::round((space.height() - object.height()) / 2));
}

class Pager final : public Panel {
public:
    Pager(HelpItem topic, QSizeF size);

private:
    void addHeader();
    void addDots();
    void buildPages();
    void lightDot();
    void helpTouched(const Touch& touch);

    const HelpItem _topic;
    Label* _loading;
    ScreenNavigator* _navigator;
    std::vector<Quad*> _dots;
    // Counts from 0 and changes as soon as a swipe is accepted, before the slide has ended.
    int _page = 0;
    // Limits a touch to one page, however far it is dragged.
    bool _touchHasTurnedPage = false;
};

Pager::Pager(HelpItem topic, QSizeF size)
    : Panel(size, {std::round(scaled(HEADER_HEIGHT)), std::round(scaled(FOOTER_HEIGHT)),
                   SETTINGS_MENU_BG_COLOUR, BLACK}),
      _topic(std::move(topic)) {
    addHeader();
    addDots();
    _loading = content().addChild<Label>("Loading...", MEDIUM_LABEL, HALIGN_CENTRE);
    _loading->placeIn(content().boundingRect());

    _navigator = content().addChild<ScreenNavigator>(content().size(), SLIDE_DURATION, Easing::easeInOut);
    _navigator->addEventListener(ScreenNavigator::TRANSITION_COMPLETE, this, &Pager::lightDot);
    _navigator->addEventListener(TOUCH, this, &Pager::helpTouched);
    util::delayedFunctionCall(BUILD_DELAY, {this, &Pager::buildPages});
}

void Pager::addHeader() {
    PictureButton* close = getCloseButton(header(), {this, closeTouched});
    // The button is placed before the title, because the title's room ends at the button's left
    // edge.
    close->setX(width() - close->width() - scaled(CLOSE_BUTTON_INDENT));
    const double left = scaled(TITLE_INDENT);
    header()
        .addChild<Label>(_topic.title, HELP_HEADER)
        ->placeIn({left, 0, close->x() - left, header().height()});
}

void Pager::addDots() {
    // At least 20 pixels, so that a small scale still leaves a dot's width between two dots.
    const int pitch = std::max(scaledWhole(DOT_PITCH), 2 * DOT_SIZE);
    const QPointF middle = footer().boundingRect().center();
    // Centres the whole row: three dots at a pitch of 26 are 10 + 2 * 26 = 62 pixels wide, so the
    // first starts 31 left of the middle.
    const QPoint first =
        (middle - QPointF(DOT_SIZE + (_topic.screenCount - 1) * pitch, DOT_SIZE) / 2).toPoint();
    for (int page = 0; page < _topic.screenCount; ++page) {
        const QRectF dot(first.x() + page * pitch, first.y(), DOT_SIZE, DOT_SIZE);
        _dots.push_back(footer().addChild<Quad>(dot, page == 0 ? CURRENT_DOT_COLOUR : DOT_COLOUR));
    }
}

void Pager::buildPages() {
    const TextureAtlas* atlas = findAtlas(_topic.atlasName);
    if (!atlas) {
        util::ShowAlert("'" + _topic.title + "' help not found.", "Error");
        return;
    }
    // A topic without pages gets one, rather than loading for ever.
    for (int index = 0; index < std::max(1, _topic.screenCount); ++index) {
        const QString id = getHelpImageId(index);
        const std::vector<Texture> pictures = atlas->getTextures(id);
        DisplayObject& page = _navigator->addScreen(id);
        page.addChild<Quad>(page.boundingRect(), BLACK);
        // The id has to match exactly one picture; with none or several, the logo takes the page.
        auto* image =
            page.addChild<Image>(pictures.size() == 1 ? pictures[0] : Assets::picture("Kestrane_Logo"));
        scaleDisplayObjectToFillSpace(*image, page.size());
    }
    _navigator->pushScreen(getHelpImageId(0));
    _loading->setVisible(false);
}

void Pager::lightDot() {
    for (int page = 0; page < std::ssize(_dots); ++page)
        _dots[page]->setColour(page == _page ? CURRENT_DOT_COLOUR : DOT_COLOUR);
}

void Pager::helpTouched(const Touch& touch) {
    if (touch.began())
        _touchHasTurnedPage = false;
    const double travel = touch.travel().x();
    // The flag is exchanged last, so a move that is still too short doesn't use up the touch. A
    // long enough one does, even on the first or last page where there is nothing to turn to:
    // dragging back then has no effect until the next touch begins.
    if (!touch.moved() || std::abs(travel) <= SWIPE_SENSITIVITY || std::exchange(_touchHasTurnedPage, true))
        return;

    // The page changes last: a slide that is cut short here lights the dot of the page that it led to.
    if (travel < 0 && _page < _topic.screenCount - 1) {
        _navigator->pushScreen(getHelpImageId(_page + 1));
        ++_page;
    } else if (travel > 0 && _page > 0) {
        _navigator->popScreen();
        --_page;
    }
}

DisplayPtr<Pager> openPager;

} // namespace

void loadHelp(DisplayObject& container, const HelpItem& helpItem, double widthAdjustment,
              double xAdjustment) {
    // An open pager goes first, so there is one at most.
    closeTouched();
    openPager =
        container.addChild<Pager>(helpItem, QSizeF(container.width() + widthAdjustment, container.height()));
    openPager->setX(xAdjustment);
}

bool isActive() {
    return static_cast<bool>(openPager);
}

void closeTouched() {
    if (isActive())
        openPager->dispose();
}

} // namespace tessary::Help
