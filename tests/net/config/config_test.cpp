#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/errors.h"
#include "net/config/error_code.h"
#include "net/config/rpc_exception.h"
#include "net/config/server_configs.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

TEST(ErrorCode, OnlyFailuresUpToTheFrameworksRangeFailACall) {
    const std::pair<std::int32_t, bool> cases[] = {
        {ErrorCode::ERR_Success, false},
        {1, true},
        {ErrorCode::ERR_PacketParserError, true},
        {ErrorCode::ERR_Exception, true},
        {200001, false},
        {ErrorCode::ERR_AccountOrPasswordError, false},
        {-1, true},
        {std::numeric_limits<std::int32_t>::min(), true},
        {std::numeric_limits<std::int32_t>::max(), false},
    };
    for (const auto& [error, fails] : cases) {
        EXPECT_EQ(ErrorCode::IsRpcNeedThrowException(error), fails) << error;
    }
}

TEST(RpcException, CarriesItsCodeInItsText) {
    const RpcException plain(ErrorCode::ERR_RpcFail, "no answer");
    EXPECT_STREQ(plain.what(), "Error: 102001 Message: no answer");
    EXPECT_EQ(plain.Error(), 102001);
    EXPECT_FALSE(plain.InnerException());

    const RpcException wrapped(7, "outer", std::make_exception_ptr(std::runtime_error("inner")));
    EXPECT_THROW(std::rethrow_exception(wrapped.InnerException()), std::runtime_error);
}

/// Components take their ids from the running engine.
class InnerConfigTest : public support::EngineTest {};

TEST_F(InnerConfigTest, ParsesItsAddressAtTheEndOfReading) {
    InnerConfig config;
    config.Address = "10.0.0.7:20000";
    config.EndInit();
    EXPECT_EQ(config.IPEndPoint.ToString(), "10.0.0.7:20000");

    config.Address = "10.0.0.7";
    EXPECT_THROW(config.EndInit(), FormatError);
}

}  // namespace
}  // namespace OrvModel
