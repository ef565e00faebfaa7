/*
 * Keeps a table from sprite names to a size, a nine-slice border and a painter function, and
 * paints pictures from it in code. The table fills itself with the built-in sprites on first use;
 * Register adds to it or replaces entries, Find looks one up or falls back to a placeholder, and
 * Paint runs an entry's painter on a new Image at the library's resolution. Painters work in
 * sprite units with y down and layer shapes back to front, so the order of their Shape calls
 * matters.
 */
#include "engine/ui/SpriteLibrary.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace nf {
namespace {

const Color kWhite{1.f, 1.f, 1.f, 1.f};

// The button entries fill this by position, so reordering the fields would swap their colours.
struct ButtonColors {
  Color outline, lip, top, bottom;
};

// A chunky pill: dark outline, a darker lip under it that reads as thickness, a vertical
// gradient body and a soft gloss on the upper half.
void PaintButton(Image& im, const ButtonColors& c) {
  // Pixels back to painter units, so the insets below hold at any resolution.
  const float w = static_cast<float>(im.width()) / im.unit();
  const float h = static_cast<float>(im.height()) / im.unit();
  // The lip goes first and the outline covers most of it. At height 72 the outline ends at 65 and
  // the lip at 71, which leaves a 6 unit strip showing below.
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {1, 5}, {w - 1, h - 1}, 20); }, c.lip);
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {1, 1}, {w - 1, h - 7}, 20); }, c.outline);
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {4, 4}, {w - 4, h - 10}, 17);
      },
      Image::Gradient(4, h - 10, c.top, c.bottom));
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {10, 7}, {w - 10, h * 0.42f}, 10);
      },
      Color{1.f, 1.f, 1.f, 0.3f});
}

void PaintPanel(Image& im, Color outline, Color top, Color bottom, float edge, float radius) {
  const float w = static_cast<float>(im.width()) / im.unit();
  const float h = static_cast<float>(im.height()) / im.unit();
  // A faint shadow, 2 units lower than the outline painted over it, so only its bottom edge shows.
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {1, 3}, {w - 1, h - 1}, radius);
      },
      Color{0.f, 0.f, 0.f, 0.25f});
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {1, 1}, {w - 1, h - 3}, radius); }, outline);
  im.Shape(
      [=](Vec2 p) {
        // The inner radius shrinks with the inset to keep the rim about even round the corners;
        // edge should stay below radius.
        return Image::RoundRect(p, {edge, edge}, {w - edge, h - 3 - edge}, radius - edge);
      },
      Image::Gradient(edge, h - edge, top, bottom));
}

void PaintToggle(Image& im, bool on) {
  const float w = static_cast<float>(im.width()) / im.unit();
  const float h = static_cast<float>(im.height()) / im.unit();
  const Color track = on ? Hex(0x4CBB3A) : Hex(0xA9A9A9);
  im.Shape(
      [=](Vec2 p) {
        // A radius of h is more than fits; RoundRect cuts it to half the height, which makes the
        // ends round.
        return Image::RoundRect(p, {1, 1}, {w - 1, h - 1}, h);
      },
      on ? Hex(0x2E7D22) : Hex(0x707070));
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {4, 4}, {w - 4, h - 4}, h);
      },
      Image::Gradient(4, h - 4, track, Color::Lerp(track, Hex(0x000000), 0.15f)));
  // The knob keeps 6 units from the track's ends. At 120 by 56 the radius is 22 and the centre
  // lies at x 92 when on, 28 when off.
  const float r = h * 0.5f - 6.f;
  const Vec2 knob(on ? w - 6.f - r : 6.f + r, h * 0.5f);
  im.Shape([=](Vec2 p) { return Image::Circle(p, knob + Vec2(0, 2), r); }, Color{0, 0, 0, 0.25f});
  im.Shape([=](Vec2 p) { return Image::Circle(p, knob, r); },
           Image::Gradient(knob.y - r, knob.y + r, kWhite, Hex(0xE2E2E2)));
}

