// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's Sound page: the file controls, assigning, listening, removing.
#include "DriveCombo.h"
#include "Fakes.h"
#include "FileList.h"
#include "FolderList.h"
#include "Label3d.h"
#include "PageDrag.h"
#include "Pictures.h"
#include "SoundNames.h"
#include "WholeNames.h"
#include "frmoptn.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::testing;

namespace {

// The checks in this helper return from the helper alone: a file that can't be made marks the
// running test as failed, but the caller carries on with its next statement.
void Touch(const QString &path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// A dialog whose file list shows a folder of a few wave and other files.
struct Fixture {
    // The order of these members matters. The host is built on the state, and the dialog on the
    // state, host and output, so each is declared after what it needs. Destruction runs backwards:
    // the dialog goes first, and the temporary folder is deleted last.
    QTemporaryDir dir;
    GameState state;
    RecordingHost host{state};
    RecordingOutput output;
    std::unique_ptr<TfrmOptions> dlg;

    explicit Fixture(bool wavCapable = true) {
        // The names cover the cases of the "*.wav" mask: three spellings of the ending, a ".wav"
        // that isn't at the end, an unrelated ending, a dot inside the name, and a name longer
        // than the 20 characters the state keeps.
        for (const char *name : {"bell.wav", "LOUD.WAV", "mixed.Wav", "not.wav.bak", "readme.txt",
                                 "two.dots.wav", "a_very_long_wave_file_name_indeed.wav"})
            Touch(dir.filePath(QString::fromLatin1(name)));
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        // A folder whose name fits the file mask. It must turn up among the subfolders and not
        // among the wave files.
        QDir(dir.path()).mkdir(QStringLiteral("folder.wav"));
        // Set before the dialog is made, because the dialog already picks its radio button and
        // disables its controls on creation.
        state.WavCapable = wavCapable;
        dlg = std::make_unique<TfrmOptions>(state, host, output);
        // The file list follows the folder list, so both show the temporary folder even in tests
        // that never show the dialog.
        dlg->dirSound->SetFolder(dir.path());
    }
    // Shows the dialog and brings the Sound page to the front. Mouse events are sent to the window
    // by position, so they reach this page's controls only while it is the current one and the
    // window is exposed.
    void Show() {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->PageControl1->setCurrentIndex(3);
    }
    // Closes and shows the same dialog again, so that whatever the dialog does to names and
    // captions on each showing runs a second time on the state the test has left.
    void Reshow() {
        dlg->accept();
        Show();
    }
    // Makes the one entry with exactly this text the current one. The count is checked first, so
    // the function returns before it could take the first item of an empty result.
    void Select(const QString &name) {
        const auto items = dlg->lst_Sound->findItems(name, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        dlg->lst_Sound->setCurrentItem(items.first());
    }
    // Assigns by calling the drop handler directly with the file list as the source. No mouse is
    // involved and LabelDragOver isn't asked; mouseDragsThroughThePage covers that path.
    void Assign(int event, const QString &file) {
        Select(file);
        dlg->LabelDragDrop(dlg->lbl_Sound[event], dlg->lst_Sound);
    }
    QStringList FileNames() const {
        QStringList names;
        for (int i = 0; i < dlg->lst_Sound->count(); ++i) names << dlg->lst_Sound->item(i)->text();
        return names;
    }
    QString Folder() const { return QDir(dir.path()).canonicalPath(); }
};

// The darkest pixel of a radio button's caption: the ink its text is drawn in.
QRgb CaptionInk(QRadioButton *radio) {
    QStyleOptionButton option;
    option.initFrom(radio);
    // The contents rectangle leaves out the round indicator, whose outline could otherwise be
    // darker than the text.
    const QRect caption = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    const QImage image = radio->grab().toImage();
    QRgb ink = qRgb(255, 255, 255);
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < qGray(ink)) ink = image.pixel(x, y);
    return ink;
}

// Where a child's point lies in its window.
QPoint InWindow(QWidget *w, QPoint p) { return w->mapTo(w->window(), p); }

}  // namespace

// QTest runs each private slot as a test of its own. A slot whose name ends in _data isn't a test:
// it fills the table of rows for the slot of the same name, which then runs once per row.
class TestSoundPage : public QObject {
    Q_OBJECT
private slots:
    void pageLaidOut_data();
    void pageLaidOut();
    void fileListMatchesWavInAnyCase();
    void folderListShowsPathAndSubfolders();
    void driveChooserOffersRootsAndHome();
    void folderIconsIndentWithTheirNames();
    void longNamesCanBeReadWhole();
    void longPathsLoseWholeFolderNames_data();
    void longPathsLoseWholeFolderNames();
    void dropAssignsNameAndFolder();
    void longNameShownWholeStoredCut();
    void innerDotRemovedOnShowForEvents1To10_data();
    void innerDotRemovedOnShowForEvents1To10();
    void rootFolderStoredUnchanged();
    void longFolderCutTo80();
    void dragOverRules();
    void trashAndDeleteClear();
    void testPlaybacksIgnoreSoundOn();
    void testPlaybackNameCutTo100();
    void emptyLabelNeitherDraggedNorMenu();
    void rightClickOpensMenuForItsEvent();
    void mouseDragsThroughThePage();
    void dragCursorsKeepTheirHotSpot();
    void closingMidDragRestoresThePointer();
    void captionsRebuiltOnEachShowing();
    void soundOnOff();
    void withoutWaveOutput();
};

// One row per control: its object name, its place within its parent, and its text. The radio
// buttons' places are relative to the group box, all others to the page.
void TestSoundPage::pageLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");   // caption, or tooltip of the pictures
    auto row = [](const QString &name, QRect r, const QString &text) {
        QTest::newRow(qPrintable(name)) << name << r << text;
    };
    row("drvSound", {8, 6, 130, 22}, "");
    row("dirSound", {8, 34, 130, 84}, "");
    row("lst_Sound", {8, 138, 130, 132}, "");
    row("imgSound", {144, 168, 64, 64}, "Drop Here to Listen");
    row("img_Trash", {380, 160, 49, 64}, "Drop Here to Delete");
    row("grp_sound", {224, 162, 141, 67}, "Sound");
    row("rad_On", {16, 30, 47, 17}, "On");
    row("rad_Off", {84, 30, 43, 17}, "Off");
    // The rows lie 25 pixels apart, which is also the height of a label, so each row of labels
    // touches the next.
    const int tops[] = {6, 31, 56, 81, 106, 131};
    // The event numbers down the left and right columns, by row. They aren't in plain order: the
    // last row, for example, pairs event 11 on the left with event 10 on the right, giving
    // lbl_desc11 "Play 2 Places" at 146,131 and lbl_desc10 "End Game" at 346,131.
    const int left[] = {1, 2, 3, 4, 5, 11};
    const int right[] = {12, 6, 7, 8, 9, 10};
    // Indexed by event number. Events count from 1, so entry 0 is an empty filler.
    const char *captions[] = {"",     "Start Game", "Shuffle Deck", "Draw Card", "Shift Cards",
                              "Play Card", "Fill Stack", "Undo", "Lose Game", "Win Game",
                              "End Game", "Play 2 Places", "Peek"};
    for (int r = 0; r < 6; ++r) {
        const int l = left[r], g = right[r];
        row(QStringLiteral("lbl_desc%1").arg(l), {146, tops[r], 81, 25}, captions[l]);
        // The label of event 1 is spelled with a capital S, unlike the other eleven. findChild
        // compares object names by case, so the row must use the same spelling.
        row(l == 1 ? QStringLiteral("lbl_Sound1") : QStringLiteral("lbl_sound%1").arg(l),
            {230, tops[r], 100, 25}, "");
        row(QStringLiteral("lbl_desc%1").arg(g), {346, tops[r], 70, 25}, captions[g]);
        row(QStringLiteral("lbl_sound%1").arg(g), {417, tops[r], 100, 25}, "");
    }
}

