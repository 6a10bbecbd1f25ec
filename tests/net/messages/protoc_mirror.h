#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "net/messages/outer_messages.h"
#include "outer.pb.h"

/// Our message classes beside protoc's classes for the same messages, and a copy from ours into theirs that
/// goes by the field numbers and names of our field lists. It fails the test where a name, number or type
/// differs from the description for peers.
namespace mirror {

template <class Ours, class Theirs>
struct Pair {
    using OursType = Ours;
    using TheirsType = Theirs;
};

namespace outer = dravel::outer;

using AllMessages =
    std::tuple<Pair<OrvModel::C2M_TestRequest, outer::C2M_TestRequest>,
               Pair<OrvModel::M2C_TestResponse, outer::M2C_TestResponse>,
               Pair<OrvModel::Actor_TransferRequest, outer::Actor_TransferRequest>,
               Pair<OrvModel::Actor_TransferResponse, outer::Actor_TransferResponse>,
               Pair<OrvModel::C2G_EnterMap, outer::C2G_EnterMap>,
               Pair<OrvModel::G2C_EnterMap, outer::G2C_EnterMap>, Pair<OrvModel::UnitInfo, outer::UnitInfo>,
               Pair<OrvModel::M2C_CreateUnits, outer::M2C_CreateUnits>,
               Pair<OrvModel::Frame_ClickMap, outer::Frame_ClickMap>,
               Pair<OrvModel::M2C_PathfindingResult, outer::M2C_PathfindingResult>,
               Pair<OrvModel::C2R_Ping, outer::C2R_Ping>, Pair<OrvModel::R2C_Ping, outer::R2C_Ping>,
               Pair<OrvModel::G2C_Test, outer::G2C_Test>, Pair<OrvModel::C2M_Reload, outer::C2M_Reload>,
               Pair<OrvModel::M2C_Reload, outer::M2C_Reload>>;

/// Calls `visit(Pair{})` for each of the fifteen.
template <class Visitor>
void ForEachMessage(Visitor&& visit) {
    std::apply([&](auto... pairs) { (visit(pairs), ...); }, AllMessages());
}

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

const FieldDescriptor& FieldOf(const Message& theirs, int number, const char* name);

void Copy(const std::int32_t& value, const FieldDescriptor& field, Message& theirs);
void Copy(const std::int64_t& value, const FieldDescriptor& field, Message& theirs);
void Copy(const float& value, const FieldDescriptor& field, Message& theirs);
void Copy(const std::string& value, const FieldDescriptor& field, Message& theirs);
void Copy(const OrvModel::Secret& value, const FieldDescriptor& field, Message& theirs);
void Copy(const std::vector<float>& values, const FieldDescriptor& field, Message& theirs);

template <class Ours>
void CopyInto(const Ours& ours, Message& theirs);

template <class T>
void Copy(const OrvModel::Repeated<T>& elements, const FieldDescriptor& field, Message& theirs) {
    ASSERT_TRUE(field.is_repeated() && field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
        << field.full_name();
    for (const auto& element : elements) {
        CopyInto(*element, *theirs.GetReflection()->AddMessage(&theirs, &field));
    }
}

/// Sets every field of `theirs` from the field of the same number in `ours`.
template <class Ours>
void CopyInto(const Ours& ours, Message& theirs) {
    EXPECT_EQ(std::tuple_size_v<decltype(Ours::Fields())>, theirs.GetDescriptor()->field_count())
        << theirs.GetDescriptor()->full_name();
    std::apply(
        [&](auto... fields) {
            (Copy(ours.*fields.pointer, FieldOf(theirs, fields.number, fields.name), theirs), ...);
        },
        Ours::Fields());
}

/// Values that find the encoder's corners: zero (the default, not written), negatives, extremes, non-ASCII
/// and empty texts, NaN and negative zero.
class RandomValues {
public:
    explicit RandomValues(std::uint32_t seed) : random_(seed) {}

    void Fill(std::int32_t& value);
    void Fill(std::int64_t& value);
    void Fill(float& value);
    void Fill(std::string& value);
    void Fill(OrvModel::Secret& value) { Fill(value.Reveal()); }
    void Fill(std::vector<float>& values);

    template <class T>
    void Fill(OrvModel::Repeated<T>& elements) {
        elements.clear();
        const int count = Pick(0, 3);
        for (int i = 0; i < count; ++i) {
            auto element = std::make_unique<T>();
            FillAll(*element);
            elements.push_back(std::move(element));
        }
    }

    template <class Ours>
    void FillAll(Ours& ours) {
        std::apply([&](auto... fields) { (Fill(ours.*fields.pointer), ...); }, Ours::Fields());
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    std::mt19937 random_;
};

}  // namespace mirror
