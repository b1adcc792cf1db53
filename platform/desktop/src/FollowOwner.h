// Keeps a popup of the shell with the window it belongs to: placed where the placement
// says whenever the owner moves or changes size, shown while the owner is shown and hidden
// while it is hidden. Windows destroys the popup with its owner.
#pragma once

#include <windows.h>

namespace shell {

// The follower's screen rectangle for the owner as it is now.
using Placement = RECT (*)(HWND owner);

void FollowOwner(HWND follower, Placement placement);

} // namespace shell
