// Starts the library on the user's data folder, opens its first client session and runs until SIGINT,
// SIGTERM, SIGQUIT or SIGHUP, so that its start and stop can be watched as a process. Takes the library's own
// command-line options and nothing else: an option it does not know, a bare word or a refused value ends it
// with status 2 before anything starts, and "--help" lists the options.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Options.internal.hpp"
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

auto asks_for_help(int argc, const char* const* argv) -> bool
{
    for (auto i = 1; i < argc; ++i) {
        const auto arg = std::string_view{argv[i]};

        if (("--help" == arg) || ("-h" == arg)) { return true; }
    }

    return false;
}

auto usage(std::string_view program) -> std::string
{
    return "Usage: " + std::string{program} +
           " [options]\n"
           "Starts the wallet library on its data folder ($XDG_DATA_HOME/Kessalnet unless --vq_home\n"
           "names one) with its first client session, and runs until SIGINT, SIGTERM, SIGQUIT or SIGHUP.\n\n"
           "  -h [ --help ]                         show this help and exit\n\n" +
           kessal::api::internal::CommandLineHelp();
}
} // namespace

auto main(int argc, char* argv[]) -> int
{
    kessal::init_terminate_handler();
    // Before any thread exists: every thread started from here on leaves the signals to the signal thread.
    kessal::util::Signals::Block();
    const auto program = std::filesystem::path{(0 < argc) ? argv[0] : "kessal_headless"}.filename().string();

    if (asks_for_help(argc, argv)) {
        std::cout << usage(program) << std::flush;

        return 0;
    }

    auto options = kessal::api::Options{};

    try {
        options.Internal().ReadCommandLine(argc, argv, true);
    } catch (const std::exception& e) {
        say(std::cerr,
            std::string{"invalid command line: "} + e.what() + " (" + program + " --help lists the options)");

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
