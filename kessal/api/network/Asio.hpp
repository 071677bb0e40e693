#pragma once

#include <future>
#include <memory>

#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::base
{
class ByteArray;
} // namespace kessal::base

namespace kessal::api::network
{
namespace internal
{
class Asio;
} // namespace internal

/// The handle on the process's asio services. Any thread.
class Asio final : public util::pmr::Allocated
{
public:
    /// A process-wide handle on the blank services.
    [[nodiscard]] static auto Null() noexcept -> const Asio&;

    [[nodiscard]] auto GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>;
    [[nodiscard]] auto GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Asio&;
    [[nodiscard]] auto Internal() noexcept -> internal::Asio&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Takes `imp` when it lives in `alloc` (or an equal resource), else keeps a clone of it in `alloc`. An
    /// empty implementation, or one that cannot be cloned, ends the process.
    Asio(std::unique_ptr<internal::Asio, util::pmr::Deleter>&& imp, allocator_type alloc) noexcept;
    Asio(const Asio&) = delete;
    Asio(Asio&&) = delete;
    auto operator=(const Asio&) -> Asio& = delete;
    auto operator=(Asio&&) -> Asio& = delete;

    ~Asio() final;

private:
    std::unique_ptr<internal::Asio, util::pmr::Deleter> imp_;
};
} // namespace kessal::api::network
