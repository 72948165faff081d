#include "platform/display/PaintedObject.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace tessary {

void PaintedObject::invalidate() {
    _stale = true;
    update();
}

QSGNode* PaintedObject::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (!isVisible() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    if (oldNode && !_stale)
        return oldNode;
    _stale = false;

    const double density = window()->effectiveDevicePixelRatio();
    QImage picture(static_cast<int>(std::ceil(width() * density)),
                   static_cast<int>(std::ceil(height() * density)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.scale(density, density);
        paint(painter);
    }

    delete oldNode;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(picture.rect());
    node->setRect({{}, QSizeF(picture.size()) / density});
    return node;
}

} // namespace tessary
