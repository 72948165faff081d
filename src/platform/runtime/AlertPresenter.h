// Lets code that draws nothing put a message in front of the user.
#pragma once

#include "platform/Current.h"
#include "platform/events/Callback.h"

#include <QString>

#include <vector>

namespace tessary {

struct AlertButton {
    QString label;
    Callback<> handler;
};

struct AlertContents {
    QString title;
    QString message;
    std::vector<AlertButton> buttons;
};

class AlertPresenter : public Current<AlertPresenter> {
public:
    virtual ~AlertPresenter() = default;

    // Returns at once. Any button calls its handler and closes the alert.
    virtual void showAlert(AlertContents contents) = 0;
};

} // namespace tessary
