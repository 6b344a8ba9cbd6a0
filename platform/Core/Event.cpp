/*
 * Disposal only sets the shared flag; the list that holds the state erases it later.
 */
#include "Core/Event.h"

void Subscription::Dispose() {
    if (_state) {
        _state->disposed = true;
    }
}