void PaintCoin(Image& im) {
  const Vec2 c(32, 32);
  im.Shape([=](Vec2 p) { return Image::Circle(p, c + Vec2(0, 2), 30); }, Hex(0xB8730A));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 30); }, Hex(0xD98E04));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 26); },
           Image::Gradient(6, 58, Hex(0xFFE36B), Hex(0xF5A623)));
  // Only a 2 unit ring of this disc stays visible round the next one, as a groove.
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 20); }, Hex(0xF0A81C));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 18); },
           Image::Gradient(14, 50, Hex(0xFFD84A), Hex(0xFFC21F)));
  // Ten corners, 36 degrees apart, alternate between radius 12 and 5.5. With y down, minus cosine
  // puts the first one at the top, at (32, 20).
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 5.f;
    const float r = i % 2 ? 5.5f : 12.f;
    star.push_back(c + Vec2(std::sin(a), -std::cos(a)) * r);
  }
  im.Shape([=](Vec2 p) { return Image::Polygon(p, star); }, Hex(0xFFF3B0));
  im.Shape(
      [=](Vec2 p) {
        return Image::Segment(p, {17, 22}, {22, 15}, 2.f);
      },
      Color{1, 1, 1, 0.7f});
}

void PaintLock(Image& im) {
  const Color dark = Hex(0x5A4632);
  // The shackle: the upper half of a thick ring standing on the body.
  im.Shape(
      [=](Vec2 p) {
        // abs turns the circle's edge into a band, here between radii 8 and 18. Below the centre
        // at y 26, max keeps just the parts of the band near x 19 and 45, which are 32 minus and
        // plus 13, and the body painted later hides them from y 28 down.
        const float ring = std::abs(Image::Circle(p, {32, 26}, 13)) - 5.f;
        return p.y > 26 ? std::max(ring, std::min(std::abs(p.x - 19.f), std::abs(p.x - 45.f)) - 5.f)
                        : ring;
      },
      dark);
  im.Shape(
      [=](Vec2 p) {
        // The same shape with half the thickness, leaving 2.5 units of dark on either side as an
        // outline.
        const float ring = std::abs(Image::Circle(p, {32, 26}, 13)) - 2.5f;
        return p.y > 26
                   ? std::max(ring, std::min(std::abs(p.x - 19.f), std::abs(p.x - 45.f)) - 2.5f)
                   : ring;
      },
      Hex(0xC8CED6));
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {8, 28}, {56, 62}, 8); }, dark);
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {11, 31}, {53, 59}, 6);
      },
      Image::Gradient(31, 59, Hex(0xFFD54A), Hex(0xE89A10)));
  im.Shape([=](Vec2 p) { return Image::Circle(p, {32, 41}, 5); }, dark);
  im.Shape([=](Vec2 p) { return Image::Segment(p, {32, 43}, {32, 52}, 2.5f); }, dark);
}

void PaintArrow(Image& im) {
  // Points up; rotate the widget to aim it.
  const std::vector<Vec2> outer{{32, 2}, {62, 34}, {44, 34}, {44, 62}, {20, 62}, {20, 34}, {2, 34}};
  // A separate list of points, not derived from outer: moving a corner of one needs the matching
  // move in the other to keep the rim.
  const std::vector<Vec2> inner{{32, 8}, {55, 31}, {40, 31}, {40, 58}, {24, 58}, {24, 31}, {9, 31}};
  im.Shape([=](Vec2 p) { return Image::Polygon(p, outer); }, Hex(0x8A3B00));
  im.Shape([=](Vec2 p) { return Image::Polygon(p, inner); },
           Image::Gradient(8, 58, Hex(0xFFE14D), Hex(0xFF9A1F)));
}

void PaintCheck(Image& im) {
  // min joins the two strokes, which share the point (26, 48), so the corner is round and has no
  // gap. Half widths of 9 and 5.5 leave a 3.5 unit outline.
  auto tick = [](Vec2 p, float hw) {
    return std::min(Image::Segment(p, {12, 34}, {26, 48}, hw),
                    Image::Segment(p, {26, 48}, {52, 16}, hw));
  };
  im.Shape([=](Vec2 p) { return tick(p, 9.f); }, Hex(0x1E6B12));
  im.Shape([=](Vec2 p) { return tick(p, 5.5f); },
           Image::Gradient(14, 50, Hex(0x8BE35A), Hex(0x3FA52A)));
}

void PaintPlaceholder(Image& im) {
  // These coordinates assume the 32 by 32 entry that Find builds for this painter.
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {0, 0}, {32, 32}, 0); }, Hex(0xFF00FF));
  im.Shape(
      [](Vec2 p) {
        return std::min(Image::Segment(p, {4, 4}, {28, 28}, 2),
                        Image::Segment(p, {28, 4}, {4, 28}, 2));
      },
      Hex(0x000000));
}

