// The HELP screen: the list of topics, each of which opens the pager.
#pragma once

#include "platform/controls/List.h"
#include "screens/ItemRenderers/HelpItemRenderer.h"

namespace tessary {

class Hub;

// It goes into a side panel's contents, and opens the pager there over itself.
class HelpView final : public DisplayObject {
public:
    HelpView(QSizeF viewSize, const Hub& hub, double xOffset = 0);

    // Closes an open pager too.
    void closeButtonTapped();

private:
    void openTopic(int index);

    List<HelpItemRenderer>* _list;
};

} // namespace tessary
