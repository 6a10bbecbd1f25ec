/*
 * Puts a table text between a fixed prefix and suffix and writes it to the text widget.
 */
#include "services/language/label.h"

#include "engine/assets/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "services/language/language_component.h"

namespace OrvModel {

void Label::Read(const engine::Properties& properties) {
    id = properties.Require<int>("id");
    properties.Read("preStr", preStr);
    properties.Read("afterStr", afterStr);
}

void Label::OnStart() {
    labelText = Owner().Get<engine::Text>();
    // `LanguageComponent::Awake` must have run by now. Without a row for `id`, just prefix and
    // suffix remain.
    labelText->text = preStr + LanguageComponent::Instance()->GetLanguage(id) + afterStr;
}

}  // namespace OrvModel
