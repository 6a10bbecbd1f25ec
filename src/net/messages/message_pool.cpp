#include "net/messages/message_pool.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace OrvModel {

MessagePool& MessagePool::Instance() {
    return engine::PerRun<MessagePool>();
}

std::unique_ptr<IProtoMessage> MessagePool::Fetch(const MessageType& type) {
    auto& [incoming, outgoing] = queues_[*type.Class];
    if (outgoing.empty()) {
        outgoing.swap(incoming);
        std::reverse(outgoing.begin(), outgoing.end());
    }
    if (outgoing.empty()) {
        return type.Construct();
    }
    std::unique_ptr<IProtoMessage> message = std::move(outgoing.back());
    outgoing.pop_back();
    return message;
}

void MessagePool::Recycle(std::unique_ptr<IProtoMessage> message) {
    if (const IProtoMessage* spare = message.get()) {
        queues_[typeid(*spare)].incoming.push_back(std::move(message));
    }
}

}  // namespace OrvModel
