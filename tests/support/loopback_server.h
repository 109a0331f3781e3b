#pragma once

#include "drive/rig.h"

#include <memory>
#include <string>

namespace larkwing {

/// A real HTTP server on 127.0.0.1. A path that was given no answer echoes the request's method and body.
class LoopbackServer {
public:
    enum class Fault { None, HangUp, NeverAnswer, Truncate };

    struct Answer {
        std::string Body;
        int Status = 200;
        Fault Misbehaves = Fault::None;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, Answer answer);
    int RequestsTo(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs frames while the network takes its real time. False when the condition does not come to hold.
bool StepUntilAnswered(Rig& game, const std::function<bool()>& condition);

} // namespace larkwing