void TestSoundPage::pageLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    Fixture f;
    // The dialog isn't shown here, so the places checked are those the controls have from
    // creation.
    auto *w = f.dlg->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), rect);
    const bool inGroup = name.startsWith("rad_");
    QCOMPARE(w->parentWidget(), inGroup ? f.dlg->grp_sound : f.dlg->TabSheet[4]);
    // The lists and the drive chooser match none of these branches; for them only the place and
    // the parent are checked, and the empty text of their rows isn't used.
    if (auto *l = qobject_cast<TLabel3d *>(w)) {
        QCOMPARE(l->Caption(), text);
        QVERIFY(l->Transparent());
        const int event = l->Tag();
        // Ignores case so that lbl_Sound1 is checked along with the lower-case names.
        if (name.startsWith("lbl_sound", Qt::CaseInsensitive)) {
            // The prefix is 9 characters long, so "lbl_sound11" leaves "11", which must equal the
            // label's tag. The tag is how a label carries its event number.
            QCOMPARE(event, name.mid(9).toInt());
            QCOMPARE(l->BevelInner(), TLabelBevel::bvLowered);
            QCOMPARE(int(l->CaptionIndent()), 1);
            QCOMPARE(l->CaptionAlign(), TCaptionAlign::taCenter);
        }
    } else if (auto *p = qobject_cast<QLabel *>(w)) {
        QCOMPARE(p->toolTip(), text);
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        QCOMPARE(g->title(), text);
        QVERIFY(g->toolTip().isEmpty());
    } else if (auto *b = qobject_cast<QRadioButton *>(w)) {
        QCOMPARE(b->text(), text);
        QCOMPARE(b->font().pixelSize(), 12);
    }
}

