// Writes the makings of the demo song: plucked chords as raw 16-bit mono samples, and a cover.
#include <QFile>
#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <random>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SAMPLES_PER_NOTE = SAMPLE_RATE * 3 / 10;
constexpr int RINGING_SAMPLES = SAMPLE_RATE * 2;
constexpr int REPEATS = 4;

// MIDI notes, in the order picked.
constexpr std::array<std::array<int, 6>, 4> CHORDS{{
    {45, 52, 57, 60, 64, 57},
    {41, 48, 57, 60, 65, 57},
    {48, 52, 55, 60, 64, 55},
    {43, 50, 55, 59, 62, 55},
}};

// A burst of noise that is smoothed on every trip round a loop sounds like a plucked string.
void pluck(std::vector<std::int16_t>& samples, std::size_t start, int note) {
    std::vector<double> string(std::lround(SAMPLE_RATE / (440 * std::exp2((note - 69) / 12.0))));
    std::minstd_rand random(note);
    for (double& displacement : string)
        displacement = std::uniform_real_distribution(-7000.0, 7000.0)(random);

    samples.resize(start + RINGING_SAMPLES);
    for (std::size_t i = 0; i < RINGING_SAMPLES; ++i) {
        double& displacement = string[i % string.size()];
        displacement = 0.494 * (displacement + string[(i + 1) % string.size()]);
        samples[start + i] += static_cast<std::int16_t>(displacement);
    }
}

bool writeSound(const char* path) {
    std::vector<std::int16_t> samples;
    std::size_t notes = 0;
    for (std::size_t bar = 0; bar < REPEATS * CHORDS.size(); ++bar) {
        for (const int note : CHORDS[bar % CHORDS.size()])
            pluck(samples, SAMPLES_PER_NOTE * notes++, note);
    }
    QFile file(path);
    return file.open(QFile::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(samples.data()), 2 * std::ssize(samples)) > 0;
}

// A sun setting over the sea.
bool writeCover(const char* path) {
    QImage cover(600, 600, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 380);
    sky.setStops({{0, QColor(0x27304F)}, {1, QColor(0xD9774A)}});
    painter.fillRect(cover.rect(), sky);

    const QColor sunlight(0xF5D58A);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sunlight);
    painter.drawEllipse(QPoint(300, 340), 130, 130);
    painter.fillRect(0, 380, 600, 220, QColor(0x123540));
    for (int wave = 0; wave < 6; ++wave)
        painter.drawRoundedRect(QRect(180 + 19 * wave, 398 + 28 * wave, 240 - 38 * wave, 8), 4, 4);
    return cover.save(path);
}

} // namespace

int main(int argc, char** argv) {
    return argc == 3 && writeSound(argv[1]) && writeCover(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
