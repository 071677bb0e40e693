#include "kessal/base/Secret.hpp"

#include <source_location>
#include <utility>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/SecretPrivate.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/Secure.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::base
{
namespace
{
auto make_secret(Secret::Mode mode) -> std::unique_ptr<SecretPrivate, util::pmr::Deleter>
{
    return std::unique_ptr<SecretPrivate, util::pmr::Deleter>{
        util::pmr::construct<SecretPrivate>(util::alloc::Secure::get(), mode)};
}

// The store is always a SecretPrivate (a final class): it is destroyed and freed directly, without the
// type-erased delete function of the general deleter.
auto destroy(SecretPrivate* imp) noexcept -> void
{
    if (nullptr == imp) { return; }

    auto* const resource = imp->get_allocator().resource();
    imp->~SecretPrivate();
    resource->deallocate(imp, sizeof(SecretPrivate), alignof(SecretPrivate));
}
} // namespace

Secret::Secret(std::unique_ptr<SecretPrivate, util::pmr::Deleter> imp)
    : imp_(imp.release())
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Secret::Secret(const Secret& rhs)
    : imp_(util::pmr::construct<SecretPrivate>(util::alloc::Secure::get(), rhs.imp()))
{}

Secret::Secret(Secret&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, nullptr))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Secret::operator=(const Secret& rhs) -> Secret&
{
    if (this != &rhs) {
        // The copy goes to the resource of the current store: locked memory.
        auto* copy = util::pmr::construct<SecretPrivate>(imp().get_allocator(), rhs.imp());
        std::swap(imp_, copy);
        destroy(copy);
    }

    return *this;
}

auto Secret::operator=(Secret&& rhs) noexcept -> Secret&
{
    if (this != &rhs) {
        if (nullptr == rhs.imp_) { util::broken_invariant("the other handle holds its implementation"); }

        destroy(std::exchange(imp_, std::exchange(rhs.imp_, nullptr)));
    }

    return *this;
}

auto Secret::Blank(Mode mode) -> Secret
{
    auto imp = make_secret(mode);

    if (Mode::Text == mode) { imp->AssignText({}); }

    return Secret{std::move(imp)};
}

auto Secret::imp() const noexcept -> SecretPrivate&
{
    // Every use of a moved-from secret but destruction and move assignment is a broken invariant.
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }

    return *imp_;
}

auto Secret::asHex() const -> std::string
{
    return imp().asHex();
}

auto Secret::asHex(allocator_type alloc) const -> std::pmr::string
{
    return imp().asHex(alloc);
}

auto Secret::Assign(const Data& source) -> bool
{
    return imp().Assign(source.data(), source.size());
}

auto Secret::Assign(std::string_view source) -> bool
{
    return imp().Assign(source.data(), source.size());
}

auto Secret::Assign(const void* data, std::size_t size) -> bool
{
    return imp().Assign(data, size);
}

auto Secret::AssignText(std::string_view text) -> bool
{
    return imp().AssignText(text);
}

auto Secret::Bytes() const noexcept -> std::string_view
{
    return imp().Bytes();
}

auto Secret::clear() -> void
{
    imp().clear();
}

auto Secret::Concatenate(std::string_view data) -> bool
{
    return imp().Concatenate(data);
}

auto Secret::Concatenate(const void* data, std::size_t size) -> bool
{
    return imp().Concatenate(data, size);
}

auto Secret::data() const -> const void*
{
    return imp().data();
}

auto Secret::data() -> void*
{
    return imp().data();
}

auto Secret::DecodeHex(std::string_view hex) -> bool
{
    return imp().DecodeHex(hex);
}

auto Secret::empty() const -> bool
{
    return imp().empty();
}

auto Secret::Extract(std::size_t amount, Data& output, std::size_t position) const -> bool
{
    return imp().Extract(amount, output, position);
}

auto Secret::Extract(std::uint8_t& output, std::size_t position) const -> bool
{
    return imp().Extract(output, position);
}

auto Secret::Extract(std::uint16_t& output, std::size_t position) const -> bool
{
    return imp().Extract(output, position);
}

auto Secret::Extract(std::uint32_t& output, std::size_t position) const -> bool
{
    return imp().Extract(output, position);
}

auto Secret::Extract(std::uint64_t& output, std::size_t position) const -> bool
{
    return imp().Extract(output, position);
}

auto Secret::get() const -> std::span<const std::byte>
{
    return imp().get();
}

auto Secret::get() -> std::span<std::byte>
{
    return imp().get();
}

auto Secret::get_allocator() const noexcept -> allocator_type
{
    return imp().get_allocator();
}

auto Secret::get_deleter() noexcept -> std::function<void()>
{
    return util::pmr::Deleter::Factory(this);
}

auto Secret::GetMode() const noexcept -> Mode
{
    return imp().GetMode();
}

auto Secret::IsNull() const -> bool
{
    return imp().IsNull();
}

auto Secret::Randomize(std::size_t size) -> bool
{
    return imp().Randomize(size);
}

auto Secret::resize(std::size_t size) -> bool
{
    return imp().resize(size);
}

auto Secret::size() const -> std::size_t
{
    return imp().size();
}

auto Secret::WriteInto() -> Writer
{
    return imp().WriteInto();
}

auto Secret::WriteInto(Mode mode) -> Writer
{
    return imp().WriteInto(mode);
}

Secret::~Secret()
{
    destroy(imp_);
}
} // namespace kessal::base

namespace kessal::factory
{
auto Secret(std::size_t size) -> base::Secret
{
    auto out = base::Secret::Blank(base::Secret::Mode::Binary);

    if (0u < size) { out.resize(size); }

    return out;
}

auto Secret(std::string_view bytes, bool binary) -> base::Secret
{
    auto out = base::Secret::Blank(binary ? base::Secret::Mode::Binary : base::Secret::Mode::Text);

    if (binary) {
        out.Assign(bytes);
    } else {
        out.AssignText(bytes);
    }

    return out;
}
} // namespace kessal::factory