std::unordered_map<std::string, SpriteLibrary::Entry>& Registry() {
  // Built on the first call, so a Register made during another file's static initialisation
  // already finds the built-in sprites in place and its entry is not overwritten by them later.
  static std::unordered_map<std::string, SpriteLibrary::Entry> entries = [] {
    std::unordered_map<std::string, SpriteLibrary::Entry> e;
    auto add = [&e](const char* name, float w, float h, SpriteLibrary::Painter p,
                    float border = 0.f) {
      e[name] = {w, h, border, std::move(p)};
    };
    // A constant distance of one unit inside covers the whole picture with no soft edge at its
    // border.
    add("white", 8, 8, [](Image& im) { im.Shape([](Vec2) { return -1.f; }, kWhite); });
    // The border of 28 is wider than the corners, which end 21 units from the sides, so stretching
    // a button sideways does not distort its curves. The panels follow the same rule: 23 against
    // 32, and 33 against 44 for the popup's inner page.
    add(
        "btn_green", 160, 72,
        [](Image& im) {
          PaintButton(im, {Hex(0x2C6E12), Hex(0x1F4F0C), Hex(0x9BE35B), Hex(0x48A82A)});
        },
        28);
    add(
        "btn_orange", 160, 72,
        [](Image& im) {
          PaintButton(im, {Hex(0x9A4A05), Hex(0x6E3503), Hex(0xFFCB5C), Hex(0xF48A12)});
        },
        28);
    add(
        "btn_grey", 160, 72,
        [](Image& im) {
          PaintButton(im, {Hex(0x5E5E5E), Hex(0x404040), Hex(0xE4E4E4), Hex(0xA6A6A6)});
        },
        28);
    add(
        "panel", 96, 96,
        [](Image& im) { PaintPanel(im, Hex(0x8B5A2B), Hex(0xFFF6E0), Hex(0xF4DDB0), 4, 22); }, 32);
    add(
        "popup_bg", 128, 128,
        [](Image& im) {
          PaintPanel(im, Hex(0xC8641E), Hex(0xFFE7B8), Hex(0xFFC878), 5, 30);
          im.Shape(
              [](Vec2 p) {
                return Image::RoundRect(p, {13, 13}, {115, 112}, 20);
              },
              Image::Gradient(13, 112, Hex(0xFFFDF5), Hex(0xFFF1D6)));
        },
        44);
    add("popup_on", 120, 56, [](Image& im) { PaintToggle(im, true); });
    add("popup_off", 120, 56, [](Image& im) { PaintToggle(im, false); });
    add("circle", 64, 64, [](Image& im) {
      im.Shape([](Vec2 p) { return Image::Circle(p, {32, 32}, 31); }, kWhite);
    });
    add("ring", 128, 128, [](Image& im) {
      // The band runs from radius 47 to 63, one unit short of the picture's edge, which leaves
      // room for the soft edge.
      im.Shape([](Vec2 p) { return std::abs(Image::Circle(p, {64, 64}, 55)) - 8.f; }, kWhite);
    });
    // These four painters use fixed coordinates for 64 by 64 and do not read the image's size, so
    // changing a size here means changing the painter too.
    add("coin", 64, 64, PaintCoin);
    add("lock", 64, 64, PaintLock);
    add("arrow", 64, 64, PaintArrow);
    add("check", 64, 64, PaintCheck);
    return e;
  }();
  return entries;
}

}  // namespace

// An entry of the same name is replaced, built-in ones included. References from an earlier Find
// stay valid and see the new content.
void SpriteLibrary::Register(const std::string& name, float width, float height, Painter painter,
                             float border) {
  Registry()[name] = {width, height, border, std::move(painter)};
}

bool SpriteLibrary::Has(const std::string& name) { return Registry().count(name) != 0; }

// Does not fail: an unknown name gives the placeholder, and Has tells the two cases apart. The
// reference can be kept, because adding to an unordered_map does not move its entries and none are
// erased here.
const SpriteLibrary::Entry& SpriteLibrary::Find(const std::string& name) {
  static const Entry placeholder{32, 32, 0, PaintPlaceholder};
  auto it = Registry().find(name);
  return it == Registry().end() ? placeholder : it->second;
}

Image SpriteLibrary::Paint(const Entry& entry) {
  // Rounded up so that a size falling between pixels does not lose its last row or column.
  Image im(static_cast<int>(std::ceil(entry.width * Resolution)),
           static_cast<int>(std::ceil(entry.height * Resolution)), Resolution);
  entry.paint(im);
  return im;
}

}  // namespace nf
