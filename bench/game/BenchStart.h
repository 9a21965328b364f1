// SPDX-License-Identifier: GPL-3.0-or-later
// The window benchmarks' start: a main window on a settings file in a folder of its own,
// without sound, its start-up answered with the player "Bench".
#pragma once

#include "Frmmain.h"
#include "Frmplay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace quillmoor::bench {

inline TMainServices BenchServices(const QTemporaryDir &dir) {
    TMainServices services;
    services.ProgramPath = dir.path() + "/quillmoor";
    services.WaveOutDevices = [] { return 0; };
    return services;
}

// Runs the start-up; the first game is dealt when it returns.
inline void StartAsBench(Tfrm_Main &w) {
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!w.frm_Player || !w.frm_Player->isVisible()) return;
        answer.stop();
        w.frm_Player->cmb_PlayerEdit->setText(QStringLiteral("Bench"));
        w.frm_Player->btn_OK->click();
    });
    answer.start();
    w.FormCreate();
}

}  // namespace quillmoor::bench
