#include "kessal/crypto/symmetric/Key.hpp"

#include <source_location>
#include <utility>

#include "kessal/crypto/symmetric/KeyPrivate.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::symmetric
{
Key::Key(KeyPrivate* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Key::Key(allocator_type alloc) noexcept(false)
    : Key(util::pmr::construct<KeyPrivate>(alloc))
{}

Key::Key(const Key& rhs, allocator_type alloc) noexcept(false)
    : Key(rhs.imp_->clone(alloc))
{}

Key::Key(Key&& rhs) noexcept
    : Key(std::exchange(rhs.imp_, nullptr))
{}

Key::Key(Key&& rhs, allocator_type alloc) noexcept(false)
    : imp_(nullptr)
{
    if (nullptr == rhs.imp_) { util::broken_invariant("the other handle holds its implementation"); }

    if (util::pmr::same_resource(rhs.imp_->get_allocator(), alloc)) {
        imp_ = std::exchange(rhs.imp_, nullptr);
    } else {
        imp_ = rhs.imp_->clone(alloc);
    }
}

auto Key::operator=(const Key& rhs) noexcept(false) -> Key&
{
    if (this != &rhs) { util::pmr::copy_assign_base(this, imp_, rhs.imp_); }

    return *this;
}

auto Key::operator=(Key&& rhs) noexcept(false) -> Key&
{
    if (this != &rhs) { swap(rhs); }

    return *this;
}

auto Key::swap(Key& rhs) noexcept(false) -> void
{
    util::pmr::do_swap(this, &rhs, imp_, rhs.imp_);
}

auto Key::API() const noexcept -> const api::Session&
{
    return imp_->API();
}

auto Key::ChangePassword(const base::Secret& newPassword, const PasswordPrompt& reason) noexcept -> bool
{
    return imp_->ChangePassword(newPassword, reason);
}

auto Key::Decrypt(const protobuf::Ciphertext& ciphertext, Writer&& plaintext,
                  const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->Decrypt(ciphertext, std::move(plaintext), reason);
}

auto Key::Decrypt(std::string_view ciphertext, Writer&& plaintext,
                  const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->Decrypt(ciphertext, std::move(plaintext), reason);
}

auto Key::Encrypt(std::string_view plaintext, protobuf::Ciphertext& ciphertext, const PasswordPrompt& reason,
                  bool attachKey, std::string_view iv) const noexcept -> bool
{
    return imp_->Encrypt(plaintext, ciphertext, reason, attachKey, iv);
}

auto Key::Encrypt(std::string_view plaintext, Algorithm mode, protobuf::Ciphertext& ciphertext,
                  const PasswordPrompt& reason, bool attachKey, std::string_view iv) const noexcept -> bool
{
    return imp_->Encrypt(plaintext, mode, ciphertext, reason, attachKey, iv);
}

auto Key::Encrypt(std::string_view plaintext, Writer&& ciphertext, Algorithm mode, bool attachKey,
                  std::string_view iv, const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->Encrypt(plaintext, std::move(ciphertext), mode, attachKey, iv, reason);
}

auto Key::Encrypt(std::string_view plaintext, Writer&& ciphertext, bool attachKey, std::string_view iv,
                  const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->Encrypt(plaintext, std::move(ciphertext), attachKey, iv, reason);
}

auto Key::get_allocator() const noexcept -> allocator_type
{
    return imp_->get_allocator();
}

auto Key::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Key::ID(const PasswordPrompt& reason) const noexcept -> identifier::Generic
{
    return imp_->ID(reason);
}

auto Key::Internal() const noexcept -> const internal::Key&
{
    return *imp_;
}

auto Key::Internal() noexcept -> internal::Key&
{
    return *imp_;
}

auto Key::IsValid() const noexcept -> bool
{
    return imp_->IsValid();
}

auto Key::RawKey(base::Secret& output, const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->RawKey(output, reason);
}

auto Key::Serialize(protobuf::SymmetricKey& output) const noexcept -> bool
{
    return imp_->Serialize(output);
}

auto Key::Unlock(const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->Unlock(reason);
}

Key::~Key()
{
    util::pmr::Deleter{}(std::exchange(imp_, nullptr));
}
} // namespace kessal::crypto::symmetric
