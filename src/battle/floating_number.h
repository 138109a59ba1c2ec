// The damage numbers that rise from the boss, for the player's hits and the auto clicker's alike.
#pragma once

#include "platform/ui/text_label.h"

namespace clicker {

// Copies the template to a random point of the area.
TextLabel& PlaceNumber(const LabelTemplate& look, const RectArea& area, int32_t damage);

// Raises, shrinks, shakes and fades the label on game time, then destroys it. Ends early if the label goes first.
Routine FloatAway(Ref<TextLabel> text);

}  // namespace clicker
