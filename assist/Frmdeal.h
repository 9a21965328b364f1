// SPDX-License-Identifier: GPL-3.0-or-later
// "Select Deal...": asks for a deal number, 1 to 4294967295, so that a deal another
// player shared, or one a test names, can be dealt again.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillmoor {

class Tfrm_SelectDeal : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_SelectDeal(QWidget *parent);

    // The number typed, when it is one a deal can have.
    std::optional<std::uint32_t> Number() const;
    static std::optional<std::uint32_t> ParseNumber(const QString &text);

    QLabel *lbl_Deal = nullptr;
    QLineEdit *edt_Deal = nullptr;
    QPushButton *btn_OK = nullptr;
    QPushButton *btn_Cancel = nullptr;
};

}  // namespace quillmoor
