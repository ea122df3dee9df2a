/*
 * Passes the widgets' texts through one program-wide translator function, or returns them
 * unchanged while it is null.
 */
#include "widgets/translation.h"

namespace {

TTranslator current = nullptr;

} // namespace

void set_translator(TTranslator translator) {
    current = translator;
}

const char* translated(const char* text) {
    return current != nullptr ? current(text) : text;
}
