/*
 * Tests sound from the file to the output: reading WAV data, mixing voices into float buffers, and
 * sources that play with or without a device. The helpers at the top assemble WAV files byte by
 * byte, so a test can break one field at a time and check the reason given. Chunk and Format make
 * the pieces and Riff wraps them. The source tests use a manual clock, and the last one opens a
 * real SDL output and closes it again, because the silent tests need it closed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/log/Logger.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioOutput;
using engine::AudioSource;
using Bytes = std::vector<std::uint8_t>;

// --- WAV files built in memory -------------------------------------------------------------------------

void Put16(Bytes& b, std::uint32_t v) {
    // Low byte first, as WAV files store numbers: 0x1234 becomes 34 12. The casts drop the higher
    // bits.
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Reads exactly four characters, so a shorter tag needs padding, like the space in "fmt ".
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A chunk whose size field says `declared` bytes (the body's size unless given); odd bodies get a pad byte.
Bytes Chunk(const char* tag, const Bytes& body, std::int64_t declared = -1) {
    Bytes b;
    PutTag(b, tag);
    // The 64-bit parameter holds the whole unsigned 32-bit range and still leaves -1 to mean "the
    // real size", so a test can declare 0xFFFFFFF0 bytes over an empty body. The pad byte below is
    // not counted.
    Put32(b, static_cast<std::uint32_t>(declared < 0 ? static_cast<std::int64_t>(body.size()) : declared));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2 == 1)
        b.push_back(0);
    return b;
}

Bytes Format(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
             int blockAlign = -1) {
    // Bytes per frame: 2 channels of 16 bits give 4. A block size passed in replaces it, to build
    // a header that contradicts itself.
    const std::uint16_t block = blockAlign < 0 ? static_cast<std::uint16_t>(channels * bits / 8)
                                               : static_cast<std::uint16_t>(blockAlign);
    Bytes body;
    Put16(body, encoding);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * block);
    Put16(body, block);
    Put16(body, bits);
    return Chunk("fmt ", body);
}

Bytes Samples(const std::vector<std::int16_t>& samples) {
    Bytes body;
    // The cast keeps the bit pattern: -2 is written as 0xFFFE.
    for (const std::int16_t s : samples)
        Put16(body, static_cast<std::uint16_t>(s));
    return body;
}

Bytes Riff(const std::vector<Bytes>& chunks, const char* form = "WAVE") {
    Bytes inner;
    PutTag(inner, form);
    for (const Bytes& c : chunks)
        inner.insert(inner.end(), c.begin(), c.end());
    Bytes b;
    PutTag(b, "RIFF");
    // The size covers the form tag and the chunks, but not the eight bytes of "RIFF" and the size
    // itself.
    Put32(b, static_cast<std::uint32_t>(inner.size()));
    b.insert(b.end(), inner.begin(), inner.end());
    return b;
}

const Bytes kMonoFormat = Format(1, 1, 22050, 16);

TEST(AudioClip, TheGamesClipsLoadWithTheirSampleCounts) {
    const struct {
        const char* file;
        std::size_t samples;
    } clips[] = {
        {"band_snap_1", 3087}, {"band_snap_2", 3087}, {"band_snap_3", 3087}, {"band_snap_4", 3087},
        {"sponge_drop", 5733}, {"sponge_jump", 6615}, {"stamp", 7056},
    };
    for (const auto& c : clips) {
        std::string error;
        // A relative path, so the test must run from the directory that holds assets.
        const auto clip = AudioClip::LoadWav(std::string("assets/audio/") + c.file + ".wav", &error);
        // ASSERT rather than EXPECT, because the checks below dereference the clip.
        ASSERT_NE(clip, nullptr) << c.file << ": " << error;
        // The clip is named after the file, without directory or extension.
        EXPECT_EQ(clip->Name(), c.file);
        EXPECT_EQ(clip->Channels(), 1) << c.file;
        EXPECT_EQ(clip->Frequency(), 22050) << c.file;
        EXPECT_EQ(clip->Samples(), c.samples) << c.file;
        EXPECT_NEAR(clip->Length(), static_cast<float>(c.samples) / 22050.0f, 1e-6f) << c.file;
    }
}

TEST(AudioClip, ReadsMonoAndStereoPcmAndSkipsOtherChunks) {
    const auto mono = AudioClip::FromWav(Riff({kMonoFormat, Chunk("data", Samples({1, -2, 32767}))}), "mono");
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->Samples(), 3u);
    EXPECT_EQ(mono->Data()[1], -2);
    EXPECT_EQ(mono->Data()[2], 32767);

    // An odd-sized chunk with its pad byte before the format, and the extensible format header.
    Bytes extensible = Format(0xFFFE, 2, 44100, 16);
    // Byte 4 follows the four-byte tag and is the low byte of the size, which Format had set to
    // 16.
    extensible[4] = 40;  // chunk size: 16 + 2 + 22
    // Two bytes for the extension's size field and the 22 it announces.
    Bytes extra(24, 0);
    extra[0] = 22;  // size of the extension
    // Two bytes of size, two of valid bits and four of channel mask come before the sub-format id,
    // which puts it at byte 8.
    extra[8] = 1;   // the sub-format id starts with the PCM tag
    extensible.insert(extensible.end(), extra.begin(), extra.end());
    const Bytes file =
        Riff({Chunk("LIST", Bytes(5, 'x')), extensible, Chunk("data", Samples({100, -100, 7, 8}))});
    // A successful load must clear text left over from an earlier failure.
    std::string error = "stale";
    const auto stereo = AudioClip::FromWav(file, "stereo", &error);
    ASSERT_NE(stereo, nullptr) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(stereo->Channels(), 2);
    EXPECT_EQ(stereo->Frequency(), 44100);
    // Samples counts per channel: four values in two channels make 2, while Data holds all four
    // interleaved.
    EXPECT_EQ(stereo->Samples(), 2u);
    EXPECT_EQ(stereo->Data()[3], 8);
}

TEST(AudioClip, MalformedFilesAreRefusedWithTheReason) {
    const Bytes data = Chunk("data", Samples({1, 2}));
    Bytes truncated = Riff({kMonoFormat, data});
    // Cuts off the last sample, so the data chunk still declares 4 bytes where only 2 are left.
    truncated.resize(truncated.size() - 2);
    // Each file has one thing wrong, so the reason shows which check refused it. In "half a
    // frame", three 16-bit samples are 6 bytes, not a multiple of the 4-byte stereo frame. The
    // size in "huge chunk" is so near the 32-bit limit that adding an offset to it in 32 bits
    // could wrap round and seem to fit.
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } files[] = {
        {"empty", {}, "too short for a RIFF header"},
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF file"},
        {"not WAVE", Riff({kMonoFormat, data}, "AVI "), "not WAVE"},
        {"no chunks", Riff({}), "no format chunk"},
        {"data before format", Riff({data, kMonoFormat}), "no format chunk before the data chunk"},
        {"no data", Riff({kMonoFormat}), "no data chunk"},
        {"short format", Riff({Chunk("fmt ", Bytes(10, 0)), data}), "format chunk too short"},
        {"float samples", Riff({Format(3, 1, 22050, 32), data}), "encoding 3 is not integer PCM"},
        {"8-bit", Riff({Format(1, 1, 22050, 8), data}), "8-bit samples; only 16-bit PCM"},
        {"six channels", Riff({Format(1, 6, 22050, 16), data}), "6 channels; only mono and stereo"},
        {"no rate", Riff({Format(1, 1, 0, 16), data}), "sample rate 0"},
        {"block size", Riff({Format(1, 1, 22050, 16, 4), data}), "block size 4 does not match"},
        {"half a frame", Riff({Format(1, 2, 22050, 16), Chunk("data", Samples({1, 2, 3}))}),
         "not a whole number of 4-byte frames"},
        {"truncated data", truncated, "chunk \"data\" of 4 bytes runs past the end"},
        {"huge chunk", Riff({kMonoFormat, Chunk("data", {}, 0xFFFFFFF0)}), "runs past the end of the file"},
    };
    for (const auto& f : files) {
        const engine::ScopedLogCapture capture;
        std::string error;
        EXPECT_EQ(AudioClip::FromWav(f.bytes, f.name, &error), nullptr) << f.name;
        // The caller's string and the log must both carry the reason; a match on part of the text
        // is enough.
        EXPECT_NE(error.find(f.reason), std::string::npos) << f.name << ": " << error;
        EXPECT_TRUE(capture.Contains(engine::LogType::Error, f.reason)) << f.name;
    }

    const engine::ScopedLogCapture capture;
    std::string error;
    EXPECT_EQ(AudioClip::LoadWav("assets/audio/no_such_clip.wav", &error), nullptr);
    // The caller gets the bare reason; the file's name is looked for in the log line.
    EXPECT_EQ(error, "cannot open the file");
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "no_such_clip.wav"));
}

TEST(AudioMixer, MixesResamplesAndDropsVoicesThatEnded) {
    AudioMixer mixer;
    // Samples are scaled by 32768, so 16384 becomes 0.5.
    const auto tone = AudioClip::Create("tone", 1, 22050, {16384, -16384});
    const AudioMixer::VoiceId id = mixer.Start(tone, 1.0f);
    // Filled with 9 to show that Render overwrites the buffer and does not add to it.
    std::vector<float> out(8, 9.0f);
    mixer.Render(out, 2, 44100);  // twice the clip's rate: every other frame lies between two samples
    // Eight floats are four stereo frames, at clip positions 0, 0.5, 1 and 1.5. The second lies
    // midway between 0.5 and -0.5, hence 0; the last has no following sample and holds -0.5. The
    // mono value goes to both channels.
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f, -0.5f, -0.5f, -0.5f, -0.5f}));
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    // With no voices left the buffer must still be cleared to silence.
    mixer.Render(out, 2, 44100);
    EXPECT_EQ(out, std::vector<float>(8, 0.0f));

    // Stereo onto mono averages; volumes apply; the sum is clamped.
    const auto left = AudioClip::Create("left", 2, 44100, {16384, 0, 16384, 0});
    const auto loud = AudioClip::Create("loud", 1, 44100, {24576, 24576});
    const AudioMixer::VoiceId quiet = mixer.Start(left, 0.5f);
    std::vector<float> mono(1);
    mixer.Render(mono, 1, 44100);
    // The average of 0.5 and 0 is 0.25, and the volume halves it.
    EXPECT_FLOAT_EQ(mono[0], 0.125f);
    mixer.SetVolume(quiet, 1.0f);
    mixer.Start(loud, 1.0f);
    mixer.Start(loud, 1.0f);
    mixer.Render(mono, 1, 44100);
    // 0.25 from the first clip and 0.75 from each loud one make 1.75, which is cut to 1.
    EXPECT_FLOAT_EQ(mono[0], 1.0f);
    mixer.StopAll();
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    // A null clip starts no voice and gives the id 0.
    EXPECT_EQ(mixer.Start(nullptr, 1.0f), 0u);
}

// World and source share the manual clock, so sounds age only when a test advances it.
class AudioSourceTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    AudioSource* source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    // Half a second and a second long at 1 kHz.
    std::shared_ptr<AudioClip> snap = AudioClip::Create("snap", 1, 1000, std::vector<std::int16_t>(500));
    std::shared_ptr<AudioClip> jump = AudioClip::Create("jump", 1, 1000, std::vector<std::int16_t>(1000));
};

TEST_F(AudioSourceTest, WithoutADevicePlaysSilentlyOnTheRealTimeClock) {
    ASSERT_FALSE(AudioOutput::IsOpen());
    const engine::ScopedLogCapture capture;
    source->Play();  // no clip yet
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(snap);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    clock->Advance(0.25);
    source->Play();  // replaces: the half second starts again
    // 0.625 s after the first Play but only 0.375 s after the second, so the clip still runs. The
    // next 0.125 s brings it to exactly 0.5 s, which already counts as ended.
    clock->Advance(0.375);
    EXPECT_TRUE(source->IsPlaying());
    clock->Advance(0.125);
    EXPECT_FALSE(source->IsPlaying());

    world.GetTime().SetTimeScale(0.0f);  // sounds run on real time
    source->Play();
    source->PlayOneShot(jump, 0.5f);
    // The clip lasts until 0.5 and the one-shot until 1.0. A second one-shot, begun at 0.75,
    // carries the source on to 1.25, where the final check finds it quiet.
    world.Step(0.5);
    EXPECT_TRUE(source->IsPlaying());  // the one-shot goes on over the ended clip
    world.Step(0.25);
    source->PlayOneShot(snap);
    world.Step(0.25);
    EXPECT_TRUE(source->IsPlaying());
    world.Step(0.25);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->PlayOneShot(jump);
    // Stop ends the one-shots as well as the clip.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Covers the Play without a clip near the top too: it does nothing, and says nothing.
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(AudioOutput::Mixer().VoiceCount(), 0u);  // nothing is mixed without a device
}

TEST_F(AudioSourceTest, VolumeIsClampedAndInactiveSourcesPlayNothing) {
    const struct {
        float set;
        float read;
    } volumes[] = {{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const auto& v : volumes) {
        source->SetVolume(v.set);
        EXPECT_EQ(source->Volume(), v.read);
    }

    source->SetClip(snap);
    source->Play();
    source->GetGameObject().SetActive(false);  // deactivation stops it
    EXPECT_FALSE(source->IsPlaying());
    {
        const engine::ScopedLogCapture capture;
        source->Play();
        source->PlayOneShot(jump);
        // One warning for each of the two calls.
        EXPECT_EQ(capture.Messages(engine::LogType::Warning).size(), 2u);
        EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "plays nothing"));
    }
    EXPECT_FALSE(source->IsPlaying());

    source->GetGameObject().SetActive(true);
    const engine::ScopedLogCapture capture;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "without a clip"));
    // Activating the object again does not resume the clip that deactivation stopped, and the null
    // one-shot started nothing.
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlaysThroughSdlWhenAnOutputIsOpen) {
    const engine::ScopedLogCapture capture;
    engine::AudioOutputSettings settings;
    settings.driver = "dummy";  // SDL's output into nothing: the real path without a sound card
    if (!AudioOutput::Open(settings))
        GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_TRUE(AudioOutput::IsOpen());
    EXPECT_TRUE(AudioOutput::Open(settings));  // open already
    EXPECT_EQ(AudioOutput::Frequency(), 44100);
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "playing through \"dummy\""));

    // A minute long, so the clip cannot run out by itself while the test looks at it.
    source->SetClip(AudioClip::Create("long", 1, 1000, std::vector<std::int16_t>(60000, 1000)));
    source->Play();
    source->PlayOneShot(jump);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_EQ(AudioOutput::Mixer().VoiceCount(), 0u);

    source->Play();
    // Closing with a voice still playing must empty the mixer, and the frequency goes back to 0.
    AudioOutput::Close();
    EXPECT_FALSE(AudioOutput::IsOpen());
    EXPECT_EQ(AudioOutput::Mixer().VoiceCount(), 0u);
    EXPECT_EQ(AudioOutput::Frequency(), 0);
}

}  // namespace
