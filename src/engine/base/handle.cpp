/*
 * Throws the `MissingError` for a handle without a live target, with separate texts for an empty
 * handle, a recorded complaint and a plain destroyed target.
 */
#include "engine/base/handle.h"

#include "engine/base/errors.h"

namespace engine::detail {

void ThrowMissing(const Lifeline* lifeline) {
    if (lifeline == nullptr) {
        throw MissingError("an empty handle was used");
    }
    throw MissingError(lifeline->complaint.empty() ? "a handle was used after its target was destroyed"
                                                   : lifeline->complaint);
}

}  // namespace engine::detail
