#include <chrono>
#include <limits>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/util/Editor.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Nyms.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Thread.hpp"
#include "kessal/util/storage/tree/Threads.hpp"
#include "kessal/util/storage/tree/Trunk.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"

// The activity threads of a nym, their items and the mail they show.
namespace kessal::api::session::imp
{
using util::LogError;
using util::storage::ErrorReporting;
using util::storage::tree::Thread;
using util::storage::tree::Threads;

namespace
{

/// The thread of a list that knows it; asking the list for an unknown thread would make it known.
auto known_thread(const Threads& threads, const identifier::Generic& id) noexcept(false) -> const Thread*
{
    if (false == threads.Exists(id)) { return nullptr; }

    const auto* out = threads.Thread(id);

    if (nullptr == out) { throw std::runtime_error{"the thread cannot be read"}; }

    return out;
}
} // namespace

auto Storage::threads_of(const util::storage::tree::Nym& nym) noexcept(false) -> const Threads&
{
    const auto* out = nym.Threads();

    if (nullptr == out) { throw std::runtime_error{"the nym's threads cannot be read"}; }

    return *out;
}

auto Storage::edit_thread(const identifier::Nym& nym, const identifier::Generic& thread,
                          const std::function<bool(Thread&)>& change,
                          std::optional<std::pair<std::string_view, bool>> txid) const noexcept -> bool
{
    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto threads = txid.has_value() ? node.mutable_Threads(txid->first, thread, txid->second)
                                        : node.mutable_Threads();

        if (false == threads.has_value()) { return false; }

        auto editor = threads->get().mutable_Thread(thread);

        return editor.has_value() && change(editor->get());
    });
}

auto Storage::thread_exists(const identifier::Nym& nym, const identifier::Generic& thread,
                            std::string_view prefix) const noexcept -> bool
{
    const auto exists =
        read([&](const Root& root) { return threads_of(nym_node(root, nym)).Exists(thread); }, false);

    if (false == exists) {
        LogError()(std::source_location::current())(prefix)(thread, crypto_)(does_not_exist_).Flush();
    }

    return exists;
}

auto Storage::find_item(const identifier::Nym& nym, const identifier::Generic& thread,
                        const identifier::Generic& item, protobuf::StorageThreadItem& out) const noexcept
    -> bool
{
    const auto wanted = item.asBase58(crypto_);

    return read(
        [&](const Root& root) {
            const auto* current = known_thread(threads_of(nym_node(root, nym)), thread);

            if (nullptr == current) { return false; }

            const auto items = current->Items();

            for (const auto& candidate : items.item()) {
                if (candidate.id() == wanted) {
                    out = candidate;

                    return true;
                }
            }

            return false;
        },
        false);
}

auto Storage::CreateThread(const identifier::Nym& nym, const identifier::Generic& thread,
                           const std::set<identifier::Generic>& participants) const noexcept -> bool
{
    if (thread.empty()) {
        LogError()(std::source_location::current())("a thread needs an identifier").Flush();

        return false;
    }

    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto threads = node.mutable_Threads();

        return threads.has_value() && (false == threads->get().Create(thread, participants).empty());
    });
}

auto Storage::ThreadList(const identifier::Nym& nym, bool unreadOnly) const noexcept -> ObjectList
{
    return read([&](const Root& root) { return threads_of(nym_node(root, nym)).List(unreadOnly); },
                ObjectList{});
}

auto Storage::ThreadAlias(const identifier::Nym& nym, const identifier::Generic& thread) const noexcept
    -> std::string
{
    return read(
        [&](const Root& root) {
            const auto* current = known_thread(threads_of(nym_node(root, nym)), thread);

            return (nullptr == current) ? std::string{} : current->Alias();
        },
        std::string{});
}

auto Storage::SetThreadAlias(const identifier::Nym& nym, const identifier::Generic& thread,
                             std::string_view alias) const noexcept -> bool
{
    return edit_thread(nym, thread, [&](Thread& current) { return current.SetAlias(alias); });
}

auto Storage::RenameThread(const identifier::Nym& nym, const identifier::Generic& thread,
                           const identifier::Generic& to) const noexcept -> bool
{
    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto threads = node.mutable_Threads();

        return threads.has_value() && threads->get().Rename(thread, to);
    });
}

auto Storage::RelabelThread(const identifier::Generic& thread, std::string_view label) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto nyms = trunk.get().mutable_Nyms();

        return nyms.get().RelabelThread(thread, label);
    });
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Generic& thread,
                   protobuf::StorageThread& output) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            const auto* current = known_thread(threads_of(nym_node(root, nym)), thread);

            if (nullptr == current) { return false; }

            output = current->Items();

            return true;
        },
        false);
}

