#include "kessal/core/Armored.imp.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/Version.hpp"

namespace kessal::implementation
{
namespace
{
constexpr auto chunk_size_ = std::size_t{4096};
constexpr auto comment_ = std::string_view{"Kessal wallet"};
// sgets takes at most this many characters of a line, less its terminating zero.
constexpr auto line_buffer_size_ = std::uint32_t{2048};
// Text quoted into a log line is cut here: it may come from outside and be large.
constexpr auto quoted_limit_ = std::size_t{256};

/// `text` for a log line: control characters other than line feed and tab as "\xNN", cut after
/// quoted_limit_ bytes with "..." appended.
auto quoted(std::string_view text) -> std::string
{
    const auto cut = text.substr(0u, quoted_limit_);
    auto out = std::string{};
    out.reserve(cut.size() + 3u);

    for (const auto c : cut) {
        const auto byte = static_cast<unsigned char>(c);

        if (((byte < 0x20u) && ('\n' != c) && ('\t' != c)) || (0x7fu == byte)) {
            append_escaped(out, byte);
        } else {
            out += c;
        }
    }

    if (text.size() > cut.size()) { out += "..."; }

    return out;
}

auto zlib_message(const ::z_stream& stream, int code) -> std::string
{
    if (nullptr != stream.msg) { return stream.msg; }

    return ::zError(code);
}

auto is_dashed(std::string_view line, bool escaped) noexcept -> bool
{
    return (line.size() >= 4u) && ('-' == line[0]) && ((escaped ? ' ' : '-') == line[1]) &&
           ('-' == line[2]) && ('-' == line[3]);
}
} // namespace

Armored::Armored(const api::Crypto& crypto) noexcept
    : kessal::Armored()
    , implementation::String()
    , crypto_(crypto)
{}

Armored::Armored(const Armored& rhs)
    : vqx::String()
    , kessal::Armored()
    , implementation::String(rhs)
    , crypto_(rhs.crypto_)
{}

auto Armored::clone() const -> Armored*
{
    return new Armored{*this};
}

auto Armored::compress_string(std::string_view input) -> std::string
{
    auto stream = ::z_stream{};

    if (const auto rc = ::deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
        Z_OK != rc) {
        throw std::runtime_error{zlib_message(stream, rc)};
    }

    struct End
    {
        ::z_stream& stream_;
        ~End() { ::deflateEnd(&stream_); }
    } end{stream};

    auto out = std::string{};
    auto buffer = std::array<unsigned char, chunk_size_>{};
    auto offset = std::size_t{0};
    auto flush = Z_NO_FLUSH;

    do {
        const auto size = std::min(chunk_size_, input.size() - offset);
        // zlib does not write through next_in.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + offset));
        stream.avail_in = static_cast<uInt>(size);
        offset += size;
        flush = (offset == input.size()) ? Z_FINISH : Z_NO_FLUSH;

        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());

            if (const auto rc = ::deflate(&stream, flush);
                (Z_OK != rc) && (Z_STREAM_END != rc) && (Z_BUF_ERROR != rc)) {
                throw std::runtime_error{zlib_message(stream, rc)};
            }

            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (0u == stream.avail_out);
    } while (Z_FINISH != flush);

    return out;
}

