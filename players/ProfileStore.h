// SPDX-License-Identifier: GPL-3.0-or-later
// The parsed form of a settings file, kept by ProfileFile while the file is unchanged.
//
// The file is split into sections only; a section's lines are looked into when it is
// first read or written (a file of a thousand players parses one section for a load).
// Untouched sections are written back byte for byte.
#pragma once

#include "ProfileFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <sys/stat.h>
#include <vector>

namespace quillmoor {

// What identifies one version of the file on disk.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    static FileStamp Of(const QString &fileName);
    bool operator==(const FileStamp &o) const;
};

struct ProfileFile::Store {
    struct Lines {
        QByteArray header;               // the "[name]" line, as it stood
        std::vector<QByteArray> lines;   // the lines below it, without line ends
        QHash<QString, int> keys;        // folded key name -> line of its first entry
        bool fresh = false;              // created by this program, not read

        // Lines of an older file in Windows-1252 become UTF-8 when the section is written.
        void MakeUtf8();

        int FindKey(const QString &key) const;   // -1 when absent
        // Writes key=value: an existing entry keeps its place, a new one goes after the
        // last line of the section that is not blank. Sets `changed` on a real change.
        void SetKey(const QString &key, const QByteArray &value, bool &changed);
    };
    struct Section {
        qsizetype begin = 0, end = 0;    // its bytes in `bytes` while untouched
        int lines = -1;                  // index into `parsed` once looked into
        bool erased = false;
    };

    QByteArray bytes;                    // the file as last read or written
    qsizetype start = 0;                 // after a byte-order mark, where the lines begin
    FileStamp stamp;
    bool writable = true;                // false: the file is there but could not be read
    bool changed = false;
    std::vector<Section> sections;       // [0]: the lines before the first section
    std::vector<Lines> parsed;
    QHash<QString, int> found;           // folded section name -> first section, or -1

    void Parse(QByteArray content);
    int Find(const QString &name);                 // -1 when absent
    int FindOrAppend(const QString &name);
    // Marks every section of that name erased; the first keeps its place, empty, in case
    // it is written again before the file is replaced.
    void Erase(const QString &name);
    Lines &LinesOf(int section);
    QByteArray Serialize() const;

private:
    QString FoldedNameAt(int section) const;
};

// The value of a "key=value" line, without the blanks around it.
QByteArray ValueOf(const QByteArray &line);

// Text is UTF-8; a line that is not valid UTF-8 comes from an older file written in the
// system's 8-bit character set, Windows-1252, and is read as such.
bool IsUtf8(const QByteArray &line);
QString DecodeText(const QByteArray &bytes, bool utf8);

}  // namespace quillmoor
