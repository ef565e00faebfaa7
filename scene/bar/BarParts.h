#pragma once
// What the bar's builders hand each other: the controller, the room and the bar's layer of the
// interface, and the step components the interface's widgets belong to.
#include "engine/core/Scene.h"

class Brothery;
class GameManager;
class CaseManager;
class FoodReview;
class Step1;
class Step2;
class Step3;
class Step4;
class Step5;
class Step6;
class Step7;

struct BarParts {
  nf::Scene& scene;
  Brothery& bar;
  GameManager& gameManager;
  // The room, and the bar's layer of the interface (shown only in the bar).
  nf::Transform& room;
  nf::Transform& screen;
  Step1* soup = nullptr;
  Step2* size = nullptr;
  Step3* boil = nullptr;
  Step4* drain = nullptr;
  Step5* toppings = nullptr;
  CaseManager* toppingCase = nullptr;
  Step6* decor = nullptr;
  Step7* serve = nullptr;
  FoodReview* review = nullptr;
};

// The room around the kitchen.
void BuildBarRoom(BarParts& parts);
// The kitchen's seven step groups in the room, in order.
void BuildBarKitchen(BarParts& parts);
// The bar's widgets: quit button, recipe card, dial, drain gauge, Done buttons, case arrows,
// prompts and the review.
void BuildBarScreens(BarParts& parts);
// The topping pieces' set and one sprinkle, loaded by path.
void RegisterBarTemplates();
