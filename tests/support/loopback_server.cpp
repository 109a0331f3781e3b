/*
 * Runs an HTTP server on a thread of its own, which answers from a table that the test fills and
 * counts requests by path. One mutex guards the table and the counts, since the test and the
 * server's threads both use them. An answer may also misbehave, by stalling until the server
 * closes or by breaking off its body.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <latch>

namespace larkwing {

struct LoopbackServer::State {
    Answer AnswerTo(const httplib::Request& request)
    {
        const std::lock_guard lock(Mutex);
        ++Requests[request.path];
        // Returned as a copy, so the lock is released before a handler stalls or sends.
        return Answers.contains(request.path) ? Answers[request.path] : Answer{request.method + request.body};
    }

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        const Answer answer = AnswerTo(request);
        if (answer.Misbehaves == Fault::NeverAnswer)
            Closing.wait();
        response.status = answer.Status;
        if (answer.Misbehaves == Fault::None)
            return response.set_content(answer.Body, "text/plain");

        // The whole body is promised and the connection closed early.
        const std::string sent =
            answer.Body.substr(0, answer.Misbehaves == Fault::Truncate ? answer.Body.size() / 2 : 0);
        // Promising one byte more than the body makes even an empty one fall short: for "abcdef",
        // Truncate sends 3 bytes of 7 and HangUp none.
        response.set_content_provider(answer.Body.size() + 1, "text/plain",
                                      [sent](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(sent.data(), sent.size());
                                          return false;
                                      });
    }

    httplib::Server Server;
    int Port = Server.bind_to_any_port("127.0.0.1");
    std::mutex Mutex;
    std::map<std::string, Answer> Answers;
    std::map<std::string, int> Requests;
    std::latch Closing{1};
    // Declared last, so it is destroyed first and joins while the members that its handlers use
    // still exist.
    std::jthread Thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>())
{
    setenv("no_proxy", "127.0.0.1", true);
    const httplib::Server::Handler handle = std::bind_front(&State::Handle, state_.get());
    state_->Server.Get(".*", handle)
        .Post(".*", handle)
        .Put(".*", handle)
        .Delete(".*", handle)
        .set_keep_alive_max_count(1);
    state_->Thread = std::jthread([this] { state_->Server.listen_after_bind(); });
    // A request made right after construction must find the server listening.
    while (!state_->Server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // Stalled handlers must be let go first, or the server's thread could not finish and the join
    // would hang.
    state_->Closing.count_down();
    state_->Server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(state_->Port) + path;
}

void LoopbackServer::Serve(const std::string& path, Answer answer)
{
    const std::lock_guard lock(state_->Mutex);
    state_->Answers[path] = std::move(answer);
}

int LoopbackServer::RequestsTo(const std::string& path) const
{
    const std::lock_guard lock(state_->Mutex);
    return state_->Requests[path];
}

bool StepUntilAnswered(Rig& game, const std::function<bool()>& condition)
{
    // At 4 ms a turn, this gives up after at least 20 seconds.
    for (int i = 0; i < 5000 && !condition(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        game.Step();
    }
    return condition();
}

} // namespace larkwing
