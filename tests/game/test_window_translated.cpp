// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player sees or a screen reader reads, in the main window during a game,
// in its menus and in every dialog, comes from the translation of the player's language:
// a translator that marks each text it translates finds none left unmarked, in any of
// the languages the program speaks.
#include "Carddeck.h"
#include "Frmabout.h"
#include "Frmdeal.h"
#include "Frmhist.h"
#include "Frmlose.h"
#include "Frmodds.h"
#include "Frmplay.h"
#include "Frmsolve.h"
#include "HelpViewer.h"
#include "Label3d.h"
#include "Translations.h"
#include "WindowFixture.h"
#include "frmoptn.h"

#include <QAbstractButton>
#include <QFile>
#include <QAccessible>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

namespace quillmoor::test {
namespace {

const QChar Mark(0x2060);   // a word joiner: drawn as nothing

// The language's own translations, each marked.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override {
        const QString t = QTranslator::translate(context, source, disambiguation, n);
        return t.isEmpty() ? t : Mark + t;
    }
};

// A text that needs no translation: no letters (a number, "< 10"), the program's name,
// or the player's name the test gave.
bool Untranslatable(const QString &text) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return !text.contains(letter) || text == u"Quillmoor" || text == u"Ann";
}

class Texts {
public:
    void Add(const QString &where, const QString &text) {
        if (!text.isEmpty() && !text.contains(Mark) && !Untranslatable(text))
            unmarked_ << QStringLiteral("%1: \"%2\"").arg(where, text);
    }
    void AddMenu(const QString &where, const QMenu *menu) {
        for (const QAction *a : menu->actions()) {
            Add(where, a->text());
            Add(where, a->toolTip() == QString(a->text()).remove(u'&') ? QString() : a->toolTip());
            if (a->menu()) AddMenu(where, a->menu());
        }
    }
    // The window, every control in it (shown or not: each is shown at some time), and
    // what a screen reader reads of each.
    void AddWindow(QWidget *window) {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        Add(name, window->windowTitle());
        QList<QWidget *> all = window->findChildren<QWidget *>();
        all.prepend(window);
        for (QWidget *w : all) {
            // The tab bar's scroll buttons are the toolkit's, in its own translation.
            if (qobject_cast<QTabBar *>(w->parentWidget())) continue;
            const QString where = name + u' ' + w->objectName();
            Add(where, w->toolTip());
            Add(where, w->accessibleName());
            Add(where, w->accessibleDescription());
            if (auto *l = qobject_cast<QLabel *>(w)) Add(where, l->text());
            if (auto *b = qobject_cast<QAbstractButton *>(w)) Add(where, b->text());
            if (auto *g = qobject_cast<QGroupBox *>(w)) Add(where, g->title());
            if (auto *l = qobject_cast<TLabel3d *>(w)) Add(where, l->Caption());
            if (auto *t = qobject_cast<QTabWidget *>(w))
                for (int i = 0; i < t->count(); ++i) Add(where, t->tabText(i));
            if (auto *g = qobject_cast<QTableWidget *>(w))
                for (int c = 0; c < g->columnCount(); ++c)
                    if (g->horizontalHeaderItem(c)) Add(where, g->horizontalHeaderItem(c)->text());
            if (auto *bar = qobject_cast<QMenuBar *>(w))
                for (const QAction *a : bar->actions()) {
                    Add(where, a->text());
                    if (a->menu()) {
                        Add(where, a->menu()->accessibleName());
                        AddMenu(where, a->menu());
                    }
                }
            if (auto *menu = qobject_cast<QMenu *>(w)) AddMenu(where, menu);
            // A page the program writes itself (the help viewer's messages), line by line.
            if (auto *page = qobject_cast<QTextBrowser *>(w))
                for (const QString &line : page->toPlainText().split(u'\n')) Add(where, line.trimmed());
            if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w))
                if (w->inherits("quillmoor::TGraphicControl")) Add(where + u'*', i->text(QAccessible::Name));
        }
    }
    QStringList Unmarked() const { return unmarked_; }

    // No two captions shown together share an access letter: on the menu bar, in each
    // menu, and among the window's buttons, group boxes, labels with a buddy and tabs
    // (each page of a tabbed dialog in turn, with the tabs and what lies outside them).
    void AddAccessLetters(QWidget *window) {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        QList<QTabWidget *> tabbed = window->findChildren<QTabWidget *>();
        const int pages = tabbed.isEmpty() ? 1 : tabbed.first()->count();
        for (int page = 0; page < pages; ++page) {
            if (!tabbed.isEmpty()) tabbed.first()->setCurrentIndex(page);
            QStringList captions;
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(window)) continue;
                if (auto *b = qobject_cast<QAbstractButton *>(w)) captions << b->text();
                if (auto *g = qobject_cast<QGroupBox *>(w)) captions << g->title();
                if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) captions << l->text();
                if (auto *t = qobject_cast<QTabBar *>(w))
                    for (int i = 0; i < t->count(); ++i) captions << t->tabText(i);
            }
            Clashes(name, captions);
        }
        for (QMenuBar *bar : window->findChildren<QMenuBar *>()) AddMenuLetters(name, bar->actions());
        for (QMenu *menu : window->findChildren<QMenu *>()) AddMenuLetters(name, menu->actions());
    }
    QStringList Clashes() const { return clashes_; }

