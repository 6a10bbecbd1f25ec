/*
 * Carries packets over a TCP socket, each behind a two- or four-byte length. The main thread does
 * the reading and writing without blocking; the I/O thread only waits for a connection or for
 * readiness and posts the outcome back. `Send` and `SendMessage` queue bytes in the send buffer,
 * which `StartSend` later drains, while `RecvPass` fills the receive buffer and has whole packets
 * parsed and handed out. Disposal resets `io`, and the other methods test it to learn that the
 * channel is gone, also after running callbacks that may have disposed it.
 */
#include "net/transport/tcp/t_channel.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/errors.h"
#include "core/helpers/byte_helper.h"
#include "core/log/log.h"
#include "net/config/error_code.h"
#include "net/framing/memory_stream.h"
#include "net/messages/message_packer.h"
#include "net/messages/protobuf_helper.h"
#include "net/transport/io_thread.h"
#include "net/transport/tcp/t_io.h"
#include "net/transport/tcp/t_service.h"

namespace OrvModel {
namespace {

namespace asio = boost::asio;
constexpr int kBitsPerByte = 8;

// Tells a socket that has no data or no room at the moment from one that has failed: callers wait
// on the first and report the second.
bool WouldBlock(const boost::system::error_code& error) {
    return error == asio::error::would_block || error == asio::error::try_again;
}

/// Ready the socket for the main thread's reads and writes, which must never block it.
void Prepare(asio::ip::tcp::socket& socket) {
    // Turns off Nagle's algorithm, so a small packet is not held back until earlier data has been
    // acknowledged.
    socket.set_option(asio::ip::tcp::no_delay(true));
    socket.non_blocking(true);
}

}  // namespace

// Two streams are taken: `memoryStream` is where outgoing packets are built, `recvStream` is what
// the parser fills. A read handler can thus build a reply while it is still reading the received
// packet.
TChannel::TChannel(const IPEndPoint& endPoint, TService& service)
    : AChannel(service, ChannelType::Connect),
      packetSizeLength(service.PacketSizeLength),
      service_(&service),
      io(std::make_shared<Io>(service.Thread().Context())),
      memoryStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)),
      parser(std::make_unique<PacketParser>(packetSizeLength, io->recvBuffer, *recvStream)) {
    RemoteAddress = endPoint;
    // The socket is opened ahead of the connection because options cannot be set on a closed one.
    io->socket.open(asio::ip::tcp::v4());
    Prepare(io->socket);
}

TChannel::TChannel(std::shared_ptr<Io> accepted, TService& service)
    : AChannel(service, ChannelType::Accept),
      packetSizeLength(service.PacketSizeLength),
      service_(&service),
      io(std::move(accepted)),
      memoryStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)),
      recvStream(service.MemoryStreamManager.GetStream("message", kQuietStreamCapacity)),
      parser(std::make_unique<PacketParser>(packetSizeLength, io->recvBuffer, *recvStream)),
      isConnected(true) {
    // A peer may be gone already by now; the error code form then leaves `RemoteAddress` empty
    // instead of throwing.
    boost::system::error_code error;
    const auto remote = io->socket.remote_endpoint(error);
    if (!error) {
        RemoteAddress = FromAsio(remote);
    }
    Prepare(io->socket);
}

TChannel::~TChannel() = default;

MemoryStream& TChannel::Stream() {
    if (!memoryStream) {
        throw InvalidOperationError("TChannel已经被Dispose, 不能发送消息");
    }
    return *memoryStream;
}

// An outgoing channel passes through here twice: the first call begins the connection, and
// `OnConnectComplete` calls again once it stands. An accepted channel is connected from the outset
// and goes straight on to receiving.
void TChannel::Start() {
    if (!io) {
        return;
    }
    const std::shared_ptr<Component> pin = shared_from_this();
    if (!isConnected) {
        ConnectAsync();
        return;
    }
    if (!isRecving) {
        isRecving = true;
        service_->MarkReady(*this);
    }
    // Packets may have been queued before the connection stood; this gets them sent.
    MarkNeedStartSend();
}

