// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The decimal separator of the number texts, taken from the user's regional settings.

#include <QLocale>
#include <string>

// The first character of the locale's decimal symbol, UTF-8 encoded; "." when the locale
// has none.
std::string decimalSeparatorOf(const QLocale& locale);
