#pragma once
// The hired workers as the scene places them: each production area's staff manager at the
// area's root, handed the area's field groups and drop points, and the worker it copies.
namespace nf {
class Scene;
class Transform;
}  // namespace nf

// After the area's barn, factories, fields and farmer are built, so the workers, made later
// from the template, act after the farmer in a frame.
void BuildFarmStaff(nf::Scene& scene, nf::Transform& farmRoot);
void BuildRanchStaff(nf::Scene& scene, nf::Transform& ranchRoot);
void BuildSeaStaff(nf::Scene& scene, nf::Transform& seaRoot);
