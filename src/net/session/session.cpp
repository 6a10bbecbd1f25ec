/*
 * Carries messages over one channel in both directions. Outgoing ones pass a check that the
 * session is alive, get an opcode and go to the channel through `SendAlive`; a call is also filed
 * in `requestCallback` under a fresh id. Incoming packets go from `OnRead` to `Run`, which gives
 * hot-update messages to the callback component, responses to their pending call and the rest to
 * the dispatcher. `Awake` must run before `Start`, and `OnDispose` fails whatever calls are still
 * pending.
 */
#include "net/session/session.h"

#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/errors.h"
#include "core/log/log.h"
#include "core/type_name.h"
#include "engine/base/log.h"
#include "net/config/error_code.h"
#include "net/config/rpc_exception.h"
#include "net/dispatch/i_message_dispatcher.h"
#include "net/dispatch/opcode_type_component.h"
#include "net/framing/memory_stream.h"
#include "net/framing/packet.h"
#include "net/messages/error_response.h"
#include "net/messages/logged_text.h"
#include "net/messages/message_packer.h"
#include "net/messages/opcodes.h"
#include "net/session/network_component.h"

namespace OrvModel {
namespace {

constexpr const char* kDisposedText = "session已经被Dispose了";

// The table is a sibling component on the entity that owns the network component. An absent owner
// and an absent table end in the same exception.
OpcodeTypeComponent& OpcodeTable(const NetworkComponent& network) {
    const Ref<OrvModel::Entity> owner = network.Entity();
    const Ref<OpcodeTypeComponent> table = owner ? owner->GetComponent<OpcodeTypeComponent>() : nullptr;
    if (!table) {
        throw InvalidOperationError("the network component's entity has no OpcodeTypeComponent");
    }
    return *table;
}

std::runtime_error SessionClosed(const IResponse& response) {
    return std::runtime_error(
        fmt::format("session close, errorcode: {0} {1}", response.Error, response.Message));
}

}  // namespace

// Sessions are reused from the pool, so calls, lookups and remembered classes of an earlier life
// are cleared first: the new network component may have another table. `nextKnown_` may keep its
// value, as it only chooses the slot to overwrite next.
void Session::Awake(std::shared_ptr<AChannel> channel) {
    requestCallback.Clear();
    network_ = GetParent<NetworkComponent>();
    table_ = nullptr;
    knownClasses_ = {};
    knownPrototypes_ = {};
    this->channel = std::move(channel);
    const std::int64_t id = Id;
    const Ref<Session> self(this);
    // An error ends the session through its network component, so the map entry goes along with
    // it.
    this->channel->ErrorCallback += [self, id](AChannel&, int) {
        if (const Session* session = self.Get()) {
            if (NetworkComponent* network = session->Network()) {
                network->Remove(id);
            }
        }
    };
    this->channel->ReadCallback += [self](MemoryStream& packet) {
        if (Session* session = self.Get()) {
            session->OnRead(packet);
        }
    };
}

void Session::Start() {
    channel->Start();
}

NetworkComponent* Session::Network() const {
    return network_.Get();
}

// Needs a live network component, which is dereferenced unchecked: the senders call `RequireAlive`
// first, and `Run` does its own null test.
OpcodeTypeComponent& Session::Table() {
    if (OpcodeTypeComponent* table = table_.Get()) {
        return *table;
    }
    OpcodeTypeComponent& table = OpcodeTable(*Network());
    table_ = &table;
    return table;
}

std::uint16_t Session::OpcodeOf(const IProtoMessage& message) {
    const std::type_info& type = typeid(message);
    // Compares addresses, not names. If a class had a second `type_info` object, that would merely
    // cost one more table lookup.
    for (const KnownClass& known : knownClasses_) {
        if (known.type == &type) {
            return known.opcode;
        }
    }
    const std::uint16_t opcode = Table().GetOpcode(type);
    // The slots are filled in a ring: with `nextKnown_` at 4, 4 % 4 is 0 and the oldest entry is
    // overwritten.
    knownClasses_[nextKnown_++ % kKnownCount] = {&type, opcode};
    return opcode;
}

const Session::KnownPrototype& Session::Prototype(std::uint16_t opcode) {
    // The table's prototypes are new after every load pass, which its generation tells.
    OpcodeTypeComponent& table = Table();
    KnownPrototype& slot = knownPrototypes_[opcode % kKnownCount];
    // An opcode has a single slot, so 101 and 105 both use slot 1 and push each other out. The
    // test of the pointer matters for opcode 0, which an unused slot also carries.
    if (slot.opcode == opcode && slot.generation == table.Generation() && slot.prototype) {
        return slot;
    }
    const std::shared_ptr<IProtoMessage>& prototype = table.GetInstance(opcode);
    // The cast is done once for each fill, so `Run` can read the answer from the slot for every
    // packet.
    slot = {table.Generation(), opcode, prototype,
            dynamic_cast<const IResponse*>(prototype.get()) != nullptr};
    return slot;
}

void Session::SetError(int error) {
    if (channel) {
        channel->Error = error;
    }
}

std::optional<IPEndPoint> Session::RemoteAddress() const {
    return channel ? channel->RemoteAddress : std::nullopt;
}

OrvModel::ChannelType Session::ChannelType() const {
    return channel ? channel->ChannelType() : ChannelType::Connect;
}

MemoryStream& Session::Stream() const {
    RequireAlive();
    return channel->Stream();
}

NetworkComponent& Session::RequireAlive() const {
    // Without its network component, while that is being disposed, a session can no longer frame anything.
    NetworkComponent* network = IsDisposed() || !channel ? nullptr : Network();
    if (network == nullptr) {
        throw InvalidOperationError(kDisposedText);
    }
    return *network;
}

// The check comes before `OpcodeOf`, which needs the network component to reach the table.
void Session::Send(const IMessage& message) {
    NetworkComponent& network = RequireAlive();
    SendAlive(network, OpcodeOf(message), message);
}

void Session::Send(std::uint16_t opcode, const IProtoMessage& message) {
    NetworkComponent& network = RequireAlive();
    SendAlive(network, opcode, message);
}

void Session::SendAlive(NetworkComponent& network, std::uint16_t opcode, const IProtoMessage& message) {
    if (OpcodeHelper::IsNeedDebugLogMessage(opcode) && !OpcodeHelper::IsClientHotfixMessage(opcode)) {
        Log::Info(Shortened(message.Dump()));
    }
    opcodeBytes[0] = static_cast<std::uint8_t>(opcode);
    opcodeBytes[1] = static_cast<std::uint8_t>(opcode >> 8);
    channel->SendMessage(opcode, message, *network.MessagePacker);
}

// Sends the stream with neither an opcode added nor a log line written.
void Session::Send(MemoryStream& stream) {
    RequireAlive();
    channel->Send(stream);
}

// The message goes out as it is, so its `RpcId` must already be that of the request: the other end
// finds its pending call by it.
void Session::Reply(const IResponse& message) {
    NetworkComponent& network = RequireAlive();
    SendAlive(network, OpcodeOf(message), message);
}

OrvTask<std::shared_ptr<IResponse>> Session::Call(IRequest& request) {
    return StartCall(request, nullptr, true);
}

// A pointer to the parameter is enough, since `StartCall` is no coroutine and uses the token
// before it returns.
OrvTask<std::shared_ptr<IResponse>> Session::Call(IRequest& request, CancellationToken token) {
    return StartCall(request, &token, true);
}

OrvTask<std::shared_ptr<IResponse>> Session::CallWithoutException(IRequest& request) {
    return StartCall(request, nullptr, false);
}

OrvTask<std::shared_ptr<IResponse>> Session::CallWithoutException(IRequest& request,
                                                                  CancellationToken token) {
    return StartCall(request, &token, false);
}

// The order of the tests decides the error text. A `Call` cut off by a close reports "Rpc Error"
// if the channel's error asks for an exception, otherwise "session close". `CallWithoutException`
// skips the first test and so always gets "session close" then.
void Session::PendingCall::Complete(std::shared_ptr<IResponse> response, bool closed) const {
    if (throwOnError && ErrorCode::IsRpcNeedThrowException(response->Error)) {
        source.TrySetException(std::runtime_error(
            fmt::format("Rpc Error: {0} {1}", FullTypeName(std::type_index(*requestType)), response->Error)));
    } else if (closed) {
        // Closed without an error is still no answer.
        source.TrySetException(SessionClosed(*response));
    } else {
        source.TrySetResult(std::move(response));
    }
}

// Does not look at `throwOnError`: a `CallWithoutException` fails here too.
void Session::PendingCall::Refuse(const IResponse& response) const {
    source.TrySetException(RpcException(
        ErrorCode::ERR_RpcWrongResponse,
        fmt::format("the answer to {0} is {1}, not {2}", FullTypeName(std::type_index(*requestType)),
                    FullTypeName(std::type_index(typeid(response))),
                    FullTypeName(std::type_index(*responseType)))));
}

std::int32_t Session::NextRpcId() {
    // Wraps as a 32-bit counter does, through the negative ids; 0 means no call.
    auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(RpcId) + 1U);
    // The sum is unsigned because signed overflow is undefined: 2147483647 is followed by
    // -2147483648, and -1 leads to 0, which becomes 1 here.
    if (next == 0) {
        next = 1;
    }
    RpcId = next;
    return next;
}

