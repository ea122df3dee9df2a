#include "model/thecube.h"

cube* thecube = nullptr;
