// Settings files as found on disk: the input is the file. Loading never ends the process, and whatever the
// file held, a value written through the library reads back the same after a save and a reload.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    namespace fs = std::filesystem;
    static const auto home = [] {
        auto pattern = (fs::temp_directory_path() / "kessal-fuzz-XXXXXX").string();
        const auto* made = ::mkdtemp(pattern.data());
        fuzz::require(nullptr != made);

        return fs::path{made};
    }();
    static const auto remove = [] {
        struct Remove
        {
            ~Remove() { fs::remove_all(home); }
        };

        return Remove{};
    }();
    static_cast<void>(remove);
    static_cast<void>(fuzz::session());
    const auto paths = kessal::factory::Paths(home);
    const auto file = paths.KessalConfigFilePath();
    fs::remove_all(file);
    fs::remove_all(fs::path{file.string() + ".unreadable"});
    fs::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary}.write(reinterpret_cast<const char*>(data),
                                                static_cast<std::streamsize>(size));
    {
        auto settings = kessal::factory::Settings(paths, file);
        auto text = std::string{};
        static_cast<void>(settings->ReadString("logging", "log_level", kessal::util::writer(text)));
        fuzz::require(settings->WriteString("fuzz section", "fuzz key", "fuzz value"));
        fuzz::require(settings->Save());
    }

    auto settings = kessal::factory::Settings(paths, file);
    auto text = std::string{};
    fuzz::require(settings->ReadString("fuzz section", "fuzz key", kessal::util::writer(text)));
    fuzz::require(text == "fuzz value");

    return 0;
}
