// Starts the library on the user's data folder, opens its first client session and runs until SIGINT,
// SIGTERM, SIGQUIT or SIGHUP, so that its start and stop can be watched as a process. Takes the library's own
// command-line options.

#include <exception>
#include <iostream>
#include <string>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/session/Client.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/core/api/TerminateHandler.hpp"
#include "kessal/util/Signals.hpp"

namespace
{
// Each line is written whole: the library's threads print beside the program and must not split it.
auto say(std::ostream& out, const std::string& line) -> void
{
    out << (line + '\n') << std::flush;
}
} // namespace

auto main(int argc, char* argv[]) -> int
{
    kessal::init_terminate_handler();
    // Before any thread exists: every thread started from here on leaves the signals to the signal thread.
    kessal::util::Signals::Block();
    auto options = kessal::api::Options{};

    try {
        options.ParseCommandLine(argc, argv);
    } catch (const std::exception& e) {
        say(std::cerr, std::string{"invalid command line: "} + e.what());

        return 2;
    }

    const kessal::api::Context* context = nullptr;

    try {
        context = &kessal::start(options);
    } catch (const std::exception& e) {
        say(std::cerr, std::string{"kessal did not start: "} + e.what());

        return 1;
    }

    // Everything that reads the context runs before the signal thread exists: a shutdown signal destroys the
    // context on the library's thread. Until then the signals wait, blocked.
    const auto root = context->Internal().Paths().KessalConfigFilePath().parent_path();
    say(std::cout, "data folder: " + root.string());

    // A session that cannot be started (its folder cannot be made, its storage cannot be opened) leaves the
    // library running without it, and says why.
    try {
        const auto& client = context->StartClientSession(0);
        say(std::cout, "client session " + std::to_string(client.Instance()) +
                           " data folder: " + client.DataFolder().string());
    } catch (const std::exception& e) {
        say(std::cerr, std::string{"no client session: "} + e.what());
    }

    context->Internal().HandleSignals(nullptr);
    context = nullptr;
    kessal::util::Signals::WaitForShutdown();

    return 0;
}
