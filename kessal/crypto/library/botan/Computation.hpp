#pragma once

#include <memory>
#include <string_view>

#include "kessal/crypto/hasher/Streaming.internal.hpp"

namespace kessal::crypto::library::botan
{
/// What a Botan hash and a Botan MAC share as streaming hashers: an algorithm named on construction, whose
/// Botan object (`Context`) is made on the first input or output by `Derived::make()`; every output ends the
/// computation through `Derived::end()`, whether or not it succeeded. An empty name fails at first use with
/// "algorithm not defined". Always valid. One thread at a time.
template <typename Context, typename Derived>
class Computation : public hasher::internal::Streaming
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final;
    auto operator()(Writer&& output) noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Computation(const Computation&) = delete;
    Computation(Computation&&) = delete;
    auto operator=(const Computation&) -> Computation& = delete;
    auto operator=(Computation&&) -> Computation& = delete;

protected:
    const std::string_view name_;
    std::unique_ptr<Context> context_;

    Computation(std::string_view name, allocator_type alloc) noexcept;
    /// `context`: the copy's Botan object, if any.
    Computation(const Computation& rhs, std::unique_ptr<Context> context, allocator_type alloc) noexcept;

    ~Computation() override;

private:
    auto context() noexcept(false) -> Context&;
};
} // namespace kessal::crypto::library::botan