auto Storage::Store(const identifier::Nym& nym, const identifier::Generic& thread,
                    const identifier::Generic& item, util::Time time, std::string_view alias,
                    std::string_view contents, Box box, const identifier::Generic& account) const noexcept
    -> bool
{
    return edit_thread(nym, thread, [&](Thread& current) {
        return current.Add(item, time, box, alias, contents, 0, account, 0);
    });
}

auto Storage::UnreadCount(const identifier::Nym& nym, const identifier::Generic& thread) const noexcept
    -> std::size_t
{
    if ((false == nym_exists(nym, does_not_exist_)) || (false == thread_exists(nym, thread))) { return 0; }

    return read(
        [&](const Root& root) {
            const auto* current = known_thread(threads_of(nym_node(root, nym)), thread);

            return (nullptr == current) ? std::size_t{0} : current->UnreadCount();
        },
        std::size_t{0});
}

auto Storage::SetReadState(const identifier::Nym& nym, const identifier::Generic& thread,
                           const identifier::Generic& item, bool unread) const noexcept -> bool
{
    if ((false == nym_exists(nym, does_not_exist_)) || (false == thread_exists(nym, thread))) {
        return false;
    }

    return edit_thread(nym, thread, [&](Thread& current) { return current.Read(item, unread); });
}

auto Storage::RemoveThreadItem(const identifier::Nym& nym, const identifier::Generic& thread,
                               const identifier::Generic& item) const noexcept -> bool
{
    if ((false == nym_exists(nym, does_not_exist_)) || (false == thread_exists(nym, thread))) {
        return false;
    }

    return edit_thread(nym, thread, [&](Thread& current) {
        if (false == current.Check(item)) {
            LogError()(std::source_location::current())("Item does not exist.").Flush();

            return false;
        }

        if (false == current.Remove(item)) {
            LogError()(std::source_location::current())("Failed to remove item.").Flush();

            return false;
        }

        return true;
    });
}

auto Storage::MoveThreadItem(const identifier::Nym& nym, const identifier::Generic& from,
                             const identifier::Generic& to, const identifier::Generic& item) const noexcept
    -> bool
{
    if ((false == nym_exists(nym, does_not_exist_)) ||
        (false == thread_exists(nym, from, "Source thread ")) ||
        (false == thread_exists(nym, to, "Destination thread "))) {
        return false;
    }

    auto found = protobuf::StorageThreadItem{};

    if (false == find_item(nym, from, item, found)) {
        LogError()(std::source_location::current())("Item does not exist.").Flush();

        return false;
    }

    using Seconds = std::chrono::seconds;
    constexpr auto latest = static_cast<std::uint64_t>(
        std::chrono::duration_cast<Seconds>(util::Time::duration{std::numeric_limits<std::int64_t>::max()})
            .count());

    if (found.time() > latest) {
        LogError()(std::source_location::current())("the item's time cannot be moved").Flush();

        return false;
    }

    const auto time = util::Time{Seconds{static_cast<std::int64_t>(found.time())}};
    const auto box = static_cast<Box>(found.box());
    const auto account = found.account().empty() ? identifier::Generic{}
                                                 : identifier::IdentifierFromBase58(crypto_, found.account());
    // The item's own data goes with it: a mail's text and alias leave its mailbox with the item, and a
    // transaction keeps its chain and hash.
    auto contents = std::string{};
    auto alias = std::string{};
    auto chain = std::uint32_t{0};

    if ((Box::MAILINBOX == box) || (Box::MAILOUTBOX == box)) {
        if (false == Load(nym, item, box, contents, alias, ErrorReporting::verbose)) {
            LogError()(std::source_location::current())("the item's mail cannot be read").Flush();

            return false;
        }
    } else if (Box::BLOCKCHAIN == box) {
        contents = found.txid();
        chain = found.chain();
    }

    const auto add = [&](Thread& current) {
        return current.Add(item, time, box, alias, contents, found.index(), account, chain);
    };

    if (false == edit_thread(nym, from, [&](Thread& current) { return current.Remove(item); })) {
        LogError()(std::source_location::current())("Failed to remove item.").Flush();

        return false;
    }

    if (edit_thread(nym, to, add)) { return true; }

    LogError()(std::source_location::current())("Failed to insert item.").Flush();

    if (false == edit_thread(nym, from, add)) {
        LogError()(std::source_location::current())("the item could not be put back into its thread").Flush();
    }

    return false;
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Generic& id, Box box, std::string& output,
                   std::string& alias, ErrorReporting checking) const noexcept -> bool
{
    if ((Box::MAILINBOX != box) && (Box::MAILOUTBOX != box)) { return false; }

    return read(
        [&](const Root& root) {
            const auto& node = nym_node(root, nym);
            const auto* mailbox = (Box::MAILINBOX == box) ? node.MailInbox() : node.MailOutbox();

            if (nullptr == mailbox) { throw std::runtime_error{"the nym's mailbox cannot be read"}; }

            return mailbox->Load(id, output, alias, checking);
        },
        false);
}
} // namespace kessal::api::session::imp
