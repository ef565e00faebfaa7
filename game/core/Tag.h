/*
 * Gives the scene's tag strings one compile-time spelling, so that a mistyped constant name fails
 * to compile where a mistyped literal would just never match.
 */
#pragma once
// Tags of scene objects that trigger and touch logic test.
struct Tag {
  // These are plain pointers: == between two const char* compares addresses, so compare the text
  // instead, for instance through std::string_view.
  static constexpr const char* DecorBottle = "DecorBottle";
  static constexpr const char* DecorTag = "DecorTag";
  static constexpr const char* DropGem = "DropGem";
  static constexpr const char* FieldTag = "FieldTag";
  static constexpr const char* Fruit = "Fruit";
  static constexpr const char* FruitPrepareCut = "FruitPrepareCut";
  // All capitals, unlike DropGem; "Gem" would not match.
  static constexpr const char* GEM = "GEM";
  static constexpr const char* GiftBox = "GiftBox";
  static constexpr const char* Ground = "Ground";
  static constexpr const char* LandTag = "LandTag";
  // A building or stall the walkers go round.
  static constexpr const char* Obstacle = "Obstacle";
  static constexpr const char* StoreTag = "StoreTag";
  static constexpr const char* ThiefTag = "ThiefTag";
  static constexpr const char* TriggerNhaMayBo = "TriggerNhaMayBo";
  static constexpr const char* TriggerNhaMayMi = "TriggerNhaMayMi";
  static constexpr const char* TriggerNhaMayPhoMai = "TriggerNhaMayPhoMai";
};
