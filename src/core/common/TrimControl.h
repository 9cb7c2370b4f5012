#pragma once

#include <QString>
#include <QStringView>

// Removes every leading and trailing character up to U+0020 (blanks, tabs, control characters).
// Unlike QString::trimmed it keeps other Unicode spaces, which belong to a text.
// Returns a view into `text`, so the text must outlive it.
QStringView trimControl(QStringView text);
