#pragma once

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal
{
/// The four characters that may accompany a signature: a key type letter ('A', 'E' or 'S') and three
/// identifying characters (ASCII letters or digits), plus a flag telling whether any are set. Written to
/// and read from the "Meta:" line of signed documents; compared when a signing key is chosen. A plain
/// value without locks.
class VQSignatureMetadata
{
public:
    /// Stores the four characters and sets the flag. Refuses, leaving the value as it was, a key type
    /// other than 'A', 'E' or 'S' and identifying characters other than ASCII letters and digits.
    auto SetMetadata(char metaKeyType, char metaNymID, char metaMasterCredID, char metaChildCredID) -> bool;

    [[nodiscard]] auto HasMetadata() const noexcept -> bool { return has_metadata_; }
    [[nodiscard]] auto GetKeyType() const noexcept -> char { return meta_key_type_; }
    [[nodiscard]] auto FirstChar() const noexcept -> char { return meta_nym_id_; }
    [[nodiscard]] auto SecondChar() const noexcept -> char { return meta_master_cred_id_; }
    [[nodiscard]] auto ThirdChar() const noexcept -> char { return meta_child_cred_id_; }

    /// Compares the flag and the four characters.
    auto operator==(const VQSignatureMetadata& rhs) const noexcept -> bool;

    /// Flag false, characters 0.
    explicit VQSignatureMetadata(const api::Session& api) noexcept;
    VQSignatureMetadata(const VQSignatureMetadata& rhs) noexcept;
    /// Copies the flag and the four characters; the session stays this value's own.
    auto operator=(const VQSignatureMetadata& rhs) noexcept -> VQSignatureMetadata&;

    ~VQSignatureMetadata() = default;

private:
    const api::Session& api_;
    bool has_metadata_;
    char meta_key_type_;
    char meta_nym_id_;
    char meta_master_cred_id_;
    char meta_child_cred_id_;
};
} // namespace kessal
