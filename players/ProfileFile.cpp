// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileFile.h"

#include "FileReplace.h"
#include "ProfileStore.h"
#include "SettingsLocks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace quillmoor {

namespace {

// Larger files are not read (and so never replaced): no settings file comes near it.
constexpr qint64 MaxFileSize = qint64(1) << 30;

// A value is one line: line breaks inside it would open lines of their own.
QByteArray OneLine(const QString &value) {
    QByteArray bytes = value.toUtf8();
    // A CR LF pair inside the value becomes two blanks, not one.
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

}  // namespace

// The message is kept as UTF-8 bytes, which Message() decodes again.
ProfileError::ProfileError(const QString &message) : std::runtime_error(message.toStdString()) {}

// The path is made absolute once, so a later change of working directory does not point the object
// at another file.
ProfileFile::ProfileFile(const QString &fileName)
    : fileName_(QFileInfo(fileName).absoluteFilePath()) {}

// Defined here rather than in the header because the unique_ptr members need the full Store and
// SaveLock types to delete them.
ProfileFile::~ProfileFile() = default;

bool ProfileFile::CanHoldSection(const QString &section) {
    // A "]" would end the name early in its header line, and a line break would split that line in
    // two.
    return !section.contains(u']') && !section.contains(u'\r') && !section.contains(u'\n');
}

QString ProfileFile::CutText(const QString &text, int count) {
    qsizetype i = 0;
    // A surrogate pair counts as one character but moves i by two: for a letter, a pair and a
    // letter with count 2, i goes 0, 1, 3.
    for (int n = 0; n < count && i < text.size(); ++n)
        i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                 ? 2 : 1;
    return text.left(i);
}

// On failure `value` keeps what the caller put there; KeyWriter::Seen relies on this for its 0.
bool ProfileFile::ParseInteger(const QString &input, std::int32_t &value) {
    QString text = input;
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        text = u'$' + text.mid(2);
    bool ok = false;
    if (text.startsWith(u'$')) {
        const QString digits = text.mid(1);
        for (QChar c : digits)
            if (!isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0)) return false;
        // Digits were checked one by one above because toULongLong alone would also take signs and
        // blanks. A "$" with nothing after it fails here.
        const qulonglong v = digits.toULongLong(&ok, 16);
        if (!ok || v > 0xFFFFFFFFull) return false;
        value = std::int32_t(std::uint32_t(v));   // $FFFFFFFF is -1
        return true;
    }
    qsizetype i = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    // Empty text, a null string for an absent key included, and a lone sign are not numbers.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    const qlonglong v = text.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > INT32_MAX) return false;
    value = std::int32_t(v);
    return true;
}

ProfileFile::Store &ProfileFile::Current() const {
    // During an update the store holds changes not yet on disk, so reading the file again here
    // would lose them.
    if (store_ && (updateDepth_ > 0 || inMemory_)) return *store_;
    // The stamp is taken before the content is read. If the file is replaced in between, the older
    // stamp no longer matches at the next call and the file is read again.
    const FileStamp stamp = FileStamp::Of(fileName_);
    if (store_ && store_->stamp == stamp) return *store_;
    auto store = std::make_unique<Store>();
    store->stamp = stamp;
    QByteArray content;
    if (stamp.exists) {
        const QFileInfo info(fileName_);
        QFile file(fileName_);
        const bool readable = info.isFile() && info.size() <= MaxFileSize &&
                              file.open(QIODevice::ReadOnly);
        if (readable) content = file.readAll();
        // What could not be read whole is never replaced; nor is a file marked
        // read-only, not even by root.
        const bool marked = info.permissions() & (QFile::WriteOwner | QFile::WriteGroup |
                                                  QFile::WriteOther);
        store->writable = readable && file.error() == QFileDevice::NoError && marked &&
                          ::access(QFile::encodeName(fileName_).constData(), W_OK) == 0;
        if (!store->writable && !readable) content.clear();
    }
    store->Parse(std::move(content));
    store_ = std::move(store);
    return *store_;
}

// The zero character keeps section and key apart. With an empty key the result is a prefix for the
// whole section: that of "Ann" does not match the keys of "Anna".
QString ProfileFile::SeenKey(const QString &section, const QString &key) {
    return section.trimmed().toCaseFolded() + QChar(0) + key.trimmed().toCaseFolded();
}

QString ProfileFile::ReadString(const QString &section, const QString &key,
                                const QString &def) const {
    if (!CanHoldSection(section)) return def;
    Store &s = Current();
    const int index = s.Find(section);
    QString text;   // null: absent
    if (index >= 0 && !s.sections[size_t(index)].erased) {
        Store::Lines &lines = s.LinesOf(index);
        if (const int at = lines.FindKey(key); at >= 0) {
            const QByteArray &line = lines.lines[size_t(at)];
            text = CutText(DecodeText(ValueOf(line), IsUtf8(line)), MaxValueLength);
            // A key that is present but empty must not stay null, or it would read as absent and
            // give the default.
            if (text.isNull()) text = QLatin1String("");
        }
    }
    // What an update reads is another copy's newer value, not what ours stems from.
    if (updateDepth_ == 0) seen_.insert(SeenKey(section, key), text);
    return text.isNull() ? def : text;
}

