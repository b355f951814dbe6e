// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/decimal_separator.h"

#include <QString>

std::string decimalSeparatorOf(const QLocale& locale) {
  const QString symbol = locale.decimalPoint();
  if (symbol.isEmpty()) {
    return ".";
  }
  // A character outside the basic plane takes two UTF-16 units.
  const qsizetype length = symbol.at(0).isHighSurrogate() && symbol.size() > 1 ? 2 : 1;
  return symbol.left(length).toStdString();
}
