#pragma once
// The two shared popups of the storage areas, made once on the heads-up canvas.
namespace nf {
class Scene;
class Transform;
}  // namespace nf
class UIBarnManager;
class UIFactoryManager;

UIBarnManager& BarnWindow(nf::Scene& scene, nf::Transform& hudCanvas);
UIFactoryManager& FactoryPopup(nf::Scene& scene, nf::Transform& hudCanvas);
