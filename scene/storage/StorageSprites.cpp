/*
 * Draws the storage sprites in code and registers them by name. Each painter stacks shapes on an
 * Image, later ones covering earlier ones, so the order of the calls is the order of the layers. A
 * shape is a function giving the distance to an edge, negative inside: subtracting from it grows
 * the shape and adding shrinks it. RegisterStorageSprites ties painters to names and sizes, and
 * has to run before those names are used.
 */
#include "scene/storage/StorageSprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"

using nf::Color;
using nf::Hex;
using nf::Image;
using nf::Vec2;

namespace {

// Pixels divided by the image's unit, so painters work in design units whatever resolution the
// image is drawn at.
Vec2 SizeOf(const Image& im) {
  return Vec2(static_cast<float>(im.width()), static_cast<float>(im.height())) / im.unit();
}

// A chunky rounded slab: drop shadow, dark rim, gradient face and a soft top gloss.
void Slab(Image& im, float radius, Color rim, Color top, Color bottom, float rimWidth = 4.f) {
  // On the 150 by 70 button the rim runs from (2, 2) to (148, 64), and the face from (6, 6) to
  // (144, 60). The bottom margin is larger than the top one to leave room for the shadow.
  const Vec2 s = SizeOf(im);
  // One outline for both rim and face. The radius shrinks with the inset, so the two curves stay
  // parallel and the rim is equally wide at the corners.
  const auto body = [=](Vec2 p, float inset) {
    return Image::RoundRect(p, Vec2(2 + inset), s - Vec2(2 + inset, 6 + inset), radius - inset);
  };
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {2, 6}, s - Vec2(2, 2), radius);
      },
      Color{0, 0, 0, 0.28f});
  im.Shape([=](Vec2 p) { return body(p, 0); }, rim);
  im.Shape([=](Vec2 p) { return body(p, rimWidth); },
           Image::Gradient(2 + rimWidth, s.y - 6 - rimWidth, top, bottom));
  im.Shape(
      [=](Vec2 p) {
        // The gloss covers the upper part of the face, from y 8 to 25.4 on a button 70 high. Its
        // radius is kept at 2 or more, so a small slab radius can't turn it negative.
        return Image::RoundRect(p, Vec2(8 + rimWidth, 4 + rimWidth),
                                Vec2(s.x - 8 - rimWidth, 4 + rimWidth + (s.y - 12) * 0.3f),
                                std::max(2.f, radius - rimWidth - 4));
      },
      Color{1, 1, 1, 0.25f});
}

// The popup panel: a cream board in a wooden frame with a red ribbon band at the top.
void Panel(Image& im) {
  // All edges are measured from s, so one painter serves panels of different heights. In the dot
  // pattern the shift repeats every two rows: y 90 starts at x 49, y 126 at x 67 and y 162 at 49
  // again. This staggers neighbouring rows by 18, half the spacing of 36.
  const Vec2 s = SizeOf(im);
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {4, 12}, s - Vec2(4, 0), 34);
      },
      Color{0, 0, 0, 0.3f});
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {4, 4}, s - Vec2(4, 10), 34); }, Hex(0x8B5A2B));
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {12, 12}, s - Vec2(12, 18), 28);
      },
      Image::Gradient(12, s.y, Hex(0xFFF8E6), Hex(0xFBE3B8)));
  // A faint dotted pattern keeps the large board from looking flat.
  for (float y = 90; y < s.y - 40; y += 36)
    for (float x = 40 + std::fmod(y, 72.f) * 0.5f; x < s.x - 30; x += 36)
      im.Shape([=](Vec2 p) { return Image::Circle(p, {x, y}, 3); }, Color{0.8f, 0.6f, 0.3f, 0.12f});
}

