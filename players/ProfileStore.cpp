// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileStore.h"

#include <QFile>

#include <cstring>

namespace quillmoor {

namespace {

// Keeps a settings file as bytes cut into sections, parses a section's lines on first use, and
// joins everything into file content again. Parse comes first: it fills `bytes` and `sections` and
// empties the caches. Find and FindOrAppend turn a name into an index in `sections`, and LinesOf
// turns that index into editable lines held in `parsed`. Serialize then walks `sections` in order,
// copying raw bytes where no lines were parsed and rebuilding the rest.
bool Same(const timespec &a, const timespec &b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A line opens a section when, after leading blanks, it starts with "[" and holds a "]".
// Returns the name's bytes, or a null array.
QByteArray SectionName(const char *line, qsizetype length) {
    qsizetype i = 0;
    while (i < length && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == length || line[i] != '[') return {};
    const void *close = std::memchr(line + i + 1, ']', size_t(length - i - 1));
    if (!close) return {};
    const char *from = line + i + 1;
    // "[]" yields an empty array that is not null, so it still opens a section; callers must test
    // isNull(), not isEmpty().
    return QByteArray(from, static_cast<const char *>(close) - from);
}

QByteArray WithoutCR(QByteArray line) {
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

// Section names match without regard to letter case or the blanks around them, as values
// are read without their blanks: a player named " Ann " comes back from "Previous0" as
// "Ann" and must still find the section.
QString SectionKey(const QByteArray &bytes, bool utf8) {
    return DecodeText(bytes.trimmed(), utf8).toCaseFolded();
}
QString SectionKey(const QString &name) { return SectionKey(name.toUtf8(), true); }

// Where the file begins with a UTF-8 byte-order mark, its lines start after it.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool IsBlank(const QByteArray &line) { return line.trimmed().isEmpty(); }

// `out` holds `mark` bytes of byte-order mark before its first line.
void EnsureLineEnd(QByteArray &out, qsizetype mark) {
    // With nothing but the mark in `out` there is no line to end; adding one would put an empty
    // line at the top of the file.
    if (out.size() > mark && !out.endsWith('\n')) out += "\r\n";
}

}  // namespace

FileStamp FileStamp::Of(const QString &fileName) {
    FileStamp s;
    struct stat st {};
    // Any failure of stat, not just a missing file, gives the stamp with `exists` false.
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0) return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

// Two stamps of an absent file are equal, as their other fields keep the defaults. A file replaced
// by a rename normally differs in inode even when its size is the same.
bool FileStamp::operator==(const FileStamp &o) const {
    return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size &&
           Same(mtime, o.mtime) && Same(ctime, o.ctime);
}

void ProfileFile::Store::Parse(QByteArray content) {
    bytes = std::move(content);
    // The array's size counts its closing zero, hence the minus one: `start` is 3 after a mark.
    start = bytes.startsWith(ByteOrderMark) ? qsizetype(sizeof ByteOrderMark - 1) : 0;
    // Section 0 is there even for an empty file, so real sections count from 1.
    sections.assign(1, Section{start, 0, -1, false});
    parsed.clear();
    found.clear();
    changed = false;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype pos = start;
    while (pos < size) {
        const void *nl = std::memchr(data + pos, '\n', size_t(size - pos));
        const qsizetype eol = nl ? static_cast<const char *>(nl) - data : size;
        if (data[pos] == '[' || data[pos] == ' ' || data[pos] == '\t') {
            if (!SectionName(data + pos, eol - pos).isNull()) {
                // The header belongs to its own section. "a=1\r\n[B]\r\nc=2\r\n" gives section 0
                // the bytes 0 to 5 and section 1 the bytes 5 to 15.
                sections.back().end = pos;
                sections.push_back(Section{pos, size, -1, false});
            }
        }
        pos = eol + 1;
    }
    sections.back().end = size;
}

QString ProfileFile::Store::FoldedNameAt(int section) const {
    const Section &s = sections[size_t(section)];
    QByteArray header;
    // A section made by FindOrAppend has no range in `bytes`, so its name can come only from the
    // parsed header.
    if (s.lines >= 0) {
        header = parsed[size_t(s.lines)].header;
    } else {
        const qsizetype nl = bytes.indexOf('\n', s.begin);
        header = bytes.mid(s.begin, (nl < 0 ? bytes.size() : nl) - s.begin);
    }
    return SectionKey(SectionName(header.constData(), header.size()), IsUtf8(header));
}

int ProfileFile::Store::Find(const QString &name) {
    const QString key = SectionKey(name);
    if (auto it = found.constFind(key); it != found.cend()) return *it;
    int index = -1;
    for (int i = 1; i < int(sections.size()) && index < 0; ++i)
        if (FoldedNameAt(i) == key) index = i;
    // Absence is remembered too, as -1, until FindOrAppend replaces the entry or Parse clears the
    // table.
    found.insert(key, index);
    return index;
}

void ProfileFile::Store::Erase(const QString &name) {
    const int first = Find(name);
    if (first < 0) return;
    const QString key = SectionKey(name);
    for (int i = first; i < int(sections.size()); ++i) {
        // Sections already erased are passed over, so erasing twice does not set `changed` again.
        // Later sections of the same name go as well, or one of them would take the first one's
        // place at the next read.
        if (sections[size_t(i)].erased || (i != first && FoldedNameAt(i) != key)) continue;
        Lines &lines = LinesOf(i);
        lines.lines.clear();
        lines.keys.clear();
        sections[size_t(i)].erased = true;
        changed = true;
    }
}

// An erased section still counts as existing and is returned with its `erased` flag as it was;
// Serialize leaves it out while the flag is set.
int ProfileFile::Store::FindOrAppend(const QString &name) {
    const int existing = Find(name);
    if (existing >= 0) return existing;
    Lines lines;
    lines.header = '[' + name.toUtf8() + ']';
    lines.fresh = true;
    parsed.push_back(std::move(lines));
    sections.push_back(Section{0, 0, int(parsed.size()) - 1, false});
    const int index = int(sections.size()) - 1;
    // Overwrites the -1 that Find has just stored for this name.
    found.insert(SectionKey(name), index);
    changed = true;
    return index;
}

// The reference points into `parsed`, so it holds only until another section is parsed or
// appended, which may move the vector.
ProfileFile::Store::Lines &ProfileFile::Store::LinesOf(int section) {
    Section &s = sections[size_t(section)];
    if (s.lines < 0) {
        Lines lines;
        const QByteArray raw = bytes.mid(s.begin, s.end - s.begin);
        qsizetype pos = 0;
        bool first = section > 0;   // the lines before the first section have no header
        // A final line break adds no empty line: "[B]\r\nc=2\r\n" gives the header "[B]" and the
        // single line "c=2".
        while (pos < raw.size()) {
            qsizetype nl = raw.indexOf('\n', pos);
            if (nl < 0) nl = raw.size();
            QByteArray line = WithoutCR(raw.mid(pos, nl - pos));
            if (first) lines.header = std::move(line);
            else lines.lines.push_back(std::move(line));
            first = false;
            pos = nl + 1;
        }
        // QHash::insert replaces; walk backwards so that the first entry is the one kept.
        for (int i = int(lines.lines.size()) - 1; i >= 0; --i) {
            const QByteArray &line = lines.lines[size_t(i)];
            const qsizetype eq = line.indexOf('=');
            // Lines without "=" get no key but stay in `lines`, and so are written back.
            if (eq >= 0)
                lines.keys.insert(DecodeText(line.left(eq).trimmed(), IsUtf8(line)).toCaseFolded(), i);
        }
        parsed.push_back(std::move(lines));
        s.lines = int(parsed.size()) - 1;
    }
    return parsed[size_t(s.lines)];
}

int ProfileFile::Store::Lines::FindKey(const QString &key) const {
    return keys.value(key.toCaseFolded(), -1);
}

void ProfileFile::Store::Lines::SetKey(const QString &key, const QByteArray &value,
                                       bool &changedFlag) {
    const int at = FindKey(key);
    if (at >= 0) {
        QByteArray &line = lines[size_t(at)];
        // Everything up to the "=" stays as spelled: setting "Bob" on "Name = Ann" gives "Name
        // =Bob".
        const QByteArray updated = line.left(line.indexOf('=') + 1) + value;
        if (updated != line) {
            line = updated;
            changedFlag = true;
        }
        return;
    }
    int pos = int(lines.size());
    while (pos > 0 && IsBlank(lines[size_t(pos) - 1])) --pos;
    // With the lines "a=1" and "", a new key goes in at 1 and the blank line moves to 2, still
    // parting this section from the next.
    lines.insert(lines.begin() + pos, key.toUtf8() + '=' + value);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (*it >= pos) ++*it;
    keys.insert(key.toCaseFolded(), pos);
    changedFlag = true;
}

// Only the first "=" divides: "a=b=c" gives "b=c". Without one, indexOf returns -1 and the whole
// line is the value.
QByteArray ValueOf(const QByteArray &line) {
    return line.mid(line.indexOf('=') + 1).trimmed();
}

bool IsUtf8(const QByteArray &line) { return QByteArrayView(line).isValidUtf8(); }

// Windows-1252 is Latin-1 but for 0x80..0x9F; its five unassigned bytes keep their code.
QString DecodeText(const QByteArray &bytes, bool utf8) {
    if (utf8) return QString::fromUtf8(bytes);
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed, and a negative value would miss the range test below.
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Byte 0x80 takes high[0], U+20AC; 0xE9 lies outside the table and becomes U+00E9.
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    }
    return text;
}

// The line count and the decoded key names stay the same, so `keys` remains valid. Converting
// before SetKey keeps a line from mixing old bytes with a UTF-8 value.
void ProfileFile::Store::Lines::MakeUtf8() {
    auto convert = [](QByteArray &line) {
        if (!IsUtf8(line)) line = DecodeText(line, false).toUtf8();
    };
    convert(header);
    for (QByteArray &line : lines) convert(line);
}

QByteArray ProfileFile::Store::Serialize() const {
    QByteArray out = bytes.left(start);
    out.reserve(bytes.size() + 4096);
    for (const Section &s : sections) {
        if (s.erased) continue;
        if (s.lines < 0) {
            if (s.end > s.begin) {
                // The file's last line may lack a line break; without this, a section appended
                // after it would run on from that line.
                EnsureLineEnd(out, start);
                out.append(bytes.constData() + s.begin, s.end - s.begin);
            }
            continue;
        }
        const Lines &l = parsed[size_t(s.lines)];
        EnsureLineEnd(out, start);
        if (l.fresh && out.size() > start && !out.endsWith("\n\n") && !out.endsWith("\n\r\n"))
            out += "\r\n";   // a blank line before a new section
        if (&s != &sections.front()) out += l.header + "\r\n";
        // A section that was merely read is rebuilt here too, so its bare LF line ends become CR
        // LF.
        for (const QByteArray &line : l.lines) out += line + "\r\n";
    }
    return out;
}

}  // namespace quillmoor
