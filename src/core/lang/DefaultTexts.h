#pragma once

#include <QStringList>

// The English texts of the message catalog, index 0 to Msg::Count - 1.
const QStringList &defaultTexts();
