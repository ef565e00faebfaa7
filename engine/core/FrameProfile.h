#pragma once
// Where the frames' time goes, by the type of the component or service that spent it: a
// benchmark or the --stats report attaches one to the scene (Scene::profile), and the scene,
// the routine scheduler and the services time their work under it. Times are exclusive: a
// physics query made from a farmer's Update counts for the physics, not for the farmer.
// Without a profile attached, each timed call costs one null test.
#include <chrono>
#include <cstdint>
#include <map>
#include <typeindex>

namespace nf {

class FrameProfile {
 public:
  // Times one piece of work under `type` while it lives, less what nested scopes take.
  class Scope {
   public:
    Scope(FrameProfile* profile, const std::type_info& type)
        : profile_(profile), type_(type), start_(profile ? Now() : 0) {
      if (profile_) {
        parent_ = profile_->open_;
        profile_->open_ = this;
      }
    }
    ~Scope() {
      if (!profile_) return;
      const int64_t spent = Now() - start_;
      profile_->nanoseconds_[type_] += spent - nested_;
      profile_->open_ = parent_;
      if (parent_) parent_->nested_ += spent;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FrameProfile* profile_;
    std::type_index type_;
    int64_t start_;
    int64_t nested_ = 0;
    Scope* parent_ = nullptr;
  };

  // Nanoseconds by type since the last Clear.
  const std::map<std::type_index, int64_t>& nanoseconds() const { return nanoseconds_; }
  void Clear() { nanoseconds_.clear(); }

 private:
  static int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  std::map<std::type_index, int64_t> nanoseconds_;
  Scope* open_ = nullptr;
};

}  // namespace nf
