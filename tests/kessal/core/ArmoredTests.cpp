#include <gtest/gtest.h>
#include <zlib.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/util/Version.hpp"
#include "kessal/util/log/Buffer.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal
{
namespace
{
namespace core_armored_tests
{
using ::test::logged;

auto text(const vqx::String& string) -> std::string
{
    return string.Get();
}

auto make_string(std::string_view value) -> util::Pimpl<vqx::String>
{
    return vqx::String::Factory(std::string{value});
}

/// What zlib itself makes of `input` at `level`.
auto zlib_compress(std::string_view input, int level) -> std::string
{
    auto size = ::compressBound(static_cast<uLong>(input.size()));
    auto out = std::string(size, '\0');
    const auto rc =
        ::compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(input.data()),
                    static_cast<uLong>(input.size()), level);
    EXPECT_EQ(Z_OK, rc);
    out.resize(size);

    return out;
}

/// The first two lines of a block of `type`.
auto head_of(std::string_view type, bool escaped) -> std::string
{
    const auto prefix = std::string{escaped ? "- " : ""};
    auto out = prefix + "-----BEGIN VQ ARMORED " + std::string{type} + "-----\n";
    out += "Version: Kessalnet " + std::string{util::version_string()} + "\n";

    return out;
}

class Armored : public ::testing::Test
{
protected:
    const ::test::Session session_{};
    const api::Crypto& crypto_{session_.Crypto()};

    auto armored() const -> util::Pimpl<kessal::Armored> { return kessal::Armored::Factory(crypto_); }

    auto from_bytes(std::string_view bytes) const -> util::Pimpl<kessal::Armored>
    {
        auto out = armored();
        EXPECT_TRUE(out->SetData(base::ByteArray{bytes}));

        return out;
    }
};

TEST_F(Armored, WritesTheBlockByteForByteAndReadsItBack)
{
    const auto data = from_bytes("ABC");
    ASSERT_EQ("QUJD\n", text(data));

    for (const auto escaped : {false, true}) {
        SCOPED_TRACE(escaped);
        const auto prefix = std::string{escaped ? "- " : ""};
        auto output = vqx::String::Factory("left over");
        ASSERT_TRUE(data->WriteArmoredString(output, "DATA", escaped));
        const auto written = text(output);

        // Everything but the comment is fixed; the comment is one line of the library's choosing.
        const auto head = head_of("DATA", escaped);
        ASSERT_EQ(head, written.substr(0u, head.size()));
        const auto comment_end = written.find('\n', head.size());
        ASSERT_NE(std::string::npos, comment_end);
        const auto comment = written.substr(head.size(), comment_end + 1u - head.size());
        EXPECT_TRUE(comment.starts_with("Comment: "));
        EXPECT_EQ(std::string::npos, comment.find('\r'));
        EXPECT_EQ(head + comment + "\nQUJD\n\n" + prefix + "-----END VQ ARMORED DATA-----\n\n", written);

        auto restored = armored();
        EXPECT_TRUE(restored->LoadFromString(output, escaped));
        EXPECT_EQ("QUJD\n", text(restored));

        // Read with the other escape setting, the block is not found.
        auto wrong = armored();
        const auto log = logged([&] { EXPECT_FALSE(wrong->LoadFromString(output, !escaped)); });
        EXPECT_NE(std::string::npos,
                  log.find("Error in Armored::LoadFromString: EOF before ascii-armored content "
                           "found, in: " +
                           prefix + "-----BEGIN VQ ARMORED DATA-----"))
            << log;
    }
}

TEST_F(Armored, TextIsCompressedWithZlibAndComesBack)
{
    auto long_text = std::string{};
    for (auto i = 0; long_text.size() < 20000u; ++i) {
        long_text += "line " + std::to_string(i * 7919 % 1000) + "\n";
    }

    for (const auto& value : {std::string{"a"}, std::string{"hello world\n"}, long_text}) {
        SCOPED_TRACE(value.size());
        auto armour = kessal::Armored::Factory(crypto_, make_string(value));
        const auto content = text(armour);

        // Lines of 72 base64 characters, the last one shorter, each ended by a line feed.
        ASSERT_TRUE(content.ends_with('\n'));
        auto lines = std::istringstream{content};
        auto lengths = std::vector<std::size_t>{};
        for (auto line = std::string{}; std::getline(lines, line);) {
            lengths.push_back(line.size());
        }
        for (auto i = std::size_t{0}; i + 1u < lengths.size(); ++i) {
            EXPECT_EQ(72u, lengths[i]);
        }
        EXPECT_LE(lengths.back(), 72u);

        // The content is the base64 of exactly what zlib makes at its default level.
        auto bytes = base::ByteArray{};
        ASSERT_TRUE(armour->GetData(bytes));
        EXPECT_EQ(zlib_compress(value, Z_DEFAULT_COMPRESSION), bytes.Bytes());

        auto back = vqx::String::Factory("left over");
        EXPECT_TRUE(armour->GetString(back));
        EXPECT_EQ(value, text(back));
    }

    auto empty = kessal::Armored::Factory(crypto_, vqx::String::Factory());
    EXPECT_TRUE(empty->empty());
    auto back = vqx::String::Factory("left over");
    EXPECT_TRUE(empty->GetString(back));
    EXPECT_TRUE(back->empty());
}

TEST_F(Armored, BytesAreStoredUncompressed)
{
    auto all = std::string{};
    for (auto i = 0; i < 512; ++i) {
        all += static_cast<char>(i % 256);
    }

    for (const auto& value : {std::string{"\0", 1u}, std::string{"ABC"}, all}) {
        SCOPED_TRACE(value.size());
        const auto armour = factory::Armored(crypto_, base::ByteArray{value});
        auto out = base::ByteArray{"left over"};
        EXPECT_TRUE(armour->GetData(out));
        EXPECT_EQ(value, out.Bytes());

        // Binary content is no zlib stream.
        auto string = vqx::String::Factory();
        const auto log = logged([&] { EXPECT_FALSE(armour->GetString(string)); });
        EXPECT_NE(std::string::npos, log.find("decompress failed: ")) << log;
    }

    auto empty = factory::Armored(crypto_, base::ByteArray{});
    EXPECT_TRUE(empty->empty());
    auto out = base::ByteArray{"left over"};
    EXPECT_TRUE(empty->GetData(out));
    EXPECT_TRUE(out.empty());
}

TEST_F(Armored, CopiesKeepTheContent)
{
    const auto original = kessal::Armored::Factory(crypto_, make_string("copied"));
    const auto copy = original; // through clone()
    auto back = vqx::String::Factory();
    EXPECT_TRUE(copy->GetString(back));
    EXPECT_EQ("copied", text(back));
    EXPECT_NE(&original.get(), &copy.get());
}

TEST_F(Armored, ReadsTheFirstBlockOfAnyShape)
{
    struct Case
    {
        const char* name;
        std::string input;
        bool escaped;
        std::string marker;
        bool ok;
        std::string content;
        std::string log;
    };
    const auto long_line = std::string(3000u, 'A');
    const Case cases[] = {
        {"no block", "hello\nworld\n", false, "-----BEGIN", false, "",
         "Error in Armored::LoadFromString: EOF before ascii-armored content found, in: hello\nworld\n."},
        {"cut off", "-----BEGIN VQ ARMORED DATA-----\nQUJD\n", false, "-----BEGIN", false, "QUJD\n",
         "Error in Armored::LoadFromString: EOF while still reading content, in: -----BEGIN"},
        {"short dashes are content",
         "junk\n-----BEGIN VQ ARMORED X-----\nVersion: 1\nComment: c\n\nAB\n--\n---\n-----\nVersion: "
         "gone\nCD\n"
         "-----END VQ ARMORED X-----\nafter\n",
         false, "-----BEGIN", true, "AB\n--\n---\n-----\nCD\n", ""},
        {"no header lines, no blank line before END", "-----BEGIN X-----\nAB\n-----END X-----", false,
         "-----BEGIN", true, "AB\n", ""},
        {"carriage returns stay", "-----BEGIN X-----\r\nAB\r\n-----END X-----\r\n", false, "-----BEGIN", true,
         "AB\r\n", ""},
        {"marker picks the block",
         "-----BEGIN VQ ARMORED A-----\nXX\n-----END VQ ARMORED A-----\n-----BEGIN SIGNATURE-----\nYY\n"
         "-----END SIGNATURE-----\n",
         false, "-----BEGIN SIGNATURE", true, "YY\n", ""},
        {"long lines arrive in pieces", "-----BEGIN X-----\n" + long_line + "\n-----END X-----\n", false,
         "-----BEGIN", true, std::string(2047u, 'A') + "\n" + std::string(953u, 'A') + "\n", ""},
        {"escaped", "- -----BEGIN VQ ARMORED DATA-----\nAB\n- -----END VQ ARMORED DATA-----\n", true,
         "-----BEGIN", true, "AB\n", ""},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto input = make_string(c.input);
        (void)input->sgetc(); // the reader starts at the beginning whatever the position
        auto armour = from_bytes("previous");
        auto ok = false;
        const auto log = logged([&] { ok = armour->LoadFromString(input, c.escaped, c.marker); });
        EXPECT_EQ(c.ok, ok);
        EXPECT_EQ(c.content, text(armour));
        if (c.log.empty()) {
            EXPECT_EQ("", log);
        } else {
            EXPECT_NE(std::string::npos, log.find(c.log)) << log;
        }
        EXPECT_EQ(c.input.front(), input->sgetc()) << "the input's position goes back to its start";
    }
}

TEST_F(Armored, RefusesBadBase64AndKeepsTheContent)
{
    auto armour = armored();
    armour->Set("!!!!\n");

    auto bytes = base::ByteArray{};
    auto log = logged([&] { EXPECT_FALSE(armour->GetData(bytes)); });
    EXPECT_NE(std::string::npos, log.find("Base64Decode failed.")) << log;

    auto string = vqx::String::Factory();
    log = logged([&] { EXPECT_FALSE(armour->GetString(string)); });
    EXPECT_NE(std::string::npos, log.find("Base64Decode failed")) << log;
    EXPECT_EQ("!!!!\n", text(armour));
}

TEST_F(Armored, RefusesCorruptAndOversizedCompressedText)
{
    const auto good = zlib_compress("a text that compresses", Z_DEFAULT_COMPRESSION);
    auto bad_check = good;
    bad_check.back() = static_cast<char>(bad_check.back() ^ 0x01);
    // 33 MiB of one letter compress to some 32 KiB; the reader stops long before holding it all.
    const auto bomb = zlib_compress(std::string(33u * 1024u * 1024u, 'a'), Z_BEST_COMPRESSION);

    struct Case
    {
        const char* name;
        std::string compressed;
    };
    const Case cases[] = {
        {"checksum", bad_check},
        {"truncated", good.substr(0u, good.size() - 5u)},
        {"trailing bytes", good + "xyz"},
        {"raw deflate without the zlib header", good.substr(2u)},
        {"too large", bomb},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto armour = from_bytes(c.compressed);
        auto string = vqx::String::Factory("left over");
        const auto log = logged([&] { EXPECT_FALSE(armour->GetString(string)); });
        EXPECT_NE(std::string::npos, log.find("decompress failed: ")) << log;
        EXPECT_TRUE(string->empty());
    }
}

TEST_F(Armored, SavesToAndLoadsFromFiles)
{
    const auto dir = ::test::TempDir{};
    const auto path = dir.Path() / "armoured.txt";
    const auto original = kessal::Armored::Factory(crypto_, make_string("stored in a file"));

    std::ofstream{path} << "an older, longer file that must be replaced entirely\n";
    ASSERT_TRUE(original->SaveToExactPath(path));

    auto expected = vqx::String::Factory();
    ASSERT_TRUE(original->WriteArmoredString(expected, "DATA", false));
    auto file = std::ifstream{path, std::ios::binary};
    EXPECT_EQ(text(expected), (std::ostringstream{} << file.rdbuf()).str());

    auto loaded = armored();
    ASSERT_TRUE(loaded->LoadFromExactPath(path));
    auto back = vqx::String::Factory();
    EXPECT_TRUE(loaded->GetString(back));
    EXPECT_EQ("stored in a file", text(back));

    const auto previous = util::log::Buffer::SetVerbosity(1);
    auto log = logged([&] { EXPECT_FALSE(loaded->LoadFromExactPath(dir.Path() / "missing")); });
    EXPECT_NE(std::string::npos, log.find("Failed opening file: " + (dir.Path() / "missing").string()))
        << log;
    log = logged([&] { EXPECT_FALSE(original->SaveToExactPath(dir.Path() / "no" / "such" / "folder")); });
    EXPECT_NE(std::string::npos, log.find("Failed opening file: ")) << log;
    util::log::Buffer::SetVerbosity(previous);
}
} // namespace core_armored_tests
} // namespace
} // namespace kessal
