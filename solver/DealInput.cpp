// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealInput.h"

#include "GameRules.h"

#include <array>
#include <charconv>
#include <vector>

namespace quillmoor::solver {

namespace {

// A word of the line as a complaint shows it: its first 60 bytes, with every byte that is
// not printable text written as \xHH, so that a NUL cannot cut the message short and no
// control byte reaches the terminal.
std::string Quoted(std::string_view word) {
    constexpr std::size_t Most = 60;
    std::string out = "\"";
    for (const char ch : word.substr(0, Most)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && ch != '"' && ch != '\\') {
            out.push_back(ch);
        } else {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 15]);
        }
    }
    out += word.size() > Most ? "\"..." : "\"";
    return out;
}

// Turns a line of text into a freshly dealt game by running the game's own rules against a host
// that exists only for the call. ReadDeal splits the line into numbers: a single one is a deal
// number, 104 are a deck, and other counts are refused. Both routes end in DealWith, and `deal` is
// written only once the whole line has passed.
GameState DealWith(const DealOptions &options, const Array1<TCardNum, DeckSize> *deck,
                   std::uint32_t number) {
    NullHost host;
    GameRules rules(host);
    rules.Level = options.level;
    rules.DrawTop = options.drawTop;
    // The deck is tested first, so the 0 passed along with it does not select the test order.
    if (deck) {
        rules.MinDrawPile = options.minimum;
        rules.Deck = *deck;
        rules.ReplayRequested = true;
        rules.NewGame();
    } else if (number == 0) {
        rules.PlayerName = QLatin1String(TestOrderName);
        rules.MinDrawPile = options.minimum;
        rules.NewGame();
    } else {
        // Select Deal needs a game in play; the minimum (5 ends the program once its
        // deal is complete) is the player's from then on.
        rules.NewGame();
        rules.MinDrawPile = options.minimum;
        rules.SelectDealClick(number);
    }
    return rules;
}

}  // namespace

// Zero gives the test order here, while ReadDeal refuses it.
GameState DealNumbered(std::uint32_t number, const DealOptions &options) {
    return DealWith(options, nullptr, number);
}

std::string ReadDeal(std::string_view line, const DealOptions &options, GameState &deal) {
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    if (words.empty()) return BlankLine;
    std::vector<unsigned long long> values;
    for (std::string_view w : words) {
        unsigned long long v = 0;
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (error != std::errc() || end != w.data() + w.size())
            return Quoted(w) + " is not a number";
        values.push_back(v);
    }
    if (values.size() == 1) {
        if (values[0] < 1 || values[0] > 4294967295ull)
            return "deal number " + std::to_string(values[0]) + " is out of range; deal numbers run from 1 to 4294967295";
        deal = DealNumbered(std::uint32_t(values[0]), options);
        return {};
    }
    if (values.size() != DeckSize)
        return "a deck has 104 card codes, this line has " + std::to_string(values.size());
    Array1<TCardNum, DeckSize> deck{};
    std::array<int, 53> copies{};
    for (int k = 1; k <= DeckSize; ++k) {
        const auto v = values[k - 1];
        if (v < 1 || v > 52)
            return "card " + std::to_string(k) + " of the deck is " + std::to_string(v) + "; codes run from 1 to 52";
        deck[k] = TCardNum(v);
        if (++copies[v] > 2) return "card code " + std::to_string(v) + " is there three times or more; each is there twice";
    }
    deal = DealWith(options, &deck, 0);
    return {};
}

}  // namespace quillmoor::solver
