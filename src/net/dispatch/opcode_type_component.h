#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "core/collections/double_map.h"
#include "core/components/component.h"
#include "net/messages/message.h"

namespace OrvModel {

/// The two-way table between opcodes and message classes, built from the classes that are registered
/// under `MessageAttribute`. It also keeps one prototype object per opcode, into which every received message
/// of that opcode is decoded. It belongs to the entity that holds the network component.
class OpcodeTypeComponent : public Component {
public:
    /// Builds both tables anew, with new prototypes. A second class with an opcode that is taken already
    /// stops it with an error; the classes before it stay.
    void Load();

    /// 0 when the class has no opcode.
    std::uint16_t GetOpcode(std::type_index type) const;
    template <class T>
    std::uint16_t GetOpcode() const {
        return GetOpcode(typeid(T));
    }

    /// Empty when the opcode is unknown.
    std::optional<std::type_index> GetType(std::uint16_t opcode) const;

    /// The prototype of the opcode. Throws `std::out_of_range` when the opcode is unknown.
    const std::shared_ptr<IProtoMessage>& GetInstance(std::uint16_t opcode) const;

    /// Changes with every `Load`, and differs between tables, so that what was found in one stays valid
    /// while this is the same.
    std::uint64_t Generation() const { return generation; }

private:
    /// Empty values stand for no class, which a `DoubleMap` needs of its values.
    DoubleMap<std::uint16_t, std::optional<std::type_index>> opcodeTypes;
    std::unordered_map<std::uint16_t, std::shared_ptr<IProtoMessage>> typeMessages;
    std::uint64_t generation = 0;
    static inline std::uint64_t lastGeneration = 0;
};

}  // namespace OrvModel
