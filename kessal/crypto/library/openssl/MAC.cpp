#include "kessal/crypto/library/openssl/MAC.hpp"

#include <openssl/evp.h>

#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library::openssl
{
auto FreeMACContext::operator()(evp_mac_ctx_st* context) const noexcept -> void
{
    EVP_MAC_CTX_free(context);
}

MAC::MAC(HashType type, std::string_view key, allocator_type alloc) noexcept
    : hasher::internal::Streaming(alloc)
    , params_(Config::Get().TranslateMAC(type))
    , key_(key, alloc)
    , context_()
{}

MAC::MAC(const MAC& rhs, allocator_type alloc) noexcept
    : hasher::internal::Streaming(alloc)
    , params_(rhs.params_)
    , key_(rhs.key_, alloc)
    , context_(rhs.context_ ? EVP_MAC_CTX_dup(rhs.context_.get()) : nullptr)
{}

auto MAC::clone(allocator_type alloc) const noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<MAC>(alloc, *this)};
    } catch (...) {
        return {};
    }
}

auto MAC::get_context() noexcept(false) -> evp_mac_ctx_st*
{
    if (context_) { return context_.get(); }

    if (false == bool(params_.algorithm_)) { throw std::runtime_error{"unable to load algorithm"}; }

    auto context = MACContext{EVP_MAC_CTX_new(params_.algorithm_.get())};

    if (false == bool(context)) { throw std::runtime_error{"failed to construct MAC context"}; }

    const auto rc = EVP_MAC_init(context.get(), reinterpret_cast<const unsigned char*>(key_.data()),
                                 key_.size(), params_.params_);

    if (1 != rc) { throw std::runtime_error{"error in EVP_MAC_init"}; }

    context_ = std::move(context);

    return context_.get();
}

auto MAC::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto MAC::operator()(std::string_view input) noexcept -> bool
{
    try {
        auto* context = get_context();

        if (1 !=
            EVP_MAC_update(context, reinterpret_cast<const unsigned char*>(input.data()), input.size())) {
            throw std::runtime_error{"error in EVP_MAC_update"};
        }

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto MAC::operator()(Writer&& output) noexcept -> bool
{
    try {
        struct Discard
        {
            MACContext& context_;
            ~Discard() { context_.reset(); }
        } discard{context_};
        auto* context = get_context();
        const auto size = params_.size_;
        auto buf = output.Reserve(size);

        if (false == buf.IsValid(size)) { throw std::runtime_error{"failed to reserve output buffer"}; }

        auto written = std::size_t{};

        if (1 != EVP_MAC_final(context, reinterpret_cast<unsigned char*>(buf.data()), &written, size)) {
            throw std::runtime_error{"error in EVP_MAC_final"};
        }

        if (written != size) {
            throw std::runtime_error{"returned size " + std::to_string(written) +
                                     " does not match requested size " + std::to_string(size)};
        }

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto MAC::Reset(std::optional<std::string_view> key) noexcept -> bool
{
    context_.reset();

    if (key.has_value()) { key_.Assign(*key); }

    return true;
}

MAC::~MAC()
{
    key_.clear();
}
} // namespace kessal::crypto::library::openssl
