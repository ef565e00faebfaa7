#include "engine/app/HintFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace nf {
namespace {

// Whether a tap at the hint's point reaches its target: nothing else drawn on top (an ad over
// the buttons hides their hands), and no widget over a target in the world.
bool Reachable(Scene& scene, const Hint& h) {
  const auto* ui = scene.FindService<UiSystem>();
  GameObject* top = ui ? ui->Raycast(h.at) : nullptr;
  for (Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == h.target) return true;
  return !top;
}

// An arrow squashed to nothing along one axis is not seen, though it is active.
bool Flattened(GameObject& obj) {
  const Vec3 s = obj.transform().lossyScale();
  return s.x == 0.f || s.y == 0.f || s.z == 0.f;
}

// A tap hint as the player sees it: a new face on its button (seed, then water, then sickle)
// asks for a new tap.
std::string Face(const Hint& h) {
  auto* sprite = h.target->GetComponent<Sprite>();
  return h.marker->gameObject().name + " " + h.target->name + " " +
         (sprite ? sprite->spriteName : "");
}

// A walker who runs into a wall on his way goes round it as a player would: when he has come no
// nearer for a while, a sidestep to one side, then a longer one to the other, and so on, each
// followed by the straight way again, until it opens.
class Detour {
 public:
  // Which way to steer now toward a spot `gap` (screen pixels, not zero) away.
  Vec2 Heading(Vec2 gap) {
    const float length = glm::length(gap);
    if (left_ > 0) {
      if (--left_ == 0) best_ = length;
      return way_;
    }
    if (length < best_ - 1.f) {
      best_ = length;
      stuck_ = 0;
    } else if (++stuck_ >= kStuck) {
      stuck_ = 0;
      ++tries_;
      way_ = Vec2(-gap.y, gap.x) / length * (tries_ % 2 ? 1.f : -1.f);
      left_ = kSidestep * tries_;
      return way_;
    }
    return gap / length;
  }

 private:
  static constexpr int kStuck = 30, kSidestep = 30;
  float best_ = std::numeric_limits<float>::max();
  int stuck_ = 0, tries_ = 0, left_ = 0;
  Vec2 way_{0.f};
};

}  // namespace

std::optional<Vec2> ScreenPoint(Scene& scene, GameObject& obj, bool beyondEdges) {
  if (!obj.activeInHierarchy()) return std::nullopt;
  const Vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  Vec2 at;
  if (auto* rect = obj.GetComponent<RectTransform>(); rect && rect->canvas()) {
    const auto c = rect->WindowCorners(Screen::Width(), Screen::Height());
    at = (c[0] + c[2]) * 0.5f;
  } else {
    const Camera* camera = Camera::Main(scene);
    if (!camera) return std::nullopt;
    const Vec3 p = camera->WorldToScreenPoint(obj.transform().position(), size);
    if (p.z <= 0.f) return std::nullopt;
    at = Vec2(p.x, p.y);
  }
  if (!beyondEdges && (at.x < 0.f || at.y < 0.f || at.x > size.x || at.y > size.y))
    return std::nullopt;
  return at;
}

std::vector<Hint> VisibleHints(Scene& scene) {
  std::vector<Hint> hints;
  for (HintMarker* m : scene.FindObjectsOfType<HintMarker>()) {
    if (!m->isActiveAndEnabled() || Flattened(m->gameObject())) continue;
    const auto graphics = m->gameObject().GetComponents<Graphic>();
    if (std::any_of(graphics.begin(), graphics.end(), [](Graphic* g) { return !g->enabled(); }))
      continue;
    GameObject* target = &m->TapTarget();
    const bool walk = m->kind == HintMarker::Kind::Walk;
    // The way from a walker off screen, in an area not shown, is not seen.
    if (walk && m->from && !ScreenPoint(scene, *m->from)) continue;
    const auto at = ScreenPoint(scene, *target, walk);
    if (at && (walk || Reachable(scene, {m, target, *at}))) hints.push_back({m, target, *at});
  }
  return hints;
}

std::string HintLine(const Hint& h) {
  std::ostringstream line;
  line << h.marker->gameObject().name << " "
       << (h.marker->kind == HintMarker::Kind::Tap ? "tap " : "walk ") << h.target->name << " "
       << std::lround(h.at.x) << " " << std::lround(h.at.y);
  return line.str();
}

