/*
 * Hands the module the awake and load systems of `ConfigComponent`, then one entry for each table
 * type in a single template argument list.
 */
#include "data/registration.h"

#include "core/events/code_module.h"
#include "data/config/categories.h"
#include "data/config/config_component.h"

namespace OrvModel {
namespace {

// The fold adds the tables in the order of the argument list. Each name is the record type's
// `kKind` plus "Category", so a kind "Egg" would give "EggCategory".
template <class... Tables>
void AddTables(CodeModule& module) {
    const ConfigAttribute client(AppType::ClientH | AppType::ClientM);
    (module.Add<Tables>(std::string(Tables::RecordType::kKind) + "Category", client), ...);
}

}  // namespace

void RegisterData(CodeModule& module) {
    module.AddAwake<ConfigComponent>("ConfigComponentAwakeSystem", &ConfigComponent::Awake);
    module.AddLoad<ConfigComponent>("ConfigComponentLoadSystem", &ConfigComponent::Load);
    AddTables<ChickCategory, ChickenCategory, ChickenShopCategory, ChooseEventCategory, ConstantCategory,
              CounterCategory, DecorateCategory, EggCategory, EventCategory, IronsmithCategory,
              LanguageCategory, MaintaskCategory, MenuCategory, MerchanttalkCategory, MuseumCategory,
              SmithyCategory, SpellCategory, StaffCategory, TalkCategory, XinshouCategory, ZhaJiCategory>(
        module);
}

}  // namespace OrvModel
