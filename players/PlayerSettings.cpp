// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerSettings.h"

#include "ProfileFile.h"

#include <QCoreApplication>


namespace quillmoor {

namespace {

constexpr int SoundNameLength = 20;
constexpr int SoundPathLength = 80;

QString Numbered(const char *prefix, int n) {
    return QLatin1String(prefix) + QString::number(n);
}

// Byte options keep the low 8 bits of what was read (300 becomes 44).
std::uint8_t ReadByte(const ProfileFile &file, const QString &section, const char *key,
                      std::uint8_t def) {
    return std::uint8_t(file.ReadInteger(section, QLatin1String(key), def));
}

bool HasKey(const ProfileFile &file, const QString &section, const QString &key) {
    const QString absent = QStringLiteral("\x01");   // no line of the file can read so
    return file.ReadString(section, key, absent) != absent;
}
bool HasKey(const ProfileFile &file, const QString &section, const char *key) {
    return HasKey(file, section, QLatin1String(key));
}

// now + (ours - base), wrapping as the counters do.
std::int32_t Merged(std::int32_t now, std::int32_t ours, std::int32_t base) {
    return std::int32_t(std::uint32_t(now) + (std::uint32_t(ours) - std::uint32_t(base)));
}

// The writes of a save. A key whose value this program has not changed since it read the
// file (or last wrote the key) is left as the file holds it now: another copy of the game
// may have written it in the meantime. History counters add this program's own games to
// what the file holds now. Keys this program never read are written as they stand.
struct KeyWriter {
    ProfileFile &file;
    const QString &s;

