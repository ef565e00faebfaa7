#pragma once
// The game's user-facing text, each entry in every language set: the Japanese one, the
// default one and the English one, picked when the text is shown:
//   label.text = Texts::StockTitle.Get();
//   label.text = Texts::LevelLabel.Format(std::to_string(level));   // "等级.3"
// Every label, sign and button of the game reads its text here, so one good or button is called
// one way everywhere and a translation is changed in one place.
#include <array>
#include <string>
#include <string_view>

#include "game/core/FormatText.h"

struct LocalText {
  const char* japanese;
  const char* other;
  // The English set, chosen only by the player (--lang en or the settings); every text has one.
  const char* english = nullptr;
  // The version of the player's language set.
  const char* Get() const;
  // The version of a set other than the Japanese one: the English text in the English set.
  const char* Default() const;
  // That version with its "{0}" filled in.
  std::string Format(std::string_view arg) const { return FormatText(Get(), arg); }
};

namespace Texts {

// The goods, indexed by FieldType. Where the bar's toppings name a good, the name of the good is
// the topping's.
inline constexpr std::array<LocalText, 22> GoodNames{{
    {"こむぎ", "小麦", "Wheat"},
    {"もやし", "豆芽", "Bean sprouts"},
    {"キャベツ", "卷心菜", "Cabbage"},
    {"コーン", "玉米", "Corn"},
    {"きのこ", "蘑菇", "Mushrooms"},
    {"とうがらし", "辣椒", "Chili"},
    {"煮卵", "蛋酱", "Egg"},
    {"チキン", "烤鸡", "Chicken"},
    {"チャーシュー", "烤猪肉", "Pork"},
    {"ぎゅうにゅう", "牛奶", "Milk"},
    {"のり", "海藻", "Seaweed"},
    {"イカ", "鱿鱼", "Squid"},
    {"エビ", "虾", "Shrimp"},
    {"カニ", "螃蟹", "Crab"},
    {"めん", "面条", "Noodles"},
    {"チーズ", "奶酪", "Cheese"},
    {"バター", "黄油", "Butter"},
    {"なると", "鸣门卷", "Naruto"},
    {"メンマ", "面麻", "Menma"},
    {"ニラ", "韭菜", "Chives"},
    {"肉味噌", "肉味噌", "Meat miso"},
    {"", "", ""},
}};

// The areas, indexed by SceneType up to the store: the area buttons, and the place the bar's quit
// question sends the player back to.
// Shown while the save store cannot be written: what is played now will not be kept.
inline constexpr LocalText ProgressNotKept{"データを保存できません。このプレイの進行は残りません",
                                           "无法保存数据，本次游戏进度将不会保留",
                                           "Cannot save: this session's progress will not be kept"};

inline constexpr std::array<LocalText, 4> AreaNames{{
    {"農場", "农场", "Farm"},
    {"牧場", "牧场", "Ranch"},
    {"海", "海域", "Sea"},
    {"お店", "店铺", "Store"},
}};

// Levels and limits.
inline constexpr LocalText LevelLabel{"Lv.{0}", "等级.{0}", "Lv.{0}"};
inline constexpr LocalText GameLevelLabel{"ゲームLv.{0}", "游戏等级.{0}", "Game Lv.{0}"};
inline constexpr LocalText GameLevelMax{"ゲームLv.MAX", "游戏等级.最大", "Game Lv.MAX"};
inline constexpr LocalText Max{"MAX", "MAX", "MAX"};
// Over a price button the coins do not cover, when it is tapped.
inline constexpr LocalText NotEnoughCoins{"コインがたりない！", "金币不足！", "Not enough coins!"};
// Over a hired worker: the barn (or hopper) it delivers to is full; it has no field to work.
inline constexpr LocalText BarnFull{"そうこがいっぱい", "仓库满了", "Barn full"};
inline constexpr LocalText NoFieldForStaff{"はたけがない", "没有空闲田地", "No free field"};
inline constexpr LocalText Ok{"りょうかい", "确定", "OK"};

// Area notices and the level-up popup.
inline constexpr LocalText RanchLockTitle{"牧場エリア", "牧场", "Ranch area"};
inline constexpr LocalText RanchLockMessage{"Level7でアンロックされます。", "解锁于等级7",
                                            "Unlocks at level 7"};
inline constexpr LocalText SeaLockTitle{"海エリア", "海域", "Sea area"};
inline constexpr LocalText SeaLockMessage{"Level11でアンロックされます。", "解锁于等级11",
                                          "Unlocks at level 11"};
inline constexpr LocalText NewAreaTitle{"新しいエリア", "新区域", "NEW AREA"};
inline constexpr LocalText RanchUnlocked{"牧場エリアがアンロックされました！", "牧场区域已解锁！",
                                         "Ranch area was unlocked"};
inline constexpr LocalText SeaUnlocked{"海エリアがアンロックされました！", "海域已解锁！",
                                       "Sea area was unlocked"};
inline constexpr LocalText LevelUp{"レベルアップ！", "升级啦！", "LEVEL UP!"};
inline constexpr LocalText MaxLevelTitle{"最大レベルになりました", "恭喜解锁\n最高等级",
                                         "YOU HAVE UNLOCKED\nMAX LEVEL"};
inline constexpr LocalText Receive{"受け取る", "领取", "Collect"};

// The HUD and the title screen.
inline constexpr LocalText DragToMove{"画面をスライドして移動", "滑动屏幕来移动", "Swipe to move"};
inline constexpr LocalText GameTitle{"ラーメン農場", "拉面农场", "Noodle Farm"};
inline constexpr LocalText Start{"スタート", "开始游戏", "Play"};
inline constexpr LocalText Settings{"設定", "设置", "Settings"};
inline constexpr LocalText SoundEffects{"効果音", "音效", "Sounds"};
inline constexpr LocalText Music{"BGM", "音乐", "Music"};
inline constexpr LocalText Vibration{"振動", "震动", "Vibration"};
inline constexpr LocalText BatterySaver{"省電力", "省电", "Battery saver"};
inline constexpr LocalText LanguageSetting{"言語", "语言", "Language"};
// The texts are set as the game builds its scene: a new language shows from the next start.
inline constexpr LocalText LanguageNextStart{"次の起動から切り替わります", "重启游戏后生效",
                                             "Shown from the next start"};
// The settings panel's how-to-play card.
inline constexpr LocalText HowToPlay{"あそびかた", "玩法", "How to play"};
inline constexpr LocalText HelpWork{"はたけのそばのボタンで\nたねまき・水やり・しゅうかく",
                                    "在田地旁点击按钮：\n播种、浇水、收获",
                                    "Tap the button by a field\nto seed, water, harvest"};
inline constexpr LocalText HelpCarry{
    "しゅうかくはそうこへ。\nトラックがお店へはこぶ", "把收成运到仓库，\n货车会送到店铺",
    "Carry the harvest to the barn;\nthe truck takes it to the stores"};
inline constexpr LocalText HelpBuy{"コインをあつめて\nコインの輪ではたけやお店を買う",
                                   "收集金币，站在金币圈上\n购买田地和店铺",
                                   "Collect coins, stand on a coin\nring to buy fields and stores"};

// The noodle bar's way in and out.
inline constexpr LocalText BarButton{"ラーメン", "拉面店", "Noodles"};
inline constexpr LocalText BarSign{"ラーメン屋", "拉面店", "Noodle bar"};
inline constexpr LocalText StallSign{"ラーメン", "拉面", "Noodles"};
inline constexpr LocalText BarOpened{"ラーメン屋がオープン！\nタップして料理しよう",
                                     "拉面店开张啦！\n点击去做一碗面",
                                     "The noodle bar is open!\nTap to cook a bowl"};
inline constexpr LocalText BarPassOffer{"動画を見てすぐにラーメン屋へ！",
                                        "观看视频，\n马上去拉面店！",
                                        "Watch a video to go\nto the noodle bar now!"};
inline constexpr LocalText WatchVideo{"動画を見る", "观看视频", "Watch video"};
// The game's own house ad.
inline constexpr LocalText HouseAdTagline{"育てて、作って、売ろう！", "种植、烹饪、开店卖面！",
                                          "Grow, cook, sell noodles!"};
inline constexpr LocalText HouseAdAction{"あそぶ", "去玩", "Play"};
inline constexpr LocalText RewardEarned{"ごほうびゲット！", "奖励已获得！", "Reward earned!"};
// {0}: the area the player came from.
inline constexpr LocalText QuitBarQuestion{"本当に料理をやめますか？",
                                           "您想停止\n 烹饪进度并\n返回{0}吗？",
                                           "Stop cooking and\ngo back to the {0}?"};
inline constexpr LocalText Yes{"はい", "是", "Yes"};
inline constexpr LocalText No{"いいえ", "否", "No"};

// A bowl's order, line by line as the recipe card shows it: soup, size, boil, toppings, flavour.
inline constexpr LocalText SoupTitle{"スープ", "汤", "Soup"};
inline constexpr std::array<LocalText, 4> SoupNames{{{"醤油", "酱油", "Soy sauce"},
                                                     {"塩", "盐", "Salt"},
                                                     {"豚骨", "豚骨", "Tonkotsu"},
                                                     {"味噌", "味噌", "Miso"}}};
inline constexpr LocalText SizeTitle{"サイズ", "尺寸", "Size"};
inline constexpr std::array<LocalText, 4> SizeNames{{{"小", "小", "Small"},
                                                     {"中", "普通", "Regular"},
                                                     {"大", "大", "Large"},
                                                     {"特大", "特大", "Extra large"}}};
inline constexpr LocalText BoilTitle{"煮る", "煮沸", "Boil"};
// Extra firm, firm, medium, soft: also the boil dial's zones.
inline constexpr std::array<LocalText, 4> BoilNames{{{"バリカタ", "特硬", "Extra firm"},
                                                     {"かため", "硬", "Firm"},
                                                     {"普通", "中等", "Medium"},
                                                     {"やわらかめ", "柔和", "Soft"}}};
inline constexpr LocalText ToppingTitle{"トッピング", "调味品", "Toppings"};
inline constexpr LocalText FlavorTitle{"風味", "调味", "Flavour"};
inline constexpr std::array<LocalText, 5> FlavorNames{{{"ニンニク", "蒜", "Garlic"},
                                                       {"ネギ", "大葱", "Leek"},
                                                       {"レッドペッパー", "辣椒酱", "Red pepper"},
                                                       {"ごま", "芝麻", "Sesame"},
                                                       {"コショウ", "胡椒", "Pepper"}}};
// The bar's own words: the card, the steps' prompts, the review.
inline constexpr LocalText OrderTitle{"ご注文", "订单", "Order"};
inline constexpr LocalText TapToBoil{"タップしてゆでる", "点击开始煮面", "Tap to boil"};
inline constexpr LocalText TapToStop{"タップでストップ！", "点击停止！", "Tap to stop!"};
inline constexpr LocalText TapToDrain{"タップして湯切り！", "快速点击沥干面条！",
                                      "Tap fast to drain!"};
inline constexpr LocalText DrainTitle{"湯切り", "沥水", "Drain"};
inline constexpr LocalText Done{"完成", "完成", "Done"};
inline constexpr LocalText Get{"ゲット", "领取", "Get"};
// Indexed by the review's result: poor, fair, good, perfect.
inline constexpr std::array<LocalText, 4> Verdicts{{{"イマイチ…", "难吃…", "Not good…"},
                                                    {"まあまあ", "还行", "Okay"},
                                                    {"おいしい！", "好吃！", "Tasty!"},
                                                    {"パーフェクト！", "完美！", "Perfect!"}}};

// The barn's and the factories' upgrade popups.
inline constexpr LocalText BarnUpgradeTitle{"アップグレード", "升级", "Upgrade"};
inline constexpr LocalText WalkSpeed{"いどうそくど", "移动速度", "Walk speed"};
inline constexpr LocalText CarryAmount{"もてるかず", "携带数量", "Carry amount"};
inline constexpr LocalText HireStaff{"スタッフをやとう", "雇佣员工", "Hire staff"};
inline constexpr LocalText StaffSpeed{"スタッフのそくど", "员工速度", "Staff speed"};
inline constexpr LocalText StaffCarry{"スタッフのもてるかず", "员工携带", "Staff carry"};
inline constexpr LocalText BarnCapacity{"そうこのようりょう", "仓库容量", "Barn capacity"};
inline constexpr LocalText FactoryUpgradeTitle{"こうじょう", "工厂升级", "Factory"};
inline constexpr LocalText HopperCapacity{"いれられるりょう", "原料容量", "Hopper size"};
inline constexpr LocalText PileSize{"おきばのおおきさ", "成品堆放", "Pile size"};

// Vendors.
inline constexpr LocalText VendorTitle{"しょうにん", "批发商", "Vendor"};
inline constexpr LocalText VendorOffer{"そうこのさくもつを\nまとめてかいます！",
                                       "仓库里的货\n我全包了！",
                                       "I'll buy everything\nin your barn!"};
inline constexpr LocalText Sell{"うる", "出售", "Sell"};

// The store street.
inline constexpr LocalText StoreUpgradeTitle{"お店をアップグレード", "店铺升级", "Store upgrade"};
inline constexpr LocalText StoreUpgradeHint{"ねだんとスピードを上げよう", "提高售价和速度",
                                            "Raise price and speed"};
inline constexpr LocalText StorePrice{"ねだん", "售价", "Price"};
inline constexpr LocalText StoreSpeed{"スピード", "速度", "Speed"};
inline constexpr LocalText OutOfNoodles{"めんがなくなりました！\n畑で小麦をそだてよう",
                                        "面条卖完了！\n去农场种小麦吧",
                                        "Out of noodles!\nGrow wheat on the farm"};
inline constexpr LocalText ThiefCaution{"どろぼうだ！つかまえろ！", "小偷来了！快抓住他！",
                                        "A thief! Catch him!"};
inline constexpr LocalText StockTitle{"ざいこ", "库存", "Stock"};

// Gift boxes and their offers.
inline constexpr LocalText GiftTitle{"プレゼント！", "惊喜礼物！", "Surprise gift!"};
inline constexpr LocalText GuardOfferTitle{"ガードマン 3分", "保安 3分钟", "Guard 3 min"};
inline constexpr LocalText GuardOffer{"ガードマンがどろぼうを\nつかまえてくれるよ！",
                                      "保安会帮你抓住\n偷钱的小偷！",
                                      "A guard catches\nthe thieves for you!"};
inline constexpr LocalText SpeedUpOfferTitle{"スピードアップ 3分", "加速 3分钟", "Speed-up 3 min"};
inline constexpr LocalText SpeedUpOffer{"畑もお店も\nぜんぶ速くなるよ！", "农田和店铺\n全部加速！",
                                        "Fields and stores\nall go faster!"};

// The launch and the welcome-back bonus.
inline constexpr LocalText Loading{"よみこみ中…", "加载中…", "Loading…"};
inline constexpr LocalText WelcomeBack{"おかえりなさい！", "欢迎回来！", "Welcome back!"};
inline constexpr LocalText WelcomeBackMessage{"るすの間もお店は\nラーメンを売っていたよ",
                                              "你不在的时候，\n店铺也在卖拉面哦",
                                              "Your stores sold noodles\nwhile you were away"};

}  // namespace Texts
