#include "app/translate.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "app/catalogs.h"

namespace {

const catalog* current = nullptr;

// The model knows no languages: its errors are translated where the error box shows them.
[[maybe_unused]] constexpr const char* model_errors[] = {
    tr_later("Неверная размерность"),
    tr_later("Неверный номер слоя"),
};

// A compiled catalog, as msgfmt writes it: the originals' table sorted by their bytes, and the
// translations' table in the same order, each entry a length and an offset of a string that ends
// in a zero byte.
std::uint32_t word(const catalog& c, std::uint32_t offset) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) {
        value = value << 8 | c.data[offset + static_cast<std::uint32_t>(k)];
    }
    return value;
}

const char* string_at(const catalog& c, std::uint32_t table, std::uint32_t index) {
    return reinterpret_cast<const char*>(c.data + word(c, table + 8 * index + 4));
}

const char* look_up(const catalog& c, const char* original) {
    const std::uint32_t count = word(c, 8);
    const std::uint32_t originals = word(c, 12);
    const std::uint32_t translations = word(c, 16);
    std::uint32_t low = 0;
    std::uint32_t high = count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(string_at(c, originals, middle), original);
        if (order == 0) {
            return string_at(c, translations, middle);
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return nullptr;
}

const catalog* catalog_of(const std::string& code) {
    for (const catalog& c : catalogs) {
        if (code == c.language) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace

const char* tr(const char* russian) {
    if (current == nullptr || *russian == '\0') {
        return russian;
    }
    const char* translated = look_up(*current, russian);
    return translated != nullptr && *translated != '\0' ? translated : russian;
}

std::vector<std::string> catalog_languages() {
    std::vector<std::string> codes;
    for (const catalog& c : catalogs) {
        codes.emplace_back(c.language);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string choose_language(const std::vector<std::string>& preferred) {
    for (const std::string& asked : preferred) {
        // The language and region, without an encoding or a variant: "de_AT" of "de-AT.UTF-8@euro".
        std::string code = asked.substr(0, asked.find_first_of(".@"));
        if (code == "C" || code == "POSIX") {
            return "ru";
        }
        std::replace(code.begin(), code.end(), '-', '_');
        const std::size_t region = code.find('_');
        for (std::size_t k = 0; k < code.size(); ++k) {
            const auto letter = static_cast<unsigned char>(code[k]);
            code[k] = static_cast<char>(k < region ? std::tolower(letter) : std::toupper(letter));
        }
        const std::string language = code.substr(0, region);
        if (language == "ru") {
            return "ru";
        }
        if (catalog_of(code) != nullptr) {
            return code;
        }
        if (catalog_of(language) != nullptr) {
            return language;
        }
    }
    return "ru";
}

void use_language(const std::string& code) {
    current = catalog_of(code);
}

std::string current_language() {
    return current != nullptr ? current->language : "ru";
}
