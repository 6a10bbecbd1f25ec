#include "net/transport/channel.h"

#include "core/time/id_generater.h"
#include "net/transport/service.h"

namespace OrvModel {

AChannel::AChannel(AService& service, OrvModel::ChannelType channelType)
    : ComponentWithId(IdGenerater::GenerateId()), service_(&service), channelType_(channelType) {}

void AChannel::OnRead(MemoryStream& memoryStream) {
    ReadCallback(memoryStream);
}

void AChannel::OnError(int error) {
    Error = error;
    ErrorCallback(*this, error);
}

void AChannel::OnDispose() {
    Component::OnDispose();
    AService* service = std::exchange(service_, nullptr);
    if (service != nullptr) {
        service->Remove(Id);
    }
}

}  // namespace OrvModel
