// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Version.h"

#include <algorithm>
#include <string_view>

namespace quillmoor {

namespace {

// untranslated: the terminal's texts are in English, as the manual page is, and are
// printed before the program has a language.
constexpr char Usage[] =
    "Usage: quillmoor [--help | --version]\n"
    "\n"
    "Quillmoor, a patience game with two packs of cards. Without options it starts\n"
    "the game; each player's options and history are kept in a settings file.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this text and end\n"
    "  --version      print the version and end\n"
    "The toolkit's own options (-platform NAME, -display NAME, -style NAME, ...)\n"
    "are passed on to it.\n"
    "\n"
    "Environment:\n"
    "  XDG_CONFIG_HOME  the folder of the player's own settings file, when it is an\n"
    "                   absolute path\n"
    "  HOME             the player's home, for ~/.config when XDG_CONFIG_HOME is unset\n"
    "\n"
    "See quillmoor(6) and the help in the game (Help > Instructions).\n";

// The toolkit's options, without their dashes: those that take the next argument (or
// one after "="), then those that stand alone.
constexpr std::string_view ToolkitWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "style",
    "stylesheet"};
constexpr std::string_view ToolkitAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N> bool Among(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, const char *const *argv, std::FILE *out, std::FILE *err) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, out);
            return 0;
        }
        if (arg == "--version") {
            std::fputs("Quillmoor " QUILLMOOR_VERSION "\n", out);
            return 0;
        }
        const bool option = arg.size() > 1 && arg[0] == '-';
        const std::size_t dashes = std::min<std::size_t>(arg.find_first_not_of('-'), arg.size());
        std::string_view name = arg.substr(dashes);
        const std::size_t equals = name.find('=');
        const bool inlineValue = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const bool toolkitForm = option && dashes <= 2;
        if (toolkitForm && Among(name, ToolkitWithValue)) {
            if (!inlineValue) ++i;   // the toolkit reads the value; a missing one is its to report
            continue;
        }
        if (toolkitForm && !inlineValue && Among(name, ToolkitAlone)) continue;
        // untranslated: for the terminal, as the usage.
        std::fprintf(err, "quillmoor: %s '%s'\n", option ? "unknown option" : "unexpected argument", argv[i]);
        std::fputs(Usage, err);
        return 2;
    }
    return std::nullopt;
}

}  // namespace quillmoor