void TChannel::Send(MemoryStream& stream) {
    if (!io) {
        throw InvalidOperationError("TChannel已经被Dispose, 不能发送消息");
    }
    // The size is checked before anything is queued, so a refused packet leaves no stray prefix in
    // the buffer. With a two-byte prefix 65535 bytes pass and 65536 throw.
    const std::size_t length = stream.Remaining().size();
    const std::span<std::uint8_t> prefix(packetSizeCache, packetSizeLength);
    switch (packetSizeLength) {
        case Packet::PacketSizeLength4:
            if (length > static_cast<std::size_t>(Packet::MaxPacketSize4)) {
                throw InvalidOperationError(fmt::format("send packet too large: {0}", length));
            }
            ByteHelper::WriteTo(prefix, 0, static_cast<std::int32_t>(length));
            break;
        case Packet::PacketSizeLength2:
            if (length > UINT16_MAX) {
                throw InvalidOperationError(fmt::format("send packet too large: {0}", length));
            }
            ByteHelper::WriteTo(prefix, 0, static_cast<std::uint16_t>(length));
            break;
        default:
            throw InvalidOperationError("packet size must be 2 or 4!");
    }
    if (isOverfull) {
        return;  // Its end is reported by the next update; what it would send can never go out.
    }
    io->sendBuffer.Write(prefix);
    io->sendBuffer.Write(stream);
    // The packet that crosses the limit is still queued, and the error is left to `StartSend`, so
    // that error handlers do not run inside the caller's `Send`.
    if (static_cast<std::uint64_t>(io->sendBuffer.Length()) > service_->MaxUnsentBytes) {
        isOverfull = true;
    }
    MarkNeedStartSend();
}

void TChannel::SendMessage(std::uint16_t opcode, const IProtoMessage& message, IMessagePacker& packer) {
    if (!io) {
        throw InvalidOperationError("TChannel已经被Dispose, 不能发送消息");
    }
    CircularBuffer& buffer = io->sendBuffer;
    // The short way below encodes the message straight into the last chunk and saves the copy
    // through `Stream`. It needs a packer whose output equals the message's own encoding, and a
    // chunk to write into; other cases take the base class's way, which ends in `Send` and its
    // checks.
    if (!packer.WritesOwnEncoding() || isOverfull || buffer.ChunkCount() == 0 ||
        (packetSizeLength != Packet::PacketSizeLength2 && packetSizeLength != Packet::PacketSizeLength4)) {
        AChannel::SendMessage(opcode, message, packer);
        return;
    }
    // Within one chunk a packet is far below either size limit.
    const std::size_t length = Packet::MessageIndex + message.CalculateSize();
    const std::size_t whole = static_cast<std::size_t>(packetSizeLength) + length;
    // The message is written to one unbroken run of memory, so a packet that would cross the
    // chunk's end also goes the longer way.
    if (whole > static_cast<std::size_t>(CircularBuffer::ChunkSize - buffer.LastIndex)) {
        AChannel::SendMessage(opcode, message, packer);
        return;
    }
    std::uint8_t* target = buffer.Last() + buffer.LastIndex;
    // The size, least significant byte first, in the room just measured.
    target[0] = static_cast<std::uint8_t>(length);
    // A length of 300, or 0x012C, is stored as 2C 01, and with a four-byte prefix as 2C 01 00 00.
    target[1] = static_cast<std::uint8_t>(length >> kBitsPerByte);
    if (packetSizeLength == Packet::PacketSizeLength4) {
        target[2] = static_cast<std::uint8_t>(length >> (2 * kBitsPerByte));
        target[3] = static_cast<std::uint8_t>(length >> (3 * kBitsPerByte));
    }
    std::uint8_t* packet = target + packetSizeLength;
    packet[Packet::OpcodeIndex] = static_cast<std::uint8_t>(opcode);
    packet[Packet::OpcodeIndex + 1] = static_cast<std::uint8_t>(opcode >> 8);
    if (message.WriteToArray(packet + Packet::MessageIndex) != target + whole) {
        // Nothing is taken: the bytes lie past the buffer's end.
        throw OutOfSpaceError("A message wrote a different number of bytes than it had measured.");
    }
    buffer.LastIndex += static_cast<int>(whole);
    // The chunks held bound the length from above, which spares measuring it in a busy frame.
    if (static_cast<std::uint64_t>(buffer.ChunkCount()) * CircularBuffer::ChunkSize >
            service_->MaxUnsentBytes &&
        static_cast<std::uint64_t>(buffer.Length()) > service_->MaxUnsentBytes) {
        isOverfull = true;
    }
    MarkNeedStartSend();
}

void TChannel::MarkNeedStartSend() {
    // Already in the service's list: every packet of a busy frame would look the channel up again.
    if (needStartSend) {
        return;
    }
    // Both constructors take a `TService`, which is what makes the cast down from the base pointer
    // valid.
    if (auto* service = static_cast<TService*>(Service()); service != nullptr) {
        service->MarkNeedStartSend(Id);
    }
}

