#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>

namespace kessal
{
/// Hands out the lock that serialises work on one (nym, notary) pair, both in their Base58 text form. The
/// mutex stays valid for the life of the session that made the callback.
using ContextLockCallback = std::function<std::recursive_mutex&(const std::pair<std::string, std::string>&)>;
} // namespace kessal
