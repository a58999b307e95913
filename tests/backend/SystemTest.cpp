/*
 * Runs the link opener with a small shell script in place of a real one, and the audio backend on
 * SDL's dummy driver or on none. The script hands back its argument through a named pipe, and the
 * audio tests call Update by hand to move playback along. Each audio test sets SDL_AUDIODRIVER
 * before it constructs SdlAudio.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "backend/audio/SdlAudio.h"
#include "backend/system/LinkOpener.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

TEST(LinkOpener, PassesTheAddressAsOneArgumentAndRefusesOtherKinds) {
    const TempFolder folder;
    const std::string opener = folder.File("opener");
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$0.out\"\n";
    chmod(opener.c_str(), S_IRWXU);
    // Opening a pipe to read waits for its writer, so the ifstream below needs no polling for the
    // script.
    ASSERT_EQ(mkfifo(folder.File("opener.out").c_str(), S_IRWXU), 0);

    EXPECT_FALSE(OpenLink("file:///etc/passwd", opener));
    EXPECT_FALSE(OpenLink("--help", opener));
    const std::string url = "mailto:a@b.test?subject=$(x); y&body=`z`";
    ASSERT_TRUE(OpenLink(url, opener));
    std::ifstream received(folder.File("opener.out"));
    std::string argument;
    std::getline(received, argument);
    EXPECT_EQ(argument, url);
}

TEST(SdlAudio, MakesAnEffectOnceAndPlaysATrackToItsEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::atomic<int> made = 0;
    SdlAudio audio([&](const std::string& clip) {
        ++made;
        return Samples(clip == "unknown" ? 0 : SAMPLE_RATE / 20);
    });
    for (const char* clip : {"sfxTap", "sfxTap", "unknown"}) audio.PlayOneShot(clip);

    const auto runWhilePlaying = [&](int steps) {
        for (; steps > 0 && audio.IsMusicPlaying(); --steps, usleep(10'000)) audio.Update();
    };
    audio.PlayMusic("bgm1");
    audio.PauseMusic();
    runWhilePlaying(20);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.ResumeMusic();
    // The 3000 steps, at least 30 seconds, are a ceiling: the loop stops once the track ends.
    runWhilePlaying(3000);
    EXPECT_FALSE(audio.IsMusicPlaying());
    // One for sfxTap despite its two plays, one for the empty clip and one for bgm1.
    EXPECT_EQ(made, 3);
}

TEST(SdlAudio, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlAudio audio([](const std::string&) { return Samples(100); });
    audio.PlayOneShot("sfxTap");
    audio.PlayMusic("bgm1");
    audio.Update();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace ember
