// Sound as the decoder gives it and the outputs take it: 44 100 stereo frames a second.
#pragma once

#include <cstdint>
#include <vector>

namespace tessary {

inline constexpr int FRAMES_PER_SECOND = 44100;
inline constexpr double FRAMES_PER_MILLISECOND = FRAMES_PER_SECOND / 1000.0;

struct SoundFrame {
    bool operator==(const SoundFrame&) const = default;

    float left = 0;
    float right = 0;
};

// A whole song. It is kept in 16 bits, which halves the app's largest piece of memory.
struct Sound {
    struct StoredFrame {
        std::int16_t left;
        std::int16_t right;
    };

    SoundFrame frame(std::size_t index) const {
        constexpr float GAIN = 1.0F / 32768;
        return {frames[index].left * GAIN, frames[index].right * GAIN};
    }

    std::vector<StoredFrame> frames;
};

} // namespace tessary
