#pragma once

#include <CLI/CLI.hpp>

#include <csignal>

namespace larkwing {

/// The frame of a main(): parses the options and runs the program. Whatever stops it is told in one line.
inline int RunProgram(CLI::App& options, int argc, char** argv, const std::function<void()>& program)
{
    const auto fail = [&](const std::exception& error, int status) {
        std::fprintf(stderr, "%s: %s\n", options.get_name().c_str(), error.what());
        return status;
    };
    std::signal(SIGPIPE, SIG_IGN); // a server that hangs up is an error of one request, and not the end

    try {
        options.parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        return fail(error, 1);
    }
}

} // namespace larkwing
