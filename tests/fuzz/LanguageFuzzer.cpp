/*
 * Applies arbitrary bytes as a language file over the default texts and aborts if the catalog's
 * message count ever differs from Msg::Count.
 */
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    catalog.applyLanguageFile(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (catalog.count() != Msg::Count)
        std::abort();
    return 0;
}
