/* A host written in C can use the public header. */
#include "elster.h"

typedef char FlagIstEinByte[sizeof(ElsterFlag) == 1 && sizeof(ElsterWahrheit) == 1 ? 1 : -1];
