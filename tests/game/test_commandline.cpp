// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line does before the game starts: which arguments end the program,
// with which status, and where the text goes.
#include "CommandLine.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace quillmoor::test {
namespace {

std::string Read(std::FILE *f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    return text;
}

struct Case {
    std::vector<const char *> args;   // after the program's name
    int rc;                           // -1: the game starts
    const char *out;                  // the start of what goes to standard output
    const char *err;                  // ... and to standard error
};

TEST(CommandLine, HelpAndVersionPrintAndEndAnUnknownOptionIsAnErrorTheToolkitsPassOn) {
    const Case cases[] = {
        {{}, -1, "", ""},
        {{"--help"}, 0, "Usage: quillmoor", ""},
        {{"-h"}, 0, "Usage: quillmoor", ""},
        {{"--version"}, 0, "Quillmoor " QUILLMOOR_VERSION "\n", ""},
        {{"-platform", "xcb", "--version"}, 0, "Quillmoor", ""},
        {{"--bogus"}, 2, "", "quillmoor: unknown option '--bogus'\nUsage: quillmoor"},
        {{"-x"}, 2, "", "quillmoor: unknown option '-x'"},
        {{"---help"}, 2, "", "quillmoor: unknown option"},
        {{"deal.txt"}, 2, "", "quillmoor: unexpected argument 'deal.txt'"},
        {{"-platform", "offscreen"}, -1, "", ""},        // the value is the toolkit's, not ours
        {{"--style=fusion", "-reverse"}, -1, "", ""},
        {{"-display", ":1", "-reverse=1"}, 2, "", "quillmoor: unknown option '-reverse=1'"},
    };
    for (const Case &c : cases) {
        std::vector<const char *> argv = {"quillmoor"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::FILE *out = std::tmpfile();
        std::FILE *err = std::tmpfile();
        ASSERT_TRUE(out && err);
        const std::optional<int> rc = ReadCommandLine(int(argv.size()), argv.data(), out, err);
        const std::string shown = argv.size() > 1 ? argv[1] : "(none)";
        EXPECT_EQ(rc.value_or(-1), c.rc) << shown;
        const std::string o = Read(out), e = Read(err);
        EXPECT_EQ(o.substr(0, std::string(c.out).size()), c.out) << shown;
        EXPECT_EQ(e.substr(0, std::string(c.err).size()), c.err) << shown;
        EXPECT_EQ(o.empty(), *c.out == 0) << shown;
        EXPECT_EQ(e.empty(), *c.err == 0) << shown;
        std::fclose(out);
        std::fclose(err);
    }
}

}  // namespace
}  // namespace quillmoor::test
