// What the game and the playtest driver share as processes.
#pragma once

#include <functional>

namespace clicker {

// Runs the body and returns the exit status: whatever it throws becomes one line in the log and a failure.
int RunProgram(const std::function<void()>& body);

}  // namespace clicker
