#include "resources/download/web_request_async.h"

#include <stdexcept>

namespace OrvModel {

OrvTask<> WebRequestAsync::DownloadAsync(std::string_view url) {
    std::string address;
    for (const char c : url) {
        address += c == ' ' ? "%20" : std::string(1, c);
    }
    tcs = {};
    Request.emplace(address);
    return tcs.Task();
}

void WebRequestAsync::Update() {
    if (!Request || tcs.IsCompleted() || !(isCancel || Request->IsDone())) {
        return;
    }
    if (isCancel || !Request->Error().empty()) {
        tcs.SetException(std::runtime_error("request error: " + Request->Error()));
    } else {
        tcs.SetResult();
    }
}

void WebRequestAsync::OnDispose() {
    tcs = {};
    Request.reset();
    isCancel = false;
}

}  // namespace OrvModel
