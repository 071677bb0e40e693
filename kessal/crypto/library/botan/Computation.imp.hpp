#pragma once

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/library/botan/Computation.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::library::botan
{
template <typename Context, typename Derived>
Computation<Context, Derived>::Computation(std::string_view name, allocator_type alloc) noexcept
    : Streaming(alloc)
    , name_(name)
    , context_()
{}

template <typename Context, typename Derived>
Computation<Context, Derived>::Computation(const Computation& rhs, std::unique_ptr<Context> context,
                                           allocator_type alloc) noexcept
    : Streaming(rhs, alloc)
    , name_(rhs.name_)
    , context_(std::move(context))
{}

template <typename Context, typename Derived>
auto Computation<Context, Derived>::clone(allocator_type alloc) const noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<Derived>(alloc, static_cast<const Derived&>(*this))};
    } catch (...) {
        return {};
    }
}

template <typename Context, typename Derived>
auto Computation<Context, Derived>::context() noexcept(false) -> Context&
{
    if (name_.empty()) { throw std::runtime_error{"algorithm not defined"}; }

    if (!context_) {
        context_ = static_cast<Derived&>(*this).make();

        if (!context_) { util::broken_invariant("the Botan algorithm is available"); }
    }

    return *context_;
}

template <typename Context, typename Derived>
auto Computation<Context, Derived>::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(static_cast<Derived*>(this));
}

template <typename Context, typename Derived>
auto Computation<Context, Derived>::operator()(std::string_view input) noexcept -> bool
{
    try {
        context().update(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

template <typename Context, typename Derived>
auto Computation<Context, Derived>::operator()(Writer&& output) noexcept -> bool
{
    auto rc = false;

    try {
        auto& computation = context();
        const auto size = computation.output_length();
        const auto out = output.Reserve(size);

        if (false == out.IsValid(size)) { throw std::runtime_error{"failed to reserve output buffer"}; }

        computation.final(reinterpret_cast<std::uint8_t*>(out.data()));
        rc = true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }

    static_cast<Derived&>(*this).end();

    return rc;
}

template <typename Context, typename Derived>
Computation<Context, Derived>::~Computation() = default;
} // namespace kessal::crypto::library::botan
