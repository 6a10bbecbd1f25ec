#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

// The rows of the tables. A field's name is its key in the table's file, and `kKind` names the file.
namespace OrvModel {

/// What every record has. Records are plain values, owned by their table and never changed.
struct IConfig {
    int Id = 0;
};
BOOST_DESCRIBE_STRUCT(IConfig, (), (Id))

/// The values of `Chicken::PingZhi`; anything above `A` counts as `A`.
namespace HenGrade {
enum : int { C = 0, B = 1, A = 2 };
}

inline constexpr int kSpellOnLaying = 1;

/// A chick of the hatching field.
struct Chick : IConfig {
    static constexpr std::string_view kKind = "Chick";
    std::string Name;
    std::string Info;
    std::string Icon;  ///< Sprite name under "xiaoji/".
    int Price = 0;
    std::string Mode;  ///< Template name under "eggMode/".
};
BOOST_DESCRIBE_STRUCT(Chick, (IConfig), (Name, Info, Icon, Price, Mode))

/// A laying hen.
struct Chicken : IConfig {
    static constexpr std::string_view kKind = "Chicken";
    std::string Name;
    std::string Info;
    std::string Icon;  ///< Sprite name under "staffImage/".
    int Material = 0;  ///< The `Egg` that she lays.
    int Limit = 0;
    int Region = 0;
    std::string Mode;  ///< Template name under "eggMode/".
    int Price = 0;
    float Time = 0;   ///< Seconds between eggs.
    int PingZhi = 0;  ///< "Quality", a `HenGrade`.
    int Spell = 0;    ///< 0 for none. Her eggs and chicks inherit it.
    int Type = 0;     ///< Her kind, as recipes ask for it.
    int Target = 0;   ///< `kSpellOnLaying` when the spell acts as she lays.
};
BOOST_DESCRIBE_STRUCT(Chicken, (IConfig),
                      (Name, Info, Icon, Material, Limit, Region, Mode, Price, Time, PingZhi, Spell, Type,
                       Target))

/// A blind box.
struct ChickenShop : IConfig {
    static constexpr std::string_view kKind = "ChickenShop";
    std::string Name;
    std::string Info;
    std::string Icon;
    std::string Material;     ///< Its prices after 0, 1, 2... refreshes today.
    std::string Probability;  ///< Hens and their weights, see `ParseAmounts`.
};
BOOST_DESCRIBE_STRUCT(ChickenShop, (IConfig), (Name, Info, Icon, Material, Probability))

/// A choice dialogue, with its right ("Ok") and its wrong ("Er") answer.
struct ChooseEvent : IConfig {
    static constexpr std::string_view kKind = "ChooseEvent";
    std::string Question1;
    std::string OkAnswer;
    std::string ErAnswer;
    std::string OkResult;
    std::string ErResult;
    int Reward = 0;
    int Punishment = 0;
};
BOOST_DESCRIBE_STRUCT(ChooseEvent, (IConfig),
                      (Question1, OkAnswer, ErAnswer, OkResult, ErResult, Reward, Punishment))

/// A tunable; `ConstantId` lists them.
struct Constant : IConfig {
    static constexpr std::string_view kKind = "Constant";
    std::string Name;
    std::string ChangLiang;  ///< "Constant": the value.
};
BOOST_DESCRIBE_STRUCT(Constant, (IConfig), (Name, ChangLiang))

/// The pieces that one level of a building adds to the shop.
struct Decorate : IConfig {
    static constexpr std::string_view kKind = "Decorate";
    std::string Name;
    std::string PeiJianMode;  ///< "Part models": template names under "zhuangShi/".
    std::string Effect;
    std::string Pos;  ///< One world position for each piece, see `ParsePositions`.
    int Type = 0;
    int TiHuang = 0;  ///< "Replaces": the row whose pieces go, or 0.
};
BOOST_DESCRIBE_STRUCT(Decorate, (IConfig), (Name, PeiJianMode, Effect, Pos, Type, TiHuang))

/// An egg, from the nest until it hatches.
struct Egg : IConfig {
    static constexpr std::string_view kKind = "Egg";
    std::string Name;
    std::string Info;
    std::string Icon;
    int Price = 0;
    std::string Mode;           ///< Template name under "eggMode/".
    float IncubationSpeed = 0;  ///< Seconds until it hatches.
    int ChickId = 0;
};
BOOST_DESCRIBE_STRUCT(Egg, (IConfig), (Name, Info, Icon, Price, Mode, IncubationSpeed, ChickId))

/// One caption in every language.
struct Language : IConfig {
    static constexpr std::string_view kKind = "Language";
    std::string Zh;
    std::string Zh_TW;
    std::string En;
    std::string De;
    std::string Ko_KR;
    std::string Tr;
    std::string Ja;
    std::string Pl;
    std::string Fr;
    std::string It;
    std::string Es;
    std::string Ar;
    std::string Pt;
    std::string Iw;
    std::string Ru;
};
BOOST_DESCRIBE_STRUCT(Language, (IConfig), (Zh, Zh_TW, En, De, Ko_KR, Tr, Ja, Pl, Fr, It, Es, Ar, Pt, Iw, Ru))

/// One task of the main chain.
struct Maintask : IConfig {
    static constexpr std::string_view kKind = "Maintask";
    std::string Name;
    std::string Content;
    int Num = 0;  ///< The progress that completes it.
    int Coin = 0;
    int Type = 0;
};
BOOST_DESCRIBE_STRUCT(Maintask, (IConfig), (Name, Content, Num, Coin, Type))

/// A recipe.
struct Menu : IConfig {
    static constexpr std::string_view kKind = "Menu";
    std::string Name;
    std::string Info;
    std::string Materials;  ///< The chicks it needs, see `ParseAmounts`.
    std::string Ui;         ///< Sprite name under "caiPu/".
    int Price = 0;
    std::string Limit;  ///< See `ParseUnlockPrice`.
};
BOOST_DESCRIBE_STRUCT(Menu, (IConfig), (Name, Info, Materials, Ui, Price, Limit))

/// A line of the blind-box keeper.
struct Merchanttalk : IConfig {
    static constexpr std::string_view kKind = "Merchanttalk";
    int Type = 0;
    std::string Content;
};
BOOST_DESCRIBE_STRUCT(Merchanttalk, (IConfig), (Type, Content))

/// The effect of a hen and her eggs, or of one level of a worker.
struct Spell : IConfig {
    static constexpr std::string_view kKind = "Spell";
    std::string Name;
    std::string Info;
    std::string Icon;
    float Value = 0;
    int Level = 0;
    float Probability = 0;  ///< A fraction.
    int Special = 0;        ///< The `Egg` that a transformed neighbour becomes.
    int Price = 0;          ///< Of the next level of a worker.
};
BOOST_DESCRIBE_STRUCT(Spell, (IConfig), (Name, Info, Icon, Value, Level, Probability, Special, Price))

/// A kind of worker.
struct Staff : IConfig {
    static constexpr std::string_view kKind = "Staff";
    std::string Name;
    std::string Info;
    std::string Icon;  ///< A whole path.
    int Spell = 0;     ///< Plus the level, this is the id of the worker's `Spell`.
    int Limit = 0;
    int Region = 0;
    std::string Mode;  ///< A whole path.
};
BOOST_DESCRIBE_STRUCT(Staff, (IConfig), (Name, Info, Icon, Spell, Limit, Region, Mode))

/// A line of a talk.
struct Talk : IConfig {
    static constexpr std::string_view kKind = "Talk";
    std::string Name;
    int JueSe = 0;        ///< "Role".
    std::string NeiRong;  ///< "Content": the line.
    int XuHao = 0;        ///< "Serial number".
    int JiangLi = 0;      ///< "Reward": coins, paid by the last line.
    std::string Icon;     ///< A whole path.
    int LeftOrRigth = 0;  ///< 0 for the first speaker box.
};
BOOST_DESCRIBE_STRUCT(Talk, (IConfig), (Name, JueSe, NeiRong, XuHao, JiangLi, Icon, LeftOrRigth))

/// "Novice": a line of the tutorial.
struct Xinshou : IConfig {
    static constexpr std::string_view kKind = "Xinshou";
    int XuHao = 0;
    std::string TiaoJian;  ///< "Condition", a note for the writer.
    std::string Type;
    std::string ShuoMing;  ///< "Explanation", a note for the writer.
    int Role = 0;          ///< The `Staff` who speaks.
    std::string NeiRong;
    int NextId = 0;       ///< The next line; 0 and below are codes for what a tap does.
    int LeftOrRigth = 0;  ///< 0 for the first speaker box.
};
BOOST_DESCRIBE_STRUCT(Xinshou, (IConfig),
                      (XuHao, TiaoJian, Type, ShuoMing, Role, NeiRong, NextId, LeftOrRigth))

// The tables below are loaded with the others, but no rule reads them.

struct Counter : IConfig {
    static constexpr std::string_view kKind = "Counter";
    std::string Name;
    std::string Info;
    std::string Icon;
    int Material = 0;
    float Consumption = 0;
    int Fixed = 0;
};
BOOST_DESCRIBE_STRUCT(Counter, (IConfig), (Name, Info, Icon, Material, Consumption, Fixed))

struct Event : ChooseEvent {
    static constexpr std::string_view kKind = "Event";
};
BOOST_DESCRIBE_STRUCT(Event, (ChooseEvent), ())

struct Ironsmith : IConfig {
    static constexpr std::string_view kKind = "Ironsmith";
    int Cost = 0;
    int Number = 0;
    float PriceAdd = 0;
    float TimeReduce = 0;
    std::string GuestNumber;
    std::string BurnCD;
    float CD = 0;
    float EnterPro = 0;
    int GuestMax = 0;
    float SpecialGuest = 0;
};
BOOST_DESCRIBE_STRUCT(Ironsmith, (IConfig),
                      (Cost, Number, PriceAdd, TimeReduce, GuestNumber, BurnCD, CD, EnterPro, GuestMax,
                       SpecialGuest))

struct Museum : IConfig {
    static constexpr std::string_view kKind = "Museum";
    int Level = 0;
    int Cost = 0;
};
BOOST_DESCRIBE_STRUCT(Museum, (IConfig), (Level, Cost))

struct Smithy : IConfig {
    static constexpr std::string_view kKind = "Smithy";
    std::string Name;
    int MaxLevel = 0;
    std::string Image;
    std::string Explain;
    std::string Cost;
    int Number = 0;
    std::string AttrAdd;
};
BOOST_DESCRIBE_STRUCT(Smithy, (IConfig), (Name, MaxLevel, Image, Explain, Cost, Number, AttrAdd))

/// "Fried chicken".
struct ZhaJi : IConfig {
    static constexpr std::string_view kKind = "ZhaJi";
    int UpJY = 0;
    int OnlineMaxMoney = 0;
    int PerSecond = 0;
};
BOOST_DESCRIBE_STRUCT(ZhaJi, (IConfig), (UpJY, OnlineMaxMoney, PerSecond))

}  // namespace OrvModel