// Files the call before sending, so that even an answer arriving at once finds it. A failed send
// throws straight to the caller, not through the task.
OrvTask<std::shared_ptr<IResponse>> Session::StartCall(IRequest& request, const CancellationToken* token,
                                                       bool throwOnError) {
    NetworkComponent& network = RequireAlive();
    const std::int32_t rpcId = NextRpcId();
    // Made where it stays: each copy of a source costs a count of its producers.
    PendingCall& call = requestCallback.Emplace(rpcId);
    call.requestType = &typeid(request);
    call.responseType = request.ResponseType();
    call.throwOnError = throwOnError;
    // Taken now, because `call` is valid only until the table next changes, which a cancellation
    // or an answer may bring about.
    OrvTask<std::shared_ptr<IResponse>> task = call.source.Task();
    if (token != nullptr) {
        // Holds the id, not the entry, so cancelling after the answer has come finds nothing and
        // does no harm.
        token->Register([self = Ref<Session>(this), rpcId] {
            if (Session* session = self.Get()) {
                session->requestCallback.Erase(rpcId);
            }
        });
    }
    // Written into the caller's own object, and before the send, since the encoded body has to
    // carry it.
    request.RpcId = rpcId;
    try {
        SendAlive(network, OpcodeOf(request), request);
    } catch (...) {
        // Without this the entry would stay pending until the session closes, though its caller
        // has already had the exception.
        requestCallback.Erase(rpcId);
        throw;
    }
    return task;
}

