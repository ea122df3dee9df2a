/*
 * Copies a malloc'ed text into a string and frees it; null gives an empty string.
 */
#include <cstdlib>

#include "widgets/web/dom.h"

std::string dom_take(char* text) {
    std::string taken = text != nullptr ? text : "";
    std::free(text);
    return taken;
}
