#pragma once

#include <memory>

namespace kessal
{
class JobCounter;

/// Counts the asynchronous jobs of one kind that are in flight. Any thread.
class Outstanding
{
public:
    /// The most jobs this counter expects in flight at once.
    [[nodiscard]] auto limit() const noexcept -> int;
    /// The jobs in flight now.
    [[nodiscard]] auto count() const noexcept -> int;
    /// True while no job is in flight.
    [[nodiscard]] auto is_finished() const noexcept -> bool;
    /// True while at least limit() jobs are in flight.
    [[nodiscard]] auto is_full() const noexcept -> bool;

    /// One more job in flight.
    auto operator++() noexcept -> Outstanding&;
    /// One job finished.
    auto operator--() noexcept -> Outstanding&;

    Outstanding(Outstanding&& rhs) noexcept;
    Outstanding(const Outstanding&) = delete;
    auto operator=(const Outstanding&) -> Outstanding& = delete;
    auto operator=(Outstanding&&) -> Outstanding& = delete;
    /// Blocks until no job is in flight, then leaves its issuer. Never destroy it on a thread that would run
    /// or finish the remaining jobs.
    ~Outstanding();

private:
    friend JobCounter;
    struct Imp;

    std::unique_ptr<Imp> imp_;

    explicit Outstanding(std::unique_ptr<Imp> imp) noexcept;
};

/// Hands out Outstanding counters, one per kind of background work. Any thread; must outlive its counters.
class JobCounter
{
public:
    /// A new counter whose limit is `limit` when 0 < limit < MaxJobs(), otherwise MaxJobs().
    [[nodiscard]] auto Allocate(int limit) noexcept(false) -> Outstanding;

    JobCounter() noexcept(false);
    JobCounter(const JobCounter&) = delete;
    JobCounter(JobCounter&&) = delete;
    auto operator=(const JobCounter&) -> JobCounter& = delete;
    auto operator=(JobCounter&&) -> JobCounter& = delete;
    ~JobCounter();

    struct Imp;

private:
    std::unique_ptr<Imp> imp_;
};
} // namespace kessal
