#pragma once

/// The physics layers of the shop's actors. An object's layer decides what a tap on it does.
namespace OrvModel::Layer {

enum : int {
    Untappable = 0,
    Egg = 6,
    Hen = 8,
    CounterCoin = 9,
    RichCustomer = 10,
    LooseCoin = 11,
    PiggyBank = 12,
};

}  // namespace OrvModel::Layer
