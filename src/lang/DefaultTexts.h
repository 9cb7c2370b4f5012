#pragma once

#include <QStringList>

// The 273 English texts of the message catalog, index 0 to 272.
const QStringList &defaultTexts();
