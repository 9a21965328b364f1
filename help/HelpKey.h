// SPDX-License-Identifier: GPL-3.0-or-later
// The key F1, for the whole program: over a window given a help topic or action
// (controls/HelpTopic.h) it opens the help there or triggers the action; elsewhere the
// key goes on as any other.
#pragma once

#include <functional>

namespace quillmoor {

// Installs the key, once; every window that answers F1 calls it.
void InstallHelpKey();
// F1 opens a topic through `open` from now on, the help viewer's ShowHelpTopic when
// empty (tests pass their own).
void OpenHelpTopicsThrough(std::function<void(int)> open);

}  // namespace quillmoor
