// The base of objects that are drawn with a painter, with smooth edges under every renderer.
#pragma once

#include "platform/display/DisplayObject.h"

class QPainter;

namespace tessary {

// The picture is kept, so moving, scaling and fading cost no painting; a hidden object is not painted.
class PaintedObject : public DisplayObject {
protected:
    PaintedObject() { setFlag(ItemHasContents); }

    virtual void paint(QPainter& painter) const = 0;
    // Paints again before the next frame.
    void invalidate();

    bool isSolid() const override { return true; }
    void onVisibilityChanged() override { update(); }
    void onResized() override { invalidate(); }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    bool _stale = true;
};

} // namespace tessary
