/*
 * Gives physics tests a scene with its physics world, and helpers that add named box or sphere
 * colliders and turn query results back into names.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace nf {

using Names = std::vector<std::string>;

class PhysicsFixture : public ::testing::Test {
 protected:
  // The size is the full edge length, so Vec3(2.f) reaches 1 unit each way from the position.
  GameObject& Box(const std::string& name, Vec3 position, Vec3 size = Vec3(1.f),
                  const std::string& tag = "Untagged") {
    GameObject& obj = scene.CreateObject(name);
    obj.tag = tag;
    obj.transform().SetLocalPosition(position);
    obj.AddComponent<BoxCollider>(Vec3(0.f), size);
    return obj;
  }
  GameObject& Sphere(const std::string& name, Vec3 position, float radius = 0.5f,
                     const std::string& tag = "Untagged") {
    GameObject& obj = scene.CreateObject(name);
    obj.tag = tag;
    obj.transform().SetLocalPosition(position);
    obj.AddComponent<SphereCollider>(Vec3(0.f), radius);
    return obj;
  }
  // Keeps the order and any duplicates of the query, so comparing names checks those too.
  static Names NamesOf(const std::vector<Collider*>& found) {
    Names names;
    for (const Collider* c : found) names.push_back(c->gameObject().name);
    return names;
  }

  Scene scene;
  // Must stay below the scene, since members are initialised in declaration order and this
  // reference is taken from it.
  PhysicsWorld& world = scene.Service<PhysicsWorld>();
};

}  // namespace nf
