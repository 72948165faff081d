// Walks through the app in the launcher's script language, for the default stage.
#pragma once

#include <QString>

namespace tessary::bench {

struct SidePanel {
    int tabY;
    // Shown only while the panel is out.
    const char* sign;

    QString open() const {
        return QString("drag 605 %1 400 %1 50\nwait 450\nexpect %2 0\n").arg(tabY).arg(sign);
    }
    QString close() const { return QString("drag 20 20 300 20 50\nwait 450\nexpect-no %1 0\n").arg(sign); }
};

inline constexpr SidePanel LIBRARY_PANEL{110, "@drillDown"};
inline constexpr SidePanel AMP_PANEL{340, "CABINET"};
inline constexpr SidePanel FX_PANEL{568, "DELAY"};
inline constexpr SidePanel PLAYBACK_PANEL{795, "@repeatDisabled"};
inline constexpr SidePanel MENU_PANEL{1020, "TUNER"};
inline constexpr SidePanel SIDE_PANELS[] = {LIBRARY_PANEL, AMP_PANEL, FX_PANEL, PLAYBACK_PANEL, MENU_PANEL};

inline const QString AWAIT_CONNECTION = "expect PRESET\nexpect 'Amber Chime'\nexpect Gain\n";
// The amp's names come in threes, five requests a second.
inline const QString AWAIT_NAMES = "wait 8000\n";

} // namespace tessary::bench
