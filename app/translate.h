#pragma once
// The program's texts in the player's language. Each text is written in Russian, the program's own
// language, and tr gives it as the player reads it.

const char* tr(const char* russian);
