// The SDL backend on SDL's dummy audio driver: ids, loops, stops, pauses and volumes; on its
// disk driver, the real output of a pile of loud sounds; offline, the WAV of a run.
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "SdlTestUtil.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/FileUtils.h"

using namespace eng;
using namespace sdltest;

namespace {

// Plays short WAV files through the SDL backend and checks what becomes of each sound. Each
// fixture test opens its own SdlAudio over files written to the temp folder, holds on to the ids
// playEffect returns, and uses channelOf to get from an id to the channel whose loop, pause or
// volume state it checks. Playback there runs in real time, so sound lengths and delays have to
// fit together. The SdlAudioOutput tests do without the fixture: they set up FileUtils themselves
// and measure the samples that reach a file.
class SdlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Written once for the whole suite: one sound short enough to wait out, and one that
        // outlasts the steps of a test, so it stops only when told to.
        writeWav("blip.mp3.wav", 0.15);
        writeWav("long.wav", 3.0);
    }
    void SetUp() override {
        // FileUtils is shared by the whole process, so paths and cached entries left by an earlier
        // test have to go before the temp folder is used.
        FileUtils::getInstance()->setSearchPaths({});
        FileUtils::getInstance()->setDefaultResourceRoot(tempDir());
        FileUtils::getInstance()->purgeCachedEntries();
        audio_ = SdlAudio::open();
        // A skip here keeps the test body from running, but TearDown still runs; resetting the
        // empty pointer does nothing.
        if (!audio_) GTEST_SKIP() << "no audio device, not even the dummy driver";
    }
    void TearDown() override { audio_.reset(); }
    // Waits (up to 3 s) for a one-shot to end; the dummy driver consumes audio in real time.
    bool waitUntilStopped(unsigned id) {
        for (int i = 0; i < 300 && audio_->isEffectPlaying(id); ++i) SDL_Delay(10);
        // Asks afresh after the loop, so running out of time returns false instead of passing for
        // an end.
        return !audio_->isEffectPlaying(id);
    }
    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(SdlAudioTest, EffectsGetIdsAndStopByIdHarmlesslyTwice) {
    unsigned a = audio_->playEffect("long.wav");
    unsigned b = audio_->playEffect("long.wav", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio_->isEffectPlaying(a));
    EXPECT_TRUE(audio_->isEffectPlaying(b));
    // The same file as a one-shot and as a loop takes two channels; only the decoded data is
    // shared.
    EXPECT_NE(audio_->channelOf(a), audio_->channelOf(b));
    EXPECT_TRUE(audio_->isChannelLooping(audio_->channelOf(b)));
    EXPECT_FALSE(audio_->isChannelLooping(audio_->channelOf(a)));
    EXPECT_EQ(audio_->cachedEffectCount(), 1u) << "decoded once";

    audio_->stopEffect(b);
    EXPECT_FALSE(audio_->isEffectPlaying(b));
    EXPECT_TRUE(audio_->isEffectPlaying(a));
    audio_->stopEffect(b);   // again: nothing else is touched
    audio_->stopEffect(9999);
    EXPECT_TRUE(audio_->isEffectPlaying(a));
}

TEST_F(SdlAudioTest, OneShotsFinishLoopsRunOnAndAStaleIdCannotStopANewSound) {
    unsigned shot = audio_->playEffect("blip.mp3.wav");
    unsigned loop = audio_->playEffect("blip.mp3.wav", true);
    // The loop has the same length and began at about the same moment, so once the one-shot is
    // over the loop is due to have started again.
    ASSERT_TRUE(waitUntilStopped(shot));
    EXPECT_TRUE(audio_->isEffectPlaying(loop)) << "a loop outlives its sound's length";
    // The finished one-shot's channel is free again; a new sound there is not the old id's.
    unsigned next = audio_->playEffect("long.wav");
    audio_->stopEffect(shot);
    EXPECT_TRUE(audio_->isEffectPlaying(next));
}

TEST_F(SdlAudioTest, StopAllPauseAndResumeAll) {
    unsigned a = audio_->playEffect("long.wav");
    unsigned b = audio_->playEffect("long.wav", true);
    audio_->pauseAllEffects();
    EXPECT_TRUE(audio_->isChannelPaused(audio_->channelOf(a)));
    EXPECT_TRUE(audio_->isChannelPaused(audio_->channelOf(b)));
    audio_->resumeAllEffects();
    EXPECT_FALSE(audio_->isChannelPaused(audio_->channelOf(a)));
    audio_->stopAllEffects();
    EXPECT_FALSE(audio_->isEffectPlaying(a));
    EXPECT_FALSE(audio_->isEffectPlaying(b));
    audio_->stopEffect(a);   // already stopped
}

