// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningCopy.h"

#include "SettingsLocks.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

namespace quillmoor {

namespace {
const QByteArray RaiseRequest = "raise\n";
// How long a second start waits for the running copy: it may be between taking the lock
// and listening, or blocked for a moment.
constexpr int AnswerMs = 3000;
}  // namespace

TRunningCopy::TRunningCopy(QObject *parent) : QObject(parent) {}

TRunningCopy::~TRunningCopy() {
    if (server_) server_->close();   // removes the socket's name
}

TRunningCopy::Claim TRunningCopy::ClaimFor(const QString &settingsFile) {
    const QString lockName = RuntimeNameFor(settingsFile, QStringLiteral(".lock"));
    if (lockName.isEmpty()) return Claim::First;   // nowhere to meet: play all the same
    const QString socketName = RuntimeNameFor(settingsFile, QStringLiteral(".socket"));
    auto lock = std::make_unique<QLockFile>(lockName);
    // A game runs for hours: only a holder that has died makes the lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        Listen(socketName);
        return Claim::First;
    }
    if (lock->error() != QLockFile::LockFailedError) return Claim::First;
    return AskToRaise(socketName) ? Claim::Raised : Claim::Unreachable;
}

void TRunningCopy::Listen(const QString &name) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);   // left by a copy that died: the lock is ours now
    connect(server_, &QLocalServer::newConnection, this, &TRunningCopy::Accept);
    server_->listen(name);
}

void TRunningCopy::Accept() {
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        auto read = [this, socket] {
            if (!socket->canReadLine()) return;
            if (socket->readLine() == RaiseRequest) emit RaiseAsked();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        read();
    }
}

// Connects and sends the request; a copy that has the lock but is not listening yet gets
// until its name appears in the runtime folder (watched, not polled).
bool TRunningCopy::AskToRaise(const QString &name) {
    QLocalSocket socket;
    auto send = [&] {
        socket.connectToServer(name);
        if (!socket.waitForConnected(AnswerMs)) return false;
        socket.write(RaiseRequest);
        return socket.waitForBytesWritten(AnswerMs);
    };
    if (send()) return true;
    QFileSystemWatcher watcher({QFileInfo(name).path()});
    QEventLoop loop;
    bool sent = false;
    connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, [&] {
        if (QFileInfo::exists(name) && (sent = send())) loop.quit();
    });
    QTimer::singleShot(AnswerMs, &loop, &QEventLoop::quit);
    if (!(sent = send())) loop.exec();
    return sent;
}

}  // namespace quillmoor
