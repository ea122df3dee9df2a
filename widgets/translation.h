#pragma once
// The texts that the widgets show of their own, the buttons' captions and the error box's
// messages, in the program's language: the program gives the look-up, and until it does they show
// as written.

using TTranslator = const char* (*)(const char* text);

void set_translator(TTranslator translator);
// The translator's text for text, or text itself when there is no translator.
const char* translated(const char* text);
