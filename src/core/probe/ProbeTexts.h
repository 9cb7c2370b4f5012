#pragma once

#include "core/probe/ProbeTypes.h"

class MessageCatalog;

// The words shown for a probe result, from the message catalog.
namespace ProbeTexts {

// The outcome: "OK", or why there is no value.
QString statusText(const ProbeResult &result, const MessageCatalog &catalog);
// The findings beside the value, joined by "; ", empty when there are none.
QString findingsText(const ProbeResult &result, const MessageCatalog &catalog);

} // namespace ProbeTexts