private:
    static QChar AccessLetter(const QString &caption) {
        for (int i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != u'&') continue;
            if (caption[i + 1] != u'&') return caption[i + 1].toLower();
            ++i;   // "&&" draws one "&"
        }
        return {};
    }
    void AddMenuLetters(const QString &where, const QList<QAction *> &actions) {
        QStringList captions;
        for (const QAction *a : actions)
            if (a->isVisible() && !a->isSeparator()) captions << a->text();
        Clashes(where, captions);
    }
    void Clashes(const QString &where, const QStringList &captions) {
        QHash<QChar, QString> first;
        for (const QString &c : captions) {
            const QChar letter = AccessLetter(c);
            if (letter.isNull()) continue;
            if (first.contains(letter) && first[letter] != c)
                clashes_ << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, first[letter], c);
            else first.insert(letter, c);
        }
    }
    QStringList unmarked_;
    QStringList clashes_;
};

class Translated : public WindowFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations/quillmoor_%1.qm").arg(GetParam())));
        QCoreApplication::installTranslator(&translator);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }
    MarkingTranslator translator;
};

TEST_P(Translated, TheWindowDuringAGameAndEveryDialog) {
    WriteSettings(QStringLiteral("Ann"));
    StartUp(QStringLiteral("Ann"));
    QCoreApplication::processEvents();
    Click(w->Ctl.card_Drawpile);   // a spread pile, the row and the Shift buttons
    Texts texts;
    texts.AddWindow(w.get());
    texts.AddWindow(w->frm_Player);
    w->frm_Player->PrepareStartUp();
    texts.AddWindow(w->frm_Player);
    texts.AddWindow(&w->OptionsDialog());
    texts.AddWindow(&w->GameOverDialog());
    texts.AddWindow(w->frm_About);
    Tfrm_About welcome;
    texts.AddWindow(&welcome);
    Tfrm_Hist history(w->State().PlayerName, w->State(), *w->SettingsFile(), w.get());
    history.show();
    texts.AddWindow(&history);
    Tfrm_Solve solve(w.get());
    solve.ShowDeal(7);
    texts.AddWindow(&solve);
    Tfrm_Odds odds(w.get());
    odds.ShowDeal(0);
    odds.ShowWorking(1, true);
    texts.AddWindow(&odds);
    for (auto show : {&Tfrm_Odds::ShowDone, &Tfrm_Odds::ShowMovedOn, &Tfrm_Odds::ShowStopped}) {
        (odds.*show)();
        texts.AddWindow(&odds);
    }
    Tfrm_SelectDeal deal(w.get());
    texts.AddWindow(&deal);
    HelpViewer help;
    help.Open(QStringLiteral("/nonexistent/KESTRIN.HLP"));
    texts.AddWindow(&help);
    // A help file without the topic asked for: the message, and a link to the contents.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("KESTRIN.HLP")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><!-- topic 0 --><h1>Contents</h1></body></html>");
    file.close();
    ASSERT_TRUE(help.Open(file.fileName()));
    help.ShowTopic(7);
    texts.AddWindow(&help);
    EXPECT_TRUE(texts.Unmarked().isEmpty()) << texts.Unmarked().join(u'\n').toStdString();
}

TEST_P(Translated, NoTwoCaptionsShownTogetherShareAnAccessLetter) {
    WriteSettings(QStringLiteral("Ann"));
    StartUp(QStringLiteral("Ann"));
    QCoreApplication::processEvents();
    Texts texts;
    texts.AddAccessLetters(w.get());
    for (bool startUp : {true, false}) {   // Exit, or Cancel and Delete
        startUp ? w->frm_Player->PrepareStartUp() : w->frm_Player->PrepareNewPlayer();
        texts.AddAccessLetters(w->frm_Player);
    }
    texts.AddAccessLetters(&w->OptionsDialog());
    texts.AddAccessLetters(&w->GameOverDialog());
    Tfrm_Hist history(w->State().PlayerName, w->State(), *w->SettingsFile(), w.get());
    texts.AddAccessLetters(&history);
    Tfrm_Solve solve(w.get());
    solve.ShowDeal(7);
    solve.ShowSearching();                          // Stop, Search Again and Close
    texts.AddAccessLetters(&solve);
    solve.ShowAnswer(QStringLiteral("-"), true);   // Next Move in Stop's place
    texts.AddAccessLetters(&solve);
    Tfrm_Odds odds(w.get());
    odds.ShowDone();
    texts.AddAccessLetters(&odds);
    Tfrm_SelectDeal deal(w.get());
    texts.AddAccessLetters(&deal);
    HelpViewer help;
    texts.AddAccessLetters(&help);
    EXPECT_TRUE(texts.Clashes().isEmpty()) << texts.Clashes().join(u'\n').toStdString();
}

// Keys, sections and values stay as they are in English: the file of a game played in
// the language is the file of the same game played in English.
TEST_P(Translated, TheSettingsFileHoldsNoTranslatedWord) {
    auto play = [this] {
        QFile::remove(SettingsPath());
        WriteSettings(QStringLiteral("Ann"), {QStringLiteral("Mininum=0")});
        MakeWindow();
        StartUp(QStringLiteral("Ann"));
        QCoreApplication::processEvents();
        w->EndProgram();
        w.reset();
        QFile file(SettingsPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    };
    const QString translated = play();
    QCoreApplication::removeTranslator(&translator);
    const QString english = play();
    QCoreApplication::installTranslator(&translator);
    EXPECT_FALSE(english.isEmpty());
    EXPECT_EQ(translated.toStdString(), english.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::ValuesIn(TranslatedLanguages().toVector()),
                         [](const ::testing::TestParamInfo<QString> &p) { return p.param.toStdString(); });

}  // namespace
}  // namespace quillmoor::test
