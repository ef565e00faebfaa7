/*
 * Builds the playable farmers for the farm, the ranch and the sea. Each build registers the
 * carried pieces and step buttons, makes a walker body, adds the area's own player component and
 * dresses it. Dressing goes through DressForWork, which adds the tools, the full-load sign and the
 * carried stack; Dress then hands these to the farmer. The button pictures for the work steps are
 * painted here as well.
 */
#include "scene/characters/FarmPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TextMesh.h"
#include "game/characters/Animator.h"
#include "game/characters/MainPlayer.h"
#include "game/characters/Player.h"
#include "game/characters/RanchPlayer.h"
#include "game/characters/SeaPlayer.h"
#include "game/core/Texts.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/characters/WalkerBody.h"

namespace {

using nf::Color;
using nf::Image;
using nf::Vec2;
using nf::Vec3;

// The sea player is given this same path, so the template registered under it is the one its
// footsteps load.
constexpr const char* kFootStep = "Prefabs/SEA/FootStep";

// Splits the number into its three bytes and scales each to the range 0 to 1: 0x2C6E12 gives 44,
// 110 and 18 out of 255. Alpha is full.
Color Rgb(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.f, static_cast<float>(rgb & 0xFF) / 255.f,
          1.f};
}

// A round green button with a white disc for the step's picture.
void PaintStepButton(Image& im) {
  // Size in painter units, taken from the width, so the picture is expected to be square. At 136
  // units the centre is (68, 66) and the radius 65, and the shadow 4 lower ends at 135, just
  // inside the edge.
  const float s = static_cast<float>(im.width()) / im.unit();
  const Vec2 c(s * 0.5f, s * 0.5f - 2.f);
  const float r = s * 0.5f - 3.f;
  im.Shape([=](Vec2 p) { return Image::Circle(p, c + Vec2(0, 4), r); }, Color{0, 0, 0, 0.3f});
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r); }, Rgb(0x2C6E12));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r - 4.f); },
           Image::Gradient(c.y - r, c.y + r, Rgb(0xB6F07A), Rgb(0x48A82A)));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r - 16.f); }, Color{1, 1, 1, 0.92f});
}

// The button goes down first, as its disc would cover the sack. The sack's coordinates are fixed
// for a 136 unit picture and do not follow another size, and the same holds for the other two step
// pictures.
void PaintSeed(Image& im) {
  PaintStepButton(im);
  // A sack with seeds falling from it.
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {46, 44}, {84, 90}, 12); }, Rgb(0xC9A46A));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {54, 36}, {76, 48}, 4); }, Rgb(0x8C6239));
  for (Vec2 d : {Vec2(90, 74), Vec2(96, 88), Vec2(86, 96)})
    im.Shape([=](Vec2 p) { return Image::Circle(p, d, 4.f); }, Rgb(0x6B4A1E));
}

void PaintWater(Image& im) {
  PaintStepButton(im);
  const std::vector<Vec2> tip{{68, 34}, {50, 68}, {86, 68}};
  im.Shape(
      [&](Vec2 p) {
        // The smaller of two distances joins the shapes: a triangle with its tip at y = 34 and a
        // disc reaching down to 95 make one drop.
        return std::min(Image::Polygon(p, tip), Image::Circle(p, {68, 76}, 19.f));
      },
      Rgb(0x3A8FD9));
  im.Shape([](Vec2 p) { return Image::Circle(p, {61, 78}, 5.f); }, Color{1, 1, 1, 0.7f});
}

void PaintSickle(Image& im) {
  PaintStepButton(im);
  im.Shape([](Vec2 p) { return Image::Segment(p, {50, 98}, {62, 78}, 5.f); }, Rgb(0x8C5A2B));
  // A crescent: a disc with a bite out of it.
  im.Shape(
      [](Vec2 p) {
        // The larger of one distance and the negated other keeps what is in the first disc but not
        // in the second. The bite is shifted right and down, so the blade is thickest at the upper
        // left.
        return std::max(Image::Circle(p, {72, 58}, 26.f), -Image::Circle(p, {80, 66}, 22.f));
      },
      Rgb(0x9AA7B2));
}

// What every farmer wears, on the outfit every walker who farms wears.
void Dress(nf::Scene& s, const WalkerBody& walker, Farmer& farmer, SceneType area, size_t tools) {
  // The tools, sign and stack are made in the scene; the farmer receives links to them here, so
  // the stack and the farmer share one sign.
  const WorkOutfit outfit = DressForWork(s, walker, area, tools);
  farmer.rig = &walker.rig;
  farmer.animator = &walker.animator;
  farmer.ToolList = outfit.tools;
  farmer.maxText = &outfit.maxText;
  farmer.mainPlayer = &outfit.stack;
}

void RegisterStepButtons() {
  nf::SpriteLibrary::Register("btn_seed", 136, 136, PaintSeed);
  nf::SpriteLibrary::Register("btn_water", 136, 136, PaintWater);
  nf::SpriteLibrary::Register("btn_sickle", 136, 136, PaintSickle);
}

}  // namespace