void Ribbon(Image& im) {
  const Vec2 s = SizeOf(im);
  // The fifth point pulls the outer edge in by 14 halfway down, which cuts the swallowtail notch;
  // on a ribbon 76 high that is at y 45.
  const std::vector<Vec2> left{
      {0, 18}, {40, 18}, {40, s.y - 4}, {0, s.y - 4}, {14, (s.y + 14) / 2}};
  const std::vector<Vec2> right{
      {s.x, 18}, {s.x - 40, 18}, {s.x - 40, s.y - 4}, {s.x, s.y - 4}, {s.x - 14, (s.y + 14) / 2}};
  // Tails first: they reach in to 40 from each side while the band starts at 26, so the band hides
  // their straight inner ends.
  im.Shape([=](Vec2 p) { return Image::Polygon(p, left); }, Hex(0xA3261B));
  im.Shape([=](Vec2 p) { return Image::Polygon(p, right); }, Hex(0xA3261B));
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {26, 4}, {s.x - 26, s.y - 14}, 14);
      },
      Hex(0x7E1C12));
  // Inset by 4 at the sides and bottom and by 3 at the top, so the dark band beneath shows as a
  // border.
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {30, 7}, {s.x - 30, s.y - 18}, 11);
      },
      Image::Gradient(7, s.y - 18, Hex(0xF2644A), Hex(0xC9361F)));
}

// Three layers: a soft shadow 3 lower than the card, a tan edge, and a pale face inset by 3.
void Card(Image& im) {
  const Vec2 s = SizeOf(im);
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {2, 5}, s - Vec2(2, 1), 20);
      },
      Color{0.55f, 0.35f, 0.15f, 0.25f});
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {2, 2}, s - Vec2(2, 5), 20); }, Hex(0xE7C08A));
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {5, 5}, s - Vec2(5, 8), 17); }, Hex(0xFFFDF6));
}

// The shared background of the round icons, drawn first. At size 64 the rim has radius 29 and the
// face 25. The motifs on top use fixed coordinates for a 64 by 64 icon, so they don't follow
// another size.
void IconDisc(Image& im, Color rim, Color top, Color bottom) {
  const Vec2 s = SizeOf(im);
  const Vec2 c = s * 0.5f;
  const float r = s.x * 0.5f - 3;
  im.Shape([=](Vec2 p) { return Image::Circle(p, c + Vec2(0, 2), r); }, Color{0, 0, 0, 0.2f});
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r); }, rim);
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r - 4); },
           Image::Gradient(c.y - r, c.y + r, top, bottom));
}

void Coin(Image& im) {
  const Vec2 s = SizeOf(im);
  const Vec2 c = s * 0.5f;
  const float r = s.x * 0.5f - 1;
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r); }, Hex(0xB8740E));
  // Moved up by 1, so the dark edge is thicker below and the coin looks raised.
  im.Shape([=](Vec2 p) { return Image::Circle(p, c - Vec2(0, 1), r - 2.5f); },
           Image::Gradient(0, s.y, Hex(0xFFE57A), Hex(0xF2A81D)));
  im.Shape(
      [=](Vec2 p) {
        // The slot is as tall as the radius: on a 32-unit coin it is 5 wide and 15 high.
        return Image::RoundRect(p, c - Vec2(2.5f, r * 0.5f), c + Vec2(2.5f, r * 0.5f), 2);
      },
      Hex(0xC98612));
}

// Farmer's boot with speed lines.
void Boot(Image& im) {
  IconDisc(im, Hex(0x2F6FB5), Hex(0x8FD3FF), Hex(0x3C8FE0));
  const std::vector<Vec2> boot{{30, 16}, {44, 16}, {44, 38}, {54, 42}, {54, 50}, {28, 50}};
  // Outline and fill use the same polygon: grown by 1.5 for the dark one, shrunk by 1 for the
  // light one, which leaves a rim of 2.5.
  im.Shape([=](Vec2 p) { return Image::Polygon(p, boot) - 1.5f; }, Hex(0x5A3418));
  im.Shape([=](Vec2 p) { return Image::Polygon(p, boot) + 1.f; }, Hex(0xC77B3A));
  // The lines end near x 22, left of the boot's 28, so they trail behind it.
  for (float y : {24.f, 32.f, 40.f})
    im.Shape([=](Vec2 p) { return Image::Segment(p, {12, y}, {22, y}, 2); }, Hex(0xFFFFFF));
}

