#include "kessal/crypto/library/botan/MAC.hpp"

extern "C" {
#include <sodium.h>
}

#include <botan/exceptn.h>
#include <botan/mac.h>

#include <charconv>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/crypto/library/botan/Computation.imp.hpp"

namespace kessal::crypto::library::botan
{
namespace
{
constexpr auto blake_prefix_ = std::string_view{"BLAKE2b("};

// Keyed BLAKE2b as a Botan MAC, computed by libsodium's incremental BLAKE2b (Botan 2 has no BLAKE2b MAC). An
// empty key is BLAKE2b without a key, as in the one-shot hasher.
class Blake2bMAC final : public ::Botan::MessageAuthenticationCode
{
public:
    auto add_data(const std::uint8_t input[], std::size_t length) -> void final
    {
        if (false == keyed_) { throw ::Botan::Key_Not_Set{name()}; }

        ::crypto_generichash_update(&state_, input, length);
    }
    auto clear() -> void final
    {
        ::sodium_memzero(&state_, sizeof(state_));
        keyed_ = false;
    }
    auto clone() const -> ::Botan::MessageAuthenticationCode* final { return new Blake2bMAC{size_}; }
    auto final_result(std::uint8_t out[]) -> void final
    {
        if (false == keyed_) { throw ::Botan::Key_Not_Set{name()}; }

        ::crypto_generichash_final(&state_, out, size_);
        clear();
    }
    auto key_spec() const -> ::Botan::Key_Length_Specification final
    {
        return ::Botan::Key_Length_Specification{0, crypto_generichash_KEYBYTES_MAX};
    }
    auto name() const -> std::string final { return "BLAKE2b(" + std::to_string(size_ * 8u) + ")"; }
    auto output_length() const -> std::size_t final { return size_; }

    explicit Blake2bMAC(std::size_t bytes)
        : size_(bytes)
        , state_()
        , keyed_(false)
    {
        if (bytes < crypto_generichash_BYTES_MIN || bytes > crypto_generichash_BYTES_MAX) {
            throw ::Botan::Invalid_Argument{"invalid BLAKE2b output size"};
        }
    }

    ~Blake2bMAC() final { clear(); }

private:
    const std::size_t size_;
    ::crypto_generichash_state state_;
    bool keyed_;

    auto key_schedule(const std::uint8_t key[], std::size_t length) -> void final
    {
        ::crypto_generichash_init(&state_, key, length, size_);
        keyed_ = true;
    }
};

auto create(std::string_view name) noexcept(false) -> std::unique_ptr<::Botan::MessageAuthenticationCode>
{
    if (name.starts_with(blake_prefix_) && name.ends_with(')')) {
        auto bits = std::size_t{};
        const auto digits = name.substr(blake_prefix_.size(), name.size() - blake_prefix_.size() - 1u);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);

        if (std::errc{} != ec || digits.data() + digits.size() != end || 0u != bits % 8u) {
            throw std::invalid_argument{"invalid BLAKE2b name"};
        }

        return std::make_unique<Blake2bMAC>(bits / 8u);
    }

    return ::Botan::MessageAuthenticationCode::create_or_throw(std::string{name});
}
} // namespace

template class Computation<::Botan::MessageAuthenticationCode, MAC>;

MAC::MAC(std::string_view name, std::string_view key, allocator_type alloc) noexcept
    : Computation(name, alloc)
    , key_(key, alloc)
{}

MAC::MAC(const MAC& rhs, allocator_type alloc) noexcept
    : Computation(rhs,
                  rhs.context_ ? std::unique_ptr<::Botan::MessageAuthenticationCode>{rhs.context_->clone()}
                               : nullptr,
                  alloc)
    , key_(rhs.key_, alloc)
{}

auto MAC::end() noexcept -> void
{
    // The next computation starts over with the stored key.
    context_.reset();
}

auto MAC::make() const noexcept(false) -> std::unique_ptr<::Botan::MessageAuthenticationCode>
{
    auto mac = create(name_);
    const auto spec = mac->key_spec();

    if (key_.size() < spec.minimum_keylength()) { throw std::out_of_range{"key too short"}; }
    if (key_.size() > spec.maximum_keylength()) { throw std::out_of_range{"key too long"}; }

    mac->set_key(static_cast<const std::uint8_t*>(key_.data()), key_.size());

    return mac;
}

auto MAC::Reset(std::optional<std::string_view> key) noexcept -> bool
{
    end();

    if (key.has_value()) { key_.Assign(*key); }

    return true;
}

MAC::~MAC() = default;
} // namespace kessal::crypto::library::botan
