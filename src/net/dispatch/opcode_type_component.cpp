/*
 * Fills two tables from the registered message classes, one between opcode and class and one from
 * opcode to prototype, which the lookups then only read. An unknown opcode gives an empty type but
 * an exception for the prototype.
 */
#include "net/dispatch/opcode_type_component.h"

#include <stdexcept>
#include <string>

#include "core/components/entity.h"
#include "core/events/event_system.h"
#include "core/game.h"
#include "net/dispatch/message_attribute.h"

namespace OrvModel {

void OpcodeTypeComponent::Load() {
    // The counter is shared by all tables and raised first, so a loaded table never has generation
    // 0, and a `Load` that fails halfway has still changed the number.
    generation = ++lastGeneration;
    opcodeTypes.Clear();
    typeMessages.clear();
    for (const auto& messageClass : Game::EventSystem().GetTypes<MessageAttribute>()) {
        const std::uint16_t opcode = messageClass.Attributes.front().Opcode;
        opcodeTypes.Add(opcode, messageClass.Type);
        if (typeMessages.contains(opcode)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(opcode) + " (" + messageClass.Name + ")");
        }
        typeMessages.emplace(opcode, messageClass.CreateInstance());
    }
}

std::uint16_t OpcodeTypeComponent::GetOpcode(std::type_index type) const {
    return opcodeTypes.GetKeyByValue(std::optional(type));
}

std::optional<std::type_index> OpcodeTypeComponent::GetType(std::uint16_t opcode) const {
    return opcodeTypes.GetValueByKey(opcode);
}

// The reference points into the table and ends with the next `Load`; a copy of the pointer keeps
// the prototype alive.
const std::shared_ptr<IProtoMessage>& OpcodeTypeComponent::GetInstance(std::uint16_t opcode) const {
    const auto found = typeMessages.find(opcode);
    if (found == typeMessages.end()) {
        throw std::out_of_range("The given key '" + std::to_string(opcode) +
                                "' was not present in the dictionary.");
    }
    return found->second;
}

}  // namespace OrvModel
