#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "kessal/vqx/String.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/Faults.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_settings_tests
{
namespace fs = std::filesystem;
using kessal::vqx::String;

auto S(const char* text)
{
    return String::Factory(text);
}

auto contents(const fs::path& file) -> std::string
{
    auto in = std::ifstream{file, std::ios::binary};

    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

auto mode(const fs::path& path) -> unsigned
{
    struct stat info
    {};

    return (0 == ::stat(path.c_str(), &info)) ? (info.st_mode & 07777u) : 0u;
}

class SettingsFixture : public ::testing::Test
{
protected:
    test::TempDir temp_;
    kessal::api::internal::Paths paths_;
    fs::path file_;

    auto open() -> std::unique_ptr<kessal::api::internal::Settings>
    {
        return kessal::factory::Settings(paths_, file_);
    }
    auto write(const std::string& text) -> void
    {
        fs::create_directories(file_.parent_path());
        std::ofstream{file_, std::ios::binary} << text;
    }

    SettingsFixture()
        : paths_(kessal::factory::Paths(temp_.Path()))
        , file_(paths_.KessalConfigFilePath())
    {}
};

TEST_F(SettingsFixture, AMissingFileIsWrittenPrivateAtTheFirstSave)
{
    const auto settings = open();

    EXPECT_TRUE(settings->IsLoaded());
    EXPECT_TRUE(settings->IsEmpty());
    EXPECT_TRUE(settings->HasConfigFilePath());
    // Nothing is written before there is something to keep.
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(fs::is_directory(file_.parent_path()));
    ASSERT_TRUE(settings->Save());
    ASSERT_TRUE(fs::is_regular_file(file_));
    EXPECT_EQ(fs::file_size(file_), 0u);
    EXPECT_EQ(mode(file_), 0600u);
}

// A full disk: the save fails with the reason the system gave, and leaves neither an empty or cut settings
// file nor a temporary one.
TEST(SettingsFaults, AFullDiskFailsTheSaveWithItsReasonAndWritesNothing)
{
    auto disk = test::SmallDisk{256u << 10};

    if (false == disk.Mounted()) { GTEST_SKIP() << disk.Why(); }

    const auto paths = kessal::factory::Paths(disk.Path());
    const auto file = paths.KessalConfigFilePath();
    fs::create_directories(file.parent_path());
    disk.Fill();
    auto saved = true;
    const auto log = test::logged([&] {
        const auto settings = kessal::factory::Settings(paths, file);
        EXPECT_TRUE(settings->IsLoaded());
        EXPECT_TRUE(settings->WriteString("profile", "profile_id", std::string(8192, 'p')));
        saved = settings->Save();
    });

    EXPECT_FALSE(saved);
    EXPECT_NE(log.find("No space left on device"), std::string::npos) << log;
    EXPECT_EQ(log.find("Resource temporarily unavailable"), std::string::npos) << log;

    for (const auto& entry : fs::directory_iterator{file.parent_path()}) {
        if (".filler" != entry.path().filename()) { ADD_FAILURE() << "left behind: " << entry.path(); }
    }

    // With room again, the same values are written whole.
    disk.Unfill();
    {
        const auto settings = kessal::factory::Settings(paths, file);
        EXPECT_TRUE(settings->WriteString("profile", "profile_id", "mine"));
    }
    EXPECT_EQ(contents(file), "[profile]\nprofile_id = mine\n");
}

// The temporary file of a write that was interrupted is removed at the next start; files that only look
// alike are not.
TEST_F(SettingsFixture, LeftoversOfAnInterruptedWriteAreRemoved)
{
    write("[logging]\nlog_level = 3\n");
    const auto folder = file_.parent_path();
    const auto leftover = fs::path{file_.string() + ".tmp-Ab12Cd"};
    const auto others = {fs::path{file_.string() + ".tmp-Ab12Cde"}, fs::path{file_.string() + ".tmp-"},
                         folder / "other.cfg.tmp-Ab12Cd"};
    std::ofstream{leftover} << "[logging]\nlog_";

    for (const auto& other : others) {
        std::ofstream{other} << "keep";
    }

    const auto log = test::logged([&] {
        auto number = std::int64_t{};
        const auto settings = open();
        EXPECT_TRUE(settings->ReadNumber("logging", "log_level", number));
        EXPECT_EQ(number, 3);
    });

    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_NE(log.find("left by an interrupted write"), std::string::npos) << log;

    for (const auto& other : others) {
        EXPECT_EQ(contents(other), "keep") << other;
    }
}

TEST_F(SettingsFixture, DefaultsAreWrittenInTheFileLayout)
{
    {
        auto settings = open();
        auto number = std::int64_t{-5};
        auto newly = false;
        auto changed = false;
        auto text = std::string{};

        ASSERT_TRUE(settings->CheckSet_long(S("logging"), S("log_level"), 0, number, newly));
        EXPECT_EQ(number, 0);
        EXPECT_TRUE(newly);
        ASSERT_TRUE(settings->CheckSet_long(S("logging"), S("log_level"), 3, number, newly));
        EXPECT_EQ(number, 0);
        EXPECT_FALSE(newly);
        ASSERT_TRUE(settings->CheckSetSection(S("storage"), S("; where the storage tree lives"), newly));
        EXPECT_TRUE(newly);
        ASSERT_TRUE(settings->Set_str(S("storage"), S("fs_path"), S("/data"), changed,
                                      S("# the folder\n# of the tree")));
        ASSERT_TRUE(settings->CheckSet_str(S("profile"), S("profile_id"), S("abc"), text, newly));
        EXPECT_EQ(text, "abc");
        EXPECT_TRUE(newly);
        ASSERT_TRUE(settings->CheckSetSection(S("storage"), S("; again"), newly));
        EXPECT_FALSE(newly);
        // Nothing reaches the disk before Save.
        EXPECT_FALSE(fs::exists(file_));
        ASSERT_TRUE(settings->Save());
    }

    EXPECT_EQ(contents(file_), "[logging]\n"
                               "log_level = 0\n"
                               "\n"
                               "\n"
                               "; where the storage tree lives\n"
                               "[storage]\n"
                               "\n"
                               "# the folder\n"
                               "# of the tree\n"
                               "fs_path = /data\n"
                               "\n"
                               "\n"
                               "[profile]\n"
                               "profile_id = abc\n");
    EXPECT_EQ(mode(file_), 0600u);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator{file_.parent_path()}, fs::directory_iterator{}), 1);
}

