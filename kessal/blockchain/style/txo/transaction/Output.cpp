#include "kessal/blockchain/style/txo/transaction/Output.hpp"

#include "kessal/blockchain/style/txo/transaction/Output.internal.hpp"

namespace kessal::blockchain::style::txo::transaction::internal
{
auto Output::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Output::clone(allocator_type alloc) const noexcept(false) -> Output*
{
    return util::pmr::construct<Output>(alloc);
}
auto Output::Note(const api::crypto::Blockchain&) const noexcept -> std::string
{
    return {};
}
auto Output::Print(const api::Crypto&) const noexcept -> std::string
{
    return {};
}
} // namespace kessal::blockchain::style::txo::transaction::internal

namespace kessal::blockchain::style::txo::transaction
{
Output::Output(allocator_type alloc) noexcept(false)
    : Handle(alloc)
{}
Output::Output(internal::Output* imp, allocator_type alloc) noexcept(false)
    : Handle(imp, alloc)
{}
Output::Output(const Output& rhs, allocator_type alloc) noexcept(false)
    : Handle(rhs, alloc)
{}
Output::Output(Output&& rhs) noexcept(false)
    : Handle(std::move(rhs))
{}
Output::Output(Output&& rhs, allocator_type alloc) noexcept(false)
    : Handle(std::move(rhs), alloc)
{}
auto Output::operator=(const Output& rhs) noexcept(false) -> Output&
{
    Handle::operator=(rhs);

    return *this;
}
auto Output::operator=(Output&& rhs) noexcept(false) -> Output&
{
    Handle::operator=(std::move(rhs));

    return *this;
}
Output::~Output() = default;

auto Output::Blank() noexcept -> const Output&
{
    static const auto blank = Output{};

    return blank;
}

auto Output::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Output::IsValid() const noexcept -> bool
{
    return Internal().IsValid();
}
auto Output::Keys(Output::KeySet& out) const noexcept -> void
{
    Internal().Keys(out);
}
auto Output::Keys(util::alloc::Strategy alloc) const noexcept -> Output::KeySet
{
    return Internal().Keys(alloc);
}
auto Output::Note(const api::crypto::Blockchain& crypto) const noexcept -> std::string
{
    return Internal().Note(crypto);
}
auto Output::Print(const api::Crypto& crypto) const noexcept -> std::string
{
    return Internal().Print(crypto);
}
auto Output::Script() const noexcept -> const txo::Script&
{
    return Internal().Script();
}
auto Output::Value() const noexcept -> base::Amount
{
    return Internal().Value();
}
} // namespace kessal::blockchain::style::txo::transaction
