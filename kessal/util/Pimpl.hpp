#pragma once

#include <memory>
#include <source_location>
#include <utility>

#include "kessal/util/Invariant.hpp"

namespace kessal::util
{
/// An owning holder of exactly one object. Copying clones the object through its `clone()`; the holder
/// is never empty, and a null object is a broken invariant that ends the process.
template <typename T>
class Pimpl
{
public:
    [[nodiscard]] auto get() noexcept -> T& { return *imp_; }
    [[nodiscard]] auto get() const noexcept -> const T& { return *imp_; }
    auto operator->() noexcept -> T* { return imp_.get(); }
    auto operator->() const noexcept -> const T* { return imp_.get(); }
    auto operator*() noexcept -> T& { return *imp_; }
    auto operator*() const noexcept -> const T& { return *imp_; }
    operator T&() noexcept { return *imp_; }
    operator const T&() const noexcept { return *imp_; }

    explicit Pimpl(T* imp) noexcept
        : imp_(imp)
    {
        if (!imp_) { util::broken_invariant("the holder holds an object", std::source_location::current()); }
    }
    explicit Pimpl(std::unique_ptr<T> imp) noexcept
        : Pimpl(imp.release())
    {}
    Pimpl(const Pimpl& rhs) noexcept
        : Pimpl(rhs.imp_->clone())
    {}
    Pimpl(Pimpl&& rhs) noexcept
        : imp_(std::move(rhs.imp_))
    {
        if (!imp_) { util::broken_invariant("the holder holds an object", std::source_location::current()); }
    }
    auto operator=(const Pimpl& rhs) noexcept -> Pimpl&
    {
        if (this != &rhs) { *this = Pimpl{rhs}; }

        return *this;
    }
    auto operator=(Pimpl&& rhs) noexcept -> Pimpl&
    {
        if (!rhs.imp_) {
            util::broken_invariant("the other handle holds its implementation",
                                   std::source_location::current());
        }

        imp_ = std::move(rhs.imp_);

        return *this;
    }

    ~Pimpl() = default;

private:
    std::unique_ptr<T> imp_;
};
} // namespace kessal::util
