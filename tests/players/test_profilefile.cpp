// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: reading rules and bad input as a table of small files, then writes.
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillmoor;

namespace {

// Checks ProfileFile against files written byte by byte: first how text is found, decoded and
// converted, then what writing does to the rest of the file. Two tables drive the reading rules
// and the integer conversion, one test per row. The write tests compare the whole file after
// WriteString, EraseSection or Update, so a stray change to a neighbouring line fails them. Others
// cover refused writes, abandoned updates and changes made on disk behind the object's back.
class FileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Q.INI"));

    void Put(const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file gives a marker text instead of empty bytes, so it cannot be mistaken for an
    // empty file.
    QByteArray Get() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// A row whose file holds NUL bytes has to build it with Bytes, since a QByteArray made from a
// plain literal ends at the first NUL.
struct ReadCase {
    const char *what;
    QByteArray file;   // empty: no file at all
    const char *section;
    const char *key;
    QString expected;  // the default is "dflt"
};

// A byte string that may hold NUL bytes.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) { return QByteArray(text, N - 1); }

QByteArray Repeat(const char *utf8, int n) { return QByteArray(utf8).repeated(n); }
QString RepeatText(const char *utf8, int n) { return QString::fromUtf8(Repeat(utf8, n)); }

// Only the first section of a name is searched, even for a key that only a later one has. Bytes
// that are not valid UTF-8 are read as Windows-1252: 0x80 becomes the euro sign, and 0x81, which
// has no character there, becomes U+0081. Lengths count characters, so "a" and 1022 cards make up
// the 1023 kept. In the last row the lone CR leaves "k=v" as text after the bracket, so no key is
// found.
const ReadCase readCases[] = {
    {"missing file", {}, "S", "k", "dflt"},
    {"crlf lines", "[S]\r\nk=v\r\n", "S", "k", "v"},
    {"lf lines, no end", "[S]\nk=v", "S", "k", "v"},
    {"names ignore case", "[sEcT]\r\nkEY=v\r\n", "SECT", "key", "v"},
    {"utf-8 names ignore case", "[\xc3\x84rger]\r\n\xc3\x9c=v\r\n", "\xc3\xa4rger", "\xc3\xbc", "v"},
    {"missing section", "[S]\r\nk=v\r\n", "T", "k", "dflt"},
    {"missing key", "[S]\r\nk=v\r\n", "S", "j", "dflt"},
    {"empty value is a value", "[S]\r\nk=\r\n", "S", "k", ""},
    {"blanks around key and value", "[S]\r\n  k \t=  a b  \r\n", "S", "k", "a b"},
    {"equals sign in the value", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"section line with blanks before", "  [S]  \r\nk=v\r\n", "S", "k", "v"},
    {"blanks inside the brackets", "[ S\t]\r\nk=v\r\n", "S", "k", "v"},
    {"blanks around the name asked for", "[S]\r\nk=v\r\n", " S ", "k", "v"},
    {"text after the bracket", "[S] junk\r\nk=v\r\n", "S", "k", "v"},
    {"first of two sections", "[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", "S", "k", "1"},
    {"second section of a name unseen", "[S]\r\nk=1\r\n[s]\r\nj=3\r\n", "S", "j", "dflt"},
    {"first of two keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    {"[ without ] is a plain line", "[S]\r\n[T\r\nk=v\r\n", "S", "k", "v"},
    {"[ without ] opens nothing", "[S]\r\n[T\r\nk=v\r\n", "T", "k", "dflt"},
    {"lines without =", "[S]\r\njunk\r\n\r\nk=v\r\n", "S", "k", "v"},
    {"keys before any section", "k=v\r\n[S]\r\n", "S", "k", "dflt"},
    {"nul bytes", Bytes("[S]\r\nk=a\0b\r\n\0\0\r\n"), "S", "k", QString("a") + QChar(0) + "b"},
    {"binary junk before", Bytes("\xff\xfe\x00\x01[\x80\r\n\x1a=\x05\r\n[S]\r\nk=v"), "S", "k", "v"},
    {"not utf-8 reads as windows-1252", "[S]\r\nk=a\xff" "b\r\n", "S", "k", QString::fromUtf8("a\xc3\xbf" "b")},
    {"windows-1252 beyond latin-1", "[S]\r\nk=\x80\x96\x9f\x81\r\n", "S", "k",
     QString::fromUtf8("\xe2\x82\xac\xe2\x80\x93\xc5\xb8\xc2\x81")},
    {"windows-1252 section and key", "[Jos\xe9]\r\n\xc9t\xe9=v\r\n", "jos\xc3\xa9", "\xc3\x89t\xc3\xa9", "v"},
    {"two 8-bit names are two sections", "[Jos\xe9]\r\nk=1\r\n[Jos\xe8]\r\nk=2\r\n",
     "Jos\xc3\xa8", "k", "2"},
    {"byte-order mark before the first section", "\xef\xbb\xbf[Settings]\r\nPrevious0=Ann\r\n",
     "Settings", "Previous0", "Ann"},
    {"cut to 1023", "[S]\r\nk=" + Repeat("a", 1100), "S", "k", RepeatText("a", 1023)},
    {"cut never splits a two-byte character", "[S]\r\nk=" + Repeat("\xc3\xa9", 1100), "S", "k",
     RepeatText("\xc3\xa9", 1023)},
    {"cut never splits a surrogate pair", "[S]\r\nk=a" + Repeat("\xf0\x9f\x82\xa1", 1100), "S",
     "k", "a" + RepeatText("\xf0\x9f\x82\xa1", 1022)},
    {"lone cr is no line break", "[S]\rk=v\r\n", "S", "k", "dflt"},
};

// FileTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class ReadTable : public FileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTable, ValueOrDefault) {
    const ReadCase &c = GetParam();
    // An empty row skips Put altogether, so the read meets a missing file and not one of zero
    // length.
    if (!c.file.isEmpty()) Put(c.file);
    ProfileFile f(path);
    EXPECT_EQ(f.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), "dflt"),
              c.expected);
}

// Test names may hold only letters, digits and underscores, and must differ within the suite. A
// new row therefore needs a description that stays distinct after the replacement: "[ without ] is
// a plain line" becomes "__without___is_a_plain_line".
std::string CaseName(const ::testing::TestParamInfo<ReadCase> &info) {
    std::string name;
    for (const char *p = info.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, ReadTable, ::testing::ValuesIn(readCases), CaseName);

struct IntCase {
    const char *text;
    bool converts;
    std::int32_t value;
};

// Hexadecimal may fill all 32 bits, so $FFFFFFFF wraps to -1, while $100000000 needs a 33rd bit
// and is refused. Decimal text has to fit the signed range, which makes 2147483648 fail by one. A
// sign is accepted only directly before decimal digits, and the last row shows that an
// Arabic-Indic digit is not taken as one.
const IntCase intCases[] = {
    {"0x1F", true, 31}, {"0X1F", true, 31}, {"$1F", true, 31}, {"$1f", true, 31},
    {"0x", false, 0}, {"0X", false, 0}, {"$", false, 0}, {"", false, 0}, {"abc", false, 0},
    {"-12", true, -12}, {"+5", true, 5}, {"007", true, 7}, {"12abc", false, 0},
    {"1 2", false, 0}, {"- 1", false, 0}, {"-$1F", false, 0}, {"0x-1", false, 0},
    {"$1G", false, 0}, {"$FFFFFFFF", true, -1}, {"$100000000", false, 0},
    {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
    {"2147483648", false, 0}, {"99999999999999999999", false, 0}, {"\xd9\xa3", false, 0},
};

class IntTable : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntTable, LenientConversion) {
    const IntCase &c = GetParam();
    std::int32_t value = 4242;
    EXPECT_EQ(ProfileFile::ParseInteger(QString::fromUtf8(c.text), value), c.converts);
    // After a refusal the output is not checked, so callers should rely on the return value alone.
    if (c.converts) {
        EXPECT_EQ(value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, IntTable, ::testing::ValuesIn(intCases),
                         [](const ::testing::TestParamInfo<IntCase> &row) {
                             // The row index keeps names apart and never empty: the empty text,
                             // row 7, is named "7_".
                             std::string name = std::to_string(row.index) + "_";
                             for (const char *p = row.param.text; *p; ++p)
                                 name += std::isalnum(*p) ? *p : '_';
                             return name;
                         });

TEST_F(FileTest, IntegersAndBooleansReadThroughText) {
    Put("[S]\r\nhex=0x0A\r\nbad=abc\r\nneg=-3\r\nspaced=  7 \r\nt=2\r\nf=0\r\nfx=0x0\r\n");
    ProfileFile f(path);
    EXPECT_EQ(f.ReadInteger("S", "hex", 1), 10);
    // Text that does not convert counts as absent, so the caller's default comes back; the same
    // holds for ReadBool on this key below.
    EXPECT_EQ(f.ReadInteger("S", "bad", 2), 2);
    EXPECT_EQ(f.ReadInteger("S", "neg", 2), -3);
    EXPECT_EQ(f.ReadInteger("S", "spaced", 2), 7);
    EXPECT_EQ(f.ReadInteger("S", "none", 5), 5);
    EXPECT_TRUE(f.ReadBool("S", "t", false));
    EXPECT_FALSE(f.ReadBool("S", "f", true));
    // The text "0x0" is false only if it is converted as a number first; the true default shows
    // that the conversion took place.
    EXPECT_FALSE(f.ReadBool("S", "fx", true));
    EXPECT_TRUE(f.ReadBool("S", "bad", true));
    EXPECT_FALSE(f.ReadBool("S", "none", false));
}

TEST_F(FileTest, FirstWriteCreatesFileSectionAndKeysInOrder) {
    ProfileFile f(path);
    f.WriteString("Bob", "b", "2");
    f.WriteInteger("Bob", "a", -5);
    f.WriteBool("Bob", "c", true);
    // A new section is set off from earlier content by a blank line, while the first one starts at
    // the very top of the file.
    f.WriteBool("Zed", "d", false);
    EXPECT_EQ(Get(), "[Bob]\r\nb=2\r\na=-5\r\nc=1\r\n\r\n[Zed]\r\nd=0\r\n");
}

TEST_F(FileTest, RewriteKeepsPlaceAndNewKeysGoToTheEndOfTheirSection) {
    Put("; note\r\n[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\nx=1\r\n");
    ProfileFile f(path);
    // The key is found whatever its case and keeps the spelling it has in the file, so the line
    // becomes "A=9", not "a=9".
    f.WriteString("s", "a", "9");
    // The new key goes after the section's last key and before the blank line, which goes on
    // separating it from [T].
    f.WriteString("S", "C", "3");
    EXPECT_EQ(Get(), "; note\r\n[S]\r\nA=9\r\nB=2\r\nC=3\r\n\r\n[T]\r\nx=1\r\n");
}

TEST_F(FileTest, UntouchedLinesAreKeptAsTheyWere) {
    // The bytes mix bare LF endings, a NUL, invalid UTF-8 and a header with no closing bracket.
    // Decoding and encoding them again would change them, so lines outside the touched section
    // have to be copied as raw bytes.
    const QByteArray junk = Bytes("[T]\nbin\0\xff\x80=\x01\n[half\nnoequals\n");
    Put(junk + "[S]\r\nk=1\r\n");
    ProfileFile f(path);
    f.WriteString("S", "k", "2");
    EXPECT_EQ(Get(), junk + "[S]\r\nk=2\r\n");
    f.WriteString("S", "j", "3");
    EXPECT_EQ(Get(), junk + "[S]\r\nk=2\r\nj=3\r\n");
}

TEST_F(FileTest, FileWithoutFinalLineBreakGetsOneBeforeANewSection) {
    Put("[S]\r\nk=1");
    ProfileFile f(path);
    f.WriteString("T", "j", "2");
    // The first break ends the unfinished line "k=1" and the second makes the blank line before
    // the new section. Without the first, the header would become part of the value.
    EXPECT_EQ(Get(), "[S]\r\nk=1\r\n\r\n[T]\r\nj=2\r\n");
}

TEST_F(FileTest, EraseRemovesEverySectionOfThatNameAndNothingElse) {
    Put("[A]\r\nk=1\r\n[S]\r\nk=2\r\n[B]\r\nk=3\r\n[s]\r\nk=4\r\n");
    ProfileFile f(path);
    // Reads look at the first section only, but erasing has to remove each one of that name.
    // Otherwise the second [s] would move up to first place and its k=4 would reappear.
    f.EraseSection("S");
    EXPECT_EQ(Get(), "[A]\r\nk=1\r\n[B]\r\nk=3\r\n");
    EXPECT_EQ(f.ReadString("S", "k", "gone"), "gone");
    f.EraseSection("none");
    EXPECT_EQ(Get(), "[A]\r\nk=1\r\n[B]\r\nk=3\r\n");
}

TEST_F(FileTest, EraseOfAMissingFileCreatesNothing) {
    ProfileFile f(path);
    f.EraseSection("S");
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(FileTest, EraseAndRewriteInOneUpdateKeepsTheSectionsPlace) {
    Put("[Settings]\r\nPrevious0=a\r\nPrevious1=a\r\n[a]\r\nk=1\r\n");
    ProfileFile f(path);
    f.Update([&] {
        f.EraseSection("Settings");
        // Reads inside an update already see its pending changes, although nothing has been saved
        // yet. The section written next takes the erased one's place before [a] instead of going
        // to the end.
        EXPECT_EQ(f.ReadString("Settings", "Previous1", "gone"), "gone");
        f.WriteString("Settings", "Previous0", "b");
    });
    EXPECT_EQ(Get(), "[Settings]\r\nPrevious0=b\r\n[a]\r\nk=1\r\n");
}

TEST_F(FileTest, AByteOrderMarkStaysAndTheSectionIsWrittenInItsPlace) {
    Put("\xef\xbb\xbf[Settings]\r\nPrevious0=Ann\r\n");
    ProfileFile f(path);
    f.WriteString("Settings", "Previous0", "Bob");
    EXPECT_EQ(Get(), "\xef\xbb\xbf[Settings]\r\nPrevious0=Bob\r\n");
    // A file holding nothing but the mark counts as empty, so the new section follows it directly
    // with no blank line between.
    Put("\xef\xbb\xbf");
    f.WriteString("Settings", "Previous0", "Cy");
    EXPECT_EQ(Get(), "\xef\xbb\xbf[Settings]\r\nPrevious0=Cy\r\n");
}

// An older file's 8-bit name finds its own section; what is written is UTF-8 and reads
// back the same.
TEST_F(FileTest, AnEightBitNameKeepsItsSectionAndIsWrittenBackAsUtf8) {
    Put("[Settings]\r\nPrevious0=Jos\xe9\r\n[Jos\xe9]\r\nLevel=1\r\nSound1=Caf\xe9\r\n"
        "[Jos\xe8]\r\nLevel=2\r\n");
    ProfileFile f(path);
    const QString name = f.ReadString("Settings", "Previous0", "");
    EXPECT_EQ(name, QString::fromUtf8("Jos\xc3\xa9"));
    EXPECT_EQ(f.ReadInteger(name, "Level", 0), 1);
    f.Update([&] {
        f.WriteString("Settings", "Previous0", name);
        f.WriteInteger(name, "Level", 2);
    });
    // Writing to a section turns all of it into UTF-8, including the Sound1 line that nobody wrote
    // to. The [Jos\xe8] section was not touched and keeps its single 8-bit byte, which still reads
    // correctly below.
    EXPECT_EQ(Get(), "[Settings]\r\nPrevious0=Jos\xc3\xa9\r\n[Jos\xc3\xa9]\r\nLevel=2\r\n"
                     "Sound1=Caf\xc3\xa9\r\n[Jos\xe8]\r\nLevel=2\r\n");
    ProfileFile again(path);
    EXPECT_EQ(again.ReadString("Settings", "Previous0", ""), name);
    EXPECT_EQ(again.ReadString(name, "Sound1", ""), QString::fromUtf8("Caf\xc3\xa9"));
    EXPECT_EQ(again.ReadInteger(QString::fromUtf8("Jos\xc3\xa8"), "Level", 0), 2);
}

TEST_F(FileTest, ALineBreakInAValueCannotOpenASection) {
    ProfileFile f(path);
    // Each CR and each LF becomes one blank, so "\r\n" leaves two blanks after the x and the later
    // "\n" leaves one. The would-be header stays inside the value.
    f.WriteString("S", "k", "x\r\n[T]\ny=1");
    EXPECT_EQ(f.ReadString("T", "y", "none"), "none");
    EXPECT_EQ(f.ReadString("S", "k", ""), "x  [T] y=1");
    EXPECT_EQ(Get(), "[S]\r\nk=x  [T] y=1\r\n");
}

TEST_F(FileTest, SectionNamesTheFormatCannotHoldAreRefused) {
    Put("[a]\r\nk=1\r\n");
    ProfileFile f(path);
    // A closing bracket would end the header early and a line break would split it, so the name
    // could not be read back. Writing throws, whereas reading gives the default and erasing does
    // nothing; "a]" in particular must not reach the existing section [a].
    for (const char *name : {"a]", "x]\r\n[a", "line\nbreak", "cr\rhere"}) {
        EXPECT_THROW(f.WriteString(name, "k", "2"), ProfileError) << name;
        EXPECT_EQ(f.ReadString(name, "k", "d"), "d") << name;
        f.EraseSection(name);
    }
    EXPECT_EQ(Get(), "[a]\r\nk=1\r\n");
    f.WriteString("[b", "k", "3");   // "[" inside the brackets is harmless
    EXPECT_EQ(f.ReadString("[B", "k", ""), "3");
}

TEST_F(FileTest, RefusedWriteNamesTheFullPath) {
    const QString missing = dir.filePath("no/such/folder/Q.INI");
    ProfileFile f(missing);
    try {
        f.WriteString("S", "k", "v");
        FAIL() << "no error";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + missing);
    }
    QDir::setCurrent(dir.path());
    // The relative name is resolved against the current folder, so FileName gives the full path,
    // the form used in the error message above.
    ProfileFile relative(QStringLiteral("no/Q.INI"));
    EXPECT_EQ(relative.FileName(), dir.filePath("no/Q.INI"));
    EXPECT_THROW(relative.WriteBool("S", "k", true), ProfileError);
}

TEST_F(FileTest, ADirectoryInTheWayReadsAsDefaultsAndRefusesWrites) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Q.INI"));
    ProfileFile f(path);
    EXPECT_EQ(f.ReadString("S", "k", "d"), "d");
    EXPECT_THROW(f.WriteString("S", "k", "v"), ProfileError);
    // A refused write must leave the folder as it is and not put a file in its place.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(FileTest, ReadOnlyFileIsRefusedAndKept) {
    Put("[S]\r\nk=1\r\n[T]\r\n");
    // Replacing a file by renaming another over it needs write permission on the folder only, and
    // root is not held back by the mode at all. The refusal must therefore come from looking at
    // the file's own write permission.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);   // even for root
    ProfileFile f(path);
    EXPECT_THROW(f.WriteString("S", "k", "2"), ProfileError);
    EXPECT_THROW(f.EraseSection("T"), ProfileError);
    EXPECT_EQ(Get(), "[S]\r\nk=1\r\n[T]\r\n");
    // The value refused above must not linger in memory: reads go on giving what the file holds.
    EXPECT_EQ(f.ReadString("S", "k", ""), "1");
    EXPECT_EQ(f.ReadString("T", "k", "d"), "d");
}

TEST_F(FileTest, ReplacementKeepsPermissions) {
    Put("[S]\r\nk=1\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    struct stat before {}, after {};
    ::stat(QFile::encodeName(path).constData(), &before);
    ProfileFile f(path);
    f.WriteString("S", "k", "2");
    ::stat(QFile::encodeName(path).constData(), &after);
    // The mask drops the file type bits and keeps the permissions. They have to be carried over on
    // purpose, since the save creates a new file with a mode of its own.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a new file, not rewritten in place";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Q.INI"}) << "no leftovers";
}

TEST_F(FileTest, SeesChangesMadeOnDiskByOthers) {
    ProfileFile f(path);
    f.WriteString("S", "k", "1");
    EXPECT_EQ(f.ReadString("S", "k", ""), "1");
    Put("[S]\r\nk=22\r\n");   // same folder, new content of another size
    EXPECT_EQ(f.ReadString("S", "k", ""), "22");
    // A write starts from what is on disk now. If it used the content from the object's own last
    // write, k would fall back from 22 to 1.
    f.WriteString("S", "j", "3");
    EXPECT_EQ(Get(), "[S]\r\nk=22\r\nj=3\r\n");
    QFile::remove(path);
    EXPECT_EQ(f.ReadString("S", "k", "gone"), "gone");
}

TEST_F(FileTest, UnchangedValuesDoNotRewriteTheFile) {
    Put("[S]\r\nk=1\r\n");
    struct stat before {}, after {};
    ::stat(QFile::encodeName(path).constData(), &before);
    ProfileFile f(path);
    f.WriteString("S", "k", "1");
    // Only the outcome of an update counts: the section is erased and then written back the same,
    // so there is nothing to save. The unchanged inode proves it, because a real save puts a new
    // file in place.
    f.Update([&] {
        f.EraseSection("S");
        f.WriteString("S", "k", "1");
    });
    ::stat(QFile::encodeName(path).constData(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(FileTest, AnAbandonedUpdateLeavesFileAndReadsAsTheyWere) {
    Put("[S]\r\nk=1\r\n");
    ProfileFile f(path);
    // The exception passes through Update to the caller and drops both pending writes. The reads
    // below show that they are gone from memory as well as from the file.
    EXPECT_THROW(f.Update([&] {
        f.WriteString("S", "k", "2");
        f.WriteString("S", "j", "3");
        throw ProfileError("stop");
    }), ProfileError);
    EXPECT_EQ(Get(), "[S]\r\nk=1\r\n");
    EXPECT_EQ(f.ReadString("S", "k", ""), "1");
    EXPECT_EQ(f.ReadString("S", "j", "none"), "none");
}

TEST_F(FileTest, FiftyMegabytesOfJunkAreReadAndKept) {
    QByteArray junk(50 << 20, Qt::Uninitialized);
    auto *words = reinterpret_cast<quint32 *>(junk.data());
    // The fixed seed gives the same junk on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    rng.fillRange(words, junk.size() / 4);
    // Line feeds every 997 bytes keep the lines short, and the brackets added next make some of
    // them look like headers.
    for (qsizetype i = 0; i < junk.size(); i += 997) junk[i] = '\n';
    for (qsizetype i = 500; i < junk.size(); i += 4999) junk[i] = '[';
    junk += "\r\n[Junk Reader]\r\nk=5";
    Put(junk);
    ProfileFile f(path);
    EXPECT_EQ(f.ReadInteger("junk reader", "k", 0), 5);
    f.WriteInteger("Junk Reader", "j", 6);
    const QByteArray after = Get();
    EXPECT_TRUE(after.startsWith(junk)) << "the junk is kept byte for byte";
    // The file ended at "k=5" with no line break, so the write has to add one before the new key.
    EXPECT_EQ(after.mid(junk.size()), "\r\nj=6\r\n");
}

TEST(CutText, CountsCharactersNotUnits) {
    const QString card = QString::fromUtf8("\xf0\x9f\x82\xa1");
    // Each card is two UTF-16 units, so a cut at two units would return one card instead of two.
    EXPECT_EQ(ProfileFile::CutText(card + card + card, 2), card + card);
    EXPECT_EQ(ProfileFile::CutText("abc", 5), "abc");
    EXPECT_EQ(ProfileFile::CutText("abc", 0), "");
}

}  // namespace
