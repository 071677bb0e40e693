#pragma once

#include "kessal/util/Types.hpp"
#include "kessal/util/storage/Types.hpp"

namespace kessal::util::storage::tree
{
/// The state of the two-bucket garbage collection a root record carries.
struct GCParams
{
    /// A collection was started and has not finished.
    bool running_{false};
    /// When the last successful collection finished.
    Time last_{};
    /// The root whose tree the collection copies.
    Key root_{};
    /// The bucket being retired; live objects are copied into the other one.
    Bucket from_{Bucket::right};
};
} // namespace kessal::util::storage::tree
