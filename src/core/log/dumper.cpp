#include "core/log/dumper.h"

#include "engine/engine.h"

namespace OrvModel::Dumper {
namespace {

struct Builder {
    static constexpr std::size_t kFirstCapacity = 1024;

    Builder() { _text.reserve(kFirstCapacity); }

    std::string _text;
};

}  // namespace

std::string& Text() {
    return engine::PerRun<Builder>()._text;
}

void AppendIndent(std::size_t num) {
    Text().append(num, ' ');
}

}  // namespace OrvModel::Dumper