void TestSoundPage::fileListMatchesWavInAnyCase() {
    Fixture f;
    QCOMPARE(f.dlg->lst_Sound->Mask(), QStringLiteral("*.wav"));
    // The order ignores case: "bell.wav" comes before "LOUD.WAV", where a plain comparison would
    // put capitals first. "not.wav.bak", "readme.txt" and the folder "folder.wav" are absent.
    QCOMPARE(f.FileNames(), (QStringList{"a_very_long_wave_file_name_indeed.wav", "bell.wav", "LOUD.WAV",
                                         "mixed.Wav", "two.dots.wav"}));
    QVERIFY(!f.dlg->lst_Sound->item(0)->icon().isNull());
}

void TestSoundPage::folderListShowsPathAndSubfolders() {
    Fixture f;
    TFolderList *list = f.dlg->dirSound;
    QStringList paths;
    // Each entry keeps its full path in its user data; the text shown isn't used for the
    // comparison.
    for (int i = 0; i < list->count(); ++i) paths << list->item(i)->data(Qt::UserRole).toString();
    const QString here = QDir::cleanPath(f.dir.path());
    // The list starts with the folders from the root down to the open one, and the open folder's
    // subfolders follow in name order.
    QStringList expected = PathDownTo(here);
    QCOMPARE(expected.first(), QStringLiteral("/"));
    QCOMPARE(expected.last(), here);
    expected << here + "/folder.wav" << here + "/sub";
    QCOMPARE(paths, expected);
    // The open folder is the last entry of the path part. With a path of three entries it is row
    // 2, and the subfolders start at row 3.
    QCOMPARE(list->currentRow(), int(PathDownTo(here).size()) - 1);

    // Opening a subfolder lists its files; opening an entry of the path goes back up.
    Touch(f.dir.filePath("sub/Chime.WAV"));
    // The last row is "sub". The signal is emitted by hand in place of a double click, and the new
    // file must already exist because the file list is read when the folder opens.
    emit list->itemActivated(list->item(list->count() - 1));
    QCOMPARE(list->Folder(), here + "/sub");
    QCOMPARE(f.dlg->lst_Sound->Folder(), here + "/sub");
    QCOMPARE(f.FileNames(), QStringList{"Chime.WAV"});
    // The path to "sub" is one entry longer, but its earlier entries keep their rows, so the
    // parent is still found at the same index as before.
    emit list->itemActivated(list->item(int(PathDownTo(here).size()) - 1));
    QCOMPARE(f.dlg->lst_Sound->Folder(), here);
}

void TestSoundPage::driveChooserOffersRootsAndHome() {
    Fixture f;
    // The drives are listed when the dialog first shows, not when it is made.
    QCOMPARE(f.dlg->drvSound->count(), 0);
    f.Show();
    TDriveCombo *drives = f.dlg->drvSound;
    QStringList items;
    for (int i = 0; i < drives->count(); ++i) items << drives->itemText(i);
    QCOMPARE(items.first(), QStringLiteral("/"));
    QVERIFY(items.contains(QDir::cleanPath(QDir::homePath())));
    // Whichever entry the chooser has picked on showing, it must be one that contains the open
    // folder.
    QVERIFY(FolderLiesIn(f.dir.path(), drives->currentText()));

    // Choosing a drive shows its folder.
    emit drives->activated(0);
    QCOMPARE(f.dlg->dirSound->Folder(), QStringLiteral("/"));
    QCOMPARE(f.dlg->lst_Sound->Folder(), QStringLiteral("/"));
    QCOMPARE(f.dlg->dirSound->item(0)->data(Qt::UserRole).toString(), QStringLiteral("/"));

    QVERIFY(FolderLiesIn("/home/a", "/"));
    QVERIFY(FolderLiesIn("/home/a", "/home/a"));
    QVERIFY(FolderLiesIn("/home/a/b", "/home/a"));
    // Sharing the first letters isn't enough: "/home/ab" begins with "/home/a" but is its
    // neighbour, so the match must end at a separator.
    QVERIFY(!FolderLiesIn("/home/ab", "/home/a"));
}

