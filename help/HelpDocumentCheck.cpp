// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpDocumentCheck.h"

#include <QStringList>
#include <QStringView>

namespace quillmoor {

namespace {

// Elements that hold nothing, and elements that the next of their kind (or their
// parent's end) closes without an end tag: neither nests.
bool Nests(QStringView name) {
    static const QStringList flat = {
        QStringLiteral("area"), QStringLiteral("base"), QStringLiteral("br"),
        QStringLiteral("col"), QStringLiteral("embed"), QStringLiteral("hr"),
        QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"), QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("wbr"), QStringLiteral("p"), QStringLiteral("li"),
        QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("tr"),
        QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("thead"),
        QStringLiteral("tbody"), QStringLiteral("tfoot"), QStringLiteral("caption"),
        QStringLiteral("colgroup"), QStringLiteral("option"), QStringLiteral("html"),
        QStringLiteral("head"), QStringLiteral("body")};
    return !flat.contains(name);
}

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u':'; }

}  // namespace

bool LaysOutQuickly(const QString &html) {
    QStringList open;   // the nesting elements around the current position, lower case
    int tables = 0;
    qsizetype i = 0;
    while ((i = html.indexOf(u'<', i)) >= 0) {
        if (QStringView(html).mid(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
            if (end < 0) break;
            i = end + 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == u'/';
        qsizetype n = i + (closing ? 2 : 1);
        const qsizetype from = n;
        while (n < html.size() && IsNameChar(html[n])) ++n;
        const QString name = html.mid(from, n - from).toLower();
        const qsizetype end = html.indexOf(u'>', n);
        if (end < 0) break;
        const bool selfClosing = html[end - 1] == u'/';
        i = end + 1;
        if (name.isEmpty() || !Nests(name)) continue;
        if (closing) {
            // An end tag closes its element and every one left open inside it.
            const qsizetype at = open.lastIndexOf(name);
            while (at >= 0 && open.size() > at) tables -= open.takeLast() == u"table";
            continue;
        }
        if (selfClosing) continue;
        open.append(name);
        tables += name == u"table";
        if (open.size() > MaxElementNesting || tables > MaxTableNesting) return false;
    }
    return true;
}

}  // namespace quillmoor
