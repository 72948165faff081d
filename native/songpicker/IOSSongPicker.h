// The song picker of iOS, which can also slow a song down and show the output selector.
#pragma once

#include "native/songpicker/NativeSongPicker.h"
#include "native/songpicker/OutputSelectorView.h"

namespace tessary {

class IOSSongPicker final : public NativeSongPicker {
public:
    explicit IOSSongPicker(Host& host);
    ~IOSSongPicker() override { removeSelector(); }

private:
    void placeSelector(const NativeArguments& rectangle);
    void removeSelector();

    DisplayPtr<OutputSelectorView> _selector;
};

} // namespace tessary