// The left edge of what is drawn in each entry of a list: its icon.
int IconLeft(QListWidget *list, int row) {
    // The viewport is grabbed, not the whole list, because visualItemRect answers in viewport
    // coordinates.
    const QImage image = list->viewport()->grab().toImage();
    const QRect band = list->visualItemRect(list->item(row));
    const QRgb base = list->palette().color(QPalette::Base).rgb();
    // Columns form the outer loop, so the first pixel that differs from the background is the
    // leftmost one in the row's band. An empty band gives -1.
    for (int x = 0; x < image.width(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (image.pixel(x, y) != base) return x;
    return -1;
}

void TestSoundPage::folderIconsIndentWithTheirNames() {
    Fixture f;
    f.Show();
    TFolderList *list = f.dlg->dirSound;
    const int depth = int(PathDownTo(QDir::cleanPath(f.dir.path())).size()) - 1;   // the folder's own
    QCOMPARE(list->currentRow(), depth);
    list->clearSelection();   // a highlight would start where the entry does
    QVERIFY(!list->item(0)->icon().isNull());
    const int root = IconLeft(list, 0);
    QVERIFY(root >= 0);
    for (int row = 1; row < list->count(); ++row) {
        // An entry that isn't wholly in view can't be measured from the grabbed picture. Later
        // rows lie lower still, so the loop ends here.
        if (!list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) break;
        // With a path of three entries depth is 2: rows 1 and 2 lie at levels 1 and 2, and all
        // subfolder rows from 3 on are held at level 3.
        const int level = std::min(row, depth + 1);   // the subfolders lie one level further
        QCOMPARE(IconLeft(list, row) - root, level * EntryIndent);
    }
}

// A name wider than its list is not cut: its entry is as wide as it, and the list scrolls
// that far sideways.
void TestSoundPage::longNamesCanBeReadWhole() {
    Fixture f;
    const QString folder = QStringLiteral("a_folder_with_a_name_far_wider_than_the_list");
    QDir(f.dir.path()).mkdir(folder);
    // Setting the folder again makes the list read it anew and pick up the subfolder just made.
    f.dlg->dirSound->SetFolder(f.dir.path());
    f.Show();
    const std::pair<QListWidget *, QString> rows[] = {
        {f.dlg->dirSound, folder}, {f.dlg->lst_Sound, QStringLiteral("a_very_long_wave_file_name_indeed.wav")}};
    for (const auto &[list, name] : rows) {
        const auto found = list->findItems(name, Qt::MatchEndsWith);
        QCOMPARE(found.size(), 1);
        const QRect entry = list->visualItemRect(found.first());
        QVERIFY2(entry.width() >= list->iconSize().width() + list->fontMetrics().horizontalAdvance(name),
                 qPrintable(name));
        // The scroll range must reach the entry's right edge. An entry ending at 300 in a viewport
        // 126 wide, for instance, needs a range of at least 174.
        QVERIFY2(list->horizontalScrollBar()->maximum() >= entry.right() - list->viewport()->width(),
                 qPrintable(name));
        QCOMPARE(entry.height(), EntryHeight);
    }
}

void TestSoundPage::longPathsLoseWholeFolderNames_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");   // whole in the page's box
    QTest::newRow("short") << QStringLiteral("/home") << true;
    QTest::newRow("deep") << QStringLiteral("/tmp/tmp.eTbDHI2sRr/home/players/sounds") << false;
    QTest::newRow("one long") << QStringLiteral("/media/a_drive_with_a_very_long_name_indeed") << false;
    QTest::newRow("two long") << QStringLiteral("/srv/a_first_long_folder_name/and_a_second_one") << false;
}

// A path keeps its first folder and as many of its last as fit, each whole; only a single
// name wider than the room is cut (in its middle). The list that drops down, and the
// tooltip, show it whole.
void TestSoundPage::longPathsLoseWholeFolderNames() {
    QFETCH(QString, path);
    QFETCH(bool, fits);
    Fixture f;
    TDriveCombo *box = f.dlg->drvSound;
    const QFontMetrics metrics = box->fontMetrics();
    const QStringList names = path.split(u'/');
    // ShortPath is tried on its own over many widths, from far too narrow to roomy. The result
    // must never be wider than the room, and a path that fits must come back untouched.
    for (int width = 40; width <= 400; width += 20) {
        const QString shown = ShortPath(path, metrics, width);
        QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
        if (metrics.horizontalAdvance(path) <= width) {
            QCOMPARE(shown, path);
            continue;
        }
        const QStringList parts = shown.split(u'/');
        if (parts.size() == 1) continue;   // the last name alone, cut
        QCOMPARE(parts.last(), names.last());
        // A path starting with "/" splits into an empty first part, which is in names as well, so
        // the leading separator passes this check. Beyond the original names only the ellipsis may
        // appear.
        for (const QString &part : parts) QVERIFY2(part == "…" || names.contains(part), qPrintable(shown));
    }
    f.Show();
    // Done after showing, because the first showing fills the chooser with the real drives and
    // would replace these entries.
    box->SetDrives({QStringLiteral("/"), path});
    box->setCurrentIndex(1);
    QCOMPARE(box->ShownText() == path, fits);
    QCOMPARE(box->toolTip(), path);
    QVERIFY(box->view()->minimumWidth() >= metrics.horizontalAdvance(path));
}

void TestSoundPage::dropAssignsNameAndFolder() {
    Fixture f;
    f.Show();
    f.Assign(3, "LOUD.WAV");
    QCOMPARE(f.dlg->lbl_Sound[3]->Caption(), QStringLiteral("LOUD"));
    QCOMPARE(f.state.SoundName[3], QStringLiteral("LOUD"));
    QCOMPARE(f.state.SoundPath[3], QDir::cleanPath(f.dir.path()) + "/");
    // A drop only changes the label and the state: the host isn't called and nothing is played.
    QVERIFY(f.host.calls.isEmpty());
    QVERIFY(f.output.plays.empty());
}

void TestSoundPage::longNameShownWholeStoredCut() {
    Fixture f;
    f.Show();
    f.Assign(8, "a_very_long_wave_file_name_indeed.wav");
    QCOMPARE(f.dlg->lbl_Sound[8]->Caption(), QStringLiteral("a_very_long_wave_file_name_indeed"));
    // The name has 33 characters without its ending, and the state keeps the first 20. The label
    // shows the whole name until the next showing rebuilds it from the state.
    QCOMPARE(f.state.SoundName[8], QStringLiteral("a_very_long_wave_fil"));
    f.Reshow();
    QCOMPARE(f.dlg->lbl_Sound[8]->Caption(), QStringLiteral("a_very_long_wave_fil"));
}

// The rows take both ends of the range 1 to 10 and the two events beyond it.
void TestSoundPage::innerDotRemovedOnShowForEvents1To10_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("afterShow");
    QTest::newRow("1") << 1 << "two";
    QTest::newRow("10") << 10 << "two";
    QTest::newRow("11") << 11 << "two.dots";
    QTest::newRow("12") << 12 << "two.dots";
}