// A stack of crates: carrying capacity.
void Boxes(Image& im) {
  IconDisc(im, Hex(0x8E5B16), Hex(0xFFE08A), Hex(0xF0A830));
  // Each crate is 16 wide and high with its rim. The lower two are 16 apart and touch; the third
  // is centred over the joint and 16 higher, resting on them.
  for (auto [x, y] : {std::pair{20.f, 34.f}, {36.f, 34.f}, {28.f, 18.f}}) {
    // The bindings are copied by name because C++17 doesn't let a lambda capture a structured
    // binding directly.
    im.Shape(
        [x = x, y = y](Vec2 p) {
          return Image::RoundRect(p, {x - 1, y - 1}, {x + 15, y + 15}, 2);
        },
        Hex(0x6B3E12));
    im.Shape(
        [x = x, y = y](Vec2 p) {
          return Image::RoundRect(p, {x + 1, y + 1}, {x + 13, y + 13}, 1);
        },
        Hex(0xD9954B));
    im.Shape(
        [x = x, y = y](Vec2 p) {
          return Image::Segment(p, {x + 1, y + 7}, {x + 13, y + 7}, 1);
        },
        Hex(0x8B5A2B));
  }
}

// A worker's face in a cap of the area's colour.
void Staff(Image& im, Color cap) {
  // Shoulders, then head, then cap, each hiding part of the one before. The cap is a dome and a
  // straight brim of the same colour and width, from x 18 to 46.
  IconDisc(im, Hex(0x5E7D2A), Hex(0xE5F7C4), Hex(0xA7D86B));
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {32, 50}, {16, 9}); }, Hex(0x3E7BD1));
  im.Shape([](Vec2 p) { return Image::Circle(p, {32, 32}, 12); }, Hex(0xF6C9A0));
  im.Shape([=](Vec2 p) { return Image::Ellipse(p, {32, 22}, {14, 7}); }, cap);
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {18, 22}, {46, 26}, 2); }, cap);
  // The eyes are 5 either side of the face's middle at 32.
  im.Shape([](Vec2 p) { return Image::Circle(p, {27, 33}, 1.8f); }, Hex(0x3B2A22));
  im.Shape([](Vec2 p) { return Image::Circle(p, {37, 33}, 1.8f); }, Hex(0x3B2A22));
  im.Shape([](Vec2 p) { return Image::Segment(p, {28, 38}, {36, 38}, 1.2f); }, Hex(0xB5523B));
}

// A barn of the area's colour.
void Barn(Image& im, Color wall) {
  IconDisc(im, Hex(0x7A4A22), Hex(0xFFF1D0), Hex(0xF2C98A));
  const std::vector<Vec2> house{{14, 28}, {32, 14}, {50, 28}, {50, 50}, {14, 50}};
  // The same grow and shrink as for the boot. The door comes after the walls, a pale frame with a
  // red leaf inset by 2.
  im.Shape([=](Vec2 p) { return Image::Polygon(p, house) - 1.5f; }, Hex(0x4A2A12));
  im.Shape([=](Vec2 p) { return Image::Polygon(p, house) + 1.f; }, wall);
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {25, 34}, {39, 50}, 1); }, Hex(0xF3E9D2));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {27, 36}, {37, 50}, 1); }, Hex(0x8E3324));
}

// The strands are at y 26, 30.5, 35 and 39.5; the next would be 44, where the loop stops. The
// white band is drawn last so that it wraps over them.
void Noodles(Image& im) {
  IconDisc(im, Hex(0xA36A12), Hex(0xFFF6D8), Hex(0xF7D78C));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {14, 22}, {50, 46}, 5); }, Hex(0xC0392B));
  for (float y = 26; y < 44; y += 4.5f)
    im.Shape([=](Vec2 p) { return Image::Segment(p, {18, y}, {46, y + 1}, 1.6f); }, Hex(0xFFE08A));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {28, 20}, {36, 48}, 1); }, Hex(0xFFFFFF));
}

