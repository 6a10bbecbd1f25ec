#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "core/async/cancellation.h"
#include "core/async/task.h"
#include "core/components/entity.h"
#include "net/messages/message.h"
#include "net/session/call_table.h"
#include "net/transport/channel.h"

namespace OrvModel {

class MemoryStream;
class NetworkComponent;
class OpcodeTypeComponent;

/// The message-level end of one connection: it frames messages as an opcode and a body, decodes what
/// arrives, matches responses to pending calls by `RpcId` and hands every other message to the network
/// component's dispatcher. It lives from its connection to `Dispose`, which its channel's first error
/// brings about. Sessions come from the object pool.
class Session : public Entity {
public:
    /// The last call id handed out, shared by every session; the first call uses 1. It wraps as a 32-bit
    /// counter does and skips 0.
    static inline std::int32_t RpcId = 0;

    void Awake(std::shared_ptr<AChannel> channel);
    void Start();

    /// With the opcode of the message's class, 0 when it has none.
    void Send(const IMessage& message);
    /// Throws "session已经被Dispose了" once disposed.
    void Send(std::uint16_t opcode, const IProtoMessage& message);
    /// A whole packet, as it is.
    void Send(MemoryStream& stream);
    void Reply(const IResponse& message);

    /// A remote call. Its result is a copy of the response, its own. It fails with "Rpc Error: {0} {1}"
    /// when the response's `Error` asks for it, and with "session close, errorcode: {0} {1}" when the
    /// session closes first.
    OrvTask<std::shared_ptr<IResponse>> Call(IRequest& request);
    /// Cancelling the token forgets the call: its task then never completes.
    OrvTask<std::shared_ptr<IResponse>> Call(IRequest& request, CancellationToken token);
    /// Completes with any response, whatever its `Error`; fails only when the session closes first.
    OrvTask<std::shared_ptr<IResponse>> CallWithoutException(IRequest& request);
    OrvTask<std::shared_ptr<IResponse>> CallWithoutException(IRequest& request, CancellationToken token);

    /// The channel's read callback: one packet, whose failures are logged.
    void OnRead(MemoryStream& memoryStream);

    /// Null once the session is disposed.
    NetworkComponent* Network() const;
    int Error() const { return channel ? channel->Error : 0; }
    void SetError(int error);
    std::optional<IPEndPoint> RemoteAddress() const;
    OrvModel::ChannelType ChannelType() const;
    MemoryStream& Stream() const;
    std::size_t PendingCallCount() const { return requestCallback.Size(); }

protected:
    void OnDispose() override;

private:
    /// What a pending call needs when its response, or the session's end, arrives.
    struct PendingCall {
        OrvTaskCompletionSource<std::shared_ptr<IResponse>> source;
        /// The request's class, whose name only a failure needs.
        const std::type_info* requestType = nullptr;
        /// The class of the answer that completes it; null when any response does.
        const std::type_info* responseType = nullptr;
        bool throwOnError = true;

        /// `closed` for the stand-in answer of a session that closed, which never comes from a peer.
        void Complete(std::shared_ptr<IResponse> response, bool closed = false) const;
        /// Fails it for an answer of another class than its request expects.
        void Refuse(const IResponse& response) const;
    };

    void Run(MemoryStream& memoryStream);
    /// The opcode of a message class, from the network component's table. Remembered for the classes seen
    /// last: looking a class up by its name is slow.
    std::uint16_t OpcodeOf(const IProtoMessage& message);
    struct KnownPrototype;
    /// The prototype of an opcode, and whether it is a response; valid until the next lookup.
    const KnownPrototype& Prototype(std::uint16_t opcode);
    OpcodeTypeComponent& Table();
    OrvTask<std::shared_ptr<IResponse>> StartCall(IRequest& request, const CancellationToken* token,
                                                  bool throwOnError);
    /// The network component, or the throw of a disposed session.
    NetworkComponent& RequireAlive() const;
    /// `Send` once the session is known to be alive.
    void SendAlive(NetworkComponent& network, std::uint16_t opcode, const IProtoMessage& message);
    static std::int32_t NextRpcId();

    std::shared_ptr<AChannel> channel;
    /// In the order of the calls, which is the order in which a closing session fails them.
    CallTable<PendingCall> requestCallback;
    std::uint8_t opcodeBytes[2] = {};

    struct KnownClass {
        const std::type_info* type = nullptr;
        std::uint16_t opcode = 0;
    };
    /// A prototype found lately, valid while the table has not been loaded anew.
    struct KnownPrototype {
        std::uint64_t generation = 0;
        std::uint16_t opcode = 0;
        std::shared_ptr<IProtoMessage> prototype;
        bool isResponse = false;
    };
    static constexpr std::size_t kKnownCount = 4;
    Ref<NetworkComponent> network_;
    /// The opcode table of the network component's entity, found once.
    Ref<OpcodeTypeComponent> table_;
    std::array<KnownClass, kKnownCount> knownClasses_{};
    std::array<KnownPrototype, kKnownCount> knownPrototypes_{};
    std::size_t nextKnown_ = 0;
};

/// Keeps the client's one session.
class SessionComponent : public Component {
public:
    /// The live one, or an empty reference.
    static inline Ref<SessionComponent> Instance;

    Ref<OrvModel::Session> Session;

    void Awake() { Instance = this; }

protected:
    void OnDispose() override;
};

/// Added to a session, it takes the hot-update messages (opcodes above 10000) undecoded, and is told when
/// the session goes.
class SessionCallbackComponent : public Component {
public:
    /// The stream is positioned at the body; it must be read before the session sends anything.
    std::function<void(Session&, std::uint16_t, MemoryStream&)> MessageCallback;
    /// Given the session that is being disposed.
    std::function<void(Session&)> DisposeCallback;

protected:
    void OnDispose() override;
};

}  // namespace OrvModel
