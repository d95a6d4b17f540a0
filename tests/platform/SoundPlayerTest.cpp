/*
 * Tests the sound service in three parts. DataFiles finds a cue's file across an ordered list of
 * folders, ignoring case, and reads a folder's listing again only when it may have changed.
 * DecodeWav turns WAV bytes into 16-bit samples at the device's rate and channel count, or into
 * nothing. TSoundPlayer joins the two and plays through an AudioDevice, for which FakeAudioDevice
 * stands in, counting opens, waits and played sounds. Each fixture test gets its own temporary
 * root, and tests that reuse it in a loop clear it per case.
 */
#include "platform/SoundPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/WavFile.h"
#include "support/TemporaryFolder.h"
#include "support/WavWriter.h"

namespace fs = std::filesystem;

namespace {

// An audio device that records what the sound service asks of it.
class FakeAudioDevice : public AudioDevice {
 public:
  // One played sound: the name the player was asked for and how many samples it had.
  struct Played {
    std::string name;
    std::size_t samples = 0;
  };

  // An empty format stands for a machine with no audio device; OpenAudio returns it as given.
  explicit FakeAudioDevice(std::optional<AudioFormat> format) : format_(format) {}

  std::optional<AudioFormat> OpenAudio() override {
    ++openAudioCalls;
    return format_;
  }
  void PlayAudio(std::string_view name, std::span<const std::int16_t> samples) override {
    played.push_back({std::string(name), samples.size()});
  }
  // Returning false tells the player that an end was requested; the last test expects nothing to
  // play after that.
  bool WaitForAudio() override {
    ++waitCalls;
    return !endRequested;
  }

  bool endRequested = false;
  int openAudioCalls = 0;
  int waitCalls = 0;
  std::vector<Played> played;

 private:
  std::optional<AudioFormat> format_;
};

// Sample rate first, then channels: 44100 Hz stereo.
constexpr AudioDevice::AudioFormat kCdStereo{44100, 2};

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// A fresh folder per test, removed afterwards.
class SoundPlayerTest : public ::testing::Test {
 protected:
  fs::path Folder(const std::string& name) {
    fs::create_directories(root_ / name);
    return root_ / name;
  }