TEST_F(SdlAudioTest, BusyChannelsReuseTheOldestOneShotButKeepLoops) {
    // Different sounds: one sound asked for again would share its channel.
    std::vector<unsigned> ids;
    unsigned loop = audio_->playEffect("long.wav", true);
    // The loop and these CHANNELS - 1 one-shots fill every channel. Each lasts 3 s, so none should
    // end by itself before the extra sound is asked for.
    for (int i = 0; i < SdlAudio::CHANNELS - 1; ++i) {
        writeWav("n" + std::to_string(i) + ".wav", 3.0);
        ids.push_back(audio_->playEffect("n" + std::to_string(i) + ".wav"));
    }
    for (unsigned id : ids) ASSERT_TRUE(audio_->isEffectPlaying(id));
    writeWav("extra.wav", 3.0);
    unsigned extra = audio_->playEffect("extra.wav");
    EXPECT_TRUE(audio_->isEffectPlaying(extra));
    // The loop was started before ids[0], so choosing by age alone would have cut the loop
    // instead.
    EXPECT_FALSE(audio_->isEffectPlaying(ids[0])) << "the oldest one-shot gave way";
    EXPECT_TRUE(audio_->isEffectPlaying(ids[1]));
    EXPECT_TRUE(audio_->isEffectPlaying(loop)) << "a loop is never cut for a new sound";
}

// A rub asks for its sound every few frames; a loop may be asked for twice.
TEST_F(SdlAudioTest, OneSoundAskedAgainGoesOnInsteadOfPilingUp) {
    std::vector<unsigned> rubs;
    // Ten asks 20 ms apart span about 0.2 s, well inside the 3 s sound, so each later ask finds it
    // still playing.
    for (int i = 0; i < 10; ++i) {
        rubs.push_back(audio_->playEffect("long.wav"));
        SDL_Delay(20);
    }
    for (unsigned id : rubs) EXPECT_EQ(audio_->channelOf(id), audio_->channelOf(rubs[0]));
    // Stops all ids but the last: the shared channel must play on until its last holder lets go.
    for (size_t i = 0; i + 1 < rubs.size(); ++i) audio_->stopEffect(rubs[i]);
    EXPECT_TRUE(audio_->isEffectPlaying(rubs.back())) << "the last asking still holds it";
    audio_->stopEffect(rubs.back());
    EXPECT_FALSE(audio_->isEffectPlaying(rubs[0]));

    unsigned a = audio_->playEffect("blip.mp3.wav", true);
    unsigned b = audio_->playEffect("blip.mp3.wav", true);
    EXPECT_EQ(audio_->channelOf(a), audio_->channelOf(b)) << "one loop";
    audio_->stopEffect(a);
    EXPECT_TRUE(audio_->isEffectPlaying(b));
}

TEST_F(SdlAudioTest, VolumesApplyToEveryChannelAndTheMusic) {
    unsigned a = audio_->playEffect("long.wav", true);
    audio_->setEffectsVolume(0.5f);
    // Full volume is 128 in SDL's mixer, so 0.5 gives 64, on idle channels as well as on the one
    // in use.
    for (int ch = 0; ch < SdlAudio::CHANNELS; ++ch) EXPECT_EQ(audio_->channelVolume(ch), 64) << ch;
    unsigned b = audio_->playEffect("long.wav");
    EXPECT_EQ(audio_->channelVolume(audio_->channelOf(b)), 64) << "new sounds too";
    audio_->setEffectsVolume(2.0f);
    EXPECT_EQ(audio_->channelVolume(audio_->channelOf(a)), 128) << "clamped";

    audio_->setBackgroundMusicVolume(0.25f);
    EXPECT_EQ(audio_->musicVolumeRaw(), 32);
}

TEST_F(SdlAudioTest, MusicPlaysPausesResumesAndStops) {
    audio_->playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_TRUE(audio_->isMusicPaused());
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(audio_->isMusicPaused());
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
}

