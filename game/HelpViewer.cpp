// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace quillmoor {

namespace {

constexpr QSize ViewerSize{640, 540};
const QString ViewerTitle = QStringLiteral("Quillmoor Help");

// A picture that is not beside the help file is left out rather than shown as a broken
// frame (the screenshot, for one, is made separately from the running game).
QString WithoutMissingPictures(QString html, const QString &folder) {
    // Group 1 is the picture's name, which must stand in double quotes to match. Since [^>]*
    // cannot cross a closing bracket, a match stays within one tag.
    static const QRegularExpression img(QStringLiteral(R"re(<img\s[^>]*src="([^"]*)"[^>]*>)re"),
                                        QRegularExpression::CaseInsensitiveOption);
    // After a removal the following text has moved to the tag's old start, so the search resumes
    // there; after a kept tag it resumes behind it. For a 20-character tag at 50 that is 50 or 70.
    for (qsizetype from = 0;;) {
        const auto m = img.match(html, from);
        if (!m.hasMatch()) return html;
        // Only relative names are checked against the folder; a tag with an absolute path is kept
        // as it is.
        if (QFileInfo(m.captured(1)).isRelative() &&
            !QFileInfo::exists(folder + u'/' + m.captured(1))) {
            html.remove(m.capturedStart(), m.capturedLength());
            from = m.capturedStart();
        } else {
            from = m.capturedEnd();
        }
    }
}

// The owner only deletes the action; its shortcut works once the action is added to a widget, here
// the tool bar. The tooltip drops the mnemonic mark, so "&Back" reads "Back" followed by its key
// in brackets.
QAction *MakeAction(QWidget *owner, const QString &text, const QKeySequence &key) {
    auto *action = new QAction(text, owner);
    action->setShortcut(key);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(u'&'),
                                                     key.toString(QKeySequence::NativeText)));
    return action;
}

}  // namespace

// Qt::Window keeps this a window of its own even when it has a parent.
HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(ViewerTitle);
    resize(ViewerSize);

    back_ = MakeAction(this, QStringLiteral("&Back"), QKeySequence(Qt::ALT | Qt::Key_Left));
    forward_ = MakeAction(this, QStringLiteral("&Forward"), QKeySequence(Qt::ALT | Qt::Key_Right));
    contents_ = MakeAction(this, QStringLiteral("&Contents"), QKeySequence(Qt::ALT | Qt::Key_Home));
    connect(back_, &QAction::triggered, this, &HelpViewer::Back);
    connect(forward_, &QAction::triggered, this, &HelpViewer::Forward);
    connect(contents_, &QAction::triggered, this, &HelpViewer::ShowContents);

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(back_);
    bar->addAction(forward_);
    bar->addAction(contents_);

    // Links are followed here: a link to a topic is a step in the viewer's own history.
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::LinkClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    // Needs all three actions to exist already.
    UpdateButtons();
}

// A successful load displays nothing by itself: the caller goes on with ShowTopic, and the earlier
// history is kept. A failed one empties the history and shows the error. loaded_ is set before
// ShowMessage, which reads it to decide on the Contents link and button.
bool HelpViewer::Open(const QString &fileName) {
    loaded_ = file_.Load(fileName);
    // Pictures are named relative to the help file's folder.
    browser_->setSearchPaths({QFileInfo(fileName).absolutePath()});
    if (!loaded_) {
        history_.clear();
        pos_ = -1;
        ShowMessage(file_.Error());
    }
    return loaded_;
}

