// The native control in which an iOS user chooses the audio output: a bar that unfolds into a list.
#pragma once

#include "platform/controls/Button.h"

namespace tessary {

class OutputSelectorView : public DisplayObject {
public:
    static constexpr EventType<QString> OUTPUT_CHOSEN{"outputChosen"};

    // It starts hidden.
    explicit OutputSelectorView(const QRectF& area);

    void show();
    void hide();

private:
    ButtonLook look(Colour colour) const;
    // Asks afresh, as headphones come and go.
    QStringList refreshOutputs();
    void toggleList();
    void addVeil();
    void closeList();
    void choose(const QString& name);

    Button* _bar;
    DisplayPtr<DisplayObject> _list;
    QString _chosen;
};

} // namespace tessary