void TestSoundPage::innerDotRemovedOnShowForEvents1To10() {
    QFETCH(int, event);
    QFETCH(QString, afterShow);
    Fixture f;
    f.Show();
    f.Assign(event, "two.dots.wav");
    // The drop takes off only the last ending, so "two.dots.wav" is stored as "two.dots" for each
    // event. The inner dot goes at the next showing, and there in the state itself as well as in
    // the caption.
    QCOMPARE(f.state.SoundName[event], QStringLiteral("two.dots"));
    f.Reshow();
    QCOMPARE(f.state.SoundName[event], afterShow);
    QCOMPARE(f.dlg->lbl_Sound[event]->Caption(), afterShow);
}

// The root already ends with the separator; any other folder gets one.
void TestSoundPage::rootFolderStoredUnchanged() {
    QCOMPARE(StoredSoundFolder("/"), QStringLiteral("/"));
    QCOMPARE(StoredSoundFolder("/media/usb"), QStringLiteral("/media/usb/"));
    Fixture f;
    f.Show();
    f.dlg->lst_Sound->SetFolder("/");
    // The entry is added by hand, after SetFolder, which would otherwise clear it. The drop works
    // from the list's folder and the entry's text, so the file needn't exist.
    f.dlg->lst_Sound->addItem("ding.wav");   // no wave file can be made in "/"
    f.Assign(2, "ding.wav");
    QCOMPARE(f.state.SoundPath[2], QStringLiteral("/"));
    QCOMPARE(f.state.SoundName[2], QStringLiteral("ding"));
}

void TestSoundPage::longFolderCutTo80() {
    Fixture f;
    const QString base = QDir::cleanPath(f.dir.path());
    // Keeps the filler below at 9 characters or more, so that its count can't reach zero or go
    // negative.
    QVERIFY(base.size() < 70);
    // With its closing separator this path has exactly 80 characters, the longest that is stored
    // whole.
    const QString exact = base + "/" + QString(78 - int(base.size()), u'x');   // 79 characters
    const QString longer = exact + "yyyyyy";
    QVERIFY(QDir().mkpath(exact));
    QVERIFY(QDir().mkpath(longer));
    Touch(exact + "/e.wav");
    Touch(longer + "/l.wav");
    f.Show();
    f.dlg->dirSound->SetFolder(exact);
    f.Assign(4, "e.wav");
    QCOMPARE(f.state.SoundPath[4], exact + "/");
    QCOMPARE(f.state.SoundPath[4].size(), 80);
    f.dlg->dirSound->SetFolder(longer);
    f.Assign(5, "l.wav");
    // The path has 85 characters, 86 with its separator. The 80 that are stored are the 79 of the
    // shorter path and the first "y".
    QCOMPARE(f.state.SoundPath[5], longer.left(80));
}

// Asks the drag rules directly, without showing the dialog. The label rule takes the target and
// then the source; the speaker and bin rules take the source alone.
void TestSoundPage::dragOverRules() {
    Fixture f;
    TfrmOptions &d = *f.dlg;
    QVERIFY(d.LabelDragOver(d.lbl_Sound[1], d.lst_Sound));
    QVERIFY(!d.LabelDragOver(d.lbl_Sound[1], d.lbl_Sound[2]));   // label onto label
    QVERIFY(d.SpeakerDragOver(d.lst_Sound));
    QVERIFY(d.SpeakerDragOver(d.lbl_Sound[12]));
    QVERIFY(d.TrashDragOver(d.lbl_Sound[12]));
    QVERIFY(!d.TrashDragOver(d.lst_Sound));                      // file onto the bin
    QVERIFY(!d.SpeakerDragOver(d.lbl_desc[1]));
    QVERIFY(!d.TrashDragOver(d.lbl_desc[1]));
}

