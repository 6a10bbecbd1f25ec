#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "net/messages/message.h"

namespace OrvModel {

/// The run's spare message objects, by class, so that decoding nested messages allocates nothing. An object
/// keeps its old values until it is decoded into again.
class MessagePool {
public:
    static MessagePool& Instance();

    /// A spare object, or a new one when there is none.
    std::unique_ptr<IProtoMessage> Fetch(const MessageType& type);

    template <class T>
    std::unique_ptr<T> Fetch() {
        return std::unique_ptr<T>(static_cast<T*>(Fetch(MessageType::Of<T>()).release()));
    }

    void Recycle(std::unique_ptr<IProtoMessage> message);

private:
    /// First in, first out. Unlike a deque, it does not allocate as it turns over.
    struct Queue {
        std::vector<std::unique_ptr<IProtoMessage>> incoming;
        /// The oldest is last.
        std::vector<std::unique_ptr<IProtoMessage>> outgoing;
    };

    std::unordered_map<std::type_index, Queue> queues_;
};

/// Where the decoder gets the objects for nested messages of the class T.
template <class T>
struct MessageParser {
    std::unique_ptr<T> CreateTemplate() const { return MessagePool::Instance().Fetch<T>(); }

    std::unique_ptr<T> ParseFrom(CodedInput& input) const {
        std::unique_ptr<T> message = CreateTemplate();
        message->MergeFrom(input);
        return message;
    }
};

}  // namespace OrvModel
