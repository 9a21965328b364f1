// SPDX-License-Identifier: GPL-3.0-or-later
// TLabel3d: defaults, nested frames, indent, vertical placement, accelerators, the
// disabled colour, and no repaint for an unchanged value.
#include "Label3d.h"
#include "Probe.h"

#include <QFontMetrics>
#include <QTest>
#include <cmath>
#include <functional>

using namespace quillmoor;
using quillmoor::test::PaintsDuring;

namespace {

// Every ink check hangs on this value: InkRows and LeftInk count a pixel as ink as soon as it
// differs from the background, so a frame or text colour equal to it would go unnoticed.
constexpr TColor Back = 0x4488AA;   // a background no palette colour matches

// Sized in pixels, not points, so line heights and advances don't shift with the screen's logical
// DPI.
QFont TestFont(int pixels = 13, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Rows (top to bottom) holding any pixel other than the background, inside `area`.
QList<int> InkRows(const QImage &img, QRgb background, QRect area) {
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    QList<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) != background) {
                rows << y;
                // One ink pixel settles the row, so a row is listed once and the result stays in
                // ascending order.
                break;
            }
    return rows;
}

// Goes column by column, so the first hit is the leftmost ink; -1 means the area is blank. Frame
// pixels count as ink too, so the caller must pass an area that leaves them out.
int LeftInk(const QImage &img, QRgb background, QRect area) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (img.pixel(x, y) != background) return x;
    return -1;
}

