#pragma once
// The translations of a gettext catalog as its translators wrote them (po/LL.po), read apart from
// the program's compiled catalogs: each message's text and its translation, the strings of a
// message put together and their escapes read.

#include <fstream>
#include <map>
#include <string>

namespace po_file {

// The text of a quoted string of the file: "..." with \n, \t, \" and \\.
inline std::string unquoted(const std::string& line) {
    std::string text;
    const std::size_t first = line.find('"');
    const std::size_t last = line.rfind('"');
    for (std::size_t k = first + 1; k < last; ++k) {
        if (line[k] == '\\' && k + 1 < last) {
            const char e = line[++k];
            text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            text += line[k];
        }
    }
    return text;
}

// Message to translation, for every message with a translation; the header (the empty message)
// and fuzzy entries left out.
inline std::map<std::string, std::string> translations(const std::string& path) {
    std::map<std::string, std::string> found;
    std::ifstream in(path);
    std::string id;
    std::string str;
    std::string* part = nullptr;
    bool fuzzy = false;      // the message being read is marked fuzzy
    bool next_fuzzy = false; // the flags read since say that the next message is
    const auto finish = [&] {
        if (!id.empty() && !str.empty() && !fuzzy) {
            found[id] = str;
        }
        id.clear();
        str.clear();
        part = nullptr;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("msgid ", 0) == 0) {
            finish();
            fuzzy = next_fuzzy;
            next_fuzzy = false;
            id = unquoted(line);
            part = &id;
        } else if (line.rfind("msgstr ", 0) == 0) {
            str = unquoted(line);
            part = &str;
        } else if (line.rfind('"', 0) == 0 && part != nullptr) {
            *part += unquoted(line);
        } else if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) {
            next_fuzzy = true;
        }
    }
    finish();
    return found;
}

} // namespace po_file
