#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kessal/base/Data.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::vqx
{
class String;
} // namespace kessal::vqx

namespace kessal::identifier
{
class IdentifierPrivate;

namespace internal
{
class Identifier;
} // namespace internal

/// A typed identifier: the hash of something, the hash algorithm, the kind of object it names and, for
/// accounts, a subtype. As a byte value its bytes are the hash: identifiers compare, order and hash by those
/// bytes alone, whatever their type. The Data operations change only the hash bytes.
///
/// Text form: "vq" + Base58Check(algorithm, type least significant byte first, hash, and for accounts a
/// subtype that is not 0, least significant byte first). Not synchronised: one thread at a time.
class Generic : virtual public base::Data, public util::pmr::Allocated
{
public:
    using allocator_type = base::Data::allocator_type;

    /// A process-wide empty generic identifier.
    [[nodiscard]] static auto Null() noexcept -> const Generic&;

    [[nodiscard]] auto Algorithm() const noexcept -> identifier::Algorithm;
    /// The text form; empty when there is no hash or the hash has the wrong size for the algorithm (the
    /// latter is logged), or when encoding fails.
    [[nodiscard]] auto asBase58(const api::Crypto& crypto) const -> std::string;
    [[nodiscard]] auto asBase58(const api::Crypto& crypto, allocator_type alloc) const -> std::pmr::string;
    /// Empties `out` and appends the text form.
    auto GetString(const api::Crypto& crypto, vqx::String& out) const -> void;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Identifier&;
    /// Appends one frame holding the identifier's record form.
    auto Serialize(network::zeromq::Message& out) const noexcept -> bool;
    [[nodiscard]] auto Internal() noexcept -> internal::Identifier&;
    [[nodiscard]] auto Type() const noexcept -> identifier::Type;

    [[nodiscard]] auto asHex() const -> std::string final;
    [[nodiscard]] auto asHex(allocator_type alloc) const -> std::pmr::string final;
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view final;
    [[nodiscard]] auto data() const -> const void* final;
    [[nodiscard]] auto empty() const -> bool final;
    auto Extract(std::size_t amount, Data& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint8_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint16_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint32_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint64_t& output, std::size_t position = 0) const -> bool final;
    [[nodiscard]] auto get() const -> std::span<const std::byte> final;
    [[nodiscard]] auto IsNull() const -> bool final;
    [[nodiscard]] auto size() const -> std::size_t final;

    auto Assign(const Data& source) -> bool final;
    auto Assign(std::string_view source) -> bool final;
    auto Assign(const void* data, std::size_t size) -> bool final;
    auto clear() -> void final;
    auto Concatenate(std::string_view data) -> bool final;
    auto Concatenate(const void* data, std::size_t size) -> bool final;
    [[nodiscard]] auto data() -> void* final;
    [[nodiscard]] auto get() -> std::span<std::byte> final;
    auto DecodeHex(std::string_view hex) -> bool final;
    auto Randomize(std::size_t size) -> bool final;
    auto resize(std::size_t size) -> bool final;
    [[nodiscard]] auto WriteInto() -> Writer final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// An empty generic identifier with the default algorithm.
    Generic(allocator_type alloc = {}) noexcept(false);
    /// Adopts `imp` (copied when it lives in another memory resource); its type stays whatever it is. A null
    /// pointer is a broken invariant.
    Generic(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
            allocator_type alloc = {}) noexcept(false);
    Generic(const Generic& rhs, allocator_type alloc = {}) noexcept(false);
    /// The source is left an empty generic identifier.
    Generic(Generic&& rhs) noexcept(false);
    Generic(Generic&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Generic& rhs) noexcept(false) -> Generic&;
    /// Exchanges the values when both use one memory resource; copies otherwise.
    auto operator=(Generic&& rhs) noexcept(false) -> Generic&;

    ~Generic() override;

protected:
    IdentifierPrivate* imp_;
};
} // namespace kessal::identifier

template <>
struct std::hash<kessal::identifier::Generic>
{
    /// The first eight hash bytes, little-endian, missing bytes taken as zero.
    auto operator()(const kessal::identifier::Generic& id) const noexcept -> std::size_t;
};
