#include "app/textlocale.h"

#include <clocale>
#include <cstring>
#include <initializer_list>
#include <langinfo.h>

namespace sumstack::app {

void UseUtf8Characters()
{
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    // Every Debian system has C.UTF-8; older C libraries know it only as C.utf8.
    for (const char* name : { "C.UTF-8", "C.utf8" })
        if (std::setlocale(LC_CTYPE, name))
            return;
}

} // namespace sumstack::app
