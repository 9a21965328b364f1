// SPDX-License-Identifier: GPL-3.0-or-later
// Positions and sizes of the options dialog, in pixels. Everything but the dialog's own
// size lies within a tab page (or, for the boxes and buttons of the Options tab, within
// their group). The captions are in English; what is shown is their translation.
#pragma once

#include <QtGlobal>
#include <array>

namespace quillmoor::optionslayout {

// Holds the dialog's geometry, captions and tags as compile-time tables, so that the code building
// the pages needs no numbers of its own. Rect is the base: Item adds a name, caption and tag to
// it, and ColourRow pairs an Item with a second Rect. Positions are relative to the parent widget,
// as PlaceWidget passes them to setGeometry, so a control given another parent needs new numbers.
// The sound tables are linked by index: a row number selects a top and an event number, and the
// event number selects the caption.
struct Rect {
    int left, top, width, height;
};

// Both pointers refer to string literals, so nothing here is owned or freed. The caption is the
// English source text, which still has to be translated when it is shown.
struct Item {
    const char *name;
    Rect rect;
    const char *caption;
    int tag;
};

inline constexpr int ClientWidth = 529;
inline constexpr int ClientHeight = 319;
inline constexpr int FontPixels = 13;
inline constexpr int TabWidth = 90;
// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it in English. The later lookup
// needs the same context, "TfrmOptions", and the identical text, so editing a caption here also
// detaches its existing translations.
inline constexpr std::array TabCaptions{
    QT_TRANSLATE_NOOP("TfrmOptions", "Options"), QT_TRANSLATE_NOOP("TfrmOptions", "Card Backs"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Color"), QT_TRANSLATE_NOOP("TfrmOptions", "Sound")};

// Shown on whichever tab is active.
inline constexpr Item HelpButton{"btn_Help", {314, 242, 69, 32},
                                 QT_TRANSLATE_NOOP("TfrmOptions", "&Help"), 0};
// The right edge, 426 + 69 = 495, lines up with that of the right-hand group boxes, 310 + 185.
inline constexpr Item OkButton{"btn_OK", {426, 242, 69, 32},
                               QT_TRANSLATE_NOOP("TfrmOptions", "&OK"), 0};

// Tab "Options": four group boxes, their buttons within them, all 17 high.
inline constexpr int GroupWidth = 185;
// Two groups are stacked in a column: the upper ends at 8 + 105 = 113, 5 above the lower one at
// 118, which ends at 223, clear of the Help and OK buttons at 242.
inline constexpr int GroupHeight = 105;
inline constexpr int ButtonHeight = 17;
inline constexpr Item GroupMisc{"boxMisc", {26, 8, GroupWidth, GroupHeight},
                                QT_TRANSLATE_NOOP("TfrmOptions", " Miscellaneous "), 0};
inline constexpr Item GroupDifficulty{"boxDifficulty", {26, 118, GroupWidth, GroupHeight},
                                      QT_TRANSLATE_NOOP("TfrmOptions", " Difficulty "), 0};
inline constexpr Item GroupDrawCard{"boxDrawCard", {310, 8, GroupWidth, GroupHeight},
                                    QT_TRANSLATE_NOOP("TfrmOptions", " Draw Card "), 0};
inline constexpr Item GroupDrawPile{"boxDrawPile", {310, 118, GroupWidth, GroupHeight},
                                    QT_TRANSLATE_NOOP("TfrmOptions", " Mininum Draw Pile "), 0};

// Relative to the group: with GroupMisc at (26, 8), this box appears at (54, 42) on the page.
inline constexpr Item BoxPlays{"boxPlays", {28, 34, 117, ButtonHeight},
                               QT_TRANSLATE_NOOP("TfrmOptions", " Show # of plays"), 0};
inline constexpr Item BoxPeek{"boxPeek", {28, 74, 121, ButtonHeight},
                              QT_TRANSLATE_NOOP("TfrmOptions", " Peek at all Cards"), 0};
// Tags 1 and 2 tell the two difficulty buttons apart; the Place on Top and Place on Bottom buttons
// both carry 0, so a handler cannot distinguish those by tag.
inline constexpr Item RadEasy{"radEasy", {28, 34, 113, ButtonHeight},
                              QT_TRANSLATE_NOOP("TfrmOptions", " Easy"), 1};
inline constexpr Item RadHard{"radHard", {28, 70, 113, ButtonHeight},
                              QT_TRANSLATE_NOOP("TfrmOptions", " Hard"), 2};
inline constexpr Item RadPlaceTop{"radPlaceTop", {28, 34, 113, ButtonHeight},
                                  QT_TRANSLATE_NOOP("TfrmOptions", " Place on Top"), 0};
inline constexpr Item RadPlaceBottom{"radPlaceBottom", {28, 70, 120, ButtonHeight},
                                     QT_TRANSLATE_NOOP("TfrmOptions", " Place on Bottom"), 0};
// The tag equals the number in the caption, with 0 for None. The numeric captions are not marked
// for translation.
inline constexpr std::array MinDrawButtons{
    Item{"radNone", {28, 34, 59, ButtonHeight}, QT_TRANSLATE_NOOP("TfrmOptions", " None"), 0},
    Item{"rad20", {28, 70, 47, ButtonHeight}, " 20", 20},
    Item{"rad25", {110, 34, 45, ButtonHeight}, " 25", 25},
    Item{"rad30", {110, 68, 43, ButtonHeight}, " 30", 30},
};

// Tab "Card Backs": backs 1..6 in the first row, 7..12 in the second.
inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 95;
// A frame is thus 79 by 103. Neighbouring frames need 8 pixels between cards; the narrowest gap in
// the tables below is 14 (95 - 10 - 71), so they do not overlap.
inline constexpr int CardFrameMargin = 4;   // bvlCard is the card plus 4 on every side
inline constexpr std::array<int, 6> CardLefts1{10, 95, 182, 270, 357, 444};
inline constexpr std::array<int, 6> CardLefts2{9, 95, 183, 273, 359, 444};
inline constexpr int CardTop1 = 14;
inline constexpr int CardTop2 = 130;
// Back 8 takes CardLefts2[1] and gives {95, 130, 71, 95}. There is no range check: 0 or 13 would
// index outside the arrays.
constexpr Rect CardSelect(int back) {   // back 1..12
    return back <= 6 ? Rect{CardLefts1[back - 1], CardTop1, CardWidth, CardHeight}
                     : Rect{CardLefts2[back - 7], CardTop2, CardWidth, CardHeight};
}

// Tab "Color".
inline constexpr Rect Bevel1{32, 12, 221, 205};
// Ends at 12 + 63 = 75, one pixel above BevDigital, whose bottom edge, 217, matches that of
// Bevel1.
inline constexpr Rect BevStackCard{280, 12, 217, 63};
inline constexpr Rect BevDigital{280, 76, 217, 141};
inline constexpr Item DigitalDisplay{"lblDigitalDisplay", {292, 84, 121, 17},
                                     QT_TRANSLATE_NOOP("TfrmOptions", "Digital Display"), 0};
inline constexpr Item BtnAll{"btnAll", {140, 30, 89, 33},
                             QT_TRANSLATE_NOOP("TfrmOptions", "&All"), 0};
// The button and its swatch both use page coordinates, not the bevel's: the StackCards button at
// 384 would lie outside a bevel only 217 wide. The swatch has a name but no caption.
struct ColourRow {
    Item button;
    Rect swatch;
    const char *swatchName;
};
inline constexpr ColourRow Stacks{
    {"btnStacks", {140, 74, 89, 33}, QT_TRANSLATE_NOOP("TfrmOptions", "&Stacks"), 0}, {52, 76, 73, 29}, "lblStacks"};
inline constexpr ColourRow Table{
    {"btnTable", {140, 116, 89, 33}, QT_TRANSLATE_NOOP("TfrmOptions", "&Table"), 0}, {52, 120, 73, 29}, "lblTable"};
inline constexpr ColourRow PlayPile{
    {"btnPlayPile", {140, 162, 89, 33}, QT_TRANSLATE_NOOP("TfrmOptions", "&Play Pile"), 0}, {52, 164, 73, 29}, "lblPlayPile"};
// "&" marks the shortcut letter in a Qt button text. C is used because S belongs to "&Stacks" on
// the same tab; letters also have to differ from those of Help and OK, which stay visible.
inline constexpr ColourRow StackCards{
    {"btnStackCards", {384, 30, 89, 33},
     QT_TRANSLATE_NOOP("TfrmOptions", "Stack &Cards"), 0}, {292, 32, 73, 29}, "lblStackCards"};
inline constexpr ColourRow DigitalBack{
    {"btnDigitalBack", {384, 116, 89, 33},
     QT_TRANSLATE_NOOP("TfrmOptions", "&BackGround"), 0}, {292, 120, 73, 29}, "lblDigitalBack"};
inline constexpr ColourRow DigitalFore{
    {"btnDigitalFore", {384, 160, 89, 33},
     QT_TRANSLATE_NOOP("TfrmOptions", "&ForeGround"), 0}, {292, 164, 73, 29}, "lblDigitalFore"};

// Tab "Sound".
inline constexpr Rect DriveChooser{8, 6, 130, 22};
inline constexpr Rect FolderListRect{8, 34, 130, 84};
inline constexpr Rect FileListRect{8, 138, 130, 132};
// The tops are SoundRowHeight apart, so rows touch without overlapping; the last ends at 131 + 25
// = 156, above the sound group at 162.
inline constexpr std::array<int, 6> SoundRowTops{6, 31, 56, 81, 106, 131};
inline constexpr int SoundRowHeight = 25;
// One row holds two cells side by side: in SoundLeft the first ends at 146 + 81 = 227 and the
// second starts at 230.
struct SoundColumn {
    int descLeft, descWidth, labelLeft, labelWidth;
    std::array<int, 6> events;   // by row
};
// Row 5 holds event 11, so its top is 131 and its caption "Play 2 Places". Together the two
// columns must list events 1 to 12 once each; the order is not numeric, so a row number cannot
// stand in for an event number.
inline constexpr SoundColumn SoundLeft{146, 81, 230, 100, {1, 2, 3, 4, 5, 11}};
inline constexpr SoundColumn SoundRight{346, 70, 417, 100, {12, 6, 7, 8, 9, 10}};
// Indexed by the SoundEvent values, which start at 1; the empty entry 0 keeps the indices aligned.
// Reordering captions would mislabel the sounds.
inline constexpr std::array<const char *, 13> EventCaptions{
    "",
    QT_TRANSLATE_NOOP("TfrmOptions", "Start Game"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Shuffle Deck"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Draw Card"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Shift Cards"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Play Card"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Fill Stack"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Undo"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Lose Game"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Win Game"),
    QT_TRANSLATE_NOOP("TfrmOptions", "End Game"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Play 2 Places"),
    QT_TRANSLATE_NOOP("TfrmOptions", "Peek")};
inline constexpr Item Speakers{"imgSound", {144, 168, 64, 64},
                               QT_TRANSLATE_NOOP("TfrmOptions", "Drop Here to Listen"), 0};
inline constexpr Item Trash{"img_Trash", {380, 160, 49, 64},
                            QT_TRANSLATE_NOOP("TfrmOptions", "Drop Here to Delete"), 0};
inline constexpr Item SoundGroup{"grp_sound", {224, 162, 141, 67},
                                 QT_TRANSLATE_NOOP("TfrmOptions", "Sound"), 0};
// Relative to SoundGroup: as a page position, (16, 30) would fall on the folder list. Both buttons
// fit its 141 by 67, the second ending at 84 + 43 = 127.
inline constexpr Item RadOn{"rad_On", {16, 30, 47, 17}, QT_TRANSLATE_NOOP("TfrmOptions", "On"), 0};
inline constexpr Item RadOff{"rad_Off", {84, 30, 43, 17},
                             QT_TRANSLATE_NOOP("TfrmOptions", "Off"), 0};
inline constexpr int SoundRadioFontPixels = 12;

}  // namespace quillmoor::optionslayout
