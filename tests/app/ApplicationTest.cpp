// The application's pause: game time stands still until the resume, and what the pause wrote
// is on the device when it returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"
#include "tests/storage/TestSupport.h"

namespace nf {
namespace {

// Counts its frames, and writes a value when the app pauses (as the game's records do).
class FrameCounter : public Component {
 public:
  int frames = 0;
  KeyValueStore* store = nullptr;

 protected:
  void Update() override { ++frames; }
  void OnApplicationPause(bool paused) override {
    if (paused) store->SetInt("written on pause", frames);
  }
};

Options HeadlessIn(const std::filesystem::path& dataDir) {
  Options options;
  options.headless = true;
  options.dataDir = dataDir;
  return options;
}

FrameCounter& AddCounter(Application& app) {
  auto& counter = app.scene().CreateObject("counter").AddComponent<FrameCounter>();
  counter.store = &app.store();
  return counter;
}

TEST(Application, APauseStopsGameTimeUntilTheResumeAndFlushesWhatItWrote) {
  test::TempDir dir;
  test::LogCapture quiet;
  Application app(HeadlessIn(dir.Path()));
  auto& counter = AddCounter(app);
  app.RunFrames(3);
  EXPECT_EQ(counter.frames, 3);

  app.Pause();
  EXPECT_FALSE(app.store().HasChanges());
  EXPECT_EQ(SqliteKeyValueStore::Open(dir.Path())->GetInt("written on pause", -1), 3);
  app.RunFrames(50);
  EXPECT_EQ(counter.frames, 3);
  app.Resume();
  app.RunFrames(1);
  EXPECT_EQ(counter.frames, 4);
}

// Minimised or hidden: the same pause as a lost focus, and nothing drawn until it shows again.
// Focus coming back while still hidden does not wake it.
TEST(Application, AHiddenWindowPausesSleepsAndResumesWhenShown) {
  test::TempDir dir;
  test::LogCapture quiet;
  Application app(HeadlessIn(dir.Path()));
  auto& counter = AddCounter(app);
  app.RunFrames(2);

  using E = Application::WindowEvent;
  app.OnWindowEvent(E::Hidden);
  EXPECT_TRUE(app.asleep());
  EXPECT_FALSE(app.DrawsNextFrame());
  EXPECT_EQ(SqliteKeyValueStore::Open(dir.Path())->GetInt("written on pause", -1), 2);
  app.OnWindowEvent(E::FocusGained);
  app.RunFrames(30);
  EXPECT_EQ(counter.frames, 2);

  app.OnWindowEvent(E::Shown);
  EXPECT_FALSE(app.asleep());
  EXPECT_TRUE(app.DrawsNextFrame());
  app.RunFrames(1);
  EXPECT_EQ(counter.frames, 3);
}

// The idle draw rate halves drawing only while no finger is down; every step still runs.
TEST(Application, TheIdleDrawRateDrawsEveryOtherFrameUntilTouched) {
  test::TempDir dir;
  Application app(HeadlessIn(dir.Path()));
  Time::SetIdleDrawRate(30);
  auto drawnOf = [&app](int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      app.RunFrames(1);
      drawn += app.DrawsNextFrame() ? 1 : 0;
    }
    return drawn;
  };
  EXPECT_EQ(drawnOf(60), 30);
  auto& input = app.scene().Service<Input>();
  input.Queue({TouchEvent::Type::Down, Vec2(100, 100)});
  EXPECT_EQ(drawnOf(60), 60);
  input.Queue({TouchEvent::Type::Up, Vec2(100, 100)});
  app.RunFrames(2);
  EXPECT_EQ(drawnOf(60), 30);
  Time::SetIdleDrawRate(0);
  EXPECT_EQ(drawnOf(10), 10);
}

// Notes each finger-down as a share of the window (in thousandths) and the window's width.
class TouchNotes : public Component {
 public:
  KeyValueStore* store = nullptr;

