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

bool HasKey(const ProfileFile &file, const QString &section, const char *key) {
    const QString absent = QStringLiteral("\x01");   // no line of the file can read so
    return file.ReadString(section, QLatin1String(key), absent) != absent;
}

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
        file.WriteInteger(s, QStringLiteral("Mininum"), p.MinDrawPile);
        file.WriteInteger(s, QStringLiteral("Card Back"), p.CardBack);
        file.WriteInteger(s, QStringLiteral("Level"), p.Level);
        file.WriteInteger(s, QStringLiteral("Table Color"), p.TableColor);
        file.WriteInteger(s, QStringLiteral("Stack Color"), p.StackColor);
        file.WriteInteger(s, QStringLiteral("Play Color"), p.PlayColor);
        file.WriteInteger(s, QStringLiteral("Card Color"), p.CardColor);
        file.WriteInteger(s, QStringLiteral("Digital Back"), p.DigitalBack);
        file.WriteInteger(s, QStringLiteral("Digital Fore"), p.DigitalFore);
        file.WriteInteger(s, QStringLiteral("Top"), top);
        file.WriteInteger(s, QStringLiteral("Left"), left);
        file.WriteBool(s, QStringLiteral("Show Plays"), p.ShowPlays);
        file.WriteBool(s, QStringLiteral("Draw Top"), p.DrawTop);
        file.WriteBool(s, QStringLiteral("Sound"), p.SoundOn);
        file.WriteBool(s, QStringLiteral("Peek at All"), p.PeekAll);
        for (int n = 1; n <= SoundEvents; ++n) {
            file.WriteString(s, Numbered("Sound", n), p.SoundName[n]);
            file.WriteString(s, Numbered("Paths", n), p.SoundPath[n]);
        }
        for (int n = 1; n <= HistRows; ++n) {
            if (p.HistGames[n] == 0) continue;   // keys of rows without games stay as they are
            file.WriteInteger(s, Numbered("HGame", n), p.HistGames[n]);
            file.WriteInteger(s, Numbered("HWon", n), p.HistWon[n]);
            file.WriteInteger(s, Numbered("HLeft", n), p.HistLeft[n]);
        }
        // Last, after the keys of the file's era; a player who never chose a scale gets
        // no key at all, one who went back to the automatic scale gets it written as 0.
        if (p.Scale != 0 || HasKey(file, s, "Scale"))
            file.WriteInteger(s, QStringLiteral("Scale"), p.Scale);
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
