#include "scene/farm/FarmFields.h"

#include <array>
#include <span>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/core/AreaContext.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/farm/TheField.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "scene/farm/FarmTemplates.h"
#include "scene/kit/SceneKit.h"

namespace {

// A field's plots sit one unit apart; the field's scale makes them this wide in the world.
constexpr float kFieldScale = 1.3f;

bool IsSea(FieldType kind) { return Goods::Of(kind).group == GoodGroup::Sea; }

}  // namespace

TheFieldGroupStatus& BuildFieldGroup(nf::Scene& s, nf::Transform& parent, FieldType kind,
                                     nf::Vec3 at, nf::Vec3 signAt) {
  nf::GameObject& o = s.CreateObject("FieldGroup_" + std::string(FieldTypeName(kind)), &parent);
  o.transform().SetLocalPosition(at);
  auto& group = o.AddComponent<TheFieldGroupStatus>();
  group.fieldType = kind;

  nf::GameObject& info = Hidden(s, "fieldInfo", o.transform());
  info.transform().SetLocalPosition(signAt);
  info.transform().SetLocalScale(nf::Vec3(1.5f));
  Prop(s, "board", "farm_sign", info.transform(), nf::Vec3(0.f));
  const Good& good = Goods::Of(kind);
  Prop(s, "produce", std::string(good.look.produce), info.transform(), nf::Vec3(1.05f, 1.6f, 0),
       -20.f, 1.3f);
  nf::GameObject& name = s.CreateObject("name", &info.transform());
  name.transform().SetLocalPosition(nf::Vec3(0.f, 1.15f, -0.15f));
  auto& text = name.AddComponent<nf::TextMesh>();
  text.text = good.name.Get();
  text.color = Hex(0x5A3418);
  text.lineHeight = 0.42f;
  text.box = nf::Vec2(2.3f, 0.62f);  // the board
  group.fieldInfo = &info;
  return group;
}

TheField& BuildField(nf::Scene& s, TheFieldGroupStatus& group, int fieldIndex, int myLevel,
                     nf::Vec3 at) {
  const FieldType kind = group.fieldType;
  nf::GameObject& o = s.CreateObject(
      std::string(FieldTypeName(kind)) + "_" + std::to_string(fieldIndex), &group.transform());
  o.SetActive(false);
  o.tag = Tag::FieldTag;
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale(nf::Vec3(kFieldScale));
  // The whole field is within reach once bought; the field shrinks it to its price spot before.
  o.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.5f, 0), nf::Vec3(3.f, 1.f, 3.f)).SetTrigger(true);
  auto& field = o.AddComponent<TheField>();
  field.MyLevel = myLevel;
  field.fieldType = kind;
  field.fieldIndex = fieldIndex;
  field.theFieldGroupStatus = &group;
  nf::Transform& t = o.transform();

  if (IsSea(kind)) {
    // A roped-off patch of sea floor, in two shades so that neighbours tell apart.
    const std::array<nf::Color, 2> water = {nf::Color{}, Hex(0xD8EEFF)};
    for (size_t i = 0; i < 2; ++i) {
      nf::GameObject& sea = Prop(s, i == 0 ? "seaView[0]" : "seaView[1]", "sea_bed", t,
                                 nf::Vec3(0.f), 0.f, 1.f, water[i]);
      sea.transform().SetLocalScale(nf::Vec3(3, 1, 3));
      sea.SetActive(false);
      field.seaView[i] = &sea;
    }
  } else {
    const float pen = Goods::Of(kind).penDepth;
    nf::GameObject& ground = Prop(s, "landView", "farm_ground", t, nf::Vec3(0.f));
    ground.transform().SetLocalScale(nf::Vec3(3, 1, pen > 0.f ? pen : 3.f));
    ground.SetActive(false);
    field.landView = &ground;
  }

  const PriceSpot spot = BuildPriceSpot(s, t,
                                        {.outline = "farm_outline",
                                         .pad = "farm_pad",
                                         .ring = 2.1f,
                                         .coinName = "coinIcon",
                                         .coinAt = nf::Vec3(0, 0.08f, 0.38f),
                                         .coin = 0.55f,
                                         .label = nf::Vec2(1.8f, 0.6f),
                                         .fontSize = 0.5f,
                                         .lock = 1.1f});
  field.priceGroup = &spot.priceGroup;
  field.circleFill = &spot.circleFill;
  field.priceLabel = &spot.priceLabel;
  field.lockGroup = &spot.lockGroup;

  nf::GameObject& fast = Prop(s, "speedUpEffect", "farm_speedup", t, nf::Vec3(0.f));
  fast.SetActive(false);
  field.speedUpEffect = &fast;

  group.FieldList.emplace_back(&field);
  o.SetActive(true);
  return field;
}

