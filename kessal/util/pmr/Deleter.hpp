#pragma once

#include "kessal/util/alloc/Aware.hpp"

namespace kessal::util::pmr
{
/// Deleter of implementation objects held by std::unique_ptr or std::shared_ptr: frees an object into the
/// resource it came from, whatever the holder's allocator is.
struct Deleter
{
    /// The delete function of `object`, whose most derived type is T: reads the object's allocator, runs the
    /// destructor of T, then returns sizeof(T) bytes with the alignment of T to that allocator's resource.
    template <typename T>
    [[nodiscard]] static auto Factory(T* object) noexcept -> alloc::Aware::delete_function
    {
        return [object] {
            auto alloc = object->get_allocator();
            object->~T();
            alloc.resource()->deallocate(object, sizeof(T), alignof(T));
        };
    }

    /// Does nothing for a null pointer; otherwise invokes the object's own delete function.
    template <typename T>
    auto operator()(T* object) const noexcept -> void
    {
        if (nullptr == object) { return; }

        auto deleter = object->get_deleter();
        deleter();
    }
};
} // namespace kessal::util::pmr
