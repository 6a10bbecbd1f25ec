/*
 * Binds each record type to the shared table logic of `ACategory`. The base splits the text and
 * keeps the records, while `Category` supplies what depends on the type: the key, the table's name
 * and the parser.
 */
#pragma once

#include "data/config/category.h"
#include "data/config/config_helper.h"

namespace OrvModel {

/// The table of the records T.
template <class T>
class Category : public ACategory {
public:
    using RecordType = T;

    // `ConfigComponent` files the table under this key, so `GetConfig<T>` finds it by `typeid(T)`
    // and can cast the record statically.
    std::type_index ConfigType() const override { return typeid(T); }

private:
    std::string_view Kind() const override { return T::kKind; }
    // Called by `BeginInit` for each line that is not blank. An exception from here is wrapped
    // there with the line.
    ConfigPtr ParseRecord(std::string_view line) const override {
        return std::make_shared<const T>(ConfigHelper::ToObject<T>(line));
    }
};

using ChickCategory = Category<Chick>;
using ChickenCategory = Category<Chicken>;
using ChickenShopCategory = Category<ChickenShop>;
using ChooseEventCategory = Category<ChooseEvent>;
using ConstantCategory = Category<Constant>;
using CounterCategory = Category<Counter>;
using DecorateCategory = Category<Decorate>;
using EggCategory = Category<Egg>;
using EventCategory = Category<Event>;
using IronsmithCategory = Category<Ironsmith>;
using LanguageCategory = Category<Language>;
using MaintaskCategory = Category<Maintask>;
using MenuCategory = Category<Menu>;
using MerchanttalkCategory = Category<Merchanttalk>;
using MuseumCategory = Category<Museum>;
using SmithyCategory = Category<Smithy>;
using SpellCategory = Category<Spell>;
using StaffCategory = Category<Staff>;
using TalkCategory = Category<Talk>;
using XinshouCategory = Category<Xinshou>;
using ZhaJiCategory = Category<ZhaJi>;

}  // namespace OrvModel
