/*
 * Hands each accepted channel to the handlers in `AcceptCallback`.
 */
#include "net/transport/service.h"

#include "net/transport/channel.h"

namespace OrvModel {

void AService::OnAccept(const std::shared_ptr<AChannel>& channel) {
    AcceptCallback(channel);
}

}  // namespace OrvModel
