// DemoState: the static-control demonstration's process-wide state.
#include "demo/DemoState.h"

HBRUSH BackBrush = nullptr;
