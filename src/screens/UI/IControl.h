// A control that is bound to a parameter: how the layout of a device finds, binds and places it.
#pragma once

#include "core/objects/Parameter.h"
#include "platform/display/Colour.h"

#include <QRectF>

namespace tessary {

struct TessarySettings;

struct ControlBinding {
    // Null keeps the bound one.
    ParameterPtr parameter;
    // The control stays where it is unless it gets both the area and the number of controls that share it.
    std::optional<QRectF> area;
    int count = 0;
    const TessarySettings* settings = nullptr;
    Colour colour = BLACK;
};

class IControl {
public:
    virtual ~IControl() = default;

    // Null while there is none.
    virtual const ParameterPtr& baseParameter() const = 0;
    // Binds, places and shows the control.
    virtual void initialise(const ControlBinding& binding) = 0;

    int controlIndex() const { return baseParameter() ? baseParameter()->controlIndex : -1; }
    QString controlType() const { return baseParameter() ? baseParameter()->controlType : QString(""); }
};

} // namespace tessary
