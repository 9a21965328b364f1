// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in pictures, read back through Qt as the program reads them.
#include "Pictures.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The order matters: entry i is compared with the i-th palette entry of each file and with the
// colour table Qt builds from it. The alpha byte is ff throughout because Qt reports palette
// colours as opaque.
const QList<QRgb> kPalette = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                              0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                              0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
constexpr QRgb kBlack = 0xff000000, kSilver = 0xffc0c0c0, kWhite = 0xffffffff, kRed = 0xffff0000;

const char *const kSuits[] = {"SPADE", "HEART", "DIAMOND", "CLUB"};

// Gives 4 * 13 = 52 names, SPADE1 to CLUB13, suit by suit. Ranks 11 to 13 are the court cards.
QStringList faceNames() {
    QStringList names;
    for (const char *s : kSuits)
        for (int r = 1; r <= 13; ++r) names << QString("%1%2").arg(s).arg(r);
    return names;
}

// The 52 faces, 12 backs and the joker make 65 names, all of which must pass the outline and
// bitmap form tests.
QStringList cardNames() {
    QStringList names = faceNames();
    for (int n = 1; n <= 12; ++n) names << QString("CARDBACK%1").arg(n);
    return names << "JOKER";
}

// A missing resource gives an empty array rather than an error, so callers assert a minimum size
// before they index into the result.
QByteArray raw(const QString &name) {
    QFile f(":/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a little-endian number by starting at its highest byte and shifting down to the lowest:
// the bytes 76 00 give 0x0076 = 118. The caller must have checked that at + bytes lies within the
// data.
int le(const QByteArray &b, int at, int bytes) {
    int v = 0;
    // The cast to quint8 is needed because char may be signed: a byte such as 0xc0 would otherwise
    // extend to a negative int and overwrite the higher bits already gathered.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | quint8(b[at + i]);
    return v;
}

// Collects colours as seen through the palette, not palette indexes. QRect's bottom() and right()
// are the last row and column inside it, hence the <= in both loops. The rectangle must lie within
// the image.
QSet<QRgb> coloursIn(const QImage &img, const QRect &r) {
    QSet<QRgb> set;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) set.insert(img.pixel(x, y));
    return set;
}

// ---- every 16-colour bitmap: name, size, file form, palette ----

struct Bmp {
    QString name;
    QSize size;
};

// 65 cards, 20 digits, 2 shift arrows, 5 buttons and 3 larger pictures, 95 rows in all. A new
// 16-colour bitmap needs a row here to have its form checked.
std::vector<Bmp> allBitmaps() {
    std::vector<Bmp> v;
    for (const QString &n : cardNames()) v.push_back({n, {71, 95}});
    for (const char *set : {"W", "G"})
        for (int d = 0; d <= 9; ++d) v.push_back({QString("DIGITAL%1%2").arg(set).arg(d), {15, 25}});
    for (const char *n : {"SHIFTLEFT", "SHIFTRIGHT"}) v.push_back({n, {28, 28}});
    for (const char *n : {"BTN_OK", "BTN_EXIT", "BTN_DELETE", "BTN_ZERO", "BTN_HELP"}) v.push_back({n, {16, 16}});
    v.push_back({"PLAYERICON", {32, 32}});
    v.push_back({"SPEAKERS", {64, 64}});
    v.push_back({"TRASH", {49, 64}});
    return v;
}

class Bitmap : public ::testing::TestWithParam<Bmp> {};

TEST_P(Bitmap, IsAnUncompressedFourBitBmpWithTheStandardPalette) {
    const Bmp &b = GetParam();
    const QByteArray f = raw(b.name);
    // 118 is the 14-byte file header, the 40-byte info header and 16 palette entries of 4 bytes.
    // It must be an ASSERT, since the reads below index up to that offset and an absent resource
    // is empty.
    ASSERT_GE(f.size(), 118) << "no resource " << b.name.toStdString();
    EXPECT_EQ(f.left(2), QByteArray("BM"));
    EXPECT_EQ(le(f, 2, 4), f.size());
    EXPECT_EQ(le(f, 10, 4), 118);
    EXPECT_EQ(le(f, 14, 4), 40);
    EXPECT_EQ(le(f, 18, 4), b.size.width());
    // A positive height means the rows are stored bottom up, the usual BMP order; a top-down file
    // would carry a negative one and fail.
    EXPECT_EQ(le(f, 22, 4), b.size.height());
    EXPECT_EQ(le(f, 28, 2), 4);  // bits per pixel
    EXPECT_EQ(le(f, 30, 4), 0);  // BI_RGB
    // Each row is padded to a multiple of 4 bytes. For a card 71 wide, 71 * 4 = 284 bits round up
    // to 9 words, or 36 bytes; 95 rows make 3420, and with the headers the file has 3538 bytes.
    EXPECT_EQ(f.size(), 118 + ((b.size.width() * 4 + 31) / 32) * 4 * b.size.height());
    // An entry is stored as blue, green, red and a reserved byte, so three bytes read
    // little-endian give 0xRRGGBB. The reserved byte is left out and full alpha is set in its
    // place.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(QRgb(le(f, 54 + 4 * i, 3)) | 0xff000000, kPalette[i]) << "palette entry " << i;

    // The same resource again, now through Qt's reader, which widens 4-bit pixels to one index per
    // byte and so reports Indexed8.
    const QImage img(":/" + b.name);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), b.size);
    EXPECT_EQ(img.format(), QImage::Format_Indexed8);
    EXPECT_EQ(img.colorTable(), kPalette);
}

