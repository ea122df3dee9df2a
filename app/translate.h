#pragma once
// The player's language for the game's texts: each Russian text is written in the code as it is
// shown, marked with tr, which gives it in the player's language.

const char* tr(const char* russian);
