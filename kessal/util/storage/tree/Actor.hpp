#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/util/actor/Actor.hpp"
#include "kessal/util/storage/tree/Types.hpp"

namespace kessal::util::storage::tree
{
/// The four steps the garbage collector asks of the storage it collects (the session's storage facade).
class Collectable
{
public:
    /// The root's collection state.
    [[nodiscard]] virtual auto GCStatus() const noexcept -> GCParams = 0;
    /// Starts a collection and commits the root; nothing when one runs or the commit failed.
    [[nodiscard]] virtual auto StartGC() const noexcept -> std::optional<GCParams> = 0;
    /// Copies what the parameters' root keeps alive and empties the retired bucket; runs beside every other
    /// operation.
    [[nodiscard]] virtual auto DoGC(const GCParams& params) const noexcept -> bool = 0;
    /// Ends the collection and commits the root.
    virtual auto FinishGC(bool success) const noexcept -> void = 0;

    Collectable(const Collectable&) = delete;
    Collectable(Collectable&&) = delete;
    auto operator=(const Collectable&) -> Collectable& = delete;
    auto operator=(Collectable&&) -> Collectable& = delete;

    virtual ~Collectable() = default;

protected:
    Collectable() noexcept = default;
};

/// The collector's job types.
enum class Job : std::uint16_t
{
    shutdown = 0,
    statemachine = 16382,
    finished = 32768,
    init = 65527,
};

[[nodiscard]] auto print(Job job) noexcept -> std::string_view;

/// When the collector runs: every `interval_` after the last successful collection; `retry_` after a
/// collection that could not start; after a collection that failed, `backoff_`, doubling with each failure
/// in a row and never longer than the interval.
struct Schedule
{
    std::chrono::milliseconds interval_;
    std::chrono::milliseconds retry_{std::chrono::seconds{10}};
    std::chrono::milliseconds backoff_{std::chrono::minutes{10}};

    /// The schedule of a session whose storage configuration asks for `seconds`; below 61 it is 60.
    [[nodiscard]] static auto FromInterval(std::int64_t seconds) noexcept -> Schedule;
};

class Actor;

/// One collection, run on the session's thread pool.
class Collection final : public actor::Background
{
public:
    std::optional<GCParams> params_{};

    [[nodiscard]] auto HasWork() const noexcept -> bool final { return params_.has_value(); }
    auto Run(Actor& actor, alloc::Strategy strategy) -> void;
};

/// The storage garbage collector of one session, "storage garbage collector": checks on start, on its timer
/// and after every collection whether one is due, and runs it in the background while the storage stays in
/// use. It stops on a message on the session's shutdown endpoint.
class Actor final : public actor::Actor<Actor, Job, Collection>
{
public:
    /// Makes and starts a collector.
    static auto Start(std::shared_ptr<const api::session::Basic> session,
                      std::shared_ptr<const Collectable> storage, std::string_view shutdown,
                      const Schedule& schedule) noexcept(false) -> void;

    auto do_startup(alloc::Strategy) -> bool;
    auto do_shutdown(alloc::Strategy) -> void;
    auto pipeline(Job type, network::zeromq::socket::ID, network::zeromq::Message&&, alloc::Strategy) -> void;
    auto work(alloc::Strategy) -> bool;

    Actor(std::shared_ptr<const api::session::Basic> session, std::shared_ptr<const Collectable> storage,
          network::zeromq::BatchID batch, std::string_view shutdown, const Schedule& schedule) noexcept;
    Actor(const Actor&) = delete;
    Actor(Actor&&) = delete;
    auto operator=(const Actor&) -> Actor& = delete;
    auto operator=(Actor&&) -> Actor& = delete;

    ~Actor() final;

private:
    friend Collection;

    std::shared_ptr<const api::session::Basic> session_;
    std::shared_ptr<const Collectable> storage_;
    const Schedule schedule_;
    Timer gc_timer_;
    // Failed collections in a row; written by the background run, read on the actor's thread.
    std::atomic<unsigned> failures_;

    auto check() noexcept -> void;
    auto schedule(std::chrono::microseconds delay) noexcept -> void;
};
} // namespace kessal::util::storage::tree
