// One of the app's settings, a row of the database's setting table.
#pragma once

#include "core/enums/SettingType.h"

namespace tessary {

struct Setting {
    // How long a touch must last before a dial follows it, in ms.
    static constexpr int SETTING_ID_CONTROL_DELAY = 1;
    // How long a dial must be held for the number pad, in ms.
    static constexpr int SETTING_ID_KEYPAD_DELAY = 2;
    static constexpr int SETTING_ID_AUTO_CONNECT = 3;
    static constexpr bool SETTING_DEFAULT_VALUE_AUTO_CONNECT = true;

    int Id = 0;
    int Index = 0;
    QString Name = "";
    QString Label = "";
    SettingType Type = SettingType::None;
    QString StringValue = "";
    bool BooleanValue = false;
    int IntValue = 0;
    double NumberValue = 0;
    double Min = 0;
    double Max = 1;
    double SliderStep = 1;
    double SliderPage = 5;
    bool isDirty = false;

    // `set(&Setting::BooleanValue, true)`: writes a field and marks the setting dirty if that changed it.
    template <class Value>
    void set(Value Setting::*field, const std::type_identity_t<Value>& value) {
        isDirty |= this->*field != value;
        this->*field = value;
    }
};

} // namespace tessary
