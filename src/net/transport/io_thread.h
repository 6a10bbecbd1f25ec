#pragma once

#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace OrvModel {

class OneThreadSynchronizationContext;

/// The thread on which a service's sockets wait. What completes there is handed to the main thread through
/// its synchronisation context, and nothing else of the game is touched there. It is made on the main
/// thread and stopped, and joined, by `Stop` or its destructor.
class IoThread {
public:
    IoThread();
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    boost::asio::io_context& Context();
    /// From the I/O thread: runs the action on the main thread at its next frame.
    void PostToMain(std::function<void()> action);
    /// Stops waiting and joins the thread. Pending operations are dropped with the context later.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace OrvModel
