#include "dragstate.h"

int Bild2Top = 0;
int LastMouseY = 0;
bool Dragging = false;
