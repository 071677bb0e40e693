#pragma once

namespace kessal::blockchain::node
{
/// The node's in-process endpoints, one per node service. Until the node runs one, every node answers with
/// the shared blank.
class Endpoints
{
public:
    /// One shared blank Endpoints.
    [[nodiscard]] static auto Blank() noexcept -> Endpoints&;

    Endpoints() noexcept = default;
    Endpoints(const Endpoints&) = delete;
    Endpoints(Endpoints&&) = delete;
    auto operator=(const Endpoints&) -> Endpoints& = delete;
    auto operator=(Endpoints&&) -> Endpoints& = delete;
    virtual ~Endpoints() = default;
};
} // namespace kessal::blockchain::node
