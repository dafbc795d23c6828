#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace plume::zuno {

/// One part of a multipart form; with a file name, an upload.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName;
};

/// One request to our servers.
struct RequestInfo {
    static constexpr const char* kJson = "application/json";
    static constexpr const char* kMessagePack = "application/x-msgpack";
    /// No real reply comes near it, and one of this size still decodes within a frame.
    static constexpr size_t kMaxReplyBytes = size_t{512} << 10U;

    explicit RequestInfo(std::string apiUrl, std::string httpMethod = "GET")
        : uri(std::move(apiUrl)), method(std::move(httpMethod)) {}

    void SetMessagePackBody(std::string bytes);
    /// The body, if it is fit for the log.
    std::string GetDataString() const { return contentType == kJson && !isBodySecret ? bodyRaw : ""; }
    /// False when no address is set for the service it is meant for.
    bool HasHost() const { return !uri.starts_with('/'); }

    http::Request ToWebRequest(const std::string& token) const;
    http::Request ToMultiPartRequest(const std::vector<FormSection>& formData, const std::string& token) const;
    /// For the background sender, which names a content type only for a body.
    http::Request ToHttpRequestMessage(const std::string& token) const;

    std::string uri;
    std::string method;
    /// Gets the text of a successful reply to a background request.
    std::function<void(const std::string&)> callback;
    std::string bodyRaw;
    std::string contentType = kJson;
    /// In seconds. The core replaces it with its own before it sends.
    int timeout = 5;
    bool isBodySecret = false;
};

}  // namespace plume::zuno
