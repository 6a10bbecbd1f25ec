/*
 * Keeps spare messages in one first-in, first-out queue per class, built from two vectors:
 * `Recycle` pushes onto `incoming` and `Fetch` pops from `outgoing`, which is refilled when it
 * runs dry. A few recently used queues are remembered to spare the map lookup.
 */
#include "net/messages/message_pool.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace OrvModel {

MessagePool& MessagePool::Instance() {
    return engine::PerRun<MessagePool>();
}

MessagePool::Queue& MessagePool::QueueOf(const std::type_info& type) {
    for (const auto& [known, queue] : recent_) {
        if (known == &type) {
            return *queue;
        }
    }
    // The map's elements stay where they are as it grows.
    Queue& queue = queues_[type];
    // Slots are replaced in turn, so with four of them a fifth class takes the first one's slot;
    // the queue itself stays in the map.
    recent_[nextRecent_] = {&type, &queue};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return queue;
}

std::unique_ptr<IProtoMessage> MessagePool::Fetch(const MessageType& type) {
    auto& [incoming, outgoing] = QueueOf(*type.Class);
    if (outgoing.empty()) {
        outgoing.swap(incoming);
        // After A, B and C are recycled, the reversal leaves C, B, A, so popping the back yields A
        // first.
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
        // `typeid` on the dereferenced object gives its actual class, not the interface; a null
        // message is dropped before this.
        QueueOf(typeid(*spare)).incoming.push_back(std::move(message));
    }
}

}  // namespace OrvModel
