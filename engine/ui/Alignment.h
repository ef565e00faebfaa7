#pragma once
// Where text sits in its rect, and where a grid puts its block of cells.
namespace nf {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Alignment {
  HAlign h = HAlign::Center;
  VAlign v = VAlign::Middle;
  bool operator==(const Alignment&) const = default;

  // 0 at the left / bottom, 1 at the right / top (canvas units grow up).
  float X() const { return h == HAlign::Left ? 0.f : h == HAlign::Center ? 0.5f : 1.f; }
  float Y() const { return v == VAlign::Bottom ? 0.f : v == VAlign::Middle ? 0.5f : 1.f; }
};

}  // namespace nf
