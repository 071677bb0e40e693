#include "kessal/crypto/library/botan/Hasher.hpp"

#include <botan/hash.h>

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/library/botan/Names.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::library::botan
{
Hasher::Hasher(HashType type, allocator_type alloc) noexcept
    : Streaming(alloc)
    , name_(translate_hash(type))
    , context_()
{}

Hasher::Hasher(const Hasher& rhs, allocator_type alloc) noexcept
    : Streaming(rhs, alloc)
    , name_(rhs.name_)
    , context_(rhs.context_ ? rhs.context_->copy_state() : nullptr)
{}

auto Hasher::clone(allocator_type alloc) const noexcept -> Pointer
{
    return Pointer{alloc.new_object<Hasher>(*this)};
}

auto Hasher::context() noexcept(false) -> ::Botan::HashFunction&
{
    if (name_.empty()) { throw std::out_of_range{"algorithm not defined"}; }

    if (!context_) {
        context_ = ::Botan::HashFunction::create_or_throw(std::string{name_});

        if (!context_) { util::LogAbort()(std::source_location::current())("assertion failure").Abort(); }
    }

    return *context_;
}

auto Hasher::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Hasher::operator()(std::string_view input) noexcept -> bool
{
    try {
        context().update(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Hasher::operator()(Writer&& output) noexcept -> bool
{
    auto rc = false;

    try {
        auto& hash = context();
        const auto size = hash.output_length();
        const auto out = output.Reserve(size);

        if (false == out.IsValid(size)) { throw std::runtime_error{"failed to reserve output buffer"}; }

        hash.final(reinterpret_cast<std::uint8_t*>(out.data()));
        rc = true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }

    // Every output ends the computation, whether or not it succeeded. The Botan object is kept and
    // cleared: creating a new one costs more than the digest of a block header.
    if (context_) { context_->clear(); }

    return rc;
}

auto Hasher::Reset(std::optional<std::string_view>) noexcept -> bool
{
    if (context_) { context_->clear(); }

    return true;
}

Hasher::~Hasher() = default;
} // namespace kessal::crypto::library::botan
