#pragma once
// A bot that plays a fresh game the way a player does: it reads whatever it likes of the scene
// and the saved game to decide, but acts only through the finger (Finger): drags that walk the
// farmer, taps on the buttons the screen shows, standing on pads and price spots. It follows the
// tutorial's hints while there are any, then farms, carries, sells, collects, buys fields and
// stalls, upgrades, hires, catches thieves and takes the offers, until the game level it was
// asked for. One decision, one line in the log when verbose.
#include <array>
#include <bitset>
#include <functional>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/autopilot/Finger.h"
#include "app/autopilot/Path.h"
#include "engine/app/Console.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/SceneType.h"

class TheField;
class TheStore;
class Farmer;
struct Good;

namespace nf {

struct AutopilotSettings {
  int untilLevel = 14;
  double minutes = 24 * 60;  // of game time, at most
  bool verbose = false;
};

class Autopilot {
 public:
  Autopilot(Console::Host& host, AutopilotSettings settings, std::ostream& log);

  // Plays until the level or the time limit; true when the level was reached.
  bool Run();

  // After every frame the bot plays (the economy report samples here).
  std::function<void()> afterFrame;
  // True once the run was stopped from outside (a broken invariant): the bot stops too.
  std::function<bool()> halted;
  long frames() const { return frames_; }
  double GameSeconds() const { return static_cast<double>(frames_) / 60.0; }
  // Full-screen ads the bot has sat through.
  int adViews() const { return adViews_; }

 private:
  // --- The finger and the clock -----------------------------------------------------------
  void Frame();
  bool TimeUp() const;
  bool Tap(GameObject& obj);
  // The scene's objects of that name (looked up again every few seconds of game time, as
  // objects come and go); the list of a name stays the same list for the bot's life.
  const std::vector<Handle<GameObject>>& Named(const std::string& name);
  void LookAgainIfStale();
  bool AnyActive(const std::string& name);
  static bool AnyActive(const std::vector<Handle<GameObject>>& objects);
  // The button of that name, if one is on screen and takes a tap now.
  GameObject* ShownButton(const std::string& name, const std::string& under = "");
  bool TapShown(const std::string& name, const std::string& under = "");
  // Walks the walker on screen to `to`, until within `near` or `done`; false when the time
  // ran out or a window came up in between.
  bool WalkTo(Vec3 to, float near, double seconds, const std::function<bool()>& done = {});
  // Stands still until `done` (or the time is up); false when a window came up.
  bool StandUntil(double seconds, const std::function<bool()>& done);
  Transform* WalkerBody() const;
  // The rectangle the walker on screen keeps to.
  Rect WalkArea() const;
  void Say(const std::string& decision);

  // --- Windows and ads --------------------------------------------------------------------
  // A window over the game, or an ad: dealt with; true when there was one.
  bool HandleWindow();
  bool Blocked();
  bool BuyUpgrades(const std::vector<std::string>& buttons, const std::string& under);

  // --- The tutorial -----------------------------------------------------------------------
  // While the tutorial or the first bowl has hints on screen, the hint follower plays.
  bool FollowTutorial();

  // --- The areas --------------------------------------------------------------------------
  // A factory of the area on screen, as the bot serves it.
  struct FactoryStop {
    const Good* product;
    GameObject* zone;    // where its input is dropped
    const char* padTag;  // the tag of the pad its product is picked up from
    GameObject* window;  // where its upgrade window opens
  };
  std::vector<FactoryStop> Factories(SceneType area) const;
  bool GoTo(int area);
  // Where to farm after a visit to the store street.
  int NextFieldArea();
  // The farm, the ranch or the seaside, whichever is on screen.
  bool PlayFields();
  bool PlayStore();
  bool WorkField(Farmer& farmer, TheField& field);
  bool BuyField(TheField& field);
  bool Unload(Vec3 zone, const std::function<int64_t()>& carried, const std::string& what);
  bool PickUp(Farmer& farmer, const FactoryStop& stop);
  bool BuyStall(TheStore& stall);
  bool CollectCounters();
  bool ChaseThief();
  bool OpenGiftBox();
  // Stands on a window's pad until the window opens.
  bool OpenWindowAt(GameObject* pad, const std::string& what);
  // The noodle bar: a whole bowl from the cooking button to the review's coins.
  bool BarReady();
  bool CookBowl();
  // The pot, portion or bottle the bar's hint points at in `step`, else `otherwise`.
  int HintedIn(const std::string& step, int otherwise);
  void Wait(int frames);
  // A press of `frames` frames at `at`: the bar's taps and holds.
  void PressFor(Vec2 at, int frames);
  TheField* FieldToBuy(SceneType area) const;
  TheStore* NextStall() const;
  int32_t Spendable() const;

  Console::Host& host_;
  AutopilotSettings settings_;
  std::ostream& log_;
  Finger finger_;
  PathPlanner paths_;
  std::unordered_map<std::string, std::vector<Handle<GameObject>>> named_;
  std::bitset<64> namedLengths_;                                 // the lengths of those names
  std::vector<const std::vector<Handle<GameObject>>*> windows_;  // Blocked's, by name
  long namedAt_ = -1;
  long frames_ = 0;
  long lastStoreVisit_ = 0;
  // By area (farm, ranch, seaside): the last round of its upgrade windows, and until when its
  // barn is left alone for having had no room.
  std::array<long, 3> lastShopping_{};
  std::array<long, 3> barnFullUntil_{};
  std::vector<std::pair<Handle<GameObject>, std::string>> windowsToOpen_;
  int fieldTurn_ = 0;
  // The counters collected on this visit to the street.
  std::vector<const TheStore*> collected_;
  std::vector<Handle<GameObject>> unreachable_;  // dropped coins he could not get to
  long lastBowl_ = 0;
  std::unordered_map<const TheField*, long> lastWorked_;
  std::unordered_map<const TheField*, long> outOfReach_;  // until when a field is left alone
  bool adShowing_ = false;
  int adViews_ = 0;
};

}  // namespace nf
