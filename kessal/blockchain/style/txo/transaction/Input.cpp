#include "kessal/blockchain/style/txo/transaction/Input.hpp"

#include "kessal/blockchain/style/txo/transaction/Input.internal.hpp"

namespace kessal::blockchain::style::txo::transaction::internal
{
auto Input::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Input::clone(allocator_type alloc) const noexcept(false) -> Input*
{
    return util::pmr::construct<Input>(alloc);
}
auto Input::Print(const api::Crypto&) const noexcept -> std::string
{
    return {};
}

auto Input::PreviousOutput() const noexcept -> const Outpoint&
{
    static const auto blank = Outpoint{};

    return blank;
}
} // namespace kessal::blockchain::style::txo::transaction::internal

namespace kessal::blockchain::style::txo::transaction
{
Input::Input(allocator_type alloc) noexcept(false)
    : Handle(alloc)
{}
Input::Input(internal::Input* imp, allocator_type alloc) noexcept(false)
    : Handle(imp, alloc)
{}
Input::Input(const Input& rhs, allocator_type alloc) noexcept(false)
    : Handle(rhs, alloc)
{}
Input::Input(Input&& rhs) noexcept(false)
    : Handle(std::move(rhs))
{}
Input::Input(Input&& rhs, allocator_type alloc) noexcept(false)
    : Handle(std::move(rhs), alloc)
{}
auto Input::operator=(Input&& rhs) noexcept(false) -> Input&
{
    Handle::operator=(std::move(rhs));

    return *this;
}
Input::~Input() = default;

auto Input::AuxWork() const noexcept -> std::string_view
{
    return Internal().AuxWork();
}
auto Input::Coinbase() const noexcept -> std::string_view
{
    return Internal().Coinbase();
}
auto Input::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Input::IsValid() const noexcept -> bool
{
    return Internal().IsValid();
}
auto Input::Keys(Input::KeySet& out) const noexcept -> void
{
    Internal().Keys(out);
}
auto Input::Keys(allocator_type alloc) const noexcept -> Input::KeySet
{
    return Internal().Keys(alloc);
}
auto Input::PreviousOutput() const noexcept -> const Outpoint&
{
    return Internal().PreviousOutput();
}
auto Input::Print(const api::Crypto& crypto) const noexcept -> std::string
{
    return Internal().Print(crypto);
}
auto Input::Script() const noexcept -> const txo::Script&
{
    return Internal().Script();
}
auto Input::Sequence() const noexcept -> std::uint32_t
{
    return Internal().Sequence();
}
auto Input::Spends() const noexcept -> const Output&
{
    return Internal().Spends();
}
auto Input::Witness() const noexcept -> std::span<const base::ByteArray>
{
    return Internal().Witness();
}
} // namespace kessal::blockchain::style::txo::transaction
