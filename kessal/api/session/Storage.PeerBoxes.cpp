#include <charconv>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/PeerReplies.hpp"
#include "kessal/util/storage/tree/PeerRequests.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Threads.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"

// The peer request and reply boxes of a nym, and the removal of any box's item.
namespace kessal::api::session::imp
{
using util::storage::ErrorReporting;
using util::storage::tree::Mailbox;
using util::storage::tree::Nym;
using util::storage::tree::PeerReplies;
using util::storage::tree::PeerRequests;
using Box = vqx::client::storagebox::StorageBox;

namespace
{
auto is_request_box(Box box) noexcept -> bool
{
    switch (box) {
    case Box::SENTPEERREQUEST:
    case Box::INCOMINGPEERREQUEST:
    case Box::FINISHEDPEERREQUEST:
    case Box::PROCESSEDPEERREQUEST:
        return true;
    default:
        return false;
    }
}

auto is_reply_box(Box box) noexcept -> bool
{
    switch (box) {
    case Box::SENTPEERREPLY:
    case Box::INCOMINGPEERREPLY:
    case Box::FINISHEDPEERREPLY:
    case Box::PROCESSEDPEERREPLY:
        return true;
    default:
        return false;
    }
}

auto is_mailbox(Box box) noexcept -> bool
{
    return (Box::MAILINBOX == box) || (Box::MAILOUTBOX == box);
}

auto request_box(const Nym& nym, Box box) noexcept -> const PeerRequests*
{
    switch (box) {
    case Box::SENTPEERREQUEST:
        return nym.SentRequestBox();
    case Box::INCOMINGPEERREQUEST:
        return nym.IncomingRequestBox();
    case Box::FINISHEDPEERREQUEST:
        return nym.FinishedRequestBox();
    case Box::PROCESSEDPEERREQUEST:
        return nym.ProcessedRequestBox();
    default:
        return nullptr;
    }
}

auto reply_box(const Nym& nym, Box box) noexcept -> const PeerReplies*
{
    switch (box) {
    case Box::SENTPEERREPLY:
        return nym.SentReplyBox();
    case Box::INCOMINGPEERREPLY:
        return nym.IncomingReplyBox();
    case Box::FINISHEDPEERREPLY:
        return nym.FinishedReplyBox();
    case Box::PROCESSEDPEERREPLY:
        return nym.ProcessedReplyBox();
    default:
        return nullptr;
    }
}

auto mutable_request_box(Nym& nym, Box box) noexcept -> std::optional<util::Editor<PeerRequests>>
{
    switch (box) {
    case Box::SENTPEERREQUEST:
        return nym.mutable_SentRequestBox();
    case Box::INCOMINGPEERREQUEST:
        return nym.mutable_IncomingRequestBox();
    case Box::FINISHEDPEERREQUEST:
        return nym.mutable_FinishedRequestBox();
    case Box::PROCESSEDPEERREQUEST:
        return nym.mutable_ProcessedRequestBox();
    default:
        return std::nullopt;
    }
}

auto mutable_reply_box(Nym& nym, Box box) noexcept -> std::optional<util::Editor<PeerReplies>>
{
    switch (box) {
    case Box::SENTPEERREPLY:
        return nym.mutable_SentReplyBox();
    case Box::INCOMINGPEERREPLY:
        return nym.mutable_IncomingReplyBox();
    case Box::FINISHEDPEERREPLY:
        return nym.mutable_FinishedReplyBox();
    case Box::PROCESSEDPEERREPLY:
        return nym.mutable_ProcessedReplyBox();
    default:
        return std::nullopt;
    }
}

auto mutable_mailbox(Nym& nym, Box box) noexcept -> std::optional<util::Editor<Mailbox>>
{
    return (Box::MAILINBOX == box) ? nym.mutable_MailInbox() : nym.mutable_MailOutbox();
}

template <typename Node>
auto readable(const Node* node) noexcept(false) -> const Node&
{
    if (nullptr == node) { throw std::runtime_error{"the nym's box cannot be read"}; }

    return *node;
}

/// A request's alias: the time it was stored or stamped, in decimal seconds since the epoch.
auto now_text() noexcept(false) -> std::string
{
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());