// grab() renders the widget even if it was never shown, so most tests here need no visible window.
// RGB32 makes the pixels opaque, which lets them be compared directly with QRgb values.
QImage Grab(QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

// QTest calls init before and cleanup after each test function, and again for each data row, so
// settings made on the label in one case can't leak into the next. The tests set properties on
// that label, grab it into an image and compare pixels, taking the expected colours from the
// label's palette and the expected sizes from its font metrics.
class TestLabel3d : public QObject {
    Q_OBJECT

    QWidget *window = nullptr;
    // Owned by window as its child; it must not be deleted on its own.
    TLabel3d *label = nullptr;

    // Reads the Normal group by name, so the answer stays the same after the label is disabled.
    QRgb shadow() const { return label->palette().color(QPalette::Normal, QPalette::Dark).rgb(); }
    QRgb highlight() const { return label->palette().color(QPalette::Normal, QPalette::Light).rgb(); }

private slots:
    void init() {
        window = new QWidget;
        window->resize(300, 120);
        label = new TLabel3d(window);
        // The 30 x 20 size matters to frames(), where a row expects exactly ten rings to use up
        // the height.
        label->setGeometry(10, 10, 30, 20);
        label->setFont(TestFont());
        label->setColor(Back);
    }
    // Deleting the window deletes the label with it. QTest runs this after a failed check too.
    void cleanup() { delete window; }

    // Uses a label of its own because init has already changed the font and colour of the shared
    // one.
    void defaults() {
        TLabel3d fresh;
        QCOMPARE(fresh.BevelInner(), TLabelBevel::bvNone);
        QCOMPARE(fresh.BevelOuter(), TLabelBevel::bvNone);
        QCOMPARE(fresh.BevelWidth(), 1);
        QCOMPARE(fresh.BorderColor(), clBlack);
        QCOMPARE(fresh.BorderStyle(), TBorderStyle::bsNone);
        QCOMPARE(fresh.BorderWidth(), 1);
        QCOMPARE(fresh.CaptionAlign(), TCaptionAlign::taCenter);
        QCOMPARE(fresh.CaptionIndent(), 0);
        QVERIFY(!TLabel3d::AutoSize());
        QVERIFY(fresh.ShowAccelChar());
        QVERIFY(!fresh.Transparent());
        QVERIFY(!fresh.WordWrap());
        QVERIFY(fresh.ParentColor());
        QCOMPARE(fresh.Alignment(), Qt::AlignLeft);
    }

    // rings: one letter per one-pixel ring from the outside in: b border, L lowered
    // bevel, R raised bevel. Inside them the background is untouched.
    void frames_data() {
        QTest::addColumn<int>("borderWidth");   // 0 = BorderStyle none
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<int>("bevelWidth");
        QTest::addColumn<QString>("rings");
        const int none = int(TLabelBevel::bvNone), low = int(TLabelBevel::bvLowered),
                  raised = int(TLabelBevel::bvRaised);
        QTest::newRow("nothing") << 0 << none << none << 1 << "";
        QTest::newRow("outer lowered") << 0 << low << none << 1 << "L";
        QTest::newRow("outer raised") << 0 << raised << none << 1 << "R";
        QTest::newRow("inner lowered alone") << 0 << none << low << 1 << "L";
        QTest::newRow("bevels two wide") << 0 << raised << low << 2 << "RRLL";
        QTest::newRow("border, outer, inner") << 2 << raised << low << 1 << "bbRL";
        QTest::newRow("border only") << 1 << none << none << 1 << "b";
        // The width is the largest int, so adding to it or doubling it would overflow. The label
        // is 20 pixels high, so ten rings from each side meet in the middle and the expected
        // string stops at ten letters.
        QTest::newRow("bevel wider than the label") << 0 << low << none << 2147483647
                                                    << QString(10, QLatin1Char('L'));
    }
    void frames() {
        QFETCH(int, borderWidth);
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(int, bevelWidth);
        QFETCH(QString, rings);
        constexpr TColor border = 0x0000FF;
        // With 0 the border properties keep their defaults, whose style is bsNone.
        if (borderWidth > 0) {
            label->setBorderStyle(TBorderStyle::bsSingle);
            label->setBorderWidth(borderWidth);
            label->setBorderColor(border);
        }
        label->setBevelOuter(TLabelBevel(outer));
        label->setBevelInner(TLabelBevel(inner));
        label->setBevelWidth(bevelWidth);
        const QImage img = Grab(*label);
        const int w = img.width(), h = img.height();
        auto expected = [&](QChar ring, bool topOrLeft) -> QRgb {
            if (ring == u'b') return ToQRgb(border);
            const bool lowered = ring == u'L';
            // Lowered has shadow at the top and left and highlight at the bottom and right; raised
            // is the reverse. For 'R' at the top, false == true fails and gives highlight; at the
            // bottom, false == false holds and gives shadow.
            return lowered == topOrLeft ? shadow() : highlight();
        };
        for (int i = 0; i < rings.size(); ++i) {
            const QRgb top = expected(rings[i], true), bottom = expected(rings[i], false);
            // Ring i lies i pixels in from each edge: in the 30 x 20 label, ring 1 has l = 1, t =
            // 1, r = 28, b = 18.
            const int l = i, t = i, r = w - 1 - i, b = h - 1 - i;
            // The top row and left column stop one pixel short, while the right column and bottom
            // row run their full length. The top-right and bottom-left corners therefore belong to
            // the bottom and right colour.
            for (int x = l; x < r; ++x) QCOMPARE(img.pixel(x, t), top);      // top row
            for (int y = t; y < b; ++y) QCOMPARE(img.pixel(l, y), top);      // left column
            for (int y = t; y <= b; ++y) QCOMPARE(img.pixel(r, y), bottom);  // right column
            for (int x = l; x <= r; ++x) QCOMPARE(img.pixel(x, b), bottom);  // bottom row
        }
        const int n = int(rings.size());
        // With ten rings in a height of 20 this runs from 10 to below 10, so nothing is left to
        // check.
        for (int y = n; y < h - n; ++y)
            for (int x = n; x < w - n; ++x) QCOMPARE(img.pixel(x, y), ToQRgb(Back));
        if (2 * n < h) QCOMPARE(label->CaptionRect().left(), n);   // else no room is left
    }

    // A transparent label leaves its parent's background; an opaque one fills with its
    // parent's colour unless given one of its own.
    void background_data() {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("ownColor");
        QTest::addColumn<bool>("showsOwn");
        QTest::newRow("opaque, parent colour") << false << false << false;
        QTest::newRow("opaque, own colour") << false << true << true;
        QTest::newRow("transparent, own colour") << true << true << false;
    }
    void background() {
        QFETCH(bool, transparent);
        QFETCH(bool, ownColor);
        QFETCH(bool, showsOwn);
        constexpr TColor parent = 0x00C000, own = 0x0000C0;
        SetPanelColorOf(*window, parent);
        // Undoes the colour of its own that init gave the label; the rows without ownColor depend
        // on this.
        label->setParentColor(true);
        if (ownColor) label->setColor(own);
        label->setTransparent(transparent);
        label->setBevelOuter(TLabelBevel::bvLowered);
        // Grabs the window, not the label, because what shows through a transparent label is
        // painted by the parent. The label's position must then be added to the coordinates.
        const QImage img = Grab(*window);
        // Five pixels in is clear of the one-pixel bevel, and no caption is set that could cover
        // the point.
        QCOMPARE(img.pixel(label->x() + 5, label->y() + 5), ToQRgb(showsOwn ? own : parent));
        QCOMPARE(img.pixel(label->x(), label->y()), shadow());   // the frame is drawn either way
    }

    // CaptionIndent moves the caption right by whole widths of a space.
    void indent() {
        label->setGeometry(10, 10, 120, 20);
        label->setBevelOuter(TLabelBevel::bvLowered);
        label->setCaption(QStringLiteral("H"));
        const int space = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' '));
        QVERIFY(space > 0);
        // The 120 x 20 label without its one-pixel bevel, which LeftInk would otherwise take for
        // the letter.
        const QRect inside(1, 1, 118, 18);
        const int at0 = LeftInk(Grab(*label), ToQRgb(Back), inside);
        // The lower bound also catches -1, the result when no letter was drawn.
        QVERIFY(at0 >= 1 && at0 < 1 + space);
        for (int n : {1, 3}) {
            label->setCaptionIndent(std::uint8_t(n));
            // Measured against the unindented position, so the blank margin within the letter H
            // cancels out. With a space 4 pixels wide, an indent of 3 must move the ink by 12.
            QCOMPARE(LeftInk(Grab(*label), ToQRgb(Back), inside) - at0, n * space);
        }
    }

    // A centred or bottom caption gets a rectangle exactly one line high (top rounded
    // down, also when the label is lower than a line); a top caption the whole height.
    void captionRect_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("frames");   // width of an outer lowered bevel, 0 = none
        QTest::newRow("top") << 40 << int(TCaptionAlign::taTop) << 0;
        QTest::newRow("top in a frame") << 40 << int(TCaptionAlign::taTop) << 2;
        QTest::newRow("bottom") << 40 << int(TCaptionAlign::taBottom) << 0;
        QTest::newRow("bottom in a frame") << 40 << int(TCaptionAlign::taBottom) << 2;
        QTest::newRow("centre") << 40 << int(TCaptionAlign::taCenter) << 0;
        QTest::newRow("centre, odd") << 41 << int(TCaptionAlign::taCenter) << 0;
        QTest::newRow("centre in a frame") << 17 << int(TCaptionAlign::taCenter) << 1;
        QTest::newRow("centre, lower than a line") << 10 << int(TCaptionAlign::taCenter) << 0;
    }
    void captionRect() {
        QFETCH(int, height);
        QFETCH(int, align);
        QFETCH(int, frames);
        label->setGeometry(10, 10, 71, height);
        label->setCaptionAlign(TCaptionAlign(align));
        if (frames > 0) {
            label->setBevelOuter(TLabelBevel::bvLowered);
            label->setBevelWidth(frames);
        }
        const int h = QFontMetrics(label->font()).height();
        // At height 40 in a frame of 2, top is 2 and bottom 38, so a top caption gets 36 rows.
        const int top = frames, bottom = height - frames;   // bottom edge exclusive
        int wantTop = top, wantHeight = bottom - top;
        if (TCaptionAlign(align) == TCaptionAlign::taBottom) {
            wantTop = bottom - h;
            wantHeight = h;
        } else if (TCaptionAlign(align) == TCaptionAlign::taCenter) {
            // Integer division would round a negative value towards zero. If a line is 15 high in
            // a label of 10, (0 + 10 - 15) / 2.0 is -2.5 and floor gives -3, where integer
            // division gives -2.
            wantTop = int(std::floor((top + bottom - h) / 2.0));
            wantHeight = h;
        }
        const QRect r = label->CaptionRect();
        QCOMPARE(r.top(), wantTop);
        QCOMPARE(r.height(), wantHeight);
        QCOMPARE(r.left(), frames);
        // QRect::right() is the last column inside, so 71 columns end at 70 before the frame is
        // taken off.
        QCOMPARE(r.right(), 70 - frames);
    }

    // A caption that wraps shows only its first line when centred or at the bottom.
    void wrappedCaption_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("top shows more lines") << int(TCaptionAlign::taTop) << false;
        QTest::newRow("centre shows one") << int(TCaptionAlign::taCenter) << true;
        QTest::newRow("bottom shows one") << int(TCaptionAlign::taBottom) << true;
    }
    void wrappedCaption() {
        QFETCH(int, align);
        QFETCH(bool, oneLine);
        // Narrow enough to break the three words over several lines, and high enough to show more
        // than one of them.
        label->setGeometry(10, 10, 60, 70);
        label->setCaption(QStringLiteral("Alpha Beta Gamma"));
        label->setWordWrap(false);   // lines are broken all the same
        label->setCaptionAlign(TCaptionAlign(align));
        const QRect r = label->CaptionRect();
        const QList<int> rows = InkRows(Grab(*label), ToQRgb(Back), label->rect());
        QVERIFY(!rows.isEmpty());
        // Ink outside the caption rectangle would mean that the lines beyond the first were not
        // clipped away.
        QVERIFY(rows.first() >= r.top());
        QVERIFY(rows.last() <= r.bottom());
        const int h = QFontMetrics(label->font()).height();
        // The ink of a single line spans fewer rows than the line height; a second line pushes the
        // distance to the line height or beyond.
        QCOMPARE(rows.last() - rows.first() < h, oneLine);
    }

    // "&" underlines the next character, "&&" is one "&"; without ShowAccelChar an "&"
    // is an ordinary character.
    void accelerator() {
        label->setGeometry(10, 10, 100, 20);
        label->setCaptionAlign(TCaptionAlign::taTop);
        // Sets both properties on each call, so no image depends on the one rendered before it.
        auto render = [&](const QString &caption, bool accel) {
            label->setCaption(caption);
            label->setShowAccelChar(accel);
            return Grab(*label);
        };
        const QImage plain = render(QStringLiteral("Kings"), true);
        const QImage underlined = render(QStringLiteral("&Kings"), true);
        QVERIFY(plain != underlined);
        // The caption is at the top of an unframed label, so its baseline lies one ascent below
        // row 0.
        const int baseline = QFontMetrics(label->font()).ascent();
        for (int y = 0; y < baseline; ++y)   // only below the baseline: the underline
            for (int x = 0; x < plain.width(); ++x)
                QCOMPARE(underlined.pixel(x, y), plain.pixel(x, y));
        const QImage literal = render(QStringLiteral("&Kings"), false);
        QVERIFY(literal != plain);
        // Both must come out as a visible "&" followed by the word, one by switching accelerators
        // off, the other by doubling the character.
        QCOMPARE(literal, render(QStringLiteral("&&Kings"), true));
    }

    // A disabled label writes in the button-shadow colour instead of the font's.
    void disabledColour() {
        label->setGeometry(10, 10, 100, 30);
        // Large bold strokes have pixels that are fully covered. Thin smoothed strokes could hold
        // only blends with the background, and holds() looks for an exact colour.
        label->setFont(TestFont(24, true));
        label->setCaption(QStringLiteral("WM"));
        auto holds = [](const QImage &img, QRgb c) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) == c) return true;
            return false;
        };
        // Must be read while the label is still enabled, since palette() answers for the widget's
        // current state.
        const QRgb text = label->palette().color(QPalette::WindowText).rgb();
        const QImage enabled = Grab(*label);
        QVERIFY(holds(enabled, text));
        label->setEnabled(false);
        const QImage disabled = Grab(*label);
        QVERIFY(holds(disabled, shadow()));
        QVERIFY(!holds(disabled, text));
    }

    // Only the first 255 characters of a caption are drawn.
    void longCaption() {
        // Wide enough that the narrow letters and what follows them are not cut off by the label's
        // edge instead of the limit.
        label->setGeometry(0, 0, 1500, 20);
        label->setCaptionAlign(TCaptionAlign::taTop);
        const QString first(255, QLatin1Char('i'));
        label->setCaption(first);
        const QImage shown = Grab(*label);
        label->setCaption(first + QStringLiteral("WWW"));
        QCOMPARE(Grab(*label), shown);
        // The first W is now character 255 and must be drawn. Together with the check above, this
        // pins the limit from both sides.
        label->setCaption(first.left(254) + QStringLiteral("WWW"));
        QVERIFY(Grab(*label) != shown);
    }

    // Every setter repaints on a new value and does nothing on the current one.
    void setterRepaints() {
        // Qt sends paint events only to visible widgets, so without this no setter would seem to
        // repaint.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Each value differs from what init or the defaults left, otherwise the first call would
        // count as unchanged. The changes pile up on one label, so an entry added here must also
        // differ from what earlier entries set.
        const std::vector<std::pair<const char *, std::function<void(TLabel3d &)>>> changes = {
            {"BevelInner", [](TLabel3d &l) { l.setBevelInner(TLabelBevel::bvRaised); }},
            {"BevelOuter", [](TLabel3d &l) { l.setBevelOuter(TLabelBevel::bvLowered); }},
            {"BevelWidth", [](TLabel3d &l) { l.setBevelWidth(3); }},
            {"BorderColor", [](TLabel3d &l) { l.setBorderColor(0x123456); }},
            {"BorderStyle", [](TLabel3d &l) { l.setBorderStyle(TBorderStyle::bsSingle); }},
            {"BorderWidth", [](TLabel3d &l) { l.setBorderWidth(4); }},
            {"CaptionAlign", [](TLabel3d &l) { l.setCaptionAlign(TCaptionAlign::taBottom); }},
            {"CaptionIndent", [](TLabel3d &l) { l.setCaptionIndent(2); }},
            {"Caption", [](TLabel3d &l) { l.setCaption(QStringLiteral("Aces")); }},
            {"Color", [](TLabel3d &l) { l.setColor(0x654321); }},
            {"Transparent", [](TLabel3d &l) { l.setTransparent(true); }},
            {"ShowAccelChar", [](TLabel3d &l) { l.setShowAccelChar(false); }},
            {"Alignment", [](TLabel3d &l) { l.setAlignment(Qt::AlignRight); }},
        };
        for (const auto &[name, set] : changes) {
            // The same setter runs twice: the first call brings a new value, the second repeats
            // it. The name is the failure message and tells which setter broke the rule.
            QVERIFY2(PaintsDuring(*label, [&] { set(*label); }) > 0, name);
            QVERIFY2(PaintsDuring(*label, [&] { set(*label); }) == 0, name);
        }
    }

private:
    // Not a slot, so QTest doesn't run it as a test. The palette is changed in a copy and has to
    // be set back to take effect.
    static void SetPanelColorOf(QWidget &w, TColor c) {
        QPalette p = w.palette();
        p.setColor(w.backgroundRole(), ToQColor(c));
        w.setPalette(p);
        w.setAutoFillBackground(true);
    }
};

// Creates the application object that widgets need before any test runs. The moc include has to
// follow because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestLabel3d)
#include "test_label3d.moc"
