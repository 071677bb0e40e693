#pragma once

namespace kessal
{
/// A map in the other direction: every value of `in` becomes a key of the result, mapped to its key in
/// `in`. Where several entries of `in` share a value, the first one met in `in`'s iteration order keeps it.
/// `Key` and `Value` are the result's key and value types; `Output` is the map type to return.
template <typename Key, typename Value, typename Output, typename Input>
auto reverse_arbitrary_map(const Input& in) -> Output
{
    auto out = Output{};

    for (const auto& [key, value] : in) {
        out.emplace(static_cast<Key>(value), static_cast<Value>(key));
    }

    return out;
}
} // namespace kessal
