// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: an INI-style profile of sections and "key=value" lines.
//
// Lines end in CR LF; section and key names match without regard to letter case or the
// blanks around them; a missing
// file, section or key reads as the caller's default; values read back are at most 1023
// characters. Text is UTF-8; a line that is not is an older file's Windows-1252, and a
// byte-order mark is skipped. Lines the reader does not understand are kept as they were.
// Every change replaces the whole file atomically (a temporary file, written and synced
// to its last byte, then a rename), so a crash or a full disk in the middle of a save
// leaves the old file or the new one. What was parsed is kept
// while the file is unchanged on disk; every change starts from the file as it is now,
// read again under a lock that other copies of the game take too, so that what another
// copy wrote in the meantime is kept.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace quillmoor {

// A refused write or erase: "Unable to write to <full path>".
class ProfileError : public std::runtime_error {
public:
    explicit ProfileError(const QString &message);
    QString Message() const { return QString::fromUtf8(what()); }
};

class SaveLock;

class ProfileFile {
public:
    static constexpr int MaxValueLength = 1023;   // characters, never half a character

    // Nothing is read or created yet.
    explicit ProfileFile(const QString &fileName);
    ~ProfileFile();
    ProfileFile(const ProfileFile &) = delete;
    ProfileFile &operator=(const ProfileFile &) = delete;

    QString FileName() const { return fileName_; }   // the full path

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    std::int32_t ReadInteger(const QString &section, const QString &key, std::int32_t def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;

    // Each of these throws ProfileError when the file cannot be replaced.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, std::int32_t value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void EraseSection(const QString &section);

    // From now on the file is neither written nor read again: what it held and every
    // later change stay in memory for the rest of the run. For when no settings file can
    // be written, so that the player can still play.
    void KeepInMemory();
    bool KeptInMemory() const { return inMemory_; }

    // Runs `changes` (writes and erases) and replaces the file once at the end: a save of
    // a hundred keys costs one file write, and lands whole or not at all. Reads inside see
    // the changes. When `changes` or the final write throws, nothing reaches the disk and
    // the next read starts again from the file.
    template <typename F> void Update(F &&changes) {
        BeginUpdate();
        try {
            changes();
        } catch (...) {
            AbandonUpdate();
            throw;
        }
        EndUpdate();
    }

    // The text that `key` of `section` held when this object last read it (outside an
    // update) or wrote it: what the program's own copy of the value stems from. False
    // when it never did either; `text` is null when the key was absent.
    bool LastSeen(const QString &section, const QString &key, QString &text) const;
    // Makes `text` what the program's value of `key` stems from (a counter written as the
    // file's value plus this program's own additions stems from the program's count).
    // Inside an update it counts once the file has been replaced.
    void NoteOwnValue(const QString &section, const QString &key, const QString &text);

    // A name the format can hold as a section: no "]" and no line break. Writes to any
    // other name are refused; reads give the default and an erase finds nothing.
    static bool CanHoldSection(const QString &section);

    // The lenient integer conversion of every integer read ("$1F", "0x1F", "-7").
    static bool ParseInteger(const QString &text, std::int32_t &value);
    // The first `count` characters of `text`, never splitting a surrogate pair.
    static QString CutText(const QString &text, int count);

private:
    struct Store;

    void BeginUpdate();
    void EndUpdate();
    void AbandonUpdate();
    Store &Current() const;   // the parsed file, re-read when it changed on disk
    void Flush();
    [[noreturn]] void Refuse() const;

    static QString SeenKey(const QString &section, const QString &key);
    void ForgetUpdate();

    QString fileName_;
    mutable std::unique_ptr<Store> store_;   // what was parsed, while the file is unchanged
    mutable QHash<QString, QString> seen_;   // SeenKey -> text last read or written
    QHash<QString, QString> written_;        // what the update under way writes
    QStringList erased_;                     // and the sections it erases (SeenKey prefixes)
    std::unique_ptr<SaveLock> lock_;         // held from the start of an update to its end
    int updateDepth_ = 0;
    bool inMemory_ = false;
};

}  // namespace quillmoor
