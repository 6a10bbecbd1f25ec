#include "core/events/event.h"

namespace OrvModel {

// Out of line, so that the code that raises events does not carry a copy of it in case a handler is a proxy.
void EventProxy::Handle(Arguments arguments) {
    // The list is away while it is in use, in case the callback raises the event again.
    std::vector<Argument> list = std::move(param);
    list.assign(arguments.begin(), arguments.end());
    action(list);
    param = std::move(list);
}

}  // namespace OrvModel