void Butter(Image& im) {
  IconDisc(im, Hex(0x4C7FB0), Hex(0xE2F2FF), Hex(0xA9D0F0));
  // The three faces meet at the corner (32, 36) and share their edges, so a point moved in one
  // must be moved in the others. The light top goes on last, over the seams.
  const std::vector<Vec2> top{{14, 30}, {34, 22}, {52, 28}, {32, 36}};
  im.Shape(
      [](Vec2 p) {
        return Image::Polygon(p, {{14, 30}, {32, 36}, {32, 48}, {14, 42}});
      },
      Hex(0xF2C230));
  im.Shape(
      [](Vec2 p) {
        return Image::Polygon(p, {{32, 36}, {52, 28}, {52, 40}, {32, 48}});
      },
      Hex(0xE0A91C));
  im.Shape([=](Vec2 p) { return Image::Polygon(p, top); }, Hex(0xFFE27A));
}

void Cheese(Image& im) {
  IconDisc(im, Hex(0xA0522D), Hex(0xFFF1DC), Hex(0xF5C99A));
  // The front face. Its sloping upper edge from (12, 36) to (52, 26) is also an edge of the
  // lighter top triangle, so the two join without a gap.
  const std::vector<Vec2> wedge{{12, 44}, {52, 44}, {52, 26}, {12, 36}};
  im.Shape([=](Vec2 p) { return Image::Polygon(p, wedge); }, Hex(0xF7C531));
  im.Shape([](Vec2 p) { return Image::Polygon(p, {{12, 36}, {52, 26}, {40, 20}}); }, Hex(0xFFE17A));
  // The holes are placed to lie fully within the front face; the top stays plain.
  for (auto [x, y, r] : {std::tuple{24.f, 39.f, 3.f}, {40.f, 36.f, 4.f}, {46.f, 41.f, 2.f}})
    im.Shape([x = x, y = y, r = r](Vec2 p) { return Image::Circle(p, {x, y}, r); }, Hex(0xD89A17));
}

// The world-space board behind a storage sign and its fill bar.
void SignBack(Image& im) {
  // Each radius is half the height of its own shape, 16 and 12 on a board 34 high, so both layers
  // have fully round ends.
  const Vec2 s = SizeOf(im);
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {1, 1}, s - Vec2(1), s.y * 0.5f - 1);
      },
      Hex(0x4A2A12, 0.85f));
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {5, 5}, s - Vec2(5), s.y * 0.5f - 5);
      },
      Hex(0x2B1A0C, 0.9f));
}

// Reaches the sprite's edges with no rim, because the sign scene draws it smaller than the board
// and the board's edge shows round it.
void SignFill(Image& im) {
  const Vec2 s = SizeOf(im);
  im.Shape(
      [=](Vec2 p) {
        return Image::RoundRect(p, {0, 0}, s, s.y * 0.5f);
      },
      Image::Gradient(0, s.y, Hex(0x9BEA5A), Hex(0x3FA83A)));
}

// The ground ring of a pad: a thick white circle the countdown sweeps away.
void PadRing(Image& im) {
  const Vec2 s = SizeOf(im);
  const Vec2 c = s * 0.5f;
  // The absolute distance to a circle of radius 56, less 6, leaves a band from 50 to 62 on a
  // 128-unit pad. It is white so that the pad can tint it.
  im.Shape([=](Vec2 p) { return std::abs(Image::Circle(p, c, s.x * 0.5f - 8)) - 6; },
           Color{1, 1, 1, 0.95f});
}

