// SPDX-License-Identifier: GPL-3.0-or-later
// quillmoor-solve: the known-order solver for the command line. Deals come from standard
// input, one a line; each answer goes to standard output, a bad line's complaint to
// standard error, and the other deals are still solved.
#include "DealInput.h"
#include "Solver.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillmoor;
using namespace quillmoor::solver;

namespace {

// Printed in two places: on standard output for --help, and on standard error after the complaint
// in Bad. The ranges named here are repeated as literals in main's option checks, so change both
// together.
constexpr const char *Usage =
    "Usage: quillmoor-solve --level 1|2 --draw-top 0|1 --seconds S [--minimum N] [--threads N]\n"
    "\n"
    "Reads deals from standard input, one a line: either a deal number (1..4294967295,\n"
    "as the game shows it) or the 104 card codes of the deck (1..52, the first card dealt\n"
    "first) separated by blanks. For each deal it writes \"won N\" and the N actions of a\n"
    "winning line, one a line, or \"lost\" (no line wins), or \"unknown\" (no answer within\n"
    "S seconds). Actions: draw, shift_left, shift_right, table P (pile 1..13), play K\n"
    "(play-pile slot 1..16), stack S (stack 1..8).\n"
    "\n"
    "  --level 1|2       1 easy, 2 hard\n"
    "  --draw-top 0|1    where a drawn card goes: 0 under its pile, 1 on top\n"
    "  --seconds S       the time for each deal, in seconds\n"
    "  --minimum N       the player's minimum draw pile (0..255, default 0): a deal number\n"
    "                    gives the deal the game deals for it with that minimum; a deck\n"
    "                    is dealt as it is\n"
    "  --threads N       the searches that work on each deal side by side (1..1024,\n"
    "                    default: one for each core)\n"
    "  --help            this text\n"
    "\n"
    "A line that is neither (a short deck, a code out of range, a card three times) is\n"
    "named on standard error and skipped; the exit status is then 1. An answer that\n"
    "cannot be written ends the program at once with status 3.\n";

// The whole text must be a number: "12x" fails because `end` stops at the x, and an empty text
// because `end` never moves. A NaN fails both comparisons. `out` is overwritten even when the
// result is false, so a caller must not go on with it then.
bool Number(const char *text, double lo, double hi, double &out) {
    char *end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= lo && out <= hi;
}

// Returns the exit status for a wrong command line, so that main can leave with `return Bad(...)`.
int Bad(const char *message) {
    std::fprintf(stderr, "quillmoor-solve: %s\n%s", message, Usage);
    return 2;
}

constexpr int WriteFailed = 3;

// Text to standard output, there at once; false (with the reason on standard error) when
// it cannot be written: a full disk, a closed output, a reader that has gone.
bool Put(const std::string &text) {
    // The flush is part of the test: fputs may only fill the buffer, and a full disk then shows
    // only when the buffer is written out.
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return true;
    std::fprintf(stderr, "quillmoor-solve: cannot write to standard output: %s\n", std::strerror(errno));
    return false;
}

// A reader of a pipe or socket can go while a deal is being solved: the search is then
// cancelled at once rather than when its answer is written.
class ReaderWatch {
public:
    // The thread keeps a reference to `gone`, so the flag must outlive this object.
    explicit ReaderWatch(std::atomic<bool> &gone) {
        struct stat st {};
        // For a terminal or a plain file no thread starts, and `gone` stays as it was.
        if (fstat(STDOUT_FILENO, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) return;
        watcher_ = std::thread([this, &gone] {
            while (!done_.load()) {
                // No events are asked for, because poll reports errors and hang-ups regardless;
                // asking for POLLOUT would wake it at once whenever the pipe had room.
                pollfd out{STDOUT_FILENO, 0, 0};
                // The 20 ms timeout is what lets the loop look at `done_` again, so it bounds the
                // destructor's wait.
                if (poll(&out, 1, 20) > 0 && (out.revents & (POLLERR | POLLHUP | POLLNVAL))) {
                    gone.store(true);
                    return;
                }
            }
        });
    }
    ~ReaderWatch() {
        done_.store(true);
        // A std::thread destroyed while still joinable ends the program, and one that has already
        // returned still needs its join.
        if (watcher_.joinable()) watcher_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread watcher_;
};

}  // namespace

int main(int argc, char **argv) {
    // The starting values of level, drawTop and seconds lie outside what the options accept, which
    // marks them as not given. drawTop needs -1 since 0 is a real choice.
    double level = 0, drawTop = -1, seconds = -1, minimum = 0;
    // hardware_concurrency may return 0 when the count is not known.
    double threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Put(Usage) ? 0 : WriteFailed;
        if (i + 1 >= argc) return Bad(("missing value after " + arg).c_str());
        const char *value = argv[++i];
        bool ok = false;
        // The range alone would let 1.5 through; the comparisons leave just the whole values.
        if (arg == "--level") ok = Number(value, 1, 2, level) && (level == 1 || level == 2);
        else if (arg == "--draw-top") ok = Number(value, 0, 1, drawTop) && (drawTop == 0 || drawTop == 1);
        else if (arg == "--seconds") ok = Number(value, 0, 1e7, seconds);
        else if (arg == "--minimum") ok = Number(value, 0, 255, minimum) && minimum == int(minimum);
        else if (arg == "--threads") ok = Number(value, 1, 1024, threads) && threads == int(threads);
        else return Bad(("unknown option " + arg).c_str());
        if (!ok) return Bad(("bad value for " + arg + ": " + value).c_str());
    }
    if (level == 0 || drawTop < 0 || seconds < 0) return Bad("--level, --draw-top and --seconds are needed");

    DealOptions options;
    options.level = std::uint8_t(level);
    options.drawTop = drawTop == 1;
    options.minimum = std::uint8_t(minimum);
    Budget budget;
    budget.seconds = seconds;
    budget.threads = int(threads);
    std::atomic<bool> readerGone{false};
    // Declared after readerGone, so it is destroyed, and its thread joined, before the flag goes.
    const ReaderWatch watch(readerGone);
    int status = 0;
    std::string line;
    // Blank and bad lines count too, so the number in a complaint matches the input's own line.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        GameState deal;
        const std::string error = ReadDeal(line, options, deal);
        if (error == BlankLine) continue;
        if (!error.empty()) {
            std::fprintf(stderr, "quillmoor-solve: line %d: %s\n", number, error.c_str());
            status = 1;
            continue;
        }
        const Result result = Solve(deal, budget, &readerGone);
        // Looked at before the verdict: a cancelled search reports Unknown, which would otherwise
        // be written as though the time had run out.
        if (readerGone.load()) {
            std::fprintf(stderr, "quillmoor-solve: standard output has no reader any more\n");
            return WriteFailed;
        }
        std::string out;
        if (result.verdict == Verdict::Won) {
            // The count comes first, so a reader knows how many lines follow: a draw and then
            // table pile 5 give "won 2", "draw", "table 5".
            out = "won " + std::to_string(result.line.size()) + "\n";
            for (const Action &a : result.line) out += ToText(a) + "\n";
        } else if (result.verdict == Verdict::Lost) {
            out = "lost\n";
        } else if (result.verdict == Verdict::Unknown) {
            out = "unknown\n";
        } else {
            std::fprintf(stderr, "quillmoor-solve: line %d: %s\n", number, result.error.c_str());
            status = 1;
            continue;
        }
        if (!Put(out)) return WriteFailed;
    }
    return status;
}