TEST_F(SdlAudioTest, MissingOrBrokenFilesAreSilent) {
    std::string broken = tempDir() + "broken.wav";
    { FILE* f = fopen(broken.c_str(), "wb"); fputs("not a sound", f); fclose(f); }
    unsigned a = audio_->playEffect("no_such_sound.mp3");
    unsigned b = audio_->playEffect("broken.wav");
    // A sound that can't be played still gets a nonzero id; it reads as not playing and can be
    // passed to stopEffect.
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_FALSE(audio_->isEffectPlaying(a));
    EXPECT_FALSE(audio_->isEffectPlaying(b));
    audio_->stopEffect(a);
    audio_->playBackgroundMusic("no_such_music.mp3");
    audio_->playBackgroundMusic("broken.wav");
    EXPECT_FALSE(audio_->isMusicPlaying());
}

// The loudest sample of 16-bit samples in a file, from byte `skip` on.
int loudest(const std::string& path, size_t skip) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    int most = 0;
    // A leftover odd byte is ignored, and a file that is missing or too short gives 0.
    for (size_t i = skip; i + 1 < bytes.size(); i += 2) {
        // Low byte first. The unsigned casts stop a byte of 0x80 or more from spreading its sign:
        // 0x00 0x80 becomes 0x8000, which is -32768, and widening to int lets abs return 32768.
        const int16_t s = (int16_t)((unsigned char)bytes[i] | ((unsigned char)bytes[i + 1] << 8));
        most = std::max(most, std::abs((int)s));
    }
    return most;
}

// What the device is handed: SDL's disk driver writes it to a file as it plays.
TEST(SdlAudioOutput, APileOfLoudSoundsNeverClipsOnTheDevice) {
    writeWav("loud.wav", 0.6, 0.7071);
    // Separate names are needed because one file asked for five times would share a single channel
    // and never pile up.
    for (int i = 0; i < 4; ++i) writeWav("loud" + std::to_string(i) + ".wav", 0.6, 0.7071);
    FileUtils::getInstance()->setSearchPaths({});
    FileUtils::getInstance()->setDefaultResourceRoot(tempDir());
    FileUtils::getInstance()->purgeCachedEntries();
    const std::string raw = tempDir() + "device.raw";
    // Must be set before open, as SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        auto audio = SdlAudio::open();
        // Comes before the skip, so later tests get the dummy driver whichever way this one ends.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!audio) GTEST_SKIP() << "SDL has no disk audio driver here";
        // Five in phase at once: their plain sum is 3.5 times full scale.
        audio->playEffect("loud.wav");
        for (int i = 0; i < 4; ++i) audio->playEffect("loud" + std::to_string(i) + ".wav");
        // Longer than the 0.6 s sounds, so they can play to their end before the backend is
        // destroyed.
        SDL_Delay(900);
    }
    const int most = loudest(raw, 0);
    EXPECT_GT(most, 20000) << "the sounds were heard";
    // Clipped samples sit at 32767 or -32768, and loudest gives 32767 or 32768 for them; both fail
    // here.
    EXPECT_LT(most, 32767) << "a clipped sample";
}

TEST(SdlAudioOutput, OfflineTheMixFollowsTheClockIntoAWavFile) {
    writeWav("loud.wav", 0.6, 0.7071);
    writeWav("long.wav", 3.0);
    double t = 0;
    const std::string wav = tempDir() + "run.wav";
    FileUtils::getInstance()->setSearchPaths({});
    FileUtils::getInstance()->setDefaultResourceRoot(tempDir());
    FileUtils::getInstance()->purgeCachedEntries();
    // The clock captures t by reference, so assigning t is what moves time on; nothing here waits.
    auto audio = SdlAudio::openOffline([&t] { return t; }, wav);
    ASSERT_TRUE(audio);
    t = 0.5;
    // Six asks but only two files: repeats join the sound already playing, hence at most two at
    // once below.
    for (int i = 0; i < 6; ++i) audio->playEffect(i % 2 ? "loud.wav" : "long.wav");
    t = 2.0;
    audio->finishOffline();
    eng::AudioEngine::MixReport r;
    ASSERT_TRUE(audio->mixReport(r));
    EXPECT_NEAR(r.seconds, 2.0, 0.001);
    EXPECT_LE(r.mostAtOnce, 2);
    std::ifstream f(wav, std::ios::binary | std::ios::ate);
    // Opened at its end, so tellg is the file size: a 44-byte header plus 2 s of 44100 frames at 4
    // bytes, 352844 in all.
    EXPECT_EQ((long)f.tellg(), 44 + 2 * 44100 * 4) << "two seconds of 16-bit stereo";
    EXPECT_GT(loudest(wav, 44), 10000);
    EXPECT_LT(loudest(wav, 44), 32767);
    EXPECT_FALSE(SdlAudio::openOffline(nullptr, "/no/such/folder/x.wav"));
}

}  // namespace
