/*
 * Carries values from our message classes into protoc's through reflection, and makes the random
 * values that the tests fill ours with. `FieldOf` finds protoc's field by number, and the `Copy`
 * overload for the value's C++ type checks the declared type before it sets the field. A differing
 * field list is thus reported as a test failure that names the field. The `Fill` overloads all
 * draw from one generator, so a seed and the order of the fields decide the whole message.
 */
#include "net/messages/protoc_mirror.h"

#include <bit>
#include <cmath>

namespace mirror {
namespace {

using google::protobuf::Reflection;

// The check comes before the setter in each `Copy`, so the field's name is already reported when
// protobuf's reflection meets a type that doesn't fit.
void RequireType(const FieldDescriptor& field, FieldDescriptor::Type type, bool repeated = false) {
    EXPECT_EQ(field.type(), type) << field.full_name();
    EXPECT_EQ(field.is_repeated(), repeated) << field.full_name();
}

}  // namespace

const FieldDescriptor& FieldOf(const Message& theirs, int number, const char* name) {
    const FieldDescriptor* field = theirs.GetDescriptor()->FindFieldByNumber(number);
    if (field == nullptr) {
        ADD_FAILURE() << theirs.GetDescriptor()->full_name() << " has no field " << number << " (" << name
                      << ")";
        // A reference must be returned and there is no field to refer to, so the copy ends here. A
        // wrong name is only reported, since the number alone finds the field.
        throw std::runtime_error("no such field");
    }
    EXPECT_EQ(field->name(), name) << theirs.GetDescriptor()->full_name() << " field " << number;
    return *field;
}

void Copy(const std::int32_t& value, const FieldDescriptor& field, Message& theirs) {
    // `type()` tells int32 from sint32 and sfixed32, which share the setter but are encoded
    // differently.
    RequireType(field, FieldDescriptor::TYPE_INT32);
    theirs.GetReflection()->SetInt32(&theirs, &field, value);
}

void Copy(const std::int64_t& value, const FieldDescriptor& field, Message& theirs) {
    RequireType(field, FieldDescriptor::TYPE_INT64);
    theirs.GetReflection()->SetInt64(&theirs, &field, value);
}

void Copy(const float& value, const FieldDescriptor& field, Message& theirs) {
    RequireType(field, FieldDescriptor::TYPE_FLOAT);
    theirs.GetReflection()->SetFloat(&theirs, &field, value);
}

void Copy(const std::string& value, const FieldDescriptor& field, Message& theirs) {
    RequireType(field, FieldDescriptor::TYPE_STRING);
    theirs.GetReflection()->SetString(&theirs, &field, value);
}

void Copy(const OrvModel::Secret& value, const FieldDescriptor& field, Message& theirs) {
    // The description knows only a plain string, so the revealed text is what must match.
    Copy(value.Reveal(), field, theirs);
}

void Copy(const std::vector<float>& values, const FieldDescriptor& field, Message& theirs) {
    RequireType(field, FieldDescriptor::TYPE_FLOAT, true);
    // Packed and unpacked lists hold the same values but differ in bytes, so the packing has to
    // agree too.
    EXPECT_TRUE(field.is_packed()) << field.full_name();
    for (const float value : values) {
        theirs.GetReflection()->AddFloat(&theirs, &field, value);
    }
}

void RandomValues::Fill(std::int32_t& value) {
    // Half the draws come from this list, where zero stands twice to come up more often. 127 is
    // the last value that fits one varint byte and 128 the first that needs two.
    constexpr std::int32_t kCorners[] = {0,
                                         0,
                                         1,
                                         -1,
                                         127,
                                         128,
                                         -128,
                                         std::numeric_limits<std::int32_t>::max(),
                                         std::numeric_limits<std::int32_t>::min()};
    // Drawn as unsigned and then cast, because a signed distribution at its defaults starts at 0
    // and would give no negatives.
    value = Pick(0, 1) ? kCorners[Pick(0, std::size(kCorners) - 1)]
                       : static_cast<std::int32_t>(std::uniform_int_distribution<std::uint32_t>()(random_));
}

void RandomValues::Fill(std::int64_t& value) {
    // 300 takes two varint bytes. Bit 35 lies just past the 35 bits that five bytes hold, so the
    // last value takes six.
    constexpr std::int64_t kCorners[] = {0,
                                         0,
                                         1,
                                         -1,
                                         300,
                                         std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min(),
                                         1LL << 35};
    value = Pick(0, 1) ? kCorners[Pick(0, std::size(kCorners) - 1)]
                       : static_cast<std::int64_t>(std::uniform_int_distribution<std::uint64_t>()(random_));
}

void RandomValues::Fill(float& value) {
    const float kCorners[] = {0.0f,
                              0.0f,
                              -0.0f,
                              1.0f,
                              -2.5f,
                              std::nanf(""),
                              std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max()};
    value = Pick(0, 1) ? kCorners[Pick(0, std::size(kCorners) - 1)]
                       : std::uniform_real_distribution<float>(-1e6f, 1e6f)(random_);
}

void RandomValues::Fill(std::string& value) {
    // Each piece is whole UTF-8, so any joining of them is valid text. The NUL is built by count,
    // as a "\0" literal would convert to an empty string.
    static const std::string kPieces[] = {"",  "a",   "hen", "炸鸡", "ü", "🐔", std::string(1, '\0'),
                                          " ", "\x7f"};
    value.clear();
    const int count = Pick(0, 1) ? 0 : Pick(1, 4);
    for (int i = 0; i < count; ++i) {
        value += kPieces[Pick(0, std::size(kPieces) - 1)];
    }
    if (Pick(0, 9) == 0) {
        value.append(200, 'x');  // a length that takes two bytes
    }
}

void RandomValues::Fill(std::vector<float>& values) {
    // Empty half the time, otherwise one to five elements; an empty list writes nothing.
    values.resize(Pick(0, 1) ? 0 : Pick(1, 5));
    for (float& value : values) {
        Fill(value);
    }
}

}  // namespace mirror