void TChannel::ConnectAsync() {
    if (isConnecting) {
        return;
    }
    isConnecting = true;
    IoThread* thread = &service_->Thread();
    // The handler runs on the I/O thread and only posts; the channel's state changes in the posted
    // action, on the main thread. The captured `io` keeps the socket alive until the handler is
    // done, whereas the weak pointer does not keep the channel: if it has gone meanwhile, the
    // result is dropped. `WaitRecv` and `WaitSend` follow the same pattern.
    io->socket.async_connect(ToAsio(*RemoteAddress), [io = io, thread, self = weak_from_this()](
                                                         const boost::system::error_code& error) {
        thread->PostToMain([self, code = error.value()] {
            if (const auto channel = std::static_pointer_cast<TChannel>(self.lock())) {
                channel->OnConnectComplete(code);
            }
        });
    });
}

void TChannel::OnConnectComplete(int error) {
    isConnecting = false;
    if (!io) {
        return;
    }
    if (error != 0) {
        OnError(error);
        return;
    }
    // Must be set before `Start`, which would otherwise begin another connection.
    isConnected = true;
    Start();
}

// Reads what the socket has, up to a fixed amount per pass. True asks for another pass; false
// means that the channel is disposed, has reported an error, or now waits on the I/O thread.
bool TChannel::RecvPass() {
    if (!io || Error != 0) {
        // A channel that reported an error is left to its owner.
        return false;
    }
    // A read or error handler may dispose the channel and drop its last owner; this reference
    // keeps the object alive until the method returns. `StartSend` holds one for the same reason.
    const std::shared_ptr<Component> pin = shared_from_this();
    std::size_t taken = 0;
    // A read that finds bytes at once is handled here and the loop goes on, so a busy socket never
    // deepens the stack.
    while (io && taken < kMaxRecvBytesPerPass) {
        CircularBuffer& buffer = io->recvBuffer;
        std::uint8_t* target = buffer.Last() + buffer.LastIndex;
        // Bounded by the chunk's end and by what the pass may still take. With 100 bytes left in
        // the chunk and 4000 in the allowance, 100 are asked for, and the loop continues in the
        // next chunk.
        const auto room = std::min(static_cast<std::size_t>(CircularBuffer::ChunkSize - buffer.LastIndex),
                                   kMaxRecvBytesPerPass - taken);
        boost::system::error_code error;
        service_->CountRead();
        const std::size_t count = io->socket.read_some(asio::buffer(target, room), error);
        if (WouldBlock(error)) {
            if (taken > 0) {
                emptyPasses = 0;
                return true;
            }
            // A conversation usually goes on: waiting for the I/O thread to say so would cost a round trip
            // through it for every answer. A channel that stays quiet is left to the I/O thread.
            if (++emptyPasses < kEmptyPassesBeforeWait) {
                // If the limit were 3 and the counter stood at 0, two empty passes would return
                // here and the third would go on to the wait.
                return true;
            }
            emptyPasses = 0;
            // One wait at a time is enough; its handler calls `MarkReady`, which makes up for the
            // false returned here.
            if (!isWaitingRecv) {
                WaitRecv();
            }
            return false;
        }
        if (error == asio::error::eof || (!error && count == 0)) {
            OnError(ErrorCode::ERR_PeerDisconnect);
            return false;
        }
        if (error) {
            OnError(error.value());
            return false;
        }
        taken += count;
        if (!OnRecvComplete(count)) {
            return false;
        }
        if (count < room) {
            // The socket had no more: asking again would only be told so. The next frame reads on.
            emptyPasses = 0;
            return io != nullptr && Error == 0;
        }
    }
    return io != nullptr && Error == 0;
}

bool TChannel::OnRecvComplete(std::size_t count) {
    CircularBuffer& buffer = io->recvBuffer;
    // The socket wrote directly into the chunk, so the buffer learns of the new bytes only through
    // this index.
    buffer.LastIndex += static_cast<int>(count);
    // A new chunk is added as soon as one is full, so that the next read has room. A read into no
    // room returns 0 without an error, which `RecvPass` would take for the peer's disconnection.
    if (buffer.LastIndex == CircularBuffer::ChunkSize) {
        buffer.AddLast();
        buffer.LastIndex = 0;
    }
    // One read may complete several packets or none. A handler may also dispose the channel, which
    // resets the parser, hence the test of `io` before each round.
    while (io) {
        try {
            if (!parser->Parse()) {
                break;
            }
        } catch (const std::exception& error) {
            Log::Error("ip: {0} {1}", RemoteAddress ? RemoteAddress->ToString() : std::string(),
                       error.what());
            OnError(ErrorCode::ERR_SocketError);
            return false;
        }
        // A failing handler costs only its own packet, and the loop goes on to the next one. A
        // parse failure ends reading instead, because the start of the next packet is then
        // unknown.
        try {
            OnRead(parser->GetPacket());
        } catch (const std::exception& error) {
            Log::Error(error);
        }
    }
    return io != nullptr;
}

