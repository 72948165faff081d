/*
 * Turns an mp3 file into a description or into 16-bit frames at the app's rate. Both public
 * functions first build an `Mp3File`, whose constructor refuses a file that is missing, silent,
 * cut off or too long. Decoding then reads blocks of floats and passes them to a `SoundBuilder`,
 * which resamples them if need be and stores them. Failures travel as exceptions until the public
 * functions turn them into an error text.
 */
#include "platform/sound/Mp3.h"

#include <QFileInfo>

#include <mpg123.h>
#include <syn123.h>

#include <span>

namespace tessary {
namespace {

// Holds for mono files too, since MPG123_FORCE_STEREO makes them arrive as pairs.
constexpr int CHANNELS = 2;
// A few megabytes of mp3 can unfold into gigabytes, and a tag's text can be as long as it likes.
constexpr int LONGEST_SONG_SECONDS = 2 * 60 * 60;
constexpr int LONGEST_TAG_TEXT = 250;

void require(bool condition, const char* otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

// An open file that is known to hold a whole song.
class Mp3File {
public:
    explicit Mp3File(const QString& path) {
        require(QFileInfo(path).isFile(), "there is no such file");
        // The flags must be in place before the file is opened and read: they keep the tag's
        // pictures and make the samples stereo floats, which the buffer sizes further down count
        // on.
        mpg123_param(handle(), MPG123_ADD_FLAGS,
                     MPG123_QUIET | MPG123_PICTURE | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT, 0);
        require(mpg123_open(handle(), QFile::encodeName(path)) == MPG123_OK, "it can't be opened");
        // Asking for the rate makes the decoder look for a first frame. 0 means it found none, and
        // must not reach the divisions below.
        require(rate() > 0, "it is not an mp3");

        // Read before the scan, which replaces the promised length with the counted one. Without a
        // header the length would be a mere estimate, so 0 is taken and the test for a cut-off
        // file can't fail.
        const off_t promised = hasLengthHeader() ? mpg123_length(handle()) : 0;
        require(mpg123_scan(handle()) == MPG123_OK && mpg123_length(handle()) > 0, "it holds no sound");
        // A file that promises 10 seconds passes with 9.8 and fails with 9.7.
        _seconds = static_cast<double>(mpg123_length(handle())) / rate();
        // Some tools lose the last frame or two, which does the song no harm.
        require(_seconds > static_cast<double>(promised) / rate() - 0.25, "it is cut off");
        require(_seconds <= LONGEST_SONG_SECONDS, "it is too long");
    }

    mpg123_handle* handle() const { return _handle.get(); }
    double seconds() const { return _seconds; }

    // Of the stretch being read: a file may have been joined from several.
    long rate() const {
        long rate = 0;
        return mpg123_getformat(handle(), &rate, nullptr, nullptr) == MPG123_OK ? rate : 0;
    }

private:
    // The encoder delay is known only from the info frame some encoders write ahead of the sound;
    // without one the value stays negative.
    bool hasLengthHeader() const {
        long encoderDelay = -1;
        mpg123_getstate(handle(), MPG123_ENC_DELAY, &encoderDelay, nullptr);
        return encoderDelay >= 0;
    }

    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> _handle{mpg123_new(nullptr, nullptr),
                                                                     mpg123_delete};
    double _seconds = 0;
};

// Appends decoded samples to a sound, at the app's rate. The decoder's own rate conversion is audible.
class SoundBuilder {
public:
    explicit SoundBuilder(Sound& sound) : _frames(sound.frames) {}

    void setRate(long rate) {
        _rate = rate;
        require(syn123_setup_resample(_resampler.get(), rate, FRAMES_PER_SECOND, CHANNELS, 0, 0) == SYN123_OK,
                "its sample rate is not supported");
    }

    // Takes interleaved samples, left before right, at the rate last set.
    void append(std::span<float> samples) {
        if (_rate != FRAMES_PER_SECOND)
            samples = resample(samples);
        const std::size_t count = samples.size() / CHANNELS;
        const std::size_t end = _frames.size();
        // The length in `Mp3File` comes from the first stretch's rate alone, so a joined file may
        // unfold into more. The limit is therefore tested again before the memory grows, with a
        // second to spare.
        require(end + count <= std::size_t{LONGEST_SONG_SECONDS + 1} * FRAMES_PER_SECOND, "it is too long");
        _frames.resize(end + count);
        // Converts straight into the new tail of the vector: a stored frame is two 16-bit
        // integers, laid out like a pair of interleaved samples.
        syn123_conv(_frames.data() + end, MPG123_ENC_SIGNED_16, count * sizeof(Sound::StoredFrame),
                    samples.data(), MPG123_ENC_FLOAT_32, samples.size_bytes(), nullptr, nullptr, nullptr);
    }

private:
    std::span<float> resample(std::span<float> samples) {
        const std::size_t count = samples.size() / CHANNELS;
        // Rounding makes the number of frames vary, so the buffer has room for the upper limit and
        // the span covers only what was made. The span points into `_resampled` and holds until
        // the next call.
        _resampled.resize(syn123_resample_count(_rate, FRAMES_PER_SECOND, count) * CHANNELS);
        const std::size_t made = syn123_resample(_resampler.get(), _resampled.data(), samples.data(), count);
        return std::span(_resampled).first(made * CHANNELS);
    }

    // Belongs to the caller, so the sound must outlive the builder.
    std::vector<Sound::StoredFrame>& _frames;
    std::unique_ptr<syn123_handle, decltype(&syn123_del)> _resampler{
        syn123_new(FRAMES_PER_SECOND, CHANNELS, MPG123_ENC_FLOAT_32, 0, nullptr), syn123_del};
    std::vector<float> _resampled;
    long _rate = FRAMES_PER_SECOND;
};

Sound decode(const Mp3File& file, const std::stop_token& stop) {
    Sound sound;
    // One second more than the scan found: a song of 180 seconds reserves 181 * 44100 = 7982100
    // frames.
    sound.frames.reserve(static_cast<std::size_t>((file.seconds() + 1) * FRAMES_PER_SECOND));
    SoundBuilder builder(sound);
    builder.setRate(file.rate());

    // 8192 frames, so a stop request is noticed after about 0.19 seconds' worth of sound at 44100.
    std::vector<float> samples(16384);
    // Anything but these two is the end of the file, or rubbish after its last frame.
    for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
        require(!stop.stop_requested(), "it is no longer wanted");
        std::size_t bytes = 0;
        status = mpg123_read(file.handle(), samples.data(), samples.size() * sizeof(float), &bytes);
        // Samples that come along with the notice of a new format still have the old one, so they
        // are added before the rate changes.
        builder.append(std::span(samples).first(bytes / sizeof(float)));
        if (status == MPG123_NEW_FORMAT)
            builder.setRate(file.rate());
    }
    require(!sound.frames.empty(), "it holds no sound");
    return sound;
}

QString tagText(const mpg123_string* text) {
    if (!text || text->fill == 0)
        return "";
    // `fill` counts the closing zero as well, so the text is measured up to the first zero within
    // it.
    return QString::fromUtf8(text->p, qstrnlen(text->p, text->fill)).left(LONGEST_TAG_TEXT).simplified();
}

// A field of the old tag has a fixed width and no closing zero when it is full, so its size bounds
// the reading.
QString oldTagText(std::span<const char> field) {
    return QString::fromLatin1(field.data(), qstrnlen(field.data(), field.size())).simplified();
}

QByteArray coverOf(const mpg123_id3v2& tag) {
    const std::span pictures(tag.picture, tag.pictures);
    if (pictures.empty())
        return {};
    const auto front = std::ranges::find(pictures, mpg123_id3_pic_front_cover, &mpg123_picture::type);
    const mpg123_picture& cover = front == pictures.end() ? pictures.front() : *front;
    // Copies the bytes, which belong to the decoder's handle and go with it.
    return {reinterpret_cast<const char*>(cover.data), static_cast<qsizetype>(cover.size)};
}

Mp3Description describe(const Mp3File& file) {
    mpg123_id3v1* oldTag = nullptr;
    mpg123_id3v2* tag = nullptr;
    mpg123_id3(file.handle(), &oldTag, &tag);
    // A new tag with no title, artist or picture gives way to an old one: if it holds just an
    // album, that album is passed over.
    if (tag && (tag->title || tag->artist || tag->pictures > 0 || !oldTag))
        return {{},
                tagText(tag->title),
                tagText(tag->artist),
                tagText(tag->album),
                coverOf(*tag),
                file.seconds()};
    if (oldTag)
        return {{},
                oldTagText(oldTag->title),
                oldTagText(oldTag->artist),
                oldTagText(oldTag->album),
                {},
                file.seconds()};
    return {.seconds = file.seconds()};
}

QString explain(const QString& path, const std::exception& error) {
    return QString("Can't read %1: %2").arg(QFileInfo(path).fileName(), error.what());
}

} // namespace

Mp3Description describeMp3(const QString& path) {
    try {
        return describe(Mp3File(path));
    } catch (const std::exception& error) {
        return {.error = explain(path, error)};
    }
}

// A stop request ends up here as an error too, so a caller that asked for it has to check its own
// token.
DecodedMp3 decodeMp3(const QString& path, const std::stop_token& stop) {
    try {
        return {.sound = std::make_shared<const Sound>(decode(Mp3File(path), stop))};
    } catch (const std::exception& error) {
        return {.error = explain(path, error)};
    }
}

} // namespace tessary
