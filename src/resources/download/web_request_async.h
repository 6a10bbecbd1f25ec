#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/async/task.h"
#include "core/components/component.h"
#include "engine/web/web_request.h"

namespace OrvModel {

/// Turns one GET into a task. Whoever creates it disposes it after the request, or earlier to break it off.
class WebRequestAsync final : public Component {
public:
    /// When the task has completed, the response is in `Request`.
    OrvTask<> DownloadAsync(std::string_view url);

    /// From 0 to 1.
    float Progress() const { return Request ? Request->Progress() : 0; }
    std::uint64_t ByteDownloaded() const { return Request ? Request->BytesReceived() : 0; }

    void Update();

    std::optional<engine::WebRequest> Request;
    /// Makes the task fail at the next update.
    bool isCancel = false;

private:
    void OnDispose() override;

    OrvTaskCompletionSource<> tcs;
};

}  // namespace OrvModel
