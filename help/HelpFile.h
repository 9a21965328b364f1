// SPDX-License-Identifier: GPL-3.0-or-later
// The help file "KESTRIN.HLP": one HTML document whose topics each begin with a line
// "<!-- topic N -->", N the topic's context number; topic 0 is the contents.
#pragma once

#include <QMap>
#include <QString>

namespace quillmoor {

class HelpFile {
public:
    static constexpr int ContentsTopic = 0;

    // Reads and splits the file. False, with Error() set and no topics, when the file
    // cannot be read or holds no topics.
    bool Load(const QString &fileName);
    // Splits a document already in memory (the file's text).
    bool Parse(const QString &text);

    bool Has(int context) const { return topics_.contains(context); }
    // The topic as a document of its own: the file's head (styles) and the topic's body.
    QString TopicHtml(int context) const;
    // The text of the topic's first heading, without markup.
    QString TopicTitle(int context) const;
    QList<int> Topics() const { return topics_.keys(); }
    QString Error() const { return error_; }
    QString FileName() const { return fileName_; }

private:
    QString fileName_;
    QString head_;                 // from the start of the file to the end of <head>
    QMap<int, QString> topics_;    // context number -> the topic's HTML
    QString error_;
};

// The number of the topic a link leads to ("#topic12" -> 12), or -1 if it leads to none.
int TopicOfLink(const QString &href);

}  // namespace quillmoor
