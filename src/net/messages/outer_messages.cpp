/*
 * Instantiates the codec of each outer message once, which gives the `ProtoMessage` members their
 * definitions for these classes. A new message needs a line here, with the same `Kind` that its
 * struct names as its base; another `Kind` would instantiate a different class and leave the real
 * base's members undefined at link time.
 */
#include "net/messages/outer_messages.h"

#include "net/messages/error_response.h"
#include "net/messages/message_codec.h"

namespace OrvModel {

template class ProtoMessage<C2M_TestRequest, IActorLocationRequest>;
template class ProtoMessage<M2C_TestResponse, IActorLocationResponse>;
template class ProtoMessage<Actor_TransferRequest, IActorLocationRequest>;
template class ProtoMessage<Actor_TransferResponse, IActorLocationResponse>;
template class ProtoMessage<C2G_EnterMap, IRequest>;
template class ProtoMessage<G2C_EnterMap, IResponse>;
template class ProtoMessage<UnitInfo, IProtoMessage>;
template class ProtoMessage<M2C_CreateUnits, IActorMessage>;
template class ProtoMessage<Frame_ClickMap, IActorLocationMessage>;
template class ProtoMessage<M2C_PathfindingResult, IActorMessage>;
template class ProtoMessage<C2R_Ping, IRequest>;
template class ProtoMessage<R2C_Ping, IResponse>;
template class ProtoMessage<G2C_Test, IMessage>;
template class ProtoMessage<C2M_Reload, IRequest>;
template class ProtoMessage<M2C_Reload, IResponse>;

template class ProtoMessage<ErrorResponse, IResponse>;

}  // namespace OrvModel
