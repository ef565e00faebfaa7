/*
 * Drives the script console against a fake host and compares what it prints word for word. Run
 * reads a whole script, stops at the first bad line and writes that line's number and message to
 * the error stream; Execute takes a single line and returns its error, or nothing on success.
 * Commands reach the scene and the store through the host, and also ask it for frames, presses,
 * labels, screenshots and pauses. The device clock and screen size are global, so tests that need
 * them set them first.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Console.h"
#include "engine/core/Scene.h"
#include "engine/device/Clock.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace nf {
namespace {

// Pairs a real scene and an in-memory store with canned answers. Presses, screenshots, pauses,
// resumes and quits are noted in calls in the order they came, so a test can check both that they
// happened and when.
struct FakeHost : Console::Host {
  Scene scene;
  MemoryKeyValueStore store;
  int framesRun = 0;
  std::vector<std::string> calls;
  void RunFrames(int n) override {
    // A step of 1/60 second matches the console's own conversion, where "seconds 0.5" asks for 30
    // frames.
    for (int i = 0; i < n; ++i) scene.Frame(1 / 60.f);
    framesRun += n;
  }
  Scene& GetScene() override { return scene; }
  KeyValueStore& Store() override { return store; }
  bool Press(GameObject& o) override {
    calls.push_back("press " + o.name);
    // Any other name is refused, though the attempt is still noted; the console turns the refusal
    // into its "no button that can be pressed" error.
    return o.name == "ButtonGoToBar";
  }
  std::optional<std::string> Text(GameObject& o) override {
    if (o.name == "gameLevelText") return "游戏等级.3";
    // No value means the object has no label, which the console reports as an error, unlike an
    // empty label.
    return std::nullopt;
  }
  bool Screenshot(const std::string& p) override {
    calls.push_back("shot " + p);
    return true;
  }
  void Pause() override { calls.push_back("pause"); }
  void Resume() override { calls.push_back("resume"); }
  void Quit() override { calls.push_back("quit"); }
};

TEST(Console, RunsAScriptAgainstTheHost) {
  FakeHost host;
  host.scene.CreateObject("ButtonGoToBar");
  // Inactive on purpose: "text" and "active" must still find it by name, and "active" then prints
  // false.
  host.scene.CreateObject("gameLevelText").SetActive(false);
  host.scene.CreateObject("TheStore[3]").transform().SetLocalPosition(Vec3(1.5f, 0, -2));
  Console console(host);
  std::istringstream script(R"(# a comment line
set KEY_Coins int 1200
set Name string two words   # trailing comment
set F float 0.5
get KEY_Coins
get Missing
frames 3
seconds 0.5
touch down 10 20
frames 1
touch move 30 40
touch up
frames 1
press ButtonGoToBar
text gameLevelText
active gameLevelText
where TheStore[3]
dump
dump KEY_ F
screenshot out.png
pause
resume
quit
frames 100
)");
  std::ostringstream out, err;
  EXPECT_EQ(console.Run(script, out, err), 0) << err.str();
  // The frames are 3, then 30 for half a second, then one after each touch step. The 100 that
  // follow "quit" must not run.
  EXPECT_EQ(host.framesRun, 3 + 30 + 1 + 1);
  EXPECT_TRUE(host.scene.Service<Input>().up());
  // "touch up" names no point, so the finger lifts where the last move left it.
  EXPECT_EQ(host.scene.Service<Input>().position(), Vec2(30, 40));
  // A plain dump lists every key in sorted order; "dump KEY_ F" keeps the keys that start with
  // either prefix and so drops Name. A key that was never set reads as null.
  EXPECT_EQ(out.str(),
            "1200\nnull\n游戏等级.3\nfalse\n1.5 0 -2\n"
            "{\"F\":0.5,\"KEY_Coins\":1200,\"Name\":\"two words\"}\n"
            "{\"F\":0.5,\"KEY_Coins\":1200}\n");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"press ButtonGoToBar", "shot out.png", "pause",
                                                  "resume", "quit"}));
}

// A hand over a button that may be disabled, with the window's close button as its fallback, a
// hand whose sprite is off, and a ground marker the walker is led to beyond the screen's edge.
TEST(Console, ListsTheHintsAPlayerSeesWithWhatTheyPointAt) {
  // The expected pixels below depend on this size: its middle, 270 480, is where a widget with no
  // offset lands.
  Screen::Set(540, 960);
  FakeHost host;
  Scene& s = host.scene;
  GameObject& cam = s.CreateObject("Main Camera");
  cam.AddComponent<Camera>();
  cam.transform().SetLocalPosition(Vec3(0, 0, -10));
  GameObject& canvas = s.CreateObject("hud");
  canvas.AddComponent<Canvas>();
  RectTransform::Of(canvas).SetSizeDelta(Vec2(540, 960));
  // Makes a 100 x 100 widget whose offset is taken from the middle of its parent, with y pointing
  // up, while the console prints pixels with y pointing down.
  const auto widget = [&](const char* name, GameObject& parent, Vec2 at) -> GameObject& {
    GameObject& w = s.CreateObject(name, &parent.transform());
    RectTransform::Of(w).SetSizeDelta(Vec2(100, 100));
    RectTransform::Of(w).SetAnchoredPosition(at);
    return w;
  };
  GameObject& upgrade = widget("upgrade", canvas, Vec2(100, -200));
  Button& upgradeButton = upgrade.AddComponent<Button>();
  GameObject& close = widget("close", canvas, Vec2(-200, 400));
  close.AddComponent<Button>();
  // A child of the button with no offset, so hand and button share one point on the screen.
  GameObject& hand = widget("handUpgradeUI", upgrade, Vec2(0));
  auto& tap = hand.AddComponent<HintMarker>();
  tap.kind = HintMarker::Kind::Tap;
  tap.target = &upgrade;
  tap.fallback = &close;
  GameObject& off = widget("handOff", canvas, Vec2(0));
  off.AddComponent<Sprite>().SetEnabled(false);
  off.AddComponent<HintMarker>().kind = HintMarker::Kind::Tap;
  GameObject& walker = s.CreateObject("walker");
  GameObject& field = s.CreateObject("field");
  field.transform().SetLocalPosition(Vec3(20, 0, 0));
  GameObject& arrow = s.CreateObject("ArrowTut", &walker.transform());
  // The kind is left at its default, which the console lists as "walk".
  auto& walk = arrow.AddComponent<HintMarker>();
  walk.target = &field;
  walk.from = &walker;
  Console console(host);

  // Puts output and error into one string, so that a command that fails unexpectedly shows its
  // message in the comparison.
  const auto run = [&](const std::string& line) {
    std::ostringstream out;
    auto error = console.Execute(line, out);
    return error ? "error: " + *error : out.str();
  };
  // 270 + 100 = 370 across, and 480 + 200 = 680 down, as the widget lies 200 below the middle.
  EXPECT_EQ(run("screen upgrade"), "370 680\n");
  EXPECT_EQ(run("screen field"), "hidden\n");  // beyond the right edge
  // "screen" calls a point outside the window hidden, but a walk hint still gives it, since the
  // player needs the direction: 20 units at 96 pixels each from 270 make 2190. The hand with its
  // sprite off is not listed.
  EXPECT_EQ(run("hints"), "handUpgradeUI tap upgrade 370 680\nArrowTut walk field 2190 480\n");
  // A button that cannot be pressed is no use as a target, so the hint moves to the fallback at
  // 270 - 200 = 70 and 480 - 400 = 80.
  upgradeButton.interactable = false;
  EXPECT_EQ(run("hints"), "handUpgradeUI tap close 70 80\nArrowTut walk field 2190 480\n");
  // A panel drawn over the button hides its hand; a walker off screen, his way.
  s.Service<UiSystem>();
  // Created last at the same place as the close button, so it is drawn on top of the fallback that
  // the hand now points to.
  GameObject& cover = widget("cover", canvas, Vec2(-200, 400));
  cover.AddComponent<Sprite>();
  walker.transform().SetLocalPosition(Vec3(40, 0, 0));
  EXPECT_EQ(run("hints"), "none\n");
  cover.SetActive(false);
  // Only the tap hint returns, because the walker is still off screen.
  EXPECT_EQ(run("hints"), "handUpgradeUI tap close 70 80\n");
  hand.SetActive(false);
  EXPECT_EQ(run("screen handUpgradeUI"), "hidden\n");
  // With nothing pointed at, a newcomer waits.
  const int before = host.framesRun;
  EXPECT_EQ(run("follow-hint 1"), "");
  // One second of waiting is 60 frames, and it prints nothing.
  EXPECT_EQ(host.framesRun - before, 60);
}

TEST(Console, SetsAndAdvancesTheDeviceClock) {
  FakeHost host;
  Console console(host);
  // In stepped mode time moves only when told to, so the printed times can be compared exactly.
  Clock::SetStepped(true);
  std::istringstream script(
      "clock set 2026-06-01T10:00:00+09:00\nclock\nclock advance 90.5\nclock\n"
      "clock set 2026-12-31T23:59:59Z\nclock advance 1\nclock\n");
  std::ostringstream out, err;
  EXPECT_EQ(console.Run(script, out, err), 0) << err.str();
  // The clock is shared by the whole process, so it is put back before the checks.
  Clock::Reset();
  // The offset given to "clock set" is kept in the output, and Z comes back as +00:00. A fraction
  // is printed only when there is one: 90.5 seconds after 10:00:00 is 10:01:30.5. The last case
  // steps over the end of a year.
  EXPECT_EQ(out.str(),
            "2026-06-01T10:00:00+09:00\n2026-06-01T10:01:30.5+09:00\n2027-01-01T00:00:00+00:00\n");
}

TEST(Console, EchoPutsEachCommandThatPrintsAboveItsOutput) {
  FakeHost host;
  host.scene.CreateObject("gameLevelText");
  Console console(host);
  std::istringstream script(
      "get K\necho on\nset K int 3\nframes 1\nget K   # read back\ntext gameLevelText\n"
      "echo off\nget K\n");
  std::ostringstream out, err;
  EXPECT_EQ(console.Run(script, out, err), 0) << err.str();
  // Only commands that print are echoed, so "set", "frames" and "echo off" leave no trace, and the
  // echoed line has lost its trailing comment.
  EXPECT_EQ(out.str(), "null\n> get K\n3\n> text gameLevelText\n游戏等级.3\n3\n");
}

TEST(Console, ABadLineStopsWithItsNumber) {
  // Each pair is a script and its full error. Frame counts must fit a 32-bit int, and the limit
  // for seconds follows from it: 2147483647 / 60 is 35791394 in whole seconds. Blank lines count
  // towards the line number, and bytes that are not valid UTF-8 are shown as escapes.
  const std::pair<const char*, const char*> cases[] = {
      {"frames 1\nfly away\n", "script line 2: unknown command \"fly\""},
      {"frames -2\n", "script line 1: frames needs a whole number from 0 to 2147483647"},
      {"frames 1.5\n", "script line 1: frames needs a whole number from 0 to 2147483647"},
      {"frames 2147483648\n", "script line 1: frames needs a whole number from 0 to 2147483647"},
      {"frames 1e10\n", "script line 1: frames needs a whole number from 0 to 2147483647"},
      {"frames nan\n", "script line 1: frames needs a whole number from 0 to 2147483647"},
      {"seconds 1e9\n", "script line 1: seconds needs a number from 0 to 35791394"},
      {"seconds 1e308\n", "script line 1: seconds needs a number from 0 to 35791394"},
      {"press \xff\xfe\n", "script line 1: no object named \"\\xFF\\xFE\""},
      {"set K int 12x\n", "script line 1: not a 32-bit integer: \"12x\""},
      {"set K bool 1\n", "script line 1: set type must be int, float or string, not \"bool\""},
      {"\n\npress Nobody\n", "script line 3: no object named \"Nobody\""},
      {"press Plain\n", "script line 1: \"Plain\" has no button that can be pressed"},
      {"text Plain\n", "script line 1: \"Plain\" has no label"},
      {"touch down 5\n", "script line 1: touch down needs X Y"},
      {"screenshot shot.jpg\n", "script line 1: screenshot needs a FILE.png"},
      {"clock set noon\n",
       "script line 1: clock set needs a time such as 2026-06-01T10:00:00+09:00"},
      {"clock advance -5\n",
       "script line 1: clock needs set TIME or advance SECONDS (not negative)"},
      {"clock stop\n", "script line 1: clock needs set TIME or advance SECONDS (not negative)"},
      {"where Plain/Nobody\n", "script line 1: no object named \"Plain/Nobody\""},
      {"where Plain/\n", "script line 1: no object named \"Plain/\""},
  };
  for (auto [text, message] : cases) {
    SCOPED_TRACE(text);
    // A new host for every case, so nothing an earlier script did can affect the next one.
    FakeHost host;
    host.scene.CreateObject("Plain");
    Console console(host);
    std::istringstream script(text);
    std::ostringstream out, err;
    EXPECT_NE(console.Run(script, out, err), 0);
    // Comparing the whole stream also shows that nothing more is reported after the first bad
    // line.
    EXPECT_EQ(err.str(), std::string(message) + "\n");
  }
}

// A host whose game knows one default.
struct CatalogueHost : FakeHost {
  // Consulted when the store holds no value for a key: "get" prints 500 at first, and 20 once the
  // script has set it.
  std::optional<std::variant<int32_t, float, std::string>> DefaultOf(
      const std::string& key) override {
    if (key == "KEY_COIN_AMOUNT") return 500;
    return std::nullopt;
  }
};

TEST(Console, GetAnswersTheDefaultAndPrintsOnlyValidText) {
  CatalogueHost host;
  Console console(host);
  std::istringstream script(
      "get KEY_COIN_AMOUNT\nget Unknown\nset K string \xff\xfe ok \xe4\xb8\xad\nget K\ndump K\n"
      "set KEY_COIN_AMOUNT int 20\nget KEY_COIN_AMOUNT\n");
  std::ostringstream out, err;
  ASSERT_EQ(console.Run(script, out, err), 0) << err.str();
  // The two bad bytes become the visible text \xFF\xFE, and JSON quoting then doubles each
  // backslash. The valid three-byte character passes through unchanged.
  EXPECT_EQ(out.str(),
            "500\nnull\n\"\\\\xFF\\\\xFE ok \xe4\xb8\xad\"\n{\"K\":\"\\\\xFF\\\\xFE ok "
            "\xe4\xb8\xad\"}\n20\n");
}

TEST(Console, ObjectsListsEachNameOnceWithAnOptionalPrefix) {
  FakeHost host;
  for (const char* name : {"TheStore[1]", "TheStore[0]", "gameLevelText", "TheStore[0]"})
    host.scene.CreateObject(name);
  Console console(host);
  std::istringstream script("objects TheStore\nobjects\n");
  std::ostringstream out, err;
  ASSERT_EQ(console.Run(script, out, err), 0) << err.str();
  // Names come out sorted by character code, so capitals precede small letters, and the repeated
  // TheStore[0] appears once in each listing.
  EXPECT_EQ(out.str(), "TheStore[0]\nTheStore[1]\nTheStore[0]\nTheStore[1]\ngameLevelText\n");
}

TEST(Console, AnOwnerPathPicksOneOfTheObjectsThatShareAName) {
  FakeHost host;
  for (const char* owner : {"VendorManager", "RanchVendorManager"}) {
    GameObject& o = host.scene.CreateObject(owner);
    // Different owner positions tell the twins apart: the point sits 1 unit from its owner, so it
    // prints as 101 or 201 in world space.
    o.transform().SetLocalPosition(Vec3(owner[0] == 'R' ? 200.f : 100.f, 0, 0));
    GameObject& cart = host.scene.CreateObject("content", &o.transform());
    host.scene.CreateObject("vendorPoint", &cart.transform())
        .transform()
        .SetLocalPosition(Vec3(1, 0, 0));
  }
  Console console(host);
  std::istringstream script(
      "where vendorPoint\nwhere RanchVendorManager/vendorPoint\n"
      "where RanchVendorManager/content/vendorPoint\nwhere VendorManager/vendorPoint\n");
  std::ostringstream out, err;
  EXPECT_EQ(console.Run(script, out, err), 0) << err.str();
  // A bare name gives the first object created. A path may leave out levels between owner and
  // object, so the forms with and without "content" find the same point.
  EXPECT_EQ(out.str(), "101 0 0\n201 0 0\n201 0 0\n101 0 0\n");
}

// The figures the host measured, on one line; the meter averages whole windows of frames.
TEST(Console, StatsPrintsTheFiguresOnOneLine) {
  struct StatsHost : FakeHost {
    // The fractions are chosen to show the rounding: 16.674 prints as 16.67, 84.4 as 84 and 117.6
    // as 118.
    RunStats Stats() override { return {16.674, 84.4, 141, 52310, 117.6}; }
  } host;
  Console console(host);
  std::ostringstream out;
  EXPECT_FALSE(console.Execute("stats", out));
  EXPECT_EQ(out.str(), "frame 16.67 ms  logic 84 us  draws 141  triangles 52310  memory 118 MB\n");
  // The command takes no arguments, so an extra word is an error.
  EXPECT_TRUE(console.Execute("stats now", out));

  FrameMeter meter;
  // Add returns true only on the frame that fills the window, and the averages stay at 0 until
  // then. Frames alternate between 10 and 30 ms, and the last one added below completes the pairs,
  // so the mean is 20 ms.
  for (int i = 1; i < FrameMeter::kWindow; ++i) EXPECT_FALSE(meter.Add(i % 2 ? 0.01 : 0.03, 1e-4));
  EXPECT_EQ(meter.frameMs(), 0);
  EXPECT_TRUE(meter.Add(0.03, 1e-4));
  EXPECT_NEAR(meter.frameMs(), 20, 1e-9);
  // Logic time goes in as seconds and comes out in microseconds: 1e-4 becomes 100.
  EXPECT_NEAR(meter.logicUs(), 100, 1e-9);
#ifdef __linux__
  EXPECT_GT(RunStats::ResidentMb(), 1);
#endif
}

}  // namespace
}  // namespace nf