void TChannel::WaitRecv() {
    isWaitingRecv = true;
    IoThread* thread = &service_->Thread();
    // This waits for readiness and reads nothing: the bytes are fetched later by `RecvPass`, so
    // the receive buffer is not touched on the I/O thread.
    io->socket.async_wait(asio::socket_base::wait_read,
                          [io = io, thread, self = weak_from_this()](const boost::system::error_code& error) {
                              thread->PostToMain([self, code = error.value()] {
                                  const auto channel = std::static_pointer_cast<TChannel>(self.lock());
                                  if (!channel || !channel->io) {
                                      return;
                                  }
                                  // Cleared before the channel is marked ready, so that it can
                                  // wait again when it next falls quiet.
                                  channel->isWaitingRecv = false;
                                  if (code != 0) {
                                      channel->OnError(code);
                                  } else if (channel->Error == 0) {
                                      channel->service_->MarkReady(*channel);
                                  }
                              });
                          });
}

void TChannel::StartSend() {
    const std::shared_ptr<Component> pin = shared_from_this();
    if (isOverfull) {
        // The flag keeps the error from being reported again if `StartSend` is called once more
        // before the owner disposes the channel.
        if (io && !reportedOverfull) {
            reportedOverfull = true;
            OnError(ErrorCode::ERR_SendBufferFull);
        }
        return;
    }
    // A channel that reported an error is left to its owner.
    if (!isConnected || Error != 0) {
        return;
    }
    while (io) {
        CircularBuffer& buffer = io->sendBuffer;
        const std::int64_t length = buffer.Length();
        if (length == 0) {
            isSending = false;
            return;
        }
        isSending = true;
        // A write covers at most the rest of the first chunk. If chunks held 100 bytes, with
        // `FirstIndex` at 80 and 50 bytes queued, the first write would offer 20 and the next one
        // 30.
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(CircularBuffer::ChunkSize - buffer.FirstIndex, length));
        boost::system::error_code error;
        const std::size_t sent =
            io->socket.write_some(asio::buffer(buffer.First() + buffer.FirstIndex, count), error);
        if (WouldBlock(error)) {
            // What is unsent stays in the buffer, and the wait's handler calls `StartSend` again
            // to resume from `FirstIndex`.
            WaitSend();
            return;
        }
        if (error) {
            OnError(error.value());
            return;
        }
        if (sent == 0) {
            OnError(ErrorCode::ERR_PeerDisconnect);
            return;
        }
        // The socket may take fewer bytes than offered, so the index moves by `sent` and not by
        // `count`.
        buffer.FirstIndex += static_cast<int>(sent);
        if (buffer.FirstIndex == CircularBuffer::ChunkSize) {
            buffer.FirstIndex = 0;
            buffer.RemoveFirst();
        }
    }
}

void TChannel::WaitSend() {
    IoThread* thread = &service_->Thread();
    io->socket.async_wait(asio::socket_base::wait_write,
                          [io = io, thread, self = weak_from_this()](const boost::system::error_code& error) {
                              thread->PostToMain([self, code = error.value()] {
                                  const auto channel = std::static_pointer_cast<TChannel>(self.lock());
                                  if (!channel || !channel->io) {
                                      return;
                                  }
                                  code != 0 ? channel->OnError(code) : channel->StartSend();
                              });
                          });
}

void TChannel::OnDispose() {
    AChannel::OnDispose();
    if (io) {
        boost::system::error_code ignored;
        // The socket may never have connected, or may have failed already. Errors are ignored so
        // that an exception cannot skip the releases below. Closing also ends pending waits with
        // an error, which their posted actions drop on finding `io` empty.
        io->socket.shutdown(asio::socket_base::shutdown_both, ignored);
        io->socket.close(ignored);
    }
    // Waits still pending hold the socket and buffers until they end.
    io.reset();
    parser.reset();
    // This is the channel's own `service_`, still set although the base class has cleared its
    // pointer of the same name.
    service_->MemoryStreamManager.Recycle(std::move(memoryStream));
    service_->MemoryStreamManager.Recycle(std::move(recvStream));
}

}  // namespace OrvModel
