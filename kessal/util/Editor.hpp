#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <source_location>
#include <utility>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util
{
/// Hands out an object for change. The locked form holds the owner's mutex for the editor's whole life;
/// releasing the editor calls the save callback (with the held lock), unlocks, then calls the change
/// callback. An exception out of a callback ends the process. Movable, not copyable; one thread at a time.
template <typename ChildType, typename LockType = std::mutex>
class Editor
{
public:
    using LockedSave = std::function<void(ChildType*, std::unique_lock<LockType>&)>;
    using UnlockedSave = std::function<void(ChildType*)>;
    using OptionalCallback = std::function<void(const ChildType&)>;

    [[nodiscard]] auto get() noexcept -> ChildType& { return *object_; }

    /// Locks `objectMutex` (waiting if needed). A null object is a broken invariant.
    Editor(LockType& objectMutex, ChildType* object, LockedSave save, OptionalCallback callback = {}) noexcept
        : object_(object)
        , locked_(true)
        , lock_(objectMutex)
        , save_(std::move(save))
        , unlocked_save_()
        , callback_(std::move(callback))
    {
        if (nullptr == object_) { util::broken_invariant("an editor has an object to edit"); }
    }
    Editor(ChildType* object, UnlockedSave save, OptionalCallback callback = {}) noexcept
        : object_(object)
        , locked_(false)
        , lock_()
        , save_()
        , unlocked_save_(std::move(save))
        , callback_(std::move(callback))
    {
        if (nullptr == object_) { util::broken_invariant("an editor has an object to edit"); }
    }
    Editor(const Editor&) = delete;
    Editor(Editor&& rhs) noexcept
        : object_(std::exchange(rhs.object_, nullptr))
        , locked_(rhs.locked_)
        , lock_(std::move(rhs.lock_))
        , save_(std::move(rhs.save_))
        , unlocked_save_(std::move(rhs.unlocked_save_))
        , callback_(std::move(rhs.callback_))
    {}
    auto operator=(const Editor&) -> Editor& = delete;
    auto operator=(Editor&&) -> Editor& = delete;

    ~Editor()
    {
        if (nullptr == object_) { return; }

        try {
            if (locked_) {
                if (save_) { save_(object_, lock_); }

                if (lock_.owns_lock()) { lock_.unlock(); }
            } else if (unlocked_save_) {
                unlocked_save_(object_);
            }

            if (callback_) { callback_(*object_); }
        } catch (const std::exception& e) {
            broken_invariant_stream()(e.what()).Abort();
        } catch (...) {
            broken_invariant_stream()("unknown exception").Abort();
        }
    }

private:
    ChildType* object_;
    bool locked_;
    std::unique_lock<LockType> lock_;
    LockedSave save_;
    UnlockedSave unlocked_save_;
    OptionalCallback callback_;
};
} // namespace kessal::util
