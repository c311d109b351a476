/*
 * Turns WAV bytes into a clip, or into a reason for refusing them. LoadWav reads a file and
 * FromWav takes bytes from memory; both go through Decode, which lets Parse walk the chunks and
 * then hands the samples to Create. Refusals of a file or its bytes end in Refuse, which logs the
 * reason and passes it on, whereas Create returns nullptr silently.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/log/Logger.h"

namespace engine {

namespace {

// Little-endian read without a bounds check: the caller must have made sure that at + 1 lies
// inside the bytes.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each byte is widened to unsigned before its shift; a top byte of 0x80 or more shifted by 24 as a
// plain int would reach the sign bit.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    }
    return true;
}

// A tag for messages: bytes outside printable ASCII become '?', so a damaged file cannot put
// control characters into the log.
std::string TagText(std::span<const std::uint8_t> b, std::size_t at) {
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = static_cast<char>(b[at + i]);
        text += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return text;
}

struct Format {
    int channels = 0;
    int frequency = 0;
};

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

// The reason the bytes are refused, or empty when `format` and `samples` were filled.
std::string Parse(std::span<const std::uint8_t> bytes, Format& format, std::vector<std::int16_t>& samples) {
    // The two tag checks below read up to byte 11, so 12 bytes must exist first.
    if (bytes.size() < 12)
        return "too short for a RIFF header (" + std::to_string(bytes.size()) + " bytes)";
    if (!Tag(bytes, 0, "RIFF"))
        return "not a RIFF file";
    if (!Tag(bytes, 8, "WAVE"))
        return "a RIFF file but not WAVE";
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes; a shorter tail ends the walk and is ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::string tag = TagText(bytes, at);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, and a
        // huge declared size is caught without adding it to anything.
        if (size > bytes.size() - body)
            return "chunk \"" + tag + "\" of " + std::to_string(size) +
                   " bytes runs past the end of the file";
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16)
                return "format chunk too short (" + std::to_string(size) + " bytes)";
            std::uint16_t encoding = U16(bytes, body);
            // The sub-format id starts 24 bytes into the chunk, so reading its first two bytes
            // needs a size of at least 26. A shorter extensible chunk keeps 0xFFFE and is refused
            // as not PCM.
            if (encoding == kExtensible && size >= 26)
                encoding = U16(bytes, body + 24);  // the first two bytes of the sub-format id
            const int channels = U16(bytes, body + 2);
            const std::uint32_t rate = U32(bytes, body + 4);
            const int blockAlign = U16(bytes, body + 12);
            const int bits = U16(bytes, body + 14);
            if (encoding != kPcm)
                return "encoding " + std::to_string(encoding) + " is not integer PCM";
            if (bits != 16)
                return std::to_string(bits) + "-bit samples; only 16-bit PCM is read";
            if (channels != 1 && channels != 2)
                return std::to_string(channels) + " channels; only mono and stereo are read";
            // The upper limit also keeps the later cast of the rate to int in range.
            if (rate == 0 || rate > 1'000'000)
                return "sample rate " + std::to_string(rate) + " is not usable";
            if (blockAlign != channels * 2)
                return "block size " + std::to_string(blockAlign) + " does not match the frame size " +
                       std::to_string(channels * 2);
            format.channels = channels;
            format.frequency = static_cast<int>(rate);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat)
                return "no format chunk before the data chunk";
            // The format checks have fixed samples at 2 bytes, so a frame is 2 bytes for mono and
            // 4 for stereo.
            const std::size_t frameBytes = static_cast<std::size_t>(format.channels) * 2;
            if (size % frameBytes != 0)
                return "data of " + std::to_string(size) + " bytes is not a whole number of " +
                       std::to_string(frameBytes) + "-byte frames";
            samples.resize(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(U16(bytes, body + 2 * i));
            // The first data chunk ends the parse; whatever follows it is not looked at.
            return {};
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26, not 25. If the
        // padding byte is absent at the end of the file, the position lands past the end and the
        // loop stops.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    return haveFormat ? "no data chunk" : "no format chunk";
}

std::shared_ptr<AudioClip> Refuse(const std::string& name, const std::string& reason, std::string* error) {
    Logger::Error("audio clip \"" + name + "\" refused: " + reason);
    if (error != nullptr)
        *error = reason;
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<std::int16_t> samples) {
    // The channel test comes before the remainder, which would otherwise divide by zero for 0
    // channels.
    if (channels < 1 || channels > 2 || frequency < 1 ||
        samples.size() % static_cast<std::size_t>(channels) != 0)
        return nullptr;
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string* error) {
    return Decode(bytes, std::move(name), {}, error);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             const std::string& source, std::string* error) {
    Format format;
    std::vector<std::int16_t> samples;
    const std::string reason = Parse(bytes, format, samples);
    if (!reason.empty())
        return Refuse(source.empty() ? name : source, reason, error);
    // Clears any reason left in the caller's string by an earlier call, so after a success it is
    // empty.
    if (error != nullptr)
        error->clear();
    return Create(std::move(name), format.channels, format.frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Refuse(path.string(), "cannot open the file", error);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (in.bad())
        return Refuse(path.string(), "cannot read the file", error);
    // The clip is named after the file without folder or extension, "band_snap_1" for
    // "assets/audio/band_snap_1.wav", while an error line shows the full path.
    return Decode(bytes, path.stem().string(), path.string(), error);
}

}  // namespace engine
