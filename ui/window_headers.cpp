// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The source of the window targets' precompiled Qt headers (ui/CMakeLists.txt): it needs none
// of its own.
