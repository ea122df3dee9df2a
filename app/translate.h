#pragma once
// The game in the player's language. The program's texts are written in Russian, its own language
// and the one shown when no other is chosen; a catalog per language, compiled into the program
// from po/, maps each Russian text to its translation.

#include <string>
#include <vector>

// The current language's text for the Russian one, or the Russian text itself when the language
// is Russian or its catalog lacks the text. Marks the text for extraction into the template.
const char* tr(const char* russian);

// Marks a text for extraction that is looked up elsewhere, later: the model's error messages, which
// the error box translates as it shows them.
constexpr const char* tr_later(const char* russian) {
    return russian;
}

// The languages that have a catalog, by code ("de", "en", "uk"), in the order of their codes.
std::vector<std::string> catalog_languages();

// The language to show for the player's preferences, best first, as the system gives them:
// "de_AT.UTF-8", "en-GB", "uk". The first one with a catalog wins, a region's ("pt_BR") before
// its language's ("pt"); "C" and "POSIX" ask for the program's own texts. "ru" when none has one.
std::string choose_language(const std::vector<std::string>& preferred);

// Makes code ("ru" or a language of catalog_languages()) the language that tr looks up.
void use_language(const std::string& code);
// The language tr looks up now: "ru" until use_language chooses another.
std::string current_language();
