// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drives the running window as the user does, for the Qt tests and the benchmarks.

#include <QTest>

#include "ui/form1.h"
#include "ui/up_down.h"

namespace test {

// A left click in the middle of one arrow of the spin control.
inline void clickArrow(TForm1& form, ui::UpDown::Button button) {
  QTest::mouseClick(form.UpDown1, Qt::LeftButton, Qt::NoModifier,
                    form.UpDown1->arrowRect(button).center());
}

}  // namespace test
