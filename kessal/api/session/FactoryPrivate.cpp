#include "kessal/api/session/FactoryPrivate.hpp"

#include <exception>
#include <source_location>

#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Asymmetric.factory.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Symmetric.factory.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Factory.factory.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPromptPrivate.hpp"
#include "kessal/crypto/symmetric/Key.factory.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::factory
{
auto SessionFactoryAPI(const api::internal::Session& api, const api::Factory& parent) noexcept
    -> std::unique_ptr<api::session::internal::Factory>
{
    try {
        return std::make_unique<api::session::FactoryPrivate>(api, parent);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}
} // namespace kessal::factory

namespace kessal::api::session
{
FactoryPrivate::FactoryPrivate(const api::internal::Session& api, const api::Factory& parent) noexcept(false)
    : api_(api)
    , parent_(parent.Internal())
    , asymmetric_(factory::AsymmetricAPI(api_))
    , symmetric_(factory::Symmetric(api_))
    , self_(this)
{
    if ((nullptr == asymmetric_) || (nullptr == symmetric_)) {
        util::broken_invariant("the session factory holds its key services");
    }
}

auto FactoryPrivate::Asymmetric() const noexcept -> const api::crypto::Asymmetric&
{
    return *asymmetric_;
}

auto FactoryPrivate::Library() const noexcept -> const api::FactoryPrivate*
{
    return parent_.Library();
}

auto FactoryPrivate::PasswordPrompt(std::string_view text) const noexcept(false) -> kessal::PasswordPrompt
{
    // Prompts outlive the scratch allocators of the calls that make them, so they never use the caller's.
    return kessal::PasswordPrompt{
        util::pmr::construct<PasswordPromptPrivate>(util::alloc::System(), api_.Self(), text)};
}

auto FactoryPrivate::PasswordPrompt(const kessal::PasswordPrompt& prompt) const noexcept(false)
    -> kessal::PasswordPrompt
{
    return PasswordPrompt(prompt.GetDisplayString());
}

auto FactoryPrivate::Session() const noexcept -> const api::Session&
{
    return api_.Self();
}

auto FactoryPrivate::SessionPublic() const noexcept -> const api::session::Factory&
{
    return self_;
}

auto FactoryPrivate::Symmetric() const noexcept -> const api::crypto::Symmetric&
{
    return *symmetric_;
}

auto FactoryPrivate::SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                  kessal::crypto::symmetric::Algorithm mode,
                                  const kessal::PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{factory::SymmetricKey(api_.Self(), engine, mode, reason, alloc)};
}

auto FactoryPrivate::SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                  const protobuf::SymmetricKey& serialized,
                                  allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{factory::SymmetricKey(api_.Self(), engine, serialized, alloc)};
}

auto FactoryPrivate::SymmetricKey(const kessal::crypto::SymmetricProvider& engine, const base::Secret& seed,
                                  std::uint64_t operations, std::uint64_t difficulty, std::size_t size,
                                  kessal::crypto::symmetric::Source type, allocator_type alloc) const noexcept
    -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{
        factory::SymmetricKey(api_.Self(), engine, seed, operations, difficulty, size, type, alloc)};
}

auto FactoryPrivate::SymmetricKey(const kessal::crypto::SymmetricProvider& engine, const base::Secret& seed,
                                  std::string_view salt, std::uint64_t operations, std::uint64_t difficulty,
                                  std::uint64_t parallel, std::size_t size,
                                  kessal::crypto::symmetric::Source type, allocator_type alloc) const noexcept
    -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{factory::SymmetricKey(api_.Self(), engine, seed, salt, operations,
                                                                difficulty, parallel, size, type, alloc)};
}

auto FactoryPrivate::SymmetricKey(const kessal::crypto::SymmetricProvider& engine, const base::Secret& raw,
                                  const kessal::PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{factory::SymmetricKey(api_.Self(), engine, raw, reason, alloc)};
}

FactoryPrivate::~FactoryPrivate()
{
    // The embedded handle must not reach back into an object being destroyed.
    api::internal::Factory::Detach(self_);
}
} // namespace kessal::api::session
