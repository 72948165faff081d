// The style names that screens ask the theme for, and the colours that carry a meaning.
#pragma once

#include "platform/controls/Theme.h"

namespace tessary {
// Being inline, the namespace lets code in tessary use these names without a prefix, as the menus
// do with SMALLEST_LABEL. Each style's text repeats the name of its constant, so the two have to
// be kept alike by hand.
inline namespace ThemeConstants {

// Labels
inline constexpr StyleName SMALLEST_LABEL{"SMALLEST_LABEL"};
inline constexpr StyleName SMALL_LABEL{"SMALL_LABEL"};
inline constexpr StyleName MEDIUM_LABEL{"MEDIUM_LABEL"};
inline constexpr StyleName LARGE_LABEL{"LARGE_LABEL"};
// Goes with LARGE_LABEL: TitleBar sets its caption in that and the suffix right after it in this,
// on the same line.
inline constexpr StyleName LARGE_LABEL_RED{"LARGE_LABEL_RED"};
inline constexpr StyleName CLEAR_LABEL{"CLEAR_LABEL"};
// ConflictButton uses the three clear styles together: this one for the name, the italic one for
// the date and the plain one for the device.
inline constexpr StyleName CLEAR_LABEL_LARGE{"CLEAR_LABEL_LARGE"};
inline constexpr StyleName CLEAR_LABEL_ITALIC{"CLEAR_LABEL_ITALIC"};
inline constexpr StyleName HELP_HEADER{"HELP_HEADER"};
inline constexpr StyleName MENU_TAB_LABEL{"MENU_TAB_LABEL"};
inline constexpr StyleName MENU_TAB_LABEL_RED{"MENU_TAB_LABEL_RED"};
inline constexpr StyleName CONTROL_LABEL{"CONTROL_LABEL"};
inline constexpr StyleName CONTROL_VALUE{"CONTROL_VALUE"};
inline constexpr StyleName COVER_FLOW_VALUE_LABEL{"COVER_FLOW_VALUE_LABEL"};
inline constexpr StyleName COVER_FLOW_LIGHT_VALUE_LABEL{"COVER_FLOW_LIGHT_VALUE_LABEL"};
inline constexpr StyleName DEVICE_NAME_LABEL{"DEVICE_NAME_LABEL"};
inline constexpr StyleName DEVICE_NAME_VALUE_LABEL{"DEVICE_NAME_VALUE_LABEL"};
inline constexpr StyleName DEVICE_NAME_PARAMETER_LABEL{"DEVICE_NAME_PARAMETER_LABEL"};
inline constexpr StyleName DEVICE_NAME_PARAMETER_VALUE{"DEVICE_NAME_PARAMETER_VALUE"};
inline constexpr StyleName PATCH_NUMBER_LABEL{"PATCH_NUMBER_LABEL"};
inline constexpr StyleName PATCH_NUMBER_LABEL_BLACK{"PATCH_NUMBER_LABEL_BLACK"};
inline constexpr StyleName PATCH_NUMBER_LABEL_LARGE_BLACK{"PATCH_NUMBER_LABEL_LARGE_BLACK"};
inline constexpr StyleName PATCH_NAME_LABEL{"PATCH_NAME_LABEL"};
inline constexpr StyleName TOP_BAR_PATCH_PRE_AMP_LABEL{"TOP_BAR_PATCH_PRE_AMP_LABEL"};
inline constexpr StyleName TOP_BAR_PATCH_POWER_AMP_AND_CABINET_LABEL{
    "TOP_BAR_PATCH_POWER_AMP_AND_CABINET_LABEL"};
inline constexpr StyleName PATCH_LIST_NUMBER_LABEL{"PATCH_LIST_NUMBER_LABEL"};
inline constexpr StyleName PATCH_LIST_NAME_LABEL{"PATCH_LIST_NAME_LABEL"};
inline constexpr StyleName TRACK_ARTIST_LABEL{"TRACK_ARTIST_LABEL"};
inline constexpr StyleName TRACK_NAME_LABEL{"TRACK_NAME_LABEL"};
// ProgressBar gives this to both of its times, and sets the length apart by adding HALIGN_RIGHT.
inline constexpr StyleName TRACK_TIME_LABEL{"TRACK_TIME_LABEL"};

// A label's second name
inline constexpr StyleName HALIGN_CENTRE{"HALIGN_CENTRE"};
// Passed after the label's main style. The menus and controls also fix the width of such a label,
// which gives the text an edge or a middle to align to.
inline constexpr StyleName HALIGN_RIGHT{"HALIGN_RIGHT"};

// Buttons, text inputs, check boxes and lists
inline constexpr StyleName TESSARY_BUTTON_GREEN{"TESSARY_BUTTON_GREEN"};
inline constexpr StyleName TESSARY_BUTTON_DARK_GOLD{"TESSARY_BUTTON_DARK_GOLD"};
inline constexpr StyleName TESSARY_BUTTON_RED{"TESSARY_BUTTON_RED"};
inline constexpr StyleName TESSARY_BUTTON_GOLD{"TESSARY_BUTTON_GOLD"};
inline constexpr StyleName TESSARY_BUTTON_ROUND{"TESSARY_BUTTON_ROUND"};
// ConflictButton also reads the height of this look from the theme, for when it shows a name and
// nothing else.
inline constexpr StyleName TESSARY_BUTTON_MID_GOLD{"TESSARY_BUTTON_MID_GOLD"};
inline constexpr StyleName TESSARY_TEXT_INPUT{"TESSARY_TEXT_INPUT"};
inline constexpr StyleName TESSARY_TEXT_INPUT_BLUE{"TESSARY_TEXT_INPUT_BLUE"};
inline constexpr StyleName TESSARY_TEXT_INPUT_KEYLINE{"TESSARY_TEXT_INPUT_KEYLINE"};
inline constexpr StyleName TESSARY_CHECKBOX{"TESSARY_CHECKBOX"};
inline constexpr StyleName TESSARY_CHECKBOX_SMALL{"TESSARY_CHECKBOX_SMALL"};
inline constexpr StyleName LIST_BG_SETTINGS_MENU{"LIST_BG_SETTINGS_MENU"};

inline constexpr Colour COLOR_TESSARY_GOLD = 0xB89D4B;
inline constexpr Colour COLOR_TESSARY_GOLD_DARK = 0x2E2713;
inline constexpr Colour COLOR_TESSARY_BLUE = 0x2B6871;
inline constexpr Colour COLOR_TESSARY_BLUE_MID = 0x1B434A;
// The same value as TitleBar::LABEL_BACKGROUND_COLOUR, but written out separately, so a change
// here does not reach the rows of the menu.
inline constexpr Colour COLOR_TESSARY_BLUE_LABEL = 0x113F49;
inline constexpr Colour COLOR_MENU_FX = 0x6F1415;
// Fills the panel behind the rows of SettingsMenu.
inline constexpr Colour SETTINGS_MENU_BG_COLOUR = 0x06171B;

// Amp mode
inline constexpr Colour COLOUR_AMP_LABEL_ON_ZARN = 0x615633;
inline constexpr Colour COLOUR_AMP_LABEL_OFF_ZARN = 0x5D5D5D;
// Equal to COLOR_TESSARY_GOLD but independent of it: changing one leaves the other as it is.
inline constexpr Colour COLOUR_AMP_HIGHLIGHT_ZARN = 0xB89D4B;
inline constexpr Colour BACKGROUND_COLOUR_ZARN = 0x333333;

// Library mode
inline constexpr Colour COLOUR_AMP_LABEL_ON_TESSARY = 0x1B434A;
inline constexpr Colour COLOUR_AMP_LABEL_OFF_TESSARY = 0x16363D;
// This and the next share the value of COLOR_TESSARY_BLUE, and COLOUR_AMP_LABEL_ON_TESSARY that of
// COLOR_TESSARY_BLUE_MID; none is derived from another.
inline constexpr Colour COLOUR_AMP_HIGHLIGHT_TESSARY = 0x2B6871;
inline constexpr Colour COLOUR_FX_HIGHLIGHT_TESSARY = 0x2B6871;
inline constexpr Colour BACKGROUND_COLOUR_TESSARY = 0x112B30;

// A stage of this many screen pixels in height, or fewer, gets the panels' compact layouts.
inline constexpr int COMPACT_LAYOUT_HEIGHT = 1044;

} // namespace ThemeConstants
} // namespace tessary
