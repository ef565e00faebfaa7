#pragma once
// The tutorials' steps, as the saved TutorialIndex and TutorialBarIndex count them: each is named
// after what the player is asked to do while the index holds it (Finished: no more hints).
namespace TutorialStep {
inline constexpr int BuyField = 1;         // farm: buy the wheat field
inline constexpr int HarvestWheat = 2;     // carry more than 35 wheat
inline constexpr int FillFactory = 3;      // take the wheat into the noodle factory
inline constexpr int CollectNoodles = 4;   // pick up the factory's noodles
inline constexpr int StockBarn = 5;        // put noodles in the barn
inline constexpr int OpenStore = 6;        // switch to the store street
inline constexpr int BuyStall = 7;         // store: buy the first stall
inline constexpr int UpgradeStall = 8;     // close or use the stall's upgrade popup
inline constexpr int StandAtNewStall = 9;  // stand at a stall not yet bought
inline constexpr int CollectTakings = 10;  // collect a stall's takings
inline constexpr int UseBarnWindow = 11;   // farm: press a button of the barn window
inline constexpr int Finished = 12;
}  // namespace TutorialStep

// The first bowl in the noodle bar.
namespace BarTutorialStep {
inline constexpr int Soup = 1;      // choose the wanted soup
inline constexpr int Size = 2;      // choose the wanted portion
inline constexpr int Toppings = 3;  // put a topping in the bowl
inline constexpr int Decor = 4;     // pick the wanted bottle
inline constexpr int Finished = 5;
}  // namespace BarTutorialStep
