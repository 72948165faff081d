// The names and fixed values that the whole app shares. The amp's MIDI numbers are in midiConstants.h.
#pragma once

#include "platform/events/EventDispatcher.h"

#include <QString>

namespace tessary {

class Patch;

inline namespace constants {

inline constexpr QLatin1String ZARN_AMP_NAME_PREFIX{"ZARN"};
// The name of an amp slot that has not been read yet.
inline constexpr QLatin1String UNSYNCED_PATCH_NAME{"Tap to Sync"};

// Side panels
inline constexpr QLatin1String TABID_PREFX{"tabPrefx"};
inline constexpr QLatin1String TABID_POSTFX{"tabPostFx"};
inline constexpr QLatin1String TABID_LIBRARY{"tabLibrary"};
inline constexpr QLatin1String TABID_PLAYBACK{"tabPlayback"};
inline constexpr QLatin1String TABID_MENU{"tabMenu"};
inline constexpr QLatin1String TABID_PLAYLIST{"SubTabPlaylist"};
inline constexpr QLatin1String TABID_RECORDED{"SubTabRecorded"};

// Sizes in design pixels
inline constexpr int PATCH_BLOCK_HEIGHT = 200;
inline constexpr int TAB_WIDTH_FOR_TOP_LEVEL = 70;
inline constexpr int TAB_GAP = 0;
inline constexpr int TAB_WIDTH_FOR_SUB_LEVEL = 51;
inline constexpr int TAB_HEIGHT_FOR_SUB_LEVEL = 170;
inline constexpr int MENU_SUBVIEW_Y_PADDING = 25;
inline constexpr int MENU_SUBVIEW_X_PADDING = 10;
inline constexpr int MENU_SUBVIEW_CLOSE_BUTTON_PADDING_REMOVAL = 5;

inline constexpr QLatin1String SLIDER_SETTINGS_BUTTON{"slider-settings-button"};

// Dispatched on the hub
inline constexpr EventType<> EVENT_AMPS_SCAN_START{"EVENT_AMPS_SCAN_START"};
inline constexpr EventType<> EVENT_AMPS_SCAN_COMPLETE{"EVENT_AMPS_SCAN_COMPLETE"};
inline constexpr EventType<> EVENT_AMP_CONNECTED{"EVENT_AMP_CONNECTED"};
inline constexpr EventType<> EVENT_AMP_DISCONNECTED{"EVENT_AMP_DISCONNECTED"};
inline constexpr EventType<> EVENT_AMP_CONNECTION_FAILED{"EVENT_AMP_CONNECTION_FAILED"};
inline constexpr EventType<const Patch*> EVENT_PATCH_MAIN_DEVICE_UPDATED{"EVENT_PATCH_MAIN_DEVICE_UPDATED"};
inline constexpr EventType<> EVENT_FIRMWARE_INSTALLATION_COMPLETE{"EVENT_FIRMWARE_INSTALLATION_COMPLETE"};
inline constexpr EventType<> EVENT_NO_CONFLICTS_REMAINING{"EVENT_NO_CONFLICTS_REMAINING"};
// The profile needs the user's attention: there are conflicts, or nobody is logged in.
inline constexpr EventType<> EVENT_CONFLICTS_EXIST{"EVENT_CONFLICTS_EXIST"};

// Dispatched on a preset
inline constexpr EventType<const Patch*> PATCH_PROPERTY_CHANGE_EVENT{"PATCH_PROPERTY_CHANGE_EVENT"};
inline constexpr EventType<const Patch*> PATCH_VALUES_RESET_EVENT{"PATCH_VALUES_RESET_EVENT"};

// Bubbling up from the screens
inline constexpr EventType<int> EVENT_PATCH_SELECTED{"EVENT_PATCH_SELECTED"};
inline constexpr EventType<std::shared_ptr<Patch>> EVENT_PATCH_SAVE_REQUEST{"EVENT_PATCH_SAVE_REQUEST"};

// Tunings
inline constexpr QLatin1String TUNING_ID_STANDARD{"TUNING_ID_STANDARD"};
inline constexpr QLatin1String TUNING_ID_OPEN_G{"TUNING_ID_OPEN_G"};
inline constexpr QLatin1String TUNING_ID_DROP_D{"TUNING_ID_DROP_D"};
inline constexpr QLatin1String TUNING_ID_DOUBLE_DROP_D{"TUNING_ID_DOUBLE_DROP_D"};
inline constexpr QLatin1String TUNING_ID_C_SHARP_STANDARD{"TUNING_ID_C_SHARP_STANDARD"};
inline constexpr QLatin1String TUNING_ID_D_STANDARD{"TUNING_ID_D_STANDARD"};
inline constexpr QLatin1String TUNING_ID_D_SHARP_STANDARD{"TUNING_ID_D_SHARP_STANDARD"};
inline constexpr QLatin1String TUNING_ID_DROP_C{"TUNING_ID_DROP_C"};
inline constexpr QLatin1String TUNING_ID_DROP_B{"TUNING_ID_DROP_B"};

// The error log
inline constexpr QLatin1String LOG_LEVEL_INFO{"Info"};
inline constexpr QLatin1String LOG_LEVEL_WARNING{"Warning"};
inline constexpr QLatin1String LOG_LEVEL_ERROR{"Error"};
inline constexpr QLatin1String LOG_LEVEL_CRITICAL{"Critical"};

// How an amp is linked
inline constexpr QLatin1String CONNECTION_TYPE_BT_LE{"BTLE"};
inline constexpr QLatin1String CONNECTION_TYPE_BT_CLASSIC{"BTC"};
inline constexpr QLatin1String CONNECTION_TYPE_BT_DUAL{"BTD"};
inline constexpr QLatin1String CONNECTION_TYPE_USB{"USB"};

// The fields of the amp link's configuration string, in their order
inline constexpr QLatin1String BTLE_Device_Uuid{"????"};
inline constexpr QLatin1String BTLE_Device_Name{""};
inline constexpr QLatin1String BTLE_Service{"14839AC4-7D7E-415C-9A42-167340CF2339"};
inline constexpr QLatin1String BTLE_Characteristic_MidiNotify{"0734594A-A8E7-4B1A-A6B1-CD5243059A57"};
inline constexpr QLatin1String BTLE_Characteristic_MidiWriteWithoutResponse{
    "8B00ACE7-EB0B-49B0-BBE9-9AEE0A26E1A3"};
inline constexpr QLatin1String BTLE_Characteristic_MidiWriteWithResponse{
    "BA04C4B2-892B-43BE-B69C-5D13F2195392"};

} // namespace constants
} // namespace tessary
