#include "kessal/base/SecretPrivate.hpp"

#include <sodium.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <source_location>
#include <span>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/Secure.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::base
{
SecretPrivate::SecretPrivate(Mode mode, allocator_type alloc) noexcept
    : ByteArrayPrivate(alloc)
    , mode_(mode)
{}

SecretPrivate::SecretPrivate(const SecretPrivate& rhs, allocator_type alloc)
    : ByteArrayPrivate(rhs, alloc)
    , mode_(rhs.mode_)
{}

auto SecretPrivate::assign(const void* data, std::size_t size, std::size_t total) -> void
{
    if (total < size) { util::broken_invariant("the secret's store holds what is copied into it"); }

    const auto* source = static_cast<const std::byte*>(data);
    const auto* store = data_.data();
    const auto less = std::less<const std::byte*>{};
    // A source inside this store would be released by the steps below: copy it out first, into memory of
    // this store's own (locked) resource.
    const auto aliased = (0u < size) && (nullptr != store) && (false == less(source, store)) &&
                         less(source, std::next(store, static_cast<std::ptrdiff_t>(data_.capacity())));

    if (aliased) [[unlikely]] {
        auto copy = Vector{source, std::next(source, static_cast<std::ptrdiff_t>(size)), get_allocator()};
        assign(copy.data(), size, total);
        ::sodium_memzero(copy.data(), copy.size());

        return;
    }

    if (false == data_.empty()) { wipe(); }

    if (data_.capacity() < total) {
        // Give the old block back: the secure resource wipes it on release.
        auto fresh = Vector{get_allocator()};
        fresh.reserve(total);
        data_.swap(fresh);
    }

    data_.resize(total, std::byte{0});

    if (0u < size) { std::memcpy(data_.data(), source, size); }
}

auto SecretPrivate::Assign(const void* data, std::size_t size) -> bool
{
    mode_ = Mode::Binary;
    assign(data, ((nullptr == data) ? 0u : size), ((nullptr == data) ? 0u : size));

    return true;
}

auto SecretPrivate::AssignText(std::string_view text) -> bool
{
    mode_ = Mode::Text;
    assign(text.data(), text.size(), text.size() + 1u);

    return true;
}

auto SecretPrivate::clone(allocator_type alloc) const -> ByteArrayPrivate*
{
    return util::pmr::construct<SecretPrivate>(alloc, *this);
}

auto SecretPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto SecretPrivate::reserve(std::size_t size, Mode mode) -> WriteBuffer
{
    mode_ = mode;
    const auto text = (Mode::Text == mode);
    const auto total = text ? size + 1u : size;

    if (false == resize(total)) {
        util::LogError()(std::source_location::current())("failed to resize to ")(total)(" bytes").Flush();

        return {};
    }

    if (text) { data_.back() = std::byte{0}; }

    if (const auto usable = this->size(); usable != size) {
        util::LogError()(std::source_location::current())("tried to reserve ")(size)(" bytes but got ")(
            usable)(" bytes")
            .Flush();

        return {};
    }

    return WriteBuffer{std::span<std::byte>{data_.data(), size}};
}

auto SecretPrivate::size() const noexcept -> std::size_t
{
    const auto stored = data_.size();

    // An emptied text store (clear, resize to 0) holds no terminator: it reads as an empty text.
    if ((Mode::Text == mode_) && (0u < stored)) { return stored - 1u; }

    return stored;
}

auto SecretPrivate::truncate(std::size_t size) -> bool
{
    const auto text = (Mode::Text == mode_);
    const auto target = text ? size + 1u : size;

    // Bytes cut away stay in the store's spare capacity: wipe them first.
    if (target < data_.size()) {
        ::sodium_memzero(std::next(data_.data(), static_cast<std::ptrdiff_t>(target)), data_.size() - target);
    }

    data_.resize(target, std::byte{0});

    if (text) { data_.back() = std::byte{0}; }

    return true;
}

auto SecretPrivate::WriteInto() -> Writer
{
    return WriteInto(mode_);
}

auto SecretPrivate::WriteInto(Mode mode) -> Writer
{
    // Growth is filled with zeros, never with the 0x33 marker of byte arrays: nothing but the secret's own
    // bytes is ever left in a secret.
    return Writer{[this, mode](std::size_t size) -> WriteBuffer { return reserve(size, mode); },
                  [this](std::size_t size) -> bool { return truncate(size); },
                  {},
                  std::pmr::get_default_resource()};
}

SecretPrivate::~SecretPrivate()
{
    // The secure resource wipes every block it takes back; any other one gets wiped bytes.
    if (data_.get_allocator().resource() != util::alloc::Secure::get()) { wipe(); }
}
} // namespace kessal::base
