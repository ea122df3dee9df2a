#pragma once
// The catalogs compiled into the program: one per po/*.po, generated at build time from msgfmt's
// output.

#include <cstddef>
#include <span>

struct catalog {
    const char* language;      // the .po file's name: "de", "en", "uk"
    const unsigned char* data; // the compiled catalog (.mo)
    std::size_t size;
};

extern const std::span<const catalog> catalogs;
