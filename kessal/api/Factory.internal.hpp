#pragma once

namespace kessal::api::internal
{
/// The library's object factory: the interface of every factory operation the library offers to its own
/// code. Objects of a lower area reach objects of a higher one only through it; the library context owns the
/// one real instance. Operations are added here as the objects they build are written.
class Factory
{
public:
    virtual ~Factory() = default;

protected:
    Factory() = default;
    Factory(const Factory&) = default;
    Factory(Factory&&) = default;
    auto operator=(const Factory&) -> Factory& = default;
    auto operator=(Factory&&) -> Factory& = default;
};
} // namespace kessal::api::internal
