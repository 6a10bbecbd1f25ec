/*
 * Checks that a reload request's password stays out of dumps, JSON, log lines and decoding errors,
 * yet reaches the other end unchanged. The fixture fills one request, and both tests work on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/log/dumper.h"
#include "net/messages/outer_messages.h"
#include "net/messages/protobuf_helper.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The tests search for the ASCII part only, so a dump that escapes the other characters can't hide
// a leak.
constexpr const char* kPassword = "hunter2-秘密";

class ReloadPassword : public support::EngineTest {
protected:
    ReloadPassword() {
        reload.Account = "owner";
        reload.Password = kPassword;
        reload.RpcId = 4;
    }

    C2M_Reload reload;
};

TEST_F(ReloadPassword, IsMaskedInTheDumpTheJsonAndTheLog) {
    for (const std::string& text : {reload.Dump(), reload.ToString(), reload.Clone()->Dump()}) {
        EXPECT_THAT(text, Not(HasSubstr("hunter2")));
        // The mask and the account must be there, or an empty dump would pass.
        EXPECT_THAT(text, HasSubstr("***"));
        EXPECT_THAT(text, HasSubstr("owner"));
    }
    Log::Msg(reload);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), Not(HasSubstr("hunter2")));
    EXPECT_THAT(lines.back(), HasSubstr("Account"));
}

TEST_F(ReloadPassword, StillTravelsWholeAndIsAbsentFromDecodingErrors) {
    std::vector<std::uint8_t> body = ProtobufHelper::ToBytes(reload);
    C2M_Reload decoded;
    ProtobufHelper::FromBytes(decoded, body, 0, static_cast<int>(body.size()));
    EXPECT_EQ(decoded.Password.Reveal(), kPassword);

    // The fields before the RpcId are still intact, so the decoder has met the password by the
    // time it fails.
    body.pop_back();  // the RpcId's value is cut off
    try {
        ProtobufHelper::FromBytes(decoded, body, 0, static_cast<int>(body.size()));
        ADD_FAILURE() << "a truncated body was accepted";
    } catch (const FormatError& error) {
        EXPECT_THAT(error.what(), Not(HasSubstr("hunter2")));
    }
}

}  // namespace
}  // namespace OrvModel
