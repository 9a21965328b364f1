// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the forms, which name them as a 1990s desktop did: "Arial", "System".
// fontconfig says which installed family stands for each name (on Debian, Liberation
// Sans and DejaVu Sans); asked once here and then named directly, the toolkit no longer
// searches and sorts every installed font for a family it does not know, as it would
// at the first use of each size.
#pragma once

#include <QFont>
#include <QString>

namespace quillmoor {

// The installed family fontconfig chooses for `name`, or `name` itself when it chooses
// none. Safe on any thread; the answer for a name is kept.
QString FormFamily(const QString &name);

// The form font `name` at a size in pixels.
QFont PixelFont(const QString &name, int pixels, bool bold = false);

// Gets fontconfig ready and looks up "Arial" and "System", so that the first text the
// forms measure waits for neither. For a thread of its own at start-up.
void WarmFormFamilies();

}  // namespace quillmoor
