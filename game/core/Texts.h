#pragma once
// The game's user-facing text, each entry in both language sets: the Japanese one and the
// default one, picked when the text is shown:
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
  // The version of the player's language set (Define::IsJapanese()).
  const char* Get() const;
  // That version with its "{0}" filled in.
  std::string Format(std::string_view arg) const { return FormatText(Get(), arg); }
};

namespace Texts {

// The goods, indexed by FieldType. Where the bar's toppings name a good, the name of the good is
// the topping's.
inline constexpr std::array<LocalText, 22> GoodNames{{
    {"こむぎ", "小麦"},
    {"もやし", "豆芽"},
    {"キャベツ", "卷心菜"},
    {"コーン", "玉米"},
    {"きのこ", "蘑菇"},
    {"とうがらし", "辣椒"},
    {"煮卵", "蛋酱"},
    {"チキン", "烤鸡"},
    {"チャーシュー", "烤猪肉"},
    {"ぎゅうにゅう", "牛奶"},
    {"のり", "海藻"},
    {"イカ", "鱿鱼"},
    {"エビ", "虾"},
    {"カニ", "螃蟹"},
    {"めん", "面条"},
    {"チーズ", "奶酪"},
    {"バター", "黄油"},
    {"なると", "鸣门卷"},
    {"メンマ", "面麻"},
    {"ニラ", "韭菜"},
    {"肉味噌", "肉味噌"},
    {"", ""},
}};

// The areas, indexed by SceneType up to the store: the area buttons, and the place the bar's quit
// question sends the player back to.
// Shown while the save store cannot be written: what is played now will not be kept.
inline constexpr LocalText ProgressNotKept{"データを保存できません。このプレイの進行は残りません",
                                           "无法保存数据，本次游戏进度将不会保留"};

inline constexpr std::array<LocalText, 4> AreaNames{{
    {"農場", "农场"},
    {"牧場", "牧场"},
    {"海", "海域"},
    {"お店", "店铺"},
}};

// Levels and limits.
inline constexpr LocalText LevelLabel{"等级.{0}", "等级.{0}"};
inline constexpr LocalText GameLevelLabel{"游戏等级.{0}", "游戏等级.{0}"};
inline constexpr LocalText GameLevelMax{"游戏等级.最大", "游戏等级.最大"};
inline constexpr LocalText Max{"MAX", "MAX"};
// Over a price button the coins do not cover, when it is tapped.
inline constexpr LocalText NotEnoughCoins{"コインがたりない！", "金币不足！"};
// Over a hired worker: the barn (or hopper) it delivers to is full; it has no field to work.
inline constexpr LocalText BarnFull{"そうこがいっぱい", "仓库满了"};
inline constexpr LocalText NoFieldForStaff{"はたけがない", "没有空闲田地"};
inline constexpr LocalText Ok{"りょうかい", "确定"};

// Area notices and the level-up popup.
inline constexpr LocalText RanchLockTitle{"牧場エリア", "牧场"};
inline constexpr LocalText RanchLockMessage{"Level7でアンロックされます。", "解锁于等级7"};
inline constexpr LocalText SeaLockTitle{"海エリア", "海域"};
inline constexpr LocalText SeaLockMessage{"Level11でアンロックされます。", "解锁于等级11"};
inline constexpr LocalText NewAreaTitle{"新しいエリア", "NEW AREA"};
inline constexpr LocalText RanchUnlocked{"牧場エリアがアンロックされました！",
                                         "Ranch area was unlocked"};
inline constexpr LocalText SeaUnlocked{"海エリアがアンロックされました！", "Sea area was unlocked"};
inline constexpr LocalText LevelUp{"レベルアップ！", "LEVEL UP!"};
inline constexpr LocalText MaxLevelTitle{"最大レベルになりました", "YOU HAVE UNLOCKED\nMAX LEVEL"};
inline constexpr LocalText Receive{"受け取る", "领取"};

// The HUD and the title screen.
inline constexpr LocalText DragToMove{"画面をスライドして移動", "滑动屏幕来移动"};
inline constexpr LocalText GameTitle{"ラーメン農場", "拉面农场"};
inline constexpr LocalText Start{"スタート", "开始游戏"};
inline constexpr LocalText Settings{"設定", "设置"};
inline constexpr LocalText SoundEffects{"効果音", "音效"};
inline constexpr LocalText Music{"BGM", "音乐"};
inline constexpr LocalText Vibration{"振動", "震动"};
// The settings panel's how-to-play card.
inline constexpr LocalText HowToPlay{"あそびかた", "玩法"};
inline constexpr LocalText HelpWork{"はたけのそばのボタンで\nたねまき・水やり・しゅうかく",
                                    "在田地旁点击按钮：\n播种、浇水、收获"};
inline constexpr LocalText HelpCarry{"しゅうかくはそうこへ。\nトラックがお店へはこぶ",
                                     "把收成运到仓库，\n货车会送到店铺"};
inline constexpr LocalText HelpBuy{"コインをあつめて\nコインの輪ではたけやお店を買う",
                                   "收集金币，站在金币圈上\n购买田地和店铺"};

// The noodle bar's way in and out.
inline constexpr LocalText BarButton{"ラーメン", "拉面店"};
inline constexpr LocalText BarSign{"ラーメン屋", "拉面店"};
inline constexpr LocalText StallSign{"ラーメン", "拉面"};
inline constexpr LocalText BarOpened{"ラーメン屋がオープン！\nタップして料理しよう",
                                     "拉面店开张啦！\n点击去做一碗面"};
inline constexpr LocalText BarPassOffer{"動画を見てすぐにラーメン屋へ！",
                                        "观看视频，\n马上去拉面店！"};
inline constexpr LocalText WatchVideo{"動画を見る", "观看视频"};
// The game's own house ad.
inline constexpr LocalText HouseAdTagline{"育てて、作って、売ろう！", "种植、烹饪、开店卖面！"};
inline constexpr LocalText HouseAdAction{"あそぶ", "去玩"};
inline constexpr LocalText RewardEarned{"ごほうびゲット！", "奖励已获得！"};
// {0}: the area the player came from.
inline constexpr LocalText QuitBarQuestion{"本当に料理をやめますか？",
                                           "您想停止\n 烹饪进度并\n返回{0}吗？"};
inline constexpr LocalText Yes{"はい", "是"};
inline constexpr LocalText No{"いいえ", "否"};

// A bowl's order, line by line as the recipe card shows it: soup, size, boil, toppings, flavour.
inline constexpr LocalText SoupTitle{"スープ", "汤"};
inline constexpr std::array<LocalText, 4> SoupNames{
    {{"醤油", "酱油"}, {"塩", "盐"}, {"豚骨", "豚骨"}, {"味噌", "味噌"}}};
inline constexpr LocalText SizeTitle{"サイズ", "尺寸"};
inline constexpr std::array<LocalText, 4> SizeNames{
    {{"小", "小"}, {"中", "普通"}, {"大", "大"}, {"特大", "特大"}}};
inline constexpr LocalText BoilTitle{"煮る", "煮沸"};
// Extra firm, firm, medium, soft: also the boil dial's zones.
inline constexpr std::array<LocalText, 4> BoilNames{
    {{"バリカタ", "特硬"}, {"かため", "硬"}, {"普通", "中等"}, {"やわらかめ", "柔和"}}};
inline constexpr LocalText ToppingTitle{"トッピング", "调味品"};
inline constexpr LocalText FlavorTitle{"風味", "调味"};
inline constexpr std::array<LocalText, 5> FlavorNames{{{"ニンニク", "蒜"},
                                                       {"ネギ", "大葱"},
                                                       {"レッドペッパー", "辣椒酱"},
                                                       {"ごま", "芝麻"},
                                                       {"コショウ", "胡椒"}}};
// The bar's own words: the card, the steps' prompts, the review.
inline constexpr LocalText OrderTitle{"ご注文", "订单"};
inline constexpr LocalText TapToBoil{"タップしてゆでる", "点击开始煮面"};
inline constexpr LocalText TapToStop{"タップでストップ！", "点击停止！"};
inline constexpr LocalText TapToDrain{"タップして湯切り！", "快速点击沥干面条！"};
inline constexpr LocalText DrainTitle{"湯切り", "沥水"};
inline constexpr LocalText Done{"完成", "完成"};
inline constexpr LocalText Get{"ゲット", "领取"};
// Indexed by the review's result: poor, fair, good, perfect.
inline constexpr std::array<LocalText, 4> Verdicts{{{"イマイチ…", "难吃…"},
                                                    {"まあまあ", "还行"},
                                                    {"おいしい！", "好吃！"},
                                                    {"パーフェクト！", "完美！"}}};

// The barn's and the factories' upgrade popups.
inline constexpr LocalText BarnUpgradeTitle{"アップグレード", "升级"};
inline constexpr LocalText WalkSpeed{"いどうそくど", "移动速度"};
inline constexpr LocalText CarryAmount{"もてるかず", "携带数量"};
inline constexpr LocalText HireStaff{"スタッフをやとう", "雇佣员工"};
inline constexpr LocalText StaffSpeed{"スタッフのそくど", "员工速度"};
inline constexpr LocalText StaffCarry{"スタッフのもてるかず", "员工携带"};
inline constexpr LocalText BarnCapacity{"そうこのようりょう", "仓库容量"};
inline constexpr LocalText FactoryUpgradeTitle{"こうじょう", "工厂升级"};
inline constexpr LocalText HopperCapacity{"げんりょうのようりょう", "原料容量"};
inline constexpr LocalText PileSize{"おきばのおおきさ", "成品堆放"};

// Vendors.
inline constexpr LocalText VendorTitle{"しょうにん", "批发商"};
inline constexpr LocalText VendorOffer{"そうこのさくもつを\nまとめてかいます！",
                                       "仓库里的货\n我全包了！"};
inline constexpr LocalText Sell{"うる", "出售"};

// The store street.
inline constexpr LocalText StoreUpgradeTitle{"お店をアップグレード", "店铺升级"};
inline constexpr LocalText StoreUpgradeHint{"ねだんとスピードを上げよう", "提高售价和速度"};
inline constexpr LocalText StorePrice{"ねだん", "售价"};
inline constexpr LocalText StoreSpeed{"スピード", "速度"};
inline constexpr LocalText OutOfNoodles{"めんがなくなりました！\n畑で小麦をそだてよう",
                                        "面条卖完了！\n去农场种小麦吧"};
inline constexpr LocalText ThiefCaution{"どろぼうだ！つかまえろ！", "小偷来了！快抓住他！"};
inline constexpr LocalText StockTitle{"ざいこ", "库存"};

// Gift boxes and their offers.
inline constexpr LocalText GiftTitle{"プレゼント！", "惊喜礼物！"};
inline constexpr LocalText GuardOfferTitle{"ガードマン 3分", "保安 3分钟"};
inline constexpr LocalText GuardOffer{"ガードマンがどろぼうを\nつかまえてくれるよ！",
                                      "保安会帮你抓住\n偷钱的小偷！"};
inline constexpr LocalText SpeedUpOfferTitle{"スピードアップ 3分", "加速 3分钟"};
inline constexpr LocalText SpeedUpOffer{"畑もお店も\nぜんぶ速くなるよ！", "农田和店铺\n全部加速！"};

// The launch and the welcome-back bonus.
inline constexpr LocalText Loading{"よみこみ中…", "加载中…"};
inline constexpr LocalText WelcomeBack{"おかえりなさい！", "欢迎回来！"};
inline constexpr LocalText WelcomeBackMessage{"るすの間もお店は\nラーメンを売っていたよ",
                                              "你不在的时候，\n店铺也在卖拉面哦"};

}  // namespace Texts
