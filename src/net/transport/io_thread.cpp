/*
 * Runs a Boost.Asio context on a thread of its own and forwards actions to the main thread's
 * synchronisation context.
 */
#include "net/transport/io_thread.h"

#include <optional>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include "core/async/one_thread_synchronization_context.h"
#include "core/log/log.h"

namespace OrvModel {

struct IoThread::Impl {
    boost::asio::io_context context;
    // Without this guard `run` would return, and the thread end, as soon as no operation was
    // pending. It is built from `context`, which must therefore be declared first.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work{
        context.get_executor()};
    OneThreadSynchronizationContext& main = OneThreadSynchronizationContext::Instance();
    std::thread thread;
};

IoThread::IoThread() : impl_(std::make_unique<Impl>()) {
    impl_->thread = std::thread([context = &impl_->context] {
        while (true) {
            try {
                // After a handler has thrown, `run` may be called again without a restart, so the
                // loop carries on with the remaining handlers.
                context->run();
                return;
            } catch (const std::exception& error) {
                // A handler here only posts; a failure is a fault of ours, and the thread must live on.
                Log::Error(error);
            }
        }
    });
}

IoThread::~IoThread() {
    Stop();
}

boost::asio::io_context& IoThread::Context() {
    return impl_->context;
}

void IoThread::PostToMain(std::function<void()> action) {
    impl_->main.Post(std::move(action));
}

void IoThread::Stop() {
    // Once joined the thread is no longer joinable, so the destructor may follow an explicit
    // `Stop`.
    if (!impl_->thread.joinable()) {
        return;
    }
    impl_->work.reset();
    impl_->context.stop();
    impl_->thread.join();
}

}  // namespace OrvModel