// The second layer repeats the ring's measurements, so a darker track shows through wherever the
// countdown has swept the ring away. Change both together.
void PadBase(Image& im) {
  const Vec2 s = SizeOf(im);
  const Vec2 c = s * 0.5f;
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, s.x * 0.5f - 2); }, Hex(0x2B1A0C, 0.35f));
  im.Shape([=](Vec2 p) { return std::abs(Image::Circle(p, c, s.x * 0.5f - 8)) - 6; },
           Hex(0x2B1A0C, 0.35f));
  // An up arrow: the upgrade waiting on this pad.
  const std::vector<Vec2> arrow{{c.x, c.y - 22},     {c.x + 20, c.y},     {c.x + 8, c.y},
                                {c.x + 8, c.y + 20}, {c.x - 8, c.y + 20}, {c.x - 8, c.y},
                                {c.x - 20, c.y}};
  // On a 128-unit pad the tip is at (64, 42) and the shaft ends at y 84, well inside the ring.
  im.Shape([=](Vec2 p) { return Image::Polygon(p, arrow); }, Color{1, 1, 1, 0.9f});
}

}  // namespace

void RegisterStorageSprites() {
  using nf::SpriteLibrary;
  // Only the height differs between the three panels. The popup code places ribbons at half of
  // these heights, 410 for 820 and 280 for 560, so a new height has to be carried over there.
  SpriteLibrary::Register("pop_upgrade_barn_2", 500, 820, Panel, 48);
  SpriteLibrary::Register("pop_upgrade_barn", 500, 550, Panel, 48);
  SpriteLibrary::Register("pop_upgrade_factory", 500, 560, Panel, 48);
  SpriteLibrary::Register("pop_ribbon", 340, 76, Ribbon, 30);
  SpriteLibrary::Register("pop_row", 450, 104, Card, 24);
  // Both buttons share shape and size and differ only in colour, so one can replace the other
  // without moving the layout.
  SpriteLibrary::Register(
      "btn_upgrade", 150, 70,
      [](Image& im) { Slab(im, 22, Hex(0x9A4A05), Hex(0xFFC93C), Hex(0xF57C12)); }, 26);
  SpriteLibrary::Register(
      "btn_max", 150, 70,
      [](Image& im) { Slab(im, 22, Hex(0x5E5A55), Hex(0xD9D5CF), Hex(0x9C968E)); }, 26);
  SpriteLibrary::Register("pop_coin", 32, 32, Coin);
  SpriteLibrary::Register("pop_icon_speed", 64, 64, Boot);
  SpriteLibrary::Register("pop_icon_stack", 64, 64, Boxes);
  // Variants of one icon are small wrappers that pass a different cap colour; the barns below do
  // the same with the wall.
  SpriteLibrary::Register("pop_icon_staff_1", 64, 64, [](Image& im) { Staff(im, Hex(0xE0542E)); });
  SpriteLibrary::Register("pop_icon_staff_2", 64, 64, [](Image& im) { Staff(im, Hex(0x8D5BC9)); });
  SpriteLibrary::Register("pop_icon_staff_3", 64, 64, [](Image& im) { Staff(im, Hex(0x1E9BD7)); });
  SpriteLibrary::Register("pop_icon_barn_1", 64, 64, [](Image& im) { Barn(im, Hex(0xC0432F)); });
  SpriteLibrary::Register("pop_icon_barn_2", 64, 64, [](Image& im) { Barn(im, Hex(0xD98A2B)); });
  SpriteLibrary::Register("pop_icon_barn_3", 64, 64, [](Image& im) { Barn(im, Hex(0x2F8FB5)); });
  SpriteLibrary::Register("pop_icon_vatmi", 64, 64, Noodles);
  SpriteLibrary::Register("pop_icon_bo", 64, 64, Butter);
  SpriteLibrary::Register("pop_icon_phomai", 64, 64, Cheese);
  SpriteLibrary::Register("kho_sign", 120, 34, SignBack, 16);
  SpriteLibrary::Register("kho_fill", 120, 34, SignFill, 16);
  // Ring and base need the same size, since the pad lays one exactly over the other.
  SpriteLibrary::Register("pad_ring", 128, 128, PadRing);
  SpriteLibrary::Register("pad_base", 128, 128, PadBase);
}
