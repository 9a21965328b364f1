// SPDX-License-Identifier: GPL-3.0-or-later
// A tab control whose tabs are all the same width.
#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace quillmoor {

// Gives each tab the same width, whatever its caption, by overriding the width in the tab bar's
// size hint; TPageControl installs that bar.
class TFixedTabBar : public QTabBar {
public:
    TFixedTabBar(int tabWidth, QWidget *parent = nullptr) : QTabBar(parent), tabWidth_(tabWidth) {}

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(tabWidth_);
        return size;
    }
    // Without this the bar could squeeze tabs below the fixed width when space is short.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int tabWidth_;
};

class TPageControl : public QTabWidget {
public:
    TPageControl(int tabWidth, QWidget *parent = nullptr) : QTabWidget(parent) {
        // Qt requires the bar to be set before the first tab is added.
        setTabBar(new TFixedTabBar(tabWidth, this));
    }
};

}  // namespace quillmoor