    void Text(const QString &key, const QString &text) const {
        QString seen;
        const bool unchanged = file.LastSeen(s, key, seen) && !seen.isNull() && seen == text;
        if (unchanged && HasKey(file, s, key)) return;
        file.WriteString(s, key, text);
    }
    void Integer(const char *key, std::int32_t value) const {
        Text(QLatin1String(key), QString::number(value));
    }
    void Bool(const char *key, bool value) const {
        Text(QLatin1String(key), value ? QStringLiteral("1") : QStringLiteral("0"));
    }
    std::int32_t Seen(const QString &key) const {
        QString text;
        std::int32_t value = 0;
        if (file.LastSeen(s, key, text)) ProfileFile::ParseInteger(text, value);
        return value;
    }
    // A row as the load reads it: without games, its other two keys count as 0.
    void ReadRow(int n, std::int32_t row[3]) const {
        row[0] = file.ReadInteger(s, Numbered("HGame", n), 0);
        row[1] = row[0] != 0 ? file.ReadInteger(s, Numbered("HWon", n), 0) : 0;
        row[2] = row[0] != 0 ? file.ReadInteger(s, Numbered("HLeft", n), 0) : 0;
    }
    void HistoryRow(int n, const Profile &p) const {
        const QString keys[3] = {Numbered("HGame", n), Numbered("HWon", n), Numbered("HLeft", n)};
        const std::int32_t ours[3] = {p.HistGames[n], p.HistWon[n], p.HistLeft[n]};
        QString seen;
        if (!file.LastSeen(s, keys[0], seen)) {
            // Rows without games are not written: keys they already have stay as they are.
            if (ours[0] == 0) return;
            for (int k = 0; k < 3; ++k) file.WriteInteger(s, keys[k], ours[k]);
            return;
        }
        std::int32_t base[3] = {Seen(keys[0]), 0, 0};
        if (base[0] != 0) base[1] = Seen(keys[1]), base[2] = Seen(keys[2]);
        if (ours[0] == base[0] && ours[1] == base[1] && ours[2] == base[2]) return;
        std::int32_t now[3];
        ReadRow(n, now);
        for (int k = 0; k < 3; ++k) {
            file.WriteInteger(s, keys[k], Merged(now[k], ours[k], base[k]));
            file.NoteOwnValue(s, keys[k], QString::number(ours[k]));
        }
    }
};

}  // namespace

QString SettingsFileNameFor(const QString &programPath) {
    const qsizetype slash = programPath.lastIndexOf(u'/');
    const qsizetype dot = programPath.lastIndexOf(u'.');
    const QString base = dot > slash ? programPath.left(dot) : programPath;
    return base + QStringLiteral(".INI");
}

void LoadPlayerSettings(const ProfileFile &file, const QString &PlayerName, bool WavCapable,
                        Profile &p) {
    const QString &s = PlayerName;
    p.MinDrawPile = ReadByte(file, s, "Mininum", 0);
    p.CardBack = ReadByte(file, s, "Card Back", 8);
    p.Level = ReadByte(file, s, "Level", 2);
    p.TableColor = file.ReadInteger(s, QStringLiteral("Table Color"), 12632256);
    p.StackColor = file.ReadInteger(s, QStringLiteral("Stack Color"), 12632256);
    p.PlayColor = file.ReadInteger(s, QStringLiteral("Play Color"), 12632256);
    p.CardColor = file.ReadInteger(s, QStringLiteral("Card Color"), 16777215);
    p.DigitalBack = file.ReadInteger(s, QStringLiteral("Digital Back"), 0);
    p.DigitalFore = file.ReadInteger(s, QStringLiteral("Digital Fore"), 16776960);
    p.ShowPlays = file.ReadBool(s, QStringLiteral("Show Plays"), true);
    p.DrawTop = file.ReadBool(s, QStringLiteral("Draw Top"), true);
    p.SoundOn = file.ReadBool(s, QStringLiteral("Sound"), false) && WavCapable;
    p.PeekAll = file.ReadBool(s, QStringLiteral("Peek at All"), true);
    for (int n = 1; n <= SoundEvents; ++n) {
        p.SoundName[n] =
            ProfileFile::CutText(file.ReadString(s, Numbered("Sound", n), {}), SoundNameLength);
        p.SoundPath[n] =
            ProfileFile::CutText(file.ReadString(s, Numbered("Paths", n), {}), SoundPathLength);
    }
    p.Scale = ReadByte(file, s, "Scale", 0);
    p.WinnableOnly = file.ReadBool(s, QStringLiteral("Winnable Only"), false);
    for (int n = 1; n <= HistRows; ++n) {
        // A row without games is empty; its other keys are not even read.
        p.HistGames[n] = file.ReadInteger(s, Numbered("HGame", n), 0);
        p.HistWon[n] = p.HistGames[n] != 0 ? file.ReadInteger(s, Numbered("HWon", n), 0) : 0;
        p.HistLeft[n] = p.HistGames[n] != 0 ? file.ReadInteger(s, Numbered("HLeft", n), 0) : 0;
    }
}

void SavePlayerSettings(ProfileFile &file, const QString &PlayerName, const Profile &p,
                        int top, int left) {
    const QString &s = PlayerName;
    file.Update([&] {
        const KeyWriter put{file, s};
        put.Integer("Mininum", p.MinDrawPile);
        put.Integer("Card Back", p.CardBack);
        put.Integer("Level", p.Level);
        put.Integer("Table Color", p.TableColor);
        put.Integer("Stack Color", p.StackColor);
        put.Integer("Play Color", p.PlayColor);
        put.Integer("Card Color", p.CardColor);
        put.Integer("Digital Back", p.DigitalBack);
        put.Integer("Digital Fore", p.DigitalFore);
        put.Integer("Top", top);
        put.Integer("Left", left);
        put.Bool("Show Plays", p.ShowPlays);
        put.Bool("Draw Top", p.DrawTop);
        put.Bool("Sound", p.SoundOn);
        put.Bool("Peek at All", p.PeekAll);
        for (int n = 1; n <= SoundEvents; ++n) {
            put.Text(Numbered("Sound", n), p.SoundName[n]);
            put.Text(Numbered("Paths", n), p.SoundPath[n]);
        }
        for (int n = 1; n <= HistRows; ++n) put.HistoryRow(n, p);
        // Last, after the keys of the file's era; a player who never chose a scale (or
        // winnable deals) gets no key at all, one who went back to the automatic scale
        // (or turned winnable deals off) gets it written as 0.
        if (p.Scale != 0 || HasKey(file, s, "Scale")) put.Integer("Scale", p.Scale);
        if (p.WinnableOnly || HasKey(file, s, "Winnable Only")) put.Bool("Winnable Only", p.WinnableOnly);
    });
}

QPoint LoadPlayerWindowPos(const ProfileFile &file, const QString &PlayerName) {
    return {file.ReadInteger(PlayerName, QStringLiteral("Left"), 10),
            file.ReadInteger(PlayerName, QStringLiteral("Top"), 10)};
}

bool IsUsablePlayerName(const QString &name) {
    // Section names match without the blanks around them: " Settings " is the list too,
    // and a name of blanks only would name a section nobody finds again.
    const QString bare = QString::fromUtf8(name.toUtf8().trimmed());
    if (bare.isEmpty() || bare.compare(SettingsSection, Qt::CaseInsensitive) == 0) return false;
    // "Previous0" gives back no more than this: a longer name would lose its profile.
    if (ProfileFile::CutText(name, ProfileFile::MaxValueLength) != name) return false;
    for (QChar c : name)
        if (c == u'[' || c == u']' || c.category() == QChar::Other_Control) return false;
    return QString::fromUtf8(name.toUtf8()) == name;   // no broken surrogate pair
}

QString UnusableNameMessage(const QString &name) {
    constexpr int Shown = 40;   // of a long name, enough to know it again
    const QString shown = ProfileFile::CutText(name, Shown);
    return QCoreApplication::translate("PlayerSettings",
                                       "\"%1\" cannot be a player's name. A name may not "
                                       "contain \"[\", \"]\" or a line break, may not be blank "
                                       "or longer than 1,023 characters, and may not be "
                                       "\"Settings\".")
        .arg(shown == name ? name : shown + QStringLiteral("..."));
}

}  // namespace quillmoor