// Resource names serve as test names, which gtest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, Bitmap, ::testing::ValuesIn(allBitmaps()),
                         [](const auto &row) { return row.param.name.toStdString(); });

// ---- cards ----

class Card : public ::testing::TestWithParam<QString> {};

TEST_P(Card, HasABlackOutlineWithSilverCutCorners) {
    const QImage img(":/" + GetParam());
    ASSERT_EQ(img.size(), QSize(71, 95));
    const int W = 71, H = 95;
    // The straight edges run from 2 to 68 across and 2 to 92 down, because the first two pixels at
    // either end belong to the cut corners checked below.
    for (int x = 2; x <= W - 3; ++x) {
        EXPECT_EQ(img.pixel(x, 0), kBlack) << x;
        EXPECT_EQ(img.pixel(x, H - 1), kBlack) << x;
    }
    for (int y = 2; y <= H - 3; ++y) {
        EXPECT_EQ(img.pixel(0, y), kBlack) << y;
        EXPECT_EQ(img.pixel(W - 1, y), kBlack) << y;
    }
    for (QPoint p : {QPoint(1, 1), QPoint(W - 2, 1), QPoint(1, H - 2), QPoint(W - 2, H - 2)})
        EXPECT_EQ(img.pixel(p), kBlack) << "diagonal of the cut corner " << p.x() << "," << p.y();
    // Three silver pixels for each of the four corners. Together with the black diagonal pixel
    // they turn the square corner into a step.
    const QPoint corners[] = {{0, 0}, {1, 0}, {0, 1}, {W - 1, 0}, {W - 2, 0}, {W - 1, 1},
                              {W - 1, H - 1}, {W - 2, H - 1}, {W - 1, H - 2}, {0, H - 1}, {1, H - 1}, {0, H - 2}};
    for (QPoint p : corners) EXPECT_EQ(img.pixel(p), kSilver) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(All, Card, ::testing::ValuesIn(cardNames()),
                         [](const auto &row) { return row.param.toStdString(); });

class Face : public ::testing::TestWithParam<QString> {};

// Decides by name prefix, and any name that is neither HEART nor DIAMOND counts as black, so it
// should be given face names only.
QRgb suitInk(const QString &name) {
    return name.startsWith("HEART") || name.startsWith("DIAMOND") ? kRed : kBlack;
}

TEST_P(Face, LiesOnPureWhiteWithTheIndexInItsSuitColour) {
    const QString name = GetParam();
    const QImage img(":/" + name);
    ASSERT_FALSE(img.isNull());
    // the ring just inside the outline is card background
    for (int x = 2; x <= 68; ++x) {
        // The ring starts at 2, not 1, since (1, 1) and its three counterparts are black pixels of
        // the outline.
        EXPECT_EQ(img.pixel(x, 1), kWhite) << x;
        EXPECT_EQ(img.pixel(x, 93), kWhite) << x;
    }
    for (int y = 2; y <= 92; ++y) {
        EXPECT_EQ(img.pixel(1, y), kWhite) << y;
        EXPECT_EQ(img.pixel(69, y), kWhite) << y;
    }
    // top-left index, and the bottom-right one is the same turned
    const QRect index(1, 3, 10, 20);
    // The sets must be equal, so the ink has to be present as well as no third colour: a blank
    // index fails too. The rectangle covers columns 1 to 10 and rows 3 to 22.
    EXPECT_EQ(coloursIn(img, index), (QSet<QRgb>{kWhite, suitInk(name)}));
    // A half turn of the 71 by 95 card takes (x, y) to (70 - x, 94 - y), so (1, 3) is compared
    // with (69, 91).
    for (int y = index.top(); y <= index.bottom(); ++y)
        for (int x = index.left(); x <= index.right(); ++x)
            ASSERT_EQ(img.pixel(x, y), img.pixel(70 - x, 94 - y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(All, Face, ::testing::ValuesIn(faceNames()),
                         [](const auto &row) { return row.param.toStdString(); });

class PipCard : public ::testing::TestWithParam<std::tuple<const char *, int>> {};

// Columns 12 to 35 are compared with 58 down to 35; column 35 is the axis and its own mirror
// image. The index columns are left out because a turned index is not a mirrored one.
TEST_P(PipCard, UsesOnlyItsSuitColourAndHasMirrorSymmetricPips) {
    const auto [suit, rank] = GetParam();
    const QString name = QString("%1%2").arg(suit).arg(rank);
    const QImage img(":/" + name);
    ASSERT_FALSE(img.isNull());
    // For spades and clubs the suit ink is the outline's black, so the expected set shrinks to
    // three colours; red suits need all four.
    EXPECT_EQ(coloursIn(img, img.rect()), (QSet<QRgb>{kWhite, kBlack, kSilver, suitInk(name)}));
    // the pip field between the two index columns mirrors left to right
    for (int y = 2; y <= 92; ++y)
        for (int x = 12; x <= 35; ++x)
            ASSERT_EQ(img.pixel(x, y), img.pixel(70 - x, y)) << name.toStdString() << " at " << x << "," << y;
    // with no pip on the middle row the whole card reads the same upside down
    if (rank == 2 || rank == 4 || rank == 10) {
        EXPECT_EQ(img, img.mirrored(true, true)) << name.toStdString();
    }
}

// Range stops before 11, so this covers ace to ten in four suits, 40 cards. Court cards are left
// out, as their figures use other colours or shapes.
INSTANTIATE_TEST_SUITE_P(All, PipCard,
                         ::testing::Combine(::testing::ValuesIn(kSuits), ::testing::Range(1, 11)),
                         [](const auto &row) {
                             return std::string(std::get<0>(row.param)) + std::to_string(std::get<1>(row.param));
                         });

// Pictures that must all differ from one another.
void expectAllDifferent(const QStringList &names) {
    // Compares each pair once, 66 comparisons for 12 names. Two missing pictures both load as null
    // images, which compare equal and are reported.
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            EXPECT_NE(QImage(":/" + names[i]), QImage(":/" + names[j])) << names[i].toStdString() << " = "
                                                                        << names[j].toStdString();
}

TEST(Cards, TwelveDistinctBacksAndTwelveDistinctCourtFigures) {
    QStringList backs;
    for (int n = 1; n <= 12; ++n) backs << QString("CARDBACK%1").arg(n);
    expectAllDifferent(backs);
    // the court figures compared without their corner indexes
    QList<QImage> figures;
    for (const char *s : kSuits)
        for (int r = 11; r <= 13; ++r) figures << QImage(QString(":/%1%2").arg(s).arg(r)).copy(12, 3, 47, 89);
    // The indexes in a failure message count suit by suit: figure 4 is 4 / 3 = 1 and 4 % 3 = 1,
    // which is HEART12.
    for (int i = 0; i < figures.size(); ++i)
        for (int j = i + 1; j < figures.size(); ++j) EXPECT_NE(figures[i], figures[j]) << i << " " << j;
}

TEST(Cards, BacksAndJokerAreNotMostlyWhite) {
    // a back must not look like a face: its field is patterned, not card background
    for (int n = 1; n <= 12; ++n) {
        const QImage img(QString(":/CARDBACK%1").arg(n));
        int white = 0;
        for (int y = 10; y < 85; ++y)
            for (int x = 10; x < 61; ++x) white += img.pixel(x, y) == kWhite;
        // The sampled field is 51 columns by 75 rows, 3825 pixels; the integer division allows at
        // most 1911 white ones.
        EXPECT_LT(white, 51 * 75 / 2) << n;
        // The outline and cut corners already supply black and silver, so a back needs at least
        // two further colours to pass.
        EXPECT_GE(coloursIn(img, img.rect()).size(), 4) << n;
    }
    EXPECT_GE(coloursIn(QImage(":/JOKER"), QRect(0, 0, 71, 95)).size(), 5);
}

// ---- digits ----

class Digit : public ::testing::TestWithParam<int> {};

TEST_P(Digit, WhiteSegmentsOnBlackOrSilverInsideATwoPixelMargin) {
    const int d = GetParam();
    const QImage w(QString(":/DIGITALW%1").arg(d)), g(QString(":/DIGITALG%1").arg(d));
    ASSERT_FALSE(w.isNull());
    ASSERT_FALSE(g.isNull());
    EXPECT_EQ(coloursIn(w, w.rect()), (QSet<QRgb>{kWhite, kBlack}));
    EXPECT_EQ(coloursIn(g, g.rect()), (QSet<QRgb>{kWhite, kSilver}));
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 15; ++x) {
            // Compares only which pixels are lit, since the two sets have different backgrounds.
            // It also carries the margin check below, made on W alone, over to G.
            EXPECT_EQ(w.pixel(x, y) == kWhite, g.pixel(x, y) == kWhite) << "W and G differ at " << x << "," << y;
            // Leaves columns 2 to 12 and rows 2 to 22 for the segments, an area of 11 by 21.
            if (x < 2 || x > 12 || y < 2 || y > 22) {
                EXPECT_NE(w.pixel(x, y), kWhite) << "margin " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(All, Digit, ::testing::Range(0, 10));

TEST(Digits, EachDigitDiffersAndEightLightsEverySegment) {
    QStringList names;
    for (int d = 0; d <= 9; ++d) names << QString("DIGITALW%1").arg(d);
    expectAllDifferent(names);
    const QImage eight(":/DIGITALW8");
    for (int d = 0; d <= 9; ++d) {
        const QImage img(QString(":/DIGITALW%1").arg(d));
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 15; ++x)
                if (img.pixel(x, y) == kWhite) {
                    // The lit pixels of each digit must be a subset of those of the eight. As the
                    // digits are also known to differ, every other digit lights strictly fewer.
                    ASSERT_EQ(eight.pixel(x, y), kWhite) << d;
                }
    }
}

// ---- cursors, glyphs, icon ----

std::string nameOf(const ::testing::TestParamInfo<const char *> &row) { return row.param; }

class Cursor : public ::testing::TestWithParam<const char *> {};

TEST_P(Cursor, IsAMonochromeCursorWithItsHotSpotAtTheBottomLeft) {
    const QByteArray f = raw(GetParam());
    // 62 bytes are the 6-byte directory, one 16-byte entry and the 40-byte bitmap header, which
    // covers every offset read below.
    ASSERT_GE(f.size(), 62);
    EXPECT_EQ(le(f, 2, 2), 2);  // a cursor, not an icon
    EXPECT_EQ(quint8(f[6]), 32);
    EXPECT_EQ(quint8(f[7]), 32);
    // Offsets 10 and 12 are the hot spot's x and y in a cursor file; row 31 is the bottom one of
    // 32.
    EXPECT_EQ(le(f, 10, 2), 0);
    EXPECT_EQ(le(f, 12, 2), 31);
    // The bitmap header starts at 22, after the directory and its single entry, and holds the bit
    // count 14 bytes in.
    EXPECT_EQ(le(f, 22 + 14, 2), 1);  // one bit per pixel

    const QCursor c = quillmoor::LoadCursor(GetParam());
    EXPECT_EQ(c.shape(), Qt::BitmapCursor);
    EXPECT_EQ(c.hotSpot(), QPoint(0, 31));
    const QImage bits = c.bitmap().toImage(), mask = c.mask().toImage();
    ASSERT_EQ(bits.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    // the pointer's tip is an opaque black pixel on the hot spot; the top-left corner is clear
    // (in a cursor bitmap colour 1 is black, in its mask colour 1 is opaque)
    EXPECT_EQ(bits.pixel(0, 31), kBlack);
    EXPECT_EQ(mask.pixel(0, 31), kBlack);
    EXPECT_EQ(mask.pixel(0, 0), kWhite);
}

INSTANTIATE_TEST_SUITE_P(All, Cursor, ::testing::Values("PAGEDRAG", "PAGEDROP"), nameOf);

TEST(Cursors, DragAndDropCursorsDifferAndAMissingNameGivesTheArrow) {
    // Only the picture bitmaps are compared; a difference in the masks alone would not be enough.
    EXPECT_NE(quillmoor::LoadCursor("PAGEDRAG").bitmap().toImage(),
              quillmoor::LoadCursor("PAGEDROP").bitmap().toImage());
    EXPECT_EQ(quillmoor::LoadCursor("NOSUCHCURSOR").shape(), Qt::ArrowCursor);
}

class Glyph : public ::testing::TestWithParam<const char *> {};

TEST_P(Glyph, LoadsWithItsFuchsiaBackgroundTransparentAndTheRestUnchanged) {
    const QImage src(QString(":/") + GetParam());
    const QImage img = quillmoor::LoadGlyph(GetParam()).toImage();
    ASSERT_EQ(img.size(), src.size());
    int opaque = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The match is exact: only pure fuchsia is a background pixel, and a near shade must
            // stay opaque.
            const bool see = src.pixel(x, y) == qRgb(255, 0, 255);
            ASSERT_EQ(qAlpha(img.pixel(x, y)), see ? 0 : 255) << x << "," << y;
            if (!see) {
                ASSERT_EQ(img.pixel(x, y), src.pixel(x, y)) << x << "," << y;
                ++opaque;
            }
        }
    // Guards against a glyph that is almost all background or has none: for 16 by 16, between 33
    // and 255 pixels must be opaque.
    EXPECT_GT(opaque, img.width() * img.height() / 8);
    EXPECT_LT(opaque, img.width() * img.height());
}

INSTANTIATE_TEST_SUITE_P(All, Glyph,
                         ::testing::Values("SHIFTLEFT", "SHIFTRIGHT", "BTN_OK", "BTN_EXIT", "BTN_DELETE",
                                           "BTN_ZERO", "BTN_HELP", "PLAYERICON", "SPEAKERS", "TRASH"),
                         nameOf);

TEST(Glyphs, ShiftArrowsAreMirrorImagesAndAMissingNameIsNull) {
    EXPECT_EQ(QImage(":/SHIFTLEFT").mirrored(true, false), QImage(":/SHIFTRIGHT"));
    EXPECT_TRUE(quillmoor::LoadGlyph("NOSUCHGLYPH").isNull());
}

// Told its format, a picture is read by Qt's own reader for it and by nothing else: no
// image-format plugin is loaded (the cursor's reader is one), and a picture that is
// not of the format given reads as nothing.
TEST(ReadPicture, UsesTheBuiltInReaderOfTheFormatGivenOnly) {
    // Looks for a mapped library whose path has an imageformats folder, where Qt keeps these
    // plugins. If the map cannot be opened, none counts as loaded.
    const auto pluginLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    if (pluginLoaded()) GTEST_SKIP() << "an earlier test in this process loaded one";
    EXPECT_EQ(quillmoor::ReadPicture(":/SPADE1", "BMP").size(), QSize(71, 95));
    EXPECT_EQ(quillmoor::ReadPicture(":/APPICON16", "PNG").size(), QSize(16, 16));
    EXPECT_FALSE(quillmoor::LoadGlyph("BTN_OK").isNull());
    EXPECT_FALSE(quillmoor::LoadAppIcon().isNull());
    // Both pictures were read successfully above, so a null result here comes from the wrong
    // format and not from a missing resource.
    EXPECT_TRUE(quillmoor::ReadPicture(":/SPADE1", "PNG").isNull());
    EXPECT_TRUE(quillmoor::ReadPicture(":/APPICON16", "BMP").isNull());
    EXPECT_TRUE(quillmoor::ReadPicture(":/NOSUCHPICTURE", "BMP").isNull());
    // Must stay last, because it speaks for every read above, the refused ones included.
    EXPECT_FALSE(pluginLoaded());
}

TEST(AppIcon, ComesInEveryDesktopSize) {
    const QImage big(":/APPICON");
    EXPECT_EQ(big.size(), QSize(256, 256));
    EXPECT_TRUE(big.hasAlphaChannel());
    const QIcon icon = quillmoor::LoadAppIcon();
    for (int n : {16, 22, 24, 32, 48, 64, 128})
        EXPECT_EQ(QImage(QString(":/APPICON%1").arg(n)).size(), QSize(n, n)) << n;
    QList<QSize> windowSizes;
    for (int n : quillmoor::WindowIconSizes) windowSizes << QSize(n, n);
    // The lists are compared in order, so the icon must report its sizes in the sequence of
    // WindowIconSizes.
    EXPECT_EQ(icon.availableSizes(), windowSizes);
}

}  // namespace
