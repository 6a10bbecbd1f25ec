#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/components/component.h"
#include "net/framing/memory_stream.h"
#include "net/transport/callback_list.h"
#include "net/transport/ip_end_point.h"

namespace OrvModel {

class AChannel;

/// The channels of one transport: it makes outgoing ones and, when it listens, accepts incoming ones. The
/// network component owns it and pumps it once a frame.
class AService : public Component, public HideInHierarchy {
public:
    /// Told of every accepted channel.
    CallbackList<const std::shared_ptr<AChannel>&> AcceptCallback;

    /// Where every channel's streams come from.
    OrvModel::MemoryStreamManager MemoryStreamManager;

    /// How many bytes a channel may hold unsent before it ends with `ErrorCode::ERR_SendBufferFull`.
    static constexpr std::size_t kDefaultMaxUnsentBytes = 4 * 1024 * 1024;
    std::size_t MaxUnsentBytes = kDefaultMaxUnsentBytes;

    /// Null when there is none.
    virtual std::shared_ptr<AChannel> GetChannel(std::int64_t id) = 0;
    /// A channel that is not started yet.
    virtual std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& endPoint) = 0;
    virtual std::shared_ptr<AChannel> ConnectChannel(const std::string& address) = 0;
    /// Takes the channel out and disposes it; nothing when there is none.
    virtual void Remove(std::int64_t id) = 0;
    virtual void Update() = 0;

protected:
    void OnAccept(const std::shared_ptr<AChannel>& channel);
};

}  // namespace OrvModel