// Inside an update this must come after the write of the same key, whose entry in written_ it
// replaces. Example from HistoryRow: base 10, ours 12, file now 15. 17 is written but 12 noted, so
// the next save adds only games played since; with 17 noted it would take 5 away.
void ProfileFile::NoteOwnValue(const QString &section, const QString &key,
                               const QString &text) {
    (updateDepth_ > 0 ? written_ : seen_).insert(SeenKey(section, key), text);
}

// Looks in seen_ only, so during an update it still gives the values from before that update's
// writes.
bool ProfileFile::LastSeen(const QString &section, const QString &key, QString &text) const {
    const auto it = seen_.constFind(SeenKey(section, key));
    if (it == seen_.cend()) return false;
    text = *it;
    return true;
}

std::int32_t ProfileFile::ReadInteger(const QString &section, const QString &key,
                                      std::int32_t def) const {
    std::int32_t value = def;
    // Text that is no number, such as "12x", gives the default just as an absent key does.
    return ParseInteger(ReadString(section, key, QString()), value) ? value : def;
}

bool ProfileFile::ReadBool(const QString &section, const QString &key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void ProfileFile::WriteString(const QString &section, const QString &key,
                              const QString &value) {
    if (!CanHoldSection(section)) Refuse();
    // Inside a caller's update this one only nests, and the file is replaced when the outermost
    // ends.
    Update([&] {
        Store &s = Current();
        const int index = s.FindOrAppend(section);
        s.sections[size_t(index)].erased = false;   // erased earlier in this update
        Store::Lines &lines = s.LinesOf(index);
        lines.MakeUtf8();
        lines.SetKey(key, OneLine(value), s.changed);
        // Remembers the value as a later read would return it, trimmed and cut, so that
        // KeyWriter::Text compares like with like.
        QString back = CutText(QString::fromUtf8(OneLine(value).trimmed()), MaxValueLength);
        written_.insert(SeenKey(section, key), back.isNull() ? QLatin1String("") : back);
    });
}

void ProfileFile::WriteInteger(const QString &section, const QString &key, std::int32_t value) {
    WriteString(section, key, QString::number(value));
}

void ProfileFile::WriteBool(const QString &section, const QString &key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void ProfileFile::EraseSection(const QString &section) {
    if (!CanHoldSection(section)) return;
    Update([&] {
        Current().Erase(section);
        const QString prefix = SeenKey(section, {});
        erased_ << prefix;
        // Values written to the section earlier in this update are gone with it; a write after the
        // erase is noted anew.
        written_.removeIf([&](const auto &entry) { return entry.key().startsWith(prefix); });
    });
}

void ProfileFile::KeepInMemory() {
    // The content must be loaded before the flag is set, because from then on Current() returns
    // the store without looking at the disk.
    Current();
    inMemory_ = true;
}

// An update starts from the file as it is on disk now, whatever was parsed before, and
// holds the save lock to its end: another copy's save cannot land between our reading
// and our replacing the file.
void ProfileFile::BeginUpdate() {
    if (updateDepth_ == 0 && !inMemory_) {
        lock_ = std::make_unique<SaveLock>(fileName_);
        // Dropped only once the lock is held, so that Current() below reads what the last save
        // left.
        store_.reset();
    }
    Current();
    // Raised last: Update calls BeginUpdate outside its try block, so a failed read must not leave
    // the depth raised.
    ++updateDepth_;
}

void ProfileFile::EndUpdate() {
    // Only the outermost update flushes. A WriteString inside SavePlayerSettings takes the depth
    // from 1 to 2 and back.
    if (--updateDepth_ > 0) return;
    try {
        Flush();
    } catch (...) {
        // Update does not catch what EndUpdate throws, so the lock and the pending notes are
        // dropped here; seen_ stays as it was.
        ForgetUpdate();
        throw;
    }
    for (const QString &prefix : std::as_const(erased_))
        seen_.removeIf([&](const auto &entry) { return entry.key().startsWith(prefix); });
    // Comes after the erased sections are removed, so that keys written again after an erase are
    // kept.
    seen_.insert(written_);
    ForgetUpdate();
}

void ProfileFile::AbandonUpdate() {
    // Set to 0 rather than counted down: the exception passes through every enclosing Update, and
    // running this again does no harm.
    updateDepth_ = 0;
    if (!inMemory_) store_.reset();   // in memory there is no file to start again from
    ForgetUpdate();
}

void ProfileFile::ForgetUpdate() {
    written_.clear();
    erased_.clear();
    lock_.reset();
}

void ProfileFile::Flush() {
    Store &s = *store_;
    if (!s.changed) return;
    const QByteArray out = s.Serialize();
    // When the bytes come out the same, the file is not touched, and a file that cannot be written
    // raises no error.
    if (out == s.bytes) {
        s.changed = false;
        return;
    }
    if (inMemory_) {
        s.Parse(out);
        return;
    }
    if (!s.writable || !ReplaceFile(fileName_, out)) {
        // This destroys the object `s` refers to, so nothing below may use it on this path.
        store_.reset();   // the disk still holds the old file; read it again next time
        Refuse();
    }
    s.Parse(out);
    // Takes the stamp of the new file, so that the next read keeps this store instead of parsing
    // our own save again.
    s.stamp = FileStamp::Of(fileName_);
}

void ProfileFile::Refuse() const {
    throw ProfileError(QCoreApplication::translate("ProfileFile", "Unable to write to %1").arg(fileName_));
}

}  // namespace quillmoor
