#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/errors.h"
#include "net/framing/memory_stream.h"
#include "net/messages/message_packer.h"
#include "net/messages/outer_messages.h"
#include "net/messages/protobuf_helper.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
T Decode(const Bytes& bytes) {
    T message;
    ProtobufHelper::FromBytes(message, bytes, 0, static_cast<int>(bytes.size()));
    return message;
}

TEST(MessageWire, CommonFieldsAndDefaults) {
    C2R_Ping ping;
    EXPECT_THAT(ProtobufHelper::ToBytes(ping), IsEmpty());
    ping.RpcId = 1;
    EXPECT_THAT(ProtobufHelper::ToBytes(ping), ElementsAre(0xD0, 0x05, 0x01));

    R2C_Ping pong;
    pong.RpcId = 3;
    EXPECT_THAT(ProtobufHelper::ToBytes(pong), ElementsAre(0xD0, 0x05, 0x03));
    pong.Error = 100005;
    pong.Message = "x";
    EXPECT_THAT(ProtobufHelper::ToBytes(pong),
                ElementsAre(0xD0, 0x05, 0x03, 0xD8, 0x05, 0xA5, 0x8D, 0x06, 0xE2, 0x05, 0x01, 'x'));

    Frame_ClickMap click;
    click.X = 1.0f;
    EXPECT_THAT(ProtobufHelper::ToBytes(click), ElementsAre(0x0D, 0x00, 0x00, 0x80, 0x3F));
    // Negative zero is not the default, and keeps its sign.
    Frame_ClickMap negativeZero;
    negativeZero.Y = -0.0f;
    EXPECT_THAT(ProtobufHelper::ToBytes(negativeZero), ElementsAre(0x15, 0x00, 0x00, 0x00, 0x80));
    EXPECT_TRUE(std::signbit(Decode<Frame_ClickMap>(ProtobufHelper::ToBytes(negativeZero)).Y));

    click.ActorId = 2;
    click.Id = 3;
    EXPECT_THAT(ProtobufHelper::ToBytes(click),
                ElementsAre(0x0D, 0x00, 0x00, 0x80, 0x3F, 0xE8, 0x05, 0x02, 0xF0, 0x05, 0x03));

    // A negative int32 is sign-extended to ten bytes.
    C2G_EnterMap enter;
    enter.RpcId = -1;
    EXPECT_THAT(ProtobufHelper::ToBytes(enter),
                ElementsAre(0xD0, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01));
    EXPECT_EQ(Decode<C2G_EnterMap>(ProtobufHelper::ToBytes(enter)).RpcId, -1);
}

TEST(MessageWire, RepeatedFieldsPackedAndUnpacked) {
    M2C_PathfindingResult path;
    path.Xs = {1.0f, 2.0f};
    EXPECT_THAT(ProtobufHelper::ToBytes(path),
                ElementsAre(0x2A, 0x08, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40));

    // Unpacked elements are read too, and both forms append.
    const Bytes mixed = {0x35, 0x00, 0x00, 0x80, 0x3F, 0x32, 0x04, 0x00,
                         0x00, 0x00, 0x40, 0x35, 0x00, 0x00, 0x40, 0x40};
    EXPECT_THAT(Decode<M2C_PathfindingResult>(mixed).Ys, ElementsAre(1.0f, 2.0f, 3.0f));

    M2C_CreateUnits create;
    create.Units.push_back(std::make_unique<UnitInfo>());
    create.Units.back()->UnitId = 5;
    EXPECT_THAT(ProtobufHelper::ToBytes(create), ElementsAre(0x0A, 0x02, 0x08, 0x05));
}

/// Nested messages come from the run's pool, which needs a running engine.
class MessageWireInRun : public support::EngineTest {};

TEST_F(MessageWireInRun, DecodingReplacesTheContentAndReturnsNestedUnitsToThePool) {
    G2C_EnterMap enter;
    enter.UnitId = 9;
    enter.Message = "old";
    enter.Units.push_back(MessagePool::Instance().Fetch<UnitInfo>());
    enter.Units.push_back(MessagePool::Instance().Fetch<UnitInfo>());
    UnitInfo* first = enter.Units[0].get();
    UnitInfo* second = enter.Units[1].get();

    ProtobufHelper::FromBytes(enter, {}, 0, 0);
    EXPECT_EQ(enter.UnitId, 0);
    EXPECT_EQ(enter.Message, "");
    EXPECT_THAT(enter.Units, IsEmpty());
    // The pool hands them out again, oldest first.
    EXPECT_EQ(MessagePool::Instance().Fetch<UnitInfo>().get(), first);
    EXPECT_EQ(MessagePool::Instance().Fetch<UnitInfo>().get(), second);
}

TEST_F(MessageWireInRun, ThePoolKeepsEachClassApart) {
    // More classes than the pool remembers at once, turned over in turns.
    MessagePool& pool = MessagePool::Instance();
    std::vector<const IProtoMessage*> spares;
    const MessageType types[] = {MessageType::Of<C2R_Ping>(),   MessageType::Of<R2C_Ping>(),
                                 MessageType::Of<UnitInfo>(),   MessageType::Of<G2C_Test>(),
                                 MessageType::Of<C2M_Reload>(), MessageType::Of<M2C_Reload>()};
    for (const MessageType& type : types) {
        auto spare = type.Construct();
        spares.push_back(spare.get());
        pool.Recycle(std::move(spare));
    }
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < std::size(types); ++i) {
            std::unique_ptr<IProtoMessage> fetched = pool.Fetch(types[i]);
            EXPECT_EQ(fetched.get(), spares[i]);
            pool.Recycle(std::move(fetched));
        }
    }
    EXPECT_NE(pool.Fetch<C2R_Ping>().get(), pool.Fetch<C2R_Ping>().get());
}

