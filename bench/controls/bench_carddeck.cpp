// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a card control against drawing its already-decoded picture with QPainter.
// Target: a card paints in at most twice the time of the plain drawImage.
#include "Carddeck.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace quillmoor;

namespace {

constexpr double Target = 2.0;

// A mix of what the table shows: faces, a tinted face, backs, the joker.
struct Shown {
    TCardNum num;
    TCardBack back;
    TColor color;
};
const std::vector<Shown> Cards = {
    {1, 8, clWhite},  {13, 8, clWhite}, {25, 8, clWhite}, {38, 8, 0x80FFFF},
    {52, 8, clWhite}, {0, 8, clWhite},  {0, 3, clWhite},  {53, 6, clWhite},
};

// The pictures as QImage decodes them from the resources, and the same converted to
// the 32-bit format that draws fastest; the card is measured against both.
std::vector<QImage> Decoded(bool rgb32) {
    std::vector<QImage> pictures;
    for (const Shown &c : Cards) {
        QImage img(QStringLiteral(":/") + CardPictureName(c.num, c.back));
        pictures.push_back(rgb32 ? img.convertToFormat(QImage::Format_RGB32) : img);
    }
    return pictures;
}

void DrawImage(benchmark::State &state, bool rgb32) {
    const std::vector<QImage> pictures = Decoded(rgb32);
    QImage target(CardWidth, CardHeight, QImage::Format_ARGB32_Premultiplied);
    std::size_t i = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, pictures[i++ % pictures.size()]);
    }
    benchmark::DoNotOptimize(target.constBits());
}

void BM_DrawDecodedImage(benchmark::State &state) { DrawImage(state, false); }
void BM_DrawImageRGB32(benchmark::State &state) { DrawImage(state, true); }

// The cards of the mix on a panel, as the table shows them.
struct Table {
    QWidget panel;
    std::vector<std::unique_ptr<TCarddeck>> cards;
    Table() {
        SetPanelColor(panel, clSilver);
        for (const Shown &c : Cards) {
            auto card = std::make_unique<TCarddeck>(&panel);
            card->setCardBack(c.back);
            card->setCardNum(c.num);
            card->setCardColor(c.color);
            cards.push_back(std::move(card));
        }
    }
};

// The card's own painting, onto a painter of the same kind of target.
void BM_PaintCard(benchmark::State &state) {
    Table table;
    QImage target(CardWidth, CardHeight, QImage::Format_ARGB32_Premultiplied);
    std::size_t i = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        table.cards[i++ % table.cards.size()]->Paint(painter);
    }
    benchmark::DoNotOptimize(target.constBits());
}

// The same through Qt's widget painting (a paint event), which adds a fixed cost of its
// own; an empty widget shows how much.
void BM_RenderCard(benchmark::State &state) {
    Table table;
    QImage target(CardWidth, CardHeight, QImage::Format_ARGB32_Premultiplied);
    std::size_t i = 0;
    for (auto _ : state)
        table.cards[i++ % table.cards.size()]->render(&target, {}, {}, QWidget::RenderFlags());
    benchmark::DoNotOptimize(target.constBits());
}

class Empty : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter painter(this); }
};

void BM_RenderEmptyWidget(benchmark::State &state) {
    Empty widget;
    widget.setAttribute(Qt::WA_OpaquePaintEvent);
    widget.resize(CardWidth, CardHeight);
    QImage target(CardWidth, CardHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) widget.render(&target, {}, {}, QWidget::RenderFlags());
    benchmark::DoNotOptimize(target.constBits());
}

BENCHMARK(BM_DrawDecodedImage);
BENCHMARK(BM_DrawImageRGB32);
BENCHMARK(BM_PaintCard);
BENCHMARK(BM_RenderCard);
BENCHMARK(BM_RenderEmptyWidget);

// Keeps each benchmark's time per iteration for the ratio printed at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            ns[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                       (run.time_unit == benchmark::kMicrosecond ? 1000.0 : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const Reporter &r, const char *card, const char *baseline, bool target) {
    const double ratio = r.ns.at(card) / r.ns.at(baseline);
    std::printf("%s / %s = %.2f", card + 3, baseline + 3, ratio);
    if (target)
        std::printf(" (target <= %.1f): %s", Target,
                    ratio <= Target ? "PASS, within target" : "FAIL, over target");
    std::printf("\n");
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.ns.size() == 5) {
        // The target: the card's painting against the fastest plain drawImage.
        PrintRatio(reporter, "BM_PaintCard", "BM_DrawImageRGB32", true);
        PrintRatio(reporter, "BM_PaintCard", "BM_DrawDecodedImage", true);
        PrintRatio(reporter, "BM_RenderCard", "BM_DrawDecodedImage", false);
        PrintRatio(reporter, "BM_RenderCard", "BM_DrawImageRGB32", false);
        std::printf("widget paint-event cost without any drawing: %.0f ns\n",
                    reporter.ns.at("BM_RenderEmptyWidget"));
    }
    benchmark::Shutdown();
    return 0;
}
