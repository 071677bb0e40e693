#pragma once

#include <memory>
#include <mutex>

#include "kessal/identifier/Notary.hpp"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class Ciphertext;
class StorageItems;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
class Accounts;
class Contacts;
class Credentials;
class Notary;
class Nyms;
class Seeds;
class Servers;
class Units;

/// The second level of the tree: the root keys of the session's top-level stores and the encrypted master
/// key. Children are built on first use from their stored keys and then kept. Reading a child whose stored
/// record cannot be loaded throws std::runtime_error; nothing of it is replaced. Changes go through the
/// child editors, which hold the trunk's write lock and save the trunk when released: one editor at a time.
class Trunk final : public Node
{
public:
    [[nodiscard]] auto Accounts() const noexcept(false) -> const tree::Accounts&;
    [[nodiscard]] auto Contacts() const noexcept(false) -> const tree::Contacts&;
    [[nodiscard]] auto Credentials() const noexcept(false) -> const tree::Credentials&;
    /// The spent-token store; `id` is used only when the store is first built.
    [[nodiscard]] auto Notary(const identifier::Notary& id) const noexcept(false) -> const tree::Notary&;
    [[nodiscard]] auto Nyms() const noexcept(false) -> const tree::Nyms&;
    [[nodiscard]] auto Seeds() const noexcept(false) -> const tree::Seeds&;
    [[nodiscard]] auto Servers() const noexcept(false) -> const tree::Servers&;
    [[nodiscard]] auto Units() const noexcept(false) -> const tree::Units&;

    [[nodiscard]] auto mutable_Accounts() noexcept(false) -> Editor<tree::Accounts>;
    [[nodiscard]] auto mutable_Contacts() noexcept(false) -> Editor<tree::Contacts>;
    [[nodiscard]] auto mutable_Credentials() noexcept(false) -> Editor<tree::Credentials>;
    [[nodiscard]] auto mutable_Notary(const identifier::Notary& id) noexcept(false) -> Editor<tree::Notary>;
    [[nodiscard]] auto mutable_Nyms() noexcept(false) -> Editor<tree::Nyms>;
    [[nodiscard]] auto mutable_Seeds() noexcept(false) -> Editor<tree::Seeds>;
    [[nodiscard]] auto mutable_Servers() noexcept(false) -> Editor<tree::Servers>;
    [[nodiscard]] auto mutable_Units() noexcept(false) -> Editor<tree::Units>;

    /// The master key, shared; false (logged only when verbose) when none is held.
    auto Load(std::shared_ptr<protobuf::Ciphertext>& output, ErrorReporting checking) const noexcept -> bool;
    /// Replaces the master key and saves the trunk. When the save fails the key stays held for the next one.
    auto Store(const protobuf::Ciphertext& key) noexcept -> bool;

    Trunk(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
          const Key& hash) noexcept(false);
    ~Trunk() final;

private:
    template <typename Child>
    struct Slot
    {
        mutable std::mutex lock_{};
        Key hash_{};
        mutable std::unique_ptr<Child> child_{};
    };

    static constexpr auto current_version_ = std::uint32_t{6};

    Slot<tree::Accounts> accounts_;
    Slot<tree::Contacts> contacts_;
    Slot<tree::Credentials> credentials_;
    Slot<tree::Notary> notary_;
    Slot<tree::Nyms> nyms_;
    Slot<tree::Seeds> seeds_;
    Slot<tree::Servers> servers_;
    Slot<tree::Units> units_;
    mutable std::mutex master_key_lock_;
    std::shared_ptr<protobuf::Ciphertext> master_key_;

    template <typename Child, typename... Args>
    auto get_child(const Slot<Child>& slot, const Args&... args) const noexcept(false) -> Child&;
    template <typename Child, typename... Args>
    auto get_editor(Slot<Child>& slot, const Args&... args) noexcept(false) -> Editor<Child>;
    template <typename Child>
    auto save_child(Child* child, const Lock& lock, Slot<Child>& slot) const noexcept -> void;
    template <typename Child>
    [[nodiscard]] auto hash_of(const Slot<Child>& slot) const noexcept -> Key;

    auto dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool final;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageItems;
    auto upgrade(const Lock& lock) noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
