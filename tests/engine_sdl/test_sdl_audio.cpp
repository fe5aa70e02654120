// The SDL2_mixer backend on SDL's dummy audio driver: ids, loops, stops, pauses and volumes.
#include <SDL.h>

#include "SdlTestUtil.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/FileUtils.h"

using namespace eng;
using namespace sdltest;

namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        writeWav("blip.mp3.wav", 0.15);
        writeWav("long.wav", 3.0);
    }
    void SetUp() override {
        FileUtils::getInstance()->setSearchPaths({});
        FileUtils::getInstance()->setDefaultResourceRoot(tempDir());
        FileUtils::getInstance()->purgeCachedEntries();
        audio_ = SdlAudio::open();
        if (!audio_) GTEST_SKIP() << "no audio device, not even the dummy driver";
    }
    void TearDown() override { audio_.reset(); }
    // Waits (up to 3 s) for a one-shot to end; the dummy driver consumes audio in real time.
    bool waitUntilStopped(unsigned id) {
        for (int i = 0; i < 300 && audio_->isEffectPlaying(id); ++i) SDL_Delay(10);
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
    std::vector<unsigned> ids;
    unsigned loop = audio_->playEffect("long.wav", true);
    for (int i = 0; i < SdlAudio::CHANNELS - 1; ++i) ids.push_back(audio_->playEffect("long.wav"));
    for (unsigned id : ids) ASSERT_TRUE(audio_->isEffectPlaying(id));
    unsigned extra = audio_->playEffect("long.wav");
    EXPECT_TRUE(audio_->isEffectPlaying(extra));
    EXPECT_FALSE(audio_->isEffectPlaying(ids[0])) << "the oldest one-shot gave way";
    EXPECT_TRUE(audio_->isEffectPlaying(ids[1]));
    EXPECT_TRUE(audio_->isEffectPlaying(loop)) << "a loop is never cut for a new sound";
}

TEST_F(SdlAudioTest, VolumesApplyToEveryChannelAndTheMusic) {
    unsigned a = audio_->playEffect("long.wav", true);
    audio_->setEffectsVolume(0.5f);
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
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_FALSE(audio_->isEffectPlaying(a));
    EXPECT_FALSE(audio_->isEffectPlaying(b));
    audio_->stopEffect(a);
    audio_->playBackgroundMusic("no_such_music.mp3");
    audio_->playBackgroundMusic("broken.wav");
    EXPECT_FALSE(audio_->isMusicPlaying());
}

}  // namespace
