// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFile.h"

#include "HelpDocumentCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {

namespace {

const QRegularExpression &TopicMarker() {
    static const QRegularExpression re(QStringLiteral(R"(<!--\s*topic\s+(\d+)\s*-->)"));
    return re;
}

// Text of the document's head, so that every topic keeps the file's styles.
QString HeadOf(const QString &text) {
    const qsizetype end = text.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    if (end < 0) return QStringLiteral("<html><head><meta charset=\"utf-8\"></head>");
    const qsizetype start = text.indexOf(QStringLiteral("<html"), 0, Qt::CaseInsensitive);
    return text.mid(start < 0 ? 0 : start, end + 7 - (start < 0 ? 0 : start));
}

// A topic ends where the next one starts, or at the end of the body.
qsizetype EndOfTopic(const QString &text, qsizetype from, qsizetype nextMarker) {
    if (nextMarker >= 0) return nextMarker;
    const qsizetype body = text.indexOf(QStringLiteral("</body>"), from, Qt::CaseInsensitive);
    return body >= 0 ? body : text.size();
}

// The help file is some 25 KB: a file forty times that is no help file.
constexpr qint64 MaxHelpFileSize = qint64(1) << 20;

// The file's bytes, or why it cannot be used. Only a regular file is read (opened without
// waiting, so that a FIFO in its place cannot block, and checked once open, so that
// nothing swapped in between is read), and no more of it than a help file can be.
QString ReadHelpFile(const QString &fileName, QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return QCoreApplication::translate("HelpFile", "it is not a regular file");
    const QString tooLarge = QCoreApplication::translate("HelpFile", "it is larger than 1 MB");
    if (st.st_size > MaxHelpFileSize) return tooLarge;
    bytes = file.read(MaxHelpFileSize + 1);
    if (file.error() != QFileDevice::NoError) return file.errorString();
    if (bytes.size() > MaxHelpFileSize) return tooLarge;   // it grew while being read
    return {};
}

}  // namespace

bool HelpFile::Load(const QString &fileName) {
    fileName_ = fileName;
    QByteArray bytes;
    const QString problem = ReadHelpFile(fileName, bytes);
    if (!problem.isEmpty()) {
        topics_.clear();
        error_ = QCoreApplication::translate("HelpFile", "The help file %1 could not be opened: %2.")
                     .arg(fileName, problem);
        return false;
    }
    return Parse(QString::fromUtf8(bytes));
}

bool HelpFile::Parse(const QString &text) {
    if (!LaysOutQuickly(text)) {
        topics_.clear();
        error_ = QCoreApplication::translate("HelpFile", "The help file %1 could not be opened: its "
                                                         "document is nested too deeply to be shown.")
                     .arg(fileName_);
        return false;
    }
    QMap<int, QString> topics;
    auto it = TopicMarker().globalMatch(text);
    auto match = it.hasNext() ? it.next() : QRegularExpressionMatch();
    while (match.hasMatch()) {
        const auto next = it.hasNext() ? it.next() : QRegularExpressionMatch();
        const qsizetype from = match.capturedEnd();
        const qsizetype to = EndOfTopic(text, from, next.hasMatch() ? next.capturedStart() : -1);
        bool ok = false;
        const int context = match.captured(1).toInt(&ok);
        if (ok && !topics.contains(context)) topics.insert(context, text.mid(from, to - from));
        match = next;
    }
    if (topics.isEmpty()) {
        topics_.clear();
        error_ = QCoreApplication::translate("HelpFile", "The help file %1 holds no help topics.")
                     .arg(fileName_);
        return false;
    }
    head_ = HeadOf(text);
    topics_ = std::move(topics);
    error_.clear();
    return true;
}

QString HelpFile::TopicHtml(int context) const {
    if (!Has(context)) return {};
    return head_ + QStringLiteral("<body>") + topics_.value(context) +
           QStringLiteral("</body></html>");
}

QString HelpFile::TopicTitle(int context) const {
    static const QRegularExpression heading(QStringLiteral(R"(<h1[^>]*>(.*?)</h1>)"),
                                            QRegularExpression::DotMatchesEverythingOption |
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const auto m = heading.match(topics_.value(context));
    return m.hasMatch() ? m.captured(1).remove(tag).simplified() : QString();
}

int TopicOfLink(const QString &href) {
    static const QRegularExpression link(QStringLiteral(R"(^#topic(\d+)$)"));
    const auto m = link.match(href);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace quillmoor
