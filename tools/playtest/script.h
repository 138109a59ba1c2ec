// Playtest scripts: one command a line. docs/playtest.md lists them.
#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace clicker {

// Stops at the first line that fails, with a std::runtime_error that names the line and says what it found.
void RunScript(Player& player, std::istream& script, std::ostream& output);

}  // namespace clicker
