#include "kessal/crypto/library/openssl/HasherPrivate.hpp"

#include <openssl/evp.h>

#include <source_location>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library::openssl
{
auto FreeMDContext::operator()(evp_md_ctx_st* context) const noexcept -> void
{
    EVP_MD_CTX_free(context);
}

HasherPrivate::HasherPrivate(HashType type, allocator_type alloc) noexcept
    : hasher::internal::Streaming(alloc)
    , digest_(Config::Get().TranslateHash(type))
    , size_(HashingProvider::HashSize(type))
    , context_()
{}

HasherPrivate::HasherPrivate(const HasherPrivate& rhs, allocator_type alloc) noexcept
    : hasher::internal::Streaming(alloc)
    , digest_()
    , size_(rhs.size_)
    , context_()
{
    if (rhs.digest_ && (1 == EVP_MD_up_ref(rhs.digest_.get()))) { digest_.reset(rhs.digest_.get()); }

    if (rhs.context_) {
        context_.reset(EVP_MD_CTX_new());

        if (context_ && (1 != EVP_MD_CTX_copy(context_.get(), rhs.context_.get()))) { context_.reset(); }
    }
}

auto HasherPrivate::clone(allocator_type alloc) const noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<HasherPrivate>(alloc, *this)};
    } catch (...) {
        return {};
    }
}

auto HasherPrivate::get_context() noexcept -> bool
{
    if (context_) { return true; }

    auto context = HashContext{EVP_MD_CTX_new()};

    if ((false == bool(context)) || (1 != EVP_DigestInit_ex(context.get(), digest_.get(), nullptr))) {
        util::LogError()(std::source_location::current())("failed to initialize context").Flush();

        return false;
    }

    context_ = std::move(context);

    return true;
}

auto HasherPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto HasherPrivate::operator()(std::string_view input) noexcept -> bool
{
    if (false == get_context()) { return false; }

    return 1 == EVP_DigestUpdate(context_.get(), input.data(), input.size());
}

auto HasherPrivate::operator()(Writer&& output) noexcept -> bool
{
    if (false == get_context()) { return false; }

    auto context = std::move(context_);
    auto buf = output.Reserve(size_);

    if (false == buf.IsValid(size_)) { return false; }

    return 1 == EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(buf.data()), nullptr);
}

auto HasherPrivate::Reset(std::optional<std::string_view>) noexcept -> bool
{
    context_.reset();

    return true;
}
} // namespace kessal::crypto::library::openssl
