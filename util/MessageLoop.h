// MessageLoop: the program's one message loop.
#pragma once

#include <cstdint>

// Gets, translates and dispatches messages until the quit message, and answers the quit message's code.
std::int32_t MessageLoop();