namespace {

// One group's fields in a row: the first at `first` (world), each next one `step` further.
struct GroupPlan {
  FieldType kind;
  nf::Vec3 first;
  nf::Vec3 step;
  nf::Vec3 signAt;
  std::array<int, 3> levels;
};

void BuildGroups(nf::Scene& s, nf::Transform& areaRoot, const char* name,
                 std::span<const GroupPlan> plans) {
  RegisterFarmTemplates();
  if (auto* context = s.FindObjectOfType<AreaContext>(true)) FillFarmRegistries(*context);

  nf::GameObject& fields = s.CreateObject(name, &areaRoot);
  // Laid out in world coordinates, wherever the area's root stands.
  fields.transform().SetPosition(nf::Vec3(0.f));
  fields.transform().SetRotation(nf::Quat(1, 0, 0, 0));
  for (const GroupPlan& plan : plans) {
    // The group stands at its middle field.
    const nf::Vec3 middle = plan.first + plan.step;
    TheFieldGroupStatus& group =
        BuildFieldGroup(s, fields.transform(), plan.kind, middle, plan.signAt);
    for (int i = 0; i < 3; ++i)
      BuildField(s, group, i, plan.levels[static_cast<size_t>(i)],
                 plan.step * static_cast<float>(i - 1));
  }
}

}  // namespace

void BuildFarmFields(nf::Scene& s, nf::Transform& farmRoot) {
  // Two columns of three fields, three rows; a group's first field is the one nearest the
  // middle path (the wheat's, nearest the barn and the noodle factory). Fields run outward
  // from the middle: toward -x on both sides.
  constexpr float kPitch = 5.1f;
  constexpr float kLeft = -120.4f, kRight = -104.5f;
  constexpr float kRow0 = -87.75f, kRow1 = -97.25f, kRow2 = -106.75f;
  const nf::Vec3 step(-kPitch, 0, 0), sign(0, 0, -3.6f);
  const GroupPlan plan[] = {{FieldType::LuaMi, {kRight, 0, kRow0}, step, sign, {1, 2, 4}},
                            {FieldType::Gia, {kLeft, 0, kRow0}, step, sign, {2, 3, 5}},
                            {FieldType::Bap, {kRight, 0, kRow1}, step, sign, {3, 4, 6}},
                            {FieldType::Ot, {kLeft, 0, kRow1}, step, sign, {4, 5, 7}},
                            {FieldType::Nam, {kRight, 0, kRow2}, step, sign, {5, 6, 8}},
                            {FieldType::BapCai, {kLeft, 0, kRow2}, step, sign, {6, 7, 9}}};
  BuildGroups(s, farmRoot, "FarmFields", plan);
}

void BuildRanchFields(nf::Scene& s, nf::Transform& ranchRoot) {
  // South of the east-west path (world z -99.75): the long milk and pork pens in the first
  // row, the square hen runs in the second. Each group starts at the middle path (x -313.5),
  // milk nearest the dairy factories.
  constexpr float kPitch = 5.4f;
  constexpr float kEast = -309.f, kWest = -318.f;
  constexpr float kLongRow = -106.f, kSquareRow = -115.5f;
  const nf::Vec3 east(kPitch, 0, 0), west(-kPitch, 0, 0);
  const GroupPlan plan[] = {
      {FieldType::SuaBo, {kEast, 0, kLongRow}, east, {0, 0, 4.8f}, {7, 8, 9}},
      {FieldType::TrungGa, {kWest, 0, kSquareRow}, west, {0, 0, -3.2f}, {8, 9, 10}},
      {FieldType::ThitGa, {kEast, 0, kSquareRow}, east, {0, 0, -3.2f}, {9, 10, 11}},
      {FieldType::ThitHeo, {kWest, 0, kLongRow}, west, {0, 0, 4.8f}, {10, 11, 12}}};
  BuildGroups(s, ranchRoot, "RanchFields", plan);
}

void BuildSeaFields(nf::Scene& s, nf::Transform& seaRoot) {
  // In the shallows, south of the water line (world z -94.5): two rows either side of the
  // pier (x -513.5), each group starting beside it.
  constexpr float kPitch = 5.f;
  constexpr float kEast = -509.f, kWest = -518.f;
  constexpr float kNearRow = -100.f, kFarRow = -108.5f;
  const nf::Vec3 east(kPitch, 0, 0), west(-kPitch, 0, 0);
  const GroupPlan plan[] = {
      {FieldType::Rong, {kWest, 0, kNearRow}, west, {0, 0, 3.f}, {11, 12, 13}},
      {FieldType::Muc, {kEast, 0, kNearRow}, east, {0, 0, 3.f}, {12, 13, 14}},
      {FieldType::Cua, {kWest, 0, kFarRow}, west, {0, 0, -3.2f}, {13, 14, 14}},
      {FieldType::Tom, {kEast, 0, kFarRow}, east, {0, 0, -3.2f}, {14, 14, 14}}};
  BuildGroups(s, seaRoot, "SeaFields", plan);
}
