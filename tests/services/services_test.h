#pragma once

#include "data/config/config_component.h"
#include "data/registration.h"
#include "sdk/registration.h"
#include "services/language/language_component.h"
#include "services/registration.h"
#include "support/core_test.h"

namespace OrvModel {

/// A run with the shipped assets and tables, and the services on top of them.
class ServicesTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        RegisterData(module);
        RegisterServices(module);
    }

    void SetUp() override {
        settings.assetFolder = support::ShippedAssets();
        RestartEngine();
        StartCore();
        RegisterSdkBehaviours(engine::GetBehaviourRegistry());
        RegisterServicesBehaviours(engine::GetBehaviourRegistry());
        Game::Scene().AddComponent<LanguageComponent>();
        Game::Scene().AddComponent<ConfigComponent>();
    }
};

}  // namespace OrvModel
