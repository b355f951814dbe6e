// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small behaviours that make the window usable without a mouse and on small screens, each
// attached to existing widgets without changing how they look.

#include <QRect>
#include <initializer_list>

class QAbstractButton;
class QObject;
class QRadioButton;
class QAbstractScrollArea;
class QScrollArea;
class QScrollBar;
class QWidget;

namespace ui {

// Of each group of radio buttons only the checked one is a tab stop, always; the others still
// take the focus from a click. The rule lives as long as `owner`.
void keepCheckedRadioButtonsAsTabStops(QObject* owner,
                                       std::initializer_list<QRadioButton*> buttons);

// Enter and Return press the focused button as Space does, without making it a default
// button: a button that does not have the focus never sees the key.
void pressOnEnter(QAbstractButton* button);

// In a view that scrolls only sideways, the vertical wheel scrolls it sideways (turning the
// wheel down moves towards the right end) while the view has nothing to scroll vertically.
void scrollSidewaysByWheel(QAbstractScrollArea* area);

// Whenever the keyboard, or the program on the user's behalf, moves the focus to a control
// inside `area`, the area scrolls that control into view. A focus that follows a mouse click
// or the activation of the window scrolls nothing.
void keepFocusInView(QScrollArea* area);

// While the horizontal scroll bar `bar` has the focus, Right and Page Down move towards its
// end, Left and Page Up towards its start, Home and End to its ends. (A scroll bar's own keys
// are inverted, for the sake of vertical ones; its wheel stays as it is.)
void moveSidewaysByKeys(QScrollBar* bar);

// Keys that no control uses scroll `area`: Page Up and Page Down, which a scroll area takes
// itself; Up and Down, also on a push button, which would otherwise keep them; Home and End
// (also with Ctrl) to its top and its bottom.
void scrollByUnusedKeys(QScrollArea* area);

// The focus cue (the focused control's dotted frame) shows from the first key the user presses
// in `window`, as desktop platforms do: a window opened and used with the mouse shows none,
// and a keyboard user sees where a key will act before it acts.
void showFocusCueOnceKeysAreUsed(QWidget* window);

// `wanted` made to lie inside `area`: no larger than the area, and moved no further than it
// must be to lie inside it.
QRect fitWithin(const QRect& wanted, const QRect& area);

}  // namespace ui
