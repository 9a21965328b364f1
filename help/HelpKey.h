// SPDX-License-Identifier: GPL-3.0-or-later
// The key F1, for the whole program: over a window with a help topic (controls/
// HelpTopic.h) it opens the help there. A window with none is left to answer the key
// itself (the main window does as Help > Instructions does).
#pragma once

#include <functional>

namespace quillmoor {

// Installs the key, once (again: only `open` changes). F1 opens a topic through `open`,
// the help viewer's ShowHelpTopic when empty.
void InstallHelpKey(std::function<void(int)> open = {});

}  // namespace quillmoor
