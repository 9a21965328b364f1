// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: a window of its own that shows the application's help file,
// "KESTRIN.HLP" beside the program, one topic at a time, with Back, Forward and
// Contents. The main window asks it for the contents (Help > Instructions) and the
// options dialog for the topic of its active tab.
#pragma once

#include "HelpFile.h"

#include <QList>
#include <QWidget>

class QAction;
class QTextBrowser;
class QUrl;

namespace quillmoor {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Reads the help file. When it cannot be read the viewer shows why instead of a
    // topic, and every later request shows that message again.
    bool Open(const QString &fileName);
    void ShowContents() { ShowTopic(HelpFile::ContentsTopic); }
    // Shows topic `context` and remembers it for Back; an unknown number shows a
    // message with a link to the contents.
    void ShowTopic(int context);
    void Back();
    void Forward();

    // Sizes the window to the widest picture of the help file (no sideways scrolling) and
    // puts its frame wholly and centred on `screen` (a screen's free area), shrinking the
    // window where the screen is smaller. For a window not yet shown.
    void FitToScreen(const QRect &screen);

    int CurrentTopic() const { return current_; }   // -1 while a message is shown
    QString ErrorText() const { return error_; }     // empty while a topic is shown
    bool CanGoBack() const { return pos_ > 0; }
    bool CanGoForward() const { return pos_ + 1 < history_.size(); }
    QTextBrowser *Browser() const { return browser_; }

private:
    void Display(int context);
    void ShowMessage(const QString &text);
    void LinkClicked(const QUrl &url);
    void UpdateButtons();
    int PictureWidth() const;   // of the help file's widest picture; 0 without one

    HelpFile file_;
    bool loaded_ = false;
    QTextBrowser *browser_;
    QAction *back_;
    QAction *forward_;
    QAction *contents_;
    QAction *close_;
    QList<int> history_;      // topics seen, oldest first
    qsizetype pos_ = -1;      // index of the topic in view within history_
    int current_ = -1;
    QString error_;
};

// The application's help file in the running program's folder: the one in the
// language the program shows (KESTRIN.de.HLP for German, KESTRIN.pt_BR.HLP or else
// KESTRIN.pt.HLP for Brazilian Portuguese), or "KESTRIN.HLP", in English, when there
// is none in that language.
QString HelpFileName();
// The same for `language` ("de", "pt_BR"; empty for English) in `folder`.
QString HelpFileName(const QString &folder, const QString &language);

// Open the application's help file in the one help viewer of the program, at the
// contents or at a topic by context number. While a modal dialog is up the viewer
// becomes that dialog's window, so that it takes input. Returns the viewer.
HelpViewer *ShowHelpContents();
HelpViewer *ShowHelpTopic(int context);

}  // namespace quillmoor
