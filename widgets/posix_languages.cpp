#include "widgets/posix_languages.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

// Whether the locale of the program's messages is the C locale, in which gettext passes LANGUAGE
// over: the C library names it "C" (some name it "POSIX"), also when the environment asks for a
// locale the system does not have.
bool messages_in_c_locale() {
    const char* name = std::setlocale(LC_MESSAGES, nullptr);
    return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

} // namespace

std::vector<std::string> posix_preferred_languages() {
    std::vector<std::string> languages;
    const char* list = std::getenv("LANGUAGE");
    if (list != nullptr && !messages_in_c_locale()) {
        const std::string text = list;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(':', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            if (end > start) {
                languages.push_back(text.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            languages.emplace_back(value);
            break;
        }
    }
    return languages;
}
