// SPDX-License-Identifier: GPL-3.0-or-later
// One running game a settings file. The first start takes a lock named after the file in
// the player's runtime folder and listens beside it; a second start with the same file
// finds the lock taken, asks the running game to bring its window to the front, and ends
// without touching the file.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace quillmoor {

class TRunningCopy : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,         // this is the game on that file (also when no lock can be had)
        Raised,        // another copy runs on it and was asked to come to the front
        Unreachable,   // another copy holds the file but did not answer
    };

    explicit TRunningCopy(QObject *parent = nullptr);
    ~TRunningCopy() override;   // frees the lock and the listening name

    Claim ClaimFor(const QString &settingsFile);

signals:
    // A later start with the same file asks for the window.
    void RaiseAsked();

private:
    void Listen(const QString &name);
    void Accept();
    static bool AskToRaise(const QString &name);

    std::unique_ptr<QLockFile> lock_;
    QLocalServer *server_ = nullptr;
};

}  // namespace quillmoor
