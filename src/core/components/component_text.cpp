// Apart from the rest of the class because the serializer is slow to compile.

#include "core/components/component.h"
#include "core/serialization/bson_helper.h"

namespace OrvModel {

std::string Component::ToString() const {
    return BsonHelper::ToJson(*this);
}

}  // namespace OrvModel