auto Armored::decompress_string(std::string_view input, std::size_t limit) -> std::string
{
    auto stream = ::z_stream{};

    if (const auto rc = ::inflateInit2(&stream, 15); Z_OK != rc) {
        throw std::runtime_error{zlib_message(stream, rc)};
    }

    struct End
    {
        ::z_stream& stream_;
        ~End() { ::inflateEnd(&stream_); }
    } end{stream};

    auto out = std::string{};
    auto buffer = std::array<unsigned char, chunk_size_>{};
    auto offset = std::size_t{0};

    for (auto ended = false; false == ended;) {
        if (0u == stream.avail_in) {
            if (offset == input.size()) { throw std::runtime_error{"unexpected end of compressed data"}; }

            const auto size = std::min(chunk_size_, input.size() - offset);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + offset));
            stream.avail_in = static_cast<uInt>(size);
            offset += size;
        }

        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());

        switch (const auto rc = ::inflate(&stream, Z_NO_FLUSH); rc) {
        case Z_STREAM_END: {
            ended = true;
        } break;
        case Z_OK:
        case Z_BUF_ERROR:
            break;
        case Z_NEED_DICT:
            throw std::runtime_error{"preset dictionary required"};
        default:
            throw std::runtime_error{zlib_message(stream, rc)};
        }

        const auto produced = buffer.size() - stream.avail_out;

        if (produced > (limit - out.size())) {
            throw std::runtime_error{"decompressed data exceeds " + std::to_string(limit) + " bytes"};
        }

        out.append(reinterpret_cast<const char*>(buffer.data()), produced);
    }

    if ((0u < stream.avail_in) || (offset < input.size())) {
        throw std::runtime_error{"unexpected data after the compressed stream"};
    }

    return out;
}

auto Armored::GetData(base::Data& data, bool) const -> bool
{
    data.clear();

    if (empty()) { return true; }

    if (false == crypto_.Encode().Base64Decode({Get(), GetLength()}, data.WriteInto())) {
        util::LogError()(std::source_location::current())("Base64Decode failed.").Flush();

        return false;
    }

    return false == data.empty();
}

auto Armored::GetString(vqx::String& data, bool) const -> bool
{
    data.Release();

    if (empty()) { return true; }

    auto compressed = std::string{};

    if (false == crypto_.Encode().Base64Decode({Get(), GetLength()}, util::writer(compressed))) {
        util::LogError()(std::source_location::current())("Base64Decode failed").Flush();

        return false;
    }

    auto text = std::string{};

    try {
        // Nothing longer than a string can hold is worth inflating.
        text = decompress_string(compressed, std::min<std::size_t>(max_decompressed_, refused_length_ - 1u));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("decompress failed: ")(e.what()).Flush();

        return false;
    }

    data.Set(text.c_str(), static_cast<std::uint32_t>(text.size()));

    return true;
}

auto Armored::LoadFrom_ifstream(std::ifstream& input) -> bool
{
    // A file larger than a string can hold is never read whole: the string would refuse it anyway.
    auto text = std::string{};
    auto buffer = std::array<char, chunk_size_>{};

    while (input && (text.size() <= max_length_)) {
        input.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        text.append(buffer.data(), static_cast<std::size_t>(input.gcount()));
    }

    auto string = vqx::String::Factory(text);

    return LoadFromString(string, false, "-----BEGIN");
}

auto Armored::LoadFromExactPath(const std::filesystem::path& path) -> bool
{
    auto file = std::ifstream{path, std::ios::in | std::ios::binary};

    if (false == file.is_open()) {
        util::LogDetail()(std::source_location::current())("Failed opening file: ")(path).Flush();

        return false;
    }

    return LoadFrom_ifstream(file);
}

