// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before the toolkit starts (so that --help works
// without a display): --help and --version print and end the program; anything else the
// game does not know prints the usage on standard error and ends it with 2. The
// toolkit's own options (-platform NAME, -display NAME, ...) are left to the toolkit.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace quillmoor {

// A text of the command line ("CommandLine" in the translations) in the player's
// language, as bytes for the terminal; empty: English as written.
using CommandLineTranslate = std::function<std::string(const char *text)>;

// The exit status when the command line ends the program, or nothing when the game is
// to start; what is printed goes to `out` and `err`.
std::optional<int> ReadCommandLine(int argc, const char *const *argv, std::FILE *out, std::FILE *err,
                                   const CommandLineTranslate &translate = {});

}  // namespace quillmoor
