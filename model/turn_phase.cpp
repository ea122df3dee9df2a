#include "model/turn_phase.h"

int phase = 0;
char lastaxis = 0;
