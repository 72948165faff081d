// The connection screen: the amps in reach, and the ways to connect, disconnect and scan again.
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "screens/ItemRenderers/AmpListItemRenderer.h"

namespace tessary {

class Hub;
class TitleBar;

// It keeps no state of its own, and starts a scan as it opens.
class AmpConnectionView final : public DisplayObject {
public:
    AmpConnectionView(QSizeF viewSize, Hub& hub, double xOffset = 0);

    void scanForAmps();
    // Fades out and is disposed.
    void cancelConnectionTapped();

private:
    // Each adds its controls and gives the edge of what room is left.
    double addStatus(const QRectF& area);
    double addButtons(const QRectF& area);
    void listenToHub();

    void refreshList();
    void refreshStatus();
    void showStatus(const QString& status, bool connected);
    void ampPicked(int index);

    Hub& _hub;
    TitleBar* _statusBar = nullptr;
    List<AmpListItemRenderer>* _list;
    Button* _scanButton = nullptr;
    Button* _disconnectButton = nullptr;
};

} // namespace tessary
