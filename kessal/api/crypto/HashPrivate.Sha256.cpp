// SHA-256 through OpenSSL's low-level functions: they use the processor's SHA extensions like the rest of
// OpenSSL, but need no algorithm fetch and keep their state in a plain structure, which lets a hasher live
// inside its handle. They are deprecated in OpenSSL 3 and still provided.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "kessal/api/crypto/HashPrivate.hpp"

#include <openssl/sha.h>

#include <array>
#include <cstring>
#include <optional>
#include <source_location>
#include <string_view>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/hasher/Streaming.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::api::crypto
{
namespace
{
using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// Ends the computation in `context` and writes what `output` asks for.
template <typename Output>
auto finish(SHA256_CTX& context, Output output, Writer&& destination) noexcept -> bool
{
    auto digest = Digest{};
    auto ok = (1 == ::SHA256_Final(digest.data(), &context));

    if (Output::single != output) {
        ok &= (1 == ::SHA256_Init(&context)) &&
              (1 == ::SHA256_Update(&context, digest.data(), digest.size())) &&
              (1 == ::SHA256_Final(digest.data(), &context));
    }

    const auto size = (Output::checksum == output) ? std::size_t{4} : digest.size();
    auto buf = destination.Reserve(size);

    if (false == buf.IsValid(size)) {
        util::LogError()(std::source_location::current())("failed to reserve output buffer").Flush();

        return false;
    }

    std::memcpy(buf.data(), digest.data(), size);

    return ok;
}
} // namespace

class HashPrivate::Sha256 final : public kessal::crypto::hasher::internal::Streaming
{
public:
    auto clone(allocator_type alloc) const noexcept -> Pointer final
    {
        try {
            return Pointer{util::pmr::construct<Sha256>(alloc, *this)};
        } catch (...) {
            return {};
        }
    }
    auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final
    {
        return start() && (1 == ::SHA256_Update(&context_, input.data(), input.size()));
    }
    /// Starts over afterwards, whether or not it succeeded.
    auto operator()(Writer&& output) noexcept -> bool final
    {
        const auto out = start() && finish(context_, output_, std::move(output));
        started_ = false;

        return out;
    }
    /// The key is ignored.
    auto Reset(std::optional<std::string_view>) noexcept -> bool final
    {
        started_ = false;

        return true;
    }
    auto get_deleter() noexcept -> delete_function final { return util::pmr::Deleter::Factory(this); }

    Sha256(Sha256Output output, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Streaming(alloc)
        , context_()
        , output_(output)
        , started_(false)
    {}
    Sha256(const Sha256& rhs, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Streaming(alloc)
        , context_(rhs.context_)
        , output_(rhs.output_)
        , started_(rhs.started_)
    {}

private:
    // Set up on the first input or digest, so that a hasher made and dropped costs nothing.
    SHA256_CTX context_;
    const Sha256Output output_;
    bool started_;

    auto start() noexcept -> bool
    {
        if (false == started_) { started_ = (1 == ::SHA256_Init(&context_)); }

        return started_;
    }
};

class HashPrivate::Sha256Basic final : public kessal::crypto::hasher::internal::Basic
{
public:
    auto clone(allocator_type alloc) const noexcept -> Pointer final
    {
        try {
            return Pointer{util::pmr::construct<Sha256Basic>(alloc, *this)};
        } catch (...) {
            return {};
        }
    }
    auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input, Writer&& output) noexcept -> bool final
    {
        auto context = SHA256_CTX{};
        const auto ok =
            (1 == ::SHA256_Init(&context)) && (1 == ::SHA256_Update(&context, input.data(), input.size()));

        return finish(context, output_, std::move(output)) && ok;
    }
    auto get_deleter() noexcept -> delete_function final { return util::pmr::Deleter::Factory(this); }

    Sha256Basic(Sha256Output output, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Basic(alloc)
        , output_(output)
    {}
    Sha256Basic(const Sha256Basic& rhs, allocator_type alloc) noexcept
        : kessal::crypto::hasher::internal::Basic(alloc)
        , output_(rhs.output_)
    {}

private:
    const Sha256Output output_;
};

auto HashPrivate::sha256(Sha256Output output, allocator_type alloc) noexcept
    -> kessal::crypto::hasher::Streaming
{
    return kessal::crypto::hasher::Streaming{std::in_place_type<Sha256>, alloc, output};
}

auto HashPrivate::sha256_basic(Sha256Output output, allocator_type alloc) noexcept
    -> kessal::crypto::hasher::Basic
{
    return kessal::crypto::hasher::Basic{std::in_place_type<Sha256Basic>, alloc, output};
}
} // namespace kessal::api::crypto
