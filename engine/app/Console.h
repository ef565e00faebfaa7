#pragma once
// The automation console: one command a line, `#` starts a comment.
//
//   frames N | seconds S                      run frames of game time (1/60 s each)
//   touch down X Y | touch move X Y | touch up   the finger, in window pixels
//   press NAME                                tap the button on the object of that name
//   get KEY | set KEY int|float|string VALUE  read or write a stored value
//   dump [PREFIX...]                          stored keys with their values, as JSON; with
//                                             prefixes, only the keys that start with one
//   text NAME | active NAME | where NAME      a label's text, active in hierarchy, world position
//   clock | clock set TIME | clock advance S  the device clock: read, set (an ISO 8601 time,
//                                             with a zone or in the machine's), move forward
//   screenshot FILE.png | pause | resume | quit
//   stats                                     frame and logic time (averaged over the last 60
//                                             frames), draw calls, triangles and memory
//   echo on | echo off                        print each command that prints above its output
//   screen NAME                               where a visible object is, in touch pixels, or
//                                             "hidden"
//   hints                                     every visible hint: its name, tap or walk, and
//                                             the touch point of what it points at
//   follow-hint S                             up to S seconds of doing what the hints ask: tap
//                                             the hinted button, walk toward the hinted spot;
//                                             stops once the hints on screen change (waits
//                                             while none shows)
//
// A bad line stops the script: the error names the line number.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "engine/app/RunStats.h"
#include "engine/core/Math.h"

namespace nf {

class Scene;
class GameObject;
class KeyValueStore;

class Console {
 public:
  // What the console drives; the application implements it.
  class Host {
   public:
    virtual ~Host() = default;
    virtual void RunFrames(int frames) = 0;
    virtual Scene& GetScene() = 0;
    virtual KeyValueStore& Store() = 0;
    // What a key that was never written reads as, when the game knows it.
    virtual std::optional<std::variant<int32_t, float, std::string>> DefaultOf(
        const std::string& /*key*/) {
      return std::nullopt;
    }
    // False when the object has no button, or a tap would not click it.
    virtual bool Press(GameObject& obj) = 0;
    // The text of the label on the object, if it has one.
    virtual std::optional<std::string> Text(GameObject& obj) = 0;
    virtual bool Screenshot(const std::string& pngPath) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Quit() = 0;
    // A command done that changed the game without a touch or a frame (set, press).
    virtual void StateCommand(const std::string& /*line*/) {}
    // What the game costs as it runs (`stats`); nothing measured by default.
    virtual RunStats Stats() { return {}; }
  };

  explicit Console(Host& host) : host_(host) {}

  // Runs one line; output goes to `out`. Returns an error message, or nothing on success.
  std::optional<std::string> Execute(const std::string& line, std::ostream& out);
  // Runs every line until the end, `quit` or an error. Returns the process exit code.
  int Run(std::istream& in, std::ostream& out, std::ostream& err);
  bool quitRequested() const { return quit_; }

  // Every stored key with its value as one JSON object, keys sorted.
  static std::string Dump(const KeyValueStore& store, const std::string& prefixes = "");

 private:
  // One command line, without its comment.
  std::optional<std::string> Command(const std::string& line, std::ostream& out);
  GameObject* Object(const std::string& name, std::string& error);
  Host& host_;
  bool quit_ = false;
  bool echo_ = false;
  Vec2 lastTouch_{0.f};  // the finger lifts where it last was
};

}  // namespace nf
