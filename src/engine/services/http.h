#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

using HttpHeaders = std::map<std::string, std::string>;

/// One HTTP or HTTPS request, sent when it is made and carried on in the background by the frame loop.
/// Dropping it aborts it. Certificates are verified, and a body over MaxDocumentBytes is an error.
class HttpRequest {
public:
    enum class Method { Get, Post, Put, Delete };

    HttpRequest(Method method, const std::string& url, const std::string& body = "");
    ~HttpRequest();

    bool IsDone() const;
    /// Empty unless the request failed or the status is 400 or more. It never quotes the address.
    const std::string& Error() const;
    const std::string& Body() const;
    const HttpHeaders& Headers() const;

    /// For the frame loop: moves all requests on without blocking.
    static void PollAll();

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace engine
