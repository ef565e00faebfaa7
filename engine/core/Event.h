#pragma once
// A multicast list of handlers. It starts with one do-nothing handler, so a raise never needs
// an emptiness test. Raising calls the handlers in subscription order over a snapshot, so a
// handler may subscribe or unsubscribe (itself or others) during the raise; the raise in
// progress keeps calling the list it started with.
#include <functional>
#include <memory>
#include <vector>

namespace nf {

template <typename... Args>
class Event {
 public:
  // A handler is compared by (target, id): a member function bound to an object compares equal
  // to the same member function bound to the same object, as unsubscription needs.
  struct Handler {
    const void* target = nullptr;
    const void* id = nullptr;
    std::function<void(Args...)> call;
  };

  Event()
      : handlers_(std::make_shared<const std::vector<Handler>>(
            1, Handler{nullptr, nullptr, [](Args...) {}})) {}

  // Member function handler: obj->*fn(args...).
  template <typename T>
  void Subscribe(T* obj, void (T::*fn)(Args...)) {
    Add(Handler{obj, MemberId(fn), [obj, fn](Args... a) { (obj->*fn)(a...); }});
  }
  template <typename T>
  void Unsubscribe(T* obj, void (T::*fn)(Args...)) {
    Remove(obj, MemberId(fn));
  }
  // Free function handler.
  void Subscribe(void (*fn)(Args...)) {
    Add(Handler{nullptr, reinterpret_cast<const void*>(fn), fn});
  }
  void Unsubscribe(void (*fn)(Args...)) { Remove(nullptr, reinterpret_cast<const void*>(fn)); }
  // Any callable, identified by an owner pointer and a caller-chosen token (for lambdas).
  void Subscribe(const void* owner, const void* token, std::function<void(Args...)> fn) {
    Add(Handler{owner, token, std::move(fn)});
  }
  void Unsubscribe(const void* owner, const void* token) { Remove(owner, token); }

  // `event += &Free;` / `event -= &Free;` read like the game's own code.
  Event& operator+=(void (*fn)(Args...)) {
    Subscribe(fn);
    return *this;
  }
  Event& operator-=(void (*fn)(Args...)) {
    Unsubscribe(fn);
    return *this;
  }

  void Raise(Args... args) const {
    auto snapshot = handlers_;  // keep the list alive even if a handler replaces it
    for (const auto& h : *snapshot) h.call(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  // Handlers besides the do-nothing one.
  size_t Count() const { return handlers_->size() - 1; }
  // Back to just the do-nothing handler (tests start from a clean slate).
  void Clear() { *this = Event(); }

 private:
  template <typename F>
  static const void* MemberId(F fn) {
    // A distinct static per member-function value would need the value as a template
    // parameter; a per-type table keyed by the pointer's bytes gives a stable identity.
    static std::vector<std::pair<F, std::unique_ptr<char>>> ids;
    for (auto& [f, tag] : ids)
      if (f == fn) return tag.get();
    ids.emplace_back(fn, std::make_unique<char>());
    return ids.back().second.get();
  }
  void Add(Handler h) {
    auto next = std::make_shared<std::vector<Handler>>(*handlers_);
    next->push_back(std::move(h));
    handlers_ = std::move(next);
  }
  void Remove(const void* target, const void* id) {
    const auto& cur = *handlers_;
    for (size_t i = cur.size(); i-- > 1;) {  // index 0 is the do-nothing handler
      if (cur[i].target == target && cur[i].id == id) {
        auto next = std::make_shared<std::vector<Handler>>(cur);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        handlers_ = std::move(next);
        return;
      }
    }
  }

  std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace nf
