#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeindex>

#include "app/registration.h"
#include "core/events/event.h"
#include "core/events/systems.h"
#include "core/numeric/numeric_watcher_component.h"
#include "data/config/category.h"
#include "net/dispatch/message_attribute.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

// The whole program's list, counted by attribute. A system, handler or table that a folder forgets to list is
// simply never run, with nothing logged, so the counts are the only thing that tells.
class ProgramModuleTest : public support::EngineTest {};

TEST_F(ProgramModuleTest, ListsEveryClassOnceUnderItsAttribute) {
    const CodeModule module = ProgramModule();
    std::map<std::type_index, int> counts;
    std::set<std::string> names;
    for (const auto& info : module.GetTypes()) {
        ++counts[info->AttributeType];
        EXPECT_TRUE(names.insert(info->Name).second) << info->Name << " is listed twice";
    }
    // 68, and six more: the network component's two awake steps that take the protocol at creation, the
    // main view's late update, which keeps the bubbles and the nests' buttons on what moved in this frame,
    // and the save notice's awake, start and update; and one more event handler, which makes that notice.
    EXPECT_EQ(counts[typeid(ObjectSystemAttribute)], 74);
    EXPECT_EQ(counts[typeid(EventAttribute)], 38);
    EXPECT_EQ(counts[typeid(ConfigAttribute)], 21);
    EXPECT_EQ(counts[typeid(MessageAttribute)], 15);
    EXPECT_EQ(counts[typeid(NumericWatcherAttribute)], 1);
}

}  // namespace
}  // namespace OrvModel
