#pragma once

#include <QString>

// True for a name that stands for one entry inside a folder: not empty, not "." or "..", and free
// of separators. Names read from files must pass before they are joined to a folder path.
bool isPlainFileName(const QString &name);
