#pragma once

#include <optional>
#include <string>

namespace veltrisa::windows {

// Whether the game runs under Wine rather than Windows: Wine's own ntdll
// names its version, Windows' has no such call.
bool runningUnderWine();

// Under Wine, a process that found no working window driver keeps that for
// its life: one whose first window came before Wine's desktop process
// (explorer.exe /desktop, started by that very window on a fresh Wine
// session) had its X11 driver ready, which a busy machine can delay past
// Wine's wait. A process started later finds the desktop ready. So the game
// starts itself afresh, after a pause, with the same command line, saying
// so with `reason` (why this process cannot go on) on standard error: the
// exit status of that start, once it has ended. Nothing when this start is
// already the last one allowed (three in all for the one start by the
// player), and nothing either, with `failure` saying why, when the count of
// starts cannot be passed on or the fresh start cannot be made.
std::optional<unsigned long> startAfresh(const std::string& reason, std::string& failure);

}  // namespace veltrisa::windows
