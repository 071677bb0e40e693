#include "kessal/api/crypto/HashPrivate.hpp"

#include <cstring>
#include <initializer_list>
#include <map>
#include <source_location>
#include <utility>

#include "kessal/api/crypto/Hash.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/Pbkdf2.hpp"
#include "kessal/crypto/Scrypt.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::api::crypto
{
using kessal::crypto::HashingProvider;
using kessal::crypto::HashType;
using kessal::crypto::hasher::Basic;
using kessal::crypto::hasher::Streaming;
using StreamingHasher = kessal::crypto::hasher::Streaming;

namespace
{
auto make_table(std::initializer_list<HashType> keys) noexcept -> HashPrivate::Table
{
    auto out = HashPrivate::Table{};

    for (const auto key : keys) {
        // Spelled out for clang, which takes the entry as not default-constructible inside its enclosing
        // class.
        out[static_cast<std::size_t>(key)].emplace(HashPrivate::Entry{});
    }

    return out;
}

auto unkeyed_providers() noexcept -> HashPrivate::Table
{
    return make_table({
        HashType::Sha256,
        HashType::Sha512,
        HashType::Blake2b160,
        HashType::Blake2b256,
        HashType::Blake2b512,
        HashType::Ripemd160,
        HashType::Sha1,
        HashType::X11,
        HashType::Keccak256,
    });
}

auto keyed_streaming_providers() noexcept -> HashPrivate::Table
{
    return make_table(
        {HashType::Blake2b160, HashType::Blake2b256, HashType::Blake2b512, HashType::SipHash24});
}

auto keyed_basic_providers() noexcept -> HashPrivate::Table
{
    return make_table({
        HashType::Blake2b160,
        HashType::Blake2b256,
        HashType::Blake2b512,
        HashType::SipHash24,
        HashType::MurmurHash3_32,
    });
}

auto hmac_providers() noexcept -> HashPrivate::Table
{
    return make_table({HashType::Sha256, HashType::Sha512});
}

auto lookup(const HashPrivate::Table& table, HashType type) noexcept
    -> const std::optional<HashPrivate::Entry>&
{
    static const auto none = std::optional<HashPrivate::Entry>{};
    const auto index = static_cast<std::size_t>(type);

    return (index < table.size()) ? table[index] : none;
}

auto add(HashPrivate::Table& table, std::span<const HashType> types, const HashingProvider* provider) noexcept
    -> void
{
    for (const auto type : types) {
        const auto index = static_cast<std::size_t>(type);

        if ((index >= table.size()) || (false == table[index].has_value())) {
            util::broken_invariant("unknown key");
        }

        emplace_back(*table[index], provider);
    }
}

auto is_composite(HashType type) noexcept -> bool
{
    switch (type) {
    case HashType::Sha256D:
    case HashType::Sha256DC:
    case HashType::Bitcoin:
    case HashType::Ethereum:
        return true;
    default:
        return false;
    }
}

template <typename T, typename... Args>
auto make_streaming(util::alloc::Default alloc, Args&&... args) noexcept -> Streaming
{
    try {
        return Streaming{kessal::crypto::hasher::internal::Streaming::Pointer{
                             util::pmr::construct<T>(alloc, std::forward<Args>(args)...)},
                         alloc};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return Streaming{alloc};
    }
}

template <typename T, typename... Args>
auto make_basic(util::alloc::Default alloc, Args&&... args) noexcept -> Basic
{
    try {
        return Basic{kessal::crypto::hasher::internal::Basic::Pointer{
                         util::pmr::construct<T>(alloc, std::forward<Args>(args)...)},
                     alloc};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return Basic{alloc};
    }
}
} // namespace

auto emplace_back(HashPrivate::Entry& entry, const HashingProvider* provider) noexcept -> void
{
    if (entry.count_ >= HashPrivate::max_providers_) {
        util::broken_invariant("a hash type has room for another provider");
    }

    entry.list_[entry.count_++] = provider;
}

auto first(const std::optional<HashPrivate::Entry>& entry) noexcept -> const HashingProvider*
{
    if ((false == entry.has_value()) || (0u == entry->count_)) { return nullptr; }

    return entry->list_[0];
}

auto all(const std::optional<HashPrivate::Entry>& entry) noexcept -> internal::Hash::Providers
{
    if (false == entry.has_value()) { return {}; }
    if (entry->count_ > HashPrivate::max_providers_) {
        util::broken_invariant("a hash type has no more providers than it has room for");
    }

    return {entry->list_.data(), entry->count_};
}

/// A chain of streaming hashers: each step hashes the digest of the one before.
class HashPrivate::Compound final : public kessal::crypto::hasher::internal::Streaming
{
public:
    auto clone(allocator_type alloc) const noexcept -> Pointer final
    {
        try {
            return Pointer{util::pmr::construct<Compound>(alloc, *this)};
        } catch (...) {
            return {};
        }
    }
    auto IsValid() const noexcept -> bool final
    {
        for (const auto& step : steps_) {
            if (false == step.IsValid()) { return false; }
        }

        return true;
    }
    auto operator()(std::string_view input) noexcept -> bool final
    {
        if (steps_.empty()) {
            util::LogError()(std::source_location::current())("no algorithms defined").Flush();

            return false;
        }

        return steps_.front()(input);
    }
    auto operator()(Writer&& output) noexcept -> bool final
    {
        if (steps_.empty()) { return false; }

        auto result = finalize(std::move(output));
        Reset(std::nullopt);

        return result;
    }
    auto Reset(std::optional<std::string_view>) noexcept -> bool final
    {
        auto out = true;

        for (auto& step : steps_) {
            out &= step.Reset();
        }

        return out;
    }
    auto get_deleter() noexcept -> delete_function final { return util::pmr::Deleter::Factory(this); }

    Compound(std::initializer_list<HashType> types, const HashPrivate& parent, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Streaming(alloc)
        , steps_()
    {
        for (const auto type : types) {
            steps_.emplace_back(parent.Hasher(type, alloc));
        }
    }
    Compound(const Compound& rhs, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Streaming(alloc)
        , steps_()
    {
        for (const auto& step : rhs.steps_) {
            steps_.emplace_back(step, alloc);
        }
    }

private:
    std::vector<StreamingHasher> steps_;

    auto finalize(Writer&& output) noexcept -> bool
    {
        const auto count = steps_.size();

        if (1u == count) { return steps_.front()(std::move(output)); }

        auto buffers = std::array<Buffer, 2>{};
        auto current = std::size_t{0};
        const auto fail = [](std::size_t step, std::string_view what) {
            util::LogError()(std::source_location::current())("step ")(step)(" hash failed ")(what).Flush();

            return false;
        };

        if (false == steps_[0](writer(buffers[current]))) { return fail(0u, "finalize"); }

        for (auto i = std::size_t{1}; i < count; ++i) {
            if (false == steps_[i](reader(buffers[current]))) { return fail(i, "update"); }

            const auto ok =
                ((i + 1u) == count) ? steps_[i](std::move(output)) : steps_[i](writer(buffers[1u - current]));

            if (false == ok) { return fail(i, "finalize"); }

            current = 1u - current;
        }

        return true;
    }
};

/// The last 20 bytes of Keccak-256.
class HashPrivate::Ethereum final : public kessal::crypto::hasher::internal::Streaming
{
public:
    auto clone(allocator_type alloc) const noexcept -> Pointer final
    {
        try {
            return Pointer{util::pmr::construct<Ethereum>(alloc, *this)};
        } catch (...) {
            return {};
        }
    }
    auto IsValid() const noexcept -> bool final { return step_.IsValid(); }
    auto operator()(std::string_view input) noexcept -> bool final { return step_(input); }
    auto operator()(Writer&& output) noexcept -> bool final
    {
        auto digest = Buffer{};

        if ((false == step_(writer(digest))) || (32u != digest.size())) { return false; }

        constexpr auto size = std::size_t{20};
        auto buf = output.Reserve(size);

        if (false == buf.IsValid(size)) { return false; }

        std::memcpy(buf.data(), digest.data() + 12, size);

        return true;
    }
    auto Reset(std::optional<std::string_view>) noexcept -> bool final { return step_.Reset(); }
    auto get_deleter() noexcept -> delete_function final { return util::pmr::Deleter::Factory(this); }

    Ethereum(StreamingHasher&& step, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Streaming(alloc)
        , step_(std::move(step), alloc)
    {}
    Ethereum(const Ethereum& rhs, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Streaming(alloc)
        , step_(rhs.step_, alloc)
    {}

private:
    StreamingHasher step_;
};

/// A streaming hasher presented as a one-shot hasher.
class HashPrivate::StreamingToBasic final : public kessal::crypto::hasher::internal::Basic
{
public:
    auto clone(allocator_type alloc) const noexcept -> Pointer final
    {
        try {
            return Pointer{util::pmr::construct<StreamingToBasic>(alloc, *this)};
        } catch (...) {
            return {};
        }
    }
    auto IsValid() const noexcept -> bool final { return hasher_.IsValid(); }
    auto operator()(std::string_view input, Writer&& output) noexcept -> bool final
    {
        const auto out = hasher_(input) && hasher_(std::move(output));
        hasher_.Reset();

        return out;
    }
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final { return hasher_.Reset(key); }
    auto get_deleter() noexcept -> delete_function final { return util::pmr::Deleter::Factory(this); }

    StreamingToBasic(StreamingHasher&& hasher, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Basic(alloc)
        , hasher_(std::move(hasher), alloc)
    {}
    StreamingToBasic(const StreamingToBasic& rhs, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Basic(alloc)
        , hasher_(rhs.hasher_, alloc)
    {}

private:
    StreamingHasher hasher_;
};

HashPrivate::HashPrivate(Providers providers, const kessal::crypto::Pbkdf2& pbkdf2,
                         const kessal::crypto::Scrypt& scrypt, allocator_type alloc) noexcept
    : internal::Hash(alloc)
    , unkeyed_streaming_(unkeyed_providers())
    , keyed_streaming_(keyed_streaming_providers())
    , unkeyed_basic_(unkeyed_providers())
    , keyed_basic_(keyed_basic_providers())
    , hmac_(hmac_providers())
    , pbkdf2_(pbkdf2)
    , scrypt_(scrypt)
{
    for (const auto* provider : providers) {
        if (nullptr == provider) { util::broken_invariant("every hashing provider is given"); }

        add(unkeyed_streaming_, provider->SupportedStreaming(), provider);
        add(keyed_streaming_, provider->SupportedStreamingKeyed(), provider);
        add(unkeyed_basic_, provider->SupportedBasic(), provider);
        add(keyed_basic_, provider->SupportedBasicKeyed(), provider);
        add(hmac_, provider->CanHMAC(), provider);
    }

    check_hash_providers();
    check_hmac_providers();
}

auto HashPrivate::check_hash_providers() const noexcept -> void
{
    using Coverage = std::map<HashType, std::pair<bool, bool>>; // streaming, basic
    const auto fill = [](Coverage& map, const Table& streaming, const Table& basic) {
        for (auto i = std::size_t{0}; i < streaming.size(); ++i) {
            const auto type = static_cast<HashType>(i);

            if (streaming[i].has_value()) { map[type].first = (nullptr != first(streaming[i])); }
            if (basic[i].has_value()) { map[type].second = (nullptr != first(basic[i])); }
        }
    };
    auto hash = Coverage{};
    auto mac = Coverage{};
    fill(hash, unkeyed_streaming_, unkeyed_basic_);
    fill(mac, keyed_streaming_, keyed_basic_);

    for (const auto& [name, map] : {std::pair{"hash", &hash}, std::pair{"mac", &mac}}) {
        for (const auto& [type, have] : *map) {
            const auto [streaming, basic] = have;

            if (streaming && basic) { continue; }

            const auto& log = util::LogError()(" * ");

            if (basic) {
                log("no provider found for type ")(kessal::crypto::print(type))(" ")(
                    name)(" in streaming mode");
            } else if (streaming) {
                log("using fallback streaming provider for type ")(kessal::crypto::print(type))(" ")(
                    name)(" in non-streaming mode");
            } else {
                log("no provider found for type ")(kessal::crypto::print(type))(" ")(name)(" in any mode");
            }

            log.Flush();
        }
    }
}

auto HashPrivate::check_hmac_providers() const noexcept -> void
{
    for (const auto type : {HashType::Sha256, HashType::Sha512}) {
        if (nullptr == first(lookup(hmac_, type))) {
            util::LogError()(" * no provider found for hmac type ")(kessal::crypto::print(type)).Flush();
        }
    }
}

auto HashPrivate::clone(allocator_type) const noexcept -> Pointer
{
    util::broken_invariant("constructed with wrong allocator");
}

auto HashPrivate::DefaultKeyedBasicProviderName(HashType type) const noexcept -> std::string_view
{
    if (const auto* p = first(lookup(keyed_basic_, type)); nullptr != p) { return p->ProviderName(); }

    return DefaultKeyedStreamingProviderName(type);
}

auto HashPrivate::DefaultKeyedStreamingProviderName(HashType type) const noexcept -> std::string_view
{
    if (const auto* p = first(lookup(keyed_streaming_, type)); nullptr != p) { return p->ProviderName(); }

    return "no provider";
}

auto HashPrivate::DefaultNonKeyedBasicProviderName(HashType type) const noexcept -> std::string_view
{
    if (HashType::Sha256 == type) { return DefaultNonKeyedStreamingProviderName(type); }
    if (const auto* p = first(lookup(unkeyed_basic_, type)); nullptr != p) { return p->ProviderName(); }

    return DefaultNonKeyedStreamingProviderName(type);
}

auto HashPrivate::DefaultNonKeyedStreamingProviderName(HashType type) const noexcept -> std::string_view
{
    if (is_composite(type)) { return "kessal"; }
    // Served in both modes by the service's own hashers over OpenSSL's low-level functions, for speed.
    if (HashType::Sha256 == type) { return "openssl"; }
    if (const auto* p = first(lookup(unkeyed_streaming_, type)); nullptr != p) { return p->ProviderName(); }

    return "no provider";
}

auto HashPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto HashPrivate::HMAC(HashType type, std::string_view key, std::string_view data,
                       Writer&& digest) const noexcept -> bool
{
    if (const auto* p = first(lookup(hmac_, type)); nullptr != p) {
        return p->HMAC(type, key, data, std::move(digest));
    }

    return false;
}

auto HashPrivate::Hasher(HashType type, allocator_type alloc) const noexcept -> Streaming
{
    if (const auto output = own_sha256(type); output.has_value()) { return sha256(*output, alloc); }

    switch (type) {
    case HashType::Error:
    case HashType::None:
        return Streaming{alloc};
    case HashType::Bitcoin:
        return make_streaming<Compound>(
            alloc, std::initializer_list<HashType>{HashType::Sha256, HashType::Ripemd160}, *this);
    case HashType::Ethereum:
        return make_streaming<Ethereum>(alloc, Hasher(HashType::Keccak256, alloc));
    default: {
        if (const auto* p = first(lookup(unkeyed_streaming_, type)); nullptr != p) {
            return Streaming{p->Hasher(type), alloc};
        }

        return Streaming{alloc};
    }
    }
}

auto HashPrivate::Hasher(HashType type, std::string_view key, allocator_type alloc) const noexcept
    -> Streaming
{
    if (const auto* p = first(lookup(keyed_streaming_, type)); nullptr != p) {
        return Streaming{p->Hasher(type, key), alloc};
    }

    return Streaming{alloc};
}

auto HashPrivate::HasherBasic(HashType type, allocator_type alloc) const noexcept -> Basic
{
    if (const auto output = own_sha256(type); output.has_value()) { return sha256_basic(*output, alloc); }

    if (const auto* p = first(lookup(unkeyed_basic_, type)); nullptr != p) {
        return Basic{p->HasherBasic(type), alloc};
    }

    return make_basic<StreamingToBasic>(alloc, Hasher(type, alloc));
}

auto HashPrivate::HasherBasic(HashType type, std::string_view key, allocator_type alloc) const noexcept
    -> Basic
{
    if (const auto* p = first(lookup(keyed_basic_, type)); nullptr != p) {
        return Basic{p->HasherBasic(type, key), alloc};
    }

    return make_basic<StreamingToBasic>(alloc, Hasher(type, key, alloc));
}

auto HashPrivate::KeyedBasicProviders(HashType type) const noexcept -> Providers
{
    return all(lookup(keyed_basic_, type));
}

auto HashPrivate::KeyedStreamingProviders(HashType type) const noexcept -> Providers
{
    return all(lookup(keyed_streaming_, type));
}

auto HashPrivate::NonKeyedBasicProviders(HashType type) const noexcept -> Providers
{
    return all(lookup(unkeyed_basic_, type));
}

auto HashPrivate::NonKeyedStreamingProviders(HashType type) const noexcept -> Providers
{
    return all(lookup(unkeyed_streaming_, type));
}

auto HashPrivate::own_sha256(kessal::crypto::HashType type) noexcept -> std::optional<Sha256Output>
{
    switch (type) {
    case kessal::crypto::HashType::Sha256:
        return Sha256Output::single;
    case kessal::crypto::HashType::Sha256D:
        return Sha256Output::twice;
    case kessal::crypto::HashType::Sha256DC:
        return Sha256Output::checksum;
    default:
        return std::nullopt;
    }
}

auto HashPrivate::PKCS5_PBKDF2_HMAC(std::string_view input, std::string_view salt, std::uint64_t iterations,
                                    HashType type, std::uint64_t bytes, Writer&& output) const noexcept
    -> bool
{
    auto buf = output.Reserve(bytes);

    if (false == buf.IsValid(bytes)) {
        util::LogError()(std::source_location::current())("failed to reserve space for hash").Flush();

        return false;
    }

    return pbkdf2_.PKCS5_PBKDF2_HMAC(input.data(), input.size(), salt.data(), salt.size(), iterations, type,
                                     bytes, buf.data());
}

auto HashPrivate::Scrypt(std::string_view input, std::string_view salt, std::uint64_t N, std::uint32_t r,
                         std::uint32_t p, std::uint64_t bytes, Writer&& output) const noexcept -> bool
{
    return scrypt_.Generate(input, salt, N, r, p, bytes, std::move(output));
}
} // namespace kessal::api::crypto

namespace kessal::factory
{
auto HashAPI(api::crypto::internal::Hash::Providers providers, const crypto::Pbkdf2& pbkdf2,
             const crypto::Scrypt& scrypt, util::alloc::Strategy alloc) noexcept
    -> api::crypto::internal::Hash::Pointer
{
    try {
        return api::crypto::internal::Hash::Pointer{
            util::pmr::construct<api::crypto::HashPrivate>(alloc.result, providers, pbkdf2, scrypt)};
    } catch (const std::exception& e) {
        util::broken_invariant_stream()(e.what()).Abort();
    }
}
} // namespace kessal::factory
