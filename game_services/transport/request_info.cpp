/*
 * Turns a request description into HTTP requests of three kinds, which share address, timeout,
 * size limit and bearer token. The background form names the package and gives a content type only
 * along with a body. The web form builds on it and adds the type for an empty body, while the
 * multipart form puts its own method and body in place of the described ones.
 */
#include "game_services/transport/request_info.h"

#include <fmt/core.h>

#include "engine/data/text.h"
#include "engine/platform/crypto.h"
#include "game_services/core/utilities.h"

namespace plume::zuno {
namespace {

constexpr size_t kBoundaryBytes = 20;

http::Request Authorized(const RequestInfo& info, const std::string& token) {
    http::Request request{.url = info.uri,
                          .method = info.method,
                          .body = info.bodyRaw,
                          .timeoutSeconds = static_cast<double>(info.timeout),
                          .maxBytes = RequestInfo::kMaxReplyBytes};
    // An empty token means that the request goes out without an `Authorization` header.
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

}  // namespace

void RequestInfo::SetMessagePackBody(std::string bytes) {
    bodyRaw = std::move(bytes);
    contentType = kMessagePack;
}

http::Request RequestInfo::ToWebRequest(const std::string& token) const {
    http::Request request = ToHttpRequestMessage(token);
    // `ToHttpRequestMessage` has already named the type if there is a body, so this condition
    // keeps the header from appearing twice.
    if (bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    return request;
}

http::Request RequestInfo::ToMultiPartRequest(const std::vector<FormSection>& formData,
                                              const std::string& token) const {
    // The data is not searched for the boundary; 20 random bytes, 40 hex digits, make a clash
    // practically impossible.
    const std::string boundary = ToHex(crypto::RandomBytes(kBoundaryBytes));
    http::Request request = Authorized(*this, token);
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.body.clear();
    for (const auto& [name, data, fileName] : formData) {
        // Encoding keeps a quote or a line break in a name from ending the header early.
        const std::string file = fileName.empty() ? "" : fmt::format("; filename=\"{}\"", PercentEncode(fileName));
        request.body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary,
                                    PercentEncode(name), file, data);
    }
    // The two dashes at the end close the form; without sections this line is the whole body.
    request.body += fmt::format("--{}--\r\n", boundary);
    return request;
}

http::Request RequestInfo::ToHttpRequestMessage(const std::string& token) const {
    http::Request request = Authorized(*this, token);
    if (!bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    request.headers.emplace_back("PackageName", utilities::GetPackageName());
    return request;
}

}  // namespace plume::zuno