TEST(MessageWire, UnknownFieldsAndRangesAreSkipped) {
    // Field 5 of each wire type before the RpcId.
    const Bytes unknown = {0x28, 0x96, 0x01, 0x2D, 1, 2,    3,    4,   0x29, 1,    2,    3,
                           4,    5,    6,    7,    8, 0x2A, 0x02, 'h', 'i',  0xD0, 0x05, 0x07};
    EXPECT_EQ(Decode<C2R_Ping>(unknown).RpcId, 7);
    // A group, with a nested one inside.
    EXPECT_EQ(Decode<C2R_Ping>({0x2B, 0x08, 0x01, 0x33, 0x34, 0x2C, 0xD0, 0x05, 0x07}).RpcId, 7);

    // A known field number with the wrong wire type is unknown too.
    EXPECT_EQ(Decode<C2M_TestRequest>({0x08, 0x01, 0x0A, 0x01, 'a'}).Request, "a");

    // The fourth argument is an end, not a length.
    const Bytes framed = {0xAA, 0xBB, 0xCC, 0xDD, 0x0A, 0x04, 't', 'e', 's', 't', 0xEE};
    C2M_TestRequest request;
    ProtobufHelper::FromBytes(request, framed, 4, 10);
    EXPECT_EQ(request.Request, "test");
    EXPECT_THROW(ProtobufHelper::FromBytes(request, framed, 4, 12), std::out_of_range);
    EXPECT_THROW(ProtobufHelper::FromBytes(request, framed, 5, 4), std::out_of_range);
    EXPECT_THROW(ProtobufHelper::FromBytes(request, framed, -1, 4), std::out_of_range);

    const auto made = ProtobufHelper::FromBytes(MessageType::Of<C2M_TestRequest>(), framed, 4, 10);
    EXPECT_EQ(dynamic_cast<C2M_TestRequest&>(*made).Request, "test");
}

TEST(MessageWire, StreamsAreWrittenAfterTheirLengthAndReadFromTheirPosition) {
    MemoryStream stream(16);
    stream.SetLength(2);
    stream.Seek(2);
    C2M_TestRequest request;
    request.Request = "hello";
    ProtobufPacker packer;
    packer.SerializeTo(request, stream);
    EXPECT_EQ(stream.Length(), 9u);
    EXPECT_EQ(stream.Position(), 2u);
    EXPECT_THAT(Bytes(stream.GetBuffer() + 2, stream.GetBuffer() + 9),
                ElementsAre(0x0A, 5, 'h', 'e', 'l', 'l', 'o'));

    auto prototype = std::make_shared<C2M_TestRequest>();
    EXPECT_EQ(packer.DeserializeFrom(prototype, stream), prototype);
    EXPECT_EQ(prototype->Request, "hello");
    EXPECT_EQ(stream.Position(), 2u);

    // The array is never grown: what does not fit fails before anything is written.
    request.Request = "too long for the room";
    EXPECT_THROW(packer.SerializeTo(request, stream), OutOfSpaceError);
    EXPECT_EQ(stream.Length(), 9u);
    EXPECT_EQ(stream.Capacity(), 16u);

    EXPECT_THROW(ProtobufHelper::WriteTo(nullptr, &stream), std::invalid_argument);
    EXPECT_THROW(ProtobufHelper::WriteTo(&request, nullptr), std::invalid_argument);
    EXPECT_THROW(ProtobufHelper::MergeFrom(nullptr, {}, 0, 0), std::invalid_argument);
    EXPECT_THROW(packer.DeserializeFrom(std::shared_ptr<IProtoMessage>(), stream), std::invalid_argument);
}

TEST(MessageWire, DamagedBodiesFailAsFormatErrors) {
    const Bytes cases[] = {
        {0xD0},                                      // a tag cut short
        {0xD0, 0x05},                                // a tag without its value
        {0xD0, 0x05, 0x80},                          // a varint cut short
        {0x0A, 0x05, 'a'},                           // a text longer than the body
        {0x0A, 0x02, 0xC3, 0x28},                    // a text that is not UTF-8
        {0x00},                                      // field number 0
        {0x0C},                                      // an end-group tag with no group
        {0x0F, 0x00},                                // an unknown wire type
        {0x01, 1, 2, 3, 4, 5, 6, 7, 8},              // field number 0
        {0xD0, 0x85, 0x80, 0x80, 0x80, 0x00, 0x01},  // a tag longer than five bytes
        {0x2A, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00},  // a length longer than five bytes
        {0x2A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},        // a length of 2^32 - 1
        {0x2B, 0x08, 0x01, 0x3C},                    // a group that ends with another's tag
    };
    for (const Bytes& body : cases) {
        C2M_TestRequest request;
        EXPECT_THROW(ProtobufHelper::FromBytes(request, body, 0, static_cast<int>(body.size())), FormatError)
            << testing::PrintToString(body);
    }
    // A packed list whose length is no multiple of four.
    M2C_PathfindingResult path;
    const Bytes packed = {0x2A, 0x03, 1, 2, 3};
    EXPECT_THROW(ProtobufHelper::FromBytes(path, packed, 0, 5), FormatError);
}

}  // namespace
}  // namespace OrvModel
