#include "app/translate.h"

// Until the catalogs come, every text is shown in Russian as written.
const char* tr(const char* russian) {
    return russian;
}
