#pragma once
// The one current cube, owned by the main window from its creation to its destruction.

class cube;

extern cube* thecube;
