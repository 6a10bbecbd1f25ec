#pragma once

#include "ui/main_view/main_view_shell.h"

namespace OrvModel {

/// Whether the player's coins cover `price` now. If not, the player is told so with the tip and the refusal
/// sound.
///
/// The panels ask at the tap, and not only when they draw a price: coins can go while a panel is open, for
/// instance to a choice dialogue's penalty.
bool CanPay(MainViewShell& shell, int price);

}  // namespace OrvModel
