// MainDestroy: the main window's destroy hook, which ends the program.
#pragma once

#include "util/TMessageRec.h"

// Deletes the demonstration's brush and posts the quit message with code 0; leaves the record unchanged.
void MainDestroy(TMessageRec& message);
