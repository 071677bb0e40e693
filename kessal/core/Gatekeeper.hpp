#pragma once

#include <memory>

namespace kessal
{
class Gatekeeper;

/// A place inside a Gatekeeper's gate, held for the length of one operation.
class Ticket
{
public:
    /// True when the ticket was refused (the gate is closing or closed) or is empty (moved from): the caller
    /// must return at once. False while it holds a place inside.
    operator bool() const noexcept;

    Ticket(Ticket&& rhs) noexcept;
    Ticket(const Ticket&) = delete;
    auto operator=(const Ticket&) -> Ticket& = delete;
    auto operator=(Ticket&&) -> Ticket& = delete;
    /// An admitted ticket gives its place back; a refused one changes nothing.
    ~Ticket();

private:
    friend Gatekeeper;
    struct Imp;

    std::unique_ptr<Imp> imp_;

    explicit Ticket(std::unique_ptr<Imp> imp) noexcept;
};

/// Lets any number of threads into an object's operations while it lives and, at shutdown, closes the gate
/// and waits until everyone who entered has left. Entering is lock-free; any thread.
///
///     auto ticket = gate_.get();
///     if (ticket) { return false; }  // shutting down
class Gatekeeper
{
public:
    /// Tries to enter; see Ticket.
    [[nodiscard]] auto get() const noexcept(false) -> Ticket;
    /// Closes the gate and returns once every admitted ticket has been released. Safe to call again, also
    /// concurrently: every call returns only after the gate is closed and empty.
    auto shutdown() noexcept -> void;

    Gatekeeper() noexcept(false);
    Gatekeeper(const Gatekeeper&) = delete;
    Gatekeeper(Gatekeeper&&) = delete;
    auto operator=(const Gatekeeper&) -> Gatekeeper& = delete;
    auto operator=(Gatekeeper&&) -> Gatekeeper& = delete;
    /// Shuts down first.
    ~Gatekeeper();

private:
    struct Imp;

    std::unique_ptr<Imp> imp_;
};
} // namespace kessal
