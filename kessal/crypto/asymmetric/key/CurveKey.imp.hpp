#pragma once

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "kessal/base/Secret.hpp"
#include "kessal/crypto/asymmetric/KeyPrivate.hpp"
#include "kessal/crypto/asymmetric/key/HD.imp.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key::implementation
{
/// What a key of one curve kind (`Derived`, final) adds to the HD base: a handle of the kind's type to itself
/// (`Handle`, which the kind's public-handle casts return), and copies, the deleter and the replacement
/// hooks, all building a `Derived`. A copy that cannot be made is a blank key of the kind (`Private`).
///
/// `Derived` has a constructor taking (`const Derived&`, `allocator_type`) and one each taking the new public
/// or secret key after those.
template <typename Derived, typename Private, typename Handle>
class CurveKey : public Private, public HD
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate* final
    {
        try {
            return util::pmr::construct<Derived>(alloc, derived());
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();

            // A handle cannot hold nothing: a copy that cannot be made is a blank key of the kind.
            return make_blank<Private>(alloc);
        }
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return util::pmr::Deleter::Factory(static_cast<Derived*>(this));
    }

    CurveKey(const CurveKey&) = delete;
    CurveKey(CurveKey&&) = delete;
    auto operator=(const CurveKey&) -> CurveKey& = delete;
    auto operator=(CurveKey&&) -> CurveKey& = delete;

    ~CurveKey() override { KeyPrivate::Reset(self_); }

protected:
    Handle self_;

    /// The HD base is built from `args`; `alloc` is the allocator of the key.
    template <typename... Args>
    explicit CurveKey(allocator_type alloc, Args&&... args) noexcept(false)
        : asymmetric::KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , HDPrivate(alloc)
        , Private(alloc)
        , HD(std::forward<Args>(args)...)
        , self_(this)
    {}

    /// For a new random key pair: throws when the provider made none.
    auto require_generated() const noexcept(false) -> void
    {
        if (plaintext_key_.empty()) { throw std::runtime_error{"Failed to generate key"}; }
    }

private:
    [[nodiscard]] auto derived() const noexcept -> const Derived&
    {
        return static_cast<const Derived&>(*this);
    }

    [[nodiscard]] auto replace_public_key(std::string_view newPublic, allocator_type alloc) const
        noexcept(false) -> EllipticCurvePrivate* final
    {
        return util::pmr::construct<Derived>(alloc, derived(), newPublic);
    }
    [[nodiscard]] auto replace_secret_key(base::Secret&& newSecretKey, allocator_type alloc) const
        noexcept(false) -> EllipticCurvePrivate* final
    {
        return util::pmr::construct<Derived>(alloc, derived(), std::move(newSecretKey));
    }
};
} // namespace kessal::crypto::asymmetric::key::implementation
