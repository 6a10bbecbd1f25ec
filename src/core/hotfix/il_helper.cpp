#include "core/hotfix/il_helper.h"

#include <array>

#include "core/events/code_module.h"
#include "core/events/event_system.h"
#include "core/game.h"
#include "core/hotfix/static_method.h"

namespace OrvModel::ILHelper {
namespace {

constexpr std::array kDelegateShapes{
    "void(List<object>)",    "void(AChannel, SocketError)", "void(byte[], int, int)",
    "void(IResponse)",       "void(Session, object)",       "void(Session, ushort, MemoryStream)",
    "void(Session)",         "void(InterpretedObject)",     "IMessageAdaptor()",
    "void(IMessageAdaptor)",
};

template <const std::string_view& Interface>
class Adaptor final : public CrossBindingAdaptor {
public:
    std::string_view AdaptedInterface() const override { return Interface; }
};

constexpr std::string_view kStateMachine = "IAsyncStateMachine";
constexpr std::string_view kDisposable = "IDisposable";
constexpr std::string_view kMessage = "IMessage";

}  // namespace

void RegisterAdaptors(CodeModule& module) {
    module.Add<Adaptor<kStateMachine>>("IAsyncStateMachineAdaptor", ILAdapterAttribute());
    module.Add<Adaptor<kDisposable>>("IDisposableAdaptor", ILAdapterAttribute());
    module.Add<Adaptor<kMessage>>("IMessageAdaptor", ILAdapterAttribute());
}

void InitInterpreter(IAppDomain& domain) {
    for (const std::string_view shape : kDelegateShapes) {
        domain.RegisterDelegate(shape);
    }
    for (const auto& marked : Game::EventSystem().GetTypes<ILAdapterAttribute>()) {
        if (const auto adaptor = marked.CreateInstance()) {
            domain.RegisterCrossBindingAdaptor(adaptor->AdaptedInterface());
        }
    }
    domain.RegisterJsonRedirections();
}

}  // namespace OrvModel::ILHelper
