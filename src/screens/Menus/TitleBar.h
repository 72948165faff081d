// An icon square beside a caption bar: a row of the menu or, ignoring touches, the header of a screen.
#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"

namespace tessary {

namespace MenuItemTappedEvent {

// Bubbles up from a row, with its id.
inline constexpr EventType<QString> MENU_ITEM_TAPPED{"MENU_ITEM_TAPPED"};

} // namespace MenuItemTappedEvent

// Its size is `containerWidth` by `TITLE_HEIGHT`; what it draws lies one scaled `PADDING` further right and
// down.
class TitleBar : public DisplayObject {
public:
    static constexpr QLatin1String TITLE_ID_CONNECT{"CONNECT"};
    static constexpr QLatin1String TITLE_ID_PROFILE{"PROFILE"};
    static constexpr QLatin1String TITLE_ID_TUNER{"TUNER"};
    static constexpr QLatin1String TITLE_ID_HELP{"HELP"};
    static constexpr int PADDING = 4;
    static constexpr Colour ICON_BACKGROUND_COLOUR = 0x0D2F37;
    static constexpr Colour LABEL_BACKGROUND_COLOUR = 0x113F49;

    // Without an id it has no icon and an empty caption. A width of 0 is that of a side panel's contents.
    explicit TitleBar(const QString& settingId = {}, bool ignoreTouches = false, double containerWidth = 0);

    Label& mainLabel() { return *_mainLabel; }
    Quad& backgroundQuad() { return *_backgroundQuad; }
    // The red text after the caption; an empty one is hidden.
    void setMainLabelSuffix(const QString& text);
    const QString& detailLabelText() const { return _detailLabel->text(); }
    void setDetailLabelText(const QString& text);

    const int TITLE_HEIGHT = scaledWhole(94);
    const QString settingTitleId;

private:
    void centreLabels();
    void onTouch(const Touch& touch);

    // The finger that the row follows: a second one on it opens no second screen.
    std::optional<int> _touchId;
    Quad* _backgroundQuad;
    Label* _mainLabel;
    Label* _mainLabelSuffix;
    Label* _detailLabel;
};

} // namespace tessary
