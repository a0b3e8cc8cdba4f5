// TObject: the root of every class of the object layer.
#pragma once

#include "util/TMessageRec.h"

class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;

    // Objects own blocks, windows and table entries; a copy would free them twice.
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // Every dispatched record arrives here; a class that answers messages tests the number itself.
    virtual void HandleMessage(TMessageRec&) {}
};