// Puts the working gear on a body and returns its parts without linking them to a farmer, which is
// left to the caller. It adds a MainPlayer to the root each time, so dress a body once.
WorkOutfit DressForWork(nf::Scene& s, const WalkerBody& walker, SceneType area, size_t tools) {
  nf::GameObject& root = walker.root;
  nf::GameObject& look = walker.look;
  // An empty anchor behind the body. It hangs from the look, so the carried stack turns with the
  // figure, and its scale of 2.5 enlarges everything stacked under it.
  nf::GameObject& anchor =
      Part(s, "stackParrent", look.transform(), Vec3(0, 0.55f, -0.25f), {}, 2.5f);
  const struct {
    const char* name;
    const char* model;
    Vec3 at;
  } kit[] = {{"ToolList[0]", "stack_tool_seedbag", {-0.4f, 0.42f, 0.08f}},
             {"ToolList[1]", "stack_tool_seedbag", {0.4f, 0.42f, 0.08f}},
             {"ToolList[2]", "stack_tool_seedbag", {0.f, 0.5f, 0.36f}},
             {"ToolList[3]", "stack_tool_wateringcan", {0.4f, 0.4f, 0.12f}},
             {"ToolList[4]", "stack_tool_sickle", {0.4f, 0.45f, 0.1f}}};
  std::vector<nf::Handle<nf::GameObject>> toolList;
  // Tools are taken from the front of the list, so its order matters: 3 gives the seed bags alone,
  // 5 adds the can and the sickle. A larger count stops at the end of the list.
  for (size_t i = 0; i < tools && i < std::size(kit); ++i) {
    nf::GameObject& tool = Part(s, kit[i].name, look.transform(), kit[i].at, kit[i].model);
    // Every tool starts put away and keeps its place in the list, so index 3 is the can whenever
    // it is present.
    tool.SetActive(false);
    toolList.push_back(&tool);
  }

  // Hangs from the root and not the look, so turning the look does not swing the sign round.
  nf::GameObject& maxText = Part(s, "maxText", root.transform(), Vec3(0, 3.3f, 0));
  auto& sign = maxText.AddComponent<nf::TextMesh>();
  sign.text = Texts::Max.Get();
  sign.color = Rgb(0xFF3B2F);
  sign.lineHeight = 0.9f;
  sign.outlineWidth = 0.12f;
  sign.outlineColor = Color{1, 1, 1, 1};
  maxText.SetActive(false);

  auto& stack = root.AddComponent<MainPlayer>();
  stack.mySceneType = area;
  stack.stackParrent = &anchor;
  stack.maxText = &maxText;
  // The list is moved out, so toolList must not be used after this point.
  return {std::move(toolList), maxText, stack};
}

// Registers pieces and buttons before the body is made, and gives the farmer all five tools.
Player& BuildFarmPlayer(nf::Scene& s, nf::Transform& farmRoot) {
  RegisterCarriedPieces();
  RegisterStepButtons();
  const WalkerBody walker = BuildWalkerBody(s, "Player", farmRoot, Vec3(-8.5f, 0, 8.5f));
  auto& player = walker.root.AddComponent<Player>();
  Dress(s, walker, player, SceneType::Farm, 5);
  return player;
}

RanchPlayer& BuildRanchPlayer(nf::Scene& s, nf::Transform& ranchRoot, nf::Vec3 at) {
  RegisterCarriedPieces();
  RegisterStepButtons();
  const WalkerBody walker = BuildWalkerBody(s, "RanchPlayer", ranchRoot, at);
  auto& farmer = walker.root.AddComponent<RanchPlayer>();
  // Feed sacks for seeding; no can and no sickle.
  Dress(s, walker, farmer, SceneType::Ranch, 3);
  return farmer;
}

SeaPlayer& BuildSeaPlayer(nf::Scene& s, nf::Transform& seaRoot, nf::Vec3 at) {
  RegisterCarriedPieces();
  RegisterStepButtons();
  // Registered only if the path is still free, so building a second sea player keeps the first
  // template.
  if (!nf::Scene::HasTemplate(kFootStep))
    nf::Scene::RegisterTemplate(kFootStep,
                                [](nf::Scene& sc, nf::Transform* parent) -> nf::GameObject& {
                                  nf::GameObject& o = sc.CreateObject("footStepEffect", parent);
                                  o.transform().SetLocalScale(Vec3(1.6f));
                                  o.AddComponent<nf::MeshRenderer>("sea_ripple");
                                  return o;
                                });
  const WalkerBody walker = BuildWalkerBody(s, "SeaPlayer", seaRoot, at);
  auto& farmer = walker.root.AddComponent<SeaPlayer>();
  Dress(s, walker, farmer, SceneType::Sea, 3);
  farmer.footStepEffect = kFootStep;
  // Unlike the footsteps, which are loaded by path, this is a single ripple that belongs to the
  // player and moves with the root. It lies 0.05 above the root's level and starts hidden.
  nf::GameObject& idle =
      Part(s, "footIdleEffect", walker.root.transform(), Vec3(0, 0.05f, 0), "sea_ripple", 1.1f);
  idle.SetActive(false);
  farmer.footIdleEffect = &idle;
  return farmer;
}