void HintFollower::Lift() {
  if (down_) scene_.Service<Input>().Queue({TouchEvent::Type::Up, at_});
  down_ = false;
}

bool HintFollower::Follow(int frames) {
  auto& input = scene_.Service<Input>();
  const auto names = [&] {
    std::vector<std::string> seen;
    for (const Hint& h : VisibleHints(scene_))
      seen.push_back(h.marker->gameObject().name + " " + h.target->name);
    return seen;
  };
  // While nothing is pointed at (a popup on its way, the next step being laid out), wait.
  int f = 0;
  for (; f < frames && names().empty(); ++f) runFrames_(1);
  const auto start = names();
  if (start.empty()) return false;
  // A walker goes the way the finger moves over the ground, so the thumb swipes toward the spot
  // from the lower middle of the screen, a stroke at a time; a finger held still would steer by
  // the ground sliding under it as the camera follows, and send a walker who slid along a wall
  // on along it. On the spot the walker stands still (a price spot wants him still), and when
  // nothing comes of it goes on to the next spot pointed at, or over the last one and back.
  const Vec2 thumb(Screen::Width() * 0.5f, Screen::Height() * 0.625f);
  constexpr float kStroke = 160.f, kStride = 8.f, kArrived = 24.f;
  constexpr int kStand = 120;
  std::string tapped;
  constexpr int kPass = 30;
  std::vector<GameObject*> reached;
  int stood = 0, passing = 0;
  Vec2 heading(0.f, -1.f);
  GameObject* goal = nullptr;
  Detour detour;
  const auto steer = [&](Vec2 way) {
    if (down_ && glm::length(at_ - thumb) > kStroke) Lift();
    if (!down_) {
      at_ = thumb;
      input.Queue({TouchEvent::Type::Down, thumb});
      runFrames_(1);
      down_ = true;
    }
    at_ += way * kStride;
    input.Queue({TouchEvent::Type::Move, at_});
  };
  for (const int begun = f; f < frames; ++f) {
    if (f > begun && names() != start) break;
    const auto hints = VisibleHints(scene_);
    // A hand pointing at a button comes first, then a popup's own button (it holds everything
    // up), then the way to walk.
    const auto first = [&](auto wanted) {
      return std::find_if(hints.begin(), hints.end(), wanted);
    };
    auto tap = first([](const Hint& h) {
      return h.marker->kind == HintMarker::Kind::Tap && h.target != &h.marker->gameObject();
    });
    if (tap == hints.end())
      tap = first([](const Hint& h) { return h.marker->kind == HintMarker::Kind::Tap; });
    const auto walk = first([&](const Hint& h) {
      return h.marker->kind == HintMarker::Kind::Walk && h.marker->from &&
             std::find(reached.begin(), reached.end(), h.target) == reached.end();
    });
    const std::string face = tap != hints.end() ? Face(*tap) : "";
    if (tap != hints.end() && face != tapped) {
      Lift();
      at_ = tap->at;
      input.Queue({TouchEvent::Type::Down, at_});
      runFrames_(std::max(1, static_cast<int>(std::lround(tap->marker->hold * 60.f))));
      input.Queue({TouchEvent::Type::Up, at_});
      tapped = face;
    } else if (passing > 0) {
      --passing;
      steer(heading);
    } else if (walk != hints.end()) {
      const Vec2 gap = walk->at - *ScreenPoint(scene_, *walk->marker->from);
      const float length = std::sqrt(gap.x * gap.x + gap.y * gap.y);
      if (length < kArrived) {
        Lift();
        // Nothing came of standing there a while: on to the next spot pointed at, if any.
        if (++stood >= kStand) {
          reached.push_back(walk->target);
          stood = 0;
        }
      } else {
        stood = 0;
        if (walk->target != goal) detour = {};
        goal = walk->target;
        heading = detour.Heading(gap);
        steer(heading);
      }
    } else if (!reached.empty()) {
      // Standing on every spot pointed at did nothing: walk on over the last one (a plot is
      // worked by walking over it), then come back to them.
      reached.clear();
      passing = kPass;
    }
    runFrames_(1);
  }
  Lift();
  runFrames_(1);
  return true;
}

}  // namespace nf