  // temporary_ is declared before root_, so it is already constructed when root_ is taken from its
  // path; swapping the two would read an unconstructed member.
  TemporaryFolder temporary_;
  const fs::path root_ = temporary_.Path();
};

TEST_F(SoundPlayerTest, FoldersAreSearchedInOrderExactNameFirstInEachFolder) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;  // folder, file name
    const char* expected;                                    // folder/file, or "" for none
  };
  const std::vector<Case> cases = {
      {"current folder before the others",
       {{"cwd", "CARD.WAV"}, {"exe", "CARD.WAV"}, {"data", "CARD.WAV"}},
       "cwd/CARD.WAV"},
      {"executable folder before the data folder",
       {{"exe", "CARD.WAV"}, {"data", "CARD.WAV"}},
       "exe/CARD.WAV"},
      {"data folder last", {{"data", "CARD.WAV"}}, "data/CARD.WAV"},
      {"exact name before other case in the same folder",
       {{"exe", "card.wav"}, {"exe", "CARD.WAV"}, {"exe", "Card.Wav"}},
       "exe/CARD.WAV"},
      {"other case in an earlier folder before exact name in a later one",
       {{"cwd", "card.wav"}, {"exe", "CARD.WAV"}},
       "cwd/card.wav"},
      {"of several other cases the first alphabetically",
       {{"data", "card.wav"}, {"data", "Card.wav"}},
       "data/Card.wav"},
      {"a folder of that name is passed over",  // a trailing slash makes a folder
       {{"cwd", "CARD.WAV/"}, {"data", "CARD.WAV"}},
       "data/CARD.WAV"},
      {"nowhere", {{"cwd", "CARD.WAV.bak"}, {"exe", "CARD.WA"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty root, and Folder below recreates the three folders, so no
    // file from the previous case can be found.
    fs::remove_all(root_);
    // The search order under test: cwd, then exe, then data.
    const DataFiles files({Folder("cwd"), Folder("exe"), Folder("data")});
    for (const auto& [folder, name] : c.files) {
      const std::string fileName = name;
      // A trailing slash makes the entry a directory of that name, which Find has to pass over.
      if (fileName.ends_with('/')) {
        fs::create_directories(root_ / folder / fileName);
      } else {
        WriteFile(root_ / folder / fileName, "x");
      }
    }
    const std::optional<fs::path> found = files.Find("CARD.WAV");
    // Results are compared as paths relative to root_, such as cwd/CARD.WAV, with an empty string
    // when nothing is found.
    EXPECT_EQ(found ? found->lexically_relative(root_).string() : "", c.expected);
  }
}

// A folder's listing serves the look-ups ignoring case until the folder changes, whatever time
// the folder carries: one from the past, the present, or the future (a skewed clock, a network
// file system, an archive unpacked with future dates). A change is seen even when the folder's
// time is put back afterwards. The listings are kept by a clock of the test's.
TEST_F(SoundPlayerTest, AFoldersListingIsReadAgainOnlyWhenTheFolderChangesWhateverItsTime) {
  using std::chrono::milliseconds;
  // Folder times are set on the file system's clock, while DataFiles is given the steady clock
  // below, so the folder times need not relate to the time it sees.
  const auto fileNow = fs::file_time_type::clock::now();
  const fs::file_time_type folderTimes[] = {fileNow - std::chrono::hours(1), fileNow,
                                            fileNow + std::chrono::minutes(5),
                                            fileNow + std::chrono::hours(24 * 365 * 10)};
  // A fresh folder per time, so one run's listing cannot serve the next.
  int run = 0;
  for (const fs::file_time_type folderTime : folderTimes) {
    SCOPED_TRACE(run);
    const fs::path folder = Folder("cwd" + std::to_string(run++));
    WriteFile(folder / "card.wav", "x");
    // Set after writing card.wav, since adding the file moves the folder's time.
    fs::last_write_time(folder, folderTime);
    std::chrono::steady_clock::time_point now{};
    // Lookups run on the test's clock now, which foundAt moves before each Find.
    const DataFiles files({folder}, [&now] { return now; });
    const auto foundAt = [&](milliseconds time) {
      now = std::chrono::steady_clock::time_point(time);
      const std::optional<fs::path> path = files.Find("CARD.WAV");
      return path ? path->filename().string() : "";
    };
    // Through 2000 ms after the first look the folder may still be read again; these three lookups
    // only have to find the file.
    for (const milliseconds time : {milliseconds(0), milliseconds(1'999), milliseconds(2'000)})
      EXPECT_EQ(foundAt(time), "card.wav");
    // Reads counted once the 2-second window is over; the later lookups must add none.
    const std::size_t settled = files.FolderReads();
    for (const milliseconds time : {milliseconds(2'001), milliseconds(60'000), milliseconds(3'600'000)})
      EXPECT_EQ(foundAt(time), "card.wav");
    EXPECT_EQ(files.FolderReads(), settled) << "the unchanged folder was read again";

    // An uppercase C sorts before a lowercase one, so the new file should be chosen once the
    // listing is read again.
    WriteFile(folder / "Card.wav", "x");  // sorts first
    // The time is put back, so the folder's stamp alone shows no change.
    fs::last_write_time(folder, folderTime);
    EXPECT_EQ(foundAt(milliseconds(3'600'001)), "Card.wav") << "the change was not seen";
  }
}

// File-system times are coarse: a folder may change again within the tick of its last change
// without its stamp moving. Until that tick is surely over (2 s after the stamp was first
// seen), every look-up reads the folder again; the read after it holds.
TEST_F(SoundPlayerTest, AFolderSeenChangingIsReadAgainUntilItsTimeStampCannotHideAChange) {
  const fs::path folder = Folder("cwd");
  std::chrono::steady_clock::time_point now{};
  const DataFiles files({folder}, [&now] { return now; });
  // Reads grow by one per lookup through 2000 ms (1, 2, 3, 4) and stay at 4 after it; the folder
  // stays empty, so every Find fails.
  const std::pair<std::chrono::milliseconds, std::size_t> readsByTime[] = {
      {std::chrono::milliseconds(0), 1},     {std::chrono::milliseconds(1'000), 2},
      {std::chrono::milliseconds(1'999), 3}, {std::chrono::milliseconds(2'000), 4},
      {std::chrono::milliseconds(2'001), 4}, {std::chrono::milliseconds(9'000), 4}};
  for (const auto& [time, reads] : readsByTime) {
    now = std::chrono::steady_clock::time_point(time);
    EXPECT_FALSE(files.Find("CARD.WAV"));
    EXPECT_EQ(files.FolderReads(), reads) << time.count() << " ms";
  }
}

TEST_F(SoundPlayerTest, NamesWithAFolderPartAreNotLookedUp) {
  const fs::path cwd = Folder("cwd");
  // sub/CARD.WAV really exists under cwd, so a refusal below is not just a miss.
  WriteFile(Folder("cwd/sub") / "CARD.WAV", "x");
  const DataFiles files({cwd});
  // A folder part, the empty name, the current and parent folder names and an absolute path each
  // give no result.
  for (const char* name : {"sub/CARD.WAV", "", ".", "..", "/etc/passwd"}) {
    EXPECT_FALSE(files.Find(name)) << name;
  }
}

TEST_F(SoundPlayerTest, StandardSearchLooksInTheCurrentFolderAtPlayTime) {
  const fs::path before = fs::current_path();
  // Made before the working folder changes, so a search that fixed the folder at construction
  // would miss the file.
  const DataFiles files = DataFiles::Standard();
  const fs::path cwd = Folder("cwd");
  WriteFile(cwd / "card.wav", "x");
  fs::current_path(cwd);
  const std::optional<fs::path> found = files.Find("CARD.WAV");
  // Evaluated while the working folder is still cwd, because a relative result would resolve
  // against whatever folder is current.
  const bool foundHere = found && fs::equivalent(*found, cwd / "card.wav");
  fs::current_path(before);
  EXPECT_TRUE(foundHere);
}

TEST_F(SoundPlayerTest, ConvertsEveryCommonPcmLayoutToTheDeviceFormat) {
  struct Case {
    WavFormat wav;
    AudioDevice::AudioFormat device;
  };
  std::vector<Case> cases;
  // 8 and 16 bits, mono and stereo, 22050 and 44100 Hz, each on two devices: 16 cases.
  for (const int bits : {8, 16}) {
    for (const int channels : {1, 2}) {
      for (const int rate : {22050, 44100}) {
        // A tenth of a second of sound, played on a CD-quality and on a mono 48 kHz device.
        cases.push_back({{bits, channels, rate, rate / 10}, kCdStereo});
        cases.push_back({{bits, channels, rate, rate / 10}, {48000, 1}});
      }
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wav.bits << "-bit, " << c.wav.channels << " channel(s), "
                                    << c.wav.rate << " Hz -> " << c.device.channels
                                    << " channel(s), " << c.device.sampleRate << " Hz");
    // WavFormat is bits, channels, rate, frames; rate / 10 frames is 0.1 s, such as 2205 at 22050
    // Hz.
    const std::string wav = MakeWav(c.wav);
    const std::vector<std::int16_t> samples = DecodeWav(
        {reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()}, c.device);

    // 0.1 s at the device rate, 4410 frames at 44100 Hz and 4800 at 48000 Hz; resampling may miss
    // by up to two.
    const auto expectedFrames = static_cast<std::size_t>(c.device.sampleRate / 10);
    const std::size_t frames = samples.size() / static_cast<std::size_t>(c.device.channels);
    EXPECT_EQ(samples.size() % static_cast<std::size_t>(c.device.channels), 0U);
    EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(expectedFrames), 2.0);

    // The levels survive, away from the resampler's edges: the first channel at +half scale;
    // the second at -half scale when both sides are stereo, the mix of the two otherwise.
    ASSERT_GT(frames, expectedFrames / 2);
    // Index of the first sample of the middle frame, far from both ends where resampling may blur
    // the levels.
    const std::size_t middle = frames / 2 * static_cast<std::size_t>(c.device.channels);
    const bool stereoToStereo = c.wav.channels == 2 && c.device.channels == 2;
    // Stereo mixed down to mono averages +16384 and -16384 to 0; every other case keeps +16384 in
    // the first channel.
    const int firstExpected = c.wav.channels == 2 && c.device.channels == 1 ? 0 : 16384;
    EXPECT_NEAR(samples[middle], firstExpected, 200);
    if (c.device.channels == 2) {
      EXPECT_NEAR(samples[middle + 1], stereoToStereo ? -16384 : 16384, 200);
    }
  }
}

TEST_F(SoundPlayerTest, PlaysUnderTheAskedNameAndWaitsOnlyWhenAsked) {
  // 0.1 s of 16-bit mono at 22050 Hz, which on the 44100 Hz stereo device should give 4410 frames,
  // 8820 samples.
  WriteFile(Folder("data") / "card.wav", MakeWav({16, 1, 22050, 2205}));
  FakeAudioDevice audio(kCdStereo);
  TSoundPlayer player(audio, DataFiles({root_ / "data"}));
  EXPECT_EQ(audio.openAudioCalls, 0) << "the device opens at the first cue, not before";

  // Asked for in other case than card.wav on disk; the device should still get the name as asked.
  player.Play("Card.WAV", false);
  ASSERT_EQ(audio.played.size(), 1U);
  EXPECT_EQ(audio.played[0].name, "Card.WAV");
  EXPECT_NEAR(static_cast<double>(audio.played[0].samples), 2 * 4410, 4);
  EXPECT_EQ(audio.waitCalls, 0);

  player.Play("CARD.WAV", true);
  EXPECT_EQ(audio.played.size(), 2U);
  EXPECT_EQ(audio.waitCalls, 1);
  // The device is opened once, at the first cue, and then reused.
  EXPECT_EQ(audio.openAudioCalls, 1);
}

TEST_F(SoundPlayerTest, UnplayableFilesAreSilentAndDoNotWait) {
  const std::string good = MakeWav({16, 2, 44100, 441});
  const std::string noData = MakeWav({16, 2, 44100, 0});
  // The first 40 bytes of the sample-less file, four more bytes, then good's samples from byte 44
  // on, giving a file whose header claims far more samples than follow.
  const std::string claimsHuge = noData.substr(0, 40) + "\xF0\xFF\xFF\xFF" + good.substr(44);
  // 16-bit stereo takes 4 bytes a frame, so kMaxWavFileBytes / 4 frames already fill the limit and
  // the header pushes the file past it.
  std::string oversized = MakeWav({16, 2, 48000, static_cast<int>(kMaxWavFileBytes / 4)});
  struct Case {
    const char* what;
    std::optional<std::string> content;  // nothing: no file at all
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"cut inside the header", good.substr(0, 30)},
      {"cut inside the samples", good.substr(0, good.size() - 101)},
      {"no samples", noData},
      {"claims 4 GiB of samples", claimsHuge},
      {"not a WAV", std::string(2000, 'A')},
      {"RIFF but not WAVE", "RIFF" + good.substr(4, 4) + "AVI " + good.substr(12)},
      {"larger than the limit", oversized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_);
    const fs::path data = Folder("data");
    WriteFile(data / "Other.wav", good);
    if (c.content) WriteFile(data / "CARD.WAV", *c.content);
    FakeAudioDevice audio(kCdStereo);
    TSoundPlayer player(audio, DataFiles({data}));

    // A good sound plays first, so the test can see that the bad file neither cuts it off nor
    // makes the player wait, whether a wait was asked for or not.
    player.Play("Other.wav", false);
    player.Play("CARD.WAV", true);
    player.Play("CARD.WAV", false);

    ASSERT_EQ(audio.played.size(), 1U) << "the sound playing is not cut off";
    EXPECT_EQ(audio.played[0].name, "Other.wav");
    EXPECT_EQ(audio.waitCalls, 0);
  }
}

TEST_F(SoundPlayerTest, AFileOfExactlyTheSizeLimitStillPlays) {
  const std::string header = MakeWav({16, 2, 48000, 0});
  // Frames that fill the limit after the header at 4 bytes each; the ASSERT below checks that the
  // division left nothing over.
  const auto frames = static_cast<int>((kMaxWavFileBytes - header.size()) / 4);
  const std::string wav = MakeWav({16, 2, 48000, frames});
  ASSERT_EQ(wav.size(), kMaxWavFileBytes);
  WriteFile(Folder("data") / "CARD.WAV", wav);
  FakeAudioDevice audio(AudioDevice::AudioFormat{48000, 2});
  TSoundPlayer player(audio, DataFiles({root_ / "data"}));

  player.Play("CARD.WAV", true);

  ASSERT_EQ(audio.played.size(), 1U);
  // Two samples per stereo frame, played at the file's own rate, so no resampling changes the
  // count.
  EXPECT_EQ(audio.played[0].samples, static_cast<std::size_t>(frames) * 2);
  EXPECT_EQ(audio.waitCalls, 1);
}

TEST_F(SoundPlayerTest, ASoundResampledBeyondTheSampleLimitIsSilent) {
  // 16 MiB of 8-bit mono at 4 kHz would become some 800 MB at 48 kHz stereo.
  const std::string wav = MakeWav({8, 1, 4000, static_cast<int>(kMaxWavFileBytes - 64)});
  // Going from 4000 to 48000 Hz and from mono to stereo makes 24 two-byte samples from each input
  // byte, 48 times the file's size.
  EXPECT_TRUE(DecodeWav({reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()},
                        AudioDevice::AudioFormat{48000, 2})
                  .empty());
}

TEST_F(SoundPlayerTest, OnlyRealAudioRatesArePlayed) {
  struct Case {
    std::uint32_t rate;
    bool plays;
  };
  // 4,194,280 Hz made SDL's converter ask calloc for a negative size; 1 Hz made 4 s of a card.
  const std::vector<Case> cases = {{0, false},       {1, false},         {3999, false},
                                   {4000, true},     {384000, true},     {384001, false},
                                   {4194280, false}, {0xFFFFFFFF, false}};
  // 4000 Hz through 384000 Hz play; any rate outside that range, 0 and the 32-bit maximum
  // included, gives no samples.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    std::string rate;
    PutLittleEndian(rate, c.rate, 4);
    std::string wav = MakeWav({8, 1, 8000, 9});  // 53 bytes, as the fuzzer's find
    // Bytes 24 to 27 take the rate under test, little-endian, in place of the 8000 that MakeWav
    // wrote.
    wav.replace(24, 4, rate);
    const std::vector<std::int16_t> samples = DecodeWav(
        {reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()}, kCdStereo);
    EXPECT_EQ(!samples.empty(), c.plays);
  }
}

// Every input the fuzzer has kept, its crashes included, decodes to whole frames or nothing.
TEST_F(SoundPlayerTest, TheFuzzCorpusDecodesWithoutFault) {
  // Counted so that an empty corpus fails instead of passing with no checks.
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(WAV_FUZZ_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Each file is decoded for a 44100 Hz stereo and a 22050 Hz mono device; only whole frames, or
    // no samples at all, are accepted.
    for (const Backend::AudioFormat device : {kCdStereo, Backend::AudioFormat{22050, 1}}) {
      const std::vector<std::int16_t> samples = DecodeWav(bytes, device);
      EXPECT_EQ(samples.size() % static_cast<std::size_t>(device.channels), 0U);
    }
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST_F(SoundPlayerTest, WithoutAnAudioDeviceEveryCueIsSilentAndTheDeviceIsAskedForOnce) {
  WriteFile(Folder("data") / "CARD.WAV", MakeWav({}));
  // No format: the machine has no audio device.
  FakeAudioDevice audio(std::nullopt);
  TSoundPlayer player(audio, DataFiles({root_ / "data"}));

  // Ten cues, with a wait on every even one; without a device none plays or waits, and OpenAudio
  // is not tried again.
  for (int cue = 0; cue < 10; ++cue) player.Play("CARD.WAV", cue % 2 == 0);

  EXPECT_EQ(audio.openAudioCalls, 1);
  EXPECT_TRUE(audio.played.empty());
  EXPECT_EQ(audio.waitCalls, 0);
}

TEST_F(SoundPlayerTest, OnceAWaitIsCutShortByARequestToEndNothingMoreIsPlayed) {
  WriteFile(Folder("data") / "CARD.WAV", MakeWav({}));
  FakeAudioDevice audio(kCdStereo);
  TSoundPlayer player(audio, DataFiles({root_ / "data"}));
  // Set before the first cue, so the first wait already reports the end request.
  audio.endRequested = true;

  player.Play("CARD.WAV", true);
  player.Play("CARD.WAV", true);
  player.Play("CARD.WAV", false);

  // Only the first cue played and waited; the two after the cut-short wait did nothing.
  EXPECT_EQ(audio.played.size(), 1U);
  EXPECT_EQ(audio.waitCalls, 1);
}

}  // namespace
