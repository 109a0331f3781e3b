#pragma once

namespace larkwing {

class Harness;

/// Pulls the slot machine's handle down its whole way, as a finger does, and lets the spin play out. False when no
/// handle stands.
bool PullTheSlotHandle(Harness& game);

} // namespace larkwing