 protected:
  void Update() override {
    if (!Touch::Down()) return;
    const int n = store->GetInt("downs", 0);
    const std::string at = std::to_string(n);
    store->SetInt("x" + at, static_cast<int>(Touch::Position().x * 1000 / Screen::Width()));
    store->SetInt("y" + at, static_cast<int>(Touch::Position().y * 1000 / Screen::Height()));
    store->SetInt("w" + at, Screen::Width());
    store->SetInt("downs", n + 1);
  }
};

// Touches are recorded in the window's pixels: a recording made in a window of another size than
// 540 x 960, or resized on the way, replays in the same window sizes, where they land as they did.
TEST(Application, ARecordingReplaysInTheWindowSizesItWasMadeIn) {
  test::TempDir dir;
  test::LogCapture quiet;
  const std::string recording = dir.Path() + "/run.replay";
  const auto build = [](Application& app) {
    app.scene().CreateObject("notes").AddComponent<TouchNotes>().store = &app.store();
  };
  const auto tap = [](Application& app, Vec2 at) {
    app.scene().Service<Input>().Queue({TouchEvent::Type::Down, at});
    app.RunFrames(1);
    app.scene().Service<Input>().Queue({TouchEvent::Type::Up, at});
    app.RunFrames(1);
  };
  {
    Options options = HeadlessIn(dir.Path());
    options.width = 600;
    options.height = 1300;
    options.safeArea = {40, 0, 30, 0};
    options.seed = 1;
    options.record = recording;
    Application app(options);
    app.SetDriver([&] {
      tap(app, {300, 650});  // the middle of the window
      app.Resize(720, 1280);
      tap(app, {720, 1280});  // its far corner
      return 0;
    });
    ASSERT_EQ(app.Run(build), 0);
  }
  Options options;
  options.replay = recording;
  Application replay(options);
  testing::internal::CaptureStdout();
  EXPECT_EQ(replay.Run(build), 0);  // every state the recording passed through, the same
  testing::internal::GetCapturedStdout();
  KeyValueStore& notes = replay.store();
  EXPECT_EQ(notes.GetInt("downs", 0), 2);
  EXPECT_EQ(notes.GetInt("x0", 0), 500);
  EXPECT_EQ(notes.GetInt("y0", 0), 500);
  EXPECT_EQ(notes.GetInt("w0", 0), 600);
  EXPECT_EQ(notes.GetInt("x1", 0), 1000);
  EXPECT_EQ(notes.GetInt("y1", 0), 1000);
  EXPECT_EQ(notes.GetInt("w1", 0), 720);
  EXPECT_EQ(Screen::Insets().top, 40);
  Screen::Reset();
}

// Recordings made before windows were noted name none: theirs was 540 x 960 with no insets.
TEST(Application, ARecordingThatNamesNoWindowWasMadeAt540By960) {
  test::TempDir dir;
  const std::string path = dir.Path() + "/old.replay";
  std::ofstream(path) << "noodlefarm-replay 1\nseed 5\nlang -\nclock 0 0\nstep 2 0.0166666675\n"
                         "touch 2 down 270 480\nend 2 0123456789abcdef\n";
  std::string error;
  const auto log = ReplayLog::Read(path, error);
  ASSERT_TRUE(log) << error;
  EXPECT_EQ(log->screen.width, 540);
  EXPECT_EQ(log->screen.height, 960);
  EXPECT_EQ(log->screen.insets.top, 0);
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[1].touch.position, Vec2(270, 480));
}

TEST(Application, HoldsTheStoreLockForItsWholeSession) {
  test::TempDir dir;
  test::LogCapture quiet;
  std::string error;
  {
    Application app(HeadlessIn(dir.Path()));
    EXPECT_FALSE(StoreLock::TryExclusive(dir.Path(), error));
    EXPECT_NE(error.find("a game is running"), std::string::npos) << error;
  }
  EXPECT_TRUE(StoreLock::TryExclusive(dir.Path(), error)) << error;
}

// Quitting while the store still cannot be written: there is no later save, so the loss is said.
TEST(Application, AQuitThatCannotSaveSaysTheSessionIsLost) {
  test::TempDir dir;
  std::ofstream(dir / "file") << "a file where the data folder would go";
  test::LogCapture log;
  Application app(HeadlessIn(dir / "file/data"));
  app.store().SetInt("KEY_COIN_AMOUNT", 900);
  app.Quit();
  EXPECT_NE(std::find_if(log.lines.begin(), log.lines.end(),
                         [](const std::string& l) {
                           return l.find("this session's changes are lost") != std::string::npos;
                         }),
            log.lines.end());
}

}  // namespace
}  // namespace nf