auto Armored::LoadFromString(vqx::String& input, bool escaped, std::string_view marker) -> bool
{
    Release();
    input.reset();
    auto content = std::string{};
    auto buffer = std::array<char, line_buffer_size_>{};
    auto begun = false;
    auto ended = false;

    for (auto more = true; more && (false == ended);) {
        buffer[0] = '\0';
        more = input.sgets(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
        const auto line = std::string_view{buffer.data()};

        if (line.size() < 2u) { continue; }

        const auto dashed = is_dashed(line, escaped);

        if (false == begun) {
            begun = dashed && (std::string_view::npos != line.find(marker));
        } else if (dashed && (std::string_view::npos != line.find("-----END"))) {
            ended = true;
        } else if (line.starts_with("Version:") || line.starts_with("Comment:")) {
            continue;
        } else {
            content.append(line);
            content += '\n';
        }
    }

    input.reset();
    Set(content.c_str());

    if (false == begun) {
        util::LogError()(std::source_location::current())(
            "Error in Armored::LoadFromString: EOF before ascii-armored content found, in: ")(
            quoted(input.Get()))(".")
            .Flush();

        return false;
    }

    if (false == ended) {
        util::LogError()(std::source_location::current())(
            "Error in Armored::LoadFromString: EOF while still reading content, in: ")(quoted(input.Get()))(
            ".")
            .Flush();

        return false;
    }

    return true;
}

auto Armored::SaveTo_ofstream(std::ofstream& output) const -> bool
{
    auto block = vqx::String::Factory();

    if (false == WriteArmoredString(block, "DATA", false)) { return false; }

    output.write(block->Get(), static_cast<std::streamsize>(block->GetLength()));
    output.flush();

    if (output.fail()) {
        util::LogError()(std::source_location::current())("Failed saving to file. Contents: ")(
            quoted(block->Get()))(".")
            .Flush();

        return false;
    }

    return true;
}

auto Armored::SaveToExactPath(const std::filesystem::path& path) const -> bool
{
    auto file = std::ofstream{path, std::ios::out | std::ios::trunc | std::ios::binary};

    if (false == file.is_open()) {
        util::LogDetail()(std::source_location::current())("Failed opening file: ")(path).Flush();

        return false;
    }

    return SaveTo_ofstream(file);
}

auto Armored::set_base64(std::string_view encoded) -> bool
{
    // The encoder ends its text with a zero byte; what follows it is only the final line break.
    auto text = std::string{encoded.substr(0u, encoded.find('\0'))};

    if ((false == text.empty()) && ('\n' != text.back())) { text += '\n'; }

    Set(text.c_str());

    // The string refuses (and logs) a text beyond its ceiling.
    return GetLength() == text.size();
}

auto Armored::SetData(const base::Data& data, bool) -> bool
{
    Release();

    if (data.empty()) { return true; }

    auto encoded = std::string{};

    if (false == crypto_.Encode().Base64Encode(data.Bytes(), util::writer(encoded))) {
        util::LogError()(std::source_location::current())("Base64Encode failed.").Flush();

        return false;
    }

    if (false == set_base64(encoded)) {
        Release();

        return false;
    }

    return true;
}

auto Armored::SetString(const vqx::String& data, bool) -> bool
{
    Release();

    const auto text = std::string_view{data.Get()};

    if (text.empty()) { return true; }

    auto compressed = std::string{};

    try {
        compressed = compress_string(text);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("compression failed: ")(e.what()).Flush();

        return false;
    }

    if (compressed.empty()) {
        util::LogError()(std::source_location::current())("empty compressed output").Flush();

        return false;
    }

    auto encoded = std::string{};

    if (false == crypto_.Encode().Base64Encode(compressed, util::writer(encoded))) {
        util::LogError()(std::source_location::current())("base64 encode failed").Flush();

        return false;
    }

    if (false == set_base64(encoded)) {
        Release();

        return false;
    }

    return true;
}

auto Armored::WriteArmoredString(vqx::String& output, std::string_view type, bool escaped) const -> bool
{
    const auto prefix = escaped ? std::string_view{"- "} : std::string_view{};
    auto out = std::string{};
    out.reserve(GetLength() + 256u);
    out.append(prefix).append(VQ_BEGIN_ARMORED).append(" ").append(type).append("-----\n");
    out.append("Version: Kessalnet ").append(util::version_string()).append("\n");
    out.append("Comment: ").append(comment_).append("\n");
    out.append("\n");
    out.append(Get());
    out.append("\n");
    out.append(prefix).append(VQ_END_ARMORED).append(" ").append(type).append("-----\n");
    out.append("\n");
    output.Release();
    output.Set(out.c_str());

    // The string refuses (and logs) a block beyond its ceiling.
    return output.GetLength() == out.size();
}
} // namespace kessal::implementation
