// SPDX-License-Identifier: GPL-3.0-or-later
// The save made when the toolkit is about to end the program: only ever on the GUI thread,
// once, and finished before the thread that asked for it goes on to end the program.
#include "GuiThreadSave.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace quillmoor;
using namespace std::chrono_literals;

namespace {

struct SaveLog {
    std::atomic<int> saves{0};
    std::atomic<int> offGuiThread{0};
    void Saved() {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++offGuiThread;
        ++saves;
    }
};

TEST(GuiThreadSave, AsksFromOtherThreadsAreSavedOnceOnTheGuiThreadBeforeTheyReturn) {
    SaveLog log;
    // The GUI thread keeps changing the game while the others ask.
    std::vector<int> game(64, 0);
    TGuiThreadSave save([&] {
        log.Saved();
        std::vector<int> copy = game;   // what a save reads
        (void)copy;
    });
    QTimer play;
    QObject::connect(&play, &QTimer::timeout, [&] { for (int &c : game) ++c; });
    play.start(0);

    constexpr int Threads = 4;
    std::atomic<int> finished{0}, savedBeforeReturn{0}, told{0};
    QEventLoop loop;
    std::vector<std::thread> askers;
    for (int i = 0; i < Threads; ++i) {
        askers.emplace_back([&] {
            if (save.SaveNow(60s)) ++told;
            if (log.saves == 1) ++savedBeforeReturn;
            if (++finished == Threads) QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    }
    loop.exec();
    for (std::thread &t : askers) t.join();

    EXPECT_EQ(log.saves, 1);
    EXPECT_EQ(log.offGuiThread, 0);
    EXPECT_EQ(told, Threads);
    EXPECT_EQ(savedBeforeReturn, Threads);
    EXPECT_TRUE(save.SaveNow(0ms));   // the GUI thread's own ask: already made
    EXPECT_EQ(log.saves, 1);
}

TEST(GuiThreadSave, OnTheGuiThreadItIsMadeAtOnceAndNotAgainFromInside) {
    SaveLog log;
    bool askedInside = true;
    TGuiThreadSave *self = nullptr;
    TGuiThreadSave save([&] {
        log.Saved();
        askedInside = self->SaveNow(0ms);   // the save's own work asks again
    });
    self = &save;
    EXPECT_TRUE(save.SaveNow(0ms));
    EXPECT_EQ(log.saves, 1);
    EXPECT_FALSE(askedInside);
    EXPECT_TRUE(save.SaveNow(0ms));
    EXPECT_EQ(log.saves, 1);
}

// A thread that finds the GUI thread busy elsewhere (here: waiting for that very thread)
// gives up; the save is then never made, so that no end of the program cuts it short.
TEST(GuiThreadSave, GivenUpWhenTheGuiThreadDoesNotComeIsNeverMade) {
    SaveLog log;
    TGuiThreadSave save([&] { log.Saved(); });
    bool told = true;
    std::thread asker([&] { told = save.SaveNow(20ms); });
    asker.join();   // the GUI thread runs no messages meanwhile
    EXPECT_FALSE(told);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(save.SaveNow(0ms));
    EXPECT_EQ(log.saves, 0);
}

// A save under way on the GUI thread is waited for however long it takes, never given up.
TEST(GuiThreadSave, ASaveUnderWayIsWaitedForPastThePatience) {
    SaveLog log;
    std::thread asker;
    std::atomic<bool> told{false};
    TGuiThreadSave *self = nullptr;
    TGuiThreadSave save([&] {
        asker = std::thread([&] { told = self->SaveNow(0ms); });
        std::this_thread::sleep_for(50ms);   // a slow disk
        log.Saved();
    });
    self = &save;
    EXPECT_TRUE(save.SaveNow(0ms));
    asker.join();
    EXPECT_TRUE(told);
    EXPECT_EQ(log.saves, 1);
}

}  // namespace
