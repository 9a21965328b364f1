// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include "HelpTopic.h"
#include "Translations.h"

#include "WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace quillmoor {

namespace {

// Shows one help topic at a time in a QTextBrowser, in a single window shared by the program. A
// request runs from ShowHelp through Viewer, Open and ShowTopic to Display, which writes page,
// title and buttons; a file that fails to load or an unknown topic ends in ShowMessage instead.
// Open comes before ShowTopic, since loaded_ and file_ decide what can be shown. ShowTopic adds to
// history_, while Back and Forward just move pos_ within it.
constexpr QSize ViewerSize{640, 540};

// A picture that is not beside the help file is left out rather than shown as a broken
// frame (the screenshot, for one, is made separately from the running game).
QString WithoutMissingPictures(QString html, const QString &folder) {
    static const QRegularExpression img(QStringLiteral(R"re(<img\s[^>]*src="([^"]*)"[^>]*>)re"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (qsizetype from = 0;;) {
        const auto m = img.match(html, from);
        if (!m.hasMatch()) return html;
        if (QFileInfo(m.captured(1)).isRelative() &&
            !QFileInfo::exists(folder + u'/' + m.captured(1))) {
            html.remove(m.capturedStart(), m.capturedLength());
            // The text after the removed tag has moved up to its start, so the search resumes
            // there: with a 30-character tag at 100 cut out, what stood at 130 now stands at 100.
            from = m.capturedStart();
        } else {
            from = m.capturedEnd();
        }
    }
}

QAction *MakeAction(QWidget *owner, const QString &text, const QKeySequence &key) {
    auto *action = new QAction(text, owner);
    action->setShortcut(key);
    // "&Back" gives the tooltip "Back (Alt+Left)". The access mark is removed from a copy, as the
    // action keeps it.
    action->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(u'&'),
                                                     key.toString(QKeySequence::NativeText)));
    return action;
}

}  // namespace

// Until Open succeeds, loaded_ is false and pos_ is -1, so the closing UpdateButtons leaves Close
// as the one enabled button.
HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Quillmoor Help"));
    SetHelpTopic(this, HelpTopics::Contents);   // F1 in the help: its contents
    resize(ViewerSize);

    back_ = MakeAction(this, tr("&Back"), QKeySequence(Qt::ALT | Qt::Key_Left));
    forward_ = MakeAction(this, tr("&Forward"), QKeySequence(Qt::ALT | Qt::Key_Right));
    contents_ = MakeAction(this, tr("&Contents"), QKeySequence(Qt::ALT | Qt::Key_Home));
    connect(back_, &QAction::triggered, this, &HelpViewer::Back);
    connect(forward_, &QAction::triggered, this, &HelpViewer::Forward);
    connect(contents_, &QAction::triggered, this, &HelpViewer::ShowContents);
    // Without a window manager there is no close box: Escape and Close are the way out.
    close_ = MakeAction(this, tr("C&lose"), QKeySequence(Qt::Key_Escape));
    connect(close_, &QAction::triggered, this, &QWidget::close);

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adding an action to the bar also makes its shortcut work: a parent alone, as MakeAction
    // sets, does not tie the key to a window.
    bar->addAction(back_);
    bar->addAction(forward_);
    bar->addAction(contents_);
    bar->addSeparator();
    bar->addAction(close_);
    bar->widgetForAction(close_)->setObjectName(QStringLiteral("btn_Close"));

    // Links are followed here: a link to a topic is a step in the viewer's own history.
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::LinkClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    UpdateButtons();
}

// On success nothing is drawn yet: page and buttons wait for the ShowTopic that follows. A failure
// drops the history, as no topic is left to go back to.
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

void HelpViewer::ShowTopic(int context) {
    if (!loaded_) {
        ShowMessage(file_.Error().isEmpty() ? tr("No help file has been opened.")
                                            : file_.Error());
        return;
    }
    if (!file_.Has(context)) {
        // The file name goes in last, so that a "%1" within it is not taken for a place to fill.
        ShowMessage(tr("There is no help topic %1 in the help file %2.")
                        .arg(context)
                        .arg(file_.FileName()));
        return;
    }
    // Asking for the topic already at pos_ adds no second entry but still draws it, which brings
    // it back after a message.
    if (pos_ < 0 || history_.at(pos_) != context) {
        // A new step drops the topics ahead. With history_ 0, 3, 5 and pos_ 0, topic 7 erases 3
        // and 5 and leaves 0, 7 with pos_ 1.
        history_.erase(history_.begin() + (pos_ + 1), history_.end());
        history_.append(context);
        pos_ = history_.size() - 1;
    }
    Display(context);
}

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

void HelpViewer::Display(int context) {
    current_ = context;
    error_.clear();
    // This is the folder Open gave the browser as its search path, so pictures are checked where
    // the browser looks for them.
    browser_->setHtml(WithoutMissingPictures(file_.TopicHtml(context),
                                             QFileInfo(file_.FileName()).absolutePath()));
    const QString title = file_.TopicTitle(context);
    setWindowTitle(title.isEmpty() ? tr("Quillmoor Help") : tr("Quillmoor Help - %1").arg(title));
    UpdateButtons();
}