void TestSoundPage::trashAndDeleteClear() {
    Fixture f;
    f.Show();
    f.Assign(6, "bell.wav");
    f.Assign(7, "mixed.Wav");
    f.dlg->TrashDragDrop(f.dlg->lbl_Sound[6]);
    QVERIFY(f.dlg->lbl_Sound[6]->Caption().isEmpty());
    QVERIFY(f.state.SoundName[6].isEmpty());
    QVERIFY(f.state.SoundPath[6].isEmpty());
    QCOMPARE(f.state.SoundName[7], QStringLiteral("mixed"));
    // The menu actions work on the event number remembered here, which a right click on a label
    // normally sets.
    f.dlg->MenuSoundEvent = 7;
    f.dlg->popDelete->trigger();
    QVERIFY(f.dlg->lbl_Sound[7]->Caption().isEmpty());
    QVERIFY(f.state.SoundName[7].isEmpty());
    QVERIFY(f.state.SoundPath[7].isEmpty());
}

// Speaker and menu play with sound off, silently on failure, under the hourglass.
void TestSoundPage::testPlaybacksIgnoreSoundOn() {
    Fixture f;
    f.state.SoundOn = false;
    f.Show();
    f.Assign(9, "bell.wav");
    f.dlg->SpeakerDragDrop(f.dlg->lbl_Sound[9]);
    f.Select("mixed.Wav");
    f.dlg->SpeakerDragDrop(f.dlg->lst_Sound);
    f.dlg->MenuSoundEvent = 9;
    f.dlg->popPlay->trigger();
    const QString here = QDir::cleanPath(f.dir.path());
    QCOMPARE(f.output.plays.size(), std::size_t(3));
    QCOMPARE(f.output.plays[0].fileName, here + "/bell.wav");
    // A file dragged from the list is played under its own name, so its ending keeps the spelling
    // "Wav". The label and the menu build the name from the stored folder and name and add ".wav".
    QCOMPARE(f.output.plays[1].fileName, here + "/mixed.Wav");
    QCOMPARE(f.output.plays[2].fileName, here + "/bell.wav");
    for (const Playback &p : f.output.plays) {
        QCOMPARE(p.fallback, WaveFallback::Suppressed);
        QVERIFY(p.hourglass);
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!f.state.SoundOn);
}

void TestSoundPage::testPlaybackNameCutTo100() {
    const QString path = "/" + QString(78, u'p') + "/";   // 80
    const QString name(20, u'n');
    // The folder's 80 characters and the name's 20 use up the whole 100, so nothing of the ending
    // ".wav" remains.
    QCOMPARE(TestPlayName(path, name), (path + name).left(100));
    QCOMPARE(TestPlayName("/a/", "b"), QStringLiteral("/a/b.wav"));
    Fixture f;
    f.state.SoundPath[11] = path;
    f.state.SoundName[11] = name;
    f.Show();
    f.dlg->MenuSoundEvent = 11;
    f.dlg->popPlay->trigger();
    QCOMPARE(f.output.plays.size(), std::size_t(1));
    QCOMPARE(f.output.plays[0].fileName, path + name);
}

void TestSoundPage::emptyLabelNeitherDraggedNorMenu() {
    Fixture f;
    f.Show();
    // No event has number 0, so a right click that wrongly set the event would show.
    f.dlg->MenuSoundEvent = 0;
    QWindow *win = f.dlg->windowHandle();
    TLabel3d *label = f.dlg->lbl_Sound[4];
    QTest::mouseClick(win, Qt::RightButton, {}, InWindow(label, {10, 10}));
    QVERIFY(!f.dlg->popSound->isVisible());
    QCOMPARE(int(f.dlg->MenuSoundEvent), 0);
    QTest::mousePress(win, Qt::LeftButton, {}, InWindow(label, {10, 10}));
    QTest::mouseMove(win, InWindow(f.dlg->img_Trash, {20, 20}));
    QVERIFY(!f.dlg->PageDrag->Dragging());
    QVERIFY(!QGuiApplication::overrideCursor());
    // Lets the button go again so that the pressed state doesn't carry over into the next test.
    QTest::mouseRelease(win, Qt::LeftButton, {}, InWindow(f.dlg->img_Trash, {20, 20}));
}

void TestSoundPage::rightClickOpensMenuForItsEvent() {
    Fixture f;
    f.Show();
    f.Assign(12, "bell.wav");
    QWindow *win = f.dlg->windowHandle();
    QTest::mouseClick(win, Qt::RightButton, {}, InWindow(f.dlg->lbl_Sound[12], {10, 10}));
    QVERIFY(f.dlg->popSound->isVisible());
    QCOMPARE(int(f.dlg->MenuSoundEvent), 12);
    const QStringList items{f.dlg->popSound->actions()[0]->text(), f.dlg->popSound->actions()[1]->text()};
    QCOMPARE(items, (QStringList{"&Delete", "&Play"}));
    f.dlg->popSound->close();
    // The event number must outlast the menu: the action still clears event 12 after the menu has
    // closed.
    f.dlg->popDelete->trigger();
    QVERIFY(f.state.SoundName[12].isEmpty());
}

