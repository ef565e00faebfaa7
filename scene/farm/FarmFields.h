#pragma once
// The field groups of the producing areas: each field with its ground, price spot, lock sign
// and speed-up effect, and each group with its sign.
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/core/FieldType.h"

class TheField;
class TheFieldGroupStatus;

// The group of one kind, standing at `at` under `parent`, its sign `signAt` from there.
TheFieldGroupStatus& BuildFieldGroup(nf::Scene& s, nf::Transform& parent, FieldType kind,
                                     nf::Vec3 at, nf::Vec3 signAt);
// One field of the group, `at` from the group; the group's next field in the workers' walk.
TheField& BuildField(nf::Scene& s, TheFieldGroupStatus& group, int fieldIndex, int myLevel,
                     nf::Vec3 at);

// The farm's six crops, three fields each, in the farmer's rectangle x -132..-95,
// z -117.5..-83, clear of x -100..-95 (barn, noodle factory, car stop). Registers the farming
// templates and fills the area manager's seed and produce lists when the scene has one.
void BuildFarmFields(nf::Scene& s, nf::Transform& farmRoot);
// The ranch's four animals and the seaside's four catches, three fields each, in their
// farmers' rectangles (x -332..-295 and -532..-495, z -120.5..-83), clear of the barns,
// factories and pads along the north side.
void BuildRanchFields(nf::Scene& s, nf::Transform& ranchRoot);
void BuildSeaFields(nf::Scene& s, nf::Transform& seaRoot);
