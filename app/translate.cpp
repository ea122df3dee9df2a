#include "app/translate.h"

// Russian only for now: every text is shown as it is written.
const char* tr(const char* russian) {
    return russian;
}