// Whole drags by the mouse, through the window as the user makes them.
void TestSoundPage::mouseDragsThroughThePage() {
    Fixture f;
    f.Show();
    QWindow *win = f.dlg->windowHandle();
    TfrmOptions &d = *f.dlg;
    bool cursorLeft = false;   // an override cursor outlived its drag
    // Two standard shapes, the first for places that refuse and the second for places that accept,
    // so the drag below can tell the two apart by shape alone.
    d.PageDrag->SetCursors(QCursor(Qt::ForbiddenCursor), QCursor(Qt::DragCopyCursor));
    // Drags from one control to another; true when the drop cursor showed over the target.
    auto drag = [&](QWidget *from, QPoint at, QWidget *to) {
        QTest::mousePress(win, Qt::LeftButton, {}, InWindow(from, at));
        QTest::mouseMove(win, InWindow(from, at + QPoint(15, 0)));
        QTest::mouseMove(win, InWindow(to, {20, 12}));
        // Read while the button is still down, since the end of the drag takes the override cursor
        // away.
        const QCursor *shown = QGuiApplication::overrideCursor();
        const bool accepted = shown && shown->shape() == Qt::DragCopyCursor;
        QTest::mouseRelease(win, Qt::LeftButton, {}, InWindow(to, {20, 12}));
        // Gathered in a flag and checked at the end, because the QVERIFY macro returns no value
        // and so can't be used in a lambda that returns a bool.
        cursorLeft = cursorLeft || QGuiApplication::overrideCursor();
        return accepted;
    };
    // A file onto a label assigns it.
    QListWidget *list = d.lst_Sound;
    const QRect bellRow = list->visualItemRect(list->findItems("bell.wav", Qt::MatchExactly).first());
    // The row's rectangle is in viewport coordinates, while InWindow starts from the list itself,
    // so the point is first moved over the list's frame.
    const QPoint bell = list->viewport()->mapTo(list, QPoint(bellRow.left() + 30, bellRow.center().y()));
    QVERIFY(drag(list, bell, d.lbl_Sound[5]));
    QCOMPARE(f.state.SoundName[5], QStringLiteral("bell"));
    // A file onto the bin, a label onto a label: refused.
    QVERIFY(!drag(list, bell, d.img_Trash));
    QCOMPARE(f.state.SoundName[5], QStringLiteral("bell"));
    QVERIFY(!drag(d.lbl_Sound[5], {10, 10}, d.lbl_Sound[6]));
    QVERIFY(f.state.SoundName[6].isEmpty());
    QCOMPARE(f.state.SoundName[5], QStringLiteral("bell"));
    // A label onto the speakers plays it, onto the bin clears it.
    QVERIFY(drag(d.lbl_Sound[5], {10, 10}, d.imgSound));
    QCOMPARE(f.output.plays.size(), std::size_t(1));
    QVERIFY(drag(d.lbl_Sound[5], {10, 10}, d.img_Trash));
    QVERIFY(f.state.SoundName[5].isEmpty());
    QVERIFY(d.lbl_Sound[5]->Caption().isEmpty());
    QVERIFY(!cursorLeft);
}