// What reaches this handler is logged and the session lives on, unlike a packet that cannot be
// decoded, for which `Run` closes it.
void Session::OnRead(MemoryStream& memoryStream) {
    try {
        Run(memoryStream);
    } catch (const std::exception& error) {
        Log::Error(error);
    }
}

// Works in two stages. A failure inside the `try`, while reading the opcode or the body, ends the
// session; a later one, such as a missing call or callback, is thrown on to `OnRead`.
void Session::Run(MemoryStream& memoryStream) {
    // Leaves the position at the body, where decoding and the hot-update callback start reading.
    memoryStream.Seek(Packet::MessageIndex);
    const std::uint8_t* bytes = memoryStream.GetBuffer();
    std::uint16_t opcode = 0;
    std::shared_ptr<IProtoMessage> message;
    bool isResponse = false;
    bool isHotfix = false;
    NetworkComponent* network = Network();
    if (network == nullptr) {
        return;
    }
    try {
        // Must precede the read of the two opcode bytes. A short packet is then logged with opcode
        // 0.
        if (memoryStream.Length() < static_cast<std::size_t>(Packet::MessageIndex)) {
            throw FormatError(fmt::format("packet shorter than an opcode: {0}", memoryStream.Length()));
        }
        // The low byte comes first: bytes 0x12 0x27 give 0x2712, which is 10002 and so a
        // hot-update opcode.
        opcode =
            static_cast<std::uint16_t>(bytes[Packet::OpcodeIndex] | (bytes[Packet::OpcodeIndex + 1] << 8));
        if (OpcodeHelper::IsClientHotfixMessage(opcode)) {
            // Not decoded here, so nothing about it is the packet's fault: what fails is logged by `OnRead`.
            isHotfix = true;
        } else {
            const KnownPrototype& known = Prototype(opcode);
            isResponse = known.isResponse;
            // A response is decoded into a message of its own, which its call is given: decoding into the
            // prototype would take a copy afterwards.
            message = network->MessagePacker->DeserializeFrom(
                isResponse ? known.prototype->NewEmpty() : known.prototype, memoryStream);
            if (OpcodeHelper::IsNeedDebugLogMessage(opcode)) {
                Log::Info(Shortened(message->Dump()));
            }
        }
    } catch (const std::exception& error) {
        const std::optional<IPEndPoint> remote = RemoteAddress();
        Log::Error("opcode: {0} {1} {2}, ip: {3}", opcode, network->Count(), error.what(),
                   remote ? remote->ToString() : std::string());
        // Set before `Remove`, which disposes the session: `OnDispose` reads this error to fail
        // the pending calls with it.
        SetError(ErrorCode::ERR_PacketParserError);
        network->Remove(Id);
        return;
    }

    if (isHotfix) {
        const Ref<SessionCallbackComponent> callback = GetComponent<SessionCallbackComponent>();
        if (!callback || !callback->MessageCallback) {
            throw InvalidOperationError(fmt::format("no SessionCallbackComponent for opcode {0}", opcode));
        }
        callback->MessageCallback(*this, opcode, memoryStream);
        return;
    }
    if (isResponse) {
        // Known to be a response, through a single line of bases.
        const auto* response = static_cast<const IResponse*>(message.get());
        // Takes the call out before completing it, so a repeated answer, or one to a cancelled
        // call, ends in the exception below and is only logged.
        std::optional<PendingCall> call = requestCallback.Take(response->RpcId);
        if (!call) {
            throw InvalidOperationError("not found rpc, response message: " + Shortened(message->Dump()));
        }
        // The classes must match exactly; a class derived from the expected one is refused too.
        if (call->responseType != nullptr && typeid(*response) != *call->responseType) {
            // The call is over either way: its caller must never take this for its answer.
            call->Refuse(*response);
            return;
        }
        call->Complete(std::static_pointer_cast<IResponse>(std::move(message)));
        return;
    }
    // A message that is no response was decoded into the table's shared prototype. The next packet
    // with this opcode replaces its content, so whoever keeps it needs a copy.
    network->MessageDispatcher->Dispatch(Ref<Session>(this), opcode, std::move(message));
}

