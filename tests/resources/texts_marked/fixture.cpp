// SPDX-License-Identifier: GPL-3.0-or-later
// What texts_marked.py must find (the lines marked UNMARKED) and must let pass.
#include "Some Header.h"

const char *const Captions[] = {"&Fresh Game", QT_TRANSLATE_NOOP("Ctx", "&Old Game")};  // UNMARKED
void Show() {
    box->setText(tr("Marked text %1").arg(QStringLiteral("but this is not")));  // UNMARKED
    label->setText(QCoreApplication::translate("Ctx", "Marked too, " "over two parts"));
    file.WriteInteger(section, QStringLiteral("Table Color"), 1);   // a settings key
    w->setObjectName(QStringLiteral("two words"));
    w->setStyleSheet(QStringLiteral("color: black"));
    page->setHtml(QStringLiteral("<p>markup and words</p>"));
    const QString help = QStringLiteral("KESTRIN.HLP"), one = QStringLiteral("Word");
    // "a comment with words" is no text; nor is "this": /* "or this one" */
    ShowMessage(QStringLiteral("Nothing may be " "written here"));  // UNMARKED
    // untranslated: for the terminal
    std::fputs("Usage: a game; its options\n" "in English words\n", stderr);
}