    return std::to_string(now.count());
}

/// A stamp that is not a number counts as the epoch.
auto stamp_time(std::string_view text) noexcept -> util::Time
{
    auto seconds = std::int64_t{0};
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, seconds);

    if ((std::errc{} != error) || (end != last) || (0 > seconds) ||
        (std::chrono::duration_cast<std::chrono::seconds>(util::Time::duration::max()).count() < seconds)) {
        seconds = 0;
    }

    return util::Time{std::chrono::seconds{seconds}};
}
} // namespace

auto Storage::NymBoxList(const identifier::Nym& nym, Box box) const noexcept -> ObjectList
{
    if (false == (is_request_box(box) || is_reply_box(box) || is_mailbox(box))) { return {}; }

    return read(
        [&](const Root& root) {
            const auto& node = nym_node(root, nym);

            if (is_request_box(box)) { return readable(request_box(node, box)).List(); }

            if (is_reply_box(box)) { return readable(reply_box(node, box)).List(); }

            return readable((Box::MAILINBOX == box) ? node.MailInbox() : node.MailOutbox()).List();
        },
        ObjectList{});
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Generic& id, Box box,
                   protobuf::PeerReply& output, ErrorReporting checking) const noexcept -> bool
{
    if (false == is_reply_box(box)) { return false; }

    return read(
        [&](const Root& root) {
            const auto& node = readable(reply_box(nym_node(root, nym), box));

            return load_into(output, [&](auto& shared) { return node.Load(id, shared, checking); });
        },
        false);
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Generic& id, Box box,
                   protobuf::PeerRequest& output, util::Time& time, ErrorReporting checking) const noexcept
    -> bool
{
    if (false == is_request_box(box)) { return false; }

    auto alias = std::string{};
    const auto found = read(
        [&](const Root& root) {
            const auto& node = readable(request_box(nym_node(root, nym), box));

            return load_into(output, [&](auto& shared) { return node.Load(id, shared, alias, checking); });
        },
        false);

    if (found) { time = stamp_time(alias); }

    return found;
}

auto Storage::Store(const protobuf::PeerReply& record, const identifier::Nym& nym, Box box) const noexcept
    -> bool
{
    if (false == is_reply_box(box)) { return false; }

    return edit_nym(nym, [&](Nym& node) {
        auto editor = mutable_reply_box(node, box);

        return editor.has_value() && editor->get().Store(record);
    });
}

auto Storage::Store(const protobuf::PeerRequest& record, const identifier::Nym& nym, Box box) const noexcept
    -> bool
{
    if (false == is_request_box(box)) { return false; }

    return edit_nym(nym, [&](Nym& node) {
        auto editor = mutable_request_box(node, box);

        return editor.has_value() && editor->get().Store(record, now_text());
    });
}

auto Storage::SetPeerRequestTime(const identifier::Nym& nym, const identifier::Generic& id,
                                 Box box) const noexcept -> bool
{
    if (false == is_request_box(box)) { return false; }

    return edit_nym(nym, [&](Nym& node) {
        auto editor = mutable_request_box(node, box);

        return editor.has_value() && editor->get().SetAlias(id, now_text());
    });
}

auto Storage::RemoveNymBoxItem(const identifier::Nym& nym, Box box,
                               const identifier::Generic& item) const noexcept -> bool
{
    if (is_request_box(box)) {
        return edit_nym(nym, [&](Nym& node) {
            auto editor = mutable_request_box(node, box);

            return editor.has_value() && editor->get().Delete(item);
        });
    }

    if (is_reply_box(box)) {
        return edit_nym(nym, [&](Nym& node) {
            auto editor = mutable_reply_box(node, box);

            return editor.has_value() && editor->get().Delete(item);
        });
    }

    if (false == is_mailbox(box)) { return false; }

    // A mail that threads show leaves them, and its mailbox, with its items.
    const auto in_threads = edit_nym(nym, [&](Nym& node) {
        auto threads = node.mutable_Threads();

        return threads.has_value() && threads->get().FindAndDeleteItem(item);
    });

    if (in_threads) { return true; }

    return edit_nym(nym, [&](Nym& node) {
        auto editor = mutable_mailbox(node, box);

        return editor.has_value() && editor->get().Delete(item);
    });
}
} // namespace kessal::api::session::imp