TEST_F(SettingsFixture, AnotherReaderAgrees)
{
    if (false == fs::exists("/usr/bin/python3")) { GTEST_SKIP() << "/usr/bin/python3 is not installed"; }

    {
        auto settings = open();
        ASSERT_TRUE(settings->WriteNumber("logging", "log_level", -1));
        ASSERT_TRUE(settings->WriteString("Connection", "socks_proxy", "[::1]:9050"));
        ASSERT_TRUE(settings->WriteBool("permissions", "admin", true));
    }

    const auto [status, output] =
        ::test::run({"/usr/bin/python3", "-c",
                     "import configparser,sys; c=configparser.ConfigParser(); "
                     "c.read(sys.argv[1]); print(c['logging']['LOG_LEVEL'], c['Connection']['SOCKS_PROXY'], "
                     "c['permissions'].getboolean('admin'))",
                     file_.string()});

    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "-1 [::1]:9050 True\n");
}

TEST_F(SettingsFixture, ValuesAreReadByKindWhateverTheCaseOfNames)
{
    write("[Logging]\n"
          "LOG_LEVEL = -1\n"
          "hex = 0x1F\n"
          "junk = 12abc\n"
          "flag_upper = TRUE\n"
          "flag_word = yes\n"
          "flag_off = false\n"
          "empty =\n");
    auto settings = open();
    const auto section = S("logging");
    auto number = std::int64_t{};
    auto flag = true;
    auto exists = false;
    auto newly = false;
    auto value = String::Factory();

    settings->Check_long(section, S("log_level"), number, exists);
    EXPECT_TRUE(exists);
    EXPECT_EQ(number, -1);
    settings->Check_long(section, S("hex"), number, exists);
    EXPECT_EQ(number, 31);
    settings->Check_long(section, S("junk"), number, exists);
    EXPECT_TRUE(exists);
    EXPECT_EQ(number, 0);
    settings->Check_long(section, S("missing"), number, exists);
    EXPECT_FALSE(exists);
    settings->Check_bool(section, S("flag_off"), flag, exists);
    EXPECT_TRUE(exists);
    EXPECT_FALSE(flag);

    for (const auto* key : {"flag_upper", "flag_word"}) {
        SCOPED_TRACE(key);
        settings->Check_bool(section, S(key), flag, exists);
        EXPECT_FALSE(exists);
        ASSERT_TRUE(settings->CheckSet_bool(section, S(key), true, flag, newly));
        EXPECT_TRUE(flag);
        EXPECT_TRUE(newly);
    }

    settings->Check_str(section, S("empty"), value, exists);
    EXPECT_FALSE(exists);
    ASSERT_TRUE(settings->CheckSet_str(section, S("empty"), S("filled"), value, newly));
    EXPECT_STREQ(value->Get(), "filled");
    EXPECT_TRUE(newly);

    auto text = std::string{"stale"};
    EXPECT_TRUE(settings->ReadString("LOGGING", "Empty", kessal::util::writer(text)));
    EXPECT_EQ(text, "filled");
    EXPECT_TRUE(settings->ReadNumber("logging", "nothing", number));
    EXPECT_EQ(number, 0);
}