void Session::OnDispose() {
    const std::int64_t id = Id;
    // Clears the map entry when the session is disposed directly. When `Remove` started the
    // disposal, the entry is already gone and this does nothing.
    if (NetworkComponent* network = Network()) {
        network->Remove(id);
    }
    Entity::OnDispose();
    // Taken out first: a routine that a failed call resumes may start a new session, and must find this one
    // finished.
    std::shared_ptr<AChannel> closing = std::move(channel);
    std::vector<std::pair<std::int32_t, PendingCall>> pending = requestCallback.TakeAll();
    // Read before the channel is disposed; without a channel the calls fail with error 0.
    const int error = closing ? closing->Error : 0;
    if (closing) {
        closing->Dispose();
    }
    for (auto& [rpcId, call] : pending) {
        // Each call gets a response of its own, since `Complete` may move it into the result.
        auto response = std::make_shared<ErrorResponse>();
        response->Error = error;
        engine::Guarded([&] { call.Complete(std::move(response), true); });
    }
}

void SessionComponent::OnDispose() {
    Component::OnDispose();
    if (Session) {
        Session->Dispose();
    }
    Session = nullptr;
    // If a newer component has made itself the `Instance` in its `Awake`, disposing the old one
    // leaves it in place.
    if (Instance.Get() == this || !Instance) {
        Instance = nullptr;
    }
}

void SessionCallbackComponent::OnDispose() {
    Component::OnDispose();
    if (!DisposeCallback) {
        return;
    }
    // The session is being disposed around this, so it is reached through the reference that was taken
    // while it lived.
    Session* session = nullptr;
    // Dereferencing an absent parent throws, and a parent of another class casts to null. Either
    // way `session` stays null and the callback is not called.
    try {
        session = dynamic_cast<Session*>(&*Parent());
    } catch (const NullReferenceError&) {
    }
    if (session != nullptr) {
        DisposeCallback(*session);
    }
}

}  // namespace OrvModel
