// SPDX-License-Identifier: GPL-3.0-or-later
// The hourglass cursor for the length of a scope.
#pragma once

#include <QApplication>

class WaitCursor
{
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
