// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Version.h"

#include <QtGlobal>

#include <algorithm>
#include <string>
#include <string_view>

namespace quillmoor {

namespace {

// Marked for the translations; ReadCommandLine's caller puts them into the language.
const char *const Usage = QT_TRANSLATE_NOOP("CommandLine",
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
    "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
    "                   the language of the game and its help, in this order\n"
    "  XDG_CONFIG_HOME  the folder of the player's own settings file, when it is an\n"
    "                   absolute path\n"
    "  HOME             the player's home, for ~/.config when XDG_CONFIG_HOME is unset\n"
    "\n"
    "See quillmoor(6) and the help in the game (Help > Instructions, or F1).\n");
const char *const UnknownOption = QT_TRANSLATE_NOOP("CommandLine", "quillmoor: unknown option '%1'\n");
const char *const UnexpectedArgument = QT_TRANSLATE_NOOP("CommandLine", "quillmoor: unexpected argument '%1'\n");

// The toolkit's options, without their dashes: those that take the next argument (or
// one after "="), then those that stand alone.
constexpr std::string_view ToolkitWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "style",
    "stylesheet"};
// These match only without "=": "-sync" passes, "-sync=1" is refused as unknown.
constexpr std::string_view ToolkitAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The match is exact and case-sensitive; the array's length is deduced from the argument.
template <std::size_t N> bool Among(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// `text` in the player's language, "%1" replaced by `arg`.
std::string Text(const CommandLineTranslate &translate, const char *text, std::string_view arg = {}) {
    std::string s = translate ? translate(text) : std::string(text);
    // Only the first marker is replaced, and the inserted argument is not searched again, so one
    // that itself contains "%1" is printed as typed. A text without a marker comes back unchanged.
    if (const std::size_t at = s.find("%1"); at != std::string::npos) s.replace(at, 2, arg);
    return s;
}

}  // namespace

// Arguments are taken from left to right and the first one that settles the matter wins: "--help
// --bogus" returns 0, "--bogus --help" returns 2. Toolkit options are stepped over without being
// changed.
std::optional<int> ReadCommandLine(int argc, const char *const *argv, std::FILE *out, std::FILE *err,
                                   const CommandLineTranslate &translate) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Text(translate, Usage).c_str(), out);
            return 0;
        }
        if (arg == "--version") {
            // The version is joined to the text as adjacent string literals, so QUILLMOOR_VERSION
            // must be a literal itself. This line is not translated.
            std::fputs("Quillmoor " QUILLMOOR_VERSION "\n", out);
            return 0;
        }
        // A lone "-" or an empty argument is not an option, and is reported as an unexpected
        // argument.
        const bool option = arg.size() > 1 && arg[0] == '-';
        // An argument of dashes alone, or an empty one, finds no other character and gives npos;
        // capping it at the length keeps substr() in range. "--" leaves an empty name, which is in
        // neither list, and ends as an unknown option.
        const std::size_t dashes = std::min<std::size_t>(arg.find_first_not_of('-'), arg.size());
        std::string_view name = arg.substr(dashes);
        const std::size_t equals = name.find('=');
        const bool inlineValue = equals != std::string_view::npos;
        // Without "=" the position is npos and the whole name stays; "-platform=xcb" is cut to
        // "platform".
        name = name.substr(0, equals);
        // One or two dashes are accepted, so "-style" and "--style" are alike, but "---style" is
        // unknown.
        const bool toolkitForm = option && dashes <= 2;
        if (toolkitForm && Among(name, ToolkitWithValue)) {
            // The next argument is skipped unseen, even if it looks like an option: in "-style
            // --help" no help is printed. With nothing after it, i passes argc and the loop simply
            // ends.
            if (!inlineValue) ++i;   // the toolkit reads the value; a missing one is its to report
            continue;
        }
        if (toolkitForm && !inlineValue && Among(name, ToolkitAlone)) continue;
        // The message quotes the argument whole, with its dashes and any value after "=".
        std::fputs(Text(translate, option ? UnknownOption : UnexpectedArgument, arg).c_str(), err);
        std::fputs(Text(translate, Usage).c_str(), err);
        return 2;
    }
    // Reached when there were no arguments or only toolkit options.
    return std::nullopt;
}

}  // namespace quillmoor