// The program's own drag cursors, with the hot spot at the bottom-left corner, show
// during a drag: "PAGEDROP" over a place that takes the drop, "PAGEDRAG" elsewhere.
void TestSoundPage::dragCursorsKeepTheirHotSpot() {
    Fixture f;
    f.Show();
    TfrmOptions &d = *f.dlg;
    const QImage dragImage = LoadCursor("PAGEDRAG").bitmap().toImage();
    const QImage dropImage = LoadCursor("PAGEDROP").bitmap().toImage();
    QVERIFY(!dragImage.isNull());
    // If the two pictures were alike, the comparisons below couldn't tell which cursor was
    // showing.
    QVERIFY(dragImage != dropImage);
    f.Assign(2, "bell.wav");
    QWindow *win = d.windowHandle();
    struct Seen {
        QPoint hotSpot;
        QImage image;
    };
    auto seenOver = [&](QWidget *target) {
        QTest::mouseMove(win, InWindow(target, {20, 12}));
        const QCursor *c = QGuiApplication::overrideCursor();
        // Without an override cursor the result holds an impossible hot spot, so the comparison
        // fails instead of reading through a null pointer.
        return c ? Seen{c->hotSpot(), c->bitmap().toImage()} : Seen{{-1, -1}, {}};
    };
    QTest::mousePress(win, Qt::LeftButton, {}, InWindow(d.lbl_Sound[2], {10, 10}));
    const Seen overBin = seenOver(d.img_Trash);
    const Seen overLabel = seenOver(d.lbl_Sound[3]);
    const Seen overSpeakers = seenOver(d.imgSound);
    // The button is released before anything is compared. A failing comparison leaves the test at
    // once and would otherwise leave the drag under way.
    QTest::mouseRelease(win, Qt::LeftButton, {}, InWindow(d.imgSound, {20, 12}));
    // Row 31 is the bottom row of a picture 32 pixels high, and column 0 its left edge.
    QCOMPARE(overBin.hotSpot, QPoint(0, 31));
    QCOMPARE(overBin.image, dropImage);
    QCOMPARE(overLabel.hotSpot, QPoint(0, 31));
    QCOMPARE(overLabel.image, dragImage);
    QCOMPARE(overSpeakers.image, dropImage);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestSoundPage::closingMidDragRestoresThePointer() {
    Fixture f;
    f.Show();
    f.Assign(2, "bell.wav");
    QWindow *win = f.dlg->windowHandle();
    QTest::mousePress(win, Qt::LeftButton, {}, InWindow(f.dlg->lbl_Sound[2], {10, 10}));
    // The bin is chosen because it would take this drop. If closing completed the drag instead of
    // giving it up, the name checked at the end would be gone.
    QTest::mouseMove(win, InWindow(f.dlg->img_Trash, {20, 20}));
    QVERIFY(f.dlg->PageDrag->Dragging());
    f.dlg->accept();   // Enter while dragging
    QVERIFY(!f.dlg->PageDrag->Dragging());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(f.state.SoundName[2], QStringLiteral("bell"));
}

void TestSoundPage::captionsRebuiltOnEachShowing() {
    Fixture f;
    // Names as they may already stand in the state before the first showing. Event 1 loses its
    // ending, event 11 keeps it, and the 25 characters of event 5 are cut to 20 in the state too.
    f.state.SoundName[1] = "start.wav";
    f.state.SoundName[11] = "double.wav";
    f.state.SoundName[5] = QString(25, u'c');
    f.Show();
    QCOMPARE(f.dlg->lbl_Sound[1]->Caption(), QStringLiteral("start"));
    QCOMPARE(f.dlg->lbl_Sound[11]->Caption(), QStringLiteral("double.wav"));
    QCOMPARE(f.dlg->lbl_Sound[5]->Caption(), QString(20, u'c'));
    QCOMPARE(f.state.SoundName[5], QString(20, u'c'));
    // Event 2 has no name in the state, so showing the dialog must clear this caption and not
    // merely leave unnamed events alone.
    f.dlg->lbl_Sound[2]->setCaption("stale");
    f.state.SoundName[3] = "fresh";
    f.Reshow();
    QVERIFY(f.dlg->lbl_Sound[2]->Caption().isEmpty());
    QCOMPARE(f.dlg->lbl_Sound[3]->Caption(), QStringLiteral("fresh"));
}

void TestSoundPage::soundOnOff() {
    Fixture f;
    f.state.SoundOn = true;
    f.Show();
    QVERIFY(f.dlg->rad_On->isChecked());
    // The state follows the click at once; the dialog needn't be accepted first.
    QTest::mouseClick(f.dlg->rad_Off, Qt::LeftButton);
    QVERIFY(!f.state.SoundOn);
    QTest::mouseClick(f.dlg->rad_On, Qt::LeftButton);
    QVERIFY(f.state.SoundOn);
}

void TestSoundPage::withoutWaveOutput() {
    Fixture f(false);
    QVERIFY(f.dlg->rad_Off->isChecked());   // from creation on, before any showing
    QVERIFY(!f.dlg->rad_On->isEnabled());
    QVERIFY(!f.dlg->popPlay->isEnabled());
    QVERIFY(f.dlg->popDelete->isEnabled());
    QCOMPARE(f.dlg->grp_sound->toolTip(), QStringLiteral("This System is Incapable of Playing WAV Files"));
    f.Show();
    // "On" looks disabled: its caption in the disabled palette's grey, well lighter than
    // the black of "Off" and well darker than the dialog's face.
    const int face = qGray(f.dlg->grp_sound->palette().color(QPalette::Window).rgb());
    const int grey = qGray(f.dlg->rad_On->palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    const int on = qGray(CaptionInk(f.dlg->rad_On)), off = qGray(CaptionInk(f.dlg->rad_Off));
    // Brightness runs from 0 for black to 255 for white. "Off" must be almost black, "On" within 8
    // of the palette's grey and at least 48 from both the black and the face. With off 0, grey 120
    // and face 240, an "On" of 120 passes.
    QVERIFY2(off <= 8 && std::abs(on - grey) <= 8 && on - off >= 48 && face - on >= 48,
             qPrintable(QStringLiteral("off %1, on %2, grey %3, face %4").arg(off).arg(on).arg(grey).arg(face)));
    // A disabled button ignores the click, so the sound stays off.
    QTest::mouseClick(f.dlg->rad_On, Qt::LeftButton);
    QVERIFY(!f.state.SoundOn);
    // Assigning and the speaker still work.
    f.Assign(1, "bell.wav");
    QCOMPARE(f.state.SoundName[1], QStringLiteral("bell"));
    f.dlg->SpeakerDragDrop(f.dlg->lbl_Sound[1]);
    QCOMPARE(f.output.plays.size(), std::size_t(1));
}

// Supplies main() with an application object, which widgets need. The moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSoundPage)
#include "test_soundpage.moc"
