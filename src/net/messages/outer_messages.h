/*
 * Defines the outer messages as plain structs, each with a `Fields()` list that its `ProtoMessage`
 * base walks to encode, decode, copy and print it. A member left out of that list takes no part in
 * any of these. Message-specific fields are joined with the common ones numbered 90 to 93, either
 * by a helper such as `ResponseFields` or by hand. Requests also name the class of their answer
 * through `ResponseType()`, whose bodies stand at the end, after the answers are defined.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "net/messages/proto_message.h"
#include "net/messages/secret.h"

/// The messages of the outer protocol; docs/outer.proto describes the same for peers. A name such as `C2M_`
/// gives sender and receiver: Client, Realm, Gate or Map.
namespace OrvModel {

struct C2M_TestRequest final : ProtoMessage<C2M_TestRequest, IActorLocationRequest> {
    const std::type_info* ResponseType() const override;
    std::string Request;

    static constexpr auto Fields() {
        // The helper appends `RpcId` and `ActorId`, which the base interfaces declare, so the list
        // comes out as 1, 90, 93.
        return ActorRequestFields(MessageField(1, "Request", &C2M_TestRequest::Request));
    }
};

struct M2C_TestResponse final : ProtoMessage<M2C_TestResponse, IActorLocationResponse> {
    std::string Response;

    static constexpr auto Fields() {
        // The common part of an answer is `RpcId`, `Error` and `Message`, which makes this list 1,
        // 90, 91, 92.
        return ResponseFields(MessageField(1, "Response", &M2C_TestResponse::Response));
    }
};

struct Actor_TransferRequest final : ProtoMessage<Actor_TransferRequest, IActorLocationRequest> {
    const std::type_info* ResponseType() const override;
    // As a varint integer it suits `MergeIntegersFrom`: the bytes 08 AC 02 give tag 8, hence field
    // 1, and the value 44 + (2 << 7) = 300.
    std::int32_t MapIndex = 0;

    static constexpr auto Fields() {
        return ActorRequestFields(MessageField(1, "MapIndex", &Actor_TransferRequest::MapIndex));
    }
};

struct Actor_TransferResponse final : ProtoMessage<Actor_TransferResponse, IActorLocationResponse> {
    // With no fields of its own, the answer tells its outcome through `Error` and `Message` alone.
    static constexpr auto Fields() { return ResponseFields(); }
};

struct C2G_EnterMap final : ProtoMessage<C2G_EnterMap, IRequest> {
    const std::type_info* ResponseType() const override;
    static constexpr auto Fields() { return RequestFields(); }
};

// An element of the `Units` lists below, with no RPC or actor fields. Pooled objects keep their
// old values, so a reused one depends on `MergeFrom` resetting the listed fields before it reads.
struct UnitInfo final : ProtoMessage<UnitInfo, IProtoMessage> {
    std::int64_t UnitId = 0;
    // A float is no varint integer, so a body that carries a coordinate makes `MergeIntegersFrom`
    // return false and is decoded the general way.
    float X = 0;
    float Y = 0;
    float Z = 0;

    static constexpr auto Fields() {
        return std::tuple(MessageField(1, "UnitId", &UnitInfo::UnitId), MessageField(2, "X", &UnitInfo::X),
                          MessageField(3, "Y", &UnitInfo::Y), MessageField(4, "Z", &UnitInfo::Z));
    }
};

struct G2C_EnterMap final : ProtoMessage<G2C_EnterMap, IResponse> {
    std::int64_t UnitId = 0;
    // The message owns its elements. `Clone` copies each unit into a new object, and a null
    // element stays null in the copy.
    Repeated<UnitInfo> Units;

    static constexpr auto Fields() {
        return ResponseFields(MessageField(1, "UnitId", &G2C_EnterMap::UnitId),
                              MessageField(2, "Units", &G2C_EnterMap::Units));
    }
};

struct M2C_CreateUnits final : ProtoMessage<M2C_CreateUnits, IActorMessage> {
    Repeated<UnitInfo> Units;
    // Declared in this struct, which is why the list below uses
    // `CommonField::RpcId<M2C_CreateUnits>`, while `ActorId` is taken from the interface.
    std::int32_t RpcId = 0;

    static constexpr auto Fields() {
        return std::tuple(MessageField(1, "Units", &M2C_CreateUnits::Units),
                          CommonField::RpcId<M2C_CreateUnits>, CommonField::ActorId<IActorMessage>);
    }
};

struct Frame_ClickMap final : ProtoMessage<Frame_ClickMap, IActorLocationMessage> {
    float X = 0;
    float Y = 0;
    float Z = 0;
    std::int64_t Id = 0;

    static constexpr auto Fields() {
        using Self = Frame_ClickMap;
        // Written out by hand because `Id` has number 94: `ActorRequestFields` puts a message's
        // own fields first, which would place 94 before 90 and break the ascending order.
        return std::tuple(MessageField(1, "X", &Self::X), MessageField(2, "Y", &Self::Y),
                          MessageField(3, "Z", &Self::Z), CommonField::RpcId<IRequest>,
                          CommonField::ActorId<IActorRequest>, MessageField(94, "Id", &Self::Id));
    }
};

/// Where the server has a unit, and the points of the path that it is to walk.
struct M2C_PathfindingResult final : ProtoMessage<M2C_PathfindingResult, IActorMessage> {
    std::int64_t Id = 0;
    float X = 0;
    float Y = 0;
    float Z = 0;
    // Each axis is a repeated field of its own, so the encoding does not tie the three lengths
    // together.
    std::vector<float> Xs;
    std::vector<float> Ys;
    std::vector<float> Zs;

    static constexpr auto Fields() {
        using Self = M2C_PathfindingResult;
        return std::tuple(MessageField(1, "Id", &Self::Id), MessageField(2, "X", &Self::X),
                          MessageField(3, "Y", &Self::Y), MessageField(4, "Z", &Self::Z),
                          MessageField(5, "Xs", &Self::Xs), MessageField(6, "Ys", &Self::Ys),
                          MessageField(7, "Zs", &Self::Zs), CommonField::ActorId<IActorMessage>);
    }
};

struct C2R_Ping final : ProtoMessage<C2R_Ping, IRequest> {
    const std::type_info* ResponseType() const override;
    // Only `RpcId` is sent. `OpcodeHelper` keeps this message and its answer out of the debug log.
    static constexpr auto Fields() { return RequestFields(); }
};

struct R2C_Ping final : ProtoMessage<R2C_Ping, IResponse> {
    static constexpr auto Fields() { return ResponseFields(); }
};

struct G2C_Test final : ProtoMessage<G2C_Test, IMessage> {
    // An empty list measures zero bytes and writes nothing; when decoding, `MergeFrom` skips
    // whatever fields arrive.
    static constexpr auto Fields() { return std::tuple(); }
};

struct C2M_Reload final : ProtoMessage<C2M_Reload, IRequest> {
    const std::type_info* ResponseType() const override;
    std::string Account;
    Secret Password;

    static constexpr auto Fields() {
        return RequestFields(MessageField(1, "Account", &C2M_Reload::Account),
                             MessageField(2, "Password", &C2M_Reload::Password));
    }
};

struct M2C_Reload final : ProtoMessage<M2C_Reload, IResponse> {
    static constexpr auto Fields() { return ResponseFields(); }
};

/// Each request and the class it is answered with.
inline const std::type_info* C2M_TestRequest::ResponseType() const {
    // `typeid` needs a complete class, so these bodies cannot move up into the structs that
    // precede their answers. The object it refers to lives until the program ends, so the pointer
    // can be kept.
    return &typeid(M2C_TestResponse);
}
inline const std::type_info* Actor_TransferRequest::ResponseType() const {
    return &typeid(Actor_TransferResponse);
}
inline const std::type_info* C2G_EnterMap::ResponseType() const {
    return &typeid(G2C_EnterMap);
}
inline const std::type_info* C2R_Ping::ResponseType() const {
    return &typeid(R2C_Ping);
}
inline const std::type_info* C2M_Reload::ResponseType() const {
    return &typeid(M2C_Reload);
}

}  // namespace OrvModel