// Leaves history_ and pos_ alone, so the place in the history outlasts the message. The link to
// the contents needs a loaded file; without one it would lead straight back here.
void HelpViewer::ShowMessage(const QString &text) {
    current_ = -1;
    error_ = text;
    // Escaped because the text can hold a file name, whose "<" or "&" would be read as markup.
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>").arg(tr("Quillmoor Help").toHtmlEscaped(), text.toHtmlEscaped());
    // The link says what the Contents button says, without its access letter.
    if (loaded_)
        html += QStringLiteral("<p><a href=\"#topic0\">%1</a></p>").arg(tr("&Contents").remove(u'&').toHtmlEscaped());
    browser_->setHtml(html);
    setWindowTitle(tr("Quillmoor Help"));
    UpdateButtons();
}

// "#topic12" becomes topic 12. Any other link gives -1 and does nothing, as the browser does not
// open links itself.
void HelpViewer::LinkClicked(const QUrl &url) {
    const int context = TopicOfLink(url.toString());
    if (context >= 0) ShowTopic(context);
}

// Looks through every topic, not just the one in view, so that the window need not grow on the way
// to another page. A picture that cannot be read has width -1 and loses to the 0 that widest
// starts from.
int HelpViewer::PictureWidth() const {
    static const QRegularExpression img(QStringLiteral(R"re(<img\s[^>]*src="([^"]*)")re"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString folder = QFileInfo(file_.FileName()).absolutePath();
    int widest = 0;
    for (int context : file_.Topics()) {
        for (const auto &m : img.globalMatch(file_.TopicHtml(context))) {
            const QString name = QFileInfo(m.captured(1)).isRelative()
                                     ? folder + u'/' + m.captured(1) : m.captured(1);
            widest = std::max(widest, QImageReader(name).size().width());
        }
    }
    return widest;
}

void HelpViewer::FitToScreen(const QRect &screen) {
    // The page's own margin and the browser's frame on both sides, and a scroll bar.
    const int around = 2 * (int(browser_->document()->documentMargin()) + browser_->frameWidth()) +
                       browser_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, browser_);
    const QSize wanted(std::max(ViewerSize.width(), PictureWidth() + around), ViewerSize.height());
    const ExpectedFrame frame = FrameBeforeShow(this);
    // resize() counts without the frame, so the margins come off the screen's size first. With
    // margins of 5 and a 30 title bar, a 640x540 window is 650x575 outside and lands at 75, 12 on
    // an 800x600 screen.
    resize(wanted.boundedTo(screen.size().shrunkBy(frame.margins)));
    const QSize outer = size().grownBy(frame.margins);
    // The outer size can still exceed the screen if a minimum size held the window larger; the 0
    // then keeps its top left corner in view.
    MoveFrameBeforeShow(this, QPoint(screen.left() + std::max(0, (screen.width() - outer.width()) / 2),
                                     screen.top() + std::max(0, (screen.height() - outer.height()) / 2)),
                        frame);
}

void HelpViewer::UpdateButtons() {
    back_->setEnabled(CanGoBack());
    forward_->setEnabled(CanGoForward());
    contents_->setEnabled(loaded_);
}

// "pt_BR" tries pt_BR, then pt; "de" gives the same name twice, and an empty language skips both.
// The last name is returned without a check, so a missing file is reported by Open.
QString HelpFileName(const QString &folder, const QString &language) {
    const QString dialect = language;                    // "pt_BR"
    const QString plain = language.section(u'_', 0, 0);   // "pt"
    for (const QString &name : {dialect, plain}) {
        if (name.isEmpty()) continue;
        const QString file = folder + QStringLiteral("/KESTRIN.") + name + QStringLiteral(".HLP");
        if (QFileInfo(file).isFile()) return file;
    }
    return folder + QStringLiteral("/KESTRIN.HLP");
}

QString HelpFileName() { return HelpFileName(QCoreApplication::applicationDirPath(), UiLanguage()); }

namespace {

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
        // delete does nothing on the null that a viewer already closed leaves in the QPointer.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete viewer; });
    } else if (viewer->parentWidget() != owner) {
        // setParent resets the window flags and hides the window, so Qt::Window is given again and
        // ShowHelp has to place and show it anew.
        viewer->setParent(owner, Qt::Window);
    }
    return viewer;
}

HelpViewer *ShowHelp(int context) {
    HelpViewer *viewer = Viewer();
    // Read anew each time, so that a help file put in place later is found.
    if (viewer->Open(HelpFileName())) viewer->ShowTopic(context);
    // A visible viewer keeps the place and size it has. This follows Open because FitToScreen
    // measures the pictures of the loaded file.
    if (!viewer->isVisible()) {
        const QWidget *near = QApplication::activeWindow();
        const QScreen *screen = near ? near->screen() : QGuiApplication::primaryScreen();
        if (screen) viewer->FitToScreen(screen->availableGeometry());
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace

HelpViewer *ShowHelpContents() { return ShowHelp(HelpFile::ContentsTopic); }

HelpViewer *ShowHelpTopic(int context) { return ShowHelp(context); }

}  // namespace quillmoor
