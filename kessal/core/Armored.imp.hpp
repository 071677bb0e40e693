#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kessal/core/Armored.hpp"
#include "kessal/vqx/String.imp.hpp"

namespace kessal::implementation
{
/// The armoured text of Armored, over the legacy string. Keeps a reference to the crypto API, which must
/// outlive it.
class Armored : virtual public kessal::Armored, public implementation::String
{
public:
    /// The most bytes that decompression produces; longer output is refused rather than allocated, so
    /// a small input cannot demand unbounded memory.
    static constexpr std::size_t max_decompressed_ = std::size_t{32} * 1024u * 1024u;

    /// A zlib stream (RFC 1950): default level, deflate, 15-bit window, memory level 8, default strategy,
    /// worked through in 4096-byte buffers. Throws std::runtime_error with zlib's message on failure.
    [[nodiscard]] static auto compress_string(std::string_view input) -> std::string;
    /// The inverse of compress_string. Throws std::runtime_error on a stream that is corrupt, truncated,
    /// followed by further bytes, or that would inflate to more than `limit` bytes.
    [[nodiscard]] static auto decompress_string(std::string_view input, std::size_t limit = max_decompressed_)
        -> std::string;

    [[nodiscard]] auto clone() const -> Armored* override;
    auto GetData(base::Data& data, bool lineBreaks = true) const -> bool final;
    auto GetString(vqx::String& data, bool lineBreaks = true) const -> bool final;
    auto WriteArmoredString(vqx::String& output, std::string_view type, bool escaped = false) const
        -> bool final;
    auto LoadFrom_ifstream(std::ifstream& input) -> bool final;
    auto LoadFromExactPath(const std::filesystem::path& path) -> bool final;
    auto LoadFromString(vqx::String& input, bool escaped = false, std::string_view marker = "-----BEGIN")
        -> bool final;
    auto SaveTo_ofstream(std::ofstream& output) const -> bool final;
    auto SaveToExactPath(const std::filesystem::path& path) const -> bool final;
    auto SetData(const base::Data& data, bool lineBreaks = true) -> bool final;
    auto SetString(const vqx::String& data, bool lineBreaks = true) -> bool final;

    explicit Armored(const api::Crypto& crypto) noexcept;
    Armored(const Armored& rhs);
    Armored(Armored&&) = delete;
    auto operator=(const Armored&) -> Armored& = delete;
    auto operator=(Armored&&) -> Armored& = delete;

    ~Armored() override = default;

protected:
    const api::Crypto& crypto_;

    /// The encoder's base64 text as content: up to its terminating zero byte, ending in a line feed. False
    /// when the text is too long for a string.
    [[nodiscard]] auto set_base64(std::string_view encoded) -> bool;
};
} // namespace kessal::implementation