// Without a loaded file, or for a topic the file lacks, a message is shown and the history stays
// untouched.
void HelpViewer::ShowTopic(int context) {
    if (!loaded_) {
        ShowMessage(file_.Error().isEmpty() ? QStringLiteral("No help file has been opened.")
                                            : file_.Error());
        return;
    }
    if (!file_.Has(context)) {
        ShowMessage(QStringLiteral("There is no help topic %1 in the help file %2.")
                        .arg(context)
                        .arg(file_.FileName()));
        return;
    }
    // Showing the current topic again adds no step. A new one cuts off the steps ahead: with
    // history 0, 5, 9 and pos_ 1, topic 7 leaves 0, 5, 7 and pos_ 2. With pos_ at -1 the erase
    // starts at the first entry.
    if (pos_ < 0 || history_.at(pos_) != context) {
        history_.erase(history_.begin() + (pos_ + 1), history_.end());
        history_.append(context);
        pos_ = history_.size() - 1;
    }
    Display(context);
}

// Only pos_ moves; the entries stay, so that Forward can return to them.
void HelpViewer::Back() {
    if (!CanGoBack()) return;
    --pos_;
    Display(history_.at(pos_));
}

void HelpViewer::Forward() {
    if (!CanGoForward()) return;
    ++pos_;
    Display(history_.at(pos_));
}

// Leaves history_ and pos_ alone, which is why Back and Forward call it directly instead of
// ShowTopic.
void HelpViewer::Display(int context) {
    current_ = context;
    error_.clear();
    browser_->setHtml(WithoutMissingPictures(file_.TopicHtml(context),
                                             QFileInfo(file_.FileName()).absolutePath()));
    const QString title = file_.TopicTitle(context);
    setWindowTitle(title.isEmpty() ? ViewerTitle : ViewerTitle + QStringLiteral(" - ") + title);
    UpdateButtons();
}

// Takes the place of a topic, so current_ becomes -1. The text is escaped because it can hold a
// file name with characters that HTML would read as markup.
void HelpViewer::ShowMessage(const QString &text) {
    current_ = -1;
    error_ = text;
    QString html = QStringLiteral("<h2>Quillmoor Help</h2><p>%1</p>").arg(text.toHtmlEscaped());
    if (loaded_) html += QStringLiteral("<p><a href=\"#topic0\">Contents</a></p>");
    browser_->setHtml(html);
    setWindowTitle(ViewerTitle);
    UpdateButtons();
}

// A negative number means the link names no topic, and the click then does nothing.
void HelpViewer::LinkClicked(const QUrl &url) {
    const int context = TopicOfLink(url.toString());
    if (context >= 0) ShowTopic(context);
}

void HelpViewer::UpdateButtons() {
    back_->setEnabled(CanGoBack());
    forward_->setEnabled(CanGoForward());
    contents_->setEnabled(loaded_);
}

QString HelpFileName() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/KESTRIN.HLP");
}

namespace {

// One viewer serves all calls. The QPointer turns null when the viewer is deleted, whether by
// closing or along with its owner, and the next call makes a new one.
HelpViewer *Viewer() {
    static QPointer<HelpViewer> viewer;
    // A window blocked by a modal dialog takes no input; the dialog's own window does.
    QWidget *owner = QApplication::activeModalWidget();
    if (!viewer) {
        viewer = new HelpViewer(owner);
        // Closing the help never ends the program, and the viewer goes when it is closed
        // or when the program ends, whichever comes first.
        viewer->setAttribute(Qt::WA_QuitOnClose, false);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete viewer; });
    } else if (viewer->parentWidget() != owner) {
        // setParent hides the window, so the caller has to show it again.
        viewer->setParent(owner, Qt::Window);
    }
    return viewer;
}

// When Open fails it has already put its error in the viewer, so the window is shown either way.
// Raising and activating matter when the viewer is already open behind another window.
HelpViewer *ShowHelp(int context) {
    HelpViewer *viewer = Viewer();
    // Read anew each time, so that a help file put in place later is found.
    if (viewer->Open(HelpFileName())) viewer->ShowTopic(context);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace

HelpViewer *ShowHelpContents() { return ShowHelp(HelpFile::ContentsTopic); }

HelpViewer *ShowHelpTopic(int context) { return ShowHelp(context); }

}  // namespace quillmoor
