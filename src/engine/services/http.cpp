/*
 * Carries HTTP requests on libcurl's multi interface, which lets one thread move them all. The
 * constructor sets up an easy handle and adds it to the shared multi handle; PollAll then drives
 * the transfers, OnBody gathers the bytes, and Finish records the outcome and sets Done. Body and
 * Error can still change until IsDone is true.
 */
#include "engine/services/http.h"

#include "engine/core/engine_local.h"
#include "engine/core/text.h"
#include "engine/services/files.h"

#include <curl/curl.h>

namespace engine {
namespace {

/// A request without a time limit of its own must still end some day, or they would pile up.
constexpr long SilenceLimitSeconds = 60;

/// curl is set up by the first request, so that a game that sends none pays nothing for it.
struct Client {
    ~Client() { curl_multi_cleanup(Multi); }

    CURLM* Multi = nullptr;
};

EngineLocal<Client> client;

} // namespace

struct HttpRequest::Transfer {
    static size_t OnBody(char* bytes, size_t, size_t count, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.Body.size() + count > MaxDocumentBytes) {
            self.Error = "The response is too large";
            // A return other than count makes curl abort the transfer with a write error.
            return 0;
        }
        self.Body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        // A text from OnBody is kept in place of curl's own write error, but a status of 400 or
        // more replaces it.
        if (Error.empty() && result != CURLE_OK)
            Error = curl_easy_strerror(result);
        else if (status >= 400)
            Error = Concat("HTTP status ", status);

        // With -1 these are the headers of the last response, after any redirects. Of a repeated
        // name the last value stays.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(Easy, CURLH_HEADER, -1, header));)
            Headers[header->name] = header->value;
        Done = true;
    }

    CURL* Easy = curl_easy_init();
    bool Done = false;
    std::string Error;
    std::string Body;
    HttpHeaders Headers;
};

HttpRequest::HttpRequest(Method method, const std::string& url, const std::string& body)
    : transfer_(std::make_unique<Transfer>())
{
    CURL* easy = transfer_->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect must not lead out of an encrypted exchange.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    // Keeps curl from using signals for its time limits, which do not mix with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, SilenceLimitSeconds);
    // Less than 1 byte a second for 60 seconds ends the transfer, while a slow but steady one may
    // take as long as it needs.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SilenceLimitSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer_.get());

    if (method == Method::Post || method == Method::Put) {
        // The size goes first, because COPYPOSTFIELDS copies that many bytes at once; without it
        // the body would end at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    }
    // The post fields make the request a POST, so for Put only the verb is replaced.
    if (method == Method::Put || method == Method::Delete)
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method == Method::Put ? "PUT" : "DELETE");

    if (!client->Multi)
        client->Multi = curl_multi_init();
    // A handle that was not added would get no message in PollAll, so the request ends here, with
    // its error set.
    if (curl_multi_add_handle(client->Multi, easy) != CURLM_OK)
        transfer_->Finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest()
{
    // An easy handle must leave the multi handle before it is freed. This is also what aborts a
    // transfer under way.
    curl_multi_remove_handle(client->Multi, transfer_->Easy);
    curl_easy_cleanup(transfer_->Easy);
}

bool HttpRequest::IsDone() const
{
    return transfer_->Done;
}
const std::string& HttpRequest::Error() const
{
    return transfer_->Error;
}
const std::string& HttpRequest::Body() const
{
    return transfer_->Body;
}
const HttpHeaders& HttpRequest::Headers() const
{
    return transfer_->Headers;
}

void HttpRequest::PollAll()
{
    if (!client->Multi)
        return;
    int count = 0;
    curl_multi_perform(client->Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(client->Multi, &count)) {
        Transfer* transfer = nullptr;
        // CURLOPT_PRIVATE, set in the constructor, leads from the finished handle back to its
        // Transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

} // namespace engine