TEST_F(SettingsFixture, WritesReportWhetherTheyChangedAnything)
{
    auto settings = open();
    const auto section = S("net");
    auto changed = true;
    auto exists = false;
    auto number = std::int64_t{};
    auto text = std::string{};
    auto newly = true;

    ASSERT_TRUE(settings->Set_str(section, S("host"), S("a"), changed));
    EXPECT_TRUE(changed);
    ASSERT_TRUE(settings->Set_str(section, S("host"), S("a"), changed));
    EXPECT_FALSE(changed);
    ASSERT_TRUE(settings->Set_str(section, S("HOST"), S(""), changed));
    EXPECT_TRUE(changed);
    ASSERT_TRUE(settings->Set_str(section, S("host"), S(""), changed));
    EXPECT_FALSE(changed);
    ASSERT_TRUE(settings->Set_long(section, S("port"), -1, changed));
    settings->Check_long(section, S("port"), number, exists);
    EXPECT_EQ(number, -1);
    // An empty default is written as an empty value and reported as nothing new.
    ASSERT_TRUE(settings->CheckSet_str(section, S("proxy"), S(""), text, newly));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(newly);

    auto flag = false;
    ASSERT_TRUE(settings->SetOption_bool(section, S("tls"), flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(settings->Set_bool(section, S("tls"), true, changed));
    flag = false;
    ASSERT_TRUE(settings->SetOption_bool(section, S("tls"), flag));
    EXPECT_TRUE(flag);
}

TEST_F(SettingsFixture, TextsThatWouldChangeTheLayoutAreRefused)
{
    auto settings = open();
    auto changed = false;
    auto newly = false;

    EXPECT_FALSE(settings->Set_str(S("a"), S("key"), S("x\n[admin]\nrole = root"), changed));
    EXPECT_FALSE(settings->Set_str(S("a"), S("key"), S("x\ry"), changed));
    EXPECT_FALSE(settings->WriteString("a", "key", std::string_view{"x\0y", 3}));
    EXPECT_FALSE(settings->Set_str(S("a]b"), S("key"), S("x"), changed));
    EXPECT_FALSE(settings->Set_str(S("a"), S("k=v"), S("x"), changed));
    EXPECT_FALSE(settings->Set_str(S("a"), S("[k"), S("x"), changed));
    EXPECT_FALSE(settings->Set_str(S("a"), S("key"), S("x"), changed, S("; fine\nnot a comment")));
    EXPECT_FALSE(settings->CheckSetSection(S("a"), S("no marker"), newly));
    EXPECT_TRUE(settings->IsEmpty());
    // Brackets inside a value change nothing in the layout: endpoints carry them.
    EXPECT_TRUE(settings->Set_str(S("a"), S("endpoint"), S("tcp://[::1]:9050"), changed));
}

TEST_F(SettingsFixture, NamesAndValuesFromOutsideAreRefusedUnlessTheyReadBackTheSame)
{
    using namespace std::literals;
    const struct
    {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    } refused[] = {
        {"\0a"sv, "key", "v"}, {"a\0b"sv, "key", "v"}, {"a", "\0key"sv, "v"}, {"a", "k\0ey"sv, "v"},
        {"", "key", "v"},      {"a", "", "v"},         {" a", "key", "v"},    {"a\t", "key", "v"},
        {"a", " key", "v"},    {"a", "key ", "v"},     {"a", "key", " v"},    {"a", "key", "v\t"},
    };

    {
        auto settings = open();

        for (const auto& c : refused) {
            SCOPED_TRACE(std::string{c.section} + "|" + std::string{c.key} + "|" + std::string{c.value});
            EXPECT_FALSE(settings->WriteString(c.section, c.key, c.value));

            if ("v" == c.value) {
                EXPECT_FALSE(settings->WriteNumber(c.section, c.key, 1));
                EXPECT_FALSE(settings->WriteBool(c.section, c.key, true));
            }
        }

        // Reading under such a name finds nothing and says so.
        auto text = std::string{"untouched"};
        auto number = std::int64_t{5};
        auto flag = true;
        EXPECT_FALSE(settings->ReadString("a\0b"sv, "key", kessal::util::writer(text)));
        EXPECT_FALSE(settings->ReadNumber("a", " key", number));
        EXPECT_FALSE(settings->ReadBool("", "key", flag));
        EXPECT_EQ(text, "untouched");
        EXPECT_EQ(number, 0);
        EXPECT_FALSE(flag);
        EXPECT_TRUE(settings->IsEmpty());

        // Blanks inside names and values are kept.
        EXPECT_TRUE(settings->WriteString("my section", "a key", "two  words"));
    }

    auto settings = open();
    auto text = std::string{};
    EXPECT_TRUE(settings->ReadString("my section", "a key", kessal::util::writer(text)));
    EXPECT_EQ(text, "two  words");
    EXPECT_EQ(contents(file_), "[my section]\na key = two  words\n");
}

TEST_F(SettingsFixture, DestructionSavesAndReloadingReadsBack)
{
    write("[kept]\nold = 1\n");
    ::chmod(file_.c_str(), 0644);
    {
        auto settings = open();
        ASSERT_TRUE(settings->WriteString("profile", "profile_id", "0123"));
        EXPECT_EQ(contents(file_), "[kept]\nold = 1\n");
    }

    EXPECT_EQ(mode(file_), 0600u);

    auto settings = open();
    auto text = std::string{};
    auto number = std::int64_t{};

    EXPECT_TRUE(settings->ReadString("profile", "profile_id", kessal::util::writer(text)));
    EXPECT_EQ(text, "0123");
    EXPECT_TRUE(settings->ReadNumber("kept", "old", number));
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(settings->Reset());
    EXPECT_FALSE(settings->IsLoaded());
    EXPECT_TRUE(settings->IsEmpty());
    EXPECT_TRUE(settings->Load());
    EXPECT_TRUE(settings->IsLoaded());
    EXPECT_FALSE(settings->IsEmpty());
}

TEST_F(SettingsFixture, AnUnreadableFileIsMovedAsideNeverOverwritten)
{
    // A folder where the file should be: it cannot be read, and what it holds must survive.
    fs::create_directories(file_);
    std::ofstream{file_ / "keep"} << "precious";
    {
        auto settings = open();
        EXPECT_TRUE(settings->IsLoaded());
        EXPECT_TRUE(settings->WriteNumber("logging", "log_level", 2));
    }

    const auto aside = fs::path{file_.string() + ".unreadable"};

    EXPECT_EQ(contents(aside / "keep"), "precious");
    EXPECT_EQ(contents(file_), "[logging]\nlog_level = 2\n");
}

// A file is damaged when a line is something the reader would skip: saving would lose it. Files written by
// hand (comments, CRLF line ends, blanks, no spaces around "=") are not.
TEST_F(SettingsFixture, OnlyFilesWithLinesTheReaderWouldDropAreSetAside)
{
    const struct
    {
        const char* content;
        bool damaged;
    } cases[] = {
        {"; by hand\r\n[Logging]\r\n  log_level=3  \r\n\n# end\n", false},
        {"log_level = 3\n[logging]\nlog_level = 3", false},
        {"[logging]\nlog_level 3\n", true},
        {"[logging\nlog_level = 3\n", true},
        {"[]\nlog_level = 3\n", true},
        {"[logging]\n= 3\n", true},
    };

    for (const auto& [content, damaged] : cases) {
        SCOPED_TRACE(content);
        write(content);
        const auto aside = fs::path{file_.string() + ".unreadable"};
        auto number = std::int64_t{};
        {
            auto settings = open();
            EXPECT_TRUE(settings->IsLoaded());
            EXPECT_TRUE(settings->ReadNumber("logging", "log_level", number));
        }

        EXPECT_EQ(number, damaged ? 0 : 3);
        EXPECT_EQ(fs::exists(aside), damaged);

        if (damaged) { EXPECT_EQ(contents(aside), content); }

        fs::remove(aside);
    }

    // A NUL byte cuts a line short for the reader.
    write(std::string{"[logging]\nlog_level = 3\0 junk\n", 30});
    static_cast<void>(open());
    EXPECT_EQ(contents(fs::path{file_.string() + ".unreadable"}).size(), 30u);
}

TEST_F(SettingsFixture, TheHandleForwards)
{
    auto settings = kessal::api::Settings{open()};
    auto text = std::string{};

    EXPECT_TRUE(settings.WriteString("a", "b", "c"));
    EXPECT_TRUE(settings.ReadString("A", "B", kessal::util::writer(text)));
    EXPECT_EQ(text, "c");
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(contents(file_), "[a]\nb = c\n");
}

TEST_F(SettingsFixture, EmptyNamesAreBrokenInvariants)
{
    auto settings = open();
    auto value = String::Factory();
    auto exists = false;
    auto changed = false;
    const auto quick = [] {
        kessal::util::log::backend::Console::SetFatalDelay(std::chrono::microseconds{0});
    };

    EXPECT_DEATH((quick(), settings->Check_str(S(""), S("k"), value, exists)), "strSection is empty!");
    EXPECT_DEATH((quick(), settings->Set_str(S(""), S("k"), S("v"), changed)), "strSection  is empty!");
    EXPECT_DEATH((quick(), settings->Set_long(S("s"), S(""), 1, changed)), "strKey is empty!");
}
} // namespace api_settings_tests
} // namespace
