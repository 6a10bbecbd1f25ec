#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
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

    Queue& QueueOf(const std::type_info& type);

    std::unordered_map<std::type_index, Queue> queues_;
    /// The queues last used, found by the address of their class's type information: decoding a list of
    /// units turns over one class, and hashing its name each time would cost more than the decoding.
    std::array<std::pair<const std::type_info*, Queue*>, 4> recent_{};
    std::size_t nextRecent_ = 0;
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
