// The raid driver as the plane's tests see it. Its header and the plane's are kept in separate files.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::probe {

/// A raid driver that is playing and counts its defeats.
void MakeRaid(Ref<Node> plane);
/// The same on the photo mission at night, with this many frames left.
void MakeNightRaid(Ref<Node> plane, int photoTries);
void Play();
int Defeats();
int Lives();
void SetLives(int lives);
/// One of the pickup counters, by its field's name.
int Counter(std::string_view name);

} // namespace larkwing::probe
