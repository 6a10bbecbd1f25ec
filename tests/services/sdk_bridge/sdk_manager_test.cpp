/*
 * Runs the SDK services from their template: the real-name check, the rewarded video and the
 * banner. SetUp loads the template before it asks for the manager, then records each video
 * notification in outcomes, which the tests compare as game time passes.
 */
#include "services/sdk_bridge/sdk_manager.h"

#include "data/save/unit_factory_state.h"
#include "engine/device/pointer.h"
#include "engine/ui/canvas.h"
#include "resources/assets_helper.h"
#include "services/sdk_bridge/ad_wrappers.h"
#include "services/services_test.h"

namespace OrvModel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SdkManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AssetsHelper::LoadTemplate(SDKManager::kTemplatePath, true);
        video = SDKManager::Manager()->RewardAd();
        video->onVideoComplete.Add([this] { outcomes.emplace_back("complete"); });
        video->onVideoError.Add([this] { outcomes.emplace_back("error"); });
    }

    static engine::ObjectHandle Card() { return engine::GetScene().Find("/VideoCard"); }

    engine::Handle<PravexRewardAd> video;
    std::vector<std::string> outcomes;
};

TEST_F(SdkManagerTest, TheServicesStartByThemselvesAndAnswerTheCheckLater) {
    int answers = 0;
    // A full confirmation adds 1 and any other answer 100, so a total of exactly 1 means one call
    // with both flags true.
    SDKManager::Manager()->RealName()->onCheckDeviceRealNameSuccess.Add(
        [&](bool valid, bool adult) { answers += valid && adult ? 1 : 100; });
    SDKManager::Manager()->RealName()->FetchDeviceRealName();
    EXPECT_EQ(answers, 0);
    RunSeconds(5);

    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(UnitFactory::State().IsGoNext);
    EXPECT_FALSE(SDKManager::Manager()->DeviceId.empty());
}

TEST_F(SdkManagerTest, AVideoThatIsNotReadyShowsAndNotifiesNothing) {
    // The video has had no time to load. The request is dropped, not queued: 10 seconds later
    // there is still no outcome.
    video->ShowAd();
    EXPECT_FALSE(Card());
    RunSeconds(10);
    EXPECT_THAT(outcomes, ElementsAre());
}

TEST_F(SdkManagerTest, EachVideoEndsInOneNotificationAndTheNextLoadsByItself) {
    RunSeconds(1);
    video->ShowAd();
    RunSeconds(4.9);
    // Asking again while the video is showing must not lead to a second notification.
    video->ShowAd();
    EXPECT_THAT(outcomes, ElementsAre());
    RunSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre("complete"));
    EXPECT_FALSE(Card());

    video->ShowAd();
    RunSeconds(1);
    // Closing the card after 1 second ends the video early, which counts as an error. The 10
    // seconds that follow would reveal a late "complete".
    const engine::Vec2 close = engine::ScreenBox(*Card()->Find("closeBtn")).Center();
    engine::GetPointer().QueuePress(close);
    engine::GetPointer().QueueRelease(close);
    RunSeconds(10);
    EXPECT_THAT(outcomes, ElementsAre("complete", "error"));
    EXPECT_FALSE(Card());
}

TEST_F(SdkManagerTest, AWrapperLoadsItsAdvertisement) {
    // Adding the wrapper is enough; the test makes no load call itself.
    engine::GetScene().Create("banner")->Add<BannerAd>();
    RunSeconds(1);
    EXPECT_TRUE(SDKManager::Manager()->BannerAd()->IsReady());
    EXPECT_THAT(log.Lines(), Contains("advertisement dravel-banner: loaded"));
}

}  // namespace
}  // namespace OrvModel
