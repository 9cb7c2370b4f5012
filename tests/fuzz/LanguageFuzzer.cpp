#include "lang/MessageCatalog.h"
#include "lang/Msg.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MessageCatalog catalog;
    catalog.Set_Default_Lang();
    catalog.applyLanguageFile(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (catalog.count() != Msg::Count)
        std::abort();
    return 0;
}
